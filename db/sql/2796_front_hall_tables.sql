/* The hall plan at the front: the halls a user may use on a workstation, and the tables
   of a hall with the state of their open cheques. These read the cheque journal, so they
   come after it. */
set term ^ ;

/* Every hall, by name. */
create procedure FRONT_GET_HALLS (USER_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select ID, NAME from DIC_TABLES_GRP
         where ID <> 0
         order by NAME, ID
          into :ID, :NAME do
        suspend;
end^

/* The tables of a hall: RES 1 with the sum of the table's open cheques (of the shift when
   one is given) and the employee of its first one; no table timers are kept, so
   TIMER_CNT is Null. */
create procedure FRONT_GET_GRAPHIC_TABLES (HALL_ID bigint, SHIFT_ID bigint, EMPLOYEE_ID bigint)
returns (ID bigint, NAME varchar(250), T_TOP integer, T_LEFT integer, T_WIDTH integer, T_HEIGHT integer,
    TABLE_SUM numeric(18, 4), RES smallint, EMPLO varchar(250), TIMER_CNT double precision, TIMER_TYPE smallint)
as
begin
    for select T.ID, T.NAME, T.T_TOP, T.T_LEFT, T.T_WIDTH, T.T_HEIGHT from DIC_TABLES T
         where T.GRP_ID = :HALL_ID
         order by T.NAME, T.ID
          into :ID, :NAME, :T_TOP, :T_LEFT, :T_WIDTH, :T_HEIGHT do
    begin
        TABLE_SUM = 0;
        RES = 0;
        EMPLO = null;
        select coalesce(sum(C.DOC_SUM), 0), count(*) from JOR_CHECKS C
         where C.TABLE_ID = :ID and C.DOC_STATE = 0
           and (coalesce(:SHIFT_ID, 0) = 0 or C.SHIFTS_ID = :SHIFT_ID)
          into :TABLE_SUM, :RES;
        if (RES > 0) then
        begin
            RES = 1;
            select first 1 E.CODE_NAME from JOR_CHECKS C join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
             where C.TABLE_ID = :ID and C.DOC_STATE = 0
               and (coalesce(:SHIFT_ID, 0) = 0 or C.SHIFTS_ID = :SHIFT_ID)
             order by C.ID
              into :EMPLO;
        end
        TIMER_CNT = null;
        TIMER_TYPE = 0;
        suspend;
    end
end^

set term ; ^
commit;
