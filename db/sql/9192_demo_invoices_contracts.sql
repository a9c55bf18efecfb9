/* The demo's paperwork with the farm: a contract for the year and an invoice of the day,
   both of bread and milk, in the administrators' menu. */
insert into JOR_CONTRACTS_GRP (ID, PARENT_ID, NAME) values (9192, 0, 'Постачальники');
insert into JOR_CONTRACTS (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CENTER_RESPONCIBLE_ID, ORG_ID, DATE_FROM, DATE_TO)
    values (9192, 9192, 'Д-1', current_date, 5600, 8990, 8990, current_date, dateadd(1 year to current_date));
insert into JOR_CONTRACTS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE) values (9192, 9192, 5602, 100, 14.2, 13.5);
insert into JOR_CONTRACTS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE) values (9193, 9192, 5601, 50, 30, 28.75);
insert into JOR_INVOICES_GRP (ID, PARENT_ID, NAME) values (9192, 0, 'Покупцям');
insert into JOR_INVOICES (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, ORG_ID, CENTER_RESPONSIBLE_ID)
    values (9192, 9192, 'Р-1', dateadd(10 hour to cast(current_date as timestamp)), 5600, 8990, 8990);
insert into JOR_INVOICES_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE, SUM_BASE, SUM_OUT)
    values (9192, 9192, 5602, 10, 14.2, 13.5, 142, 135);
commit;
set term ^ ;
execute block as
begin
    if (gen_id(GEN_JOR_CONTRACTS_GRP_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_CONTRACTS_GRP_ID restart with 9200';
    if (gen_id(GEN_JOR_CONTRACTS_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_CONTRACTS_ID restart with 9200';
    if (gen_id(GEN_JOR_CONTRACTS_DT_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_CONTRACTS_DT_ID restart with 9200';
    if (gen_id(GEN_JOR_INVOICES_GRP_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_INVOICES_GRP_ID restart with 9200';
    if (gen_id(GEN_JOR_INVOICES_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_INVOICES_ID restart with 9200';
    if (gen_id(GEN_JOR_INVOICES_DT_ID, 0) < 9200) then execute statement 'alter sequence GEN_JOR_INVOICES_DT_ID restart with 9200';
end^
set term ; ^
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_INVOICES', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CONTRACTS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
