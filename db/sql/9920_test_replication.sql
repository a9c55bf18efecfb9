/* Fixture objects of the replication tests: two replicated tables, one sent row by row,
   one sent as amounts to be added. */
create table T_RPL_DEMO (
    ID bigint not null constraint PK_T_RPL_DEMO primary key,
    NAME varchar(100),
    QTY numeric(15, 4),
    NOTE blob sub_type text,
    PICTURE blob sub_type binary,
    CREATED timestamp,
    DAY_ date
);
create table T_RPL_DEMO_SUM (
    ID bigint not null constraint PK_T_RPL_DEMO_SUM primary key,
    QTY numeric(15, 4),
    LABEL varchar(40)
);
/* Values too long for the short column of the change log. */
create table T_RPL_DEMO_TEXT (
    ID bigint not null constraint PK_T_RPL_DEMO_TEXT primary key,
    BODY varchar(3000)
);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('T_RPL_DEMO', 0);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('T_RPL_DEMO_TEXT', 0);
insert into RPL_REPLICATION_TABLES (TABLE_NAME, SEND_TYPE) values ('T_RPL_DEMO_SUM', 2);
commit;
execute procedure RPL_MAKE_TRIGGERS;
commit;
