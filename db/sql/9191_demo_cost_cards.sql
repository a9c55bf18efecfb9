/* The demo kitchen's recipe: the dumplings of the restaurant's menu are made ten portions
   at a time from the shop's hard cheese and milk; the cheese may be weighed in grams. The
   card stands in its own folder and the catalogue in the administrators' menu. */
insert into DIC_UNIT (ID, NAME) values (9191, 'г');
insert into DIC_GOODS_UNITS (ID, GOODS_ID, UNIT_ID, COEFFICIENT) values (9191, 5603, 9191, 0.001);
insert into DIC_COST_CARDS_GRP (ID, PARENT_ID, NAME) values (9191, 0, 'Гарячі страви');
insert into DIC_COST_CARDS (ID, GRP_ID, NUM, GOODS_ID, NAME, UNIT_ID, RECIPE_COUNT, ACTUAL_MASS, AUTHOR,
                            PREPARATION_TECHNOLOGY)
    select 9191, 9191, 'КК-1', G.ID, G.NAME, G.UNIT_ID, 10, 0.25, 'Шеф-кухар',
           'Тісто розкачати, викласти начинку, зліпити і варити 5 хвилин.' from DIC_GOODS G where G.ID = 5102;
insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM, IS_ACTIVE, IS_PROCESSING) values (9191, 9191, '2026-01-01', 1, 0);
insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, RECIPE_COUNT_NET, COST_PERCENT)
    values (9191, 9191, 5603, 5601, 0.05, 0.048, 0.5, 0.48, 0);
insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID, UNIT_ID, GROSS, NET, RECIPE_COUNT, RECIPE_COUNT_NET, COST_PERCENT)
    values (9192, 9191, 5601, 5600, 0.1, 0.1, 1, 1, 0);
insert into DIC_COST_CARDS_PREPARE_TIME (ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES) values (9191, 9191, '00:00', 15);
insert into DIC_COST_CARDS_PREPARE_TIME (ID, COST_CARD_ID, TIME_FROM, PREPARE_MINUTES) values (9192, 9191, '12:00', 25);
update or insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE) values (1, 'acDIC_COST_CARDS', 1)
    matching (MENU_MODE_ID, ACTION_NAME);
commit;
/* Ids made later start above the demo's own. */
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_UNIT_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_UNIT_ID restart with 9200';
    if (gen_id(GEN_DIC_GOODS_UNITS_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_GOODS_UNITS_ID restart with 9200';
    if (gen_id(GEN_DIC_COST_CARDS_GRP_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_COST_CARDS_GRP_ID restart with 9200';
    if (gen_id(GEN_DIC_COST_CARDS_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_COST_CARDS_ID restart with 9200';
    if (gen_id(GEN_DIC_COST_CARDS_DATE_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_COST_CARDS_DATE_ID restart with 9200';
    if (gen_id(GEN_DIC_COST_CARDS_DT_ID, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_COST_CARDS_DT_ID restart with 9200';
    if (gen_id(GEN_DIC_COST_CARDS_PREPARE_TIME, 0) < 9200) then
        execute statement 'alter sequence GEN_DIC_COST_CARDS_PREPARE_TIME restart with 9200';
end^
set term ; ^
commit;
execute procedure SET_COST_CARD_INCOM_PRICE(9191, 0);
commit;
/* The kitchen's production run of the day takes its raw goods from the card. */
set term ^ ;
execute block as
declare variable L bigint;
begin
    for select ID from JOR_PROD_DT where HD_ID = 9072 into :L do
        execute procedure JOR_PROD_FILL_WO(:L);
end^
set term ; ^
commit;
