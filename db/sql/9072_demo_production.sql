/* The demo kitchen's production: a folder with the day's run of ten portions of the
   dumplings, made from their cost card (open, so the stock stays as the shop's demo has
   it), and the journal in the administrator's menu. */
insert into JOR_PROD_GRP (ID, PARENT_ID, NAME) values (9072, 0, 'Кухня');
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_PROD', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
insert into JOR_PROD (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, DESCR)
    values (9072, 9072, 'ВР-1', dateadd(9 hour to cast(current_date as timestamp)), 5600, 'Вареники на день');
insert into JOR_PROD_DT (HD_ID, GOODS_ID, UNIT_ID, CNT) values (9072, 5102, 5101, 10);
commit;
set term ^ ;
execute block as
begin
    if (gen_id(GEN_JOR_PROD_ID, 0) < 9100) then
        execute statement 'alter sequence GEN_JOR_PROD_ID restart with 9100';
    if (gen_id(GEN_JOR_PROD_GRP_ID, 0) < 9100) then
        execute statement 'alter sequence GEN_JOR_PROD_GRP_ID restart with 9100';
end^
set term ; ^
commit;
