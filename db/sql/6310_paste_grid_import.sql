/* The paste-grid import of goods and of price lists: one call per pasted row, every
   value handed over as the text of its cell (an empty cell is an empty text). Goods,
   groups, units and subdivisions are matched by name and made where missing. */

/* Subdivisions an import makes go into the subdivisions' folders (DIC_SUBDIVISION_GRP). */

set term ^ ;

/* A group of a tree by name under a parent, made when it is not there (0 goods, 1 units,
   2 subdivisions, 3 cost cards). An empty name is the parent itself. */
create or alter procedure IMPORT_GROUP_BY_NAME (TABLE_KIND smallint, PARENT_ID bigint, NAME varchar(250))
returns (ID bigint)
as
begin
    ID = PARENT_ID;
    if (coalesce(trim(NAME), '') = '') then
    begin
        suspend;
        exit;
    end
    NAME = trim(NAME);
    ID = null;
    if (TABLE_KIND = 0) then
    begin
        select first 1 ID from DIC_GOODS_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_GOODS_GRP_ID, 1);
            insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    else if (TABLE_KIND = 1) then
    begin
        select first 1 ID from DIC_UNIT_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_UNIT_GRP_ID, 1);
            insert into DIC_UNIT_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    else if (TABLE_KIND = 3) then
    begin
        select first 1 ID from DIC_COST_CARDS_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_COST_CARDS_GRP_ID, 1);
            insert into DIC_COST_CARDS_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    else
    begin
        select first 1 ID from DIC_SUBDIVISION_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_SUBDIVISION_GRP_ID, 1);
            insert into DIC_SUBDIVISION_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    suspend;
end^

/* One goods of an import row: found by its article, else by its name in its group;
   made or brought up to date with the row's values. */
create or alter procedure IMPORT_GOODS_ROW (GOOD_NAME varchar(250), GOOD_GRP_NAME varchar(250), ARTICLE varchar(20),
    BARCODE varchar(50), UNIT_NAME varchar(250), FULL_UNIT_NAME varchar(250), UNIT_GRP_NAME varchar(250),
    IS_WEIGHT varchar(20), IS_SERVICE varchar(20), IS_DIVISBLE varchar(20), MIN_REQUIRE varchar(40),
    RAW_INCREASE varchar(40), SHELF_LIFE_DAYS varchar(20), DESCR varchar(4000), GOODS_GRP_ID bigint,
    UNIT_GRP_ID bigint)
returns (GOODS_ID bigint)
as
declare variable GRP bigint;
declare variable UGRP bigint;
declare variable UNIT bigint;
declare variable UNAME varchar(250);
begin
    GOOD_NAME = trim(coalesce(GOOD_NAME, ''));
    if (GOOD_NAME = '') then
        exception RAISE$ERROR 'importnogoodsname';
    if (GOODS_GRP_ID is null or UNIT_GRP_ID is null) then
        exception RAISE$ERROR 'setgroupsvalues';
    select ID from IMPORT_GROUP_BY_NAME(0, :GOODS_GRP_ID, :GOOD_GRP_NAME) into :GRP;
    UNAME = coalesce(nullif(trim(UNIT_NAME), ''), nullif(trim(FULL_UNIT_NAME), ''));
    if (UNAME is not null) then
    begin
        select first 1 ID from DIC_UNIT where upper(NAME) = upper(:UNAME) into :UNIT;
        if (UNIT is null) then
        begin
            select ID from IMPORT_GROUP_BY_NAME(1, :UNIT_GRP_ID, :UNIT_GRP_NAME) into :UGRP;
            UNIT = gen_id(GEN_DIC_UNIT_ID, 1);
            insert into DIC_UNIT (ID, GRP_ID, NAME) values (:UNIT, :UGRP, :UNAME);
        end
    end
    ARTICLE = nullif(trim(ARTICLE), '');
    if (ARTICLE is not null) then
        select first 1 ID from DIC_GOODS where ARTICLE = :ARTICLE into :GOODS_ID;
    if (GOODS_ID is null) then
        select first 1 ID from DIC_GOODS where upper(NAME) = upper(:GOOD_NAME) and GRP_ID = :GRP into :GOODS_ID;
    if (GOODS_ID is null) then
    begin
        GOODS_ID = gen_id(GEN_DIC_GOODS_ID, 1);
        insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, ARTICLE, IS_SERVICE, IS_DIVISIBLE, IS_WEIGHT, MIN_REQUIRE,
                               RAW_INCREASE, IS_MODEL, IS_EXCISE)
            values (:GOODS_ID, :GRP, :GOOD_NAME, :UNIT, :ARTICLE, 0, 1, 0, 0, 0, 0, 0);
    end
    /* A cell left empty keeps what the goods has. */
    update DIC_GOODS set NAME = :GOOD_NAME, GRP_ID = :GRP, UNIT_ID = coalesce(:UNIT, UNIT_ID),
        ARTICLE = coalesce(:ARTICLE, ARTICLE),
        IS_WEIGHT = coalesce(cast(nullif(trim(:IS_WEIGHT), '') as smallint), IS_WEIGHT),
        IS_SERVICE = coalesce(cast(nullif(trim(:IS_SERVICE), '') as smallint), IS_SERVICE),
        IS_DIVISIBLE = coalesce(cast(nullif(trim(:IS_DIVISBLE), '') as smallint), IS_DIVISIBLE),
        MIN_REQUIRE = coalesce(cast(nullif(trim(:MIN_REQUIRE), '') as numeric(18, 4)), MIN_REQUIRE),
        RAW_INCREASE = coalesce(cast(nullif(trim(:RAW_INCREASE), '') as numeric(18, 6)), RAW_INCREASE),
        SHELF_LIFE_DAYS = coalesce(cast(nullif(trim(:SHELF_LIFE_DAYS), '') as integer), SHELF_LIFE_DAYS),
        DESCR = coalesce(nullif(:DESCR, ''), DESCR)
     where ID = :GOODS_ID;
    if (coalesce(trim(BARCODE), '') <> '') then
        execute procedure ADD_BARCODE(:GOODS_ID, trim(:BARCODE));
    suspend;
