/* The least of the price lists that cheque lines and the fiscal devices need: a price-list
   group carries the tax group of its goods on the fiscal device and the responsibility
   centre (our organisation) that sells them. The price-list catalogue adds its other
   columns and objects to these tables. */
create table DIC_PRICE_LIST_GRP (
    ID D_ID not null constraint PK_DIC_PRICE_LIST_GRP primary key,
    PARENT_ID D_ID constraint FK_DIC_PRICE_LIST_GRP_PARENT references DIC_PRICE_LIST_GRP (ID) on update cascade,
    NAME D_NAME not null,
    SUBDIVISION_ID D_ID,
    CENTER_RESPONSIBLE_ID D_ID,
    /* Tax group on the fiscal device; 0 or null: none, such goods cannot be registered. */
    FISCAL_GROUP integer default 0,
    FISCAL_SUBDIVISION_ID D_ID,
    ADDITIONAL_FISCAL_GROUP integer
);
create generator GEN_DIC_PRICE_LIST_GRP_ID;

create table DIC_PRICE_LIST (
    ID D_ID not null constraint PK_DIC_PRICE_LIST primary key,
    GRP_ID D_ID constraint FK_DIC_PRICE_LIST_GRP references DIC_PRICE_LIST_GRP (ID) on update cascade,
    GOODS_ID D_ID constraint FK_DIC_PRICE_LIST_GOODS references DIC_GOODS (ID) on update cascade,
    PRINT_SUBDIVISION_ID D_ID,
    IS_ACTIVE smallint default 1
);
create generator GEN_DIC_PRICE_LIST_ID;
commit;
