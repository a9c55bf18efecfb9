/* The kitchen: what each cook serves and may set, the choices of each kitchen
   workstation, the kitchen's view of the cheque lines, its poll, its status changes and
   the waiter's acknowledgement of what the kitchen prepared.

   A cheque's lines sent to the kitchen form its kitchen order: the order id is the
   cheque's id and an order line's id is the cheque line's id. The kitchen of a line is
   its print subdivision, else its subdivision. */

/* The line history learns the closing of its cheque and who saw the prepared line. */
alter table JOR_CHECKS_DT_COOK_STATES add IS_CLOSE smallint default 0 not null,
    add EMPLOYEE_SAW_ID D_ID, add SAW_TIME timestamp;
/* The first look of a kitchen finds the last row before it opened by this index. */
create descending index IDX_JOR_CHECKS_DT_COOK_DATE on JOR_CHECKS_DT_COOK_STATES (DATE_TIME);
commit;

/* The subdivisions a cook serves; a user without rows serves every subdivision. */
create table FRONT_COOK_USER_SUBDIVS (
    USER_ID D_ID not null,
    SUBDIVISION_ID D_ID not null,
    constraint PK_FRONT_COOK_USER_SUBDIVS primary key (USER_ID, SUBDIVISION_ID)
);
/* The statuses a cook may set; a user without rows may set every status. */
create table FRONT_COOK_USER_STATUSES (
    USER_ID D_ID not null,
    STATUS_ID D_ID not null,
    constraint PK_FRONT_COOK_USER_STATUSES primary key (USER_ID, STATUS_ID)
);
/* The goods a cook's subdivisions make (a line without a subdivision is matched by them). */
create table FRONT_COOK_USER_GOODS (
    USER_ID D_ID not null,
    GOODS_ID D_ID not null,
    constraint PK_FRONT_COOK_USER_GOODS primary key (USER_ID, GOODS_ID)
);
/* The subdivisions a kitchen workstation offers and those it shows now. */
create table FRONT_COOK_WS_SUBDIVS (
    WS_ID D_ID not null,
    SUBDIVISION_ID D_ID not null,
    IS_AVAILABLE smallint default 0 not null,
    IS_SELECTED smallint default 0 not null,
    constraint PK_FRONT_COOK_WS_SUBDIVS primary key (WS_ID, SUBDIVISION_ID)
);
/* The orders a kitchen workstation shows now. */
create table FRONT_COOK_WS_ORDERS (
    WS_ID D_ID not null,
    ORDER_ID D_ID not null,
    CHECK_ID D_ID not null,
    constraint PK_FRONT_COOK_WS_ORDERS primary key (WS_ID, ORDER_ID)
);
commit;

/* Front rights of the kitchen and of the manager's lists. */
set term ^ ;
execute block as
declare variable R varchar(63);
begin
    for select R from (select 'CAN_CHANGE_START_STOP_LIST' as R from RDB$DATABASE
                       union all select 'CAN_CHANGE_COUNT' from RDB$DATABASE
                       union all select 'CAN_MODIFY_AFTER_PREPRINT' from RDB$DATABASE
                       union all select 'CAN_HOLDS_CHECK' from RDB$DATABASE) into :R do
        if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'SEC_FRONT_PRIVILEGES'
                           and trim(RDB$FIELD_NAME) = :R)) then
            execute statement 'alter table SEC_FRONT_PRIVILEGES add ' || R || ' integer default 0';
end^
set term ; ^
commit;

set term ^ ;

/* The kitchen subdivision of a cheque line. */
create procedure FRONT_COOK_LINE_SUBDIV (DT_ID bigint)
returns (SUBDIV_ID bigint, GOODS_ID bigint)
as
begin
    select coalesce(D.PRINT_SUBDIVISION_ID, D.SUBDIVISION_ID), D.GOODS_ID from JOR_CHECKS_DT D where D.ID = :DT_ID
      into :SUBDIV_ID, :GOODS_ID;
    suspend;
end^

