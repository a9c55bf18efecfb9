/* Fixture of the control tests: one column of each kind a date, time or picture control binds. */
create table T_CONTROLS (
    ID bigint not null constraint PK_T_CONTROLS primary key,
    D date,
    TM time,
    TS timestamp,
    PIC blob sub_type binary
);
commit;
