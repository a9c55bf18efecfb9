/* The workstation options' default paths: every journal's folder option, and the message of a journal whose window is not built yet. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'journalhasnowindow', 'Цей журнал або довідник ще не має вікна, тож його папку поки не можна вибрати') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'journalhasnowindow', 'This journal or catalogue has no window yet, so its folder cannot be chosen') matching (LNG_ID, MSG_ID);
commit;

/* The default folders of the journals on the workstation options' default paths page. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_FT_TRAIN', null, 'Folder of new trainings') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_FT_CHECKS', null, 'Folder of new fitness cheques') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_HT_WMAT', null, 'Folder of new write-offs') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_TASK', null, 'Folder of new tasks and check-list records') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_COMPL_CERT', null, 'Folder of the completion certificates of returns') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_SUPPLIER_REQUEST', null, 'Folder of the supplier requests made at the shop') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_CLEANING', null, 'Folder of new cleaning records') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_HT_CHECKS', null, 'Folder of new hotel cheques') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_RESERVATION', null, 'Folder of new hotel reservations') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_TIMESHEET', null, 'Folder of new timesheets') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_TS_EVENT', null, 'Folder of new time-slot events') matching (NAME);
commit;
