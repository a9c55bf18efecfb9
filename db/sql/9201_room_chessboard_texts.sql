/* Texts of the room chessboard, the guest-count editor, the date question and the door-lock
   link. */
set term ^ ;
create procedure TMP_CHESS_MSG (MSG_ID varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_CHESS_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_CHESS_MSG('dragconfirm', 'Змінити розміщення гостя?', 'Change the guest''s stay?');
execute procedure TMP_CHESS_MSG('httpnotexist', 'Зміну не прийнято', 'The change was not accepted');
execute procedure TMP_CHESS_MSG('roombusyerror', 'Номер зайнятий на цей період', 'The room is taken for this period');
execute procedure TMP_CHESS_MSG('roombusy', 'Номер зайнятий на цей період. Поселити все одно?', 'The room is taken for this period. Settle anyway?');
execute procedure TMP_CHESS_MSG('roomnotclean', 'Номер не прибрано. Продовжити?', 'The room has not been cleaned. Go on?');
execute procedure TMP_CHESS_MSG('errconnhotelcontrol', 'Немає зв''язку з базою системи замків', 'No connection to the door-lock system''s database');
execute procedure TMP_CHESS_MSG('nonumforhotelcontrol', 'Система замків не прийняла зміну', 'The door-lock system did not take the change');
execute procedure TMP_CHESS_MSG('notpayed', 'Не сплачено:', 'Not paid:');
execute procedure TMP_CHESS_MSG('ftnotpayinfo', 'Борг за проживання: %s, борг за рахунками: %s', 'Owed for the stay: %s, owed on bills: %s');
execute procedure TMP_CHESS_MSG('htaccomnotfound', 'Розміщення не знайдено', 'The stay was not found');
execute procedure TMP_CHESS_MSG('htnoroomfordrop', 'Оберіть номер для розміщення', 'Choose a room for the stay');
execute procedure TMP_CHESS_MSG('htaccomclosed', 'Виселене або скасоване розміщення не змінюється', 'A stay that has ended or was cancelled cannot change');
execute procedure TMP_CHESS_MSG('htwrongperiod', 'Кінець періоду має бути пізніше за початок', 'The end of the period must come after its start');
execute procedure TMP_CHESS_MSG('htguestarrived', 'Гість уже заселений: день заїзду не змінюється', 'The guest has arrived: the day of arrival cannot change');
execute procedure TMP_CHESS_MSG('htroomtoosmall', 'У номері замало місць для гостей', 'The room has too few places for the guests');
execute procedure TMP_CHESS_MSG('byName', 'За назвою', 'By name');
execute procedure TMP_CHESS_MSG('byCateg', 'За категорією', 'By category');
execute procedure TMP_CHESS_MSG('chesslabel', 'Мітка', 'Label');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'miLNone', 'Немає', 'None');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'miLCustom', 'Інша...', 'Custom...');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'miLabel', 'Мітка', 'Label');
execute procedure TMP_CHESS_MSG('chessgoto', 'Перейти до дати', 'Go to date');

execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'fCHECKBOARD', 'Шахматка номерів', 'Room chessboard');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'rbByName', 'За назвою', 'By name');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'rbByCateg', 'За категорією', 'By category');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'gSort', 'Сортування', 'Sort');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'cbNotShowOusert', 'Без виселених', 'Hide check-outs');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'cbNotShowCanceled', 'Без скасованих', 'Hide cancelled');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'chbView', 'По годинах', 'Show the day');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'chbFreeFilter', 'Вільні', 'Free');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'lFloorFilter', 'Поверхи', 'Floors');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'lCateg', 'Категорії', 'Categories');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'lRoomFeat', 'Зручності', 'Features');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'lRooms', 'Номери', 'Rooms');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'btApplyFilter', 'Застосувати', 'Apply');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'acToday', 'Сьогодні', 'Today');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'acGoToDate', 'Перейти до дати...', 'Go To Date...');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'acRefresh', 'Оновити', 'Refresh');
execute procedure TMP_CHESS_TEXT('fCHECKBOARD', 'miEdit', 'Відкрити', 'Open');
execute procedure TMP_CHESS_TEXT('fAskDate', 'fAskDate', 'Перейти до дати', 'Go to date');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'fCNT_PLACE', 'Кількість гостей', 'Guests');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lCNT_ADULT', 'Дорослих', 'Adults');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lCNT_KID', 'Дітей', 'Children');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lCNT_ADD_ADULT', 'Дорослих на дод. місцях', 'Adults on extra beds');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lCNT_ADD_KID', 'Дітей на дод. місцях', 'Children on extra beds');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lCNT_KID_F', 'Дітей без місця', 'Children without a bed');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'lTYPE_SETL_ID', 'Поселення', 'Settlement');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'chbIS_APPLY_EARLY_SURCHARGE', 'Доплата за ранній заїзд', 'Early check-in surcharge');
execute procedure TMP_CHESS_TEXT('fCNT_PLACE', 'chbIS_APPLY_LATE_SURCHARGE', 'Доплата за пізній виїзд', 'Late check-out surcharge');
execute procedure TMP_CHESS_MSG('place', 'Місце', 'Place');
commit;
drop procedure TMP_CHESS_MSG;
drop procedure TMP_CHESS_TEXT;
commit;
