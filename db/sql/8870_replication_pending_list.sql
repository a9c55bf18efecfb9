/* The change-log rows a peer has not had yet, after AFTER_ID, in id order, at most CNT
   of them: the rows that no run of delivery marks of the peer's offset holds
   (RPL_TABLES_SENDED_LOG, TABLE_ID to TABLE_ID_TO). The marks are runs, so they are looked
   up once where a run may begin or end, not once for every row: between two look-ups every
   row is known held or known pending. The runs are found by the index on the offset and
   the run's end alone: "+ 0" keeps the key index out, which the server would otherwise
   walk from the lowest id of every offset for the least start, or join to the range
   (after rows delivered out of order, over a hundred times the cost at 50,000 marks). */
set term ^ ;
create or alter procedure RPL_PENDING_CHANGES (CNT integer, DB_OFFSET integer, AFTER_ID bigint)
returns (ID bigint, TABLE_NAME varchar(63), OPERATION char(1), LAYOUT_ID integer)
as
declare variable N integer = 0;
declare variable HELD smallint = 0;
declare variable KNOWN_TO bigint;
declare variable RUN_FROM bigint;
begin
    if (CNT is null or CNT <= 0) then
        exit;
    for select T.ID, T.TABLE_NAME, T.OPERATION, T.LAYOUT_ID from RPL_TABLES T
         where T.ID > :AFTER_ID
         order by T.ID
          into :ID, :TABLE_NAME, :OPERATION, :LAYOUT_ID do
    begin
        if (KNOWN_TO is null or ID > KNOWN_TO) then
        begin
            /* The lowest start of the runs that end at this row or later. */
            RUN_FROM = null;
            select min(L.TABLE_ID + 0) from RPL_TABLES_SENDED_LOG L
             where L.DB_OFFSET = :DB_OFFSET and L.TABLE_ID_TO >= :ID
              into :RUN_FROM;
            if (RUN_FROM is null) then
            begin
                /* No run reaches this far: every row from here on is pending. */
                HELD = 0;
                KNOWN_TO = 9223372036854775807;
            end
            else if (RUN_FROM > ID) then
            begin
                /* Pending up to the start of the next run. */
                HELD = 0;
                KNOWN_TO = RUN_FROM - 1;
            end
            else
            begin
                /* Held up to the furthest end of the runs that hold this row. */
                HELD = 1;
                select max(L.TABLE_ID_TO + 0) from RPL_TABLES_SENDED_LOG L
                 where L.DB_OFFSET = :DB_OFFSET and L.TABLE_ID_TO >= :ID and L.TABLE_ID + 0 <= :ID
                  into :KNOWN_TO;
            end
        end
        if (HELD = 0) then
        begin
            N = N + 1;
            suspend;
            if (N >= CNT) then
                exit;
        end
    end
end^
set term ; ^
commit;

/* Only the replication service reads the list through it. */
insert into SYS_PRIVATE_OBJECTS values ('RPL_PENDING_CHANGES');
grant execute on procedure RPL_PENDING_CHANGES to role R_REPL;
commit;
