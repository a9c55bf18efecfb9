/* Stored SQL, texts and demo menu items of the users, groups and password windows. Users
   and groups have no folders: their trees hold the one top node. */
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frMaster', 1,
'select U.ID, cast(0 as bigint) as GRP_ID, U.LOGIN as USER_LOGIN, U.FULL_NAME, cast(1 - U.IS_BLOCKED as smallint) as IS_ENABLED,
       U.CAN_SEE_LAST_IN_PRICE_ID, U.SHOW_INACTIVE_GOODS_ID, U.CAN_EDIT_SALE_PRICE_ID,
       cast(null as varchar(32)) as USER_PASSWORD
  from SEC_USERS U order by U.LOGIN');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frMaster', 2,
'execute procedure SEC_USERS_SAVE(:ID, :USER_LOGIN, :FULL_NAME, :IS_ENABLED, :CAN_SEE_LAST_IN_PRICE_ID,
    :SHOW_INACTIVE_GOODS_ID, :CAN_EDIT_SALE_PRICE_ID, :USER_PASSWORD)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frMaster', 3,
'execute procedure SEC_USERS_SAVE(:ID, :USER_LOGIN, :FULL_NAME, :IS_ENABLED, :CAN_SEE_LAST_IN_PRICE_ID,
    :SHOW_INACTIVE_GOODS_ID, :CAN_EDIT_SALE_PRICE_ID, :USER_PASSWORD)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frMaster', 4,
'execute procedure SEC_USER_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_USERS', 'frMaster', 5,
'select U.ID, cast(0 as bigint) as GRP_ID, U.LOGIN as USER_LOGIN, U.FULL_NAME, cast(1 - U.IS_BLOCKED as smallint) as IS_ENABLED,
       U.CAN_SEE_LAST_IN_PRICE_ID, U.SHOW_INACTIVE_GOODS_ID, U.CAN_EDIT_SALE_PRICE_ID,
       cast(null as varchar(32)) as USER_PASSWORD
  from SEC_USERS U where U.ID = :ID');

insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frTree', 1,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frTree', 5,
'select 0 as ID, cast(null as bigint) as PARENT_ID, ''*'' as NAME, 0 as IS_FILTER from RDB$DATABASE');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frMaster', 1,
'select G.ID, cast(0 as bigint) as GRP_ID, G.NAME, G.IS_USE_DOC_RESTRICT_UD_ID, G.RESTRICT_DAYS_CNT_ID
  from SEC_GROUPS G order by G.NAME');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frMaster', 2,
