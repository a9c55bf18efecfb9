/* The client as the front shows him (the client information window): his description,
   photo and bonus balance (tax number and phones come with the payment window's cheque
   actions, 2798); the organisation the customer display names (OUR_ORG); each unless an
   earlier script made it. */
set term ^ ;
execute block as
begin
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'DESCR')) then
        execute statement 'alter table DIC_CLIENT add DESCR varchar(1000)';
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'DIC_CLIENT' and RDB$FIELD_NAME = 'PHOTO')) then
        execute statement 'alter table DIC_CLIENT add PHOTO blob sub_type 0';
    if (not exists (select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = 'CFG_GLOBAL_OPTIONS'
                       and RDB$FIELD_NAME = 'OUR_ORG')) then
        execute statement 'alter table CFG_GLOBAL_OPTIONS add OUR_ORG bigint';
    if (not exists (select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'ACC_CLIENT_BONUSES')) then
        execute statement 'create table ACC_CLIENT_BONUSES (CLIENT_ID D_ID not null '
                          || 'constraint PK_ACC_CLIENT_BONUSES primary key, BONUS_SALDO numeric(18, 4))';
end^
set term ; ^
commit;

set term ^ ;

/* One row for the client: his names, sex in words (in the front language of the
   workstation), birthday, first phone, full address, description, photo and card. */
create or alter procedure FRONT_GET_CLIENT_INFO (USER_ID bigint, WS_ID bigint, CLIENT_ID bigint)
returns (SURNAME varchar(100), NAME varchar(100), SEC_NAME varchar(100), SEX1 varchar(100), BIRTHDAY date,
    PHONE varchar(100), ADDRESS varchar(8000), DESCR varchar(1000), PHOTO blob sub_type 0, UID varchar(100))
as
declare variable SEX smallint;
declare variable ADDRESS_ID bigint;
declare variable LNG integer;
declare variable OPT varchar(1000);
begin
    LNG = null;
    select first 1 PARAM_VALUE from SEC_WS_OPTIONS where WS_ID = :WS_ID and PARAM_NAME = 'FRONT_LNG_ID' into :OPT;
    if (OPT similar to '[0-9]{1,9}') then
        LNG = cast(OPT as integer);
    for select C.SURNAME, C.NAME, C.SEC_NAME, C.SEX, C.BIRTHDAY, C.ADDRESS_ID, C.DESCR, C.PHOTO, C.UID
          from DIC_CLIENT C where C.ID = :CLIENT_ID
          into :SURNAME, :NAME, :SEC_NAME, :SEX, :BIRTHDAY, :ADDRESS_ID, :DESCR, :PHOTO, :UID do
    begin
        SEX1 = null;
        if (SEX is not null) then
            select RESULT from GET_MESSAGE(iif(:SEX = 1, 'clientsexfemale', 'clientsexmale'), :LNG) into :SEX1;
        PHONE = null;
        select first 1 trim(coalesce(P.COD_TEL, '') || ' ' || coalesce(P.NUM_TEL, '')) from DIC_PHONE P
         where P.CLIENT_ID = :CLIENT_ID or (P.OBJ_TYPE_ID = 0 and P.OBJ_ID = :CLIENT_ID)
         order by P.ID
          into :PHONE;
        ADDRESS = null;
        if (ADDRESS_ID is not null) then
            select FULL_ADDRESS from GET_FULL_ADDRESS(:ADDRESS_ID) into :ADDRESS;
        suspend;
    end
end^

set term ; ^
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientsexmale', 'Чоловіча');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientsexmale', 'Male');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientsexfemale', 'Жіноча');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientsexfemale', 'Female');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'uknownerror', 'Невідома помилка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'uknownerror', 'Unknown error');
commit;
