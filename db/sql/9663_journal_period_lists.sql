/* The cheques and incoming-bill journals' lists, read without a statement made at every
   opening when their filter is the journal's own period (and, for the cheques, the shift
   it may be narrowed to): the rows and their order are those of the general path, which
   every other filter still takes. */
set term ^ ;

/* The cheques of a folder (0: every folder) that the filter leaves. A filter may begin
   with the pay-type marker "[PAY_TYPE = n]" (0 cash, 1 card, 2 bank, 3 bonus, 4 not
   paid): the cheques paid so, or not paid at all; the rest are conditions on the
   cheque's columns, checked by SYS_CHECK_FILTER. */
create or alter procedure Z$JOR_CHECKS_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint)
as
declare variable F varchar(4000);
declare variable PAY_TYPE varchar(20);
declare variable P integer;
declare variable OK smallint;
declare variable COND varchar(600) = '';
declare variable G bigint;
declare variable D_FROM timestamp;
declare variable D_TO timestamp;
declare variable SHIFT bigint;
begin
    F = trim(coalesce(FILTER_, ''));
    G = coalesce(ID, 0);
    /* The journal's own period, from and to whole days, and its shift: the dates are
       read as the general path's literals are, day first. */
    if (char_length(F) between 59 and 94
        and F similar to '\(DATE\_TIME >= ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\) and  \(DATE\_TIME < ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\)( and SHIFTS\_ID = [0-9]{1,18})?'
           escape '\') then
    begin
        D_FROM = cast(substring(F from 16 for 10) as timestamp);
        D_TO = cast(substring(F from 48 for 10) as timestamp);
        if (char_length(F) > 59) then
            SHIFT = cast(substring(F from 77) as bigint);
        /* In the order of IDX_JOR_CHECKS_DATE, so that the first rows of a long period
           come without a sort of all of it; the folder is a condition only when one is
           chosen. */
        if (SHIFT is null and G = 0) then
            for select C.ID from JOR_CHECKS C where C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO
                 order by C.DATE_TIME, C.ID into :R_ID do
                suspend;
        else if (SHIFT is null) then
            for select C.ID from JOR_CHECKS C where C.GRP_ID = :G and C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO
                 order by C.DATE_TIME, C.ID into :R_ID do
                suspend;
        else if (G = 0) then
            for select C.ID from JOR_CHECKS C
                 where C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO and C.SHIFTS_ID = :SHIFT
                 order by C.DATE_TIME, C.ID into :R_ID do
                suspend;
        else
            for select C.ID from JOR_CHECKS C
                 where C.GRP_ID = :G and C.DATE_TIME >= :D_FROM and C.DATE_TIME < :D_TO and C.SHIFTS_ID = :SHIFT
                 order by C.DATE_TIME, C.ID into :R_ID do
                suspend;
        exit;
    end
    if (F starting with '[PAY_TYPE') then
    begin
        P = position(']' in F);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        PAY_TYPE = trim(substring(F from 12 for P - 12));
        F = trim(substring(F from P + 1));
        if (F starting with 'and ') then
            F = trim(substring(F from 5));
        if (PAY_TYPE = '0') then
            COND = 'exists(select 1 from JOR_CASH_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '1') then
            COND = 'exists(select 1 from JOR_CARD_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '2') then
            COND = 'exists(select 1 from JOR_BANK_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '3') then
            COND = 'exists(select 1 from JOR_BONUS_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE = '4') then
            COND = 'not exists(select 1 from JOR_CASH_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_CARD_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_BANK_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_BONUS_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID) '
                || 'and not exists(select 1 from JOR_CERTIFICATES_DT P where P.DOC_TYPE = 0 and P.DOC_ID = C.ID)';
        else if (PAY_TYPE <> '') then
            exception RAISE$ERROR 'wrongfilter';
    end
    select OK from SYS_CHECK_FILTER(:F, 'JOR_CHECKS') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select C.ID from JOR_CHECKS C where '
                           || iif(G = 0, ':G = 0', 'C.GRP_ID = :G')
                           || iif(F = '', '', ' and (' || F || ')')
                           || iif(COND = '', '', ' and ' || COND)
                           || ' order by C.DATE_TIME, C.ID') (G := :G)
        into :R_ID do
        suspend;
