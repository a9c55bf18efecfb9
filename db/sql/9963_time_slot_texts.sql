/* The texts of the time-slot planner, the booking editor and its payment dialog. */
set term ^ ;
create procedure TMP_TS_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000),
    UK_ITEMS varchar(1000) = null, EN_ITEMS varchar(1000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_TS_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_TS_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'fTS_SCHEDULER', 'Часові слоти', 'Time slots');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acAdd', 'Нове бронювання', 'New booking');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acEdit', 'Відкрити бронювання', 'Open the booking');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acDel', 'Видалити бронювання', 'Delete the booking');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acRefresh', 'Оновити', 'Refresh');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acToday', 'Сьогодні', 'Today');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acGoToDate', 'Перейти до дати...', 'Go to date...');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acColor', 'Інший колір...', 'Other colour...');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'miColorNone', 'Без кольору', 'None');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'miColor', 'Колір', 'Colour');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER', 'acClose', 'Закрити', 'Close');

execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'fTS_SCHEDULER_EDITOR', 'Бронювання часу', 'Time-slot booking');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lTIME_STOP', 'Кінець', 'Finish');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lROOM_ID', 'Приміщення', 'Room');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lPLACE_ID', 'Місце', 'Place');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lPRICE_LIST_ID', 'Послуга', 'Service');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'gClient', 'Клієнт', 'Client');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btSearch', 'Пошук', 'Search');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btCardSearch', 'Картка', 'Card');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btClear', 'Очистити', 'Clear');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'rgSTATUS', 'Стан', 'State',
    'Підготовка' || ascii_char(13) || ascii_char(10) || 'Бронювання' || ascii_char(13) || ascii_char(10) || 'Закрито' || ascii_char(13) || ascii_char(10),
    'Preparation' || ascii_char(13) || ascii_char(10) || 'Reservation' || ascii_char(13) || ascii_char(10) || 'ClosedEvent' || ascii_char(13) || ascii_char(10));
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'lDESCR', 'Примітка', 'Note');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btAutoPay', 'Сплатити все', 'AutoPay');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btPay', 'Сплатити рахунок', 'Pay Cheque');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btPrint', 'Друк', 'Print');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_TS_TEXT('fTS_SCHEDULER_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'ID', 'Код рахунку', 'Cheque code');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DOC_STATE', 'Стан', 'State');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'PAID_SUM', 'Сплачено', 'Paid');
execute procedure TMP_TS_COLUMN('fTS_SCHEDULER_EDITOR', 'frJOR_CHECKS', 'REST_SUM', 'До сплати', 'To pay');

execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'fTS_VAR_PAY', 'Оплата бронювання', 'Booking payment');
execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'lSum', 'Сума', 'Sum');
execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'lPayType', 'Вид оплати', 'Pay type');
execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'cbPayType', null, null,
    'Готівка' || ascii_char(13) || ascii_char(10) || 'Картка' || ascii_char(13) || ascii_char(10) || 'Банк' || ascii_char(13) || ascii_char(10) || 'Бонуси' || ascii_char(13) || ascii_char(10),
    'Cash' || ascii_char(13) || ascii_char(10) || 'Card' || ascii_char(13) || ascii_char(10) || 'Bank' || ascii_char(13) || ascii_char(10) || 'Bonus' || ascii_char(13) || ascii_char(10));
execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_TS_TEXT('fTS_VAR_PAY', 'btCancel', 'Скасувати', 'Cancel');

execute procedure TMP_TS_MSG('noserviseinroom', 'На цьому місці не продається жодна послуга: додайте послугу приміщенню',
    'No service is sold on this place: add a service to the room');
execute procedure TMP_TS_MSG('tsannullconfirm', 'Бронювання вже сплачене. Анулювати його?',
    'The booking has been paid for. Annul it?');
execute procedure TMP_TS_MSG('tscloseeventconfirm', 'Закрити бронювання? Після цього його не можна змінити.',
    'Close the booking? It cannot be changed afterwards.');
execute procedure TMP_TS_MSG('notpaidtschecks', 'Рахунок бронювання сплачено не повністю. Закрити все одно?',
    'The booking''s cheque is not fully paid. Close it anyway?');
execute procedure TMP_TS_MSG('tsbookingclosed', 'Бронювання закрите і не може бути змінене',
    'The booking is closed and cannot be changed');
execute procedure TMP_TS_MSG('tswrongpaysum', 'Сума оплати більша за борг рахунку або за залишок документа оплати',
    'The payment is more than the cheque still lacks or than the pay document has left');
execute procedure TMP_TS_MSG('tsgotodate', 'Дата', 'Date');
execute procedure TMP_TS_MSG('tsdocsum', 'Сума', 'Sum');
execute procedure TMP_TS_MSG('tsrestsum', 'До сплати', 'To pay');
execute procedure TMP_TS_MSG('tscheque', 'Рахунок', 'Cheque');
commit;
drop procedure TMP_TS_TEXT;
drop procedure TMP_TS_COLUMN;
drop procedure TMP_TS_MSG;
commit;
