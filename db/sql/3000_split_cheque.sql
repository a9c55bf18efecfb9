/* What the split window needs of the database: the cheques it offers as the target, and
   the test of a cheque held by another workstation that the move of a line makes
   (MOVE_GOODS is made with the online orders, which move lines too). */

set term ^ ;

/* The cheques of a folder (-1: all) between two dates (Null: open ended) and of a shift
   (Null or 0: any), with their client, table and waiter by name. */
create procedure Z$JOR_CHECKS_S_F (CURR_USER bigint, CURR_WS bigint, IN_GRP_ID bigint, FROM_DATE timestamp,
    TO_DATE timestamp, SHIFTS_ID bigint)
returns (ID bigint, NUM varchar(50), DATE_TIME timestamp, DOC_STATE smallint, CLIENT_ID bigint,
    CLIENT_NAME varchar(250), TABLE_ID bigint, TABLE_NAME varchar(250), EMPLOYEE_ID bigint,
    EMPLOYEE_NAME varchar(250), PREPRINT_TIME timestamp, PRINT_TIME timestamp)
as
begin
    for select C.ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.CLIENT_ID, CL.CODE_NAME, C.TABLE_ID, T.NAME, C.EMPLOYEE_ID,
               E.CODE_NAME, C.PREPRINT_TIME, C.PRINT_TIME
          from JOR_CHECKS C
               left join DIC_CLIENT CL on CL.ID = C.CLIENT_ID
               left join DIC_TABLES T on T.ID = C.TABLE_ID
               left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID
         where (coalesce(:IN_GRP_ID, -1) = -1 or C.GRP_ID = :IN_GRP_ID)
           and (:FROM_DATE is null or C.DATE_TIME >= :FROM_DATE)
           and (:TO_DATE is null or C.DATE_TIME <= :TO_DATE)
           and (coalesce(:SHIFTS_ID, 0) <= 0 or C.SHIFTS_ID = :SHIFTS_ID)
         order by C.ID
          into :ID, :NUM, :DATE_TIME, :DOC_STATE, :CLIENT_ID, :CLIENT_NAME, :TABLE_ID, :TABLE_NAME, :EMPLOYEE_ID,
               :EMPLOYEE_NAME, :PREPRINT_TIME, :PRINT_TIME do
        suspend;
end^

/* True when another live connection holds the cheque for its payment or pre-cheque. */
create procedure FRONT_CHECK_HELD_ELSEWHERE (CHECK_ID bigint)
returns (HELD smallint)
as
declare variable HOLDER bigint;
begin
    HOLDER = null;
    select IS_BUSY_HID from JOR_CHECKS where ID = :CHECK_ID into :HOLDER;
    HELD = iif(coalesce(HOLDER, 0) <> 0 and HOLDER <> current_connection
               and exists(select 1 from MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = :HOLDER), 1, 0);
    suspend;
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantmovegoods', 'Не вдалося перенести позицію');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantmovegoods', 'The line could not be moved');
commit;
