/* Document states: 0 open, 1 posted. Every change of state goes through SET_DOC_STATE,
   which checks the session user's right (UP to post, DOWN to unpost) and the closed
   period, so the bulk procedures below obey the same rules. */

/* The journals the bulk procedures work on, by the document type the programs name
   (1 to 6 for the goods documents); their subsystems register them. */
create table SYS_DOC_TYPES (
    DOC_TYPE smallint not null constraint PK_SYS_DOC_TYPES primary key,
    JOR_NAME varchar(63) not null constraint UNQ_SYS_DOC_TYPES_JOR unique,
    NAME D_NAME
);

create global temporary table SYS_REUP_DOCS (
    JOR_NAME varchar(63) not null,
    ID bigint not null,
    DATE_TIME timestamp
) on commit delete rows;
commit;

set term ^ ;

create procedure SET_DOC_STATE (JOR_NAME varchar(63), ID bigint, STATE smallint)
as
declare variable T varchar(63);
declare variable F varchar(63);
declare variable CUR smallint;
declare variable R smallint;
declare variable DT timestamp;
declare variable CLOSED date;
begin
    if (STATE is null or STATE not in (0, 1)) then
        exception RAISE$ERROR 'wrongdocstate[% ' || coalesce(STATE, 'null') || '%]';
    select RESULT from SYS_CHECK_TABLE(:JOR_NAME) into :T;
    select RESULT from SYS_CHECK_FIELD(:T, 'DOC_STATE') into :F;
    CUR = null;
    execute statement ('select DOC_STATE from ' || SYS_QUOTE_NAME(T) || ' where ID = ?') (:ID) into :CUR;
    if (row_count = 0) then
        exception RAISE$ERROR 'dicnotfound[% ' || coalesce(ID, 'null') || '%]';
    if (CUR is not distinct from STATE) then
        exit;
    select RESULT from GET_PRIVILEGE_FOR_USER(:T, null, iif(:STATE = 1, 'UP', 'DOWN')) into :R;
    if (R = 0) then
        exception RAISE$ERROR iif(STATE = 1, 'cantupdocument', 'cantdowndocument') || '[% ' || T || '%]';
    CLOSED = null;
    select CLOSE_DATE from CFG_GLOBAL_OPTIONS where ID = 1 into :CLOSED;
    if (CLOSED is not null and exists(select 1 from RDB$RELATION_FIELDS
                                       where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = 'DATE_TIME')) then
    begin
        execute statement ('select DATE_TIME from ' || SYS_QUOTE_NAME(T) || ' where ID = ?') (:ID) into :DT;
        if (DT < dateadd(1 day to CLOSED)) then
            exception RAISE$ERROR 'periodclosed[% ' || CLOSED || '%]';
    end
    execute statement ('update ' || SYS_QUOTE_NAME(T) || ' set DOC_STATE = ? where ID = ?') (:STATE, :ID);
end^

/* Collects the documents of the registered journals in a state and period. */
create procedure SYS_COLLECT_DOCS (STATE smallint, DATE_FROM timestamp, DATE_TO timestamp)
as
declare variable T varchar(63);
begin
    for select d.JOR_NAME from SYS_DOC_TYPES d
         where exists(select 1 from RDB$RELATION_FIELDS f
                       where f.RDB$RELATION_NAME = d.JOR_NAME and f.RDB$FIELD_NAME = 'DATE_TIME')
          into :T do
        execute statement ('insert into SYS_REUP_DOCS (JOR_NAME, ID, DATE_TIME) select ?, ID, DATE_TIME from '
                           || SYS_QUOTE_NAME(T) || ' where DOC_STATE = ? and DATE_TIME >= ? and DATE_TIME < ?')
            (:T, :STATE, :DATE_FROM, :DATE_TO);
end^

/* Unposts (DOWN) or posts (UP) every document of the period, newest first when
   unposting and oldest first when posting, so that stock is taken back and laid down in
   the order it was made. DATE_TO counts as a whole day. */
create procedure DOCS_DOWN_ALL_BY_PERIOD (DATE_FROM date, DATE_TO date)
as
declare variable T varchar(63);
declare variable ID bigint;
begin
    delete from SYS_REUP_DOCS;
    execute procedure SYS_COLLECT_DOCS(1, :DATE_FROM, dateadd(1 day to :DATE_TO));
    for select JOR_NAME, ID from SYS_REUP_DOCS order by DATE_TIME desc, ID desc into :T, :ID do
        execute procedure SET_DOC_STATE(:T, :ID, 0);
    delete from SYS_REUP_DOCS;
end^

create procedure DOCS_UP_ALL_BY_PERIOD (DATE_FROM date, DATE_TO date)
as
declare variable T varchar(63);
declare variable ID bigint;
begin
    delete from SYS_REUP_DOCS;
    execute procedure SYS_COLLECT_DOCS(0, :DATE_FROM, dateadd(1 day to :DATE_TO));
    for select JOR_NAME, ID from SYS_REUP_DOCS order by DATE_TIME, ID into :T, :ID do
        execute procedure SET_DOC_STATE(:T, :ID, 1);
    delete from SYS_REUP_DOCS;
end^

/* Re-posts the posted documents from FROM_TIME on: all unposted newest first, then
   posted again oldest first. Open documents stay open. */
create procedure SYS_REUP_FROM (FROM_TIME timestamp, TO_TIME timestamp)
as
declare variable T varchar(63);
declare variable ID bigint;
begin
    delete from SYS_REUP_DOCS;
    execute procedure SYS_COLLECT_DOCS(1, :FROM_TIME, :TO_TIME);
    for select JOR_NAME, ID from SYS_REUP_DOCS order by DATE_TIME desc, ID desc into :T, :ID do
        execute procedure SET_DOC_STATE(:T, :ID, 0);
    for select JOR_NAME, ID from SYS_REUP_DOCS order by DATE_TIME, ID into :T, :ID do
        execute procedure SET_DOC_STATE(:T, :ID, 1);
    delete from SYS_REUP_DOCS;
end^

create procedure DOCS_REUP_ALL_BY_PERIOD (DATE_FROM date, DATE_TO date)
as
begin
    execute procedure SYS_REUP_FROM(:DATE_FROM, dateadd(1 day to :DATE_TO));
end^

/* Re-posts every posted document from the given document's time on (the document
   included): what a change of an old document asks for. */
create procedure DOCS_REUP_ALL_BY_DOC (DOC_TYPE smallint, DOC_ID bigint)
as
declare variable T varchar(63);
declare variable DT timestamp;
begin
    T = null;
    select JOR_NAME from SYS_DOC_TYPES where DOC_TYPE = :DOC_TYPE into :T;
    if (T is null) then
        exception RAISE$ERROR 'unknowndoctype[% ' || coalesce(DOC_TYPE, 'null') || '%]';
    select RESULT from SYS_CHECK_TABLE(:T) into :T;
    execute statement ('select DATE_TIME from ' || SYS_QUOTE_NAME(T) || ' where ID = ?') (:DOC_ID) into :DT;
    if (DT is null) then
        exception RAISE$ERROR 'dicnotfound[% ' || coalesce(DOC_ID, 'null') || '%]';
    execute procedure SYS_REUP_FROM(:DT, timestamp '9999-12-31 00:00:00');
end^

set term ; ^
commit;
