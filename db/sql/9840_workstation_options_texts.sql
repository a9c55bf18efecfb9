/* The workstation options window in both languages: its title, pages, captions and the choices of its lists;
   and the names of the standard colours. */
commit;

execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btDISPLAY_KBD', 'Огляд...', 'Browse...');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btFrontBtnGoodsFontSize', 'Кнопки товарів', 'Goods buttons');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btFrontBtnGrpFontSize', 'Кнопки груп', 'Group buttons');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btFrontFontOptions', 'Шрифти фронту', 'Front fonts');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btGridFontSize', 'Таблиця', 'Grid');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btHTML_EDITOR', 'Огляд...', 'Browse...');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btShowMerchantsList', 'Показати список мерчантів',
    'Show merchants list');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'bTEST_HOTEL_CONTROL_CONNECT', 'Перевірити з''єднання',
    'Test the connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btTABLE_FONT_FREE', 'Вільні столи', 'Free tables');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btTABLE_FONT_OCC', 'Зайняті столи', 'Occupied tables');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'btWebCamProperties', 'Налаштування камери...',
    'Camera settings...');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_ACTIVE_LOG_RDV', 'Контроль доступу', 'Access control');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_ANDROID_OFFLINE', 'Мобільні пристрої друкують офлайн',
    'Mobile devices print offline');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_ASK_EXCISE_ADDING_GOOD',
    'Запитувати акцизну марку при додаванні товару', 'Ask the excise mark when adding goods');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_AUTO_CALC_LAST_INCOM_PRICE',
    'Розраховувати останню прихідну ціну', 'Calculate the last incoming price');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_AUTO_CLEAN_ROOM', 'Прибирати номер після виїзду',
    'Clean a room after check-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_AUTO_CREATE_RESERVATION_CHECK', 'Чек на кожне бронювання',
    'A cheque for every reservation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_AUTO_PAY_EX', 'Оплачувати одразу', 'Pay at once');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_AUTO_REFRESH_CHECK', 'Оновлювати чек',
    'Refresh the cheque');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_BARCODE_ADD_CHKSUM',
    'Додавати контрольну цифру штрихкоду', 'Add the barcode check digit');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_BILLARD_LOG_BUTTONS', 'Кнопки більярду',
    'Billiard buttons');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_BILL_IN_DT_OUT_PRICE',
    'Ціна продажу в прихідних накладних', 'Selling price in incoming bills');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CALLC_CAN_PRINT_CHECK_EX',
    'Чеки друкуються без експедитора', 'Cheques print without a shipping agent');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CALLC_CAN_PRINT_PRECHECK_EX',
    'Пречеки друкуються без експедитора', 'Pre-cheques print without a shipping agent');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CALL_AUTO_SHIFT_RESERV',
    'Бронювання переходять зі зміною', 'Reservations move with the shift');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CALL_CENTER_USE_INET', 'Інший колір для інтернет-чеків',
    'Use another color for inet checks');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CALL_NOT_EMPTY_SHIPING', 'Експедитор обов''язковий',
    'The shipping agent is required');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CAN_START_BILLARD_TWICE', 'Стіл може починатися двічі',
    'A table may start twice');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CASH_PRINT_FP',
    'Друкувати касові операції на фіскальному принтері', 'Print cash operations on the fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CASH_PRINT_FP_DEF',
    'На фіскальному принтері за замовчуванням', 'On the default fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CHECK_JOR_MESSAGES', 'Перевіряти повідомлення журналів',
    'Check journal messages');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_CONFIRM_ON_TWO_EMPTY_CHEQUES',
    'Підтверджувати другий порожній чек', 'Confirm a second empty cheque');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_COOK_GROUP_BY_CHECK', 'Групувати за чеком',
    'Group by cheque');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_COOK_SHOW_NEW_ORDERS', 'Показувати нові замовлення',
    'Show new orders');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_DEL_CHEQUE_POS', 'Видаляти рядки чека',
    'Delete cheque lines');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_DONT_USE_GRADIENT', 'Без градієнта на шахматці',
    'No gradient on the chessboard');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FAST_FR_TIMESHEET', 'Швидкий табель', 'Fast timesheet');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FISCAL_CARD_PAY',
    'Карткові оплати через фіскальний принтер', 'Card payments through the fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FISCAL_PRINT_NOTE', 'Друкувати примітки', 'Print notes');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FISCAL_SERVICE', 'Послуги через фіскальний принтер',
    'Services through the fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FORCE_PRICE_REFRESH', 'Завжди оновлювати ціни',
    'Refresh prices always');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FP_DONT_PRINT_FISCAL_POSITION',
    'Не друкувати фіскальні позиції', 'Do not print fiscal positions');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FP_MARIA_CASH', 'Готівкові оплати', 'Cash payments');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FP_MARIA_CHANGE', 'Друкувати решту', 'Print the change');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FP_MARIA_OPEN_CASH_BOX', 'Відкривати грошову скриньку',
    'Open the cash drawer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FP_PRINT_BARCODE', 'Друкувати штрихкоди',
    'Print barcodes');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_ASK_CARD_CODE', 'Запитувати код картки',
    'Ask the card code');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_ASK_CHECK', 'Питати перед чеком',
    'Ask before the cheque');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_ASK_CNT', 'Запитувати кількість',
    'Ask the quantity');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_ASK_EMPLOYEE', 'Запитувати співробітника',
    'Ask the employee');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_ASK_PERS_CNT', 'Запитувати кількість гостей',
    'Ask the number of guests');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_AUTO_CORRECT_INDIVIDUAL',
    'Коригувати індивідуальні ціни', 'Correct individual prices');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_AUTO_PAY', 'Оплачувати одразу', 'Pay at once');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_CASH_EASY_PRINT',
    'Друкувати готівкові оплати одразу', 'Print cash payments at once');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_CHECK_WIN_SEC_MON', 'Другий монітор',
    'Second monitor');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_DEFAULT_ROUND', 'Округлювати за замовчуванням',
    'Round by default');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_GRAPHIG_TABLES', 'Столи як план зали',
    'Tables as a plan');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_HIDE_INFO', 'Приховати інформаційну панель',
    'Hide the information panel');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_HIDE_TEXT', 'Приховати підписи кнопок',
    'Hide button texts');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_SHOW_CHANGE', 'Показувати решту',
    'Show the change');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_SHOW_CLIENT_INFO',
    'Показувати інформацію про клієнта', 'Show the client''s information');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FRONT_SHOW_DESCR', 'Показувати описи',
    'Show descriptions');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FT_ACTIVATE_PACK', 'Активувати пакети',
    'Activate packages');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_FT_ASK_LOCKKEY_NUM', 'Запитувати ключ шафки',
    'Ask the locker key');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_F_CALC_REST', 'Розраховувати решту',
    'Calculate the change');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_F_USE_DEFAULT',
    'Використовувати фіскальний принтер за замовчуванням', 'Use the default fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_GOODS_MDT_OUT_PRICE_ACTIVE',
    'Ціну продажу в переміщеннях можна змінювати', 'Selling price of goods moves editable');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_GOODS_MOVE_DT_OUT_PRICE', 'Ціна продажу в переміщеннях',
    'Selling price in goods moves');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HIDE_MOVED_SUPPL', 'Приховати переміщені поставки',
    'Hide moved supplies');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_EARLY_APPLY', 'Доплата за ранній заїзд',
    'Surcharge for an early check-in');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_FULLCONTROL', 'Повний контроль номерів',
    'Full control of the rooms');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_F_USE_DEFAULT',
    'Готельні оплати через фіскальний принтер за замовчуванням', 'Hotel payments through the default fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_LATE_APPLY', 'Доплата за пізній виїзд',
    'Surcharge for a late check-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_RANDOM_COLORS', 'Випадкові кольори', 'Random colours');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_SEND_SMS_ASK', 'Питати перед SMS',
    'Ask before the SMS');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_SEND_SMS_RESERV', 'SMS про бронювання',
    'SMS on a reservation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_SHOW_NUM', 'Показувати номери кімнат',
    'Show room numbers');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_HT_SMS_TRAVELLINE_SEND',
    'SMS про бронювання менеджера каналів', 'SMS on channel manager reservations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_IS_AUTO_WEIGHT', 'Зважувати автоматично',
    'Weigh by itself');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_KK_USE_PROXY', 'Використовувати проксі', 'Use a proxy');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_FISCAL_SERVICE', 'Фіскальний сервіс',
    'Fiscal service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_FPU550_NEW', 'Exellio, новий драйвер',
    'Exellio new driver');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_FP_UNIVERSAL_DRIVER', 'Універсальний драйвер',
    'Universal driver');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_MARIA', 'Протокол Maria', 'Maria');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_PAY_CHECK', 'Оплати чеків', 'Cheque payments');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_PAY_TERMINAL_PRIVATE', 'Термінал PrivatBank',
    'PrivatBank terminal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_SEND_EMAIL', 'Електронна пошта', 'E-mail');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_SMS_SEND_CHECK', 'SMS чеків', 'SMS of cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_LOG_TIGER_SCALE', 'Ваги з друком етикеток',
    'Label scales');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_MPOS_ARTICLE_IF_EMPTY_BC',
    'Артикул, коли штрихкод порожній', 'Article when the barcode is empty');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_MPOS_AUTOMATICALY_CREATE_SHIFT',
    'Відкривати зміну автоматично', 'Open a shift by itself');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_MPOS_CHECK_REMN', 'Перевіряти залишки',
    'Check the remainders');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_MPOS_LOGGING', 'Журналювання', 'Logging');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_ONL_CHK_WROFF', 'Списувати за рядками чеків',
    'Write off on line cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_PRINT_PRECHECK_AFTER_CHOICE_CLIENT',
    'Пречек після вибору клієнта', 'Pre-cheque after choosing a client');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SELECT_PRECHECK_PRINT', 'Обирати принтер пречека',
    'Choose the pre-cheque printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SEND_PRICE_ONE_TURN', 'Надсилати ціни за один раз',
    'Send prices in one turn');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOP_BONUS_ZERO', 'Без бонусів на нуль',
    'No bonus on zero');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOP_CHECK_GOODS_PAY', 'Перевіряти товари перед оплатою',
    'Check goods before payment');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOP_FIND_IN', 'Шукати всередині назв',
    'Find inside names');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_AVAILABLE_CNT', 'Показувати доступні кількості',
    'Show available quantities');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_BD_MSG', 'Привітання з днем народження',
    'Birthday messages');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_CLIENT_BIRTHDAY',
    'Показувати дні народження клієнтів', 'Show the birthdays of clients');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_ON_RESERV_NOT_PAYED',
    'Показувати неоплачені бронювання', 'Show unpaid reservations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_PREPARED', 'Показувати готові', 'Show prepared');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_PRICE_PREPEARING_CNT', 'Показувати готові кількості',
    'Show prepared quantities');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SHOW_TB_ICON', 'Значки панелі інструментів',
    'Toolbar icons');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SMS_SEND_BONUS_SALDO', 'Надсилати бонусний баланс',
    'Send the bonus balance');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SMS_SEND_CHECK_DETAIL', 'Надсилати рядки чека',
    'Send the cheque lines');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_SMS_SEND_SALDO', 'Надсилати баланс', 'Send the balance');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_TL_SHOW_MESSAGES',
    'Показувати повідомлення менеджера каналів', 'Show channel manager messages');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_TRANSPARENT_TABLES', 'Прозорі столи',
    'Transparent tables');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_UPLOYAL_LOG_THREAD', 'Обмін із сервісом лояльності A',
    'Loyalty service A exchange');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_USE_FRONT_CASH', 'Касові операції фронту',
    'Cash operations of the front');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_USE_HT_OUTCOMING_SEND_EMAIL',
    'Надсилати лист гостям, що виїжджають', 'Send e-mail to leaving guests');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_USE_SELF_SERVICE', 'Самообслуговування', 'Self service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_USE_SYS_HOTEL_CONTROL', 'Використовувати замкову систему',
    'Use the lock system');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'chWOP_USE_TIMER_CHECK_NEW_CHECKS', 'Перевіряти нові чеки',
    'Check for new cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'fWORKSTATION_OPTIONS', 'Налаштування робочого місця',
    'Workstation options');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'fwFrontFontOptions', 'Шрифти фронту', 'Front fonts');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_BARCODE', 'Шрифт штрихкоду', 'Barcode font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_GRID', 'Шрифт таблиць', 'Grid font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_INTRF', 'Шрифт інтерфейсу', 'Interface font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_SHOP_GRID', 'Шрифт таблиць магазину', 'Shop grid font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_SHOP_INTF', 'Шрифт інтерфейсу магазину',
    'Shop interface font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtFONT_TREE', 'Шрифт дерева', 'Tree font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lbtToolBarFont', 'Шрифт панелі інструментів', 'Toolbar font');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcWOP_CHECK_ROUND_TO', 'Округлювати чеки до',
    'Round cheques to');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbFrontScales', 'Ваги фронту', 'Scale of the front');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_CACE_DEBT', 'Хто винен за неоплачене замовлення',
    'Who owes an unpaid order');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_CASH_PRINT_FP_TG',
    'Податкова група друкованої касової операції', 'Tax group of the printed cash operation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_DEF_PAY_TYPE', 'Оплата за замовчуванням',
    'Default payment');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_EMAP_TEMPO_3_SPEED', 'Швидкість', 'Speed');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FISCAL_SERVICE_TG', 'Податкова група послуг',
    'Tax group of services');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP54_CreditN', 'Форма оплати кредиту',
    'Pay form of credit');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP54_USE_TCP', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP81_CreditN', 'Форма оплати кредиту',
    'Pay form of credit');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP81_USE_TCP', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP_MARIA_CONNECT_TYPE', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FP_UN_CONNECT_TYPE', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_FRONT_SHOW_GOODS_PIC', 'Зображення товарів',
    'Goods pictures');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_F_MODEL', 'Фіскальний принтер', 'Fiscal printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_HT_DEF_SORT_ROOMS', 'Сортування номерів',
    'Rooms sorted');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_HT_EARLY_SURCHARGE', 'Доплата за ранній заїзд',
    'Early check-in surcharge');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_HT_LATE_SURCHARGE', 'Доплата за пізній виїзд',
    'Late check-out surcharge');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_HT_OUTCOMING_USE_SSL', 'Шифрування пошти',
    'Mail encryption');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_HT_TYPE_ID', 'Проживання за', 'Accommodation by');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_IS_RESTAURANT_FRONT', 'Тип робочого місця',
    'Workstation type');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_KFS_CONNECT_TYPE', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_KFS_SPEED', 'Швидкість', 'Speed');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_KFS_TYPE', 'Принтер', 'Printer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_KFS_UNIVERSAL_TYPE', 'Сімейство протоколів',
    'Protocol family');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_KK_USE', 'Сервіс лояльності', 'Loyalty service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_PAYTERMINAL_CON_TYPE', 'З''єднання', 'Connection');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_PAY_TERMINAL_TYPE', 'Термінал', 'Terminal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_SERVICE_CENTER_RESP_TYPE', 'Відповідальність',
    'Responsibility');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_SHOW_ACC_GOODS', 'Облікові товари', 'Accounted goods');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_SHOW_OUT_PRICE', 'Ціни продажу', 'Selling prices');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_SHOW_OUT_PRICE_BILL_IN',
    'Ціни продажу в прихідних накладних', 'Selling prices in incoming bills');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_SMS_SERVICE_TYPE', 'SMS-сервіс', 'SMS service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_TABLE_REQUIRED', 'Стіл', 'Table');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_TERMINAL_BAUDRATE', 'Швидкість', 'Baud rate');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_UNIVERSAL_FISCAL_SPEED', 'Швидкість', 'Speed');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_UNIVERSAL_FISCAL_TYPE', 'Сімейство протоколів',
    'Protocol family');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_USE_SSL', 'Безпека', 'Security');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_USR_CHESS_PRINTER', 'Принтер шахматки',
    'Printer of the chessboard');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_WEBCAM_NAME', 'Камера', 'Camera');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lcbWOP_WEBCAM_RSLT', 'Роздільна здатність', 'Resolution');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_ALL_PREPARED_COLOR', 'Колір «усе готово»',
    'All prepared colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_CHEQUE_BK', 'Чек надруковано: тло',
    'Cheque printed: background');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_CHEQUE_FNT', 'Чек надруковано: текст',
    'Cheque printed: text');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_FULL_ORDER_BK', 'Повне замовлення: тло',
    'Full order: background');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_FULL_ORDER_FNT', 'Повне замовлення: текст',
    'Full order: text');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_PART_ORDER_BK', 'Частина замовлення: тло',
    'Part of the order: background');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_PART_ORDER_FNT', 'Частина замовлення: текст',
    'Part of the order: text');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_PRECHEQUE_BK', 'Пречек надруковано: тло',
    'Pre-cheque printed: background');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CACE_COL_PRECHEQUE_FNT', 'Пречек надруковано: текст',
    'Pre-cheque printed: text');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_CALL_CENTER_INET_CHECK', 'Колір інтернет-замовлень',
    'Colour of internet orders');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_FT_SCHED_AFT_CLR', 'Колір після', 'After colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_FT_SCHED_BEF_CLR', 'Колір до', 'Before colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_FT_SCHED_INT_CLR', 'Колір під час', 'During colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_HT_ACCOM_COLOR', 'Колір проживань', 'Colour of stays');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_HT_OUTSER_COLOR', 'Колір виїздів',
    'Colour of check-outs');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_HT_PREP_COLOR', 'Колір передоплат',
    'Colour of prepayments');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_HT_RESERV_COLOR', 'Колір бронювань',
    'Colour of reservations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_INVENTORY_FACT_COLOR', 'Колір порахованого залишку',
    'Counted stock colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_INVENTORY_SFACT_COLOR',
    'Колір частково порахованого залишку', 'Partly counted stock colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lclWOP_PREPARED_COLOR', 'Колір «готово»', 'Prepared colour');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledDatecsWOP_F_FOOTER', 'Підвал чека', 'Cheque footer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledDatecsWOP_F_HEADER', 'Заголовок чека', 'Cheque header');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledDatecsWOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledIKSWOP_F_FOOTER', 'Підвал чека', 'Cheque footer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledIKSWOP_F_HEADER', 'Заголовок чека', 'Cheque header');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledKKProxyPass', 'Пароль проксі', 'Proxy password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledKK_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMini500WOP_F_FOOTER', 'Підвал чека', 'Cheque footer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMini500WOP_F_HEADER', 'Заголовок чека', 'Cheque header');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMiniFP01WOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMiniFP54WOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMiniFP6WOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledMiniFP81WOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledSMTPPass', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledVikingP20WOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_ACCOMODATION_ID', 'Товар проживання', 'Goods of stays');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_ACCOMODATION_TT_ID', 'Товар туристичного збору',
    'Goods of the tourist tax');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_BARCODE_PREFIX', 'Префікс штрихкоду', 'Barcode prefix');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_CASH_PRINT_GOOD', 'Товар друкованої касової операції',
    'Goods of the printed cash operation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_CONTROL_BARCODE_MASK', 'Маска контрольного штрихкоду',
    'Control barcode mask');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEFAULT_COOK_STATUS', 'Статус за замовчуванням',
    'Default status');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEFAULT_TYPE_PRICE', 'Тип ціни за замовчуванням',
    'Default price type');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_GRP_CERTIFICATE', 'Довідник сертифікатів',
    'Certificates catalogue');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_MONEY_ITEM',
    'Стаття коштів за замовчуванням (прихід)', 'Default money item (in)');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_MONEY_ITEM_OUT',
    'Стаття коштів за замовчуванням (видаток)', 'Default money item (out)');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_BANK', 'Журнал безготівкових оплат',
    'Bank journal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_BILL_IN', 'Прихідні накладні',
    'Incoming bills');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_BONUS', 'Журнал бонусів', 'Bonus journal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CARD', 'Журнал карткових оплат',
    'Card journal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CASH', 'Касовий журнал', 'Cash journal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CERTIFICATE', 'Журнал сертифікатів',
    'Certificates journal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CHECKS', 'Чеки', 'Cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CLEANING', 'Прибирання', 'Cleaning');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_CLIENT', 'Клієнти', 'Clients');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_COMPL_CERT', 'Акти виконаних робіт',
    'Completion certificates');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_FT_CHECKS', 'Фітнес-чеки', 'Fitness cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_FT_TRAIN', 'Розклад тренувань',
    'Training schedule');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_HT_CHECKS', 'Готельні чеки', 'Hotel cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_HT_WMAT', 'Списання', 'Write-offs');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_RESERVATION', 'Готельні бронювання',
    'Hotel reservations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_SHIFTS', 'Зміни', 'Shifts');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_SUPPLIER_REQUEST', 'Замовлення постачальникам',
    'Supplier requests');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_TASK', 'Завдання', 'Tasks');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_TIMESHEET', 'Табелі', 'Timesheets');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DEF_PATH_TS_EVENT', 'Розклад бронювань часу',
    'Time-slot schedule');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DIC_IO_ITEMS_ID', 'Стаття коштів внесення',
    'Money item of cash in');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DIC_IO_ITEMS_OUT_ID', 'Стаття коштів видачі',
    'Money item of cash out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DIC_ORG_ID', 'Організація касових операцій',
    'Organisation of cash operations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DIC_SUBDIVISION_ID', 'Підрозділ касових операцій',
    'Subdivision of cash operations');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_DISPLAY_KBD', 'Програма екранної клавіатури',
    'On-screen keyboard program');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FISCAL_SERV_SUBDIV', 'Підрозділ послуг',
    'Subdivision of services');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP54_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP54_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP81_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP81_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP_MARIA_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FP_UD_TCP_ID', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FRONT_EMAIL_SUBJECT', 'Тема', 'Subject');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FRONT_HALL_ID', 'Зал', 'Hall');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_FRONT_LNG_ID', 'Мова фронту', 'Front language');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_FOOTER', 'Підвал чека', 'Cheque footer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_HEADER', 'Заголовок чека', 'Cheque header');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_HOST', 'Сервер', 'Host');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_LOGIN', 'Вхід', 'Login');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_F_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HOTEL_CONTROL_DB_PATH', 'База даних замкової системи',
    'Lock system database');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HOTEL_CONTROL_USER_NAME', 'Користувач замкової системи',
    'Lock system user');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HOTEL_CONTROL_USER_PASS', 'Пароль замкової системи',
    'Lock system password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HOTEL_CONTROL_USER_ROLE', 'Роль замкової системи',
    'Lock system role');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HTML_EDITOR', 'HTML-редактор', 'HTML editor');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_ATTACHMENT', 'Вкладення', 'Attachment');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_HOST', 'Поштовий сервер', 'Mail server');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_LOGIN', 'Логін пошти', 'Mail login');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_MAIL_FROM', 'З', 'From');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_MAIL_THEME', 'Тема', 'Subject');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_HT_OUTCOMING_PASS', 'Пароль пошти', 'Mail password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KFS_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KFS_LOGIN', 'Вхід', 'Login');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KFS_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KFS_SERVICE_HOST', 'Сервер сервісу', 'Service host');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KK_MASK', 'Маска картки', 'Card mask');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KK_PROXY', 'Проксі', 'Proxy');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KK_PROXY_USER', 'Користувач проксі', 'Proxy user');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KK_URL', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_KK_USER', 'Користувач', 'User');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_MPOS_EMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_MPOS_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_MPOS_NEW_GOOD_GRP', 'Група нових товарів',
    'Group of new goods');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_MPOS_PASS', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_MPOS_SECTION_NAME', 'Назва секції', 'Section name');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_PAY_TERMINAL_FOP', 'Мерчант', 'Merchant');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_PAY_TERMINAL_IP', 'Адреса', 'Address');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_PRICE_LIST_ID', 'Прайс-лист', 'Price list');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_REP_CLEAN_ROOMS', 'Звіт номерів до прибирання',
    'Report of the rooms to clean');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_REP_HT_CHECK_FOR_EMAIL', 'Звіт чека поштою',
    'Cheque report sent by e-mail');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_REP_SEND_EMAIL', 'Звіт поштою', 'Report sent by e-mail');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_REP_WOULD_CANCEL_ROOMS', 'Звіт бронювань до скасування',
    'Report of reservations to cancel');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SERVICE_CENTER_RESP_ID', 'Організація', 'Organisation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMS_SERVICE_FROM', 'Відправник', 'Sender');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMS_SERVICE_PASSWORD', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMS_SERVICE_USER', 'Користувач', 'User');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMTP_COPYMAIL', 'Копія на', 'Copy to');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMTP_FROM_MAIL', 'З', 'From');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMTP_HOST', 'Сервер', 'Host');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SMTP_LOGIN', 'Вхід', 'Login');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_SS_EMPLOYEE_ID', 'Співробітник', 'Employee');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_TAKE_PRINTERS_FROM', 'Брати принтери з робочого місця',
    'Take printers from workstation');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_UDS_GAME_TOKEN', 'Токен сервісу лояльності B',
    'Loyalty service B token');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_UP_LOYAL_TOKEN', 'Токен сервісу лояльності A',
    'Loyalty service A token');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_USR_CHESS_REP', 'Звіт шахматки',
    'Report of the chessboard');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_WEIGTH_BARCODE', 'Префікс вагового штрихкоду',
    'Weight barcode prefix');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ledWOP_WEIGTH_BARCODE_MASK', 'Маска вагового штрихкоду',
    'Weight barcode mask');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lmHT_OUTCOMING_MESSAGE', 'Лист гостям, що виїжджають',
    'Message to leaving guests');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lmHT_SEND_SMS_RESERV_TEXT', 'SMS бронювання',
    'Reservation SMS');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lmWOP_FRONT_EMAIL_BODY', 'Текст листа', 'Body');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsDatecsWOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsExellioWOP_F_BR', 'Швидкість', 'Baud rate');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsIKSWOP_F_BR', 'Швидкість', 'Baud rate');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsMini500WOP_F_BR', 'Швидкість', 'Baud rate');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsMiniFP01WOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsMiniFP54WOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsMiniFP6WOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsMiniFP81WOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsVikingP20WOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_AUTO_REFRESH_CHECK_IDLE', 'Інтервал оновлення',
    'Refresh interval');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_BARCODE_LEN', 'Довжина штрихкоду', 'Barcode length');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_CACE_DEF_PREPARE_TIME', 'Час приготування, хвилин',
    'Preparing time, minutes');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_CALL_LAST_CHECKS_CNT', 'Показувати останніх замовлень',
    'Last orders shown');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_CHECK_JOR_MESS_TIMEOUT', 'Інтервал перевірки повідомлень',
    'Message check interval');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_COOK_REFRESH_TIMEOUT', 'Інтервал оновлення',
    'Refresh interval');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FP54_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FP81_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FP_UD_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FRONT_BTN_GRP_SIZE', 'Розмір кнопки групи',
    'Group button size');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FRONT_EMAIL_TIMEOUT', 'Тайм-аут', 'Time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FRONT_GOODS_COLS', 'Стовпців товарів', 'Goods columns');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FRONT_GOODS_ROWS', 'Рядків товарів', 'Goods rows');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_FRONT_GRID_ROW_HEIGHT', 'Висота рядка таблиці',
    'Grid row height');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_F_BR', 'Швидкість', 'Baud rate');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_F_COM_NUM', 'Номер COM-порту', 'COM number');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_F_TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_HT_OUTCOMING_PORT', 'Порт поштового сервера',
    'Mail server port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_HT_TAX_GROUP', 'Податкова група проживання',
    'Tax group of stays');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_HT_TT_TAX_GROUP', 'Податкова група туристичного збору',
    'Tax group of the tourist tax');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_IDLE_TIMEOUT', 'Тайм-аут бездіяльності', 'Idle time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_KFP_BANK_PAY_ID', 'Форма оплати безготівкових платежів',
    'Pay form of bank payments');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_KFS_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_KFS_SERVICE_PORT', 'Порт сервісу', 'Service port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_KK_PORT', 'Порт проксі', 'Proxy port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_MAX_CHECKS_ONE_CLIENT', 'Найбільше чеків одного клієнта',
    'Most cheques of one client');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_MAX_EMPTY_CHEQUES', 'Найбільше порожніх чеків',
    'Most empty cheques');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_MPOS_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_MPOS_TIMEOUT', 'Тайм-аут', 'Time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_PAYTERMINAL_COM', 'Номер COM-порту', 'COM number');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_PAY_TERMINAL_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_PAY_TERMINAL_PRIVATE_PORT', 'Приватний порт',
    'Private port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_PRIVATE_READ_TIMEOUT', 'Тайм-аут читання',
    'Read time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SCAN_CODE_TIMEOUT', 'Тайм-аут сканованого коду',
    'Scanned code time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SEC_MONITOR_HEIGHT', 'Висота другого монітора',
    'Second monitor height');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SEC_MONITOR_LEFT', 'Лівий край другого монітора',
    'Second monitor left');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SEC_MONITOR_TOP', 'Верхній край другого монітора',
    'Second monitor top');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SEC_MONITOR_WIDTH', 'Ширина другого монітора',
    'Second monitor width');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SMALL_IDLE_TIMEOUT', 'Короткий тайм-аут бездіяльності',
    'Short idle time-out');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_SMTP_PORT', 'Порт', 'Port');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_TIMER_CHECK_NEW_CHECKS_INTERVAL',
    'Інтервал перевірки нових чеків', 'New cheque check interval');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_TOOLBUTTON_HEGHT', 'Висота кнопок панелі',
    'Tool button height');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'lsWOP_TOOLBUTTON_WIDTH', 'Ширина кнопок панелі',
    'Tool button width');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ltWOP_FT_WORK_START', 'Початок роботи', 'Work starts');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ltWOP_FT_WORK_STOP', 'Кінець роботи', 'Work stops');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ltWOP_HT_CHECK_ACCOM', 'Час заїзду', 'Check-in time');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'ltWOP_HT_CHECK_OUSTER', 'Час виїзду', 'Check-out time');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_COOK_TIMER_TYPE', 'Таймер', 'Timer');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_IN_PRICE_IN_PRICE', 'Прихідні ціни',
    'Incoming prices of');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_LOGIN_TYPE', 'Вхід', 'Login');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_SCREEN_TYPE', 'Екран', 'Screen');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_SHOP_FIND_TYPE', 'Пошук', 'Find');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_SHOP_SCREEN_TYPE', 'Екран', 'Screen');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'rgWOP_WRITE_OFF_TYPE', 'Списувати через', 'Write off through');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsBankTerminal', 'Банківський термінал', 'Bank terminal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsBillard', 'Більярд', 'Billard');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsCallCenter', 'Кол-центр', 'Call-Center');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsCooks', 'Кухарі фронту', 'Front cooks');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsCoolCard', 'Cool Card', 'Cool Card');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPDatecs', 'Datecs', 'Datecs');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPEmap', 'EMAP', 'EMAP');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPExellio', 'Exellio', 'Exellio');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPIKS', 'IKS', 'IKS');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPMG', 'MG', 'MG');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPService', 'Фіскальний сервіс', 'Fiscal service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFPUniversal', 'Універсальний драйвер', 'Universal driver');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFiscal', 'Фіскальний реєстратор', 'Fiscal');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFitness', 'Фітнес', 'Fitness');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsFront', 'Фронт', 'Front');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsHotel', 'Готель', 'Hotel');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsInterface', 'Інтерфейс', 'Interface');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsLogging', 'Журналювання', 'Logging');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsMPOS', 'Сервер µPOS', 'µPOS Server');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsPaths', 'Шляхи за замовчуванням', 'Default paths');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsPrint', 'Налаштування друку', 'Print settings');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsRespCenters', 'Центри відповідальності',
    'Responsibility centres');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsSMS', 'SMS', 'SMS');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsSMTP', 'Налаштування SMTP', 'SMTP Settings');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsScales', 'Ваги', 'Scales');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsScan', 'Сканери', 'Scanning Hardware');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsSelfService', 'Самообслуговування', 'Self service');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsShop', 'Фронт магазину', 'Shop front');
