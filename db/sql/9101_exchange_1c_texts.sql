/* Texts of the exchange with the accounting program: the period dialog's captions (one
   per export), the messages of the exports and imports and the import dialogs. */
execute procedure LNG_MESSAGE_SET('fExportBillInTo1C', 'Експорт прибуткових накладних у 1С', 'Export incoming bills to 1C');
execute procedure LNG_MESSAGE_SET('fExportChecksTo1C', 'Експорт чеків у 1С', 'Export cheques to 1C');
execute procedure LNG_MESSAGE_SET('fExportHotelChecksTo1C', 'Експорт готельних чеків у 1С', 'Export hotel cheques to 1C');
execute procedure LNG_MESSAGE_SET('fExportSalesTo1C', 'Експорт продажів у 1С', 'Export sales to 1C');
execute procedure LNG_MESSAGE_SET('fExportSalesByFiscalGroupTo1C', 'Експорт продажів за фіскальними групами у 1С',
    'Export sales by fiscal group to 1C');
execute procedure LNG_MESSAGE_SET('exportbillinin1c', 'Прибуткові накладні вивантажено.', 'The incoming bills are exported.');
execute procedure LNG_MESSAGE_SET('exportchecksfin1c', 'Чеки вивантажено.', 'The cheques are exported.');
execute procedure LNG_MESSAGE_SET('exporthotelchecksfin1c', 'Готельні чеки вивантажено.', 'The hotel cheques are exported.');
execute procedure LNG_MESSAGE_SET('exportsalesfin1c', 'Продажі вивантажено.', 'The sales are exported.');
execute procedure LNG_MESSAGE_SET('exportsalesbyfiscalgroupin1c', 'Продажі за фіскальними групами вивантажено.',
    'The sales by fiscal group are exported.');
execute procedure LNG_MESSAGE_SET('nodatefromto1c', 'Вкажіть початок і кінець періоду.', 'Give the start and the end of the period.');

execute procedure LNG_MESSAGE_SET('emexecqr1cimgood', 'Немає запиту імпорту товарів.', 'The goods import statement is missing.');
execute procedure LNG_MESSAGE_SET('emexecqr1cimpricelist', 'Немає запиту імпорту прайс-листа.',
    'The price-list import statement is missing.');
execute procedure LNG_MESSAGE_SET('emexecqr1cimcostcard', 'Немає запиту імпорту калькуляцій.',
    'The cost-card import statement is missing.');
execute procedure LNG_MESSAGE_SET('emexecqr1cimcontr', 'Немає запиту імпорту контрагентів.',
    'The counterparty import statement is missing.');
execute procedure LNG_MESSAGE_SET('emexecqr1cimbillin', 'Немає запиту імпорту прибуткових накладних.',
    'The incoming-bill import statement is missing.');
execute procedure LNG_MESSAGE_SET('emtygoodorunitgrp1cimgood', 'Виберіть групу товарів і групу одиниць.',
    'Choose the goods group and the units group.');
execute procedure LNG_MESSAGE_SET('emtygrp1cimprice', 'Виберіть групи прайс-листа, підрозділів, товарів і одиниць.',
    'Choose the price-list, subdivision, goods and units groups.');
execute procedure LNG_MESSAGE_SET('emtygoodunitcostgrp1cimgood', 'Виберіть групи товарів, одиниць і калькуляцій.',
    'Choose the goods, units and cost-card groups.');
execute procedure LNG_MESSAGE_SET('emtycloremororggrp1cimgood', 'Виберіть групи клієнтів, організацій і працівників.',
    'Choose the client, organisation and employee groups.');
execute procedure LNG_MESSAGE_SET('emtybillingrp', 'Виберіть папку прибуткових накладних.', 'Choose the incoming-bill folder.');
execute procedure LNG_MESSAGE_SET('imgoods1C_1', 'Імпортовано товарів: ', 'Goods imported: ');
execute procedure LNG_MESSAGE_SET('impricelist1C_1', 'Імпортовано рядків прайс-листа: ', 'Price-list rows imported: ');
execute procedure LNG_MESSAGE_SET('imcostcards1C_1', 'Імпортовано рядків калькуляцій:', 'Cost-card rows imported:');
execute procedure LNG_MESSAGE_SET('imcotrC_1', 'Імпортовано контрагентів:', 'Counterparties imported:');
execute procedure LNG_MESSAGE_SET('imbillinC_1', 'Прибуткові накладні імпортовано.', 'The incoming bills are imported.');
execute procedure LNG_MESSAGE_SET('records', 'записів', 'records');
execute procedure LNG_MESSAGE_SET('imlinenum', 'Рядок файлу:', 'Line of the file:');
execute procedure LNG_MESSAGE_SET('filenotexists', 'Файл не знайдено:', 'The file does not exist:');
execute procedure LNG_MESSAGE_SET('notemptygrpimport1C', 'Група не порожня: імпортують лише в порожню групу.',
    'The group is not empty: imports go only into an empty group.');
