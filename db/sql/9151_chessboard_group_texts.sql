/* Texts of the group reservations, deletions and moves of the room chessboard. */
set term ^ ;
create procedure TMP_CHESS_GRP_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_CHESS_GRP_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
    EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'btGroup', 'Група', 'Group');
execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'btGroupOk', 'Зберегти групу', 'Save the group');
execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'btGroupCancel', 'Скасувати групу', 'Cancel the group');
execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'acAddToGroup', 'Додати до групи', 'Add to the group');
execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'miMove', 'Переселити', 'Move');
execute procedure TMP_CHESS_GRP_TEXT('fCHECKBOARD', 'miDelete', 'Видалити', 'Delete');
execute procedure TMP_CHESS_GRP_MSG('confirmgroupcancel', 'Скасувати групове бронювання? Усі його нові проживання буде видалено.', 'Cancel the group reservation? All of its new stays will be removed.');
execute procedure TMP_CHESS_GRP_MSG('resgrpnotassigned', 'Для робочого місця не вказано папку нових бронювань', 'The workstation has no folder for new reservations');
execute procedure TMP_CHESS_GRP_MSG('notallparams', 'Заповнено не всі потрібні поля', 'Not all required fields are filled in');
execute procedure TMP_CHESS_GRP_MSG('cantdelres', 'Проживання має проведені рахунки: його не можна видалити', 'The stay has posted hotel cheques and cannot be deleted');
execute procedure TMP_CHESS_GRP_MSG('delcomplconfirm', 'З рахунків цього бронювання створено акти виконаних робіт. Видалити проживання разом з актами?', 'Completion certificates were made from the cheques of this reservation. Delete the stay together with them?');
execute procedure TMP_CHESS_GRP_MSG('htdelguestin', 'Гість уже поселений: проживання не можна видалити', 'The guest is in: the stay cannot be deleted');
execute procedure TMP_CHESS_GRP_MSG('inputroomnumber', 'Вкажіть номер', 'Choose the room');
execute procedure TMP_CHESS_GRP_MSG('inputdatetime', 'Вкажіть дату і час', 'Enter the date and time');
commit;
drop procedure TMP_CHESS_GRP_MSG;
drop procedure TMP_CHESS_GRP_TEXT;
commit;