/* The current kitchen status of a line: that of its last status row. */
create procedure FRONT_COOK_LINE_STATUS (DT_ID bigint)
returns (STATUS_ID bigint, HISTORY_ID bigint)
as
begin
    STATUS_ID = null;
    HISTORY_ID = null;
    select first 1 K.STATUS_ID, K.ID from JOR_CHECKS_DT_COOK_STATES K
     where K.CHECK_DT_ID = :DT_ID and K.IS_REFUSE = 0 and K.IS_CLOSE = 0
     order by K.ID desc
      into :STATUS_ID, :HISTORY_ID;
    suspend;
end^

/* Whether a line belongs on a kitchen workstation now: its subdivision is shown there,
   or, without a subdivision, the user's subdivisions make its goods. */
create procedure FRONT_COOK_LINE_SHOWN (WS_ID bigint, USER_ID bigint, DT_ID bigint)
returns (IS_SHOWN smallint)
as
declare variable S bigint;
declare variable G bigint;
begin
    select SUBDIV_ID, GOODS_ID from FRONT_COOK_LINE_SUBDIV(:DT_ID) into :S, :G;
    IS_SHOWN = 0;
    if (S is not null) then
    begin
        if (exists(select 1 from FRONT_COOK_WS_SUBDIVS W where W.WS_ID = :WS_ID and W.SUBDIVISION_ID = :S
                    and W.IS_SELECTED = 1)) then
            IS_SHOWN = 1;
    end
    else if (exists(select 1 from FRONT_COOK_USER_GOODS U where U.USER_ID = :USER_ID and U.GOODS_ID = :G)) then
        IS_SHOWN = 1;
    suspend;
end^

create procedure FRONT_COOK_CLR_SELECTED_SUBDIVS (WS_ID bigint)
as
begin
    delete from FRONT_COOK_WS_SUBDIVS where WS_ID = :WS_ID;
end^

/* The subdivisions the user serves become the workstation's offer. */
create procedure FRONT_COOK_SET_AVAIL_SUBDIVS (WS_ID bigint, USER_ID bigint)
as
declare variable S bigint;
begin
    if (exists(select 1 from FRONT_COOK_USER_SUBDIVS where USER_ID = :USER_ID)) then
        for select SUBDIVISION_ID from FRONT_COOK_USER_SUBDIVS where USER_ID = :USER_ID into :S do
            update or insert into FRONT_COOK_WS_SUBDIVS (WS_ID, SUBDIVISION_ID, IS_AVAILABLE, IS_SELECTED)
            values (:WS_ID, :S, 1, 0) matching (WS_ID, SUBDIVISION_ID);
    else
        for select ID from DIC_SUBDIVISION into :S do
            update or insert into FRONT_COOK_WS_SUBDIVS (WS_ID, SUBDIVISION_ID, IS_AVAILABLE, IS_SELECTED)
            values (:WS_ID, :S, 1, 0) matching (WS_ID, SUBDIVISION_ID);
end^

/* What the workstation offers is what it may show: offered rows only stay. */
create procedure FRONT_COOK_SET_SUBDIVS (WS_ID bigint)
as
begin
    delete from FRONT_COOK_WS_SUBDIVS where WS_ID = :WS_ID and IS_AVAILABLE = 0;
    delete from FRONT_COOK_WS_ORDERS where WS_ID = :WS_ID;
end^

/* The goods made by the user's subdivisions, from the price list. */
create procedure FRONT_COOK_SET_AVAILABLE_GOODS (USER_ID bigint)
as
declare variable G bigint;
declare variable ALL_ smallint;
begin
    delete from FRONT_COOK_USER_GOODS where USER_ID = :USER_ID;
    ALL_ = iif(exists(select 1 from FRONT_COOK_USER_SUBDIVS where USER_ID = :USER_ID), 0, 1);
    for select distinct PL.GOODS_ID from DIC_PRICE_LIST PL join DIC_PRICE_LIST_GRP PG on PG.ID = PL.GRP_ID
         where PL.GOODS_ID is not null
           and (:ALL_ = 1 or exists(select 1 from FRONT_COOK_USER_SUBDIVS U where U.USER_ID = :USER_ID
                   and U.SUBDIVISION_ID = coalesce(PL.PRINT_SUBDIVISION_ID, PG.PRINT_SUBDIVISION_ID, PG.SUBDIVISION_ID)))
          into :G do
        insert into FRONT_COOK_USER_GOODS (USER_ID, GOODS_ID) values (:USER_ID, :G);
