/* The texts of the fitness front window and of the visit desk. */
set term ^ ;
create procedure TMP_FT_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_FT_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, :UK, :VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, :EN, :VISIBLE) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_FT_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_FT_TEXT('fFT_FRONT', 'fFT_FRONT', 'Фітнес', 'Fitness');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acClient', 'Картка клієнта', 'Client card');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acVisit', 'Відвідування', 'Visits');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acChess', 'Розклад тренувань', 'Training schedule');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acSheduler', 'Журнал тренувань', 'Trainings journal');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acPaket', 'Абонементи', 'Packs');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acRooms', 'Зали і місця', 'Halls and places');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acReport', 'Звіти', 'Reports');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acTimeSheets', 'Табель', 'Timesheet');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acShifts', 'Зміни', 'Shifts');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acCasseOperaion', 'Касові документи', 'Cash documents');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acFiscalPrinters', 'Фіскальний реєстратор', 'Fiscal device');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acPayTerminals', 'Платіжні термінали', 'Payment terminals');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acBackOffice', 'Бек-офіс', 'Back office');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acRegCheck', 'Реєстрація чека', 'Cheque registration');
execute procedure TMP_FT_TEXT('fFT_FRONT', 'acClose', 'Вихід', 'Exit');

execute procedure TMP_FT_TEXT('fFT_VISIT', 'fFT_VISIT', 'Відвідування', 'Visits');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'gbClientData', 'Клієнт', 'Client');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lNAME', 'Ім''я', 'Name');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lSECNAME', 'По батькові', 'Second name');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lCodeName', 'Коротко', 'Short name');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btSearch', 'Знайти (F2)', 'Find (F2)');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btCardSearch', 'За карткою', 'By card');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btPhoneFind', 'За телефоном', 'By phone');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btClear', 'Очистити', 'Clear');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lPack', 'Абонемент', 'Pack');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lDates', 'Дати', 'Dates');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lTimes', 'Години', 'Hours');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lTrainAll', 'Тренувань усього', 'Trainings in all');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lTrainLeft', 'Залишилось', 'Left');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lStop', 'Зупинка', 'Stop');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lStopLimits', 'Зупинка, днів від і до', 'Stop days, from and to');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lSaldo', 'Баланс', 'Balance');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'clbDays', 'Дні тижня', 'Weekdays');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'tsGeneral', 'Тренування', 'Trainings');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'tsSales', 'Продажі', 'Sales');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'lDateFilt', 'День', 'Day');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acOpenChess', 'Розклад', 'Schedule');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acMarkVisit', 'Відмітити відвідування', 'Mark the visit');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acWriteUID', 'Видати браслет', 'Give a wristband');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acClearUID', 'Забрати браслет', 'Take the wristband');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acFindUID', 'Знайти за браслетом', 'Find by wristband');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acAddGoods', 'Видати послугу', 'Issue the service');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acGoToClientCard', 'Картка клієнта', 'Client card');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acEnter', 'Вхід', 'Entry');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'acExit', 'Вихід', 'Exit');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'bbtNew', 'Новий чек', 'New cheque');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btAddCheck', 'Попередній чек', 'Preliminary cheque');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btFront', 'Редагувати', 'Edit');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btPayFront', 'Оплата', 'Payment');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btAutoPay', 'Автооплата', 'Auto payment');
execute procedure TMP_FT_TEXT('fFT_VISIT', 'btShifts', 'Зміни', 'Shifts');
execute procedure TMP_FT_MSG('fAscLockKey', 'Номер ключа шафки', 'Locker key number');
execute procedure TMP_FT_MSG('fAskStop', 'Днів зупинки', 'Days of the stop');
execute procedure TMP_FT_TEXT('fFT_PACK', 'bbStopPack', 'Зупинити абонемент', 'Stop the pack');
execute procedure TMP_FT_TEXT('fFT_PACK', 'bbStartPack', 'Відновити абонемент', 'Start the pack');

execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'DT_ID', 'Запис', 'Sign-up', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'ID', 'Тренування', 'Training', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'DATE_TIME', 'Початок', 'Start');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'TIME_STOP', 'Кінець', 'End');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'GOODS_ID', 'Послуга', 'Service', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'GOODS_NAME', 'Тренування', 'Training');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'TRAINER', 'Тренер', 'Trainer');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frTrain', 'STATE_HID', 'Відвідано', 'Visited', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frClientAvalibServ', 'ID', 'Код', 'Code', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frClientAvalibServ', 'GOODS_ID', 'Послуга', 'Service', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frClientAvalibServ', 'GOODS_NAME', 'Оплачена послуга', 'Prepaid service');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frClientAvalibServ', 'CNT', 'Кількість', 'Count');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frClientAvalibServ', 'DATE_EXPIRE', 'Діє до', 'Valid until');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'ID', 'Код', 'Code', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'NUM', 'Номер', 'Number');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'DOC_STATE', 'Закрито', 'Closed');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'SUBDIVISION_ID', 'Підрозділ', 'Subdivision', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS', 'IS_PRELIMINARY', 'Попередній', 'Preliminary');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'ID', 'Код', 'Code', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'HD_ID', 'Чек', 'Cheque', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'GOODS_ID', 'Товар', 'Goods', 0);
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'CNT', 'Кількість', 'Count');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_FT_COLUMN('fFT_VISIT', 'frJOR_CHECKS_DT', 'IS_FROM_RESERV', 'Передоплачено', 'Prepaid');

execute procedure TMP_FT_MSG('clienthavenoftpack', 'У клієнта немає діючого абонемента. Пропустити?', 'The client has no usable pack. Let him in?');
execute procedure TMP_FT_MSG('cliententeronwrongtime', 'Абонемент клієнта не діє в цей день або годину. Пропустити?', 'The client''s pack does not hold at this day or hour. Let him in?');
execute procedure TMP_FT_MSG('errorenterclient', 'Не вдалося зареєструвати вхід клієнта', 'The client''s entry could not be registered');
execute procedure TMP_FT_MSG('errorexitclient', 'Не вдалося зареєструвати вихід клієнта', 'The client''s exit could not be registered');
execute procedure TMP_FT_MSG('clientlateexit', 'Клієнт затримався на %d хв', 'The client stayed %d min too long');
execute procedure TMP_FT_MSG('clientsafenumber', 'Заберіть ключ шафки №', 'Take back the locker key no.');
execute procedure TMP_FT_MSG('clientalreadyinside', 'Клієнт уже в клубі', 'The client is inside already');
execute procedure TMP_FT_MSG('clientnotinside', 'Клієнт не в клубі', 'The client is not inside');
execute procedure TMP_FT_MSG('clientcreateconf', 'Клієнта не знайдено. Створити нового?', 'No client found. Create a new one?');
execute procedure TMP_FT_MSG('setclient', 'Оберіть клієнта', 'Choose a client');
execute procedure TMP_FT_MSG('cliempty', 'Клієнта не обрано', 'No client chosen');
execute procedure TMP_FT_MSG('ftpackmustbeactive', 'Абонемент має бути діючим', 'The pack must be in use');
execute procedure TMP_FT_MSG('packnotselected', 'Абонемент не обрано', 'No pack chosen');
execute procedure TMP_FT_MSG('clienthavenotserv', 'У клієнта немає оплаченої послуги. Продати її?', 'The client has not paid for this service. Sell it?');
execute procedure TMP_FT_MSG('subdivnoteval', 'Чек іншого підрозділу', 'The cheque belongs to another subdivision');
execute procedure TMP_FT_MSG('startftpack', 'Абонемент зупинено. Відновити?', 'The pack is stopped. Start it again?');
execute procedure TMP_FT_MSG('ftwrstatepacksave', 'Змінити стан абонемента?', 'Change the state of the pack?');
execute procedure TMP_FT_MSG('ftwrongstopdays', 'Невірна кількість днів зупинки', 'Wrong number of stop days');
execute procedure TMP_FT_MSG('ftpackalreadystopped', 'Абонемент уже зупинено', 'The pack is stopped already');
execute procedure TMP_FT_MSG('confirmoverwritetmpuid', 'Клієнт уже має браслет. Замінити?', 'The client has a wristband already. Replace it?');
execute procedure TMP_FT_MSG('confdelothersametmpuid', 'Цей браслет має інший клієнт. Забрати в нього?', 'Another client holds this wristband. Take it from him?');
execute procedure TMP_FT_MSG('confdeltmpuid', 'Забрати браслет клієнта?', 'Take the client''s wristband?');
execute procedure TMP_FT_MSG('findclientbyuidtemp', 'Прикладіть браслет', 'Hold the wristband to the reader');
execute procedure TMP_FT_MSG('searphone', 'Пошук за телефоном', 'Find by phone');
execute procedure TMP_FT_MSG('inputphonenumber', 'Номер телефону', 'Phone number');
commit;
drop procedure TMP_FT_TEXT;
drop procedure TMP_FT_COLUMN;
drop procedure TMP_FT_MSG;
commit;
