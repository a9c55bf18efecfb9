/* The administrators' demo menu mode shows the mobile POS exchange under data exchange. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acmPOSexim', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acmPOSexim');
commit;

/* One mobile POS station of the demo hall, so that the exchange has a station to offer;
   its exchange folder is "mpos/terrace" in the program's folder. */
insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID)
    select 2450, 1, 'Мобільна каса', 'DEMO-MOBILE-POS', 0, 5101 from RDB$DATABASE
     where exists(select 1 from DIC_SUBDIVISION where ID = 5101)
       and not exists(select 1 from SEC_WORKSTATIONS where ID = 2450);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE)
    select 2450, O.NAME, O.VAL from (
        select 'IS_RESTAURANT_FRONT' as NAME, '2' as VAL from RDB$DATABASE
        union all select 'MPOS_SECTION_NAME', 'terrace' from RDB$DATABASE
        union all select 'MPOS_IP', '127.0.0.1' from RDB$DATABASE
        union all select 'MPOS_PORT', '4700' from RDB$DATABASE
        union all select 'MPOS_TIMEOUT', '30' from RDB$DATABASE) O
     where exists(select 1 from SEC_WORKSTATIONS where ID = 2450);
commit;
