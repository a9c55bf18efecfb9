/* Prepaid service units of a client (the order screen sells from them, the client card
   links them), unless an earlier script made the table. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'JOR_CLIENT_AVALIB_SERV')) then
        execute statement 'create table JOR_CLIENT_AVALIB_SERV (ID D_ID not null constraint PK_JOR_CLIENT_AVALIB_SERV '
                          || 'primary key, CLIENT_ID D_ID not null, GOODS_ID D_ID not null, CNT D_QTY default 0, '
                          || 'DATE_EXPIRE date)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_JOR_CLIENT_AVALIB_SERV_ID')) then
        execute statement 'create generator GEN_JOR_CLIENT_AVALIB_SERV_ID';
end^
set term ; ^
commit;
