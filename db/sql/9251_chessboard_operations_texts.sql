/* Texts of the stays the reception makes on the room chessboard. */
set term ^ ;
create procedure TMP_CHESS_OP_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_CHESS_OP_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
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

execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acAdd', 'Додати', 'Add');
execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acSetClean', 'Прибрати номер', 'Room to be cleaned');
execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acSetAllRoomClean', 'Прибрати всі номери', 'Clean all rooms');
execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acSetAllNotEmptyRoomClean', 'Прибрати зайняті номери', 'Clean the occupied rooms');
execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acSetAllNeedClean', 'Прибрати номери за інтервалом', 'Clean the rooms due by interval');
execute procedure TMP_CHESS_OP_TEXT('fCHECKBOARD', 'acCancelAllClean', 'Зняти всі позначки прибирання', 'Mark all rooms clean');
execute procedure TMP_CHESS_OP_MSG('bla', 'Не вдалося відкрити редактор бронювання', 'The reservation editor could not be opened');
execute procedure TMP_CHESS_OP_MSG('unclearedrooms', 'Номери для прибирання', 'Rooms to be cleaned');
commit;
drop procedure TMP_CHESS_OP_MSG;
drop procedure TMP_CHESS_OP_TEXT;
commit;
