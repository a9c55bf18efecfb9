/* The demo's outgoing bills, goods moves and write-offs: a second stock to move goods to, a
   customer, a folder of each journal with a document of the day (open, so the stock stays
   as the shop's demo has it), and the three journals in the administrator's menu. */
insert into DIC_SUBDIVISION (ID, NAME) values (9050, 'Склад');
insert into DIC_ORG (ID, GRP_ID, NAME, FULL_NAME, EDRPOU, IS_TAX_PAYER) values (9050, 0, 'Кав''ярня «Зерно»',
    'ТОВ «Зерно»', '39050021', 1);
insert into JOR_BILL_OUT_GRP (ID, PARENT_ID, NAME) values (9050, 0, 'Продажі');
insert into JOR_GOODS_MOVE_GRP (ID, PARENT_ID, NAME) values (9050, 0, 'Між складами');
insert into JOR_WRITE_OFF_GRP (ID, PARENT_ID, NAME) values (9050, 0, 'Псування');
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_BILL_OUT', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_GOODS_MOVE', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_WRITE_OFF', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
insert into JOR_BILL_OUT (GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID)
    values (9050, 'ВН-1', dateadd(10 hour to cast(current_date as timestamp)), 5600, 0, 9050);
insert into JOR_GOODS_MOVE (GRP_ID, NUM, DATE_TIME, SUBDIVISION_FROM_ID, SUBDIVISION_TO_ID)
    values (9050, 'ПМ-1', dateadd(11 hour to cast(current_date as timestamp)), 5600, 9050);
insert into JOR_WRITE_OFF (GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID)
    values (9050, 'СП-1', dateadd(12 hour to cast(current_date as timestamp)), 5600);
commit;