end^
set term ; ^
commit;

set term ^ ;

/* The incoming bills of a folder (0: every folder) that the filter leaves, with what is
   left to pay of each and its pay state (0 not paid, 1 partly, 2 paid); a filter may
   begin with pay-state markers "[PAY_TYPE = n]", the rest are conditions on the bill's
   columns, checked by SYS_CHECK_FILTER. The journal's own period takes a static
   select. */
create or alter procedure Z$JOR_BILL_IN_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, PAY_TYPE smallint, REST_SUM numeric(18, 4))
as
declare variable OK smallint;
declare variable F varchar(4000);
declare variable WANT smallint;
declare variable P integer;
declare variable V varchar(20);
declare variable S numeric(18, 4);
declare variable PAID numeric(18, 4);
declare variable G bigint;
declare variable D_FROM timestamp;
declare variable D_TO timestamp;
begin
    F = trim(coalesce(FILTER_, ''));
    G = coalesce(ID, 0);
    WANT = null;
    while (F starting with '[PAY_TYPE') do
    begin
        P = position(']' in F);
        if (P = 0) then
            exception RAISE$ERROR 'wrongfilter';
        V = trim(substring(F from 10 for P - 10));
        if (V starting with '=') then
            V = trim(substring(V from 2));
        if (V not in ('0', '1', '2')) then
            exception RAISE$ERROR 'wrongfilter';
        WANT = cast(V as smallint);
        F = trim(substring(F from P + 1));
        if (upper(F) starting with 'AND ') then
            F = trim(substring(F from 5));
    end
    /* The paid part of each bill is read in the same select, as JOR_BILL_IN_PAY_STATE
       reads it for one bill. */
    if (char_length(F) = 59
        and F similar to '\(DATE\_TIME >= ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\) and  \(DATE\_TIME < ''[0-9]{2}.[0-9]{2}.[0-9]{4}''\)'
           escape '\') then
    begin
        D_FROM = cast(substring(F from 16 for 10) as timestamp);
        D_TO = cast(substring(F from 48 for 10) as timestamp);
        for select H.ID, coalesce(H.DOC_SUM, 0),
                   (select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) +
                   (select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) +
                   (select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2)
              from JOR_BILL_IN H
             where (H.GRP_ID = :G or :G = 0) and H.DATE_TIME >= :D_FROM and H.DATE_TIME < :D_TO
             order by H.DATE_TIME, H.ID
              into :R_ID, :S, :PAID do
        begin
            REST_SUM = S - PAID;
            PAY_TYPE = iif(REST_SUM = 0 or (S > 0 and REST_SUM < 0), 2, iif(PAID = 0, 0, 1));
            if (WANT is null or WANT = PAY_TYPE) then
                suspend;
        end
        exit;
    end
    select OK from SYS_CHECK_FILTER(:F, 'JOR_BILL_IN') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select H.ID, coalesce(H.DOC_SUM, 0), '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CASH_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_BANK_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) + '
                           || '(select coalesce(sum(SUM_ROW), 0) from JOR_CARD_DT P where P.BILL_IN_ID = H.ID and P.DOC_TYPE = 2) '
                           || 'from JOR_BILL_IN H where (H.GRP_ID = :G or :G = 0)'
                           || iif(F = '', '', ' and (' || F || ')') || ' order by H.DATE_TIME, H.ID')
                           (G := :G)
        into :R_ID, :S, :PAID do
    begin
        REST_SUM = S - PAID;
        PAY_TYPE = iif(REST_SUM = 0 or (S > 0 and REST_SUM < 0), 2, iif(PAID = 0, 0, 1));
        if (WANT is null or WANT = PAY_TYPE) then
            suspend;
    end
end^
set term ; ^
commit;
