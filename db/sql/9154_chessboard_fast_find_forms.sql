/* The reservation fast find of the room chessboard: its list and its texts. */
delete from SYS_SQL where FORM_NAME = 'fCheckboardFastFind';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fCheckboardFastFind', 'frReservations', 1,
'select * from Z$HOTEL_GET_FILTER_RESERVS(:CLIENT_ID, :CONTR_TYPE, :CONTR_ID, :NUM, :STATUS, :PHONE)');
commit;

execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'fCheckboardFastFind', 'Пошук бронювання', 'Find a reservation');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'gbFilter', 'Умови пошуку', 'Conditions');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lClient', 'Гість', 'Guest');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lNum', 'Номер бронювання', 'Reservation number');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lContrType', 'Платник', 'Payer');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lContrID', 'Хто платить', 'Paid by');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lMaxStatus', 'Найвищий стан', 'Highest status');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'lPhoneNum', 'Телефон', 'Telephone');
execute procedure LNG_TEXT_SET('fCheckboardFastFind', 'btFind', 'Знайти', 'Find');
execute procedure LNG_TEXT_SET('fCHECKBOARD', 'acGoToFilter', 'Перейти до бронювання...', 'Go to a reservation...');
execute procedure LNG_MESSAGE_SET('htffall', 'Усі', 'All');
execute procedure LNG_MESSAGE_SET('htffstatus0', 'Підготовка', 'Preparation');
execute procedure LNG_MESSAGE_SET('htffstatus1', 'Бронювання', 'Reservation');
execute procedure LNG_MESSAGE_SET('htffstatus2', 'Проживання', 'Accommodation');
execute procedure LNG_MESSAGE_SET('htffstatus3', 'Виселення', 'Ouster');
execute procedure LNG_MESSAGE_SET('htffstatus4', 'Скасовано', 'Canceled');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'ID', 'Код проживання', 'Stay id', 0);
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'ROOM_ID', 'Код номера', 'Room id', 0);
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'DATE_FROM', 'Заїзд', 'Arrival');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'DATE_TO', 'Виїзд', 'Departure');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'NUM_RES', 'Бронювання', 'Reservation');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'CLIENT', 'Гість', 'Guest');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_SET('fCheckboardFastFind', 'frReservations', 'STATUS_ID', 'Стан', 'Status');
commit;