end^

create procedure FRONT_COOK_GET_S (USER_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    if (exists(select 1 from FRONT_COOK_USER_SUBDIVS where USER_ID = :USER_ID)) then
        for select S.ID, S.NAME from DIC_SUBDIVISION S join FRONT_COOK_USER_SUBDIVS U on U.SUBDIVISION_ID = S.ID
             where U.USER_ID = :USER_ID into :ID, :NAME do
            suspend;
    else
        for select S.ID, S.NAME from DIC_SUBDIVISION S into :ID, :NAME do
            suspend;
end^

create procedure FRONT_COOK_SET_SELECTED_SUBDIV (WS_ID bigint, SUBDIV_ID bigint, SELECTED smallint)
as
begin
    update FRONT_COOK_WS_SUBDIVS set IS_SELECTED = iif(:SELECTED = 1, 1, 0)
     where WS_ID = :WS_ID and SUBDIVISION_ID = :SUBDIV_ID and IS_AVAILABLE = 1;
end^

create procedure FRONT_COOK_CLEAR_SORDERS (WS_ID bigint)
as
begin
    delete from FRONT_COOK_WS_ORDERS where WS_ID = :WS_ID;
end^

create procedure FRONT_COOK_GET_ENABLED_STATUSES (USER_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    if (exists(select 1 from FRONT_COOK_USER_STATUSES where USER_ID = :USER_ID)) then
        for select S.ID, S.NAME from DIC_COOK_STATUSES S join FRONT_COOK_USER_STATUSES U on U.STATUS_ID = S.ID
             where U.USER_ID = :USER_ID order by S.ID into :ID, :NAME do
            suspend;
    else
        for select S.ID, S.NAME from DIC_COOK_STATUSES S order by S.ID into :ID, :NAME do
            suspend;
end^

/* Whether a line is in a view. Active: an open cheque's line, not refused, with no status
   yet or one that still occupies the kitchen. Prepared: an open cheque's line in the
   chosen status (-1: without a status). Refused: a refused line of an open cheque (in the
   chosen status when one is given). Closed: a line of a closed cheque of an open shift. */
create procedure FRONT_COOK_LINE_IN_VIEW (DT_ID bigint, SHOW_REFUSED smallint, SHOW_CLOSED smallint,
    COOK_STATUS_ID bigint)
returns (IN_VIEW smallint, STATUS_ID bigint)
as
declare variable STATE smallint;
declare variable REFUSED smallint;
declare variable OCCUPIES smallint;
declare variable SHIFT_OPEN smallint;
begin
    IN_VIEW = 0;
    select C.DOC_STATE, iif(D.REFUSE_TIME is null, 0, 1),
           iif(exists(select 1 from JOR_SHIFTS S where S.ID = C.SHIFTS_ID and S.DT_STOP is null), 1, 0)
      from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID where D.ID = :DT_ID
      into :STATE, :REFUSED, :SHIFT_OPEN;
    select STATUS_ID from FRONT_COOK_LINE_STATUS(:DT_ID) into :STATUS_ID;
    if (coalesce(SHOW_CLOSED, 0) = 1) then
        IN_VIEW = iif(STATE = 1 and SHIFT_OPEN = 1, 1, 0);
    else if (STATE = 1) then
    begin
        /* A cheque paid before its dishes are cooked (paid at the counter, or paid while
           the kitchen was closed): the active view keeps the lines that still occupy the
           kitchen, until the cook gives them a status that frees it. */
        if (SHIFT_OPEN = 1 and REFUSED = 0 and coalesce(SHOW_REFUSED, 0) = 0 and COOK_STATUS_ID is null) then
        begin
            OCCUPIES = 1;
            if (STATUS_ID is not null) then
                select coalesce(IS_OCCUPIES_KITCHEN, 0) from DIC_COOK_STATUSES where ID = :STATUS_ID into :OCCUPIES;
            IN_VIEW = OCCUPIES;
        end
    end
    else if (STATE = 0) then
    begin
        if (coalesce(SHOW_REFUSED, 0) = 1) then
            IN_VIEW = iif(REFUSED = 1 and (COOK_STATUS_ID is null or coalesce(STATUS_ID, -1) = COOK_STATUS_ID), 1, 0);
        else if (REFUSED = 0) then
        begin
            if (COOK_STATUS_ID is not null) then
                IN_VIEW = iif(coalesce(STATUS_ID, -1) = COOK_STATUS_ID, 1, 0);
            else
            begin
                OCCUPIES = 1;
                if (STATUS_ID is not null) then
                    select coalesce(IS_OCCUPIES_KITCHEN, 0) from DIC_COOK_STATUSES where ID = :STATUS_ID into :OCCUPIES;
                IN_VIEW = OCCUPIES;
            end
        end
    end
    suspend;
end^

/* The kitchen orders in the view, for the order buttons: one per cheque. */
create procedure FRONT_COOK_GET_ORDER_CHECKS (USER_ID bigint, WS_ID bigint, SHOW_REFUSED smallint,
    SHOW_CLOSED smallint, COOK_STATUS_ID bigint, GROUP_BY_CHECK smallint)
returns (ID bigint, NUM varchar(50), EMPLOYEE_NAME varchar(250), ORDER_ID bigint)
as
declare variable DT bigint;
begin
    for select C.ID, C.NUM, E.CODE_NAME from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
         where (C.DOC_STATE = 0 and coalesce(:SHOW_CLOSED, 0) = 0)
            or (C.DOC_STATE = 1
                and exists(select 1 from JOR_SHIFTS S where S.ID = C.SHIFTS_ID and S.DT_STOP is null))
         order by C.ID
          into :ID, :NUM, :EMPLOYEE_NAME do
    begin
        for select D.ID from JOR_CHECKS_DT D where D.HD_ID = :ID and D.ORDER_TIME is not null into :DT do
            if (exists(select 1 from FRONT_COOK_LINE_SHOWN(:WS_ID, :USER_ID, :DT) where IS_SHOWN = 1)
                and exists(select 1 from FRONT_COOK_LINE_IN_VIEW(:DT, :SHOW_REFUSED, :SHOW_CLOSED, :COOK_STATUS_ID)
                            where IN_VIEW = 1)) then
            begin
                ORDER_ID = ID;
                suspend;
                leave;
            end
    end
end^

create procedure FRONT_COOK_SET_SELECTED_ORDER (WS_ID bigint, USER_ID bigint, CHECK_ID bigint, ORDER_ID bigint,
    SHOW_REFUSED smallint, COOK_STATUS_ID bigint, SELECTED smallint)
as
begin
    if (SELECTED = 1) then
        update or insert into FRONT_COOK_WS_ORDERS (WS_ID, ORDER_ID, CHECK_ID)
        values (:WS_ID, coalesce(:ORDER_ID, :CHECK_ID), :CHECK_ID) matching (WS_ID, ORDER_ID);
    else
        delete from FRONT_COOK_WS_ORDERS where WS_ID = :WS_ID and ORDER_ID = coalesce(:ORDER_ID, :CHECK_ID);
end^

/* The kitchen screen's rows: for each shown order a header row (the waiter and the order
   time), then its lines in the view. */
create procedure FRONT_COOK_GET_ORDERS (WS_ID bigint, USER_ID bigint, SHOW_REFUSED smallint, SHOW_CLOSED smallint,
    COOK_STATUS_ID bigint)
returns (ID bigint, DT_ID bigint, ORDER_ID bigint, ORDER_DT_ID bigint, GOOD_ID bigint, GOOD_NAME varchar(250),
    CNT numeric(18, 3), STATUS varchar(250), CURRENT_STATUS_ID bigint, REFUSE_TIME_ID timestamp,
    DOC_STATE_ID smallint, STOP smallint, PRICE_LIST_ID bigint, EMPLOYEE_NAME_ID varchar(250),
    ORDER_SHOW_TIME_ID varchar(30))
as
declare variable C_ID bigint;
declare variable WAITER varchar(250);
declare variable C_STATE smallint;
declare variable HEADER smallint;
declare variable L_DT bigint;
declare variable L_STATUS bigint;
declare variable L_ORDERED timestamp;
declare variable L_IN smallint;
begin
    for select C.ID, E.CODE_NAME, C.DOC_STATE from FRONT_COOK_WS_ORDERS W
          join JOR_CHECKS C on C.ID = W.CHECK_ID
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
         where W.WS_ID = :WS_ID order by C.ID
          into :C_ID, :WAITER, :C_STATE do
    begin
        HEADER = 0;
        for select D.ID, D.ORDER_TIME from JOR_CHECKS_DT D where D.HD_ID = :C_ID and D.ORDER_TIME is not null
             order by D.ORDER_TIME, D.ID into :L_DT, :L_ORDERED do
        begin
            L_STATUS = null;
            L_IN = 0;
            if (exists(select 1 from FRONT_COOK_LINE_SHOWN(:WS_ID, :USER_ID, :L_DT) where IS_SHOWN = 1)) then
                select IN_VIEW, STATUS_ID from FRONT_COOK_LINE_IN_VIEW(:L_DT, :SHOW_REFUSED, :SHOW_CLOSED, :COOK_STATUS_ID)
                  into :L_IN, :L_STATUS;
            if (L_IN = 1) then
            begin
                if (HEADER = 0) then
                begin
                    HEADER = 1;
                    ID = C_ID; DT_ID = null; ORDER_ID = C_ID; ORDER_DT_ID = null; GOOD_ID = null; GOOD_NAME = null;
                    CNT = null; STATUS = null; CURRENT_STATUS_ID = null; REFUSE_TIME_ID = null; DOC_STATE_ID = C_STATE;
                    STOP = null; PRICE_LIST_ID = null; EMPLOYEE_NAME_ID = coalesce(WAITER, '');
                    ORDER_SHOW_TIME_ID = substring(cast(L_ORDERED as varchar(30)) from 12 for 5);
                    suspend;
                end
                ID = C_ID; DT_ID = L_DT; ORDER_ID = C_ID; ORDER_DT_ID = L_DT; CURRENT_STATUS_ID = L_STATUS;
                EMPLOYEE_NAME_ID = null; ORDER_SHOW_TIME_ID = null; DOC_STATE_ID = C_STATE;
                select D.GOODS_ID, G.NAME, D.CNT, D.REFUSE_TIME, D.PRICE_LIST_ID,
                       iif(PL.IS_TOP_STOP = 1, 1, 0)
                  from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID
                  left join DIC_PRICE_LIST PL on PL.ID = D.PRICE_LIST_ID
                 where D.ID = :L_DT
                  into :GOOD_ID, :GOOD_NAME, :CNT, :REFUSE_TIME_ID, :PRICE_LIST_ID, :STOP;
                if (PRICE_LIST_ID is null) then
                    STOP = null;
                STATUS = null;
                if (L_STATUS is not null) then
                    select NAME from DIC_COOK_STATUSES where ID = :L_STATUS into :STATUS;
                suspend;
            end
        end
    end
end^

/* A cook gives a line a status. Statuses that tell the waiter mark the line prepared. */
create procedure FRONT_COOK_SET_STATE (DT_ID bigint, STATUS_ID bigint, EMPLOYEE_ID bigint, DATE_TIME timestamp,
    ORDER_ID bigint)
as
declare variable AT_ timestamp;
declare variable TELLS smallint;
begin
    if (not exists(select 1 from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID
                    where D.ID = :DT_ID and (:ORDER_ID is null or C.ID = :ORDER_ID))) then
        exception RAISE$ERROR 'checkdeleted';
    AT_ = coalesce(DATE_TIME, current_timestamp);
    insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, STATUS_ID, EMPLOYEE_ID, DATE_TIME)
    values (gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), :DT_ID, :STATUS_ID, :EMPLOYEE_ID, :AT_);
    TELLS = 0;
    select coalesce(IS_DISPLAY_STATUS_CHANGE, 0) from DIC_COOK_STATUSES where ID = :STATUS_ID into :TELLS;
    update JOR_CHECKS_DT set PREPARED_TIME = iif(:TELLS = 1, :AT_, null) where ID = :DT_ID;
