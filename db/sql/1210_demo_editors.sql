/* Texts of the demo catalogue's goods editor and the demo journal's document and line
   editors, in both languages. */
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'fDIC_DEMO_EDITOR', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fDIC_DEMO_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_DEMO_EDITOR', 'fJOR_DEMO_EDITOR', 'Документ', 'Document');
execute procedure LNG_TEXT_SET('fJOR_DEMO_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_DEMO_EDITOR', 'lDATE_TIME', 'Дата і час', 'Date and time');
execute procedure LNG_TEXT_SET('fJOR_DEMO_EDITOR', 'lNOTE', 'Примітка', 'Note');
execute procedure LNG_TEXT_SET('fJOR_DEMO_DT_EDITOR', 'fJOR_DEMO_DT_EDITOR', 'Рядок документа', 'Document line');
execute procedure LNG_TEXT_SET('fJOR_DEMO_DT_EDITOR', 'lDEMO_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_DEMO_DT_EDITOR', 'lQTY', 'Кількість', 'Quantity');
execute procedure LNG_TEXT_SET('fJOR_DEMO_DT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_DEMO_DT_EDITOR', 'lSUM', 'Сума', 'Sum');
commit;
