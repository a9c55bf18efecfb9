/* What the front's cheque operations read and write beside the cheques: client folders
   and the e-mail flag of a client, refusal reasons, excise goods, the loyalty passes, the online-order change messages, and the
   portions of a dish still available in a subdivision. */
create table DIC_CLIENT_GRP (
    ID D_ID not null constraint PK_DIC_CLIENT_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_CLIENT_GRP_PARENT references DIC_CLIENT_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_CLIENT_GRP_ID;
commit;
insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (0, null, 'Клієнти');
commit;

alter table DIC_CLIENT add GRP_ID D_ID constraint FK_DIC_CLIENT_GRP references DIC_CLIENT_GRP (ID) on update cascade;
alter table DIC_CLIENT add BIRTHDAY date;
alter table DIC_CLIENT add SEND_CHEQUE_BY_EMAIL smallint default 0;
commit;

create table DIC_REFUSE_REASON (
    ID D_ID not null constraint PK_DIC_REFUSE_REASON primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null
);
create generator GEN_DIC_REFUSE_REASON_ID;

/* Goods that need one scanned excise stamp per unit sold. */
alter table DIC_GOODS add IS_EXCISE smallint default 0;

/* The one-time pass a loyalty service gave a client. */
create table DIC_CLIENT_UP_LOYAL (
    CLIENT_ID D_ID not null constraint PK_DIC_CLIENT_UP_LOYAL primary key,
    LAST_PASS varchar(100)
);

/* One message per cheque changed by the online ordering service, until a waiter saw it. */
create table ZIDIDU_EMPLOYEE_MESSAGE (
    ID D_ID not null constraint PK_ZIDIDU_EMPLOYEE_MESSAGE primary key,
    CHECK_ID D_ID not null constraint UNQ_ZIDIDU_EMPLOYEE_MESSAGE unique,
    EMPLOYEE_ID D_ID,
    ALREADY_SEE smallint default 0 not null
);
create generator GEN_ZIDIDU_EMPLOYEE_MESSAGE_ID;

/* Portions of a dish still available in a subdivision (the stop list's counts). */
create table FRONT_AVAILABLE_DISHES (
    GOODS_ID D_ID not null,
    SUBDIVISION_ID D_ID not null,
    AVAILABLE_CNT D_QTY default 0 not null,
    constraint PK_FRONT_AVAILABLE_DISHES primary key (GOODS_ID, SUBDIVISION_ID)
);
commit;

set term ^ ;
/* Employees who work now (no end date or one in the future), by code name. */
create procedure Z$DIC_EMPLOYEE_S (GRP_ID bigint)
returns (ID bigint, CODE_NAME varchar(250))
as
begin
    for select E.ID, E.CODE_NAME from DIC_EMPLOYEE E
         where E.DATE_STOP is null or E.DATE_STOP > current_date
         order by E.CODE_NAME, E.ID
          into :ID, :CODE_NAME do
        suspend;
end^

/* The clients of a folder by code name; folder 0 lists them all. */
create procedure Z$DIC_CLIENT_S_ORDER (GRP_ID bigint)
returns (ID bigint, CODE_NAME varchar(250))
as
begin
    for select C.ID, C.CODE_NAME from DIC_CLIENT C
         where coalesce(:GRP_ID, 0) = 0 or C.GRP_ID = :GRP_ID
         order by upper(C.CODE_NAME), C.ID
          into :ID, :CODE_NAME do
        suspend;
end^

create procedure Z$DIC_CLIENT_GRP_S
returns (ID bigint, NAME varchar(250), PARENT_ID bigint)
as
begin
    for select ID, NAME, PARENT_ID from DIC_CLIENT_GRP order by NAME into :ID, :NAME, :PARENT_ID do
        suspend;
end^

/* The refusal reasons of a folder by name; folder 0 lists them all. */
create procedure Z$DIC_REFUSE_REASON_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select R.ID, R.NAME from DIC_REFUSE_REASON R
         where coalesce(:GRP_ID, 0) = 0 or R.GRP_ID = :GRP_ID
         order by R.NAME, R.ID
          into :ID, :NAME do
        suspend;
end^

/* 1 when today is the client's birthday (day and month); 29 February counts on the 28th
   in other years. */
create procedure IS_CLIENT_BIRTHDAY_TODAY (CLIENT_ID bigint)
returns (RESULT smallint)
as
declare variable B date;
begin
    RESULT = 0;
    select BIRTHDAY from DIC_CLIENT where ID = :CLIENT_ID into :B;
    if (B is not null) then
    begin
        if (extract(month from B) = extract(month from current_date)
            and (extract(day from B) = extract(day from current_date)
                 or (extract(month from B) = 2 and extract(day from B) = 29 and extract(day from current_date) = 28
                     and extract(day from dateadd(1 day to current_date)) = 1))) then
            RESULT = 1;
    end
    suspend;
end^
set term ; ^
commit;

/* Workstation options of the cheque operations and the pre-payment checks. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TABLE_REQUIRED', '0', '0 no table, 1 a table is required, 2 a table is asked') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_ASK_PERS_CNT', '0', '1 asks the number of guests of a new cheque') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MAX_CHECKS_ONE_CLIENT', '0', 'open cheques one client may have in a subdivision; 0 any') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_BD_MSG', '0', '1 tells the waiter a client''s birthday') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_AUTO_CORRECT_INDIVIDUAL', '0', '1: choosing the cheque''s client again sets the default client') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SHOW_CLIENT_INFO', '0', '1 shows the client window after a client change') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_USE', '0', 'loyalty service: 2 and 3 outside services') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_GRAPHIG_TABLES', '0', '1 tables are chosen on the hall map') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_PAY_CHECK', '0', '1 writes the payment steps to the log checkpayment') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SHOW_CHANGE', '0', '1 asks the cash received and shows the change') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALLC_CAN_PRINT_CHECK_EX', '0', '1 call-centre cheques print without a shipping agent') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALLC_CAN_PRINT_PRECHECK_EX', '0', '1 call-centre pre-cheques print without a shipping agent') matching (NAME);
commit;

/* Texts of the cheque operations and the pre-payment checks. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'defpathchequesnull', 'Не задано папку чеків робочого місця (DEF_PATH_CHECKS)');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'defpathchequesnull', 'The workstation has no cheques folder (DEF_PATH_CHECKS)');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantinscheck', 'Не вдалося створити чек');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantinscheck', 'The cheque could not be created');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'maxclientcheckscnt', 'У клієнта вже є найбільша дозволена кількість відкритих чеків');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'maxclientcheckscnt', 'The client already has as many open cheques as allowed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientnotfound', 'Клієнта не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientnotfound', 'No client was found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'currclientbirthday', 'Сьогодні у клієнта день народження');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'currclientbirthday', 'Today is the client''s birthday');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'changetableconfirm', 'Змінити стіл чека?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'changetableconfirm', 'Change the table of the cheque?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'entrperscnt', 'Кількість гостей');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'entrperscnt', 'Number of guests');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'canttranscheque', 'Не вдалося передати чек');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'canttranscheque', 'The cheque could not be handed over');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'refuseerror', 'Не вдалося позначити відмову');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'refuseerror', 'The refusal could not be marked');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'pricelisterror', 'Не задано прайс-лист робочого місця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'pricelisterror', 'The workstation has no price list');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uid_tempconfirm', 'Картка належить іншому клієнту. Забрати її в нього?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uid_tempconfirm', 'The card belongs to another client. Take it from him?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uid_changeconfirm', 'Замінити картку клієнта?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uid_changeconfirm', 'Replace the client''s card?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'minusnotallow', 'Недостатньо товару');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'minusnotallow', 'Not enough goods available');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'canprintcheckwex', 'Чек без кур''єра не друкується');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'canprintcheckwex', 'A cheque without a shipping agent is not printed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'canprintprewex', 'Передчек без кур''єра не друкується');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'canprintprewex', 'A pre-cheque without a shipping agent is not printed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nooneprechecks', 'Не надруковано жодного передчека');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nooneprechecks', 'No pre-cheque has been printed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cntprintzero', 'У чеку є рядки з нульовою ціною');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cntprintzero', 'The cheque has lines at a zero price');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notorderedcheque', 'У чеку є рядки, не відправлені на кухню');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notorderedcheque', 'The cheque has lines not sent to the kitchen');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'zerofiscdtincheck', 'У чеку є фіскальні рядки зі знижкою до нуля. Продовжити?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'zerofiscdtincheck', 'The cheque has fiscal lines discounted to zero. Go on?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cashless', 'Отримано менше, ніж сума готівкою');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cashless', 'Less cash received than the cash part');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'creditexcess', 'Перевищено доступний кредит клієнта');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'creditexcess', 'The client''s available credit is exceeded');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notenaughbonus', 'Недостатньо бонусів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notenaughbonus', 'Not enough bonuses');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'lnexciseten', 'Акцизна марка має 10 символів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'lnexciseten', 'An excise stamp has 10 characters');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'addsamlpeexcise', 'Ця марка вже є в рядку. Додати ще раз');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'addsamlpeexcise', 'The line already has this stamp. Add it again');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongexcisescntcontinue', 'Відскановано не всі акцизні марки. Продовжити?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongexcisescntcontinue', 'Not every excise stamp was scanned. Go on?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantprintemptyexcises', 'Чек не друкується без усіх акцизних марок');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantprintemptyexcises', 'The cheque is not printed without all its excise stamps');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'checkisclosed', 'Чек уже закрито');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'checkisclosed', 'The cheque is closed already');
commit;

/* Front rights of the cheque operations and the pre-payment checks. */
alter table SEC_FRONT_PRIVILEGES
    add CAN_ADD_CHEQUE integer default 0,
    add CAN_CHANGE_CLIENT integer default 0,
    add CAN_CHANGE_CLIENT_BY_CARD integer default 0,
    add CAN_CHANGE_CLIENT_BY_LIST integer default 0,
    add CAN_CHANGE_TABLE integer default 0,
    add CAN_DESCRIBE_CHEQUE integer default 0,
    add CAN_MODIFY_AFTER_PREPRINT integer default 0,
    add CAN_REFUSE_AFTER_PRINT integer default 0,
    add CAN_PRINT_CHEQUE integer default 0,
    add CAN_PRINT_PRECHEQUE integer default 0,
    add CAN_PRINT_WITHOUT_PRECHECK integer default 0,
    add CAN_PRINT_WITH_ZERO_PRICE integer default 0,
    add CAN_PRINT_WITHOUT_ORDER integer default 0,
    add CAN_PREPRINT_WITHOUT_ORDER integer default 0,
    add CAN_REPRINT_PREPRINT integer default 0,
    add MANDATORY_CONFIRMATION_CLIENT integer default 0;
commit;

/* Texts of front document printing. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantreprintpreprint', 'Передчек уже надруковано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantreprintpreprint', 'The pre-cheque has been printed already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantexportcheck', 'Не вдалося записати документ для матричного принтера');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantexportcheck', 'The document for the matrix printer could not be written');
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SELECT_PRECHECK_PRINT', '0', '1 lets the waiter choose the pre-cheque printer') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_SEND_EMAIL', '0', '1 logs the mailing of cheques') matching (NAME);
commit;
