/* A workstation's machine id decides who is held back when a login is refused on it and
   which session a login on it replaces: whoever reads another's id can claim it. The
   working and scheduler roles no longer read SEC_WORKSTATIONS (0590); they read its rows
   without the machine id through SEC_WORKSTATIONS_LIST, and the workstations window reads
   the machine ids through SEC_WORKSTATIONS_ROWS, which gives them only to the users who
   may change that workstation (administrators and the data right to change it). The
   programs find their own workstation by the id they compute, through the procedures of
   the login (8964). */
set term ^ ;
execute block
as
declare variable COLS varchar(8000) = '';
declare variable C varchar(63);
begin
    for select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS
         where RDB$RELATION_NAME = 'SEC_WORKSTATIONS' and trim(RDB$FIELD_NAME) <> 'HARD_ID'
         order by RDB$FIELD_POSITION
          into :C do
        COLS = COLS || iif(COLS = '', '', ', ') || C;
    execute statement 'create view SEC_WORKSTATIONS_LIST as select ' || COLS || ' from SEC_WORKSTATIONS';
end^

/* The workstations of a group (0 or null: every group), or the one of WS_ID, as the
   workstations window lists them; the machine id only where the caller may change the
   workstation. */
create procedure SEC_WORKSTATIONS_ROWS (GRP bigint, WS bigint)
returns (ID bigint, GRP_ID bigint, NAME varchar(250), HARD_ID varchar(100), SUBDIVISION_ID bigint,
         ADDITIONAL_SUBDIV_ID bigint, IS_REMOTE_DEVICE smallint)
as
declare variable U bigint;
declare variable R smallint;
declare variable H varchar(100);
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from SYS_CALLER_IS_ADMIN into :R;
    for select W.ID, W.GRP_ID, W.NAME, W.HARD_ID, W.SUBDIVISION_ID, W.ADDITIONAL_SUBDIV_ID, W.IS_REMOTE_DEVICE
          from SEC_WORKSTATIONS W
         where (:WS is not null and W.ID = :WS)
            or (:WS is null and (coalesce(:GRP, 0) = 0 or W.GRP_ID = :GRP))
         order by W.NAME
          into :ID, :GRP_ID, :NAME, :H, :SUBDIVISION_ID, :ADDITIONAL_SUBDIV_ID, :IS_REMOTE_DEVICE do
    begin
        HARD_ID = null;
        if (coalesce(R, 0) = 1) then
            HARD_ID = H;
        else if (exists(select 1 from SYS_USER_PRIVILEGE(:U, 'SEC_WORKSTATIONS', :GRP_ID, 'U') p where p.RESULT = 1)) then
            HARD_ID = H;
        suspend;
    end
end^

/* One column of one row by id, for display: the table and the column are checked
   against the catalogue, the id is a parameter. No row when the id is not there. The
   statement runs with the caller's rights: the workstations are read without their
   machine ids. */
create or alter procedure GET_LOOKUP_RESULT (TABLE_NAME varchar(100), ID bigint, RESULT_FIELD varchar(100))
returns (RESULT varchar(4000))
as
declare variable T varchar(63);
declare variable F varchar(63);
declare variable K varchar(63);
begin
    select RESULT from SYS_CHECK_TABLE(:TABLE_NAME) into :T;
    if (T = 'SEC_WORKSTATIONS') then
        T = 'SEC_WORKSTATIONS_LIST';
    select RESULT from SYS_CHECK_FIELD(:T, :RESULT_FIELD) into :F;
    select RESULT from SYS_CHECK_FIELD(:T, 'ID') into :K;
    for execute statement ('select cast(' || SYS_QUOTE_NAME(F) || ' as varchar(4000)) from '
                           || SYS_QUOTE_NAME(T) || ' where ' || SYS_QUOTE_NAME(K) || ' = ?') (:ID)
        into :RESULT do
        suspend;
end^
set term ; ^
commit;

update SYS_SQL set SQL_TEXT =
'select W.ID, W.GRP_ID, W.NAME, W.HARD_ID, W.HARD_ID as MACHINE, W.SUBDIVISION_ID, S.NAME as SUBDIVISION, W.ADDITIONAL_SUBDIV_ID, W.IS_REMOTE_DEVICE
   from SEC_WORKSTATIONS_ROWS(:ID, null) W left join DIC_SUBDIVISION S on S.ID = W.SUBDIVISION_ID order by W.NAME'
 where FORM_NAME = 'fSEC_WORKSTATIONS' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT =
'select W.ID, W.GRP_ID, W.NAME, W.HARD_ID, W.HARD_ID as MACHINE, W.SUBDIVISION_ID, S.NAME as SUBDIVISION, W.ADDITIONAL_SUBDIV_ID, W.IS_REMOTE_DEVICE
   from SEC_WORKSTATIONS_ROWS(null, :ID) W left join DIC_SUBDIVISION S on S.ID = W.SUBDIVISION_ID'
 where FORM_NAME = 'fSEC_WORKSTATIONS' and QUERY_NAME = 'frMaster' and SQL_TYPE = 5;
/* The other stored statements that name the workstations read the list. */
update SYS_SQL set SQL_TEXT = replace(SQL_TEXT, 'join SEC_WORKSTATIONS W on', 'join SEC_WORKSTATIONS_LIST W on')
 where SQL_TEXT containing 'join SEC_WORKSTATIONS W on';
commit;
