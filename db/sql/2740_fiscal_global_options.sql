/* Global options the fiscal receipts read: cheques settled in a currency rate, automatic
   bonus accrual and its percent. */
alter table CFG_GLOBAL_OPTIONS add USE_CURRENCY_RATE smallint default 0;
alter table CFG_GLOBAL_OPTIONS add BONUS_AUTO_CALC smallint default 0;
alter table CFG_GLOBAL_OPTIONS add BONUS_PERCENT numeric(9, 4) default 0;
commit;
update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = 0, BONUS_AUTO_CALC = 0, BONUS_PERCENT = 0;
commit;

set term ^ ;
create or alter procedure GLOBAL_OPTIONS_GET
returns (ID integer, REP_LANGUAGE integer, REP_LNG_ID integer, IS_CENTRAL_DB smallint, DB_OFFSET integer,
    CLOSE_DATE date, HIDE_IN_WS smallint, CURR_ID bigint, DEF_CLIENT bigint, HIDE_ZERO_AFTER_COMMA smallint,
    CNT_ROUND_TO integer, PRC_ROUND_TO integer, UPLOYAL_WS_ID bigint, USE_TRAVEL_LINE smallint,
    TRAVEL_LINE_WS_ID bigint, ZIDIDU_IS_ACTIVE smallint, ZIDIDU_WS_ID bigint, USE_CURRENCY_RATE smallint,
    BONUS_AUTO_CALC smallint, BONUS_PERCENT numeric(9, 4))
as
begin
    for select ID, REP_LANGUAGE, REP_LNG_ID, IS_CENTRAL_DB, DB_OFFSET, CLOSE_DATE, HIDE_IN_WS, CURR_ID, DEF_CLIENT,
               HIDE_ZERO_AFTER_COMMA, CNT_ROUND_TO, PRC_ROUND_TO, UPLOYAL_WS_ID, USE_TRAVEL_LINE,
               TRAVEL_LINE_WS_ID, ZIDIDU_IS_ACTIVE, ZIDIDU_WS_ID, USE_CURRENCY_RATE, BONUS_AUTO_CALC, BONUS_PERCENT
          from CFG_GLOBAL_OPTIONS where ID = 1
          into :ID, :REP_LANGUAGE, :REP_LNG_ID, :IS_CENTRAL_DB, :DB_OFFSET, :CLOSE_DATE, :HIDE_IN_WS, :CURR_ID,
               :DEF_CLIENT, :HIDE_ZERO_AFTER_COMMA, :CNT_ROUND_TO, :PRC_ROUND_TO, :UPLOYAL_WS_ID,
               :USE_TRAVEL_LINE, :TRAVEL_LINE_WS_ID, :ZIDIDU_IS_ACTIVE, :ZIDIDU_WS_ID, :USE_CURRENCY_RATE,
               :BONUS_AUTO_CALC, :BONUS_PERCENT do
        suspend;
end^
set term ; ^
commit;
