/* The money journals' stored statements give their sums a money type: in
   "coalesce(:SUM, 0)" the server takes the parameter for a whole number like the 0, and
   a payment of 37.50 was stored as 38. */
update SYS_SQL set SQL_TEXT = replace(replace(replace(SQL_TEXT,
        'coalesce(:DOC_SUM, 0)', 'coalesce(cast(:DOC_SUM as numeric(18, 4)), 0)'),
        'coalesce(:SUM_ROW, 0)', 'coalesce(cast(:SUM_ROW as numeric(18, 4)), 0)'),
        'coalesce(:SUM_, 0)', 'coalesce(cast(:SUM_ as numeric(18, 4)), 0)')
 where FORM_NAME in ('fJOR_CASH', 'fJOR_CARD', 'fJOR_BANK', 'fJOR_BONUS', 'fJOR_CERTIFICATES', 'fJOR_PAYROLL');
commit;
