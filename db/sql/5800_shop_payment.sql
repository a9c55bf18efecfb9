/* The shop payment: the global limit of the part of a cheque the bonuses may pay, the
   global options with it, and the texts of the payment. Columns are added only when they
   are missing, so that a script of the global settings that brings the same columns does
   not clash with this one. */
set term ^ ;
create procedure SYS_ADD_COLUMN_5800 (TABLE_NAME varchar(63), COLUMN_NAME varchar(63), COLUMN_TYPE varchar(100))
as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = :COLUMN_NAME)) then
        execute statement 'alter table ' || TABLE_NAME || ' add ' || COLUMN_NAME || ' ' || COLUMN_TYPE;
end^
set term ; ^
commit;

/* USE_BONUS_MAX_PAY_PERC 1: bonuses pay at most BONUS_MAX_PAY_PERC percent of a cheque. */
execute procedure SYS_ADD_COLUMN_5800('CFG_GLOBAL_OPTIONS', 'USE_BONUS_MAX_PAY_PERC', 'smallint default 0');
execute procedure SYS_ADD_COLUMN_5800('CFG_GLOBAL_OPTIONS', 'BONUS_MAX_PAY_PERC', 'numeric(9, 4)');
commit;
drop procedure SYS_ADD_COLUMN_5800;
commit;
update CFG_GLOBAL_OPTIONS set USE_BONUS_MAX_PAY_PERC = 0 where USE_BONUS_MAX_PAY_PERC is null;
commit;

set term ^ ;
/* The global options with what the fronts read: the fiscal ones, MAX_PAY_SUM and the
   bonus limit. */
create or alter procedure GLOBAL_OPTIONS_GET
returns (ID integer, REP_LANGUAGE integer, REP_LNG_ID integer, IS_CENTRAL_DB smallint, DB_OFFSET integer,
    CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint, DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint,
    CNT_ROUND_TO integer, PRC_ROUND_TO integer, UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint,
    TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint, ZIDIDU_WS_ID bigint, USE_CURRENCY_RATE smallint,
    BONUS_AUTO_CALC smallint, BONUS_PERCENT numeric(9, 4), MAX_PAY_SUM numeric(18, 4),
    USE_BONUS_MAX_PAY_PERC smallint, BONUS_MAX_PAY_PERC numeric(9, 4))
as
begin
    for select ID, REP_LANGUAGE, REP_LNG_ID, IS_CENTRAL_DB, DB_OFFSET, CLOSE_DATE, HIDE_IN_WS, CURR_ID, DEF_CLIENT,
               HIDE_ZERO_AFTER_COMMA, CNT_ROUND_TO, PRC_ROUND_TO, UPLOYAL_WS_ID, USE_TRAVEL_LINE,
               TRAVEL_LINE_WS_ID, ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID, USE_CURRENCY_RATE, BONUS_AUTO_CALC, BONUS_PERCENT,
               MAX_PAY_SUM, USE_BONUS_MAX_PAY_PERC, BONUS_MAX_PAY_PERC
          from CFG_GLOBAL_OPTIONS where ID = 1
          into :ID, :REP_LANGUAGE, :REP_LNG_ID, :IS_CENTRAL_DB, :DB_OFFSET, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID,
               :DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID,
               :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID, :USE_CURRENCY_RATE,
               :BONUS_AUTO_CALC, :BONUS_PERCENT, :MAX_PAY_SUM, :USE_BONUS_MAX_PAY_PERC, :BONUS_MAX_PAY_PERC do
        suspend;
end^
set term ; ^
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (1, 'paysumlowercheckexeccredit', 'Оплачено менше за суму чека. Решту записати клієнту в кредит?')
    matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
    values (2, 'paysumlowercheckexeccredit', 'Less than the cheque sum is paid. Put the rest on the client''s credit?')
    matching (LNG_ID, MSG_ID);
commit;
