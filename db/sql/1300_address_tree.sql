/* The address tree: each level (region, town, street, house ...) is a child of the level
   above it; the root row ID 0 holds the top levels. Records elsewhere keep only the id of
   their most detailed level. */
create table DIC_ADDRESS_GRP (
    ID D_ID not null constraint PK_DIC_ADDRESS_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_ADDRESS_GRP_PARENT references DIC_ADDRESS_GRP (ID) on update cascade,
    GRP_ID D_ID,
    NAME D_NAME not null
);
create sequence GEN_DIC_ADDRESS_GRP_ID;
commit;
insert into DIC_ADDRESS_GRP (ID, PARENT_ID, GRP_ID, NAME) values (0, null, null, '');
commit;

set term ^ ;

/* A row takes the level it is created in as its group. */
create trigger DIC_ADDRESS_GRP_BI for DIC_ADDRESS_GRP
active before insert position 0
as
begin
    if (new.GRP_ID is null) then
        new.GRP_ID = new.PARENT_ID;
end^

/* The chain of an address id: the ids from the broadest level down to AID, comma-separated,
   and their names joined by ", " in the same order. No row for an unknown id or the root. */
create or alter procedure GET_FULL_ADDRESS (AID bigint)
returns (ADDR_IDS varchar(4000), FULL_ADDRESS varchar(8000))
as
declare variable CUR bigint;
declare variable PID bigint;
declare variable NM varchar(250);
declare variable DEPTH integer = 0;
begin
    CUR = AID;
    /* The depth bound keeps a damaged tree (a cycle) from looping. */
    while (CUR is not null and CUR <> 0 and DEPTH < 100) do
    begin
        PID = null;
        NM = null;
        select PARENT_ID, NAME from DIC_ADDRESS_GRP where ID = :CUR into :PID, :NM;
        if (row_count = 0) then
            leave;
        if (ADDR_IDS is null) then
        begin
            ADDR_IDS = CUR;
            FULL_ADDRESS = trim(NM);
        end
        else
        begin
            ADDR_IDS = CUR || ',' || ADDR_IDS;
            FULL_ADDRESS = trim(NM) || ', ' || FULL_ADDRESS;
        end
        CUR = PID;
        DEPTH = DEPTH + 1;
    end
    if (ADDR_IDS is not null) then
        suspend;
end^

/* Entries below the level ID whose name begins with F (SP 1: contains F), without regard
   to case: only its children (SA 0) or every level below it (SA 1). LAST_IDS are the ids
   from the level under ID down to the entry, ADDRESS_ their names, both in the form of
   GET_FULL_ADDRESS. Nearer levels first. */
create or alter procedure GET_SIMILAR_ADDRESS (ID bigint, F varchar(250), SA smallint, SP smallint)
returns (LAST_IDS varchar(4000), ADDRESS_ varchar(8000))
as
begin
    for with recursive T (ID, DEPTH, IDS, NAMES, LAST_NAME) as (
            select a.ID, 1, cast(a.ID as varchar(4000)), cast(trim(a.NAME) as varchar(8000)), a.NAME
              from DIC_ADDRESS_GRP a
             where a.PARENT_ID = :ID and a.ID <> 0
            union all
            select a.ID, t.DEPTH + 1, cast(t.IDS || ',' || a.ID as varchar(4000)),
                   cast(t.NAMES || ', ' || trim(a.NAME) as varchar(8000)), a.NAME
              from DIC_ADDRESS_GRP a
              join T t on a.PARENT_ID = t.ID
             where :SA = 1 and t.DEPTH < 20 and a.ID <> 0
        )
        select first 100 IDS, NAMES
          from T
         where (coalesce(:SP, 0) = 0 and upper(LAST_NAME) starting with upper(coalesce(:F, '')))
            or (:SP = 1 and LAST_NAME containing coalesce(:F, ''))
         order by DEPTH, NAMES
          into :LAST_IDS, :ADDRESS_
    do
        suspend;
end^

set term ; ^
commit;
