/* Captions and column titles of the reference catalogues and the price type rules. */
/* When a task of the type is due. */
execute procedure LNG_MESSAGE_SET('beforeOpen', 'До відкриття зміни', 'Before the shift opens');
execute procedure LNG_MESSAGE_SET('beforeClose', 'До закриття зміни', 'Before the shift closes');
execute procedure LNG_TEXT_SET('fDIC_JOB_TITLE', 'fDIC_JOB_TITLE', 'Посади', 'Job titles');
execute procedure LNG_TEXT_SET('fDIC_LNG', 'fDIC_LNG', 'Мови', 'Languages');
execute procedure LNG_TEXT_SET('fDIC_CLIENT_STATUS', 'fDIC_CLIENT_STATUS', 'Статуси клієнтів', 'Client statuses');
execute procedure LNG_TEXT_SET('fDIC_IO_ITEMS', 'fDIC_IO_ITEMS', 'Статті доходів і витрат', 'Income and expense items');
execute procedure LNG_TEXT_SET('fDIC_REFUSE_REASON', 'fDIC_REFUSE_REASON', 'Причини відмов', 'Refusal reasons');
execute procedure LNG_TEXT_SET('fDIC_TASK', 'fDIC_TASK', 'Види завдань', 'Task types');
execute procedure LNG_TEXT_SET('fDIC_COOK_STATUSES', 'fDIC_COOK_STATUSES', 'Статуси кухні', 'Cook statuses');
execute procedure LNG_TEXT_SET('fDIC_MODIFIER', 'fDIC_MODIFIER', 'Модифікатори', 'Modifiers');
execute procedure LNG_TEXT_SET('fDIC_ADV_SOURCE', 'fDIC_ADV_SOURCE', 'Джерела реклами', 'Advertising sources');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES', 'fDIC_PRICE_TYPE_RULES', 'Правила типів цін', 'Price type rules');

execute procedure LNG_TEXT_SET('fDIC_REFUSE_REASON_EDITOR', 'fDIC_REFUSE_REASON_EDITOR', 'Причина відмови', 'Refusal reason');
execute procedure LNG_TEXT_SET('fDIC_REFUSE_REASON_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_REFUSE_REASON_EDITOR', 'cbIS_WRITE_OFF', 'Списувати', 'Write Off');
execute procedure LNG_TEXT_SET('fDIC_TASK_EDITOR', 'fDIC_TASK_EDITOR', 'Вид завдання', 'Task type');
execute procedure LNG_TEXT_SET('fDIC_TASK_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_TASK_EDITOR', 'lTYPE_ID', 'Коли', 'When');
execute procedure LNG_TEXT_SET('fDIC_TASK_EDITOR', 'cbIS_ACTIVE', 'Активне', 'Active');
execute procedure LNG_TEXT_SET('fDIC_TASK_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fDIC_COOK_STATUS_EDITOR', 'fDIC_COOK_STATUS_EDITOR', 'Статус кухні', 'Cook status');
execute procedure LNG_TEXT_SET('fDIC_COOK_STATUS_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_COOK_STATUS_EDITOR', 'cbIS_DISPLAY_STATUS_CHANGE', 'Показувати зміну статусу', 'Display status change');
execute procedure LNG_TEXT_SET('fDIC_COOK_STATUS_EDITOR', 'cbIS_OCCUPIES_KITCHEN', 'Займає кухню', 'Occupies the kitchen');

execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'fDIC_PRICE_TYPE_RULES_EDITOR', 'Правило типу ціни', 'Price type rule');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'cbIS_ACTIVE', 'Активне', 'Active');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDATE_FROM', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDATE_TO', 'Діє по', 'To');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'cbIS_TIME_DISC', 'Враховувати час', 'Use Time Discount');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTIME_FROM', 'Час з', 'Time from');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTIME_TO', 'Час по', 'Time to');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lDays', 'Дні тижня', 'Days of week');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lTYPE_PRICE_ID', 'Тип ціни', 'Price type');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lPRICE_GROUP_ID', 'Група цін', 'Prices group');
execute procedure LNG_TEXT_SET('fDIC_PRICE_TYPE_RULES_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');

execute procedure LNG_COLUMN_TITLE_SET('fDIC_JOB_TITLE', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_LNG', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_CLIENT_STATUS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_IO_ITEMS', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_REFUSE_REASON', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_REFUSE_REASON', 'frMaster', 'IS_WRITE_OFF', 'Списувати', 'Write off');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_TASK', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_TASK', 'frMaster', 'TYPE_ID', 'Коли', 'When');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_TASK', 'frMaster', 'IS_ACTIVE', 'Активне', 'Active');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_TASK', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_COOK_STATUSES', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_COOK_STATUSES', 'frMaster', 'IS_DISPLAY_STATUS_CHANGE', 'Показувати зміну',
    'Display change');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_COOK_STATUSES', 'frMaster', 'IS_OCCUPIES_KITCHEN', 'Займає кухню',
    'Occupies kitchen');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_MODIFIER', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_ADV_SOURCE', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'NAME', 'Назва', 'Name');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'IS_ACTIVE', 'Активне', 'Active');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'DATE_FROM', 'Діє з', 'From');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'DATE_TO', 'Діє по', 'To');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'IS_TIME_DISC', 'За часом', 'By time');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'TIME_FROM', 'Час з', 'Time from');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'TIME_TO', 'Час по', 'Time to');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'DAYS_OF_WEEK', 'Дні тижня',
    'Days of week');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'TYPE_PRICE_NAME', 'Тип ціни',
    'Price type');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ',
    'Subdivision');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'PRICE_GROUP', 'Група цін', 'Prices group');
execute procedure LNG_COLUMN_TITLE_SET('fDIC_PRICE_TYPE_RULES', 'frMaster', 'GOODS_NAME', 'Товар', 'Goods');
commit;
