/* The demo hotel's account with the channel manager: its hotel code, user and currency,
   and the employee the imported reservations are written under. The channel manager stays
   off (USE_TRAVEL_LINE 0) until the hotel turns it on and names the workstation that
   exchanges with it; its password is set in the global options. */
update CFG_GLOBAL_OPTIONS
   set TRAVEL_LINE_HOTEL_CODE = 'DEMO-HOTEL', TRAVEL_LINE_USER = 'demo-hotel', TRAVEL_LINE_CURR_CODE = 'UAH',
       TRAVEL_LINE_EMPLOYEE_ID = 7600
 where ID = 1;
commit;
