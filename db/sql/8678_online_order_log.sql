/* The last exchange with the online-order service, as the global options window shows it:
   what was last sent and the service's answer, what was last received and its result. One
   row. */
create table ZIDIDU_LAST_RESULT (
    ID smallint default 1 not null constraint PK_ZIDIDU_LAST_RESULT primary key,
    LAST_SEND_RESULT varchar(1000),
    LAST_SEND_MESSAGE blob sub_type text,
    LAST_RECEIVED_RESULT varchar(1000),
    LAST_RECEIVED_MESSAGE blob sub_type text,
    constraint CHK_ZIDIDU_LAST_RESULT_ONE_ROW check (ID = 1)
);
insert into ZIDIDU_LAST_RESULT (ID) values (1);
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendedtoserver', 'Надіслано на сервер') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendedtoserver', 'Sent to the server') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reseivedfromserver', 'Отримано з сервера') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reseivedfromserver', 'Received from the server') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'result', 'Результат') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'result', 'Result') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'notsendedcnt', 'Не надіслано змін') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'notsendedcnt', 'Changes not sent') matching (LNG_ID, MSG_ID);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fGLOBAL_OPTIONS', 'gbZididuLog', 'Журнал обміну') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fGLOBAL_OPTIONS', 'gbZididuLog', 'Exchange log') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fGLOBAL_OPTIONS', 'btZididuLogRefresh', 'Оновити') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fGLOBAL_OPTIONS', 'btZididuLogRefresh', 'Refresh') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
