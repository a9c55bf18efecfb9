/* The texts of the photos of a reservation line's client on the editor's additional page
   (their statements are the editor's own, with its other lists). */

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'lPhotos', 'Фото гостя') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'lPhotos', 'Photos') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
set term ^ ;
create procedure TMP_9196_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_9196_COLUMN('ID', 'Код', 'Id');
execute procedure TMP_9196_COLUMN('CLIENT_ID', 'Код гостя', 'Guest id');
execute procedure TMP_9196_COLUMN('DATE_', 'Дата', 'Date');
execute procedure TMP_9196_COLUMN('DESCR', 'Опис', 'Description');
execute procedure TMP_9196_COLUMN('PHOTO', 'Фото', 'Photo');
commit;
drop procedure TMP_9196_COLUMN;
commit;
