/* The front's code window (the goods search, a client's tax number or phone), the new
   client by tax number, the waiter's prepared-orders view and the report designer, in
   both languages. */
execute procedure LNG_TEXT_SET('fFRONT_BARCODE_INPUT', 'fFRONT_BARCODE_INPUT', 'Пошук за кодом', 'Find by code');
execute procedure LNG_TEXT_SET('fFRONT_BARCODE_INPUT', 'rbBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_SET('fFRONT_BARCODE_INPUT', 'rbName', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fFRONT_BARCODE_INPUT', 'btCancel', 'Скасувати', 'Cancel');
execute procedure LNG_MESSAGE_SET('enterclientnip', 'Податковий номер клієнта', 'The client''s tax number');
execute procedure LNG_MESSAGE_SET('enterclientphone', 'Телефон клієнта', 'The client''s phone');

execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'fFRONT_INPUT_NIP', 'Новий клієнт', 'New client');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lNIP', 'Податковий номер', 'Tax number');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lSurname', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lName', 'Ім''я', 'Name');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lSecname', 'По батькові', 'Second name');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lRegon', 'Статистичний номер', 'REGON');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'lPesel', 'Особистий номер', 'PESEL');
execute procedure LNG_TEXT_SET('fFRONT_INPUT_NIP', 'btCancel', 'Скасувати', 'Cancel');

execute procedure LNG_TEXT_SET('fNEW_ORDER_STATUSES', 'fNEW_ORDER_STATUSES', 'Готові замовлення', 'Prepared orders');
execute procedure LNG_TEXT_SET('fNEW_ORDER_STATUSES', 'btNewStatuses', 'Нові', 'Show new');
execute procedure LNG_TEXT_SET('fNEW_ORDER_STATUSES', 'btOldStatuses', 'Усі замовлення в статусі', 'All orders in status');
execute procedure LNG_TEXT_SET('fNEW_ORDER_STATUSES', 'btCancel', 'Скасувати', 'Cancel');

/* The client card menu every front window carries. */
set term ^ ;
execute block as
declare variable F varchar(63);
begin
    for select F from (select 'fFRONT_BARCODE_INPUT' as F from RDB$DATABASE
                       union all select 'fFRONT_INPUT_NIP' from RDB$DATABASE
                       union all select 'fNEW_ORDER_STATUSES' from RDB$DATABASE) into :F do
    begin
        execute procedure LNG_TEXT_SET(:F, 'miAssign', 'Видати тимчасову картку', 'Assign temporary card');
        execute procedure LNG_TEXT_SET(:F, 'miAssignAlways', 'Видати картку', 'Assign card');
        execute procedure LNG_TEXT_SET(:F, 'miUnassign', 'Забрати картку', 'Take the card back');
        execute procedure LNG_TEXT_SET(:F, 'miUnassignByClient', 'Забрати картку клієнта', 'Take the client''s card back');
    end
end^
set term ; ^
commit;

execute procedure LNG_MESSAGE_SET('designtitle', 'Конструктор звіту', 'Report designer');
execute procedure LNG_MESSAGE_SET('designtemplate', 'Шаблон:', 'Template:');
execute procedure LNG_MESSAGE_SET('designcontrols', 'Елементи діалогу TARVIK', 'TARVIK controls');
execute procedure LNG_MESSAGE_SET('designpreview', 'Перегляд', 'Preview');
execute procedure LNG_MESSAGE_SET('designsave', 'Зберегти', 'Save');
execute procedure LNG_MESSAGE_SET('designclose', 'Закрити', 'Close');
execute procedure LNG_MESSAGE_SET('designlookupedit', 'Поле вибору', 'Lookup edit');
execute procedure LNG_MESSAGE_SET('designlabel', 'Напис', 'Label');
execute procedure LNG_MESSAGE_SET('designokbutton', 'Кнопка OK', 'OK button');
execute procedure LNG_MESSAGE_SET('designbutton', 'Кнопка', 'Button');
execute procedure LNG_MESSAGE_SET('designhelpbutton', 'Кнопка довідки', 'Help button');
execute procedure LNG_MESSAGE_SET('designradiobutton', 'Перемикач', 'Radio button');
execute procedure LNG_MESSAGE_SET('designcheckbox', 'Прапорець', 'Check box');
execute procedure LNG_MESSAGE_SET('designlookuptree', 'Вибір із дерева', 'Lookup tree');
execute procedure LNG_MESSAGE_SET('designdatetimeedit', 'Дата і час', 'Date and time edit');
execute procedure LNG_MESSAGE_SET('designtimeedit', 'Час', 'Time edit');
commit;
