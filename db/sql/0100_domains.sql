/* Domains of the shared database.

   D_ID is the type of every id a generator makes through GEN_ID_EX and of every column
   that refers to such an id. Switching a database to central renumbers exactly the
   columns of this domain, so a column that holds such an id must use it, and a column
   that holds anything else (languages, connection ids, offsets) must not. */
create domain D_ID as bigint;
create domain D_FLAG as smallint default 0 not null check (value in (0, 1));
create domain D_NAME as varchar(250);
create domain D_KEY as varchar(100);
create domain D_TEXT as blob sub_type text;
create domain D_BLOB as blob sub_type binary;
create domain D_MONEY as numeric(18, 4);
create domain D_QTY as numeric(18, 4);
commit;
