/* The texts of the training schedule, its copy dialog, the training editor and the
   sign-up's client picker. */
/* The captions the schedule changes as it goes. */
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_DYN', 'acInTrain', 'Записати на тренування', 'In training');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_DYN', 'acOutTrain', 'Виписати з тренування', 'Out training');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_DYN', 'acMark', 'Позначити для копіювання', 'Mark');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_DYN', 'acUnMark', 'Зняти позначку', 'UnMark');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_DYN', 'evNewEvent', 'Нове тренування', 'New training');

execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'fFT_CHESS', 'Розклад тренувань', 'Training schedule');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acAdd', 'Додати тренування', 'Add a training');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acEdit', 'Змінити', 'Edit');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acDel', 'Видалити', 'Delete');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acRefresh', 'Оновити', 'Refresh');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acToday', 'Сьогодні', 'Today');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acGoToDate', 'Перейти до дати', 'Go to date');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acCopyEvent', 'Копіювати', 'Copy');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acPastEvent', 'Вставити', 'Paste');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acUnMarkAll', 'Зняти всі позначки', 'Unmark all');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acCopyMarked', 'Копіювати позначені', 'Copy marked');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acCopyAllVisible', 'Копіювати всі видимі', 'Copy all visible');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'miColor', 'Колір', 'Colour');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acColor', 'Вибрати колір...', 'Custom colour...');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acColorNone', 'Без кольору', 'No colour');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS', 'acClose', 'Закрити', 'Close');

execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'fFT_CHESS_COPY_EDITOR', 'Копіювання тренувань', 'Copy trainings');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'tsCopyToDate', 'До дати', 'To a date');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'tsCopyOnDays', 'На дні', 'On days');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'tsCopyOnCount', 'Кількість разів', 'By count');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'lDateTo', 'Копіювати до дати (включно)', 'Copy up to (inclusive)');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'clbCopyDays', null, null,
    'Понеділок
Вівторок
Середа
Четвер
П''ятниця
Субота
Неділя', 'Monday
Tuesday
Wednesday
Thursday
Friday
Saturday
Sunday');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'lCopyCnt', 'Скільки разів', 'Times');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'lRangeStep', 'Крок, днів', 'Step, days');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'btOk', 'Копіювати', 'Copy');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_COPY_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'fFT_CHESS_EDITOR', 'Тренування', 'Training');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lTIME_STOP', 'Кінець', 'End');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lTRAINER_ID', 'Тренер', 'Trainer');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lMAX_CLIENTS', 'Клієнтів не більше', 'Clients at most');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lROOM_ID', 'Зал', 'Hall');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lPLACE_ID', 'Місце', 'Place');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lPRICE_LIST_ID', 'Послуга', 'Service');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'lDetail', 'Записані клієнти', 'Signed-up clients');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btAddClient', 'Записати', 'Add');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'acAddClient', 'Записати', 'Add');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btEditClient', 'Змінити', 'Edit');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btDelClient', 'Виписати', 'Delete');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'acDelClient', 'Виписати', 'Delete');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btSalePack', 'Продати абонемент', 'Sell a pack');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'acSalePack', 'Продати абонемент', 'Sell a pack');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CHESS_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'fFT_CLIENT_DT_EDITOR', 'Клієнт тренування', 'Client of the training');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lCodeName', 'Коротке ім''я', 'Code name');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lUID', 'Картка', 'Card');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lTMP_UID', 'Браслет', 'Wristband');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'lPhone', 'Телефон', 'Phone');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'btSearch', 'Знайти (F2)', 'Find (F2)');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'btClear', 'Очистити', 'Clear');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_ITEMS_SET('fFT_CLIENT_DT_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure LNG_MESSAGE_SET('ftaddovermaxclient', 'Тренування вже заповнене. Все одно записати клієнта?',
    'The training is full. Sign the client up all the same?');
execute procedure LNG_MESSAGE_SET('clientdonthavetronrest', 'Клієнт не має оплаченого тренування. Продати йому тренування і записати?',
    'The client holds no paid training. Sell him the training and sign him up?');
execute procedure LNG_MESSAGE_SET('clientdonthavetronrestcreateit', 'Клієнт не має оплаченого тренування. Продати йому тренування?',
    'The client holds no paid training. Sell him the training?');
execute procedure LNG_MESSAGE_SET('ftnotmarkforcopy', 'Немає позначених тренувань для копіювання.',
    'No trainings are marked for copying.');
commit;
execute procedure LNG_TEXT_SET('fFT_CHESS_GOTO', 'fFT_CHESS_GOTO', 'Перейти до дати', 'Go to date');
execute procedure LNG_TEXT_SET('fFT_CHESS_GOTO', 'btOk', 'Гаразд', 'OK');
execute procedure LNG_TEXT_SET('fFT_CHESS_GOTO', 'btCancel', 'Скасувати', 'Cancel');
commit;
