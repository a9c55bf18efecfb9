/* Texts of the exchange with the accounting program: the period dialog's captions (one
   per export), the messages of the exports and imports and the import dialogs. */
set term ^ ;
create procedure TMP_9101_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9101_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9101_MSG('fExportBillInTo1C', 'Експорт прибуткових накладних у 1С', 'Export incoming bills to 1C');
execute procedure TMP_9101_MSG('fExportChecksTo1C', 'Експорт чеків у 1С', 'Export cheques to 1C');
execute procedure TMP_9101_MSG('fExportHotelChecksTo1C', 'Експорт готельних чеків у 1С', 'Export hotel cheques to 1C');
execute procedure TMP_9101_MSG('fExportSalesTo1C', 'Експорт продажів у 1С', 'Export sales to 1C');
execute procedure TMP_9101_MSG('fExportSalesByFiscalGroupTo1C', 'Експорт продажів за фіскальними групами у 1С',
    'Export sales by fiscal group to 1C');
execute procedure TMP_9101_MSG('exportbillinin1c', 'Прибуткові накладні вивантажено.', 'The incoming bills are exported.');
execute procedure TMP_9101_MSG('exportchecksfin1c', 'Чеки вивантажено.', 'The cheques are exported.');
execute procedure TMP_9101_MSG('exporthotelchecksfin1c', 'Готельні чеки вивантажено.', 'The hotel cheques are exported.');
execute procedure TMP_9101_MSG('exportsalesfin1c', 'Продажі вивантажено.', 'The sales are exported.');
execute procedure TMP_9101_MSG('exportsalesbyfiscalgroupin1c', 'Продажі за фіскальними групами вивантажено.',
    'The sales by fiscal group are exported.');
execute procedure TMP_9101_MSG('nodatefromto1c', 'Вкажіть початок і кінець періоду.', 'Give the start and the end of the period.');

execute procedure TMP_9101_MSG('emexecqr1cimgood', 'Немає запиту імпорту товарів.', 'The goods import statement is missing.');
execute procedure TMP_9101_MSG('emexecqr1cimpricelist', 'Немає запиту імпорту прайс-листа.',
    'The price-list import statement is missing.');
execute procedure TMP_9101_MSG('emexecqr1cimcostcard', 'Немає запиту імпорту калькуляцій.',
    'The cost-card import statement is missing.');
execute procedure TMP_9101_MSG('emexecqr1cimcontr', 'Немає запиту імпорту контрагентів.',
    'The counterparty import statement is missing.');
execute procedure TMP_9101_MSG('emexecqr1cimbillin', 'Немає запиту імпорту прибуткових накладних.',
    'The incoming-bill import statement is missing.');
execute procedure TMP_9101_MSG('emtygoodorunitgrp1cimgood', 'Виберіть групу товарів і групу одиниць.',
    'Choose the goods group and the units group.');
execute procedure TMP_9101_MSG('emtygrp1cimprice', 'Виберіть групи прайс-листа, підрозділів, товарів і одиниць.',
    'Choose the price-list, subdivision, goods and units groups.');
execute procedure TMP_9101_MSG('emtygoodunitcostgrp1cimgood', 'Виберіть групи товарів, одиниць і калькуляцій.',
    'Choose the goods, units and cost-card groups.');
execute procedure TMP_9101_MSG('emtycloremororggrp1cimgood', 'Виберіть групи клієнтів, організацій і працівників.',
    'Choose the client, organisation and employee groups.');
execute procedure TMP_9101_MSG('emtybillingrp', 'Виберіть папку прибуткових накладних.', 'Choose the incoming-bill folder.');
execute procedure TMP_9101_MSG('imgoods1C_1', 'Імпортовано товарів: ', 'Goods imported: ');
execute procedure TMP_9101_MSG('impricelist1C_1', 'Імпортовано рядків прайс-листа: ', 'Price-list rows imported: ');
execute procedure TMP_9101_MSG('imcostcards1C_1', 'Імпортовано рядків калькуляцій:', 'Cost-card rows imported:');
execute procedure TMP_9101_MSG('imcotrC_1', 'Імпортовано контрагентів:', 'Counterparties imported:');
execute procedure TMP_9101_MSG('imbillinC_1', 'Прибуткові накладні імпортовано.', 'The incoming bills are imported.');
execute procedure TMP_9101_MSG('records', 'записів', 'records');
execute procedure TMP_9101_MSG('imlinenum', 'Рядок файлу:', 'Line of the file:');
execute procedure TMP_9101_MSG('filenotexists', 'Файл не знайдено:', 'The file does not exist:');
execute procedure TMP_9101_MSG('notemptygrpimport1C', 'Група не порожня: імпортують лише в порожню групу.',
    'The group is not empty: imports go only into an empty group.');
