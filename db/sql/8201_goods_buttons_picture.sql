/* The goods buttons of a group now carry the goods picture (DIC_GOODS.PIC) as GOODS_PIC:
   the order screen shows it as the button glyph where the workstation asks for pictures. */
set term ^ ;

create or alter procedure Z$DIC_PRICE_LIST_F_S (CURR_USER_ID bigint, CURR_WS_ID bigint, IN_PARENT_ID bigint)
returns (ID bigint, PRICE_GRP_ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), PRICE numeric(18, 4),
    UNIT_NAME varchar(250), GOODS_DESCR varchar(1000), SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint,
    GOOD_ROUND_TO numeric(18, 4), IS_CERTIFICATE smallint, IS_SALES_CONTROL smallint, IS_DIVISIBLE smallint,
    B_TABLE_ID bigint, B_ROUND_TO integer, IS_MODEL smallint, IS_TOP_STOP smallint,
    NOT_PREPARED_COUNT numeric(18, 4), AVAILABLE_CNT numeric(18, 4), GOODS_PIC blob sub_type binary)
as
declare variable HAS_TABLES smallint;
declare variable TIMER_UNIT smallint;
begin
    /* Goods sold by table time are the price-list rows that are a table's time tariff on
       this workstation's billiard devices: B_TABLE_ID (the first such table) marks them,
       and the table itself is chosen at the press. A workstation without devices reads
       no tariff at all. */
    HAS_TABLES = iif(exists(select 1 from CFG_BILLARD_DEVICES where WS_ID = :CURR_WS_ID), 1, 0);
    for select PL.ID, PL.GRP_ID, PL.GOODS_ID, G.NAME, U.NAME, PLG.SUBDIVISION_ID,
               coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID), G.ROUND_TO,
               coalesce(G.IS_CERTIFICATE, 0), coalesce(PLG.IS_SALES_CONTROL, 0), coalesce(G.IS_DIVISIBLE, 0),
               coalesce(G.IS_MODEL, 0), coalesce(PL.IS_TOP_STOP, -1), PLG.IS_ON_TIMER, G.PIC
          from DIC_PRICE_LIST PL
          join DIC_GOODS G on G.ID = PL.GOODS_ID
          left join DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID
          left join DIC_UNIT U on U.ID = G.UNIT_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
           and ((:IN_PARENT_ID >= 0 and PL.GRP_ID = :IN_PARENT_ID)
             or (:IN_PARENT_ID = -1 and PL.IS_TOP_STOP = 0)
             or (:IN_PARENT_ID < -1 and PL.IS_TOP_STOP = 1))
         order by G.NAME, PL.ID
          into :ID, :PRICE_GRP_ID, :GOODS_ID, :GOODS_NAME, :UNIT_NAME, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID,
               :GOOD_ROUND_TO, :IS_CERTIFICATE, :IS_SALES_CONTROL, :IS_DIVISIBLE, :IS_MODEL, :IS_TOP_STOP,
               :TIMER_UNIT, :GOODS_PIC do
    begin
        select PRICE from FRONT_PRICE_OF(:ID) into :PRICE;
        GOODS_DESCR = null;
        B_TABLE_ID = null;
        if (HAS_TABLES = 1) then
            select first 1 A.TABLE_ID from CFG_BILLARD_ASSIGN A join CFG_BILLARD_DEVICES D on D.ID = A.DEVICE_ID
             where A.PRICE_LIST_ID = :ID and D.WS_ID = :CURR_WS_ID
              into :B_TABLE_ID;
        /* The time unit of the price group, as counts of the line per hour: seconds 3600,
           minutes 60, hours 1; a group not on a timer has none. */
        B_ROUND_TO = decode(TIMER_UNIT, 1, 3600, 2, 60, 3, 1, null);
        /* Driven by the row's lines, each cheque found by its key: never a scan of the cheques. */
        select coalesce(sum(D.CNT), 0) from JOR_CHECKS_DT D
         where D.PRICE_LIST_ID = :ID and D.ORDER_TIME is not null and D.REFUSE_TIME is null
           and exists(select 1 from JOR_CHECKS H where H.ID = D.HD_ID and H.DOC_STATE = 0)
          into :NOT_PREPARED_COUNT;
        AVAILABLE_CNT = null;
        suspend;
    end
end^

set term ; ^
commit;
