/* The registration documents of an organisation with the picture of each, the kinds of
   documents they are (the documents catalogue, whose window belongs to the call centre;
   whichever script comes first makes its table), and the organisation card's lists of
   its documents and its clients. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'DIC_DOCUMENTS')) then
        execute statement 'create table DIC_DOCUMENTS (ID D_ID not null constraint PK_DIC_DOCUMENTS primary key, '
                          || 'GRP_ID D_ID default 0, NAME D_NAME not null)';
    if (not exists (select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = 'GEN_DIC_DOCUMENTS_ID')) then
        execute statement 'create generator GEN_DIC_DOCUMENTS_ID';
end^
set term ; ^
commit;

create table DIC_ORG_DOCUMENTS (
    ID D_ID not null constraint PK_DIC_ORG_DOCUMENTS primary key,
    ORG_ID D_ID not null constraint FK_DIC_ORG_DOCUMENTS_ORG references DIC_ORG (ID) on update cascade on delete cascade,
    DOCUMENT_ID D_ID constraint FK_DIC_ORG_DOCUMENTS_DOC references DIC_DOCUMENTS (ID) on update cascade,
    DATE_EXPIRE date,
    DESCR varchar(250),
    IMAGE_ID blob sub_type 0
);
create generator GEN_DIC_ORG_DOCUMENTS_ID;
create index IDX_DIC_ORG_DOCUMENTS_ORG on DIC_ORG_DOCUMENTS (ORG_ID);
commit;

/* Kinds of registration documents of the demo. */
update or insert into DIC_DOCUMENTS (ID, GRP_ID, NAME) values (8811, 0, 'Виписка з реєстру') matching (ID);
update or insert into DIC_DOCUMENTS (ID, GRP_ID, NAME) values (8812, 0, 'Свідоцтво платника ПДВ') matching (ID);
commit;

delete from SYS_SQL where FORM_NAME = 'fDIC_ORG_EDITOR' and QUERY_NAME in ('frDocuments', 'frClients');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frDocuments', 1,
'select OD.ID, OD.ORG_ID, OD.DOCUMENT_ID, D.NAME as DOCUMENT_NAME, OD.DATE_EXPIRE, OD.DESCR, OD.IMAGE_ID from DIC_ORG_DOCUMENTS OD left join DIC_DOCUMENTS D on D.ID = OD.DOCUMENT_ID where OD.ORG_ID = :ORG_ID order by OD.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frDocuments', 2,
'insert into DIC_ORG_DOCUMENTS (ID, ORG_ID, DOCUMENT_ID, DATE_EXPIRE, DESCR, IMAGE_ID) values (:ID, :ORG_ID, :DOCUMENT_ID, :DATE_EXPIRE, :DESCR, :IMAGE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frDocuments', 3,
'update DIC_ORG_DOCUMENTS set DOCUMENT_ID = :DOCUMENT_ID, DATE_EXPIRE = :DATE_EXPIRE, DESCR = :DESCR, IMAGE_ID = :IMAGE_ID where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frDocuments', 4,
'delete from DIC_ORG_DOCUMENTS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frDocuments', 5,
'select OD.ID, OD.ORG_ID, OD.DOCUMENT_ID, D.NAME as DOCUMENT_NAME, OD.DATE_EXPIRE, OD.DESCR, OD.IMAGE_ID from DIC_ORG_DOCUMENTS OD left join DIC_DOCUMENTS D on D.ID = OD.DOCUMENT_ID where OD.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frClients', 1,
'select L.ORG_ID, L.CLIENT_ID as ID, C.CODE_NAME from DIC_ORG_CLIENT L join DIC_CLIENT C on C.ID = L.CLIENT_ID where L.ORG_ID = :ID order by C.CODE_NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frClients', 4,
'delete from DIC_ORG_CLIENT where ORG_ID = :ORG_ID and CLIENT_ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_ORG_EDITOR', 'frClients', 5,
'select L.ORG_ID, L.CLIENT_ID as ID, C.CODE_NAME from DIC_ORG_CLIENT L join DIC_CLIENT C on C.ID = L.CLIENT_ID where L.ORG_ID = :ORG_ID and L.CLIENT_ID = :ID');
commit;

execute procedure LNG_TEXT_SET('fDIC_ORG_EDITOR', 'tsClients', 'Клієнти', 'Clients');
execute procedure LNG_TEXT_SET('fDIC_ORG_EDITOR', 'tsDocuments', 'Документи', 'Documents');
execute procedure LNG_TEXT_SET('fDIC_ORG_DOCUMENTS_EDITOR', 'fDIC_ORG_DOCUMENTS_EDITOR', 'Документ', 'Document');
execute procedure LNG_TEXT_SET('fDIC_ORG_DOCUMENTS_EDITOR', 'lDOCUMENT_ID', 'Документ', 'Document');
execute procedure LNG_TEXT_SET('fDIC_ORG_DOCUMENTS_EDITOR', 'lDATE_EXPIRE', 'Дійсний до', 'Date Expire');
execute procedure LNG_TEXT_SET('fDIC_ORG_DOCUMENTS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fDIC_ORG_EDITOR', 'frDocuments', 'DOCUMENT_NAME', 'Документ', 'Document');
execute procedure LNG_COLUMN_SET('fDIC_ORG_EDITOR', 'frDocuments', 'DATE_EXPIRE', 'Дійсний до', 'Date Expire');
execute procedure LNG_COLUMN_SET('fDIC_ORG_EDITOR', 'frDocuments', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fDIC_ORG_EDITOR', 'frClients', 'CODE_NAME', 'Клієнт', 'Client');
commit;
