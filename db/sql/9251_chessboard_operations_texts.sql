/* Texts of the stays the reception makes on the room chessboard. */
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acAdd', 'Додати', 'Add');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSetClean', 'Прибрати номер', 'Room to be cleaned');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSetAllRoomClean', 'Прибрати всі номери', 'Clean all rooms');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSetAllNotEmptyRoomClean', 'Прибрати зайняті номери', 'Clean the occupied rooms');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSetAllNeedClean', 'Прибрати номери за інтервалом', 'Clean the rooms due by interval');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acCancelAllClean', 'Зняти всі позначки прибирання', 'Mark all rooms clean');
execute procedure LNG_MESSAGE_SET('bla', 'Не вдалося відкрити редактор бронювання', 'The reservation editor could not be opened');
execute procedure LNG_MESSAGE_SET('unclearedrooms', 'Номери для прибирання', 'Rooms to be cleaned');
commit;
