/* The titles of the front manager's and the senior cashier's lists and the administrator panel's title, in both languages. */
set term ^ ;
create procedure TMP_LIST_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'NUM', 'Номер', 'Number');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'DATE_FROM', 'З', 'From');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'DATE_TO', 'По', 'To');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'EMPLOYEE_NAME', 'Офіціант', 'Waiter');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'TABLE_NAME', 'Стіл', 'Table');
execute procedure TMP_LIST_COLUMN('fFRONT_ADD_RESERV', 'frReservs', 'IS_SHIFT', 'У зміні', 'In shift');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'NUM', 'Чек', 'Cheque');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'PAID_SUM', 'Сплачено', 'Paid');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'REST_SUM', 'Залишок', 'Rest');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'EMPLOYEE_NAME', 'Офіціант', 'Waiter');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'TABLE_NAME', 'Стіл', 'Table');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'PREPRINT_CNT', 'Рахунки', 'Bills');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_HD', 'DOC_STATE', 'Закрито', 'Closed');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'CNT', 'Кількість', 'Count');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'NEED_PRINT_REFUSE', 'Відмова', 'Refuse');
execute procedure TMP_LIST_COLUMN('fFRONT_ADMIN', 'frFRONT_CHECK_DT', 'ORDER_TIME', 'Замовлено', 'Ordered');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'NUM', 'Номер', 'Number');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'OPERATION_TYPE_NAME', 'Вид', 'Kind');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'CONTRAGENT_NAME', 'Контрагент', 'Counterpart');
execute procedure TMP_LIST_COLUMN('fFRONT_CASH', 'frCash', 'DESCR', 'Опис', 'Description');
execute procedure TMP_LIST_COLUMN('fFRONT_CHECK_LIST', 'frCheckList', 'SUBDIV_NAME', 'Підрозділ', 'Subdivision');
execute procedure TMP_LIST_COLUMN('fFRONT_CHECK_LIST', 'frCheckList', 'TASK_NAME', 'Завдання', 'Task');
execute procedure TMP_LIST_COLUMN('fFRONT_CHECK_LIST', 'frCheckList', 'IS_TASK_EXECUTED', 'Виконано', 'Done');
execute procedure TMP_LIST_COLUMN('fFRONT_CHECK_LIST', 'frCheckList', 'DONE_TIME', 'Коли', 'When');
execute procedure TMP_LIST_COLUMN('fFRONT_EMPLOYEE', 'frEmployee', 'CODE_NAME', 'Співробітник', 'Employee');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'NUM', 'Чек', 'Cheque');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'TABLE_NAME', 'Стіл', 'Table');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'SHIFT_NUM', 'Зміна', 'Shift');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'IS_SHIFT', 'У зміні', 'In shift');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'WAITER', 'Офіціант', 'Waiter');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure TMP_LIST_COLUMN('fFRONT_HOLDED_CHECKS', 'frHoldedChecks', 'ID', 'Код', 'Id');
execute procedure TMP_LIST_COLUMN('fFRONT_TIMESHEET', 'frTIMESHEET', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure TMP_LIST_COLUMN('fFRONT_TIMESHEET', 'frTIMESHEET', 'TIME_IN', 'Прийшов', 'Came');
execute procedure TMP_LIST_COLUMN('fFRONT_TIMESHEET', 'frTIMESHEET', 'TIME_OUT', 'Пішов', 'Left');
execute procedure TMP_LIST_COLUMN('fFRONT_TOP_STOP_LIST_EDITOR', 'frTopStopList', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_LIST_COLUMN('fFRONT_TOP_STOP_LIST_EDITOR', 'frTopStopList', 'TOP', 'Топ', 'Top');
execute procedure TMP_LIST_COLUMN('fFRONT_TOP_STOP_LIST_EDITOR', 'frTopStopList', 'STOP', 'Стоп', 'Stop');
execute procedure TMP_LIST_COLUMN('fFRONT_TOP_STOP_LIST_EDITOR', 'frTopStopList', 'AVAILABLE_CNT', 'Доступно', 'Available');
execute procedure TMP_LIST_COLUMN('fFRONT_ZIDIDU_CHANGES', 'frZididuChanges', 'NUM', 'Чек', 'Cheque');
execute procedure TMP_LIST_COLUMN('fFRONT_ZIDIDU_CHANGES', 'frZididuChanges', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_LIST_COLUMN('fFRONT_ZIDIDU_CHANGES', 'frZididuChanges', 'WAITER', 'Офіціант', 'Waiter');
execute procedure TMP_LIST_COLUMN('fFRONT_ZIDIDU_CHANGES', 'frZididuChanges', 'READER', 'Переглянув', 'Seen by');
execute procedure TMP_LIST_COLUMN('fNEW_ORDER_STATUSES', 'frNewOrderStatuses', 'NUM', 'Чек', 'Cheque');
execute procedure TMP_LIST_COLUMN('fNEW_ORDER_STATUSES', 'frNewOrderStatuses', 'STATUS_NAME', 'Статус', 'Status');
execute procedure TMP_LIST_COLUMN('fNEW_ORDER_STATUSES', 'frNewOrderStatuses', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'CNT', 'Продано', 'Sold');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'RETURNED_CNT', 'Повернено', 'Returned');
execute procedure TMP_LIST_COLUMN('fSHOP_MAJOR_CASHIER', 'frCHECKS_DT', 'WANT_RETURN', 'До повернення', 'To return');
drop procedure TMP_LIST_COLUMN;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fFRONT_ADMIN', 'fFRONT_ADMIN',
    'Панель адміністратора') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fFRONT_ADMIN', 'fFRONT_ADMIN',
    'Adminpanel') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
