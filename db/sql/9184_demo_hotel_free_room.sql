/* A standard room kept free on the demo's chessboard, where the receptionist books a guest
   for the nights ahead. */
insert into DIC_ROOMS_FUND (ID, GRP_ID, NAME, FLOOR_ID, CATEG_ID, NN_SORT) values (9184, 8460, '103', 8460, 8460, 3);
insert into DIC_ROOMS_FUND_FEAT (ROOM_ID, FEAT_ID) values (9184, 8995);
commit;
