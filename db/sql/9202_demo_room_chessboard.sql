/* The room chessboard in the administrators' menu of the demo database, and the colours
   its new stays are labelled with. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acCHECKBOARD', 1) matching (MENU_MODE_ID, ACTION_NAME);
insert into CFG_HT_LABELS (ID, LABEL) values (9201, 12639424);
insert into CFG_HT_LABELS (ID, LABEL) values (9202, 14745599);
insert into CFG_HT_LABELS (ID, LABEL) values (9203, 16772829);
alter sequence GEN_CFG_HT_LABELS_ID restart with 9203;
commit;
