/* Messages written from a union of text literals took the length of the longest literal:
   their keys and texts came out padded with blanks, and the program, which looks a key up
   as it is written, showed the key instead of the text (the shop cashier's stock,
   divisibility, pay type and search texts among them). The blanks go. */
update LNG_MESSAGES set MSG_VALUE = trim(trailing from MSG_VALUE)
 where char_length(MSG_ID) > char_length(trim(trailing from MSG_ID));
update LNG_MESSAGES set MSG_ID = trim(trailing from MSG_ID)
 where char_length(MSG_ID) > char_length(trim(trailing from MSG_ID));
commit;
