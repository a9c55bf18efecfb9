/*
 * Turns one static table of pages and options into the tabs of the workstation options window.
 * BuildWorkstationPages walks the table and gives each page a scrolling form; AddOptionRow adds
 * one row to such a form, and MakeOptionControl creates the editor that fits the option's kind.
 * Nothing here reads or writes an option's value: a control is tied to its option by the object
 * name that OptionControlName derives from kind and option. Pickers also use a second table, which
 * names the form that chooses their rows, and ask the main connection whether the chosen row can
 * be shown by name. The tables do not change after start-up, so the functions share no other
 * state.
 */
#include "tarvik/settings/workstation_pages.h"

#include "tarvik/settings/workstation_fiscal_pages.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>

#include <exception>
#include <limits>
#include <string_view>

namespace tarvik {

namespace {

using K = OptionKind;

// Item lists are texts joined by a bar, cut apart in MakeOptionControl. In an Index combo the
// position is all that tells the entries apart, so "Serial port" is 0 and "TCP/IP" is 1. Append
// new texts at the end; one put in the middle changes the meaning of the positions after it.
constexpr const char* kSerialTcp = "Serial port|TCP/IP";
// Shared by the guest mail settings of the hotel page and by the SMTP page, so a change of the
// order here shifts both options at once. TLS is position 2.
constexpr const char* kSsl = "None|SSL|TLS";
// Shared by the early check-in and late check-out surcharges: half a day is 0, twenty-four hours
// is 1.
constexpr const char* kDayPart = "Half a day|Twenty-four hours";
// "Not defined" takes position 0, which makes the position equal to the digit shown: choosing "3"
// gives index 3. Leave a text in front of the digits, or this match is lost. The hotel tax groups
// do not use this list; they are spin boxes from 0 to 15.
constexpr const char* kTaxGroups = "Not defined|1|2|3|4|5|6|7|8|9";

// The order of pages is the order of tabs, and the order of entries is the order of rows. An entry
// holds the option, kind, caption, items, minimum, maximum and clamp flag. What the items text
// means depends on the kind: texts for Index and Radio, text->code pairs for Codes, one table name
// for Picker. Kind and option together form the control's object name, so changing either one
// renames the control, and code that looks it up by the old name no longer finds it.
const std::vector<PageSpec> kPages = {
    {"tsGeneral", "General", {
        {"LOGIN_TYPE", K::Radio, "Login", "By password|By identifier (card)"},
        {"HTML_EDITOR", K::Edit, "HTML editor"},
        {"IS_RESTAURANT_FRONT", K::Index, "Workstation type",
         "Back office|Restaurant front|Mobile POS|Fitness|Shop|Kitchen"},
        {"IN_PRICE_IN_PRICE", K::Radio, "Incoming prices of", "Organisation|Subdivision"},
        {"DISPLAY_KBD", K::Edit, "On-screen keyboard program"},
        {"BARCODE_PREFIX", K::Edit, "Barcode prefix"},
        {"BARCODE_LEN", K::Spin, "Barcode length", "", 0, 100},
        {"BARCODE_ADD_CHKSUM", K::Check, "Add the barcode check digit"},
        {"BILL_IN_DT_OUT_PRICE", K::Check, "Selling price in incoming bills"},
        {"DEF_PAY_TYPE", K::Index, "Default payment", "Cash|Card|Bank|Bonus|Credit"},
        {"DEFAULT_TYPE_PRICE", K::Picker, "Default price type", "DIC_TYPE_PRICE"},
        {"PRICE_LIST_ID", K::Picker, "Price list", "DIC_PRICE_LIST"},
        {"ONL_CHK_WROFF", K::Check, "Write off on line cheques"},
        {"DEF_MONEY_ITEM", K::Picker, "Default money item (in)", "DIC_IO_ITEMS"},
        {"DEF_MONEY_ITEM_OUT", K::Picker, "Default money item (out)", "DIC_IO_ITEMS"},
        {"SHOW_CLIENT_BIRTHDAY", K::Check, "Show the birthdays of clients"},
        {"SHOW_ACC_GOODS", K::Index, "Accounted goods", "Do not show|Show all|Show in group"},
        {"SHOW_OUT_PRICE", K::Index, "Selling prices", "Do not show|Show all|Show in group"},
        {"CHECK_JOR_MESSAGES", K::Check, "Check journal messages"},
        {"CHECK_JOR_MESS_TIMEOUT", K::Spin, "Message check interval", "", 0, 10000, true},
        {"WRITE_OFF_TYPE", K::Radio, "Write off through", "Cash desk|Write-off"},
        {"SHOW_OUT_PRICE_BILL_IN", K::Index, "Selling prices in incoming bills", "Do not show|Show in group"},
        {"GOODS_MOVE_DT_OUT_PRICE", K::Check, "Selling price in goods moves"},
        {"GOODS_MDT_OUT_PRICE_ACTIVE", K::Check, "Selling price of goods moves editable"},
        {"AUTO_CALC_LAST_INCOM_PRICE", K::Check, "Calculate the last incoming price"},
    }},
    {"tsPaths", "Default paths", {
        {"DEF_PATH_CASH", K::Picker, "Cash journal", "JOR_CASH"},
        {"DEF_PATH_CARD", K::Picker, "Card journal", "JOR_CARD"},
        {"DEF_PATH_BANK", K::Picker, "Bank journal", "JOR_BANK"},
        {"DEF_PATH_CLIENT", K::Picker, "Clients", "DIC_CLIENT"},
        {"DEF_PATH_BONUS", K::Picker, "Bonus journal", "JOR_BONUS"},
        {"DEF_PATH_FT_TRAIN", K::Picker, "Training schedule", "JOR_FT_SCHEDULER"},
        {"DEF_PATH_FT_CHECKS", K::Picker, "Fitness cheques", "JOR_FT_CHECKS"},
        {"DEF_PATH_HT_WMAT", K::Picker, "Write-offs", "JOR_WRITE_OFF"},
        {"DEF_PATH_CHECKS", K::Picker, "Cheques", "JOR_CHECKS"},
        {"DEF_PATH_SHIFTS", K::Picker, "Shifts", "JOR_SHIFTS"},
        {"DEF_PATH_TASK", K::Picker, "Tasks", "JOR_TASK"},
        {"DEF_PATH_COMPL_CERT", K::Picker, "Completion certificates", "JOR_COMPL_CERT"},
        {"DEF_PATH_SUPPLIER_REQUEST", K::Picker, "Supplier requests", "JOR_SUPPLIER_REQUEST"},
        {"DEF_GRP_CERTIFICATE", K::Picker, "Certificates catalogue", "DIC_CERTIFICATES"},
        {"DEF_PATH_CLEANING", K::Picker, "Cleaning", "JOR_CLEANING"},
        {"DEF_PATH_HT_CHECKS", K::Picker, "Hotel cheques", "JOR_HT_CHECKS"},
        {"DEF_PATH_RESERVATION", K::Picker, "Hotel reservations", "JOR_HT_RESERVATION"},
        {"DEF_PATH_TIMESHEET", K::Picker, "Timesheets", "JOR_TIMESHEET"},
        {"DEF_PATH_TS_EVENT", K::Picker, "Time-slot schedule", "JOR_TS_SCHEDULER"},
        {"DEF_PATH_BILL_IN", K::Picker, "Incoming bills", "JOR_BILL_IN"},
        {"DEF_PATH_CERTIFICATE", K::Picker, "Certificates journal", "JOR_CERTIFICATES"},
    }},
    {"tsPrint", "Print settings", {
        {"TAKE_PRINTERS_FROM", K::Picker, "Take printers from workstation", "SEC_WORKSTATIONS"},
        {"SELECT_PRECHECK_PRINT", K::Check, "Choose the pre-cheque printer"},
        {"ANDROID_OFFLINE", K::Check, "Mobile devices print offline"},
    }},
    {"tsFront", "Front", {
        {"SCAN_CODE_TIMEOUT", K::Spin, "Scanned code time-out", "", 0, 300000},
        {"TABLE_REQUIRED", K::Index, "Table", "Not used|Required|Not required"},
        {"IDLE_TIMEOUT", K::Spin, "Idle time-out", "", 0, 10000, true},
        {"SMALL_IDLE_TIMEOUT", K::Spin, "Short idle time-out", "", 0, 10000, true},
        {"MAX_EMPTY_CHEQUES", K::Spin, "Most empty cheques", "", 1, 1000},
        {"FRONT_SHOW_GOODS_PIC", K::Index, "Goods pictures", "No picture|Top|Bottom|Left|Right"},
        {"FRONT_LNG_ID", K::Picker, "Front language", "LNG_LANGUAGES"},
        {"FRONT_HALL_ID", K::Picker, "Hall", "DIC_TABLES"},
        {"FRONT_GOODS_COLS", K::Spin, "Goods columns", "", 1, 10},
        {"FRONT_GOODS_ROWS", K::Spin, "Goods rows", "", 1, 10},
        {"FRONT_ASK_CARD_CODE", K::Check, "Ask the card code"},
        {"FRONT_GRAPHIG_TABLES", K::Check, "Tables as a plan"},
        {"TRANSPARENT_TABLES", K::Check, "Transparent tables"},
        {"CONFIRM_ON_TWO_EMPTY_CHEQUES", K::Check, "Confirm a second empty cheque"},
        {"DEL_CHEQUE_POS", K::Check, "Delete cheque lines"},
        {"FRONT_AUTO_PAY", K::Check, "Pay at once"},
        {"FORCE_PRICE_REFRESH", K::Check, "Refresh prices always"},
        {"FRONT_SHOW_CHANGE", K::Check, "Show the change"},
        {"FRONT_SHOW_CLIENT_INFO", K::Check, "Show the client's information"},
        {"FRONT_ASK_EMPLOYEE", K::Check, "Ask the employee"},
        {"FRONT_HIDE_TEXT", K::Check, "Hide button texts"},
        {"FRONT_HIDE_INFO", K::Check, "Hide the information panel"},
        {"FRONT_SHOW_DESCR", K::Check, "Show descriptions"},
        {"FRONT_CASH_EASY_PRINT", K::Check, "Print cash payments at once"},
        {"FAST_FR_TIMESHEET", K::Check, "Fast timesheet"},
        {"PRINT_PRECHECK_AFTER_CHOICE_CLIENT", K::Check, "Pre-cheque after choosing a client"},
        {"FRONT_ASK_PERS_CNT", K::Check, "Ask the number of guests"},
        {"FRONT_ASK_CNT", K::Check, "Ask the quantity"},
        {"FRONT_ASK_CHECK", K::Check, "Ask before the cheque"},
        {"FRONT_AUTO_CORRECT_INDIVIDUAL", K::Check, "Correct individual prices"},
        {"SHOW_BD_MSG", K::Check, "Birthday messages"},
        {"FRONT_CHECK_WIN_SEC_MON", K::Check, "Second monitor"},
        {"SEC_MONITOR_WIDTH", K::Spin, "Second monitor width", "", 0, 100000},
        {"SEC_MONITOR_HEIGHT", K::Spin, "Second monitor height", "", 0, 100000},
        {"SEC_MONITOR_TOP", K::Spin, "Second monitor top", "", -100000, 100000},
        {"SEC_MONITOR_LEFT", K::Spin, "Second monitor left", "", -100000, 100000},
        {"FRONT_DEFAULT_ROUND", K::Check, "Round by default"},
        {"CHECK_ROUND_TO", K::Number, "Round cheques to"},
        {"SHOW_PRICE_PREPEARING_CNT", K::Check, "Show prepared quantities"},
        {"SHOW_AVAILABLE_CNT", K::Check, "Show available quantities"},
        {"USE_TIMER_CHECK_NEW_CHECKS", K::Check, "Check for new cheques"},
        {"TIMER_CHECK_NEW_CHECKS_INTERVAL", K::Spin, "New cheque check interval", "", 0, 10000, true},
        {"FRONT_GRID_ROW_HEIGHT", K::Spin, "Grid row height", "", 1, 1000},
        {"FRONT_BTN_GRP_SIZE", K::Spin, "Group button size", "", 1, 1000},
    }},
    {"tsScan", "Scanning Hardware", {
        {"WEIGTH_BARCODE", K::Edit, "Weight barcode prefix"},
        {"WEIGTH_BARCODE_MASK", K::Edit, "Weight barcode mask"},
        {"CONTROL_BARCODE_MASK", K::Edit, "Control barcode mask"},
    }},
    {"tsFiscal", "Fiscal", {
        {"F_MODEL", K::Codes, "Fiscal printer",
         "No FP->0|Viking p-10->12|Viking p-20->13|\u041c\u0410\u0420\u0406\u042f-301 \u043c\u0442\u043c->3|"
         "UniversalDriver(ArtSoft)->11|CheckBox->16|Datecs FP-3141T->7|Excellio FPU-550->4|"
         "ExellioFPU550 NewDriver->10|IKS-583LT->5|MINI-FP(.01)->2|MINI-FP6->1|MINI-FP54->9|MINI-FP81->8|"
         "Mini500->6|EMAP-TEMPO-3->14|PosnetXL2Online->17|MG-T787TL->15|KelvoFiscalService->99|Use few fiscals->100"},
        {"F_COM_NUM", K::Spin, "COM number", "", 0, 255},
        {"F_USE_DEFAULT", K::Check, "Use the default fiscal printer"},
        {"FISCAL_CARD_PAY", K::Check, "Card payments through the fiscal printer"},
        {"FISCAL_PRINT_NOTE", K::Check, "Print notes"},
        {"FP_DONT_PRINT_FISCAL_POSITION", K::Check, "Do not print fiscal positions"},
        {"FISCAL_SERVICE", K::Check, "Services through the fiscal printer"},
        {"FISCAL_SERVICE_TG", K::Index, "Tax group of services", kTaxGroups},
        {"FISCAL_SERV_SUBDIV", K::Picker, "Subdivision of services", "DIC_SUBDIVISION"},
        {"FP_PRINT_BARCODE", K::Check, "Print barcodes"},
        {"ASK_EXCISE_ADDING_GOOD", K::Check, "Ask the excise mark when adding goods"},
        {"HT_F_USE_DEFAULT", K::Check, "Hotel payments through the default fiscal printer"},
        // Fiscal cash operation.
        {"USE_FRONT_CASH", K::Check, "Cash operations of the front"},
        {"DIC_ORG_ID", K::Picker, "Organisation of cash operations", "DIC_ORG"},
        {"DIC_SUBDIVISION_ID", K::Picker, "Subdivision of cash operations", "DIC_SUBDIVISION"},
        {"DIC_IO_ITEMS_ID", K::Picker, "Money item of cash in", "DIC_IO_ITEMS"},
        {"DIC_IO_ITEMS_OUT_ID", K::Picker, "Money item of cash out", "DIC_IO_ITEMS"},
        // Print cash operation to fiscal.
        {"CASH_PRINT_FP", K::Check, "Print cash operations on the fiscal printer"},
        {"CASH_PRINT_GOOD", K::Picker, "Goods of the printed cash operation", "DIC_GOODS"},
        {"CASH_PRINT_FP_DEF", K::Check, "On the default fiscal printer"},
        {"CASH_PRINT_FP_TG", K::Index, "Tax group of the printed cash operation", kTaxGroups},
    }},
    {"tsMPOS", "\u00b5POS Server", {
        {"MPOS_IP", K::Edit, "Address"},
        {"MPOS_PASS", K::Masked, "Password"},
        {"MPOS_SECTION_NAME", K::Edit, "Section name"},
        {"MPOS_TIMEOUT", K::Spin, "Time-out", "", 0, 100000},
        {"MPOS_PORT", K::Spin, "Port", "", 0, 65535},
        {"MPOS_LOGGING", K::Check, "Logging"},
        {"MPOS_CHECK_REMN", K::Check, "Check the remainders"},
        {"MPOS_ARTICLE_IF_EMPTY_BC", K::Check, "Article when the barcode is empty"},
        {"MPOS_EMPLOYEE_ID", K::Picker, "Employee", "DIC_EMPLOYEE"},
        {"MPOS_NEW_GOOD_GRP", K::Picker, "Group of new goods", "DIC_GOODS_GRP"},
        {"MPOS_AUTOMATICALY_CREATE_SHIFT", K::Check, "Open a shift by itself"},
    }},
    {"tsCallCenter", "Call-Center", {
        {"CACE_COL_FULL_ORDER_BK", K::Color, "Full order: background"},
        {"CACE_COL_FULL_ORDER_FNT", K::Color, "Full order: text"},
        {"CACE_COL_PART_ORDER_BK", K::Color, "Part of the order: background"},
        {"CACE_COL_PART_ORDER_FNT", K::Color, "Part of the order: text"},
        {"CACE_COL_PRECHEQUE_BK", K::Color, "Pre-cheque printed: background"},
        {"CACE_COL_PRECHEQUE_FNT", K::Color, "Pre-cheque printed: text"},
        {"CACE_COL_CHEQUE_FNT", K::Color, "Cheque printed: text"},
        {"CACE_COL_CHEQUE_BK", K::Color, "Cheque printed: background"},
        {"CACE_DEBT", K::Index, "Who owes an unpaid order", "The shipping agent|The cheque's employee|Nobody"},
        {"CACE_DEF_PREPARE_TIME", K::Spin, "Preparing time, minutes", "", 0, 1440},
        {"CALL_NOT_EMPTY_SHIPING", K::Check, "The shipping agent is required"},
        {"CALLC_CAN_PRINT_CHECK_EX", K::Check, "Cheques print without a shipping agent"},
        {"CALLC_CAN_PRINT_PRECHECK_EX", K::Check, "Pre-cheques print without a shipping agent"},
        {"CALL_LAST_CHECKS_CNT", K::Spin, "Last orders shown", "", 0, 1000},
        {"CALL_AUTO_SHIFT_RESERV", K::Check, "Reservations move with the shift"},
        {"CALL_CENTER_USE_INET", K::Check, "Use another color for inet checks"},
        {"CALL_CENTER_INET_CHECK", K::Color, "Colour of internet orders"},
    }},
    {"tsScales", "Scales", {
        {"IS_AUTO_WEIGHT", K::Check, "Weigh by itself"},
        {"SEND_PRICE_ONE_TURN", K::Check, "Send prices in one turn"},
    }},
    {"tsHotel", "Hotel", {
        {"HT_CHECK_OUSTER", K::Time, "Check-out time"},
        {"HT_CHECK_ACCOM", K::Time, "Check-in time"},
        {"HT_RANDOM_COLORS", K::Check, "Random colours"},
        {"HT_PREP_COLOR", K::Color, "Colour of prepayments"},
        {"HT_RESERV_COLOR", K::Color, "Colour of reservations"},
        {"HT_ACCOM_COLOR", K::Color, "Colour of stays"},
        {"HT_OUTSER_COLOR", K::Color, "Colour of check-outs"},
        {"HT_EARLY_APPLY", K::Check, "Surcharge for an early check-in"},
        {"HT_EARLY_SURCHARGE", K::Index, "Early check-in surcharge", kDayPart},
        {"HT_LATE_APPLY", K::Check, "Surcharge for a late check-out"},
        {"HT_LATE_SURCHARGE", K::Index, "Late check-out surcharge", kDayPart},
        {"HT_TYPE_ID", K::Index, "Accommodation by", "Room|Place"},
        {"HT_TAX_GROUP", K::Spin, "Tax group of stays", "", 0, 15},
        {"HT_TT_TAX_GROUP", K::Spin, "Tax group of the tourist tax", "", 0, 15},
        {"ACCOMODATION_ID", K::Picker, "Goods of stays", "DIC_GOODS"},
        {"ACCOMODATION_TT_ID", K::Picker, "Goods of the tourist tax", "DIC_GOODS"},
        {"HT_FULLCONTROL", K::Check, "Full control of the rooms"},
        {"HT_DEF_SORT_ROOMS", K::Index, "Rooms sorted", "By name|By category"},
        {"HT_SHOW_NUM", K::Check, "Show room numbers"},
        {"AUTO_CLEAN_ROOM", K::Check, "Clean a room after check-out"},
        {"REP_CLEAN_ROOMS", K::Picker, "Report of the rooms to clean", "REP_REPORTS"},
        {"REP_SEND_EMAIL", K::Picker, "Report sent by e-mail", "REP_REPORTS"},
        {"REP_WOULD_CANCEL_ROOMS", K::Picker, "Report of reservations to cancel", "REP_REPORTS"},
        {"REP_HT_CHECK_FOR_EMAIL", K::Picker, "Cheque report sent by e-mail", "REP_REPORTS"},
        {"AUTO_CREATE_RESERVATION_CHECK", K::Check, "A cheque for every reservation"},
        {"DONT_USE_GRADIENT", K::Check, "No gradient on the chessboard"},
        {"AUTO_PAY_EX", K::Check, "Pay at once"},
        {"USE_SYS_HOTEL_CONTROL", K::Check, "Use the lock system"},
        {"HOTEL_CONTROL_DB_PATH", K::Edit, "Lock system database"},
        {"HOTEL_CONTROL_USER_NAME", K::Edit, "Lock system user"},
        {"HOTEL_CONTROL_USER_PASS", K::Masked, "Lock system password"},
        {"HOTEL_CONTROL_USER_ROLE", K::Edit, "Lock system role"},
        {"TL_SHOW_MESSAGES", K::Check, "Show channel manager messages"},
        {"SHOW_ON_RESERV_NOT_PAYED", K::Check, "Show unpaid reservations"},
        {"USE_HT_OUTCOMING_SEND_EMAIL", K::Check, "Send e-mail to leaving guests"},
        {"HT_OUTCOMING_MAIL_THEME", K::Edit, "Subject"},
        {"HT_OUTCOMING_MAIL_FROM", K::Edit, "From"},
        {"HT_OUTCOMING_HOST", K::Edit, "Mail server"},
        {"HT_OUTCOMING_PORT", K::Spin, "Mail server port", "", 0, 65535},
        {"HT_OUTCOMING_LOGIN", K::Edit, "Mail login"},
        {"HT_OUTCOMING_PASS", K::Masked, "Mail password"},
        {"HT_OUTCOMING_USE_SSL", K::Index, "Mail encryption", kSsl},
        {"HT_OUTCOMING_ATTACHMENT", K::Edit, "Attachment"},
        {"HT_SEND_SMS_RESERV", K::Check, "SMS on a reservation"},
        {"HT_SEND_SMS_ASK", K::Check, "Ask before the SMS"},
        {"HT_SMS_TRAVELLINE_SEND", K::Check, "SMS on channel manager reservations"},
    }},
    {"tsBillard", "Billard", {
        {"CAN_START_BILLARD_TWICE", K::Check, "A table may start twice"},
        {"AUTO_REFRESH_CHECK", K::Check, "Refresh the cheque"},
        {"AUTO_REFRESH_CHECK_IDLE", K::Spin, "Refresh interval", "", 0, 10000, true},
        {"MAX_CHECKS_ONE_CLIENT", K::Spin, "Most cheques of one client", "", 0, 10000, true},
    }},
    {"tsSMTP", "SMTP Settings", {
        {"SMTP_HOST", K::Edit, "Host"},
        {"SMTP_PORT", K::Spin, "Port", "", 0, 65535},
        {"SMTP_LOGIN", K::Edit, "Login"},
        {"SMTP_FROM_MAIL", K::Edit, "From"},
        {"USE_SSL", K::Index, "Security", kSsl},
        {"SMTP_COPYMAIL", K::Edit, "Copy to"},
        {"FRONT_EMAIL_SUBJECT", K::Edit, "Subject"},
        {"FRONT_EMAIL_TIMEOUT", K::Spin, "Time-out", "", 0, 100000},
        {"FRONT_EMAIL_BODY", K::Memo, "Body"},
    }},
    {"tsCoolCard", "Cool Card", {
        {"KK_USE", K::Index, "Loyalty service", "None|Card service|Loyalty service A|Loyalty service B"},
        {"KK_USE_PROXY", K::Check, "Use a proxy"},
        {"KK_MASK", K::Edit, "Card mask"},
        {"KK_URL", K::Edit, "Address"},
        {"KK_USER", K::Edit, "User"},
        {"KK_PROXY", K::Edit, "Proxy"},
        {"KK_PORT", K::Spin, "Proxy port", "", 0, 65535},
        {"KK_PROXY_USER", K::Edit, "Proxy user"},
        {"UP_LOYAL_TOKEN", K::Masked, "Loyalty service A token"},
        {"UDS_GAME_TOKEN", K::Masked, "Loyalty service B token"},
    }},
    {"tsInterface", "Interface", {
        {"SHOW_TB_ICON", K::Check, "Toolbar icons"},
        {"TOOLBUTTON_WIDTH", K::Spin, "Tool button width", "", 30, 150},
        {"TOOLBUTTON_HEGHT", K::Spin, "Tool button height", "", 30, 150},
        {"SCREEN_TYPE", K::Radio, "Screen", "Keyboard|Touch"},
        {"INVENTORY_FACT_COLOR", K::Color, "Counted stock colour"},
        {"INVENTORY_SFACT_COLOR", K::Color, "Partly counted stock colour"},
        {"HIDE_MOVED_SUPPL", K::Check, "Hide moved supplies"},
    }},
    {"tsCooks", "Front cooks", {
        {"COOK_TIMER_TYPE", K::Radio, "Timer", "Countdown|Direct countdown"},
        {"PREPARED_COLOR", K::Color, "Prepared colour"},
        {"ALL_PREPARED_COLOR", K::Color, "All prepared colour"},
        {"SHOW_PREPARED", K::Check, "Show prepared"},
        {"COOK_GROUP_BY_CHECK", K::Check, "Group by cheque"},
        {"COOK_SHOW_NEW_ORDERS", K::Check, "Show new orders"},
        {"DEFAULT_COOK_STATUS", K::Picker, "Default status", "DIC_COOK_STATUSES"},
        {"COOK_REFRESH_TIMEOUT", K::Spin, "Refresh interval", "", 0, 10000, true},
    }},
    {"tsBankTerminal", "Bank terminal", {
        {"PAY_TERMINAL_TYPE", K::Index, "Terminal",
         "No terminal|Inpas OMNIPOS terminal|PrivatBank terminal|Aval terminal|PrivatBank terminal directly|UkrGasBank terminal"},
        {"PAYTERMINAL_CON_TYPE", K::Index, "Connection", kSerialTcp},
        {"PAYTERMINAL_COM", K::Spin, "COM number", "", 0, 255},
        {"TERMINAL_BAUDRATE", K::Codes, "Baud rate",
         "4800->4800|9600->9600|19200->19200|38400->38400|57600->57600|115200->115200"},
        {"PAY_TERMINAL_IP", K::Edit, "Address"},
        {"PAY_TERMINAL_PORT", K::Spin, "Port", "", 0, 65535},
        {"PAY_TERMINAL_PRIVATE_PORT", K::Spin, "Private port", "", 0, 65535},
        {"PRIVATE_READ_TIMEOUT", K::Spin, "Read time-out", "", 30, 600},
        {"PAY_TERMINAL_FOP", K::Edit, "Merchant"},
    }},
    {"tsSMS", "SMS", {
        {"SMS_SERVICE_TYPE", K::Index, "SMS service", "No SMS service|XML over HTTP gateway"},
        {"SMS_SERVICE_FROM", K::Edit, "Sender"},
        {"SMS_SERVICE_USER", K::Edit, "User"},
        {"SMS_SERVICE_PASSWORD", K::Masked, "Password"},
        {"SMS_SEND_CHECK_DETAIL", K::Check, "Send the cheque lines"},
        {"SMS_SEND_SALDO", K::Check, "Send the balance"},
        {"SMS_SEND_BONUS_SALDO", K::Check, "Send the bonus balance"},
    }},
    {"tsLogging", "Logging", {
        {"LOG_MINI_FP_01", K::Check, "MINI-FP(.01)"},
        {"LOG_PAY_CHECK", K::Check, "Cheque payments"},
        {"LOG_FP81", K::Check, "MINI-FP81"},
        {"LOG_FPU550_NEW", K::Check, "Exellio new driver"},
        {"LOG_IKS_483_LT", K::Check, "IKS-483LT"},
        {"LOG_MG_787TL", K::Check, "MG-T787TL"},
        {"LOG_PAY_TERMINAL_PRIVATE", K::Check, "PrivatBank terminal"},
        {"LOG_FP_UNIVERSAL_DRIVER", K::Check, "Universal driver"},
        {"LOG_SMS_SEND_CHECK", K::Check, "SMS of cheques"},
        {"LOG_SEND_EMAIL", K::Check, "E-mail"},
        {"LOG_MARIA", K::Check, "Maria"},
        {"UPLOYAL_LOG_THREAD", K::Check, "Loyalty service A exchange"},
        {"BILLARD_LOG_BUTTONS", K::Check, "Billiard buttons"},
        {"LOG_FISCAL_SERVICE", K::Check, "Fiscal service"},
        {"ACTIVE_LOG_RDV", K::Check, "Access control"},
        {"LOG_TIGER_SCALE", K::Check, "Label scales"},
    }},
    {"tsSelfService", "Self service", {
        {"USE_SELF_SERVICE", K::Check, "Self service"},
        {"SS_EMPLOYEE_ID", K::Picker, "Employee", "DIC_EMPLOYEE"},
    }},
    {"tsRespCenters", "Responsibility centres", {
        {"SERVICE_CENTER_RESP_TYPE", K::Index, "Responsibility", "Default|Proportionately|Selected"},
        {"SERVICE_CENTER_RESP_ID", K::Picker, "Organisation", "DIC_ORG"},
    }},
    {"tsShop", "Shop front", {
        {"SHOP_SCREEN_TYPE", K::Radio, "Screen", "Keyboard|Touch"},
        {"SHOP_FIND_IN", K::Check, "Find inside names"},
        {"SHOP_FIND_TYPE", K::Radio, "Find", "Universal|Standard"},
        {"SHOP_CHECK_GOODS_PAY", K::Check, "Check goods before payment"},
        {"SHOP_BONUS_ZERO", K::Check, "No bonus on zero"},
    }},
    {"tsFitness", "Fitness", {
        {"FT_WORK_START", K::Time, "Work starts"},
        {"FT_WORK_STOP", K::Time, "Work stops"},
        {"FT_SCHED_AFT_CLR", K::Color, "After colour"},
        {"FT_SCHED_INT_CLR", K::Color, "During colour"},
        {"FT_SCHED_BEF_CLR", K::Color, "Before colour"},
        {"FT_ASK_LOCKKEY_NUM", K::Check, "Ask the locker key"},
        {"FT_ACTIVATE_PACK", K::Check, "Activate packages"},
        {"USR_CHESS_REP", K::Picker, "Report of the chessboard", "REP_REPORTS"},
        // The printers of this computer are added when the window is made.
        {"USR_CHESS_PRINTER", K::Codes, "Printer of the chessboard", "<none>->"},
    }},
    {"tsWebCam", "Web-camera", {
        // The capture devices of this computer and the sizes of the chosen one are added
        // when the window is made.
        {"WEBCAM_NAME", K::Codes, "Camera", "<none>->null"},
        {"WEBCAM_RSLT", K::Codes, "Resolution"},
    }},
};

// Picker tables and the catalogue forms that choose their rows (tree nodes for paths).
struct PickerForm {
    // Matched exactly, case included, against the items text of a Picker entry. Each table stands
    // here once; the search in MakeOptionControl does not stop at a match, so of two rows for one
    // table the later would win.
    const char* table;
    // The name handed to the pickRecords service when the user asks for a choice. It need not
    // follow the table's name: DIC_GOODS_GRP is chosen on fDIC_GOODS, the same form as DIC_GOODS,
    // with the groups flag telling the two apart.
    const char* form;
    // True when a folder of the tree is chosen, not a record. It has two effects that must agree:
    // it is passed on to pickRecords, and it moves the name lookup to the table's _GRP companion.
    bool groups;
};
// Every table named by a Picker entry of kPages has its row here. A new Picker entry over another
// table needs a row too: without one its control is still made, but gets neither a connection for
// the name nor a handler that opens a form.
const PickerForm kPickerForms[] = {
    {"DIC_TYPE_PRICE", "fDIC_TYPE_PRICE", false}, {"DIC_PRICE_LIST", "fDIC_PRICE_LIST", true},
    {"DIC_IO_ITEMS", "fDIC_IO_ITEMS", false},     {"JOR_CASH", "fJOR_CASH", true},
    {"JOR_CARD", "fJOR_CARD", true},              {"JOR_BANK", "fJOR_BANK", true},
    {"DIC_CLIENT", "fDIC_CLIENT", true},          {"JOR_BONUS", "fJOR_BONUS", true},
    {"JOR_CHECKS", "fJOR_CHECKS", true},          {"JOR_SHIFTS", "fJOR_SHIFTS", true},
    {"JOR_BILL_IN", "fJOR_BILL_IN", true},        {"DIC_CERTIFICATES", "fDIC_CERTIFICATES", true},
    {"SEC_WORKSTATIONS", "fSEC_WORKSTATIONS", false}, {"LNG_LANGUAGES", "fLNG_LANGUAGES", false},
    {"DIC_TABLES", "fDIC_TABLES", true},          {"DIC_EMPLOYEE", "fDIC_EMPLOYEE", false},
    {"DIC_GOODS_GRP", "fDIC_GOODS", true},       {"DIC_GOODS", "fDIC_GOODS", false},
    {"REP_REPORTS", "fREP_REPORTS", false},            {"DIC_COOK_STATUSES", "fDIC_COOK_STATUSES", false},
    {"DIC_ORG", "fDIC_ORG", false},               {"DIC_SUBDIVISION", "fDIC_SUBDIVISION", false},
    {"JOR_CERTIFICATES", "fJOR_CERTIFICATES", true},
    {"JOR_FT_SCHEDULER", "fJOR_FT_SCHEDULER", true},  {"JOR_FT_CHECKS", "fJOR_FT_CHECKS", true},
    {"JOR_WRITE_OFF", "fJOR_WRITE_OFF", true},        {"JOR_TASK", "fJOR_TASK", true},
    {"JOR_COMPL_CERT", "fJOR_COMPL_CERT", true},      {"JOR_SUPPLIER_REQUEST", "fJOR_SUPPLIER_REQUEST", true},
    {"JOR_CLEANING", "fJOR_CLEANING", true},          {"JOR_HT_CHECKS", "fJOR_HT_CHECKS", true},
    {"JOR_HT_RESERVATION", "fJOR_HT_RESERVATION", true}, {"JOR_TIMESHEET", "fJOR_TIMESHEET", true},
    {"JOR_TS_SCHEDULER", "fJOR_TS_SCHEDULER", true},
};

// Whether the table exists with the ID and NAME a picker shows its choice by.
bool hasIdAndName(const QString& table)
{
    // Without a main connection the pickers are still built; they are merely not given a database
    // to look names up in.
    if (!mainConnection())
        return false;
    // A failed query counts as "no such table". The exception stops here, so one unreadable table
    // costs a picker its name display and does not break off the building of the whole window.
    try {
        // Firebird lists the columns of tables and views in this system relation, and a column
        // name occurs once per relation, so the count is 0, 1 or 2 and only 2 means that both
        // columns exist. trim removes the blank padding of system names. The table name must be
        // written as the catalogue stores it, which is upper case for unquoted names. The answer
        // is not cached: the four pickers over DIC_IO_ITEMS ask four times.
        return SqlExecValue(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where trim(RDB$RELATION_NAME) = :T "
                                           "and trim(RDB$FIELD_NAME) in ('ID', 'NAME')"),
                            {table})
                   .toInt() == 2;
    } catch (const std::exception&) {
        // Gives the caller the same answer as a missing column, so it has a single fallback to
        // handle.
        return false;
    }
}

// First part of the control's object name. Several kinds share a prefix, so the prefix does not
// tell the kind: "ed" may be a plain edit, a masked one or a picker, and "cb" a combo with or
// without codes. Turning an Edit into a Masked entry therefore keeps the control's name, while
// turning a Check into an Index changes it from "ch" to "cb".
const char* prefixOf(OptionKind kind)
{
    switch (kind) {
    case K::Check: return "ch";
    case K::Edit: case K::Masked: case K::Picker: return "ed";
    case K::Spin: return "s";
    case K::Number: return "c";
    case K::Codes: case K::Index: return "cb";
    case K::Radio: return "rg";
    case K::Color: return "cl";
    case K::Time: return "t";
    case K::Memo: return "m";
    }
    // Reached for a kind that has no case above; the object name would then start directly with
    // WOP_.
    return "";
}

}  // namespace

