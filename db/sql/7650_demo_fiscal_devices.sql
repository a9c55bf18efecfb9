/* The demo's fiscal devices: the administrators' menu shows their catalogue, one device
   stands in it, and the administrators' group may run the front's fiscal services. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acCFG_FISCALS', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acCFG_FISCALS');
insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP, BR_ID) values (7650, 'Demo MINI-FP81', 8, 1, 0, 0);
update SEC_FRONT_PRIVILEGES set IS_FISCAL_OPERATOR = 1 where GROUP_ID = 1;
commit;
