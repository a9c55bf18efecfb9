// The cheque operations of the front base form: creating a cheque, its client, table,
// guests, waiter, refusals, descriptions and client cards, and the return of a cheque.
#include "common/fbexception/fbexception.h"
#include "common/logging/event_viewer.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/front/front_values.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include <cmath>
#include <optional>

namespace tarvik {

using namespace front_values;

// One shared set of window callbacks, created at first use. The code here tests a callback before
// calling it; an unset one means that the step is skipped or a plain list takes its place.
FrontWindows& frontWindows()
{
    static FrontWindows w;
    return w;
}

namespace {

// The default client of the global options: the one that stands for nobody in particular.
std::int64_t defaultClient()
{
    // Read from the database at each call and not kept, so a changed option takes effect at the
    // next call.
    return asId(SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")));
}

// A card read through the code entry window and cleaned for this workstation.
QString readCardCode(bool handEntry)
{
    const QString code = TMainServices(nullptr, {}).GetCode(handEntry);
    QString uid;
    // The result is what CheckClientCode leaves in uid, not the raw code; callers treat an empty
    // text as no card.
    devices::CheckClientCode(code, uid);
    return uid;
}

// Runs a statement in a transaction of its own, committed.
void execCommitted(const QString& sql, const TParams& params)
{
    // Each call commits by itself, so of several calls in a row the earlier ones stay in the
    // database when a later one fails.
    auto tr = CreateMainWriteTransaction();
    tr->start();
    SqlExecValue(sql, params, tr.get());
    tr->commit();
}

QString messageText(const QString& key)
{
    return GetMessageText(key);
}

}  // namespace

void TfFRONT_TEMPLATE::createChequeActions()
{
    acReturn = addFormAction(QStringLiteral("acReturn"));
    acReturn->setText(QStringLiteral("Return"));
    // The action starts hidden and has to be made visible before it can be used from the window.
    acReturn->setVisible(false);
    acReturn->setProperty("Category", QStringLiteral("Front"));
    connect(acReturn, &QAction::triggered, this, [this] { acReturnExecute(); });
    pmUID_TEMPOperations = new QMenu(this);
    pmUID_TEMPOperations->setObjectName(QStringLiteral("pmUID_TEMPOperations"));
    // Ties each menu entry to the method it runs, so a new card operation needs one more row in
    // the list below.
    struct Item {
        const char* name;
        const char* caption;
        void (TfFRONT_TEMPLATE::*run)();
    };
    for (const Item& i : {Item{"miAssign", "Assign temporary card", &TfFRONT_TEMPLATE::miAssignClick},
                          Item{"miAssignAlways", "Assign card", &TfFRONT_TEMPLATE::miAssignAlwaysClick},
                          Item{"miUnassign", "Take the card back", &TfFRONT_TEMPLATE::miUnassignClick},
                          Item{"miUnassignByClient", "Take the client's card back",
                               &TfFRONT_TEMPLATE::miUnassignByClientClick}}) {
        QAction* a = pmUID_TEMPOperations->addAction(QString::fromLatin1(i.caption));
        a->setObjectName(QString::fromLatin1(i.name));
        // The method pointer is copied into the handler, because the list and its loop variable
        // are gone when the entry is chosen.
        connect(a, &QAction::triggered, this, [this, run = i.run] { (this->*run)(); });
    }
    acUID_TEMPOperations = addFormAction(QStringLiteral("acUID_TEMPOperations"));
    connect(acUID_TEMPOperations, &QAction::triggered, this,
            [this] { pmUID_TEMPOperations->popup(QCursor::pos()); });
}

bool TfFRONT_TEMPLATE::CreateCheque(std::int64_t& newId)
{
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return false;
    // A new cheque needs a folder to be filed in, so without a configured one the creation stops
    // before an id is drawn.
    const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_PATH_CHECKS")));
    if (folder <= 0) {
        ShowErrorMessage(QStringLiteral("defpathchequesnull"));
        return false;
    }
    try {
        // Set before the cheque exists: the caller may use newId only when the method returns
        // true, since a cancelled table choice or an error leaves an id here without a row.
        newId = GenID(QStringLiteral("GEN_JOR_CHECKS_ID"), 1);
        const int tableRequired = WsOptionInt(QStringLiteral("TABLE_REQUIRED"));
        QVariant table;
        // With 1 a table must be chosen or the creation ends; with 2 the choice may be left empty
        // and the cheque has no table; with 0 nobody is asked. Other values refuse the cheque.
        if (tableRequired == 1 || tableRequired == 2) {
            const std::int64_t chosen = asId(GetTable(QVariant(), QStringLiteral("null")));
            if (chosen > 0)
                table = id(chosen);
            else if (tableRequired == 1)
                return false;
        } else if (tableRequired != 0) {
            return false;
        }
        // Asked for after the table choice, so a cancelled choice ends before a document number is
        // requested.
        const QString number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, "
                                                           ":JOURNAL_NAME)"),
                                            {userId(), wsId(), QStringLiteral("JOR_CHECKS")})
                                   .toString();
        const std::int64_t shift = GetLastOpenShift(1, FrontSubdivisionID());
        // Without an open shift or a default client the procedure gets Null in that place, not 0.
        SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_I"),
                         {id(newId), id(folder), QVariant(), number, 0, shift > 0 ? id(shift) : QVariant(),
                          CurrentSession().EmployeeID(), id(FrontSubdivisionID()),
                          defaultClient() > 0 ? id(defaultClient()) : QVariant(), table, QVariant()});
        // The guests are asked whenever a table was offered, also for a cheque left
        // without one (TABLE_REQUIRED 2).
        if (tableRequired != 0 && WsOptionInt(QStringLiteral("FRONT_ASK_PERS_CNT")) == 1)
            ChangePersonsCnt(newId);
        TParams devices;
        // Several merchants of the workstation can share one fiscal device; distinct makes sure
        // each device is addressed once.
        SqlSelectColumn(QStringLiteral("select distinct FP_DEVICE_ID as ID from CFG_WS_CENTER_RESP_MERCHANTS where "
                                       "WS_ID = :WS_ID and FP_DEVICE_ID is not null"),
                        {wsId()}, devices);
        for (const QVariant& device : devices)
            fiscal::FiscalIndicate(QString(), nullptr, device.toLongLong());
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // The generic message with the raw text appears only when ShowRaisedDBError did not deal
        // with the error.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), text);
        return false;
    }
}

