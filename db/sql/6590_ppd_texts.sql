/* Texts of the PPD exchange: goods-list check, import warnings and descriptions. */
create global temporary table TMP_PPD_TEXTS (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
    on commit delete rows;
commit;
insert into TMP_PPD_TEXTS values ('ppdsamegoods', 'Товар повторюється у списку товарів каси ', 'A goods occurs more than once in the goods list of the register ');
insert into TMP_PPD_TEXTS values ('ppdsendzerogoods', 'Немає товарів для надсилання', 'There are no goods to send');
insert into TMP_PPD_TEXTS values ('ppdmaxgoodscnt1', 'Перевищено кількість товарів для каси ', 'Too many goods for the register ');
insert into TMP_PPD_TEXTS values ('ppdmaxgoodscnt2', 'Найбільша кількість товарів: ', 'The most goods it takes: ');
insert into TMP_PPD_TEXTS values ('ppdmaxarticle1', 'Перевищено код товару для каси ', 'A goods code is too large for the register ');
insert into TMP_PPD_TEXTS values ('ppdmaxarticle2', 'Найбільший код товару: ', 'The largest goods code it takes: ');
insert into TMP_PPD_TEXTS values ('ppdmaxbarcodelen1', 'Перевищено довжину штрих-коду для каси ', 'A barcode is too long for the register ');
insert into TMP_PPD_TEXTS values ('ppdmaxbarcodelen2', 'Найбільша довжина штрих-коду: ', 'The longest barcode it takes: ');
insert into TMP_PPD_TEXTS values ('ppdmaxbarcodeval1', 'Недопустимий код товару для каси ', 'A goods code the register does not take: ');
insert into TMP_PPD_TEXTS values ('ppdmaxbarcodeval2', 'Код товару не може дорівнювати 0', 'The goods code may not be 0');
insert into TMP_PPD_TEXTS values ('ppdgood', 'Товар: ', 'Goods: ');
insert into TMP_PPD_TEXTS values ('ppdemptyprice1', 'Не задано ціну товару ', 'No price is set for the goods ');
insert into TMP_PPD_TEXTS values ('ppdemptyprice2', ' для каси ', ' of the register ');
insert into TMP_PPD_TEXTS values ('ppdzeroprice1', 'Нульова ціна товару для каси ', 'A goods has the price 0 for the register ');
insert into TMP_PPD_TEXTS values ('ppduniqbarcode1', 'Штрих-код ', 'The barcode ');
insert into TMP_PPD_TEXTS values ('ppduniqbarcode2', ' мають товари ', ' is carried by the goods ');
insert into TMP_PPD_TEXTS values ('ppduniqbarcode3', ' і ', ' and ');
insert into TMP_PPD_TEXTS values ('ppduniqbarcode4', ' для каси ', ' of the register ');
insert into TMP_PPD_TEXTS values ('ppdsamebarcodes', 'Однакові штрих-коди у списку товарів', 'Goods of the list share barcodes');
insert into TMP_PPD_TEXTS values ('ppdcassin', 'Службове внесення (ППД)', 'Cash deposit (PPD)');
insert into TMP_PPD_TEXTS values ('ppdcassout', 'Службова видача (ППД)', 'Cash withdrawal (PPD)');
insert into TMP_PPD_TEXTS values ('ppdnodllibescript', 'Не вдалося завантажити бібліотеку виконання скриптів sql.dll', 'The script library sql.dll could not be loaded');
insert into TMP_PPD_TEXTS values ('ppdnoentryscript', 'Бібліотека sql.dll не має точки входу ExecScriptText', 'The script library sql.dll has no entry point ExecScriptText');
insert into TMP_PPD_TEXTS values ('ppdcasssubdivnull', 'Не задано підрозділ каси ', 'No subdivision is set for the register ');
insert into TMP_PPD_TEXTS values ('ppdcheckgrpnull', 'Не задано групу чеків каси ', 'No cheque group is set for the register ');
insert into TMP_PPD_TEXTS values ('ppdnotdefcheckgrp', 'Не задано групу чеків для звітів про продажі', 'No cheque group is set for sales reports');
insert into TMP_PPD_TEXTS values ('ppdnotdefreturngrp', 'Не задано групу накладних повернення', 'No group is set for return bills');
insert into TMP_PPD_TEXTS values ('ppdnotdefgrp', 'Не задано групу документів журналу ', 'No document group is set for the journal ');
insert into TMP_PPD_TEXTS values ('ppdJOR_CASH', 'Касові документи', 'Cash documents');
insert into TMP_PPD_TEXTS values ('ppdJOR_BANK', 'Банківські документи', 'Bank documents');
insert into TMP_PPD_TEXTS values ('ppdJOR_CARD', 'Карткові документи', 'Card documents');
insert into TMP_PPD_TEXTS values ('ppdJOR_BONUS', 'Бонусні документи', 'Bonus documents');
insert into TMP_PPD_TEXTS values ('ppd', '(журнал не визначено)', '(no journal)');
insert into TMP_PPD_TEXTS values ('ppdunknowndevice', 'Відповідь містить касу, якої немає серед пристроїв ППД: ', 'The answer names a register that is not among the PPD devices: ');
insert into TMP_PPD_TEXTS values ('ppdcashdocnokind', 'Касовий документ без внесення чи видачі не завантажено: ', 'A cash document that is neither a deposit nor a withdrawal was not loaded: ');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 1, MSG_ID, UK from TMP_PPD_TEXTS;
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) select 2, MSG_ID, EN from TMP_PPD_TEXTS;
commit;
drop table TMP_PPD_TEXTS;
commit;

/* Whether cheques the import books are written off online, as the payment writes them. */
update or insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION)
    values ('ONL_CHK_WROFF', '0', '1 writes off the goods of a paid cheque online, also of imported cheques') matching (NAME);
commit;
