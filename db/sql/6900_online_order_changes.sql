/* The online ordering service's change log for dishes and orders, and the texts of the
   options form's full upload.

   A dish is a goods of the price list: its rows are logged under DIC_PRICE_LIST_DT with
   the goods' id, whether the price-list entry or one of its prices changed. A new entry
   is logged as an insert (the sender retries a refused insert as an update), a changed
   entry or price as an update, a removed entry as a delete. Nothing is logged while the
   service is not in use.

   An order is an open cheque at a table. Every change of it or of its lines logs one row
   under JOR_CHECKS with the cheque's table, listing every live line the cheque has at
   that moment (ZIDIDU_LOG_TABLE_DT), so each request carries the whole order; a cheque
   closed, deleted or taken off its table is logged as a delete, one reopened as an insert. A row is never added to after it was written: the
   service thread may be sending it. */

set term ^ ;

/* The dish of a goods under a price-list group: PL_GRP_ID -1 is any group, otherwise the
   group and the groups below it (the full upload passes the workstation's price list). */
create or alter procedure ZIDIDU_GET_DISH_DATA (GOODS_ID bigint, PL_GRP_ID bigint, TP_ID bigint, WS_ID bigint)
returns (ID bigint, NAME varchar(250), DESCR varchar(1000), GRP_ID bigint, PRICE numeric(18, 6),
    IS_ACTIVE smallint)
as
declare variable PL bigint;
begin
    if (TP_ID = -1) then
        select cast(RESULT as bigint) from WS_OPTION_GET('DEFAULT_TYPE_PRICE', :WS_ID) into :TP_ID;
    PL = null;
    select first 1 P.ID, P.GRP_ID, coalesce(P.IS_ACTIVE, 1), G.ID, G.NAME
      from DIC_PRICE_LIST P join DIC_GOODS G on G.ID = P.GOODS_ID
     where P.GOODS_ID = :GOODS_ID
       and (:PL_GRP_ID = -1
            or P.GRP_ID in (select N.ID from GET_CHILD_NODES('DIC_PRICE_LIST', 'ID', :PL_GRP_ID, 1) N))
     order by P.ID
      into :PL, :GRP_ID, :IS_ACTIVE, :ID, :NAME;
    if (PL is null) then
        exit;
    DESCR = '';
    PRICE = null;
    select first 1 D.PRICE from DIC_PRICE_LIST_DT D
     where D.HD_ID = :PL and D.IS_CURRENT = 1 and (:TP_ID is null or D.TYPE_PRICE_ID is not distinct from :TP_ID)
     order by D.DATE_FROM desc
      into :PRICE;
    suspend;
end^

/* One change-log row of a cheque at a table, with the cheque's live lines. */
create procedure ZIDIDU_LOG_ORDER (CHECK_ID bigint, OPERATION smallint, TRIG_NAME varchar(63))
as
declare variable TBL bigint;
declare variable STATE smallint;
declare variable LOG_ID bigint;
begin
    if (not exists(select 1 from CFG_GLOBAL_OPTIONS where coalesce(ZIDIDU_IS_ACTIVE, 0) = 1)) then
        exit;
    select C.TABLE_ID, C.DOC_STATE from JOR_CHECKS C where C.ID = :CHECK_ID into :TBL, :STATE;
    /* A closed cheque left the service when it was closed. */
    if (TBL is null or STATE <> 0) then
        exit;
    LOG_ID = gen_id(GEN_ZIDIDU_LOG_TABLE_ID, 1);
    insert into ZIDIDU_LOG_TABLE (ID, OPERATION, TABLE_ID, TABLE_NAME, TRIG_NAME, CHECK_TABLE_ID)
    values (:LOG_ID, :OPERATION, :CHECK_ID, 'JOR_CHECKS', :TRIG_NAME, :TBL);
    insert into ZIDIDU_LOG_TABLE_DT (TABLE_ID, DT_ID)
    select :LOG_ID, D.ID from JOR_CHECKS_DT D where D.HD_ID = :CHECK_ID and D.REFUSE_TIME is null;
end^

