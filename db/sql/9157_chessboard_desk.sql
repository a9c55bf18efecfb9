/* The desk functions of the room chessboard: the cleanings done, logged with who cleaned and
   when; the cleaning materials written off for the rooms cleaned or lived in; and the texts
   of the board's cleaning, write-off and e-mail actions.
   The cleaning log and the cleaning kinds are made by later scripts,
   so the statements that read or write them are reached at run time. The choice of the
   cleaning kind due for a room is made here once, for the day's cleaning document too. */
set term ^ ;

/* One cleaning of a room: it ended at DATE_END, done by EMPLOYEE_ID. */
create procedure Z$LOG_ROOM_CLEAN_I (ROOM_ID bigint, DATE_END timestamp, EMPLOYEE_ID bigint)
as
begin
    if (not exists(select 1 from DIC_ROOMS_FUND where ID = :ROOM_ID)) then
        exception RAISE$ERROR 'htnoroomfordrop';
    if (DATE_END is null) then
        exception RAISE$ERROR 'htwrongperiod';
    if (EMPLOYEE_ID is not null and not exists(select 1 from DIC_EMPLOYEE where ID = :EMPLOYEE_ID)) then
        exception RAISE$ERROR 'erEMPLOYEE_ID';
    execute statement ('insert into LOG_ROOM_CLEAN (ID, ROOM_ID, DATE_END, EMPLOYEE_ID) '
                       || 'values (gen_id(GEN_LOG_ROOM_CLEAN_ID, 1), ?, ?, ?)')
        (:ROOM_ID, :DATE_END, :EMPLOYEE_ID);
end^

/* The cleaning kind due for a room on a day: the active kind that fits the room best. A
   kind fits a room when it names the room, or names no room and the room's category or no
   category. The kind due for what happens in the room that day comes first (DUE: 2 a
   check-out, also one already made, 1 a check-in, 0 a stay going on, else 3, one by hand;
   an annulled stay, status 4, counts for nothing), then the kind that names the room, then
   the category's, then the general one. KIND_ID is null when no kind fits. */
create procedure HT_ROOM_CLEANING_KIND (ROOM_ID bigint, DAY_ date)
returns (KIND_ID bigint, DUE smallint)
as
declare variable CATEG bigint;
declare variable DAY_START timestamp;
declare variable DAY_END timestamp;
begin
    CATEG = null;
    select CATEG_ID from DIC_ROOMS_FUND where ID = :ROOM_ID into :CATEG;
    DAY_START = cast(DAY_ as timestamp);
    DAY_END = dateadd(1 day to DAY_START);
    DUE = 3;
    if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                where A.ROOM_ID = :ROOM_ID and DT.STATUS < 4
                  and coalesce(A.ACTUAL_STOP, A.DATE_STOP) >= :DAY_START
                  and coalesce(A.ACTUAL_STOP, A.DATE_STOP) < :DAY_END)) then
        DUE = 2;
    else if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                     where A.ROOM_ID = :ROOM_ID and DT.STATUS < 4
                       and coalesce(A.ACTUAL_START, A.DATE_START) >= :DAY_START
                       and coalesce(A.ACTUAL_START, A.DATE_START) < :DAY_END)) then
        DUE = 1;
    else if (exists(select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                     where A.ROOM_ID = :ROOM_ID and DT.STATUS < 4
                       and coalesce(A.ACTUAL_START, A.DATE_START) < :DAY_START
                       and coalesce(A.ACTUAL_STOP, A.DATE_STOP) >= :DAY_END)) then
        DUE = 0;
    KIND_ID = null;
    execute statement (
        'select first 1 K.ID from DIC_CLEANING K where K.IS_ACTIVE = 1 '
        || ' and (K.ROOM_ID = :R or (K.ROOM_ID is null and (K.CATEG_ID = :C or K.CATEG_ID is null))) '
        || 'order by iif(K.INTERVAL_TYPE_ID = :DUE, 0, 1), iif(K.ROOM_ID = :R, 0, iif(K.CATEG_ID is not null, 1, 2)), '
        || ' K.ID')
        (R := :ROOM_ID, C := :CATEG, DUE := :DUE)
        into :KIND_ID;
    suspend;
end^

/* The goods one cleaning of a room at a moment uses up: those of the cleaning kind due for
   the room that day. A line counted per person is multiplied by the guests of the stay in
   the room at that moment, or of the stay that ended that day before it; goods whose count
   comes to nothing are left out. */
