/* The demo kitchen's processing: a folder with the day's cutting of a kilogram of the hard
   cheese into a grated half and a sliced half (open, so the stock stays as the shop's
   demo has it), and the journal in the administrator's menu. */
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9077, 5600, 'Сир тертий', 5601, 1, 1);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT) values (9078, 5600, 'Сир нарізаний', 5601, 1, 1);
insert into JOR_PROCESSING_GRP (ID, PARENT_ID, NAME) values (9077, 0, 'Кухня');
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_PROCESSING', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
insert into JOR_PROCESSING (ID, GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, DESCR)
    values (9077, 9077, 'ПР-1', dateadd(8 hour to cast(current_date as timestamp)), 5600, 'Сир на день');
insert into JOR_PROCESSING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT) values (9077, 9077, 5603, 5601, 1);
insert into JOR_PROCESSING_DT1 (HD_ID, GOODS_ID, UNIT_ID, CNT) values (9077, 9077, 5601, 0.5);
insert into JOR_PROCESSING_DT1 (HD_ID, GOODS_ID, UNIT_ID, CNT) values (9077, 9078, 5601, 0.5);
commit;
set term ^ ;
execute block as
begin
    if (gen_id(GEN_JOR_PROCESSING_ID, 0) < 9100) then
        execute statement 'alter sequence GEN_JOR_PROCESSING_ID restart with 9100';
    if (gen_id(GEN_JOR_PROCESSING_GRP_ID, 0) < 9100) then
        execute statement 'alter sequence GEN_JOR_PROCESSING_GRP_ID restart with 9100';
    if (gen_id(GEN_JOR_PROCESSING_DT_ID, 0) < 9100) then
        execute statement 'alter sequence GEN_JOR_PROCESSING_DT_ID restart with 9100';
end^
set term ; ^
commit;
