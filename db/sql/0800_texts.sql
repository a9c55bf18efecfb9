/* Texts: languages, messages by key in Ukrainian (1) and English (2), and the captions
   and buttons of the message dialogs. The message keys "er" + constraint name of every
   constraint get a general text by kind from SYS_SEED_CONSTRAINT_MESSAGES, which the
   creation command runs last; those given here say more. */
insert into LNG_LANGUAGES (ID, NAME, CODE) values (1, 'Українська', 'uk');
insert into LNG_LANGUAGES (ID, NAME, CODE) values (2, 'English', 'en');

insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'exitconfirm', 'Завершити роботу програми?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'exitconfirm', 'Exit the program?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wronglogpass', 'Невірне ім''я користувача або пароль');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wronglogpass', 'Wrong user name or password');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wsaccden', 'Вам заборонено працювати на цьому робочому місці');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wsaccden', 'You may not work on this workstation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'sessionrefused', 'Сеанс не підтверджено входом. Увійдіть ще раз.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'sessionrefused', 'The session is not backed by a login. Log in again.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wssessionbusy', 'На цьому робочому місці зараз працює інший користувач. Спершу він має вийти.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wssessionbusy', 'Another user is working on this workstation now. He has to log out first.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongfilter', 'Умова відбору містить недопустимий текст');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongfilter', 'The filter condition contains text that is not allowed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'connectedto', 'Підключено до');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'connectedto', 'Connected to');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'updatewas', 'Програму оновлено. Її буде перезапущено.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'updatewas', 'The program has been updated. It will restart.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantcopyandrserv', 'Не вдалося скопіювати файли служби');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantcopyandrserv', 'Could not copy the service files');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantupdand2serv', 'Не вдалося оновити службу');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantupdand2serv', 'Could not update the service');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cashsbdnotdef', 'Не визначено касу робочого місця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cashsbdnotdef', 'The workstation''s cash desk is not defined');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emplnotass', 'Користувачу не призначено співробітника');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emplnotass', 'No employee is assigned to the user');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'dateoutofbounds', 'Дата поза допустимими межами');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'dateoutofbounds', 'The date is out of bounds');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'lockconfict', 'Запис змінює інший користувач. Спробуйте пізніше.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'lockconfict', 'Another user is changing this record. Try again later.');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'errorexecsql', 'Помилка виконання запиту');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'errorexecsql', 'Error executing the statement');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'inputparamsmismatch', 'Невідповідність вхідних параметрів процедури');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'inputparamsmismatch', 'Input parameters do not match the procedure');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'unknowncolumn', 'Невідоме поле');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'unknowncolumn', 'Unknown column');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erunknowntable', 'Невідома таблиця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erunknowntable', 'Unknown table');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erunknownprocedure', 'Невідома процедура');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erunknownprocedure', 'Unknown procedure');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'errorsql', 'Помилка в тексті запиту');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'errorsql', 'Error in the statement text');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nograntsforprocedure', 'Немає прав на виконання процедури');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nograntsforprocedure', 'No permission to run the procedure');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nograntsfortable', 'Немає прав на таблицю');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nograntsfortable', 'No permission on the table');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'error', 'Помилка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'error', 'Error');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ferrorcaption', 'Помилка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ferrorcaption', 'Error');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ferrordetail', 'Подробиці');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ferrordetail', 'Show detail');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'dicnotfound', 'Запис не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'dicnotfound', 'The record was not found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantinsertdata', 'Немає прав на додавання даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantinsertdata', 'You may not add data here');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantupdatedata', 'Немає прав на зміну даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantupdatedata', 'You may not change data here');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdeletedata', 'Немає прав на видалення даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdeletedata', 'You may not delete data here');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelsomedata', 'Деякі записи не вдалося видалити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelsomedata', 'Some records could not be deleted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'delconfirm', 'Видалити запис?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'delconfirm', 'Delete the record?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'confirmdelseldata', 'Видалити позначені записи?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'confirmdelseldata', 'Delete the marked records?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'delnodeconfirm', 'Видалити групу?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'delnodeconfirm', 'Delete the group?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdelnode', 'Групу не можна видалити, поки в ній є записи');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdelnode', 'The group cannot be deleted while it holds records');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'confirmdatamove', 'Перемістити записи до вибраної групи?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'confirmdatamove', 'Move the records to the chosen group?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdndnode', 'Групу не можна перемістити сюди');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdndnode', 'The group cannot be moved here');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'autonumerror', 'Не вдалося отримати номер документа');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'autonumerror', 'Could not get the document number');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'config', 'Налаштування');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'config', 'Settings');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'createnew', 'Створити новий');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'createnew', 'Create new');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'locateerror', 'Запис не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'locateerror', 'The record was not found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'strnotfound', 'Рядок не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'strnotfound', 'The text was not found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'findingby', 'Пошук за');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'findingby', 'Finding by');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'columneditor', 'Стовпці');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'columneditor', 'Columns');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'columntitle', 'Заголовок стовпця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'columntitle', 'Column title');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'enternewcolumntitle', 'Введіть новий заголовок стовпця');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'enternewcolumntitle', 'Enter the new column title');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'hidecontrol', 'Сховати');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'hidecontrol', 'Hide');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'editcontrol', 'Змінити');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'editcontrol', 'Edit');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'acExecuteFunctions', 'Функції');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'acExecuteFunctions', 'Functions');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'acExecuteImports', 'Імпорт');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'acExecuteImports', 'Import');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'acExecuteExportEx', 'Експорт');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'acExecuteExportEx', 'Export');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'acExecuteFastCube', 'Аналіз даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'acExecuteFastCube', 'Data analysis');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reupallbydoc', 'Перепровести всі документи, починаючи з цього?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reupallbydoc', 'Re-post all documents from this one on?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'getsysdbapass', 'Введіть пароль адміністратора бази даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'getsysdbapass', 'Enter the database administrator''s password');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bu', 'Резервна копія');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bu', 'Backup');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bucontinue', 'Створити резервну копію бази даних?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bucontinue', 'Make a backup of the database?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'bufinish', 'Резервну копію створено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'bufinish', 'The backup has been made');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'usercloseperioderror', 'Немає прав на закриття періоду');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'usercloseperioderror', 'You may not close the period');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'askcloseperiod', 'Закрити період до вказаної дати?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'askcloseperiod', 'Close the period up to the given date?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'periodclosed', 'Період закрито. Документ до дати закриття змінити не можна:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'periodclosed', 'The period is closed. A document up to the closing date cannot be changed:');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'periodclosedsuccess', 'Період закрито');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'periodclosedsuccess', 'The period has been closed');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'downallbyperiod', 'Розпровести всі документи за період?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'downallbyperiod', 'Unpost all documents of the period?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'downallbyperiodsuccess', 'Документи розпроведено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'downallbyperiodsuccess', 'The documents have been unposted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'upallbyperiod', 'Провести всі документи за період?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'upallbyperiod', 'Post all documents of the period?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'upallbyperiodsuccess', 'Документи проведено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'upallbyperiodsuccess', 'The documents have been posted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reupallbyperiod', 'Перепровести всі документи за період?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reupallbyperiod', 'Re-post all documents of the period?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'reupallbyperiodsuccess', 'Документи перепроведено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'reupallbyperiodsuccess', 'The documents have been re-posted');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clientbirthday', 'Сьогодні день народження');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clientbirthday', 'Birthdays today');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clients1', 'клієнт');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clients1', 'client');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clients234', 'клієнти');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clients234', 'clients');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'clients', 'клієнтів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'clients', 'clients');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'orgs1', 'організація');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'orgs1', 'organisation');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'orgs234', 'організації');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'orgs234', 'organisations');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'orgs', 'організацій');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'orgs', 'organisations');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'rooms1', 'номер');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'rooms1', 'room');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'rooms234', 'номери');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'rooms234', 'rooms');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'rooms', 'номерів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'rooms', 'rooms');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'daysofweek', 'Пн,Вт,Ср,Чт,Пт,Сб,Нд');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'daysofweek', 'Mon,Tue,Wed,Thu,Fri,Sat,Sun');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantwriteplu', 'Не вдалося записати товари у ваги');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantwriteplu', 'Could not write the goods to the scale');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'undefinedcurrwsid', 'Не визначено поточне робоче місце');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'undefinedcurrwsid', 'The current workstation is not known');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'selectwsandrestart', 'Зареєструйте робоче місце та перезапустіть програму');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'selectwsandrestart', 'Register the workstation and restart the program');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'dbsuccescentral', 'Базу даних зроблено центральною');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'dbsuccescentral', 'The database is now the central one');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'setremotedbpath', 'Створення віддаленої бази даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'setremotedbpath', 'Making the remote database');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'filepath', 'Папка');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'filepath', 'Folder');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'dbisnotcentralmakec', 'База даних не є центральною. Зробити її центральною?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'dbisnotcentralmakec', 'The database is not central. Make it the central one?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'getrplpass', 'Введіть пароль користувача реплікації');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'getrplpass', 'Enter the replication user''s password');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'usercaption', 'Користувач');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'usercaption', 'User');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'userpasscaption', 'Пароль');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'userpasscaption', 'Password');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'dbgenerated', 'Віддалену базу даних створено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'dbgenerated', 'The remote database has been made');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'generatedfileexist1', 'Файл');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'generatedfileexist1', 'The file');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'generatedfileexist2', 'уже існує. Замінити?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'generatedfileexist2', 'exists already. Replace it?');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nofilesqldll', 'У сховищі файлів немає програми виконання сценаріїв');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nofilesqldll', 'The file store has no script runner');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantconnecttodb', 'Не вдалося підключитися до бази даних');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantconnecttodb', 'Could not connect to the database');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongscaninghardware', 'Невірні налаштування сканера');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongscaninghardware', 'Wrong scanner settings');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'importfinished', 'Імпорт завершено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'importfinished', 'The import has finished');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'unknowngenerator', 'Невідомий генератор');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'unknowngenerator', 'Unknown generator');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wronggenstep', 'Невірний крок генератора');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wronggenstep', 'Wrong generator step');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongversion', 'Невірний номер версії');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongversion', 'Wrong version number');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongpasswordform', 'Пароль передано в невірній формі');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongpasswordform', 'The password came in a wrong form');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'noworkaccount', 'У базі даних не налаштовано робочий обліковий запис');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'noworkaccount', 'The database has no working account set up');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'usernotfound', 'Користувача не знайдено');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'usernotfound', 'The user was not found');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'emptylogin', 'Ім''я користувача не може бути порожнім');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'emptylogin', 'The user name cannot be empty');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'unknownprivilege', 'Невідоме право');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'unknownprivilege', 'Unknown right');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongdocstate', 'Невірний стан документа');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongdocstate', 'Wrong document state');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantupdocument', 'Немає прав на проведення документів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantupdocument', 'You may not post documents of');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantdowndocument', 'Немає прав на розпроведення документів');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantdowndocument', 'You may not unpost documents of');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'unknowndoctype', 'Невідомий тип документа');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'unknowndoctype', 'Unknown document type');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nograntsforcentralswitch', 'Змінювати режим реплікації може лише користувач реплікації');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nograntsforcentralswitch', 'Only the replication user may change the replication mode');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantresetcentraldb', 'Реплікованій базі даних не можна повернути звичайний режим');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantresetcentraldb', 'A replicated database cannot go back to single mode');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erUNQ_SEC_USERS_LOGIN', 'Користувач з таким ім''ям уже існує');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erUNQ_SEC_USERS_LOGIN', 'A user with this name exists already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erPK_SEC_USERS', 'Користувач з таким кодом уже існує');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erPK_SEC_USERS', 'A user with this id exists already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erUNQ_SEC_WORKSTATIONS_HARD_ID', 'Цей комп''ютер уже зареєстровано як інше робоче місце');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erUNQ_SEC_WORKSTATIONS_HARD_ID', 'This computer is registered as another workstation already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erUNQ_SEC_WORKSTATIONS_GRP_OFFSET', 'Таке зміщення вже має інша група робочих місць');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erUNQ_SEC_WORKSTATIONS_GRP_OFFSET', 'Another workstation group has this offset already');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erCHK_SEC_WORKSTATIONS_GRP_OFFSET', 'Зміщення має бути від 1 до 999');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erCHK_SEC_WORKSTATIONS_GRP_OFFSET', 'The offset must be 1 to 999');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erCHK_CFG_GLOBAL_OPTIONS_OFFSET', 'Зміщення бази даних має бути від 0 до 999');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erCHK_CFG_GLOBAL_OPTIONS_OFFSET', 'The database offset must be 0 to 999');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erCHK_CFG_GLOBAL_OPTIONS_CENTRAL', 'Режим реплікації: 0, 1 або 2');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erCHK_CFG_GLOBAL_OPTIONS_CENTRAL', 'The replication mode is 0, 1 or 2');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erCHK_CFG_GLOBAL_OPTIONS_ONE_ROW', 'Глобальні налаштування мають лише один рядок');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erCHK_CFG_GLOBAL_OPTIONS_ONE_ROW', 'The global options have one row only');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'erCHK_SYS_SQL_TYPE', 'Тип запиту має бути від 1 до 5');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'erCHK_SYS_SQL_TYPE', 'The statement type must be 1 to 5');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'UKR', 'УКР');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'UKR', 'UKR');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'ENU', 'АНГ');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'ENU', 'ENG');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'RUS', 'РОС');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'RUS', 'RUS');

insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgWarning', 'Попередження');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgWarning', 'Warning');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgError', 'Помилка');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgError', 'Error');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgInformation', 'Інформація');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgInformation', 'Information');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgConfirm', 'Підтвердження');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgConfirm', 'Confirm');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgYes', '&Так');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgYes', '&Yes');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgNo', '&Ні');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgNo', '&No');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgOK', 'OK');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgOK', 'OK');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgCancel', 'Скасувати');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgCancel', 'Cancel');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgAbort', '&Перервати');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgAbort', '&Abort');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgRetry', '&Повторити');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgRetry', '&Retry');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgIgnore', 'П&ропустити');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgIgnore', '&Ignore');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgAll', '&Усі');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgAll', '&All');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgNoToAll', 'Н&і для всіх');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgNoToAll', 'N&o to All');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgYesToAll', 'Т&ак для всіх');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgYesToAll', 'Yes to &All');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgHelp', '&Довідка');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgHelp', '&Help');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgClose', '&Закрити');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgClose', '&Close');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'SMsgDlgDetail', 'Подробиці');
insert into LNG_DIALOGS (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'SMsgDlgDetail', 'Details');
commit;

set term ^ ;
/* "er" + name of every primary key, unique and check constraint that has no text yet,
   with a general text of its kind in every language. */