end^

create or alter procedure IMPORT_GOODS_FROM_1C (GOOD_NAME varchar(250), GOOD_GRP_NAME varchar(250), ARTICLE varchar(20),
    BARCODE varchar(50), UNIT_NAME varchar(250), FULL_UNIT_NAME varchar(250), UNIT_GRP_NAME varchar(250),
    IS_WEIGHT varchar(20), IS_SERVICE varchar(20), IS_DIVISBLE varchar(20), MIN_REQUIRE varchar(40),
    RAW_INCREASE varchar(40), SHELF_LIFE_DAYS varchar(20), DESCR varchar(4000), GOODS_GRP_ID bigint,
    UNIT_GRP_ID bigint)
as
declare variable G bigint;
begin
    select GOODS_ID from IMPORT_GOODS_ROW(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME,
        :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR,
        :GOODS_GRP_ID, :UNIT_GRP_ID) into :G;
end^

/* A price-list row: the goods of the row in the chosen price-list group, printed in the
   named subdivision, at the row's price from now on; a tax group given becomes the
   group's own when it has none. */
create or alter procedure IMPORT_PRICELIST_FROM_1C (GOOD_NAME varchar(250), GOOD_GRP_NAME varchar(250),
    ARTICLE varchar(20), BARCODE varchar(50), UNIT_NAME varchar(250), FULL_UNIT_NAME varchar(250),
    UNIT_GRP_NAME varchar(250), IS_WEIGHT varchar(20), IS_SERVICE varchar(20), IS_DIVISBLE varchar(20),
    MIN_REQUIRE varchar(40), RAW_INCREASE varchar(40), SHELF_LIFE_DAYS varchar(20), DESCR varchar(4000),
    SUBDIVISION_GRP_NAME varchar(250), SUBDIVISION_NAME varchar(250), FISCAL_GROUP varchar(20), PRICE varchar(40),
    PRICE_LIST_GRP_ID bigint, SUBDIVISION_GRP_ID bigint, GOODS_GRP_ID bigint, UNIT_GRP_ID bigint)
as
declare variable G bigint;
declare variable SUB bigint;
declare variable SGRP bigint;
declare variable PL bigint;
declare variable P numeric(18, 6);
begin
    if (PRICE_LIST_GRP_ID is null or SUBDIVISION_GRP_ID is null) then
        exception RAISE$ERROR 'setgroupsvalues';
    P = cast(nullif(trim(PRICE), '') as numeric(18, 6));
    select GOODS_ID from IMPORT_GOODS_ROW(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME,
        :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR,
        :GOODS_GRP_ID, :UNIT_GRP_ID) into :G;
    if (coalesce(trim(SUBDIVISION_NAME), '') <> '') then
    begin
        select first 1 ID from DIC_SUBDIVISION where upper(NAME) = upper(trim(:SUBDIVISION_NAME)) into :SUB;
        if (SUB is null) then
        begin
            select ID from IMPORT_GROUP_BY_NAME(2, :SUBDIVISION_GRP_ID, :SUBDIVISION_GRP_NAME) into :SGRP;
            SUB = gen_id(GEN_DIC_SUBDIVISION_ID, 1);
            insert into DIC_SUBDIVISION (ID, NAME, GRP_ID) values (:SUB, trim(:SUBDIVISION_NAME), :SGRP);
        end
    end
    if (coalesce(trim(FISCAL_GROUP), '') <> '') then
        update DIC_PRICE_LIST_GRP set FISCAL_GROUP = cast(trim(:FISCAL_GROUP) as integer)
         where ID = :PRICE_LIST_GRP_ID and coalesce(FISCAL_GROUP, 0) = 0;
    execute procedure Z$DIC_PRICE_LIST_U(null, :PRICE_LIST_GRP_ID, :G, :P, 1, null, null, null, :SUB, null, null, 0, null)
        returning_values :PL;
