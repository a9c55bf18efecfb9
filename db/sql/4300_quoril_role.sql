/* The access-control service's own role: it reads its options and the client cards it
   prints checks for, and does everything else through the procedures that decide and book
   for it. Its account (U_QUORIL, db/create.sh) is the one of its settings file. */
create role R_QUORIL;
commit;

grant select on TOURNIQUET_SERVICE_OPTIONS to role R_QUORIL;
grant select on TOURNIQUET_MITEC_OPTIONS to role R_QUORIL;
/* The options row is read with the two check layouts it names. */
grant select on REP_REPORTS to role R_QUORIL;
/* The top-up check: the cash document, its client, subdivision and employee. */
grant select on JOR_CASH to role R_QUORIL;
grant select on DIC_CLIENT to role R_QUORIL;
grant select on DIC_SUBDIVISION to role R_QUORIL;
grant select on DIC_EMPLOYEE to role R_QUORIL;
grant execute on procedure GET_CLIENT_AVALIBLE_CREDIT to role R_QUORIL;
grant execute on procedure PRC_RP_TOURNIQUET_GET_LAST_INC to role R_QUORIL;
grant execute on procedure PRC_RP_TOURNIQUET_GET_LAST_DT to role R_QUORIL;
/* Decisions and bookings. */
grant execute on procedure TOURNIQUET_CAN_ENTER to role R_QUORIL;
grant execute on procedure TOURNIQUET_CAN_EXIT to role R_QUORIL;
grant execute on procedure TOURNIQUET_ENTER to role R_QUORIL;
grant execute on procedure TOURNIQUET_EXIT to role R_QUORIL;
grant execute on procedure TOURNIQUET_CLIENT_SALDO to role R_QUORIL;
grant execute on procedure TOURNIQUET_CLIENT_SALDO_2 to role R_QUORIL;
grant execute on procedure TOURNIQUET_CLIENT_CREATE_CASH to role R_QUORIL;
grant execute on procedure TOURNIQUET_LOG_BILL to role R_QUORIL;
grant execute on procedure TOURNIQUET_MAKE_INCASSATION to role R_QUORIL;
/* The id of a new cash document. */
grant execute on procedure GEN_ID_EX to role R_QUORIL;
grant usage on generator GEN_JOR_CASH_ID to role R_QUORIL;
commit;