// Asks for a card first when the user has the right to it, then falls back to the list if no
// client was found and the list is allowed. The answer is only the choice: nothing is written to
// the cheque here, that is the work of SetClient.
QVariant TfFRONT_TEMPLATE::GetClient(std::int64_t current, bool showModal, bool frontCash)
{
    QVariant result = id(current);
    const std::int64_t def = defaultClient();
    const bool byList = HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_LIST"));
    std::int64_t r = 0;
    if (HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD"))) {
        r = devices::GetClientIDByUID(readCardCode(true));
        // The greeting is meant for a newly read, real client, so the current one and the default
        // one are passed over before the database is asked.
        if (r > 0 && r != current && r != def && WsOptionInt(QStringLiteral("SHOW_BD_MSG")) == 1 &&
            SqlExecValue(QStringLiteral("select RESULT from IS_CLIENT_BIRTHDAY_TODAY(:CLIENT_ID)"), {id(r)}).toInt() ==
                1)
            ShowInfoMessage(QStringLiteral("currclientbirthday"));
        // With the list allowed there is no message, because the list opens next and the search
        // goes on there.
        if (r < 1 && !byList)
            ShowErrorMessage(QStringLiteral("clientnotfound"));
    }
    result = id(r);
    if (r < 1 && byList) {
        const QString list = QStringLiteral("select ID, CODE_NAME from Z$DIC_CLIENT_S_ORDER(:GRP_ID)");
        const QString groups = QStringLiteral("select ID, NAME from Z$DIC_CLIENT_GRP_S where ID <> 0");
        if (frontCash) {
            QVariant chosen = result;
            // An answer of 2 returns an empty value, which the caller can tell apart from a chosen
            // client.
            if (FrontUniversalSelectEx(chosen, list, {id(0)}, QStringLiteral("ID"), QStringLiteral("CLIENTS"), true,
                                       false, groups, nullptr, true) == 2)
                return {};
            result = chosen;
        } else {
            result = FrontUniversalSelect(result, list, {id(0)}, QStringLiteral("ID"), QStringLiteral("CLIENTS"), false,
                                          groups);
        }
        r = asId(result);
    }
    // Choosing the current client again takes it off the cheque. With default client 3 and current
    // client 15, choosing 15 returns 3; if 3 itself is current and chosen again, the result is 0,
    // which SetClient passes over.
    if (r > 0 && r == current && WsOptionInt(QStringLiteral("FRONT_AUTO_CORRECT_INDIVIDUAL")) == 1)
        return current == def ? id(0) : id(def);
    if (r != current && WsOptionInt(QStringLiteral("FRONT_SHOW_CLIENT_INFO")) == 1)
        ShowFrontClientInfo(showModal, Money::fromRaw(-Money::Scale), r);
    return result;
}