// Creates the bare editor, owned by parent, with its object name set but with no label and no
// value. A new kind needs a case in this switch, because the code after it uses the control
// without testing it, and another in prefixOf for the name.
QWidget* MakeOptionControl(const OptionEntry& s, QWidget* parent)
{
    // Empty parts are dropped, so an entry without items gives an empty list and not one blank
    // choice. It also means that a blank cannot hold a position: "A||B" would put B at 1, not at
    // 2. The split is done for every kind, but the result is used just by Codes, Index and Radio.
    const QStringList items = QString::fromUtf8(s.items).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QWidget* w = nullptr;
    switch (s.kind) {
    // The caption sits on the check box itself, which is why AddOptionRow gives this kind no
    // separate label.
    case K::Check: w = new QCheckBox(QString::fromUtf8(s.caption), parent); break;
    case K::Edit: w = new QLineEdit(parent); break;
    case K::Masked: {
        auto* e = new QLineEdit(parent);
        // Hides the characters on the screen only; text() still returns what was typed.
        e->setEchoMode(QLineEdit::Password);
        w = e;
        break;
    }
    case K::Spin: {
        auto* sp = new QSpinBox(parent);
        // For an ordinary spin box this range is the whole check: QSpinBox pulls a value set by
        // code to the nearest limit. An entry of this kind must state its limits, as those of
        // kPages do.
        sp->setRange(s.min, s.max);
        // With the plain range QSpinBox refuses the digit that would pass the maximum: with a
        // limit of 10000, typing 25000 stops at 2500, a value nobody meant. The upper limit is
        // therefore opened and the handler below enforces it, so the same typing ends at 10000.
        // The lower limit stays with the range. As a result maximum() of such a box does not
        // return the entry's limit.
        if (s.clamp) {
            // A typed value above the maximum becomes the maximum at once.
            sp->setRange(s.min, std::numeric_limits<int>::max());
            // Copied out of the entry, because the handler lives as long as the spin box while s
            // is just a reference that the caller may drop after this call.
            const int max = s.max;
            // setValue raises valueChanged again, but the second run compares the limit with
            // itself, finds it not greater and ends. Passing sp as the context object removes the
            // connection together with the spin box.
            QObject::connect(sp, &QSpinBox::valueChanged, sp, [sp, max](int v) {
                if (v > max)
                    sp->setValue(max);
            });
        }
        w = sp;
        break;
    }
    case K::Number: {
        auto* d = new QDoubleSpinBox(parent);
        // QDoubleSpinBox starts with the range 0 to 99.99, which would cut larger and negative
        // amounts. The entry's own minimum and maximum are not used for this kind.
        d->setRange(-1e9, 1e9);
        // The box rounds its value to this many decimals, so a step such as 0.125 cannot be held
        // exactly.
        d->setDecimals(2);
        w = d;
        break;
    }
    case K::Picker: {
        auto* p = new TUButtonEdit(parent);
        const QString table = QString::fromLatin1(s.items);
        // The starting value, from the entry's own table. The loop below may replace it with the
        // folder table; if that table lacks ID or NAME, this one remains.
        p->setLookupTable(table);
        p->setLookupField(QStringLiteral("NAME"));
        p->LookupKeyField = QStringLiteral("ID");
        // Finds the row of this table to learn which form chooses its records and whether folders
        // are meant. A table with no row leaves the loop with the settings above and nothing more.
        for (const PickerForm& f : kPickerForms) {
            if (table != QLatin1String(f.table))
                continue;
            // The chosen record or folder is shown by its name.
            const QString shown = !f.groups || table.endsWith(QLatin1String("_GRP")) ? table : table + QStringLiteral("_GRP");
            // Examples of the table tested here: JOR_CASH chooses folders, so JOR_CASH_GRP is
            // asked; DIC_GOODS_GRP already has the ending and stays as it is; DIC_ORG chooses
            // records and also stays. The connection is set together with the table, and just when
            // both columns exist. The handler below is set in either case, so a row can be chosen
            // even where its name cannot be looked up.
            if (hasIdAndName(shown)) {
                p->setLookupTable(shown);
                p->db = mainConnection();
            }
            const QString form = QString::fromLatin1(f.form);
            const bool groups = f.groups;
            // Returns the value the picker is to have next. A missing service and an empty choice
            // both return the present value, so leaving the form without a choice does not clear
            // the option. The handler is stored in the picker itself, so the plain pointer p stays
            // valid for as long as the handler exists; form and groups are copies.
            p->OnGetValue = [p, form, groups](QObject*) -> QVariant {
                // The service is looked up when a choice is asked for, not when the control is
                // made, so it may be registered after the window is built.
                const auto& pick = formServices().pickRecords;
                if (!pick)
                    return p->Value();
                // The picker's top-level window is passed along with the form's name and the
                // folder flag. Whatever number of keys comes back, the first one becomes the
                // value.
                const QVariantList keys = pick(p->window(), form, groups, false);
                return keys.isEmpty() ? p->Value() : keys.first();
            };
        }
        w = p;
        break;
    }
    // The code travels with its text, so the order of entries is free. In F_MODEL the second entry
    // stands at position 1 and carries the code 12. What must not change is the code of an
    // existing entry.
    case K::Codes: {
        auto* c = new TUComboBoxEx(parent);
        c->addItems(items);
        // Called after the items are added; the Index combo below has no such step, as its items
        // carry no codes.
        c->Loaded();
        w = c;
        break;
    }
    // Equal texts in two lists need not have equal positions: "Show in group" is 2 for
    // SHOW_OUT_PRICE but 1 for SHOW_OUT_PRICE_BILL_IN, which has no "Show all". Code that handles
    // one option cannot be reused for the other without looking at its list.
    case K::Index: {
        auto* c = new TUComboBox(parent);
        c->addItems(items);
        w = c;
        break;
    }
    // The caption becomes the title of the group box, so this kind too goes without a label in the
    // form. The buttons follow the order of the items.
    case K::Radio: {
        auto* r = new TUDBRadioGroup(parent);
        r->setTitle(QString::fromUtf8(s.caption));
        r->SetItems(items);
        w = r;
        break;
    }
    case K::Color: w = new TUDBColorBox(parent); break;
    case K::Time: {
        auto* t = new TUTimeEditor(parent);
        // Hours run from 00 to 23 and seconds are not shown, so 14:00 appears without an am or pm
        // mark.
        t->setDisplayFormat(QStringLiteral("HH:mm"));
        w = t;
        break;
    }
    case K::Memo: {
        auto* m = new QPlainTextEdit(parent);
        // Keeps several lines of text visible when the form is short of height; the page scrolls
        // instead.
        m->setMinimumHeight(80);
        w = m;
        break;
    }
    }
    // Set at one place for all kinds, after the switch. AddOptionRow may put another name over it.
    w->setObjectName(OptionControlName(s));
    return w;
}

