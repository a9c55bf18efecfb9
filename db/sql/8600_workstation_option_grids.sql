/* The grids of the workstation options window that list the workstation's fiscal
   devices, the merchants of its responsibility centres, its custom printer reports and
   its scales; the custom reports themselves (read by the hotel and the fitness desk to
   offer their reports at check-in, check-out and on the schedules). */
create table REP_CUSTOM_REPORTS (
    ID D_ID not null constraint PK_REP_CUSTOM_REPORTS primary key,
    WS_ID D_ID not null
        constraint FK_REP_CUSTOM_REPORTS_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    /* 0 hotel check-in, 1 hotel check-out, 2 fitness schedule, 3 fitness client schedule. */
    REP_TYPE_ID smallint default 0 not null constraint CHK_REP_CUSTOM_REPORTS_TYPE check (REP_TYPE_ID between 0 and 3),
    REP_ID D_ID not null
        constraint FK_REP_CUSTOM_REPORTS_REP references REP_REPORTS (ID) on update cascade on delete cascade
);
create index IDX_REP_CUSTOM_REPORTS_WS on REP_CUSTOM_REPORTS (WS_ID, REP_TYPE_ID);
create generator GEN_REP_CUSTOM_REPORTS_ID;
commit;

/* Custom printer reports; the report under its name in the language of the session's user. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCustomRep', 1,
'select C.ID, C.WS_ID, C.REP_TYPE_ID, decode(C.REP_TYPE_ID, 0, ''In'', 1, ''Out'', 2, ''FTSchedule'', 3, ''FTClientSchedule'') as REP_TYPE_NAME, C.REP_ID, coalesce((select first 1 L.REP_LOCAL_NAME from LNG_REPORTS L join CFG_USER_OPTIONS U on U.LNG_ID = L.LNG_ID join SYS_SESSIONS S on S.USER_ID = U.USER_ID where S.ID = current_connection and upper(L.REP_NAME) = upper(R.NAME)), R.NAME) as REP_NAME from REP_CUSTOM_REPORTS C join REP_REPORTS R on R.ID = C.REP_ID where C.WS_ID = :ID order by C.REP_TYPE_ID, C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCustomRep', 2,
'insert into REP_CUSTOM_REPORTS (ID, WS_ID, REP_TYPE_ID, REP_ID) values (:ID, :WS_ID, coalesce(:REP_TYPE_ID, 0), :REP_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCustomRep', 3,
'update REP_CUSTOM_REPORTS set REP_TYPE_ID = coalesce(:REP_TYPE_ID, 0), REP_ID = :REP_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCustomRep', 4,
'delete from REP_CUSTOM_REPORTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCustomRep', 5,
'select C.ID, C.WS_ID, C.REP_TYPE_ID, decode(C.REP_TYPE_ID, 0, ''In'', 1, ''Out'', 2, ''FTSchedule'', 3, ''FTClientSchedule'') as REP_TYPE_NAME, C.REP_ID, coalesce((select first 1 L.REP_LOCAL_NAME from LNG_REPORTS L join CFG_USER_OPTIONS U on U.LNG_ID = L.LNG_ID join SYS_SESSIONS S on S.USER_ID = U.USER_ID where S.ID = current_connection and upper(L.REP_NAME) = upper(R.NAME)), R.NAME) as REP_NAME from REP_CUSTOM_REPORTS C join REP_REPORTS R on R.ID = C.REP_ID where C.ID = :ID');

/* The fiscal devices of a workstation that prints on several. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frFiscals', 1,
'select W.ID, W.WS_ID, W.FISCAL_DEVICE_ID, F.NAME as FISCAL_DEVICE_NAME from CFG_FISCALS_WORKSTATIONS W left join CFG_FISCALS F on F.ID = W.FISCAL_DEVICE_ID where W.WS_ID = :ID order by W.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frFiscals', 2,
'insert into CFG_FISCALS_WORKSTATIONS (ID, WS_ID, FISCAL_DEVICE_ID) values (:ID, :WS_ID, :FISCAL_DEVICE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frFiscals', 3,
'update CFG_FISCALS_WORKSTATIONS set FISCAL_DEVICE_ID = :FISCAL_DEVICE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frFiscals', 4,
'delete from CFG_FISCALS_WORKSTATIONS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frFiscals', 5,
'select W.ID, W.WS_ID, W.FISCAL_DEVICE_ID, F.NAME as FISCAL_DEVICE_NAME from CFG_FISCALS_WORKSTATIONS W left join CFG_FISCALS F on F.ID = W.FISCAL_DEVICE_ID where W.ID = :ID');

/* The merchants of the responsibility centres; the columns under the editor's names. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 1,
'select M.ID, M.WS_ID, M.CENTER_RESP_ID, O.NAME as CENTER_RESP_NAME, M.FP_DEVICE_ID, F.NAME as FP_DEVICE_NAME, M.IS_USE_BANK_TERMINAL, M.MERCHANT_ID as MERCHANT, M.IS_ACCOMMODATION, M.FITNESS as IS_FITNESS, M.FP_SUBDIV_AUTOSHIFT_ID, M.IS_FP_HARD_AUTOSHIFT from CFG_WS_CENTER_RESP_MERCHANTS M left join DIC_ORG O on O.ID = M.CENTER_RESP_ID left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where M.WS_ID = :ID order by O.NAME, M.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 2,
'insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID, IS_USE_BANK_TERMINAL, MERCHANT_ID, IS_ACCOMMODATION, FITNESS, FP_SUBDIV_AUTOSHIFT_ID, IS_FP_HARD_AUTOSHIFT) values (:ID, :WS_ID, :CENTER_RESP_ID, :FP_DEVICE_ID, coalesce(:IS_USE_BANK_TERMINAL, 0), :MERCHANT, coalesce(:IS_ACCOMMODATION, 0), coalesce(:IS_FITNESS, 0), :FP_SUBDIV_AUTOSHIFT_ID, coalesce(:IS_FP_HARD_AUTOSHIFT, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 3,
'update CFG_WS_CENTER_RESP_MERCHANTS set CENTER_RESP_ID = :CENTER_RESP_ID, FP_DEVICE_ID = :FP_DEVICE_ID, IS_USE_BANK_TERMINAL = coalesce(:IS_USE_BANK_TERMINAL, 0), MERCHANT_ID = :MERCHANT, IS_ACCOMMODATION = coalesce(:IS_ACCOMMODATION, 0), FITNESS = coalesce(:IS_FITNESS, 0), FP_SUBDIV_AUTOSHIFT_ID = :FP_SUBDIV_AUTOSHIFT_ID, IS_FP_HARD_AUTOSHIFT = coalesce(:IS_FP_HARD_AUTOSHIFT, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 4,
'delete from CFG_WS_CENTER_RESP_MERCHANTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 5,
'select M.ID, M.WS_ID, M.CENTER_RESP_ID, O.NAME as CENTER_RESP_NAME, M.FP_DEVICE_ID, F.NAME as FP_DEVICE_NAME, M.IS_USE_BANK_TERMINAL, M.MERCHANT_ID as MERCHANT, M.IS_ACCOMMODATION, M.FITNESS as IS_FITNESS, M.FP_SUBDIV_AUTOSHIFT_ID, M.IS_FP_HARD_AUTOSHIFT from CFG_WS_CENTER_RESP_MERCHANTS M left join DIC_ORG O on O.ID = M.CENTER_RESP_ID left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where M.ID = :ID');

/* The scales of the workstation: the statements of the scale catalogue of the workstation. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT)
    select 'fWORKSTATION_OPTIONS', 'frScales', SQL_TYPE, SQL_TEXT from SYS_SQL where FORM_NAME = 'fDIC_SCALES' and QUERY_NAME = 'frScales';
commit;

/* Column titles of the grids; the scales grid takes the scale catalogue's. */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCustomRep', 'REP_TYPE_NAME', 'Друкується', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCustomRep', 'REP_TYPE_NAME', 'Printed at', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCustomRep', 'REP_NAME', 'Звіт', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCustomRep', 'REP_NAME', 'Report', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frFiscals', 'FISCAL_DEVICE_NAME', 'Фіскальний пристрій', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frFiscals', 'FISCAL_DEVICE_NAME', 'Fiscal device', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'CENTER_RESP_NAME', 'Центр відповідальності', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'CENTER_RESP_NAME', 'Responsibility centre', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'FP_DEVICE_NAME', 'Фіскальний пристрій', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'FP_DEVICE_NAME', 'Fiscal device', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_USE_BANK_TERMINAL', 'Банківський термінал', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_USE_BANK_TERMINAL', 'Bank terminal', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'MERCHANT', 'Мерчант', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'MERCHANT', 'Merchant', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_ACCOMMODATION', 'Готельні чеки', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_ACCOMMODATION', 'Hotel cheques', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_FITNESS', 'Фітнес-чеки', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_FITNESS', 'Fitness cheques', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_FP_HARD_AUTOSHIFT', 'Зміна пристрою', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fWORKSTATION_OPTIONS', 'frCenterRespMerchant', 'IS_FP_HARD_AUTOSHIFT', 'Device shift', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    select LNG_ID, 'fWORKSTATION_OPTIONS', 'frScales', COL_NAME, COL_TITLE from LNG_COLUMNS where FORM_NAME = 'fDIC_SCALES' and GRID_NAME = 'frScales';
commit;

/* The scale the front weighs on: one of the workstation's scales, Null for none. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SCALES_ID', null, 'the scale of DIC_SCALES the front weighs on; empty for none') matching (NAME);
commit;
