/* Reports delivered with the system: the restaurant cheque and the kitchen order, in the
   body format of the report layer. The cheque's id comes from the host as "id", the
   kitchen's print subdivision as "PRINT_SUBDIVISION_ID"; each body counts its lines into
   data_cnt, so a document without lines prints nothing. The kitchen order lists the lines
   not sent yet (a second order of a cheque only its new dishes); printed as a refusal
   (document type 3, "type_doc") it lists the lines the last refusal took back. */
insert into REP_REPORTS_GRP (ID, PARENT_ID, NAME, FORM_NAME, TEMPLATE_TYPE) values (1, null, 'Чеки', null, 0);

insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (1, 'Чек', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Чек">
 <variable name="data_cnt">0</variable>
 <dataset name="head">
  <sql>select C.NUM, C.DATE_TIME, C.DOC_SUM from JOR_CHECKS C where C.ID = :ID</sql>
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
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">ЧЕК № [head.NUM]</text>
   <text x="0" y="5" width="72" height="4.2" align="center">[FormatDateTime(''dd.mm.yyyy hh:nn'', head.DATE_TIME)]</text>
  </band>
  <band kind="data" dataset="lines" height="8.4">
   <memo x="0" y="0" width="72" height="4.2" stretch="1">[lines.NAME]</memo>
   <text x="0" y="4.2" width="40" height="4.2">[FormatFloat(''0.###'', lines.CNT)] x [FormatFloat(''0.00'', lines.PRICE)]</text>
   <text x="40" y="4.2" width="32" height="4.2" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="19">
   <line x="0" y="1" width="72" height="0"/>
   <text x="0" y="4.5" width="36" height="5" bold="1" font-size="10">РАЗОМ</text>
   <text x="36" y="4.5" width="36" height="5" align="right" bold="1" font-size="10" decimals="2">[head.DOC_SUM]</text>
   <memo x="0" y="10" width="72" height="4.2" stretch="1">[NumToStr(head.DOC_SUM, 0, 0)]</memo>
  </band>
 </page>
</report>');

insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (2, 'Замовлення на кухню', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Замовлення на кухню">
 <variable name="data_cnt">0</variable>
 <variable name="type_doc">2</variable>
 <dataset name="head">
  <sql>select C.NUM, iif(:TYPE_DOC = 3, ''ВІДМОВА'', ''ЗАМОВЛЕННЯ'') as TITLE from JOR_CHECKS C where C.ID = :ID</sql>
  <param name="ID">id</param>
  <param name="TYPE_DOC">type_doc</param>
 </dataset>
 <dataset name="lines">
  <sql>select G.NAME, L.CNT from JOR_CHECKS_DT L left join DIC_GOODS G on G.ID = L.GOODS_ID
where L.HD_ID = :ID and coalesce(L.PRINT_SUBDIVISION_ID, 0) = :SUBDIVISION
and ((:TYPE_DOC = 3 and L.REFUSE_TIME = (select max(R.REFUSE_TIME) from JOR_CHECKS_DT R where R.HD_ID = L.HD_ID))
  or (:TYPE_DOC is distinct from 3 and L.ORDER_TIME is null and L.REFUSE_TIME is null))
order by L.ID</sql>
  <param name="ID">id</param>
  <param name="TYPE_DOC">type_doc</param>
  <param name="SUBDIVISION">PRINT_SUBDIVISION_ID</param>
 </dataset>
 <script>data_cnt := lines.RecordCount;</script>
 <page width="80" height="0" left="4" top="2" right="4" bottom="4">
  <band kind="title" height="5">
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">[head.TITLE] № [head.NUM]</text>
  </band>
  <band kind="data" dataset="lines" height="4.2">
   <memo x="0" y="0" width="56" height="4.2" stretch="1">[Line]. [lines.NAME]</memo>
   <text x="56" y="0" width="16" height="4.2" align="right">[FormatFloat(''0.###'', lines.CNT)]</text>
  </band>
 </page>
</report>');
commit;
