/* The texts of the hotel's catalogues and room card. */
set term ^ ;
create procedure TMP_HT_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_HT_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_HT_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

/* The labels of the room card, and the outcome of a sale opened or closed at the channel
   manager. */
execute procedure TMP_HT_MSG('categ', 'Категорія', 'Category');
execute procedure TMP_HT_MSG('corpus', 'Корпус', 'Corpus');
execute procedure TMP_HT_MSG('feat_list', 'Зручності', 'Features');
execute procedure TMP_HT_MSG('floor', 'Поверх', 'Floor');
execute procedure TMP_HT_MSG('room', 'Номер', 'Room');
execute procedure TMP_HT_MSG('percent', 'Відсоток', 'Percent');
execute procedure TMP_HT_MSG('sum', 'Сума', 'Sum');
execute procedure TMP_HT_MSG('tlavailablesended', 'Дані надіслано менеджеру каналів', 'Sent to the channel manager');
execute procedure TMP_HT_MSG('tlavailablenotsended', 'Дані не надіслано менеджеру каналів: подробиці в теці TravelLineLog',
    'Not sent to the channel manager: see the folder TravelLineLog');

execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND', 'fDIC_ROOMS_FUND', 'Номерний фонд', 'Room fund');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND', 'acRoomCard', 'Картка номера', 'Room card');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_GRP_EDITOR', 'fDIC_ROOMS_FUND_GRP_EDITOR', 'Корпус', 'Building');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_GRP_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_GRP_EDITOR', 'lAddr', 'Адреса', 'Address');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'fDIC_ROOMS_FUND_EDITOR', 'Номер', 'Room');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lFloor', 'Поверх', 'Floor');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lCategory', 'Категорія', 'Category');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lPhone', 'Телефон', 'Phone');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lNN_SORT', 'Порядок', 'Order');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lFeat', 'Зручності', 'Features');
execute procedure TMP_HT_TEXT('fDIC_ROOMS_FUND_EDITOR', 'lPhotoMat', 'Фото', 'Photos');
execute procedure TMP_HT_TEXT('fDIC_FLOOR', 'fDIC_FLOOR', 'Поверхи', 'Floors');
execute procedure TMP_HT_TEXT('fDIC_FLOOR_EDITOR', 'fDIC_FLOOR_EDITOR', 'Поверх', 'Floor');
execute procedure TMP_HT_TEXT('fDIC_FLOOR_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_HT_TEXT('fDIC_FLOOR_EDITOR', 'lFLOOR', 'Номер поверху', 'Number');
execute procedure TMP_HT_TEXT('fDIC_FLOOR_EDITOR', 'lSUBDIV', 'Підрозділ', 'Subdivision');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT', 'fDIC_ROOM_CAT', 'Категорії номерів', 'Room categories');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT', 'acSetColor', 'Колір...', 'Colour...');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT', 'acTLStartSeling', 'Відкрити продаж', 'Open the sale');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT', 'acTLStopSeling', 'Закрити продаж', 'Close the sale');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT_EDITOR', 'fDIC_ROOM_CAT_EDITOR', 'Категорія номера', 'Room category');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT_EDITOR', 'lMAX_BASE', 'Основних місць', 'Base places');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT_EDITOR', 'lMAX_ADD', 'Додаткових місць', 'Extra places');
execute procedure TMP_HT_TEXT('fDIC_ROOM_CAT_EDITOR', 'lCOLOR', 'Колір', 'Colour');
execute procedure TMP_HT_TEXT('fDIC_ROOM_FEAT', 'fDIC_ROOM_FEAT', 'Зручності номерів', 'Room features');
execute procedure TMP_HT_TEXT('fDIC_VISIT', 'fDIC_VISIT', 'Мети візиту', 'Visit purposes');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'fDIC_VISIT_EDITOR_EX', 'Мета візиту', 'Visit purpose');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'lNAME', 'Назва', 'Name');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'cbIS_TOURIST_FEE', 'Туристичний збір', 'Tourist Fee');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'lTOURIST_TYPE_ID', 'Збір задано як', 'Fee given as');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'lTOURSIT_SUM_PERCENT', 'Відсоток або сума', 'Percent or sum');
execute procedure TMP_HT_TEXT('fDIC_VISIT_EDITOR_EX', 'cbIS_USE_PERSON_CNT', 'Враховувати кількість осіб', 'Use person count');
execute procedure TMP_HT_TEXT('fDIC_RESERV_GUARANTS', 'fDIC_RESERV_GUARANTS', 'Гарантії бронювання', 'Reservation guarantees');

execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'NAME', 'Номер', 'Room');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'FLOOR_NAME', 'Поверх', 'Floor');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'CATEG_NAME', 'Категорія', 'Category');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'PHONE', 'Телефон', 'Phone');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'NN_SORT', 'Порядок', 'Order');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frMaster', 'IS_CLEAN', 'Прибрано', 'Clean');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND', 'frTree', 'NAME', 'Корпус', 'Building');
execute procedure TMP_HT_COLUMN('fDIC_FLOOR', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_HT_COLUMN('fDIC_FLOOR', 'frMaster', 'FLOOR_', 'Номер поверху', 'Number');
execute procedure TMP_HT_COLUMN('fDIC_FLOOR', 'frMaster', 'SUBDIV_NAME', 'Підрозділ', 'Subdivision');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'MAX_BASE', 'Основних місць', 'Base places');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'MAX_ADD', 'Додаткових місць', 'Extra places');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'COLOR', 'Колір', 'Colour');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'CLEAN_INTERVAL', 'Прибирання, днів', 'Cleaning, days');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'IS_OUTSIDE', 'Менеджер каналів', 'Channel manager');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'ROOMTYPECODE', 'Код типу', 'Room type code');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_CAT', 'frMaster', 'IS_STARTED', 'Продаж відкрито', 'Sale open');
execute procedure TMP_HT_COLUMN('fDIC_ROOM_FEAT', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_HT_COLUMN('fDIC_VISIT', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_HT_COLUMN('fDIC_VISIT', 'frMaster', 'IS_TOURIST_FEE', 'Туристичний збір', 'Tourist fee');
execute procedure TMP_HT_COLUMN('fDIC_VISIT', 'frMaster', 'TOURIST_TYPE_ID', 'Вид збору', 'Fee kind');
execute procedure TMP_HT_COLUMN('fDIC_VISIT', 'frMaster', 'TOURSIT_SUM_PERCENT', 'Відсоток або сума', 'Percent or sum');
execute procedure TMP_HT_COLUMN('fDIC_VISIT', 'frMaster', 'IS_USE_PERSON_CNT', 'На особу', 'Per person');
execute procedure TMP_HT_COLUMN('fDIC_RESERV_GUARANTS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND_EDITOR', 'dbgFeat', 'NAME', 'Зручність', 'Feature');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 'DATE_', 'Дата', 'Date');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 'DESCR', 'Опис', 'Description');
execute procedure TMP_HT_COLUMN('fDIC_ROOMS_FUND_EDITOR', 'dbgPhotoMat', 'PHOTO', 'Фото', 'Photo');
commit;
drop procedure TMP_HT_TEXT;
drop procedure TMP_HT_COLUMN;
drop procedure TMP_HT_MSG;
commit;

