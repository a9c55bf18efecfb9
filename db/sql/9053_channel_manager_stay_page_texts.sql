/* The texts of the channel-manager page of the reservation line editor. */
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsTravelLine', 'Менеджер каналів', 'Channel manager');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lUNIQUEID', 'Код бронювання', 'Booking id');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lUNIQUEID_EX', 'Код бронювання в каналі',
    'Channel''s booking id');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCONTEXT_ID', 'Канал', 'Channel');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lGUARANTEECODE', 'Гарантія', 'Guarantee');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lBOOKINGCHANNEL', 'Канал продажу', 'Booking channel');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTravellineServiceSum', 'Послуги номера',
    'Services of the room');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTravelLineGroupServiceSum', 'Послуги групи',
    'Services of the group');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTravelLiveLeavingSum', 'Проживання', 'Accommodation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTravelLineTotalSum', 'Разом', 'Total');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'TEXT_', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'DATE_FROM', 'З дати', 'From');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'QUANTITY', 'Кількість', 'Quantity');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'DURATION', 'Тривалість', 'Duration');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 'IS_GROUP', 'Для групи', 'For the group');
commit;