// The form must already be installed on a widget, since that widget becomes the parent of the
// control and of its label; a layout on its own has no parent widget to give. The control is
// returned so that the caller can go on setting it up.
QWidget* AddOptionRow(QFormLayout* form, const OptionEntry& s, const QString& objectName)
{
    QWidget* body = form->parentWidget();
    QWidget* control = MakeOptionControl(s, body);
    // Replaces the derived name, for a control that must not carry the one OptionControlName
    // gives. It has to happen before the label is made, because the label takes its own name from
    // the control's.
    if (!objectName.isEmpty())
        control->setObjectName(objectName);
    // These two kinds show their caption themselves and take the full width of the form; a label
    // would repeat the text.
    if (s.kind == K::Check || s.kind == K::Radio) {
        form->addRow(control);
    } else {
        auto* label = new QLabel(QString::fromUtf8(s.caption), body);
        // The label is found by the control's name with an "l" in front: cbWOP_F_MODEL has the
        // label lcbWOP_F_MODEL. This lets code hide or disable both parts of a row together.
        label->setObjectName(QStringLiteral("l") + control->objectName());
        // QFormLayout sets the buddy by itself only when it makes the label from a string. Here
        // the label is made by hand to get a name, so the link is set by hand too.
        label->setBuddy(control);
        form->addRow(label, control);
    }
    return control;
}

