/* The secrets of outside services kept among the global options, the channel manager's
   password and the PPD exchange's key, move to a table of their own that no account or
   role reads: the global options' table is read by every working session, and a cashier
   who reads the key or the password could speak to the service as the venue. The
   programs read each through a procedure that asks for the right of the work that sends
   it: the room categories' right to change them (the channel manager's sale is opened and
   closed there), the PPD exchange's actions in one of the user's menu modes; the
   administrators and the owner accounts have both. */
create table CFG_SERVICE_SECRETS (
    ID D_ID not null constraint PK_CFG_SERVICE_SECRETS primary key,
    TRAVEL_LINE_PASS varchar(255),
    PPD_KEY_TEXT varchar(16)
);
insert into SYS_PRIVATE_OBJECTS values ('CFG_SERVICE_SECRETS');
commit;
insert into CFG_SERVICE_SECRETS (ID, TRAVEL_LINE_PASS, PPD_KEY_TEXT)
select 1, TRAVEL_LINE_PASS, PPD_KEY_TEXT from CFG_GLOBAL_OPTIONS where ID = 1;
update or insert into CFG_SERVICE_SECRETS (ID) values (1) matching (ID);
commit;

set term ^ ;
/* Refuses the caller unless the session's work sends the secret WHAT: 'TRAVEL_LINE' the
   channel manager's password, 'PPD' the exchange's key. */
create procedure SYS_DEMAND_SECRET_RIGHT (WHAT varchar(20))
as
declare variable A smallint;
declare variable U bigint;
declare variable R smallint;
begin
    select RESULT from SYS_CALLER_IS_ADMIN into :A;
    if (coalesce(A, 0) = 1) then
        exit;
    select USER_ID from SYS_SESSION_USER into :U;
    R = 0;
    if (coalesce(U, 0) > 0) then
    begin
        if (WHAT = 'TRAVEL_LINE') then
            select RESULT from SYS_USER_PRIVILEGE(:U, 'DIC_ROOM_CAT', null, 'U') into :R;
        else if (WHAT = 'PPD' and exists(
                select 1 from SEC_MENU_ITEMS i
                  join SEC_MENU_MODES_GROUPS mg on mg.MENU_MODE_ID = i.MENU_MODE_ID
                  join SEC_MEMBERSHIP m on m.GROUP_ID = mg.GROUP_ID
                 where m.USER_ID = :U and i.IS_VISIBLE = 1
                   and upper(i.ACTION_NAME) in ('ACPPR_SERVER_GETCHECKS', 'ACPPR_SERVER_GETGREENLIST',
                                                'ACPPR_SERVER_SENDGOODS', 'ACPPD_SERVER_SENDGREENLIST'))) then
            R = 1;
    end
    if (coalesce(R, 0) = 0) then
        exception RAISE$ERROR 'nograntsforprocedure[% ' || coalesce(WHAT, '') || '%]';
end^

/* The channel manager's password as stored (scrambled), for the sale's request. */
create procedure GLOBAL_TRAVEL_LINE_PASS_GET
returns (TRAVEL_LINE_PASS varchar(255))
as
begin
    execute procedure SYS_DEMAND_SECRET_RIGHT('TRAVEL_LINE');
    TRAVEL_LINE_PASS = null;
    select TRAVEL_LINE_PASS from CFG_SERVICE_SECRETS where ID = 1 into :TRAVEL_LINE_PASS;
    suspend;
end^

/* Whether a channel manager's password is stored, for the options page; never the
   password itself. */
create procedure GLOBAL_TRAVEL_LINE_PASS_STORED
returns (IS_STORED smallint)
as
begin
    IS_STORED = iif(exists(select 1 from CFG_SERVICE_SECRETS where ID = 1 and coalesce(TRAVEL_LINE_PASS, '') <> ''),
                    1, 0);
    suspend;
end^

/* The PPD exchange's key: generated, 16 random hexadecimal digits, the first time an
   exchange asks for it while none is set; a key set stays as it is. */
create or alter procedure GLOBAL_PPD_KEY_ENSURE
returns (KEY_TEXT varchar(16))
as
begin
    execute procedure SYS_DEMAND_SECRET_RIGHT('PPD');
    update CFG_SERVICE_SECRETS set PPD_KEY_TEXT = TARVIK_RANDOM_HEX(8)
     where ID = 1 and coalesce(PPD_KEY_TEXT, '') = '';
    KEY_TEXT = null;
    select PPD_KEY_TEXT from CFG_SERVICE_SECRETS where ID = 1 into :KEY_TEXT;
    suspend;
end^

/* The hotel and its channel manager (whose switch and workstation stay with
   GLOBAL_OPTIONS_SET). TRAVEL_LINE_PASS comes scrambled; Null keeps the stored one. */
create or alter procedure GLOBAL_HOTEL_SET (HOTEL_RESERVATION_DAYS integer, PERCENT_RESERVATION_PAY numeric(9, 4),
    CLIENT_START_CREDIT numeric(18, 4), TRAVEL_LINE_USER varchar(100), TRAVEL_LINE_PASS varchar(255),
    TRAVEL_LINE_HOTEL_CODE varchar(50), TRAVEL_LINE_CATEGORY_GRP bigint, TRAVEL_LINE_CURR_CODE varchar(10),
    TRAVEL_LINE_EMPLOYEE_ID bigint, TRAVEL_LINE_ORG_GRP_ID bigint, TL_IDENTIFY_CLIENT_BY_PHONE smallint,
    TL_AUTO_CREATE_CHECK smallint)
as
begin
    execute procedure SYS_DEMAND_ADMIN('GLOBAL_HOTEL_SET');
    update CFG_GLOBAL_OPTIONS set HOTEL_RESERVATION_DAYS = :HOTEL_RESERVATION_DAYS,
        PERCENT_RESERVATION_PAY = :PERCENT_RESERVATION_PAY, CLIENT_START_CREDIT = :CLIENT_START_CREDIT,
        TRAVEL_LINE_USER = :TRAVEL_LINE_USER,
        TRAVEL_LINE_HOTEL_CODE = :TRAVEL_LINE_HOTEL_CODE, TRAVEL_LINE_CATEGORY_GRP = :TRAVEL_LINE_CATEGORY_GRP,
        TRAVEL_LINE_CURR_CODE = :TRAVEL_LINE_CURR_CODE, TRAVEL_LINE_EMPLOYEE_ID = :TRAVEL_LINE_EMPLOYEE_ID,
        TRAVEL_LINE_ORG_GRP_ID = :TRAVEL_LINE_ORG_GRP_ID,
        TL_IDENTIFY_CLIENT_BY_PHONE = coalesce(:TL_IDENTIFY_CLIENT_BY_PHONE, 0),
        TL_AUTO_CREATE_CHECK = coalesce(:TL_AUTO_CREATE_CHECK, 0)
     where ID = 1;
    if (TRAVEL_LINE_PASS is not null) then
        update CFG_SERVICE_SECRETS set TRAVEL_LINE_PASS = :TRAVEL_LINE_PASS where ID = 1;
end^
set term ; ^
commit;

alter table CFG_GLOBAL_OPTIONS drop TRAVEL_LINE_PASS, drop PPD_KEY_TEXT;
commit;
