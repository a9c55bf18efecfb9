/* Roles. R_TARVIK_LOGIN is the low-privilege account of the settings file: it may run
   what the programs run before anyone has logged in, and nothing else. R_TARVIK is the
   working account that AUTHORISE hands out; its rights over every object are given by
   SYS_GRANT_ROUTINES at the end of the creation. R_REPL is the replication role. The
   users of these roles are made by the creation command. */
create role R_TARVIK_LOGIN;
create role R_TARVIK;
create role R_REPL;
commit;

/* Start-up caches */
grant select on LNG_MESSAGES to role R_TARVIK_LOGIN;
grant select on LNG_REP_MSG to role R_TARVIK_LOGIN;
grant select on LNG_INTERFACE to role R_TARVIK_LOGIN;
grant select on SYS_SQL to role R_TARVIK_LOGIN;
grant select on SEC_USERS to role R_TARVIK_LOGIN;
grant select on SEC_GROUPS to role R_TARVIK_LOGIN;
grant select on SEC_MEMBERSHIP to role R_TARVIK_LOGIN;
grant select on SEC_FRONT_PRIVILEGES to role R_TARVIK_LOGIN;
grant select on SEC_HOTEL_PRIVILEGES to role R_TARVIK_LOGIN;
grant select on SEC_SHOP_PRIVILEGES to role R_TARVIK_LOGIN;
grant select on FD_USER_FUNCTIONS to role R_TARVIK_LOGIN;
grant select on FD_USER_EXPORT_EX to role R_TARVIK_LOGIN;
grant select on FD_USER_IMPORT to role R_TARVIK_LOGIN;
/* Sessions: every opening of the main connection writes its row, always through stored
   code (SYS_SESSION_OPEN before login, SYS_SESSION_REGISTER with a login's token for the
   working account); no account but the owner writes SYS_SESSIONS itself. */
grant execute on procedure SYS_CLR_SESSIONS to role R_TARVIK_LOGIN;
grant execute on procedure SYS_DISCONNECT to role R_TARVIK_LOGIN;
grant execute on procedure SYS_SESSION_OPEN to role R_TARVIK_LOGIN;
grant select on SYS_SESSIONS to role R_TARVIK;
/* Version, file store, report language, workstation and its options */
grant execute on procedure SP_GET_VERSION to role R_TARVIK_LOGIN;
grant execute on procedure GET_FILE to role R_TARVIK_LOGIN;
/* The global options through their procedure, which leaves out the outside services'
   password and the PPD exchange's key. */
grant execute on procedure GLOBAL_OPTIONS_GET to role R_TARVIK_LOGIN;
grant execute on procedure GET_WS_TYPE to role R_TARVIK_LOGIN;
grant execute on procedure GET_WS_BASIC_OPTIONS to role R_TARVIK_LOGIN;
/* The workstation rows themselves (the machine ids) and the options' values (outside
   services' passwords among them) only through the procedures of 8964. */
grant select on SEC_WS_DEF_OPTIONS to role R_TARVIK_LOGIN;
grant execute on procedure HARDWARE_SNAPSHOT_CLEAR to role R_TARVIK_LOGIN;
grant execute on procedure HARDWARE_SNAPSHOT_SET to role R_TARVIK_LOGIN;
/* Login: the check, the conversion of a legacy password it may trigger, the message
   dialogs that report a refusal, and the status texts of the login */
grant execute on procedure AUTHORISE to role R_TARVIK_LOGIN;
grant execute on procedure CHANGE_PASSWORD to role R_TARVIK_LOGIN;
grant execute on procedure IS_USER_ADMIN to role R_TARVIK_LOGIN;
grant execute on procedure DLG_MSG_GET to role R_TARVIK_LOGIN;
grant select on DIC_EMPLOYEE to role R_TARVIK_LOGIN;

/* Replication: the switch to central, through its procedure only */
grant select on CFG_GLOBAL_OPTIONS to role R_REPL;
grant execute on procedure RPL_SWITCH_TO_CENTRAL to role R_REPL;
grant select on SEC_WORKSTATIONS_GRP to role R_REPL;
commit;
