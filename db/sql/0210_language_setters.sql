/* The setters the scripts write the program's texts with, in both languages of the demo:
   Ukrainian (LNG_ID 1) and English (LNG_ID 2). Only the owner runs them: no grants. */
set term ^ ;

/* A control's caption; its list items stay as they are. */
create procedure LNG_TEXT_SET (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^

/* A control's caption with its list items (one per line), both written as given. */
create procedure LNG_TEXT_ITEMS_SET (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
    EN varchar(1000), UK_ITEMS varchar(4000) = null, EN_ITEMS varchar(4000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^

/* A control's caption with its hint, both written as given. */
create procedure LNG_TEXT_HINT_SET (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
    EN varchar(1000), UK_HINT varchar(1000), EN_HINT varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK, :UK_HINT) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN, :EN_HINT) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^

/* A control's list items alone, each ended by "|" (written as a line break); its caption stays
   as it is. */
create procedure LNG_ITEMS_SET (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK_ITEMS varchar(4000),
    EN_ITEMS varchar(4000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
        values (1, :FORM_NAME, :CONTROL_NAME, replace(:UK_ITEMS, '|', ascii_char(13) || ascii_char(10)))
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, ITEMS)
        values (2, :FORM_NAME, :CONTROL_NAME, replace(:EN_ITEMS, '|', ascii_char(13) || ascii_char(10)))
        matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^

/* A message by its key. */
create procedure LNG_MESSAGE_SET (MSG_ID varchar(100), UK varchar(4000), EN varchar(4000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^

/* A grid column's title. A column without an English title is a key the grid never shows
   (titled by its name); one with titles is shown unless VISIBLE is 0. */
create procedure LNG_COLUMN_SET (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^

/* A grid column's titles alone; whether it is shown stays as it is. */
create procedure LNG_COLUMN_TITLE_SET (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63),
    UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^

set term ; ^
commit;