create procedure HT_ROOM_CLEANING_GOODS (ROOM_ID bigint, AT_ timestamp)
returns (GOODS_ID bigint, UNIT_ID bigint, CNT numeric(18, 6))
as
declare variable KIND bigint;
declare variable PERSONS integer;
declare variable PER_PERSON smallint;
declare variable DAY_START timestamp;
begin
    DAY_START = cast(cast(AT_ as date) as timestamp);
    PERSONS = 0;
    select first 1 DT.CNT_ADULT + DT.CNT_KID + DT.CNT_ADD_ADULT + DT.CNT_ADD_KID + DT.CNT_KID_F
      from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
     where A.ROOM_ID = :ROOM_ID and DT.STATUS in (2, 3)
       and coalesce(A.ACTUAL_START, A.DATE_START) <= :AT_
       and coalesce(A.ACTUAL_STOP, A.DATE_STOP) >= :DAY_START
     order by iif(coalesce(A.ACTUAL_STOP, A.DATE_STOP) >= :AT_, 0, 1), coalesce(A.ACTUAL_STOP, A.DATE_STOP) desc,
              A.ID desc
      into :PERSONS;
    select KIND_ID from HT_ROOM_CLEANING_KIND(:ROOM_ID, cast(:AT_ as date)) into :KIND;
    if (KIND is null) then
        exit;
    for execute statement (
        'select D.GOODS_ID, coalesce(D.UNIT_ID, G.UNIT_ID), D.CNT, D.WRITE_OFF_TYPE_ID '
        || 'from DIC_CLEANING_DT D join DIC_GOODS G on G.ID = D.GOODS_ID '
        || 'where D.HD_ID = :K order by D.ID')
        (K := :KIND)
        into :GOODS_ID, :UNIT_ID, :CNT, :PER_PERSON do
    begin
        if (PER_PERSON = 1) then
            CNT = CNT * coalesce(PERSONS, 0);
        if (CNT > 0) then
            suspend;
    end
end^

/* A write-off document of the cleaning materials of the rooms of ROOMS (room ids joined by
   commas; anything but whole numbers in it is left out), dated AT_ at the session's
   workstation's stock, one line per goods and unit with the counts of all the rooms added
   up. With OCCUPIED_ONLY = 1 only the rooms a guest lives in at AT_ count. No document when
   nothing is to be written off (ID is then null). The document is left open for the stock
   to post. The session's user needs the right to add write-off documents. */
create procedure HT_CLEANING_WRITE_OFF_MAKE (AT_ timestamp, ROOMS varchar(8000), EMPLOYEE_ID bigint,
    OCCUPIED_ONLY smallint, DESCR varchar(1000))
returns (ID bigint)
as
declare variable IDS varchar(8000);
declare variable ROOM bigint;
declare variable ROOM_NAME varchar(100);
declare variable NAMES varchar(1000);
declare variable GOODS bigint;
declare variable UNIT bigint;
declare variable CNT numeric(18, 6);
declare variable USER_ID bigint;
declare variable WS_ID bigint;
declare variable SUBDIV bigint;
declare variable NUM varchar(40);
declare variable LINE bigint;
declare variable USED smallint;
begin
    ID = null;
    if (AT_ is null) then
        AT_ = current_timestamp;
    select IDS from JOR_JOB_ID_LIST(:ROOMS) into :IDS;
    NAMES = '';
    for select R.ID, R.NAME from DIC_ROOMS_FUND R
         where position(',' || R.ID || ',' in :IDS) > 0
           and (coalesce(:OCCUPIED_ONLY, 0) = 0 or exists(
                select 1 from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID
                 where A.ROOM_ID = R.ID and DT.STATUS = 2
                   and coalesce(A.ACTUAL_START, A.DATE_START) <= :AT_
                   and coalesce(A.ACTUAL_STOP, A.DATE_STOP) >= :AT_))
         order by R.NN_SORT, R.NAME, R.ID
          into :ROOM, :ROOM_NAME do
    begin
        USED = 0;
        for select GOODS_ID, UNIT_ID, CNT from HT_ROOM_CLEANING_GOODS(:ROOM, :AT_) into :GOODS, :UNIT, :CNT do
        begin
            if (ID is null) then
            begin
                /* Only a user who may add write-off documents writes materials off. */
                execute procedure CAN_INSERT(null, 'JOR_WRITE_OFF', 0);
                select USER_ID, WS_ID from SYS_SESSIONS where ID = current_connection into :USER_ID, :WS_ID;
                select SUBDIVISION_ID from SEC_WORKSTATIONS where ID = :WS_ID into :SUBDIV;
                select NUMBER from GET_NUMBER(coalesce(:USER_ID, 0), coalesce(:WS_ID, 0), 'JOR_WRITE_OFF') into :NUM;
                select ID from GEN_ID_EX('GEN_JOR_WRITE_OFF_ID', 1) into :ID;
                insert into JOR_WRITE_OFF (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, EMPLOYEE_ID, DESCR)
                    values (:ID, 0, :NUM, :AT_, 0, (select ID from DIC_SUBDIVISION where ID = :SUBDIV),
                        (select ID from DIC_EMPLOYEE where ID = :EMPLOYEE_ID), :DESCR);
            end
            LINE = null;
            select first 1 ID from JOR_WRITE_OFF_DT where HD_ID = :ID and GOODS_ID = :GOODS and UNIT_ID = :UNIT
              into :LINE;
            if (LINE is null) then
                insert into JOR_WRITE_OFF_DT (HD_ID, GOODS_ID, UNIT_ID, CNT) values (:ID, :GOODS, :UNIT, :CNT);
            else
                update JOR_WRITE_OFF_DT set CNT = CNT + :CNT where ID = :LINE;
            USED = 1;
        end
        if (USED = 1) then
            NAMES = left(iif(NAMES = '', '', NAMES || ', ') || ROOM_NAME, 1000);
    end
    if (ID is not null) then
        update JOR_WRITE_OFF set DESCR = left(coalesce(:DESCR, '') || ': ' || :NAMES, 1000) where ID = :ID;
    suspend;
