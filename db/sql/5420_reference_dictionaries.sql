/* The small reference catalogues: job titles, languages, client statuses, income and
   expense items, refuse reasons, task types, kitchen statuses, modifiers and advertising
   sources. Each keeps its rows in folders of its _GRP table; folder 0 is the root that
   holds the rows made before folders existed (modifiers excepted: the order screen lists
   every modifier folder as a page, so they get no root row). Tables that other scripts
   made keep their columns; only the folder table and the missing columns are added. */
set term ^ ;
create procedure TMP_REF_GRP_TABLE (TABLE_NAME varchar(63))
as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :TABLE_NAME || '_GRP')) then
    begin
        execute statement 'create table ' || TABLE_NAME || '_GRP (ID D_ID not null constraint PK_' || TABLE_NAME
            || '_GRP primary key, PARENT_ID D_ID constraint FK_' || TABLE_NAME || '_GRP_P references ' || TABLE_NAME
            || '_GRP (ID) on update cascade, NAME D_NAME not null)';
    end
    if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_' || :TABLE_NAME || '_GRP_ID')) then
        execute statement 'create generator GEN_' || TABLE_NAME || '_GRP_ID';
    if (not exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = 'GRP_ID')) then
        execute statement 'alter table ' || TABLE_NAME || ' add GRP_ID D_ID default 0';
end^
create procedure TMP_REF_COLUMN (TABLE_NAME varchar(63), COLUMN_NAME varchar(63), COLUMN_TYPE varchar(200))
as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = :COLUMN_NAME)) then
        execute statement 'alter table ' || TABLE_NAME || ' add ' || COLUMN_NAME || ' ' || COLUMN_TYPE;
end^
/* Job titles are made here when no employees script has made them. */
execute block as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_JOB_TITLE')) then
        execute statement 'create table DIC_JOB_TITLE (ID D_ID not null constraint PK_DIC_JOB_TITLE primary key, '
                          || 'GRP_ID D_ID default 0, NAME D_NAME not null)';
    if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_JOB_TITLE_ID')) then
        execute statement 'create generator GEN_DIC_JOB_TITLE_ID';
end^
set term ; ^
commit;

/* Income and expense items of money documents. */
create table DIC_IO_ITEMS (
    ID D_ID not null constraint PK_DIC_IO_ITEMS primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null
);
create generator GEN_DIC_IO_ITEMS_ID;
/* Task types: whether the task is due before the shift opens (0) or before it closes
   (1), whether it is in use, and the subdivision it belongs to. */
create table DIC_TASK (
    ID D_ID not null constraint PK_DIC_TASK primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null,
    TYPE_ID smallint default 0 not null,
    IS_ACTIVE smallint default 0 not null,
    SUBDIVISION_ID D_ID constraint FK_DIC_TASK_SUBDIVISION references DIC_SUBDIVISION (ID) on update cascade on delete set null
);
create generator GEN_DIC_TASK_ID;
commit;

execute procedure TMP_REF_GRP_TABLE('DIC_JOB_TITLE');
execute procedure TMP_REF_GRP_TABLE('DIC_LNG');
execute procedure TMP_REF_GRP_TABLE('DIC_CLIENT_STATUS');
execute procedure TMP_REF_GRP_TABLE('DIC_IO_ITEMS');
execute procedure TMP_REF_GRP_TABLE('DIC_REFUSE_REASON');
execute procedure TMP_REF_GRP_TABLE('DIC_TASK');
execute procedure TMP_REF_GRP_TABLE('DIC_COOK_STATUSES');
execute procedure TMP_REF_GRP_TABLE('DIC_ADV_SOURCE');
/* A refuse reason writes the refused goods off unless it says otherwise. */
execute procedure TMP_REF_COLUMN('DIC_REFUSE_REASON', 'IS_WRITE_OFF', 'smallint default 1');
execute procedure TMP_REF_COLUMN('DIC_COOK_STATUSES', 'IS_DISPLAY_STATUS_CHANGE', 'smallint default 0');
execute procedure TMP_REF_COLUMN('DIC_COOK_STATUSES', 'IS_OCCUPIES_KITCHEN', 'smallint default 0');
/* Modifier folders nest like every catalogue's. */
execute procedure TMP_REF_COLUMN('DIC_MODIFIER_GRP', 'PARENT_ID', 'D_ID');
commit;
update DIC_REFUSE_REASON set IS_WRITE_OFF = 1 where IS_WRITE_OFF is null;
commit;

