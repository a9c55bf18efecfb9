/* The stored SQL and texts of the reservation line editor and its accommodation editor,
   and the line list of the reservation journal with every field the editor edits. */
delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION' and QUERY_NAME = 'frDetail';
delete from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION_DT_EDITOR';
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 1,
'select DT.ID, DT.HD_ID, DT.STATUS, DT.CLIENT_ID, C.CODE_NAME as CLIENT, (select first 1 R.NAME from JOR_HT_ACCOM A join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_NAME, (select first 1 A.ROOM_ID from JOR_HT_ACCOM A where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_ID, DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, DT.FACT_START, DT.FACT_STOP, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, DT.CNT_KID_F, DT.EMPLOYEE_ID, E.CODE_NAME as CREATED_EMPLOYEE, DT.PAYER_ID, DT.AGENT_ID, DT.DESCR, C.SURNAME, C.NAME, C.SEC_NAME, C.CODE_NAME, C.BIRTHDAY, C.ADDRESS, C.ADDRESS_ID, C.DOCUMENT as CLIENT_DOC, C.SERIA as CLIENT_DOC_SERIA, C.NUM_DOC as CLIENT_DOC_NUM, C.STATUS_ID as STATUS_CLIENT_ID, DT.VISIT_ID, DT.TYPE_SETL_ID, DT.TYPE_PRICE_ID, DT.SALE_ID, DT.RESERV_ID, DT.IS_APPLY_EARLY_SURCHARGE, DT.IS_APPLY_LATE_SURCHARGE, coalesce(DT.IS_TRAVELLINE, 0) as IS_TRAVELLINE, H.PAYER_TYPE_ID as PAYER_TYPE_HID, H.AGENT_TYPE as AGENT_TYPE_HID, H.SPD_ID as SPD_HID, (select count(*) from JOR_HT_RESERVATION_DT G where G.HD_ID = DT.HD_ID) as GROUP_HID, H.DATE_TIME as DATE_TIME_HID, H.NUM as NUM_HID, H.DESCR as DESCR_HID from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION H on H.ID = DT.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = DT.EMPLOYEE_ID where DT.HD_ID = :ID order by DT.PLAN_START_DATE, DT.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 2,
'insert into JOR_HT_RESERVATION_DT (ID, HD_ID, STATUS, CLIENT_ID, EMPLOYEE_ID, PAYER_ID, AGENT_ID, VISIT_ID, TYPE_SETL_ID, TYPE_PRICE_ID, SALE_ID, RESERV_ID, CNT_ADULT, CNT_KID, CNT_ADD_ADULT, CNT_ADD_KID, CNT_KID_F, PLAN_START_DATE, PLAN_STOP_DATE, IS_APPLY_EARLY_SURCHARGE, IS_APPLY_LATE_SURCHARGE, DESCR) values (:ID, :HD_ID, coalesce(:STATUS, 0), :CLIENT_ID, :EMPLOYEE_ID, :PAYER_ID, :AGENT_ID, :VISIT_ID, coalesce(:TYPE_SETL_ID, 0), :TYPE_PRICE_ID, nullif(:SALE_ID, 0), :RESERV_ID, coalesce(:CNT_ADULT, 1), coalesce(:CNT_KID, 0), coalesce(:CNT_ADD_ADULT, 0), coalesce(:CNT_ADD_KID, 0), coalesce(:CNT_KID_F, 0), :PLAN_START_DATE, :PLAN_STOP_DATE, :IS_APPLY_EARLY_SURCHARGE, :IS_APPLY_LATE_SURCHARGE, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 3,
'execute procedure Z$JOR_HT_RESERVATION_DT_U(:OLD_ID, :CLIENT_ID, :PAYER_ID, :AGENT_ID, :VISIT_ID, :TYPE_SETL_ID, :TYPE_PRICE_ID, :SALE_ID, :RESERV_ID, :DESCR, :CNT_ADULT, :CNT_KID, :CNT_ADD_ADULT, :CNT_ADD_KID, :CNT_KID_F, :PLAN_START_DATE, :PLAN_STOP_DATE, :IS_APPLY_EARLY_SURCHARGE, :IS_APPLY_LATE_SURCHARGE, :PAYER_TYPE_HID, :AGENT_TYPE_HID, :SPD_HID, :SURNAME, :NAME, :SEC_NAME, :CODE_NAME, :BIRTHDAY, :ADDRESS, :ADDRESS_ID, :CLIENT_DOC, :CLIENT_DOC_SERIA, :CLIENT_DOC_NUM, :STATUS_CLIENT_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 4,
'delete from JOR_HT_RESERVATION_DT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION', 'frDetail', 5,
'select DT.ID, DT.HD_ID, DT.STATUS, DT.CLIENT_ID, C.CODE_NAME as CLIENT, (select first 1 R.NAME from JOR_HT_ACCOM A join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_NAME, (select first 1 A.ROOM_ID from JOR_HT_ACCOM A where A.HD_ID = DT.ID order by A.DATE_START desc) as ROOM_ID, DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, DT.FACT_START, DT.FACT_STOP, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, DT.CNT_KID_F, DT.EMPLOYEE_ID, E.CODE_NAME as CREATED_EMPLOYEE, DT.PAYER_ID, DT.AGENT_ID, DT.DESCR, C.SURNAME, C.NAME, C.SEC_NAME, C.CODE_NAME, C.BIRTHDAY, C.ADDRESS, C.ADDRESS_ID, C.DOCUMENT as CLIENT_DOC, C.SERIA as CLIENT_DOC_SERIA, C.NUM_DOC as CLIENT_DOC_NUM, C.STATUS_ID as STATUS_CLIENT_ID, DT.VISIT_ID, DT.TYPE_SETL_ID, DT.TYPE_PRICE_ID, DT.SALE_ID, DT.RESERV_ID, DT.IS_APPLY_EARLY_SURCHARGE, DT.IS_APPLY_LATE_SURCHARGE, coalesce(DT.IS_TRAVELLINE, 0) as IS_TRAVELLINE, H.PAYER_TYPE_ID as PAYER_TYPE_HID, H.AGENT_TYPE as AGENT_TYPE_HID, H.SPD_ID as SPD_HID, (select count(*) from JOR_HT_RESERVATION_DT G where G.HD_ID = DT.HD_ID) as GROUP_HID, H.DATE_TIME as DATE_TIME_HID, H.NUM as NUM_HID, H.DESCR as DESCR_HID from JOR_HT_RESERVATION_DT DT join JOR_HT_RESERVATION H on H.ID = DT.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID left join DIC_EMPLOYEE E on E.ID = DT.EMPLOYEE_ID where DT.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 1,
'select R.NAME as ROOM_NAME, A.DATE_START, A.DATE_STOP, A.NIGHTS, A.SUMM_BASE, A.SUMM_SALE, A.SUMM, A.SUMM_TT, C.CODE_NAME as CLIENT, A.ACTUAL_START, A.ACTUAL_STOP, A.TYPE_ID, A.ID, A.HD_ID, A.PARENT_ID, A.ROOM_ID, DT.CLIENT_ID from Z$JOR_HT_ACCOM_S(:ID, :FILTER_) S join JOR_HT_ACCOM A on A.ID = S.R_ID join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 2,
'insert into JOR_HT_ACCOM (ID, HD_ID, ROOM_ID, DATE_START, DATE_STOP, TYPE_ID) values (:ID, :HD_ID, :ROOM_ID, :DATE_START, :DATE_STOP, coalesce(:TYPE_ID, 0))');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 3,
'update JOR_HT_ACCOM set ROOM_ID = :ROOM_ID, DATE_START = :DATE_START, DATE_STOP = :DATE_STOP, TYPE_ID = coalesce(:TYPE_ID, 0) where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 4,
'delete from JOR_HT_ACCOM where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 5,
'select R.NAME as ROOM_NAME, A.DATE_START, A.DATE_STOP, A.NIGHTS, A.SUMM_BASE, A.SUMM_SALE, A.SUMM, A.SUMM_TT, C.CODE_NAME as CLIENT, A.ACTUAL_START, A.ACTUAL_STOP, A.TYPE_ID, A.ID, A.HD_ID, A.PARENT_ID, A.ROOM_ID, DT.CLIENT_ID from JOR_HT_ACCOM A join JOR_HT_RESERVATION_DT DT on DT.ID = A.HD_ID left join DIC_ROOMS_FUND R on R.ID = A.ROOM_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID where A.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 1,
'select C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUMM, case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME, C.IS_RESERVATION_HID, C.IS_FISCAL, C.ID, C.HD_ID, C.PAYER_TYPE_ID, C.PAYER_ID, C.GRP_ID, C.SHIFTS_ID, C.SUBDIVISION_ID, C.SPD_HID, C.CREATER_EMPL_ID from JOR_HT_CHECKS C where C.HD_ID = :ID order by C.DATE_TIME, C.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 3,
'update JOR_HT_CHECKS set PAYER_TYPE_ID = :PAYER_TYPE_ID, PAYER_ID = :PAYER_ID where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 4,
'execute procedure Z$JOR_HT_CHECKS_D(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 5,
'select C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUMM, case C.PAYER_TYPE_ID when 0 then (select NAME from DIC_ORG where ID = C.PAYER_ID) when 1 then (select CODE_NAME from DIC_EMPLOYEE where ID = C.PAYER_ID) when 2 then (select CODE_NAME from DIC_CLIENT where ID = C.PAYER_ID) end as PAYER_NAME, C.IS_RESERVATION_HID, C.IS_FISCAL, C.ID, C.HD_ID, C.PAYER_TYPE_ID, C.PAYER_ID, C.GRP_ID, C.SHIFTS_ID, C.SUBDIVISION_ID, C.SPD_HID, C.CREATER_EMPL_ID from JOR_HT_CHECKS C where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 1,
'select GUEST_ID as ID, RESERV_ID, CLIENT_ID, NAME, STATE_HID from Z$JOR_HT_RESERV_GUEST_S(:ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 1,
'select CH.ID, CH.NUM, CH.DATE_TIME, CH.DOC_STATE, CH.CLIENT_ID, CH.DESCR from JOR_CHECKS CH where CH.JOR_HT_RESERV_DT_ID = :ID order by CH.DATE_TIME, CH.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 1,
'select PAY_ID as ID, PAY_TYPE_ID, DOC_ID, NUM, DATE_TIME, HT_CHECK_ID, PAYED_SUM, DOC_STATE from Z$JOR_HT_RESERVATION_DT_PAYS_S(:ID) order by DATE_TIME, PAY_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 3,
'execute procedure Z$HT_PAYS_U(:OLD_ID, :OLD_PAY_TYPE_ID, :PAY_TYPE_ID, :DOC_TYPE_ID, :CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 1,
'select DT.ID, DT.STATUS, C.CODE_NAME as CLIENT, DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, DT.CNT_ADULT, DT.CNT_KID from JOR_HT_RESERVATION_DT DT left join DIC_CLIENT C on C.ID = DT.CLIENT_ID where DT.HD_ID = :ID order by DT.PLAN_START_DATE, DT.ID');
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT)
    select 'fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', SQL_TYPE, SQL_TEXT from SYS_SQL
     where FORM_NAME = 'fDIC_CLIENT_EDITOR' and QUERY_NAME = 'frPhones';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT)
    select 'fJOR_HT_RESERVATION_DT_EDITOR', 'frCarNumber', SQL_TYPE, SQL_TEXT from SYS_SQL
     where FORM_NAME = 'fDIC_CLIENT_EDITOR' and QUERY_NAME = 'frCarNumbers';
