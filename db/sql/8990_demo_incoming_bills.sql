/* The demo's purchases: a supplier that pays tax with fourteen days to pay, a folder of
   incoming bills, and the journal in the administrator's menu. The shop's stock (5600)
   and its goods receive them. */
insert into DIC_ORG (ID, GRP_ID, NAME, FULL_NAME, EDRPOU, IS_TAX_PAYER, GRACE_PERIOD)
    values (8990, 0, 'Молочна ферма', 'ТОВ «Молочна ферма»', '38990012', 1, 14);
insert into JOR_BILL_IN_GRP (ID, PARENT_ID, NAME) values (8990, 0, 'Постачання');
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_BILL_IN', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
/* The farm's delivery note of the day the database was made, typed in but not posted yet:
   the journal opens on the day's bills, and the stock stays as the shop's demo has it. */
insert into JOR_BILL_IN (GRP_ID, NUM, SUPPLIER_NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, CONTRAGENT_TYPE_ID,
                         CONTRAGENT_ID, IS_TAX_IN)
    values (8990, 'ПН-1', 'МФ-0412', dateadd(9 hour to cast(current_date as timestamp)), 0, 5600, 0, 8990, 1);
commit;
