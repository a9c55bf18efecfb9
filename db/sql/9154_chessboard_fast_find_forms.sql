/* The reservation fast find of the room chessboard: its list and its texts. */
delete from SYS_SQL where FORM_NAME = 'fCheckboardFastFind';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCheckboardFastFind', 'frReservations', 1,
'select * from Z$HOTEL_GET_FILTER_RESERVS(:CLIENT_ID, :CONTR_TYPE, :CONTR_ID, :NUM, :STATUS, :PHONE)');
commit;

set term ^ ;
create procedure TMP_CHESS_FF_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
    EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_CHESS_FF_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_CHESS_FF_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fCheckboardFastFind', 'frReservations', :COL_NAME, :UK, :VISIBLE)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fCheckboardFastFind', 'frReservations', :COL_NAME, :EN, :VISIBLE)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'fCheckboardFastFind', 'Пошук бронювання', 'Find a reservation');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'gbFilter', 'Умови пошуку', 'Conditions');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lClient', 'Гість', 'Guest');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lNum', 'Номер бронювання', 'Reservation number');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lContrType', 'Платник', 'Payer');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lContrID', 'Хто платить', 'Paid by');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lMaxStatus', 'Найвищий стан', 'Highest status');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'lPhoneNum', 'Телефон', 'Telephone');
execute procedure TMP_CHESS_FF_TEXT('fCheckboardFastFind', 'btFind', 'Знайти', 'Find');
execute procedure TMP_CHESS_FF_TEXT('fCHECKBOARD', 'acGoToFilter', 'Перейти до бронювання...', 'Go to a reservation...');
execute procedure TMP_CHESS_FF_MSG('htffall', 'Усі', 'All');
execute procedure TMP_CHESS_FF_MSG('htffstatus0', 'Підготовка', 'Preparation');
execute procedure TMP_CHESS_FF_MSG('htffstatus1', 'Бронювання', 'Reservation');
execute procedure TMP_CHESS_FF_MSG('htffstatus2', 'Проживання', 'Accommodation');
execute procedure TMP_CHESS_FF_MSG('htffstatus3', 'Виселення', 'Ouster');
execute procedure TMP_CHESS_FF_MSG('htffstatus4', 'Скасовано', 'Canceled');
execute procedure TMP_CHESS_FF_COLUMN('ID', 'Код проживання', 'Stay id', 0);
execute procedure TMP_CHESS_FF_COLUMN('ROOM_ID', 'Код номера', 'Room id', 0);
execute procedure TMP_CHESS_FF_COLUMN('DATE_FROM', 'Заїзд', 'Arrival');
execute procedure TMP_CHESS_FF_COLUMN('DATE_TO', 'Виїзд', 'Departure');
execute procedure TMP_CHESS_FF_COLUMN('NUM_RES', 'Бронювання', 'Reservation');
execute procedure TMP_CHESS_FF_COLUMN('CLIENT', 'Гість', 'Guest');
execute procedure TMP_CHESS_FF_COLUMN('ROOM_NAME', 'Номер', 'Room');
execute procedure TMP_CHESS_FF_COLUMN('STATUS_ID', 'Стан', 'Status');
commit;
drop procedure TMP_CHESS_FF_TEXT;
drop procedure TMP_CHESS_FF_MSG;
drop procedure TMP_CHESS_FF_COLUMN;
commit;