std::int64_t TfFRONT_TEMPLATE::GetClientEx()
{
    TFrontCheck& check = EnsureFrontCheck();
    const int kk = WsOptionInt(QStringLiteral("KK_USE"));
    const std::int64_t previous = check.ClientID();
    // Only the values 2 and 3 of KK_USE lead to the loyalty code; otherwise this is the plain
    // choice by card or list.
    if (kk != 2 && kk != 3)
        return asId(GetClient(previous, false, false));
    std::int64_t result = 0;
    FrontWindows& w = frontWindows();
    const std::optional<QString> code =
        w.barcodeInput ? w.barcodeInput(messageText(QStringLiteral("getuployaluid"))) : std::nullopt;
    Money bonus;
    std::int64_t loyal = 0;
    // The order of the conditions matters: the code is read only when there is one, and bonus and
    // loyal are used only after the callback returned true. Otherwise the choice falls back to
    // GetClient.
    if (code && w.loyalClientInfoAndCreate && w.loyalClientInfoAndCreate(*code, bonus, loyal)) {
        result = loyal;
        if (result != previous && WsOptionInt(QStringLiteral("FRONT_SHOW_CLIENT_INFO")) == 1)
            ShowFrontClientInfo(false, bonus, result);
    } else {
        result = asId(GetClient(previous, false, false));
    }
    // Clears LAST_PASS of the client being replaced. The default client stands for nobody, so its
    // row is left alone.
    if (previous != defaultClient() && result != previous)
        execCommitted(QStringLiteral("update DIC_CLIENT_UP_LOYAL set LAST_PASS = null where CLIENT_ID = :CLIENT_ID"),
                      {id(previous)});
    return result;
}

void TfFRONT_TEMPLATE::SetClient(std::int64_t clientId)
{
    TFrontCheck& check = EnsureFrontCheck();
    if (clientId <= 0 || check.ID() <= 0)
        return;
    // A limit of 0 means no limit, and the default client is exempt because many cheques share it.
    // With a limit of 2, a client who already has two open cheques in this subdivision is refused,
    // and the error is raised before the cheque is changed.
    const int limit = WsOptionInt(QStringLiteral("MAX_CHECKS_ONE_CLIENT"));
    if (limit != 0 && clientId != defaultClient()) {
        const int open = SqlExecValue(QStringLiteral("select count(ID) from JOR_CHECKS where CLIENT_ID = :CLIENT_ID and "
                                                     "SUBDIVISION_ID = :SUBDIV_ID and DOC_STATE = 0"),
                                      {id(clientId), id(FrontSubdivisionID())})
                             .toInt();
        if (open >= limit)
            RaiseFBError(QString(), QStringLiteral("maxclientcheckscnt"));
    }
    SqlExecProcedure(QStringLiteral("FRONT_CLIENT_SET"), {QVariant(), QVariant(), id(check.ID()), id(clientId)});
    // The cheque object keeps its own copy of the data, so it is read again after the procedure
    // has changed the row.
    check.RefreshCheckData();
}

void TfFRONT_TEMPLATE::ShowFrontClientInfo(bool modal, Money bonus, std::int64_t clientId)
{
    // The default client has no details worth showing, and ids of 0 or below name nobody; callers
    // may therefore pass their result on unchecked.
    if (clientId <= 0 || clientId == defaultClient())
        return;
    if (frontWindows().showClientInfo)
        frontWindows().showClientInfo(modal, bonus, clientId);
}