// Returns a reference to the table itself, valid until the program ends. It is filled during
// static initialisation, so do not call this from the initialiser of a static object in another
// source file, where the order is not fixed.
const std::vector<PageSpec>& WorkstationPages()
{
    return kPages;
}

// Leads from an entry to its control without a separate map: LOGIN_TYPE, a Radio, gives
// rgWOP_LOGIN_TYPE, and SMTP_PORT, a Spin, gives sWOP_SMTP_PORT. Latin-1 is enough because option
// names are plain ASCII. A name passed to AddOptionRow is not known here.
QString OptionControlName(const OptionEntry& entry)
{
    return QString::fromLatin1(prefixOf(entry.kind)) + QStringLiteral("WOP_") + QString::fromLatin1(entry.option);
}

// Appends to whatever tabs are already there and clears nothing, so a second call on the same
// widget would add all pages and object names again.
void BuildWorkstationPages(QTabWidget* tabs)
{
    for (const PageSpec& page : kPages) {
        auto* scroll = new QScrollArea(tabs);
        // The page's name goes to the scroll area, which is the widget the tab holds. A search for
        // tsHotel therefore finds the scroll area; the form is on the widget inside it.
        scroll->setObjectName(QString::fromLatin1(page.name));
        // Lets the body follow the width of the tab. Without it the body would keep its own size
        // and the editors would not stretch with the window.
        scroll->setWidgetResizable(true);
        auto* body = new QWidget(scroll);
        auto* form = new QFormLayout(body);
        for (const OptionEntry& s : page.options)
            AddOptionRow(form, s);
        // string_view compares the characters; comparing two character pointers with == would
        // compare addresses. The fiscal page's own rows are already in the form at this point, so
        // its controls exist when BuildFiscalModelPages receives it.
        if (std::string_view(page.name) == "tsFiscal")
            BuildFiscalModelPages(form);
        // The body is handed over once its layout is in place and filled. A QScrollArea does not
        // show a widget whose layout is added after this call. From here on the scroll area owns
        // the body.
        scroll->setWidget(body);
        // Captions are read as UTF-8, unlike the names, because they may hold characters outside
        // ASCII, such as the micro sign on the tsMPOS page.
        tabs->addTab(scroll, QString::fromUtf8(page.caption));
    }
}

}  // namespace tarvik
