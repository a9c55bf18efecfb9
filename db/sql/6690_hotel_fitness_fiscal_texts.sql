/* Message texts of the hotel and fitness fiscal cheques and of the front's device windows,
   Ukrainian (1) and English (2). */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bank', 'Безготівковий');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bank', 'Bank transfer');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bonus', 'Бонуси');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bonus', 'Bonus');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'card', 'Картка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'card', 'Card');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'credit', 'Кредит');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'credit', 'Credit');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notsetaccomid', 'Не задано податкову групу або артикул проживання чи послуг готелю в налаштуваннях робочого місця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notsetaccomid', 'The hotel tax group or the article of accommodation or services is not set in the workstation options');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emptyhotelfiscaldevice', 'Для робочого місця не задано фіскальний реєстратор готелю');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emptyhotelfiscaldevice', 'No hotel fiscal device is set for this workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantopencomport', 'Не вдалося відкрити порт фіскального реєстратора: %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantopencomport', 'The port of the fiscal device could not be opened: %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantaddcashier', 'Не вдалося зареєструвати касира: %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantaddcashier', 'The cashier could not be registered: %s');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantclosecheck', 'Не вдалося закрити чек');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantclosecheck', 'The receipt could not be closed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'samepartpaybneedrer', 'Частину чека сплачено бонусами: після повернення бонуси потрібно повернути окремо. Продовжити?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'samepartpaybneedrer', 'Part of the cheque was paid with bonuses, which must be returned separately. Continue?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'zconfirm', 'Зняти Z-звіт і закрити фіскальну зміну?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'zconfirm', 'Run the Z report and close the fiscal day?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'deskrfrontcashin', 'Службове внесення');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'deskrfrontcashin', 'Service cash in');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'deskrfrontcashout', 'Службова видача');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'deskrfrontcashout', 'Service cash out');
commit;
