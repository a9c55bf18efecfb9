/* New sale prices from what a document bought: the rows of the automatic out-price dialog.
   Opening the dialog on a document makes one row per goods of the document and price-list
   row of that goods in a price group of the document's stock (kept per document), with the
   current price and markup over the purchase price, and the proposal: the purchase price
   with tax per base unit marked up by the row's own percent or its group's (INC_PERCENT),
   to two decimals. A posted row is recalculated (a changed markup gives the price, a
   changed price the markup) and writes or withdraws its dated price from DATE_FROM on: an
   active row writes it, a row whose price is below the current one only when
   IS_CAN_OVERPRICE is 1. The dialog's transaction keeps or drops the prices together.
   Document kinds: 0 incoming bill (goods moves have no lines of their own yet and list
   nothing). */
create table JOR_AUTO_CALC_OUT_PRICES (
    ID D_ID not null constraint PK_JOR_AUTO_CALC_OUT_PRICES primary key,
    DOC_KIND smallint not null,
    DOC_ID D_ID not null,
    GOODS_ID D_ID not null,
    PRICE_LIST_ID D_ID not null
        constraint FK_JOR_AUTO_CALC_OUT_PRICES_PL references DIC_PRICE_LIST (ID) on update cascade on delete cascade,
    PRICE_LIST_GRP_ID D_ID,
    IN_PRICE numeric(18, 6) default 0 not null,
    CURR_OUT_PRICE numeric(18, 6) default 0 not null,
    CURR_PERCENT D_MONEY default 0 not null,
    NEW_PERCENT D_MONEY default 0 not null,
    OUT_PRICE_NEW D_MONEY default 0 not null,
    IS_ACTIVE smallint default 1 not null,
    IS_CAN_OVERPRICE smallint default 0 not null,
    DATE_FROM timestamp,
    PRICE_DT_ID D_ID
);
create unique index UQ_JOR_AUTO_CALC_OUT_PRICES on JOR_AUTO_CALC_OUT_PRICES (DOC_KIND, DOC_ID, PRICE_LIST_ID);
create generator GEN_JOR_AUTO_CALC_OUT_PRICES_ID;
commit;

set term ^ ;

/* The rows of a document, made on the first opening. */
create or alter procedure Z$AUTO_CALC_OUT_PRICES_S (DOC_KIND smallint, DOC_ID bigint)
returns (ID bigint, DOC_ID_ bigint, DATE_FROM timestamp, GOODS_ID bigint, GOODS_NAME varchar(250),
    IN_PRICE numeric(18, 6), CURR_PERCENT numeric(18, 4), CURR_OUT_PRICE numeric(18, 6), NEW_PERCENT numeric(18, 4),
    OUT_PRICE_NEW numeric(18, 4), IS_ACTIVE smallint, IS_CAN_OVERPRICE smallint, PRICE_LIST_GRP_ID bigint,
    PRICE_LIST_GRP_NAME varchar(250))
