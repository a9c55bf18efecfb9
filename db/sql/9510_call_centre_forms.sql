/* The call-centre journal's and order editor's stored statements, texts, messages and
   column titles. */
delete from SYS_SQL where FORM_NAME in ('fJOR_CALL_CENTER', 'fJOR_CALL_CENTER_EDITOR_EX');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CHECKS_GRP where ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frMaster', 1,
'select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, C.SHIFTS_ID, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, C.CLIENT_ID, K.CODE_NAME as CLIENT_NAME, (select P.NUM_TEL from DIC_PHONE P where P.ID = (select min(P2.ID) from DIC_PHONE P2 where P2.CLIENT_ID = C.CLIENT_ID)) as CLIENT_PHONE, C.DOC_SUM, C.PREPRINT_CNT, C.CALL_CENTER_DOC_ID as CALL_CENTER_ID, CC.SHIPPING_AGENT_ID, A.CODE_NAME as SHIPPING_AGENT_NAME, CC.SALE_ID, CC.DESCR, CC.IS_RESERV, CC.IS_INET, L.STATE_COLOR_ID from Z$JOR_CALL_CENTER_S(:ID, :FILTER_, :DATE_FROM, :DATE_TO) L join JOR_CHECKS C on C.ID = L.R_ID join JOR_CALL_CENTER CC on CC.ID = C.CALL_CENTER_DOC_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_EMPLOYEE A on A.ID = CC.SHIPPING_AGENT_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frMaster', 5,
'select C.ID, C.GRP_ID, C.NUM, C.DATE_TIME, C.DOC_STATE, C.SUBDIVISION_ID, S.NAME as SUBDIVISION_NAME, C.SHIFTS_ID, C.EMPLOYEE_ID, E.CODE_NAME as EMPLOYEE_NAME, C.CLIENT_ID, K.CODE_NAME as CLIENT_NAME, (select P.NUM_TEL from DIC_PHONE P where P.ID = (select min(P2.ID) from DIC_PHONE P2 where P2.CLIENT_ID = C.CLIENT_ID)) as CLIENT_PHONE, C.DOC_SUM, C.PREPRINT_CNT, C.CALL_CENTER_DOC_ID as CALL_CENTER_ID, CC.SHIPPING_AGENT_ID, A.CODE_NAME as SHIPPING_AGENT_NAME, CC.SALE_ID, CC.DESCR, CC.IS_RESERV, CC.IS_INET, (select STATE_COLOR_ID from CALL_CENTER_STATE_COLOR(C.ID)) as STATE_COLOR_ID from JOR_CHECKS C join JOR_CALL_CENTER CC on CC.ID = C.CALL_CENTER_DOC_ID left join DIC_SUBDIVISION S on S.ID = C.SUBDIVISION_ID left join DIC_EMPLOYEE E on E.ID = C.EMPLOYEE_ID left join DIC_EMPLOYEE A on A.ID = CC.SHIPPING_AGENT_ID left join DIC_CLIENT K on K.ID = C.CLIENT_ID where C.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frMaster', 2,
'execute procedure Z$JOR_CALL_CENTER_I(:ID, :GRP_ID, :NUM, :DATE_TIME, :SUBDIVISION_ID, :SHIFTS_ID, :EMPLOYEE_ID, :CLIENT_ID, :SHIPPING_AGENT_ID, :SALE_ID, :DESCR, :IS_RESERV)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frMaster', 3,
'execute procedure Z$JOR_CALL_CENTER_U(:OLD_ID, :GRP_ID, :CLIENT_ID, :SHIPPING_AGENT_ID, :SALE_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frMaster', 4,
'execute procedure Z$JOR_CALL_CENTER_D(:OLD_ID)');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.CNT, D.PRICE, D.SUM_ as ROW_SUM, D.ORDER_TIME, D.PREPARED_TIME, D.REFUSE_TIME from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, D.CNT, D.PRICE, D.SUM_ as ROW_SUM, D.ORDER_TIME, D.PREPARED_TIME, D.REFUSE_TIME from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');

