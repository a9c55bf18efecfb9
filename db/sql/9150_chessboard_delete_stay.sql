/* Stays deleted from the room chessboard: the check that a stay may go, the deletion itself
   and the completion certificates made from a reservation line's hotel cheques. The
   certificate table and the pricing of stays are made by later scripts, so they are reached
   through statements bound at run time. */
set term ^ ;

/* May the stay ACC_ID (or, with ACC_ID empty, every stay of the line LINE_ID) be deleted?
   An empty MSG: yes; otherwise the message key of the refusal. A stay that has ended or
   was cancelled stays; so does the stay of a guest who is in, unless it is the part of a
   move that has not begun. */
create procedure JOR_HT_ACCOM_CAN_DEL_P (LINE_ID bigint, ACC_ID bigint)
returns (MSG varchar(100))
as
declare variable ST smallint;
declare variable STARTED timestamp;
declare variable PARENT bigint;
declare variable D1 timestamp;
declare variable A_ID bigint;
begin
    MSG = '';
    ST = null;
    for select A.ID from JOR_HT_ACCOM A where (A.ID = :ACC_ID) or (:ACC_ID is null and A.HD_ID = :LINE_ID)
        into :A_ID do
    begin
        select DT.STATUS, A.ACTUAL_START, A.PARENT_ID, A.DATE_START from JOR_HT_ACCOM A
          join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID where A.ID = :A_ID into :ST, :STARTED, :PARENT, :D1;
        if (ST >= 3) then
            MSG = 'htaccomclosed';
        else if (ST = 2 and STARTED is not null and not (PARENT is not null and D1 > current_timestamp)) then
            MSG = 'htdelguestin';
        if (MSG <> '') then
        begin
            suspend;
            exit;
        end
    end
    if (ST is null) then
        MSG = 'htaccomnotfound';
    suspend;
end^

/* Deletes a stay of the board. The part of a move gives its time back to the stay it was
   split from; a line left without stays goes with its unposted hotel cheques, and a
   reservation left without lines goes too. */
create procedure Z$HT_CHESS_D (ID bigint)
as
declare variable LINE bigint;
declare variable RES bigint;
declare variable PARENT bigint;
declare variable D2 timestamp;
declare variable MSG varchar(100);
begin
    select A.HD_ID, DT.HD_ID, A.PARENT_ID, A.DATE_STOP from JOR_HT_ACCOM A
      join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID where A.ID = :ID into :LINE, :RES, :PARENT, :D2;
    if (LINE is null) then
        exception RAISE$ERROR 'htaccomnotfound';
    select MSG from JOR_HT_ACCOM_CAN_DEL_P(null, :ID) into :MSG;
    if (MSG <> '') then
        exception RAISE$ERROR MSG;
    if (exists(select 1 from JOR_HT_CHECKS_DT CD join JOR_HT_CHECKS CH on CH.ID = CD.HD_ID
                where CD.ACCOM_ID = :ID and CH.DOC_STATE > 0)) then
        exception RAISE$ERROR 'cantdelres';
    delete from JOR_HT_ACCOM where ID = :ID;
    if (PARENT is not null and exists(select 1 from JOR_HT_ACCOM where ID = :PARENT)) then
    begin
        update JOR_HT_ACCOM set DATE_STOP = :D2, ACTUAL_STOP = iif(ACTUAL_STOP is null, null, :D2) where ID = :PARENT;
        execute statement ('execute procedure HT_ACCOM_CALC_EX(?)') (:PARENT);
    end
    if (not exists(select 1 from JOR_HT_ACCOM where HD_ID = :LINE)) then
    begin
        if (exists(select 1 from JOR_HT_CHECKS where HD_ID = :LINE and DOC_STATE > 0)) then
            exception RAISE$ERROR 'cantdelres';
        delete from JOR_HT_CHECKS where HD_ID = :LINE;
        delete from JOR_HT_RESERVATION_DT where ID = :LINE;
        if (not exists(select 1 from JOR_HT_RESERVATION_DT where HD_ID = :RES)) then
            delete from JOR_HT_RESERVATION where ID = :RES;
    end
    else
        update JOR_HT_RESERVATION_DT
           set PLAN_START_DATE = (select min(DATE_START) from JOR_HT_ACCOM where HD_ID = :LINE),
               PLAN_STOP_DATE = (select max(DATE_STOP) from JOR_HT_ACCOM where HD_ID = :LINE)
         where ID = :LINE;
end^

/* Deletes the completion certificates made from the hotel cheques of the reservation line
   LINE_ID; a posted certificate is not deleted and refuses the whole. */
create procedure DEL_COMPL_FROM_HT_RES (LINE_ID bigint)
as
declare variable POSTED integer;
begin
    execute statement ('select count(*) from JOR_COMPL_CERT CC join JOR_HT_CHECKS CH on CH.ID = CC.HT_CHECK_ID '
                       || 'where CH.HD_ID = ? and CC.DOC_STATE > 0') (:LINE_ID) into :POSTED;
    if (POSTED > 0) then
        exception RAISE$ERROR 'cantdelres';
    execute statement ('delete from JOR_COMPL_CERT where HT_CHECK_ID in (select ID from JOR_HT_CHECKS where HD_ID = ?)')
        (:LINE_ID);
end^

set term ; ^
commit;
