/* A card charge on its way to the bank terminal: written before the request goes out
   and removed with the charge's record, or when the terminal's answer or its last receipt
   says the card was not charged. A program that stops in between finds its workstation's
   row at its next start and asks the terminal's last receipt whether the charge was made.
   One row a workstation: no second charge goes out while one is pending. */
create table JOR_BANK_TERMINAL_PENDING (
    WS_ID bigint not null constraint PK_JOR_BANK_TERMINAL_PENDING primary key,
    CHECK_ID bigint,
    CR_ID bigint,
    MERCHANT_ID varchar(50),
    SUM_ numeric(18, 4),
    /* The amount the terminal is asked to charge. */
    REAL_PAY_SUM numeric(18, 4),
    CHECK_TYPE smallint,
    /* The RRN of the terminal's last receipt before the charge; RECEIPT_KNOWN 0 when the
       terminal told none, so that only a person can settle the charge. */
    PREV_RRN varchar(50),
    RECEIPT_KNOWN smallint default 0,
    CREATE_TIME timestamp default current_timestamp
);
commit;

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalchargenotmade', 'Зв''язок з терміналом обірвався, але останній чек термінала той самий, що й до оплати: картку не списано. Оплату можна повторити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalchargenotmade', 'The link to the terminal broke, but the terminal''s last receipt is still the one from before the payment: the card was not charged. The payment can be made again');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalchargerecovered', 'Оплату карткою, яку програма не встигла записати, знайдено в останньому чеку термінала й записано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalchargerecovered', 'A card payment that the program had not recorded was found in the terminal''s last receipt and recorded');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalchargepending', 'Невідомо, чи було списано картку за попередньою оплатою: термінал не відповів. Перевірте останній чек термінала. Доки термінал не відповість або особа з правом ручного підтвердження не вирішить, оплата карткою на цьому робочому місці не виконується');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalchargepending', 'Whether an earlier card payment was charged is unknown: the terminal did not answer. Check the terminal''s last receipt. Until the terminal answers or a person with the right to confirm by hand decides, no card payment is made at this workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalrefundunknown', 'Зв''язок з терміналом обірвався після запиту повернення, і термінал не сказав, чи його виконано. Перевірте останній чек термінала, перш ніж повертати ще раз');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalrefundunknown', 'The link to the terminal broke after the refund was asked, and the terminal did not tell whether it was made. Check the terminal''s last receipt before refunding again');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'terminalrefundnotmade', 'Зв''язок з терміналом обірвався, але останній чек термінала той самий, що й до повернення: гроші на картку не повернено. Повернення можна повторити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'terminalrefundnotmade', 'The link to the terminal broke, but the terminal''s last receipt is still the one from before the refund: nothing was refunded to the card. The refund can be made again');
commit;
