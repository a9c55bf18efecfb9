/* The discount rules price the lines of a cheque for its client: a line added at its
   list price takes the price GET_SALE_PRICE gives for the cheque's client (his purchases
   so far, the cheque's time, the line's time), and a change of the cheque's client prices
   its lines again. A price set by hand (one the rules did not give) is left as it is, and
   so is a line billed by a timer, taken from prepaid services, refused, registered on a
   fiscal device or only informative; a cheque whose pre-cheque or cheque is out keeps
   the bill its guest was given. */
set term ^ ;

create procedure FRONT_LINE_SALE_PRICE (CHECK_ID bigint, CLIENT_ID bigint, SUBDIVISION_ID bigint,
    PRICE_GROUP_ID bigint, GOODS_ID bigint, ORIG_PRICE numeric(18, 4), ROW_TIME timestamp)
returns (PRICE numeric(18, 4))
as
declare variable ACCUM numeric(18, 4);
declare variable DOC_TIME timestamp;
begin
    PRICE = ORIG_PRICE;
    ACCUM = 0;
    if (coalesce(CLIENT_ID, 0) > 0) then
        select coalesce(RESULT, 0) from GET_CLIENT_ACCUM_SUM(:CLIENT_ID) into :ACCUM;
    select DATE_TIME from JOR_CHECKS where ID = :CHECK_ID into :DOC_TIME;
    select coalesce(PRICE, :ORIG_PRICE)
      from GET_SALE_PRICE(:SUBDIVISION_ID, :CLIENT_ID, :PRICE_GROUP_ID, :GOODS_ID, :ORIG_PRICE, :ACCUM,
                          :DOC_TIME, :ROW_TIME)
      into :PRICE;
    suspend;
end^

/* The lines of an open cheque priced again for its new client; OLD_CLIENT is the one the
   lines were priced for. */
create procedure FRONT_CHEQUE_APPLY_SALES (CHECK_ID bigint, OLD_CLIENT bigint)
as
declare variable CLIENT bigint;
declare variable PRE timestamp;
declare variable PRN timestamp;
declare variable LINE bigint;
declare variable CNT numeric(18, 4);
declare variable ORIG numeric(18, 4);
declare variable CUR numeric(18, 4);
declare variable RULED numeric(18, 4);
declare variable NEW_PRICE numeric(18, 4);
declare variable SUBDIVISION bigint;
declare variable GRP bigint;
declare variable GOODS bigint;
declare variable ADDED timestamp;
begin
    select CLIENT_ID, PREPRINT_TIME, PRINT_TIME from JOR_CHECKS where ID = :CHECK_ID into :CLIENT, :PRE, :PRN;
    if (PRE is not null or PRN is not null or CLIENT is not distinct from OLD_CLIENT) then
        exit;
    for select ID, CNT, ORIG_PRICE, PRICE, SUBDIVISION_ID, PRICE_GROUP_ID, GOODS_ID, ADD_TIME
          from JOR_CHECKS_DT
         where HD_ID = :CHECK_ID and REFUSE_TIME is null and B_TB_ID is null and coalesce(IS_FROM_RESERV, 0) = 0
           and coalesce(IS_NONAME, 0) = 0 and ONLY_INFO_ID is null and coalesce(ORIG_PRICE, 0) > 0
          into :LINE, :CNT, :ORIG, :CUR, :SUBDIVISION, :GRP, :GOODS, :ADDED do
    begin
        select PRICE from FRONT_LINE_SALE_PRICE(:CHECK_ID, :OLD_CLIENT, :SUBDIVISION, :GRP, :GOODS, :ORIG, :ADDED)
          into :RULED;
        if (CUR = RULED) then
        begin
            select PRICE from FRONT_LINE_SALE_PRICE(:CHECK_ID, :CLIENT, :SUBDIVISION, :GRP, :GOODS, :ORIG, :ADDED)
              into :NEW_PRICE;
            if (NEW_PRICE is distinct from CUR) then
                update JOR_CHECKS_DT set PRICE = :NEW_PRICE, SUM_ = round(CNT * :NEW_PRICE, 2),
                                         DISCOUNT_SUM = round(CNT * ORIG_PRICE, 2) - round(CNT * :NEW_PRICE, 2)
                 where ID = :LINE;
        end
    end
end^

create or alter procedure FRONT_CLIENT_SET (USER_ID bigint, WS_ID bigint, CHECK_ID bigint, CLIENT_ID bigint)
as
declare variable OLD_CLIENT bigint;
begin
    execute procedure FRONT_CHECK_OPEN_OR_RAISE(:CHECK_ID);
    select CLIENT_ID from JOR_CHECKS where ID = :CHECK_ID into :OLD_CLIENT;
    update JOR_CHECKS set CLIENT_ID = :CLIENT_ID where ID = :CHECK_ID;
    execute procedure FRONT_CHEQUE_APPLY_SALES(:CHECK_ID, :OLD_CLIENT);
end^

set term ; ^
commit;
