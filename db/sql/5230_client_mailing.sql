/* The clients list's mailings with a row per client reached, and the bonus balance an
   administrator sets for a client. */
create table LOG_SENDING_MAILS (
    ID D_ID not null constraint PK_LOG_SENDING_MAILS primary key,
    DATE_TIME timestamp default current_timestamp not null,
    THEME varchar(250),
    TEXT blob sub_type 1
);
create index IDX_LOG_SENDING_MAILS_DATE on LOG_SENDING_MAILS (DATE_TIME);
create generator GEN_LOG_SENDING_MAILS_ID;

create table LOG_SENDING_MAILS_DT (
    ID D_ID not null constraint PK_LOG_SENDING_MAILS_DT primary key,
    HD_ID D_ID not null constraint FK_LOG_SENDING_MAILS_DT_HD references LOG_SENDING_MAILS (ID) on update cascade on delete cascade,
    CLIENT_ID D_ID constraint FK_LOG_SENDING_MAILS_DT_CLIENT references DIC_CLIENT (ID) on update cascade on delete set null,
    /* 0 e-mail, 1 SMS. */
    SEND_TYPE smallint not null constraint CHK_LOG_SENDING_MAILS_DT_TYPE check (SEND_TYPE in (0, 1)),
    SEND_TO varchar(250),
    /* 1 sent, 0 failed. */
    SEND_RESULT smallint not null
);
create generator GEN_LOG_SENDING_MAILS_DT_ID;
commit;

set term ^ ;
create trigger LOG_SENDING_MAILS_DT_BI for LOG_SENDING_MAILS_DT
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_LOG_SENDING_MAILS_DT_ID, 1);
end^

/* The client's bonus balance becomes BONUS_SUM: the difference from what his posted bonus
   documents give is booked as a posted bonus document of its own (money in when the
   balance grows, out when it shrinks), and the balance the front shows is kept. Only an
   administrator may do it. */
create or alter procedure CLIENT_SET_BONUSES (CLIENT_ID bigint, BONUS_SUM numeric(18, 4))
as
declare variable A smallint;
declare variable OLD_SUM numeric(18, 4);
declare variable DIFF numeric(18, 4);
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 0) then
        exception RAISE$ERROR 'noupdateright';
    if (not exists(select 1 from DIC_CLIENT where ID = :CLIENT_ID)) then
        exception RAISE$ERROR 'clientnotfound';
    if (BONUS_SUM is null or BONUS_SUM < 0) then
        exception RAISE$ERROR 'wrongcount';
    select coalesce(sum(iif(B.DOC_TYPE_ID = 1, -B.DOC_SUM, B.DOC_SUM)), 0) from JOR_BONUS B
     where B.CLIENT_ID = :CLIENT_ID and B.DOC_STATE = 1 into :OLD_SUM;
    DIFF = BONUS_SUM - OLD_SUM;
    if (DIFF <> 0) then
        insert into JOR_BONUS (ID, GRP_ID, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_TYPE, CONTRAGENT_TYPE_ID, CONTRAGENT_ID,
                               CLIENT_ID, DOC_SUM, DESCR)
        values (gen_id(GEN_JOR_BONUS_ID, 1), (select min(ID) from JOR_BONUS_GRP), current_timestamp, 1,
                iif(:DIFF > 0, 0, 1), 0, 2, :CLIENT_ID, :CLIENT_ID, abs(:DIFF), 'CLIENT_SET_BONUSES');
    update or insert into ACC_CLIENT_BONUSES (CLIENT_ID, BONUS_SALDO) values (:CLIENT_ID, :BONUS_SUM) matching (CLIENT_ID);
end^
set term ; ^
commit;

/* The texts of the mailing dialog and of the bonus question. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'setclientbonuses', 'Бонуси клієнта') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'setclientbonuses', 'Client bonuses') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bonuscnt', 'Бонусний залишок') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bonuscnt', 'Bonus balance') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientnotfound', 'Клієнта не знайдено') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientnotfound', 'The client is not found') matching (LNG_ID, MSG_ID);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_CLIENT_SPAM', 'fDIC_CLIENT_SPAM', 'Розсилка') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_CLIENT_SPAM', 'fDIC_CLIENT_SPAM', 'Mailing') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fDIC_CLIENT_SPAM', 'lSubject', 'Тема') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fDIC_CLIENT_SPAM', 'lSubject', 'Subject') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;

/* The write-off kinds of a certificate. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'one time', 'Одноразово') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'one time', 'One time') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'few times', 'Частинами') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'few times', 'In several payments') matching (LNG_ID, MSG_ID);
commit;
