/* Messages of the hand-over of a restaurant cheque to a hotel stay, and the column titles
   of the front's list of occupied rooms. */
set term ^ ;
create procedure TMP_8450_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_8450_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fFRONT_UNIVERSAL_SELECT', 'ROOMS_FUND', :COL_NAME, :UK, 1)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fFRONT_UNIVERSAL_SELECT', 'ROOMS_FUND', :COL_NAME, :EN, 1)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_8450_MSG('notactivereserv', 'Немає заселеного номера, якому можна передати чек.',
    'No room is occupied by a guest the cheque could be handed to.');
execute procedure TMP_8450_MSG('realymovechecktohotel', 'Передати чек на рахунок гостя готелю?',
    'Hand the cheque over to the hotel guest''s bill?');
execute procedure TMP_8450_MSG('movechecktohotel1', 'Чек № ', 'Cheque No. ');
execute procedure TMP_8450_MSG('movechecktohotel2', ' передано в готель о ', ' handed to the hotel at ');
execute procedure TMP_8450_MSG('deniedmovechecktohotel', 'Немає права передавати чеки в готель.',
    'You have no right to hand cheques over to the hotel.');
execute procedure TMP_8450_COLUMN('ROOM_NAME', 'Номер', 'Room');
execute procedure TMP_8450_COLUMN('CODE_NAME', 'Гість', 'Guest');
execute procedure TMP_8450_COLUMN('DATE_TO', 'Виїзд', 'Departure');
drop procedure TMP_8450_COLUMN;
drop procedure TMP_8450_MSG;
commit;