execute procedure LNG_MESSAGE_SET('import1clinefields', 'У рядку менше полів, ніж потрібно.',
    'The line has fewer fields than needed.');
execute procedure LNG_MESSAGE_SET('import1cfileunreadable', 'Файл не вдалося прочитати.', 'The file cannot be read.');
execute procedure LNG_MESSAGE_SET('importbillinnonum', 'У рядку немає номера накладної.', 'The line has no bill number.');
execute procedure LNG_MESSAGE_SET('importbillinnodate', 'У рядку немає дати накладної.', 'The line has no bill date.');
execute procedure LNG_MESSAGE_SET('importbillinnostock', 'Склад рядка не знайдено.', 'The stock of the line is not found.');
execute procedure LNG_MESSAGE_SET('importbillinnogoods', 'Товар рядка не знайдено.', 'The goods of the line is not found.');

execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'fExportDateFromTo1C', 'Період', 'Period');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'lDateFrom', 'З', 'From');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'lDateTo', 'По', 'To');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateFromClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateFromNow', 'Зараз', 'Now');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateFromToday', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateToClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateToNow', 'Зараз', 'Now');
execute procedure LNG_TEXT_SET('fExportDateFromTo1C', 'btDateToToday', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_SET('fImportGoodsFrom1C', 'fImportGoodsFrom1C', 'Імпорт товарів з 1С', 'Import goods from 1C');
execute procedure LNG_TEXT_SET('fImportPriceListFrom1C', 'fImportPriceListFrom1C', 'Імпорт прайс-листа з 1С',
    'Import the price list from 1C');
execute procedure LNG_TEXT_SET('fImportCostCardsFrom1C', 'fImportCostCardsFrom1C', 'Імпорт калькуляцій з 1С',
    'Import cost cards from 1C');
execute procedure LNG_TEXT_SET('fImportContragentsFrom1C', 'fImportContragentsFrom1C', 'Імпорт контрагентів з 1С',
    'Import counterparties from 1C');
execute procedure LNG_TEXT_SET('fImportBillInFrom1C', 'fImportBillInFrom1C', 'Імпорт прибуткових накладних з 1С',
    'Import incoming bills from 1C');
execute procedure LNG_TEXT_SET('fImportGoodsFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure LNG_TEXT_SET('fImportGoodsFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure LNG_TEXT_SET('fImportPriceListFrom1C', 'lPriceListGrp', 'Група прайс-листа', 'Price-list group');
execute procedure LNG_TEXT_SET('fImportPriceListFrom1C', 'lSubdivisionGrp', 'Група підрозділів', 'Subdivisions group');
execute procedure LNG_TEXT_SET('fImportPriceListFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure LNG_TEXT_SET('fImportPriceListFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure LNG_TEXT_SET('fImportCostCardsFrom1C', 'lGoodsGrp', 'Група товарів', 'Goods group');
execute procedure LNG_TEXT_SET('fImportCostCardsFrom1C', 'lUnitGrp', 'Група одиниць', 'Units group');
execute procedure LNG_TEXT_SET('fImportCostCardsFrom1C', 'lCostCardsGrp', 'Група калькуляцій', 'Cost-card group');
execute procedure LNG_TEXT_SET('fImportContragentsFrom1C', 'lClientGrp', 'Група клієнтів', 'Clients group');
execute procedure LNG_TEXT_SET('fImportContragentsFrom1C', 'lOrgGrp', 'Група організацій', 'Organisations group');
execute procedure LNG_TEXT_SET('fImportContragentsFrom1C', 'lEmployeeGrp', 'Група працівників', 'Employees group');
execute procedure LNG_TEXT_SET('fImportBillInFrom1C', 'lBillInGrp', 'Папка накладних', 'Bills folder');
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acImportBillInFrom1C', 'Імпорт з 1С', 'Import from 1C');
commit;
