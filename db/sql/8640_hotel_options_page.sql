/* The hotel page of the workstation options: its options and the two long texts of a
   workstation (the body of the e-mail to leaving guests and the reservation SMS), kept
   apart from the options because they are longer than the text of an option. */
create table SEC_WS_OPTIONS_EX (
    WS_ID D_ID not null
        constraint FK_SEC_WS_OPTIONS_EX_WS references SEC_WORKSTATIONS (ID) on update cascade on delete cascade,
    PARAM_NAME varchar(63) not null,
    PARAM_VALUE blob sub_type 1,
    constraint PK_SEC_WS_OPTIONS_EX primary key (WS_ID, PARAM_NAME)
);
commit;

set term ^ ;
/* Stores one long text of a workstation; administrators only, and only the two texts. */
create procedure SEC_WS_OPTIONS_EX_SET (WS_ID bigint, PARAM_NAME varchar(63), PARAM_VALUE blob sub_type 1)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WS_OPTIONS_EX_SET');
    if (PARAM_NAME not in ('HT_OUTCOMING_MESSAGE', 'HT_SEND_SMS_RESERV_TEXT')) then
        exception RAISE$ERROR 'unknownoption[% ' || coalesce(PARAM_NAME, '') || '%]';
    update or insert into SEC_WS_OPTIONS_EX (WS_ID, PARAM_NAME, PARAM_VALUE)
        values (:WS_ID, :PARAM_NAME, :PARAM_VALUE) matching (WS_ID, PARAM_NAME);
end^
set term ; ^
commit;

grant select, insert, update on SEC_WS_OPTIONS_EX to procedure SEC_WS_OPTIONS_EX_SET;
grant execute on procedure SEC_WS_OPTIONS_EX_SET to role R_TARVIK;
commit;

update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_CHECK_OUSTER', null, 'check-out time of day') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_CHECK_ACCOM', null, 'check-in time of day') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_PREP_COLOR', null, 'chessboard colour of prepayments') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_RESERV_COLOR', null, 'chessboard colour of reservations') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_ACCOM_COLOR', null, 'chessboard colour of stays') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTSER_COLOR', null, 'chessboard colour of check-outs') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_RANDOM_COLORS', '0', '1: random chessboard colours') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_EARLY_APPLY', '0', '1: surcharge for an early check-in') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_EARLY_SURCHARGE', '0', '0 half a day, 1 twenty-four hours') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_LATE_APPLY', '0', '1: surcharge for a late check-out') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_LATE_SURCHARGE', '0', '0 half a day, 1 twenty-four hours') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_TYPE_ID', '0', '0 by room, 1 by place') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_TAX_GROUP', null, 'fiscal tax group of stays') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_TT_TAX_GROUP', null, 'fiscal tax group of the tourist tax') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ACCOMODATION_ID', null, 'goods item of stays') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ACCOMODATION_TT_ID', null, 'goods item of the tourist tax') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_FULLCONTROL', '0', '1: full control of the rooms') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_DEF_SORT_ROOMS', '0', '0 by name, 1 by category') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_SHOW_NUM', '0', '1: room numbers on the chessboard') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_CLEAN_ROOM', '0', '1: a cleaning after each check-out') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('REP_CLEAN_ROOMS', null, 'report of the rooms to clean') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('REP_SEND_EMAIL', null, 'report sent by e-mail') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('REP_WOULD_CANCEL_ROOMS', null, 'report of reservations to cancel') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('REP_HT_CHECK_FOR_EMAIL', null, 'cheque report sent by e-mail') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_CREATE_RESERVATION_CHECK', '0', '1: a cheque for every reservation') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DONT_USE_GRADIENT', '0', '1: no gradient on the chessboard') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_PAY_EX', '0', '1: pay at once') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('USE_SYS_HOTEL_CONTROL', '0', '1: the lock system is used') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HOTEL_CONTROL_DB_PATH', null, 'the lock system''s database') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HOTEL_CONTROL_USER_NAME', null, 'the lock system''s user') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HOTEL_CONTROL_USER_PASS', null, 'the lock system''s password') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HOTEL_CONTROL_USER_ROLE', null, 'the lock system''s role') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TL_SHOW_MESSAGES', '0', '1: show the messages of the channel manager') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_ON_RESERV_NOT_PAYED', '0', '1: show unpaid reservations') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('USE_HT_OUTCOMING_SEND_EMAIL', '0', '1: e-mail to leaving guests') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_MAIL_THEME', null, 'subject of that e-mail') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_MAIL_FROM', null, 'sender of that e-mail') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_HOST', null, 'its mail server') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_PORT', null, 'its mail server''s port') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_LOGIN', null, 'its mail login') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_PASS', null, 'its mail password') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_USE_SSL', '0', '0 none, 1 SSL, 2 TLS') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_OUTCOMING_ATTACHMENT', null, 'file attached to that e-mail') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_SEND_SMS_RESERV', '0', '1: SMS on a reservation') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_SEND_SMS_ASK', '0', '1: ask before that SMS') matching (NAME);
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HT_SMS_TRAVELLINE_SEND', '0', '1: SMS on channel manager reservations') matching (NAME);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'unknownoption', 'Невідомий параметр') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'unknownoption', 'Unknown option') matching (LNG_ID, MSG_ID);
commit;
