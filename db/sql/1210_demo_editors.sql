/* Texts of the demo catalogue's goods editor and the demo journal's document and line
   editors, in both languages. */
set term ^;
create procedure TMP_DEMO_EDITOR_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK_CAPTION varchar(1000),
    EN_CAPTION varchar(1000))
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (1, :FORM_NAME, :CONTROL_NAME, :UK_CAPTION, null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT)
        values (2, :FORM_NAME, :CONTROL_NAME, :EN_CAPTION, null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
set term ;^

execute procedure TMP_DEMO_EDITOR_TEXT('fDIC_DEMO_EDITOR', 'fDIC_DEMO_EDITOR', 'Товар', 'Goods');
execute procedure TMP_DEMO_EDITOR_TEXT('fDIC_DEMO_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure TMP_DEMO_EDITOR_TEXT('fDIC_DEMO_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_EDITOR', 'fJOR_DEMO_EDITOR', 'Документ', 'Document');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_EDITOR', 'lDATE_TIME', 'Дата і час', 'Date and time');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_EDITOR', 'lNOTE', 'Примітка', 'Note');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_DT_EDITOR', 'fJOR_DEMO_DT_EDITOR', 'Рядок документа', 'Document line');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_DT_EDITOR', 'lDEMO_ID', 'Товар', 'Goods');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_DT_EDITOR', 'lQTY', 'Кількість', 'Quantity');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_DT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure TMP_DEMO_EDITOR_TEXT('fJOR_DEMO_DT_EDITOR', 'lSUM', 'Сума', 'Sum');
commit;
drop procedure TMP_DEMO_EDITOR_TEXT;
commit;
