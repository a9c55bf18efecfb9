/* The shop cashier screen: the cashier's open and held cheques, the subdivisions that may
   sell below zero stock, the goods balance the stock check reads, the goods searches of
   the screen, its lines select, the texts and the workstation settings it reads.
   Columns are added only when they are missing (another script may bring them). */
set term ^ ;
create procedure SYS_ADD_COLUMN_5600 (TABLE_NAME varchar(63), COLUMN_NAME varchar(63), COLUMN_TYPE varchar(100))
as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = :COLUMN_NAME)) then
        execute statement 'alter table ' || TABLE_NAME || ' add ' || COLUMN_NAME || ' ' || COLUMN_TYPE;
end^
set term ; ^
commit;

/* The cheque a cashier left open and the one he put aside, taken back at the next start. */
execute procedure SYS_ADD_COLUMN_5600('DIC_EMPLOYEE', 'SHOP_LAST_CHECK_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_5600('DIC_EMPLOYEE', 'SHOP_LAST_HOLD_CHECK_ID', 'D_ID');
execute procedure SYS_ADD_COLUMN_5600('DIC_GOODS', 'IS_SERVICE', 'smallint default 0');
commit;
/* Job titles of employees: the screen shows the cashier's beside his name. Made here only
   when the employees catalogue has not made it. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_JOB_TITLE')) then
    begin
        execute statement 'create table DIC_JOB_TITLE (ID D_ID not null constraint PK_DIC_JOB_TITLE primary key, '
                          || 'NAME D_NAME not null)';
        execute statement 'create generator GEN_DIC_JOB_TITLE_ID';
    end
end^
set term ; ^
commit;
execute procedure SYS_ADD_COLUMN_5600('DIC_EMPLOYEE', 'JOB_TITLE_ID', 'D_ID');
commit;
drop procedure SYS_ADD_COLUMN_5600;
commit;

/* The goods code of a weight label is the goods' article. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$INDICES where RDB$INDEX_NAME = 'IDX_DIC_GOODS_ARTICLE')) then
        execute statement 'create index IDX_DIC_GOODS_ARTICLE on DIC_GOODS (ARTICLE)';
end^
set term ; ^
commit;

/* Subdivisions whose goods may be sold below zero stock. */
create table CFG_SUBDIV_MINUS_ALLOW (
    SUBDIVISION_ID D_ID not null constraint PK_CFG_SUBDIV_MINUS_ALLOW primary key
        constraint FK_CFG_SUBDIV_MINUS_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete cascade
);

/* Goods on hand per subdivision, as the warehouse documents leave it; the fronts read it
   through FRONT_GET_GOOD_BALANCE_CNT. */
create table REG_GOODS_BALANCE (
    GOODS_ID D_ID not null constraint FK_REG_GOODS_BALANCE_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    SUBDIVISION_ID D_ID not null
        constraint FK_REG_GOODS_BALANCE_SUBDIV references DIC_SUBDIVISION (ID) on update cascade on delete cascade,
    GOOD_CNT D_QTY default 0 not null,
    constraint PK_REG_GOODS_BALANCE primary key (GOODS_ID, SUBDIVISION_ID)
);

commit;

set term ^ ;

/* The goods on hand in a subdivision (one row; no stock row gives 0). */
create procedure FRONT_GET_GOOD_BALANCE_CNT (GOODS_ID bigint, SUBDIVISION_ID bigint)
returns (GOOD_CNT numeric(18, 4))
as
begin
    GOOD_CNT = 0;
    select B.GOOD_CNT from REG_GOODS_BALANCE B
     where B.GOODS_ID = :GOODS_ID and B.SUBDIVISION_ID = :SUBDIVISION_ID
      into :GOOD_CNT;
    GOOD_CNT = coalesce(GOOD_CNT, 0);
    suspend;
end^

/* Goods of the workstation's price list by barcode, or by the goods code a weight label
   carries (the goods' article). Both start from an index: a cashier's scan must not read
   the whole price list. */
create procedure SHOP_FIND_GOOD_BY_BARCODE (WS_ID bigint, FILTER_TEXT varchar(250), BC varchar(50), ROOT_PRICE bigint)
returns (GOODS_ID bigint, PRICE_LIST_ID bigint, GOODS_NAME varchar(250), PRICE_LIST_GROUP_ID bigint,
    PRICE numeric(18, 4), ARTICLE varchar(20))
as
declare variable CODE varchar(50);
declare variable G bigint;
begin
    CODE = trim(BC);
    /* Goods first, then their price-list rows, each by its own index. */
    for select distinct B.GOODS_ID from DIC_GOODS_BARCODES B where B.BARCODE = :CODE
        union
        select A.ID from DIC_GOODS A where A.ARTICLE = :CODE
          into :G do
        for select PL.GOODS_ID, PL.ID, PL.GRP_ID from DIC_PRICE_LIST PL
             where PL.GOODS_ID = :G and coalesce(PL.IS_ACTIVE, 1) = 1
              into :GOODS_ID, :PRICE_LIST_ID, :PRICE_LIST_GROUP_ID do
        begin
            if (exists(select 1 from FRONT_PRICE_SUBTREE(:ROOT_PRICE) T where T.ID = :PRICE_LIST_GROUP_ID)) then
            begin
                select NAME, ARTICLE from DIC_GOODS where ID = :GOODS_ID into :GOODS_NAME, :ARTICLE;
                select PRICE from FRONT_PRICE_OF(:PRICE_LIST_ID) into :PRICE;
                suspend;
            end
        end
end^

/* Goods of the workstation's price list whose name holds the typed text. */
create procedure SHOP_FIND_GOOD_BY_NAME (WS_ID bigint, FILTER_TEXT varchar(250), ROOT_PRICE bigint)
returns (GOODS_ID bigint, PRICE_LIST_ID bigint, GOODS_NAME varchar(250), PRICE_LIST_GROUP_ID bigint,
    PRICE numeric(18, 4), ARTICLE varchar(20))
as
begin
    if (trim(coalesce(FILTER_TEXT, '')) = '') then
        exit;
    for select R.GOODS_ID, R.PRICE_LIST_ID, R.GOODS_NAME, R.PRICE_LIST_GROUP_ID, R.PRICE, G.ARTICLE
          from GET_FROM_PRICE_BY_NAME(null, :WS_ID, :FILTER_TEXT, :ROOT_PRICE) R
          join DIC_GOODS G on G.ID = R.GOODS_ID
          into :GOODS_ID, :PRICE_LIST_ID, :GOODS_NAME, :PRICE_LIST_GROUP_ID, :PRICE, :ARTICLE do
        suspend;
end^

/* One search for both: a text of digits (N = 1) is a barcode first; when no goods carries
   it, or the text has letters, the name is searched. */
create procedure SHOP_FIND_GOOD_UNIVERSAL (WS_ID bigint, FILTER_TEXT varchar(250), ROOT_PRICE bigint, N smallint,
    BC varchar(50))
returns (GOODS_ID bigint, PRICE_LIST_ID bigint, GOODS_NAME varchar(250), PRICE_LIST_GROUP_ID bigint,
    PRICE numeric(18, 4), ARTICLE varchar(20))
as
declare variable FOUND smallint = 0;
begin
    if (N = 1) then
        for select GOODS_ID, PRICE_LIST_ID, GOODS_NAME, PRICE_LIST_GROUP_ID, PRICE, ARTICLE
              from SHOP_FIND_GOOD_BY_BARCODE(:WS_ID, :FILTER_TEXT, :BC, :ROOT_PRICE)
              into :GOODS_ID, :PRICE_LIST_ID, :GOODS_NAME, :PRICE_LIST_GROUP_ID, :PRICE, :ARTICLE do
        begin
            FOUND = 1;
            suspend;
        end
    if (FOUND = 0) then
        for select GOODS_ID, PRICE_LIST_ID, GOODS_NAME, PRICE_LIST_GROUP_ID, PRICE, ARTICLE
              from SHOP_FIND_GOOD_BY_NAME(:WS_ID, :FILTER_TEXT, :ROOT_PRICE)
              into :GOODS_ID, :PRICE_LIST_ID, :GOODS_NAME, :PRICE_LIST_GROUP_ID, :PRICE, :ARTICLE do
            suspend;
end^

/* The lines of a shop cheque as the cashier sees them, newest first. */
create procedure Z$JOR_CHECKS_DT_S_SHOP (ID bigint)
returns (DT_ID bigint, HD_ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), CODE_ID varchar(30),
    CNT numeric(18, 4), PRICE numeric(18, 4), ORIGIN_PRICE numeric(18, 4), ROW_SUM numeric(18, 4),
    PRICE_GROUP_ID bigint, SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint, IS_WEIGHT smallint)
