/* Price lists: price types, what a price group and a price row keep besides their names,
   the list of a price group (one row per goods of its goods group, with the price of one
   price type), the dated prices behind a row in three views (current, history, future),
   and passing a group's settings on to its sub-groups. */
create table DIC_TYPE_PRICE_GRP (
    ID D_ID not null constraint PK_DIC_TYPE_PRICE_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_TYPE_PRICE_GRP_PARENT references DIC_TYPE_PRICE_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_TYPE_PRICE_GRP_ID;
create table DIC_TYPE_PRICE (
    ID D_ID not null constraint PK_DIC_TYPE_PRICE primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_TYPE_PRICE_GRP references DIC_TYPE_PRICE_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_TYPE_PRICE_ID;

alter table DIC_PRICE_LIST_GRP add GOODS_GRP_ID D_ID constraint FK_DIC_PRICE_LIST_GRP_GOODS references DIC_GOODS_GRP (ID)
        on update cascade on delete set null,
    add INC_PERCENT numeric(18, 6) default 0, add FRONT_SERVICE_PERCENT numeric(18, 6) default 0,
    add ROUND_TO numeric(18, 6) default 0, add IGNORE_BILL_IN_PRICE smallint default 0, add IS_ENTER smallint default 0,
    add TIMER_ROUND_CNT integer default 0, add TIMER_ROUND_TO numeric(18, 6) default 0,
    add SALARY_PERCENT numeric(18, 6) default 0, add SALARY_SUM numeric(18, 6) default 0,
    add IS_MODIFIER_MUST_BE_SPEC smallint default 0;
alter table DIC_PRICE_LIST add INDIVIDUAL_PERCENT numeric(18, 6) default 0, add IS_MODIFIER_MUST_BE_SPEC smallint default 0,
    add IS_IGNORE_BILL_IN_PRICE smallint default 0, add SALARY_PERCENT numeric(18, 6) default 0,
    add SALARY_SUM numeric(18, 6) default 0;
create index IDX_DIC_PRICE_LIST_GRP_GOODS on DIC_PRICE_LIST (GRP_ID, GOODS_ID);
/* Whether the user's price list sets a typed price for the goods in every price group. */
alter table SEC_USERS add PRICE_LIST_ALL_GOODS smallint default 0;
commit;
insert into DIC_TYPE_PRICE_GRP (ID, PARENT_ID, NAME) values (0, null, 'Типи цін');
insert into DIC_TYPE_PRICE (ID, GRP_ID, NAME) values (1, 0, 'Retail');
alter sequence GEN_DIC_TYPE_PRICE_ID restart with 1;
commit;

set term ^ ;

/* The current price of a price-list row for one price type: the newest price of that type
   dated up to now (a price without a type counts for every type). */
create or alter procedure DIC_PRICE_LIST_PRICE_OF (PL_ID bigint, TYPE_PRICE_ID bigint)
returns (PRICE numeric(18, 6))
as
begin
    PRICE = null;
    select first 1 PRICE from DIC_PRICE_LIST_DT
     where HD_ID = :PL_ID and DATE_FROM <= current_timestamp
       and (TYPE_PRICE_ID = :TYPE_PRICE_ID or TYPE_PRICE_ID is null or :TYPE_PRICE_ID is null)
     order by iif(TYPE_PRICE_ID is null, 1, 0), DATE_FROM desc, ID desc
      into :PRICE;
    suspend;
end^

/* A goods item moves to another goods group: its rows in the price groups bound to the old
   goods group move to the price group bound to the new one, when there is one. */
create or alter procedure CHANGE_GOODS_GRP (GOODS_ID bigint, NEW_GRP_ID bigint, OLD_GRP_ID bigint)
as
declare variable NEW_PL bigint;
begin
    NEW_PL = null;
    select first 1 ID from DIC_PRICE_LIST_GRP where GOODS_GRP_ID = :NEW_GRP_ID order by ID into :NEW_PL;
    if (NEW_PL is null) then
        exit;
    update DIC_PRICE_LIST PL set PL.GRP_ID = :NEW_PL
     where PL.GOODS_ID = :GOODS_ID
       and exists(select 1 from DIC_PRICE_LIST_GRP G where G.ID = PL.GRP_ID and G.GOODS_GRP_ID = :OLD_GRP_ID)
       and not exists(select 1 from DIC_PRICE_LIST P2 where P2.GRP_ID = :NEW_PL and P2.GOODS_ID = :GOODS_ID);
end^

/* Marks the current price of each type of a row again (prices dated up to now). */
create or alter procedure DIC_PRICE_LIST_SET_CURRENT (HD_ID bigint)
as
declare variable TP bigint;
declare variable NEWEST bigint;
begin
    for select distinct TYPE_PRICE_ID from DIC_PRICE_LIST_DT where HD_ID = :HD_ID into :TP do
    begin
        NEWEST = null;
        select first 1 ID from DIC_PRICE_LIST_DT
         where HD_ID = :HD_ID and TYPE_PRICE_ID is not distinct from :TP and DATE_FROM <= current_timestamp
         order by DATE_FROM desc, ID desc
          into :NEWEST;
        update DIC_PRICE_LIST_DT set IS_CURRENT = iif(ID is not distinct from :NEWEST, 1, 0)
         where HD_ID = :HD_ID and TYPE_PRICE_ID is not distinct from :TP
           and IS_CURRENT is distinct from iif(ID is not distinct from :NEWEST, 1, 0);
    end
end^

/* One row of a price group's list: the price-list row of the goods in the group, or (ID
   Null) the goods of the group's goods group that has no row there yet. */
create or alter procedure Z$DIC_PRICE_LIST_R (GRP_ID bigint, GOODS_ID bigint, TYPE_PRICE_ID bigint)
returns (ID bigint, R_GRP_ID bigint, R_GOODS_ID bigint, GOODS_NAME varchar(250), UNIT_NAME varchar(250),
    ARTICLE varchar(20), LAST_IN_PRICE numeric(18, 6), PRICE numeric(18, 6), IS_ACTIVE smallint,
    INDIVIDUAL_PERCENT numeric(18, 6), IS_MODIFIER_MUST_BE_SPEC smallint, IS_IGNORE_BILL_IN_PRICE smallint,
    PRINT_SUBDIVISION_ID bigint, SALARY_PERCENT numeric(18, 6), SALARY_SUM numeric(18, 6), PRICE_GNAME varchar(250),
    SET_FOR_ALL_ID smallint, R_TYPE_PRICE_ID bigint)
as
begin
    for select PL.ID, G.ID, G.NAME, U.NAME, G.ARTICLE, GP.PRICE, coalesce(PL.IS_ACTIVE, 0), PL.INDIVIDUAL_PERCENT,
               PL.IS_MODIFIER_MUST_BE_SPEC, PL.IS_IGNORE_BILL_IN_PRICE, PL.PRINT_SUBDIVISION_ID, PL.SALARY_PERCENT,
               PL.SALARY_SUM, PG.NAME
          from DIC_GOODS G
          join DIC_PRICE_LIST_GRP PG on PG.ID = :GRP_ID
          left join DIC_PRICE_LIST PL on PL.GRP_ID = :GRP_ID and PL.GOODS_ID = G.ID
          left join DIC_UNIT U on U.ID = G.UNIT_ID
          left join DIC_GOODS_PRICES GP on GP.GOODS_ID = G.ID
         where G.ID = :GOODS_ID
          into :ID, :R_GOODS_ID, :GOODS_NAME, :UNIT_NAME, :ARTICLE, :LAST_IN_PRICE, :IS_ACTIVE, :INDIVIDUAL_PERCENT,
               :IS_MODIFIER_MUST_BE_SPEC, :IS_IGNORE_BILL_IN_PRICE, :PRINT_SUBDIVISION_ID, :SALARY_PERCENT,
               :SALARY_SUM, :PRICE_GNAME do
    begin
        R_GRP_ID = GRP_ID;
        R_TYPE_PRICE_ID = TYPE_PRICE_ID;
        SET_FOR_ALL_ID = 0;
        PRICE = null;
        if (ID is not null) then
            select PRICE from DIC_PRICE_LIST_PRICE_OF(:ID, :TYPE_PRICE_ID) into :PRICE;
        suspend;
    end
end^

/* The list of a price group: its goods group's goods (models in place of goods that have
   them) and the goods that have a row in the group, by name; a filter that is a whole
   number is the id of the one goods to show. */
create or alter procedure Z$DIC_PRICE_LIST_S (ID bigint, FILTER_ varchar(4000), TYPE_PRICE_ID bigint)
returns (R_ID bigint, R_GRP_ID bigint, R_GOODS_ID bigint, GOODS_NAME varchar(250), UNIT_NAME varchar(250),
    ARTICLE varchar(20), LAST_IN_PRICE numeric(18, 6), PRICE numeric(18, 6), IS_ACTIVE smallint,
    INDIVIDUAL_PERCENT numeric(18, 6), IS_MODIFIER_MUST_BE_SPEC smallint, IS_IGNORE_BILL_IN_PRICE smallint,
    PRINT_SUBDIVISION_ID bigint, SALARY_PERCENT numeric(18, 6), SALARY_SUM numeric(18, 6), PRICE_GNAME varchar(250),
    SET_FOR_ALL_ID smallint, R_TYPE_PRICE_ID bigint)
as
declare variable GG bigint;
declare variable ONE bigint;
declare variable G bigint;
begin
    GG = null;
    select GOODS_GRP_ID from DIC_PRICE_LIST_GRP where ID = :ID into :GG;
    ONE = null;
    if (coalesce(trim(FILTER_), '') similar to '[0-9]+') then
        ONE = cast(trim(FILTER_) as bigint);
    for select G.ID from DIC_GOODS G
         where (G.GRP_ID = :GG and coalesce(G.IS_MODEL, 0) <> 1
                or exists(select 1 from DIC_PRICE_LIST PL where PL.GRP_ID = :ID and PL.GOODS_ID = G.ID))
           and (:ONE is null or G.ID = :ONE)
         order by G.NAME, G.ID
          into :G do
        for select ID, R_GRP_ID, R_GOODS_ID, GOODS_NAME, UNIT_NAME, ARTICLE, LAST_IN_PRICE, PRICE, IS_ACTIVE,
                   INDIVIDUAL_PERCENT, IS_MODIFIER_MUST_BE_SPEC, IS_IGNORE_BILL_IN_PRICE, PRINT_SUBDIVISION_ID,
                   SALARY_PERCENT, SALARY_SUM, PRICE_GNAME, SET_FOR_ALL_ID, R_TYPE_PRICE_ID
              from Z$DIC_PRICE_LIST_R(:ID, :G, :TYPE_PRICE_ID)
              into :R_ID, :R_GRP_ID, :R_GOODS_ID, :GOODS_NAME, :UNIT_NAME, :ARTICLE, :LAST_IN_PRICE, :PRICE, :IS_ACTIVE,
                   :INDIVIDUAL_PERCENT, :IS_MODIFIER_MUST_BE_SPEC, :IS_IGNORE_BILL_IN_PRICE, :PRINT_SUBDIVISION_ID,
                   :SALARY_PERCENT, :SALARY_SUM, :PRICE_GNAME, :SET_FOR_ALL_ID, :R_TYPE_PRICE_ID do
            suspend;
end^

/* A price typed for a row: the row is made when the goods has none in the group yet, its
   settings are written, and a price of the type that differs from the current one becomes
   the current price from now on. With SET_FOR_ALL_ID 1 the goods gets the same price in
   every price group it has a row in. */
create or alter procedure Z$DIC_PRICE_LIST_U (ID bigint, GRP_ID bigint, GOODS_ID bigint, PRICE numeric(18, 6),
    IS_ACTIVE smallint, INDIVIDUAL_PERCENT numeric(18, 6), IS_MODIFIER_MUST_BE_SPEC smallint,
    IS_IGNORE_BILL_IN_PRICE smallint, PRINT_SUBDIVISION_ID bigint, SALARY_PERCENT numeric(18, 6),
    SALARY_SUM numeric(18, 6), SET_FOR_ALL_ID smallint, TYPE_PRICE_ID bigint)
returns (R_ID bigint)
as
declare variable CUR numeric(18, 6);
declare variable PL bigint;
begin
    R_ID = ID;
    if (R_ID is null) then
        select first 1 ID from DIC_PRICE_LIST where GRP_ID = :GRP_ID and GOODS_ID = :GOODS_ID into :R_ID;
    if (R_ID is null) then
    begin
        R_ID = next value for GEN_DIC_PRICE_LIST_ID;
        insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_ACTIVE, IS_TOP_STOP)
            values (:R_ID, :GRP_ID, :GOODS_ID, coalesce(:IS_ACTIVE, 1), -1);
    end
    update DIC_PRICE_LIST set IS_ACTIVE = coalesce(:IS_ACTIVE, IS_ACTIVE),
        INDIVIDUAL_PERCENT = coalesce(:INDIVIDUAL_PERCENT, 0), IS_MODIFIER_MUST_BE_SPEC = coalesce(:IS_MODIFIER_MUST_BE_SPEC, 0),
        IS_IGNORE_BILL_IN_PRICE = coalesce(:IS_IGNORE_BILL_IN_PRICE, 0), PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID,
        SALARY_PERCENT = coalesce(:SALARY_PERCENT, 0), SALARY_SUM = coalesce(:SALARY_SUM, 0)
     where ID = :R_ID;
    if (PRICE is null) then
        exit;
    for select ID from DIC_PRICE_LIST
         where ID = :R_ID or (:SET_FOR_ALL_ID = 1 and GOODS_ID = :GOODS_ID)
          into :PL do
    begin
        CUR = null;
        select PRICE from DIC_PRICE_LIST_PRICE_OF(:PL, :TYPE_PRICE_ID) into :CUR;
        if (CUR is distinct from PRICE) then
        begin
            insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, TYPE_PRICE_ID, IS_CURRENT)
                values (next value for GEN_DIC_PRICE_LIST_HISTORY_ID, :PL, current_timestamp, :PRICE, :TYPE_PRICE_ID, 0);
            execute procedure DIC_PRICE_LIST_SET_CURRENT(:PL);
        end
    end
