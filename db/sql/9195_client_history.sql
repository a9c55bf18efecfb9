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

execute procedure LNG_TEXT_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'fJOR_HT_RESERV_CLIENT_HISTORY', 'Історія гостя', 'Client history');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btClientHistory', 'Історія гостя', 'Client history');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acShowClientHistory', 'Історія гостя', 'Client history');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btCardSearch', 'За карткою', 'By card');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'DATE_START', 'Заїзд',
    'Arrival');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'DATE_STOP', 'Виїзд',
    'Departure');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'ROOM', 'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'NIGHTS', 'Ночей', 'Nights');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'CNT_ADULT', 'Дорослих',
    'Adults');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'CNT_KID', 'Дітей',
    'Children');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'CNT_ADD', 'Додаткових',
    'Extra');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'SUMM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERV_CLIENT_HISTORY', 'frClientHistory', 'NUM', 'Бронювання',
    'Reservation');
commit;