as
begin
    for select D.ID, D.HD_ID, D.GOODS_ID, G.NAME, cast(D.PRICE_LIST_ID as varchar(30)), D.CNT, D.PRICE, D.ORIG_PRICE,
               D.SUM_, D.PRICE_GROUP_ID, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, coalesce(G.IS_WEIGHT, 0)
          from JOR_CHECKS_DT D
          left join DIC_GOODS G on G.ID = D.GOODS_ID
         where D.HD_ID = :ID and D.REFUSE_TIME is null
           and not exists(select 1 from DIC_SUBDIVISION S join JOR_CHECKS C on C.SUBDIVISION_ID = S.ID
                           where C.ID = D.HD_ID and S.FRONT_SERVICE_ID = D.GOODS_ID)
         order by D.ID desc
          into :DT_ID, :HD_ID, :GOODS_ID, :GOODS_NAME, :CODE_ID, :CNT, :PRICE, :ORIGIN_PRICE, :ROW_SUM,
               :PRICE_GROUP_ID, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :IS_WEIGHT do
        suspend;
end^

/* The two free labels of the screen; a shop fills them with its own texts. */
create procedure SHOP_USER_LABEL_TEXT1_GET (CHECK_ID bigint, WS_ID bigint, USER_ID bigint)
returns (TEXT varchar(250))
as
begin
    TEXT = '';
    suspend;
end^

