/* The outside loyalty services, the loyalty-card service and the SMS receipts. */

/* A client's id at loyalty service A (1) or B (2), and the bonuses it last reported. */
alter table DIC_CLIENT_UP_LOYAL add UP_LOYAL_ID varchar(100), add SERVICE_NUM smallint, add BONUSES D_MONEY;
create index IDX_DIC_CLIENT_UP_LOYAL_UID on DIC_CLIENT_UP_LOYAL (UP_LOYAL_ID);
/* The service's answer to a cheque it refused for good (null while the cheque waits). */
alter table JOR_CHECKS_UPLOYAL add LAST_RESULT_STR varchar(2000);

/* Purchases reported to the loyalty-card service: the card UID, 1 delivered, 0 not. */
create table KK_DATA (
    ID D_ID not null constraint PK_KK_DATA primary key,
    DATA_ varchar(100),
    IS_SENT smallint default 0 not null,
    CREATE_TIME timestamp default current_timestamp
);
create generator GEN_KK_DATA_ID;
commit;

set term ^ ;
create trigger KK_DATA_BI for KK_DATA active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_KK_DATA_ID, 1);
end^

/* The client of a loyalty service's id: linked when known, otherwise made in the clients
   catalogue and linked; the names, the one-time pass and the bonuses are kept. */
create procedure Z$UP_LOYAL_FIND_CLIENT (CLIENT_UID varchar(100), SUR_NAME varchar(100), NAME varchar(100),
    SEC_NAME varchar(100), CODE_NAME varchar(250), PASS varchar(100), BONUSES numeric(18, 4), SERVICE_NUM smallint)
as
declare variable CLIENT_ID bigint;
begin
    if (coalesce(trim(CLIENT_UID), '') = '') then
        exception RAISE$ERROR 'uployaluiderr';
    select first 1 CLIENT_ID from DIC_CLIENT_UP_LOYAL where UP_LOYAL_ID = :CLIENT_UID into :CLIENT_ID;
    if (CLIENT_ID is null) then
    begin
        CLIENT_ID = gen_id(GEN_DIC_CLIENT_ID, 1);
        insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME)
        values (:CLIENT_ID, :CODE_NAME, :SUR_NAME, :NAME, :SEC_NAME);
        insert into DIC_CLIENT_UP_LOYAL (CLIENT_ID, UP_LOYAL_ID, SERVICE_NUM, LAST_PASS, BONUSES)
        values (:CLIENT_ID, :CLIENT_UID, :SERVICE_NUM, :PASS, :BONUSES);
    end
    else
    begin
        update DIC_CLIENT set SURNAME = :SUR_NAME, NAME = :NAME, SEC_NAME = :SEC_NAME,
               CODE_NAME = coalesce(nullif(:CODE_NAME, ''), CODE_NAME)
         where ID = :CLIENT_ID;
        update DIC_CLIENT_UP_LOYAL set LAST_PASS = :PASS, BONUSES = :BONUSES, SERVICE_NUM = :SERVICE_NUM
         where CLIENT_ID = :CLIENT_ID;
    end
end^

/* The queued cheques with what service A is told of them: the part paid with bonuses
   (bonus documents taking money out for the cheque) and the rest of the cheque's sum. */
create procedure UPLOYAL_GET_CLOSED_CHECKS
returns (CHECK_ID bigint, LAST_PASS varchar(100), PRINT_TIME timestamp, NOT_BONUS_SUM numeric(18, 4),
    BONUS_SUM numeric(18, 4), CHECK_NUM varchar(50), EMPLOYEE_CODE_NAME varchar(250), LAST_RESULT_STR varchar(2000))
