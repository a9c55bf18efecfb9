/* Languages, statuses and advertising sources a client card picks from. Each is a
   catalogue of folders (GRP_ID; folder 0 holds the rows made before any folder). */
create table DIC_LNG (
    ID D_ID not null constraint PK_DIC_LNG primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null
);
create generator GEN_DIC_LNG_ID;
create table DIC_CLIENT_STATUS (
    ID D_ID not null constraint PK_DIC_CLIENT_STATUS primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null
);
create generator GEN_DIC_CLIENT_STATUS_ID;
create table DIC_ADV_SOURCE (
    ID D_ID not null constraint PK_DIC_ADV_SOURCE primary key,
    GRP_ID D_ID default 0,
    NAME D_NAME not null
);
create generator GEN_DIC_ADV_SOURCE_ID;
commit;
