/* The texts of the guest's restaurant cheques on the reservation line editor, of the hotel
   cheques journal and of the completion certificates, and their messages. */
execute procedure LNG_MESSAGE_SET('chrangeerr', 'Зараз гість не проживає: чек на проживання можна відкрити лише в дні проживання.', 'The guest is not staying now: a cheque on the stay can be opened only within the stay.');
execute procedure LNG_MESSAGE_SET('htfrontconf', 'Зміни в бронюванні буде збережено. Продовжити?', 'The changes of the reservation will be saved. Go on?');
execute procedure LNG_MESSAGE_SET('getcheckdate', 'Дата і час бронювання столу', 'Date and time of the table reservation');
execute procedure LNG_MESSAGE_SET('htreservnoaccom', 'У проживання немає номера: немає днів, на які бронювати стіл.', 'The stay has no room: there are no days to book a table for.');
execute procedure LNG_MESSAGE_SET('actexists', 'Для цього чека вже є акт виконаних робіт', 'This cheque already has a completion certificate');
execute procedure LNG_MESSAGE_SET('notexistschaccom', 'Для цього чека інша робоча станція вже створила акт виконаних робіт', 'Another workstation has already made a completion certificate for this cheque');
execute procedure LNG_MESSAGE_SET('complfromhtcheck', 'За готельним чеком', 'By hotel cheque');
execute procedure LNG_MESSAGE_SET('wrongperiod', 'Кінець періоду раніше за його початок.', 'The period ends before it begins.');

execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'bbtNew', 'Новий чек', 'New cheque');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btFront', 'Замовлення', 'Order');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btPayFront', 'Оплата', 'Payment');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'bbtTransfer', 'Передати', 'Transfer');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btShifts', 'Зміни', 'Shifts');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'btAddReserv', 'Забронювати стіл', 'Book a table');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'bbtAddServise', 'Бронювання часу', 'Time booking');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acAddCompCert', 'Новий акт виконаних робіт', 'New completion certificate');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'acGoComplCert', 'Акти виконаних робіт', 'Completion certificates');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'miCompCert', 'Акт виконаних робіт', 'Completion certificate');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DOC_STATE', 'Закрито', 'Closed');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DOC_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'EMPLOYEE', 'Офіціант', 'Waiter');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'SUBDIVISION', 'Підрозділ',
    'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'IS_RESERV', 'Бронювання',
    'Reservation');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'CLIENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS', 'RESERV_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'GOODS_NAME', 'Страва', 'Dish');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'ORDER_TIME', 'Замовлено',
    'Ordered');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'REFUSE_TIME', 'Відмова',
    'Refused');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frJOR_CHECKS_DT', 'GOODS_ID', null, null);

execute procedure LNG_MESSAGE_SET('otherunpayedcheques', 'Інші несплачені чеки', 'Other Unpayed Cheques');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frUNPAYS_OTHER_SERV', 'NUM', 'Чек ресторану',
    'Restaurant cheque');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frUNPAYS_OTHER_SERV', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frUNPAYS_OTHER_SERV', 'SUM_', 'До сплати', 'To pay');
execute procedure LNG_COLUMN_SET('fJOR_HT_RESERVATION_DT_EDITOR', 'frUNPAYS_OTHER_SERV', 'ID', null, null);
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS', 'fJOR_HT_CHECKS', 'Готельні чеки', 'Hotel cheques');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS', 'miCompCert', 'Акт виконаних робіт', 'Completion certificate');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS', 'miAddComplCert', 'Новий акт виконаних робіт', 'New completion certificate');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS', 'miGoComplCert', 'Акти виконаних робіт чека', 'Certificates of the cheque');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'SUMM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'PAYER_NAME', 'Платник', 'Payer');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'GUEST', 'Гість', 'Guest');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'RESERVATION_NUM', 'Бронювання', 'Reservation');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'SUBDIVISION', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'IS_FISCAL', 'Фіскальний', 'Fiscal');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'IS_RESERVATION_HID', 'Передоплата', 'Prepayment');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'COMPL_CERT_NUM', 'Акт', 'Certificate');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'PAYER_TYPE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'PAYER_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frMaster', 'SPD_HID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'SERVICE_NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'CATEGORY_NAME', 'Категорія', 'Category');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'BASE_SUM', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'DISC_SUM', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'TOURIST_SUM', 'Туристичний збір', 'Tourist fee');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'CHECK_NUM', 'Чек ресторану', 'Restaurant cheque');
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'ACCOM_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'CHECK_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_HT_CHECKS', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'fJOR_HT_CHECKS_EDITOR', 'Готельний чек', 'Hotel cheque');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'lPayer', 'Платник', 'Payer');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_EDITOR', 'lSPD', 'Продавець', 'Seller');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_FILTER_EDITOR', 'lNUM', 'Номер', 'Num');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_FILTER_EDITOR', 'lPAYER_TYPE', 'Тип платника', 'Payer type');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_FILTER_EDITOR', 'lPAYER', 'Платник', 'Payer');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_HT_CHECKS_FILTER_EDITOR', 'cbPAYER_TYPE', null, null, 'Усі->null
Організація->0
Працівник->1
Клієнт->2', 'all->null
org->0
employee->1
client->2');

execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT', 'fJOR_COMPL_CERT', 'Акти виконаних робіт', 'Completion certificates');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT', 'miPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT', 'acPayCash', 'Готівкою', 'Cash');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT', 'acPayBank', 'Через банк', 'Bank');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'DOC_TYPE_ID', 'Вихідний', 'Out');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'CONTRAGENT', 'Контрагент', 'Counterparty');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'REST_SUM', 'До сплати', 'To pay');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'HT_CHECK_NUM', 'Готельний чек', 'Hotel cheque');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'CONTRAGENT_TYPE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'CONTRAGENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'ADD_ORG_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'RECV_EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'IS_RETURN', 'Повернення', 'Return');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frMaster', 'HT_CHECK_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'GOODS_NAME', 'Послуга', 'Service');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_COMPL_CERT', 'frDetail', 'UNIT_ID', null, null);
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'fJOR_COMPL_CERT_EDITOR', 'Акт виконаних робіт', 'Completion certificate');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lNumEx', 'Зовнішній номер', 'External number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'rgDocType', 'Вид', 'Kind', 'Вхідний
Вихідний', 'In
Out');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lContragent', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'edContragentType', null, null, 'Організація
Працівник
Клієнт', 'Org
Employee
Client');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lAddOrg', 'Організація замовника', 'Customer''s organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lAddOrg1', 'Організація виконавця', 'Performer''s organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lRECV_EMPLOYEE_ID', 'Прийняв', 'Received by');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'cbIS_RETURN', 'Повернення', 'Return');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'fJOR_COMPL_CERT_DT_EDITOR', 'Рядок акта', 'Certificate line');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lGOODS_ID', 'Послуга', 'Service');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_DT_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lDOC_TYPE_ID', 'Вид', 'Kind');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lCONTRAGENT_TYPE', 'Тип контрагента', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lCONTRAGENT_ID', 'Контрагент', 'Counterparty');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'lADD_ORG_ID', 'Додаткова організація', 'Additional organisation');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'edDOC_TYPE_ID', null, null, 'Усі->null
Вхідні->0
Вихідні->1', 'All->null
In->0
Out->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_COMPL_CERT_FILTER_EDITOR', 'edCONTRAGENT_TYPE', null, null, 'Усі->null
Організація->0
Працівник->1
Клієнт->2', 'All->null
Org->0
Employee->1
Client->2');
commit;
