/* The texts of the outgoing-bill, goods-move and write-off windows, of the batch choice and
   of the group parameters editor, and their messages. */
set term ^ ;
create procedure TMP_9002_MSG (MSG_ID varchar(100), UK varchar(1000), EN varchar(1000))
as
begin
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, :MSG_ID, :UK) matching (LNG_ID, MSG_ID);
    update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, :MSG_ID, :EN) matching (LNG_ID, MSG_ID);
end^
create procedure TMP_9002_TEXT (FORM_NAME varchar(63), CONTROL_NAME varchar(63), UK varchar(250), EN varchar(250),
    UK_ITEMS varchar(1000) = null, EN_ITEMS varchar(1000) = null)
as
begin
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (1, :FORM_NAME,
        :CONTROL_NAME, :UK, :UK_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
    update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS) values (2, :FORM_NAME,
        :CONTROL_NAME, :EN, :EN_ITEMS) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
end^
/* A column without titles is a key the grid never shows; one with titles is shown unless
   VISIBLE is 0. */
create procedure TMP_9002_COLUMN (FORM_NAME varchar(63), GRID_NAME varchar(63), COL_NAME varchar(63), UK varchar(250),
    EN varchar(250), VISIBLE smallint = 1)
as
begin
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (1, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:UK, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
    update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE, IS_VISIBLE)
        values (2, :FORM_NAME, :GRID_NAME, :COL_NAME, coalesce(:EN, :COL_NAME), iif(:EN is null, 0, :VISIBLE))
        matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
end^
set term ; ^
commit;

