/* What the PPD exchange actions need besides the exchange itself: the server's address
   and the last imported time of the registers chosen for a cheque load. */
alter table CFG_GLOBAL_OPTIONS add URL_SERVER_PPD varchar(255);
commit;

set term ^ ;

/* The latest end of the imported ranges of the registers, their ids joined by ",";
   no row when none of them has a range yet, so the date dialog leaves "from" empty. */
create procedure Z$PPD_GET_LAST_DATE (PPD_IDS varchar(8000))
returns (DATE_TIME timestamp)
as
declare variable REST varchar(8000);
declare variable PART varchar(20);
declare variable P integer;
declare variable LAST_TIME timestamp;
begin
    REST = coalesce(PPD_IDS, '') || ',';
    while (char_length(REST) > 0) do
    begin
        P = position(',' in REST);
        PART = trim(substring(REST from 1 for P - 1));
        REST = substring(REST from P + 1);
        if (PART similar to '[0-9]+') then
        begin
            LAST_TIME = null;
            select max(DATE_TO) from PPD_LOG_CHECKS_DATES where DEVICE_ID = cast(:PART as bigint) into :LAST_TIME;
            if (LAST_TIME is not null and (DATE_TIME is null or LAST_TIME > DATE_TIME)) then
                DATE_TIME = LAST_TIME;
        end
    end
    if (DATE_TIME is not null) then
        suspend;
end^

set term ; ^
commit;

create global temporary table TMP_PPD_ACTION_TEXTS (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
    on commit delete rows;
commit;
insert into TMP_PPD_ACTION_TEXTS values ('ppdconnecterror', 'Немає відповіді від сервера ППД за адресою ', 'No answer from the PPD server at ');
insert into TMP_PPD_ACTION_TEXTS values ('getcheckok', 'Чеки завантажено', 'The cheques were loaded');
insert into TMP_PPD_ACTION_TEXTS values ('getcheckerr', 'Не вдалося завантажити чеки', 'The cheques could not be loaded');
insert into TMP_PPD_ACTION_TEXTS values ('samegreenlist', 'Зелений список на сервері збігається зі списком бази', 'The green list on the server is the same as in the database');
insert into TMP_PPD_ACTION_TEXTS values ('difgreenlist', 'Зелений список на сервері відрізняється від списку бази', 'The green list on the server differs from the one in the database');
insert into TMP_PPD_ACTION_TEXTS values ('getgreenlisterr', 'Не вдалося перевірити зелений список', 'The green list could not be checked');
insert into TMP_PPD_ACTION_TEXTS values ('sendgoodstok', 'Списки товарів надіслано', 'The goods lists were sent');
insert into TMP_PPD_ACTION_TEXTS values ('sendgoodsterr', 'Не вдалося надіслати списки товарів', 'The goods lists could not be sent');
insert into TMP_PPD_ACTION_TEXTS values ('sendgreenlistok', 'Зелений список надіслано', 'The green list was sent');
insert into TMP_PPD_ACTION_TEXTS values ('sendgreenlisterr', 'Не вдалося надіслати зелений список', 'The green list could not be sent');
insert into TMP_PPD_ACTION_TEXTS values ('curremploynull', 'Не визначено поточного працівника', 'No current employee is set');
insert into TMP_PPD_ACTION_TEXTS values ('defclientnull', 'Не задано клієнта за замовчуванням у глобальних налаштуваннях', 'No default client is set in the global options');
insert into TMP_PPD_ACTION_TEXTS values ('nocasessingreenlist', 'Немає кас у зеленому списку', 'No registers are on the green list');
insert into TMP_PPD_ACTION_TEXTS values ('ppdselectcass', 'Вибрати каси', 'Choose registers');
insert into TMP_PPD_ACTION_TEXTS values ('ppdloadchecksdate', 'Період завантаження чеків', 'Period of the cheques to load');
insert into TMP_PPD_ACTION_TEXTS values ('loadingchecks', 'Завантаження чеків...', 'Loading the cheques...');
insert into TMP_PPD_ACTION_TEXTS values ('checkinggreenlist', 'Перевірка зеленого списку...', 'Checking the green list...');
insert into TMP_PPD_ACTION_TEXTS values ('ppdnewgoodsdate', 'Дата нових товарів', 'Date of the new goods');
insert into TMP_PPD_ACTION_TEXTS values ('sendingdicgoods', 'Надсилання списків товарів...', 'Sending the goods lists...');
insert into TMP_PPD_ACTION_TEXTS values ('sendinggreenlist', 'Надсилання зеленого списку...', 'Sending the green list...');
insert into TMP_PPD_ACTION_TEXTS values ('ppdlogdates', 'Дати імпорту чеків', 'Cheque import dates');
insert into TMP_PPD_ACTION_TEXTS values ('ppddevices', 'Каси ППД', 'PPD registers');
insert into TMP_PPD_ACTION_TEXTS values ('ppdselectall', 'Вибрати всі', 'Select all');
insert into TMP_PPD_ACTION_TEXTS values ('ppdlogdevice', 'Каса', 'Register');
insert into TMP_PPD_ACTION_TEXTS values ('ppdlogfrom', 'З', 'From');
insert into TMP_PPD_ACTION_TEXTS values ('ppdlogto', 'По', 'To');
insert into TMP_PPD_ACTION_TEXTS values ('ppdlogimported', 'Завантажено', 'Imported');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 1, MSG_ID, UK from TMP_PPD_ACTION_TEXTS;
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 2, MSG_ID, EN from TMP_PPD_ACTION_TEXTS;
commit;
drop table TMP_PPD_ACTION_TEXTS;
commit;
