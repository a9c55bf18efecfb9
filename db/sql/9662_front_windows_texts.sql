/* The front windows the waiter, the front's administrator and the cook open from their
   screens' buttons, in both languages: the titles of the order screen, the payment, the
   change and the choice list with the choice list's buttons and columns, the front's
   reports, shifts, timesheet, cheque employees, reservations, held cheques, pay terminals
   and fiscal printer windows, the top and stop list editor, and the columns of the cheque
   split. */
set term ^ ;
create procedure TMP_9662_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9662_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK, 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN, 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9662_TEXT('fFRONT', 'fFRONT', 'Екран замовлень', 'Order screen');
execute procedure TMP_9662_TEXT('fFRONT_PAYMENT', 'fFRONT_PAYMENT', 'Оплата', 'Payment');
execute procedure TMP_9662_TEXT('fFRONT_CHANGE', 'fFRONT_CHANGE', 'Решта', 'Change');

execute procedure TMP_9662_TEXT('fFRONT_UNIVERSAL_SELECT', 'fFRONT_UNIVERSAL_SELECT', 'Вибір', 'Choice');
execute procedure TMP_9662_TEXT('fFRONT_UNIVERSAL_SELECT', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_9662_TEXT('fFRONT_UNIVERSAL_SELECT', 'btKeyboard', 'Клавіатура', 'Keyboard');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'CLIENTS', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'clients', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'employee', 'CODE_NAME', 'Працівник', 'Employee');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'EMPLOYEE', 'CODE_NAME', 'Працівник', 'Employee');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'REFUSE_REASON', 'NAME', 'Причина відмови', 'Refusal reason');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'TABLES', 'NAME', 'Стіл', 'Table');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'BY_BARCODE', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9662_COLUMN('fFRONT_UNIVERSAL_SELECT', 'BY_BARCODE', 'PRICE', 'Ціна', 'Price');

execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'CNT', 'К-сть', 'Count');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgTarget', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgTarget', 'CNT', 'К-сть', 'Count');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgTarget', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9662_COLUMN('fFRONT_DIV_CHEQUE', 'dbgTarget', 'ROW_SUM', 'Сума', 'Sum');

execute procedure TMP_9662_TEXT('fFRONT_REPORTS', 'fFRONT_REPORTS', 'Звіти', 'Reports');
execute procedure TMP_9662_TEXT('fFRONT_REPORTS', 'btExit', 'Вихід', 'Exit');
execute procedure TMP_9662_TEXT('fFRONT_SHIFTS', 'fFRONT_SHIFTS', 'Зміни', 'Shifts');
execute procedure TMP_9662_TEXT('fFRONT_SHIFTS', 'btExit', 'Вихід', 'Exit');

execute procedure TMP_9662_TEXT('fFRONT_TIMESHEET', 'fFRONT_TIMESHEET', 'Табель', 'Timesheet');
execute procedure TMP_9662_TEXT('fFRONT_TIMESHEET', 'btMark', 'Відмітити', 'Mark');
execute procedure TMP_9662_TEXT('fFRONT_TIMESHEET', 'btExit', 'Вихід', 'Exit');
execute procedure TMP_9662_TEXT('fFRONT_EMPLOYEE', 'fFRONT_EMPLOYEE', 'Працівники чека', 'Employees of the cheque');
execute procedure TMP_9662_TEXT('fFRONT_EMPLOYEE', 'btAdd', 'Додати', 'Add');
execute procedure TMP_9662_TEXT('fFRONT_EMPLOYEE', 'btRem', 'Вилучити', 'Remove');
execute procedure TMP_9662_TEXT('fFRONT_EMPLOYEE', 'btExit', 'Вихід', 'Exit');
execute procedure TMP_9662_TEXT('fFRONT_ADD_RESERV', 'fFRONT_ADD_RESERV', 'Бронювання', 'Reservations');
execute procedure TMP_9662_TEXT('fFRONT_ADD_RESERV', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_9662_TEXT('fFRONT_HOLDED_CHECKS', 'fFRONT_HOLDED_CHECKS', 'Відкладені чеки', 'Held cheques');
execute procedure TMP_9662_TEXT('fFRONT_HOLDED_CHECKS', 'btWithShift', 'У зміні', 'With shift');
execute procedure TMP_9662_TEXT('fFRONT_HOLDED_CHECKS', 'btWithoutShift', 'Поза зміною', 'Without shift');
execute procedure TMP_9662_TEXT('fFRONT_HOLDED_CHECKS', 'btAllChecks', 'Усі чеки', 'All checks');
execute procedure TMP_9662_TEXT('fFRONT_HOLDED_CHECKS', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_9662_TEXT('fFRONT_PAY_TERMINALS', 'fFRONT_PAY_TERMINALS', 'Платіжні термінали', 'Pay terminals');
execute procedure TMP_9662_TEXT('fFRONT_PAY_TERMINALS', 'btXReport', 'X-звіт', 'X report');
execute procedure TMP_9662_TEXT('fFRONT_PAY_TERMINALS', 'btZReport', 'Z-звіт', 'Z report');
execute procedure TMP_9662_TEXT('fFRONT_PAY_TERMINALS', 'btExit', 'Вихід', 'Exit');

execute procedure TMP_9662_TEXT('fFRONT_FP', 'fFRONT_FP', 'Фіскальний реєстратор', 'Fiscal printer');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btAvans', 'Службове
внесення', 'Cash in');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btIncass', 'Службова
видача', 'Cash out');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btDayReport', 'X-звіт', 'X report');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btArtReport', 'Звіт за
артикулами', 'Articles Report');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btDayClrReport', 'Z-звіт', 'Z report');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btPeriodicReport', 'Періодичний
звіт', 'Periodic Report');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btShortPeriodicReport', 'Скорочений
періодичний звіт', 'Short Periodic Report');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btVoidCheque', 'Анулювати чек', 'Void Cheque');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btZeroCheck', 'Нульовий чек', 'Zero receipt');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'sBitBtn1', 'Копія чека', 'Receipt copy');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'sBitBtn4', 'Відкрити фіскальну зміну', 'Open the fiscal shift');
execute procedure TMP_9662_TEXT('fFRONT_FP', 'btExit', 'Вихід', 'Exit');

execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'fFRONT_TOP_STOP_LIST_EDITOR', 'Топ- і стоп-лист',
    'Top and stop list');
execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'btTopStopList', 'Топ і стоп', 'Top and stop list');
execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'btTopList', 'Топ-лист', 'Top list');
execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'btStopList', 'Стоп-лист', 'Stop list');
execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'btPriceList', 'Прайс-лист', 'Price list');
execute procedure TMP_9662_TEXT('fFRONT_TOP_STOP_LIST_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
commit;

drop procedure TMP_9662_TEXT;
drop procedure TMP_9662_COLUMN;
commit;