end^

/* The kitchen's news after its two marks: status rows (a new or re-stated line), refusals
   and closings of the lines this workstation shows, in the order they were written. A
   row id taken by a writer that has not committed yet would fall behind the mark once a
   later row is seen; so the rows stop at a gap in the ids while the row after it is
   younger than GAP_WAIT seconds, and the gap is read again by the next poll. A last row
   without DT_ID carries the marks past rows of other kitchens. */
create procedure FRONT_COOK_GET_NEW_ORDERS (USER_ID bigint, WS_ID bigint, FROM_DATE timestamp, FROM_ID bigint)
returns (ID bigint, DATE_TIME timestamp, DT_ID bigint, ORDER_DT_ID bigint, STATUS_ID bigint, IS_CLOSED smallint,
    IS_REFUSED smallint)
as
declare variable GAP_WAIT integer = 10;
declare variable PREV bigint;
declare variable K_ID bigint;
declare variable K_DT bigint;
declare variable K_AT timestamp;
declare variable K_STATUS bigint;
declare variable K_REFUSE smallint;
declare variable K_CLOSE smallint;
declare variable LAST_ID bigint;
declare variable LAST_AT timestamp;
declare variable SENT_ID bigint;
declare variable START_ID bigint;
begin
    /* The first look starts after the last row written before the screen opened, and
       waits for the gaps after it like every other look. */
    if (FROM_ID >= 0) then
        START_ID = FROM_ID;
    else
    begin
        START_ID = null;
        select first 1 K.ID from JOR_CHECKS_DT_COOK_STATES K where K.DATE_TIME <= :FROM_DATE
         order by K.DATE_TIME desc into :START_ID;
        START_ID = coalesce(START_ID, 0);
    end
    PREV = START_ID;
    LAST_ID = null;
    SENT_ID = null;
    for select K.ID, K.CHECK_DT_ID, K.DATE_TIME, K.STATUS_ID, K.IS_REFUSE, K.IS_CLOSE
          from JOR_CHECKS_DT_COOK_STATES K
         where K.ID > :START_ID
         order by K.ID
          into :K_ID, :K_DT, :K_AT, :K_STATUS, :K_REFUSE, :K_CLOSE do
    begin
        if (PREV is not null and K_ID > PREV + 1
            and datediff(millisecond from K_AT to current_timestamp) < GAP_WAIT * 1000) then
            leave;
        PREV = K_ID;
        LAST_ID = K_ID;
        LAST_AT = K_AT;
        if (exists(select 1 from FRONT_COOK_LINE_SHOWN(:WS_ID, :USER_ID, :K_DT) where IS_SHOWN = 1)) then
        begin
            ID = K_ID; DATE_TIME = K_AT; DT_ID = K_DT; ORDER_DT_ID = K_DT; STATUS_ID = K_STATUS;
            IS_CLOSED = K_CLOSE; IS_REFUSED = K_REFUSE;
            SENT_ID = K_ID;
            suspend;
        end
    end
    if (LAST_ID is not null and LAST_ID is distinct from SENT_ID) then
    begin
        ID = LAST_ID; DATE_TIME = LAST_AT; DT_ID = null; ORDER_DT_ID = null; STATUS_ID = null;
        IS_CLOSED = 0; IS_REFUSED = 0;
        suspend;
    end
