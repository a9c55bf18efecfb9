/* The goods catalogue: what a goods card keeps of a goods item besides its name, group and
   base unit, the goods' incoming price, the units catalogue with its groups, the list of
   the catalogue and its tree, moving goods with their price-list rows, and adding a
   barcode to a goods. */
alter table DIC_GOODS add IS_SERVICE smallint default 0, add MIN_REQUIRE D_QTY default 0,
    add RAW_INCREASE numeric(18, 6) default 0, add AF1_ID D_ID, add DESCR varchar(4000),
    add EXCISE numeric(18, 6) default 0, add PIC blob sub_type binary, add TAX_SERVICE_UNIT_ID D_ID;
/* The incoming price of a goods item: one row per goods. */
create table DIC_GOODS_PRICES (
    GOODS_ID D_ID not null constraint PK_DIC_GOODS_PRICES primary key
        constraint FK_DIC_GOODS_PRICES_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    PRICE numeric(18, 6) default 0 not null
);
/* Unit groups: the units catalogue is a tree like every catalogue; its root row (ID 0)
   holds the units that were made before groups existed. */
create table DIC_UNIT_GRP (
    ID D_ID not null constraint PK_DIC_UNIT_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_UNIT_GRP_PARENT references DIC_UNIT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_UNIT_GRP_ID;
alter table DIC_UNIT add GRP_ID D_ID default 0 constraint FK_DIC_UNIT_GRP references DIC_UNIT_GRP (ID) on update cascade;
create index IDX_DIC_GOODS_NAME on DIC_GOODS (GRP_ID, NAME);
commit;
insert into DIC_UNIT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Одиниці виміру');
update DIC_UNIT set GRP_ID = 0 where GRP_ID is null;
commit;

set term ^ ;

/* The goods of a group by name, or (with a filter: conditions on the goods' columns, alias
   G, checked by SYS_CHECK_FILTER) the goods the filter leaves whatever their group. */
create or alter procedure Z$DIC_GOODS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, NAME varchar(250), ARTICLE varchar(20), UNIT_ID bigint, UNIT_NAME varchar(250),
    IS_MODEL smallint, IS_SERVICE smallint, IS_DIVISIBLE smallint, IS_EXCISE smallint, IS_WEIGHT smallint,
    MIN_REQUIRE numeric(18, 4), RAW_INCREASE numeric(18, 6), EXCISE numeric(18, 6), ROUND_TO numeric(18, 4),
    SHELF_LIFE_DAYS integer, AF1_ID bigint, DESCR varchar(4000), TAX_SERVICE_UNIT_ID bigint)
as
declare variable OK smallint;
begin
    if (coalesce(trim(FILTER_), '') = '') then
    begin
        for select G.ID, G.GRP_ID, G.NAME, G.ARTICLE, G.UNIT_ID, U.NAME, coalesce(G.IS_MODEL, 0), coalesce(G.IS_SERVICE, 0),
                   coalesce(G.IS_DIVISIBLE, 0), coalesce(G.IS_EXCISE, 0), coalesce(G.IS_WEIGHT, 0), G.MIN_REQUIRE,
                   G.RAW_INCREASE, G.EXCISE, G.ROUND_TO, G.SHELF_LIFE_DAYS, G.AF1_ID, G.DESCR, G.TAX_SERVICE_UNIT_ID
              from DIC_GOODS G left join DIC_UNIT U on U.ID = G.UNIT_ID
             where G.GRP_ID = :ID
             order by G.NAME, G.ID
              into :R_ID, :GRP_ID, :NAME, :ARTICLE, :UNIT_ID, :UNIT_NAME, :IS_MODEL, :IS_SERVICE, :IS_DIVISIBLE,
                   :IS_EXCISE, :IS_WEIGHT, :MIN_REQUIRE, :RAW_INCREASE, :EXCISE, :ROUND_TO, :SHELF_LIFE_DAYS, :AF1_ID,
                   :DESCR, :TAX_SERVICE_UNIT_ID do
            suspend;
        exit;
    end
    select OK from SYS_CHECK_FILTER(:FILTER_, 'DIC_GOODS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement 'select G.ID, G.GRP_ID, G.NAME, G.ARTICLE, G.UNIT_ID, U.NAME, coalesce(G.IS_MODEL, 0), '
            || 'coalesce(G.IS_SERVICE, 0), coalesce(G.IS_DIVISIBLE, 0), coalesce(G.IS_EXCISE, 0), coalesce(G.IS_WEIGHT, 0), '
            || 'G.MIN_REQUIRE, G.RAW_INCREASE, G.EXCISE, G.ROUND_TO, G.SHELF_LIFE_DAYS, G.AF1_ID, G.DESCR, G.TAX_SERVICE_UNIT_ID '
            || 'from DIC_GOODS G left join DIC_UNIT U on U.ID = G.UNIT_ID where (' || FILTER_ || ') order by G.NAME, G.ID'
        into :R_ID, :GRP_ID, :NAME, :ARTICLE, :UNIT_ID, :UNIT_NAME, :IS_MODEL, :IS_SERVICE, :IS_DIVISIBLE, :IS_EXCISE,
             :IS_WEIGHT, :MIN_REQUIRE, :RAW_INCREASE, :EXCISE, :ROUND_TO, :SHELF_LIFE_DAYS, :AF1_ID, :DESCR,
             :TAX_SERVICE_UNIT_ID do
        suspend;
end^

/* The goods gets the barcode; a barcode it already carries is kept once. */
create or alter procedure ADD_BARCODE (GOODS_ID bigint, BARCODE varchar(50))
as
begin
    if (coalesce(trim(BARCODE), '') = '') then
        exit;
    if (not exists(select 1 from DIC_GOODS_BARCODES where GOODS_ID = :GOODS_ID and BARCODE = trim(:BARCODE))) then
        insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE)
            values (next value for GEN_DIC_GOODS_BARCODES_ID, :GOODS_ID, trim(:BARCODE));
