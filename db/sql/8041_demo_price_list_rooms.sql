/* The demo hall's rooms: the whole hall menu is served in either of them. */
insert into DIC_ROOMS (ID, GRP_ID, NAME, SUBDIVISION_ID) values (8041, 0, 'Основна зала', 5101);
insert into DIC_ROOMS (ID, GRP_ID, NAME, SUBDIVISION_ID) values (8042, 0, 'Літня тераса', 5102);
alter sequence GEN_DIC_ROOMS_ID restart with 8042;
update DIC_PRICE_LIST_GRP set IS_ENTER = 1 where ID = 2400;
commit;
