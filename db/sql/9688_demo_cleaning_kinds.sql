/* The demo hotel's cleaning kinds: the standard rooms' cleaning after check-out and the
   change of linen every third day of a stay in room 101, with the goods they use up. */
insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (9680, 5600, 'Господарські товари');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (9680, 9680, 'Миючий засіб', 5600);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (9681, 9680, 'Комплект постільної білизни', 5600);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (9682, 9680, 'Набір мила та шампуню', 5600);
insert into DIC_CLEANING_GRP (ID, PARENT_ID, NAME) values (9680, 0, 'Номери');
insert into DIC_CLEANING (ID, GRP_ID, NAME, CATEG_ID, ROOM_ID, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE)
    values (9680, 9680, 'Прибирання після виїзду', 8460, null, 2, 0, 1);
insert into DIC_CLEANING (ID, GRP_ID, NAME, CATEG_ID, ROOM_ID, INTERVAL_TYPE_ID, INTERVAL, IS_ACTIVE)
    values (9681, 9680, 'Заміна білизни', null, 8460, 0, 3, 1);
insert into DIC_CLEANING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, WRITE_OFF_TYPE_ID)
    values (gen_id(GEN_DIC_CLEANING_DT_ID, 1), 9680, 9680, 5600, 0.25, 0);
insert into DIC_CLEANING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, WRITE_OFF_TYPE_ID)
    values (gen_id(GEN_DIC_CLEANING_DT_ID, 1), 9680, 9682, 5600, 1, 1);
insert into DIC_CLEANING_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, WRITE_OFF_TYPE_ID)
    values (gen_id(GEN_DIC_CLEANING_DT_ID, 1), 9681, 9681, 5600, 1, 1);
/* The catalogue in the administrator's menu. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_CLEANING', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
