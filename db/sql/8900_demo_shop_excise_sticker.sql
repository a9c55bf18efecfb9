/* The demo shop sells one excise goods whose bottles carry a stamp each, and its cashier
   may print a line's label sticker: the goods, its barcode and price, on the default
   printer of the shop's workstation. */
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_WEIGHT, IS_EXCISE, ARTICLE)
    values (5604, 5600, 'Пиво світле 0,5 л', 5600, 0, 0, 1, '5604');
insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5604, 5604, '4820000005604');
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (5604, 5601, 5604);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (5604, 5604, '2026-01-01', 45, 1);
insert into REG_GOODS_BALANCE (GOODS_ID, SUBDIVISION_ID, GOOD_CNT) values (5604, 5600, 48);

update SEC_SHOP_PRIVILEGES set SHOP_CAN_PRINT_STICKER = 1 where GROUP_ID = 3;
commit;

insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (5600, 'Етикетка', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Етикетка">
 <variable name="data_cnt">0</variable>
 <dataset name="line">
  <sql>select G.NAME, L.PRICE, (select first 1 B.BARCODE from DIC_GOODS_BARCODES B where B.GOODS_ID = L.GOODS_ID
order by B.ID) as BARCODE from JOR_CHECKS_DT L join DIC_GOODS G on G.ID = L.GOODS_ID where L.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <script>data_cnt := line.RecordCount;</script>
 <page width="58" height="0" left="2" top="2" right="2" bottom="2">
  <band kind="data" dataset="line" height="22">
   <memo x="0" y="0" width="54" height="8.4" stretch="1">[line.NAME]</memo>
   <text x="0" y="9" width="54" height="4.2">[line.BARCODE]</text>
   <text x="0" y="14" width="54" height="7" align="right" bold="1" font-size="14" decimals="2">[line.PRICE]</text>
  </band>
 </page>
</report>');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5600, 5600, 10, 5600, null, 1, null);
commit;

/* The sticker button of the shop cashier screen. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_FRONT', 'btPrintSticker', 'Стікер') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_FRONT', 'btPrintSticker', 'Sticker') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