create procedure SHOP_USER_LABEL_TEXT2_GET (CHECK_ID bigint, WS_ID bigint, USER_ID bigint)
returns (TEXT varchar(250))
as
begin
    TEXT = '';
    suspend;
end^

set term ; ^
commit;

/* The lines frame of the screen: the cheque's lines; the screen writes them itself. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_FRONT', 'frSHOP', 1,
'select DT_ID as ID, HD_ID, GOODS_ID, GOODS_NAME, CODE_ID, CNT, PRICE, ORIGIN_PRICE, ROW_SUM, PRICE_GROUP_ID,
SUBDIVISION_ID, PRINT_SUBDIVISION_ID, IS_WEIGHT from Z$JOR_CHECKS_DT_S_SHOP(:ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSHOP_FRONT', 'frSHOP', 5,
'select DT_ID as ID, HD_ID, GOODS_ID, GOODS_NAME, CODE_ID, CNT, PRICE, ORIGIN_PRICE, ROW_SUM, PRICE_GROUP_ID,
SUBDIVISION_ID, PRINT_SUBDIVISION_ID, IS_WEIGHT from Z$JOR_CHECKS_DT_S_SHOP(:HD_ID) where DT_ID = :ID');
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_SCREEN_TYPE', '0', 'Shop screen: 0 keyboard, 1 touch') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_FIND_TYPE', '1', 'Shop goods search: 0 one universal search, 1 by name or by barcode') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_CHECK_GOODS_PAY', '0', 'Shop stock check: 0 goods are checked against the stock, 1 not') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_GRID_ROW_HEIGHT', '30', 'Row height of the front line grids') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_DEFAULT_ROUND', '0', '1: cash cheques are rounded by default') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_BILL_IN', '0', 'Folder of the incoming bills of returns') matching (NAME);
commit;

/* The hold action's two captions (the cheque is put aside / taken back). */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_FRONT_DYN', 'acHoldCheck', 'Відкласти чек');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_FRONT_DYN', 'acReturnCheck', 'Повернути чек');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_FRONT_DYN', 'acHoldCheck', 'Hold cheque');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_FRONT_DYN', 'acReturnCheck', 'Restore cheque');
commit;

set term ^ ;
execute block as
declare variable K varchar(50);
declare variable T1 varchar(500);
declare variable T2 varchar(500);
begin
    for select K, T1, T2 from (
        select 'goodsisnotacc' K, 'Недостатньо товару на залишку' T1, 'Not enough goods in stock' T2 from RDB$DATABASE
        union all select 'goodsisnotdiv', 'Товар не можна продавати частинами', 'The goods cannot be sold in parts' from RDB$DATABASE
        union all select 'notwriteoffsubdiv', 'Не вказано підрозділ списання товару', 'The goods has no write-off subdivision' from RDB$DATABASE
        union all select 'shiftnotopened', 'Зміну підрозділу "%s" не відкрито', 'The shift of the subdivision "%s" is not open' from RDB$DATABASE
        union all select 'goodsandclientnotfound2', 'Товар або клієнта за кодом "%s" не знайдено', 'No goods or client with the code "%s"' from RDB$DATABASE
        union all select 'goodsandclientnotfound3', 'Товар або клієнта "%s" не знайдено', 'No goods or client "%s"' from RDB$DATABASE
        union all select 'cantdelcheckwbillin', 'Чек не можна видалити: за ним є прибуткова накладна', 'The cheque cannot be deleted: an incoming bill refers to it' from RDB$DATABASE
        union all select 'changepaytypetocard', 'Змінити тип оплати на картку?', 'Change the pay type to card?' from RDB$DATABASE
        union all select 'changepaytypetocred', 'Змінити тип оплати на кредит?', 'Change the pay type to credit?' from RDB$DATABASE
        union all select 'changepaytypetocomb', 'Змінити тип оплати на комбіновану?', 'Change the pay type to combined?' from RDB$DATABASE
        union all select 'cantpaybycard', 'Вам не дозволено оплату карткою', 'You may not take payment by card' from RDB$DATABASE
        union all select 'cantpaybycred', 'Вам не дозволено оплату в кредит', 'You may not take payment on credit' from RDB$DATABASE
        union all select 'cantpaybycomb', 'Вам не дозволено комбіновану оплату', 'You may not take a combined payment' from RDB$DATABASE
        union all select 'defretbillingrpnull', 'Не вказано папку накладних повернення', 'The folder of return bills is not set' from RDB$DATABASE
        union all select 'returnconf', 'Оформити повернення товару?', 'Make a return of these goods?' from RDB$DATABASE
        union all select 'fgood', 'Товар', 'Goods' from RDB$DATABASE
        union all select 'findgood', 'Пошук', 'Search' from RDB$DATABASE
        union all select 'fbarcode', 'Штрихкод', 'Barcode' from RDB$DATABASE
        union all select 'fuployal', 'Клієнт лояльності', 'Loyalty client' from RDB$DATABASE
        union all select 'udsgameclient', 'Клієнт гри', 'Game client' from RDB$DATABASE) into :K, :T1, :T2 do
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :K, :T1) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :K, :T2) matching (LNG_ID, MSG_ID);
    end
end^
set term ; ^
commit;
