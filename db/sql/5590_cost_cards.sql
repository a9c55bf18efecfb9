/* Cost cards: the recipe of a goods the business makes, in dated versions kept apart for
   production and for processing; each version lists its ingredients with the quantities
   for one unit of output (GROSS, NET) and for the card's RECIPE_COUNT units. Cards stand
   in a folder tree of their own. */

create table DIC_COST_CARDS_GRP (
    ID D_ID not null constraint PK_DIC_COST_CARDS_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_COST_CARDS_GRP_PARENT references DIC_COST_CARDS_GRP (ID) on update cascade,
    NAME D_NAME not null
);
create generator GEN_DIC_COST_CARDS_GRP_ID;

create table DIC_COST_CARDS (
    ID D_ID not null constraint PK_DIC_COST_CARDS primary key,
    GRP_ID D_ID constraint FK_DIC_COST_CARDS_GRP references DIC_COST_CARDS_GRP (ID) on update cascade,
    NUM varchar(40),
    /* The goods the card makes. */
    GOODS_ID D_ID constraint FK_DIC_COST_CARDS_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    NAME D_NAME,
    UNIT_ID D_ID constraint FK_DIC_COST_CARDS_UNIT references DIC_UNIT (ID) on update cascade,
    /* Units of output the recipe's quantities are written for. */
    RECIPE_COUNT numeric(18, 6) default 1 not null,
    ACTUAL_MASS numeric(18, 6),
    PERCENTAGE_MARGIN numeric(18, 4),
    AUTHOR D_NAME,
    FOLDED D_NAME,
    DESCR D_TEXT,
    PREPARATION_TECHNOLOGY D_TEXT,
    CHARACTERISTIC D_TEXT,
    APPEARANCE D_TEXT,
    CONSISTENCY D_TEXT,
    SMEL_TASTE D_TEXT,
    PHYSIC_CHEMICAL_INDEXES D_TEXT,
    MICROBIOLOGICAL_INDEXES D_TEXT
);
create generator GEN_DIC_COST_CARDS_ID;

/* A version of a card's recipe from DATE_FROM on; IS_PROCESSING tells a processing
   version (one goods cut into several) from a production one. */
create table DIC_COST_CARDS_DATE (
    ID D_ID not null constraint PK_DIC_COST_CARDS_DATE primary key,
    HD_ID D_ID not null constraint FK_DIC_COST_CARDS_DATE_HD references DIC_COST_CARDS (ID) on update cascade on delete cascade,
    DATE_FROM timestamp default current_timestamp not null,
    IS_ACTIVE D_FLAG,
    IS_PROCESSING D_FLAG
);
create generator GEN_DIC_COST_CARDS_DATE_ID;
create index IX_DIC_COST_CARDS_DATE_HD on DIC_COST_CARDS_DATE (HD_ID, IS_PROCESSING, DATE_FROM);

/* An ingredient (or, in processing, an output) of a version. */
create table DIC_COST_CARDS_DT (
    ID D_ID not null constraint PK_DIC_COST_CARDS_DT primary key,
    DATE_ID D_ID not null
        constraint FK_DIC_COST_CARDS_DT_DATE references DIC_COST_CARDS_DATE (ID) on update cascade on delete cascade,
    GOODS_ID D_ID not null constraint FK_DIC_COST_CARDS_DT_GOODS references DIC_GOODS (ID) on update cascade,
    UNIT_ID D_ID constraint FK_DIC_COST_CARDS_DT_UNIT references DIC_UNIT (ID) on update cascade,
    GROSS numeric(18, 6) default 0 not null,
    NET numeric(18, 6) default 0 not null,
    RECIPE_COUNT numeric(18, 6) default 0 not null,
    RECIPE_COUNT_NET numeric(18, 6) default 0 not null,
    REQUIREMENTS varchar(4000),
    COST_PERCENT numeric(18, 6) default 0 not null
);
create generator GEN_DIC_COST_CARDS_DT_ID;
commit;
