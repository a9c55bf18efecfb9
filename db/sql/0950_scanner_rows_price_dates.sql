/* Every scanner of a workstation, dated prices that become current when their date has
   come, and the texts of not-null columns. */
set term ^ ;

/* Every scanner row of a workstation (serial and keyboard ones), in the order they were
   set up. */
create or alter procedure SCANNING_HARDWARE_GET (IN_WS_ID bigint)
returns (SCAN_PREFIX varchar(20), SCAN_POSTFIX varchar(20))
as
begin
    for select SCAN_PREFIX, SCAN_POSTFIX from CFG_HARDWARE
         where WS_ID = :IN_WS_ID and HARDWARE_TYPE = 0
         order by ID
          into :SCAN_PREFIX, :SCAN_POSTFIX do
        suspend;
end^
set term ; ^
commit;

/* The dated prices of a price-list row (HD_ID is the DIC_PRICE_LIST row): a price of a
   type holds from DATE_FROM on; IS_CURRENT marks the one that holds now, set by
   APPLY_NEW_PRICE_LIST_PRICES. */
create table DIC_PRICE_LIST_DT (
    ID D_ID not null constraint PK_DIC_PRICE_LIST_DT primary key,
    HD_ID D_ID not null,
    DATE_FROM timestamp not null,
    PRICE numeric(18, 6) default 0 not null,
    TYPE_PRICE_ID D_ID,
    IS_CURRENT smallint default 0 not null constraint CHK_DIC_PRICE_LIST_DT_CURRENT check (IS_CURRENT in (0, 1))
);
create index IDX_DIC_PRICE_LIST_DT_HD on DIC_PRICE_LIST_DT (HD_ID, TYPE_PRICE_ID, DATE_FROM);
create sequence GEN_DIC_PRICE_LIST_HISTORY_ID;
commit;

set term ^ ;
/* Future prices whose date has come become current: per price-list row and price type
   the newest price dated up to now is the current one, every other price of that row and
   type is not. Prices still in the future stay as they are. */
create or alter procedure APPLY_NEW_PRICE_LIST_PRICES
as
declare variable HD bigint;
declare variable TP bigint;
declare variable NEWEST bigint;
begin
    for select distinct HD_ID, TYPE_PRICE_ID from DIC_PRICE_LIST_DT where DATE_FROM <= current_timestamp
        into :HD, :TP do
    begin
        select first 1 ID from DIC_PRICE_LIST_DT
         where HD_ID = :HD and TYPE_PRICE_ID is not distinct from :TP and DATE_FROM <= current_timestamp
         order by DATE_FROM desc, ID desc
          into :NEWEST;
        update DIC_PRICE_LIST_DT set IS_CURRENT = iif(ID = :NEWEST, 1, 0)
         where HD_ID = :HD and TYPE_PRICE_ID is not distinct from :TP
           and IS_CURRENT is distinct from iif(ID = :NEWEST, 1, 0);
    end
end^
set term ; ^
/* Start-up applies them before anyone has logged in. */
grant execute on procedure APPLY_NEW_PRICE_LIST_PRICES to role R_TARVIK_LOGIN;
commit;
set term ^ ;

/* "er" + TABLE + "." + COLUMN of every not-null column of the user tables that has no
   text yet: the words say which field must be filled in, by the column's title where a
   grid gives it one. */
create or alter procedure SYS_SEED_NOT_NULL_MESSAGES
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable L integer;
declare variable TITLE varchar(250);
begin
    for select trim(RF.RDB$RELATION_NAME), trim(RF.RDB$FIELD_NAME)
          from RDB$RELATION_FIELDS RF
          join RDB$RELATIONS R on R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME
          join RDB$FIELDS F on F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE
         where coalesce(R.RDB$SYSTEM_FLAG, 0) = 0 and R.RDB$VIEW_BLR is null and F.RDB$COMPUTED_BLR is null
           and (RF.RDB$NULL_FLAG = 1 or F.RDB$NULL_FLAG = 1)
          into :T, :C do
    begin
        for select ID from LNG_LANGUAGES into :L do
        begin
            if (not exists(select 1 from LNG_MESSAGES where LNG_ID = :L and MSG_ID = 'er' || :T || '.' || :C)) then
            begin
                TITLE = null;
                select first 1 COL_TITLE from LNG_COLUMNS where LNG_ID = :L and COL_NAME = :C and COL_TITLE > ''
                  into :TITLE;
                insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (:L, 'er' || :T || '.' || :C,
                    iif(:L = 1, 'Поле «' || coalesce(:TITLE, :C) || '» має бути заповнене (' || :T || ')',
                                'The field "' || coalesce(:TITLE, :C) || '" must be filled in (' || :T || ')'));
            end
        end
    end
end^
set term ; ^
commit;