end^

/* The materials of the cleanings just done in the rooms of ROOMS, written off at NOW_ in the
   name of the employee whose cleaning of them at that moment is logged. */
create procedure CLEAN_ROOM_WRITE_OFF (NOW_ timestamp, ROOMS varchar(8000))
as
declare variable IDS varchar(8000);
declare variable EMPLOYEE bigint;
declare variable ID bigint;
begin
    select IDS from JOR_JOB_ID_LIST(:ROOMS) into :IDS;
    EMPLOYEE = null;
    execute statement ('select first 1 EMPLOYEE_ID from LOG_ROOM_CLEAN where DATE_END = ? '
                       || 'and position('','' || ROOM_ID || '','' in ?) > 0 order by ID desc') (:NOW_, :IDS)
        into :EMPLOYEE;
    select ID from HT_CLEANING_WRITE_OFF_MAKE(:NOW_, :ROOMS, :EMPLOYEE, 0,
        (select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'htcleaningwriteoff')) into :ID;
end^

/* The materials the rooms of ROOMS use up while guests live in them, written off at DATE_
   by employee EID: only the rooms a guest lives in at that moment count. */
create procedure ROOMS_MAT_WRITE_OFF (DATE_ timestamp, ROOMS varchar(8000), EID bigint)
as
declare variable ID bigint;
begin
    select ID from HT_CLEANING_WRITE_OFF_MAKE(:DATE_, :ROOMS, :EID, 1,
        (select MSG_VALUE from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'htroomsmatwriteoff')) into :ID;
end^

set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('htcleaningwriteoff', 'Матеріали прибирання номерів', 'Materials of the rooms'' cleaning');
execute procedure LNG_MESSAGE_SET('htroomsmatwriteoff', 'Матеріали номерів з гостями', 'Materials of the rooms with guests');
execute procedure LNG_MESSAGE_SET('sucwriteoffmt', 'Матеріали номерів списано', 'The rooms'' materials are written off');
execute procedure LNG_MESSAGE_SET('erEMPLOYEE_ID', 'Оберіть працівника', 'Choose the employee');
execute procedure LNG_MESSAGE_SET('sendmailhtreserv', 'Підтвердження проживання надіслано', 'The stay''s confirmation has been sent');
execute procedure LNG_MESSAGE_SET('sendmailhtreservfail', 'Не вдалося надіслати підтвердження проживання', 'The stay''s confirmation could not be sent');
execute procedure LNG_MESSAGE_SET('htmailnoaddress', 'У одержувача немає адреси електронної пошти', 'The recipient has no e-mail address');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acFactClean', 'Номер прибрано', 'Room cleaned');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acAllFactClean', 'Усі номери прибрано', 'All rooms cleaned');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acWriteOffMat', 'Списати матеріали номерів', 'Write off the rooms'' materials');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'miSendEMail', 'Надіслати поштою', 'Send EMail');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSendEMailToClient', 'Клієнту', 'To the client');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSendEMailToPayer', 'Платнику', 'To the payer');
execute procedure LNG_TEXT_SET('fGetEmployee', 'fGetEmployee', 'Працівник і час', 'Employee and time');
execute procedure LNG_TEXT_SET('fGetEmployee', 'lEmployee', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fGetEmployee', 'lDateTime', 'Дата і час', 'Date and time');
commit;
