/* The demo's manager works at the hall's front: the administrators open and close the
   shifts, see every cheque of the shift, pay, order, refuse and reprint for the waiters,
   mark the timesheet and print the front's day report. New shifts go to a folder of the
   hall, and the panel counts the cheques that appear while it is open. */
insert into JOR_SHIFTS_GRP (ID, PARENT_ID, NAME) values (2400, 0, 'Зміни залу');

update SEC_FRONT_PRIVILEGES set CAN_OPEN_SHIFTS = 1, CAN_CLOSE_SHIFTS = 1, CAN_SHOW_CHECKS_FILTER = 1,
    CAN_SHOW_CHECKS_FILTER_ALL = 1, CAN_SHOW_CHECKS_FILTER_CLOSED = 1, CAN_SHOW_CHECKS_FILTER_OPENED = 1,
    IS_PAYMENT = 1, CAN_CASH = 1, CAN_PRINT_ORDER = 1, CAN_PRINT_REFUSE = 1, CAN_REPRINT = 1, CAN_CHANGE_TABLE = 1,
    CAN_MARK_TIMESHEET = 1, CAN_HOLDS_CHECK = 1, CAN_SKIP_CHECK_LIST = 1, CAN_PRINT_CHEQUE = 1
 where GROUP_ID = 1;

insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'DEF_PATH_SHIFTS', '2400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'USE_TIMER_CHECK_NEW_CHECKS', '1');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, 'TIMER_CHECK_NEW_CHECKS_INTERVAL', '15');

/* The day's takings of the hall: the cheques of today, their sum and what was paid, by
   subdivision and in total. */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (7600, 'Виторг за день', 'fFRONT_REPORTS', 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Виторг за день">
 <dataset name="subdivs">
  <sql>select coalesce(S.NAME, ''-'') as NAME, count(*) as CNT, sum(C.DOC_SUM) as DOC_SUM,
sum(iif(C.DOC_STATE > 0, C.DOC_SUM, 0)) as CLOSED_SUM
from JOR_CHECKS C left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
where C.DATE_TIME >= current_date and C.DATE_TIME &lt; current_date + 1
group by 1 order by 1</sql>
 </dataset>
 <dataset name="total">
  <sql>select count(*) as CNT, coalesce(sum(C.DOC_SUM), 0) as DOC_SUM,
coalesce(sum(iif(C.DOC_STATE > 0, C.DOC_SUM, 0)), 0) as CLOSED_SUM
from JOR_CHECKS C where C.DATE_TIME >= current_date and C.DATE_TIME &lt; current_date + 1</sql>
 </dataset>
 <page width="210" height="297" left="15" top="15" right="15" bottom="15">
  <band kind="title" height="22">
   <text x="0" y="0" width="180" height="8" align="center" bold="1" font-size="14">ВИТОРГ ЗА ДЕНЬ</text>
   <text x="0" y="10" width="70" height="6" bold="1">Підрозділ</text>
   <text x="70" y="10" width="30" height="6" align="right" bold="1">Чеків</text>
   <text x="100" y="10" width="40" height="6" align="right" bold="1">Сума</text>
   <text x="140" y="10" width="40" height="6" align="right" bold="1">Оплачено</text>
  </band>
  <band kind="data" dataset="subdivs" height="7">
   <text x="0" y="0" width="70" height="6">[subdivs.NAME]</text>
   <text x="70" y="0" width="30" height="6" align="right">[subdivs.CNT]</text>
   <text x="100" y="0" width="40" height="6" align="right" decimals="2">[subdivs.DOC_SUM]</text>
   <text x="140" y="0" width="40" height="6" align="right" decimals="2">[subdivs.CLOSED_SUM]</text>
  </band>
  <band kind="summary" height="12">
   <line x="0" y="1" width="180" height="0"/>
   <text x="0" y="4" width="70" height="6" bold="1">РАЗОМ</text>
   <text x="70" y="4" width="30" height="6" align="right" bold="1">[total.CNT]</text>
   <text x="100" y="4" width="40" height="6" align="right" bold="1" decimals="2">[total.DOC_SUM]</text>
   <text x="140" y="4" width="40" height="6" align="right" bold="1" decimals="2">[total.CLOSED_SUM]</text>
  </band>
 </page>
</report>');
commit;

/* The administrator is the hall's manager: his employee opens and closes the shifts. */
insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (7600, 1, 'Менеджер Коваленко');
commit;
