/* The pay state of every listed bill sums the money lines that name it. */
create index IDX_JOR_CASH_DT_BILL_IN on JOR_CASH_DT (BILL_IN_ID);
create index IDX_JOR_BANK_DT_BILL_IN on JOR_BANK_DT (BILL_IN_ID);
create index IDX_JOR_CARD_DT_BILL_IN on JOR_CARD_DT (BILL_IN_ID);
commit;
