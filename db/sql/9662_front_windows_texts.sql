/* The front windows the waiter, the front's administrator and the cook open from their
   screens' buttons, in both languages: the titles of the order screen, the payment, the
   change and the choice list with the choice list's buttons and columns, the front's
   reports, shifts, timesheet, cheque employees, reservations, held cheques, pay terminals
   and fiscal printer windows, the top and stop list editor, and the columns of the cheque
   split. */
execute procedure LNG_TEXT_SET('fFRONT', 'fFRONT', 'Екран замовлень', 'Order screen');
execute procedure LNG_TEXT_SET('fFRONT_PAYMENT', 'fFRONT_PAYMENT', 'Оплата', 'Payment');
execute procedure LNG_TEXT_SET('fFRONT_CHANGE', 'fFRONT_CHANGE', 'Решта', 'Change');

execute procedure LNG_TEXT_SET('fFRONT_UNIVERSAL_SELECT', 'fFRONT_UNIVERSAL_SELECT', 'Вибір', 'Choice');
execute procedure LNG_TEXT_SET('fFRONT_UNIVERSAL_SELECT', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_TEXT_SET('fFRONT_UNIVERSAL_SELECT', 'btKeyboard', 'Клавіатура', 'Keyboard');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'CLIENTS', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'clients', 'CODE_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'employee', 'CODE_NAME', 'Працівник', 'Employee');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'EMPLOYEE', 'CODE_NAME', 'Працівник', 'Employee');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'REFUSE_REASON', 'NAME', 'Причина відмови',
    'Refusal reason');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'TABLES', 'NAME', 'Стіл', 'Table');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'BY_BARCODE', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fFRONT_UNIVERSAL_SELECT', 'BY_BARCODE', 'PRICE', 'Ціна', 'Price');

execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'CNT', 'К-сть', 'Count');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgCurrent', 'ROW_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgTarget', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgTarget', 'CNT', 'К-сть', 'Count');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgTarget', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fFRONT_DIV_CHEQUE', 'dbgTarget', 'ROW_SUM', 'Сума', 'Sum');

execute procedure LNG_TEXT_SET('fFRONT_REPORTS', 'fFRONT_REPORTS', 'Звіти', 'Reports');
execute procedure LNG_TEXT_SET('fFRONT_REPORTS', 'btExit', 'Вихід', 'Exit');
execute procedure LNG_TEXT_SET('fFRONT_SHIFTS', 'fFRONT_SHIFTS', 'Зміни', 'Shifts');
execute procedure LNG_TEXT_SET('fFRONT_SHIFTS', 'btExit', 'Вихід', 'Exit');

execute procedure LNG_TEXT_SET('fFRONT_TIMESHEET', 'fFRONT_TIMESHEET', 'Табель', 'Timesheet');
execute procedure LNG_TEXT_SET('fFRONT_TIMESHEET', 'btMark', 'Відмітити', 'Mark');
execute procedure LNG_TEXT_SET('fFRONT_TIMESHEET', 'btExit', 'Вихід', 'Exit');
execute procedure LNG_TEXT_SET('fFRONT_EMPLOYEE', 'fFRONT_EMPLOYEE', 'Працівники чека', 'Employees of the cheque');
execute procedure LNG_TEXT_SET('fFRONT_EMPLOYEE', 'btAdd', 'Додати', 'Add');
execute procedure LNG_TEXT_SET('fFRONT_EMPLOYEE', 'btRem', 'Вилучити', 'Remove');
execute procedure LNG_TEXT_SET('fFRONT_EMPLOYEE', 'btExit', 'Вихід', 'Exit');
execute procedure LNG_TEXT_SET('fFRONT_ADD_RESERV', 'fFRONT_ADD_RESERV', 'Бронювання', 'Reservations');
execute procedure LNG_TEXT_SET('fFRONT_ADD_RESERV', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_TEXT_SET('fFRONT_HOLDED_CHECKS', 'fFRONT_HOLDED_CHECKS', 'Відкладені чеки', 'Held cheques');
execute procedure LNG_TEXT_SET('fFRONT_HOLDED_CHECKS', 'btWithShift', 'У зміні', 'With shift');
execute procedure LNG_TEXT_SET('fFRONT_HOLDED_CHECKS', 'btWithoutShift', 'Поза зміною', 'Without shift');
execute procedure LNG_TEXT_SET('fFRONT_HOLDED_CHECKS', 'btAllChecks', 'Усі чеки', 'All checks');
execute procedure LNG_TEXT_SET('fFRONT_HOLDED_CHECKS', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_TEXT_SET('fFRONT_PAY_TERMINALS', 'fFRONT_PAY_TERMINALS', 'Платіжні термінали', 'Pay terminals');
execute procedure LNG_TEXT_SET('fFRONT_PAY_TERMINALS', 'btXReport', 'X-звіт', 'X report');
execute procedure LNG_TEXT_SET('fFRONT_PAY_TERMINALS', 'btZReport', 'Z-звіт', 'Z report');
execute procedure LNG_TEXT_SET('fFRONT_PAY_TERMINALS', 'btExit', 'Вихід', 'Exit');

execute procedure LNG_TEXT_SET('fFRONT_FP', 'fFRONT_FP', 'Фіскальний реєстратор', 'Fiscal printer');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btAvans', 'Службове
внесення', 'Cash in');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btIncass', 'Службова
видача', 'Cash out');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btDayReport', 'X-звіт', 'X report');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btArtReport', 'Звіт за
артикулами', 'Articles Report');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btDayClrReport', 'Z-звіт', 'Z report');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btPeriodicReport', 'Періодичний
звіт', 'Periodic Report');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btShortPeriodicReport', 'Скорочений
періодичний звіт', 'Short Periodic Report');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btVoidCheque', 'Анулювати чек', 'Void Cheque');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btZeroCheck', 'Нульовий чек', 'Zero receipt');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'sBitBtn1', 'Копія чека', 'Receipt copy');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'sBitBtn4', 'Відкрити фіскальну зміну', 'Open the fiscal shift');
execute procedure LNG_TEXT_SET('fFRONT_FP', 'btExit', 'Вихід', 'Exit');

execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'fFRONT_TOP_STOP_LIST_EDITOR', 'Топ- і стоп-лист',
    'Top and stop list');
execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'btTopStopList', 'Топ і стоп', 'Top and stop list');
execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'btTopList', 'Топ-лист', 'Top list');
execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'btStopList', 'Стоп-лист', 'Stop list');
execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'btPriceList', 'Прайс-лист', 'Price list');
execute procedure LNG_TEXT_SET('fFRONT_TOP_STOP_LIST_EDITOR', 'btCancel', 'Скасувати', 'Cancel');
commit;
