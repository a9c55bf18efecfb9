set term ^ ;
/* The organisations of a folder, or those the filter leaves in every folder. A filter may
   begin with the condition of one employee's organisations
   ("exists(select first 1 1 from DIC_ORG_EMPLOYEE E where E.ORG_ID = ID and
   E.EMPLOYEE_ID = <id>)", then AND and further conditions): that condition runs with the
   employee as a parameter, the rest is checked as every filter is. */
create or alter procedure Z$DIC_ORG_LIST_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable OK smallint;
declare variable F varchar(4000);
declare variable P varchar(120) = 'EXISTS(SELECT FIRST 1 1 FROM DIC_ORG_EMPLOYEE E WHERE E.ORG_ID = ID AND E.EMPLOYEE_ID = ';
declare variable K integer;
declare variable T varchar(4000);
declare variable EMP bigint;
begin
    F = trim(coalesce(FILTER_, ''));
    if (upper(F) starting with P) then
    begin
        F = substring(F from char_length(P) + 1);
        K = position(')' in F);
        T = trim(iif(K > 1, substring(F from 1 for K - 1), ''));
        if (T = '' or T similar to '%[^0-9]%' or char_length(T) > 18) then
            exception RAISE$ERROR 'wrongfilter';
        EMP = cast(T as bigint);
        F = trim(substring(F from K + 1));
        if (upper(F) = 'AND') then
            F = '';
        else if (upper(F) starting with 'AND ') then
            F = trim(substring(F from 5));
        else if (F <> '') then
            exception RAISE$ERROR 'wrongfilter';
    end
    if (F = '' and EMP is null) then
    begin
        for select O.ID from DIC_ORG O where coalesce(O.GRP_ID, 0) = coalesce(:ID, 0) order by upper(O.NAME), O.ID into :R_ID do
            suspend;
        exit;
    end
    if (F <> '') then
    begin
        select OK from SYS_CHECK_FILTER(:F, 'DIC_ORG') into :OK;
        if (OK = 0) then
            exception RAISE$ERROR 'wrongfilter';
    end
    for execute statement ('select O.ID from DIC_ORG O where (cast(:E as bigint) is null or exists(select first 1 1 from '
                           || 'DIC_ORG_EMPLOYEE L where L.ORG_ID = O.ID and L.EMPLOYEE_ID = :E))'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by upper(O.NAME), O.ID') (E := EMP)
        into :R_ID do
        suspend;
end^
set term ; ^
commit;