execute procedure TMP_9002_MSG('billoutcntzero', 'Кількість не може дорівнювати нулю.', 'The count cannot be 0.');
execute procedure TMP_9002_MSG('goodsnotenough', 'Товару на складі недостатньо: ', 'Not enough of the goods in stock: ');
execute procedure TMP_9002_MSG('batchesnotchosen', 'Партії рядка не покривають його кількість: виберіть партії.', 'The chosen batches do not cover the line''s count: choose the batches.');
execute procedure TMP_9002_MSG('batchrestless', 'У партії немає стільки товару.', 'The batch holds less than that.');
execute procedure TMP_9002_MSG('incorrectnumber', 'Неправильне число.', 'Not a number.');
execute procedure TMP_9002_MSG('inputcnt', 'Кількість', 'Count');
execute procedure TMP_9002_MSG('docisposted', 'Документ проведено: його рядки, склад і дату не змінюють.', 'The document is posted: its lines, stock and date do not change.');
execute procedure TMP_9002_MSG('docpostedinsert', 'Новий документ створюють непроведеним.', 'A new document is made open.');
execute procedure TMP_9002_MSG('docnosubdivision', 'У документі не вказано склад.', 'The document names no stock.');
execute procedure TMP_9002_MSG('billoutnosubdivision', 'У накладній не вказано склад.', 'The bill names no stock.');
execute procedure TMP_9002_MSG('goodsmovesamesubdivision', 'Склад-джерело і склад-отримувач однакові.', 'The source and the target stock are the same.');
execute procedure TMP_9002_MSG('goodsmovebatchused', 'З партій переміщення вже взято товар: провести його назад не можна.', 'Goods were taken from the batches of the move: it cannot be unposted.');
execute procedure TMP_9002_MSG('doccrtdfixconf', 'Документ створено. Провести його?', 'The document is made. Post it?');
execute procedure TMP_9002_MSG('done', 'Готово.', 'Done.');
execute procedure TMP_9002_MSG('goodsclassifiercode', 'Код УКТЗЕД', 'Classification code');
execute procedure TMP_9002_MSG('goodsclassifierunit', 'Одиниця виміру класифікатора', 'Classifier unit');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'fJOR_BILL_OUT', 'Видаткові накладні', 'Outgoing bills');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acPayCash', 'Готівкою', 'Cash');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acPayBank', 'Через банк', 'Bank');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'miPay', 'Оплатити', 'Pay');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acMakeHandSale', 'Знижка вручну', 'Manual discount');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'fJOR_BILL_OUT_EDITOR', 'Видаткова накладна', 'Outcoming bill');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lNumEx', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lContragent', 'Контрагент', 'Contragent');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lOrgAdd', 'Додаткова організація', 'Additional organisation');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lEMPLOYEE_ID', 'Відвантажив', 'Shipped by');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'chbIS_RETURN', 'Повернення', 'Return');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lCONTRAGENT_TYPE', 'Контрагент', 'Contragent');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lORG_ID', 'Організація', 'Organization');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lSHIPPED_EMPLOYEE_ID', 'Відвантажив', 'Shipped by');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lIS_RETURN', 'Повернення', 'Return');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lPAY_TYPE', 'Оплата', 'Pay State');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'fJOR_BILL_OUT_DET_EDITOR', 'Рядок видаткової накладної', 'Outgoing bill line');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lPriceBase', 'Базова ціна', 'Base Price');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lSumBase', 'Базова сума', 'Base Sum');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lCostPrice', 'Собівартість', 'Cost Price');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lCostSum', 'Сума собівартості', 'Cost Sum');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'fJOR_GOODS_MOVE', 'Переміщення', 'Goods moves');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'acAutoCalcOutPrice', 'Автоматичні ціни продажу', 'Automatic out prices');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'acMakeWriteOff', 'Списати на складі-отримувачі', 'Write off at the target stock');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'fJOR_GOODS_MOVE_EDITOR', 'Переміщення', 'Goods move');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lNumEx', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lSubdivisionFrom', 'Зі складу', 'From stock');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lSubdivisionTo', 'На склад', 'To stock');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lEmployeeFrom', 'Передав', 'Handed over by');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lEmployeeTo', 'Прийняв', 'Received by');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lOUT_PRICE_FROM_ID', 'Ціни продажу за', 'Out price from');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lSUBDIVISION_FROM', 'Зі складу', 'From stock');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lSUBDIVISION_TO', 'На склад', 'To stock');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lEMPLOYEE_FROM', 'Передав', 'Handed over by');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lEMPLOYEE_TO', 'Прийняв', 'Received by');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'fJOR_GOODS_MOVE_DET_EDITOR', 'Рядок переміщення', 'Goods move line');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lToCnt', 'Залишок на складі-отримувачі', 'Rest at the target');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lOutPrice', 'Нова ціна продажу', 'New out price');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF', 'fJOR_WRITE_OFF', 'Списання', 'Write-offs');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF', 'acDocsReupAllByDoc', 'Перепровести залежні документи', 'Re-post dependent documents');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF', 'acScanModePosition', 'Пошук товару сканером', 'Find goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF', 'acScanModeIncrement', 'Додавання товару сканером', 'Add goods by scanner');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'fJOR_WRITE_OFF_EDITOR', 'Списання', 'Write-off');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lNum', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lDateTime', 'Дата', 'Date');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lSubdivision', 'Склад', 'Stock');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lAF1_ID', 'Додаткова ознака 1', 'Additional Feature 1');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lSum', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_EDITOR', 'lDescr', 'Опис', 'Description');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lNUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lSUBDIVISION_ID', 'Склад', 'Stock');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_FILTER_EDITOR', 'lCENTER_RESPONSIBLE_ID', 'Центр відповідальності', 'Center Responsible');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'fJOR_WRITE_OFF_DET_EDITOR', 'Рядок списання', 'Write-off line');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'fGOODS_BATCHES', 'Партії товару', 'Goods batches');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'lGoods', 'Товар', 'Goods');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'lAll', 'Усі партії', 'All batches');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'lSelected', 'Вибрані партії', 'Selected batches');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'acAdd', 'Додати', 'Add');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'acRem', 'Прибрати', 'Remove');
execute procedure TMP_9002_TEXT('fGOODS_BATCHES', 'acClose', 'Закрити', 'Close');
execute procedure TMP_9002_TEXT('fGroupGoodAdditionalParamsEditor', 'fGroupGoodAdditionalParamsEditor', 'Параметри товарів групи', 'Parameters of the group''s goods');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'lFromCnt', 'Залишок', 'Rest');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_DET_EDITOR', 'btBatches', 'Партії', 'Batches');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'lFromCnt', 'Залишок', 'Rest');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_DET_EDITOR', 'btBatches', 'Партії', 'Batches');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lUNIT_ID', 'Одиниця', 'Unit');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lCnt', 'Кількість', 'Count');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lPrice', 'Ціна', 'Price');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lSUM', 'Сума', 'Sum');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'lFromCnt', 'Залишок', 'Rest');
execute procedure TMP_9002_TEXT('fJOR_WRITE_OFF_DET_EDITOR', 'btBatches', 'Партії', 'Batches');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_EDITOR', 'edContragentType', null, null, 'Організація
Працівник
Клієнт', 'Org
Employee
Client');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'edCONTRAGENT_TYPE', null, null, 'Усі->null
Організація->0
Працівник->1', 'All->null
Organization->0
Employee->1');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'edIS_RETURN', null, null, 'Усі->null
Не повернення->0
Повернення->1', 'All->null
NotReturn->0
Return->1');
execute procedure TMP_9002_TEXT('fJOR_BILL_OUT_FILTER_EDITOR', 'cbPAY_TYPE', null, null, 'Усі->null
Не сплачені->0
Сплачені частково->1
Сплачені повністю->2', 'All->null
NO Payed->0
Half Payed->1
All Payed->2');
execute procedure TMP_9002_TEXT('fJOR_GOODS_MOVE_EDITOR', 'cbOUT_PRICE_FROM_ID', null, null, 'Склад-джерело->0
Склад-отримувач->1', 'SubdivFrom->0
SubdivTo->1');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'SUBDIVISION', 'Склад', 'Stock');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'CONTRAGENT', 'Покупець', 'Customer');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'REST_SUM', 'До сплати', 'Unpaid');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'PAY_TYPE', 'Стан оплати', 'Pay state', 0);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'IS_RETURN', 'Повернення', 'Return', 0);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'GRP_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'DOC_STATE', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'CONTRAGENT_TYPE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'CONTRAGENT_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'SHIPPED_EMPLOYEE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'AF1_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frMaster', 'ADD_ORG_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'COST_PRICE', 'Собівартість', 'Cost price');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'COST_SUM', 'Сума собівартості', 'Cost sum');
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'PRICE_BASE', 'Базова ціна', 'Base price', 0);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'SUM_BASE', 'Базова сума', 'Base sum', 0);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'HD_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'GOODS_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'UNIT_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_BILL_OUT', 'frDetail', 'BATCH_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'SUBDIVISION_FROM', 'Зі складу', 'From stock');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'SUBDIVISION_TO', 'На склад', 'To stock');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'OUT_PRICE_FROM_ID', 'Ціни продажу за', 'Out price from', 0);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'GRP_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'DOC_STATE', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'SUBDIVISION_FROM_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'SUBDIVISION_TO_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'EMPLOYEE_FROM_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'EMPLOYEE_TO_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'PRICE', 'Собівартість', 'Cost price');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'NEW_OUT_PRICE', 'Нова ціна продажу', 'New out price', 0);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'HD_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'GOODS_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_GOODS_MOVE', 'frDetail', 'UNIT_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'NUM_EX', 'Зовнішній номер', 'External number');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'SUBDIVISION', 'Склад', 'Stock');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'EMPLOYEE', 'Працівник', 'Employee');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'DOC_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'GRP_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'DOC_STATE', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'SUBDIVISION_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'EMPLOYEE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'CENTER_RESPONSIBLE_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frMaster', 'AF1_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'UNIT_NAME', 'Од.', 'Unit');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'PRICE', 'Собівартість', 'Cost price');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'ROW_SUM', 'Сума', 'Sum');
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'HD_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'GOODS_ID', null, null);
execute procedure TMP_9002_COLUMN('fJOR_WRITE_OFF', 'frDetail', 'UNIT_ID', null, null);
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgAllBatche', 'BATCH_ID', 'Партія', 'Batch');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgAllBatche', 'BATCH_DATE', 'Дата', 'Date');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgAllBatche', 'CNT', 'Залишок', 'Rest');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgAllBatche', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgAllBatche', 'DOC_ID', null, null);
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgSelected', 'BATCH_ID', 'Партія', 'Batch');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgSelected', 'CNT', 'Кількість', 'Count');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgSelected', 'PRICE', 'Ціна', 'Price');
execute procedure TMP_9002_COLUMN('fGOODS_BATCHES', 'dbgSelected', 'ID', null, null);
commit;
drop procedure TMP_9002_MSG;
drop procedure TMP_9002_TEXT;
drop procedure TMP_9002_COLUMN;
commit;
