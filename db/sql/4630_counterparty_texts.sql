/* Messages of the counterparty catalogues and of the cheques and shifts journals. */
set term ^ ;
create procedure TMP_4630_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
set term ; ^
commit;
execute procedure TMP_4630_MSG('phoneexists', 'Цей номер телефону вже є в іншого власника. Зберегти все одно?',
    'This phone number already belongs to another owner. Save it anyway?');
execute procedure TMP_4630_MSG('kontrrelation', 'З цим контрагентом пов''язані:', 'This counterparty is linked with:');
execute procedure TMP_4630_MSG('breaklink', 'Розірвати зв''язки та видалити?', 'Break the links and delete it?');
execute procedure TMP_4630_MSG('cantupdatedeffclient', 'Клієнта за замовчуванням змінювати не можна.',
    'The default client cannot be changed.');
execute procedure TMP_4630_MSG('shifterropenedcheck', 'У підрозділі є відкриті чеки зміни.',
    'The subdivision still has open cheques of a shift.');
execute procedure TMP_4630_MSG('shiftnotfound', 'Зміну не знайдено.', 'The shift was not found.');
execute procedure TMP_4630_MSG('checkclosed', 'Чек уже закрито.', 'The cheque is already closed.');
execute procedure TMP_4630_MSG('cantchangestate', 'Немає права змінювати стан.', 'You may not change the state.');
execute procedure TMP_4630_MSG('sumdocerror', 'Сума документа більша за несплачену частину.',
    'The document''s sum is above the unpaid part.');
execute procedure TMP_4630_MSG('paycrtdfixconf', 'Документ оплати створено. Провести його?',
    'The payment document is made. Post it now?');
execute procedure TMP_4630_MSG('candelfrontcash', 'Документ фронт-каси видаляти не можна.',
    'A document of the front cash cannot be deleted.');
execute procedure TMP_4630_MSG('caneditfrontcash', 'Документ фронт-каси змінювати не можна.',
    'A document of the front cash cannot be changed.');
execute procedure TMP_4630_MSG('salesisuseddeleteit', 'Цю знижку мають клієнти:', 'These clients have the discount:');
execute procedure TMP_4630_MSG('salewrongparams', 'Усі кроки умови мають стосуватися того самого товару.',
    'Every step of the condition must name the same goods.');
execute procedure TMP_4630_MSG('wronggrp', 'Оберіть папку без підпапок.', 'Choose a folder without sub-folders.');
commit;
drop procedure TMP_4630_MSG;
commit;
