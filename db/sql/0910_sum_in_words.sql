/* Rules for writing amounts in words, one text per language and currency: lines of a key,
   "=" and ";"-separated words (see the amount-in-words routine). */
create table SYS_SUM_IN_WORDS (
    LNG_ID integer not null,
    CURR_ID bigint not null,
    COMMENT varchar(250),
    TEXT blob sub_type text,
    constraint PK_SYS_SUM_IN_WORDS primary key (LNG_ID, CURR_ID)
);
commit;

/* The hryvnia (currency 1) in Ukrainian (language 1) and English (language 2). "Minus"
   is the word written before a negative amount. */
insert into SYS_SUM_IN_WORDS (LNG_ID, CURR_ID, COMMENT, TEXT) values (1, 1, 'Гривня',
'Hndr=сто;двісті;триста;чотириста;п''ятсот;шістсот;сімсот;вісімсот;дев''ятсот
Twen=двадцять;тридцять;сорок;п''ятдесят;шістдесят;сімдесят;вісімдесят;дев''яносто
Ten=десять;одинадцять;дванадцять;тринадцять;чотирнадцять;п''ятнадцять;шістнадцять;сімнадцять;вісімнадцять;дев''ятнадцять
One=один;два;три;чотири;п''ять;шість;сім;вісім;дев''ять;одна;дві;нуль
Thou=тисяча;тисячі;тисяч
Mill=мільйон;мільйони;мільйонів
Bill=мільярд;мільярди;мільярдів
Currency=гривня;гривні;гривень
Cop=копійка;копійки;копійок
Minus=мінус');

insert into SYS_SUM_IN_WORDS (LNG_ID, CURR_ID, COMMENT, TEXT) values (2, 1, 'Hryvnia',
'Hndr=one hundred;two hundred;three hundred;four hundred;five hundred;six hundred;seven hundred;eight hundred;nine hundred
Twen=twenty;thirty;forty;fifty;sixty;seventy;eighty;ninety
Ten=ten;eleven;twelve;thirteen;fourteen;fifteen;sixteen;seventeen;eighteen;nineteen
One=one;two;three;four;five;six;seven;eight;nine;one;two;zero
Thou=thousand;thousand;thousand
Mill=million;million;million
Bill=billion;billion;billion
Currency=hryvnia;hryvnias;hryvnias
Cop=kopiyka;kopiykas;kopiykas
Minus=minus');
commit;
