/* The print settings of a workstation in its options window: the printers a
   workstation reported, the grid's statements (the table's REP_TYPE and USE_DEF_PRINTER
   stand as REP_TYPE_ID and IS_USE_DEF_PRINTER), their column titles and the editor's
   message. */
set term ^ ;
/* The printers the computer of a workstation reported of itself. */
create or alter procedure HARDWARE_SNAPSHOT_GET (WS_ID bigint)
returns (NAME varchar(250))
as
begin
    for select H.PRINTER from SYS_HARDWARE_SNAPSHOT H join SEC_WORKSTATIONS W on W.HARD_ID = H.HARD_ID
         where W.ID = :WS_ID order by H.PRINTER into :NAME do
        suspend;
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPrintSetting', 1,
'select P.ID, P.WS_ID, P.REP_TYPE as REP_TYPE_ID, decode(P.REP_TYPE, 0, ''cheque (restaurant)'', 1, ''precheque (restaurant)'', 2, ''order (restaurant)'', 3, ''refuse (restaurant)'', 4, ''hotel cheque'', 6, ''close shift subdiv'', 7, ''return cheque (restaurant)'', 8, ''fitnes check'', 9, ''hotel email check'', 10, ''sticker'', 11, ''hotelorder'', 12, ''invoice for payment'', 13, ''hotel invoice for reserv'', 14, ''hotel reserv'', 15, ''hotel client card'', 16, ''hotelcleaning'') as REP_TYPE_NAME, P.REP_ID, R.NAME as REP_NAME, P.PRINTER_NAME, P.USE_DEF_PRINTER as IS_USE_DEF_PRINTER, P.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, P.IS_MATRIX, P.FILE_NAME, P.MTR_BIT_MASK, P.MTR_SCALE_X, P.MTR_SCALE_Y, P.SETTINGS_TYPE_ID, P.MODEL_ID, P.PORT_ID, P.PAPER_ID, P.CHARSET_ID, P.ADDRESS from CFG_PRINT_SETTINGS P left join REP_REPORTS R on R.ID = P.REP_ID left join DIC_SUBDIVISION S on S.ID = P.SUBDIVISION_ID where P.WS_ID = :ID order by P.REP_TYPE, P.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPrintSetting', 2,
'insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID, IS_MATRIX, FILE_NAME, MTR_BIT_MASK, MTR_SCALE_X, MTR_SCALE_Y, SETTINGS_TYPE_ID, MODEL_ID, PORT_ID, PAPER_ID, CHARSET_ID, ADDRESS) values (:ID, :WS_ID, coalesce(:REP_TYPE_ID, 0), :REP_ID, :PRINTER_NAME, coalesce(:IS_USE_DEF_PRINTER, 0), :SUBDIVISION_ID, coalesce(:IS_MATRIX, 0), :FILE_NAME, coalesce(:MTR_BIT_MASK, 0), coalesce(cast(:MTR_SCALE_X as numeric(15, 4)), 1), coalesce(cast(:MTR_SCALE_Y as numeric(15, 4)), 1), :SETTINGS_TYPE_ID, :MODEL_ID, :PORT_ID, :PAPER_ID, :CHARSET_ID, :ADDRESS)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPrintSetting', 3,
'update CFG_PRINT_SETTINGS set REP_TYPE = coalesce(:REP_TYPE_ID, 0), REP_ID = :REP_ID, PRINTER_NAME = :PRINTER_NAME, USE_DEF_PRINTER = coalesce(:IS_USE_DEF_PRINTER, 0), SUBDIVISION_ID = :SUBDIVISION_ID, IS_MATRIX = coalesce(:IS_MATRIX, 0), FILE_NAME = :FILE_NAME, MTR_BIT_MASK = coalesce(:MTR_BIT_MASK, 0), MTR_SCALE_X = coalesce(cast(:MTR_SCALE_X as numeric(15, 4)), 1), MTR_SCALE_Y = coalesce(cast(:MTR_SCALE_Y as numeric(15, 4)), 1), SETTINGS_TYPE_ID = :SETTINGS_TYPE_ID, MODEL_ID = :MODEL_ID, PORT_ID = :PORT_ID, PAPER_ID = :PAPER_ID, CHARSET_ID = :CHARSET_ID, ADDRESS = :ADDRESS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPrintSetting', 4,
'delete from CFG_PRINT_SETTINGS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frPrintSetting', 5,
'select P.ID, P.WS_ID, P.REP_TYPE as REP_TYPE_ID, decode(P.REP_TYPE, 0, ''cheque (restaurant)'', 1, ''precheque (restaurant)'', 2, ''order (restaurant)'', 3, ''refuse (restaurant)'', 4, ''hotel cheque'', 6, ''close shift subdiv'', 7, ''return cheque (restaurant)'', 8, ''fitnes check'', 9, ''hotel email check'', 10, ''sticker'', 11, ''hotelorder'', 12, ''invoice for payment'', 13, ''hotel invoice for reserv'', 14, ''hotel reserv'', 15, ''hotel client card'', 16, ''hotelcleaning'') as REP_TYPE_NAME, P.REP_ID, R.NAME as REP_NAME, P.PRINTER_NAME, P.USE_DEF_PRINTER as IS_USE_DEF_PRINTER, P.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, P.IS_MATRIX, P.FILE_NAME, P.MTR_BIT_MASK, P.MTR_SCALE_X, P.MTR_SCALE_Y, P.SETTINGS_TYPE_ID, P.MODEL_ID, P.PORT_ID, P.PAPER_ID, P.CHARSET_ID, P.ADDRESS from CFG_PRINT_SETTINGS P left join REP_REPORTS R on R.ID = P.REP_ID left join DIC_SUBDIVISION S on S.ID = P.SUBDIVISION_ID where P.ID = :ID');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'REP_TYPE_NAME', 'Документ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'REP_TYPE_NAME', 'Document', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'REP_NAME', 'Звіт', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'REP_NAME', 'Report', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'PRINTER_NAME', 'Принтер', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'PRINTER_NAME', 'Printer', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'IS_USE_DEF_PRINTER', 'Принтер за замовчуванням', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'IS_USE_DEF_PRINTER', 'Default printer', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'SUBDIVISION_NAME', 'Підрозділ', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'SUBDIVISION_NAME', 'Subdivision', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'IS_MATRIX', 'Матричний', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'IS_MATRIX', 'Matrix', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'FILE_NAME', 'Файл', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'FILE_NAME', 'File', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_BIT_MASK', 'MTR_BIT_MASK', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_BIT_MASK', 'MTR_BIT_MASK', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_SCALE_X', 'MTR_SCALE_X', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_SCALE_X', 'MTR_SCALE_X', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_SCALE_Y', 'MTR_SCALE_Y', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MTR_SCALE_Y', 'MTR_SCALE_Y', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MODEL_ID', 'Модель', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'MODEL_ID', 'Model', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'ADDRESS', 'Адреса', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frPrintSetting', 'ADDRESS', 'Address', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'inputrepid', 'Оберіть звіт') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'inputrepid', 'Choose the report to print') matching (LNG_ID, MSG_ID);
commit;
