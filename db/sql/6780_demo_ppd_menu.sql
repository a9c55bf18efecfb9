/* The administrators' demo menu mode shows the PPD server's actions under data exchange. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'miServer_PPD', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'miServer_PPD');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acPPD_Server_SendGreenList', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acPPD_Server_SendGreenList');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acPPR_SERVER_GetGreenList', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acPPR_SERVER_GetGreenList');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acPPR_SERVER_SendGoods', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acPPR_SERVER_SendGoods');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acPPR_SERVER_GetChecks', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acPPR_SERVER_GetChecks');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acSHOW_PPD_LOG_DATES', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acSHOW_PPD_LOG_DATES');
commit;
