/* The global options' own title, the fiscal devices' columns, the PPD lists' captions and
   the choices of two drop-down lists, in both languages. */
set term ^ ;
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
set term ; ^
commit;

execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'fGLOBAL_OPTIONS', 'Глобальні налаштування', 'Global options');
execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'frPPDCaption', 'Каси', 'Cash registers');
execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'frSubdivPedCaption', 'Відділи підрозділів',
    'Departments of the subdivisions');
execute procedure TMP_GO_ITEMS('TL_DEF_PAY_TYPE', 'картка|безготівковий розрахунок|', 'card|bank|');
execute procedure TMP_GO_ITEMS('INVENTORY_COMPENSATION_PRICE', 'Остання прихідна ціна|Нуль|', 'Last incoming price|Zero|');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'CALC_REST', 'Рахувати решту',
    'Calculate the change');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'HEADER', 'Заголовок чека', 'Header');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'FOOTER', 'Підвал чека', 'Footer');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'LOGIN', 'Логін', 'Login');
drop procedure TMP_GO_ITEMS;
commit;
