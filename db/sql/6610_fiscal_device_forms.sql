/* The catalogue of fiscal devices: its list with the columns the device editor binds, the
   statements that write a row, and the menu text. The device's password is edited in the
   editor only and never listed. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCFG_FISCALS', 'frFiscals', 1,
'select F.ID, F.NAME, decode(F.FISCAL_TYPE_ID, 1, ''MINI-FP6'', 2, ''MINI-FP(.01)'', 3, ''Maria-301'', 4, ''Excellio FPU-550'', 5, ''IKS-483LT'', 6, ''Mini500'', 7, ''Datecs FP-3141T'', 8, ''MINI-FP81'', 9, ''MINI-FP54'', 10, ''ExellioFPU550 NewDriver'', 11, ''UniversalDriver'', 12, ''Viking p-10'', 13, ''Viking p-20'', 14, ''EMAP-TEMPO-3'', 15, ''MG-T787TL'', 16, ''CheckBox'', 17, ''PosnetXL2Online'', 99, ''KelvoFiscalService'') as FISCAL_TYPE_NAME, F.FISCAL_TYPE_ID, F.FISCAL_SUBTYPE, F.COM_NUM, F.BR_ID, F.IP, F.PORT, F.LOGIN, F.PASS, F.USE_TCP, F.HEADER, F.FOOTER, F.CREDIT_ID, F.KFP_BANK_PAY_ID, F.CERT_PAY_ID, F.UNIVERSAL_FISCAL_TYPE_ID, F.SERVICE_HOST, F.SERVICE_PORT, F.INDICATOR, F.TIME_RANGE, F.CALC_REST from CFG_FISCALS F order by F.NAME, F.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCFG_FISCALS', 'frFiscals', 2,
'insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, FISCAL_SUBTYPE, COM_NUM, BR_ID, IP, PORT, LOGIN, PASS, USE_TCP, HEADER, FOOTER, CREDIT_ID, KFP_BANK_PAY_ID, CERT_PAY_ID, UNIVERSAL_FISCAL_TYPE_ID, SERVICE_HOST, SERVICE_PORT, INDICATOR, TIME_RANGE, CALC_REST) values (:ID, :NAME, :FISCAL_TYPE_ID, :FISCAL_SUBTYPE, :COM_NUM, :BR_ID, :IP, :PORT, :LOGIN, :PASS, coalesce(:USE_TCP, 0), :HEADER, :FOOTER, :CREDIT_ID, :KFP_BANK_PAY_ID, :CERT_PAY_ID, :UNIVERSAL_FISCAL_TYPE_ID, :SERVICE_HOST, :SERVICE_PORT, :INDICATOR, :TIME_RANGE, :CALC_REST)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCFG_FISCALS', 'frFiscals', 3,
'update CFG_FISCALS set NAME = :NAME, FISCAL_TYPE_ID = :FISCAL_TYPE_ID, FISCAL_SUBTYPE = :FISCAL_SUBTYPE, COM_NUM = :COM_NUM, BR_ID = :BR_ID, IP = :IP, PORT = :PORT, LOGIN = :LOGIN, PASS = :PASS, USE_TCP = coalesce(:USE_TCP, 0), HEADER = :HEADER, FOOTER = :FOOTER, CREDIT_ID = :CREDIT_ID, KFP_BANK_PAY_ID = :KFP_BANK_PAY_ID, CERT_PAY_ID = :CERT_PAY_ID, UNIVERSAL_FISCAL_TYPE_ID = :UNIVERSAL_FISCAL_TYPE_ID, SERVICE_HOST = :SERVICE_HOST, SERVICE_PORT = :SERVICE_PORT, INDICATOR = :INDICATOR, TIME_RANGE = :TIME_RANGE, CALC_REST = :CALC_REST where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCFG_FISCALS', 'frFiscals', 4,
'delete from CFG_FISCALS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCFG_FISCALS', 'frFiscals', 5,
'select F.ID, F.NAME, decode(F.FISCAL_TYPE_ID, 1, ''MINI-FP6'', 2, ''MINI-FP(.01)'', 3, ''Maria-301'', 4, ''Excellio FPU-550'', 5, ''IKS-483LT'', 6, ''Mini500'', 7, ''Datecs FP-3141T'', 8, ''MINI-FP81'', 9, ''MINI-FP54'', 10, ''ExellioFPU550 NewDriver'', 11, ''UniversalDriver'', 12, ''Viking p-10'', 13, ''Viking p-20'', 14, ''EMAP-TEMPO-3'', 15, ''MG-T787TL'', 16, ''CheckBox'', 17, ''PosnetXL2Online'', 99, ''KelvoFiscalService'') as FISCAL_TYPE_NAME, F.FISCAL_TYPE_ID, F.FISCAL_SUBTYPE, F.COM_NUM, F.BR_ID, F.IP, F.PORT, F.LOGIN, F.PASS, F.USE_TCP, F.HEADER, F.FOOTER, F.CREDIT_ID, F.KFP_BANK_PAY_ID, F.CERT_PAY_ID, F.UNIVERSAL_FISCAL_TYPE_ID, F.SERVICE_HOST, F.SERVICE_PORT, F.INDICATOR, F.TIME_RANGE, F.CALC_REST from CFG_FISCALS F where F.ID = :ID');

/* The list shows the name, the type and the address; the rest is the editor's. */
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
    select L.ID, 'fCFG_FISCALS', 'frFiscals', C.NAME, C.NAME, 0 from LNG_LANGUAGES L
    cross join (select 'FISCAL_TYPE_ID' as NAME from RDB$DATABASE union all select 'FISCAL_SUBTYPE' from RDB$DATABASE
                union all select 'BR_ID' from RDB$DATABASE union all select 'LOGIN' from RDB$DATABASE
                union all select 'PASS' from RDB$DATABASE union all select 'USE_TCP' from RDB$DATABASE
                union all select 'HEADER' from RDB$DATABASE union all select 'FOOTER' from RDB$DATABASE
                union all select 'CREDIT_ID' from RDB$DATABASE union all select 'KFP_BANK_PAY_ID' from RDB$DATABASE
                union all select 'CERT_PAY_ID' from RDB$DATABASE union all select 'UNIVERSAL_FISCAL_TYPE_ID' from RDB$DATABASE
                union all select 'SERVICE_HOST' from RDB$DATABASE union all select 'SERVICE_PORT' from RDB$DATABASE
                union all select 'INDICATOR' from RDB$DATABASE union all select 'TIME_RANGE' from RDB$DATABASE
                union all select 'CALC_REST' from RDB$DATABASE) C
     where L.ID in (1, 2);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fCFG_FISCALS', 'frFiscals', 'NAME', 'Назва', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fCFG_FISCALS', 'frFiscals', 'NAME', 'Name', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fCFG_FISCALS', 'frFiscals', 'FISCAL_TYPE_NAME', 'Тип', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fCFG_FISCALS', 'frFiscals', 'FISCAL_TYPE_NAME', 'Type', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fCFG_FISCALS', 'frFiscals', 'COM_NUM', 'Порт', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fCFG_FISCALS', 'frFiscals', 'COM_NUM', 'Port', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fCFG_FISCALS', 'frFiscals', 'IP', 'Адреса', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fCFG_FISCALS', 'frFiscals', 'IP', 'Address', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fCFG_FISCALS', 'frFiscals', 'PORT', 'Порт TCP', 1);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fCFG_FISCALS', 'frFiscals', 'PORT', 'TCP port', 1);

insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fMain', 'acCFG_FISCALS', 'Фіскальні реєстратори');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fMain', 'acCFG_FISCALS', 'Fiscal devices');
commit;
