/* The demo's counterparties in the administrators' menu: clients, organisations,
   employees, subdivisions, additional features, and the cheques and shifts journals
   that show the demo sales of the fronts; a feature value for the clients' first
   feature, two clients with phones, advertising sources, and empty folders for kitchen staff and promotions. */
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (11, 2, 'Постійний гість');
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (12, 2, 'Новий гість');
alter sequence GEN_DIC_ADDITIONAL_FEATURES_ID restart with 12;
/* A kitchen folder of employees and a folder for promotions, both empty so far. */
insert into DIC_EMPLOYEE_GRP (ID, PARENT_ID, NAME) values (4690, 0, 'Кухня');
alter sequence GEN_DIC_EMPLOYEE_GRP_ID restart with 4690;
insert into DIC_SALES_GRP (ID, PARENT_ID, NAME) values (4690, 0, 'Акції');
alter sequence GEN_DIC_SALES_GRP_ID restart with 4690;
/* Two clients with their phones: one of the regular guests, one not in a folder. */
insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, CREDIT_LIMIT, REG_DATE)
    values (4690, 0, 'Коваленко О. П.', 'Коваленко', 'Олена', 'Петрівна', 0, '2026-01-15 10:00:00');
insert into DIC_CLIENT (ID, GRP_ID, CODE_NAME, SURNAME, NAME, SEC_NAME, CREDIT_LIMIT, REG_DATE)
    values (4691, 4190, 'Шевчук Т. І.', 'Шевчук', 'Тарас', 'Іванович', 0, '2026-01-15 10:00:00');
insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (4690, 0, 4690, 4690, '067', '1234567');
insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) values (4691, 0, 4691, 4691, '050', '7654321');
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_CLIENT_ID, 0) < 4691) then
        execute statement 'alter sequence GEN_DIC_CLIENT_ID restart with 4691';
    if (gen_id(GEN_DIC_PHONE_ID, 0) < 4691) then
        execute statement 'alter sequence GEN_DIC_PHONE_ID restart with 4691';
end^
/* The generators of the tables given demo rows below start after them. */
execute block as
declare variable G varchar(63);
declare variable V bigint;
begin
    for select trim(RDB$GENERATOR_NAME) from RDB$GENERATORS
         where RDB$GENERATOR_NAME in ('GEN_JOR_SHIFTS_ID', 'GEN_JOR_CASH_ID', 'GEN_JOR_CARD_ID', 'GEN_JOR_BANK_ID',
                                      'GEN_JOR_BONUS_ID', 'GEN_JOR_CERTIFICATES_ID', 'GEN_DIC_ORG_ID', 'GEN_DIC_CERTIFICATES_ID')
          into :G do
    begin
        execute statement 'select gen_id(' || G || ', 0) from RDB$DATABASE' into :V;
        if (V < 4690) then
            execute statement 'alter sequence ' || G || ' restart with 4690';
    end
end^
set term ; ^
insert into DIC_ADV (ID, NAME) values (1, 'Сайт');
insert into DIC_ADV (ID, NAME) values (2, 'Друзі');
alter sequence GEN_DIC_ADV_ID restart with 2;
/* Today's documents of the back office, so that every journal shows what it keeps: a
   closed shift without subdivision, posted money documents of each kind, a payroll with a
   line for the waiter, an organisation and a certificate. The fronts' own rows are left
   alone. */
insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, DT_STOP, DOC_STATE, DESCR)
    values (4690, 0, 'Б-1', cast(current_date as timestamp) + 0.25, cast(current_date as timestamp) + 0.75, 1, 'Бек-офіс');
insert into JOR_CASH (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR)
    values (4690, 0, 'К-1', cast(current_date as timestamp) + 0.5, 1, 0, 500, 'Розмінна монета');
insert into JOR_CARD (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR)
    values (4690, 0, 'КР-1', cast(current_date as timestamp) + 0.5, 1, 0, 120, 'Оплата карткою');
insert into JOR_BANK (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR)
    values (4690, 0, 'Б-1', cast(current_date as timestamp) + 0.5, 1, 1, 2500, 'Оплата постачальнику');
insert into JOR_BONUS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR)
    values (4690, 0, 'БН-1', cast(current_date as timestamp) + 0.5, 1, 0, 50, 'Бонуси');
insert into JOR_CERTIFICATES (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, DOC_SUM, DESCR)
    values (4690, 0, 'С-1', cast(current_date as timestamp) + 0.5, 1, 0, 500, 'Сертифікат');
insert into JOR_PAYROLL (ID, GRP_ID, NUM, DATE_TIME, DATE_FROM, DATE_TO, DOC_STATE)
    values (4690, 0, 'З-1', cast(current_date as timestamp) + 0.5, current_date - 30, current_date, 0);
insert into JOR_PAYROLL_DT (ID, HD_ID, EMPLOYEE_ID, SUM_) values (4690, 4690, 1, 8000);
alter sequence GEN_JOR_PAYROLL_ID restart with 4690;
alter sequence GEN_JOR_PAYROLL_DT_ID restart with 4690;
insert into DIC_ORG (ID, GRP_ID, NAME, FULL_NAME, EDRPOU, IS_TAX_PAYER, IS_OTHER_SPD_HID)
    values (4690, 0, 'Постачальник', 'ТОВ "Постачальник"', '12345678', 0, 0);
insert into DIC_CERTIFICATES (ID, GRP_ID, CREATE_DATE, NOMINAL, BARCODE, WRITE_OFF_TYPE_ID, VALIDITY_PERIOD)
    values (4690, 0, '2026-01-15 10:00:00', 500, '0000000046909', 0, 365);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_CLIENT', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ORG', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_EMPLOYEE', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_SUBDIVISION', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ADDITIONAL_FEATURES', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CHECKS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_SHIFTS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CASH', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CARD', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_BANK', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_BONUS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_CERTIFICATES', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_PAYROLL', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_SALES', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_CERTIFICATES', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
