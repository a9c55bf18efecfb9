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

set term ^ ;
create procedure TMP_9193_TEXT (CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, 'fOMNITEC_ACT', :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, 'fOMNITEC_ACT', :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9193_COLUMN (GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, 'fOMNITEC_ACT', :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, 'fOMNITEC_ACT', :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_9193_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_9193_TEXT('fOMNITEC_ACT', 'Картки замків', 'Door-lock cards');
execute procedure TMP_9193_TEXT('tsGuest', 'Гостьова', 'Guest');
execute procedure TMP_9193_TEXT('tsMeeting', 'Зала нарад', 'Meeting room');
execute procedure TMP_9193_TEXT('tsService', 'Службова', 'Service');
execute procedure TMP_9193_TEXT('tsMaster', 'Майстер-картка', 'Master');
execute procedure TMP_9193_TEXT('tsTime', 'Час', 'Time');
execute procedure TMP_9193_TEXT('tsInit', 'Ініціалізація', 'Initialization');
execute procedure TMP_9193_TEXT('tsInstall', 'Встановлення', 'Installation');
execute procedure TMP_9193_TEXT('tsAudit', 'Аудит', 'Audit');
execute procedure TMP_9193_TEXT('tsRead', 'Читання картки', 'Read card');
execute procedure TMP_9193_TEXT('tsOptions', 'Номери замків', 'Lock numbers');
execute procedure TMP_9193_TEXT('lGuestRoom', 'Номер', 'Room');
execute procedure TMP_9193_TEXT('lGuestClient', 'Клієнт', 'Client');
execute procedure TMP_9193_TEXT('lGuestFrom', 'Діє з', 'From');
execute procedure TMP_9193_TEXT('lGuestTo', 'Діє до', 'To');
execute procedure TMP_9193_TEXT('lMeetRoom', 'Зала', 'Room');
execute procedure TMP_9193_TEXT('lMeetFrom', 'Діє з', 'From');
execute procedure TMP_9193_TEXT('lMeetTo', 'Діє до', 'To');
execute procedure TMP_9193_TEXT('lEmployeeServ', 'Працівник, який отримає картку', 'Employee');
execute procedure TMP_9193_TEXT('lFloorServ', 'Поверх (порожньо — усі)', 'Floor');
execute procedure TMP_9193_TEXT('lZoneServ', 'Зона (порожньо — усі)', 'Zone');
execute procedure TMP_9193_TEXT('lCodeServ', 'Код картки', 'Code');
execute procedure TMP_9193_TEXT('lFromServ', 'Діє з', 'From');
execute procedure TMP_9193_TEXT('lToServ', 'Діє до', 'To');
execute procedure TMP_9193_TEXT('lEmployeeMast', 'Працівник, який отримає картку', 'Employee');
execute procedure TMP_9193_TEXT('lFloorMast', 'Поверх (порожньо — усі)', 'Floor');
execute procedure TMP_9193_TEXT('lZoneMast', 'Зона (порожньо — усі)', 'Zone');
execute procedure TMP_9193_TEXT('lCodeMast', 'Код картки', 'Code');
execute procedure TMP_9193_TEXT('lFromMast', 'Діє з', 'From');
execute procedure TMP_9193_TEXT('lToMast', 'Діє до', 'To');
execute procedure TMP_9193_TEXT('lNewTime', 'Новий час', 'New Time');
execute procedure TMP_9193_TEXT('lInitRoom', 'Номер', 'Room');
execute procedure TMP_9193_TEXT('lInitTime', 'Новий час', 'New Time');
execute procedure TMP_9193_TEXT('chbIsMeetRoom', 'Зала нарад', 'Is Meet Room');
execute procedure TMP_9193_TEXT('gbMechanism', 'Механізм замка', 'Mechanism');
execute procedure TMP_9193_TEXT('rbMotor', 'мотор', 'motor');
execute procedure TMP_9193_TEXT('rbSolenoid', 'соленоїд', 'solenoid');
execute procedure TMP_9193_TEXT('lInstall', 'Картка встановлення кодувальника замків', 'The installation card of the encoder');
execute procedure TMP_9193_TEXT('btReadAudit', 'Прочитати картку аудиту', 'Read audit card');
execute procedure TMP_9193_TEXT('btReadCard', 'Прочитати картку', 'Read Card');
execute procedure TMP_9193_TEXT('lfrNums', 'Номери', 'Rooms');
execute procedure TMP_9193_TEXT('lfrFloors', 'Поверхи', 'Floors');
execute procedure TMP_9193_TEXT('lfrZones', 'Зони', 'Zones');
execute procedure TMP_9193_TEXT('acCardCreate', 'Записати картку', 'Create card');
execute procedure TMP_9193_TEXT('btCardCreate', 'Записати картку', 'Create card');
execute procedure TMP_9193_TEXT('btClose', 'Закрити', 'Close');

execute procedure TMP_9193_COLUMN('frNums', 'ROOM_ID', 'Код номера', 'Room id');
execute procedure TMP_9193_COLUMN('frNums', 'NAME', 'Номер', 'Room');
execute procedure TMP_9193_COLUMN('frNums', 'ROOM_NUM', 'Номер замка', 'Lock number');
execute procedure TMP_9193_COLUMN('frFloors', 'FLOOR_ID', 'Код поверху', 'Floor id');
execute procedure TMP_9193_COLUMN('frFloors', 'NAME', 'Поверх', 'Floor');
execute procedure TMP_9193_COLUMN('frFloors', 'FLOOR_NUM', 'Номер замка', 'Lock number');
execute procedure TMP_9193_COLUMN('frZones', 'ZONE_ID', 'Код зони', 'Zone id');
execute procedure TMP_9193_COLUMN('frZones', 'NAME', 'Зона', 'Zone');
execute procedure TMP_9193_COLUMN('frZones', 'ZONE_NUM', 'Номер замка', 'Lock number');
execute procedure TMP_9193_COLUMN('frAudit', 'ID', 'Код', 'Id');
execute procedure TMP_9193_COLUMN('frAudit', 'OPEN_DATETIME', 'Відчинено', 'Opened');
execute procedure TMP_9193_COLUMN('frAudit', 'CARD_NAME', 'Картка', 'Card');
execute procedure TMP_9193_COLUMN('frAudit', 'USER_CODE', 'Код власника', 'Holder code');
execute procedure TMP_9193_COLUMN('frAudit', 'USER_NAME', 'Власник', 'Holder');
execute procedure TMP_9193_COLUMN('frAudit', 'ERROR_CODE', 'Код помилки', 'Error code');
execute procedure TMP_9193_COLUMN('frAudit', 'ERROR_TEXT', 'Помилка', 'Error');
execute procedure TMP_9193_COLUMN('frAudit', 'OPEN_CNT', 'Лічильник замка', 'Lock counter');
execute procedure TMP_9193_COLUMN('frAudit', 'LOCK_DATETIME', 'Годинник замка', 'Lock clock');
execute procedure TMP_9193_COLUMN('frAudit', 'ROOM_ID', 'Номер замка', 'Lock room');
execute procedure TMP_9193_COLUMN('frAudit', 'FLOOR_ID', 'Поверх замка', 'Lock floor');
execute procedure TMP_9193_COLUMN('frAudit', 'ZONE_ID', 'Зона замка', 'Lock zone');

execute procedure TMP_9193_MSG('cantreadcard', 'Не вдалося прочитати картку', 'The card could not be read');
execute procedure TMP_9193_MSG('cantreadauditcard', 'Не вдалося прочитати картку аудиту', 'The audit card could not be read');
execute procedure TMP_9193_MSG('cantsavelocknumber', 'Не вдалося зберегти номер замка', 'The lock number could not be saved');
commit;
drop procedure TMP_9193_TEXT;
drop procedure TMP_9193_COLUMN;
drop procedure TMP_9193_MSG;
commit;
