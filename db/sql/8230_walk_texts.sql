/* Texts the walk through the demo met in English in a Ukrainian session: the Cancel
   buttons of the hall's plan, the number pad, the password change and the two service
   settings windows; the replication log levels and the price list's history kinds; the
   address catalogue's Enter and Up; the titles of the hall's plan and the number pad. The
   demo's price type is named in its language. */
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fFRONT_TABLE_SELECT', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fFRONT_TABLE_SELECT', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fNUM_PAD', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fNUM_PAD', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fCHANGE_PASSWORD', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fCHANGE_PASSWORD', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fAndroidServiceOptions2', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fAndroidServiceOptions2', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fReplicationServiceOptions', 'btCancel', 'Скасувати', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fReplicationServiceOptions', 'btCancel', 'Cancel', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fReplicationServiceOptions', 'cbLOG_LEVEL', null, 'Короткий журнал' || ascii_char(13) || ascii_char(10) || 'Докладний журнал' || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fReplicationServiceOptions', 'cbLOG_LEVEL', null, 'Short log' || ascii_char(13) || ascii_char(10) || 'Detailed log' || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fDIC_PRICE_LIST', 'cbShowType', null, 'поточні' || ascii_char(13) || ascii_char(10) || 'історія' || ascii_char(13) || ascii_char(10) || 'майбутні' || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fDIC_PRICE_LIST', 'cbShowType', null, 'current' || ascii_char(13) || ascii_char(10) || 'history' || ascii_char(13) || ascii_char(10) || 'future' || ascii_char(13) || ascii_char(10)) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fDIC_ADDRESS', 'acSubEnter', 'Увійти', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fDIC_ADDRESS', 'acSubEnter', 'Enter', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (1, 'fDIC_ADDRESS', 'acClose', 'Вгору', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, ITEMS)
    values (2, 'fDIC_ADDRESS', 'acClose', 'Up', null) matching (LNG_ID, FORM_NAME, CONTROL_NAME);
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'tableselecttitle', 'Столи');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'tableselecttitle', 'Tables');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'numpadtitle', 'Цифрова клавіатура');
insert into LNG_MESSAGES (LNG_ID, MSG_ID, MSG_VALUE) values (2, 'numpadtitle', 'Number pad');
update DIC_TYPE_PRICE set NAME = 'Роздрібна' where ID = 1 and NAME = 'Retail';
commit;