set term ^ ;
execute block as
declare variable T varchar(63);
declare variable N varchar(250);
begin
    for select trim(T), trim(N) from (
            select 'DIC_JOB_TITLE' as T, 'Посади' as N from RDB$DATABASE
            union all select 'DIC_LNG', 'Мови' from RDB$DATABASE
            union all select 'DIC_CLIENT_STATUS', 'Статуси клієнтів' from RDB$DATABASE
            union all select 'DIC_IO_ITEMS', 'Статті доходів і витрат' from RDB$DATABASE
            union all select 'DIC_REFUSE_REASON', 'Причини відмов' from RDB$DATABASE
            union all select 'DIC_TASK', 'Типи завдань' from RDB$DATABASE
            union all select 'DIC_COOK_STATUSES', 'Статуси кухні' from RDB$DATABASE
            union all select 'DIC_ADV_SOURCE', 'Джерела реклами' from RDB$DATABASE) into :T, :N do
    begin
        execute statement ('update or insert into ' || T || '_GRP (ID, PARENT_ID, NAME) values (0, null, ?) matching (ID)') (N);
        execute statement 'update ' || T || ' set GRP_ID = 0 where GRP_ID is null';
    end
end^

/* The income and expense items of a folder (0: all), and the folders. */
create or alter procedure Z$DIC_IO_ITEMS_S (GRP_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select I.ID, I.NAME from DIC_IO_ITEMS I
         where coalesce(:GRP_ID, 0) = 0 or I.GRP_ID = :GRP_ID
         order by I.NAME, I.ID
          into :ID, :NAME do
        suspend;
end^
create or alter procedure Z$DIC_IO_ITEMS_GRP_S
returns (ID bigint, NAME varchar(250))
as
begin
    for select G.ID, G.NAME from DIC_IO_ITEMS_GRP G order by iif(G.ID = 0, 0, 1), G.NAME into :ID, :NAME do
        suspend;
end^

/* The stored SQL of a plain catalogue form "f" + table: its folder tree and its rows,
   with the extra columns given (", A, B"), their insert parameters (", :A, :B" with
   defaults) and their update pairs (", A = :A"). */
create procedure TMP_REF_SQL (TABLE_NAME varchar(63), COLS varchar(1000), INS_VALUES varchar(1000),
    UPD_PAIRS varchar(1000), WITH_ROOT smallint)
as
declare variable F varchar(63);
declare variable SEL varchar(2000);
declare variable WHERE_ varchar(200);
begin
    F = 'f' || TABLE_NAME;
    delete from SYS_SQL where FORM_NAME = :F;
    SEL = 'select ID, GRP_ID, NAME' || COLS || ' from ' || TABLE_NAME;
    if (WITH_ROOT = 1) then
    begin
        WHERE_ = ' where GRP_ID = :ID or :ID = 0';
        insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 1,
            'select ID, PARENT_ID, NAME, 0 as IS_FILTER from ' || :TABLE_NAME || '_GRP order by iif(ID = 0, 0, 1), NAME');
        insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 4,
            'delete from ' || :TABLE_NAME || '_GRP where ID = :OLD_ID and ID <> 0');
    end
    else
    begin
        WHERE_ = ' where GRP_ID = :ID';
        insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 1,
            'select ID, coalesce(PARENT_ID, -1) as PARENT_ID, NAME, 0 as IS_FILTER from ' || :TABLE_NAME || '_GRP order by NAME');
        insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 4,
            'delete from ' || :TABLE_NAME || '_GRP where ID = :OLD_ID');
    end
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 2,
        'insert into ' || :TABLE_NAME || '_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 3,
        'update ' || :TABLE_NAME || '_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frTree', 5,
        'select ID, ' || iif(:WITH_ROOT = 1, 'PARENT_ID', 'coalesce(PARENT_ID, -1) as PARENT_ID')
        || ', NAME, 0 as IS_FILTER from ' || :TABLE_NAME || '_GRP where ID = :ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frMaster', 1,
        :SEL || :WHERE_ || ' order by NAME');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frMaster', 2,
        'insert into ' || :TABLE_NAME || ' (ID, GRP_ID, NAME' || :COLS || ') values (:ID, '
        || iif(:WITH_ROOT = 1, 'coalesce(:GRP_ID, 0)', ':GRP_ID') || ', :NAME' || :INS_VALUES || ')');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frMaster', 3,
        'update ' || :TABLE_NAME || ' set GRP_ID = ' || iif(:WITH_ROOT = 1, 'coalesce(:GRP_ID, 0)', ':GRP_ID')
        || ', NAME = :NAME' || :UPD_PAIRS || ' where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frMaster', 4,
        'delete from ' || :TABLE_NAME || ' where ID = :OLD_ID');
    insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values (:F, 'frMaster', 5,
        :SEL || ' where ID = :ID');
