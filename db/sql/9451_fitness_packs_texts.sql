/* The texts of the pack catalogue, the pack sale and the early end of a pack. */
set term ^ ;
create procedure TMP_FP_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_FP_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_FP_MSG('paysumiszero', 'Сума оплати має бути більшою за нуль', 'The payment must be above zero');
execute procedure TMP_FP_MSG('paysumovrest', 'Сума оплати більша за залишок', 'The payment is larger than what is left');
execute procedure TMP_FP_MSG('ftchecknotfound', 'Чек абонемента не знайдено', 'The pack cheque was not found');
execute procedure TMP_FP_MSG('errorbyanulpack', 'Помилка анулювання абонемента', 'The pack could not be annulled');
execute procedure TMP_FP_MSG('errorbyadvancepack', 'Помилка переходу на інший абонемент', 'The pack could not be moved to another one');
execute procedure TMP_FP_MSG('datestopsmallinputdate', 'Дата пізніша за кінець абонемента', 'The date is after the end of the pack');
execute procedure TMP_FP_MSG('clientpacknotcreated', 'Абонемент клієнта не створено', 'The client''s pack was not created');
execute procedure TMP_FP_MSG('checknotpayedcntprintfp', 'Чек не оплачено: фіскальний друк неможливий', 'The cheque is not paid: it cannot be printed fiscally');
execute procedure TMP_FP_MSG('htconfirmsave', 'Зберегти зміни?', 'Save the changes?');
execute procedure TMP_FP_MSG('htconfirmsaveafterautopay', 'Після автоматичної оплати зміни буде збережено. Продовжити?', 'The changes are saved after the automatic payment. Go on?');
execute procedure TMP_FP_TEXT('fFT_PACK_ANUL', 'fFT_PACK_ANUL', 'Анулювання абонемента', 'Annul the pack');
execute procedure TMP_FP_TEXT('fFT_PACK_ANUL', 'lDate', 'Дата зупинки', 'Stop date');
execute procedure TMP_FP_TEXT('fFT_PACK_ANUL', 'lPrice', 'Повернути', 'Refund');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'fFT_PACK_ADVANCE', 'Перехід на інший абонемент', 'Move to another pack');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'lPack', 'Абонемент', 'Pack');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'lPackPrices', 'Варіант ціни', 'Price variant');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'lDate', 'Початок', 'Start');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'lSumm', 'Зарахувати', 'Credit');
execute procedure TMP_FP_TEXT('fFT_PACK_ADVANCE', 'lRest', 'До сплати', 'To pay');
execute procedure TMP_FP_TEXT('fFT_PAYS_EDITOR', 'fFT_PAYS_EDITOR', 'Оплата', 'Payment');
execute procedure TMP_FP_TEXT('fFT_PAYS_EDITOR', 'lSum', 'Сума', 'Sum');
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fFT_PAYS_EDITOR', 'rgDocType', 'Тип', 'Надходження|Видаток') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fFT_PAYS_EDITOR', 'rgDocType', 'Type', 'In|Out') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fFT_PAYS_EDITOR', 'rgPayType', 'Вид оплати', 'Готівка|Картка|Банк|Бонуси')
    matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fFT_PAYS_EDITOR', 'rgPayType', 'Pay type', 'Cash|Card|Bank|Bonus') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
drop procedure TMP_FP_TEXT;
drop procedure TMP_FP_MSG;
commit;