create trigger ZIDIDU_JOR_CHECKS_AIUD for JOR_CHECKS active after insert or update or delete position 90
as
begin
    if (deleting) then
    begin
        if (old.TABLE_ID is not null and old.DOC_STATE = 0) then
            execute procedure ZIDIDU_LOG_CHANGE(2, old.ID, 'JOR_CHECKS', 'ZIDIDU_JOR_CHECKS_AIUD');
    end
    else if (inserting) then
        execute procedure ZIDIDU_LOG_ORDER(new.ID, 0, 'ZIDIDU_JOR_CHECKS_AIUD');
    /* Only what the service shows: the number, the table and whether it is open. */
    else if (new.NUM is distinct from old.NUM or new.TABLE_ID is distinct from old.TABLE_ID
             or new.DOC_STATE is distinct from old.DOC_STATE) then
    begin
        if (old.DOC_STATE = 0 and old.TABLE_ID is not null and (new.DOC_STATE <> 0 or new.TABLE_ID is null)) then
            execute procedure ZIDIDU_LOG_CHANGE(2, old.ID, 'JOR_CHECKS', 'ZIDIDU_JOR_CHECKS_AIUD');
        else
            execute procedure ZIDIDU_LOG_ORDER(new.ID, iif(old.DOC_STATE = 0 and old.TABLE_ID is not null, 1, 0),
                'ZIDIDU_JOR_CHECKS_AIUD');
    end
end^

create trigger ZIDIDU_JOR_CHECKS_DT_AIUD for JOR_CHECKS_DT active after insert or update or delete position 90
as
begin
    if (not deleting) then
    begin
        if (inserting or new.CNT is distinct from old.CNT or new.PRICE is distinct from old.PRICE
            or new.GOODS_ID is distinct from old.GOODS_ID or new.REFUSE_TIME is distinct from old.REFUSE_TIME
            or new.HD_ID is distinct from old.HD_ID) then
            execute procedure ZIDIDU_LOG_ORDER(new.HD_ID, 1, 'ZIDIDU_JOR_CHECKS_DT_AIUD');
    end
    /* A line moved to another cheque leaves its old one changed as well. */
    if (deleting or (updating and new.HD_ID is distinct from old.HD_ID)) then
        execute procedure ZIDIDU_LOG_ORDER(old.HD_ID, 1, 'ZIDIDU_JOR_CHECKS_DT_AIUD');
end^

create trigger ZIDIDU_DIC_PRICE_LIST_AIUD for DIC_PRICE_LIST active after insert or update or delete position 90
as
begin
    if (inserting and new.GOODS_ID is not null) then
        execute procedure ZIDIDU_LOG_CHANGE(0, new.GOODS_ID, 'DIC_PRICE_LIST_DT', 'ZIDIDU_DIC_PRICE_LIST_AIUD');
    else if (deleting and old.GOODS_ID is not null) then
        execute procedure ZIDIDU_LOG_CHANGE(2, old.GOODS_ID, 'DIC_PRICE_LIST_DT', 'ZIDIDU_DIC_PRICE_LIST_AIUD');
    else if (updating) then
    begin
        if (new.GOODS_ID is distinct from old.GOODS_ID and old.GOODS_ID is not null) then
            execute procedure ZIDIDU_LOG_CHANGE(2, old.GOODS_ID, 'DIC_PRICE_LIST_DT', 'ZIDIDU_DIC_PRICE_LIST_AIUD');
        if (new.GOODS_ID is not null) then
            execute procedure ZIDIDU_LOG_CHANGE(1, new.GOODS_ID, 'DIC_PRICE_LIST_DT', 'ZIDIDU_DIC_PRICE_LIST_AIUD');
    end
end^

create trigger ZIDIDU_DIC_PRICE_LIST_DT_AIUD for DIC_PRICE_LIST_DT active after insert or update or delete
    position 90
as
declare variable GOODS bigint;
begin
    select P.GOODS_ID from DIC_PRICE_LIST P where P.ID = iif(deleting, old.HD_ID, new.HD_ID) into :GOODS;
    if (GOODS is not null) then
        execute procedure ZIDIDU_LOG_CHANGE(1, :GOODS, 'DIC_PRICE_LIST_DT', 'ZIDIDU_DIC_PRICE_LIST_DT_AIUD');
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 1, 'emptyzididuwsid', 'Не задано робоче місце онлайн-замовлень' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'emptyzididuwsid');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 2, 'emptyzididuwsid', 'No workstation is set for the online orders' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'emptyzididuwsid');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 1, 'emptyzididupricelistgrp', 'Не задано прайс-лист робочого місця онлайн-замовлень' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'emptyzididupricelistgrp');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 2, 'emptyzididupricelistgrp', 'No price list is set for the workstation of the online orders'
  from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'emptyzididupricelistgrp');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 1, 'deleteallzididuchecks', 'Видалити всі замовлення в сервісі онлайн-замовлень?' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'deleteallzididuchecks');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 2, 'deleteallzididuchecks', 'Delete every order at the online ordering service?' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'deleteallzididuchecks');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 1, 'success', 'Виконано успішно' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'success');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE)
select 2, 'success', 'Done' from RDB$DATABASE
 where not exists(select 1 from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'success');
commit;
