/* The paste-grid import of counterparties: one row of a spreadsheet becomes an
   organisation, an employee or a client, found again by its registration code, card or
   name so that importing the same table twice changes nothing. Every value comes as text. */
set term ^ ;

/* A group of the counterparty kind (0 organisation, 1 employee, 2 client) named NAME
   under PARENT_ID, made when missing; PARENT_ID itself for an empty name. */
create or alter procedure IMPORT_CONTR_GROUP (KIND smallint, PARENT_ID bigint, NAME varchar(250))
returns (ID bigint)
as
begin
    ID = PARENT_ID;
    NAME = trim(coalesce(NAME, ''));
    if (NAME = '') then
    begin
        suspend;
        exit;
    end
    ID = null;
    if (KIND = 0) then
    begin
        select first 1 ID from DIC_ORG_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_ORG_GRP_ID, 1);
            insert into DIC_ORG_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    else if (KIND = 1) then
    begin
        select first 1 ID from DIC_EMPLOYEE_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_EMPLOYEE_GRP_ID, 1);
            insert into DIC_EMPLOYEE_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    else
    begin
        select first 1 ID from DIC_CLIENT_GRP where upper(NAME) = upper(:NAME) and PARENT_ID is not distinct from :PARENT_ID
          into :ID;
        if (ID is null) then
        begin
            ID = gen_id(GEN_DIC_CLIENT_GRP_ID, 1);
            insert into DIC_CLIENT_GRP (ID, PARENT_ID, NAME) values (:ID, :PARENT_ID, :NAME);
        end
    end
    suspend;
end^

/* One counterparty. CONTR_TYPE is the counterparty kind: 0 organisation, 1 employee, 2
   or empty a client. NAME is an organisation's name or a person's first name (the name
   of a client or employee is SURNANE, NAME and SEC_NAME joined). SEX is 1 or 2 (or
   empty), BIRTHDAY a date as dd.mm.yyyy or yyyy-mm-dd. ADDRESS, which has no text
   column of its own, is kept as the description. A phone is added unless the
   counterparty has it; CARD_NUM is a client's card. */
create or alter procedure IMPORT_CONTRAGENTS_FROM_1C (NAME varchar(250), EDRPOU varchar(20), ADDRESS varchar(1000),
    SURNANE varchar(100), SEC_NAME varchar(100), SEX varchar(10), BIRTHDAY varchar(30), GROUP_NAME varchar(250),
    CONTR_TYPE varchar(10), PHONE varchar(50), EMAIL varchar(250), CARD_NUM varchar(50), CLIENT_GRP_ID bigint,
    EMPLOYEE_GRP_ID bigint, ORG_GRP_ID bigint)
