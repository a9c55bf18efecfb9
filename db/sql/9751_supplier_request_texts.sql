/* The texts of the supplier-request journal, its editors and its grids. */
execute procedure LNG_MESSAGE_SET('miShowBill', 'Документи заявки', 'Documents of the request');
execute procedure LNG_MESSAGE_SET('supplierrequestin', 'Вхідна', 'In');
execute procedure LNG_MESSAGE_SET('supplierrequestout', 'Вихідна', 'Out');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'fJOR_SUPPLIER_REQUEST', 'Заявки постачальникам', 'Supplier requests');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acShowBillIn', 'Прибуткові накладні', 'Incoming bills');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acShowBillOut', 'Видаткові накладні', 'Outgoing bills');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST', 'acShowGoodsMove', 'Переміщення', 'Goods moves');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'fJOR_SUPPLIER_REQUEST_EDITOR', 'Заявка постачальнику', 'Supplier request');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lSUPPLIER_NUM', 'Номер контрагента', 'Supplier number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDELIVERY_DATE_TIME', 'Дата поставки', 'Delivery date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'rgDOC_TYPE_ID', 'Вид заявки', 'Kind');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lContragent', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'edContragentType', null, null, 'Організація
Працівник
Клієнт', 'Org
Employee
Client');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'Рядок заявки', 'Supplier request line');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_SUPPLIER_REQUEST_DT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'SUPPLIER_NUM', 'Номер контрагента',
    'Supplier number');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'DELIVERY_DATE_TIME', 'Дата поставки',
    'Delivery date');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_NAME', 'Контрагент', 'Contragent');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'SUBDIVISION_NAME', 'Склад', 'Stock');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CENTER_RESPONSIBLE_NAME',
    'Центр відповідальності', 'Center Responsible');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'DOC_TYPE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_TYPE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_TYPE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CONTRAGENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'CNT_BILL', 'Виконано', 'Carried into documents');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'SUM_', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_SUPPLIER_REQUEST', 'frDetail', 'UNIT_ID', null, null);
commit;
