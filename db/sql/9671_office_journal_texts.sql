/* The texts of the cleaning journal, the timesheet, the tasks, the service requests and
   the SLA contracts, of their editors and their grids. */
set term ^ ;
/* The keys every grid of these journals has. */
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('miAssignEmployee', 'Призначити відповідального', 'Assign the responsible');
execute procedure LNG_MESSAGE_SET('miChangeStatus', 'Змінити статус', 'Change the status');

/* The cleaning journal. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING', 'fJOR_CLEANING', 'Журнал прибирань', 'Cleaning journal');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_EDITOR', 'fJOR_CLEANING_EDITOR', 'Прибирання', 'Cleaning');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_DT_EDITOR', 'fJOR_CLEANING_DT_EDITOR', 'Рядок прибирання', 'Cleaning line');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_DT_EDITOR', 'lROOM_ID', 'Номер', 'Room');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_DT_EDITOR', 'lCLEANING_ID', 'Вид прибирання', 'Kind of cleaning');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CLEANING_DT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'ROOM_NAME', 'Номер', 'Room');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'CLEANING_NAME', 'Вид прибирання', 'Kind of cleaning');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'ROOM_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CLEANING', 'frDetail', 'CLEANING_ID', null, null);

/* The timesheet. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET', 'fJOR_TIMESHEET', 'Табель', 'Timesheet');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'fJOR_TIMESHEET_EDITOR', 'Рядок табеля', 'Timesheet row');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'lENTER_TIME', 'Прийшов', 'Entered');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'lEXIT_TIME', 'Пішов', 'Left');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'btENTER_TIME_NOW', 'Зараз', 'Now');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'btENTER_TIME_TODAY', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'btEXIT_TIME_NOW', 'Зараз', 'Now');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_EDITOR', 'btEXIT_TIME_TODAY', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'fJOR_TIMESHEET_FILTER_EDITOR', 'Фільтр табеля', 'Timesheet filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'lEXIT', 'Пішов з', 'Left from');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'lENTER', 'Прийшов до', 'Entered to');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TIMESHEET_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'ENTER_TIME', 'Прийшов', 'Entered');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'EXIT_TIME', 'Пішов', 'Left');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TIMESHEET', 'frMaster', 'SUBDIVISION_ID', null, null);

/* The tasks. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK', 'fJOR_TASK', 'Завдання', 'Tasks');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_EDITOR', 'fJOR_TASK_EDITOR', 'Завдання', 'Task');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_EDITOR', 'lTASK_ID', 'Завдання', 'Task');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'fJOR_TASK_FILTER_EDITOR', 'Фільтр завдань', 'Tasks filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'lDate', 'Період', 'Period');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'lTASK_ID', 'Завдання', 'Task');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_TASK_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'TASK_NAME', 'Завдання', 'Task');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'EMPLOYEE_NAME', 'Співробітник', 'Employee');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'TASK_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_TASK', 'frMaster', 'SUBDIVISION_ID', null, null);

/* Service requests. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS', 'fJOR_REQUESTS', 'Заявки на обслуговування', 'Service requests');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'fJOR_REQUESTS_EDITOR', 'Заявка на обслуговування', 'Service request');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lORG_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lORG_EMPLOYEE_ID', 'Контактна особа', 'Contact person');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lSLA_ID', 'Договір SLA', 'SLA contract');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lEMPLOYEE_ID', 'Відповідальний', 'Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lSTATUS_ID', 'Статус', 'Status');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_EDITOR', 'lMEMO', 'Текст заявки', 'Text');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_WORK_EDITOR', 'fJOR_REQUESTS_WORK_EDITOR', 'Робота над заявкою', 'Work on the request');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_WORK_EDITOR', 'lEMPLOYEE_ID', 'Відповідальний', 'Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_WORK_EDITOR', 'lSTATUS_ID', 'Статус', 'Status');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_WORK_EDITOR', 'lMEMO', 'Примітка', 'Note');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_FILTER_EDITOR', 'fJOR_REQUESTS_FILTER_EDITOR', 'Фільтр заявок', 'Requests filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_FILTER_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_FILTER_EDITOR', 'lDate', 'Період', 'Period');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Відповідальний', 'Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_REQUESTS_FILTER_EDITOR', 'lSTATUS_ID', 'Статус до', 'Status up to');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'ORG_NAME', 'Організація', 'Organisation');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'ORG_EMPLOYEE_NAME', 'Контактна особа', 'Contact person');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'SLA_NAME', 'Договір SLA', 'SLA contract');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'EMPLOYEE_NAME', 'Відповідальний', 'Responsible');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'STATUS_NAME', 'Статус', 'Status');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'MEMO', 'Текст', 'Text');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'ORG_EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'SLA_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frMaster', 'STATUS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'DATE_TIME', 'Коли', 'When');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'EMPLOYEE_NAME', 'Хто', 'Who');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'MEMO', 'Запис', 'Entry');
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_REQUESTS', 'frDetail', 'EMPLOYEE_ID', null, null);

/* SLA contracts and service levels. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA', 'fJOR_SLA', 'Журнал SLA', 'SLA journal');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA', 'acPayCash', 'Оплатити готівкою', 'Pay in cash');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA', 'acPayBank', 'Оплатити через банк', 'Pay through the bank');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA_EDITOR', 'fJOR_SLA_EDITOR', 'Договір SLA', 'SLA contract');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA_EDITOR', 'lORG_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA_EDITOR', 'lSLA_ID', 'Рівень обслуговування', 'Service level');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA_EDITOR', 'lDATE_TO', 'Діє до', 'Valid to');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SLA_EDITOR', 'lSUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'ORG_NAME', 'Організація', 'Organisation');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'SLA_NAME', 'Рівень обслуговування', 'Service level');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'DATE_TO', 'Діє до', 'Valid to');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'REST_SUM', 'Залишок до оплати', 'Rest to pay');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'SLA_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SLA', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_TEXT_ITEMS_SET('fDIC_SLA', 'fDIC_SLA', 'Рівні обслуговування SLA', 'SLA service levels');
execute procedure LNG_COLUMN_SET('fDIC_SLA', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_SET('fDIC_SLA', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fDIC_SLA', 'frMaster', 'GRP_ID', null, null);
commit;

