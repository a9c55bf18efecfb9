/* The front window of a cheque's extra employees: its list and the removal of one, and
   the right that shows it to the demo's managers. */
delete from SYS_SQL where FORM_NAME = 'fFRONT_EMPLOYEE';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFRONT_EMPLOYEE', 'frEmployee', 1,
'select R.ID, R.CHECK_ID, R.EMPLOYEE_ID, E.CODE_NAME from JOR_RESERVATION_EMPLOYEE R join DIC_EMPLOYEE E on E.ID = R.EMPLOYEE_ID where R.CHECK_ID = :CHECK_ID order by E.CODE_NAME, R.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fFRONT_EMPLOYEE', 'frEmployee', 4,
'delete from JOR_RESERVATION_EMPLOYEE where ID = :OLD_ID');
update SEC_FRONT_PRIVILEGES set CAN_SHOW_EMPLOYEE = 1 where GROUP_ID = 1;
commit;
