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

set term ^ ;
create procedure TMP_RATE_TEXT (KIND smallint, FORM_NAME varchar(63), ITEM varchar(63), COL_NAME varchar(63),
    UK varchar(1000), EN varchar(1000))
as
begin
    if (KIND = 0) then
    begin
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :ITEM, :UK) matching (LNG_ID, MSG_ID);
        update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :ITEM, :EN) matching (LNG_ID, MSG_ID);
    end
    else if (KIND = 1) then
    begin
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (1, :FORM_NAME, :ITEM, :UK) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
        update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
            values (2, :FORM_NAME, :ITEM, :EN) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    end
    else
    begin
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
            values (1, :FORM_NAME, :ITEM, :COL_NAME, :UK) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
            values (2, :FORM_NAME, :ITEM, :COL_NAME, :EN) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    end
end^
set term ; ^
commit;
execute procedure TMP_RATE_TEXT(0, null, 'erCHK_JOR_CURRENCY_RATE_RATE', null, 'Курс має бути більшим за нуль', 'The rate must be above zero');
execute procedure TMP_RATE_TEXT(1, 'fJOR_CURRENCY_RATE', 'fJOR_CURRENCY_RATE', null, 'Курси валюти', 'Currency rates');
execute procedure TMP_RATE_TEXT(1, 'fJOR_CURRENCY_RATE_EDITOR', 'fJOR_CURRENCY_RATE_EDITOR', null, 'Курс валюти', 'Currency rate');
execute procedure TMP_RATE_TEXT(1, 'fJOR_CURRENCY_RATE_EDITOR', 'lDATE_TIME', null, 'Діє з', 'From');
execute procedure TMP_RATE_TEXT(1, 'fJOR_CURRENCY_RATE_EDITOR', 'lRATE', null, 'Курс', 'Rate');
execute procedure TMP_RATE_TEXT(1, 'fDIC_PRICE_LIST', 'miShowCurrencyRate', null, 'Курси валюти', 'Currency rates');
execute procedure TMP_RATE_TEXT(1, 'fDIC_PRICE_LIST', 'lScanner', null, 'Скануйте штрихкод…', 'Scan a barcode…');
execute procedure TMP_RATE_TEXT(2, 'fJOR_CURRENCY_RATE', 'frCurrencyRates', 'DATE_TIME', 'Діє з', 'From');
execute procedure TMP_RATE_TEXT(2, 'fJOR_CURRENCY_RATE', 'frCurrencyRates', 'RATE', 'Курс', 'Rate');
commit;
drop procedure TMP_RATE_TEXT;
commit;