as
declare variable KIND smallint;
declare variable GRP bigint;
declare variable OBJ bigint;
declare variable FULL_NAME varchar(310);
declare variable BDAY date;
declare variable SEX_ smallint;
begin
    NAME = trim(coalesce(NAME, ''));
    SURNANE = trim(coalesce(SURNANE, ''));
    SEC_NAME = trim(coalesce(SEC_NAME, ''));
    EDRPOU = nullif(trim(coalesce(EDRPOU, '')), '');
    CARD_NUM = nullif(trim(coalesce(CARD_NUM, '')), '');
    PHONE = nullif(trim(coalesce(PHONE, '')), '');
    EMAIL = nullif(trim(coalesce(EMAIL, '')), '');
    ADDRESS = nullif(trim(coalesce(ADDRESS, '')), '');
    if (trim(coalesce(CONTR_TYPE, '')) = '') then
        KIND = 2;
    else if (trim(CONTR_TYPE) in ('0', '1', '2')) then
        KIND = cast(trim(CONTR_TYPE) as smallint);
    else
        exception RAISE$ERROR 'importcontrtype';
    if (NAME = '' and SURNANE = '') then
        exception RAISE$ERROR 'importnocontrname';
    BDAY = null;
    if (trim(coalesce(BIRTHDAY, '')) <> '') then
        BDAY = cast(trim(BIRTHDAY) as date);
    SEX_ = null;
    if (trim(coalesce(SEX, '')) <> '') then
        SEX_ = cast(trim(SEX) as smallint);
    FULL_NAME = trim(SURNANE || ' ' || NAME || ' ' || SEC_NAME);
    OBJ = null;

    if (KIND = 0) then
    begin
        select ID from IMPORT_CONTR_GROUP(0, :ORG_GRP_ID, :GROUP_NAME) into :GRP;
        if (EDRPOU is not null) then
            select first 1 ID from DIC_ORG where EDRPOU = :EDRPOU order by ID into :OBJ;
        if (OBJ is null) then
            select first 1 ID from DIC_ORG where upper(NAME) = upper(:FULL_NAME) and GRP_ID is not distinct from :GRP
             order by ID into :OBJ;
        if (OBJ is null) then
        begin
            OBJ = gen_id(GEN_DIC_ORG_ID, 1);
            insert into DIC_ORG (ID, GRP_ID, NAME, EDRPOU, DESCR, EMAIL, BIRTHDAY)
            values (:OBJ, :GRP, :FULL_NAME, :EDRPOU, :ADDRESS, :EMAIL, :BDAY);
        end
        else
            update DIC_ORG set GRP_ID = :GRP, NAME = :FULL_NAME, EDRPOU = coalesce(:EDRPOU, EDRPOU),
                   DESCR = coalesce(:ADDRESS, DESCR), EMAIL = coalesce(:EMAIL, EMAIL), BIRTHDAY = coalesce(:BDAY, BIRTHDAY)
             where ID = :OBJ;
    end
    else if (KIND = 1) then
    begin
        select ID from IMPORT_CONTR_GROUP(1, :EMPLOYEE_GRP_ID, :GROUP_NAME) into :GRP;
        select first 1 ID from DIC_EMPLOYEE where upper(CODE_NAME) = upper(:FULL_NAME) and GRP_ID is not distinct from :GRP
         order by ID into :OBJ;
        if (OBJ is null) then
        begin
            OBJ = gen_id(GEN_DIC_EMPLOYEE_ID, 1);
            insert into DIC_EMPLOYEE (ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, SEX_ID, EMAIL, BIRTHDAY)
            values (:OBJ, :GRP, :FULL_NAME, :SURNANE, :NAME, :SEC_NAME, coalesce(:SEX_, 0), :EMAIL, :BDAY);
        end
        else
            update DIC_EMPLOYEE set SURNAME = :SURNANE, NAME = :NAME, SEC_NAME = :SEC_NAME,
                   SEX_ID = coalesce(:SEX_, SEX_ID), EMAIL = coalesce(:EMAIL, EMAIL), BIRTHDAY = coalesce(:BDAY, BIRTHDAY)
             where ID = :OBJ;
    end
    else
    begin
        select ID from IMPORT_CONTR_GROUP(2, :CLIENT_GRP_ID, :GROUP_NAME) into :GRP;
        if (CARD_NUM is not null) then
            select first 1 ID from DIC_CLIENT where UID = :CARD_NUM order by ID into :OBJ;
        if (OBJ is null) then
            select first 1 ID from DIC_CLIENT where upper(CODE_NAME) = upper(:FULL_NAME) and GRP_ID is not distinct from :GRP
             order by ID into :OBJ;
        if (OBJ is null) then
        begin
            OBJ = gen_id(GEN_DIC_CLIENT_ID, 1);
            insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, SEX, EMAIL, BIRTHDAY, UID, DESCR)
            values (:OBJ, :GRP, :FULL_NAME, :SURNANE, :NAME, :SEC_NAME, :SEX_, :EMAIL, :BDAY, :CARD_NUM, :ADDRESS);
        end
        else
            update DIC_CLIENT set GRP_ID = :GRP, CODE_NAME = :FULL_NAME, SURNAME = :SURNANE, NAME = :NAME,
                   SEC_NAME = :SEC_NAME, SEX = coalesce(:SEX_, SEX), EMAIL = coalesce(:EMAIL, EMAIL),
                   BIRTHDAY = coalesce(:BDAY, BIRTHDAY), UID = coalesce(:CARD_NUM, UID), DESCR = coalesce(:ADDRESS, DESCR)
             where ID = :OBJ;
    end

    /* Phones are kept by owner kind: 0 client, 1 organisation, 2 employee. */
    if (PHONE is not null) then
    begin
        KIND = decode(KIND, 0, 1, 1, 2, 0);
        if (not exists(select 1 from DIC_PHONE where OBJ_TYPE_ID = :KIND and OBJ_ID = :OBJ
                        and coalesce(COD_TEL, '') || coalesce(NUM_TEL, '') = :PHONE)) then
            insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, NUM_TEL)
            values (gen_id(GEN_DIC_PHONE_ID, 1), :KIND, :OBJ, iif(:KIND = 0, :OBJ, null), :PHONE);
    end
end^

set term ; ^
commit;
execute procedure LNG_MESSAGE_SET('importContr', 'Контрагенти', 'Counterparties');
execute procedure LNG_MESSAGE_SET('import1C_NAME', '*Назва або ім''я', '*Name or first name');
execute procedure LNG_MESSAGE_SET('import1C_EDRPOU', 'Код ЄДРПОУ', 'Registration code');
execute procedure LNG_MESSAGE_SET('import1C_ADDRESS', 'Адреса', 'Address');
execute procedure LNG_MESSAGE_SET('import1C_SURNANE', 'Прізвище', 'Surname');
execute procedure LNG_MESSAGE_SET('import1C_SEC_NAME', 'По батькові', 'Middle name');
execute procedure LNG_MESSAGE_SET('import1C_SEX', 'Стать (1, 2)', 'Sex (1, 2)');
execute procedure LNG_MESSAGE_SET('import1C_BIRTHDAY', 'Дата народження', 'Birthday');
execute procedure LNG_MESSAGE_SET('import1C_GROUP_NAME', 'Група', 'Group');
execute procedure LNG_MESSAGE_SET('import1C_CONTR_TYPE', 'Вид (0 організація, 1 працівник, 2 клієнт)',
    'Kind (0 organisation, 1 employee, 2 client)');
execute procedure LNG_MESSAGE_SET('import1C_PHONE', 'Телефон', 'Phone');
execute procedure LNG_MESSAGE_SET('import1C_EMAIL', 'E-mail', 'E-mail');
execute procedure LNG_MESSAGE_SET('import1C_CARD_NUM', 'Номер картки', 'Card number');
execute procedure LNG_MESSAGE_SET('import1C_ORG_GRP_ID', 'Група організацій', 'Organisation group');
execute procedure LNG_MESSAGE_SET('import1C_CLIENT_GRP_ID', 'Група клієнтів', 'Client group');
execute procedure LNG_MESSAGE_SET('import1C_EMPLOYEE_GRP_ID', 'Група працівників', 'Employee group');
execute procedure LNG_MESSAGE_SET('importcontrtype', 'Вид контрагента має бути 0, 1 або 2',
    'The counterparty kind must be 0, 1 or 2');
execute procedure LNG_MESSAGE_SET('importnocontrname', 'Не вказано назву контрагента', 'The counterparty has no name');
commit;
