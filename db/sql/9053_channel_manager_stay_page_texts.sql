/* The texts of the channel-manager page of the reservation line editor. */
set term ^ ;
create procedure TMP_9053_TEXT (CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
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
execute procedure TMP_9053_TEXT('tsTravelLine', 'Менеджер каналів', 'Channel manager');
execute procedure TMP_9053_TEXT('lUNIQUEID', 'Код бронювання', 'Booking id');
execute procedure TMP_9053_TEXT('lUNIQUEID_EX', 'Код бронювання в каналі', 'Channel''s booking id');
execute procedure TMP_9053_TEXT('lCONTEXT_ID', 'Канал', 'Channel');
execute procedure TMP_9053_TEXT('lGUARANTEECODE', 'Гарантія', 'Guarantee');
execute procedure TMP_9053_TEXT('lBOOKINGCHANNEL', 'Канал продажу', 'Booking channel');
execute procedure TMP_9053_TEXT('lTravellineServiceSum', 'Послуги номера', 'Services of the room');
execute procedure TMP_9053_TEXT('lTravelLineGroupServiceSum', 'Послуги групи', 'Services of the group');
execute procedure TMP_9053_TEXT('lTravelLiveLeavingSum', 'Проживання', 'Accommodation');
execute procedure TMP_9053_TEXT('lTravelLineTotalSum', 'Разом', 'Total');
execute procedure TMP_9053_COLUMN('NAME', 'Послуга', 'Service');
execute procedure TMP_9053_COLUMN('TEXT_', 'Опис', 'Description');
execute procedure TMP_9053_COLUMN('DATE_FROM', 'З дати', 'From');
execute procedure TMP_9053_COLUMN('QUANTITY', 'Кількість', 'Quantity');
execute procedure TMP_9053_COLUMN('DURATION', 'Тривалість', 'Duration');
execute procedure TMP_9053_COLUMN('SUM_', 'Сума', 'Sum');
execute procedure TMP_9053_COLUMN('IS_GROUP', 'Для групи', 'For the group');
commit;
drop procedure TMP_9053_TEXT;
drop procedure TMP_9053_COLUMN;
commit;
