/* Message texts of the serial printers, the universal driver and the Maria-301: the
   operator's questions and errors and the Maria's receipt labels, Ukrainian (1) and
   English (2). */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wantwait', 'Фіскальний реєстратор не відповідає. Чекати далі?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wantwait', 'The fiscal printer does not answer. Wait longer?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'Fp error', 'Помилка фіскального реєстратора');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'Fp error', 'Fiscal printer error');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cash', 'Готівка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cash', 'Cash');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'delivery', 'Решта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'delivery', 'Change');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checknumber', 'Чек №');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checknumber', 'Cheque No.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erclosereturncheque', 'Не вдалося закрити чек повернення');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erclosereturncheque', 'The return cheque could not be closed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ertobiggoodscount', 'Кількість товару завелика для реєстратора');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ertobiggoodscount', 'The goods quantity is too big for the printer');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erinvalidtaxrate', 'Реєстратор не знає такої податкової ставки');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erinvalidtaxrate', 'The printer does not know this tax rate');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erconnecttomaria', 'Немає зв''язку з реєстратором МАРІЯ');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erconnecttomaria', 'No connection to the Maria printer');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ersetdatetime', 'На реєстраторі неправильні дата й час');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ersetdatetime', 'The printer''s date and time are wrong');
/* A receipt whose close was not answered and whose device cannot tell whether it printed. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fiscalreceiptunknown', 'Реєстратор не відповів, чи надруковано чек, і не може цього сказати. Останній чек на реєстраторі: %1. Перевірте стрічку.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fiscalreceiptunknown', 'The fiscal printer did not answer whether the receipt was printed and cannot tell. Its last receipt: %1. Check the tape.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fiscallastreceiptnone', 'реєстратор не повідомляє номер');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fiscallastreceiptnone', 'the printer gives no number');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fiscalreceiptontape', 'Чек є на стрічці реєстратора?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fiscalreceiptontape', 'Is the receipt on the printer''s tape?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fiscalservicestatus', 'Фіскальний сервіс відмовив в операції');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fiscalservicestatus', 'The fiscal service refused the operation');
commit;