end^

/* Whether a subdivision the workstation shows has an open shift. */
create procedure FRONT_COOK_CHECK_OPENED_SHIFT (WS_ID bigint, USER_ID bigint)
returns (IS_OPENED smallint)
as
begin
    IS_OPENED = iif(exists(select 1 from JOR_SHIFTS S join FRONT_COOK_WS_SUBDIVS W on W.SUBDIVISION_ID = S.SUBDIVISION_ID
                            where W.WS_ID = :WS_ID and W.IS_AVAILABLE = 1 and S.DT_STOP is null), 1, 0);
    suspend;
end^

create procedure FRONT_COOK_IS_WEIGHT_GOOD (ID bigint)
returns (IS_WEIGHT smallint)
as
begin
    IS_WEIGHT = 0;
    select coalesce(IS_WEIGHT, 0) from DIC_GOODS where ID = :ID into :IS_WEIGHT;
    suspend;
end^

/* The weighed quantity of a line of an open cheque; its sums follow. */
create procedure FRONT_COOK_EDIT_CNT (DT_ID bigint, CNT numeric(18, 4))
as
declare variable CHECK_ID bigint;
begin
    select HD_ID from JOR_CHECKS_DT where ID = :DT_ID into :CHECK_ID;
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    if (CNT is null or CNT <= 0) then
        exception RAISE$ERROR 'wrongcount';
    update JOR_CHECKS_DT set CAN_EDIT = 1, CNT = :CNT, SUM_ = round(:CNT * PRICE, 2),
                             ORIG_SUM = round(:CNT * ORIG_PRICE, 2)
     where ID = :DT_ID;
    update JOR_CHECKS_DT set CAN_EDIT = 0 where ID = :DT_ID;
