/* Workstation options whose value is the id of a record (a folder, a price list, a
   report ...) are texts, so switching a database to central left them naming the old
   ids: the workstations then paid into no folder and sold from no price list. They are
   renumbered with the ids they name. TABLE_NAME: where those ids live; an option is
   renumbered only while that table's ID is of the domain D_ID, as every renumbered id is. */
create table SYS_WS_ID_OPTIONS (
    NAME varchar(63) not null constraint PK_SYS_WS_ID_OPTIONS primary key,
    TABLE_NAME varchar(63) not null
);
insert into SYS_WS_ID_OPTIONS values ('DEFAULT_TYPE_PRICE', 'DIC_TYPE_PRICE');
insert into SYS_WS_ID_OPTIONS values ('PRICE_LIST_ID', 'DIC_PRICE_LIST_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_MONEY_ITEM', 'DIC_IO_ITEMS');
insert into SYS_WS_ID_OPTIONS values ('DEF_MONEY_ITEM_OUT', 'DIC_IO_ITEMS');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CASH', 'JOR_CASH_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CARD', 'JOR_CARD_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_BANK', 'JOR_BANK_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CLIENT', 'DIC_CLIENT_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_BONUS', 'JOR_BONUS_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_FT_TRAIN', 'JOR_FT_SCHEDULER_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_FT_CHECKS', 'JOR_FT_CHECKS_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_HT_WMAT', 'JOR_WRITE_OFF_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CHECKS', 'JOR_CHECKS_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_SHIFTS', 'JOR_SHIFTS_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_TASK', 'JOR_TASK_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_COMPL_CERT', 'JOR_COMPL_CERT_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_SUPPLIER_REQUEST', 'JOR_SUPPLIER_REQUEST_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_GRP_CERTIFICATE', 'DIC_CERTIFICATES_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CLEANING', 'JOR_CLEANING_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_HT_CHECKS', 'JOR_HT_CHECKS_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_RESERVATION', 'JOR_HT_RESERVATION_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_TIMESHEET', 'JOR_TIMESHEET_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_TS_EVENT', 'JOR_TS_SCHEDULER_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_BILL_IN', 'JOR_BILL_IN_GRP');
insert into SYS_WS_ID_OPTIONS values ('DEF_PATH_CERTIFICATE', 'JOR_CERTIFICATES_GRP');
insert into SYS_WS_ID_OPTIONS values ('TAKE_PRINTERS_FROM', 'SEC_WORKSTATIONS');
insert into SYS_WS_ID_OPTIONS values ('FRONT_HALL_ID', 'DIC_TABLES');
insert into SYS_WS_ID_OPTIONS values ('FISCAL_SERV_SUBDIV', 'DIC_SUBDIVISION');
insert into SYS_WS_ID_OPTIONS values ('DIC_ORG_ID', 'DIC_ORG');
insert into SYS_WS_ID_OPTIONS values ('DIC_SUBDIVISION_ID', 'DIC_SUBDIVISION');
insert into SYS_WS_ID_OPTIONS values ('DIC_IO_ITEMS_ID', 'DIC_IO_ITEMS');
insert into SYS_WS_ID_OPTIONS values ('DIC_IO_ITEMS_OUT_ID', 'DIC_IO_ITEMS');
insert into SYS_WS_ID_OPTIONS values ('CASH_PRINT_GOOD', 'DIC_GOODS');
insert into SYS_WS_ID_OPTIONS values ('MPOS_EMPLOYEE_ID', 'DIC_EMPLOYEE');
insert into SYS_WS_ID_OPTIONS values ('MPOS_NEW_GOOD_GRP', 'DIC_GOODS_GRP');
insert into SYS_WS_ID_OPTIONS values ('ACCOMODATION_ID', 'DIC_GOODS');
insert into SYS_WS_ID_OPTIONS values ('ACCOMODATION_TT_ID', 'DIC_GOODS');
insert into SYS_WS_ID_OPTIONS values ('REP_CLEAN_ROOMS', 'REP_REPORTS');
insert into SYS_WS_ID_OPTIONS values ('REP_SEND_EMAIL', 'REP_REPORTS');
commit;

set term ^ ;
create or alter procedure SYS_RENUMBER_IDS
as
declare variable T varchar(63);
declare variable C varchar(63);
declare variable V bigint;
begin
    /* Triggers that copy ids from one table to another leave the renumbering alone: every
       table's own ids are renumbered here. */
    rdb$set_context('USER_TRANSACTION', 'SYS_RENUMBERING', '1');
    for select trim(rf.RDB$RELATION_NAME), trim(rf.RDB$FIELD_NAME)
          from RDB$RELATION_FIELDS rf join RDB$RELATIONS r on r.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
         where rf.RDB$FIELD_SOURCE = 'D_ID' and coalesce(r.RDB$SYSTEM_FLAG, 0) = 0
           and r.RDB$VIEW_BLR is null and coalesce(r.RDB$RELATION_TYPE, 0) = 0
           and not exists(select 1 from RDB$RELATION_CONSTRAINTS rc
                            join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME
                           where rc.RDB$RELATION_NAME = rf.RDB$RELATION_NAME
                             and rc.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'
                             and s.RDB$FIELD_NAME = rf.RDB$FIELD_NAME)
         order by 1, 2
          into :T, :C do
    begin
        for execute statement 'select distinct ' || SYS_QUOTE_NAME(C) || ' from ' || SYS_QUOTE_NAME(T)
                || ' where ' || SYS_QUOTE_NAME(C) || ' > 0 order by 1 desc'
            with caller privileges into :V do
            execute statement ('update ' || SYS_QUOTE_NAME(T) || ' set ' || SYS_QUOTE_NAME(C) || ' = ? where '
                               || SYS_QUOTE_NAME(C) || ' = ?') (:V * 1000, :V)
                with caller privileges;
    end
    /* The workstation options that name records: a whole positive number, as the ids. */
    update SEC_WS_OPTIONS O set O.PARAM_VALUE = cast(cast(trim(O.PARAM_VALUE) as bigint) * 1000 as varchar(30))
     where trim(O.PARAM_VALUE) similar to '[1-9][0-9]{0,14}'
       and exists(select 1 from SYS_WS_ID_OPTIONS I
                   join RDB$RELATION_FIELDS F on F.RDB$RELATION_NAME = I.TABLE_NAME and F.RDB$FIELD_NAME = 'ID'
                  where I.NAME = O.PARAM_NAME and F.RDB$FIELD_SOURCE = 'D_ID');
    rdb$set_context('USER_TRANSACTION', 'SYS_RENUMBERING', null);
end^
set term ; ^
commit;
