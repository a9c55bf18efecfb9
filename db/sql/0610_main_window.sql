/* The main window: the account of the database backups, and the texts of the main menu,
   the toolbar and the administrative actions (staged here; 0800 moves them into the text
   tables once the languages exist). */

/* The backup account holds the database administrator's password: only stored code reads
   the table, and the procedures below hand it to administrators alone. */
insert into SYS_PRIVATE_OBJECTS values ('SDL_SERVICE_OPTIONS');
commit;

set term ^ ;
/* Refuses a session whose user is no administrator. */
create procedure SDL_DEMAND_ADMIN
as
declare variable U bigint;
declare variable ADM smallint;
begin
    select USER_ID from SYS_SESSION_USER into :U;
    select RESULT from IS_USER_ADMIN(:U) into :ADM;
    if (coalesce(ADM, 0) <> 1) then
        exception RAISE$ERROR 'backupadminonly';
end^

/* The account and target of the database backups, for an administrator of this session;
   anyone else is refused. */
create procedure SDL_BACKUP_ACCOUNT_GET
returns (SDL_USER varchar(63), SDL_PASS varchar(63), BU_PATH varchar(1000))
as
begin
    execute procedure SDL_DEMAND_ADMIN;
    for select SDL_USER, SDL_PASS, BU_PATH from SDL_SERVICE_OPTIONS where ID = 1 into :SDL_USER, :SDL_PASS, :BU_PATH do
        suspend;
end^

create procedure SDL_BACKUP_ACCOUNT_SET (USER_ varchar(63), PASS varchar(63))
as
begin
    execute procedure SDL_DEMAND_ADMIN;
    update or insert into SDL_SERVICE_OPTIONS (ID, SDL_USER, SDL_PASS) values (1, :USER_, :PASS) matching (ID);
end^

create procedure SDL_BACKUP_PATH_SET (BU_PATH varchar(1000))
as
begin
    execute procedure SDL_DEMAND_ADMIN;
    update or insert into SDL_SERVICE_OPTIONS (ID, BU_PATH) values (1, :BU_PATH) matching (ID);
end^
set term ; ^
commit;

/* How often the main window asks for its workstation's messages, in seconds. */
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CHECK_JOR_MESS_TIMEOUT', '10', 'seconds between polls of workstation messages');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_CLIENT_BIRTHDAY', '0', '1 shows the birthdays of today when the back office opens');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HTML_EDITOR', null, 'program that opens a help page for editing');
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UPLOYAL_LOG_THREAD', '0', '1 logs the loyalty cheque sender') matching (NAME);
commit;

/* The data exports of the main menu: a stored select written into one DBF file. */
create table USER_EXPORT (
    ID D_ID not null constraint PK_USER_EXPORT primary key,
    SELECT_SQL D_TEXT,
    CAPTION varchar(250),
    DEFAULT_FILE_NAME varchar(250),
    ASK_FILE_NAME smallint default 1
);
create sequence GEN_USER_EXPORT_ID;
create table USER_EXPORT_PARAMS (
    ID D_ID not null constraint PK_USER_EXPORT_PARAMS primary key,
    EXPORT_ID D_ID not null constraint FK_USER_EXPORT_PARAMS_EXP references USER_EXPORT (ID) on update cascade on delete cascade,
    NAME varchar(31) not null,
    ORDER_IDX smallint,
    DISPLAY_NAME varchar(63),
    PARAM_TYPE smallint,
    IS_ASK_USER smallint default 1,
    DEFAULT_SOURCE varchar(255)
);
create sequence GEN_USER_EXPORT_PARAMS_ID;
commit;

