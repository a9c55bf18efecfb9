/* The goods parameters and the two classifiers in the administrators' menu of the demo
   database, with a few rows: a kind of the user's, product-classifier codes, delivered
   customs codes and a folder of the user's with one code, and parameters of a goods. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_GOODS_EXPARAMS_LIST', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_GOODS_CLASSIFIER_DK', 1) matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_GOODS_UKTZED', 1) matching (MENU_MODE_ID, ACTION_NAME);
insert into DIC_GOODS_EXPARAMS_LIST_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (7801, 0, 'Власні параметри', 0);
alter sequence GEN_DIC_GOODS_EXPARAMS_GRP restart with 7801;
insert into DIC_GOODS_EXPARAMS_LIST (ID, GRP_ID, PARAM_NAME, PARAM_CODE, IS_SYSTEM) values (7801, 7801, 'Країна походження', 'COUNTRY', 0);
alter sequence GEN_DIC_GOODS_EXPARAMS_LIST_ID restart with 7801;
insert into DIC_GOODS_CLASSIFIER_DK (ID, GRP_ID, NAME, CODE_N) values (7801, 0, 'Послуги з постачання страв', '56.10');
insert into DIC_GOODS_CLASSIFIER_DK (ID, GRP_ID, NAME, CODE_N) values (7802, 0, 'Послуги з подавання напоїв', '56.30');
alter sequence GEN_DIC_GOODS_CLASSIFIER_DK_ID restart with 7802;
insert into DIC_GOODS_UKTZED (ID, GRP_ID, NAME, CODE_N, IS_SYSTEM) values (7801, 1, 'Кава смажена', '0901 21', 1);
insert into DIC_GOODS_UKTZED (ID, GRP_ID, NAME, CODE_N, IS_SYSTEM) values (7802, 1, 'Чай чорний', '0902 30', 1);
insert into DIC_GOODS_UKTZED_GRP (ID, PARENT_ID, NAME, IS_SYSTEM) values (7801, 0, 'Власні коди', 0);
insert into DIC_GOODS_UKTZED (ID, GRP_ID, NAME, CODE_N, IS_SYSTEM) values (7803, 7801, 'Вода мінеральна', '2201 10', 0);
alter sequence GEN_DIC_GOODS_UKTZED_GRP_ID restart with 7801;
alter sequence GEN_DIC_GOODS_UKTZED_ID restart with 7803;
insert into DIC_GOODS_EX_PARAMS (ID, GOODS_ID, PARAM_ID, PARAM_VALUE) values (7801, 2406, 1, '56.10');
alter sequence GEN_DIC_GOODS_EX_PARAMS_ID restart with 7801;
commit;