'execute procedure SEC_GROUPS_SAVE(:ID, :NAME, :IS_USE_DOC_RESTRICT_UD_ID, :RESTRICT_DAYS_CNT_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frMaster', 3,
'execute procedure SEC_GROUPS_SAVE(:ID, :NAME, :IS_USE_DOC_RESTRICT_UD_ID, :RESTRICT_DAYS_CNT_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frMaster', 4,
'execute procedure SEC_GROUP_DELETE(:OLD_ID)');
insert into SYS_SQL (FORM_NAME, QUERY_NAME, SQL_TYPE, SQL_TEXT) values ('fSEC_GROUPS', 'frMaster', 5,
'select G.ID, cast(0 as bigint) as GRP_ID, G.NAME, G.IS_USE_DOC_RESTRICT_UD_ID, G.RESTRICT_DAYS_CNT_ID
  from SEC_GROUPS G where G.ID = :ID');
commit;

execute procedure LNG_MESSAGE_SET('pwdconfirm', 'Пароль і підтвердження не збігаються', 'The password and its confirmation differ');
execute procedure LNG_MESSAGE_SET('pwdnotequal', 'Новий пароль і підтвердження не збігаються', 'The new password and its confirmation differ');
execute procedure LNG_MESSAGE_SET('oldpwdwrong', 'Старий пароль невірний', 'The old password is wrong');
execute procedure LNG_MESSAGE_SET('pwdchanged', 'Пароль змінено', 'The password has been changed');
execute procedure LNG_MESSAGE_SET('emptylogin', 'Вкажіть логін користувача', 'Enter the user''s login');
execute procedure LNG_MESSAGE_SET('nosecurityright', 'Немає права на перегляд', 'You have no right to see this');

execute procedure LNG_TEXT_SET('fSEC_USERS', 'fSEC_USERS', 'Користувачі', 'Users');
execute procedure LNG_TEXT_SET('fSEC_USERS', 'lGroups', 'Групи користувача', 'Groups of the user');
execute procedure LNG_TEXT_SET('fSEC_USERS', 'acUserOptions', 'Налаштування користувача', 'User options');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'fSEC_USERS_EDITOR', 'Користувач', 'User');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'lLogin', 'Логін', 'Login');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'lFullName', 'Повне ім''я', 'Full name');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'lPass', 'Пароль', 'Password');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'lConfPas', 'Підтвердження', 'Confirm');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'chbIsEnabled', 'Активний', 'Enabled');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'chbCanSeeLastInPrice', 'Бачить вхідну ціну', 'Sees the last incoming price');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'chbShowInactiveGoods', 'Бачить неактивні товари', 'Sees inactive goods');
execute procedure LNG_TEXT_SET('fSEC_USERS_EDITOR', 'chbCanEditSalePrice', 'Змінює ціну продажу', 'Edits the sale price');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'fSEC_GROUPS', 'Групи користувачів', 'User groups');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsMenuModes', 'Режими меню', 'Menu modes');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsData', 'Дані', 'Data');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsGeneral', 'Загальні', 'General');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsFront', 'Фронт', 'Front');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsHotel', 'Готель', 'Hotel');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'tsShop', 'Магазин', 'Shop');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'acCopyToChild', 'Застосувати до вкладених', 'Apply to the groups below');
execute procedure LNG_TEXT_SET('fSEC_GROUPS', 'cbGroup', 'Категорія', 'Category');
execute procedure LNG_TEXT_SET('fSEC_GROUPS_EDITOR', 'fSEC_GROUPS_EDITOR', 'Група', 'Group');
execute procedure LNG_TEXT_SET('fSEC_GROUPS_EDITOR', 'lNAME', 'Назва', 'Name');
execute procedure LNG_TEXT_SET('fSEC_GROUPS_EDITOR', 'cbIS_USE_DOC_RESTRICT_UD', 'Обмеження змін документів', 'Restrict changes of documents');
execute procedure LNG_TEXT_SET('fSEC_GROUPS_EDITOR', 'lRESTRICT_DAYS_CNT', 'Днів', 'Days');
execute procedure LNG_TEXT_SET('fCHANGE_PASSWORD', 'fCHANGE_PASSWORD', 'Зміна пароля', 'Change password');
execute procedure LNG_TEXT_SET('fCHANGE_PASSWORD', 'lOldPwd', 'Старий пароль', 'Old Password');
execute procedure LNG_TEXT_SET('fCHANGE_PASSWORD', 'lNewPwd1', 'Новий пароль', 'New Password');
execute procedure LNG_TEXT_SET('fCHANGE_PASSWORD', 'lNewPwd2', 'Підтвердження', 'Confirm');

execute procedure LNG_COLUMN_TITLE_SET('fSEC_USERS', 'frMaster', 'USER_LOGIN', 'Логін', 'Login');
execute procedure LNG_COLUMN_TITLE_SET('fSEC_USERS', 'frMaster', 'FULL_NAME', 'Повне ім''я', 'Full name');
execute procedure LNG_COLUMN_TITLE_SET('fSEC_USERS', 'frMaster', 'IS_ENABLED', 'Активний', 'Enabled');
execute procedure LNG_COLUMN_TITLE_SET('fSEC_GROUPS', 'frMaster', 'NAME', 'Назва', 'Name');
commit;
/* The administrators' demo menu mode shows the groups and the password change beside the
   users. */
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acSEC_GROUPS', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acSEC_GROUPS');
insert into SEC_MENU_ITEMS (MENU_MODE_ID, ACTION_NAME, IS_VISIBLE)
    select m.ID, 'acCHANGE_PWD', 1 from SEC_MENU_MODES m
     where m.ID = 1 and not exists(select 1 from SEC_MENU_ITEMS i where i.MENU_MODE_ID = m.ID and i.ACTION_NAME = 'acCHANGE_PWD');
commit;
