/* The demo club's client card: the member's phone, her son linked to her as a child,
   and his father's family pack that the son uses as a group member. */
insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, SEX)
    values (9401, 'Коваленко М. О.', 'Коваленко', 'Марко', 'Олегович', 0);
insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, SEC_NAME, SEX)
    values (9402, 'Коваленко О. В.', 'Коваленко', 'Олег', 'Васильович', 0);
update DIC_CLIENT set SEX = 1, BIRTHDAY = '1988-04-12' where ID = 9400;
set term ^ ;
execute block as
begin
    if (gen_id(GEN_DIC_CLIENT_ID, 0) < 9410) then
        execute statement 'alter sequence GEN_DIC_CLIENT_ID restart with 9410';
end^
set term ; ^
insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL)
    values (next value for GEN_DIC_PHONE_ID, 0, 9400, 9400, '(063)', '418-27-90');
insert into DIC_CLIENT_LINQ_TO_CLIENT (OWNER_CLIENT_ID, CHILD_CLIENT_ID) values (9400, 9401);
insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, VISIT_CNT, PRICE, ALL_DAYS_CNT, ALL_VISIT_CNT,
                                DATE_START, DATE_STOP, IS_GROUP)
    values (9401, 9402, 9450, 9450, 0, 700, 30, null, current_date - 2, current_date + 28, 1);
insert into JOR_FT_CLIENT_PACK_GROUP (ID, CLIENT_PACK_ID, CLIENT_ID, IS_CURATOR_HID) values (9400, 9401, 9402, 1);
insert into JOR_FT_CLIENT_PACK_GROUP (ID, CLIENT_PACK_ID, CLIENT_ID, IS_CURATOR_HID) values (9401, 9401, 9401, 0);
set term ^ ;
execute block as
begin
    if (gen_id(GEN_JOR_FT_CLIENT_PACK_GROUP_ID, 0) < 9410) then
        execute statement 'alter sequence GEN_JOR_FT_CLIENT_PACK_GROUP_ID restart with 9410';
end^
set term ; ^
commit;