as
declare variable DOC_SUM numeric(18, 4);
begin
    for select Q.CHECK_ID, Q.LAST_PASS, C.PRINT_TIME, C.NUM, E.CODE_NAME, Q.LAST_RESULT_STR, C.DOC_SUM
          from JOR_CHECKS_UPLOYAL Q
          join JOR_CHECKS C on C.ID = Q.CHECK_ID
          left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
         order by Q.CHECK_ID
          into :CHECK_ID, :LAST_PASS, :PRINT_TIME, :CHECK_NUM, :EMPLOYEE_CODE_NAME, :LAST_RESULT_STR, :DOC_SUM do
    begin
        select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D join JOR_BONUS B on B.ID = D.HD_ID
         where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and B.DOC_TYPE_ID = 1
          into :BONUS_SUM;
        NOT_BONUS_SUM = coalesce(DOC_SUM, 0) - BONUS_SUM;
        suspend;
    end
end^

/* The phone of a cheque's client (his first phone); no row without one. */
create procedure SMS_GET_CLIENT_PHONE_BY_CHECK (ID bigint)
returns (NUM_TEL varchar(80))
as
begin
    for select first 1 coalesce(P.COD_TEL, '') || P.NUM_TEL
          from JOR_CHECKS C join DIC_PHONE P on P.CLIENT_ID = C.CLIENT_ID
         where C.ID = :ID and coalesce(P.NUM_TEL, '') <> ''
         order by P.ID
          into :NUM_TEL do
        suspend;
end^

/* The bonuses a cheque gave its client: bonus documents putting money in for the cheque. */
create procedure RP_GET_CHECK_BONUS_INFO (CHECK_ID bigint)
returns (RECEIVED_BONUS numeric(18, 4))
as
begin
    select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D join JOR_BONUS B on B.ID = D.HD_ID
     where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and B.DOC_TYPE_ID = 0
      into :RECEIVED_BONUS;
    suspend;
end^

/* The receipt of a cheque for an SMS: one row per line not refused, the header columns
   (print time, client, his balance and bonus balance) repeated. */
create procedure SMS_GET_CHECK_FOR_STR (CHECK_ID bigint)
returns (DATE_TIME timestamp, CODE_NAME varchar(250), GOODS_NAME varchar(250), CNT numeric(15, 3),
    UNIT_NAME varchar(250), PRICE numeric(18, 2), SUM_ numeric(18, 2), SALDO numeric(18, 2),
    BONUS_SALDO numeric(18, 2))
as
declare variable CLIENT_ID bigint;
begin
    select coalesce(C.PRINT_TIME, C.DATE_TIME), C.CLIENT_ID, CL.CODE_NAME from JOR_CHECKS C
      left join DIC_CLIENT CL on CL.ID = C.CLIENT_ID
     where C.ID = :CHECK_ID into :DATE_TIME, :CLIENT_ID, :CODE_NAME;
    select coalesce(sum(iif(B.DOC_TYPE_ID = 1, -B.DOC_SUM, B.DOC_SUM)), 0) from JOR_BONUS B
     where B.CLIENT_ID = :CLIENT_ID and B.DOC_STATE = 1 into :BONUS_SALDO;
    SALDO = -(select coalesce(sum(C.DOC_SUM), 0) from JOR_CHECKS C
               where C.CLIENT_ID = :CLIENT_ID and C.DOC_STATE = 0 and C.ID <> :CHECK_ID);
    for select G.NAME, D.CNT, U.NAME, D.PRICE, D.SUM_
          from JOR_CHECKS_DT D join DIC_GOODS G on G.ID = D.GOODS_ID left join DIC_UNIT U on U.ID = G.UNIT_ID
         where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null
         order by D.ID
          into :GOODS_NAME, :CNT, :UNIT_NAME, :PRICE, :SUM_ do
        suspend;
