/* The demo administrators' menu shows the catalogue of reports and the import from a
   table, and the goods catalogue offers a cube of the sales. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acREP_REPORTS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acImportEx', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;

insert into FAST_CUBE (ID, NAME, SQL, FORM_NAME_ID) values (1, 'Продажі товарів',
'select G.NAME as GOODS, cast(C.DATE_TIME as date) as DAY_, D.CNT, D.SUM_ from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID left join DIC_GOODS G on G.ID = D.GOODS_ID',
'fDIC_GOODSfrMaster');
alter sequence GEN_FAST_CUBE_ID restart with 100;
commit;