as
declare variable SUBDIV bigint;
declare variable DT timestamp;
declare variable G bigint;
declare variable PL bigint;
declare variable PLG bigint;
declare variable PERC numeric(18, 6);
declare variable P numeric(18, 6);
declare variable CUR numeric(18, 6);
declare variable K double precision;
begin
    if (DOC_KIND = 0) then
    begin
        select SUBDIVISION_ID, DATE_TIME from JOR_BILL_IN where ID = :DOC_ID into :SUBDIV, :DT;
        for select D.GOODS_ID, max(D.PRICE_WITH_TAX / (select RESULT from GET_BASE_OUT_CNT(D.GOODS_ID, D.UNIT_ID, 1)))
              from JOR_BILL_IN_DT D where D.HD_ID = :DOC_ID and D.GOODS_ID is not null
             group by D.GOODS_ID
              into :G, :P do
            for select L.ID, L.GRP_ID, iif(coalesce(L.INDIVIDUAL_PERCENT, 0) <> 0, L.INDIVIDUAL_PERCENT,
                       coalesce(PG.INC_PERCENT, 0))
                  from DIC_PRICE_LIST L join DIC_PRICE_LIST_GRP PG on PG.ID = L.GRP_ID
                 where L.GOODS_ID = :G and PG.SUBDIVISION_ID = :SUBDIV
                  into :PL, :PLG, :PERC do
            begin
                if (not exists(select 1 from JOR_AUTO_CALC_OUT_PRICES
                                where DOC_KIND = 0 and DOC_ID = :DOC_ID and PRICE_LIST_ID = :PL)) then
                begin
                    CUR = null;
                    select PRICE from DIC_PRICE_LIST_PRICE_OF(:PL, null) into :CUR;
                    CUR = coalesce(CUR, 0);
                    P = coalesce(P, 0);
                    insert into JOR_AUTO_CALC_OUT_PRICES (ID, DOC_KIND, DOC_ID, GOODS_ID, PRICE_LIST_ID, PRICE_LIST_GRP_ID,
                        IN_PRICE, CURR_OUT_PRICE, CURR_PERCENT, NEW_PERCENT, OUT_PRICE_NEW, IS_ACTIVE, IS_CAN_OVERPRICE,
                        DATE_FROM)
                    values ((select ID from GEN_ID_EX('GEN_JOR_AUTO_CALC_OUT_PRICES_ID', 1)), 0, :DOC_ID, :G, :PL, :PLG,
                        :P, :CUR, iif(:P = 0, 0, round(:CUR * 100 / :P - 100, 2)), :PERC,
                        round(:P * (100 + :PERC) / 100, 2), 1,
                        iif(round(:P * (100 + :PERC) / 100, 2) >= :CUR, 1, 0), :DT);
                end
            end
    end
    for select A.ID, A.DOC_ID, A.DATE_FROM, A.GOODS_ID, G.NAME, A.IN_PRICE, A.CURR_PERCENT, A.CURR_OUT_PRICE,
               A.NEW_PERCENT, A.OUT_PRICE_NEW, A.IS_ACTIVE, A.IS_CAN_OVERPRICE, A.PRICE_LIST_GRP_ID, PG.NAME
          from JOR_AUTO_CALC_OUT_PRICES A
          left join DIC_GOODS G on G.ID = A.GOODS_ID
          left join DIC_PRICE_LIST_GRP PG on PG.ID = A.PRICE_LIST_GRP_ID
         where A.DOC_KIND = :DOC_KIND and A.DOC_ID = :DOC_ID
         order by G.NAME, A.ID
          into :ID, :DOC_ID_, :DATE_FROM, :GOODS_ID, :GOODS_NAME, :IN_PRICE, :CURR_PERCENT, :CURR_OUT_PRICE,
               :NEW_PERCENT, :OUT_PRICE_NEW, :IS_ACTIVE, :IS_CAN_OVERPRICE, :PRICE_LIST_GRP_ID, :PRICE_LIST_GRP_NAME do
        suspend;
end^

/* A posted row: the markup or the price the user changed, the flags and the start date;
   then its dated price follows. */
create or alter procedure Z$AUTO_CALC_OUT_PRICES_U (ID bigint, NEW_PERCENT numeric(18, 4),
    OUT_PRICE_NEW numeric(18, 4), IS_ACTIVE smallint, IS_CAN_OVERPRICE smallint, DATE_FROM timestamp)
as
declare variable OLD_PERC numeric(18, 4);
declare variable OLD_PRICE numeric(18, 4);
declare variable IN_P numeric(18, 6);
declare variable CUR numeric(18, 6);
declare variable PL bigint;
declare variable DT_ID bigint;
begin
    select NEW_PERCENT, OUT_PRICE_NEW, IN_PRICE, CURR_OUT_PRICE, PRICE_LIST_ID, PRICE_DT_ID
      from JOR_AUTO_CALC_OUT_PRICES where ID = :ID
      into :OLD_PERC, :OLD_PRICE, :IN_P, :CUR, :PL, :DT_ID;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound';
    if (coalesce(OUT_PRICE_NEW, 0) < 0) then
        exception RAISE$ERROR 'wrongprice';
    if (NEW_PERCENT is distinct from OLD_PERC) then
        OUT_PRICE_NEW = round(IN_P * (100 + coalesce(NEW_PERCENT, 0)) / 100, 2);
    else if (OUT_PRICE_NEW is distinct from OLD_PRICE and IN_P <> 0) then
        NEW_PERCENT = round(coalesce(OUT_PRICE_NEW, 0) * 100 / IN_P - 100, 2);
    IS_ACTIVE = iif(coalesce(IS_ACTIVE, 0) = 0, 0, 1);
    IS_CAN_OVERPRICE = iif(coalesce(IS_CAN_OVERPRICE, 0) = 0, 0, 1);
    if (DT_ID is not null) then
        delete from DIC_PRICE_LIST_DT where ID = :DT_ID;
    DT_ID = null;
    if (IS_ACTIVE = 1 and DATE_FROM is not null and (IS_CAN_OVERPRICE = 1 or OUT_PRICE_NEW >= CUR)) then
    begin
        select ID from GEN_ID_EX('GEN_DIC_PRICE_LIST_HISTORY_ID', 1) into :DT_ID;
        insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT)
            values (:DT_ID, :PL, :DATE_FROM, :OUT_PRICE_NEW, 0);
    end
    update JOR_AUTO_CALC_OUT_PRICES set NEW_PERCENT = coalesce(:NEW_PERCENT, 0), OUT_PRICE_NEW = coalesce(:OUT_PRICE_NEW, 0),
        IS_ACTIVE = :IS_ACTIVE, IS_CAN_OVERPRICE = :IS_CAN_OVERPRICE, DATE_FROM = :DATE_FROM, PRICE_DT_ID = :DT_ID
     where ID = :ID;
    execute procedure DIC_PRICE_LIST_SET_CURRENT(:PL);
