/* The invoices and contracts journals' stored statements, texts and column titles. */
delete from SYS_SQL where FORM_NAME = 'fJOR_INVOICES';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_INVOICES_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frTree', 2,
'insert into JOR_INVOICES_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frTree', 3,
'update JOR_INVOICES_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frTree', 4,
'delete from JOR_INVOICES_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_INVOICES_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.ORG_ID, O.NAME as ORG_NAME, H.PAYER_ID, P.NAME as PAYER_NAME, H.CENTER_RESPONSIBLE_ID, H.EMPLOYEE_ID, H.SUPPLIER_ID, H.SUM_BASE, H.SUM_OUT, H.SUM_BASE - H.SUM_OUT as SUM_DISC, H.DESCR from Z$JOR_INVOICES_S(:ID, :FILTER_) L join JOR_INVOICES H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_ORG P on P.ID = H.PAYER_ID order by H.DATE_TIME, H.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.ORG_ID, O.NAME as ORG_NAME, H.PAYER_ID, P.NAME as PAYER_NAME, H.CENTER_RESPONSIBLE_ID, H.EMPLOYEE_ID, H.SUPPLIER_ID, H.SUM_BASE, H.SUM_OUT, H.SUM_BASE - H.SUM_OUT as SUM_DISC, H.DESCR from JOR_INVOICES H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_ORG P on P.ID = H.PAYER_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frMaster', 2,
'insert into JOR_INVOICES (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, ORG_ID, PAYER_ID, CENTER_RESPONSIBLE_ID, EMPLOYEE_ID, SUPPLIER_ID, DESCR) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, 0, :SUBDIVISION_ID, :ORG_ID, :PAYER_ID, :CENTER_RESPONSIBLE_ID, :EMPLOYEE_ID, :SUPPLIER_ID, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frMaster', 3,
'update JOR_INVOICES set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, ORG_ID = :ORG_ID, PAYER_ID = :PAYER_ID, CENTER_RESPONSIBLE_ID = :CENTER_RESPONSIBLE_ID, EMPLOYEE_ID = :EMPLOYEE_ID, SUPPLIER_ID = :SUPPLIER_ID, DESCR = :DESCR where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frMaster', 4,
'delete from JOR_INVOICES where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, G.IS_SERVICE, D.CNT, D.PRICE_BASE, D.PRICE, D.SUM_BASE, D.SUM_OUT, D.SUM_BASE - D.SUM_OUT as SUM_DISC, D.DESCR from JOR_INVOICES_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, G.IS_SERVICE, D.CNT, D.PRICE_BASE, D.PRICE, D.SUM_BASE, D.SUM_OUT, D.SUM_BASE - D.SUM_OUT as SUM_DISC, D.DESCR from JOR_INVOICES_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frDetail', 2,
'insert into JOR_INVOICES_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE, SUM_BASE, SUM_OUT, DESCR) values (:ID, :HD_ID, :GOODS_ID, coalesce(:CNT, 0), coalesce(:PRICE_BASE, 0), coalesce(:PRICE, 0), coalesce(:SUM_BASE, 0), coalesce(:SUM_OUT, 0), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frDetail', 3,
'update JOR_INVOICES_DT set GOODS_ID = :GOODS_ID, CNT = coalesce(:CNT, 0), PRICE_BASE = coalesce(:PRICE_BASE, 0), PRICE = coalesce(:PRICE, 0), SUM_BASE = coalesce(:SUM_BASE, 0), SUM_OUT = coalesce(:SUM_OUT, 0), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_INVOICES', 'frDetail', 4,
'delete from JOR_INVOICES_DT where ID = :OLD_ID');
delete from SYS_SQL where FORM_NAME = 'fJOR_CONTRACTS';
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frTree', 1,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CONTRACTS_GRP order by iif(ID = 0, 0, 1), NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frTree', 2,
'insert into JOR_CONTRACTS_GRP (ID, PARENT_ID, NAME) values (:ID, nullif(:PARENT_ID, -1), :NAME)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frTree', 3,
'update JOR_CONTRACTS_GRP set PARENT_ID = nullif(:PARENT_ID, -1), NAME = :NAME where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frTree', 4,
'delete from JOR_CONTRACTS_GRP where ID = :OLD_ID and ID <> 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frTree', 5,
'select ID, iif(ID = 0, -1, coalesce(PARENT_ID, 0)) as PARENT_ID, NAME, 0 as IS_FILTER from JOR_CONTRACTS_GRP where ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frMaster', 1,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.ORG_ID, O.NAME as ORG_NAME, H.PAYER_ID, P.NAME as PAYER_NAME, H.CENTER_RESPONCIBLE_ID, H.EMPLOYEE_ID, H.DATE_FROM, H.DATE_TO, H.SUM_BASE, H.SUM_OUT, H.SUM_BASE - H.SUM_OUT as SUM_DISC, H.DESCR from Z$JOR_CONTRACTS_S(:ID, :FILTER_) L join JOR_CONTRACTS H on H.ID = L.R_ID left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_ORG P on P.ID = H.PAYER_ID order by H.DATE_TIME, H.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frMaster', 5,
'select H.ID, H.GRP_ID, H.NUM, H.DATE_TIME, H.DOC_STATE, H.SUBDIVISION_ID, S.NAME as SUBDIVISION, H.ORG_ID, O.NAME as ORG_NAME, H.PAYER_ID, P.NAME as PAYER_NAME, H.CENTER_RESPONCIBLE_ID, H.EMPLOYEE_ID, H.DATE_FROM, H.DATE_TO, H.SUM_BASE, H.SUM_OUT, H.SUM_BASE - H.SUM_OUT as SUM_DISC, H.DESCR from JOR_CONTRACTS H left join DIC_SUBDIVISION S on S.ID = H.SUBDIVISION_ID left join DIC_ORG O on O.ID = H.ORG_ID left join DIC_ORG P on P.ID = H.PAYER_ID where H.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frMaster', 2,
'insert into JOR_CONTRACTS (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, SUBDIVISION_ID, ORG_ID, PAYER_ID, CENTER_RESPONCIBLE_ID, EMPLOYEE_ID, DATE_FROM, DATE_TO, DESCR) values (:ID, coalesce(:GRP_ID, 0), :NUM, :DATE_TIME, 0, :SUBDIVISION_ID, :ORG_ID, :PAYER_ID, :CENTER_RESPONCIBLE_ID, :EMPLOYEE_ID, :DATE_FROM, :DATE_TO, :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frMaster', 3,
'update JOR_CONTRACTS set GRP_ID = coalesce(:GRP_ID, 0), NUM = :NUM, DATE_TIME = :DATE_TIME, SUBDIVISION_ID = :SUBDIVISION_ID, ORG_ID = :ORG_ID, PAYER_ID = :PAYER_ID, CENTER_RESPONCIBLE_ID = :CENTER_RESPONCIBLE_ID, EMPLOYEE_ID = :EMPLOYEE_ID, DATE_FROM = :DATE_FROM, DATE_TO = :DATE_TO, DESCR = :DESCR where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frMaster', 4,
'delete from JOR_CONTRACTS where ID = :OLD_ID and DOC_STATE = 0');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frDetail', 1,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, G.IS_SERVICE, D.CNT, D.PRICE_BASE, D.PRICE, D.SUM_BASE, D.SUM_OUT, D.SUM_BASE - D.SUM_OUT as SUM_DISC, D.DESCR from JOR_CONTRACTS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.HD_ID = :ID order by D.ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frDetail', 5,
'select D.ID, D.HD_ID, D.GOODS_ID, G.NAME as GOODS_NAME, G.IS_SERVICE, D.CNT, D.PRICE_BASE, D.PRICE, D.SUM_BASE, D.SUM_OUT, D.SUM_BASE - D.SUM_OUT as SUM_DISC, D.DESCR from JOR_CONTRACTS_DT D left join DIC_GOODS G on G.ID = D.GOODS_ID where D.ID = :ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frDetail', 2,
'insert into JOR_CONTRACTS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE_BASE, PRICE, SUM_BASE, SUM_OUT, DESCR) values (:ID, :HD_ID, :GOODS_ID, coalesce(:CNT, 0), coalesce(:PRICE_BASE, 0), coalesce(:PRICE, 0), coalesce(:SUM_BASE, 0), coalesce(:SUM_OUT, 0), :DESCR)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frDetail', 3,
'update JOR_CONTRACTS_DT set GOODS_ID = :GOODS_ID, CNT = coalesce(:CNT, 0), PRICE_BASE = coalesce(:PRICE_BASE, 0), PRICE = coalesce(:PRICE, 0), SUM_BASE = coalesce(:SUM_BASE, 0), SUM_OUT = coalesce(:SUM_OUT, 0), DESCR = :DESCR where ID = :OLD_ID');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fJOR_CONTRACTS', 'frDetail', 4,
'delete from JOR_CONTRACTS_DT where ID = :OLD_ID');
commit;
execute procedure LNG_MESSAGE_SET('docisposted', 'Документ проведено: його рядки не змінюють.', 'The document is posted: its lines do not change.');
execute procedure LNG_MESSAGE_SET('doccrtdfixconf', 'Документ створено. Провести його?', 'The document is made. Post it?');
execute procedure LNG_TEXT_SET('fJOR_INVOICES', 'fJOR_INVOICES', 'Рахунки', 'Invoices');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS', 'fJOR_CONTRACTS', 'Договори', 'Contracts');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS', 'acMakeInvoice', 'Створити рахунок', 'Make Invoice');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'fJOR_INVOICES_EDITOR', 'Рахунок', 'Invoice');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lORG_ID', 'Покупець', 'Buyer');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lPAYER_ID', 'Платник', 'Payer');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lCENTER', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lSUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lSUM_OUT', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lSumDisc', 'Знижка', 'Discount');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'fJOR_CONTRACTS_EDITOR', 'Договір', 'Contract');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lNUM', 'Номер', 'Number');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lDATE_TIME', 'Дата', 'Date');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lSUBDIVISION_ID', 'Підрозділ', 'Subdivision');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lORG_ID', 'Покупець', 'Buyer');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lPAYER_ID', 'Платник', 'Payer');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lCENTER', 'Центр відповідальності', 'Center Responsible');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lEMPLOYEE_ID', 'Працівник', 'Employee');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lSUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lSUM_OUT', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lSumDisc', 'Знижка', 'Discount');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_EDITOR', 'lSUPPLIER_ID', 'Постачальник', 'Supplier');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lDATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_EDITOR', 'lDATE_TO', 'Діє до', 'Valid to');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'fJOR_INVOICES_DT_EDITOR', 'Рядок рахунку', 'Invoice line');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lCNT', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lPRICE_BASE', 'Базова ціна', 'Base price');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lSUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lSUM_OUT', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lSumDisc', 'Знижка', 'Discount');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'fJOR_CONTRACTS_DT_EDITOR', 'Рядок договору', 'Contract line');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lGOODS_ID', 'Товар', 'Goods');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lCNT', 'Кількість', 'Count');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lPRICE_BASE', 'Базова ціна', 'Base price');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lPRICE', 'Ціна', 'Price');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lSUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lSUM_OUT', 'Сума', 'Sum');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lSumDisc', 'Знижка', 'Discount');
execute procedure LNG_TEXT_SET('fJOR_CONTRACTS_DT_EDITOR', 'lDESCR', 'Опис', 'Description');
execute procedure LNG_TEXT_SET('fJOR_INVOICES_DT_EDITOR', 'lBarcode', 'Штрихкод', 'Barcode');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUBDIVISION', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'ORG_NAME', 'Покупець', 'Buyer');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'PAYER_NAME', 'Платник', 'Payer');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUM_OUT', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUM_DISC', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'DOC_STATE', 'Стан', 'State', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUBDIVISION_ID', 'Код підрозділу', 'Subdivision id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'ORG_ID', 'Код покупця', 'Buyer id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'PAYER_ID', 'Код платника', 'Payer id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'EMPLOYEE_ID', 'Код працівника', 'Employee id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'CENTER_RESPONSIBLE_ID', 'Код центру', 'Centre id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frMaster', 'SUPPLIER_ID', 'Код постачальника', 'Supplier id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'PRICE_BASE', 'Базова ціна', 'Base price');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'SUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'SUM_OUT', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'SUM_DISC', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'DESCR', 'Опис', 'Description', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'IS_SERVICE', 'Послуга', 'Service', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure LNG_COLUMN_SET('fJOR_INVOICES', 'frDetail', 'GOODS_ID', 'Код товару', 'Goods id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'NUM', 'Номер', 'Number');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'DATE_TIME', 'Дата', 'Date');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'SUBDIVISION', 'Підрозділ', 'Subdivision');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'ORG_NAME', 'Покупець', 'Buyer');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'PAYER_NAME', 'Платник', 'Payer');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'SUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'SUM_OUT', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'SUM_DISC', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'DESCR', 'Опис', 'Description');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'GRP_ID', 'Папка', 'Folder', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'DOC_STATE', 'Стан', 'State', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'SUBDIVISION_ID', 'Код підрозділу', 'Subdivision id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'ORG_ID', 'Код покупця', 'Buyer id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'PAYER_ID', 'Код платника', 'Payer id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'EMPLOYEE_ID', 'Код працівника', 'Employee id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'CENTER_RESPONCIBLE_ID', 'Код центру', 'Centre id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'DATE_FROM', 'Діє з', 'Valid from');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frMaster', 'DATE_TO', 'Діє до', 'Valid to');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'GOODS_NAME', 'Товар', 'Goods');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'CNT', 'Кількість', 'Count');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'PRICE_BASE', 'Базова ціна', 'Base price');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'PRICE', 'Ціна', 'Price');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'SUM_BASE', 'Базова сума', 'Base sum');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'SUM_OUT', 'Сума', 'Sum');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'SUM_DISC', 'Знижка', 'Discount');
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'DESCR', 'Опис', 'Description', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'IS_SERVICE', 'Послуга', 'Service', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'ID', 'Код', 'Id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'HD_ID', 'Код документа', 'Header id', 0);
execute procedure LNG_COLUMN_SET('fJOR_CONTRACTS', 'frDetail', 'GOODS_ID', 'Код товару', 'Goods id', 0);
commit;
