/* Fixture objects of the data-set tests: lines that belong to a T_FIXTURE row. */
create table T_FIXTURE_LINE (
    ID bigint not null constraint PK_T_FIXTURE_LINE primary key,
    FIXTURE_ID bigint not null constraint FK_T_FIXTURE_LINE references T_FIXTURE (ID) on delete cascade,
    NAME varchar(100),
    QTY numeric(15, 3)
);
create generator GEN_T_FIXTURE_LINE_ID;
commit;