execute procedure LNG_TEXT_SET('fWORKSTATION_OPTIONS', 'tsWebCam', 'Веб-камера', 'Web-camera');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_CACE_DEBT', 'Експедитор|Співробітник чека|Ніхто|', 'The shipping agent|The cheque''s employee|Nobody|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_CASH_PRINT_FP_TG', 'Не визначено|1|2|3|4|5|6|7|8|9|', 'Not defined|1|2|3|4|5|6|7|8|9|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_DEF_PAY_TYPE', 'Готівка|Картка|Безготівковий розрахунок|Бонуси|Кредит|', 'Cash|Card|Bank|Bonus|Credit|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_EMAP_TEMPO_3_SPEED', 'За замовчуванням|4800|9600|19200|38400|57600|115200|', 'Default|4800|9600|19200|38400|57600|115200|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FISCAL_SERVICE_TG', 'Не визначено|1|2|3|4|5|6|7|8|9|', 'Not defined|1|2|3|4|5|6|7|8|9|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FP54_USE_TCP', 'Послідовний порт|TCP/IP|', 'Serial port|TCP/IP|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FP81_USE_TCP', 'Послідовний порт|TCP/IP|', 'Serial port|TCP/IP|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FP_MARIA_CONNECT_TYPE', 'Послідовний порт|Ethernet|', 'Serial port|Ethernet|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FP_UN_CONNECT_TYPE', 'Послідовний порт|TCP/IP|', 'Serial port|TCP/IP|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_FRONT_SHOW_GOODS_PIC', 'Без зображення|Зверху|Знизу|Зліва|Справа|', 'No picture|Top|Bottom|Left|Right|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_F_MODEL', 'Без ФП|Viking p-10|Viking p-20|МАРІЯ-301 мтм|UniversalDriver(ArtSoft)|CheckBox|Datecs FP-3141T|Excellio FPU-550|ExellioFPU550 NewDriver|IKS-583LT|MINI-FP(.01)|MINI-FP6|MINI-FP54|MINI-FP81|Mini500|EMAP-TEMPO-3|PosnetXL2Online|MG-T787TL|Фіскальний сервіс KelvoFiscalService|Кілька фіскальних пристроїв|', 'No FP|Viking p-10|Viking p-20|МАРІЯ-301 мтм|UniversalDriver(ArtSoft)|CheckBox|Datecs FP-3141T|Excellio FPU-550|ExellioFPU550 NewDriver|IKS-583LT|MINI-FP(.01)|MINI-FP6|MINI-FP54|MINI-FP81|Mini500|EMAP-TEMPO-3|PosnetXL2Online|MG-T787TL|KelvoFiscalService|Use few fiscals|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_HT_DEF_SORT_ROOMS', 'За назвою|За категорією|', 'By name|By category|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_HT_EARLY_SURCHARGE', 'Півдоби|Доба|', 'Half a day|Twenty-four hours|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_HT_LATE_SURCHARGE', 'Півдоби|Доба|', 'Half a day|Twenty-four hours|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_HT_OUTCOMING_USE_SSL', 'Немає|SSL|TLS|', 'None|SSL|TLS|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_HT_TYPE_ID', 'Номер|Місце|', 'Room|Place|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_IS_RESTAURANT_FRONT', 'Бек-офіс|Фронт ресторану|Мобільний POS|Фітнес|Магазин|Кухня|', 'Back office|Restaurant front|Mobile POS|Fitness|Shop|Kitchen|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_KFS_CONNECT_TYPE', 'Послідовний порт|TCP/IP|', 'Serial port|TCP/IP|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_KFS_SPEED', 'За замовчуванням|4800|9600|19200|38400|57600|115200|', 'Default|4800|9600|19200|38400|57600|115200|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_KFS_UNIVERSAL_TYPE', 'Datecs/EXELLIO/KBM|Datecs|Протокол Maria|IKС/MG/ФР|Mini-FP|Mini-T/Mini-FP|MG/IPOS.XM|LeoCAS|', 'Datecs/EXELLIO/KBM|Datecs|Maria|IKС/MG/ФР|Mini-FP|Mini-T/Mini-FP|MG/IPOS.XM|LeoCAS|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_KK_USE', 'Немає|Картковий сервіс|Сервіс лояльності A|Сервіс лояльності B|', 'None|Card service|Loyalty service A|Loyalty service B|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_PAYTERMINAL_CON_TYPE', 'Послідовний порт|TCP/IP|', 'Serial port|TCP/IP|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_PAY_TERMINAL_TYPE', 'Без термінала|Термінал Inpas OMNIPOS|Термінал PrivatBank|Термінал Aval|Термінал PrivatBank напряму|Термінал UkrGasBank|', 'No terminal|Inpas OMNIPOS terminal|PrivatBank terminal|Aval terminal|PrivatBank terminal directly|UkrGasBank terminal|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_SERVICE_CENTER_RESP_TYPE', 'За замовчуванням|Пропорційно|Вибрані|', 'Default|Proportionately|Selected|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_SHOW_ACC_GOODS', 'Не показувати|Показувати всі|Показувати в групі|', 'Do not show|Show all|Show in group|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_SHOW_OUT_PRICE', 'Не показувати|Показувати всі|Показувати в групі|', 'Do not show|Show all|Show in group|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_SHOW_OUT_PRICE_BILL_IN', 'Не показувати|Показувати в групі|', 'Do not show|Show in group|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_SMS_SERVICE_TYPE', 'Без SMS-сервісу|Шлюз XML через HTTP|', 'No SMS service|XML over HTTP gateway|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_TABLE_REQUIRED', 'Не використовується|Обов''язково|Не обов''язково|', 'Not used|Required|Not required|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_UNIVERSAL_FISCAL_SPEED', 'За замовчуванням|4800|9600|19200|38400|57600|115200|', 'Default|4800|9600|19200|38400|57600|115200|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_UNIVERSAL_FISCAL_TYPE', 'Datecs/EXELLIO/KBM|Datecs|Протокол Maria|IKС/MG/ФР|Mini-FP|Mini-T/Mini-FP|MG/IPOS.XM|LeoCAS|', 'Datecs/EXELLIO/KBM|Datecs|Maria|IKС/MG/ФР|Mini-FP|Mini-T/Mini-FP|MG/IPOS.XM|LeoCAS|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'cbWOP_USE_SSL', 'Немає|SSL|TLS|', 'None|SSL|TLS|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_COOK_TIMER_TYPE', 'Зворотний відлік|Прямий відлік|', 'Countdown|Direct countdown|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_IN_PRICE_IN_PRICE', 'Організація|Підрозділ|', 'Organisation|Subdivision|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_LOGIN_TYPE', 'За паролем|За ідентифікатором (карткою)|', 'By password|By identifier (card)|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_SCREEN_TYPE', 'Клавіатура|Сенсорний|', 'Keyboard|Touch|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_SHOP_FIND_TYPE', 'Універсальний|Стандартний|', 'Universal|Standard|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_SHOP_SCREEN_TYPE', 'Клавіатура|Сенсорний|', 'Keyboard|Touch|');
execute procedure LNG_ITEMS_SET('fWORKSTATION_OPTIONS', 'rgWOP_WRITE_OFF_TYPE', 'Каса|Списання|', 'Cash desk|Write-off|');
/* The standard colours of every colour list. */
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorBlack', 'Чорний') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorBlack', 'Black') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorMaroon', 'Бордовий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorMaroon', 'Maroon') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorGreen', 'Зелений') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorGreen', 'Green') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorOlive', 'Оливковий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorOlive', 'Olive') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorNavy', 'Темно-синій') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorNavy', 'Navy') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorPurple', 'Фіолетовий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorPurple', 'Purple') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorTeal', 'Синьо-зелений') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorTeal', 'Teal') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorGray', 'Сірий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorGray', 'Gray') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorSilver', 'Срібний') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorSilver', 'Silver') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorRed', 'Червоний') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorRed', 'Red') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorLime', 'Салатовий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorLime', 'Lime') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorYellow', 'Жовтий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorYellow', 'Yellow') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorBlue', 'Синій') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorBlue', 'Blue') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorFuchsia', 'Фуксія') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorFuchsia', 'Fuchsia') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorAqua', 'Бірюзовий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorAqua', 'Aqua') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'colorWhite', 'Білий') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'colorWhite', 'White') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'scalesnone', 'Немає') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'scalesnone', 'None') matching (LNG_ID, MSG_ID);
execute procedure LNG_MESSAGE_SET('ConnectingSuccessful', 'З''єднання встановлено', 'Connected successfully');
