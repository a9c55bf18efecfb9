/* The texts of the pack catalogue, the pack sale and the early end of a pack. */
set term ^ ;
create procedure TMP_FP_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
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
commit;
drop procedure TMP_FP_MSG;
commit;
