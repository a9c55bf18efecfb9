/* The extra units of a goods item (how many base units one such unit holds) and the
   unit list of a goods item as the unit combos show it: the base unit first, then the
   extra units in the order they were added. */
create table DIC_GOODS_UNITS (
    ID D_ID not null constraint PK_DIC_GOODS_UNITS primary key,
    GOODS_ID D_ID not null
        constraint FK_DIC_GOODS_UNITS_GOODS references DIC_GOODS (ID) on update cascade on delete cascade,
    UNIT_ID D_ID not null constraint FK_DIC_GOODS_UNITS_UNIT references DIC_UNIT (ID) on update cascade,
    COEFFICIENT numeric(18, 6) default 1 not null,
    constraint UQ_DIC_GOODS_UNITS unique (GOODS_ID, UNIT_ID)
);
create generator GEN_DIC_GOODS_UNITS_ID;
commit;

set term ^ ;

create procedure GET_UNITS (GOODS_ID bigint)
returns (ID bigint, NAME varchar(250))
as
declare variable BASE_ID bigint;
begin
    select g.UNIT_ID from DIC_GOODS g where g.ID = :GOODS_ID into :BASE_ID;
    if (BASE_ID is not null) then
    begin
        select u.ID, u.NAME from DIC_UNIT u where u.ID = :BASE_ID into :ID, :NAME;
        if (ID is not null) then
            suspend;
    end
    for select u.ID, u.NAME
          from DIC_GOODS_UNITS gu
          join DIC_UNIT u on u.ID = gu.UNIT_ID
         where gu.GOODS_ID = :GOODS_ID
           and gu.UNIT_ID is distinct from :BASE_ID
         order by gu.ID
          into :ID, :NAME
    do
        suspend;
end^

set term ; ^
commit;
