/* The demo desk's prints of a stay's money and guest: the incoming and outgoing cash orders
   of a pay document (the pay documents' pop-up menu of the reservation line on the demo
   workstation) and the guest's card (the line's general page; also listed in the line's
   report chooser). */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9172, 'Прибутковий касовий ордер', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Прибутковий касовий ордер">
 <dataset name="head">
  <sql>select H.NUM, H.DOC_SUM, lpad(extract(day from H.DATE_TIME), 2, ''0'') || ''.'' ||
lpad(extract(month from H.DATE_TIME), 2, ''0'') || ''.'' || extract(year from H.DATE_TIME) as DOC_DATE,
case H.CONTRAGENT_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.CONTRAGENT_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.CONTRAGENT_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.CONTRAGENT_ID) end as CONTRAGENT_NAME,
(select CODE_NAME from DIC_EMPLOYEE where ID = H.EMPLOYEE_ID) as CASHIER
from JOR_CASH H where H.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="148" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="40">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">ПРИБУТКОВИЙ КАСОВИЙ ОРДЕР № [head.NUM]</text>
   <text x="0" y="9" width="180" height="5" align="center">від [head.DOC_DATE]</text>
   <text x="0" y="17" width="180" height="5">Прийнято від: [head.CONTRAGENT_NAME]</text>
   <text x="0" y="24" width="90" height="6" bold="1">Сума, грн</text>
   <text x="90" y="24" width="90" height="6" align="right" bold="1" decimals="2">[head.DOC_SUM]</text>
   <text x="0" y="33" width="180" height="5">Касир: [head.CASHIER]</text>
  </band>
 </page>
</report>');
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9173, 'Видатковий касовий ордер', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Видатковий касовий ордер">
 <dataset name="head">
  <sql>select H.NUM, H.DOC_SUM, lpad(extract(day from H.DATE_TIME), 2, ''0'') || ''.'' ||
lpad(extract(month from H.DATE_TIME), 2, ''0'') || ''.'' || extract(year from H.DATE_TIME) as DOC_DATE,
case H.CONTRAGENT_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = H.CONTRAGENT_ID)
when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = H.CONTRAGENT_ID)
when 2 then (select CODE_NAME from DIC_CLIENT where ID = H.CONTRAGENT_ID) end as CONTRAGENT_NAME,
(select CODE_NAME from DIC_EMPLOYEE where ID = H.EMPLOYEE_ID) as CASHIER
from JOR_CASH H where H.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="148" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="40">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">ВИДАТКОВИЙ КАСОВИЙ ОРДЕР № [head.NUM]</text>
   <text x="0" y="9" width="180" height="5" align="center">від [head.DOC_DATE]</text>
   <text x="0" y="17" width="180" height="5">Видати: [head.CONTRAGENT_NAME]</text>
   <text x="0" y="24" width="90" height="6" bold="1">Сума, грн</text>
   <text x="90" y="24" width="90" height="6" align="right" bold="1" decimals="2">[head.DOC_SUM]</text>
   <text x="0" y="33" width="180" height="5">Касир: [head.CASHIER]</text>
  </band>
 </page>
</report>');
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9174, 'Картка гостя', 'fJOR_HT_RESERVATION_DT_EDITOR', 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Картка гостя">
 <dataset name="head">
  <sql>select trim(coalesce(C.SURNAME, '''') || '' '' || coalesce(C.NAME, '''') || '' '' || coalesce(C.SEC_NAME, '''')) as FULL_NAME,
coalesce(lpad(extract(day from C.BIRTHDAY), 2, ''0'') || ''.'' || lpad(extract(month from C.BIRTHDAY), 2, ''0'') || ''.'' ||
extract(year from C.BIRTHDAY), '''') as BIRTHDAY,
trim(coalesce(C.DOCUMENT, '''') || '' '' || coalesce(C.SERIA, '''') || '' '' || coalesce(C.NUM_DOC, '''')) as DOC,
coalesce(C.ADDRESS, '''') as ADDRESS, H.NUM as RESERVATION,
(select first 1 R.NAME from JOR_HT_ACCOM A join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM
from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION H on H.ID = DT.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID
where DT.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <page width="210" height="148" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="44">
   <text x="0" y="0" width="180" height="7" align="center" bold="1" font-size="12">КАРТКА ГОСТЯ</text>
   <text x="0" y="9" width="180" height="5">Прізвище, ім''я, по батькові: [head.FULL_NAME]</text>
   <text x="0" y="15" width="180" height="5">Дата народження: [head.BIRTHDAY]</text>
   <text x="0" y="21" width="180" height="5">Документ: [head.DOC]</text>
   <text x="0" y="27" width="180" height="5">Адреса: [head.ADDRESS]</text>
   <text x="0" y="33" width="180" height="5">Бронювання: [head.RESERVATION], номер [head.ROOM]</text>
  </band>
 </page>
</report>');
insert into REP_CUSTOM_REPORTS (ID, WS_ID, REP_TYPE_ID, REP_ID) values (9172, 1, 0, 9172);
insert into REP_CUSTOM_REPORTS (ID, WS_ID, REP_TYPE_ID, REP_ID) values (9173, 1, 1, 9173);
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9174, 1, 15, 9174, null, 1, null);
commit;
