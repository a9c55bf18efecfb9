/* The demo's supplier requests: a folder with a customer's request of the day for two shop
   goods, an outgoing bill built from it that took part of the milk, and the journal in the
   administrator's menu. The documents take their ids from their generators. */
insert into JOR_SUPPLIER_REQUEST_GRP (ID, PARENT_ID, NAME) values (9750, 0, 'Замовлення покупців');
insert into JOR_SUPPLIER_REQUEST (ID, GRP_ID, DATE_TIME, DELIVERY_DATE_TIME, NUM, SUPPLIER_NUM, DOC_TYPE_ID,
    CONTRAGENT_TYPE_ID, CONTRAGENT_ID, SUBDIVISION_ID, DESCR, DOC_STATE)
    values (gen_id(GEN_JOR_SUPPLIER_REQUEST_ID, 1), 9750, dateadd(9 hour to cast(current_date as timestamp)),
        dateadd(1 day to cast(current_date as timestamp)), 'ЗП-1', '17', 0, 0, 9050, 5600, 'Ранкова поставка', 0);
insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_)
    select gen_id(GEN_JOR_SUPPLIER_REQUEST_DT_ID, 1), ID, 5601, 5600, 10, 32, 320 from JOR_SUPPLIER_REQUEST
     where NUM = 'ЗП-1';
insert into JOR_SUPPLIER_REQUEST_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, SUM_)
    select gen_id(GEN_JOR_SUPPLIER_REQUEST_DT_ID, 1), ID, 5602, 5600, 5, 24, 120 from JOR_SUPPLIER_REQUEST
     where NUM = 'ЗП-1';
insert into JOR_BILL_OUT (GRP_ID, NUM, DATE_TIME, SUBDIVISION_ID, CONTRAGENT_TYPE_ID, CONTRAGENT_ID, SUPPLIER_REQUEST_ID)
    select 9050, 'ВН-2', dateadd(9 hour to cast(current_date as timestamp)), 5600, 0, 9050, ID
      from JOR_SUPPLIER_REQUEST where NUM = 'ЗП-1';
insert into JOR_BILL_OUT_DT (HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, PRICE_BASE, SUM_BASE, SUPPLIER_REQUEST_DT_ID)
    select B.ID, 5601, 5600, 4, 32, 128, 32, 128, D.ID
      from JOR_BILL_OUT B join JOR_SUPPLIER_REQUEST_DT D on D.HD_ID = B.SUPPLIER_REQUEST_ID and D.GOODS_ID = 5601
     where B.NUM = 'ВН-2';
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_SUPPLIER_REQUEST', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
