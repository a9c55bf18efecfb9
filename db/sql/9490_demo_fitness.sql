/* The demo fitness club: a fitness workstation on this computer (the settings file's
   code_appendix 4 chooses it) where the receptionist works the desk, its subdivision with
   an open shift, a monthly pack sold to a member who holds the wristband 12345678, his
   training of today and a prepaid towel service. */
insert into DIC_SUBDIVISION (ID, NAME) values (9400, 'Фітнес-клуб');
insert into DIC_GOODS_GRP (ID, NAME) values (9400, 'Послуги клубу');
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_SERVICE) values (7941, 9400, 'Абонемент на місяць', 5600, 0, 1);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_SERVICE) values (7942, 9400, 'Групове тренування', 5600, 0, 1);
insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE, IS_SERVICE) values (7943, 9400, 'Рушник', 5600, 0, 1);
insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, FISCAL_SUBDIVISION_ID, PRINT_SUBDIVISION_ID)
    values (9400, null, 'Прайс клубу', 9400, 9400, 9400);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (7941, 9400, 7941);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (7942, 9400, 7942);
insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (7943, 9400, 7943);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (7941, 7941, '2026-01-01', 900, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (7942, 7942, '2026-01-01', 150, 1);
insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (7943, 7943, '2026-01-01', 20, 1);
insert into JOR_CHECKS_GRP (ID, NAME) values (9400, 'Чеки клубу');
insert into JOR_CASH_GRP (ID, NAME) values (9400, 'Каса клубу');
insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (9400, 9400, '2026-01-01 08:00:00');

insert into DIC_FT_PACK (ID, NAME, IS_ACTIVE, DAYS_OF_WEEK) values (9400, 'Місячний', 1, 127);
insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PACK_DURATION, PRICE, VISIT_CNT, DAYS_CNT, CLIENT_CNT, MIN_STOP, MAX_STOP)
    values (9400, 9400, 7941, 1, 900, 12, 30, 1, 1, 14);
insert into DIC_FT_PACK_GOODS (ID, HD_ID, GOODS_ID) values (9400, 9400, 7942);

insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, UID_TEMP, UID)
    values (9400, 'Коваленко О. П.', 'Коваленко', 'Олена', 'Петрівна', '12345678', '9400000001');
insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, PRICE, ALL_DAYS_CNT, ALL_VISIT_CNT,
                                DATE_START, DATE_STOP)
    values (9400, 9400, 9400, 9400, 0, 900, 30, 12, current_date - 1, current_date + 29);
insert into JOR_FT_SCHEDULER (ID, DATE_TIME, TIME_STOP, TRAINER_ID, GOODS_ID, PRICE_LIST_ID, MAX_CLIENTS, NOW_CLIENTS)
    values (9400, dateadd(18 hour to cast(current_date as timestamp)), dateadd(19 hour to cast(current_date as timestamp)),
            3, 7942, 7942, 12, 1);
insert into JOR_FT_SCHEDULER_DT (ID, HD_ID, CLIENT_ID, EMPLOYEE_ID) values (9400, 9400, 9400, 3);
insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT, DATE_EXPIRE) values (9400, 9400, 7943, 4, current_date + 29);
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_CLIENT_ID, 0) < 9400) then
        execute statement 'alter sequence GEN_DIC_CLIENT_ID restart with 9400';
end^
set term ; ^

insert into SEC_WORKSTATIONS (ID, GRP_ID, NAME, HARD_ID, WS_TYPE, SUBDIVISION_ID)
    values (9400, 1, 'Рецепція клубу', 'DEMO-FITNESS', 0, 9400);
/* Its card reader is a keyboard one: a member's card comes as its code and Enter. */
insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_PREFIX, SCAN_POSTFIX)
    values (9400, 9400, 0, 0, '', ascii_char(13));
/* The receptionist works only at the club: she lets members in and out, finds them by
   their wristbands, sells on their cheques and takes the payment; the member she chose
   stands on the cheque without a second card read at the payment. */
