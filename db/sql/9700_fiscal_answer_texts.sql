/* The text of an answer that is no answer of the registrar's protocol, Ukrainian (1) and
   English (2). */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fiscalanswergarbled', 'Відповідь реєстратора не розібрано');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fiscalanswergarbled', 'The fiscal printer''s answer could not be read');
commit;
