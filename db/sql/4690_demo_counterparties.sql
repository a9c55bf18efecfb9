/* The demo's counterparties in the administrators' menu: clients, organisations,
   employees, subdivisions, additional features, and the cheques and shifts journals
   that show the demo sales of the fronts; a feature value for the clients' first
   feature, two clients with phones, advertising sources, and empty folders for kitchen staff and promotions. */
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (1, 2, 'Постійний гість');
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (2, 2, 'Новий гість');
alter sequence GEN_DIC_ADDITIONAL_FEATURES_ID restart with 2;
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
set term ; ^
insert into DIC_ADV (ID, NAME) values (1, 'Сайт');
insert into DIC_ADV (ID, NAME) values (2, 'Друзі');
alter sequence GEN_DIC_ADV_ID restart with 2;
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