end^

/* The closing of a cheque reaches the kitchen: each line it saw gets a closing row. */
create trigger JOR_CHECKS_AU_COOK for JOR_CHECKS active after update position 20 as
declare variable DT bigint;
begin
    if (old.DOC_STATE = 0 and new.DOC_STATE = 1) then
        for select D.ID from JOR_CHECKS_DT D
             where D.HD_ID = new.ID
               and exists(select 1 from JOR_CHECKS_DT_COOK_STATES K where K.CHECK_DT_ID = D.ID)
              into :DT do
            insert into JOR_CHECKS_DT_COOK_STATES (ID, CHECK_DT_ID, DATE_TIME, IS_CLOSE)
            values (gen_id(GEN_JOR_CHECKS_DT_COOK_ID, 1), :DT, current_timestamp, 1);
end^

/* The lines of the waiter's cheques of the shift that the kitchen moved into a status
   that tells the waiter: the new ones (not acknowledged yet, each line's last status) or,
   with SHOW_OLD, the acknowledged ones in the given status. DT_ID is the status row. */
create procedure FRONT_GET_PREPARED_CHECKS_EX (USER_ID bigint, SHIFT_ID bigint, EMPLOYEE_ID bigint,
    COOK_STATUS_ID bigint = null, SHOW_OLD smallint = 0)
