/* The demo's counterparties in the administrators' menu: clients, organisations,
   employees, subdivisions, additional features, and the cheques and shifts journals
   that show the demo sales of the fronts; a feature value for the clients' first
   feature and an advertising source. */
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (1, 2, 'Постійний гість');
insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (2, 2, 'Новий гість');
alter sequence GEN_DIC_ADDITIONAL_FEATURES_ID restart with 2;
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
