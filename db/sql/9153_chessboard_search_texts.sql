/* Texts of the search and the filters of the room chessboard. */
set term ^ ;
create procedure TMP_CHESS_FIND_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_CHESS_FIND_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000),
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

execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'gbSearch', 'Пошук', 'Search');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'bbSearch', 'Знайти', 'Find');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'acSearch_client', 'Знайти проживання', 'Find the stay');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'lORG_ID', 'Організація', 'Organisation');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'bbClearFilter', 'Очистити фільтр', 'Clear filter');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'cbNotShowPayed', 'Не показувати оплачені', 'Hide the paid stays');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'cbNotShowNotPayed', 'Не показувати неоплачені', 'Hide the unpaid stays');
execute procedure TMP_CHESS_FIND_TEXT('fCHECKBOARD', 'gFunc', 'Функції', 'Functions');
execute procedure TMP_CHESS_FIND_MSG('htsearchclient', 'Гість', 'Client');
execute procedure TMP_CHESS_FIND_MSG('htsearchcarnumber', 'Номер автомобіля', 'Car number');
commit;
drop procedure TMP_CHESS_FIND_MSG;
drop procedure TMP_CHESS_FIND_TEXT;
commit;
