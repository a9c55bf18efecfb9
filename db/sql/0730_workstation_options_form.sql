/* The workstation options window: the shop fonts beside the back-office ones, the
   font store through an administrator's procedure, and the catalogue rows of the
   options its pages edit. */
alter table SEC_WS_FONTS add FONT_SH_FRONT_GRID D_BLOB;
alter table SEC_WS_FONTS add FONT_SH_FRONT_BARCODE D_BLOB;
alter table SEC_WS_FONTS add FONT_SH_FRONT_INTERFACE D_BLOB;
commit;

set term ^ ;
/* Stores one font of a workstation (Null: the program's default font); the row is
   made when the workstation has none. Administrators only. */
create procedure SEC_WS_FONT_SET (WS_ID bigint, FONT_KEY varchar(31), FONT blob sub_type 0)
as
begin
    execute procedure SYS_DEMAND_ADMIN('SEC_WS_FONT_SET');
    if (not exists(select 1 from SEC_WS_FONTS where WS_ID = :WS_ID)) then
        insert into SEC_WS_FONTS (WS_ID) values (:WS_ID);
    if (FONT_KEY = 'BACK_INTERFACE') then
        update SEC_WS_FONTS set FONT_BACK_INTERFACE = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'BACK_GRID') then
        update SEC_WS_FONTS set FONT_BACK_GRID = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'BACK_TREE') then
        update SEC_WS_FONTS set FONT_BACK_TREE = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'BACK_TOOLBAR') then
        update SEC_WS_FONTS set FONT_BACK_TOOLBAR = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'SH_FRONT_INTERFACE') then
        update SEC_WS_FONTS set FONT_SH_FRONT_INTERFACE = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'SH_FRONT_GRID') then
        update SEC_WS_FONTS set FONT_SH_FRONT_GRID = :FONT where WS_ID = :WS_ID;
    else if (FONT_KEY = 'SH_FRONT_BARCODE') then
        update SEC_WS_FONTS set FONT_SH_FRONT_BARCODE = :FONT where WS_ID = :WS_ID;
    else
        exception RAISE$ERROR 'unknownoption[% ' || coalesce(FONT_KEY, '') || '%]';
end^
set term ; ^
commit;

grant select, insert, update on SEC_WS_FONTS to procedure SEC_WS_FONT_SET;
grant execute on procedure SEC_WS_FONT_SET to role R_TARVIK;
commit;

insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('IN_PRICE_IN_PRICE', '0', 'Incoming prices of');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DISPLAY_KBD', null, 'On-screen keyboard program');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('BARCODE_PREFIX', null, 'Barcode prefix');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('BARCODE_LEN', '0', 'Barcode length');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('BARCODE_ADD_CHKSUM', '0', 'Add the barcode check digit');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('BILL_IN_DT_OUT_PRICE', '0', 'Selling price in incoming bills');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEFAULT_TYPE_PRICE', null, 'Default price type');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ONL_CHK_WROFF', '0', 'Write off on line cheques');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_MONEY_ITEM', null, 'Default money item (in)');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_MONEY_ITEM_OUT', null, 'Default money item (out)');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_ACC_GOODS', '0', 'Accounted goods');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_OUT_PRICE', '0', 'Selling prices');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('WRITE_OFF_TYPE', '0', 'Write off through');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_OUT_PRICE_BILL_IN', '0', 'Selling prices in incoming bills');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('GOODS_MOVE_DT_OUT_PRICE', '0', 'Selling price in goods moves');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('GOODS_MDT_OUT_PRICE_ACTIVE', '0', 'Selling price of goods moves editable');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_CALC_LAST_INCOM_PRICE', '0', 'Calculate the last incoming price');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_CARD', null, 'Card journal');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_BANK', null, 'Bank journal');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_CLIENT', null, 'Clients');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_BONUS', null, 'Bonus journal');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_SHIFTS', null, 'Shifts');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEF_PATH_BILL_IN', null, 'Incoming bills');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TAKE_PRINTERS_FROM', null, 'Take printers from workstation');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ANDROID_OFFLINE', '0', 'Mobile devices print offline');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SCAN_CODE_TIMEOUT', '0', 'Scanned code time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('IDLE_TIMEOUT', '0', 'Idle time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMALL_IDLE_TIMEOUT', '0', 'Short idle time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_SHOW_GOODS_PIC', '0', 'Goods pictures');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_HALL_ID', null, 'Hall');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_ASK_CARD_CODE', '0', 'Ask the card code');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TRANSPARENT_TABLES', '0', 'Transparent tables');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEL_CHEQUE_POS', '0', 'Delete cheque lines');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_AUTO_PAY', '0', 'Pay at once');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_ASK_EMPLOYEE', '0', 'Ask the employee');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_HIDE_TEXT', '0', 'Hide button texts');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_HIDE_INFO', '0', 'Hide the information panel');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_CASH_EASY_PRINT', '0', 'Print cash payments at once');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FAST_FR_TIMESHEET', '0', 'Fast timesheet');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PRINT_PRECHECK_AFTER_CHOICE_CLIENT', '0', 'Pre-cheque after choosing a client');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SEC_MONITOR_WIDTH', null, 'Second monitor width');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SEC_MONITOR_HEIGHT', null, 'Second monitor height');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SEC_MONITOR_TOP', null, 'Second monitor top');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SEC_MONITOR_LEFT', null, 'Second monitor left');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_DEFAULT_ROUND', '0', 'Round by default');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CHECK_ROUND_TO', null, 'Round cheques to');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('USE_TIMER_CHECK_NEW_CHECKS', '0', 'Check for new cheques');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TIMER_CHECK_NEW_CHECKS_INTERVAL', '0', 'New cheque check interval');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_GRID_ROW_HEIGHT', '1', 'Grid row height');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CONTROL_BARCODE_MASK', null, 'Mask (regular expression) of the control barcodes');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('F_USE_DEFAULT', '0', 'Use the default fiscal printer');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FISCAL_CARD_PAY', '0', 'Card payments through the fiscal printer');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FISCAL_PRINT_NOTE', '0', 'Print notes');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP_DONT_PRINT_FISCAL_POSITION', '0', 'Do not print fiscal positions');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP54_USE_TCP', '0', 'MINI-FP54 connection');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP54_IP', null, 'MINI-FP54 address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP54_PORT', '0', 'MINI-FP54 port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP54_PASS', null, 'MINI-FP54 password');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP81_USE_TCP', '0', 'MINI-FP81 connection');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP81_IP', null, 'MINI-FP81 address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP81_PORT', '0', 'MINI-FP81 port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP81_PASS', null, 'MINI-FP81 password');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP_MARIA_CONNECT_TYPE', '0', 'Maria connection');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FP_MARIA_IP', null, 'Maria address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UNIVERSAL_FISCAL_TYPE', '0', 'Protocol family');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_IP', null, 'Address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_PASS', null, 'Password');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_SECTION_NAME', null, 'Section name');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_TIMEOUT', '0', 'Time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_PORT', '0', 'Port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_LOGGING', '0', 'Logging');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_CHECK_REMN', '0', 'Check the remainders');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_ARTICLE_IF_EMPTY_BC', '0', 'Article when the barcode is empty');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_EMPLOYEE_ID', null, 'Employee');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_NEW_GOOD_GRP', null, 'Group of new goods');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('MPOS_AUTOMATICALY_CREATE_SHIFT', '0', 'Open a shift by itself');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SEND_PRICE_ONE_TURN', '0', 'Send prices in one turn');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('CAN_START_BILLARD_TWICE', '0', 'A table may start twice');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_REFRESH_CHECK', '0', 'Refresh the cheque');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('AUTO_REFRESH_CHECK_IDLE', '0', 'Refresh interval');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMTP_HOST', null, 'Host');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMTP_PORT', '25', 'Port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMTP_LOGIN', null, 'Login');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMTP_FROM_MAIL', null, 'From');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('USE_SSL', '0', 'Security');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMTP_COPYMAIL', null, 'Copy to');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_EMAIL_SUBJECT', null, 'Subject');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_EMAIL_TIMEOUT', '0', 'Time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FRONT_EMAIL_BODY', null, 'Body');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_USE_PROXY', '0', 'Use a proxy');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_MASK', null, 'Card mask');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_URL', null, 'Address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_USER', null, 'User');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_PROXY', null, 'Proxy');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_PORT', '0', 'Proxy port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('KK_PROXY_USER', null, 'Proxy user');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UP_LOYAL_TOKEN', null, 'Loyalty service A token');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('UDS_GAME_TOKEN', null, 'Loyalty service B token');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('INVENTORY_FACT_COLOR', '16777215', 'Counted stock colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('INVENTORY_SFACT_COLOR', '16777215', 'Partly counted stock colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('HIDE_MOVED_SUPPL', '0', 'Hide moved supplies');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('COOK_TIMER_TYPE', '0', 'Timer');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PREPARED_COLOR', '16777215', 'Prepared colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ALL_PREPARED_COLOR', '16777215', 'All prepared colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOW_PREPARED', '0', 'Show prepared');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('COOK_GROUP_BY_CHECK', '0', 'Group by cheque');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('COOK_SHOW_NEW_ORDERS', '0', 'Show new orders');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('DEFAULT_COOK_STATUS', null, 'Default status');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('COOK_REFRESH_TIMEOUT', '0', 'Refresh interval');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAY_TERMINAL_TYPE', '0', 'Terminal');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAYTERMINAL_CON_TYPE', '0', 'Connection');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAYTERMINAL_COM', '0', 'COM number');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('TERMINAL_BAUDRATE', '9600', 'Baud rate');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAY_TERMINAL_IP', null, 'Address');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAY_TERMINAL_PORT', '0', 'Port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAY_TERMINAL_PRIVATE_PORT', '0', 'Private port');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PRIVATE_READ_TIMEOUT', '60', 'Read time-out');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('PAY_TERMINAL_FOP', null, 'Merchant');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_TYPE', '0', 'SMS service');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_FROM', null, 'Sender');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_USER', null, 'User');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SERVICE_PASSWORD', null, 'Password');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SEND_CHECK_DETAIL', '0', 'Send the cheque lines');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SEND_SALDO', '0', 'Send the balance');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SMS_SEND_BONUS_SALDO', '0', 'Send the bonus balance');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_MINI_FP_01', '0', 'MINI-FP(.01)');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_FP81', '0', 'MINI-FP81');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_FPU550_NEW', '0', 'Exellio new driver');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_IKS_483_LT', '0', 'IKS-483LT');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_MG_787TL', '0', 'MG-T787TL');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_PAY_TERMINAL_PRIVATE', '0', 'PrivatBank terminal');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_FP_UNIVERSAL_DRIVER', '0', 'Universal driver');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_SMS_SEND_CHECK', '0', 'SMS of cheques');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_MARIA', '0', 'Maria');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_FISCAL_SERVICE', '0', 'Fiscal service');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('ACTIVE_LOG_RDV', '0', 'Access control');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('LOG_TIGER_SCALE', '0', 'Label scales');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('USE_SELF_SERVICE', '0', 'Self service');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SS_EMPLOYEE_ID', null, 'Employee');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SERVICE_CENTER_RESP_TYPE', '0', 'Responsibility');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SERVICE_CENTER_RESP_ID', null, 'Organisation');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_SCREEN_TYPE', '0', 'Screen');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_FIND_IN', '0', 'Find inside names');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_FIND_TYPE', '0', 'Find');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_CHECK_GOODS_PAY', '0', 'Check goods before payment');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('SHOP_BONUS_ZERO', '0', 'No bonus on zero');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_WORK_START', '08:00:00', 'Work starts');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_WORK_STOP', '22:00:00', 'Work stops');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_SCHED_AFT_CLR', '16777215', 'After colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_SCHED_INT_CLR', '16777215', 'During colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_SCHED_BEF_CLR', '16777215', 'Before colour');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_ASK_LOCKKEY_NUM', '0', 'Ask the locker key');
insert into SEC_WS_DEF_OPTIONS (NAME, DEF_VALUE, DESCRIPTION) values ('FT_ACTIVATE_PACK', '0', 'Activate packages');
commit;
