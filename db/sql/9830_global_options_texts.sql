/* The global options' own title, the fiscal devices' columns, the PPD lists' captions and
   the choices of two drop-down lists, in both languages. */
commit;

execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'fGLOBAL_OPTIONS', 'Глобальні налаштування', 'Global options');
execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'frPPDCaption', 'Каси', 'Cash registers');
execute procedure LNG_TEXT_SET('fGLOBAL_OPTIONS', 'frSubdivPedCaption', 'Відділи підрозділів',
    'Departments of the subdivisions');
execute procedure LNG_ITEMS_SET('fGLOBAL_OPTIONS', 'TL_DEF_PAY_TYPE', 'картка|безготівковий розрахунок|', 'card|bank|');
execute procedure LNG_ITEMS_SET('fGLOBAL_OPTIONS', 'INVENTORY_COMPENSATION_PRICE', 'Остання прихідна ціна|Нуль|', 'Last incoming price|Zero|');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'CALC_REST', 'Рахувати решту',
    'Calculate the change');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'INDICATOR', 'Індикатор', 'Indicator');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'TIME_RANGE', 'Інтервал часу', 'Time range');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'HEADER', 'Заголовок чека', 'Header');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'FOOTER', 'Підвал чека', 'Footer');
execute procedure LNG_COLUMN_TITLE_SET('fGLOBAL_OPTIONS', 'frFiscals', 'LOGIN', 'Логін', 'Login');
