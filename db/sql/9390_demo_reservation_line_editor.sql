/* The staying demo guest is charged by the retail price type for the whole room; the
   nights are priced by the demo's tariff plans, which come later. */
update JOR_HT_RESERVATION_DT set TYPE_PRICE_ID = 1, TYPE_SETL_ID = 0 where ID = 8460;
commit;