QVariant TfFRONT_TEMPLATE::GetTable(const QVariant& currentTable, const QString& filter)
{
    // The word "null" in any case stands for no filter and reaches the procedure as a real Null;
    // CreateCheque passes it that way.
    const QVariant f = filter.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 ? QVariant() : QVariant(filter);
    if (WsOptionInt(QStringLiteral("FRONT_GRAPHIG_TABLES")) == 1 && frontWindows().selectTableOnMap) {
        // The window is not repainted while the map is open, and is then painted once in full.
        // Without the second call it would stay frozen.
        setUpdatesEnabled(false);
        const QVariant chosen = frontWindows().selectTableOnMap(this, currentTable);
        setUpdatesEnabled(true);
        update();
        return chosen;
    }
    return FrontUniversalSelect(currentTable,
                                QStringLiteral("select ID, NAME, IS_BUSY_TABLE_HID from FRONT_GET_TABLES(:USER_ID, "
                                               ":WS_ID, :FILTER_)"),
                                {userId(), wsId(), f}, QStringLiteral("ID"), QStringLiteral("TABLES"));
}

void TfFRONT_TEMPLATE::SetTable(std::int64_t tableId)
{
    TFrontCheck& check = EnsureFrontCheck();
    // Its destructor reloads the cheque data on every way out of the method, whether the table was
    // set, the user declined or an exception passed through.
    struct Reload {
        TFrontCheck& c;
        ~Reload() { c.RefreshCheckData(); }
    } reload{check};
    if (tableId == 0 || check.ID() <= 0)
        return;
    // A cheque without a table (0) gets one without a question, a negative table id is left as it
    // is, and a real table is replaced only after the user confirms.
    if (check.TableID() != 0) {
        if (check.TableID() < 0)
            return;
        if (!ShowConfirmMessage(QStringLiteral("changetableconfirm")))
            return;
    }
    SqlExecProcedure(QStringLiteral("FRONT_TABLE_SET"), {QVariant(), QVariant(), id(check.ID()), id(tableId)});
}

int TfFRONT_TEMPLATE::ChangePersonsCnt(std::int64_t chequeId, fbsql::Transaction* tr)
{
    // With a transaction from the caller the change becomes part of it and the caller commits;
    // without one the method opens its own and commits it at the end.
    std::unique_ptr<fbsql::Transaction> own;
    if (!tr) {
        own = CreateMainWriteTransaction();
        own->start();
        tr = own.get();
    }
    int count = SqlExecValue(QStringLiteral("select PERS_CNT from JOR_CHECKS where ID = :ID"), {id(chequeId)}, tr).toInt();
    double value = count;
    if (ShowFrontNumPad(value, false, true, messageText(QStringLiteral("entrperscnt")))) {
        // The number pad works with a fraction, so 3.7 is stored as 3. When the pad is cancelled,
        // the stored count is returned unchanged.
        count = static_cast<int>(std::trunc(value));
        SqlExecValue(QStringLiteral("update JOR_CHECKS set PERS_CNT = :CNT where ID = :ID"), {count, id(chequeId)}, tr);
    }
    if (own)
        own->commit();
    return count;
}

void TfFRONT_TEMPLATE::TransferCheque(std::int64_t chequeId, std::int64_t newEmployeeId)
{
    if (newEmployeeId == 0)
        return;
    // Errors are shown here and not passed on, and there is no return value, so a caller has to
    // read the cheque again to learn whether it was transferred.
    try {
        auto tr = CreateMainWriteTransaction();
        tr->start();
        SqlExecProcedure(QStringLiteral("TRANSFER_CHEQUE_F"), {userId(), wsId(), id(chequeId), id(newEmployeeId)},
                         tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("canttranscheque"), text);
    }
}

std::int64_t TfFRONT_TEMPLATE::GetEmployeeID(const QVariant&)
{
    return asId(FrontUniversalSelect(id(0), QStringLiteral("select ID, CODE_NAME from Z$DIC_EMPLOYEE_S(0)"), {},
                                     QStringLiteral("ID"), QStringLiteral("employee")));
}

