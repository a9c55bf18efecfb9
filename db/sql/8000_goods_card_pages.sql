/* The goods card's further pages: seasonal coefficients of a goods from a day of the year
   on, and dated replacement lists (which goods may stand in for it, with a coefficient and
   a priority). */
create table DIC_GOODS_SEAS_COEF (
    ID D_ID not null constraint PK_DIC_GOODS_SEAS_COEF primary key,
    GOODS_ID D_ID not null
        constraint FK_DIC_GOODS_SEAS_COEF_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    DAY_FROM smallint not null,
    MONTH_FROM smallint not null,
    COEF numeric(18, 6) default 1 not null,
    /* A day that exists in some year: 29 February is allowed, 31 April is not. */
    constraint CHK_DIC_GOODS_SEAS_COEF_DAY check (MONTH_FROM between 1 and 12 and DAY_FROM >= 1 and DAY_FROM <=
        decode(MONTH_FROM, 2, 29, 4, 30, 6, 30, 9, 30, 11, 30, 31))
);
create unique index UNQ_DIC_GOODS_SEAS_COEF_DAY on DIC_GOODS_SEAS_COEF (GOODS_ID, MONTH_FROM, DAY_FROM);
create generator GEN_DIC_GOODS_SEAS_COEF_ID;

create table DIC_GOODS_REPL_DATE (
    ID D_ID not null constraint PK_DIC_GOODS_REPL_DATE primary key,
    GOODS_ID D_ID not null
        constraint FK_DIC_GOODS_REPL_DATE_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    DATE_FROM date default current_date not null
);
create index IDX_DIC_GOODS_REPL_DATE_GOODS on DIC_GOODS_REPL_DATE (GOODS_ID, DATE_FROM);
create generator GEN_DIC_GOODS_REPL_DATE_ID;

create table DIC_GOODS_REPLACEMENT (
    ID D_ID not null constraint PK_DIC_GOODS_REPLACEMENT primary key,
    DATE_FROM_ID D_ID not null
        constraint FK_DIC_GOODS_REPLACEMENT_DATE references DIC_GOODS_REPL_DATE (ID) on update cascade on delete cascade,
    REPLACEMENT_ID D_ID not null
        constraint FK_DIC_GOODS_REPLACEMENT_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    COEF numeric(18, 6) default 1 not null,
    PRIORITY integer default 0 not null
);
create index IDX_DIC_GOODS_REPLACEMENT_DATE on DIC_GOODS_REPLACEMENT (DATE_FROM_ID);
create generator GEN_DIC_GOODS_REPLACEMENT_ID;
commit;

set term ^ ;
/* A goods never replaces itself. */
create trigger DIC_GOODS_REPLACEMENT_BIU for DIC_GOODS_REPLACEMENT active before insert or update position 0
as
begin
    if (exists(select 1 from DIC_GOODS_REPL_DATE D where D.ID = new.DATE_FROM_ID and D.GOODS_ID = new.REPLACEMENT_ID)) then
        exception RAISE$ERROR 'goodsreplacesitself';
end^
set term ; ^
commit;

/* A parameter inside coalesce takes the type of the literal beside it: a unit holding half
   a base unit was stored as 1. The coefficient is bound as a number with decimals. */
