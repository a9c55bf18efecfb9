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

execute procedure LNG_MESSAGE_SET('caclusedin', 'Калькуляцію вже використано в документах: змінити чи видалити її не можна.', 'The cost card is used in documents: it cannot be changed or deleted.');
execute procedure LNG_MESSAGE_SET('costcardconfirm', 'Перерахувати собівартість картки?', 'Recompute the cost price of the card?');
execute procedure LNG_MESSAGE_SET('recalcallcostcardprice', 'Перерахувати собівартість усіх карток?', 'Recompute the cost prices of all cards?');
execute procedure LNG_MESSAGE_SET('costcardnoversion', 'Версії калькуляції не знайдено.', 'The version of the cost card is not found.');
execute procedure LNG_MESSAGE_SET('costcardnotfound', 'Калькуляційну картку не знайдено.', 'The cost card is not found.');
execute procedure LNG_MESSAGE_SET('normGross', 'Брутто на', 'Gross per');
execute procedure LNG_MESSAGE_SET('normNet', 'Нетто на', 'Net per');
execute procedure LNG_MESSAGE_SET('costcarddivzero', 'Кількість виходу картки дорівнює нулю: ділити на неї не можна.', 'The card makes 0 units: nothing can be divided by it.');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'fDIC_COST_CARDS', 'Калькуляційні картки', 'Cost cards');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'tsProduction', 'Виробництво', 'Production');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'tsProcessing', 'Переробка', 'Processing');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'chbShowInactive', 'Показати неактивні', 'Show inactive');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'chbShowInactiveProc', 'Показати неактивні', 'Show inactive');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'acCalcCostPrice', 'Перерахувати собівартість', 'Compute the cost price');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'acCalcAllCostPrices', 'Перерахувати собівартість усіх', 'Compute all cost prices');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'acCopyCostCard', 'Копіювати картку для товару', 'Copy the card for a goods');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'acCopyDate', 'Копіювати версію', 'Copy the version');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS', 'acCopyDateProcessing', 'Копіювати версію', 'Copy the version');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'fDIC_COST_CARDS_EDITOR', 'Калькуляційна картка', 'Cost card');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'tsGeneral', 'Загальне', 'General');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'tsTechnology', 'Технологія приготування', 'Preparation Technology');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'tsCharacteristic', 'Характеристика', 'Characteristic');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'tsAdditionally', 'Додатково', 'Additionally');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'tsIndexes', 'Показники', 'Indexes');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lGOODS_ID', 'Страва', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lRECIPE_COUNT', 'Вихід, одиниць', 'Recipe count');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lACTUAL_MASS', 'Фактична маса', 'Actual mass');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lPERCENTAGE_MARGIN', 'Націнка, %', 'Margin %');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lAUTHOR', 'Автор', 'Author');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lFOLDED', 'Склав', 'Composed by');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lPrepareTimes', 'Час приготування', 'Preparation times');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lAPPEARANCE', 'Зовнішній вигляд', 'Appearance');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lCONSISTENCY', 'Консистенція', 'Consistency');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lSMEL_TASTE', 'Запах і смак', 'Smell and taste');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lPHYSIC_CHEMICAL_INDEXES', 'Фізико-хімічні показники', 'Physical and chemical indexes');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_EDITOR', 'lMICROBIOLOGICAL_INDEXES', 'Мікробіологічні показники', 'Microbiological indexes');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DATE_EDITOR', 'fDIC_COST_CARDS_DATE_EDITOR', 'Версія калькуляції', 'Cost card version');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DATE_EDITOR', 'lDATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DATE_EDITOR', 'chbIS_ACTIVE', 'Активна', 'Active');
execute procedure LNG_TEXT_SET('fCOST_CARD_PREPARE_TIMES_EDITOR', 'fCOST_CARD_PREPARE_TIMES_EDITOR', 'Час приготування', 'Preparation time');
execute procedure LNG_TEXT_SET('fCOST_CARD_PREPARE_TIMES_EDITOR', 'lTIME_FROM', 'З', 'From');
execute procedure LNG_TEXT_SET('fCOST_CARD_PREPARE_TIMES_EDITOR', 'lPREPARE_MINUTES', 'Хвилин', 'Minutes');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT', 'fDIC_COST_CARDS_DT', 'Інгредієнт калькуляції', 'Cost card line');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT', 'lREQUIREMENTS', 'Вимоги', 'Requirements');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT_PROCESSING', 'fDIC_COST_CARDS_DT_PROCESSING', 'Вихід переробки', 'Processing line');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT_PROCESSING', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT_PROCESSING', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT_PROCESSING', 'lREQUIREMENTS', 'Вимоги', 'Requirements');
execute procedure LNG_TEXT_SET('fDIC_COST_CARDS_DT_PROCESSING', 'lCOST_PERCENT', 'Коеф.', 'Coef');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'GOODS_NAME', 'Страва', 'Goods');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'RECIPE_COUNT', 'Вихід', 'Recipe count');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'CALC_MASS', 'Маса за рецептом', 'Calculated mass');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'ACTUAL_MASS', 'Фактична маса', 'Actual mass');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'INCOM_PRICE', 'Собівартість', 'Cost price');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'PERCENTAGE_MARGIN', 'Націнка, %', 'Margin %');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'AUTHOR', 'Автор', 'Author', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'FOLDED', 'Склав', 'Composed by', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'DESCR', 'Опис', 'Description', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'PREPARATION_TECHNOLOGY', 'Технологія', 'Technology',
    0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'CHARACTERISTIC', 'Характеристика', 'Characteristic',
    0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'APPEARANCE', 'Вигляд', 'Appearance', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'CONSISTENCY', 'Консистенція', 'Consistency', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'SMEL_TASTE', 'Запах і смак', 'Smell and taste', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'PHYSIC_CHEMICAL_INDEXES', 'Фізико-хімічні',
    'Physical and chemical', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'MICROBIOLOGICAL_INDEXES', 'Мікробіологічні',
    'Microbiological', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frMaster', 'UNIT_ID', 'Код одиниці', 'Unit id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDates', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDates', 'IS_ACTIVE', 'Активна', 'Active');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDates', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDates', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDates', 'IS_PROCESSING', 'Переробка', 'Processing', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDatesProcessing', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDatesProcessing', 'IS_ACTIVE', 'Активна', 'Active');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDatesProcessing', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDatesProcessing', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDatesProcessing', 'IS_PROCESSING', 'Переробка', 'Processing', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'GROSS', 'Брутто на 1', 'Gross per 1');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'NET', 'Нетто на 1', 'Net per 1');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'RECIPE_COUNT', 'Брутто на вихід', 'Gross per recipe');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'RECIPE_COUNT_NET', 'Нетто на вихід', 'Net per recipe');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'COST_PERCENT', 'Коеф.', 'Coef');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'REQUIREMENTS', 'Вимоги', 'Requirements', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'DATE_ID', 'Код версії', 'Version id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frDet', 'UNIT_ID', 'Код одиниці', 'Unit id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frPrepareTimes', 'TIME_FROM', 'З', 'From');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frPrepareTimes', 'PREPARE_MINUTES', 'Хвилин', 'Minutes');
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frPrepareTimes', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fDIC_COST_CARDS', 'frPrepareTimes', 'COST_CARD_ID', 'Код картки', 'Card id', 0);
commit;
