/* The kinds of registration documents as a catalogue of their own: its folders, with
   folder 0 the root of the kinds made before folders existed, its stored SQL and its
   texts. */
set term ^ ;
execute block as
begin
    if (not exists(select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_DOCUMENTS_GRP')) then
        execute statement 'create table DIC_DOCUMENTS_GRP (ID D_ID not null constraint PK_DIC_DOCUMENTS_GRP primary key, '
                          || 'PARENT_ID D_ID constraint FK_DIC_DOCUMENTS_GRP_P references DIC_DOCUMENTS_GRP (ID) '
                          || 'on update cascade, NAME D_NAME not null)';
    if (not exists(select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_DOCUMENTS_GRP_ID')) then
        execute statement 'create generator GEN_DIC_DOCUMENTS_GRP_ID';
end^
set term ; ^
commit;

update or insert into DIC_DOCUMENTS_GRP (ID, PARENT_ID, NAME) values (0, null, 'Документи') matching (ID);
update DIC_DOCUMENTS set GRP_ID = 0 where GRP_ID is null;
commit;

delete from SYS_SQL where FORM_NAME = 'fDIC_DOCUMENTS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_DOCUMENTS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frTree', 2,
'insert into DIC_DOCUMENTS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frTree', 3,
'update DIC_DOCUMENTS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frTree', 4,
'delete from DIC_DOCUMENTS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_DOCUMENTS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frMaster', 1,
'select ID, GRP_ID, NAME from DIC_DOCUMENTS where GRP_ID = :ID or :ID = 0 order by NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frMaster', 2,
'insert into DIC_DOCUMENTS (ID, GRP_ID, NAME) values (:ID, coalesce(:GRP_ID, 0), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frMaster', 3,
'update DIC_DOCUMENTS set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frMaster', 4,
'delete from DIC_DOCUMENTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_DOCUMENTS', 'frMaster', 5,
'select ID, GRP_ID, NAME from DIC_DOCUMENTS where ID = :ID');
commit;

/* Captions: the catalogue, its column, and the new controls of the organisations' and
   shifts' filters and of the client card. */
execute procedure LNG_TEXT_SET('fDIC_DOCUMENTS', 'fDIC_DOCUMENTS', 'Документи', 'Documents');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DOCUMENTS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_ORG_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_SHIFTS_FILTER_EDITOR', 'lDT_START', 'Початок', 'Date start');
execute procedure LNG_TEXT_SET('fJOR_SHIFTS_FILTER_EDITOR', 'lDT_STOP', 'Завершення', 'Date stop');
execute procedure LNG_TEXT_SET('fJOR_SHIFTS_FILTER_EDITOR', 'lSTATE', 'Стан', 'State');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS) values (1, 'fJOR_SHIFTS_FILTER_EDITOR', 'cbSTATE', null, null, 'Всі->null' || ascii_char(10) || 'Відкриті->0' || ascii_char(10) || 'Закриті->1') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT, ITEMS) values (2, 'fJOR_SHIFTS_FILTER_EDITOR', 'cbSTATE', null, null, 'All->null' || ascii_char(10) || 'NotFixed->0' || ascii_char(10) || 'Fixed->1') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
execute procedure LNG_TEXT_SET('fJOR_SHIFTS_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'lSTATUS_ID', 'Статус', 'Status');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'lCLIENT_ID', 'Пов''язаний клієнт', 'Linked client');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_EDITOR', 'lTYPE_PRICE_ID', 'Тип ціни', 'Price type');
commit;
