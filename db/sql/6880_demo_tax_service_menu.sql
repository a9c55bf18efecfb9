/* The administrators' demo menu mode shows the tax service's journal among the documents
   and its units among the catalogues. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acExportTaxServiceResultOfDay', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acExportTaxServiceResultOfDay');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acDIC_TAX_SERVICE_UNITS', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acDIC_TAX_SERVICE_UNITS');
commit;

/* A demo folder and today's document of the last week's sales, so a first look at the
   journal finds one. */
insert into JOR_TAX_SERVICE_GRP (ID, PARENT_ID, NAME) values (1, 0, 'Підсумки дня');
alter sequence GEN_JOR_TAX_SERVICE_GRP_ID restart with 1;
insert into JOR_TAX_SERVICE (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, FORM_F_J)
    values (1, 1, '1', cast(current_date as timestamp), current_date - 7, current_date, 0);
alter sequence GEN_JOR_TAX_SERVICE_ID restart with 1;
update SYS_NUMBERS set LAST_NUMBER = 1 where JOURNAL_NAME = 'JOR_TAX_SERVICE' and WS_ID = 0;
commit;
