/* The door-lock card window: the lock numbers of rooms, floors and zones, kept in place
   (only the number changes), and the audit trail of one lock; its texts in both
   languages. The tables are made by the lock cards' own script; these statements are
   read when the window opens. */
delete from SYS_SQL where FORM_NAME in ('fOMNITEC_ACT', 'fLOG_OMNITEC_AUDIT');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frNums', 1,
'select R.ID as ROOM_ID, R.NAME, coalesce(N.ROOM_NUM, 0) as ROOM_NUM from DIC_ROOMS_FUND R left join CFG_OMNITEC_ROOMS N on N.ROOM_ID = R.ID order by R.NAME, R.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frNums', 3,
'update or insert into CFG_OMNITEC_ROOMS (ROOM_ID, ROOM_NUM) values (:ROOM_ID, :ROOM_NUM) matching (ROOM_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frNums', 5,
'select R.ID as ROOM_ID, R.NAME, coalesce(N.ROOM_NUM, 0) as ROOM_NUM from DIC_ROOMS_FUND R left join CFG_OMNITEC_ROOMS N on N.ROOM_ID = R.ID where R.ID = :ROOM_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frFloors', 1,
'select F.ID as FLOOR_ID, F.NAME, coalesce(N.FLOOR_NUM, 0) as FLOOR_NUM from DIC_FLOOR F left join CFG_OMNITEC_FLOORS N on N.FLOOR_ID = F.ID order by F.FLOOR_, F.NAME, F.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frFloors', 3,
'update or insert into CFG_OMNITEC_FLOORS (FLOOR_ID, FLOOR_NUM) values (:FLOOR_ID, :FLOOR_NUM) matching (FLOOR_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frFloors', 5,
'select F.ID as FLOOR_ID, F.NAME, coalesce(N.FLOOR_NUM, 0) as FLOOR_NUM from DIC_FLOOR F left join CFG_OMNITEC_FLOORS N on N.FLOOR_ID = F.ID where F.ID = :FLOOR_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frZones', 1,
'select G.ID as ZONE_ID, G.NAME, coalesce(N.ZONE_NUM, 0) as ZONE_NUM from DIC_ROOMS_FUND_GRP G left join CFG_OMNITEC_ZONES N on N.ZONE_ID = G.ID order by G.NAME, G.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frZones', 3,
'update or insert into CFG_OMNITEC_ZONES (ZONE_ID, ZONE_NUM) values (:ZONE_ID, :ZONE_NUM) matching (ZONE_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fOMNITEC_ACT', 'frZones', 5,
'select G.ID as ZONE_ID, G.NAME, coalesce(N.ZONE_NUM, 0) as ZONE_NUM from DIC_ROOMS_FUND_GRP G left join CFG_OMNITEC_ZONES N on N.ZONE_ID = G.ID where G.ID = :ZONE_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fLOG_OMNITEC_AUDIT', 'frAudit', 1,
'select ID, OPEN_DATETIME, CARD_NAME, USER_CODE, USER_NAME, ERROR_CODE, ERROR_TEXT, OPEN_CNT, LOCK_DATETIME, ROOM_ID, FLOOR_ID, ZONE_ID from LOG_OMNITEC_AUDIT where ROOM_ID = :ROOM_ID and FLOOR_ID = :FLOOR_ID and ZONE_ID = :ZONE_ID order by OPEN_DATETIME desc, ID desc');
commit;

execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'fOMNITEC_ACT', 'Картки замків', 'Door-lock cards');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsGuest', 'Гостьова', 'Guest');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsMeeting', 'Зала нарад', 'Meeting room');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsService', 'Службова', 'Service');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsMaster', 'Майстер-картка', 'Master');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsTime', 'Час', 'Time');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsInit', 'Ініціалізація', 'Initialization');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsInstall', 'Встановлення', 'Installation');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsAudit', 'Аудит', 'Audit');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsRead', 'Читання картки', 'Read card');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'tsOptions', 'Номери замків', 'Lock numbers');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lGuestRoom', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lGuestClient', 'Клієнт', 'Client');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lGuestFrom', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lGuestTo', 'Діє до', 'To');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lMeetRoom', 'Зала', 'Room');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lMeetFrom', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lMeetTo', 'Діє до', 'To');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lEmployeeServ', 'Працівник, який отримає картку', 'Employee');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lFloorServ', 'Поверх (порожньо — усі)', 'Floor');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lZoneServ', 'Зона (порожньо — усі)', 'Zone');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lCodeServ', 'Код картки', 'Code');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lFromServ', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lToServ', 'Діє до', 'To');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lEmployeeMast', 'Працівник, який отримає картку', 'Employee');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lFloorMast', 'Поверх (порожньо — усі)', 'Floor');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lZoneMast', 'Зона (порожньо — усі)', 'Zone');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lCodeMast', 'Код картки', 'Code');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lFromMast', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lToMast', 'Діє до', 'To');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lNewTime', 'Новий час', 'New Time');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lInitRoom', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lInitTime', 'Новий час', 'New Time');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'chbIsMeetRoom', 'Зала нарад', 'Is Meet Room');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'gbMechanism', 'Механізм замка', 'Mechanism');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'rbMotor', 'мотор', 'motor');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'rbSolenoid', 'соленоїд', 'solenoid');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lInstall', 'Картка встановлення кодувальника замків',
    'The installation card of the encoder');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'btReadAudit', 'Прочитати картку аудиту', 'Read audit card');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'btReadCard', 'Прочитати картку', 'Read Card');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lfrNums', 'Номери', 'Rooms');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lfrFloors', 'Поверхи', 'Floors');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'lfrZones', 'Зони', 'Zones');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'acCardCreate', 'Записати картку', 'Create card');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'btCardCreate', 'Записати картку', 'Create card');
execute procedure LNG_TEXT_SET('fOMNITEC_ACT', 'btClose', 'Закрити', 'Close');

execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frNums', 'ROOM_ID', 'Код номера', 'Room id');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frNums', 'NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frNums', 'ROOM_NUM', 'Номер замка', 'Lock number');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frFloors', 'FLOOR_ID', 'Код поверху', 'Floor id');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frFloors', 'NAME', 'Поверх', 'Floor');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frFloors', 'FLOOR_NUM', 'Номер замка', 'Lock number');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frZones', 'ZONE_ID', 'Код зони', 'Zone id');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frZones', 'NAME', 'Зона', 'Zone');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frZones', 'ZONE_NUM', 'Номер замка', 'Lock number');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'OPEN_DATETIME', 'Відчинено', 'Opened');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'CARD_NAME', 'Картка', 'Card');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'USER_CODE', 'Код власника', 'Holder code');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'USER_NAME', 'Власник', 'Holder');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'ERROR_CODE', 'Код помилки', 'Error code');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'ERROR_TEXT', 'Помилка', 'Error');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'OPEN_CNT', 'Лічильник замка', 'Lock counter');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'LOCK_DATETIME', 'Годинник замка', 'Lock clock');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'ROOM_ID', 'Номер замка', 'Lock room');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'FLOOR_ID', 'Поверх замка', 'Lock floor');
execute procedure LNG_COLUMN_TITLE_SET('fOMNITEC_ACT', 'frAudit', 'ZONE_ID', 'Зона замка', 'Lock zone');

execute procedure LNG_MESSAGE_SET('cantreadcard', 'Не вдалося прочитати картку', 'The card could not be read');
execute procedure LNG_MESSAGE_SET('cantreadauditcard', 'Не вдалося прочитати картку аудиту', 'The audit card could not be read');
execute procedure LNG_MESSAGE_SET('cantsavelocknumber', 'Не вдалося зберегти номер замка', 'The lock number could not be saved');
commit;
