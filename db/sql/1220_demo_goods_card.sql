/* The demo goods card: what the goods editor keeps of an item besides its name and price
   (on sale, kind, tax group, price kind, button colour, shelf life, sale hours, offer end,
   photo) and the marks of an item (a link table written by the editor's check list). */
alter table DIC_DEMO add IS_ACTIVE smallint default 1 not null;
alter table DIC_DEMO add KIND smallint default 0 not null;
alter table DIC_DEMO add TAX_GROUP smallint default 0 not null;
alter table DIC_DEMO add PRICE_KIND smallint default 0 not null;
alter table DIC_DEMO add BTN_COLOR integer;
alter table DIC_DEMO add SHELF_DAYS integer default 0 not null;
alter table DIC_DEMO add SALE_FROM time;
alter table DIC_DEMO add OFFER_TILL date;
alter table DIC_DEMO add PHOTO blob sub_type binary;
create table DIC_DEMO_MARKS (
    ID D_ID not null constraint PK_DIC_DEMO_MARKS primary key,
    NAME D_NAME not null
);
create table DIC_DEMO_MARK_LINKS (
    DEMO_ID D_ID not null constraint FK_DIC_DEMO_MARK_LINKS_DEMO references DIC_DEMO (ID)
        on update cascade on delete cascade,
    MARK_ID D_ID not null constraint FK_DIC_DEMO_MARK_LINKS_MARK references DIC_DEMO_MARKS (ID)
        on update cascade on delete cascade,
    constraint PK_DIC_DEMO_MARK_LINKS primary key (DEMO_ID, MARK_ID)
);
commit;

insert into DIC_DEMO_MARKS (ID, NAME) values (1, 'Вегетаріанське');
insert into DIC_DEMO_MARKS (ID, NAME) values (2, 'Гостре');
insert into DIC_DEMO_MARKS (ID, NAME) values (3, 'Новинка');
insert into DIC_DEMO_MARK_LINKS (DEMO_ID, MARK_ID) values (3, 3);
update DIC_DEMO set KIND = 1, SHELF_DAYS = 2, SALE_FROM = '11:00:00', BTN_COLOR = 3381759 where ID = 3;
update DIC_DEMO set SHELF_DAYS = 365, BTN_COLOR = 26316 where ID = 1;

/* The catalogue's list and its statements carry the card's columns. */
update SYS_SQL set SQL_TEXT =
'select * from (select S.R_ID as ID, S.GRP_ID, S.NAME, S.PRICE, D.IS_ACTIVE, D.KIND, D.TAX_GROUP, D.PRICE_KIND,
D.BTN_COLOR, D.SHELF_DAYS, D.SALE_FROM, D.OFFER_TILL, D.PHOTO
from Z$DIC_DEMO_S(:ID, :FILTER_) S join DIC_DEMO D on D.ID = S.R_ID) T
order by NAME'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT =
'insert into DIC_DEMO (ID, GRP_ID, NAME, PRICE, IS_ACTIVE, KIND, TAX_GROUP, PRICE_KIND, BTN_COLOR, SHELF_DAYS,
SALE_FROM, OFFER_TILL, PHOTO) values (:ID, :GRP_ID, :NAME, coalesce(cast(:PRICE as D_MONEY), 0), coalesce(:IS_ACTIVE, 1), coalesce(:KIND, 0),
coalesce(:TAX_GROUP, 0), coalesce(:PRICE_KIND, 0), :BTN_COLOR, coalesce(:SHELF_DAYS, 0), :SALE_FROM, :OFFER_TILL,
:PHOTO)'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 2;
update SYS_SQL set SQL_TEXT =
'update DIC_DEMO set GRP_ID = :GRP_ID, NAME = :NAME, PRICE = coalesce(cast(:PRICE as D_MONEY), 0), IS_ACTIVE = coalesce(:IS_ACTIVE, 1),
KIND = coalesce(:KIND, 0), TAX_GROUP = coalesce(:TAX_GROUP, 0), PRICE_KIND = coalesce(:PRICE_KIND, 0),
BTN_COLOR = :BTN_COLOR, SHELF_DAYS = coalesce(:SHELF_DAYS, 0), SALE_FROM = :SALE_FROM, OFFER_TILL = :OFFER_TILL,
PHOTO = :PHOTO where ID = :OLD_ID'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 3;
update SYS_SQL set SQL_TEXT =
'select ID, GRP_ID, NAME, PRICE, IS_ACTIVE, KIND, TAX_GROUP, PRICE_KIND, BTN_COLOR, SHELF_DAYS, SALE_FROM,
OFFER_TILL, PHOTO from DIC_DEMO where ID = :ID'
 where FORM_NAME = 'fDIC_DEMO' and QUERY_NAME = 'frMaster' and SQL_TYPE = 5;

/* Column titles of the list, and the editor's texts (captions and the items of its lists). */
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'IS_ACTIVE', 'В продажу', 'On sale');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'KIND', 'Вид', 'Kind');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'TAX_GROUP', 'Податкова група', 'Tax group');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'PRICE_KIND', 'Ціна', 'Price kind');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'BTN_COLOR', 'Колір кнопки', 'Button colour');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'SHELF_DAYS', 'Термін, днів', 'Shelf life, days');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'SALE_FROM', 'Продаж з', 'Sold from');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'OFFER_TILL', 'Акція до', 'Offer until');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_DEMO', 'frMaster', 'PHOTO', 'Фото', 'Photo');

execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lGRP_ID', 'Група', 'Group');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'cbIS_ACTIVE', 'В продажу', 'On sale');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'rgKIND', 'Вид', 'Kind');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'rbKIND0', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'rbKIND1', 'Страва', 'Dish');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'rbKIND2', 'Послуга', 'Service');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lTAX_GROUP', 'Податкова група', 'Tax group');
execute procedure LNG_TEXT_ITEMS_SET('fDIC_DEMO_EDITOR', 'cbTAX_GROUP', null, null,
    'А — ПДВ 20%' || ascii_char(13) || ascii_char(10) || 'Б — ПДВ 7%' || ascii_char(13) || ascii_char(10)
    || 'В — без ПДВ' || ascii_char(13) || ascii_char(10),
    'A — VAT 20%' || ascii_char(13) || ascii_char(10) || 'B — VAT 7%' || ascii_char(13) || ascii_char(10)
    || 'C — no VAT' || ascii_char(13) || ascii_char(10));
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lPRICE_KIND', 'Ціна на касі', 'Price at the till');
execute procedure LNG_TEXT_ITEMS_SET('fDIC_DEMO_EDITOR', 'cbPRICE_KIND', null, null,
    'Фіксована' || ascii_char(13) || ascii_char(10) || 'Вводить касир' || ascii_char(13) || ascii_char(10),
    'Fixed' || ascii_char(13) || ascii_char(10) || 'Typed by the cashier' || ascii_char(13) || ascii_char(10));
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lBTN_COLOR', 'Колір кнопки', 'Button colour');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lSHELF_DAYS', 'Придатність, днів',
    'Shelf life, days');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lSALE_FROM', 'Продаж з', 'Sold from');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lOFFER_TILL', 'Акція до', 'Offer until');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lPHOTO', 'Фото', 'Photo');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lMARKS', 'Позначки', 'Marks');
commit;
