/* The least of the goods catalogue that the barcode lookup, the batch caption and the
   goods choice need: groups, units, goods and their barcodes. The goods catalogue adds
   its other columns and objects to these tables. */
create table DIC_GOODS_GRP (
    ID bigint not null constraint PK_DIC_GOODS_GRP primary key,
    PARENT_ID bigint constraint FK_DIC_GOODS_GRP_PARENT references DIC_GOODS_GRP (ID) on update cascade,
    NAME varchar(250) not null,
    /* How goods of the group are written off: 0 by average price, 1 by chosen batches. */
    WRITE_OFF_KIND smallint default 0 not null
);

create table DIC_UNIT (
    ID bigint not null constraint PK_DIC_UNIT primary key,
    NAME varchar(250) not null
);

create table DIC_GOODS (
    ID bigint not null constraint PK_DIC_GOODS primary key,
    GRP_ID bigint constraint FK_DIC_GOODS_GRP references DIC_GOODS_GRP (ID) on update cascade,
    NAME varchar(250) not null,
    UNIT_ID bigint constraint FK_DIC_GOODS_UNIT references DIC_UNIT (ID) on update cascade
);

create table DIC_GOODS_BARCODES (
    ID bigint not null constraint PK_DIC_GOODS_BARCODES primary key,
    GOODS_ID bigint not null
        constraint FK_DIC_GOODS_BARCODES_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    BARCODE varchar(50) not null,
    /* One goods carries a barcode once; several goods may share one. */
    constraint UNQ_DIC_GOODS_BARCODES unique (GOODS_ID, BARCODE)
);
create index IDX_DIC_GOODS_BARCODES_CODE on DIC_GOODS_BARCODES (BARCODE);

create generator GEN_DIC_GOODS_GRP_ID;
create generator GEN_DIC_UNIT_ID;
create generator GEN_DIC_GOODS_ID;
create generator GEN_DIC_GOODS_BARCODES_ID;
commit;

set term ^;

/* Every goods that carries the barcode, with its group, by goods name. Blanks around the
   scanned code are not part of it. */
create procedure GET_GOODS_BY_BARCODE (BARCODE varchar(50))
returns (ID bigint, GRP_ID bigint, GRP_NAME varchar(250), NAME varchar(250))
as
begin
    for select G.ID, G.GRP_ID, GG.NAME, G.NAME
          from DIC_GOODS_BARCODES B
          join DIC_GOODS G on G.ID = B.GOODS_ID
          left join DIC_GOODS_GRP GG on GG.ID = G.GRP_ID
         where B.BARCODE = trim(:BARCODE)
         order by G.NAME, G.ID
          into :ID, :GRP_ID, :GRP_NAME, :NAME do
        suspend;
end^

set term ;^
commit;
