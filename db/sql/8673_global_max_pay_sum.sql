/* The largest sum the fronts' number pads take (0: no limit): set from the global options
   window's general page, by an administrator only. */
set term ^ ;
create procedure GLOBAL_MAX_PAY_SUM_SET (MAX_PAY_SUM numeric(18, 4))
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_MAX_PAY_SUM_SET');
    update CFG_GLOBAL_OPTIONS set MAX_PAY_SUM = coalesce(:MAX_PAY_SUM, 0) where ID = 1;
end^
set term ; ^
commit;
