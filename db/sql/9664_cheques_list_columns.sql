/* The cheques journal's list with the columns its grid shows: for the journal's own
   period (and the shift it may be narrowed to) read along the date index in one select,
   so that the list does not find each cheque again by its id; every other filter takes
   Z$JOR_CHECKS_S, which checks it. The rows and their order are those of Z$JOR_CHECKS_S
   in both cases; its other callers, which want the ids alone, keep calling it. */
set term ^ ;

create or alter procedure Z$JOR_CHECKS_LIST_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID type of column JOR_CHECKS.GRP_ID, NUM type of column JOR_CHECKS.NUM,
         DATE_TIME type of column JOR_CHECKS.DATE_TIME, DOC_STATE type of column JOR_CHECKS.DOC_STATE,
         EMPLOYEE_ID type of column JOR_CHECKS.EMPLOYEE_ID, EMPLOYEE type of column DIC_EMPLOYEE.CODE_NAME,
         SUBDIVISION_ID type of column JOR_CHECKS.SUBDIVISION_ID, SUBDIVISION type of column DIC_SUBDIVISION.NAME,
         CLIENT_ID type of column JOR_CHECKS.CLIENT_ID, CLIENT type of column DIC_CLIENT.CODE_NAME,
         TABLE_ID type of column JOR_CHECKS.TABLE_ID, DOC_SUM numeric(18, 4), DESCR type of column JOR_CHECKS.DESCR,
         SHIFTS_ID type of column JOR_CHECKS.SHIFTS_ID, IS_BLOCK type of column JOR_CHECKS.IS_BLOCK)
as
declare variable F varchar(4000);
declare variable G bigint;
declare variable D_FROM timestamp;
declare variable D_TO timestamp;
declare variable SHIFT bigint;
begin
    F = trim(coalesce(FILTER_, ''));
    G = coalesce(ID, 0);
    /* The journal's own period, from and to whole days, and its shift, recognised as
       Z$JOR_CHECKS_S recognises them. */
    if (char_length(F) between 59 and 94
        and F similar to '\(DATE\_TIME >= ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\) and  \(DATE\_TIME < ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\)( and SHIFTS\_ID = [0-9]{1,18})?'
           escape '\') then
    begin
        D_FROM = cast(substring(F from 16 for 10) as timestamp);
        D_TO = cast(substring(F from 48 for 10) as timestamp);
        if (char_length(F) > 59) then
            SHIFT = cast(substring(F from 77) as bigint);
        if (SHIFT is null and G = 0) then
            for select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME, C.SUBDIVISION_ID, S.NAME, C.CLIENT_ID, K.CODE_NAME, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK
                 from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID
                 where C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO
                 order by C.DATE_TIME, C.ID
                 into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :EMPLOYEE_ID, :EMPLOYEE, :SUBDIVISION_ID, :SUBDIVISION, :CLIENT_ID, :CLIENT, :TABLE_ID, :DOC_SUM, :DESCR, :SHIFTS_ID, :IS_BLOCK do
                suspend;
        else if (SHIFT is null) then
            for select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME, C.SUBDIVISION_ID, S.NAME, C.CLIENT_ID, K.CODE_NAME, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK
                 from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID
                 where C.GRP_ID = :G and C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO
                 order by C.DATE_TIME, C.ID
                 into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :EMPLOYEE_ID, :EMPLOYEE, :SUBDIVISION_ID, :SUBDIVISION, :CLIENT_ID, :CLIENT, :TABLE_ID, :DOC_SUM, :DESCR, :SHIFTS_ID, :IS_BLOCK do
                suspend;
        else if (G = 0) then
            for select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME, C.SUBDIVISION_ID, S.NAME, C.CLIENT_ID, K.CODE_NAME, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK
                 from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID
                 where C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO and C.SHIFTS_ID = :SHIFT
                 order by C.DATE_TIME, C.ID
                 into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :EMPLOYEE_ID, :EMPLOYEE, :SUBDIVISION_ID, :SUBDIVISION, :CLIENT_ID, :CLIENT, :TABLE_ID, :DOC_SUM, :DESCR, :SHIFTS_ID, :IS_BLOCK do
                suspend;
        else
            for select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME, C.SUBDIVISION_ID, S.NAME, C.CLIENT_ID, K.CODE_NAME, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK
                 from JOR_CHECKS C left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID
                 where C.GRP_ID = :G and C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO and C.SHIFTS_ID = :SHIFT
                 order by C.DATE_TIME, C.ID
                 into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :EMPLOYEE_ID, :EMPLOYEE, :SUBDIVISION_ID, :SUBDIVISION, :CLIENT_ID, :CLIENT, :TABLE_ID, :DOC_SUM, :DESCR, :SHIFTS_ID, :IS_BLOCK do
                suspend;
        exit;
    end
    for select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.EMPLOYEE_ID, E.CODE_NAME, C.SUBDIVISION_ID, S.NAME, C.CLIENT_ID, K.CODE_NAME, C.TABLE_ID, C.DOC_SUM, C.DESCR, C.SHIFTS_ID, C.IS_BLOCK
         from Z$JOR_CHECKS_S(:ID, :FILTER_) L join JOR_CHECKS C on C.ID = L.R_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID
         into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :EMPLOYEE_ID, :EMPLOYEE, :SUBDIVISION_ID, :SUBDIVISION, :CLIENT_ID, :CLIENT, :TABLE_ID, :DOC_SUM, :DESCR, :SHIFTS_ID, :IS_BLOCK do
        suspend;
end^
set term ; ^
commit;

update SYS_SQL set SQL_TEXT =
'select R_ID as ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, EMPLOYEE, SUBDIVISION_ID, SUBDIVISION, CLIENT_ID, CLIENT, TABLE_ID, DOC_SUM, DESCR, SHIFTS_ID, IS_BLOCK from Z$JOR_CHECKS_LIST_S(:ID, :FILTER_)'
where FORM_NAME = 'fJOR_CHECKS' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
commit;
