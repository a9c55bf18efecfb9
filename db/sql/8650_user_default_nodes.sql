/* The default tree nodes a user's catalogues open on, as the user options window lists
   them; a node is only ever forgotten there (deleted), never typed. Each row gets an id
   of its own so that it can be named alone. */
alter table CFG_DEFAULT_NODES add ID bigint;
commit;
create generator GEN_CFG_DEFAULT_NODES_ID;
commit;
update CFG_DEFAULT_NODES set ID = gen_id(GEN_CFG_DEFAULT_NODES_ID, 1) where ID is null;
commit;
create unique index UNQ_CFG_DEFAULT_NODES_ID on CFG_DEFAULT_NODES (ID);
commit;

set term ^ ;
create trigger CFG_DEFAULT_NODES_BI for CFG_DEFAULT_NODES
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_CFG_DEFAULT_NODES_ID, 1);
end^

/* The user's default nodes with the name of each node in its catalogue's tree; the tree's
   table is taken only when the catalogue has one. */
create procedure Z$CFG_DEFAULT_NODES_S (USER_ID bigint)
returns (ID bigint, DIC_ID varchar(63), NODE_ID bigint, NODE_NAME varchar(250))
as
declare variable T varchar(67);
begin
    for select N.ID, trim(N.DIC_ID), N.NODE_ID from CFG_DEFAULT_NODES N where N.USER_ID = :USER_ID order by N.DIC_ID
          into :ID, :DIC_ID, :NODE_ID do
    begin
        NODE_NAME = null;
        T = upper(DIC_ID) || '_GRP';
        if (T similar to '[A-Z][A-Z0-9_$]*' and exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T)) then
            execute statement ('select NAME from ' || T || ' where ID = ?') (:NODE_ID) into :NODE_NAME;
        suspend;
    end
end^

/* Forgets one default node; only the user's own, or any for an administrator. */
create procedure Z$CFG_DEFAULT_NODES_D (ID bigint)
as
declare variable A smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    delete from CFG_DEFAULT_NODES N where N.ID = :ID
       and (coalesce(:A, 0) = 1 or N.USER_ID = (select USER_ID from SYS_SESSIONS where ID = current_connection));
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUSER_OPTIONS', 'frDefNodes', 1,
'select ID, DIC_ID as CATALOGUE, NODE_ID, NODE_NAME from Z$CFG_DEFAULT_NODES_S(:USER_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fUSER_OPTIONS', 'frDefNodes', 4,
'execute procedure Z$CFG_DEFAULT_NODES_D(:OLD_ID)');
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fUSER_OPTIONS', 'frDefNodes', 'CATALOGUE', 'Довідник', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fUSER_OPTIONS', 'frDefNodes', 'CATALOGUE', 'Catalogue', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fUSER_OPTIONS', 'frDefNodes', 'NODE_NAME', 'Група', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fUSER_OPTIONS', 'frDefNodes', 'NODE_NAME', 'Group', 1) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
