/* The paste-grid import of cost cards: a row names the goods the card makes, the card's
   folder and one ingredient with its gross and net quantity for one unit of output. The
   goods and the ingredient are matched or made as the goods import does; the card of the
   goods is made in the folder when it has none; the row's ingredient goes into the card's
   newest version of the row's kind (production, or processing where IS_PROCESSING is 1),
   which is made from today on when the card has none, and an ingredient already there
   takes the row's quantities. */

set term ^ ;

create or alter procedure IMPORT_COST_CARD_FROM_1C (GOOD_NAME varchar(250), GOOD_GRP_NAME varchar(250),
    ARTICLE varchar(20), BARCODE varchar(50), UNIT_NAME varchar(250), FULL_UNIT_NAME varchar(250),
    UNIT_GRP_NAME varchar(250), IS_WEIGHT varchar(20), IS_SERVICE varchar(20), IS_DIVISBLE varchar(20),
    MIN_REQUIRE varchar(40), RAW_INCREASE varchar(40), SHELF_LIFE_DAYS varchar(20), DESCR varchar(4000),
    IS_PROCESSING varchar(20), COST_CARD_GRP_NAME varchar(250), GOOD_NAME_INGR varchar(250),
    GOOD_GRP_NAME_INGR varchar(250), ARTICLE_INGR varchar(20), BARCODE_INGR varchar(50), UNIT_NAME_INGR varchar(250),
    FULL_UNIT_NAME_INGR varchar(250), UNIT_GRP_NAME_INGR varchar(250), IS_WEIGHT_INGR varchar(20),
    IS_SERVICE_INGR varchar(20), IS_DIVISBLE_INGR varchar(20), MIN_REQUIRE_INGR varchar(40),
    RAW_INCREASE_INGR varchar(40), SHELF_LIFE_DAYS_INGR varchar(20), DESCR_INGR varchar(4000), GROSS varchar(40),
    NET varchar(40), GOODS_GRP_ID bigint, UNIT_GRP_ID bigint, COST_CARDS_GRP_ID bigint)
as
declare variable G bigint;
declare variable ING bigint;
declare variable CGRP bigint;
declare variable CARD bigint;
declare variable VER bigint;
declare variable LINE bigint;
declare variable KIND smallint;
declare variable K numeric(18, 6);
declare variable QG numeric(18, 6);
declare variable QN numeric(18, 6);
declare variable NUM varchar(40);
begin
    if (GOODS_GRP_ID is null or UNIT_GRP_ID is null or COST_CARDS_GRP_ID is null) then
        exception RAISE$ERROR 'setgroupsvalues';
    if (coalesce(trim(GOOD_NAME_INGR), '') = '') then
        exception RAISE$ERROR 'importnogoodsname';
    QG = coalesce(cast(nullif(trim(GROSS), '') as numeric(18, 6)), 0);
    QN = coalesce(cast(nullif(trim(NET), '') as numeric(18, 6)), QG);
    if (QG < 0 or QN < 0) then
        exception RAISE$ERROR 'importnegativequantity';
    KIND = iif(trim(coalesce(IS_PROCESSING, '')) = '1', 1, 0);

    select GOODS_ID from IMPORT_GOODS_ROW(:GOOD_NAME, :GOOD_GRP_NAME, :ARTICLE, :BARCODE, :UNIT_NAME, :FULL_UNIT_NAME,
        :UNIT_GRP_NAME, :IS_WEIGHT, :IS_SERVICE, :IS_DIVISBLE, :MIN_REQUIRE, :RAW_INCREASE, :SHELF_LIFE_DAYS, :DESCR,
        :GOODS_GRP_ID, :UNIT_GRP_ID) into :G;
    select GOODS_ID from IMPORT_GOODS_ROW(:GOOD_NAME_INGR, :GOOD_GRP_NAME_INGR, :ARTICLE_INGR, :BARCODE_INGR,
        :UNIT_NAME_INGR, :FULL_UNIT_NAME_INGR, :UNIT_GRP_NAME_INGR, :IS_WEIGHT_INGR, :IS_SERVICE_INGR,
        :IS_DIVISBLE_INGR, :MIN_REQUIRE_INGR, :RAW_INCREASE_INGR, :SHELF_LIFE_DAYS_INGR, :DESCR_INGR, :GOODS_GRP_ID,
        :UNIT_GRP_ID) into :ING;
    if (ING = G) then
        exception RAISE$ERROR 'importcardofitself';
    select ID from IMPORT_GROUP_BY_NAME(3, :COST_CARDS_GRP_ID, :COST_CARD_GRP_NAME) into :CGRP;

    select first 1 ID, RECIPE_COUNT from DIC_COST_CARDS where GOODS_ID = :G order by ID into :CARD, :K;
    if (CARD is null) then
    begin
        select NUMBER from GET_NUMBER(null, null, 'DIC_COST_CARDS') into :NUM;
        CARD = gen_id(GEN_DIC_COST_CARDS_ID, 1);
        K = 1;
        insert into DIC_COST_CARDS (ID, GRP_ID, NUM, GOODS_ID, NAME, UNIT_ID, RECIPE_COUNT)
            select :CARD, :CGRP, :NUM, ID, NAME, UNIT_ID, 1 from DIC_GOODS where ID = :G;
    end
    else
        update DIC_COST_CARDS set GRP_ID = :CGRP where ID = :CARD;

    select first 1 ID from DIC_COST_CARDS_DATE where HD_ID = :CARD and IS_PROCESSING = :KIND and IS_ACTIVE = 1
     order by DATE_FROM desc, ID desc into :VER;
    if (VER is null) then
    begin
        VER = gen_id(GEN_DIC_COST_CARDS_DATE_ID, 1);
        insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING)
            values (:VER, :CARD, cast(current_date as timestamp), 1, :KIND);
    end

    select first 1 ID from DIC_COST_CARDS_DT where DATE_ID = :VER and GOODS_ID = :ING into :LINE;
    if (LINE is null) then
        insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, RECIPE_COUNT_NET,
                                       COST_PERCENT)
            select gen_id(GEN_DIC_COST_CARDS_DT_ID, 1), :VER, ID, UNIT_ID, :QG, :QN, :QG * :K, :QN * :K, 0
              from DIC_GOODS where ID = :ING;
    else
        update DIC_COST_CARDS_DT set GROSS = :QG, NET = :QN, RECIPE_COUNT = :QG * :K, RECIPE_COUNT_NET = :QN * :K
         where ID = :LINE;