end^

/* A goods item's model is a goods record of its own (MODEL_ID, from the goods generator):
   it takes the group, unit and kind of its goods and the name of both, and carries the
   model's barcode. The goods it belongs to is then a goods with models (IS_MODEL 1). */
create or alter procedure Z$DIC_GOODS_MODELS_IU (ID bigint, GOOD_ID bigint, MODEL_ID bigint, MODEL_NAME varchar(250),
    IS_ACTIVE varchar(10), BARCODE varchar(100))
as
declare variable ACTIVE smallint;
begin
    ACTIVE = iif(upper(coalesce(IS_ACTIVE, '1')) in ('1', 'TRUE'), 1, 0);
    if (not exists(select 1 from DIC_GOODS where ID = :MODEL_ID)) then
        insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_SERVICE, IS_DIVISIBLE, IS_WEIGHT, IS_MODEL)
            select :MODEL_ID, G.GRP_ID, trim(G.NAME || ' ' || coalesce(:MODEL_NAME, '')), G.UNIT_ID, G.IS_SERVICE,
                   G.IS_DIVISIBLE, G.IS_WEIGHT, -1
              from DIC_GOODS G where G.ID = :GOOD_ID;
    else
        update DIC_GOODS set NAME = (select trim(G.NAME || ' ' || coalesce(:MODEL_NAME, '')) from DIC_GOODS G where G.ID = :GOOD_ID)
         where ID = :MODEL_ID;
    update or insert into DIC_GOODS_MODELS (ID, GOOD_ID, MODEL_ID, MODEL_NAME, IS_ACTIVE, BARCODE)
        values (:ID, :GOOD_ID, :MODEL_ID, :MODEL_NAME, :ACTIVE, nullif(trim(:BARCODE), '')) matching (ID);
    delete from DIC_GOODS_BARCODES where GOODS_ID = :MODEL_ID and BARCODE is distinct from nullif(trim(:BARCODE), '');
    execute procedure ADD_BARCODE(:MODEL_ID, :BARCODE);
    update DIC_GOODS set IS_MODEL = 1 where ID = :GOOD_ID and coalesce(IS_MODEL, 0) <> 1;
end^

create or alter procedure Z$DIC_GOODS_MODELS_D (ID bigint)
as
declare variable GOOD bigint;
declare variable MODEL bigint;
begin
    select GOOD_ID, MODEL_ID from DIC_GOODS_MODELS where ID = :ID into :GOOD, :MODEL;
    delete from DIC_GOODS_MODELS where ID = :ID;
    delete from DIC_GOODS_BARCODES where GOODS_ID = :MODEL;
    delete from DIC_GOODS where ID = :MODEL and IS_MODEL = -1
       and not exists(select 1 from DIC_PRICE_LIST where GOODS_ID = :MODEL);
    if (not exists(select 1 from DIC_GOODS_MODELS where GOOD_ID = :GOOD)) then
        update DIC_GOODS set IS_MODEL = 0 where ID = :GOOD and IS_MODEL = 1;
