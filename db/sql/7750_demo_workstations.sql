/* Demo: the administrators' mode shows the workstations window, and one default front
   layout to apply from it. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acSEC_WORKSTATIONS', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acSEC_WORKSTATIONS');
insert into INT_DEF_CONTROLS_SCHEMA (ID, NAME) values (1, 'Сенсорний екран 1024x768');
alter sequence GEN_INT_DEF_CONTROLS_SCHEMA_ID restart with 1;
insert into INT_DEF_CONTROLS_SCHEMA_ROWS (ID, SCHEMA_ID, TABLE_NAME, FORM_NAME, CONTROL_NAME, TOP, LEFT_, HEIGHT, WIDTH,
    VISIBLE, ENABLED, TAB_ORDER, TAG)
    values (1, 1, 'INT_FRONT_CONTROLS', 'fFRONT', 'btNew', 8, 8, 64, 120, 1, 1, 0, 0);
insert into INT_DEF_CONTROLS_SCHEMA_ROWS (ID, SCHEMA_ID, TABLE_NAME, PARAM_NAME, PARAM_VALUE)
    values (2, 1, 'SEC_WS_OPTIONS', 'SHOP_SCREEN_TYPE', '1');
alter sequence GEN_INT_DEF_SCHEMA_ROWS_ID restart with 2;
commit;
