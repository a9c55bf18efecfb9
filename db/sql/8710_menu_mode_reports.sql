/* The reports attached to a menu mode, as the mode editor links and unlinks them: by
   administrators only, inside the editor's transaction. */
set term ^ ;
create procedure SEC_MENU_MODES_REPORT_SET (MEMU_MODE_ID bigint, REPORT_ID bigint, IS_LINKED smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_MENU_MODES_REPORT_SET');
    if (coalesce(IS_LINKED, 0) = 0) then
        delete from SEC_MENU_MODES_REPORTS where MEMU_MODE_ID = :MEMU_MODE_ID and REPORT_ID = :REPORT_ID;
    else
        update or insert into SEC_MENU_MODES_REPORTS (REPORT_ID, MEMU_MODE_ID) values (:REPORT_ID, :MEMU_MODE_ID)
            matching (REPORT_ID, MEMU_MODE_ID);
end^
set term ; ^
commit;

insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSEC_MENU_MODES_EDITOR', 'fSEC_MENU_MODES_EDITOR', 'Режим меню');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSEC_MENU_MODES_EDITOR', 'fSEC_MENU_MODES_EDITOR', 'Menu mode');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'REPORT_ID', 'REPORT_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'REPORT_ID', 'REPORT_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'MEMU_MODE_ID', 'MEMU_MODE_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'MEMU_MODE_ID', 'MEMU_MODE_ID', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'NAME', 'Звіт', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSEC_MENU_MODES_EDITOR', 'frUserRep', 'NAME', 'Report', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
