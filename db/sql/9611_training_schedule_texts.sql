/* The texts of the training schedule, its copy dialog, the training editor and the
   sign-up's client picker. */
set term ^ ;
create procedure TMP_9611_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000),
    UK_ITEMS varchar(1000) = null, EN_ITEMS varchar(1000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9611_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

/* The captions the schedule changes as it goes. */
execute procedure TMP_9611_TEXT('fFT_CHESS_DYN', 'acInTrain', 'Записати на тренування', 'In training');
execute procedure TMP_9611_TEXT('fFT_CHESS_DYN', 'acOutTrain', 'Виписати з тренування', 'Out training');
execute procedure TMP_9611_TEXT('fFT_CHESS_DYN', 'acMark', 'Позначити для копіювання', 'Mark');
execute procedure TMP_9611_TEXT('fFT_CHESS_DYN', 'acUnMark', 'Зняти позначку', 'UnMark');
execute procedure TMP_9611_TEXT('fFT_CHESS_DYN', 'evNewEvent', 'Нове тренування', 'New training');

execute procedure TMP_9611_TEXT('fFT_CHESS', 'fFT_CHESS', 'Розклад тренувань', 'Training schedule');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acAdd', 'Додати тренування', 'Add a training');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acEdit', 'Змінити', 'Edit');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acDel', 'Видалити', 'Delete');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acRefresh', 'Оновити', 'Refresh');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acToday', 'Сьогодні', 'Today');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acGoToDate', 'Перейти до дати', 'Go to date');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acCopyEvent', 'Копіювати', 'Copy');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acPastEvent', 'Вставити', 'Paste');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acUnMarkAll', 'Зняти всі позначки', 'Unmark all');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acCopyMarked', 'Копіювати позначені', 'Copy marked');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acCopyAllVisible', 'Копіювати всі видимі', 'Copy all visible');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'miColor', 'Колір', 'Colour');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acColor', 'Вибрати колір...', 'Custom colour...');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acColorNone', 'Без кольору', 'No colour');
execute procedure TMP_9611_TEXT('fFT_CHESS', 'acClose', 'Закрити', 'Close');

execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'fFT_CHESS_COPY_EDITOR', 'Копіювання тренувань', 'Copy trainings');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'tsCopyToDate', 'До дати', 'To a date');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'tsCopyOnDays', 'На дні', 'On days');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'tsCopyOnCount', 'Кількість разів', 'By count');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'lDateTo', 'Копіювати до дати (включно)', 'Copy up to (inclusive)');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'clbCopyDays', null, null,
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
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'lCopyCnt', 'Скільки разів', 'Times');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'lRangeStep', 'Крок, днів', 'Step, days');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'btOk', 'Копіювати', 'Copy');
execute procedure TMP_9611_TEXT('fFT_CHESS_COPY_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'fFT_CHESS_EDITOR', 'Тренування', 'Training');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lDATE_TIME', 'Початок', 'Start');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lTIME_STOP', 'Кінець', 'End');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lTRAINER_ID', 'Тренер', 'Trainer');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lMAX_CLIENTS', 'Клієнтів не більше', 'Clients at most');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lROOM_ID', 'Зал', 'Hall');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lPLACE_ID', 'Місце', 'Place');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lPRICE_LIST_ID', 'Послуга', 'Service');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'lDetail', 'Записані клієнти', 'Signed-up clients');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btAddClient', 'Записати', 'Add');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'acAddClient', 'Записати', 'Add');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btEditClient', 'Змінити', 'Edit');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btDelClient', 'Виписати', 'Delete');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'acDelClient', 'Виписати', 'Delete');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btSalePack', 'Продати абонемент', 'Sell a pack');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'acSalePack', 'Продати абонемент', 'Sell a pack');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_9611_TEXT('fFT_CHESS_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'fFT_CLIENT_DT_EDITOR', 'Клієнт тренування', 'Client of the training');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lSURNAME', 'Прізвище', 'Surname');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lNAME', 'Ім''я', 'Name');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lSECNAME', 'По батькові', 'Second name');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lCodeName', 'Коротке ім''я', 'Code name');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lUID', 'Картка', 'Card');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lTMP_UID', 'Браслет', 'Wristband');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'lPhone', 'Телефон', 'Phone');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'btSearch', 'Знайти (F2)', 'Find (F2)');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'btClear', 'Очистити', 'Clear');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_9611_TEXT('fFT_CLIENT_DT_EDITOR', 'btCancel', 'Скасувати', 'Cancel');

execute procedure TMP_9611_MSG('ftaddovermaxclient', 'Тренування вже заповнене. Все одно записати клієнта?',
    'The training is full. Sign the client up all the same?');
execute procedure TMP_9611_MSG('clientdonthavetronrest', 'Клієнт не має оплаченого тренування. Продати йому тренування і записати?',
    'The client holds no paid training. Sell him the training and sign him up?');
execute procedure TMP_9611_MSG('clientdonthavetronrestcreateit', 'Клієнт не має оплаченого тренування. Продати йому тренування?',
    'The client holds no paid training. Sell him the training?');
execute procedure TMP_9611_MSG('ftnotmarkforcopy', 'Немає позначених тренувань для копіювання.',
    'No trainings are marked for copying.');
commit;

drop procedure TMP_9611_TEXT;
drop procedure TMP_9611_MSG;
commit;

set term ^ ;
create procedure TMP_9611_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_9611_TEXT('fFT_CHESS_GOTO', 'fFT_CHESS_GOTO', 'Перейти до дати', 'Go to date');
execute procedure TMP_9611_TEXT('fFT_CHESS_GOTO', 'btOk', 'Гаразд', 'OK');
execute procedure TMP_9611_TEXT('fFT_CHESS_GOTO', 'btCancel', 'Скасувати', 'Cancel');
commit;
drop procedure TMP_9611_TEXT;
commit;
