/* Documents made from an incoming bill in one step: a return of its goods to the supplier
   (an outgoing bill) and a move of them from its stock to another one. The new document's
   header is made by the user first; these copy the bill's lines into it, in their order,
   with the unit and count of each line. The return bill's lines take the incoming price,
   tax included, so that the supplier is charged back what he was paid; the move's lines are priced by
   the batches they take. Run by the working role like the other document procedures. */
set term ^ ;

create or alter procedure MAKE_BILL_OUT_BY_BILL_IN (BILL_IN_ID bigint, BILL_OUT_ID bigint)
as
begin
    insert into JOR_BILL_OUT_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT, PRICE, ROW_SUM, PRICE_BASE, SUM_BASE)
    select (select ID from GEN_ID_EX('GEN_JOR_BILL_OUT_DT_ID', 1)), :BILL_OUT_ID, GOODS_ID, UNIT_ID, CNT,
           coalesce(PRICE_WITH_TAX, 0), round(coalesce(CNT, 0) * coalesce(PRICE_WITH_TAX, 0), 2),
           coalesce(PRICE_WITH_TAX, 0), round(coalesce(CNT, 0) * coalesce(PRICE_WITH_TAX, 0), 2)
      from JOR_BILL_IN_DT where HD_ID = :BILL_IN_ID and GOODS_ID is not null order by ID;
end^

create or alter procedure MAKE_GOODS_MOVE_BY_BILL_IN (BILL_IN_ID bigint, GOODS_MOVE_ID bigint)
as
begin
    insert into JOR_GOODS_MOVE_DT (ID, HD_ID, GOODS_ID, UNIT_ID, CNT)
    select (select ID from GEN_ID_EX('GEN_JOR_GOODS_MOVE_DT_ID', 1)), :GOODS_MOVE_ID, GOODS_ID, UNIT_ID, CNT
      from JOR_BILL_IN_DT where HD_ID = :BILL_IN_ID and GOODS_ID is not null order by ID;
end^

set term ; ^
commit;
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acCreateBillOut', 'Повернути постачальнику', 'Return to the supplier');
execute procedure LNG_TEXT_SET('fJOR_BILL_IN', 'acCreateGoodsMove', 'Перемістити на інший склад',
    'Move to another stock');
commit;
