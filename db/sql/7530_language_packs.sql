/* Languages and language packs: the language catalogue's ids, the translated mark of the
   interface texts, the currencies the amount-in-words rules name, and the procedures that
   read and apply a language's texts. Applying checks the caller's right to change the
   languages (the update right on LNG_LANGUAGES). */
create sequence GEN_LNG_LANGUAGES_ID;
alter sequence GEN_LNG_LANGUAGES_ID restart with 100;
alter table LNG_INTERFACE add IS_TRANSLATED smallint default 0;
commit;

/* The currencies are additional features of the currency folder (mark CURR, its field
   AF1); the amount-in-words rules name their currency by its value (VAL), so that a
   language pack fits any database. The rules of currency 1 are the hryvnia's. */
update or insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL)
    values (1, (select first 1 G.ID from DIC_ADDITIONAL_FEATURES_GRP G join DIC_ADDITIONAL_FEATURES_GRP P
                 on P.ID = G.PARENT_ID where P.MARK = 'CURR' and G.MARK = 'AF1'), 'UAH') matching (ID);
set term ^ ;
execute block as
declare variable V bigint;
begin
    if (gen_id(GEN_DIC_ADDITIONAL_FEATURES_ID, 0) < 1) then
        V = gen_id(GEN_DIC_ADDITIONAL_FEATURES_ID, 1);
end^
set term ; ^
commit;

set term ^ ;
create procedure SYS_DEMAND_LNG_RIGHT
as
begin
    execute procedure SYS_DEMAND_PRIVILEGE(null, 'LNG_LANGUAGES', null, 'U', 'cantupdatedata');
end^

/* Every interface text of a language. */
create procedure LOCALIZE_GET (LNG_ID integer)
returns (FORM_NAME varchar(100), CONTROL_NAME varchar(100), CAPTION varchar(1000), HINT varchar(1000),
    ITEMS blob sub_type text)
as
begin
    for select FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS from LNG_INTERFACE where LNG_ID = :LNG_ID
         order by FORM_NAME, CONTROL_NAME
          into :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS do
        suspend;
end^

create procedure FORM_LOCALIZE_SET (LNG_ID integer, FORM_NAME varchar(100), CONTROL_NAME varchar(100),
    CAPTION varchar(1000), HINT varchar(1000), ITEMS blob sub_type text, IS_TRANSLATED smallint)
as
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS, IS_TRANSLATED)
        values (:LNG_ID, :FORM_NAME, :CONTROL_NAME, :CAPTION, :HINT, :ITEMS, coalesce(:IS_TRANSLATED, 0))
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^

create procedure COLUMNS_LOCALIZE_SET (LNG_ID integer, FORM_NAME varchar(100), GRID_NAME varchar(100),
    COL_NAME varchar(100), COL_TITLE varchar(250))
as
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (:LNG_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, :COL_TITLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^

create procedure DIALOGS_LOCALIZE_SET (LNG_ID integer, MSG_ID varchar(100), MSG_VALUE varchar(250))
as
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    update or insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (:LNG_ID, :MSG_ID, :MSG_VALUE)
        matching (LNG_ID, MSG_ID);
end^

create procedure REP_MSG_LOCALIZE_SET (LNG_ID integer, MSG_ID varchar(100), MSG_VALUE varchar(4000))
as
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    update or insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (:LNG_ID, :MSG_ID, :MSG_VALUE)
        matching (LNG_ID, MSG_ID);
end^

create procedure MESSAGES_LOCALIZE_SET (LNG_ID integer, MSG_ID varchar(100), MSG_VALUE varchar(4000))
as
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (:LNG_ID, :MSG_ID, :MSG_VALUE)
        matching (LNG_ID, MSG_ID);
end^

/* The rule of a currency named by its feature value; an unknown currency is left out. */
create procedure SUM_WORDS_LOCALIZE_SET (LNG_ID integer, AF varchar(250), COMMENT_ varchar(250), TEXT blob sub_type text)
as
declare variable C bigint;
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    C = null;
    select first 1 F.ID from DIC_ADDITIONAL_FEATURES F
      join DIC_ADDITIONAL_FEATURES_GRP G on G.ID = F.GRP_ID
      join DIC_ADDITIONAL_FEATURES_GRP P on P.ID = G.PARENT_ID
     where F.VAL = :AF and P.MARK = 'CURR' order by F.ID into :C;
    if (C is not null) then
        update or insert into SYS_SUM_IN_WORDS (LNG_ID, CURR_ID, COMMENT, TEXT) values (:LNG_ID, :C, :COMMENT_, :TEXT)
            matching (LNG_ID, CURR_ID);
end^
set term ; ^
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frMaster', 1,
'select L.ID, cast(0 as bigint) as GRP_ID, L.CODE, L.NAME from LNG_LANGUAGES L order by L.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frMaster', 2,
'insert into LNG_LANGUAGES (ID, CODE, NAME) values (:ID, :CODE, :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frMaster', 3,
'update LNG_LANGUAGES set CODE = :CODE, NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frMaster', 4,
'delete from LNG_LANGUAGES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLNG_LANGUAGES', 'frMaster', 5,
'select L.ID, cast(0 as bigint) as GRP_ID, L.CODE, L.NAME from LNG_LANGUAGES L where L.ID = :ID');
execute procedure LNG_TEXT_SET('fLNG_LANGUAGES', 'fLNG_LANGUAGES', 'Мови', 'Languages');
execute procedure LNG_TEXT_SET('fLNG_LANGUAGES', 'acExportLanguageIntoXML', 'Експорт мовного пакета', 'Export the language pack');
execute procedure LNG_TEXT_SET('fLNG_LANGUAGES', 'acImportLanguageFromXML', 'Імпорт мовного пакета', 'Import a language pack');
execute procedure LNG_COLUMN_TITLE_SET('fLNG_LANGUAGES', 'frMaster', 'CODE', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fLNG_LANGUAGES', 'frMaster', 'NAME', 'Назва', 'Name');
commit;

insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acLNG_LANGUAGES', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acLNG_LANGUAGES');
commit;
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'mgOptions', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'mgOptions');
commit;

/* Texts stored before the mark existed count as not translated. */
update LNG_INTERFACE set IS_TRANSLATED = 0 where IS_TRANSLATED is null;
commit;

/* The translator's "apply to all windows": every control of that name in the session
   user's interface language takes the texts, committed at once by the caller. */
set term ^ ;
create procedure TRANSLATE_APPLY_TO_ALL (CONTROL_NAME varchar(100), CAPTION varchar(1000), HINT varchar(1000),
    ITEMS blob sub_type text)
as
declare variable U bigint;
declare variable L integer;
begin
    execute procedure SYS_DEMAND_LNG_RIGHT;
    select USER_ID from SYS_SESSION_USER into :U;
    select LNG_ID from SYS_USER_LNG(:U) into :L;
    update LNG_INTERFACE set CAPTION = :CAPTION, HINT = :HINT, ITEMS = :ITEMS, IS_TRANSLATED = 1
     where LNG_ID = :L and CONTROL_NAME = :CONTROL_NAME;
end^
set term ; ^
commit;
