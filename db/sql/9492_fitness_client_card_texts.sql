/* The texts of the fitness client card, the pack sale editor and the group members'
   editor. */
set term ^ ;
create procedure TMP_FC_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_FC_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK, :VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN, :VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_FC_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'fFT_CLIENT_CARD_EDITOR', 'Картка клієнта клубу', 'Club client card');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lCodeName', 'Коротке ім''я', 'Short name');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lBIRTHDAY', 'Дата народження', 'Birthday');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lClient_status', 'Статус', 'Status');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lDocument', 'Документ', 'Document');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lSeria', 'Серія', 'Series');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lDocNum', 'Номер', 'Number');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lUID', 'Картка', 'Card');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lTMP_UID', 'Браслет', 'Wristband');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lSex', 'Стать', 'Sex');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'rbMale', 'Чоловіча', 'Male');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'rbFemale', 'Жіноча', 'Female');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lAGE', 'Вік', 'Age');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lAddress', 'Адреса', 'Address');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'lSALDO', 'Баланс', 'Balance');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'btSearch', 'Пошук', 'Search');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'btCardSearch', 'За карткою', 'By card');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'btPhoneFind', 'За телефоном', 'By phone');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tsPacks', 'Абонементи', 'Packs');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tsPhones', 'Телефони', 'Phones');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tsPhotoMat', 'Фото', 'Photos');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tsLinq', 'Пов''язані клієнти', 'Linked clients');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tsSales', 'Знижки', 'Sales');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'cbShowInactivePacks', 'Показати завершені', 'Show ended');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acSellPack', 'Продати абонемент', 'Sell a pack');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acGoToVisit', 'До відвідування', 'To the visit');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acOpenChess', 'Розклад', 'Schedule');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acPrintSchedule', 'Звіти', 'Reports');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acEnter', 'Вхід', 'Entry');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acExit', 'Вихід', 'Exit');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acClrCLient', 'Очистити', 'Clear');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acAddToGroup', 'Учасники групи', 'Group members');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acDelFromGroup', 'Вийти з групи', 'Leave the group');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acAnulPack', 'Анулювати', 'Annul');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acAdvancePack', 'Перейти на інший', 'Move to another');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acLingChildren', 'Додати підлеглого', 'Link a child');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'acToOwner', 'Додати власника', 'Link an owner');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tbAddToGroup', 'Учасники групи', 'Group members');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tbDelFromGroup', 'Вийти з групи', 'Leave the group');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tbFromLinq', 'Додати власника', 'Link an owner');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'tbToLinq', 'Додати підлеглого', 'Link a child');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'btGoToVisit', 'До відвідування', 'To the visit');
execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_EDITOR', 'btEnterExit', 'Вхід', 'Entry');
execute procedure TMP_FC_TEXT('fAscLockKey', 'fAscLockKey', 'Номер ключа', 'Locker key');

execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'CLIENT_ID', 'Власник (код)', 'Owner id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'OWNER_NAME', 'Власник', 'Owner');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_ID', 'Абонемент (код)', 'Pack id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_PRICE_ID', 'Варіант (код)', 'Variant id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PACK_NAME', 'Абонемент', 'Pack');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PRICE_NAME', 'Варіант', 'Variant');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'DATE_START', 'Початок', 'Start');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'DATE_STOP', 'Кінець', 'End');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'VISIT_CNT', 'Відвідано', 'Visits used');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ALL_VISIT_CNT', 'Відвідувань', 'Visits');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'ALL_DAYS_CNT', 'Днів', 'Days');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'IS_GROUP', 'Груповий', 'Group', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'IS_ACTIVE', 'Діє', 'Active', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frFT_CLIENT_PACK', 'REST_SUM', 'До сплати', 'To pay');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'OBJ_TYPE_ID', 'Тип власника', 'Owner kind', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'OBJ_ID', 'Власник', 'Owner', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'COD_TEL', 'Код', 'Code');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'NUM_TEL', 'Номер', 'Number');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frPHONES', 'DESCR', 'Опис', 'Description');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'CLIENT_ID', 'Клієнт', 'Client', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'ROOM_ID', 'Номер', 'Room', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'DATE_', 'Дата', 'Date');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'PHOTO', 'Фото', 'Photo', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'dbgPhotoMat', 'DESCR', 'Опис', 'Description');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'CLIENT_ID', 'Клієнт (код)', 'Client id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_EDITOR', 'frLinqClients', 'LINQ_TYPE', 'Зв''язок', 'Link', 0);

execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'fFT_CLIENT_PACK_EDITOR', 'Продаж абонемента', 'Pack sale');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lPack', 'Абонемент', 'Pack');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lPackPrice', 'Варіант', 'Variant');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lTrainer', 'Тренер', 'Trainer');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lSumToPay', 'До сплати', 'To pay');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'btPrint', 'Друк чека', 'Print the cheque');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'acAutoPay', 'Автооплата', 'Automatic payment');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'btPay', 'Оплатити чек', 'Pay Cheque');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'btUnPay', 'Зняти оплату', 'Unpay Cheque');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'btPayByCertification', 'Сертифікатом', 'By certificate');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'acFiscalPrint', 'Фіскальний друк', 'Fiscal print');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'acFiscalReturn', 'Фіскальне повернення', 'Fiscal return');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'cbFiscal_NTR', 'Фіскалізувати', 'Register fiscally');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lPayDocType', 'Документи', 'Documents');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lPayFrom', 'з', 'from');
execute procedure TMP_FC_TEXT('fFT_CLIENT_PACK_EDITOR', 'lPayTo', 'по', 'to');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'NUM', 'Номер', 'Number');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'DOC_STATE', 'Проведено', 'Posted');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'SUM_BASE', 'Ціна', 'Price');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'REST_SUM', 'Залишок', 'Rest');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'IS_NONAME', 'Фіскальний', 'Fiscal', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'IS_FP_RETURN', 'Повернено', 'Returned', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_CHECK', 'PRINT_TIME', 'Надруковано', 'Printed');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'PAY_TYPE_ID', 'Вид оплати', 'Pay type');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DOC_TYPE_ID', 'Напрям', 'Direction');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'SUM_', 'Сума', 'Sum');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'REST_SUM', 'Залишок', 'Rest');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'DOC_STATE', 'Стан', 'State', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'CONTRAGENT_TYPE_ID', 'Тип платника', 'Payer kind', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_PACK_EDITOR', 'frFT_PAYS', 'CONTRAGENT_ID', 'Платник', 'Payer', 0);
execute procedure TMP_FC_TEXT('fFT_CHECK_EDITOR', 'fFT_CHECK_EDITOR', 'Чек абонемента', 'Pack cheque');
execute procedure TMP_FC_TEXT('fFT_CHECK_EDITOR', 'lSUM', 'Сума до сплати', 'Sum to pay');
execute procedure TMP_FC_TEXT('fJOR_HT_VAR_PAY', 'fJOR_HT_VAR_PAY', 'Сума оплати', 'Payment sum');

execute procedure TMP_FC_TEXT('fFT_CLIENT_CARD_GROUP_EDITOR', 'fFT_CLIENT_CARD_GROUP_EDITOR', 'Учасники групового абонемента', 'Group pack members');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'ID', 'Код', 'Id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CLIENT_PACK_ID', 'Абонемент', 'Pack', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CLIENT_ID', 'Клієнт (код)', 'Client id', 0);
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'CODE_NAME', 'Учасник', 'Member');
execute procedure TMP_FC_COLUMN('fFT_CLIENT_CARD_GROUP_EDITOR', 'frGroups', 'IS_CURATOR_HID', 'Куратор', 'Curator', 0);

execute procedure TMP_FC_MSG('ftconfirmbeforcheck', 'Дані клієнта змінено. Зберегти їх перед продажем?', 'The client''s data changed. Save them before the sale?');
execute procedure TMP_FC_MSG('confirmdelclientfromftgroup', 'Вивести клієнта з групового абонемента?', 'Take the client out of the group pack?');
execute procedure TMP_FC_MSG('cantaddclientlinq', 'Не вдалося пов''язати клієнтів', 'The clients could not be linked');
execute procedure TMP_FC_MSG('canaddclienttopack', 'Не вдалося додати клієнта до абонемента', 'The client could not be added to the pack');
execute procedure TMP_FC_MSG('keyfromambry', 'Ключ від шафки:', 'Locker key:');
execute procedure TMP_FC_MSG('thiskeyusedcontinue', 'Цей ключ уже видано. Продовжити?', 'This key is already handed out. Continue?');
execute procedure TMP_FC_MSG('clientphonenotfound', 'Клієнта з таким телефоном не знайдено', 'No client has this phone');
execute procedure TMP_FC_MSG('ftpaydocall', 'Усі', 'All');
execute procedure TMP_FC_MSG('ftpaydocin', 'Надходження', 'In');
execute procedure TMP_FC_MSG('ftpaydocout', 'Видача', 'Out');
execute procedure TMP_FC_MSG('paydochaslines', 'Документ оплати вже розподілено', 'The pay document is already spent');
execute procedure TMP_FC_MSG('ftcheckposted', 'Проведений чек не можна видалити', 'A posted cheque cannot be deleted');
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

drop procedure TMP_FC_TEXT;
drop procedure TMP_FC_COLUMN;
drop procedure TMP_FC_MSG;
commit;
