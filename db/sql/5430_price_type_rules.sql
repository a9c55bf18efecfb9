/* Price type rules: which price type a sale takes between two dates, optionally only
   between two times of day, on the weekdays of a 7-bit mask (bit 0 Monday .. bit 6
   Sunday, 127 every day), for a subdivision, a price group and/or a goods. The database
   reads them; the catalogue keeps them in folders. */
create table DIC_PRICE_TYPE_RULES_GRP (
    ID D_ID not null constraint PK_DIC_PRICE_TYPE_RULES_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_PRICE_TYPE_RULES_GRP_P references DIC_PRICE_TYPE_RULES_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_PRICE_TYPE_RULES_GRP_ID;
create table DIC_PRICE_TYPE_RULES (
    ID D_ID not null constraint PK_DIC_PRICE_TYPE_RULES primary key,
    GRP_ID D_ID default 0 constraint FK_DIC_PRICE_TYPE_RULES_GRP references DIC_PRICE_TYPE_RULES_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_ACTIVE smallint default 1 not null,
    DATE_FROM date,
    DATE_TO date,
    IS_TIME_DISC smallint default 0 not null,
    TIME_FROM time,
    TIME_TO time,
    DAYS_OF_WEEK smallint default 127 not null,
    TYPE_PRICE_ID D_ID constraint FK_DIC_PRICE_TYPE_RULES_TP references DIC_TYPE_PRICE (ID) on update cascade,
    SUBDIVISION_ID D_ID constraint FK_DIC_PRICE_TYPE_RULES_SUBDIV references DIC_SUBDIVISION (ID)
        on update cascade on delete set null,
    PRICE_GROUP_ID D_ID constraint FK_DIC_PRICE_TYPE_RULES_PG references DIC_PRICE_LIST_GRP (ID)
        on update cascade on delete set null,
    GOODS_ID D_ID constraint FK_DIC_PRICE_TYPE_RULES_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    /* The sum of a client's purchases the rule asks for (none: any). */
    ACCUM_SUM numeric(18, 4)
);
create generator GEN_DIC_PRICE_TYPE_RULES_ID;
commit;
insert into DIC_PRICE_TYPE_RULES_GRP (ID, PARENT_ID, NAME) values (0, null, 'Правила типів цін');
commit;

delete from SYS_SQL where FORM_NAME = 'fDIC_PRICE_TYPE_RULES';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frTree', 1,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_PRICE_TYPE_RULES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frTree', 2,
'insert into DIC_PRICE_TYPE_RULES_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frTree', 3,
'update DIC_PRICE_TYPE_RULES_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frTree', 4,
'delete from DIC_PRICE_TYPE_RULES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frTree', 5,
'select ID, PARENT_ID, NAME, 0 as IS_FILTER from DIC_PRICE_TYPE_RULES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frMaster', 1,
'select R.ID, R.GRP_ID, R.NAME, R.IS_ACTIVE, R.DATE_FROM, R.DATE_TO, R.IS_TIME_DISC, R.TIME_FROM, R.TIME_TO, R.DAYS_OF_WEEK, R.TYPE_PRICE_ID, T.NAME as TYPE_PRICE_NAME, R.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, R.PRICE_GROUP_ID, P.NAME as PRICE_GROUP, R.GOODS_ID, G.NAME as GOODS_NAME, R.ACCUM_SUM from DIC_PRICE_TYPE_RULES R left join DIC_TYPE_PRICE T on T.ID = R.TYPE_PRICE_ID left join DIC_SUBDIVISION S on S.ID = R.SUBDIVISION_ID left join DIC_PRICE_LIST_GRP P on P.ID = R.PRICE_GROUP_ID left join DIC_GOODS G on G.ID = R.GOODS_ID where R.GRP_ID = :ID or :ID = 0 order by R.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frMaster', 2,
'insert into DIC_PRICE_TYPE_RULES (ID, GRP_ID, NAME, IS_ACTIVE, DATE_FROM, DATE_TO, IS_TIME_DISC, TIME_FROM, TIME_TO, DAYS_OF_WEEK, TYPE_PRICE_ID, SUBDIVISION_ID, PRICE_GROUP_ID, GOODS_ID, ACCUM_SUM) values (:ID, coalesce(:GRP_ID, 0), :NAME, coalesce(:IS_ACTIVE, 1), :DATE_FROM, :DATE_TO, coalesce(:IS_TIME_DISC, 0), :TIME_FROM, :TIME_TO, coalesce(:DAYS_OF_WEEK, 127), :TYPE_PRICE_ID, :SUBDIVISION_ID, :PRICE_GROUP_ID, :GOODS_ID, :ACCUM_SUM)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frMaster', 3,
'update DIC_PRICE_TYPE_RULES set GRP_ID = coalesce(:GRP_ID, 0), NAME = :NAME, IS_ACTIVE = coalesce(:IS_ACTIVE, 0), DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, IS_TIME_DISC = coalesce(:IS_TIME_DISC, 0), TIME_FROM = :TIME_FROM, TIME_TO = :TIME_TO, DAYS_OF_WEEK = coalesce(:DAYS_OF_WEEK, 127), TYPE_PRICE_ID = :TYPE_PRICE_ID, SUBDIVISION_ID = :SUBDIVISION_ID, PRICE_GROUP_ID = :PRICE_GROUP_ID, GOODS_ID = :GOODS_ID, ACCUM_SUM = :ACCUM_SUM where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frMaster', 4,
'delete from DIC_PRICE_TYPE_RULES where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_TYPE_RULES', 'frMaster', 5,
'select R.ID, R.GRP_ID, R.NAME, R.IS_ACTIVE, R.DATE_FROM, R.DATE_TO, R.IS_TIME_DISC, R.TIME_FROM, R.TIME_TO, R.DAYS_OF_WEEK, R.TYPE_PRICE_ID, T.NAME as TYPE_PRICE_NAME, R.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, R.PRICE_GROUP_ID, P.NAME as PRICE_GROUP, R.GOODS_ID, G.NAME as GOODS_NAME, R.ACCUM_SUM from DIC_PRICE_TYPE_RULES R left join DIC_TYPE_PRICE T on T.ID = R.TYPE_PRICE_ID left join DIC_SUBDIVISION S on S.ID = R.SUBDIVISION_ID left join DIC_PRICE_LIST_GRP P on P.ID = R.PRICE_GROUP_ID left join DIC_GOODS G on G.ID = R.GOODS_ID where R.ID = :ID');
commit;