void TfFRONT_TEMPLATE::SetNeedRefuse(std::int64_t lineId, int mark)
{
    try {
        if (mark != 0) {
            const QVariant reason =
                FrontUniversalSelect(QVariant(), QStringLiteral("select ID, NAME from z$DIC_REFUSE_REASON_S(0)"), {},
                                     QStringLiteral("ID"), QStringLiteral("REFUSE_REASON"));
            // A refusal needs a reason: when none is chosen, the line keeps the state it had.
            // Taking the mark back, with mark 0, asks nothing and clears the reason with Null.
            if (!given(reason))
                return;
            SqlExecProcedure(QStringLiteral("SET_NEED_REFUSE"), {userId(), wsId(), id(lineId), mark, reason});
        } else {
            SqlExecProcedure(QStringLiteral("SET_NEED_REFUSE"), {userId(), wsId(), id(lineId), 0, QVariant()});
        }
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("refuseerror"), text);
    }
}

namespace {

// Shared by the cheque and its lines. The table name is joined into the SQL because a name cannot
// be a bound parameter, so it must be a fixed literal, as both callers pass; the text and the id
// are bound.
void editDescr(const char* table, std::int64_t rowId, fbsql::Transaction* tr)
{
    if (!HasFrontRight(QStringLiteral("CAN_DESCRIBE_CHEQUE")) || !frontWindows().memoGetDescr)
        return;
    const QString t = QString::fromLatin1(table);
    QString text =
        SqlExecValue(QStringLiteral("select DESCR from ") + t + QStringLiteral(" where ID = :ID"), {id(rowId)}, tr)
            .toString();
    // Nothing is written when the editor is cancelled, so the old description stays.
    if (!frontWindows().memoGetDescr(text))
        return;
    const QString update = QStringLiteral("update ") + t + QStringLiteral(" set DESCR = :DESCR where ID = :ID");
    // Inside the caller's transaction the update waits for the caller's commit; otherwise it is
    // committed here at once.
    if (tr)
        SqlExecValue(update, {text, id(rowId)}, tr);
    else
        execCommitted(update, {text, id(rowId)});
}

}  // namespace

void TfFRONT_TEMPLATE::EditChequeDescr(std::int64_t chequeId, fbsql::Transaction* tr)
{
    editDescr("JOR_CHECKS", chequeId, tr);
}

void TfFRONT_TEMPLATE::EditChequeLineDescr(std::int64_t lineId, fbsql::Transaction* tr)
{
    editDescr("JOR_CHECKS_DT", lineId, tr);
}

bool TfFRONT_TEMPLATE::CanModifyCheque(std::int64_t chequeId)
{
    // Each right spares its own query: the print time is looked up only for a user who lacks that
    // right. Both parts must hold, so a pre-printed cheque stays closed to a user without
    // CAN_MODIFY_AFTER_PREPRINT even when it was never finally printed.
    const bool preprintOk =
        HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT")) ||
        !given(SqlExecValue(QStringLiteral("select PREPRINT_TIME from JOR_CHECKS where ID = :ID"), {id(chequeId)}));
    const bool printOk =
        HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PRINT")) ||
        !given(SqlExecValue(QStringLiteral("select PRINT_TIME from JOR_CHECKS where ID = :ID"), {id(chequeId)}));
    return preprintOk && printOk;
}

