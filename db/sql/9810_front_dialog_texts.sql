/* The front's cheque split, excise stamp, certificate and code windows in both languages. */
set term ^ ;
create procedure TMP_FRONT_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_FRONT_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'fFRONT_DIV_CHEQUE', 'Поділ чека', 'Div cheque');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lChequeC', 'Чек', 'Cheque');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lClientC', 'Клієнт', 'Client');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lTableC', 'Стіл', 'Table');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lWaiterC', 'Офіціант', 'Waiter');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lSumC', 'Сума', 'Sum');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lChequeT', 'Чек', 'Cheque');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lClientT', 'Клієнт', 'Client');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lTableT', 'Стіл', 'Table');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lWaiterT', 'Офіціант', 'Waiter');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'lSumT', 'Сума', 'Sum');
execute procedure TMP_FRONT_TEXT('fFRONT_DIV_CHEQUE', 'btExit', 'Вихід', 'Exit');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'fFRONT_EXCISES_EDITOR', 'Акцизні марки', 'Excise stamps');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'lBarcode', 'Акцизна марка', 'Excise stamp');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'btAddExcise', 'Додати', 'Add');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'btRemoveExcise', 'Вилучити', 'Remove');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'btClearOllCodes', 'Очистити все', 'Clear all');
execute procedure TMP_FRONT_TEXT('fFRONT_EXCISES_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_FRONT_TEXT('fFRONT_CHECK_CERTIFICATES', 'fFRONT_CHECK_CERTIFICATES', 'Сертифікати', 'Certificates');
execute procedure TMP_FRONT_TEXT('fFRONT_CHECK_CERTIFICATES', 'lBarcode', 'Код сертифіката', 'Certificate code');
execute procedure TMP_FRONT_TEXT('fFRONT_CHECK_CERTIFICATES', 'btClearOllCodes', 'Очистити все', 'Clear all');
execute procedure TMP_FRONT_TEXT('fFRONT_CHECK_CERTIFICATES', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_FRONT_TEXT('fENTER_CODE', 'fENTER_CODE', 'Введіть код', 'Enter code');
execute procedure TMP_FRONT_TEXT('fENTER_CODE', 'btHandEnterCode', 'Ввести', 'Enter');
execute procedure TMP_FRONT_COLUMN('fFRONT_EXCISES_EDITOR', 'frExcises', 'EXCISE_BARCODE', 'Акцизна марка', 'Excise stamp');
execute procedure TMP_FRONT_COLUMN('fFRONT_EXCISES_EDITOR', 'frExcises', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_FRONT_COLUMN('fFRONT_EXCISES_EDITOR', 'frExcises', 'IS_DEL', 'Видалити', 'Delete');
execute procedure TMP_FRONT_COLUMN('fFRONT_CHECK_CERTIFICATES', 'frCheckCertificates', 'BARCODE', 'Сертифікат', 'Certificate');
execute procedure TMP_FRONT_COLUMN('fFRONT_CHECK_CERTIFICATES', 'frCheckCertificates', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_FRONT_COLUMN('fFRONT_CHECK_CERTIFICATES', 'frCheckCertificates', 'SUM_ROW', 'Сума', 'Sum');
execute procedure TMP_FRONT_COLUMN('fFRONT_CHECK_CERTIFICATES', 'frCheckCertificates', 'IS_DEL', 'Видалити', 'Delete');
drop procedure TMP_FRONT_TEXT;
drop procedure TMP_FRONT_COLUMN;
commit;
