/* The front's cheque split, excise stamp, certificate and code windows and the order screen's menus, in both
   languages. */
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
execute procedure TMP_FRONT_TEXT('fFRONT', 'miAssign', 'Видати тимчасову картку', 'Assign temporary card');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miAssignAlways', 'Видати картку', 'Assign card');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miUnassign', 'Забрати картку', 'Take the card back');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miUnassignByClient', 'Забрати картку клієнта', 'Take the client''s card back');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOnTime', 'за часом', 'on time');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOnSum', 'за сумою', 'on sum');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miIncomFromOrg', 'Надходження від організації', 'Income from an organisation');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOutcomToOrg', 'Видача організації', 'Outcome to an organisation');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miIncomFromEmployee', 'Надходження від співробітника', 'Income from an employee');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOutcomToEmployee', 'Видача співробітнику', 'Outcome to an employee');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miIncomFromClient', 'Надходження від клієнта', 'Income from a client');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOutcomToClient', 'Видача клієнту', 'Outcome to a client');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miIncomFromSubdiv', 'Надходження від підрозділу', 'Income from a subdivision');
execute procedure TMP_FRONT_TEXT('fFRONT', 'miOutcomToSubdiv', 'Видача підрозділу', 'Outcome to a subdivision');
execute procedure TMP_FRONT_TEXT('fFRONT_ADMIN', 'miAssign', 'Видати тимчасову картку', 'Assign temporary card');
execute procedure TMP_FRONT_TEXT('fFRONT_ADMIN', 'miAssignAlways', 'Видати картку', 'Assign card');
execute procedure TMP_FRONT_TEXT('fFRONT_ADMIN', 'miUnassign', 'Забрати картку', 'Take the card back');
execute procedure TMP_FRONT_TEXT('fFRONT_ADMIN', 'miUnassignByClient', 'Забрати картку клієнта', 'Take the client''s card back');
drop procedure TMP_FRONT_TEXT;
drop procedure TMP_FRONT_COLUMN;
commit;