returns (DT_ID bigint, CHECK_ID bigint, NUM varchar(50), GOODS_NAME varchar(250), STATUS_NAME varchar(250),
    DATE_TIME timestamp)
as
declare variable LINE bigint;
declare variable LAST_ID bigint;
begin
    for select C.ID, C.NUM, D.ID, G.NAME from JOR_CHECKS C
          join JOR_CHECKS_DT D on D.HD_ID = C.ID
          left join DIC_GOODS G on G.ID = D.GOODS_ID
         where C.DOC_STATE = 0 and C.EMPLOYEE_ID = :EMPLOYEE_ID and coalesce(C.SHIFTS_ID, 0) = coalesce(:SHIFT_ID, 0)
           and D.REFUSE_TIME is null and D.ORDER_TIME is not null
         order by C.ID, D.ID
          into :CHECK_ID, :NUM, :LINE, :GOODS_NAME do
    begin
        select HISTORY_ID from FRONT_COOK_LINE_STATUS(:LINE) into :LAST_ID;
        DT_ID = null;
        select K.ID, S.NAME, K.DATE_TIME from JOR_CHECKS_DT_COOK_STATES K join DIC_COOK_STATUSES S on S.ID = K.STATUS_ID
         where K.ID = :LAST_ID and S.IS_DISPLAY_STATUS_CHANGE = 1
           and ((coalesce(:SHOW_OLD, 0) = 0 and K.EMPLOYEE_SAW_ID is null)
             or (coalesce(:SHOW_OLD, 0) = 1 and K.EMPLOYEE_SAW_ID is not null and K.STATUS_ID = :COOK_STATUS_ID))
          into :DT_ID, :STATUS_NAME, :DATE_TIME;
        if (DT_ID is not null) then
            suspend;
    end