end^

create or alter procedure Z$DIC_PRICE_LIST_D (ID bigint)
as
begin
    delete from DIC_PRICE_LIST_DT where HD_ID = :ID;
    delete from DIC_PRICE_LIST where ID = :ID;
end^

/* The dated prices of a row: 0 the current ones, 1 the history (earlier prices no longer
   current), 2 the future ones. */
create or alter procedure Z$DIC_PRICE_LIST_DT_S (HD_ID bigint, SHOW_TYPE_ID smallint)
returns (ID bigint, R_HD_ID bigint, DATE_FROM timestamp, PRICE numeric(18, 6), TYPE_PRICE_ID bigint,
    TYPE_PRICE_NAME varchar(250), R_SHOW_TYPE_ID smallint)
as
begin
    for select D.ID, D.HD_ID, D.DATE_FROM, D.PRICE, D.TYPE_PRICE_ID, T.NAME
          from DIC_PRICE_LIST_DT D left join DIC_TYPE_PRICE T on T.ID = D.TYPE_PRICE_ID
         where D.HD_ID = :HD_ID
           and ((:SHOW_TYPE_ID = 0 and D.IS_CURRENT = 1)
             or (:SHOW_TYPE_ID = 1 and D.IS_CURRENT = 0 and D.DATE_FROM <= current_timestamp)
             or (:SHOW_TYPE_ID = 2 and D.DATE_FROM > current_timestamp))
         order by D.DATE_FROM desc, D.ID desc
          into :ID, :R_HD_ID, :DATE_FROM, :PRICE, :TYPE_PRICE_ID, :TYPE_PRICE_NAME do
    begin
        R_SHOW_TYPE_ID = SHOW_TYPE_ID;
        suspend;
    end
