/* What the channel manager describes, taken into the catalogues: its room types become
   room categories (found again by their code) and its rate plans the rate plans a tariff
   plan may name. */
set term ^ ;
create procedure TRAVEL_LINE_CREATE_ROOM_CAT (GRP_ID bigint, NAME varchar(250), ROOMTYPECODE varchar(100),
    TEXT_ varchar(2000), ROOMTYPE varchar(100), MAX_BASE integer, MAX_ADD integer, MINOCCUPANCY integer,
    CHILD_CNT integer)
as
declare variable C bigint;
begin
    if (coalesce(ROOMTYPECODE, '') = '') then
        exit;
    select ID from DIC_ROOM_CAT_TL where ROOMTYPECODE = :ROOMTYPECODE into :C;
    if (C is null) then
    begin
        C = gen_id(GEN_DIC_ROOM_CAT_ID, 1);
        insert into DIC_ROOM_CAT (ID, GRP_ID, NAME, MAX_BASE, MAX_ADD, CLEAN_INTERVAL, IS_OUTSIDE)
        values (:C, coalesce(:GRP_ID, 0), coalesce(nullif(:NAME, ''), :ROOMTYPECODE), coalesce(:MAX_BASE, 1),
                coalesce(:MAX_ADD, 0), 0, 1);
        insert into DIC_ROOM_CAT_TL (ID, ROOMTYPECODE, IS_STARTED) values (:C, :ROOMTYPECODE, 0);
    end
    else
        update DIC_ROOM_CAT set NAME = coalesce(nullif(:NAME, ''), NAME), MAX_BASE = coalesce(:MAX_BASE, MAX_BASE),
                                MAX_ADD = coalesce(:MAX_ADD, MAX_ADD), IS_OUTSIDE = 1
         where ID = :C;
end^

create procedure TRAVEL_LINE_CREATE_TARRIFS (RATEPLANCODE varchar(100), INVBLOCKCODE varchar(100),
    NAME varchar(250), TEXT_ varchar(2000))
as
begin
    if (coalesce(RATEPLANCODE, '') = '') then
        exit;
    update or insert into DIC_TARIFF_PLAN_TL (ID, RATEPLANCODE, INVBLOCKCODE, NAME, TEXT_)
    values (coalesce((select ID from DIC_TARIFF_PLAN_TL where RATEPLANCODE = :RATEPLANCODE),
                     gen_id(GEN_DIC_TARIFF_PLAN_TL_ID, 1)),
            :RATEPLANCODE, :INVBLOCKCODE, coalesce(nullif(:NAME, ''), :RATEPLANCODE), :TEXT_)
    matching (RATEPLANCODE);
end^
set term ; ^

execute procedure LNG_MESSAGE_SET('tlimporterr', 'Помилка імпорту з менеджера каналів, код', 'Import from the channel manager failed, code');
execute procedure LNG_MESSAGE_SET('tlimportedcnt', 'Імпортовано записів:', 'Records imported:');
execute procedure LNG_MESSAGE_SET('tlwascreatedgrp', 'Створено групу', 'Group created:');
commit;