update SYS_SQL set SQL_TEXT = 'insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (:ID, :GOODS_ID, :UNIT_ID, coalesce(cast(:COEFFICIENT as numeric(18, 6)), 1))'
 where FORM_NAME = 'fDIC_GOODS_EDITOR' and QUERY_NAME = 'dbgUnits' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update DIC_GOODS_UNITS set UNIT_ID = :UNIT_ID, COEFFICIENT = coalesce(cast(:COEFFICIENT as numeric(18, 6)), 1) where ID = :OLD_ID'
 where FORM_NAME = 'fDIC_GOODS_EDITOR' and QUERY_NAME = 'dbgUnits' and SQL_TYPE = 3;
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 1,
'select ID, GOODS_ID, DAY_FROM, MONTH_FROM, COEF from DIC_GOODS_SEAS_COEF where GOODS_ID = :IN_GOODS_ID order by MONTH_FROM, DAY_FROM');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 2,
'insert into DIC_GOODS_SEAS_COEF (ID, GOODS_ID, DAY_FROM, MONTH_FROM, COEF) values (:ID, :GOODS_ID, :DAY_FROM, :MONTH_FROM, coalesce(cast(:COEF as numeric(18, 6)), 1))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 3,
'update DIC_GOODS_SEAS_COEF set DAY_FROM = :DAY_FROM, MONTH_FROM = :MONTH_FROM, COEF = coalesce(cast(:COEF as numeric(18, 6)), 1) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 4,
'delete from DIC_GOODS_SEAS_COEF where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 5,
'select ID, GOODS_ID, DAY_FROM, MONTH_FROM, COEF from DIC_GOODS_SEAS_COEF where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgReplDate', 1,
'select ID, GOODS_ID, DATE_FROM from DIC_GOODS_REPL_DATE where GOODS_ID = :IN_GOODS_ID order by DATE_FROM desc, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgReplDate', 2,
'insert into DIC_GOODS_REPL_DATE (ID, GOODS_ID, DATE_FROM) values (:ID, :GOODS_ID, coalesce(:DATE_FROM, current_date))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgReplDate', 3,
'update DIC_GOODS_REPL_DATE set DATE_FROM = coalesce(:DATE_FROM, current_date) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgReplDate', 4,
'delete from DIC_GOODS_REPL_DATE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgReplDate', 5,
'select ID, GOODS_ID, DATE_FROM from DIC_GOODS_REPL_DATE where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgRepl', 1,
'select R.ID, R.DATE_FROM_ID, R.REPLACEMENT_ID, G.NAME as REPLACEMENT_NAME, R.COEF, R.PRIORITY from DIC_GOODS_REPLACEMENT R left join DIC_GOODS G on G.ID = R.REPLACEMENT_ID where R.DATE_FROM_ID = :IN_DATE_ID order by R.PRIORITY, R.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgRepl', 2,
'insert into DIC_GOODS_REPLACEMENT (ID, DATE_FROM_ID, REPLACEMENT_ID, COEF, PRIORITY) values (:ID, :DATE_FROM_ID, :REPLACEMENT_ID, coalesce(cast(:COEF as numeric(18, 6)), 1), coalesce(cast(:PRIORITY as integer), 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgRepl', 3,
'update DIC_GOODS_REPLACEMENT set REPLACEMENT_ID = :REPLACEMENT_ID, COEF = coalesce(cast(:COEF as numeric(18, 6)), 1), PRIORITY = coalesce(cast(:PRIORITY as integer), 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgRepl', 4,
'delete from DIC_GOODS_REPLACEMENT where ID = :OLD_ID and DATE_FROM_ID = :DATE_FROM_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_GOODS_EDITOR', 'dbgRepl', 5,
'select R.ID, R.DATE_FROM_ID, R.REPLACEMENT_ID, G.NAME as REPLACEMENT_NAME, R.COEF, R.PRIORITY from DIC_GOODS_REPLACEMENT R left join DIC_GOODS G on G.ID = R.REPLACEMENT_ID where R.ID = :ID');
commit;

commit;
execute procedure LNG_MESSAGE_SET('noreplacementdate', 'Спочатку додайте дату, з якої діє заміна', 'Add the date the replacement holds from first');
execute procedure LNG_MESSAGE_SET('goodsreplacesitself', 'Товар не може замінювати сам себе', 'A goods cannot replace itself');
execute procedure LNG_MESSAGE_SET('erCHK_DIC_GOODS_SEAS_COEF_DAY', 'Такого дня в цьому місяці немає', 'The month has no such day');
execute procedure LNG_MESSAGE_SET('erUNQ_DIC_GOODS_SEAS_COEF_DAY', 'З цього дня коефіцієнт уже задано', 'A coefficient from this day exists already');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EDITOR', 'tsSeasCoef', 'Сезонні коефіцієнти', 'Seasonal Coefficients');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EDITOR', 'tsReplacement', 'Заміна', 'Replacement');
execute procedure LNG_TEXT_SET('fDIC_GOODS_EDITOR', 'lPicture', 'Зображення', 'Picture');
execute procedure LNG_TEXT_SET('fDIC_GOODS_SEAS_COEF_EDITOR', 'fDIC_GOODS_SEAS_COEF_EDITOR', 'Сезонний коефіцієнт', 'Seasonal coefficient');
execute procedure LNG_TEXT_SET('fDIC_GOODS_SEAS_COEF_EDITOR', 'lDAY_FROM', 'З дня', 'From day');
execute procedure LNG_TEXT_SET('fDIC_GOODS_SEAS_COEF_EDITOR', 'lMONTH_FROM', 'Місяця', 'Of month');
execute procedure LNG_TEXT_SET('fDIC_GOODS_SEAS_COEF_EDITOR', 'lCOEF', 'Коефіцієнт', 'Coefficient');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPL_DATE_EDITOR', 'fDIC_GOODS_REPL_DATE_EDITOR', 'Дата заміни', 'Replacement date');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPL_DATE_EDITOR', 'lDATE_FROM', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPLACEMENT', 'fDIC_GOODS_REPLACEMENT', 'Заміна', 'Replacement');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPLACEMENT', 'lREPLACEMENT_ID', 'Товар-замінник', 'Replacing goods');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPLACEMENT', 'lCOEF', 'Коефіцієнт', 'Coefficient');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPLACEMENT', 'lPRIORITY', 'Пріоритет', 'Priority');
execute procedure LNG_TEXT_SET('fDIC_GOODS_REPLACEMENT', 'lUnit', 'Одиниця', 'Unit');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 'DAY_FROM', 'З дня', 'From day');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 'MONTH_FROM', 'Місяця', 'Of month');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgSeasCoef', 'COEF', 'Коефіцієнт', 'Coefficient');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgReplDate', 'DATE_FROM', 'Діє з', 'From');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgRepl', 'REPLACEMENT_NAME', 'Товар-замінник', 'Replacing goods');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgRepl', 'COEF', 'Коефіцієнт', 'Coefficient');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_GOODS_EDITOR', 'dbgRepl', 'PRIORITY', 'Пріоритет', 'Priority');
commit;
