/* The cost cards catalogue's stored statements, texts and column titles. */
delete from SYS_SQL where FORM_NAME = 'fDIC_COST_CARDS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_COST_CARDS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frTree', 2,
'insert into DIC_COST_CARDS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frTree', 3,
'update DIC_COST_CARDS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frTree', 4,
'delete from DIC_COST_CARDS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_COST_CARDS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.NUM, C.GOODS_ID, G.NAME as GOODS_NAME, C.UNIT_ID, U.NAME as UNIT_NAME, C.RECIPE_COUNT, (select sum(L.NET) from DIC_COST_CARDS_DT L where L.DATE_ID = (select DATE_ID from COST_CARD_VERSION_AT(C.ID, 0, current_timestamp))) as CALC_MASS, C.ACTUAL_MASS, C.INCOM_PRICE, C.PERCENTAGE_MARGIN, C.AUTHOR, C.FOLDED, C.DESCR, C.PREPARATION_TECHNOLOGY, C.CHARACTERISTIC, C.APPEARANCE, C.CONSISTENCY, C.SMEL_TASTE, C.PHYSIC_CHEMICAL_INDEXES, C.MICROBIOLOGICAL_INDEXES from DIC_COST_CARDS C left join DIC_GOODS G on G.ID = C.GOODS_ID left join DIC_UNIT U on U.ID = C.UNIT_ID where coalesce(C.GRP_ID, 0) = :ID or :ID = 0 order by G.NAME, C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.NUM, C.GOODS_ID, G.NAME as GOODS_NAME, C.UNIT_ID, U.NAME as UNIT_NAME, C.RECIPE_COUNT, (select sum(L.NET) from DIC_COST_CARDS_DT L where L.DATE_ID = (select DATE_ID from COST_CARD_VERSION_AT(C.ID, 0, current_timestamp))) as CALC_MASS, C.ACTUAL_MASS, C.INCOM_PRICE, C.PERCENTAGE_MARGIN, C.AUTHOR, C.FOLDED, C.DESCR, C.PREPARATION_TECHNOLOGY, C.CHARACTERISTIC, C.APPEARANCE, C.CONSISTENCY, C.SMEL_TASTE, C.PHYSIC_CHEMICAL_INDEXES, C.MICROBIOLOGICAL_INDEXES from DIC_COST_CARDS C left join DIC_GOODS G on G.ID = C.GOODS_ID left join DIC_UNIT U on U.ID = C.UNIT_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frMaster', 2,
'insert into DIC_COST_CARDS (ID, GRP_ID, NUM, GOODS_ID, NAME, UNIT_ID, RECIPE_COUNT, ACTUAL_MASS, PERCENTAGE_MARGIN, AUTHOR, FOLDED, DESCR, PREPARATION_TECHNOLOGY, CHARACTERISTIC, APPEARANCE, CONSISTENCY, SMEL_TASTE, PHYSIC_CHEMICAL_INDEXES, MICROBIOLOGICAL_INDEXES) values (:ID, coalesce(:GRP_ID, 0), :NUM, :GOODS_ID, (select NAME from DIC_GOODS where ID = :GOODS_ID), coalesce(:UNIT_ID, (select UNIT_ID from DIC_GOODS where ID = :GOODS_ID)), coalesce(:RECIPE_COUNT, 1), :ACTUAL_MASS, :PERCENTAGE_MARGIN, :AUTHOR, :FOLDED, :DESCR, :PREPARATION_TECHNOLOGY, :CHARACTERISTIC, :APPEARANCE, :CONSISTENCY, :SMEL_TASTE, :PHYSIC_CHEMICAL_INDEXES, :MICROBIOLOGICAL_INDEXES)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frMaster', 3,
'update DIC_COST_CARDS set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, GOODS_ID = :GOODS_ID, NAME = (select NAME from DIC_GOODS where ID = :GOODS_ID), UNIT_ID = :UNIT_ID, RECIPE_COUNT = coalesce(:RECIPE_COUNT, 1), ACTUAL_MASS = :ACTUAL_MASS, PERCENTAGE_MARGIN = :PERCENTAGE_MARGIN, AUTHOR = :AUTHOR, FOLDED = :FOLDED, DESCR = :DESCR, PREPARATION_TECHNOLOGY = :PREPARATION_TECHNOLOGY, CHARACTERISTIC = :CHARACTERISTIC, APPEARANCE = :APPEARANCE, CONSISTENCY = :CONSISTENCY, SMEL_TASTE = :SMEL_TASTE, PHYSIC_CHEMICAL_INDEXES = :PHYSIC_CHEMICAL_INDEXES, MICROBIOLOGICAL_INDEXES = :MICROBIOLOGICAL_INDEXES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frMaster', 4,
'delete from DIC_COST_CARDS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDates', 1,
'select D.ID, D.HD_ID, D.DATE_FROM, D.IS_ACTIVE, D.IS_PROCESSING from DIC_COST_CARDS_DATE D where D.HD_ID = :ID and D.IS_PROCESSING = 0 and (D.IS_ACTIVE = 1 or :SHOW_INACTIVE = 1) order by D.DATE_FROM desc, D.ID desc');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDates', 5,
'select D.ID, D.HD_ID, D.DATE_FROM, D.IS_ACTIVE, D.IS_PROCESSING from DIC_COST_CARDS_DATE D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDates', 2,
'insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING) values (:ID, :HD_ID, coalesce(:DATE_FROM, current_timestamp), coalesce(:IS_ACTIVE, 1), 0)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDates', 3,
'update DIC_COST_CARDS_DATE set DATE_FROM = :DATE_FROM, IS_ACTIVE = coalesce(:IS_ACTIVE, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDates', 4,
'delete from DIC_COST_CARDS_DATE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDatesProcessing', 1,
'select D.ID, D.HD_ID, D.DATE_FROM, D.IS_ACTIVE, D.IS_PROCESSING from DIC_COST_CARDS_DATE D where D.HD_ID = :ID and D.IS_PROCESSING = 1 and (D.IS_ACTIVE = 1 or :SHOW_INACTIVE = 1) order by D.DATE_FROM desc, D.ID desc');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDatesProcessing', 5,
'select D.ID, D.HD_ID, D.DATE_FROM, D.IS_ACTIVE, D.IS_PROCESSING from DIC_COST_CARDS_DATE D where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDatesProcessing', 2,
'insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING) values (:ID, :HD_ID, coalesce(:DATE_FROM, current_timestamp), coalesce(:IS_ACTIVE, 1), 1)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDatesProcessing', 3,
'update DIC_COST_CARDS_DATE set DATE_FROM = :DATE_FROM, IS_ACTIVE = coalesce(:IS_ACTIVE, 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDatesProcessing', 4,
'delete from DIC_COST_CARDS_DATE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDet', 1,
'select L.ID, L.DATE_ID, L.GOODS_ID, G.NAME as GOODS_NAME, L.UNIT_ID, U.NAME as UNIT_NAME, L.GROSS, L.NET, L.RECIPE_COUNT, L.RECIPE_COUNT_NET, L.COST_PERCENT, L.REQUIREMENTS from DIC_COST_CARDS_DT L left join DIC_GOODS G on G.ID = L.GOODS_ID left join DIC_UNIT U on U.ID = L.UNIT_ID where L.DATE_ID = :ID order by L.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDet', 5,
'select L.ID, L.DATE_ID, L.GOODS_ID, G.NAME as GOODS_NAME, L.UNIT_ID, U.NAME as UNIT_NAME, L.GROSS, L.NET, L.RECIPE_COUNT, L.RECIPE_COUNT_NET, L.COST_PERCENT, L.REQUIREMENTS from DIC_COST_CARDS_DT L left join DIC_GOODS G on G.ID = L.GOODS_ID left join DIC_UNIT U on U.ID = L.UNIT_ID where L.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDet', 2,
'insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, RECIPE_COUNT_NET, COST_PERCENT, REQUIREMENTS) values (:ID, :DATE_ID, :GOODS_ID, coalesce(:UNIT_ID, (select UNIT_ID from DIC_GOODS where ID = :GOODS_ID)), coalesce(:GROSS, 0), coalesce(:NET, 0), coalesce(:RECIPE_COUNT, 0), coalesce(:RECIPE_COUNT_NET, 0), coalesce(:COST_PERCENT, 0), :REQUIREMENTS)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDet', 3,
'update DIC_COST_CARDS_DT set GOODS_ID = :GOODS_ID, UNIT_ID = :UNIT_ID, GROSS = coalesce(:GROSS, 0), NET = coalesce(:NET, 0), RECIPE_COUNT = coalesce(:RECIPE_COUNT, 0), RECIPE_COUNT_NET = coalesce(:RECIPE_COUNT_NET, 0), COST_PERCENT = coalesce(:COST_PERCENT, 0), REQUIREMENTS = :REQUIREMENTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frDet', 4,
'delete from DIC_COST_CARDS_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frPrepareTimes', 1,
'select ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES from DIC_COST_CARDS_PREPARE_TIME where COST_CARD_ID = :COST_CARD_ID order by TIME_FROM');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frPrepareTimes', 5,
'select ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES from DIC_COST_CARDS_PREPARE_TIME where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frPrepareTimes', 2,
'insert into DIC_COST_CARDS_PREPARE_TIME (ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES) values (:ID, :COST_CARD_ID, :TIME_FROM, coalesce(:PREPARE_MINUTES, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frPrepareTimes', 3,
'update DIC_COST_CARDS_PREPARE_TIME set TIME_FROM = :TIME_FROM, PREPARE_MINUTES = coalesce(:PREPARE_MINUTES, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_COST_CARDS', 'frPrepareTimes', 4,
'delete from DIC_COST_CARDS_PREPARE_TIME where ID = :OLD_ID');
commit;

