/* The entries the back office's pop-up menus add to their lists, in both languages. */
set term ^ ;
create procedure TMP_MENU_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_MENU_TEXT('fDIC_CERTIFICATES', 'acGenerateManyBarcodes', 'Створити сертифікати', 'Make certificates');
execute procedure TMP_MENU_TEXT('fDIC_CLIENT', 'acSPAMEmail', 'Надіслати лист', 'Send e-mail');
execute procedure TMP_MENU_TEXT('fDIC_CLIENT', 'acSetBonuses', 'Нарахувати бонуси', 'Set bonuses');
execute procedure TMP_MENU_TEXT('fDIC_CLIENT', 'acSpamSMS', 'Надіслати SMS', 'Send SMS');
execute procedure TMP_MENU_TEXT('fDIC_GOODS', 'acSetGroupGoodsParams', 'Параметри групи', 'Group parameters');
execute procedure TMP_MENU_TEXT('fDIC_GOODS', 'acSetIncomingPrice', 'Прихідна ціна', 'Incoming price');
execute procedure TMP_MENU_TEXT('fDIC_ROOMS_FUND', 'acRoomCard', 'Картка номера', 'Room card');
execute procedure TMP_MENU_TEXT('fDIC_ROOM_CAT', 'acSetColor', 'Колір...', 'Colour...');
execute procedure TMP_MENU_TEXT('fJOR_BILL_IN', 'miPay', 'Оплатити', 'Pay');
execute procedure TMP_MENU_TEXT('fJOR_BILL_OUT', 'miPay', 'Оплатити', 'Pay');
execute procedure TMP_MENU_TEXT('fJOR_CHECKS', 'acEnableCheck', 'Розблокувати', 'Unblock');
execute procedure TMP_MENU_TEXT('fJOR_CHECKS', 'acOnTheCost', 'Розрахувати за собівартістю', 'Count on cost');
execute procedure TMP_MENU_TEXT('fJOR_PAYROLL', 'miPay', 'Виплатити', 'Pay');
execute procedure TMP_MENU_TEXT('fJOR_PAYROLL', 'acPayBankByDT', 'Безготівково', 'Bank');
execute procedure TMP_MENU_TEXT('fJOR_PAYROLL', 'acPayCardByDT', 'На картку', 'Card');
execute procedure TMP_MENU_TEXT('fJOR_PAYROLL', 'acPayCashByDT', 'Готівкою', 'Cash');
execute procedure TMP_MENU_TEXT('fJOR_SERVICE_SCHEDULER', 'acRunNow', 'Виконати зараз', 'Run now');
execute procedure TMP_MENU_TEXT('fJOR_SHIFTS', 'acShowChecks', 'Чеки зміни', 'Cheques of the shift');
drop procedure TMP_MENU_TEXT;
commit;