create procedure SYS_SEED_CONSTRAINT_MESSAGES
as
declare variable C varchar(63);
declare variable K varchar(20);
begin
    for select trim(RDB$CONSTRAINT_NAME), trim(RDB$CONSTRAINT_TYPE) from RDB$RELATION_CONSTRAINTS
         where RDB$CONSTRAINT_TYPE in ('PRIMARY KEY', 'UNIQUE', 'CHECK') and RDB$CONSTRAINT_NAME not starting 'INTEG_'
          into :C, :K do
    begin
        if (not exists(select 1 from LNG_MESSAGES where LNG_ID = 1 and MSG_ID = 'er' || :C)) then
            insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'er' || :C,
                decode(:K, 'CHECK', 'Значення не відповідає правилу', 'Такий запис уже існує')
                || ' (' || :C || ')');
        if (not exists(select 1 from LNG_MESSAGES where LNG_ID = 2 and MSG_ID = 'er' || :C)) then
            insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'er' || :C,
                decode(:K, 'CHECK', 'The value breaks a rule', 'Such a record exists already')
                || ' (' || :C || ')');
    end
end^
set term ; ^
commit;


/* The main window's texts staged by 0610. */
merge into LNG_INTERFACE t using (select LNG_ID, NAME, CAPTION from TMP_MAIN_WINDOW_TEXTS where KIND = 'I') s
    on t.LNG_ID = s.LNG_ID and t.FORM_NAME = 'fMain' and t.CONTROL_NAME = s.NAME
    when matched then update set CAPTION = s.CAPTION
    when not matched then insert (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (s.LNG_ID, 'fMain', s.NAME, s.CAPTION);
merge into LNG_MESSAGES t using (select LNG_ID, NAME, CAPTION from TMP_MAIN_WINDOW_TEXTS where KIND = 'M') s
    on t.LNG_ID = s.LNG_ID and t.MSG_ID = s.NAME
    when matched then update set MSG_VALUE = s.CAPTION
    when not matched then insert (LNG_ID, MSG_ID, MSG_VALUE) values (s.LNG_ID, s.NAME, s.CAPTION);
commit;
drop table TMP_MAIN_WINDOW_TEXTS;
commit;