end^

create procedure FRONT_SET_SAW_PREPARED_ORDERS (CHECK_DT_STATUS_HISTORY_ID bigint, EMPLOYEE_SAW_ID bigint)
as
begin
    update JOR_CHECKS_DT_COOK_STATES set EMPLOYEE_SAW_ID = :EMPLOYEE_SAW_ID, SAW_TIME = current_timestamp
     where ID = :CHECK_DT_STATUS_HISTORY_ID;
end^

/* Top and stop marks of a price-list row: one mark at a time (-1 none, 0 top, 1 stop);
   setting the mark it has takes it off. */
create procedure Z$FRONT_TOP_STOP_U (ID bigint, TOP_STOP smallint)
as
begin
    if (TOP_STOP not in (0, 1)) then
        exception RAISE$ERROR 'wrongtopstop';
    update DIC_PRICE_LIST set IS_TOP_STOP = iif(coalesce(IS_TOP_STOP, -1) = :TOP_STOP, -1, :TOP_STOP)
     where ID = :ID;
end^

set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCOOKS_FRONT', 'frOrders', 1,
'select * from FRONT_COOK_GET_ORDERS(:WS_ID, :USER_ID, :SHOW_REFUSED, :SHOW_CLOSED, :COOK_STATUS_ID)');
commit;

set term ^ ;
execute block as
declare variable K varchar(100);
declare variable T1 varchar(500);
declare variable T2 varchar(500);
begin
    for select K, T1, T2 from (
        select 'emptystatus' as K, 'Без статусу' as T1, 'No status' as T2 from RDB$DATABASE
        union all select 'status', 'Статус', 'Status' from RDB$DATABASE
        union all select 'andrefused', 'Відмовлені та', 'Refused and' from RDB$DATABASE
        union all select 'setdoneall', 'Позначити всі показані рядки?', 'Mark all shown lines?' from RDB$DATABASE
        union all select 'changeStatus', 'Змінити статус', 'Change status' from RDB$DATABASE
        union all select 'setstop', 'У стоп', 'Stop' from RDB$DATABASE
        union all select 'wrongcount', 'Неправильна кількість', 'Wrong quantity' from RDB$DATABASE
        union all select 'wrongtopstop', 'Невідома позначка', 'Unknown mark' from RDB$DATABASE
        union all select 'allordersinstatus', 'Усі замовлення в статусі', 'All orders in status' from RDB$DATABASE
        union all select 'cookshowactive', 'Активні', 'Show active' from RDB$DATABASE
        union all select 'cookshowrefused', 'Відмовлені', 'Show refused' from RDB$DATABASE
        union all select 'cookshowclosed', 'Закриті', 'Show closed' from RDB$DATABASE
        union all select 'cookrefresh', 'Оновити', 'Refresh' from RDB$DATABASE
        union all select 'cookdoneall', 'Готово все', 'Done all' from RDB$DATABASE
        union all select 'cookbackoffice', 'Бек-офіс', 'Back office' from RDB$DATABASE
        union all select 'cooktopstop', 'Топ/стоп', 'Top/stop' from RDB$DATABASE
        union all select 'cookclose', 'Вихід', 'Close' from RDB$DATABASE
        union all select 'cookemployee', 'Кухар', 'Cook' from RDB$DATABASE) into :K, :T1, :T2 do
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :K, :T1) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :K, :T2) matching (LNG_ID, MSG_ID);
    end
end^
set term ; ^
commit;
