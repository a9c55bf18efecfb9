/* Messages written from a union of text literals took the length of the longest literal:
   their keys and texts came out padded with blanks, and the program, which looks a key up
   as it is written, showed the key instead of the text (the shop cashier's stock,
   divisibility, pay type and search texts among them). The blanks go. */
update LNG_MESSAGES set MSG_VALUE = trim(trailing from MSG_VALUE)
 where char_length(MSG_ID) > char_length(trim(trailing from MSG_ID));
update LNG_MESSAGES set MSG_ID = trim(trailing from MSG_ID)
 where char_length(MSG_ID) > char_length(trim(trailing from MSG_ID));
commit;

/* Column titles written the same way: their form, grid and column names and titles. */
update LNG_COLUMNS set FORM_NAME = trim(trailing from FORM_NAME), GRID_NAME = trim(trailing from GRID_NAME),
    COL_NAME = trim(trailing from COL_NAME), COL_TITLE = trim(trailing from COL_TITLE)
 where char_length(FORM_NAME) > char_length(trim(trailing from FORM_NAME))
    or char_length(GRID_NAME) > char_length(trim(trailing from GRID_NAME))
    or char_length(COL_NAME) > char_length(trim(trailing from COL_NAME));
commit;