/* The order editor's lines: written through the front's line procedures, so the sum is
   the count times the price and a cheque that may not change refuses. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, cast(D.PRICE_LIST_ID as varchar(20)) as CODE_ID, D.ADD_EMP_ID, D.CNT, D.PRICE, D.SUM_ as ROW_SUM, D.ORIG_PRICE as ORIGIN_PRICE_ID, D.PRICE_GROUP_ID, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.B_TB_ID, D.B_ROUND_TO as B_ROUND_TO_ID, D.IS_FROM_RESERV as IS_FROM_RESERV_ID, D.ORDER_TIME as ORDER_TIME_ID, D.PREPARED_TIME as PREPARED_TIME_ID, D.REFUSE_TIME as REFUSE_TIME_ID, 0 as NN from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, cast(D.PRICE_LIST_ID as varchar(20)) as CODE_ID, D.ADD_EMP_ID, D.CNT, D.PRICE, D.SUM_ as ROW_SUM, D.ORIG_PRICE as ORIGIN_PRICE_ID, D.PRICE_GROUP_ID, D.SUBDIVISION_ID, D.PRINT_SUBDIVISION_ID, D.B_TB_ID, D.B_ROUND_TO as B_ROUND_TO_ID, D.IS_FROM_RESERV as IS_FROM_RESERV_ID, D.ORDER_TIME as ORDER_TIME_ID, D.PREPARED_TIME as PREPARED_TIME_ID, D.REFUSE_TIME as REFUSE_TIME_ID, 0 as NN from JOR_CHECKS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 2,
'execute procedure Z$JOR_CHECKS_DT_I_F(null, null, :ID, :HD_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE_ID, :PRICE, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, :PRICE_GROUP_ID, :CODE_ID, :IS_FROM_RESERV_ID, :ROW_SUM, :ADD_EMP_ID, :B_TB_ID, :B_ROUND_TO_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 3,
'execute procedure Z$JOR_CHECKS_DT_U_F(null, null, :OLD_ID, :HD_ID, :GOODS_ID, :CNT, :ORIGIN_PRICE_ID, :PRICE, :SUBDIVISION_ID, :PRINT_SUBDIVISION_ID, null, null, :ADD_EMP_ID, :B_TB_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 4,
'execute procedure CALL_CENTER_LINE_D(:OLD_ID)');
commit;

execute procedure LNG_MESSAGE_SET('createclient', 'Клієнта не знайдено. Створити?', 'No such client. Create one?');
execute procedure LNG_MESSAGE_SET('saveafterprint', 'Замовлення буде збережено. Друкувати?', 'The order will be saved. Print it?');
execute procedure LNG_MESSAGE_SET('erSHIFTS_ID', 'Замовлення не належить жодній зміні.', 'The order belongs to no shift.');
execute procedure LNG_MESSAGE_SET('showprevreserv', 'Попередні замовлення', 'Earlier orders');
execute procedure LNG_MESSAGE_SET('showpricelist', 'Прайс-лист', 'Price list');
execute procedure LNG_MESSAGE_SET('cantchangeentried', 'Замовлення оплачено, його не змінюють.', 'The order is paid and does not change.');
execute procedure LNG_MESSAGE_SET('check', 'Чек', 'Cheque');
execute procedure LNG_MESSAGE_SET('preparedposition', 'готова страва', 'prepared dish');
execute procedure LNG_MESSAGE_SET('preparedchecks', 'Кухня приготувала:', 'The kitchen has prepared:');
execute procedure LNG_MESSAGE_SET('setseenposition', 'Нагадати ще раз?', 'Remind me again?');
execute procedure LNG_MESSAGE_SET('getuployaluid', 'Картка клієнта', 'Client card');
execute procedure LNG_MESSAGE_SET('clientnotfound', 'Клієнта не знайдено.', 'The client is not found.');

execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'fJOR_CALL_CENTER', 'Кол-центр', 'Call centre');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'cbStateFilter', null, null, 'Усі->null
Активні->0
Неактивні->1', 'All->null
Active->0
Inactive->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'acShifts', 'Зміни', 'Shifts');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'acPays', 'Каса', 'Front cash');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'acPay', 'Оплатити', 'Pay');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER', 'acSetShippingAgent', 'Я доставляю', 'I deliver it');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_FILTER_EDITOR', 'fJOR_CALL_CENTER_FILTER_EDITOR', 'Фільтр замовлень', 'Order filter');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_FILTER_EDITOR', 'lDOC_STATE', 'Стан', 'State');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_FILTER_EDITOR', 'cbDOC_STATE', null, null, 'Усі->null
Активні->0
Неактивні->1', 'All->null
Active->0
NotActive->1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'fJOR_CALL_CENTER_EDITOR_EX', 'Замовлення по телефону', 'Telephone order');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lPhone', 'Телефон', 'Phone');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lSurname', 'Прізвище', 'Surname');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lName', 'Ім''я', 'Name');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lAF1', 'Ознака 1', 'Feature 1');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lAF2', 'Ознака 2', 'Feature 2');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lAF3', 'Ознака 3', 'Feature 3');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lAF4', 'Ознака 4', 'Feature 4');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lAF5', 'Ознака 5', 'Feature 5');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lNum', 'Картка', 'Card');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lClientDescr', 'Про клієнта', 'About the client');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lBonus', 'Бонуси', 'Bonuses');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lDate', 'Дата', 'Date');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lNumber', 'Номер', 'Number');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'cbReserv', 'Попереднє замовлення', 'Pre-order');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lCheckDescr', 'Коментар', 'Comment');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lShippingAgent', 'Доставляє', 'Delivered by');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lSale', 'Знижка', 'Sale');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lSum', 'Сума', 'Total');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'lEmployee', 'Оператор', 'Operator');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acOK', 'Зберегти', 'Save');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acCancel', 'Закрити', 'Close');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acFind', 'Знайти', 'Find');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acCreate', 'Новий клієнт', 'New client');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acSetDefClient', 'Без клієнта', 'No client');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acOrder', 'На кухню', 'To the kitchen');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acPrecheck', 'Пречек', 'Pre-cheque');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acPayCheck', 'Оплата', 'Payment');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acHomeGroup', 'На початок', 'Home');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGroupUp', 'Групи вгору', 'Groups up');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGroupDown', 'Групи вниз', 'Groups down');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGoodsUp', 'Вгору', 'Up');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGoodsDown', 'Вниз', 'Down');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGoodsAllUp', 'Сторінка вгору', 'Page up');
execute procedure LNG_TEXT_ITEMS_SET('fJOR_CALL_CENTER_EDITOR_EX', 'acGoodsAllDown', 'Сторінка вниз', 'Page down');

execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'CLIENT_NAME', 'Клієнт', 'Client');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'CLIENT_PHONE', 'Телефон', 'Phone');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SUBDIVISION_NAME', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'EMPLOYEE_NAME', 'Оператор', 'Operator');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SHIPPING_AGENT_NAME', 'Доставляє', 'Delivered by');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'DESCR', 'Коментар', 'Comment');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'PREPRINT_CNT', 'Пречеків', 'Pre-cheques', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'IS_RESERV', 'Попереднє', 'Pre-order', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'IS_INET', 'З інтернету', 'Internet', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'GRP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'DOC_STATE', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SHIFTS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'CLIENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'CALL_CENTER_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SHIPPING_AGENT_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'SALE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frMaster', 'STATE_COLOR_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'GOODS_NAME', 'Страва', 'Dish');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'ORDER_TIME', 'На кухні з', 'Ordered at');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'PREPARED_TIME', 'Готово о', 'Prepared at');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'REFUSE_TIME', 'Відмова о', 'Refused at', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'NN', ' ', ' ');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'GOODS_NAME', 'Страва', 'Dish');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'CNT', 'К-сть', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'ORDER_TIME_ID', 'На кухні з', 'Ordered at', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'PREPARED_TIME_ID', 'Готово о', 'Prepared at', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'REFUSE_TIME_ID', 'Відмова о', 'Refused at', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'ORIGIN_PRICE_ID', 'Ціна за прайсом', 'List price', 0);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'HD_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'GOODS_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'CODE_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'ADD_EMP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'PRICE_GROUP_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'PRINT_SUBDIVISION_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'B_TB_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'B_ROUND_TO_ID', null, null);
execute procedure LNG_COLUMN_SET('fJOR_CALL_CENTER_EDITOR_EX', 'frDetail', 'IS_FROM_RESERV_ID', null, null);
commit;
