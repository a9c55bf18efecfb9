/* The one exception of stored code. Its text is made of message keys and literal parts
   between "[%" and "%]"; the programs turn the keys into the user's language. */
create exception RAISE$ERROR 'error';
commit;