/* The services a booking of the channel manager brought, of the line's room and of the
   whole booking. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'frTravelLineServices', 1,
'select NAME, SUM_, QUANTITY, DATE_FROM, DURATION, IS_GROUP, TEXT_ from Z$TRAVEL_LINE_SERVICE_S(:HD_ID, :RESERV_ID) order by IS_GROUP, ID');
commit;
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'fJOR_HT_RESERVATION_DT_EDITOR', 'Бронювання', 'Reservation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsClient', 'Клієнт', 'Client');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsAdditional', 'Додатково', 'Additional');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsAccom', 'Розміщення', 'Accomomodation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsGuest', 'Гості', 'Guest');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsServices', 'Послуги', 'Services');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsChecks', 'Рахунки', 'Checks');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsPay', 'Оплати', 'Pay');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'tsGroups', 'Для груп', 'For groups');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSurname', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lName', 'Ім''я', 'Name');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSecName', 'По батькові', 'Second name');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCodeName', 'Коротке ім''я', 'Short name');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lBirthday', 'Дата народження', 'Birthday');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lDoc', 'Документ', 'Document');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lDocSeria', 'Серія', 'Series');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lDocNum', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lAddress', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btSearch', 'Знайти', 'Search');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btClientClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btCarSearch', 'За авто', 'By car');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPhoneFind', 'За телефоном', 'By phone');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lPayer', 'Платник', 'Payer');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lAgent', 'Агент', 'Agent');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lVisit', 'Мета візиту', 'Visit');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTypeSetl', 'Розміщення', 'Settlement');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lTypePrice', 'Тип ціни', 'Price type');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSale', 'Знижка', 'Sale');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lFactStart', 'Фактичний заїзд', 'Checked in');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lFactStop', 'Фактичний виїзд', 'Checked out');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus', 'Стан', 'Status');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus0', 'Підготовка', 'Preparation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus1', 'Бронювання', 'Reservation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus2', 'Проживання', 'Accommodation');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus3', 'Виселення', 'Ouster');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rbStatus4', 'Скасовано', 'Canceled');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'cbEarly', 'Доплата за ранній заїзд', 'Early check-in surcharge');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'cbLate', 'Доплата за пізній виїзд', 'Late check-out surcharge');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'gbPersons', 'Особи', 'Persons');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCntAdult', 'Дорослих', 'Adults');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCntKid', 'Дітей', 'Children');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCntAddAdult', 'Дорослих на дод.', 'Extra adults');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCntAddKid', 'Дітей на дод.', 'Extra children');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCntKidF', 'Дітей без місця', 'Children without bed');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSaldoCaption', 'Сальдо клієнта', 'Client''s saldo');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lPayerSaldoCaption', 'Сальдо платника', 'Payer''s saldo');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lBaseSumCaption', 'Базова сума', 'Accom Base Sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSaleCaption', 'Знижка', 'Accom Sale');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSumCaption', 'Сума проживання', 'Accom Sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lAccomTT', 'Туристичний збір', 'Tourist fee');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSumAll', 'Разом', 'Total');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lPayedSumCaption', 'Сплачено', 'Payed sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lNotPayedSumCaption', 'Не сплачено', 'Not payed sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lGroupSaldoCaption', 'Сума групи', 'Group sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lAdv', 'Джерела реклами', 'Advertising sources');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lLng', 'Мови', 'Languages');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lSPD', 'Продавець', 'Seller');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lReservGuar', 'Гарантія', 'Guarantee');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lClientStatus', 'Статус клієнта', 'Client status');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCreatedEmployee', 'Створив', 'Created by');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lHeadNum', 'Номер бронювання', 'Reservation number');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lHeadDate', 'Дата заявки', 'Applied');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lHeadDescr', 'Опис бронювання', 'Reservation description');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rgAccomType', 'Перегляд', 'View');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rgAccomTypeClient', 'Клієнт', 'Client');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'rgAccomTypeGroup', 'Група', 'Group');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miMove', 'Переселити', 'Move');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'fJOR_HT_ACCOM_EDITOR', 'Розміщення', 'Accomodation');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'lTYPE_ID', 'Розміщення', 'Settlement');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'lROOM_ID', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'lDATE_START', 'Дата заїзду', 'Date coming');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'lDATE_STOP', 'Дата виїзду', 'Departure date');
execute procedure LNG_TEXT_SET('fJOR_HT_ACCOM_EDITOR', 'lSUMM', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lKidAges', 'Вік дітей на дод. місцях', 'Ages of extra children');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btAutoPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lPhones', 'Телефони', 'Phones');
execute procedure LNG_TEXT_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'lCarNumbers', 'Номери авто', 'Car numbers');
execute procedure LNG_TEXT_SET('fJOR_HT_VAR_PAY', 'fJOR_HT_VAR_PAY', 'Варіант оплати', 'Variant of pay');
execute procedure LNG_TEXT_SET('fJOR_HT_VAR_PAY', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_HT_VAR_PAY', 'btClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_SET('fJOR_HT_RESETL_EDITOR', 'fJOR_HT_RESETL_EDITOR', 'Переселення', 'Resettlement');
execute procedure LNG_TEXT_SET('fJOR_HT_RESETL_EDITOR', 'lRoom', 'Номер', 'Room');
execute procedure LNG_TEXT_SET('fJOR_HT_RESETL_EDITOR', 'lDate', 'Дата переселення', 'Move date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'HD_ID', 'Рядок', 'Line');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'PARENT_ID', 'Попереднє', 'Previous');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'ROOM_ID', 'Код номера', 'Room id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'DATE_START', 'Заїзд', 'Arrival');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'DATE_STOP', 'Виїзд', 'Departure');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'ACTUAL_START', 'Фактичний заїзд', 'Checked in');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'ACTUAL_STOP', 'Фактичний виїзд', 'Checked out');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'TYPE_ID', 'Розміщення', 'Settlement');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'NIGHTS', 'Ночей', 'Nights');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'SUMM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'SUMM_SALE', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'SUMM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'SUMM_TT', 'Туристичний збір', 'Tourist fee');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'CLIENT_ID', 'Код клієнта', 'Client id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frAccom', 'CLIENT', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'HD_ID', 'Рядок', 'Line');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'DOC_STATE', 'Стан', 'State');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'PAYER_TYPE_ID', 'Вид платника', 'Payer kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'PAYER_ID', 'Код платника', 'Payer id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'PAYER_NAME', 'Платник', 'Payer');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'SUMM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'IS_RESERVATION_HID', 'Бронювання', 'Reservation');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_HT_CHECKS', 'IS_FISCAL', 'Фіскальний', 'Fiscal');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 'RESERV_ID', 'Рядок', 'Line');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 'CLIENT_ID', 'Код клієнта', 'Client id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 'NAME', 'Гість', 'Guest');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgGuests', 'STATE_HID', 'Прибув', 'Arrived');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DOC_STATE', 'Стан', 'State');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'CLIENT_ID', 'Код клієнта', 'Client id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'PAY_TYPE_ID', 'Вид оплати', 'Pay type');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'DOC_ID', 'Документ', 'Document');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'HT_CHECK_ID', 'Рахунок', 'Cheque');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'PAYED_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frHT_PAYS', 'DOC_STATE', 'Стан', 'State');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'STATUS', 'Стан', 'Status');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'CLIENT', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'PLAN_START_DATE', 'Заїзд', 'Arrival');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'PLAN_STOP_DATE', 'Виїзд', 'Departure');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'CNT_ADULT', 'Дорослих', 'Adults');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frGroupClients', 'CNT_KID', 'Дітей', 'Children');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'ROOM_ID', 'Код номера', 'Room id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'FACT_START', 'Фактичний заїзд', 'Checked in');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'FACT_STOP', 'Фактичний виїзд', 'Checked out');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CREATED_EMPLOYEE', 'Створив', 'Created by');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'AGENT_ID', 'Код агента', 'Agent id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'SURNAME', 'Прізвище', 'Surname');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'NAME', 'Ім''я', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'SEC_NAME', 'По батькові', 'Second name');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CODE_NAME', 'Коротке ім''я', 'Short name');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'BIRTHDAY', 'Дата народження', 'Birthday');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'ADDRESS', 'Адреса', 'Address');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'ADDRESS_ID', 'Код адреси', 'Address id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CLIENT_DOC', 'Документ', 'Document');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CLIENT_DOC_SERIA', 'Серія', 'Series');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CLIENT_DOC_NUM', 'Номер документа', 'Document number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'STATUS_CLIENT_ID', 'Статус клієнта', 'Client status');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'VISIT_ID', 'Мета візиту', 'Visit');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'TYPE_SETL_ID', 'Розміщення', 'Settlement');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'TYPE_PRICE_ID', 'Тип ціни', 'Price type');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'SALE_ID', 'Знижка', 'Sale');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'RESERV_ID', 'Гарантія', 'Guarantee');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'IS_APPLY_EARLY_SURCHARGE', 'Ранній заїзд', 'Early check-in');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'IS_APPLY_LATE_SURCHARGE', 'Пізній виїзд', 'Late check-out');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'IS_TRAVELLINE', 'Менеджер каналів', 'Channel manager');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'PAYER_TYPE_HID', 'Вид платника', 'Payer kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'AGENT_TYPE_HID', 'Вид агента', 'Agent kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'SPD_HID', 'Продавець', 'Seller');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'GROUP_HID', 'Рядків у бронюванні', 'Lines of the reservation');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'DATE_TIME_HID', 'Дата заявки', 'Applied');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'NUM_HID', 'Номер бронювання', 'Reservation number');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'DESCR_HID', 'Опис бронювання', 'Reservation description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'HD_ID', 'Бронювання', 'Reservation');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'CLIENT_ID', 'Код клієнта', 'Client id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'EMPLOYEE_ID', 'Код працівника', 'Employee id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION', 'frDetail', 'PAYER_ID', 'Код платника', 'Payer id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'OBJ_TYPE_ID', 'Вид власника', 'Owner kind');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'OBJ_ID', 'Власник', 'Owner');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'COD_TEL', 'Код', 'Code');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'NUM_TEL', 'Телефон', 'Phone');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frPHONES', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCarNumber', 'ID', 'Код', 'Id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCarNumber', 'CLIENT_ID', 'Код клієнта', 'Client id');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frCarNumber', 'NUMBER', 'Номер авто', 'Car number');
execute procedure LNG_MESSAGE_SET('cantchangeclient', 'Клієнта не можна змінити після заселення',
    'The client cannot be changed once the guest has arrived');
execute procedure LNG_MESSAGE_SET('htcantchangeclient', 'Клієнт уже має рахунки за цим рядком, його не можна замінити',
    'The client already has cheques on this line and cannot be replaced');
execute procedure LNG_MESSAGE_SET('htcantcngclient', 'Клієнт уже має рахунки за цим рядком, його не можна прибрати',
    'The client already has cheques on this line and cannot be cleared');
execute procedure LNG_MESSAGE_SET('clientcreateconf', 'Клієнта не знайдено. Створити нового клієнта з введених даних?',
    'No client found. Create a new client from the data entered?');
execute procedure LNG_MESSAGE_SET('delhtguest', 'При розміщенні на місце гостей рядка буде видалено. Продовжити?',
    'Settling on a place deletes the guests of the line. Continue?');
execute procedure LNG_MESSAGE_SET('httpnotexist', 'Для номера і дати немає типу ціни',
    'There is no price type for the room and date');
execute procedure LNG_MESSAGE_SET('toomanyguests', 'Гостей більше, ніж осіб у рядку',
    'There are more guests than persons on the line');
execute procedure LNG_MESSAGE_SET('httoomanypersons', 'Особи не вміщуються в категорію номера',
    'The persons do not fit the room category');
execute procedure LNG_MESSAGE_SET('day', 'доба', 'day');
execute procedure LNG_MESSAGE_SET('hours', 'год.', 'hours');
execute procedure LNG_MESSAGE_SET('addkidage', 'Вік дітей на дод. місцях', 'Ages of extra children');
execute procedure LNG_MESSAGE_SET('cantchangehtsummcp', 'Суму проживання не можна змінити вручну',
    'The accommodation sum cannot be changed by hand');
execute procedure LNG_MESSAGE_SET('cantapplaydiscount', 'Не вдалося застосувати знижку до рахунку',
    'The discount could not be applied to the cheque');
execute procedure LNG_MESSAGE_SET('clientautonotfound', 'Клієнта з таким номером авто не знайдено',
    'No client with this car number');
execute procedure LNG_MESSAGE_SET('searchnumber', 'Пошук за номером авто', 'Search by car number');
execute procedure LNG_MESSAGE_SET('inputnumber', 'Номер авто', 'Car number');
execute procedure LNG_MESSAGE_SET('searphone', 'Пошук за телефоном', 'Search by phone');
execute procedure LNG_MESSAGE_SET('inputphonenumber', 'Номер телефону', 'Phone number');
execute procedure LNG_MESSAGE_SET('htmovenoaccom', 'Немає розміщення для переселення',
    'There is no accommodation to move');
execute procedure LNG_MESSAGE_SET('htmoveclosedline', 'Рядок закрито, переселення неможливе',
    'The line is closed and cannot be moved');
execute procedure LNG_MESSAGE_SET('htmovedateout', 'Дата переселення має бути в межах розміщення',
    'The move date must lie within the accommodation');
execute procedure LNG_MESSAGE_SET('htcantchangevisit',
    'Мету візиту не можна змінити, поки рядок має несплачені рахунки',
    'The visit type cannot change while the line has cheques to pay');
execute procedure LNG_MESSAGE_SET('htsetclientfirst', 'Спершу виберіть або створіть клієнта',
    'Choose or create the guest first');
execute procedure LNG_MESSAGE_SET('htroom', 'Номер', 'Room');
execute procedure LNG_MESSAGE_SET('htplace', 'Місце', 'Place');
execute procedure LNG_MESSAGE_SET('htnone', '<немає>', '<none>');
execute procedure LNG_MESSAGE_SET('htroombusy', 'Номер зайнятий на цей час', 'The room is taken for that time');
commit;

/* The photos of the line's client (a room's own photos carry its room, a client's none). */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 1,
'select ID, CLIENT_ID, DATE_, DESCR, PHOTO from DIC_PHOTOMAT where CLIENT_ID = :CLIENT_ID and ROOM_ID is null order by DATE_, ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 2,
'insert into DIC_PHOTOMAT (ID, CLIENT_ID, ROOM_ID, DATE_, DESCR, PHOTO) values (:ID, :CLIENT_ID, null, :DATE_, :DESCR, :PHOTO)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 3,
'update DIC_PHOTOMAT set DATE_ = :DATE_, DESCR = :DESCR, PHOTO = :PHOTO where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 4,
'delete from DIC_PHOTOMAT where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_HT_RESERVATION_DT_EDITOR', 'dbgPhotoMat', 5,
'select ID, CLIENT_ID, DATE_, DESCR, PHOTO from DIC_PHOTOMAT where ID = :ID');
commit;