set term ^ ;
create procedure TMP_9111_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9111_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9111_COLUMN (GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250),
                                  VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fDIC_COST_CARDS', :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fDIC_COST_CARDS', :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_9111_MSG('caclusedin', 'Калькуляцію вже використано в документах: змінити чи видалити її не можна.', 'The cost card is used in documents: it cannot be changed or deleted.');
execute procedure TMP_9111_MSG('costcardconfirm', 'Перерахувати собівартість картки?', 'Recompute the cost price of the card?');
execute procedure TMP_9111_MSG('recalcallcostcardprice', 'Перерахувати собівартість усіх карток?', 'Recompute the cost prices of all cards?');
execute procedure TMP_9111_MSG('costcardnoversion', 'Версії калькуляції не знайдено.', 'The version of the cost card is not found.');
execute procedure TMP_9111_MSG('costcardnotfound', 'Калькуляційну картку не знайдено.', 'The cost card is not found.');
execute procedure TMP_9111_MSG('normGross', 'Брутто на', 'Gross per');
execute procedure TMP_9111_MSG('normNet', 'Нетто на', 'Net per');
execute procedure TMP_9111_MSG('costcarddivzero', 'Кількість виходу картки дорівнює нулю: ділити на неї не можна.', 'The card makes 0 units: nothing can be divided by it.');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'fDIC_COST_CARDS', 'Калькуляційні картки', 'Cost cards');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'tsProduction', 'Виробництво', 'Production');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'tsProcessing', 'Переробка', 'Processing');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'chbShowInactive', 'Показати неактивні', 'Show inactive');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'chbShowInactiveProc', 'Показати неактивні', 'Show inactive');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'acCalcCostPrice', 'Перерахувати собівартість', 'Compute the cost price');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'acCalcAllCostPrices', 'Перерахувати собівартість усіх', 'Compute all cost prices');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'acCopyCostCard', 'Копіювати картку для товару', 'Copy the card for a goods');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'acCopyDate', 'Копіювати версію', 'Copy the version');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS', 'acCopyDateProcessing', 'Копіювати версію', 'Copy the version');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'fDIC_COST_CARDS_EDITOR', 'Калькуляційна картка', 'Cost card');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'tsGeneral', 'Загальне', 'General');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'tsTechnology', 'Технологія приготування', 'Preparation Technology');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'tsCharacteristic', 'Характеристика', 'Characteristic');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'tsAdditionally', 'Додатково', 'Additionally');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'tsIndexes', 'Показники', 'Indexes');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lGOODS_ID', 'Страва', 'Goods');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lRECIPE_COUNT', 'Вихід, одиниць', 'Recipe count');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lACTUAL_MASS', 'Фактична маса', 'Actual mass');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lPERCENTAGE_MARGIN', 'Націнка, %', 'Margin %');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lAUTHOR', 'Автор', 'Author');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lFOLDED', 'Склав', 'Composed by');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lPrepareTimes', 'Час приготування', 'Preparation times');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lAPPEARANCE', 'Зовнішній вигляд', 'Appearance');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lCONSISTENCY', 'Консистенція', 'Consistency');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lSMEL_TASTE', 'Запах і смак', 'Smell and taste');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lPHYSIC_CHEMICAL_INDEXES', 'Фізико-хімічні показники', 'Physical and chemical indexes');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_EDITOR', 'lMICROBIOLOGICAL_INDEXES', 'Мікробіологічні показники', 'Microbiological indexes');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DATE_EDITOR', 'fDIC_COST_CARDS_DATE_EDITOR', 'Версія калькуляції', 'Cost card version');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DATE_EDITOR', 'lDATE_FROM', 'Діє з', 'Valid from');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DATE_EDITOR', 'chbIS_ACTIVE', 'Активна', 'Active');
execute procedure TMP_9111_TEXT('fCOST_CARD_PREPARE_TIMES_EDITOR', 'fCOST_CARD_PREPARE_TIMES_EDITOR', 'Час приготування', 'Preparation time');
execute procedure TMP_9111_TEXT('fCOST_CARD_PREPARE_TIMES_EDITOR', 'lTIME_FROM', 'З', 'From');
execute procedure TMP_9111_TEXT('fCOST_CARD_PREPARE_TIMES_EDITOR', 'lPREPARE_MINUTES', 'Хвилин', 'Minutes');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT', 'fDIC_COST_CARDS_DT', 'Інгредієнт калькуляції', 'Cost card line');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT', 'lREQUIREMENTS', 'Вимоги', 'Requirements');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT_PROCESSING', 'fDIC_COST_CARDS_DT_PROCESSING', 'Вихід переробки', 'Processing line');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT_PROCESSING', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT_PROCESSING', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT_PROCESSING', 'lREQUIREMENTS', 'Вимоги', 'Requirements');
execute procedure TMP_9111_TEXT('fDIC_COST_CARDS_DT_PROCESSING', 'lCOST_PERCENT', 'Коеф.', 'Coef');
execute procedure TMP_9111_COLUMN('frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9111_COLUMN('frMaster', 'GOODS_NAME', 'Страва', 'Goods');
execute procedure TMP_9111_COLUMN('frMaster', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9111_COLUMN('frMaster', 'RECIPE_COUNT', 'Вихід', 'Recipe count');
execute procedure TMP_9111_COLUMN('frMaster', 'CALC_MASS', 'Маса за рецептом', 'Calculated mass');
execute procedure TMP_9111_COLUMN('frMaster', 'ACTUAL_MASS', 'Фактична маса', 'Actual mass');
execute procedure TMP_9111_COLUMN('frMaster', 'INCOM_PRICE', 'Собівартість', 'Cost price');
execute procedure TMP_9111_COLUMN('frMaster', 'PERCENTAGE_MARGIN', 'Націнка, %', 'Margin %');
execute procedure TMP_9111_COLUMN('frMaster', 'AUTHOR', 'Автор', 'Author', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'FOLDED', 'Склав', 'Composed by', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'DESCR', 'Опис', 'Description', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'PREPARATION_TECHNOLOGY', 'Технологія', 'Technology', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'CHARACTERISTIC', 'Характеристика', 'Characteristic', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'APPEARANCE', 'Вигляд', 'Appearance', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'CONSISTENCY', 'Консистенція', 'Consistency', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'SMEL_TASTE', 'Запах і смак', 'Smell and taste', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'PHYSIC_CHEMICAL_INDEXES', 'Фізико-хімічні', 'Physical and chemical', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'MICROBIOLOGICAL_INDEXES', 'Мікробіологічні', 'Microbiological', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'ID', 'Код', 'Id', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure TMP_9111_COLUMN('frMaster', 'UNIT_ID', 'Код одиниці', 'Unit id', 0);
execute procedure TMP_9111_COLUMN('frDates', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure TMP_9111_COLUMN('frDates', 'IS_ACTIVE', 'Активна', 'Active');
execute procedure TMP_9111_COLUMN('frDates', 'ID', 'Код', 'Id', 0);
execute procedure TMP_9111_COLUMN('frDates', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure TMP_9111_COLUMN('frDates', 'IS_PROCESSING', 'Переробка', 'Processing', 0);
execute procedure TMP_9111_COLUMN('frDatesProcessing', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure TMP_9111_COLUMN('frDatesProcessing', 'IS_ACTIVE', 'Активна', 'Active');
execute procedure TMP_9111_COLUMN('frDatesProcessing', 'ID', 'Код', 'Id', 0);
execute procedure TMP_9111_COLUMN('frDatesProcessing', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure TMP_9111_COLUMN('frDatesProcessing', 'IS_PROCESSING', 'Переробка', 'Processing', 0);
execute procedure TMP_9111_COLUMN('frDet', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9111_COLUMN('frDet', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9111_COLUMN('frDet', 'GROSS', 'Брутто на 1', 'Gross per 1');
execute procedure TMP_9111_COLUMN('frDet', 'NET', 'Нетто на 1', 'Net per 1');
execute procedure TMP_9111_COLUMN('frDet', 'RECIPE_COUNT', 'Брутто на вихід', 'Gross per recipe');
execute procedure TMP_9111_COLUMN('frDet', 'RECIPE_COUNT_NET', 'Нетто на вихід', 'Net per recipe');
execute procedure TMP_9111_COLUMN('frDet', 'COST_PERCENT', 'Коеф.', 'Coef');
execute procedure TMP_9111_COLUMN('frDet', 'REQUIREMENTS', 'Вимоги', 'Requirements', 0);
execute procedure TMP_9111_COLUMN('frDet', 'ID', 'Код', 'Id', 0);
execute procedure TMP_9111_COLUMN('frDet', 'DATE_ID', 'Код версії', 'Version id', 0);
execute procedure TMP_9111_COLUMN('frDet', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure TMP_9111_COLUMN('frDet', 'UNIT_ID', 'Код одиниці', 'Unit id', 0);
execute procedure TMP_9111_COLUMN('frPrepareTimes', 'TIME_FROM', 'З', 'From');
execute procedure TMP_9111_COLUMN('frPrepareTimes', 'PREPARE_MINUTES', 'Хвилин', 'Minutes');
execute procedure TMP_9111_COLUMN('frPrepareTimes', 'ID', 'Код', 'Id', 0);
execute procedure TMP_9111_COLUMN('frPrepareTimes', 'COST_CARD_ID', 'Код картки', 'Card id', 0);
commit;
drop procedure TMP_9111_MSG;
drop procedure TMP_9111_TEXT;
drop procedure TMP_9111_COLUMN;
commit;