std::int64_t TfFRONT_TEMPLATE::GetPrice()
{
    const std::int64_t list = asId(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (list > 0)
        return list;
    // The user has already seen the message when 0 comes back, so the caller only needs to stop.
    ShowErrorMessage(QStringLiteral("pricelisterror"));
    return 0;
}

Money TfFRONT_TEMPLATE::SaleApply(std::int64_t subdivisionId, std::int64_t clientId, std::int64_t priceGroupId,
                                  std::int64_t goodsId, Money listPrice, Money accumulatedSum, const QDateTime& docTime,
                                  const QDateTime& rowTime)
{
    try {
        const QVariant price = SqlExecValue(
            QStringLiteral("select PRICE from GET_SALE_PRICE(:SUBDIVISION_ID, :CLIENT_ID, :PRICE_GROUP, :GOODS_ID, "
                           ":ORIG_PRICE, :ACCUM_SUM, :DOC_TIME, :ROW_TIME)"),
            {id(subdivisionId), id(clientId), id(priceGroupId), id(goodsId), fiscal::moneyParam(listPrice),
             fiscal::moneyParam(accumulatedSum), docTime, rowTime});
        // A Null price means that no rule gave one, and the method then ends with the list price,
        // just as after an error. The caller always gets a price it can use.
        if (given(price))
            return fiscal::moneyValue(price);
    } catch (const std::exception&) {
        // No rule could be applied: the list price stands.
    }
    return listPrice;
}

QString TfFRONT_TEMPLATE::GetZididuChangesCount()
{
    // Counts cheques and not messages: an open cheque with three unseen messages adds one.
    const int n = SqlExecValue(QStringLiteral("select count(distinct JC.ID) from JOR_CHECKS JC left join "
                                              "ZIDIDU_EMPLOYEE_MESSAGE M on M.CHECK_ID = JC.ID where JC.DOC_STATE = 0 "
                                              "and M.ALREADY_SEE = 0"))
                      .toInt();
    // Zero gives an empty text, so a caption made from it shows no number.
    return n > 0 ? QString::number(n) : QString();
}

void TfFRONT_TEMPLATE::ShowZididuChanges(const QVariant& employeeId)
{
    // The second argument tells the window whether it was called from the admin panel, found by
    // comparing this form with the registered one.
    if (frontWindows().showZididuChanges)
        frontWindows().showZididuChanges(employeeId, this == FrontIdleCloseTargets().adminPanel.data());
}

std::int64_t TfFRONT_TEMPLATE::newClientForCard()
{
    if (!frontWindows().newClientNames)
        return 0;
    const std::int64_t def = defaultClient();
    const QString base =
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :ID"), {id(def)}).toString();
    const QString number =
        SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                     {userId(), wsId(), QStringLiteral("DIC_CLIENT")})
            .toString();
    // The proposed name joins the default client's name and a new number: "Guest" and 12 give
    // "Guest_12". If the user cancels, 0 is returned and no client is created.
    const auto names = frontWindows().newClientNames(base + QLatin1Char('_') + number);
    if (!names)
        return 0;
    // The new client and its entry in the cheque are committed together, so a failure cannot leave
    // the cheque pointing to a client that was not saved.
    auto tr = CreateMainWriteTransaction();
    tr->start();
    const std::int64_t client = CreateDefaultClient(
        *tr, names->surname, names->name, names->secondName, QString(), QString(), QString(), QString(),
        QString::number(names->sexIndex), [](const QString& journal) {
            return SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                                {userId(), wsId(), journal})
                .toString();
        });
    SqlExecValue(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CLIENT_ID where ID = :ID"),
                 {id(client), id(EnsureFrontCheck().ID())}, tr.get());
    tr->commit();
    // Reloaded after the commit, because the cheque object reads outside this transaction and
    // would otherwise miss the change.
    EnsureFrontCheck().RefreshCheckData();
    return client;
}

namespace {

// A card read for binding it to the cheque's client: the code, the client it belongs to
// (-1 none) and the cheque's client. Nothing when no code was read or the card is the
// cheque client's already.
struct CardAtHand {
    QString code;
    std::int64_t owner = -1;
    std::int64_t client = 0;
};
std::optional<CardAtHand> cardForChequeClient()
{
    CardAtHand c;
    c.code = readCardCode(true);
    if (c.code.isEmpty())
        return std::nullopt;
    c.owner = devices::GetClientIDByUID(c.code);
    c.client = EnsureFrontCheck().ClientID();
    // The card is already bound to this very client, so both assign entries have nothing to do.
    if (c.owner == c.client)
        return std::nullopt;
    return c;
}

}  // namespace

