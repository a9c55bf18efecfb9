/* The texts of the channel-manager page of the reservation line editor. */
set term ^ ;
create procedure TMP_9053_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', :COL_NAME, coalesce(:UK, :COL_NAME), 1)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', :COL_NAME, coalesce(:EN, :UK, :COL_NAME), 1)
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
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
execute procedure TMP_9053_COLUMN('NAME', 'Послуга', 'Service');
execute procedure TMP_9053_COLUMN('TEXT_', 'Опис', 'Description');
execute procedure TMP_9053_COLUMN('DATE_FROM', 'З дати', 'From');
execute procedure TMP_9053_COLUMN('QUANTITY', 'Кількість', 'Quantity');
execute procedure TMP_9053_COLUMN('DURATION', 'Тривалість', 'Duration');
execute procedure TMP_9053_COLUMN('SUM_', 'Сума', 'Sum');
execute procedure TMP_9053_COLUMN('IS_GROUP', 'Для групи', 'For the group');
commit;
drop procedure TMP_9053_COLUMN;
commit;