end^

create or alter procedure Z$DIC_PRICE_LIST_DT_IU (ID bigint, HD_ID bigint, DATE_FROM timestamp, PRICE numeric(18, 6),
    TYPE_PRICE_ID bigint)
as
begin
    if (HD_ID is null) then
        exception RAISE$ERROR 'nopricerow';
    update or insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, TYPE_PRICE_ID)
        values (:ID, :HD_ID, coalesce(:DATE_FROM, current_timestamp), coalesce(:PRICE, 0), :TYPE_PRICE_ID) matching (ID);
    execute procedure DIC_PRICE_LIST_SET_CURRENT(:HD_ID);
end^

create or alter procedure Z$DIC_PRICE_LIST_DT_D (ID bigint)
as
declare variable HD bigint;
begin
    select HD_ID from DIC_PRICE_LIST_DT where ID = :ID into :HD;
    delete from DIC_PRICE_LIST_DT where ID = :ID;
    if (HD is not null) then
        execute procedure DIC_PRICE_LIST_SET_CURRENT(:HD);
end^

/* Every group below a node of a catalogue's group tree (all levels). The catalogue's name
   must name a group table; its key column is ID. */
create or alter procedure GET_CHILD_NODES (DIC_NAME varchar(63), KEY_FIELD varchar(63), NODE_ID bigint)
returns (RESULT bigint)
as
declare variable T varchar(67);
declare variable C bigint;
begin
    T = upper(trim(DIC_NAME)) || '_GRP';
    if (upper(trim(KEY_FIELD)) <> 'ID' or not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T)) then
        exception RAISE$ERROR 'wrongcatalogue[% ' || coalesce(substring(DIC_NAME from 1 for 63), '') || '%]';
    for execute statement ('with recursive R as (select ID from ' || T || ' where PARENT_ID = :P and ID <> PARENT_ID '
            || 'union all select C.ID from ' || T || ' C join R on C.PARENT_ID = R.ID where C.ID <> C.PARENT_ID) '
            || 'select ID from R') (P := NODE_ID)
        into :C do
    begin
        RESULT = C;
        suspend;
    end
