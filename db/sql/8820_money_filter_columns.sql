/* The names the money journals' filters use for the counterparty: its kind and, for an
   organisation, its id (an employee and a client have columns of their own). */
set term ^ ;
execute block as
    declare j varchar(31);
begin
    for select 'JOR_CASH' from RDB$DATABASE
        union all select 'JOR_CARD' from RDB$DATABASE
        union all select 'JOR_BANK' from RDB$DATABASE
        union all select 'JOR_BONUS' from RDB$DATABASE
        union all select 'JOR_CERTIFICATES' from RDB$DATABASE
        into :j
    do begin
        j = trim(j);
        execute statement 'alter table ' || j || ' add CONTRAGENT_TYPE computed by (CONTRAGENT_TYPE_ID)';
        execute statement 'alter table ' || j || ' add ORG_ID computed by (iif(CONTRAGENT_TYPE_ID = 0, CONTRAGENT_ID, null))';
    end
end^
set term ; ^
commit;
