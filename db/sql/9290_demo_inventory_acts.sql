/* The demo's inventory acts: a folder with an open act of the shop's stock for the shop's
   shift (still open, so the act is of the day), filled with the stock's goods, and the
   journal in the administrator's menu. */
insert into JOR_INVENTORY_ACT_GRP (ID, PARENT_ID, NAME) values (9270, 0, 'Магазин');
insert into JOR_INVENTORY_ACT (GRP_ID, NUM, NUM_EX, SHIFTS_ID, DT_STOP, DESCR, DOC_STATE)
    values (9270, 'ІН-1', '1', 5600, dateadd(10 hour to cast(current_date as timestamp)), 'Підрахунок полиць', 0);
commit;
set term ^ ;
execute block as
declare variable ACT bigint;
begin
    for select ID from JOR_INVENTORY_ACT where NUM = 'ІН-1' and GRP_ID = 9270 into :ACT do
        execute procedure FILL_INVENTORY_ACT(:ACT);
end^
set term ; ^
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acJOR_INVENTORY_ACT', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
