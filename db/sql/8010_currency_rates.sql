/* The rates of the settlement currency from a moment on: with the global option
   USE_CURRENCY_RATE 1 the fronts price cheque lines by the latest rate before now. */
create table JOR_CURRENCY_RATE (
    ID D_ID not null constraint PK_JOR_CURRENCY_RATE primary key,
    DATE_TIME timestamp default current_timestamp not null,
    RATE numeric(18, 4) not null,
    constraint CHK_JOR_CURRENCY_RATE_RATE check (RATE > 0)
);
create descending index IDX_JOR_CURRENCY_RATE_DT on JOR_CURRENCY_RATE (DATE_TIME);
create generator GEN_JOR_CURRENCY_RATE_ID;
commit;

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CURRENCY_RATE', 'frCurrencyRates', 1,
'select ID, DATE_TIME, RATE from JOR_CURRENCY_RATE order by DATE_TIME desc, ID desc');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CURRENCY_RATE', 'frCurrencyRates', 2,
'insert into JOR_CURRENCY_RATE (ID, DATE_TIME, RATE) values (:ID, coalesce(cast(:DATE_TIME as timestamp), current_timestamp), :RATE)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CURRENCY_RATE', 'frCurrencyRates', 3,
'update JOR_CURRENCY_RATE set DATE_TIME = coalesce(cast(:DATE_TIME as timestamp), DATE_TIME), RATE = :RATE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CURRENCY_RATE', 'frCurrencyRates', 4,
'delete from JOR_CURRENCY_RATE where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CURRENCY_RATE', 'frCurrencyRates', 5,
'select ID, DATE_TIME, RATE from JOR_CURRENCY_RATE where ID = :ID');
commit;

commit;
execute procedure LNG_MESSAGE_SET('erCHK_JOR_CURRENCY_RATE_RATE', 'Курс має бути більшим за нуль', 'The rate must be above zero');
execute procedure LNG_TEXT_SET('fJOR_CURRENCY_RATE', 'fJOR_CURRENCY_RATE', 'Курси валюти', 'Currency rates');
execute procedure LNG_TEXT_SET('fJOR_CURRENCY_RATE_EDITOR', 'fJOR_CURRENCY_RATE_EDITOR', 'Курс валюти', 'Currency rate');
execute procedure LNG_TEXT_SET('fJOR_CURRENCY_RATE_EDITOR', 'lDATE_TIME', 'Діє з', 'From');
execute procedure LNG_TEXT_SET('fJOR_CURRENCY_RATE_EDITOR', 'lRATE', 'Курс', 'Rate');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST', 'miShowCurrencyRate', 'Курси валюти', 'Currency rates');
execute procedure LNG_TEXT_SET('fDIC_PRICE_LIST', 'lScanner', 'Скануйте штрихкод…', 'Scan a barcode…');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_CURRENCY_RATE', 'frCurrencyRates', 'DATE_TIME', 'Діє з', 'From');
execute procedure LNG_COLUMN_TITLE_SET('fJOR_CURRENCY_RATE', 'frCurrencyRates', 'RATE', 'Курс', 'Rate');
commit;
