/* The demo desk's documents of a stay beside its cheque: the order for payment, the
   reservation's invoice and its confirmation, each printed from the cheques' pop-up menu of
   the reservation line on the demo workstation (a PDF file in the run folder when the
   computer has no printer). */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9181, 'Рахунок на оплату', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Рахунок на оплату">
 <dataset name="head">
  <sql>select C.NUM, C.SUMM, cast(cast(DT.PLAN_START_DATE as date) as varchar(10)) as DATE_FROM,
cast(cast(DT.PLAN_STOP_DATE as date) as varchar(10)) as DATE_TO, G.CODE_NAME as GUEST,
case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME
from JOR_HT_CHECKS C left join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID left join DIC_CLIENT G on G.ID = DT.CLIENT_ID
where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="lines">
  <sql>select coalesce(L.SERVICE_NAME, ''Проживання'') as NAME, L.SUM_ from JOR_HT_CHECKS_DT L where L.HD_ID = :ID order by L.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="297" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="24">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">РАХУНОК НА ОПЛАТУ № [head.NUM]</text>
   <text x="0" y="9" width="180" height="5">Гість: [head.GUEST]</text>
   <text x="0" y="14" width="180" height="5">Платник: [head.PAYER_NAME]</text>
   <text x="0" y="19" width="180" height="5">Проживання з [head.DATE_FROM] до [head.DATE_TO]</text>
  </band>
  <band kind="data" dataset="lines" height="5">
   <text x="0" y="0" width="140" height="5">[lines.NAME]</text>
   <text x="140" y="0" width="40" height="5" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="12">
   <line x="0" y="1" width="180" height="0"/>
   <text x="0" y="4" width="90" height="6" bold="1">ДО СПЛАТИ</text>
   <text x="90" y="4" width="90" height="6" align="right" bold="1" decimals="2">[head.SUMM]</text>
  </band>
 </page>
</report>');
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9182, 'Рахунок бронювання', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Рахунок бронювання">
 <dataset name="head">
  <sql>select C.NUM, C.SUMM, cast(cast(DT.PLAN_START_DATE as date) as varchar(10)) as DATE_FROM,
cast(cast(DT.PLAN_STOP_DATE as date) as varchar(10)) as DATE_TO, G.CODE_NAME as GUEST,
case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME
from JOR_HT_CHECKS C left join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID left join DIC_CLIENT G on G.ID = DT.CLIENT_ID
where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="lines">
  <sql>select coalesce(L.SERVICE_NAME, ''Проживання'') as NAME, L.SUM_ from JOR_HT_CHECKS_DT L where L.HD_ID = :ID order by L.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="297" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="24">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">РАХУНОК БРОНЮВАННЯ № [head.NUM]</text>
   <text x="0" y="9" width="180" height="5">Гість: [head.GUEST]</text>
   <text x="0" y="14" width="180" height="5">Платник: [head.PAYER_NAME]</text>
   <text x="0" y="19" width="180" height="5">Проживання з [head.DATE_FROM] до [head.DATE_TO]</text>
  </band>
  <band kind="data" dataset="lines" height="5">
   <text x="0" y="0" width="140" height="5">[lines.NAME]</text>
   <text x="140" y="0" width="40" height="5" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="12">
   <line x="0" y="1" width="180" height="0"/>
   <text x="0" y="4" width="90" height="6" bold="1">ДО СПЛАТИ</text>
   <text x="90" y="4" width="90" height="6" align="right" bold="1" decimals="2">[head.SUMM]</text>
  </band>
 </page>
</report>');
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9183, 'Підтвердження бронювання', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Підтвердження бронювання">
 <dataset name="head">
  <sql>select C.NUM, C.SUMM, cast(cast(DT.PLAN_START_DATE as date) as varchar(10)) as DATE_FROM,
cast(cast(DT.PLAN_STOP_DATE as date) as varchar(10)) as DATE_TO, G.CODE_NAME as GUEST,
case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME
from JOR_HT_CHECKS C left join JOR_HT_RESERVATION_DT DT on DT.ID = C.HD_ID left join DIC_CLIENT G on G.ID = DT.CLIENT_ID
where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <dataset name="lines">
  <sql>select coalesce(L.SERVICE_NAME, ''Проживання'') as NAME, L.SUM_ from JOR_HT_CHECKS_DT L where L.HD_ID = :ID order by L.ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="297" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="24">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">ПІДТВЕРДЖЕННЯ БРОНЮВАННЯ № [head.NUM]</text>
   <text x="0" y="9" width="180" height="5">Гість: [head.GUEST]</text>
   <text x="0" y="14" width="180" height="5">Платник: [head.PAYER_NAME]</text>
   <text x="0" y="19" width="180" height="5">Проживання з [head.DATE_FROM] до [head.DATE_TO]</text>
  </band>
  <band kind="data" dataset="lines" height="5">
   <text x="0" y="0" width="140" height="5">[lines.NAME]</text>
   <text x="140" y="0" width="40" height="5" align="right" decimals="2">[lines.SUM_]</text>
  </band>
  <band kind="summary" height="12">
   <line x="0" y="1" width="180" height="0"/>
   <text x="0" y="4" width="90" height="6" bold="1">РАЗОМ</text>
   <text x="90" y="4" width="90" height="6" align="right" bold="1" decimals="2">[head.SUMM]</text>
  </band>
 </page>
</report>');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9181, 1, 12, 9181, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9182, 1, 13, 9182, null, 1, null);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9183, 1, 14, 9183, null, 1, null);
commit;
