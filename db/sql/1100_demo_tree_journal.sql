/* The demo catalogue and journal as catalogue forms: each group table has its root row
   (ID 0, the whole catalogue) that the top groups hang under, the journal's documents
   belong to groups too, and the stored SQL of both forms' trees and lists. */

insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (0, null, 'Всі товари', 0);
update DIC_DEMO_GRP set PARENT_ID = 0 where PARENT_ID is null and ID <> 0;
insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (4, 0, 'Десерти', 0);
alter sequence GEN_DIC_DEMO_GRP_ID restart with 4;
/* Catalogue rows take their ids from GEN_<catalogue>_ID, as every catalogue does. */
create sequence GEN_DIC_DEMO_ID;
alter sequence GEN_DIC_DEMO_ID restart with 3;
commit;

create table JOR_DEMO_GRP (
    ID D_ID not null constraint PK_JOR_DEMO_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_DEMO_GRP_PARENT references JOR_DEMO_GRP (ID) on update cascade,
    NAME D_NAME not null,
    IS_FILTER D_FLAG
);
create sequence GEN_JOR_DEMO_GRP_ID;
commit;
insert into JOR_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (0, null, 'Всі документи', 0);
insert into JOR_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (1, 0, 'Продаж', 0);
insert into JOR_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (2, 0, 'Повернення', 0);
alter sequence GEN_JOR_DEMO_GRP_ID restart with 2;
commit;
alter table JOR_DEMO add GRP_ID D_ID default 1 not null
    constraint FK_JOR_DEMO_GRP references JOR_DEMO_GRP (ID) on update cascade;
commit;
update JOR_DEMO set GRP_ID = 1;
/* Documents of the last days, so that a first look at the journal finds some. */
insert into JOR_DEMO (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE)
    values (3, 1, '3', (current_date - 2) + cast('09:15:00' as time), 1, 'Ранкова поставка');
insert into JOR_DEMO (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE)
    values (4, 2, '4', (current_date - 1) + cast('14:40:00' as time), 0, 'Повернення гостя');
insert into JOR_DEMO (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE)
    values (5, 1, '5', current_date + cast('08:05:00' as time), 0, 'Продаж за сьогодні');
insert into JOR_DEMO (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE)
    values (6, 1, '6', current_date + cast('10:30:00' as time), 0, 'Другий продаж');
alter sequence GEN_JOR_DEMO_ID restart with 6;
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (4, 3, 1, 10);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (5, 4, 2, 1);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (6, 5, 3, 2);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (7, 5, 1, 2);
insert into JOR_DEMO_DT (ID, HD_ID, DEMO_ID, QTY) values (8, 6, 2, 3);
alter sequence GEN_JOR_DEMO_DT_ID restart with 8;
update SYS_NUMBERS set LAST_NUMBER = 6 where JOURNAL_NAME = 'JOR_DEMO' and WS_ID = 0;
commit;

set term ^ ;
/* Documents of a group (ID 0: all of them), filtered by the frame's filter text (a date
   range or a stored filter, its values written as literals by the program; anything
   else is refused by SYS_CHECK_FILTER). */
create or alter procedure Z$JOR_DEMO_S (ID bigint, FILTER_ varchar(4000))
returns (R_ID bigint, GRP_ID bigint, NUM varchar(40), DATE_TIME timestamp, DOC_STATE smallint, NOTE varchar(250))
as
declare variable OK smallint;
begin
    select OK from SYS_CHECK_FILTER(:FILTER_, 'JOR_DEMO') into :OK;
    if (OK = 0) then
        exception RAISE$ERROR 'wrongfilter';
    for execute statement ('select ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE from JOR_DEMO where (GRP_ID = :G or :G = 0)'
                           || iif(coalesce(trim(FILTER_), '') = '', '', ' and (' || FILTER_ || ')')
                           || ' order by DATE_TIME') (G := coalesce(ID, 0))
        into :R_ID, :GRP_ID, :NUM, :DATE_TIME, :DOC_STATE, :NOTE do
        suspend;
end^
set term ; ^
commit;

/* The trees: the root first, then the groups by name. */
update SYS_SQL set SQL_TEXT = 'select ID, PARENT_ID, NAME, IS_FILTER from DIC_DEMO_GRP order by iif(ID = 0, 0, 1), NAME'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frTree' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'insert into DIC_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, :PARENT_ID, :NAME, coalesce(:IS_FILTER, 0))'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frTree' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update DIC_DEMO_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frTree' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT = 'delete from DIC_DEMO_GRP where ID = :OLD_ID and ID <> 0'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frTree' and SQL_TYPE = 4;
update SYS_SQL set SQL_TEXT = 'select ID, PARENT_ID, NAME, IS_FILTER from DIC_DEMO_GRP where ID = :ID'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frTree' and SQL_TYPE = 5;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frTree', 1,
'select ID, PARENT_ID, NAME, IS_FILTER from JOR_DEMO_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frTree', 2,
'insert into JOR_DEMO_GRP (ID, PARENT_ID, NAME, IS_FILTER) values (:ID, :PARENT_ID, :NAME, coalesce(:IS_FILTER, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frTree', 3,
'update JOR_DEMO_GRP set PARENT_ID = :PARENT_ID, NAME = :NAME, IS_FILTER = coalesce(:IS_FILTER, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frTree', 4,
'delete from JOR_DEMO_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_DEMO', 'frTree', 5,
'select ID, PARENT_ID, NAME, IS_FILTER from JOR_DEMO_GRP where ID = :ID');
update SYS_SQL set SQL_TEXT = 'select R_ID as ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE from Z$JOR_DEMO_S(:ID, :FILTER_) order by DATE_TIME'
 where FORM_NAME = 'fJOR_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT = 'insert into JOR_DEMO (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE) values (:ID, coalesce(:GRP_ID, 1), :NUM, :DATE_TIME, 0, :NOTE)'
 where FORM_NAME = 'fJOR_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT = 'update JOR_DEMO set GRP_ID = :GRP_ID, NUM = :NUM, DATE_TIME = :DATE_TIME, NOTE = :NOTE where ID = :OLD_ID and DOC_STATE = 0'
 where FORM_NAME = 'fJOR_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT = 'select ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, NOTE from JOR_DEMO where ID = :ID'
 where FORM_NAME = 'fJOR_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 5;
commit;

/* The demo journal's caption. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT) values (1, 'fJOR_DEMO', 'fJOR_DEMO', 'Демо-журнал', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT) values (2, 'fJOR_DEMO', 'fJOR_DEMO', 'Demo journal', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
commit;

insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frMaster', 'NUM', 'Номер');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frMaster', 'DATE_TIME', 'Дата');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frMaster', 'NOTE', 'Примітка');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frMaster', 'NUM', 'Number');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frMaster', 'DATE_TIME', 'Date');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frMaster', 'NOTE', 'Note');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frDetail', 'NAME', 'Товар');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frDetail', 'QTY', 'Кількість');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (1, 'fJOR_DEMO', 'frDetail', 'PRICE', 'Ціна');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frDetail', 'NAME', 'Goods');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frDetail', 'QTY', 'Quantity');
insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) values (2, 'fJOR_DEMO', 'frDetail', 'PRICE', 'Price');
commit;
