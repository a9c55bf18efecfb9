/*
 * Holds the process-wide list that leads from a table name to the function making its window, and
 * two fixed lists of table names. Lookups scan the list in registration order through one
 * case-insensitive search, whose -1 means not registered. The fixed lists are independent of the
 * registry: a name in them may have no form registered. The list has no lock, so changes must not
 * overlap with lookups on another thread.
 */
#include "tarvik/core/form_registry.h"

#include <QList>
#include <QPair>

namespace tarvik {

namespace {

// Built on the first call, so it exists even when a static initialiser elsewhere registers a form.
QList<QPair<QString, Tttt>>& registry()
{
    static QList<QPair<QString, Tttt>> r;
    return r;
}

int indexOf(const QString& table)
{
    const auto& r = registry();
    for (int i = 0; i < r.size(); ++i)
        if (r[i].first.compare(table, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

// The message is the same for every table; a handler that needs the name reads the table member,
// which keeps the caller's spelling.
ETableFormNotFound::ETableFormNotFound(const QString& t)
    : std::out_of_range("List index out of bounds (-1)"), table(t)
{
}

// Keys are stored upper-cased, so "dic_goods" and "DIC_GOODS" share one entry. Replacing a class
// keeps the entry's position.
void RegisterTableForm(const QString& table, TTableFormClass cls)
{
    const QString key = table.toUpper();
    const int i = indexOf(key);
    if (i >= 0)
        registry()[i].second = Tttt(std::move(cls));
    else
        registry().append({key, Tttt(std::move(cls))});
}

// An unknown name is ignored. A table registered again after removal goes to the end of the order.
void UnregisterTableForm(const QString& table)
{
    const int i = indexOf(table);
    if (i >= 0)
        registry().removeAt(i);
}

bool TableFormRegistered(const QString& table) { return indexOf(table) >= 0; }

QStringList RegisteredTableForms()
{
    QStringList keys;
    for (const auto& e : registry())
        keys << e.first;
    return keys;
}

// The reference points into the registry's list, so copy the function before anything registers or
// unregisters a form.
const TTableFormClass& FindTableFormClass(const QString& table)
{
    const int i = indexOf(table.toUpper());
    if (i < 0)
        throw ETableFormNotFound(table);
    return registry()[i].second.cls;
}

// The literals join into one string that is split once, at each single space. Every piece but the
// last must end with a space, or two names fuse; a doubled or trailing space would add an empty
// name.
const QStringList& RecordPickTables()
{
    static const QStringList names = QStringLiteral(
        "REP_REPORTS SEC_WORKSTATIONS SEC_MENU_MODES SEC_GROUPS SEC_USERS LNG_LANGUAGES DIC_GOODS DIC_ORG DIC_ADV_SOURCE "
        "DIC_UNIT DIC_CLIENT DIC_SUBDIVISION DIC_EMPLOYEE DIC_TALBES DIC_PRICE_LIST DIC_IO_ITEMS DIC_TYPE_PRICE DIC_SALES "
        "DIC_COST_CARDS DIC_MODIFIER DIC_JOB_TITLE DIC_RESERV_GUARANTS DIC_LNG DIC_CLIENT_STATUS DIC_VISIT "
        "DIC_REFUSE_REASON DIC_COOK_STATUSES DIC_ADDRESS DIC_PRICE_TYPE_RULES DIC_ADDITIONAL_FEATURES DIC_ROOMS_FUND "
        "DIC_FLOOR DIC_TARIFF_PLAN DIC_ROOM_CAT DIC_ROOM_FEAT JOR_BANK JOR_CASH JOR_CARD JOR_SHIFTS JOR_CHECKS")
                                        .split(QLatin1Char(' '));
    return names;
}

const QStringList& MainMenuTables()
{
    static const QStringList names = QStringLiteral(
        "REP_REPORTS SEC_WORKSTATIONS SEC_MENU_MODES SEC_GROUPS SEC_USERS LNG_LANGUAGES DIC_GOODS DIC_GOODS_EXPARAMS_LIST "
        "DIC_TAX_SERVICE_UNITS DIC_GOODS_CLASSIFIER_DK DIC_GOODS_UKTZED DIC_ORG DIC_ADV_SOURCE DIC_UNIT DIC_CLIENT "
        "DIC_SUBDIVISION DIC_EMPLOYEE DIC_TALBES DIC_PRICE_LIST DIC_IO_ITEMS DIC_TYPE_PRICE DIC_SALES DIC_COST_CARDS "
        "DIC_MODIFIER DIC_JOB_TITLE DIC_RESERV_GUARANTS DIC_LNG DIC_CLIENT_STATUS DIC_VISIT DIC_REFUSE_REASON DIC_TABLES "
        "DIC_ADDRESS DIC_PRICE_TYPE_RULES DIC_ADDITIONAL_FEATURES DIC_ROOMS_FUND DIC_FLOOR DIC_TARIFF_PLAN DIC_ROOM_CAT "
        "DIC_ROOM_FEAT DIC_ROOMS DIC_FT_PACK DIC_CLEANING DIC_COOK_STATUSES DIC_CERTIFICATES JOR_BANK JOR_CASH JOR_CARD "
        "JOR_SHIFTS JOR_CHECKS JOR_BONUS JOR_BILL_IN JOR_BILL_OUT JOR_GOODS_MOVE JOR_WRITE_OFF JOR_PROD "
        "JOR_INVENTORY_ACT JOR_CALL_CENTER JOR_HT_RESERVATION JOR_HT_CHECKS JOR_TIMESHEET JOR_RESERVATION "
        "JOR_PROCESSING JOR_INVOICES JOR_CONTRACTS JOR_COMPL_CERT JOR_FT_SCHEDULER JOR_FT_CHECKS JOR_CLEANING "
        "JOR_REQUESTS DIC_SLA JOR_SLA CHECKBOARD JOR_JOB_SCHEDULER JOR_JOB JOR_ORG_CHRONICS_SCHEDULER JOR_ORG_CHRONICS "
        "JOR_TS_SCHEDULER TS_SCHEDULER JOR_SUPPLIER_REQUEST JOR_PAYROLL JOR_CERTIFICATES JOR_SERVICE_SCHEDULER "
        "DIC_DOCUMENTS DIC_TASK JOR_TASK JOR_TAX_SERVICE")
                                        .split(QLatin1Char(' '));
    return names;
}

}  // namespace tarvik
