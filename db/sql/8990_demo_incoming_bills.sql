/* The demo's purchases: a supplier that pays tax with fourteen days to pay, a folder of
   incoming bills, and the journal in the administrator's menu. The shop's stock (5600)
   and its goods receive them. */
insert into DIC_ORG (ID, GRP_ID, NAME, FULL_NAME, EDRPOU, IS_TAX_PAYER, GRACE_PERIOD)
    values (8990, 0, 'Молочна ферма', 'ТОВ «Молочна ферма»', '38990012', 1, 14);
insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (8990, 0, 'Постачання');
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_BILL_IN', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