void TfFRONT_TEMPLATE::miAssignClick()
{
    const auto card = cardForChequeClient();
    if (!card)
        return;
    const QString code = card->code;
    const std::int64_t owner = card->owner;
    std::int64_t client = card->client;
    // The card belongs to somebody else, and the user has to agree before that client's temporary
    // code is cleared. With -1 there is no owner and no question.
    if (owner != -1) {
        if (!ShowConfirmMessage(QStringLiteral("uid_tempconfirm")))
            return;
        execCommitted(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :ID"), {id(owner)});
    }
    // The default client is shared by many cheques and must not get a personal card, so a client
    // is created for it first.
    if (client == defaultClient()) {
        client = newClientForCard();
        if (client == 0)
            return;
    }
    execCommitted(QStringLiteral("update DIC_CLIENT set UID_TEMP = :CODE where ID = :ID"), {code, id(client)});
}

void TfFRONT_TEMPLATE::miAssignAlwaysClick()
{
    const auto card = cardForChequeClient();
    if (!card)
        return;
    const QString code = card->code;
    const std::int64_t owner = card->owner;
    std::int64_t client = card->client;
    // A card with a known owner decides the client: the owner goes into the cheque, and the code
    // moves from the temporary field to the permanent one. The client the cheque had before keeps
    // its own card.
    if (owner != -1) {
        execCommitted(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :ID"), {id(owner)});
        execCommitted(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CLIENT_ID where ID = :ID"),
                      {id(owner), id(EnsureFrontCheck().ID())});
        execCommitted(QStringLiteral("update DIC_CLIENT set UID = :CODE where ID = :ID"), {code, id(owner)});
        return;
    }
    // A real client may already have a permanent card that this code would replace, hence the
    // question. For the default client a new one is created, which has nothing to lose.
    if (client != defaultClient()) {
        if (!ShowConfirmMessage(QStringLiteral("uid_changeconfirm")))
            return;
    } else {
        client = newClientForCard();
        if (client == 0)
            return;
    }
    execCommitted(QStringLiteral("update DIC_CLIENT set UID = :CODE where ID = :ID"), {code, id(client)});
}

void TfFRONT_TEMPLATE::miUnassignClick()
{
    const QString code = readCardCode(true);
    if (code.isEmpty())
        return;
    // Found by the code alone, so the card is released whoever holds it and whichever cheque is
    // open.
    execCommitted(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where UID_TEMP = :UID_TEMP"), {code});
}

void TfFRONT_TEMPLATE::miUnassignByClientClick()
{
    const std::int64_t cheque = EnsureFrontCheck().ID();
    if (cheque <= 0)
        return;
    // The query gives no row when the cheque has the default client, and then nothing is cleared.
    const QVariant client = SqlExecValue(QStringLiteral("select CLIENT_ID from JOR_CHECKS CH, CFG_GLOBAL_OPTIONS GO where "
                                                        "CH.ID = :ID and GO.DEF_CLIENT <> CH.CLIENT_ID"),
                                         {id(cheque)});
    if (given(client))
        execCommitted(QStringLiteral("update DIC_CLIENT set UID_TEMP = null where ID = :ID"), {client});
}

void TfFRONT_TEMPLATE::acReturnExecute()
{
    const std::int64_t cheque = EnsureFrontCheck().ID();
    // Becomes 1 when at least one item of the cheque belongs to a fiscal device; it decides on the
    // fiscal return below and is also recorded with the return bill.
    const int fiscalFlag =
        given(SqlExecValue(QStringLiteral("select first 1 1 from GET_CHECK_F_GOODS_BY_DEVICE_EX(:CHECK_ID, :WS_ID) where "
                                          "FISCAL_DEVICE_ID > 0"),
                           {id(cheque), wsId()}))
            ? 1
            : 0;
    auto tr = CreateMainWriteTransaction();
    tr->start();
    try {
        // The fiscal return comes before the return bill is written, so a refusal by the device
        // ends the operation with nothing changed in the database.
        if (fiscalFlag == 1 && !fiscal::FiscalReturnCheck(0, tr.get(), cheque, Money(), Money(), 0)) {
            tr->rollback();
            return;
        }
        SqlExecProcedure(QStringLiteral("MAKE_RETURN_BILL_IN_TERMINAL"),
                         {id(cheque), CurrentSession().EmployeeID(), QVariant(),
                          fiscal::moneyParam(GetChequeSum(true, tr.get(), cheque)), 0, 0, fiscalFlag, 0, 0},
                         tr.get());
        // Printed before the commit: an exception from printing goes to the handler below, and the
        // return bill is rolled back with it.
        PrintCheck(cheque, 7, false, tr.get(), -1);
        tr->commit();
    } catch (...) {
        // The exception may come when the transaction has already ended, so the rollback is tried
        // only on an active one; the error then goes on to the caller.
        if (tr->isActive())
            tr->rollback();
        throw;
    }
}

}  // namespace tarvik
