/* The administrators' demo menu mode shows the tax service's journal among the documents
   and its units among the catalogues. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acExportTaxServiceResultOfDay', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acExportTaxServiceResultOfDay');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acDIC_TAX_SERVICE_UNITS', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acDIC_TAX_SERVICE_UNITS');
commit;
