/* Texts of the mobile POS exchange: the dialog, its exports and the protocol import. */
create global temporary table TMP_MPOS_TEXTS (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
    on commit delete rows;
commit;
insert into TMP_MPOS_TEXTS values ('mposexim', 'Обмін з мобільними касами', 'Mobile POS exchange');
insert into TMP_MPOS_TEXTS values ('mposclose', 'Закрити', 'Close');
insert into TMP_MPOS_TEXTS values ('mposstation', 'Каса', 'Station');
insert into TMP_MPOS_TEXTS values ('mpossection', 'Секція', 'Section');
insert into TMP_MPOS_TEXTS values ('mposaddress', 'Адреса', 'Address');
insert into TMP_MPOS_TEXTS values ('mposexportgoods', 'Вивантажити товари', 'Export goods');
insert into TMP_MPOS_TEXTS values ('mposexportcards', 'Вивантажити дисконтні картки', 'Export discount cards');
insert into TMP_MPOS_TEXTS values ('mposimportprotocols', 'Завантажити протоколи', 'Import protocols');
insert into TMP_MPOS_TEXTS values ('protocolsimporting', 'Завантаження протоколів', 'Importing protocols');
insert into TMP_MPOS_TEXTS values ('subdivnotdef', 'Не задано підрозділ робочого місця каси', 'No subdivision is set for the workstation of the station');
insert into TMP_MPOS_TEXTS values ('dpshnotdef', 'Не задано групу змін каси', 'No shift folder is set for the station');
insert into TMP_MPOS_TEXTS values ('dpchnotdef', 'Не задано групу чеків або прибуткових накладних каси', 'No folder of cheques or incoming bills is set for the station');
insert into TMP_MPOS_TEXTS values ('emplnotdef', 'Не задано працівника каси', 'No employee is set for the station');
insert into TMP_MPOS_TEXTS values ('cashnotdef', 'Не задано групу касових документів каси', 'No folder of cash documents is set for the station');
insert into TMP_MPOS_TEXTS values ('cardnotdef', 'Не задано групу карткових документів каси', 'No folder of card documents is set for the station');
insert into TMP_MPOS_TEXTS values ('banknotdef', 'Не задано групу банківських документів каси', 'No folder of bank documents is set for the station');
insert into TMP_MPOS_TEXTS values ('bonusnotdef', 'Не задано групу бонусних документів каси', 'No folder of bonus documents is set for the station');
insert into TMP_MPOS_TEXTS values ('shiftsdesctmPOS', 'Зміна мобільної каси %s від %s', 'Shift of the mobile POS %s of %s');
insert into TMP_MPOS_TEXTS values ('mposshiftdtnotfind1', 'Не знайдено відкритої зміни на', 'No open shift was found at');
insert into TMP_MPOS_TEXTS values ('mposshiftdtnotfind2', 'для підрозділу', 'for the subdivision');
insert into TMP_MPOS_TEXTS values ('mposshiftdtnotfind3', '. Відкрийте зміну або увімкніть автоматичне створення змін.', '. Open a shift or let the import open shifts by itself.');
insert into TMP_MPOS_TEXTS values ('recexported', 'Вивантажено записів: %d', 'Records exported: %d');
insert into TMP_MPOS_TEXTS values ('exportgoods', 'Вивантаження товарів', 'Exporting goods');
insert into TMP_MPOS_TEXTS values ('exportgoodsfinished', 'Вивантаження товарів завершено', 'The goods export has finished');
insert into TMP_MPOS_TEXTS values ('scalevalueerror', 'Знижка має бути меншою за 100%', 'A discount must be less than 100%');
insert into TMP_MPOS_TEXTS values ('wrongmposprice1', 'Ціна товару ', 'The price of the goods ');
insert into TMP_MPOS_TEXTS values ('wrongmposprice2', ' (артикул ', ' (article ');
insert into TMP_MPOS_TEXTS values ('wrongmposprice3', ') більша за 999999.99. Продовжити вивантаження?', ') is above 999999.99. Go on with the export?');
insert into TMP_MPOS_TEXTS values ('clientuidnotnumber', 'Номер картки не є цілим числом: ', 'A card number is not a whole number: ');
insert into TMP_MPOS_TEXTS values ('return', 'Повернення', 'Return');
/* Keys other windows already say in the same words (the missing folders of the returns)
   keep their text. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 1, t.MSG_ID, t.UK from TMP_MPOS_TEXTS t
 where not exists(select 1 from LNG_MESSAGES m where m.LNG_ID = 1 and m.MSG_ID = t.MSG_ID);
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 2, t.MSG_ID, t.EN from TMP_MPOS_TEXTS t
 where not exists(select 1 from LNG_MESSAGES m where m.LNG_ID = 2 and m.MSG_ID = t.MSG_ID);
commit;
drop table TMP_MPOS_TEXTS;
commit;
