/* What the restaurant front reads beside the cheques: the work shifts of a subdivision,
   the halls and their tables, and the subdivisions with the service-charge goods of
   their front. Other subsystems extend these tables with their own columns. */
create table DIC_SUBDIVISION (
    ID D_ID not null constraint PK_DIC_SUBDIVISION primary key,
    NAME D_NAME not null,
    /* The goods that carries the service charge of the subdivision's cheques. */
    FRONT_SERVICE_ID D_ID,
    FRONT_AUTO_SERVICE_ADD smallint default 0
);
create generator GEN_DIC_SUBDIVISION_ID;

create table JOR_SHIFTS_GRP (
    ID D_ID not null constraint PK_JOR_SHIFTS_GRP primary key,
    PARENT_ID D_ID constraint FK_JOR_SHIFTS_GRP_PARENT references JOR_SHIFTS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_JOR_SHIFTS_GRP_ID;

/* A work shift is open while DT_STOP is empty. */
create table JOR_SHIFTS (
    ID D_ID not null constraint PK_JOR_SHIFTS primary key,
    GRP_ID D_ID constraint FK_JOR_SHIFTS_GRP references JOR_SHIFTS_GRP (ID) on update cascade,
    NUM varchar(50),
    SUBDIVISION_ID D_ID constraint FK_JOR_SHIFTS_SUBDIVISION references DIC_SUBDIVISION (ID) on update cascade,
    DT_START timestamp default current_timestamp not null,
    DT_STOP timestamp,
    STARTER_ID D_ID constraint FK_JOR_SHIFTS_STARTER references DIC_EMPLOYEE (ID) on update cascade,
    STOPPER_ID D_ID constraint FK_JOR_SHIFTS_STOPPER references DIC_EMPLOYEE (ID) on update cascade,
    DOC_STATE smallint default 0 not null,
    DESCR varchar(1000)
);
create index IDX_JOR_SHIFTS_OPEN on JOR_SHIFTS (SUBDIVISION_ID, DT_START);
create generator GEN_JOR_SHIFTS_ID;

/* Halls with their plan, and the tables placed on them. */
create table DIC_TABLES_GRP (
    ID D_ID not null constraint PK_DIC_TABLES_GRP primary key,
    NAME D_NAME not null,
    MAP blob sub_type 0,
    T_TOP integer,
    T_LEFT integer,
    T_WIDTH integer,
    T_HEIGHT integer
);
create generator GEN_DIC_TABLES_GRP_ID;

create table DIC_TABLES (
    ID D_ID not null constraint PK_DIC_TABLES primary key,
    GRP_ID D_ID constraint FK_DIC_TABLES_GRP references DIC_TABLES_GRP (ID) on update cascade,
    NAME D_NAME not null,
    T_TOP integer,
    T_LEFT integer,
    T_WIDTH integer,
    T_HEIGHT integer,
    SERVICE_PERCENT numeric(9, 4)
);
create generator GEN_DIC_TABLES_ID;
commit;
