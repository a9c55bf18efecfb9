/* The texts of the fitness client card, the pack sale editor and the group members'
   editor. */
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'fFT_CLIENT_CARD_EDITOR', 'Картка клієнта клубу', 'Club client card');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lCodeName', 'Коротке ім''я', 'Short name');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lBIRTHDAY', 'Дата народження', 'Birthday');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lClient_status', 'Статус', 'Status');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lDocument', 'Документ', 'Document');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lSeria', 'Серія', 'Series');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lDocNum', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lUID', 'Картка', 'Card');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lTMP_UID', 'Браслет', 'Wristband');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lSex', 'Стать', 'Sex');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'rbMale', 'Чоловіча', 'Male');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'rbFemale', 'Жіноча', 'Female');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lAGE', 'Вік', 'Age');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lAddress', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'lSALDO', 'Баланс', 'Balance');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'btSearch', 'Пошук', 'Search');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'btCardSearch', 'За карткою', 'By card');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'btPhoneFind', 'За телефоном', 'By phone');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tsPacks', 'Абонементи', 'Packs');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tsPhones', 'Телефони', 'Phones');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tsPhotoMat', 'Фото', 'Photos');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tsLinq', 'Пов''язані клієнти', 'Linked clients');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tsSales', 'Знижки', 'Sales');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'cbShowInactivePacks', 'Показати завершені', 'Show ended');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acSellPack', 'Продати абонемент', 'Sell a pack');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acGoToVisit', 'До відвідування', 'To the visit');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acOpenChess', 'Розклад', 'Schedule');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acPrintSchedule', 'Звіти', 'Reports');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acEnter', 'Вхід', 'Entry');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acExit', 'Вихід', 'Exit');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acClrCLient', 'Очистити', 'Clear');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acAddToGroup', 'Учасники групи', 'Group members');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acDelFromGroup', 'Вийти з групи', 'Leave the group');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acAnulPack', 'Анулювати', 'Annul');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acAdvancePack', 'Перейти на інший', 'Move to another');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acLingChildren', 'Додати підлеглого', 'Link a child');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'acToOwner', 'Додати власника', 'Link an owner');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tbAddToGroup', 'Учасники групи', 'Group members');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tbDelFromGroup', 'Вийти з групи', 'Leave the group');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tbFromLinq', 'Додати власника', 'Link an owner');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'tbToLinq', 'Додати підлеглого', 'Link a child');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'btGoToVisit', 'До відвідування', 'To the visit');
execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_EDITOR', 'btEnterExit', 'Вхід', 'Entry');
execute procedure LNG_TEXT_SET('fAscLockKey', 'fAscLockKey', 'Номер ключа', 'Locker key');

execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'CLIENT_ID', 'Власник (код)', 'Owner id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'OWNER_NAME', 'Власник', 'Owner');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_ID', 'Абонемент (код)', 'Pack id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_PRICE_ID', 'Варіант (код)', 'Variant id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_NAME', 'Абонемент', 'Pack');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PRICE_NAME', 'Варіант', 'Variant');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'DATE_START', 'Початок', 'Start');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'DATE_STOP', 'Кінець', 'End');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'VISIT_CNT', 'Відвідано', 'Visits used');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ALL_VISIT_CNT', 'Відвідувань', 'Visits');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ALL_DAYS_CNT', 'Днів', 'Days');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'IS_GROUP', 'Груповий', 'Group', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'IS_ACTIVE', 'Діє', 'Active', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'REST_SUM', 'До сплати', 'To pay');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'OBJ_TYPE_ID', 'Тип власника', 'Owner kind', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'OBJ_ID', 'Власник', 'Owner', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'COD_TEL', 'Код', 'Code');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'NUM_TEL', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'CLIENT_ID', 'Клієнт', 'Client', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'ROOM_ID', 'Номер', 'Room', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'DATE_', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'PHOTO', 'Фото', 'Photo', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'CLIENT_ID', 'Клієнт (код)', 'Client id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'LINQ_TYPE', 'Зв''язок', 'Link', 0);

execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'fFT_CLIENT_PACK_EDITOR', 'Продаж абонемента', 'Pack sale');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lPack', 'Абонемент', 'Pack');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lPackPrice', 'Варіант', 'Variant');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lTrainer', 'Тренер', 'Trainer');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lSumToPay', 'До сплати', 'To pay');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'btPrint', 'Друк чека', 'Print the cheque');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'acAutoPay', 'Автооплата', 'Automatic payment');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'btPay', 'Оплатити чек', 'Pay Cheque');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'btUnPay', 'Зняти оплату', 'Unpay Cheque');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'btPayByCertification', 'Сертифікатом', 'By certificate');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'acFiscalPrint', 'Фіскальний друк', 'Fiscal print');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'acFiscalReturn', 'Фіскальне повернення', 'Fiscal return');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'cbFiscal_NTR', 'Фіскалізувати', 'Register fiscally');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lPayDocType', 'Документи', 'Documents');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lPayFrom', 'з', 'from');
execute procedure LNG_TEXT_SET('fFT_CLIENT_PACK_EDITOR', 'lPayTo', 'по', 'to');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'DOC_STATE', 'Проведено', 'Posted');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'SUM_BASE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'REST_SUM', 'Залишок', 'Rest');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'IS_NONAME', 'Фіскальний', 'Fiscal', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'IS_FP_RETURN', 'Повернено', 'Returned', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'PRINT_TIME', 'Надруковано', 'Printed');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'PAY_TYPE_ID', 'Вид оплати', 'Pay type');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DOC_TYPE_ID', 'Напрям', 'Direction');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'REST_SUM', 'Залишок', 'Rest');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DOC_STATE', 'Стан', 'State', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'CONTRAGENT_TYPE_ID', 'Тип платника', 'Payer kind', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'CONTRAGENT_ID', 'Платник', 'Payer', 0);
execute procedure LNG_TEXT_SET('fFT_CHECK_EDITOR', 'fFT_CHECK_EDITOR', 'Чек абонемента', 'Pack cheque');
execute procedure LNG_TEXT_SET('fFT_CHECK_EDITOR', 'lSUM', 'Сума до сплати', 'Sum to pay');
execute procedure LNG_TEXT_SET('fJOR_HT_VAR_PAY', 'fJOR_HT_VAR_PAY', 'Сума оплати', 'Payment sum');

execute procedure LNG_TEXT_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'fFT_CLIENT_CARD_GROUP_EDITOR', 'Учасники групового абонемента', 'Group pack members');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CLIENT_PACK_ID', 'Абонемент', 'Pack', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CLIENT_ID', 'Клієнт (код)', 'Client id', 0);
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CODE_NAME', 'Учасник', 'Member');
execute procedure LNG_COLUMN_SET('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'IS_CURATOR_HID', 'Куратор', 'Curator', 0);

execute procedure LNG_MESSAGE_SET('ftconfirmbeforcheck', 'Дані клієнта змінено. Зберегти їх перед продажем?', 'The client''s data changed. Save them before the sale?');
execute procedure LNG_MESSAGE_SET('confirmdelclientfromftgroup', 'Вивести клієнта з групового абонемента?', 'Take the client out of the group pack?');
execute procedure LNG_MESSAGE_SET('cantaddclientlinq', 'Не вдалося пов''язати клієнтів', 'The clients could not be linked');
execute procedure LNG_MESSAGE_SET('canaddclienttopack', 'Не вдалося додати клієнта до абонемента', 'The client could not be added to the pack');
execute procedure LNG_MESSAGE_SET('keyfromambry', 'Ключ від шафки:', 'Locker key:');
execute procedure LNG_MESSAGE_SET('thiskeyusedcontinue', 'Цей ключ уже видано. Продовжити?', 'This key is already handed out. Continue?');
execute procedure LNG_MESSAGE_SET('clientphonenotfound', 'Клієнта з таким телефоном не знайдено', 'No client has this phone');
execute procedure LNG_MESSAGE_SET('ftpaydocall', 'Усі', 'All');
execute procedure LNG_MESSAGE_SET('ftpaydocin', 'Надходження', 'In');
execute procedure LNG_MESSAGE_SET('ftpaydocout', 'Видача', 'Out');
execute procedure LNG_MESSAGE_SET('paydochaslines', 'Документ оплати вже розподілено', 'The pay document is already spent');
execute procedure LNG_MESSAGE_SET('ftcheckposted', 'Проведений чек не можна видалити', 'A posted cheque cannot be deleted');
commit;

/* The payment line editor's choices, one per line as the radio groups read them. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fFT_PAYS_EDITOR', 'rgDocType', 'Тип', 'Надходження' || ascii_char(13) || ascii_char(10) || 'Видаток')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fFT_PAYS_EDITOR', 'rgDocType', 'Type', 'In' || ascii_char(13) || ascii_char(10) || 'Out')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fFT_PAYS_EDITOR', 'rgPayType', 'Вид оплати', 'Готівка' || ascii_char(13) || ascii_char(10) || 'Картка'
            || ascii_char(13) || ascii_char(10) || 'Банк' || ascii_char(13) || ascii_char(10) || 'Бонуси')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fFT_PAYS_EDITOR', 'rgPayType', 'Pay type', 'Cash' || ascii_char(13) || ascii_char(10) || 'Card'
            || ascii_char(13) || ascii_char(10) || 'Bank' || ascii_char(13) || ascii_char(10) || 'Bonus')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
