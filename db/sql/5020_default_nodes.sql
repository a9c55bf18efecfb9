/* The folders a new record of a catalogue or journal may go into: every group of the
   catalogue's group table (<name>_GRP), for the folder choice of a document made in code.
   The name must name a group table that exists; nothing of it reaches the statement
   otherwise. */
set term ^ ;
create or alter procedure GET_DEFAULT_NODE (DIC_ID varchar(63))
returns (ID bigint, PARENT_ID bigint, NAME varchar(250))
as
declare variable T varchar(67);
begin
    T = upper(trim(DIC_ID)) || '_GRP';
    if (T not similar to '[A-Z][A-Z0-9_$]*' or not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T)) then
        exception RAISE$ERROR 'wrongcatalogue[% ' || coalesce(substring(DIC_ID from 1 for 63), '') || '%]';
    for execute statement 'select ID, PARENT_ID, NAME from ' || T || ' order by NAME, ID'
        into :ID, :PARENT_ID, :NAME do
        suspend;
end^
set term ; ^
commit;
