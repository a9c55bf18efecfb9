/* The reference catalogues and the price type rules in the administrators' menu of the
   demo database, each with a few rows to start from. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_JOB_TITLE', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_LNG', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_CLIENT_STATUS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_IO_ITEMS', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_REFUSE_REASON', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_TASK', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_COOK_STATUSES', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_MODIFIER', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ADV_SOURCE', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_PRICE_TYPE_RULES', 1) matching (MENU_MODE_ID, ACTION_NAME);
insert into DIC_JOB_TITLE (ID, GRP_ID, NAME) values (5491, 0, 'Офіціант');
insert into DIC_JOB_TITLE (ID, GRP_ID, NAME) values (5492, 0, 'Касир');
alter sequence GEN_DIC_JOB_TITLE_ID restart with 5492;
insert into DIC_LNG (ID, GRP_ID, NAME) values (5491, 0, 'Українська');
insert into DIC_LNG (ID, GRP_ID, NAME) values (5492, 0, 'English');
alter sequence GEN_DIC_LNG_ID restart with 5492;
insert into DIC_CLIENT_STATUS (ID, GRP_ID, NAME) values (5491, 0, 'Постійний');
insert into DIC_CLIENT_STATUS (ID, GRP_ID, NAME) values (5492, 0, 'VIP');
alter sequence GEN_DIC_CLIENT_STATUS_ID restart with 5492;
insert into DIC_IO_ITEMS (ID, GRP_ID, NAME) values (5491, 0, 'Виручка');
insert into DIC_IO_ITEMS (ID, GRP_ID, NAME) values (5492, 0, 'Інкасація');
alter sequence GEN_DIC_IO_ITEMS_ID restart with 5492;
insert into DIC_REFUSE_REASON (ID, GRP_ID, NAME, IS_WRITE_OFF) values (5491, 0, 'Гість передумав', 0);
insert into DIC_REFUSE_REASON (ID, GRP_ID, NAME, IS_WRITE_OFF) values (5492, 0, 'Страву зіпсовано', 1);
alter sequence GEN_DIC_REFUSE_REASON_ID restart with 5492;
insert into DIC_TASK (ID, GRP_ID, NAME, TYPE_ID, IS_ACTIVE, SUBDIVISION_ID) values (5491, 0, 'Перевірити залишки', 0, 1, 5101);
alter sequence GEN_DIC_TASK_ID restart with 5491;
insert into DIC_MODIFIER_GRP (ID, NAME) values (5491, 'Подача');
insert into DIC_MODIFIER (ID, GRP_ID, NAME) values (5491, 5491, 'Без цибулі');
insert into DIC_MODIFIER (ID, GRP_ID, NAME) values (5492, 5491, 'Гостріше');
alter sequence GEN_DIC_MODIFIER_GRP_ID restart with 5491;
alter sequence GEN_DIC_MODIFIER_ID restart with 5492;
insert into DIC_ADV_SOURCE (ID, GRP_ID, NAME) values (5491, 0, 'Соцмережі');
insert into DIC_ADV_SOURCE (ID, GRP_ID, NAME) values (5492, 0, 'Знайомі');
alter sequence GEN_DIC_ADV_SOURCE_ID restart with 5492;
insert into DIC_PRICE_TYPE_RULES (ID, GRP_ID, NAME, IS_ACTIVE, DATE_FROM, DATE_TO, IS_TIME_DISC, TIME_FROM, TIME_TO,
    DAYS_OF_WEEK, TYPE_PRICE_ID)
    values (5401, 0, 'Вихідні', 1, '2026-01-01', '2026-12-31', 1, '10:00', '16:00', 96, 1);
alter sequence GEN_DIC_PRICE_TYPE_RULES_ID restart with 5401;
commit;