end^
set term ; ^
commit;

execute procedure TMP_REF_SQL('DIC_JOB_TITLE', '', '', '', 1);
execute procedure TMP_REF_SQL('DIC_LNG', '', '', '', 1);
execute procedure TMP_REF_SQL('DIC_CLIENT_STATUS', '', '', '', 1);
execute procedure TMP_REF_SQL('DIC_IO_ITEMS', '', '', '', 1);
execute procedure TMP_REF_SQL('DIC_REFUSE_REASON', ', IS_WRITE_OFF', ', coalesce(:IS_WRITE_OFF, 1)',
    ', IS_WRITE_OFF = coalesce(:IS_WRITE_OFF, 0)', 1);
execute procedure TMP_REF_SQL('DIC_COOK_STATUSES', ', IS_DISPLAY_STATUS_CHANGE, IS_OCCUPIES_KITCHEN',
    ', coalesce(:IS_DISPLAY_STATUS_CHANGE, 0), coalesce(:IS_OCCUPIES_KITCHEN, 0)',
    ', IS_DISPLAY_STATUS_CHANGE = coalesce(:IS_DISPLAY_STATUS_CHANGE, 0), IS_OCCUPIES_KITCHEN = coalesce(:IS_OCCUPIES_KITCHEN, 0)', 1);
execute procedure TMP_REF_SQL('DIC_MODIFIER', '', '', '', 0);
execute procedure TMP_REF_SQL('DIC_ADV_SOURCE', '', '', '', 1);
commit;
/* Task types show their subdivision's name beside its id. */
execute procedure TMP_REF_SQL('DIC_TASK', ', TYPE_ID, IS_ACTIVE, SUBDIVISION_ID',
    ', coalesce(:TYPE_ID, 0), coalesce(:IS_ACTIVE, 0), :SUBDIVISION_ID',
    ', TYPE_ID = coalesce(:TYPE_ID, 0), IS_ACTIVE = coalesce(:IS_ACTIVE, 0), SUBDIVISION_ID = :SUBDIVISION_ID', 1);
update SYS_SQL set SQL_TEXT = 'select T.ID, T.GRP_ID, T.NAME, T.TYPE_ID, T.IS_ACTIVE, T.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME from DIC_TASK T left join DIC_SUBDIVISION S on S.ID = T.SUBDIVISION_ID where T.GRP_ID = :ID or :ID = 0 order by T.NAME'
 where FORM_NAME = 'fDIC_TASK' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'select T.ID, T.GRP_ID, T.NAME, T.TYPE_ID, T.IS_ACTIVE, T.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME from DIC_TASK T left join DIC_SUBDIVISION S on S.ID = T.SUBDIVISION_ID where T.ID = :ID'
 where FORM_NAME = 'fDIC_TASK' and QUERY_NAME = 'frMaster' and SQL_TYPE = 5;
commit;
drop procedure TMP_REF_SQL;
drop procedure TMP_REF_GRP_TABLE;
drop procedure TMP_REF_COLUMN;
commit;
