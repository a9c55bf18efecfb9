/* The texts of the photos of a reservation line's client on the editor's additional page
   (their statements are the editor's own, with its other lists). */

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'lPhotos', 'Фото гостя') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'lPhotos', 'Photos') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 'CLIENT_ID', 'Код гостя',
    'Guest id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 'DATE_', 'Дата', 'Date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 'PHOTO', 'Фото', 'Photo');
commit;
