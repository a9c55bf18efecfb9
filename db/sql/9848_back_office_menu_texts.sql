/* The entries the back office's pop-up menus add to their lists, in both languages. */
execute procedure LNG_TEXT_SET('fDIC_CERTIFICATES', 'acGenerateManyBarcodes', 'Створити сертифікати', 'Make certificates');
execute procedure LNG_TEXT_SET('fDIC_CLIENT', 'acSPAMEmail', 'Надіслати лист', 'Send e-mail');
execute procedure LNG_TEXT_SET('fDIC_CLIENT', 'acSetBonuses', 'Нарахувати бонуси', 'Set bonuses');
execute procedure LNG_TEXT_SET('fDIC_CLIENT', 'acSpamSMS', 'Надіслати SMS', 'Send SMS');
execute procedure LNG_TEXT_SET('fDIC_GOODS', 'acSetGroupGoodsParams', 'Параметри групи', 'Group parameters');
execute procedure LNG_TEXT_SET('fDIC_GOODS', 'acSetIncomingPrice', 'Прихідна ціна', 'Incoming price');
execute procedure LNG_TEXT_SET('fDIC_ROOMS_FUND', 'acRoomCard', 'Картка номера', 'Room card');
execute procedure LNG_TEXT_SET('fDIC_ROOM_CAT', 'acSetColor', 'Колір...', 'Colour...');
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'miPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_SET('fJOR_BILL_OUT', 'miPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_SET('fJOR_CHECKS', 'acEnableCheck', 'Розблокувати', 'Unblock');
execute procedure LNG_TEXT_SET('fJOR_CHECKS', 'acOnTheCost', 'Розрахувати за собівартістю', 'Count on cost');
execute procedure LNG_TEXT_SET('fJOR_PAYROLL', 'miPay', 'Виплатити', 'Pay');
execute procedure LNG_TEXT_SET('fJOR_PAYROLL', 'acPayBankByDT', 'Безготівково', 'Bank');
execute procedure LNG_TEXT_SET('fJOR_PAYROLL', 'acPayCardByDT', 'На картку', 'Card');
execute procedure LNG_TEXT_SET('fJOR_PAYROLL', 'acPayCashByDT', 'Готівкою', 'Cash');
execute procedure LNG_TEXT_SET('fJOR_SERVICE_SCHEDULER', 'acRunNow', 'Виконати зараз', 'Run now');
execute procedure LNG_TEXT_SET('fJOR_SHIFTS', 'acShowChecks', 'Чеки зміни', 'Cheques of the shift');
commit;