end^

set term ; ^
commit;

/* Texts of the cost-card kind: the kind, its own column choices and its refusals. */
execute procedure LNG_MESSAGE_SET('importCalc', 'Калькуляційні картки', 'Cost cards');
execute procedure LNG_MESSAGE_SET('import1C_IS_PROCESSING', 'Переробка (0/1)', 'Processing (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_COST_CARD_GRP_NAME', 'Група картки', 'Card group');
execute procedure LNG_MESSAGE_SET('import1C_GOOD_NAME_INGR', '*Назва інгредієнта', '*Ingredient name');
execute procedure LNG_MESSAGE_SET('import1C_GOOD_GRP_NAME_INGR', 'Група інгредієнта', 'Ingredient group');
execute procedure LNG_MESSAGE_SET('import1C_ARTICLE_INGR', 'Артикул інгредієнта', 'Ingredient article');
execute procedure LNG_MESSAGE_SET('import1C_BARCODE_INGR', 'Штрихкод інгредієнта', 'Ingredient barcode');
execute procedure LNG_MESSAGE_SET('import1C_UNIT_NAME_INGR', 'Одиниця інгредієнта', 'Ingredient unit');
execute procedure LNG_MESSAGE_SET('import1C_FULL_UNIT_NAME_INGR', 'Повна назва одиниці інгредієнта',
    'Ingredient unit full name');
execute procedure LNG_MESSAGE_SET('import1C_UNIT_GRP_NAME_INGR', 'Група одиниць інгредієнта', 'Ingredient unit group');
execute procedure LNG_MESSAGE_SET('import1C_IS_WEIGHT_INGR', 'Інгредієнт ваговий (0/1)', 'Ingredient by weight (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_IS_SERVICE_INGR', 'Інгредієнт послуга (0/1)', 'Ingredient service (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_IS_DIVISBLE_INGR', 'Інгредієнт подільний (0/1)',
    'Ingredient divisible (0/1)');
execute procedure LNG_MESSAGE_SET('import1C_MIN_REQUIRE_INGR', 'Мінімальний залишок інгредієнта',
    'Ingredient minimum stock');
execute procedure LNG_MESSAGE_SET('import1C_RAW_INCREASE_INGR', 'Відсоток відходу інгредієнта',
    'Ingredient waste percent');
execute procedure LNG_MESSAGE_SET('import1C_SHELF_LIFE_DAYS_INGR', 'Термін придатності інгредієнта',
    'Ingredient shelf life, days');
execute procedure LNG_MESSAGE_SET('import1C_DESCR_INGR', 'Опис інгредієнта', 'Ingredient description');
execute procedure LNG_MESSAGE_SET('import1C_GROSS', '*Брутто на 1 од.', '*Gross per unit');
execute procedure LNG_MESSAGE_SET('import1C_NET', 'Нетто на 1 од.', 'Net per unit');
execute procedure LNG_MESSAGE_SET('import1C_COST_CARDS_GRP_ID', 'Група калькуляційних карток', 'Cost card group');
execute procedure LNG_MESSAGE_SET('importnegativequantity', 'Кількість не може бути від''ємною',
    'A quantity cannot be negative');
execute procedure LNG_MESSAGE_SET('importcardofitself', 'Товар не може бути інгредієнтом власної картки',
    'A goods cannot be an ingredient of its own card');
commit;
