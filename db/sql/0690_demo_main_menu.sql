/* Demo menu modes: what the administrators, cashiers and waiters see in the back office
   (staged here; 0890 stores them once its modes exist). */
create table TMP_DEMO_MENU_ITEMS (
    MENU_MODE_ID bigint not null,
    ACTION_NAME varchar(100) not null
);
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgDocuments');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acJOR_DEMO');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgDictionaries');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acDIC_DEMO');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acDIC_SCALES');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgDataCommunication');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acScalesExport');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgWorkWithDocuments');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acDocsDownAllByPeriod');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acDocsUpAllByPeriod');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acDocsReupAllByPeriod');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acClosePeriod');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgServise');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acSEC_USERS');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acBackUp');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgWindow');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acCascade');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acTileHirizontally');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acTileVertically');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acMinimizeAll');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acArrangeAll');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acCloseAll');
insert into TMP_DEMO_MENU_ITEMS values (1, 'mgHelp');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acHelp');
insert into TMP_DEMO_MENU_ITEMS values (1, 'acAbout');
insert into TMP_DEMO_MENU_ITEMS values (2, 'mgDocuments');
insert into TMP_DEMO_MENU_ITEMS values (2, 'acJOR_DEMO');
insert into TMP_DEMO_MENU_ITEMS values (2, 'mgWindow');
insert into TMP_DEMO_MENU_ITEMS values (2, 'acCascade');
insert into TMP_DEMO_MENU_ITEMS values (2, 'acCloseAll');
insert into TMP_DEMO_MENU_ITEMS values (2, 'mgHelp');
insert into TMP_DEMO_MENU_ITEMS values (2, 'acHelp');
insert into TMP_DEMO_MENU_ITEMS values (2, 'acAbout');
insert into TMP_DEMO_MENU_ITEMS values (3, 'mgHelp');
insert into TMP_DEMO_MENU_ITEMS values (3, 'acHelp');
insert into TMP_DEMO_MENU_ITEMS values (3, 'acAbout');
commit;