end^

set term ; ^
commit;

delete from SYS_SQL where FORM_NAME = 'fAUTO_CALC_OUT_PRICES';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fAUTO_CALC_OUT_PRICES', 'frGrid', 1,
'select S.ID, S.DOC_ID_ as DOC_ID, S.DATE_FROM, S.GOODS_NAME, S.IN_PRICE, S.CURR_PERCENT, S.CURR_OUT_PRICE, S.NEW_PERCENT, S.OUT_PRICE_NEW, S.IS_ACTIVE, S.IS_CAN_OVERPRICE, S.PRICE_LIST_GRP_ID, S.PRICE_LIST_GRP_NAME from Z$AUTO_CALC_OUT_PRICES_S(:DOC_KIND, :DOC_ID) S');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fAUTO_CALC_OUT_PRICES', 'frGrid', 3,
'execute procedure Z$AUTO_CALC_OUT_PRICES_U(:OLD_ID, :NEW_PERCENT, :OUT_PRICE_NEW, :IS_ACTIVE, :IS_CAN_OVERPRICE, :DATE_FROM)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fAUTO_CALC_OUT_PRICES', 'frGrid', 5,
'select A.ID, A.DOC_ID, A.DATE_FROM, G.NAME as GOODS_NAME, A.IN_PRICE, A.CURR_PERCENT, A.CURR_OUT_PRICE, A.NEW_PERCENT, A.OUT_PRICE_NEW, A.IS_ACTIVE, A.IS_CAN_OVERPRICE, A.PRICE_LIST_GRP_ID, PG.NAME as PRICE_LIST_GRP_NAME from JOR_AUTO_CALC_OUT_PRICES A left join DIC_GOODS G on G.ID = A.GOODS_ID left join DIC_PRICE_LIST_GRP PG on PG.ID = A.PRICE_LIST_GRP_ID where A.ID = :ID');
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongprice', 'Ціна не може бути від''ємною.')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongprice', 'A price cannot be negative.')
    matching (LNG_ID, MSG_ID);
commit;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fAUTO_CALC_OUT_PRICES', 'fAUTO_CALC_OUT_PRICES', 'Нові ціни продажу') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fAUTO_CALC_OUT_PRICES', 'fAUTO_CALC_OUT_PRICES', 'New out prices') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fAUTO_CALC_OUT_PRICES', 'btSelectAll', 'Позначити всі') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fAUTO_CALC_OUT_PRICES', 'btSelectAll', 'Select all') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fAUTO_CALC_OUT_PRICES', 'btUnselectAll', 'Зняти всі') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fAUTO_CALC_OUT_PRICES', 'btUnselectAll', 'Unselect all') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
set term ^ ;
execute block as
declare variable C varchar(63);
declare variable UK varchar(250);
declare variable EN varchar(250);
begin
    for select C, UK, EN from (
            select 'GOODS_NAME' C, 'Товар' UK, 'Goods' EN from RDB$DATABASE
            union all select 'PRICE_LIST_GRP_NAME', 'Група прайсу', 'Price group' from RDB$DATABASE
            union all select 'IN_PRICE', 'Ціна закупівлі', 'Purchase price' from RDB$DATABASE
            union all select 'CURR_PERCENT', 'Націнка зараз', 'Current markup' from RDB$DATABASE
            union all select 'CURR_OUT_PRICE', 'Ціна зараз', 'Current price' from RDB$DATABASE
            union all select 'NEW_PERCENT', 'Нова націнка', 'New markup' from RDB$DATABASE
            union all select 'OUT_PRICE_NEW', 'Нова ціна', 'New price' from RDB$DATABASE
            union all select 'IS_ACTIVE', 'Застосувати', 'Apply' from RDB$DATABASE
            union all select 'IS_CAN_OVERPRICE', 'Можна знизити', 'May lower' from RDB$DATABASE
            union all select 'DATE_FROM', 'Діє з', 'From' from RDB$DATABASE
            union all select 'ID', null, null from RDB$DATABASE
            union all select 'DOC_ID', null, null from RDB$DATABASE
            union all select 'PRICE_LIST_GRP_ID', null, null from RDB$DATABASE) into :C, :UK, :EN do
    begin
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
            values (1, 'fAUTO_CALC_OUT_PRICES', 'frGrid', :C, coalesce(:UK, :C), iif(:EN is null, 0, 1))
            matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
            values (2, 'fAUTO_CALC_OUT_PRICES', 'frGrid', :C, coalesce(:EN, :C), iif(:EN is null, 0, 1))
            matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    end
end^
set term ; ^
commit;
