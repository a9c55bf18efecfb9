/* The goods catalogue shows each goods' stock on hand, and a click on it the stock by
   subdivision. */
set term ^ ;
create procedure Z$DIC_GOODS_S_BALANCE (ID bigint)
returns (SUBDIVISION_ID bigint, SUBDIVISION_NAME varchar(250), CNT numeric(18, 4))
as
begin
    for select B.SUBDIVISION_ID, S.NAME, B.GOOD_CNT
          from REG_GOODS_BALANCE B join DIC_SUBDIVISION S on S.ID = B.SUBDIVISION_ID
         where B.GOODS_ID = :ID and B.GOOD_CNT <> 0
          into :SUBDIVISION_ID, :SUBDIVISION_NAME, :CNT do
        suspend;
end^
set term ; ^
commit;

update SYS_SQL set SQL_TEXT =
'select S.R_ID as ID, S.GRP_ID, S.NAME, S.ARTICLE, S.UNIT_ID, S.UNIT_NAME, S.IS_MODEL, S.IS_SERVICE, S.IS_DIVISIBLE, S.IS_EXCISE, S.IS_WEIGHT, (select coalesce(sum(B.GOOD_CNT), 0) from REG_GOODS_BALANCE B where B.GOODS_ID = S.R_ID) as ACC_GOODS, S.MIN_REQUIRE, S.RAW_INCREASE, S.EXCISE, S.ROUND_TO, S.SHELF_LIFE_DAYS, S.AF1_ID, S.DESCR, S.TAX_SERVICE_UNIT_ID from Z$DIC_GOODS_S(:ID, :FILTER_) S'
 where FORM_NAME = 'fDIC_GOODS' and QUERY_NAME = 'frMaster' and SQL_TYPE = 1;
update SYS_SQL set SQL_TEXT =
'select G.ID, G.GRP_ID, G.NAME, G.ARTICLE, G.UNIT_ID, U.NAME as UNIT_NAME, coalesce(G.IS_MODEL, 0) as IS_MODEL, coalesce(G.IS_SERVICE, 0) as IS_SERVICE, coalesce(G.IS_DIVISIBLE, 0) as IS_DIVISIBLE, coalesce(G.IS_EXCISE, 0) as IS_EXCISE, coalesce(G.IS_WEIGHT, 0) as IS_WEIGHT, (select coalesce(sum(B.GOOD_CNT), 0) from REG_GOODS_BALANCE B where B.GOODS_ID = G.ID) as ACC_GOODS, G.MIN_REQUIRE, G.RAW_INCREASE, G.EXCISE, G.ROUND_TO, G.SHELF_LIFE_DAYS, G.AF1_ID, G.DESCR, G.TAX_SERVICE_UNIT_ID from DIC_GOODS G left join DIC_UNIT U on U.ID = G.UNIT_ID where G.ID = :ID'
 where FORM_NAME = 'fDIC_GOODS' and QUERY_NAME = 'frMaster' and SQL_TYPE = 5;
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (1, 'fDIC_GOODS', 'frMaster', 'ACC_GOODS', 'Залишок') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
update or insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE)
    values (2, 'fDIC_GOODS', 'frMaster', 'ACC_GOODS', 'In stock') matching (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME);
commit;
