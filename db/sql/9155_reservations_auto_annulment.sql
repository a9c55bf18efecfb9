/* Reservations that were never confirmed are let go: a booked line (status 1) without a
   guarantee whose guest has not come by the start of the stay is annulled (status 4). The
   room chessboard lists the lines that are due, asks the desk and annuls them; it also
   warns of those that fall due today or in the next days. */
set term ^ ;

/* The unconfirmed reservation lines due for annulment: with DAYS_AHEAD 0 those whose time
   has passed; with DAYS_AHEAD n above 0 also those whose time comes before the end of the
   n-th day from today. A line's time is the start of its first stay. */
create procedure HT_GET_RESERV_FOR_AUTO_DEL (DAYS_AHEAD integer = 1)
returns (ID bigint, HD_ID bigint, NUM varchar(50), CODE_NAME varchar(250), ANNUL_TIME timestamp)
as
declare variable UNTIL_ timestamp;
begin
    if (coalesce(DAYS_AHEAD, 0) <= 0) then
        UNTIL_ = current_timestamp;
    else
        UNTIL_ = cast(current_date + DAYS_AHEAD + 1 as timestamp);
    for select DT.ID, DT.HD_ID, R.NUM, C.CODE_NAME, A.FIRST_START
          from JOR_HT_RESERVATION_DT DT
          join JOR_HT_RESERVATION R on R.ID = DT.HD_ID
          join (select HD_ID, min(DATE_START) as FIRST_START from JOR_HT_ACCOM group by HD_ID) A on A.HD_ID = DT.ID
          left join DIC_CLIENT C on C.ID = coalesce(DT.CLIENT_ID, R.CLIENT_ID)
         where DT.STATUS = 1 and DT.RESERV_ID is null and DT.FACT_START is null
           and ((coalesce(:DAYS_AHEAD, 0) <= 0 and A.FIRST_START <= :UNTIL_)
                or (coalesce(:DAYS_AHEAD, 0) > 0 and A.FIRST_START < :UNTIL_))
         order by A.FIRST_START, R.NUM, DT.ID
          into :ID, :HD_ID, :NUM, :CODE_NAME, :ANNUL_TIME do
        suspend;
end^

/* Annuls every line HT_GET_RESERV_FOR_AUTO_DEL gives as due now and logs the change for
   the session's user (the log is made by a later script, so it is reached at run time).
   Only an administrator or a member of a group that may cancel reservations
   (CAN_SET_STATE_4) may do so. */
create procedure HT_AUTO_ANULL_RESERVS
as
declare variable U bigint;
declare variable A smallint;
declare variable LINE bigint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    U = 0;
    select USER_ID from SYS_SESSION_USER into :U;
    if (coalesce(A, 0) <> 1 and not exists(
            select 1 from SEC_HOTEL_PRIVILEGES P join SEC_MEMBERSHIP M on M.GROUP_ID = P.GROUP_ID
             where M.USER_ID = :U and P.CAN_SET_STATE_4 = 1)) then
        exception RAISE$ERROR 'nograntsforprocedure[% HT_AUTO_ANULL_RESERVS%]';
    for select ID from HT_GET_RESERV_FOR_AUTO_DEL(0) into :LINE do
    begin
        update JOR_HT_RESERVATION_DT set STATUS = 4 where ID = :LINE and STATUS = 1;
        if (row_count > 0) then
            execute statement ('execute procedure ADD_TO_RESERVATION_LOG(?, null, ?, 4)') (nullif(:U, 0), :LINE);
    end
end^
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('reserv', 'Бронювання', 'Reservation');
execute procedure LNG_MESSAGE_SET('client', 'клієнт', 'client');
execute procedure LNG_MESSAGE_SET('annulcancelresevrs', 'Ці бронювання не підтверджено вчасно. Анулювати їх?',
    'These reservations were not confirmed in time. Annul them?');
execute procedure LNG_MESSAGE_SET('woulddelreserv', 'Бронювання буде анульовано', 'Reservations to be annulled');
commit;
