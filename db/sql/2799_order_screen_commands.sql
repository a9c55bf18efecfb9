/* What the order screen's cheque commands need of the database: deleting a whole cheque,
   the service charge, and the timers of time-billed lines that keep a cheque from being
   paid or deleted. They read the cheques, so they come after them. */

/* One timer of a cheque line: it runs while OFF_TIME is Null or in the future; a paused
   count-down has COUNT_DOWN_PAUSE 1. Made here unless the billiard tables made it. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_CHECKS_TIMERS')) then
        execute statement 'create table JOR_CHECKS_TIMERS (ID D_ID not null constraint PK_JOR_CHECKS_TIMERS primary key, '
                          || 'CHECK_DT_ID D_ID not null constraint FK_JOR_CHECKS_TIMERS_DT references JOR_CHECKS_DT (ID) '
                          || 'on update cascade on delete cascade, ON_TIME timestamp default current_timestamp, '
                          || 'OFF_TIME timestamp, IS_COUNT_DOWN smallint default 0, WAS_STOPED smallint default 0, '
                          || 'COUNT_DOWN_PAUSE smallint default 0)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_JOR_CHECKS_TIMERS_ID')) then
        execute statement 'create generator GEN_JOR_CHECKS_TIMERS_ID';
end^
set term ; ^
commit;

set term ^ ;

/* Deletes an open cheque with its lines and its open pay documents. A cheque with a line
   registered on a fiscal device or with posted money stays: its receipt exists. */
create procedure Z$JOR_CHECKS_D (ID bigint)
as
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:ID);
    if (exists (select 1 from JOR_CHECKS_DT where HD_ID = :ID and IS_NONAME = 1)) then
        exception RAISE$ERROR 'cantdelfiscalcheck';
    if (exists (select 1 from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID
                 where D.DOC_ID = :ID and D.DOC_TYPE = 0 and H.DOC_STATE = 1)
        or exists (select 1 from JOR_CARD H join JOR_CARD_DT D on D.HD_ID = H.ID
                    where D.DOC_ID = :ID and D.DOC_TYPE = 0 and H.DOC_STATE = 1)
        or exists (select 1 from JOR_BANK H join JOR_BANK_DT D on D.HD_ID = H.ID
                    where D.DOC_ID = :ID and D.DOC_TYPE = 0 and H.DOC_STATE = 1)) then
        exception RAISE$ERROR 'cantdelpayedcheck';
    execute procedure FRONT_PAYS_CLEAR(-1, :ID);
    delete from JOR_CHECKS where ID = :ID;
end^

/* The service charge of an open cheque: one line of its subdivision's service goods whose
   price is the percent (given, else its table's) of the other lines not refused. A zero
   percent takes the line away. MODE 0 only reports the sum. */
create procedure CALC_SERVICE (CHECK_ID bigint, SERVICE_PERCENT numeric(18, 4), MODE_ smallint)
returns (SERVICE_SUM numeric(18, 4))
as
declare variable GOODS bigint;
declare variable PERC numeric(18, 4);
declare variable BASE numeric(18, 4);
declare variable LINE bigint;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    GOODS = null;
    PERC = null;
    select S.FRONT_SERVICE_ID, coalesce(:SERVICE_PERCENT, T.SERVICE_PERCENT, 0)
      from JOR_CHECKS C left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID
           left join DIC_TABLES T on T.ID = C.TABLE_ID
     where C.ID = :CHECK_ID
      into :GOODS, :PERC;
    SERVICE_SUM = 0;
    if (GOODS is null) then
    begin
        suspend;
        exit;
    end
    select coalesce(sum(D.SUM_), 0) from JOR_CHECKS_DT D
     where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null and D.GOODS_ID is distinct from :GOODS
      into :BASE;
    SERVICE_SUM = round(BASE * coalesce(PERC, 0) / 100, 2);
    if (coalesce(MODE_, 1) <> 0) then
    begin
        LINE = null;
        select first 1 ID from JOR_CHECKS_DT where HD_ID = :CHECK_ID and GOODS_ID = :GOODS and REFUSE_TIME is null
          into :LINE;
        if (SERVICE_SUM = 0) then
            delete from JOR_CHECKS_DT where HD_ID = :CHECK_ID and GOODS_ID = :GOODS and REFUSE_TIME is null;
        else if (LINE is null) then
            insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, ONLY_INFO_ID)
            values (gen_id(GEN_JOR_CHECKS_DT_ID, 1), :CHECK_ID, :GOODS, 1, :SERVICE_SUM, :SERVICE_SUM, :SERVICE_SUM,
                    :SERVICE_SUM, 0, 0);
        else
            update JOR_CHECKS_DT set ORIG_PRICE = :SERVICE_SUM, PRICE = :SERVICE_SUM, ORIG_SUM = :SERVICE_SUM,
                                     SUM_ = :SERVICE_SUM, DISCOUNT_SUM = 0
             where ID = :LINE;
    end
    suspend;
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelfiscalcheck', 'Чек уже зареєстровано на фіскальному пристрої: його не можна видалити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelfiscalcheck', 'The cheque is registered on a fiscal device: it cannot be deleted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelpayedcheck', 'Чек уже оплачено: його не можна видалити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelpayedcheck', 'The cheque has been paid: it cannot be deleted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emptyconfirm', 'Уже є порожніх чеків: %d. Створити ще один?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emptyconfirm', 'There are %d empty cheques already. Create another one?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'maxemptylimit', 'Порожніх чеків: %d, більше ніж %d не можна');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'maxemptylimit', '%d empty cheques: no more than %d are allowed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'confirmdelcheque', 'Видалити чек?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'confirmdelcheque', 'Delete the cheque?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantpaybtable', 'На чеку працює таймер столу або пауза відліку: спершу зупиніть їх');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantpaybtable', 'A table timer runs or a count-down is paused on the cheque: stop them first');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantupdcheckafterpre', 'Після пречека чек змінювати не можна');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantupdcheckafterpre', 'The cheque cannot be changed after its pre-cheque');
commit;

/* The billiard event log of the order screen (0: not written). */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('BILLARD_LOG_BUTTONS', '0', 'Non-zero: the billiard event log is written') matching (NAME);
commit;