insert into SEC_GROUPS (ID, NAME, IS_ADMIN) values (4, 'Рецепція', 0);
alter sequence GEN_SEC_GROUPS_ID restart with 4;
insert into SEC_USERS (ID, LOGIN, FULL_NAME, IS_ADMIN, ALL_WS) values (4, 'reception', 'Адміністратор рецепції', 0, 0);
alter sequence GEN_SEC_USERS_ID restart with 4;
insert into SEC_MEMBERSHIP (USER_ID, GROUP_ID) values (4, 4);
insert into SEC_FRONT_PRIVILEGES (ID, GROUP_ID, IS_FRONT_OPERATOR, IS_FRONT_ADMIN, IS_BACK_ALLOW, CAN_ADD_CHEQUE,
    CAN_CHANGE_CLIENT_BY_CARD, IS_PAYMENT, CAN_CASH, CAN_PRINT_CHEQUE, CAN_PRINT_WITHOUT_PRECHECK,
    CAN_PRINT_WITH_ZERO_PRICE, CAN_PRINT_WITHOUT_ORDER, CAN_CASH_DOCS, CAN_OPEN_SHIFTS, CAN_CLOSE_SHIFTS,
    MANDATORY_CONFIRMATION_CLIENT)
    values (4, 4, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
alter sequence GEN_SEC_FRONT_PRIVILEGES_ID restart with 4;
insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (3, 4, 'Рецепція Мельник');
alter sequence GEN_DIC_EMPLOYEE_ID restart with 3;
insert into SEC_USERS_WS (USER_ID, WS_ID) values (4, 9400);
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'IS_RESTAURANT_FRONT', '3');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'PRICE_LIST_ID', '9400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'DEF_PATH_CHECKS', '9400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'DEF_PAY_TYPE', '0');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'DEF_PATH_CASH', '9400');
insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, 'FT_ASK_LOCKKEY_NUM', '1');
commit;

/* The reception prints a pack's cheque on its default printer: the member, the pack, its
   price variant and the sum. */
insert into REP_REPORTS (ID, NAME, FORM_NAME, GRP_ID, IS_SYSTEM, BODY) values (9198, 'Чек абонемента', null, 1, 1,
'<?xml version="1.0" encoding="UTF-8"?>
<report name="Чек абонемента">
 <variable name="data_cnt">0</variable>
 <dataset name="head">
  <sql>select C.NUM, C.SUM_, K.CODE_NAME, P.NAME as PACK_NAME, D.NAME as VARIANT_NAME
from JOR_FT_CHECKS C left join JOR_FT_CLIENT_PACK CP on CP.ID = C.CLIENT_PACK_ID
left join DIC_FT_PACK P on P.ID = CP.PACK_ID left join DIC_FT_PACK_DT D on D.ID = CP.PACK_PRICE_ID
left join DIC_CLIENT K on K.ID = C.CLIENT_ID where C.ID = :ID</sql>
  <param name="ID">id</param>
 </dataset>
 <script>data_cnt := head.RecordCount;</script>
 <page width="80" height="0" left="4" top="2" right="4" bottom="4">
  <band kind="title" height="28">
   <text x="0" y="0" width="72" height="5" align="center" bold="1" font-size="10">ЧЕК № [head.NUM]</text>
   <text x="0" y="5" width="72" height="4.2" align="center">Не є фіскальним чеком</text>
   <memo x="0" y="10" width="72" height="4.2" stretch="1">[head.CODE_NAME]</memo>
   <memo x="0" y="14.2" width="72" height="4.2" stretch="1">Абонемент [head.PACK_NAME]: [head.VARIANT_NAME]</memo>
   <line x="0" y="19.5" width="72" height="0"/>
   <text x="0" y="21" width="36" height="5" bold="1" font-size="10">СПЛАЧЕНО</text>
   <text x="36" y="21" width="36" height="5" align="right" bold="1" font-size="10" decimals="2">[head.SUM_]</text>
  </band>
 </page>
</report>');
insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE, REP_ID, PRINTER_NAME, USE_DEF_PRINTER, SUBDIVISION_ID)
    values (9198, 9400, 8, 9198, null, 1, null);
commit;
