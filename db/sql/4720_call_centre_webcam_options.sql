/* The workstation options of the call-centre and web-camera pages of the workstation
   options window. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_FULL_ORDER_BK', null, 'call centre: background of a full order') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_FULL_ORDER_FNT', null, 'call centre: text of a full order') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_PART_ORDER_BK', null, 'call centre: background of a part order') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_PART_ORDER_FNT', null, 'call centre: text of a part order') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_PRECHEQUE_BK', null, 'call centre: background of a pre-cheque') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_PRECHEQUE_FNT', null, 'call centre: text of a pre-cheque') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_CHEQUE_FNT', null, 'call centre: text of a cheque') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_COL_CHEQUE_BK', null, 'call centre: background of a cheque') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CACE_DEF_PREPARE_TIME', '0', 'call centre: default preparing time, minutes') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALL_NOT_EMPTY_SHIPING', '0', 'call centre: 1 a shipping agent is required') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALL_LAST_CHECKS_CNT', '0', 'call centre: the last orders shown') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALL_AUTO_SHIFT_RESERV', '0', 'call centre: 1 reservations move with the shift') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALL_CENTER_USE_INET', '0', 'call centre: 1 internet orders in their own colour') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CALL_CENTER_INET_CHECK', null, 'call centre: colour of internet orders') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('WEBCAM_NAME', null, 'web camera: the camera') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('WEBCAM_RSLT', null, 'web camera: the resolution') matching (NAME);
commit;
