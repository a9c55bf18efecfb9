/* Messages, captions and column titles of the goods catalogue, the goods card, the goods
   choice and the price list. */
set term ^ ;
create procedure TMP_GOODS_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_GOODS_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_GOODS_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_GOODS_MSG('barcodealreadyexists', 'Цей штрихкод уже мають товари:' || ascii_char(13) || ascii_char(10) || '%s' || 'Зберегти його все одно?',
    'This barcode already belongs to:' || ascii_char(13) || ascii_char(10) || '%s' || 'Store it anyway?');
execute procedure TMP_GOODS_MSG('confirmgoodsgrpmove', 'Деякі з товарів є в прайс-листах. Перенести їхні ціни до прайс-листа нової групи?',
    'Some of the goods are in price lists. Move their prices to the price list of the new group?');
execute procedure TMP_GOODS_MSG('confirmgoodgrpmove', 'Товар є в прайс-листі. Перенести його до нової групи разом із цінами?',
    'The goods is in a price list. Move it to the new group with its prices?');
execute procedure TMP_GOODS_MSG('goodnotfound', 'Товар не знайдено (штрихкод', 'Goods not found (barcode');
execute procedure TMP_GOODS_MSG('goodsacczero', 'Залишків немає', 'Nothing in stock');
execute procedure TMP_GOODS_MSG('symbols', 'символів', 'characters');
execute procedure TMP_GOODS_MSG('delgoodprice', 'Видалити ціну товару?', 'Delete the price of the goods?');
execute procedure TMP_GOODS_MSG('delgoodprices', 'Видалити ціни позначених товарів?', 'Delete the prices of the marked goods?');
execute procedure TMP_GOODS_MSG('updchildnodes', 'Передати налаштування групи її підгрупам?', 'Pass the group''s settings on to its sub-groups?');
execute procedure TMP_GOODS_MSG('pricelisthasprice', 'У групі вже є ціни. Відв''язати групу товарів?', 'The group already has prices. Unbind the goods group?');
execute procedure TMP_GOODS_MSG('nopricerow', 'Спочатку треба створити рядок прайс-листа', 'The price-list row has to exist first');
execute procedure TMP_GOODS_MSG('wrongcatalogue', 'Невідомий довідник', 'Unknown catalogue');
execute procedure TMP_GOODS_MSG('notadigitbarcode', 'Контрольну цифру рахують лише для цифр', 'A check digit is counted of digits only');
execute procedure TMP_GOODS_MSG('weightnotanumber', 'Вага у ваговому штрихкоді не є цілим числом', 'The weight of the weight barcode is not a whole number');

execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'fDIC_GOODS_EDITOR', 'Товар', 'Goods');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'tsGeneral', 'Загальне', 'General');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'tsUnits', 'Одиниці', 'Units');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'tsModels', 'Моделі', 'Models');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lARTICLE', 'Артикул', 'Article');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lMIN_REQUIRE', 'Мінімальний залишок', 'Minimum stock');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lSHELF_LIFE_DAYS', 'Придатність, днів', 'Shelf life, days');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lEXCISE', 'Акциз', 'Excise');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lROUND_TO', 'Крок кількості', 'Count step');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'chIS_SERVICE', 'Послуга', 'Service');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'chIS_DIVISIBLE', 'Подільний', 'Divisible');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'chIS_EXCISE', 'Підакцизний', 'Excise goods');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'chIS_WEIGHT', 'Ваговий', 'Sold by weight');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_EDITOR', 'lBarcodes', 'Штрихкоди', 'Barcodes');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_BARCODES_EDITOR', 'fDIC_GOODS_BARCODES_EDITOR', 'Штрихкод', 'Barcode');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_BARCODES_EDITOR', 'lBARCODE', 'Штрихкод', 'Barcode');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_UNIT_EDITOR', 'fDIC_GOODS_UNIT_EDITOR', 'Одиниця товару', 'Goods unit');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_UNIT_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_UNIT_EDITOR', 'lCOEFFICIENT', 'Базових одиниць в одиниці', 'Base units in one unit');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_MODELS_EDITOR', 'fDIC_GOODS_MODELS_EDITOR', 'Модель', 'Model');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_MODELS_EDITOR', 'lModelName', 'Назва моделі', 'Model name');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_MODELS_EDITOR', 'cbIsActive', 'Активна', 'Active');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS_MODELS_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_GOODS_TEXT('fGET_GOODS', 'fGET_GOODS', 'Вибір товару', 'Choose the goods');
execute procedure TMP_GOODS_TEXT('fGET_GOODS', 'acDicExec', 'Довідник', 'Catalogue');
execute procedure TMP_GOODS_TEXT('fDIC_GOODS', 'lScanner', 'Скануйте штрихкод…', 'Scan a barcode…');
execute procedure TMP_GOODS_TEXT('fDIC_UNIT', 'fDIC_UNIT', 'Одиниці виміру', 'Units');
execute procedure TMP_GOODS_TEXT('fDIC_TYPE_PRICE', 'fDIC_TYPE_PRICE', 'Типи цін', 'Price types');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST', 'lTypePrice', 'Тип ціни', 'Price type');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST', 'cbSetPriceForAll', 'Ціна для всіх груп', 'Price for all groups');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'fDIC_PRICE_LIST_GRP_EDITOR', 'Група цін', 'Prices group');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'lGOODS_GRP_ID', 'Група товарів', 'Goods group');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'lFISCAL_GROUP', 'Податкова група', 'Tax group');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'lINC_PERCENT', 'Націнка, %', 'Increase, %');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_GRP_EDITOR', 'lFRONT_SERVICE_PERCENT', 'Обслуговування, %', 'Service, %');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_EDITOR', 'fDIC_PRICE_LIST_EDITOR', 'Редактор ціни', 'Price editor');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_EDITOR', 'cbIS_ACTIVE', 'Активна', 'Active');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_EDITOR', 'lINDIVIDUAL_PERCENT', 'Індивідуальна націнка, %', 'Individual percent');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_DET_EDITOR', 'fDIC_PRICE_LIST_DET_EDITOR', 'Редактор ціни', 'Price editor');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_DET_EDITOR', 'lDATE_FROM', 'Діє з', 'From');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_DET_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure TMP_GOODS_TEXT('fDIC_PRICE_LIST_DET_EDITOR', 'lTYPE_PRICE_ID', 'Тип ціни', 'Price type');

execute procedure TMP_GOODS_COLUMN('fDIC_GOODS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS', 'frMaster', 'ARTICLE', 'Артикул', 'Article');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS', 'frMaster', 'UNIT_NAME', 'Одиниця', 'Unit');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS', 'frMaster', 'MIN_REQUIRE', 'Мін. залишок', 'Min. stock');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS_EDITOR', 'dbgBarcodes', 'BARCODE', 'Штрихкод', 'Barcode');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS_EDITOR', 'dbgUnits', 'UNIT_NAME', 'Одиниця', 'Unit');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS_EDITOR', 'dbgUnits', 'COEFFICIENT', 'Коефіцієнт', 'Coefficient');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS_EDITOR', 'frModels', 'MODEL_NAME', 'Модель', 'Model');
execute procedure TMP_GOODS_COLUMN('fDIC_GOODS_EDITOR', 'frModels', 'BARCODE', 'Штрихкод', 'Barcode');
execute procedure TMP_GOODS_COLUMN('fGET_GOODS', 'frGetGoods', 'NAME', 'Товар', 'Goods');
execute procedure TMP_GOODS_COLUMN('fGET_GOODS', 'frGetGoods', 'GRP_NAME', 'Група', 'Group');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'UNIT_NAME', 'Одиниця', 'Unit');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'ARTICLE', 'Артикул', 'Article');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'LAST_IN_PRICE', 'Вхідна ціна', 'Incoming price');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frMaster', 'IS_ACTIVE', 'Активна', 'Active');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frDetail', 'DATE_FROM', 'Діє з', 'From');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_GOODS_COLUMN('fDIC_PRICE_LIST', 'frDetail', 'TYPE_PRICE_NAME', 'Тип ціни', 'Price type');
commit;
drop procedure TMP_GOODS_MSG;
drop procedure TMP_GOODS_TEXT;
drop procedure TMP_GOODS_COLUMN;
commit;
