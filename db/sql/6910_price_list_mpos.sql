/* The price list's mobile POS discounts grid: the dated discounts of the stations'
   fifteen discount groups for one price row, newest first. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frmPOS', 1,
'select ID, HD_ID, DATE_TIME, DG1, DG2, DG3, DG4, DG5, DG6, DG7, DG8, DG9, DG10, DG11, DG12, DG13, DG14, DG15 from DIC_PRICE_LIST_MPOS where HD_ID = :ID order by DATE_TIME desc, ID desc');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frmPOS', 2,
'insert into DIC_PRICE_LIST_MPOS (ID, HD_ID, DATE_TIME, DG1, DG2, DG3, DG4, DG5, DG6, DG7, DG8, DG9, DG10, DG11, DG12, DG13, DG14, DG15) values (:ID, :HD_ID, :DATE_TIME, :DG1, :DG2, :DG3, :DG4, :DG5, :DG6, :DG7, :DG8, :DG9, :DG10, :DG11, :DG12, :DG13, :DG14, :DG15)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frmPOS', 3,
'update DIC_PRICE_LIST_MPOS set DATE_TIME = :DATE_TIME, DG1 = :DG1, DG2 = :DG2, DG3 = :DG3, DG4 = :DG4, DG5 = :DG5, DG6 = :DG6, DG7 = :DG7, DG8 = :DG8, DG9 = :DG9, DG10 = :DG10, DG11 = :DG11, DG12 = :DG12, DG13 = :DG13, DG14 = :DG14, DG15 = :DG15 where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frmPOS', 4,
'delete from DIC_PRICE_LIST_MPOS where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fDIC_PRICE_LIST', 'frmPOS', 5,
'select ID, HD_ID, DATE_TIME, DG1, DG2, DG3, DG4, DG5, DG6, DG7, DG8, DG9, DG10, DG11, DG12, DG13, DG14, DG15 from DIC_PRICE_LIST_MPOS where ID = :ID');
commit;

/* Column titles: the date, and the groups by their numbers. */
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (1, 'fDIC_PRICE_LIST', 'frmPOS', 'DATE_TIME', 'Діє з') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (2, 'fDIC_PRICE_LIST', 'frmPOS', 'DATE_TIME', 'From') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
set term ^ ;
execute block as
declare variable I integer = 1;
begin
    while (I <= 15) do
    begin
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
            values (1, 'fDIC_PRICE_LIST', 'frmPOS', 'DG' || :I, :I) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
        update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
            values (2, 'fDIC_PRICE_LIST', 'frmPOS', 'DG' || :I, :I) matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
        I = I + 1;
    end
end^
set term ; ^
commit;
