/* The texts of the time-slot planner, the booking editor and its payment dialog. */
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'fTS_SCHEDULER', 'Часові слоти', 'Time slots');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acAdd', 'Нове бронювання', 'New booking');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acEdit', 'Відкрити бронювання', 'Open the booking');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acDel', 'Видалити бронювання', 'Delete the booking');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acRefresh', 'Оновити', 'Refresh');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acToday', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acGoToDate', 'Перейти до дати...', 'Go to date...');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acColor', 'Інший колір...', 'Other colour...');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'miColorNone', 'Без кольору', 'None');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'miColor', 'Колір', 'Colour');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER', 'acClose', 'Закрити', 'Close');

execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'fTS_SCHEDULER_EDITOR', 'Бронювання часу', 'Time-slot booking');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lTIME_STOP', 'Кінець', 'Finish');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lROOM_ID', 'Приміщення', 'Room');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lPLACE_ID', 'Місце', 'Place');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lPRICE_LIST_ID', 'Послуга', 'Service');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'gClient', 'Клієнт', 'Client');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btSearch', 'Пошук', 'Search');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btCardSearch', 'Картка', 'Card');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'rgSTATUS', 'Стан', 'State',
    'Підготовка' || ascii_char(13) || ascii_char(10) || 'Бронювання' || ascii_char(13) || ascii_char(10) || 'Закрито' || ascii_char(13) || ascii_char(10),
    'Preparation' || ascii_char(13) || ascii_char(10) || 'Reservation' || ascii_char(13) || ascii_char(10) || 'ClosedEvent' || ascii_char(13) || ascii_char(10));
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'lDESCR', 'Примітка', 'Note');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btAutoPay', 'Сплатити все', 'AutoPay');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btPay', 'Сплатити рахунок', 'Pay Cheque');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btPrint', 'Друк', 'Print');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_ITEMS_SET('fTS_SCHEDULER_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'ID', 'Код рахунку', 'Cheque code');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DOC_STATE', 'Стан', 'State');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DOC_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'PAID_SUM', 'Сплачено', 'Paid');
execute procedure LNG_COLUMN_TITLE_SET('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'REST_SUM', 'До сплати', 'To pay');

execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'fTS_VAR_PAY', 'Оплата бронювання', 'Booking payment');
execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'lSum', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'lPayType', 'Вид оплати', 'Pay type');
execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'cbPayType', null, null,
    'Готівка' || ascii_char(13) || ascii_char(10) || 'Картка' || ascii_char(13) || ascii_char(10) || 'Банк' || ascii_char(13) || ascii_char(10) || 'Бонуси' || ascii_char(13) || ascii_char(10),
    'Cash' || ascii_char(13) || ascii_char(10) || 'Card' || ascii_char(13) || ascii_char(10) || 'Bank' || ascii_char(13) || ascii_char(10) || 'Bonus' || ascii_char(13) || ascii_char(10));
execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_ITEMS_SET('fTS_VAR_PAY', 'btCancel', 'Скасувати', 'Cancel');

execute procedure LNG_MESSAGE_SET('noserviseinroom', 'На цьому місці не продається жодна послуга: додайте послугу приміщенню',
    'No service is sold on this place: add a service to the room');
execute procedure LNG_MESSAGE_SET('tsannullconfirm', 'Бронювання вже сплачене. Анулювати його?',
    'The booking has been paid for. Annul it?');
execute procedure LNG_MESSAGE_SET('tscloseeventconfirm', 'Закрити бронювання? Після цього його не можна змінити.',
    'Close the booking? It cannot be changed afterwards.');
execute procedure LNG_MESSAGE_SET('notpaidtschecks', 'Рахунок бронювання сплачено не повністю. Закрити все одно?',
    'The booking''s cheque is not fully paid. Close it anyway?');
execute procedure LNG_MESSAGE_SET('tsbookingclosed', 'Бронювання закрите і не може бути змінене',
    'The booking is closed and cannot be changed');
execute procedure LNG_MESSAGE_SET('tswrongpaysum', 'Сума оплати більша за борг рахунку або за залишок документа оплати',
    'The payment is more than the cheque still lacks or than the pay document has left');
execute procedure LNG_MESSAGE_SET('tsgotodate', 'Дата', 'Date');
execute procedure LNG_MESSAGE_SET('tsdocsum', 'Сума', 'Sum');
execute procedure LNG_MESSAGE_SET('tsrestsum', 'До сплати', 'To pay');
execute procedure LNG_MESSAGE_SET('tscheque', 'Рахунок', 'Cheque');
commit;
