/* The scale catalogue of a workstation and the scale editor's group links; the goods and
   price-list catalogues' trees for the group pickers. Columns of the scale row as the
   editor binds them: the flags and the prefix under the editor's field names. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SCALES', 'frScales', 1,
'select S.ID, S.NAME, decode(S.MODEL, 0, ''CAS AP, AD, ER, DB'', 1, ''CAS LP-15 (serial port)'', 2, ''ВТА-60/15-5-А'', 3, ''Cas ER without dll'', 4, ''DIGI DS-788'', 5, ''Gercules P'', 6, ''Shtrih-M (Ethernet)'', 7, ''Mettler Toledo TIGER 15-D'', 8, ''CL5000J'', 9, ''BH-60-1D-A'', 10, ''BDU150C'', 11, ''DIGI DS-700E'', 12, ''JADEVER JPL-N-15 LED'', 13, ''ICS_NT'', 14, ''DIGI SM-300'', 15, ''DIGI DS 782'', 16, ''MK-TB21'', 17, ''Magellan 9300i'', 18, ''CAS LP-15 (Ethernter)'') as MODEL_NAME, S.WS_ID, S.MODEL, S.COM_PORT, S.IP, S.PORT, S.CLEAR_GOODS_BEFORE as IS_CLEAR_GOODS_BEFORE, S.SEND_DAY_MAX as IS_SEND_DAY_MAX, S.ADDITIONAL_PARAM_1 as ADDITIONAL_PARAM_1_ID, S.LINE_LENGTH, S.CONNECT_PASSWORD from DIC_SCALES S where S.WS_ID = :ID order by S.NAME, S.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SCALES', 'frScales', 2,
'insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT, IP, PORT, CLEAR_GOODS_BEFORE, SEND_DAY_MAX, ADDITIONAL_PARAM_1, LINE_LENGTH, CONNECT_PASSWORD) values (:ID, :NAME, :WS_ID, coalesce(:MODEL, 0), :COM_PORT, :IP, :PORT, :IS_CLEAR_GOODS_BEFORE, :IS_SEND_DAY_MAX, :ADDITIONAL_PARAM_1_ID, :LINE_LENGTH, coalesce(:CONNECT_PASSWORD, ''3928''))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SCALES', 'frScales', 3,
'update DIC_SCALES set NAME = :NAME, WS_ID = :WS_ID, MODEL = coalesce(:MODEL, 0), COM_PORT = :COM_PORT, IP = :IP, PORT = :PORT, CLEAR_GOODS_BEFORE = :IS_CLEAR_GOODS_BEFORE, SEND_DAY_MAX = :IS_SEND_DAY_MAX, ADDITIONAL_PARAM_1 = :ADDITIONAL_PARAM_1_ID, LINE_LENGTH = :LINE_LENGTH, CONNECT_PASSWORD = coalesce(:CONNECT_PASSWORD, ''3928'') where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SCALES', 'frScales', 4,
'delete from DIC_SCALES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_SCALES', 'frScales', 5,
'select S.ID, S.NAME, decode(S.MODEL, 0, ''CAS AP, AD, ER, DB'', 1, ''CAS LP-15 (serial port)'', 2, ''ВТА-60/15-5-А'', 3, ''Cas ER without dll'', 4, ''DIGI DS-788'', 5, ''Gercules P'', 6, ''Shtrih-M (Ethernet)'', 7, ''Mettler Toledo TIGER 15-D'', 8, ''CL5000J'', 9, ''BH-60-1D-A'', 10, ''BDU150C'', 11, ''DIGI DS-700E'', 12, ''JADEVER JPL-N-15 LED'', 13, ''ICS_NT'', 14, ''DIGI SM-300'', 15, ''DIGI DS 782'', 16, ''MK-TB21'', 17, ''Magellan 9300i'', 18, ''CAS LP-15 (Ethernter)'') as MODEL_NAME, S.WS_ID, S.MODEL, S.COM_PORT, S.IP, S.PORT, S.CLEAR_GOODS_BEFORE as IS_CLEAR_GOODS_BEFORE, S.SEND_DAY_MAX as IS_SEND_DAY_MAX, S.ADDITIONAL_PARAM_1 as ADDITIONAL_PARAM_1_ID, S.LINE_LENGTH, S.CONNECT_PASSWORD from DIC_SCALES S where S.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSCALES_EDITOR', 'frGroup', 1,
'select SG.ID, SG.SCALE_ID, SG.PRICE_LIST_GRP_ID, SG.GOODS_GRP_ID, iif(SG.PRICE_LIST_GRP_ID is null, ''Goods'', ''PriceList'') as GROUP_TYPE, coalesce(PG.NAME, GG.NAME) as NAME from DIC_SCALES_GRP SG left join DIC_PRICE_LIST_GRP PG on PG.ID = SG.PRICE_LIST_GRP_ID left join DIC_GOODS_GRP GG on GG.ID = SG.GOODS_GRP_ID where SG.SCALE_ID = :SCALE_ID order by 5, 6');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSCALES_EDITOR', 'frGroup', 2,
'insert into DIC_SCALES_GRP (ID, SCALE_ID, PRICE_LIST_GRP_ID, GOODS_GRP_ID) values (next value for GEN_DIC_SCALES_GRP_ID, :SCALE_ID, :PRICE_LIST_GRP_ID, :GOODS_GRP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSCALES_EDITOR', 'frGroup', 4,
'delete from DIC_SCALES_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSCALES_EDITOR', 'frGroup', 5,
'select SG.ID, SG.SCALE_ID, SG.PRICE_LIST_GRP_ID, SG.GOODS_GRP_ID, iif(SG.PRICE_LIST_GRP_ID is null, ''Goods'', ''PriceList'') as GROUP_TYPE, coalesce(PG.NAME, GG.NAME) as NAME from DIC_SCALES_GRP SG left join DIC_PRICE_LIST_GRP PG on PG.ID = SG.PRICE_LIST_GRP_ID left join DIC_GOODS_GRP GG on GG.ID = SG.GOODS_GRP_ID where SG.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 1,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_GOODS_GRP order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 2,
'insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 3,
'update DIC_GOODS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 4,
'delete from DIC_GOODS_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frTree', 5,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_GOODS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 1,
'select ID, GRP_ID, NAME from DIC_GOODS where GRP_ID = :ID order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS', 'frMaster', 5,
'select ID, GRP_ID, NAME from DIC_GOODS where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 1,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_PRICE_LIST_GRP order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 2,
'insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 3,
'update DIC_PRICE_LIST_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 4,
'delete from DIC_PRICE_LIST_GRP where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frTree', 5,
'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER from DIC_PRICE_LIST_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 1,
'select PL.ID, PL.GRP_ID, G.NAME from DIC_PRICE_LIST PL left join DIC_GOODS G on G.ID = PL.GOODS_ID where PL.GRP_ID = :ID order by G.NAME, PL.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frMaster', 5,
'select PL.ID, PL.GRP_ID, G.NAME from DIC_PRICE_LIST PL left join DIC_GOODS G on G.ID = PL.GOODS_ID where PL.ID = :ID');
commit;

/* Captions of the windows. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_SCALES', 'fDIC_SCALES', 'Ваги') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_SCALES', 'fDIC_SCALES', 'Scales') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'fSCALES_EDITOR', 'Ваги') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'fSCALES_EDITOR', 'Scale') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lModel', 'Модель') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lModel', 'Model') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lNAME', 'Назва') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lNAME', 'Name') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lComPortNum', 'Номер COM-порту') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lComPortNum', 'Com port num') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lIP', 'IP') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lIP', 'IP') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lPort', 'Порт') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lPort', 'Port') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lConnectPassword', 'Пароль') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lConnectPassword', 'Password') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'cbClearGoodsBefore', 'Очистити товари перед вивантаженням') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'cbClearGoodsBefore', 'Clear goods before') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'cbSendDayMax', 'Передавати термін придатності') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'cbSendDayMax', 'Send shelf life') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'lLineLength', 'Довжина рядка назви') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'lLineLength', 'Line length') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'acAddGoodsGroup', 'Група товарів') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'acAddGoodsGroup', 'Goods group') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSCALES_EDITOR', 'acAddPLGroup', 'Група прайс-листа') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSCALES_EDITOR', 'acAddPLGroup', 'Price-list group') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_GOODS', 'fDIC_GOODS', 'Товари') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_GOODS', 'fDIC_GOODS', 'Goods') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_PRICE_LIST', 'fDIC_PRICE_LIST', 'Прайс-лист') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_PRICE_LIST', 'fDIC_PRICE_LIST', 'Price list') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_SCALES', 'frScales', 'NAME', 'Назва');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_SCALES', 'frScales', 'NAME', 'Name');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_SCALES', 'frScales', 'MODEL_NAME', 'Модель');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_SCALES', 'frScales', 'MODEL_NAME', 'Model');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_SCALES', 'frScales', 'COM_PORT', 'COM-порт');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_SCALES', 'frScales', 'COM_PORT', 'COM port');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_SCALES', 'frScales', 'IP', 'IP');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_SCALES', 'frScales', 'IP', 'IP');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fDIC_SCALES', 'frScales', 'PORT', 'Порт');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fDIC_SCALES', 'frScales', 'PORT', 'Port');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSCALES_EDITOR', 'frGroup', 'GROUP_TYPE', 'Вид групи');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSCALES_EDITOR', 'frGroup', 'GROUP_TYPE', 'Group kind');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fSCALES_EDITOR', 'frGroup', 'NAME', 'Група');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fSCALES_EDITOR', 'frGroup', 'NAME', 'Group');

/* Keys, settings shown in the editor only, and the password are not listed. */
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'WS_ID', 'WS_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'WS_ID', 'WS_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'MODEL', 'MODEL', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'MODEL', 'MODEL', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'IS_CLEAR_GOODS_BEFORE', 'IS_CLEAR_GOODS_BEFORE', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'IS_CLEAR_GOODS_BEFORE', 'IS_CLEAR_GOODS_BEFORE', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'IS_SEND_DAY_MAX', 'IS_SEND_DAY_MAX', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'IS_SEND_DAY_MAX', 'IS_SEND_DAY_MAX', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'ADDITIONAL_PARAM_1_ID', 'ADDITIONAL_PARAM_1_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'ADDITIONAL_PARAM_1_ID', 'ADDITIONAL_PARAM_1_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'LINE_LENGTH', 'LINE_LENGTH', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'LINE_LENGTH', 'LINE_LENGTH', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fDIC_SCALES', 'frScales', 'CONNECT_PASSWORD', 'CONNECT_PASSWORD', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fDIC_SCALES', 'frScales', 'CONNECT_PASSWORD', 'CONNECT_PASSWORD', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSCALES_EDITOR', 'frGroup', 'SCALE_ID', 'SCALE_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSCALES_EDITOR', 'frGroup', 'SCALE_ID', 'SCALE_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSCALES_EDITOR', 'frGroup', 'PRICE_LIST_GRP_ID', 'PRICE_LIST_GRP_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSCALES_EDITOR', 'frGroup', 'PRICE_LIST_GRP_ID', 'PRICE_LIST_GRP_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fSCALES_EDITOR', 'frGroup', 'GOODS_GRP_ID', 'GOODS_GRP_ID', 0);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fSCALES_EDITOR', 'frGroup', 'GOODS_GRP_ID', 'GOODS_GRP_ID', 0);
commit;