execute procedure TMP_9101_MSG('import1clinefields', 'У рядку менше полів, ніж потрібно.',
    'The line has fewer fields than needed.');
execute procedure TMP_9101_MSG('import1cfileunreadable', 'Файл не вдалося прочитати.', 'The file cannot be read.');
execute procedure TMP_9101_MSG('importbillinnonum', 'У рядку немає номера накладної.', 'The line has no bill number.');
execute procedure TMP_9101_MSG('importbillinnodate', 'У рядку немає дати накладної.', 'The line has no bill date.');
execute procedure TMP_9101_MSG('importbillinnostock', 'Склад рядка не знайдено.', 'The stock of the line is not found.');
execute procedure TMP_9101_MSG('importbillinnogoods', 'Товар рядка не знайдено.', 'The goods of the line is not found.');

execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'fExportDateFromTo1C', 'Період', 'Period');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'lDateFrom', 'З', 'From');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'lDateTo', 'По', 'To');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateFromClear', 'Очистити', 'Clear');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateFromNow', 'Зараз', 'Now');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateFromToday', 'Сьогодні', 'Today');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateToClear', 'Очистити', 'Clear');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateToNow', 'Зараз', 'Now');
execute procedure TMP_9101_TEXT('fExportDateFromTo1C', 'btDateToToday', 'Сьогодні', 'Today');
execute procedure TMP_9101_TEXT('fImportGoodsFrom1C', 'fImportGoodsFrom1C', 'Імпорт товарів з 1С', 'Import goods from 1C');
execute procedure TMP_9101_TEXT('fImportPriceListFrom1C', 'fImportPriceListFrom1C', 'Імпорт прайс-листа з 1С',
    'Import the price list from 1C');
execute procedure TMP_9101_TEXT('fImportCostCardsFrom1C', 'fImportCostCardsFrom1C', 'Імпорт калькуляцій з 1С',
    'Import cost cards from 1C');
execute procedure TMP_9101_TEXT('fImportContragentsFrom1C', 'fImportContragentsFrom1C', 'Імпорт контрагентів з 1С',
    'Import counterparties from 1C');
execute procedure TMP_9101_TEXT('fImportBillInFrom1C', 'fImportBillInFrom1C', 'Імпорт прибуткових накладних з 1С',
    'Import incoming bills from 1C');
execute procedure TMP_9101_TEXT('fImportGoodsFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure TMP_9101_TEXT('fImportGoodsFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure TMP_9101_TEXT('fImportPriceListFrom1C', 'lPriceListGrp', 'Група прайс-листа', 'Price-list group');
execute procedure TMP_9101_TEXT('fImportPriceListFrom1C', 'lSubdivisionGrp', 'Група підрозділів', 'Subdivisions group');
execute procedure TMP_9101_TEXT('fImportPriceListFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure TMP_9101_TEXT('fImportPriceListFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure TMP_9101_TEXT('fImportCostCardsFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure TMP_9101_TEXT('fImportCostCardsFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure TMP_9101_TEXT('fImportCostCardsFrom1C', 'lCostCardsGrp', 'Група калькуляцій', 'Cost-card group');
execute procedure TMP_9101_TEXT('fImportContragentsFrom1C', 'lClientGrp', 'Група клієнтів', 'Clients group');
execute procedure TMP_9101_TEXT('fImportContragentsFrom1C', 'lOrgGrp', 'Група організацій', 'Organisations group');
execute procedure TMP_9101_TEXT('fImportContragentsFrom1C', 'lEmployeeGrp', 'Група працівників', 'Employees group');
execute procedure TMP_9101_TEXT('fImportBillInFrom1C', 'lBillInGrp', 'Папка накладних', 'Bills folder');
execute procedure TMP_9101_TEXT('fJOR_BILL_IN', 'acImportBillInFrom1C', 'Імпорт з 1С', 'Import from 1C');
commit;
drop procedure TMP_9101_MSG;
drop procedure TMP_9101_TEXT;
commit;
