/* The earlier stays of a client (the reservation line editor's client history): every
   room he held as the client of a line or as one of its guests, cancelled lines left out,
   the latest first; and the texts of the window and of the editor's buttons around the
   client. */
delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERV_CLIENT_HISTORY';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 1,
'select A.DATE_START, A.DATE_STOP, coalesce(R.NAME, '''') || coalesce('' ('' || C.NAME || '')'', '''') as ROOM,
       iif(datediff(day from cast(A.DATE_START as date) to cast(coalesce(A.ACTUAL_STOP, A.DATE_STOP) as date)) < 1, 1,
           datediff(day from cast(A.DATE_START as date) to cast(coalesce(A.ACTUAL_STOP, A.DATE_STOP) as date))) as NIGHTS,
       cast(coalesce(D.CNT_ADULT, 0) as integer) as CNT_ADULT,
       cast(coalesce(D.CNT_KID, 0) + coalesce(D.CNT_KID_F, 0) as integer) as CNT_KID,
       cast(coalesce(D.CNT_ADD_ADULT, 0) + coalesce(D.CNT_ADD_KID, 0) as integer) as CNT_ADD, A.SUMM, H.NUM
  from JOR_HT_RESERVATION_DT D
  join JOR_HT_RESERVATION H on H.ID = D.HD_ID
  join JOR_HT_ACCOM A on A.HD_ID = D.ID
  left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID
  left join DIC_ROOM_CAT C on C.ID = R.CATEG_ID
 where coalesce(D.STATUS, 0) <> 4
   and (D.CLIENT_ID = :CLIENT_ID
        or exists(select 1 from JOR_HT_RESERV_GUEST G where G.RESERV_ID = D.ID and G.CLIENT_ID = :CLIENT_ID))
 order by A.DATE_START desc, A.ID desc');
commit;

set term ^ ;
create procedure TMP_9195_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9195_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, 'fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', :COL_NAME, :UK)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, 'fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', :COL_NAME, :EN)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_9195_TEXT('fJOR_HT_RESERV_CLIENT_HISTORY', 'fJOR_HT_RESERV_CLIENT_HISTORY', 'Історія гостя', 'Client history');
execute procedure TMP_9195_TEXT('fJOR_HT_RESERVATION_DT_EDITOR', 'btClientHistory', 'Історія гостя', 'Client history');
execute procedure TMP_9195_TEXT('fJOR_HT_RESERVATION_DT_EDITOR', 'acShowClientHistory', 'Історія гостя', 'Client history');
execute procedure TMP_9195_TEXT('fJOR_HT_RESERVATION_DT_EDITOR', 'btCardSearch', 'За карткою', 'By card');
execute procedure TMP_9195_COLUMN('DATE_START', 'Заїзд', 'Arrival');
execute procedure TMP_9195_COLUMN('DATE_STOP', 'Виїзд', 'Departure');
execute procedure TMP_9195_COLUMN('ROOM', 'Номер', 'Room');
execute procedure TMP_9195_COLUMN('NIGHTS', 'Ночей', 'Nights');
execute procedure TMP_9195_COLUMN('CNT_ADULT', 'Дорослих', 'Adults');
execute procedure TMP_9195_COLUMN('CNT_KID', 'Дітей', 'Children');
execute procedure TMP_9195_COLUMN('CNT_ADD', 'Додаткових', 'Extra');
execute procedure TMP_9195_COLUMN('SUMM', 'Сума', 'Sum');
execute procedure TMP_9195_COLUMN('NUM', 'Бронювання', 'Reservation');
commit;
drop procedure TMP_9195_TEXT;
drop procedure TMP_9195_COLUMN;
commit;
