/* Texts of the search and the filters of the room chessboard. */
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'gbSearch', 'Пошук', 'Search');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'bbSearch', 'Знайти', 'Find');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acSearch_client', 'Знайти проживання', 'Find the stay');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'lORG_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'bbClearFilter', 'Очистити фільтр', 'Clear filter');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'cbNotShowPayed', 'Не показувати оплачені', 'Hide the paid stays');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'cbNotShowNotPayed', 'Не показувати неоплачені', 'Hide the unpaid stays');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'gFunc', 'Функції', 'Functions');
execute procedure LNG_MESSAGE_SET('htsearchclient', 'Гість', 'Client');
execute procedure LNG_MESSAGE_SET('htsearchcarnumber', 'Номер автомобіля', 'Car number');
commit;
