/* The column titles of the new out-price dialog, in both languages; the row's keys stay
   hidden. */
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'DOC_ID', null, null);
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'PRICE_LIST_GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'IN_PRICE', 'Ціна закупівлі', 'Purchase price');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'CURR_PERCENT', 'Поточна націнка, %',
    'Current markup, %');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'CURR_OUT_PRICE', 'Поточна ціна', 'Current price');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'NEW_PERCENT', 'Нова націнка, %', 'New markup, %');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'OUT_PRICE_NEW', 'Нова ціна', 'New price');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'IS_ACTIVE', 'Змінити', 'Change');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'IS_CAN_OVERPRICE', 'Можна нижче поточної',
    'May go below current');
execute procedure LNG_COLUMN_SET('fAUTO_CALC_OUT_PRICES', 'frGrid', 'PRICE_LIST_GRP_NAME', 'Група цін', 'Price group');
commit;
