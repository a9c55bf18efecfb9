/* What the workstation option store reads and writes beyond the option tables: the
   workstation's subdivision and the procedure that stores one option value. */
alter table SEC_WORKSTATIONS add SUBDIVISION_ID bigint;
commit;

set term ^ ;
/* Stores one option value of one workstation (Null allowed): administrators only. */
create procedure WS_OPTION_UPDATE (WS_ID bigint, OP_NAME varchar(63), OP_VALUE varchar(1000))
as
begin
    execute procedure SYS_DEMAND_ADMIN('WS_OPTION_UPDATE');
    update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE)
        values (:WS_ID, trim(:OP_NAME), :OP_VALUE)
        matching (WS_ID, PARAM_NAME);
end^
set term ; ^
commit;

grant select, insert, update on SEC_WS_OPTIONS to procedure WS_OPTION_UPDATE;
grant execute on procedure WS_OPTION_UPDATE to role R_TARVIK;
commit;
