/* The demo restaurant prints: a kitchen and a bar, a few dishes, an open cheque with
   lines for both, the pre-cheque body, and the demo workstation's print settings for the
   cheque, the pre-cheque and the two kitchen orders (each order printer gets the lines
   of its own subdivision). The printers are the CUPS queues of the demo computer; a
   missing one is reported when the document prints. */
insert into DIC_SUBDIVISION (ID, NAME) values (5101, 'Кухня');
insert into DIC_SUBDIVISION (ID, NAME) values (5102, 'Бар');

insert into DIC_GOODS_GRP (ID, PARENT_ID, NAME) values (5101, null, 'Меню');
insert into DIC_UNIT (ID, NAME) values (5101, 'порц.');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (5101, 5101, 'Борщ український', 5101);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (5102, 5101, 'Вареники з картоплею', 5101);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (5103, 5101, 'Узвар', 5101);

insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID) values (5101, '1', cast(current_date as timestamp) + 0.5, 0, 5101);
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, SUBDIVISION_ID, PRINT_SUBDIVISION_ID,
                           ADD_TIME)
    values (5101, 5101, 5101, 2, 85, 85, 170, 170, 5101, 5101, cast(current_date as timestamp) + 0.5);
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, SUBDIVISION_ID, PRINT_SUBDIVISION_ID,
                           ADD_TIME)
    values (5102, 5101, 5102, 1, 95.5, 95.5, 95.5, 95.5, 5101, 5101, cast(current_date as timestamp) + 0.5);
insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, ORIG_PRICE, SUM_, ORIG_SUM, SUBDIVISION_ID, PRINT_SUBDIVISION_ID,
                           ADD_TIME)
    values (5103, 5101, 5103, 2, 30, 30, 60, 60, 5101, 5102, cast(current_date as timestamp) + 0.5);

insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (3, 'Рахунок', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Рахунок">
 <variable name="data_cnt">0</variable>
 <dataset name="head">
  <sql>select C.NUM, C.DOC_SUM from JOR_CHECKS C where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="lines">
  <sql>select G.NAME, L.CNT, L.PRICE, L.SUM_ from JOR_CHECKS_DT L left join DIC_GOODS G on G.ID = L.GOODS_ID
where L.HD_ID = :ID and L.REFUSE_TIME is null order by L.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <script>data_cnt := lines.RecordCount;</script>
 <page width="80" height="0" left="4" top="2" right="4" bottom="4">
  <band kind="title" height="10">
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">РАХУНОК № [head.NUM]</text>
   <text x="0" y="5" width="72" height="4.2" align="center">Не є фіскальним чеком</text>
  </band>
  <band kind="data" dataset="lines" height="8.4">
   <memo x="0" y="0" width="72" height="4.2" stretch="1">[lines.NAME]</memo>
   <text x="0" y="4.2" width="40" height="4.2">[FormatFloat(''0.###'', lines.CNT)] x [FormatFloat(''0.00'', lines.PRICE)]</text>
   <text x="40" y="4.2" width="32" height="4.2" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="10">
   <line x="0" y="1" width="72" height="0"/>
   <text x="0" y="4.5" width="36" height="5" bold="1" font-size="10">ДО СПЛАТИ</text>
   <text x="36" y="4.5" width="36" height="5" align="right" bold="1" font-size="10" decimals="2">[head.DOC_SUM]</text>
  </band>
 </page>
</report>');

insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5101, 1, 0, 1, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5102, 1, 1, 3, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5103, 1, 2, 2, 'kitchen', 0, 5101);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (5104, 1, 2, 2, 'bar', 0, 5102);
commit;

/* The demo's money is the hryvnia, so cheques carry their sum in words. */
update CFG_GLOBAL_OPTIONS set CURR_ID = 1 where ID = 1 and CURR_ID is null;
commit;
