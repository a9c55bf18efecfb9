/* The demo hotel's locks: every room numbered for the card encoder by its own id's last
   digits, its floors and the root of the room fund as zone 1. */
insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) select ID, mod(ID, 1000) from DIC_ROOMS_FUND;
insert into CFG_OMNITEC_FLOORS (FLOOR_ID, FLOOR_NUM) select ID, coalesce(FLOOR_, 1) from DIC_FLOOR;
insert into CFG_OMNITEC_ZONES (ZONE_ID, ZONE_NUM) select ID, 1 from DIC_ROOMS_FUND_GRP where ID = 0;
commit;
