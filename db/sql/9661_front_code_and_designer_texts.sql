/* The front's code window (the goods search, a client's tax number or phone), the new
   client by tax number, the waiter's prepared-orders view and the report designer, in
   both languages. */
set term ^ ;
create procedure TMP_9661_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
create procedure TMP_9661_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;

execute procedure TMP_9661_TEXT('fFRONT_BARCODE_INPUT', 'fFRONT_BARCODE_INPUT', 'Пошук за кодом', 'Find by code');
execute procedure TMP_9661_TEXT('fFRONT_BARCODE_INPUT', 'rbBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_9661_TEXT('fFRONT_BARCODE_INPUT', 'rbName', 'Назва', 'Name');
execute procedure TMP_9661_TEXT('fFRONT_BARCODE_INPUT', 'btCancel', 'Скасувати', 'Cancel');
execute procedure TMP_9661_MSG('enterclientnip', 'Податковий номер клієнта', 'The client''s tax number');
execute procedure TMP_9661_MSG('enterclientphone', 'Телефон клієнта', 'The client''s phone');

execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'fFRONT_INPUT_NIP', 'Новий клієнт', 'New client');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lNIP', 'Податковий номер', 'Tax number');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lSurname', 'Прізвище', 'Surname');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lName', 'Ім''я', 'Name');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lSecname', 'По батькові', 'Second name');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lRegon', 'Статистичний номер', 'REGON');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'lPesel', 'Особистий номер', 'PESEL');
execute procedure TMP_9661_TEXT('fFRONT_INPUT_NIP', 'btCancel', 'Скасувати', 'Cancel');

execute procedure TMP_9661_TEXT('fNEW_ORDER_STATUSES', 'fNEW_ORDER_STATUSES', 'Готові замовлення', 'Prepared orders');
execute procedure TMP_9661_TEXT('fNEW_ORDER_STATUSES', 'btNewStatuses', 'Нові', 'Show new');
execute procedure TMP_9661_TEXT('fNEW_ORDER_STATUSES', 'btOldStatuses', 'Усі замовлення в статусі', 'All orders in status');
execute procedure TMP_9661_TEXT('fNEW_ORDER_STATUSES', 'btCancel', 'Скасувати', 'Cancel');

/* The client card menu every front window carries. */
set term ^ ;
execute block as
declare variable F varchar(63);
begin
    for select F from (select 'fFRONT_BARCODE_INPUT' as F from RDB$DATABASE
                       union all select 'fFRONT_INPUT_NIP' from RDB$DATABASE
                       union all select 'fNEW_ORDER_STATUSES' from RDB$DATABASE) into :F do
    begin
        execute procedure TMP_9661_TEXT(:F, 'miAssign', 'Видати тимчасову картку', 'Assign temporary card');
        execute procedure TMP_9661_TEXT(:F, 'miAssignAlways', 'Видати картку', 'Assign card');
        execute procedure TMP_9661_TEXT(:F, 'miUnassign', 'Забрати картку', 'Take the card back');
        execute procedure TMP_9661_TEXT(:F, 'miUnassignByClient', 'Забрати картку клієнта', 'Take the client''s card back');
    end
end^
set term ; ^
commit;

execute procedure TMP_9661_MSG('designtitle', 'Конструктор звіту', 'Report designer');
execute procedure TMP_9661_MSG('designtemplate', 'Шаблон:', 'Template:');
execute procedure TMP_9661_MSG('designcontrols', 'Елементи діалогу TARVIK', 'TARVIK controls');
execute procedure TMP_9661_MSG('designpreview', 'Перегляд', 'Preview');
execute procedure TMP_9661_MSG('designsave', 'Зберегти', 'Save');
execute procedure TMP_9661_MSG('designclose', 'Закрити', 'Close');
execute procedure TMP_9661_MSG('designlookupedit', 'Поле вибору', 'Lookup edit');
execute procedure TMP_9661_MSG('designlabel', 'Напис', 'Label');
execute procedure TMP_9661_MSG('designokbutton', 'Кнопка OK', 'OK button');
execute procedure TMP_9661_MSG('designbutton', 'Кнопка', 'Button');
execute procedure TMP_9661_MSG('designhelpbutton', 'Кнопка довідки', 'Help button');
execute procedure TMP_9661_MSG('designradiobutton', 'Перемикач', 'Radio button');
execute procedure TMP_9661_MSG('designcheckbox', 'Прапорець', 'Check box');
execute procedure TMP_9661_MSG('designlookuptree', 'Вибір із дерева', 'Lookup tree');
execute procedure TMP_9661_MSG('designdatetimeedit', 'Дата і час', 'Date and time edit');
execute procedure TMP_9661_MSG('designtimeedit', 'Час', 'Time edit');
commit;

drop procedure TMP_9661_TEXT;
drop procedure TMP_9661_MSG;
commit;
