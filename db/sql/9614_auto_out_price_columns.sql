/* The column titles of the new out-price dialog, in both languages; the row's keys stay
   hidden. */
set term ^ ;
create procedure TMP_9614_COLUMN (COL_NAME varchar(63), UK varchar(250), EN varchar(250))
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, 'fAUTO_CALC_OUT_PRICES', 'frGrid', :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, 'fAUTO_CALC_OUT_PRICES', 'frGrid', :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, 1))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;
execute procedure TMP_9614_COLUMN('ID', null, null);
execute procedure TMP_9614_COLUMN('DOC_ID', null, null);
execute procedure TMP_9614_COLUMN('PRICE_LIST_GRP_ID', null, null);
execute procedure TMP_9614_COLUMN('DATE_FROM', 'Діє з', 'Valid from');
execute procedure TMP_9614_COLUMN('GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9614_COLUMN('IN_PRICE', 'Ціна закупівлі', 'Purchase price');
execute procedure TMP_9614_COLUMN('CURR_PERCENT', 'Поточна націнка, %', 'Current markup, %');
execute procedure TMP_9614_COLUMN('CURR_OUT_PRICE', 'Поточна ціна', 'Current price');
execute procedure TMP_9614_COLUMN('NEW_PERCENT', 'Нова націнка, %', 'New markup, %');
execute procedure TMP_9614_COLUMN('OUT_PRICE_NEW', 'Нова ціна', 'New price');
execute procedure TMP_9614_COLUMN('IS_ACTIVE', 'Змінити', 'Change');
execute procedure TMP_9614_COLUMN('IS_CAN_OVERPRICE', 'Можна нижче поточної', 'May go below current');
execute procedure TMP_9614_COLUMN('PRICE_LIST_GRP_NAME', 'Група цін', 'Price group');
commit;
drop procedure TMP_9614_COLUMN;
commit;
