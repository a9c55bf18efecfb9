/* The texts of the pack catalogue, the pack sale and the early end of a pack. */
execute procedure LNG_MESSAGE_SET('paysumiszero', 'Сума оплати має бути більшою за нуль', 'The payment must be above zero');
execute procedure LNG_MESSAGE_SET('paysumovrest', 'Сума оплати більша за залишок', 'The payment is larger than what is left');
execute procedure LNG_MESSAGE_SET('ftchecknotfound', 'Чек абонемента не знайдено', 'The pack cheque was not found');
execute procedure LNG_MESSAGE_SET('errorbyanulpack', 'Помилка анулювання абонемента', 'The pack could not be annulled');
execute procedure LNG_MESSAGE_SET('errorbyadvancepack', 'Помилка переходу на інший абонемент', 'The pack could not be moved to another one');
execute procedure LNG_MESSAGE_SET('datestopsmallinputdate', 'Дата пізніша за кінець абонемента', 'The date is after the end of the pack');
execute procedure LNG_MESSAGE_SET('clientpacknotcreated', 'Абонемент клієнта не створено', 'The client''s pack was not created');
execute procedure LNG_MESSAGE_SET('checknotpayedcntprintfp', 'Чек не оплачено: фіскальний друк неможливий', 'The cheque is not paid: it cannot be printed fiscally');
execute procedure LNG_MESSAGE_SET('htconfirmsave', 'Зберегти зміни?', 'Save the changes?');
execute procedure LNG_MESSAGE_SET('htconfirmsaveafterautopay', 'Після автоматичної оплати зміни буде збережено. Продовжити?', 'The changes are saved after the automatic payment. Go on?');
execute procedure LNG_TEXT_SET('fFT_PACK_ANUL', 'fFT_PACK_ANUL', 'Анулювання абонемента', 'Annul the pack');
execute procedure LNG_TEXT_SET('fFT_PACK_ANUL', 'lDate', 'Дата зупинки', 'Stop date');
execute procedure LNG_TEXT_SET('fFT_PACK_ANUL', 'lPrice', 'Повернути', 'Refund');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'fFT_PACK_ADVANCE', 'Перехід на інший абонемент', 'Move to another pack');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'lPack', 'Абонемент', 'Pack');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'lPackPrices', 'Варіант ціни', 'Price variant');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'lDate', 'Початок', 'Start');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'lSumm', 'Зарахувати', 'Credit');
execute procedure LNG_TEXT_SET('fFT_PACK_ADVANCE', 'lRest', 'До сплати', 'To pay');
execute procedure LNG_TEXT_SET('fFT_PAYS_EDITOR', 'fFT_PAYS_EDITOR', 'Оплата', 'Payment');
execute procedure LNG_TEXT_SET('fFT_PAYS_EDITOR', 'lSum', 'Сума', 'Sum');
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
