/* The rows every database has: the global options, the version of the database's
   objects and the default workstation options. */
insert into CFG_GLOBAL_OPTIONS (ID, REP_LANGUAGE, IS_CENTRAL_DB, DB_OFFSET, HIDE_IN_WS) values (1, 1, 0, 0, 0);
insert into SYS_DB_VERSION (ID, VERSION, CHANGED_AT) values (1, '3.0.463.0', null);
insert into SDL_SERVICE_OPTIONS (ID) values (1);

insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOGIN_TYPE', '0', '0 password dialog, 1 identification screen');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('IS_RESTAURANT_FRONT', '0', '1 restaurant front, 3 fitness desk, 4 shop, 5 kitchen, other back office');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SCREEN_TYPE', '0', '1 touch screen');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_LNG_ID', '1', 'language of the front screens');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CHECK_JOR_MESSAGES', '0', '1 polls workstation messages');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TOOLBUTTON_HEGHT', '24', 'toolbar button height');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TOOLBUTTON_WIDTH', '24', 'toolbar button width');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_TB_ICON', '1', '1 shows toolbar icons');
commit;
