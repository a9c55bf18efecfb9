/* The shop front's base: its fonts per workstation, the shop rights, the employees'
   default parameters and the texts of the shop pads. Columns are added only when they
   are missing, so that a script of the rights or workstation settings that brings the
   same columns does not clash with this one. */
set term ^ ;
create procedure SYS_ADD_COLUMN_5400 (TABLE_NAME varchar(63), COLUMN_NAME varchar(63), COLUMN_TYPE varchar(100))
as
begin
    if (not exists(select 1 from RDB$RELATION_FIELDS
                    where RDB$RELATION_NAME = :TABLE_NAME and RDB$FIELD_NAME = :COLUMN_NAME)) then
        execute statement 'alter table ' || TABLE_NAME || ' add ' || COLUMN_NAME || ' ' || COLUMN_TYPE;
end^
set term ; ^
commit;

/* The shop front windows' fonts: grid frames, the barcode edit, everything else. */
execute procedure SYS_ADD_COLUMN_5400('SEC_WS_FONTS', 'FONT_SH_FRONT_GRID', 'D_BLOB');
execute procedure SYS_ADD_COLUMN_5400('SEC_WS_FONTS', 'FONT_SH_FRONT_BARCODE', 'D_BLOB');
execute procedure SYS_ADD_COLUMN_5400('SEC_WS_FONTS', 'FONT_SH_FRONT_INTERFACE', 'D_BLOB');

/* The shop rights of a group (above 0 grants). */
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_DEL_POS_IN_CHECK', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_DEL_CHECK', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_EDIT_CNT_IN_CHECK', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_RETURN_CHECK', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_LANCH_MAJ_CAS', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'ASC_IF_NO_PRIVELEGES', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_CHANGE_PAY_TYPE', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_HOLD_CHECK', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'SHOP_CAN_REPRINT', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'SHOP_CAN_PRINT_STICKER', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_CHANGE_RETURN_PAY_TYPE', 'integer default 0');
execute procedure SYS_ADD_COLUMN_5400('SEC_SHOP_PRIVILEGES', 'CAN_CREATE_SUPPLE_REQ', 'integer default 0');
commit;
drop procedure SYS_ADD_COLUMN_5400;
commit;

/* Small named settings per employee, written by the working role (the shop front keeps
   the cashier's last goods search kind here); the name is kept in upper case. */
create table DIC_EMPLOYEE_DEF_PARAMS (
    EMPLOYEE_ID D_ID not null constraint FK_DIC_EMPLOYEE_DEF_PARAMS_EMP references DIC_EMPLOYEE (ID)
        on update cascade on delete cascade,
    PARAM_NAME varchar(63) not null constraint CHK_EMPLOYEE_DEF_PARAMS_NAME check (PARAM_NAME = upper(PARAM_NAME)),
    PARAM_VALUE varchar(1000),
    constraint PK_DIC_EMPLOYEE_DEF_PARAMS primary key (EMPLOYEE_ID, PARAM_NAME)
);
commit;

/* The shop pads' messages. */
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cntnotcanbyzero', 'Сума не може бути нульовою');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cntnotcanbyzero', 'The sum cannot be zero');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'cantpaysumbonus', 'Бонусами не можна сплатити таку суму');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'cantpaysumbonus', 'This sum cannot be paid by bonuses');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'wrongsumpay', 'Суми оплати розподілено неправильно');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'wrongsumpay', 'The payment parts do not fit the sum');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fpaybycard', 'Оплата карткою');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fpaybycard', 'Paid by card');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'fpaybycred', 'Оплата в кредит');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'fpaybycred', 'Paid on credit');

/* The pad's captions that depend on what it asks. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD_DYN', 'lPayed', 'Оплачено');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD_DYN', 'lPayed', 'Paid');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD_DYN', 'lCount', 'Кількість');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD_DYN', 'lCount', 'Count');

/* The designed captions of the pad and of the combined payment. */
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD', 'fSHOP_TYPICAL_NUM_PAD', 'Оплата');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD', 'lSumm', 'До сплати');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD', 'lRest', 'Решта');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD', 'lBonus', 'Бонуси клієнта');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fSHOP_TYPICAL_NUM_PAD', 'lBon_Pay', 'Бонусами');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD', 'fSHOP_TYPICAL_NUM_PAD', 'Payment');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD', 'lSumm', 'To pay');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD', 'lRest', 'Change');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD', 'lBonus', 'Client bonuses');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fSHOP_TYPICAL_NUM_PAD', 'lBon_Pay', 'By bonuses');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'fShopComboPay', 'Комбінована оплата');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lCashSum', 'Готівка');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lCardSum', 'Картка');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lBankSum', 'Безготівково');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lBonusSum', 'Бонуси');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lBonusSaldo', 'Залишок бонусів');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lCheckSum', 'До сплати');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (1, 'fShopComboPay', 'lRestSum', 'Решта');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'fShopComboPay', 'Combined payment');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lCashSum', 'Cash');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lCardSum', 'Card');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lBankSum', 'Bank transfer');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lBonusSum', 'Bonuses');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lBonusSaldo', 'Bonus balance');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lCheckSum', 'To pay');
insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) values (2, 'fShopComboPay', 'lRestSum', 'Change');
commit;
