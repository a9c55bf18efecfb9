/* Whether the fiscal devices print foreign-currency prices at the currency's rate: set from
   the global options window's fiscal devices page, by an administrator only. */
set term ^ ;
create procedure GLOBAL_CURRENCY_RATE_SET (USE_CURRENCY_RATE smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_CURRENCY_RATE_SET');
    update CFG_GLOBAL_OPTIONS set USE_CURRENCY_RATE = coalesce(:USE_CURRENCY_RATE, 0) where ID = 1;
end^
set term ; ^
commit;
