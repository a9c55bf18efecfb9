/* The modifiers offered with the goods of a price group. A group without any offers every
   modifier, as before. */
create table DIC_PRICE_LIST_GRP_MOD (
    ID D_ID not null constraint PK_DIC_PRICE_LIST_GRP_MOD primary key,
    GRP_ID D_ID not null
        constraint FK_DIC_PRICE_LIST_GRP_MOD_GRP references DIC_PRICE_LIST_GRP (ID) on update cascade on delete cascade,
    MODIFIER_ID D_ID not null
        constraint FK_DIC_PRICE_LIST_GRP_MOD_MOD references DIC_MODIFIER (ID) on update cascade on delete cascade
);
create unique index UNQ_DIC_PRICE_LIST_GRP_MOD on DIC_PRICE_LIST_GRP_MOD (GRP_ID, MODIFIER_ID);
create generator GEN_DIC_PRICE_LIST_GRP_MOD_ID;
commit;

set term ^ ;
/* Every modifier, marked when the price group offers it. The list is the same for every
   user and workstation; they are the callers' context. */
create procedure GET_GOODS_MODS (USER_ID bigint, WS_ID bigint, GRP_ID bigint)
returns (ID bigint, NAME varchar(250), IS_SELECTED smallint)
as
begin
    for select M.ID, M.NAME,
               iif(exists(select 1 from DIC_PRICE_LIST_GRP_MOD X where X.GRP_ID = :GRP_ID and X.MODIFIER_ID = M.ID), 1, 0)
          from DIC_MODIFIER M
         order by M.NAME, M.ID
          into :ID, :NAME, :IS_SELECTED do
        suspend;
end^

/* Offers (IS_SELECTED not 0) or withdraws a modifier for a price group, for a user who may
   change the price list. */
create procedure ASSIGN_MODIFIER (USER_ID bigint, WS_ID bigint, GRP_ID bigint, MODIFIER_ID bigint, IS_SELECTED smallint)
as
begin
    execute procedure SYS_DEMAND_PRIVILEGE(:USER_ID, 'DIC_PRICE_LIST', :GRP_ID, 'U', 'cantupdatedata');
    if (coalesce(IS_SELECTED, 0) <> 0) then
        update or insert into DIC_PRICE_LIST_GRP_MOD (ID, GRP_ID, MODIFIER_ID)
            values (gen_id(GEN_DIC_PRICE_LIST_GRP_MOD_ID, 1), :GRP_ID, :MODIFIER_ID) matching (GRP_ID, MODIFIER_ID);
    else
        delete from DIC_PRICE_LIST_GRP_MOD where GRP_ID = :GRP_ID and MODIFIER_ID = :MODIFIER_ID;
end^

/* The modifiers of a group (0: all) with a mark of those the line has; a price group that
   offers some modifiers shows only those. */
alter procedure Z$DIC_MODIFIER_S_F (GRP_ID bigint, USER_ID bigint, WS_ID bigint, PRICE_GRP_ID bigint, DT_ID bigint)
returns (ID bigint, CHECK_MOD smallint, NAME varchar(250))
as
declare variable OFFERED smallint;
begin
    OFFERED = iif(exists(select 1 from DIC_PRICE_LIST_GRP_MOD P where P.GRP_ID = :PRICE_GRP_ID), 1, 0);
    for select M.ID, iif(exists(select 1 from JOR_CHECKS_DT_MOD X where X.DT_ID = :DT_ID and X.MODIFIER_ID = M.ID), 1, 0),
               M.NAME
          from DIC_MODIFIER M
         where (coalesce(:GRP_ID, 0) = 0 or M.GRP_ID = :GRP_ID)
           and (:OFFERED = 0 or exists(select 1 from DIC_PRICE_LIST_GRP_MOD P
                                        where P.GRP_ID = :PRICE_GRP_ID and P.MODIFIER_ID = M.ID))
          into :ID, :CHECK_MOD, :NAME do
        suspend;
end^
set term ; ^
commit;

update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lModifiers', 'Модифікатори') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fDIC_PRICE_LIST_GRP_EDITOR', 'lModifiers', 'Modifiers') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (1, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_MODIFIER_MUST_BE_SPEC', 'Модифікатор обов''язковий') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION)
    values (2, 'fDIC_PRICE_LIST_GRP_EDITOR', 'cbIS_MODIFIER_MUST_BE_SPEC', 'A modifier must be chosen') matching (LNG_ID, FORM_NAME, CONTROL_NAME);
commit;
