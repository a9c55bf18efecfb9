/* A goods press of the order screen that asks nothing, in one call: the guards of the
   cheque, what the new line needs to know and the line itself. It reads the cheques, the
   price list, the fitness packs and the fiscal devices, so it comes after them.

   RESULT 0: the line is stored (LINE_ID) and the rest of the row tells the screen what
   follows (the scales, the modifier choice, the customer display, the timer sweep).
   RESULT 1: the cheque may not change; ERROR_STR is the message key to show.
   RESULT 2: another attachment that still lives holds the cheque ("checkiswsbusy").
   RESULT 3: nothing stored and nothing said: the press needs what only the screen can
   do (the cheque gone or closed meanwhile, printed or preprinted and so a right to ask
   about, a fitness pack's period price), and the screen takes its usual path. */
set term ^ ;

create procedure FRONT_PRESS_GOODS (USER_ID bigint, WS_ID bigint, CHECK_ID bigint, CODE bigint, GOODS_ID bigint,
    PRICE_GROUP_ID bigint, CNT numeric(18, 4), ORIGIN_PRICE numeric(18, 4), PRICE numeric(18, 4),
    SUBDIVISION_ID bigint, PRINT_SUBDIVISION_ID bigint, ADD_EMP_ID bigint, B_ROUND_TO integer)
returns (RESULT smallint, ERROR_STR varchar(100), LINE_ID bigint, IS_WEIGHT smallint, MODIFIER_MUST smallint,
    HAS_TABLE_LINE smallint, FP_DEVICE_ID bigint, FISCAL_GROUP integer, FISCAL_TYPE integer)
as
declare variable PREPRINT_TIME timestamp;
declare variable PRINT_TIME timestamp;
declare variable HOLDER bigint;
declare variable PACK_DURATION integer;
begin
    RESULT = 3;
    ERROR_STR = '';
    IS_WEIGHT = 0;
    MODIFIER_MUST = 0;
    HAS_TABLE_LINE = 0;
    if (not exists(select 1 from JOR_CHECKS where ID = :CHECK_ID and DOC_STATE = 0
                   and ((IS_BLOCK is null) or (IS_BLOCK = 0)))) then
    begin
        suspend;
        exit;
    end
    select first 1 ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:CHECK_ID) into :ERROR_STR;
    if (coalesce(ERROR_STR, '') <> '') then
    begin
        RESULT = 1;
        suspend;
        exit;
    end
    ERROR_STR = '';
    /* An unmarked cheque holds 0; only a marked one is worth a look at the attachments,
       which makes the server gather the state of every attachment anew in each transaction. */
    HOLDER = null;
    select iif(exists(select 1 from MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = C.IS_BUSY_HID), C.IS_BUSY_HID, null)
      from JOR_CHECKS C
     where C.ID = :CHECK_ID and coalesce(C.IS_BUSY_HID, 0) <> 0 and C.IS_BUSY_HID <> current_connection
      into :HOLDER;
    if (coalesce(HOLDER, 0) <> 0) then
    begin
        RESULT = 2;
        ERROR_STR = 'checkiswsbusy';
        suspend;
        exit;
    end
    select PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = :CHECK_ID into :PREPRINT_TIME, :PRINT_TIME;
    PACK_DURATION = null;
    select first 1 FPD.PACK_DURATION from DIC_FT_PACK FP, DIC_FT_PACK_DT FPD, DIC_FT_PACK_GOODS FPG
     where FP.IS_ACTIVE = 1 and FP.ID = FPD.HD_ID and FPD.GOODS_ID = :GOODS_ID and FPD.ID = FPG.HD_ID
      into :PACK_DURATION;
    if (PREPRINT_TIME is not null or PRINT_TIME is not null or coalesce(PACK_DURATION, 0) > 0) then
    begin
        suspend;
        exit;
    end
    if (PRINT_SUBDIVISION_ID is null) then
        select coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID)
          from DIC_PRICE_LIST PL left join DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID
         where PL.ID = :CODE
          into :PRINT_SUBDIVISION_ID;
    if (SUBDIVISION_ID is null) then
        SUBDIVISION_ID = PRINT_SUBDIVISION_ID;
    if (exists(select 1 from DIC_GOODS where ID = :GOODS_ID and IS_WEIGHT = 1)) then
        IS_WEIGHT = 1;
    if (exists(select 1 from DIC_PRICE_LIST_GRP where ID = :PRICE_GROUP_ID and MODIFIER_MUST_BE_SPEC = 1)
        or exists(select 1 from DIC_PRICE_LIST where ID = :CODE and MODIFIER_MUST_BE_SPEC = 1)) then
        MODIFIER_MUST = 1;
    if (exists(select 1 from JOR_CHECKS_DT where HD_ID = :CHECK_ID and B_TB_ID is not null)) then
        HAS_TABLE_LINE = 1;
    FP_DEVICE_ID = null;
    FISCAL_GROUP = null;
    FISCAL_TYPE = null;
    select M.FP_DEVICE_ID, G.FISCAL_GROUP, F.FISCAL_TYPE
      from DIC_PRICE_LIST_GRP G
      left join CFG_WS_CENTER_RESP_MERCHANTS M on M.CENTER_RESP_ID = G.CENTER_RESPONSIBLE_ID and M.WS_ID = :WS_ID
      left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID
     where G.ID = :PRICE_GROUP_ID
      into :FP_DEVICE_ID, :FISCAL_GROUP, :FISCAL_TYPE;
    LINE_ID = gen_id(GEN_JOR_CHECKS_DT_ID, 1);
    execute procedure Z$JOR_CHECKS_DT_I_F(:USER_ID, :WS_ID, :LINE_ID, :CHECK_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE,
        :PRICE, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :CODE, 0, :CNT * :PRICE, :ADD_EMP_ID, null,
        :B_ROUND_TO);
    RESULT = 0;
    suspend;
end^

set term ; ^
commit;
