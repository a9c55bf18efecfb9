/* The queues of the channel manager. A row leaves its queue only after the channel
   manager confirmed the request that carried it: the sender deletes the rows up to the
   largest id it sent, so rows added meanwhile stay for the next send. */

/* Prices of the tariff plans waiting to be sent: one row per price row of a plan and room
   category of the channel manager. DAYS_OF_WEEK: bit 0 Sunday, bit 1 Monday ... bit 6
   Saturday. TYPE_SETL 0 room, 1 place; TYPE_PLACE 0 base, 1 additional; TYPE_CLIENT 0
   adult, 1 kid; CNT_ADULT_FROM the largest guest count a cheaper row of the same plan
   and category already prices; IS_AGE 1 when the kid ages of the row are given. */
create table DIC_TARIFF_PLAN_TL_LOG (
    ID D_ID not null constraint PK_DIC_TARIFF_PLAN_TL_LOG primary key,
    TDP_ID D_ID not null,
    CATEG_ID D_ID not null,
    RATEPLANCODE varchar(100),
    ROOMTYPECODE varchar(100),
    DATE_START date not null,
    DATE_STOP date not null,
    DAYS_OF_WEEK smallint default 127 not null,
    TYPE_SETL smallint default 0 not null,
    TYPE_PLACE smallint default 0 not null,
    TYPE_CLIENT smallint default 0 not null,
    PRICE D_MONEY default 0 not null,
    CNT_ADULT integer default 0 not null,
    CNT_ADULT_FROM integer default 0 not null,
    IS_AGE smallint default 0 not null,
    ADDITIONAL_KID_AGE_FROM integer default 0 not null,
    ADDITIONAL_KID_AGE_TO integer default 0 not null
);
create generator GEN_DIC_TARIFF_PLAN_TL_LOG_ID;
create index IDX_TARIFF_PLAN_TL_LOG_ORD on DIC_TARIFF_PLAN_TL_LOG (CATEG_ID, DATE_START);

/* The answers owed to the channel manager about its reservations (JOR_HT_RESERVATION_TL_LOG)
   are queued where the reservations are taken in. */

set term ^ ;
create trigger DIC_TARIFF_PLAN_TL_LOG_BI for DIC_TARIFF_PLAN_TL_LOG
active before insert position 0
as
begin
    if (new.ID is null) then
        new.ID = gen_id(GEN_DIC_TARIFF_PLAN_TL_LOG_ID, 1);
end^
set term ; ^
