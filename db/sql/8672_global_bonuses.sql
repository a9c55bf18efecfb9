/* The bonuses of the installation: whether and at what percent they are calculated, and
   whether and up to what percent of a cheque they may pay. Set from the global options
   window's bonuses page, by an administrator only. */
set term ^ ;
create procedure GLOBAL_BONUSES_SET (BONUS_AUTO_CALC smallint, BONUS_PERCENT numeric(9, 4),
    USE_BONUS_MAX_PAY_PERC smallint, BONUS_MAX_PAY_PERC numeric(9, 4))
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_BONUSES_SET');
    update CFG_GLOBAL_OPTIONS set BONUS_AUTO_CALC = coalesce(:BONUS_AUTO_CALC, 0), BONUS_PERCENT = :BONUS_PERCENT,
        USE_BONUS_MAX_PAY_PERC = coalesce(:USE_BONUS_MAX_PAY_PERC, 0), BONUS_MAX_PAY_PERC = :BONUS_MAX_PAY_PERC
     where ID = 1;
end^
set term ; ^
commit;
