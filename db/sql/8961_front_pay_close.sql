/* The print press of the payment window in few round trips: what the pre-payment checks
   read of a restaurant cheque in one row, and the writes of a paid cheque's close (the
   cash received, the pay documents posted, the state and the print count) in one call.
   They read the cheque, its rounding and the money journals, so they come after them. */

/* A gift certificate's line names the restaurant cheque it pays in REST_CHECK_ID. */
create index IDX_JOR_CERTIFICATES_DT_REST on JOR_CERTIFICATES_DT (DOC_TYPE, REST_CHECK_ID);
commit;

set term ^ ;

/* What the checks before a payment read of a restaurant cheque: its lines and the refused
   ones, its pre-cheque count, whether a line has no original price, its state, whether a
   fiscal line is discounted to zero, its sum less the rounding (Null without lines) and
   what its posted pay documents paid. */
create procedure FRONT_PAY_CHECK_STATE (CHECK_ID bigint)
returns (LINES_CNT integer, REFUSED_CNT integer, PREPRINT_CNT integer, HAS_ZERO_PRICE smallint,
         DOC_STATE smallint, HAS_ZERO_FISCAL smallint, CHEQUE_SUM numeric(18, 4), PAID_SUM numeric(18, 4))
as
begin
    select count(*), count(DT.REFUSE_TIME) from JOR_CHECKS_DT DT where DT.HD_ID = :CHECK_ID
      into :LINES_CNT, :REFUSED_CNT;
    select C.PREPRINT_CNT, C.DOC_STATE from JOR_CHECKS C where C.ID = :CHECK_ID
      into :PREPRINT_CNT, :DOC_STATE;
    HAS_ZERO_PRICE = iif(exists(select 1 from JOR_CHECKS_DT where HD_ID = :CHECK_ID and ORIG_PRICE = 0), 1, 0);
    HAS_ZERO_FISCAL = iif(exists(select 1 from JOR_CHECKS_DT DT, DIC_PRICE_LIST PL, DIC_PRICE_LIST_GRP PLG
                                  where DT.HD_ID = :CHECK_ID and DT.REFUSE_TIME is null and DT.FISCAL_CODE = PL.ID
                                    and PLG.FISCAL_GROUP > 0 and DT.SUM_ = 0 and DT.ORIG_PRICE <> 0
                                    and PLG.ID = PL.GRP_ID), 1, 0);
    select sum(JCD.ORIG_SUM - coalesce(JCD.DISCOUNT_SUM, 0)) - sum(coalesce(R.ROUND_SUM, 0))
      from JOR_CHECKS_DT JCD left join JOR_CHECKS_DT_ROUND R on R.CHECK_DT_ID = JCD.ID
     where JCD.HD_ID = :CHECK_ID and JCD.REFUSE_TIME is null
      into :CHEQUE_SUM;
    /* The posted part of GET_DOC_PAYS (0, CHECK_ID, 1), by the lines' cheque index. */
    PAID_SUM = (select coalesce(sum(D.SUM_ROW), 0) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID
                 where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 1)
             + (select coalesce(sum(D.SUM_ROW), 0) from JOR_CARD_DT D join JOR_CARD H on H.ID = D.HD_ID
                 where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 1)
             + (select coalesce(sum(D.SUM_ROW), 0) from JOR_BANK_DT D join JOR_BANK H on H.ID = D.HD_ID
                 where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 1)
             + (select coalesce(sum(D.SUM_ROW), 0) from JOR_BONUS_DT D join JOR_BONUS H on H.ID = D.HD_ID
                 where D.DOC_TYPE = 0 and D.DOC_ID = :CHECK_ID and H.DOC_STATE = 1)
             + (select coalesce(sum(D.SUM_ROW), 0) from JOR_CERTIFICATES_DT D join JOR_CERTIFICATES H on H.ID = D.HD_ID
                 where D.DOC_TYPE = 0 and D.REST_CHECK_ID = :CHECK_ID and H.DOC_STATE = 1);
    suspend;
end^

/* The writes of a paid restaurant cheque's close, in one transaction: the cash received
   and the change (when CASH_SUM is given), then every open pay document of the cheque
   posted, journal by journal (cash, card, bank, bonus, gift certificates) and in the
   order of their ids; then, with DO_CLOSE = 1, the cheque closed (an already closed one
   is not touched) and its print counted. CLOSED is 1 when that last step was done; a
   refusal there (a row held elsewhere, a rule of the cheque) undoes only that step and
   gives 0, so the posting stands and the caller closes the cheque on its own. */
create procedure FRONT_CLOSE_PAID_CHEQUE (CHECK_ID bigint, CASH_SUM numeric(18, 4), CHANGE_SUM numeric(18, 4),
                                          DO_CLOSE smallint)
returns (CLOSED smallint)
as
declare variable DOC bigint;
begin
    CLOSED = 0;
    if (CASH_SUM is not null) then
        update JOR_CHECKS set CASH_SUM = :CASH_SUM, CHANGE_SUM = :CHANGE_SUM where ID = :CHECK_ID;
    for select distinct JC.ID from JOR_CASH_DT JCD, JOR_CASH JC
         where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.DOC_ID = :CHECK_ID into :DOC do
        update JOR_CASH set DOC_STATE = 1 where ID = :DOC;
    for select distinct JC.ID from JOR_CARD_DT JCD, JOR_CARD JC
         where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.DOC_ID = :CHECK_ID into :DOC do
        update JOR_CARD set DOC_STATE = 1 where ID = :DOC;
    for select distinct JC.ID from JOR_BANK_DT JCD, JOR_BANK JC
         where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.DOC_ID = :CHECK_ID into :DOC do
        update JOR_BANK set DOC_STATE = 1 where ID = :DOC;
    for select distinct JC.ID from JOR_BONUS_DT JCD, JOR_BONUS JC
         where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.DOC_ID = :CHECK_ID into :DOC do
        update JOR_BONUS set DOC_STATE = 1 where ID = :DOC;
    for select distinct JC.ID from JOR_CERTIFICATES_DT JCD, JOR_CERTIFICATES JC
         where JC.DOC_STATE = 0 and JC.ID = JCD.HD_ID and JCD.DOC_TYPE = 0 and JCD.REST_CHECK_ID = :CHECK_ID
          into :DOC do
        update JOR_CERTIFICATES set DOC_STATE = 1 where ID = :DOC;
    if (DO_CLOSE = 1) then
    begin
        update JOR_CHECKS set DOC_STATE = 1 where ID = :CHECK_ID and DOC_STATE = 0;
        update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = current_timestamp where ID = :CHECK_ID;
        CLOSED = 1;
        when any do
            CLOSED = 0;
    end
    suspend;
end^

set term ; ^
commit;
