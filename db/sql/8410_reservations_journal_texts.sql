/* Messages and column titles of the table reservations' journal. */
set term ^ ;
create procedure TMP_8410_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_8410_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_8410_MSG('thisinregemp', 'Цей працівник уже веде чек як офіціант.',
    'This employee is the cheque''s own waiter.');
execute procedure TMP_8410_MSG('reservshifts', 'Відкріпити бронювання від зміни?', 'Detach the reservation from its shift?');
execute procedure TMP_8410_MSG('reservdhiftschange', 'Прикріпити бронювання до вибраної зміни?',
    'Attach the reservation to the chosen shift?');
execute procedure TMP_8410_MSG('grpnotfound', 'Папку не знайдено.', 'The folder was not found.');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'DATE_FROM', 'З', 'From');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'DATE_TO', 'По', 'To');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'SUBDIVISION', 'Підрозділ', 'Subdivision');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'CLIENT', 'Клієнт', 'Client');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'EMPLOYEE', 'Офіціант', 'Waiter');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'TABLE_NAME', 'Стіл', 'Table');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'REST_SUM', 'До сплати', 'Unpaid');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'GRP_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'CLIENT_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'TABLE_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'SHIFTS_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'CHECK_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frMaster', 'IS_ANNULLED', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'GOODS', 'Товар', 'Goods');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'CNT', 'Кількість', 'Quantity');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'DESCR', 'Опис', 'Description');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'HD_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'GOODS_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'ORIGIN_PRICE', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'SUBDIVISION_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION', 'frDetail', 'PRINT_SUBDIVISION_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgTables', 'NAME', 'Стіл', 'Table');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgTables', 'TABLE_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgTables', 'RESERVATION_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgEmployee', 'CODE_NAME', 'Працівник', 'Employee');
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgEmployee', 'EMPLOYEE_ID', null, null);
execute procedure TMP_8410_COLUMN('fJOR_RESERVATION_EDITOR', 'dbgEmployee', 'CHECK_ID', null, null);
commit;
drop procedure TMP_8410_MSG;
drop procedure TMP_8410_COLUMN;
commit;