end^

set term ; ^
commit;

/* Texts of the import window: the kinds, the column choices (a leading "*" makes a
   choice required), the warnings and the result. */
execute procedure LNG_MESSAGE_SET('importGoods', 'Товари', 'Goods');
execute procedure LNG_MESSAGE_SET('importPriceList', 'Прайс-лист', 'Price list');
execute procedure LNG_MESSAGE_SET('import1C_GOOD_NAME', '*Назва товару', '*Goods name');
execute procedure LNG_MESSAGE_SET('import1C_GOOD_GRP_NAME', 'Група товару', 'Goods group');
execute procedure LNG_MESSAGE_SET('import1C_ARTICLE', 'Артикул', 'Article');
execute procedure LNG_MESSAGE_SET('import1C_RAW_INCREASE', 'Відсоток відходу', 'Waste percent');
execute procedure LNG_MESSAGE_SET('import1C_SHELF_LIFE_DAYS', 'Термін придатності, днів', 'Shelf life, days');
execute procedure LNG_MESSAGE_SET('import1C_DESCR', 'Опис', 'Description');
execute procedure LNG_MESSAGE_SET('import1C_BARCODE', 'Штрихкод', 'Barcode');
execute procedure LNG_MESSAGE_SET('import1C_UNIT_NAME', 'Одиниця виміру', 'Unit');
execute procedure LNG_MESSAGE_SET('import1C_FULL_UNIT_NAME', 'Повна назва одиниці', 'Unit full name');
execute procedure LNG_MESSAGE_SET('import1C_UNIT_GRP_NAME', 'Група одиниць', 'Unit group');
execute procedure LNG_MESSAGE_SET('import1C_IS_WEIGHT', 'Ваговий (0/1)', 'By weight (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_IS_SERVICE', 'Послуга (0/1)', 'Service (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_IS_DIVISBLE', 'Подільний (0/1)', 'Divisible (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_MIN_REQUIRE', 'Мінімальний залишок', 'Minimum stock');
execute procedure LNG_MESSAGE_SET('import1C_SUBDIVISION_GRP_NAME', 'Група підрозділів', 'Subdivision group');
execute procedure LNG_MESSAGE_SET('import1C_SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_MESSAGE_SET('import1C_FISCAL_GROUP', 'Податкова група', 'Tax group');
execute procedure LNG_MESSAGE_SET('import1C_PRICE', '*Ціна', '*Price');
execute procedure LNG_MESSAGE_SET('import1C_GOODS_GRP_ID', 'Група товарів', 'Goods group');
execute procedure LNG_MESSAGE_SET('import1C_UNIT_GRP_ID', 'Група одиниць', 'Unit group');
execute procedure LNG_MESSAGE_SET('import1C_PRICE_LIST_GRP_ID', 'Група прайс-листа', 'Price list group');
execute procedure LNG_MESSAGE_SET('import1C_SUBDIVISION_GRP_ID', 'Група підрозділів', 'Subdivision group');
execute procedure LNG_MESSAGE_SET('importpaste', 'Вставити', 'Paste');
execute procedure LNG_MESSAGE_SET('importstart', 'Імпортувати', 'Import');
execute procedure LNG_MESSAGE_SET('acImportEx', 'Імпорт з таблиці', 'Import from a table');
execute procedure LNG_MESSAGE_SET('setthisfields', 'Вкажіть колонки для полів:', 'Choose the columns of these fields:');
execute procedure LNG_MESSAGE_SET('setgroupsvalues', 'Вкажіть усі групи', 'Choose every group');
execute procedure LNG_MESSAGE_SET('importfinished', 'Імпорт завершено', 'The import is finished');
execute procedure LNG_MESSAGE_SET('importnogoodsname', 'Не вказано назву товару', 'The goods has no name');
execute procedure LNG_MESSAGE_SET('line', 'рядок', 'line');
commit;
