/*
 * Holds the fixed layout of the main menu and the main toolbar as plain data, without creating any
 * widgets. The menu is a tree of entries put together by three small helpers; the toolbar is a
 * flat list of button names. The two meet in the action names: a button name is turned into an
 * "ac..." name, which is also the name of a menu entry. Both tables are built once, on first use,
 * and handed out by const reference. Renaming an action therefore means changing its menu entry
 * and its button name together, or adding a special case to the translation.
 */
#include "tarvik/app/main_menu_tree.h"

#include <QStringList>

namespace tarvik {

namespace {

// Makes a leaf entry: no children and the group flag off. The braces fill MenuEntry by position,
// so the order of the values must follow the order of its fields. Without a third argument the
// image is -1, which is how the Window and Help entries come to have no picture. The name is read
// as Latin-1 and the caption as UTF-8, so a caption may hold characters beyond ASCII while a name
// should stay a plain identifier.
MenuEntry item(const char* name, const char* caption, int image = -1)
{
    return MenuEntry{QString::fromLatin1(name), QString::fromUtf8(caption), image, {}, false};
}

// A separator is an ordinary leaf whose name is "-". The name occurs more than once in the tree,
// so it marks the kind of entry and cannot serve as a key to find one.
MenuEntry sep() { return item("-", "-"); }

// Makes a submenu entry. The children arrive by value and are moved into the entry, so a nested
// group hands its finished list upwards. The flag is set even when the list is empty:
// miUserFunctions, miUserImport and miUserExport have no children here, and without the flag they
// would look just like leaf actions. The image is fixed at -1, so a submenu has no picture of its
// own.
MenuEntry group(const char* name, const char* caption, std::vector<MenuEntry> children)
{
    return MenuEntry{QString::fromLatin1(name), QString::fromUtf8(caption), -1, std::move(children), true};
}

}  // namespace

// Gives the whole menu as a list of top-level groups, in display order. Groups can hold groups, as
// mgDataCommunication does with miServer_PPD, so code that walks the tree has to descend into
// children instead of stopping at the second level. The order within a group is the order of the
// calls below.
const std::vector<MenuEntry>& MainMenuTree()
{
    // A function-local static is built on the first call, and the language makes that safe when
    // threads race for it. Later calls cost no rebuilding.
    static const std::vector<MenuEntry> tree = {
        group("mgDocuments", "Documents", {
            item("acJOR_SHIFTS", "Shifts", 1),
            item("acJOR_CHECKS", "Cheques", 1),
            item("acJOR_RESERVATION", "Table reservations", 1),
            item("acJOR_CALL_CENTER", "Call centre", 1),
            item("acJOR_CASH", "Cash documents", 1),
            item("acJOR_BANK", "Bank documents", 1),
            item("acJOR_CARD", "Card documents", 1),
            item("acJOR_BONUS", "Bonus documents", 1),
            item("acJOR_CERTIFICATES", "Certificate documents", 1),
            item("acJOR_SUPPLIER_REQUEST", "Supplier requests", 1),
            item("acJOR_PAYROLL", "Payroll", 1),
            item("acJOR_COMPL_CERT", "Completion certificates", 1),
            item("acJOR_BILL_IN", "Incoming bills", 1),
            item("acJOR_BILL_OUT", "Outgoing bills", 1),
            item("acJOR_WRITE_OFF", "Write-offs", 1),
            item("acJOR_GOODS_MOVE", "Goods moves", 1),
            item("acJOR_PROD", "Production", 1),
            item("acJOR_PROCESSING", "Processing", 1),
            item("acJOR_INVENTORY_ACT", "Inventory acts", 1),
            item("acCHECKBOARD", "Room chessboard", 1),
            item("acJOR_HT_RESERVATION", "Hotel reservations", 1),
            item("acJOR_HT_CHECKS", "Hotel cheques", 1),
            item("acJOR_TIMESHEET", "Timesheet", 1),
            item("acJOR_INVOICES", "Invoices", 1),
            item("acJOR_CONTRACTS", "Contracts", 1),
            item("acJOR_FT_SCHEDULER", "Training schedule", 1),
            item("acJOR_FT_CHECKS", "Fitness cheques", 1),
            item("acJOR_JOB_SCHEDULER", "Job scheduler", 1),
            item("acJOR_JOB", "Jobs", 1),
            item("acJOR_ORG_CHRONICS_SCHEDULER", "Contact scheduler", 1),
            item("acJOR_ORG_CHRONICS", "Contact chronicle", 1),
            item("acJOR_TS_SCHEDULER", "Time-slot journal", 1),
            item("acTS_SCHEDULER", "Time slots", 1),
            item("acJOR_REQUESTS", "Service requests", 1),
            item("acJOR_SLA", "SLA journal", 1),
            item("acJOR_TASK", "Tasks", 1),
            item("acExportTaxServiceResultOfDay", "Day results for the tax service", 1),
            item("acJOR_CLEANING", "Cleaning journal", 1),
            item("acJOR_DEMO", "Demo journal", 1),
        }),
        group("mgDictionaries", "Catalogues", {
            item("acDIC_GOODS", "Goods", 2),
            item("acDIC_COST_CARDS", "Cost cards", 2),
            item("acDIC_ORG", "Organisations", 2),
            item("acDIC_JOB_TITLE", "Job titles", 2),
            item("acDIC_EMPLOYEE", "Employees", 2),
            item("acDIC_SUBDIVISION", "Subdivisions", 2),
            item("acDIC_UNIT", "Units", 2),
            item("acDIC_CLIENT", "Clients", 2),
            item("acDIC_PRICE_LIST", "Price list", 2),
            item("acDIC_TABLES", "Tables", 2),
            item("acDIC_SALES", "Discounts", 2),
            item("acDIC_IO_ITEMS", "Income and expense items", 2),
            item("acDIC_MODIFIER", "Modifiers", 2),
            item("acDIC_ADV_SOURCE", "Advertising sources", 2),
            item("acDIC_RESERV_GUARANTS", "Reservation guarantees", 2),
            item("acDIC_LNG", "Languages of goods", 2),
            item("acDIC_CLIENT_STATUS", "Client statuses", 2),
            item("acDIC_VISIT", "Visit purposes", 2),
            item("acDIC_REFUSE_REASON", "Refusal reasons", 2),
            item("acDIC_ADDRESS", "Addresses", 2),
            item("acDIC_ROOM_FEAT", "Room features", 2),
            item("acDIC_ROOM_CAT", "Room categories", 2),
            item("acDIC_TARIFF_PLAN", "Tariff plans", 2),
            item("acDIC_TYPE_PRICE", "Price types", 2),
            item("acDIC_PRICE_TYPE_RULES", "Price type rules", 2),
            item("acDIC_FLOOR", "Floors", 2),
            item("acDIC_ROOMS_FUND", "Room fund", 2),
            item("acDIC_ADDITIONAL_FEATURES", "Additional features", 2),
            item("acDIC_ROOMS", "Rooms and places", 2),
            item("acDIC_FT_PACK", "Fitness packs", 2),
            item("acDIC_SLA", "SLA contracts", 2),
            item("acDIC_DOCUMENTS", "Documents", 2),
            item("acDIC_TASK", "Task types", 2),
            item("acDIC_GOODS_EXPARAMS_LIST", "Goods parameters", 2),
            item("acDIC_TAX_SERVICE_UNITS", "Tax service units", 2),
            item("acDIC_GOODS_CLASSIFIER_DK", "Goods classifier DK", 2),
            item("acDIC_GOODS_UKTZED", "UKTZED codes", 2),
            item("acDIC_COOK_STATUSES", "Cook statuses", 2),
            item("acDIC_CLEANING", "Cleaning kinds", 2),
            item("acDIC_CERTIFICATES", "Certificates", 2),
            item("acDIC_DEMO", "Demo catalogue", 2),
            item("acDIC_SCALES", "Scales", 2),
            item("acCFG_FISCALS", "Fiscal devices", 2),
        }),
        group("mgReports", "Reports", {item("acREP_REPORTS", "Reports", 3)}),
        group("mgDataCommunication", "Data exchange", {
            item("acmPOSexim", "Mobile POS exchange", 6),
            item("acOmnitecCardCreate", "Door-lock card act", 6),
            item("acScalesExport", "Export into scales", 6),
            group("mgExportData", "Data export", {sep(), item("acExportCustomize", "Customise exports", 5)}),
            group("miUserFunctions", "User functions", {}),
            group("miUserImport", "User imports", {}),
            group("miUserExport", "User exports", {}),
            group("miServer_PPD", "PPD server", {
                item("acPPD_Server_SendGreenList", "Send the green list", 6),
                item("acPPR_SERVER_GetGreenList", "Get the green list", 6),
                item("acPPR_SERVER_SendGoods", "Send goods", 6),
                item("acPPR_SERVER_GetChecks", "Get cheques", 6),
                item("acSHOW_PPD_LOG_DATES", "Cheque import dates", 6),
            }),
            group("miExportImport1C", "1C exchange", {
                item("acImportGoodsFrom1C", "Import goods from 1C", 6),
                item("acImportPriceListFrom1C", "Import the price list from 1C", 6),
                item("acImportCostCardFrom1C", "Import cost cards from 1C", 6),
                item("acImportContragentsFrom1C", "Import counterparties from 1C", 6),
                item("acExportChecksTo1C", "Export cheques to 1C", 6),
                item("acExportSalesTo1C", "Export sales to 1C", 6),
                item("acExportSalesByFiscalGroupTo1C", "Export sales by fiscal group to 1C", 6),
                item("acExportHotelChecks", "Export hotel cheques to 1C", 6),
                item("acExportBillInTo1C", "Export incoming bills to 1C", 6),
                item("acImportEx", "Import from a table", 6),
            }),
        }),
        group("mgWorkWithDocuments", "Work with documents", {
            item("acDocsDownAllByPeriod", "Unpost all documents of a period", 1),
            item("acDocsUpAllByPeriod", "Post all documents of a period", 1),
            item("acDocsReupAllByPeriod", "Repost all documents of a period", 1),
            item("acClosePeriod", "Close the period", 1),
        }),
        group("mgServise", "Service", {
            item("acSEC_USERS", "Users", 4),
            item("acSEC_GROUPS", "User groups", 4),
            item("acSEC_MENU_MODES", "Menu modes", 4),
            item("acSEC_WORKSTATIONS", "Workstations", 4),
            item("acCHANGE_PWD", "Change password", 4),
            item("acJOR_SERVICE_SCHEDULER", "Service scheduler", 6),
            item("acAndroidService", "Mobile back end", 6),
            item("acAndroidService2", "Mobile back end (new)", 6),
            item("acReplicationService", "Replication service", 6),
            item("acTourniquetService", "Access-control service", 6),
            item("acUployalLog", "Loyalty exchange log", 6),
            item("acBackUp", "Database backup", 6),
        }),
        group("mgOptions", "Options", {
            item("acGlobalOptions", "Global options", 5),
            item("acUserOptions", "User options", 5),
            item("acComputerOptions", "Workstation options", 5),
            item("acLNG_LANGUAGES", "Languages", 5),
            item("acGoToShopTB", "Shop", 7),
            item("acGoToRestTB", "Restaurant", 7),
            item("acGoToFitnessTB", "Fitness", 7),
        }),
        group("mgWindow", "Window", {
            item("acCascade", "Cascade"),
            item("acTileHirizontally", "Tile horizontally"),
            item("acTileVertically", "Tile vertically"),
            item("acMinimizeAll", "Minimise all"),
            item("acArrangeAll", "Arrange icons"),
            item("acCloseAll", "Close all"),
        }),
        group("mgHelp", "Help", {item("acHelp", "Help"), sep(), item("acAbout", "About")}),
    };
    // The reference stays good until the statics are destroyed at program exit, so callers may
    // keep pointers to entries; the const keeps them from altering the shared tree.
    return tree;
}

// Gives the toolbar order, which is independent of the menu order. Not every menu action has a
// button: acJOR_SLA, for example, is in the menu only. The finished list has 86 entries, dividers
// included: 84 from the string and two inserted after it.
const std::vector<QString>& MainToolbarButtons()
{
    static const std::vector<QString> buttons = [] {
        std::vector<QString> b;
        // The literal pieces join into one string that is cut at single spaces. Each piece but the
        // last must end with a space, or the last name of one row fuses with the first of the
        // next. A doubled space would add an empty name, because split keeps empty parts.
        for (const QString& n : QStringLiteral(
                 "tbJOR_SHIFTS tbJOR_CHECKS tbJOR_RESERVATION tbJOR_CALL_CENTER - tbJOR_CASH tbJOR_BANK tbJOR_CARD "
                 "tbJOR_BONUS tbJOR_SUPPLIER_REQUEST tbTourniquetService tbAndroidService2 tbAndroidService "
                 "tbReplicationService tbJOR_TASK tbFitness tbJOR_PAYROLL tbCHANGE_PWD tbJOR_COMPL_CERT tbJOR_BILL_IN "
                 "tbGoToRest tbJOR_BILL_OUT tbJOR_WRITE_OFF tbJOR_GOODS_MOVE tbJOR_PROD tbJOR_PROCESSING "
                 "tbJOR_INVENTORY_ACT tbCHECKBOARD tbJOR_HT_RESERVATION tbJOR_HT_CHECKS tbDIC_TASK tbJOR_TIMESHEET "
                 "tbJOR_CONTRACTS tbJOR_INVOICES tbJOR_FT_SCHEDULER tbJOR_FT_CHECKS tbJOR_ORG_CHRONICS_SCHEDULER - "
                 "tbDIC_FT_PACK tbDIC_DOCUMENTS tbDIC_GOODS tbDIC_COST_CARDS tbDIC_ORG tbDIC_JOB_TITLE tbDIC_EMPLOYEE "
                 "tbDIC_SUBDIVISION tbDIC_ROOMS tbDIC_UNIT tbDIC_MODIFIER tbDIC_CLIENT tbDIC_PRICE_LIST tbDIC_TABLES "
                 "tbDIC_SALES tbDIC_IO_ITEMS tbDIC_ADV_SOURCE tbDIC_RESERV_GUARANTS tbDIC_LNG tbDIC_CLIENT_STATUS "
                 "tbDIC_VISIT tbDIC_REFUSE_REASON tbDIC_ADDRESS tbDIC_ROOM_FEAT tbDIC_ROOM_CAT tbDIC_TARIFF_PLAN "
                 "tbDIC_TYPE_PRICE tbDIC_PRICE_TYPE_RULES tbDIC_FLOOR tbDIC_ROOMS_FUND tbDIC_ADDITIONAL_FEATURES - "
                 "tbREP_REPORTS tbSEC_USERS tbSEC_GROUPS tbSEC_MENU_MODES tbSEC_WORKSTATIONS tbJOR_SERVICE_SCHEDULER - "
                 "tbGlobalOptions tbUserOptions tbComputerOptions tbLNG_LANGUAGES tbJOR_TS_SCHEDULER tbGoToShop "
                 "tbTS_SCHEDULER")
                                   .split(QLatin1Char(' ')))
            b.push_back(n);
        // The demo windows have buttons of their own, after the catalogues.
        b.insert(b.begin() + 69, QStringLiteral("tbDIC_DEMO"));
        // Both positions are counted from the string above, where index 68 is
        // tbDIC_ADDITIONAL_FEATURES and index 69 the divider before tbREP_REPORTS. The first
        // insertion puts tbDIC_DEMO at 69 and pushes the divider to 70; this one takes 70 and
        // pushes it to 71. Adding or removing a name before that divider shifts the place, so 69
        // and 70 must then be changed as well.
        b.insert(b.begin() + 70, QStringLiteral("tbJOR_DEMO"));
        return b;
    }();
    return buttons;
}

// Translates a toolbar button name into the name of the action it triggers. The three buttons that
// switch to another front are matched first, because their action names do not follow from the
// button names: the general rule would turn tbFitness into acFitness, which the menu does not
// have.
QString ToolButtonAction(const QString& button)
{
    if (button == QLatin1String("tbFitness"))
        return QStringLiteral("acGoToFitnessTB");
    if (button == QLatin1String("tbGoToRest"))
        return QStringLiteral("acGoToRestTB");
    if (button == QLatin1String("tbGoToShop"))
        return QStringLiteral("acGoToShopTB");
    // Swaps the two-letter prefix: tbJOR_SHIFTS loses "tb" and becomes acJOR_SHIFTS. The prefix is
    // cut off without being looked at, so the caller must pass a real button name. A divider "-"
    // has nothing left after the cut and would give a bare "ac", so dividers have to be sorted out
    // before this call.
    return QStringLiteral("ac") + button.mid(2);
}

}  // namespace tarvik
