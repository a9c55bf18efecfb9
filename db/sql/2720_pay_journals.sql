/* The money journals: one header (money document) with lines per channel: cash, card,
   bank transfer, bonus and gift certificates, each in folders <table>_GRP. A line says
   which document the money pays: DOC_TYPE 0 restaurant or shop cheque (DOC_ID), 1 hotel
   cheque (HT_CHECK_ID), 2 incoming bill (BILL_IN_ID), 3 fitness cheque (FT_CHECK_ID),
   4 outgoing bill (BILL_OUT_ID), 5 payroll (PAYROLL_ID), 6 SLA contract (SLA_ID),
   7 completion certificate (COMPL_CERT_ID), 8 invoice (INVOICE_ID). Pay documents of a
   cheque are made open (DOC_STATE 0) by the payment and posted (1) when the cheque's
   receipt is registered. Money in ten-thousandths. */

/* Every journal has the same three tables, made below for each channel from one
   description:
   - <J>_GRP, the folders;
   - <J>, the money document. DOC_TYPE_ID: 0 money in, 1 money out. DOC_TYPE: kind of
     the paying document (5: made by the payroll). CONTRAGENT_TYPE_ID: 0 organisation,
     1 employee, 2 client. Cash only: CAN_DELETE_HID 1 marks a document of the front
     cash, which the journal neither edits nor deletes.
   - <J>_DT, its lines. RESERVATION 1: an advance paid for a table reservation. Gift
     certificates only: CERTIFICATE_ID and REST_CHECK_ID, the restaurant cheque a
     certificate line pays.
   A channel's own columns stand where they always stood: after AF1_ID in the document,
   before SUM_ROW in the line. */
set term ^ ;
execute block as
    declare j varchar(31);
    declare head_extra varchar(500);
    declare line_extra varchar(500);
begin
    for select 'JOR_CASH', 'CAN_DELETE_HID smallint default 0, PROCEDURE_ID integer, ', ''
          from RDB$DATABASE
        union all select 'JOR_CARD', 'PROCEDURE_ID integer, ', '' from RDB$DATABASE
        union all select 'JOR_BANK', 'ORG_ACC_ID D_ID, CONTRAGENT_ACC_ID D_ID, ', '' from RDB$DATABASE
        union all select 'JOR_BONUS', '', '' from RDB$DATABASE
        union all select 'JOR_CERTIFICATES', '', 'CERTIFICATE_ID D_ID, REST_CHECK_ID D_ID, '
          from RDB$DATABASE
        into :j, :head_extra, :line_extra
    do begin
        j = trim(j);
        execute statement 'create table ' || j || '_GRP (
            ID D_ID not null constraint PK_' || j || '_GRP primary key,
            PARENT_ID D_ID constraint FK_' || j || '_GRP_PARENT references ' || j || '_GRP (ID) on update cascade,
            NAME D_NAME not null)';
        execute statement 'create generator GEN_' || j || '_GRP_ID';

        execute statement 'create table ' || j || ' (
            ID D_ID not null constraint PK_' || j || ' primary key,
            GRP_ID D_ID constraint FK_' || j || '_GRP references ' || j || '_GRP (ID) on update cascade,
            NUM varchar(50),
            DATE_TIME timestamp default current_timestamp,
            DOC_STATE smallint default 0 not null,
            DOC_TYPE_ID smallint default 0,
            DOC_TYPE smallint default 0,
            SUBDIVISION_ID D_ID,
            CENTER_RESPONSIBLE_ID D_ID,
            CONTRAGENT_TYPE_ID smallint default 0,
            CONTRAGENT_ID D_ID,
            EMPLOYEE_ID D_ID,
            EMPL_ID computed by (EMPLOYEE_ID),
            CLIENT_ID D_ID,
            SHIFTS_ID D_ID,
            DOC_SUM D_MONEY default 0,
            IO_ITEM_ID D_ID,
            AF1_ID D_ID, ' || head_extra || '
            DESCR varchar(4000))';
        execute statement 'create index IDX_' || j || '_DATE on ' || j || ' (DATE_TIME)';
        execute statement 'create generator GEN_' || j || '_ID';

        execute statement 'create table ' || j || '_DT (
            ID D_ID not null constraint PK_' || j || '_DT primary key,
            HD_ID D_ID not null constraint FK_' || j || '_DT_HD references ' || j || ' (ID) on update cascade on delete cascade,
            DOC_TYPE smallint default 0 not null,
            DOC_ID D_ID,
            HT_CHECK_ID D_ID,
            FT_CHECK_ID D_ID,
            BILL_IN_ID D_ID,
            BILL_OUT_ID D_ID,
            PAYROLL_ID D_ID,
            SLA_ID D_ID,
            COMPL_CERT_ID D_ID,
            INVOICE_ID D_ID, ' || line_extra || '
            SUM_ROW D_MONEY default 0 not null,
            IO_ITEM_ID D_ID,
            RESERVATION smallint default 0,
            DESCR varchar(1000))';
        execute statement 'create index IDX_' || j || '_DT_HD on ' || j || '_DT (HD_ID)';
        execute statement 'create index IDX_' || j || '_DT_DOC on ' || j || '_DT (DOC_TYPE, DOC_ID)';
        execute statement 'create generator GEN_' || j || '_DT_ID';
    end
end^
set term ; ^

commit;
