/* Captions and column titles of the reference catalogues and the price type rules. */
set term ^ ;
create procedure TMP_REF_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_REF_COLUMN (FORM_NAME varchar(63), COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (1, :FORM_NAME, 'frMaster', :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
        values (2, :FORM_NAME, 'frMaster', :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
create procedure TMP_REF_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

/* When a task of the type is due. */
execute procedure TMP_REF_MSG('beforeOpen', 'До відкриття зміни', 'Before the shift opens');
execute procedure TMP_REF_MSG('beforeClose', 'До закриття зміни', 'Before the shift closes');
execute procedure TMP_REF_TEXT('fDIC_JOB_TITLE', 'fDIC_JOB_TITLE', 'Посади', 'Job titles');
execute procedure TMP_REF_TEXT('fDIC_LNG', 'fDIC_LNG', 'Мови', 'Languages');
execute procedure TMP_REF_TEXT('fDIC_CLIENT_STATUS', 'fDIC_CLIENT_STATUS', 'Статуси клієнтів', 'Client statuses');
execute procedure TMP_REF_TEXT('fDIC_IO_ITEMS', 'fDIC_IO_ITEMS', 'Статті доходів і витрат', 'Income and expense items');
execute procedure TMP_REF_TEXT('fDIC_REFUSE_REASON', 'fDIC_REFUSE_REASON', 'Причини відмов', 'Refusal reasons');
execute procedure TMP_REF_TEXT('fDIC_TASK', 'fDIC_TASK', 'Види завдань', 'Task types');
execute procedure TMP_REF_TEXT('fDIC_COOK_STATUSES', 'fDIC_COOK_STATUSES', 'Статуси кухні', 'Cook statuses');
execute procedure TMP_REF_TEXT('fDIC_MODIFIER', 'fDIC_MODIFIER', 'Модифікатори', 'Modifiers');
execute procedure TMP_REF_TEXT('fDIC_ADV_SOURCE', 'fDIC_ADV_SOURCE', 'Джерела реклами', 'Advertising sources');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES', 'fDIC_PRICE_TYPE_RULES', 'Правила типів цін', 'Price type rules');

execute procedure TMP_REF_TEXT('fDIC_REFUSE_REASON_EDITOR', 'fDIC_REFUSE_REASON_EDITOR', 'Причина відмови', 'Refusal reason');
execute procedure TMP_REF_TEXT('fDIC_REFUSE_REASON_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_REF_TEXT('fDIC_REFUSE_REASON_EDITOR', 'cbIS_WRITE_OFF', 'Списувати', 'Write Off');
execute procedure TMP_REF_TEXT('fDIC_TASK_EDITOR', 'fDIC_TASK_EDITOR', 'Вид завдання', 'Task type');
execute procedure TMP_REF_TEXT('fDIC_TASK_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_REF_TEXT('fDIC_TASK_EDITOR', 'lTYPE_ID', 'Коли', 'When');
execute procedure TMP_REF_TEXT('fDIC_TASK_EDITOR', 'cbIS_ACTIVE', 'Активне', 'Active');
execute procedure TMP_REF_TEXT('fDIC_TASK_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure TMP_REF_TEXT('fDIC_COOK_STATUS_EDITOR', 'fDIC_COOK_STATUS_EDITOR', 'Статус кухні', 'Cook status');
execute procedure TMP_REF_TEXT('fDIC_COOK_STATUS_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_REF_TEXT('fDIC_COOK_STATUS_EDITOR', 'cbIS_DISPLAY_STATUS_CHANGE', 'Показувати зміну статусу', 'Display status change');
execute procedure TMP_REF_TEXT('fDIC_COOK_STATUS_EDITOR', 'cbIS_OCCUPIES_KITCHEN', 'Займає кухню', 'Occupies the kitchen');

execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'fDIC_PRICE_TYPE_RULES_EDITOR', 'Правило типу ціни', 'Price type rule');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'cbIS_ACTIVE', 'Активне', 'Active');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDATE_FROM', 'Діє з', 'From');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDATE_TO', 'Діє по', 'To');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'cbIS_TIME_DISC', 'Враховувати час', 'Use Time Discount');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTIME_FROM', 'Час з', 'Time from');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTIME_TO', 'Час по', 'Time to');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDays', 'Дні тижня', 'Days of week');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTYPE_PRICE_ID', 'Тип ціни', 'Price type');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lPRICE_GROUP_ID', 'Група цін', 'Prices group');
execute procedure TMP_REF_TEXT('fDIC_PRICE_TYPE_RULES_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');

execute procedure TMP_REF_COLUMN('fDIC_JOB_TITLE', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_LNG', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_CLIENT_STATUS', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_IO_ITEMS', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_REFUSE_REASON', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_REFUSE_REASON', 'IS_WRITE_OFF', 'Списувати', 'Write off');
execute procedure TMP_REF_COLUMN('fDIC_TASK', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_TASK', 'TYPE_ID', 'Коли', 'When');
execute procedure TMP_REF_COLUMN('fDIC_TASK', 'IS_ACTIVE', 'Активне', 'Active');
execute procedure TMP_REF_COLUMN('fDIC_TASK', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure TMP_REF_COLUMN('fDIC_COOK_STATUSES', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_COOK_STATUSES', 'IS_DISPLAY_STATUS_CHANGE', 'Показувати зміну', 'Display change');
execute procedure TMP_REF_COLUMN('fDIC_COOK_STATUSES', 'IS_OCCUPIES_KITCHEN', 'Займає кухню', 'Occupies kitchen');
execute procedure TMP_REF_COLUMN('fDIC_MODIFIER', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_ADV_SOURCE', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'NAME', 'Назва', 'Name');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'IS_ACTIVE', 'Активне', 'Active');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'DATE_FROM', 'Діє з', 'From');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'DATE_TO', 'Діє по', 'To');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'IS_TIME_DISC', 'За часом', 'By time');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'TIME_FROM', 'Час з', 'Time from');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'TIME_TO', 'Час по', 'Time to');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'DAYS_OF_WEEK', 'Дні тижня', 'Days of week');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'TYPE_PRICE_NAME', 'Тип ціни', 'Price type');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'PRICE_GROUP', 'Група цін', 'Prices group');
execute procedure TMP_REF_COLUMN('fDIC_PRICE_TYPE_RULES', 'GOODS_NAME', 'Товар', 'Goods');
commit;
drop procedure TMP_REF_TEXT;
drop procedure TMP_REF_COLUMN;
drop procedure TMP_REF_MSG;
commit;