end^

set term ; ^
commit;

/* The goods catalogue: the tree of goods groups and the goods of the chosen group. */
delete from SYS_SQL where FORM_NAME = 'fDIC_GOODS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 1,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER, WRITE_OFF_KIND from DIC_GOODS_GRP order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 2,
'insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME, WRITE_OFF_KIND) values (:ID, nullif(nullif(:PARENT_ID, -1), 0), :NAME, coalesce(:WRITE_OFF_KIND, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 3,
'update DIC_GOODS_GRP set PARENT_ID = nullif(nullif(:PARENT_ID, -1), 0), NAME = :NAME, WRITE_OFF_KIND = coalesce(:WRITE_OFF_KIND, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 4,
'delete from DIC_GOODS_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 5,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER, WRITE_OFF_KIND from DIC_GOODS_GRP where ID = :ID');
/* The form appends its condition on IS_MODEL to the list's select. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 1,
'select R_ID as ID, GRP_ID, NAME, ARTICLE, UNIT_ID, UNIT_NAME, IS_MODEL, IS_SERVICE, IS_DIVISIBLE, IS_EXCISE, IS_WEIGHT, MIN_REQUIRE, RAW_INCREASE, EXCISE, ROUND_TO, SHELF_LIFE_DAYS, AF1_ID, DESCR, TAX_SERVICE_UNIT_ID from Z$DIC_GOODS_S(:ID, :FILTER_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 2,
'insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE, UNIT_ID, IS_SERVICE, IS_DIVISIBLE, IS_EXCISE, IS_WEIGHT, MIN_REQUIRE, RAW_INCREASE, EXCISE, ROUND_TO, SHELF_LIFE_DAYS, AF1_ID, DESCR, TAX_SERVICE_UNIT_ID, IS_MODEL) values (:ID, :GRP_ID, :NAME, :ARTICLE, :UNIT_ID, coalesce(:IS_SERVICE, 0), coalesce(:IS_DIVISIBLE, 1), coalesce(:IS_EXCISE, 0), coalesce(:IS_WEIGHT, 0), coalesce(:MIN_REQUIRE, 0), coalesce(:RAW_INCREASE, 0), coalesce(:EXCISE, 0), :ROUND_TO, :SHELF_LIFE_DAYS, :AF1_ID, :DESCR, :TAX_SERVICE_UNIT_ID, 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 3,
'update DIC_GOODS set GRP_ID = :GRP_ID, NAME = :NAME, ARTICLE = :ARTICLE, UNIT_ID = :UNIT_ID, IS_SERVICE = coalesce(:IS_SERVICE, 0), IS_DIVISIBLE = coalesce(:IS_DIVISIBLE, 0), IS_EXCISE = coalesce(:IS_EXCISE, 0), IS_WEIGHT = coalesce(:IS_WEIGHT, 0), MIN_REQUIRE = coalesce(:MIN_REQUIRE, 0), RAW_INCREASE = coalesce(:RAW_INCREASE, 0), EXCISE = coalesce(:EXCISE, 0), ROUND_TO = :ROUND_TO, SHELF_LIFE_DAYS = :SHELF_LIFE_DAYS, AF1_ID = :AF1_ID, DESCR = :DESCR, TAX_SERVICE_UNIT_ID = :TAX_SERVICE_UNIT_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 4,
'delete from DIC_GOODS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 5,
'select G.ID, G.GRP_ID, G.NAME, G.ARTICLE, G.UNIT_ID, U.NAME as UNIT_NAME, coalesce(G.IS_MODEL, 0) as IS_MODEL, coalesce(G.IS_SERVICE, 0) as IS_SERVICE, coalesce(G.IS_DIVISIBLE, 0) as IS_DIVISIBLE, coalesce(G.IS_EXCISE, 0) as IS_EXCISE, coalesce(G.IS_WEIGHT, 0) as IS_WEIGHT, G.MIN_REQUIRE, G.RAW_INCREASE, G.EXCISE, G.ROUND_TO, G.SHELF_LIFE_DAYS, G.AF1_ID, G.DESCR, G.TAX_SERVICE_UNIT_ID from DIC_GOODS G left join DIC_UNIT U on U.ID = G.UNIT_ID where G.ID = :ID');

/* The goods card's lists, each in the card's write transaction. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgBarcodes', 1,
'select ID, GOODS_ID, BARCODE from DIC_GOODS_BARCODES where GOODS_ID = :IN_GOODS_ID order by ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgBarcodes', 2,
'insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (:ID, :GOODS_ID, trim(:BARCODE))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgBarcodes', 3,
'update DIC_GOODS_BARCODES set BARCODE = trim(:BARCODE) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgBarcodes', 4,
'delete from DIC_GOODS_BARCODES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgBarcodes', 5,
'select ID, GOODS_ID, BARCODE from DIC_GOODS_BARCODES where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgUnits', 1,
'select GU.ID, GU.GOODS_ID, GU.UNIT_ID, U.NAME as UNIT_NAME, GU.COEFFICIENT from DIC_GOODS_UNITS GU left join DIC_UNIT U on U.ID = GU.UNIT_ID where GU.GOODS_ID = :IN_GOODS_ID order by GU.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgUnits', 2,
'insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (:ID, :GOODS_ID, :UNIT_ID, coalesce(:COEFFICIENT, 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgUnits', 3,
'update DIC_GOODS_UNITS set UNIT_ID = :UNIT_ID, COEFFICIENT = coalesce(:COEFFICIENT, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgUnits', 4,
'delete from DIC_GOODS_UNITS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgUnits', 5,
'select GU.ID, GU.GOODS_ID, GU.UNIT_ID, U.NAME as UNIT_NAME, GU.COEFFICIENT from DIC_GOODS_UNITS GU left join DIC_UNIT U on U.ID = GU.UNIT_ID where GU.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frModels', 1,
'select M.ID, M.GOOD_ID, M.MODEL_ID, M.MODEL_NAME, iif(M.IS_ACTIVE = 1, ''True'', ''False'') as IS_ACTIVE, M.BARCODE, G.GRP_ID, G.NAME as NAME_ID, G.UNIT_ID, G.IS_SERVICE as IS_SERVICE_ID from DIC_GOODS_MODELS M left join DIC_GOODS G on G.ID = M.GOOD_ID where M.GOOD_ID = :GOOD_ID order by M.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frModels', 2,
'execute procedure Z$DIC_GOODS_MODELS_IU(:ID, :GOOD_ID, :MODEL_ID, :MODEL_NAME, :IS_ACTIVE, :BARCODE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frModels', 3,
'execute procedure Z$DIC_GOODS_MODELS_IU(:OLD_ID, :GOOD_ID, :MODEL_ID, :MODEL_NAME, :IS_ACTIVE, :BARCODE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frModels', 4,
'execute procedure Z$DIC_GOODS_MODELS_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'frModels', 5,
'select M.ID, M.GOOD_ID, M.MODEL_ID, M.MODEL_NAME, iif(M.IS_ACTIVE = 1, ''True'', ''False'') as IS_ACTIVE, M.BARCODE, G.GRP_ID, G.NAME as NAME_ID, G.UNIT_ID, G.IS_SERVICE as IS_SERVICE_ID from DIC_GOODS_MODELS M left join DIC_GOODS G on G.ID = M.GOOD_ID where M.ID = :ID');

/* The goods that share a barcode, for the choice among them. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fGET_GOODS', 'frGetGoods', 1,
'select ID, GRP_ID, GRP_NAME, NAME from GET_GOODS_BY_BARCODE(:BARCODE)');

/* The units catalogue. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_UNIT_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frTree', 2,
'insert into DIC_UNIT_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frTree', 3,
'update DIC_UNIT_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frTree', 4,
'delete from DIC_UNIT_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_UNIT_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frMaster', 1,
'select ID, GRP_ID, NAME from DIC_UNIT where GRP_ID = :ID or :ID = 0 order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frMaster', 2,
'insert into DIC_UNIT (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frMaster', 3,
'update DIC_UNIT set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frMaster', 4,
'delete from DIC_UNIT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_UNIT', 'frMaster', 5,
'select ID, GRP_ID, NAME from DIC_UNIT where ID = :ID');
commit;
