/* The demo hotel's cheque as a document: the guest's bill with its lines and total, which
   the demo desk prints on the default printer (a PDF file in the run folder when the
   computer has none) and mails to a payer. */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9180, 'Рахунок готелю', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Рахунок готелю">
 <variable name="data_cnt">0</variable>
 <dataset name="head">
  <sql>select C.NUM, C.SUMM, case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME
from JOR_HT_CHECKS C where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="lines">
  <sql>select coalesce(L.SERVICE_NAME, ''Послуги'') as NAME, L.SUM_ from JOR_HT_CHECKS_DT L where L.HD_ID = :ID order by L.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <script>data_cnt := lines.RecordCount;</script>
 <page width="80" height="0" left="4" top="2" right="4" bottom="4">
  <band kind="title" height="15">
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">РАХУНОК ГОТЕЛЮ № [head.NUM]</text>
   <text x="0" y="5" width="72" height="4.2">Платник: [head.PAYER_NAME]</text>
   <text x="0" y="9.5" width="72" height="4.2" align="center">Не є фіскальним чеком</text>
  </band>
  <band kind="data" dataset="lines" height="4.2">
   <text x="0" y="0" width="48" height="4.2">[lines.NAME]</text>
   <text x="48" y="0" width="24" height="4.2" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="10">
   <line x="0" y="1" width="72" height="0"/>
   <text x="0" y="4.5" width="36" height="5" bold="1" font-size="10">ДО СПЛАТИ</text>
   <text x="36" y="4.5" width="36" height="5" align="right" bold="1" font-size="10" decimals="2">[head.SUMM]</text>
  </band>
 </page>
</report>');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9180, 1, 4, 9180, null, 1, null);
update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, 'REP_HT_CHECK_FOR_EMAIL', '9180')
    matching (WS_ID, PARAM_NAME);
commit;
