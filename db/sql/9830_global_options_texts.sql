/* The global options' own title, the fiscal devices' columns, the PPD lists' captions and
   the choices of two drop-down lists, in both languages. */
set term ^ ;
create procedure TMP_GO_TEXT (CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, 'fGLOBAL_OPTIONS', :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, 'fGLOBAL_OPTIONS', :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_GO_ITEMS (CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
        values (1, 'fGLOBAL_OPTIONS', :CONTROL_NAME, replace(:UK, '|', ascii_char(13) || ascii_char(10)))
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
        values (2, 'fGLOBAL_OPTIONS', :CONTROL_NAME, replace(:EN, '|', ascii_char(13) || ascii_char(10)))
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_GO_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, 'fGLOBAL_OPTIONS', 'frFiscals', :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, 'fGLOBAL_OPTIONS', 'frFiscals', :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_GO_TEXT('fGLOBAL_OPTIONS', 'Глобальні налаштування', 'Global options');
execute procedure TMP_GO_TEXT('frPPDCaption', 'Каси', 'Cash registers');
execute procedure TMP_GO_TEXT('frSubdivPedCaption', 'Відділи підрозділів', 'Departments of the subdivisions');
execute procedure TMP_GO_ITEMS('TL_DEF_PAY_TYPE', 'картка|безготівковий розрахунок|', 'card|bank|');
execute procedure TMP_GO_ITEMS('INVENTORY_COMPENSATION_PRICE', 'Остання прихідна ціна|Нуль|', 'Last incoming price|Zero|');
execute procedure TMP_GO_COLUMN('CALC_REST', 'Рахувати решту', 'Calculate the change');
execute procedure TMP_GO_COLUMN('INDICATOR', 'Індикатор', 'Indicator');
execute procedure TMP_GO_COLUMN('TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure TMP_GO_COLUMN('HEADER', 'Заголовок чека', 'Header');
execute procedure TMP_GO_COLUMN('FOOTER', 'Підвал чека', 'Footer');
execute procedure TMP_GO_COLUMN('LOGIN', 'Логін', 'Login');
drop procedure TMP_GO_TEXT;
drop procedure TMP_GO_ITEMS;
drop procedure TMP_GO_COLUMN;
commit;
