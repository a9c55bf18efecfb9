/* The online-order service's change messages as the front lists them. */
set term ^ ;

/* The messages of the open cheques of a waiter (IN_EMPLOYEE_ID null: of every waiter) in a
   shift (0 or null: in any), unseen (SEEN 0) or seen (1); EMPLOYEE_ID answers the
   cheque's waiter, under whom it is opened. */
create procedure FRONT_GET_ZIDIDU_CHANGES (IN_EMPLOYEE_ID bigint, SHIFT_ID bigint, SEEN smallint)
returns (ID bigint, CHECK_ID bigint, EMPLOYEE_ID bigint, NUM varchar(50), DATE_TIME timestamp,
    WAITER varchar(250), READER varchar(250))
as
begin
    for select M.ID, C.ID, C.EMPLOYEE_ID, C.NUM, C.DATE_TIME, W.CODE_NAME, R.CODE_NAME
          from ZIDIDU_EMPLOYEE_MESSAGE M
          join JOR_CHECKS C on C.ID = M.CHECK_ID
          left join DIC_EMPLOYEE W on W.ID = C.EMPLOYEE_ID
          left join DIC_EMPLOYEE R on R.ID = M.EMPLOYEE_ID
         where C.DOC_STATE = 0 and M.ALREADY_SEE = coalesce(:SEEN, 0)
           and (:IN_EMPLOYEE_ID is null or C.EMPLOYEE_ID = :IN_EMPLOYEE_ID)
           and (coalesce(:SHIFT_ID, 0) = 0 or C.SHIFTS_ID = :SHIFT_ID)
         order by C.DATE_TIME, M.ID
          into :ID, :CHECK_ID, :EMPLOYEE_ID, :NUM, :DATE_TIME, :WAITER, :READER do
        suspend;
end^

set term ; ^
commit;