create table TMP_MAIN_WINDOW_TEXTS (
    KIND char(1) not null,
    LNG_ID integer not null,
    NAME varchar(100) not null,
    CAPTION varchar(1000)
);
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgDocuments', 'Документи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgDocuments', 'Documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_SHIFTS', 'Зміни');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_SHIFTS', 'Shifts');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CHECKS', 'Чеки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CHECKS', 'Cheques');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_RESERVATION', 'Бронювання столів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_RESERVATION', 'Table reservations');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CALL_CENTER', 'Кол-центр');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CALL_CENTER', 'Call centre');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CASH', 'Касові документи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CASH', 'Cash documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_BANK', 'Банківські документи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_BANK', 'Bank documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CARD', 'Документи по картках');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CARD', 'Card documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_BONUS', 'Бонусні документи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_BONUS', 'Bonus documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CERTIFICATES', 'Документи сертифікатів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CERTIFICATES', 'Certificate documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_SUPPLIER_REQUEST', 'Заявки постачальникам');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_SUPPLIER_REQUEST', 'Supplier requests');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_PAYROLL', 'Відомості зарплати');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_PAYROLL', 'Payroll');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_COMPL_CERT', 'Акти виконаних робіт');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_COMPL_CERT', 'Completion certificates');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_BILL_IN', 'Прибуткові накладні');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_BILL_IN', 'Incoming bills');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_BILL_OUT', 'Видаткові накладні');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_BILL_OUT', 'Outgoing bills');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_WRITE_OFF', 'Списання');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_WRITE_OFF', 'Write-offs');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_GOODS_MOVE', 'Переміщення');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_GOODS_MOVE', 'Goods moves');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_PROD', 'Виробництво');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_PROD', 'Production');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_PROCESSING', 'Переробка');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_PROCESSING', 'Processing');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_INVENTORY_ACT', 'Акти інвентаризації');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_INVENTORY_ACT', 'Inventory acts');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acCHECKBOARD', 'Шахматка номерів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acCHECKBOARD', 'Room chessboard');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_HT_RESERVATION', 'Бронювання номерів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_HT_RESERVATION', 'Hotel reservations');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_HT_CHECKS', 'Чеки готелю');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_HT_CHECKS', 'Hotel cheques');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_TIMESHEET', 'Табель');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_TIMESHEET', 'Timesheet');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_INVOICES', 'Рахунки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_INVOICES', 'Invoices');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CONTRACTS', 'Договори');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CONTRACTS', 'Contracts');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_FT_SCHEDULER', 'Розклад тренувань');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_FT_SCHEDULER', 'Training schedule');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_FT_CHECKS', 'Чеки фітнесу');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_FT_CHECKS', 'Fitness cheques');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_JOB_SCHEDULER', 'Планувальник робіт');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_JOB_SCHEDULER', 'Job scheduler');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_JOB', 'Роботи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_JOB', 'Jobs');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_ORG_CHRONICS_SCHEDULER', 'Планувальник контактів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_ORG_CHRONICS_SCHEDULER', 'Contact scheduler');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_ORG_CHRONICS', 'Хроніка контактів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_ORG_CHRONICS', 'Contact chronicle');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_TS_SCHEDULER', 'Журнал часових слотів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_TS_SCHEDULER', 'Time-slot journal');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acTS_SCHEDULER', 'Часові слоти');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acTS_SCHEDULER', 'Time slots');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_REQUESTS', 'Заявки на обслуговування');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_REQUESTS', 'Service requests');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_SLA', 'Журнал SLA');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_SLA', 'SLA journal');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_TASK', 'Завдання');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_TASK', 'Tasks');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportTaxServiceResultOfDay', 'Підсумки дня для податкової');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportTaxServiceResultOfDay', 'Day results for the tax service');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_CLEANING', 'Журнал прибирань');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_CLEANING', 'Cleaning journal');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_DEMO', 'Демо-журнал');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_DEMO', 'Demo journal');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgDictionaries', 'Довідники');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgDictionaries', 'Catalogues');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_GOODS', 'Товари');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_GOODS', 'Goods');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_COST_CARDS', 'Калькуляційні картки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_COST_CARDS', 'Cost cards');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ORG', 'Організації');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ORG', 'Organisations');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_JOB_TITLE', 'Посади');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_JOB_TITLE', 'Job titles');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_EMPLOYEE', 'Працівники');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_EMPLOYEE', 'Employees');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_SUBDIVISION', 'Підрозділи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_SUBDIVISION', 'Subdivisions');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_UNIT', 'Одиниці виміру');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_UNIT', 'Units');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_CLIENT', 'Клієнти');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_CLIENT', 'Clients');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_PRICE_LIST', 'Прайс-лист');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_PRICE_LIST', 'Price list');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_TABLES', 'Столи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_TABLES', 'Tables');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_SALES', 'Знижки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_SALES', 'Discounts');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_IO_ITEMS', 'Статті доходів і витрат');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_IO_ITEMS', 'Income and expense items');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_MODIFIER', 'Модифікатори');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_MODIFIER', 'Modifiers');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ADV_SOURCE', 'Джерела реклами');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ADV_SOURCE', 'Advertising sources');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_RESERV_GUARANTS', 'Гарантії бронювання');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_RESERV_GUARANTS', 'Reservation guarantees');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_LNG', 'Мови товарів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_LNG', 'Languages of goods');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_CLIENT_STATUS', 'Статуси клієнтів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_CLIENT_STATUS', 'Client statuses');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_VISIT', 'Мети візиту');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_VISIT', 'Visit purposes');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_REFUSE_REASON', 'Причини відмов');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_REFUSE_REASON', 'Refusal reasons');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ADDRESS', 'Адреси');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ADDRESS', 'Addresses');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ROOM_FEAT', 'Особливості номерів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ROOM_FEAT', 'Room features');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ROOM_CAT', 'Категорії номерів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ROOM_CAT', 'Room categories');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_TARIFF_PLAN', 'Тарифні плани');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_TARIFF_PLAN', 'Tariff plans');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_TYPE_PRICE', 'Типи цін');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_TYPE_PRICE', 'Price types');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_PRICE_TYPE_RULES', 'Правила типів цін');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_PRICE_TYPE_RULES', 'Price type rules');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_FLOOR', 'Поверхи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_FLOOR', 'Floors');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ROOMS_FUND', 'Номерний фонд');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ROOMS_FUND', 'Room fund');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ADDITIONAL_FEATURES', 'Додаткові ознаки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ADDITIONAL_FEATURES', 'Additional features');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_ROOMS', 'Приміщення і місця');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_ROOMS', 'Rooms and places');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_FT_PACK', 'Фітнес-пакети');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_FT_PACK', 'Fitness packs');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_SLA', 'Договори SLA');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_SLA', 'SLA contracts');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_DOCUMENTS', 'Документи');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_DOCUMENTS', 'Documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_TASK', 'Види завдань');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_TASK', 'Task types');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_GOODS_EXPARAMS_LIST', 'Параметри товарів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_GOODS_EXPARAMS_LIST', 'Goods parameters');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_TAX_SERVICE_UNITS', 'Одиниці податкової');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_TAX_SERVICE_UNITS', 'Tax service units');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_GOODS_CLASSIFIER_DK', 'Класифікатор ДК');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_GOODS_CLASSIFIER_DK', 'Goods classifier DK');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_GOODS_UKTZED', 'Коди УКТЗЕД');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_GOODS_UKTZED', 'UKTZED codes');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_COOK_STATUSES', 'Статуси кухні');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_COOK_STATUSES', 'Cook statuses');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_CLEANING', 'Види прибирань');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_CLEANING', 'Cleaning kinds');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_CERTIFICATES', 'Сертифікати');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_CERTIFICATES', 'Certificates');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_DEMO', 'Демо-довідник');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDIC_SCALES', 'Ваги');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_SCALES', 'Scales');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDIC_DEMO', 'Demo catalogue');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgReports', 'Звіти');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgReports', 'Reports');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acREP_REPORTS', 'Звіти');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acREP_REPORTS', 'Reports');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgDataCommunication', 'Обмін даними');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgDataCommunication', 'Data exchange');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acmPOSexim', 'Обмін з мобільними касами');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acmPOSexim', 'Mobile POS exchange');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acOmnitecCardCreate', 'Акт карток замків');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acOmnitecCardCreate', 'Door-lock card act');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acScalesExport', 'Вивантаження у ваги');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acScalesExport', 'Export into scales');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgExportData', 'Експорт даних');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgExportData', 'Data export');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportCustomize', 'Налаштування експорту');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportCustomize', 'Customise exports');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'miUserFunctions', 'Функції користувача');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'miUserFunctions', 'User functions');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'miUserImport', 'Імпорт користувача');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'miUserImport', 'User imports');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'miUserExport', 'Експорт користувача');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'miUserExport', 'User exports');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'miServer_PPD', 'Сервер ППД');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'miServer_PPD', 'PPD server');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acPPD_Server_SendGreenList', 'Надіслати зелений список');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acPPD_Server_SendGreenList', 'Send the green list');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acPPR_SERVER_GetGreenList', 'Отримати зелений список');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acPPR_SERVER_GetGreenList', 'Get the green list');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acPPR_SERVER_SendGoods', 'Надіслати товари');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acPPR_SERVER_SendGoods', 'Send goods');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acPPR_SERVER_GetChecks', 'Отримати чеки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acPPR_SERVER_GetChecks', 'Get cheques');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acSHOW_PPD_LOG_DATES', 'Дати імпорту чеків');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acSHOW_PPD_LOG_DATES', 'Cheque import dates');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'miExportImport1C', 'Обмін з 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'miExportImport1C', '1C exchange');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acImportGoodsFrom1C', 'Імпорт товарів з 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acImportGoodsFrom1C', 'Import goods from 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acImportPriceListFrom1C', 'Імпорт прайс-листа з 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acImportPriceListFrom1C', 'Import the price list from 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acImportCostCardFrom1C', 'Імпорт калькуляцій з 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acImportCostCardFrom1C', 'Import cost cards from 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acImportContragentsFrom1C', 'Імпорт контрагентів з 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acImportContragentsFrom1C', 'Import counterparties from 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportChecksTo1C', 'Експорт чеків у 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportChecksTo1C', 'Export cheques to 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportSalesTo1C', 'Експорт продажів у 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportSalesTo1C', 'Export sales to 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportSalesByFiscalGroupTo1C', 'Експорт продажів за фіскальними групами у 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportSalesByFiscalGroupTo1C', 'Export sales by fiscal group to 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportHotelChecks', 'Експорт чеків готелю у 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportHotelChecks', 'Export hotel cheques to 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExportBillInTo1C', 'Експорт прибуткових накладних у 1С');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExportBillInTo1C', 'Export incoming bills to 1C');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acImportEx', 'Імпорт з таблиці');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acImportEx', 'Import from a table');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgWorkWithDocuments', 'Робота з документами');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgWorkWithDocuments', 'Work with documents');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDocsDownAllByPeriod', 'Розпровести документи за період');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDocsDownAllByPeriod', 'Unpost all documents of a period');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDocsUpAllByPeriod', 'Провести документи за період');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDocsUpAllByPeriod', 'Post all documents of a period');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acDocsReupAllByPeriod', 'Перепровести документи за період');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acDocsReupAllByPeriod', 'Repost all documents of a period');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acClosePeriod', 'Закрити період');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acClosePeriod', 'Close the period');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgServise', 'Сервіс');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgServise', 'Service');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acSEC_USERS', 'Користувачі');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acSEC_USERS', 'Users');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acSEC_GROUPS', 'Групи користувачів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acSEC_GROUPS', 'User groups');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acSEC_MENU_MODES', 'Режими меню');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acSEC_MENU_MODES', 'Menu modes');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acSEC_WORKSTATIONS', 'Робочі місця');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acSEC_WORKSTATIONS', 'Workstations');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acCHANGE_PWD', 'Змінити пароль');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acCHANGE_PWD', 'Change password');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acJOR_SERVICE_SCHEDULER', 'Планувальник служби');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acJOR_SERVICE_SCHEDULER', 'Service scheduler');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acAndroidService', 'Мобільний сервер');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acAndroidService', 'Mobile back end');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acAndroidService2', 'Мобільний сервер (новий)');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acAndroidService2', 'Mobile back end (new)');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acReplicationService', 'Служба реплікації');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acReplicationService', 'Replication service');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acTourniquetService', 'Служба турнікетів');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acTourniquetService', 'Access-control service');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acUployalLog', 'Журнал обміну лояльності');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acUployalLog', 'Loyalty exchange log');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acBackUp', 'Резервна копія бази');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acBackUp', 'Database backup');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgOptions', 'Налаштування');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgOptions', 'Options');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGlobalOptions', 'Загальні налаштування');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGlobalOptions', 'Global options');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acUserOptions', 'Налаштування користувача');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acUserOptions', 'User options');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acComputerOptions', 'Налаштування робочого місця');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acComputerOptions', 'Workstation options');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acLNG_LANGUAGES', 'Мови');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acLNG_LANGUAGES', 'Languages');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToShopTB', 'Магазин');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToShopTB', 'Shop');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToRestTB', 'Ресторан');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToRestTB', 'Restaurant');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToFitnessTB', 'Фітнес');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToFitnessTB', 'Fitness');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgWindow', 'Вікно');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgWindow', 'Window');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acCascade', 'Каскадом');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acCascade', 'Cascade');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acTileHirizontally', 'Горизонтально');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acTileHirizontally', 'Tile horizontally');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acTileVertically', 'Вертикально');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acTileVertically', 'Tile vertically');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acMinimizeAll', 'Згорнути всі');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acMinimizeAll', 'Minimise all');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acArrangeAll', 'Упорядкувати значки');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acArrangeAll', 'Arrange icons');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acCloseAll', 'Закрити всі');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acCloseAll', 'Close all');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'mgHelp', 'Довідка');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'mgHelp', 'Help');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acHelp', 'Довідка');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acHelp', 'Help');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acAbout', 'Про програму');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acAbout', 'About');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acLogout', 'Вийти з облікового запису');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acLogout', 'Log out');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToRest', 'Ресторан');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToRest', 'Restaurant');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToShop', 'Магазин');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToShop', 'Shop');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acGoToFitness', 'Фітнес');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acGoToFitness', 'Fitness');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acExit', 'Вихід');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acExit', 'Exit');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 1, 'acMenuModes', 'Режими меню');
insert into TMP_MAIN_WINDOW_TEXTS values ('I', 2, 'acMenuModes', 'Menu modes');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'bufailed', 'Резервну копію не створено');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'bufailed', 'The backup has failed');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'backupadminonly', 'Обліковий запис резервного копіювання доступний лише адміністраторам');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'backupadminonly', 'Only administrators may use the backup account');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'updatebadsignature', 'Файл оновлення "%s" не пройшов перевірку підпису; оновлення не встановлено');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'updatebadsignature', 'The update file "%s" failed its signature check; nothing was installed');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'updatebadarchive', 'Архів оновлення "%s" містить недопустимий шлях');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'updatebadarchive', 'The update archive "%s" holds a path outside its folder');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'dbgeneratederrors', 'Віддалену базу даних не створено: помилки записано у файл');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'dbgeneratederrors', 'The remote database was not made: the errors are in the file');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 1, 'tbnotbuilt', 'Це вікно ще не доступне');
insert into TMP_MAIN_WINDOW_TEXTS values ('M', 2, 'tbnotbuilt', 'This window is not available yet');
commit;
