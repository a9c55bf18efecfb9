/* Fixture objects of the data-access tests. */
create table T_FIXTURE (
    ID bigint not null constraint PK_T_FIXTURE primary key,
    NAME varchar(100),
    AMOUNT numeric(15, 4),
    NOTE blob sub_type text,
    PICTURE blob sub_type binary,
    CREATED timestamp
);
create generator GEN_T_FIXTURE_ID;
commit;
