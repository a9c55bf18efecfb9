/* Generators of the core tables, named GEN_<table>_ID; ids are taken through GEN_ID_EX. */
create sequence GEN_SEC_USERS_ID;
create sequence GEN_SEC_GROUPS_ID;
create sequence GEN_SEC_DATA_PRIVILEGES_ID;
create sequence GEN_SEC_FRONT_PRIVILEGES_ID;
create sequence GEN_SEC_MENU_MODES_ID;
create sequence GEN_SEC_WORKSTATIONS_ID;
create sequence GEN_SEC_WORKSTATIONS_GRP_ID;
create sequence GEN_CFG_HARDWARE_ID;
create sequence GEN_DIC_EMPLOYEE_ID;
create sequence GEN_JOR_MESSAGES_ID;
create sequence GEN_REP_REPORTS_ID;
commit;
