/* The hotel cheques of a reservation line at the desk: an open cheque may be deleted with
   its lines, the reservation cheque is offered, and a cheque is mailed to its payer. */

set term ^ ;
/* Deletes an open cheque with its lines; a closed one stays. */
create procedure Z$JOR_HT_CHECKS_D (ID bigint)
as
begin
    if (exists(select 1 from JOR_HT_CHECKS where ID = :ID and DOC_STATE <> 0)) then
        exception RAISE$ERROR 'htcheckclosed';
    delete from JOR_HT_CHECKS_DT where HD_ID = :ID;
    delete from JOR_HT_CHECKS where ID = :ID;
end^
set term ; ^
commit;

/* The list of the line's cheques reads the columns a new cheque is written with (its
   statements are the reservation line editor's). */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'GRP_ID', 'Папка', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'GRP_ID', 'Folder', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SHIFTS_ID', 'Зміна', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SHIFTS_ID', 'Shift', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SUBDIVISION_ID', 'Підрозділ', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SUBDIVISION_ID', 'Subdivision', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SPD_HID', 'Продавець', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SPD_HID', 'Seller', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'CREATER_EMPL_ID', 'Створив', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'CREATER_EMPL_ID', 'Made by', 0) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'createreservcheck', 'Створити рахунок передоплати бронювання?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'createreservcheck', 'Make the prepayment cheque of the reservation?') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'htcheckforemailnull', 'Для робочого місця не вибрано звіт рахунку, що надсилається поштою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'htcheckforemailnull', 'The workstation has no cheque report to send by mail') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'mailisnull', 'У платника немає адреси електронної пошти') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'mailisnull', 'The payer has no e-mail address') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailtitle', 'Рахунок поштою') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailtitle', 'Cheque by mail') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailsuccess', 'Рахунок %1 (%2) надіслано') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailsuccess', 'Cheque %1 (%2) sent') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sendmailfail', 'Рахунок %1 (%2) не надіслано') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sendmailfail', 'Cheque %1 (%2) was not sent') matching (LNG_ID, MSG_ID);

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fJOR_HT_RESERVATION_DT_EDITOR', 'miSendCheckOnMail', 'Надіслати поштою') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fJOR_HT_RESERVATION_DT_EDITOR', 'miSendCheckOnMail', 'Send by mail') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