end^

/* A price group's settings pass on to one of its sub-groups: subdivisions, responsibility
   centre, service percent, tax groups, increase percent and rounding. */
create or alter procedure UPDATE_CHILD_NODES (GRP_ID bigint, CHILD_ID bigint)
as
begin
    update DIC_PRICE_LIST_GRP C set
        C.SUBDIVISION_ID = (select P.SUBDIVISION_ID from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.FISCAL_SUBDIVISION_ID = (select P.FISCAL_SUBDIVISION_ID from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.PRINT_SUBDIVISION_ID = (select P.PRINT_SUBDIVISION_ID from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.CENTER_RESPONSIBLE_ID = (select P.CENTER_RESPONSIBLE_ID from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.FRONT_SERVICE_PERCENT = (select P.FRONT_SERVICE_PERCENT from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.FISCAL_GROUP = (select P.FISCAL_GROUP from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.ADDITIONAL_FISCAL_GROUP = (select P.ADDITIONAL_FISCAL_GROUP from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.INC_PERCENT = (select P.INC_PERCENT from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID),
        C.ROUND_TO = (select P.ROUND_TO from DIC_PRICE_LIST_GRP P where P.ID = :GRP_ID)
     where C.ID = :CHILD_ID and C.ID <> :GRP_ID;
end^

/* The session user's choice of setting typed prices for all price groups. */
create or alter procedure PRICE_LIST_ALL_GOODS_SET (VAL smallint)
as
declare variable U bigint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    update SEC_USERS set PRICE_LIST_ALL_GOODS = iif(:VAL = 1, 1, 0) where ID = :U;
end^

set term ; ^
commit;

/* The price-list window. */
delete from SYS_SQL where FORM_NAME = 'fDIC_PRICE_LIST';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 1,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER, GOODS_GRP_ID, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, FISCAL_GROUP, ADDITIONAL_FISCAL_GROUP, IS_MODIFIER_MUST_BE_SPEC, INC_PERCENT, FRONT_SERVICE_PERCENT, ROUND_TO, IGNORE_BILL_IN_PRICE, IS_ENTER, IS_SALES_CONTROL, IS_ON_TIMER, IS_FRONT_CAN_CHANGE, TIMER_ROUND_CNT, TIMER_ROUND_TO, SALARY_PERCENT, SALARY_SUM from DIC_PRICE_LIST_GRP order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 2,
'insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, GOODS_GRP_ID, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, FISCAL_GROUP, ADDITIONAL_FISCAL_GROUP, IS_MODIFIER_MUST_BE_SPEC, INC_PERCENT, FRONT_SERVICE_PERCENT, ROUND_TO, IGNORE_BILL_IN_PRICE, IS_ENTER, IS_SALES_CONTROL, IS_ON_TIMER, IS_FRONT_CAN_CHANGE, TIMER_ROUND_CNT, TIMER_ROUND_TO, SALARY_PERCENT, SALARY_SUM) values (:ID, nullif(nullif(:PARENT_ID, -1), 0), :NAME, :GOODS_GRP_ID, :SUBDIVISION_ID, :FISCAL_SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :CENTER_RESPONSIBLE_ID, coalesce(:FISCAL_GROUP, 0), :ADDITIONAL_FISCAL_GROUP, coalesce(:IS_MODIFIER_MUST_BE_SPEC, 0), coalesce(:INC_PERCENT, 0), coalesce(:FRONT_SERVICE_PERCENT, 0), coalesce(:ROUND_TO, 0), coalesce(:IGNORE_BILL_IN_PRICE, 0), coalesce(:IS_ENTER, 0), coalesce(:IS_SALES_CONTROL, 0), coalesce(:IS_ON_TIMER, 0), coalesce(:IS_FRONT_CAN_CHANGE, 0), coalesce(:TIMER_ROUND_CNT, 0), coalesce(:TIMER_ROUND_TO, 0), coalesce(:SALARY_PERCENT, 0), coalesce(:SALARY_SUM, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 3,
'update DIC_PRICE_LIST_GRP set PARENT_ID = nullif(nullif(:PARENT_ID, -1), 0), NAME = :NAME, GOODS_GRP_ID = :GOODS_GRP_ID, SUBDIVISION_ID = :SUBDIVISION_ID, FISCAL_SUBDIVISION_ID = :FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID = :PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, FISCAL_GROUP = coalesce(:FISCAL_GROUP, 0), ADDITIONAL_FISCAL_GROUP = :ADDITIONAL_FISCAL_GROUP, IS_MODIFIER_MUST_BE_SPEC = coalesce(:IS_MODIFIER_MUST_BE_SPEC, 0), INC_PERCENT = coalesce(:INC_PERCENT, 0), FRONT_SERVICE_PERCENT = coalesce(:FRONT_SERVICE_PERCENT, 0), ROUND_TO = coalesce(:ROUND_TO, 0), IGNORE_BILL_IN_PRICE = coalesce(:IGNORE_BILL_IN_PRICE, 0), IS_ENTER = coalesce(:IS_ENTER, 0), IS_SALES_CONTROL = coalesce(:IS_SALES_CONTROL, 0), IS_ON_TIMER = coalesce(:IS_ON_TIMER, 0), IS_FRONT_CAN_CHANGE = coalesce(:IS_FRONT_CAN_CHANGE, 0), TIMER_ROUND_CNT = coalesce(:TIMER_ROUND_CNT, 0), TIMER_ROUND_TO = coalesce(:TIMER_ROUND_TO, 0), SALARY_PERCENT = coalesce(:SALARY_PERCENT, 0), SALARY_SUM = coalesce(:SALARY_SUM, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 4,
'delete from DIC_PRICE_LIST_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 5,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER, GOODS_GRP_ID, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID, CENTER_RESPONSIBLE_ID, FISCAL_GROUP, ADDITIONAL_FISCAL_GROUP, IS_MODIFIER_MUST_BE_SPEC, INC_PERCENT, FRONT_SERVICE_PERCENT, ROUND_TO, IGNORE_BILL_IN_PRICE, IS_ENTER, IS_SALES_CONTROL, IS_ON_TIMER, IS_FRONT_CAN_CHANGE, TIMER_ROUND_CNT, TIMER_ROUND_TO, SALARY_PERCENT, SALARY_SUM from DIC_PRICE_LIST_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 1,
'select R_ID as ID, R_GRP_ID as GRP_ID, R_GOODS_ID as GOODS_ID, GOODS_NAME, UNIT_NAME, ARTICLE, LAST_IN_PRICE, PRICE, IS_ACTIVE, INDIVIDUAL_PERCENT, IS_MODIFIER_MUST_BE_SPEC, IS_IGNORE_BILL_IN_PRICE, PRINT_SUBDIVISION_ID, SALARY_PERCENT, SALARY_SUM, PRICE_GNAME, SET_FOR_ALL_ID, R_TYPE_PRICE_ID as TYPE_PRICE_ID from Z$DIC_PRICE_LIST_S(:ID, :FILTER_, :TYPE_PRICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 3,
'execute procedure Z$DIC_PRICE_LIST_U(:OLD_ID, :GRP_ID, :GOODS_ID, :PRICE, :IS_ACTIVE, :INDIVIDUAL_PERCENT, :IS_MODIFIER_MUST_BE_SPEC, :IS_IGNORE_BILL_IN_PRICE, :PRINT_SUBDIVISION_ID, :SALARY_PERCENT, :SALARY_SUM, :SET_FOR_ALL_ID, :TYPE_PRICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 4,
'execute procedure Z$DIC_PRICE_LIST_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 5,
'select ID, R_GRP_ID as GRP_ID, R_GOODS_ID as GOODS_ID, GOODS_NAME, UNIT_NAME, ARTICLE, LAST_IN_PRICE, PRICE, IS_ACTIVE, INDIVIDUAL_PERCENT, IS_MODIFIER_MUST_BE_SPEC, IS_IGNORE_BILL_IN_PRICE, PRINT_SUBDIVISION_ID, SALARY_PERCENT, SALARY_SUM, PRICE_GNAME, SET_FOR_ALL_ID, R_TYPE_PRICE_ID as TYPE_PRICE_ID from Z$DIC_PRICE_LIST_R(:GRP_ID, :GOODS_ID, :TYPE_PRICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frDetail', 1,
'select ID, R_HD_ID as HD_ID, DATE_FROM, PRICE, TYPE_PRICE_ID, TYPE_PRICE_NAME, R_SHOW_TYPE_ID as SHOW_TYPE_ID from Z$DIC_PRICE_LIST_DT_S(:ID, :SHOW_TYPE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frDetail', 2,
'execute procedure Z$DIC_PRICE_LIST_DT_IU(:ID, :HD_ID, :DATE_FROM, :PRICE, :TYPE_PRICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frDetail', 3,
'execute procedure Z$DIC_PRICE_LIST_DT_IU(:OLD_ID, :HD_ID, :DATE_FROM, :PRICE, :TYPE_PRICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frDetail', 4,
'execute procedure Z$DIC_PRICE_LIST_DT_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frDetail', 5,
'select D.ID, D.HD_ID, D.DATE_FROM, D.PRICE, D.TYPE_PRICE_ID, T.NAME as TYPE_PRICE_NAME, cast(null as smallint) as SHOW_TYPE_ID from DIC_PRICE_LIST_DT D left join DIC_TYPE_PRICE T on T.ID = D.TYPE_PRICE_ID where D.ID = :ID');

/* The price types catalogue. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_TYPE_PRICE_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frTree', 2,
'insert into DIC_TYPE_PRICE_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frTree', 3,
'update DIC_TYPE_PRICE_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frTree', 4,
'delete from DIC_TYPE_PRICE_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_TYPE_PRICE_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frMaster', 1,
'select ID, GRP_ID, NAME from DIC_TYPE_PRICE where GRP_ID = :ID or :ID = 0 order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frMaster', 2,
'insert into DIC_TYPE_PRICE (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frMaster', 3,
'update DIC_TYPE_PRICE set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frMaster', 4,
'delete from DIC_TYPE_PRICE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_TYPE_PRICE', 'frMaster', 5,
'select ID, GRP_ID, NAME from DIC_TYPE_PRICE where ID = :ID');
commit;
