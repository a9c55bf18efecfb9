/* Bank-terminal payments: every approved (or hand-confirmed) card part of a cheque and
   every refund part, with the receipt data the terminal returned. */
alter table JOR_CHECKS_BANK_TERMINAL
    add MERCHANT_ID varchar(50),
    add SUM_ numeric(18, 4),
    /* 0 payment, 1 refund. */
    add IS_RETURN smallint default 0,
    /* 0 restaurant and shop, 1 fitness, 2 hotel. */
    add CHECK_TYPE smallint default 0,
    /* The amount the terminal charged (the settlement-currency sum where a rate is used). */
    add REAL_PAY_SUM numeric(18, 4),
    add CREATE_TIME timestamp default current_timestamp;
commit;
create index IDX_JOR_CHK_BANK_TERM_CR on JOR_CHECKS_BANK_TERMINAL (CHECK_ID, CENTER_RESPONSIBLE_ID);
commit;

set term ^ ;

/* Records one terminal part. A fitness cheque is stored under FT_CHECK_ID, every other
   kind under CHECK_ID. The commission comes as the terminal's text; one that is not a
   number is kept as none rather than losing the whole record of a charged card. */
create procedure BANK_TERMINAL_CREATE_PAY (CHECK_ID bigint, CR_ID bigint, SUM_ numeric(18, 4),
    MERCHANT_ID varchar(50), IS_RETURN smallint, ACODE varchar(50), RRN varchar(50), ISSUERNAME varchar(100),
    BANKAQUIRER varchar(100), TERMINALID varchar(50), PAN varchar(50), COMMISSION varchar(50),
    CHECK_TYPE smallint, REAL_PAY_SUM numeric(18, 4))
as
declare variable COMM numeric(18, 4);
begin
    COMM = null;
    if (trim(coalesce(COMMISSION, '')) <> '') then
    begin
        COMM = cast(replace(trim(COMMISSION), ',', '.') as numeric(18, 4));
        when any do
            COMM = null;
    end
    insert into JOR_CHECKS_BANK_TERMINAL (ID, CHECK_ID, FT_CHECK_ID, CENTER_RESPONSIBLE_ID, MERCHANT_ID, SUM_,
        IS_RETURN, ACODE, RRN, ISSUERNAME, BANKAQUIRER, TERMINALID, PAN, COMMISSION, CHECK_TYPE, REAL_PAY_SUM)
    values (next value for GEN_JOR_CHECKS_BANK_TERMINAL_ID, iif(coalesce(:CHECK_TYPE, 0) = 1, null, :CHECK_ID),
        iif(coalesce(:CHECK_TYPE, 0) = 1, :CHECK_ID, null), :CR_ID, trim(:MERCHANT_ID), :SUM_,
        coalesce(:IS_RETURN, 0), nullif(trim(:ACODE), ''), nullif(trim(:RRN), ''), :ISSUERNAME, :BANKAQUIRER,
        :TERMINALID, :PAN, :COMM, coalesce(:CHECK_TYPE, 0), :REAL_PAY_SUM);
end^

set term ; ^
commit;
