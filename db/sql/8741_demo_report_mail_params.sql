/* The demo's day-revenue report asks for its day and the kind of payment. */
insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, DISPLAY_NAME, PARAM_TYPE, LIST_, ORDER_IDX)
    values (1, 7600, 'DAY', 'День', 2, null, 1);
insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, DISPLAY_NAME, PARAM_TYPE, LIST_, ORDER_IDX)
    values (2, 7600, 'PAY_KIND', 'Оплата', 6, 'Готівка->0' || ascii_char(10) || 'Картка->1', 2);
commit;
