/* The address dictionary in the administrators' menu of the demo database, with a town
   and two of its streets. */
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_ADDRESS', 1) matching (MENU_MODE_ID, ACTION_NAME);
insert into DIC_ADDRESS_GRP (ID, PARENT_ID, NAME) values (7811, 0, 'Львів');
insert into DIC_ADDRESS_GRP (ID, PARENT_ID, NAME) values (7812, 7811, 'вул. Городоцька');
insert into DIC_ADDRESS_GRP (ID, PARENT_ID, NAME) values (7813, 7811, 'пл. Ринок');
alter sequence GEN_DIC_ADDRESS_GRP_ID restart with 7813;
commit;