end^
set term ; ^
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UP_LOYAL_URL', '', 'HTTPS root of loyalty service A') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UP_LOYAL_TOKEN', '', 'Access token of loyalty service A') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UDS_GAME_URL', '', 'Partner API root of loyalty service B') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UDS_GAME_TOKEN', '', 'API key of loyalty service B') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_URL', '', 'XML endpoint of the SMS gateway') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_TYPE', '0', '0 SMS off, 1 the XML gateway') matching (NAME);
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalerror1', 'Сервіс лояльності A не знайшов клієнта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalerror1', 'Loyalty service A did not find the client');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalerror2', 'Сервіс лояльності B не знайшов клієнта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalerror2', 'Loyalty service B did not find the client');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalcheckerror1', 'Чек не передано до сервісу лояльності A');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalcheckerror1', 'The cheque did not reach loyalty service A');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalcheckerror2', 'Чек не передано до сервісу лояльності B');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalcheckerror2', 'The cheque did not reach loyalty service B');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalconnecterr1', 'Немає з''єднання з сервісом лояльності');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalconnecterr1', 'No connection to the loyalty service');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployaltokenerr', 'Невірний ключ доступу до сервісу лояльності');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployaltokenerr', 'The loyalty service refused the access token');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployaluiderr', 'Клієнта з таким кодом не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployaluiderr', 'No client has this code');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uployalparamerr', 'Сервіс лояльності не прийняв параметри запиту');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uployalparamerr', 'The loyalty service refused the request''s parameters');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'udsJSONerr', 'Сервіс лояльності не зрозумів запит');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'udsJSONerr', 'The loyalty service could not read the request');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'udsqueryerror', 'Сервіс лояльності відхилив операцію');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'udsqueryerror', 'The loyalty service refused the operation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ubsforbidden', 'Доступ до сервісу лояльності заборонено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ubsforbidden', 'Access to the loyalty service is forbidden');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ccconnerr', 'Немає з''єднання з сервісом карток лояльності');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ccconnerr', 'No connection to the loyalty-card service');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bonusout', 'Сервіс карток недоступний: оплата бонусами неможлива');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bonusout', 'The card service cannot be reached: bonuses cannot be spent');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'smsTotal', 'Разом');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'smsTotal', 'Total');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'smsSaldo', 'Баланс');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'smsSaldo', 'Balance');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'smsBonusReceived', 'Нараховано бонусів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'smsBonusReceived', 'Bonuses received');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'smsBonusSaldo', 'Бонусний баланс');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'smsBonusSaldo', 'Bonus balance');
commit;

/* The loyalty exchange window: the queued cheques of service A with the pass the user may
   correct; a corrected row goes to the service again. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUployalLog', 'frUployalLog', 1,
'select Q.CHECK_ID as ID, C.NUM, C.PRINT_TIME, CL.CODE_NAME as CLIENT_NAME, Q.LAST_PASS as LAST_PASS_ID, Q.LAST_RESULT_STR from JOR_CHECKS_UPLOYAL Q join JOR_CHECKS C on C.ID = Q.CHECK_ID left join DIC_CLIENT CL on CL.ID = Q.CLIENT_ID order by Q.CHECK_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUployalLog', 'frUployalLog', 3,
'update JOR_CHECKS_UPLOYAL set LAST_PASS = :LAST_PASS_ID, LAST_RESULT_STR = null where CHECK_ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUployalLog', 'frUployalLog', 4,
'delete from JOR_CHECKS_UPLOYAL where CHECK_ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUployalLog', 'frUployalLog', 5,
'select Q.CHECK_ID as ID, C.NUM, C.PRINT_TIME, CL.CODE_NAME as CLIENT_NAME, Q.LAST_PASS as LAST_PASS_ID, Q.LAST_RESULT_STR from JOR_CHECKS_UPLOYAL Q join JOR_CHECKS C on C.ID = Q.CHECK_ID left join DIC_CLIENT CL on CL.ID = Q.CLIENT_ID where Q.CHECK_ID = :ID');
commit;
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fUployalLog', 'frUployalLog', 'NUM', 'Чек');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fUployalLog', 'frUployalLog', 'NUM', 'Cheque');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fUployalLog', 'frUployalLog', 'PRINT_TIME', 'Друк');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fUployalLog', 'frUployalLog', 'PRINT_TIME', 'Printed');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fUployalLog', 'frUployalLog', 'CLIENT_NAME', 'Клієнт');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fUployalLog', 'frUployalLog', 'CLIENT_NAME', 'Client');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fUployalLog', 'frUployalLog', 'LAST_RESULT_STR', 'Відповідь сервісу');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fUployalLog', 'frUployalLog', 'LAST_RESULT_STR', 'Service answer');
commit;
