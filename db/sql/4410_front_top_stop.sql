/* The top and stop lists of the front price list: the goods of a workstation's price
   list with their marks and the portions still available in their kitchens. */
set term ^ ;

/* The price-list rows of a group (GRP_ID -1: of every group under the root MAIN_GRP_ID),
   all of them (SHOW_TYPE -1 or null), the top goods (0) or the stopped ones (1). */
create procedure Z$FRONT_TOP_STOP_S (USER_ID bigint, GRP_ID bigint, SHOW_TYPE smallint, MAIN_GRP_ID bigint)
returns (ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), TOP smallint, STOP smallint, SUBDIV_ID bigint,
    AVAILABLE_CNT numeric(18, 3))
as
declare variable MARK smallint;
begin
    for with recursive TREE as (
            select G.ID from DIC_PRICE_LIST_GRP G where G.ID = :MAIN_GRP_ID
            union all
            select G.ID from DIC_PRICE_LIST_GRP G join TREE T on G.PARENT_ID = T.ID)
        select PL.ID, PL.GOODS_ID, GD.NAME, coalesce(PL.IS_TOP_STOP, -1),
               coalesce(PL.PRINT_SUBDIVISION_ID, PG.PRINT_SUBDIVISION_ID, PG.SUBDIVISION_ID)
          from DIC_PRICE_LIST PL
          join DIC_PRICE_LIST_GRP PG on PG.ID = PL.GRP_ID
          left join DIC_GOODS GD on GD.ID = PL.GOODS_ID
         where coalesce(PL.IS_ACTIVE, 1) = 1
           and ((:GRP_ID = -1 and PL.GRP_ID in (select ID from TREE)) or (:GRP_ID <> -1 and PL.GRP_ID = :GRP_ID))
           and (coalesce(:SHOW_TYPE, -1) = -1 or PL.IS_TOP_STOP = :SHOW_TYPE)
          into :ID, :GOODS_ID, :GOODS_NAME, :MARK, :SUBDIV_ID do
    begin
        TOP = iif(MARK = 0, 1, 0);
        STOP = iif(MARK = 1, 1, 0);
        AVAILABLE_CNT = null;
        select A.AVAILABLE_CNT from FRONT_AVAILABLE_DISHES A
         where A.GOODS_ID = :GOODS_ID and A.SUBDIVISION_ID = :SUBDIV_ID into :AVAILABLE_CNT;
        AVAILABLE_CNT = coalesce(AVAILABLE_CNT, 0);
        suspend;
    end
end^

/* The rows the editor lists, by goods name: a group's goods, or with GRP_ID -1 the
   marked goods of every group (the top and stop lists). */
create procedure Z$FRONT_TOP_STOP_S_OBN (USER_ID bigint, GRP_ID bigint, SHOW_TYPE smallint, MAIN_GRP_ID bigint)
returns (ID bigint, GOODS_ID bigint, GOODS_NAME varchar(250), TOP smallint, STOP smallint, SUBDIV_ID bigint,
    AVAILABLE_CNT numeric(18, 3))
as
begin
    for select ID, GOODS_ID, GOODS_NAME, TOP, STOP, SUBDIV_ID, AVAILABLE_CNT
          from Z$FRONT_TOP_STOP_S(:USER_ID, :GRP_ID, :SHOW_TYPE, :MAIN_GRP_ID)
         where :GRP_ID <> -1 or TOP = 1 or STOP = 1
         order by GOODS_NAME, ID
          into :ID, :GOODS_ID, :GOODS_NAME, :TOP, :STOP, :SUBDIV_ID, :AVAILABLE_CNT do
        suspend;
end^

/* The subgroups of a price-list group by name. */
create procedure Z$FRONT_TOP_STOP_GRP_S (CURR_USER_ID bigint, PARENT_ID bigint)
returns (ID bigint, NAME varchar(250))
as
begin
    for select G.ID, G.NAME from DIC_PRICE_LIST_GRP G where G.PARENT_ID = :PARENT_ID order by G.NAME, G.ID
          into :ID, :NAME do
        suspend;
end^

/* The portions of a goods still available in a subdivision; a negative count is refused. */
create procedure Z$FRONT_EDIT_AVAILABLE_DISHES (GOODS_ID bigint, SUBDIV_ID bigint, CNT numeric(18, 4))
as
begin
    if (GOODS_ID is null or SUBDIV_ID is null) then
        exception RAISE$ERROR 'nosubdivision';
    if (CNT is null or CNT < 0) then
        exception RAISE$ERROR 'wrongcount';
    update or insert into FRONT_AVAILABLE_DISHES (GOODS_ID, SUBDIVISION_ID, AVAILABLE_CNT)
    values (:GOODS_ID, :SUBDIV_ID, :CNT) matching (GOODS_ID, SUBDIVISION_ID);
end^

set term ; ^
commit;

update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'editavailabledishes', 'Доступно порцій') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'editavailabledishes', 'Portions available') matching (LNG_ID, MSG_ID);
commit;
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'nosubdivision', 'Товар без підрозділу') matching (LNG_ID, MSG_ID);
update or insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'nosubdivision', 'The goods has no subdivision') matching (LNG_ID, MSG_ID);
commit;
