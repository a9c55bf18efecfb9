/* The texts of the incoming bill's additional feature and of its fuller filter. */
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lSUPPLIER_NUM', 'Номер постачальника', 'Supplier number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lIS_TAX_IN', 'ПДВ', 'Tax In');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lRECV_EMPLOYEE_ID', 'Прийняв', 'Received by');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lPOSTPONEMENT', 'Відстрочка до', 'Grace Period');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lIS_RETURN', 'Повернення', 'Return');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lCONTRAGENT_TYPE', 'Контрагент', 'Contragent');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lORG_ID', 'Організація', 'Organization');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'edIS_TAX_IN', null, null, 'Усі->null
Без ПДВ->0
З ПДВ->1', 'All->null
Without->0
With->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'edIS_RETURN', null, null, 'Усі->null
Не повернення->0
Повернення->1', 'All->null
NotReturn->0
Return->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_BILL_IN_FILTER_EDITOR', 'edCONTRAGENT_TYPE', null, null, 'Усі->null
Організація->0
Працівник->1', 'All->null
Organization->0
Employee->1');
commit;
