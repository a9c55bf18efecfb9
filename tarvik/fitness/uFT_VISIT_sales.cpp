// The visit desk's sales page: the client's restaurant cheques of the shift, their lines,
// the order window and the payment window called for the fitness desk, and the payment
// without that window.
#include "tarvik/fitness/uFT_VISIT.h"

#include "common/fbsql/transaction.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace front_values;

namespace {

std::int64_t wsSubdivision()
{
    return GetCashSubdivisionID();
}

// The options already held for the grids are asked first, and a null there falls back to the
// table. The name is joined into the statement because a column cannot be a parameter, so pass
// fixed names and no input.
QVariant globalOption(const char* name)
{
    const auto& g = MainGridFrameSources().globalOptions;
    if (g) {
        const QVariant v = g().value(QString::fromLatin1(name));
        if (given(v))
            return v;
    }
    return SqlExecValue(QStringLiteral("select ") + QString::fromLatin1(name) +
                        QStringLiteral(" from CFG_GLOBAL_OPTIONS where ID = 1"));
}

// The program-wide payment window takes the fitness call type while the desk uses it.
struct PaymentForFitness {
    // A reference, so the window must outlive this object.
    TfFRONT_PAYMENT& w;
    TCallType old;
    // The old call type is saved in the initializer list, before the body changes it.
    explicit PaymentForFitness(TfFRONT_PAYMENT& window) : w(window), old(window.CallType)
    {
        w.CallType = TCallType::ctFitness;
    }
    // Runs on every way out of the block, so an exception during payment cannot leave the shared
    // window in fitness mode.
    ~PaymentForFitness() { w.CallType = old; }
};

} // namespace

// Builds the page as a master and a detail grid: frJOR_CHECKS lists the client's cheques and
// frJOR_CHECKS_DT the lines of the current one. Opening the first grid or moving in it reopens the
// second, and both take their parameters from the desk's current values at each opening.
void TfFT_VISIT::buildSalesPage()
{
    tsSales = new QWidget(pcMain);
    tsSales->setObjectName(QStringLiteral("tsSales"));
    pcMain->addTab(tsSales, QStringLiteral("tsSales"));
    auto* lay = new QVBoxLayout(tsSales);
    auto* tools = new QHBoxLayout;
    // The button pointer is taken by reference and filled here. The work is copied into the click
    // handler, as it has to outlive this method, and runs through guarded.
    auto addButton = [&](QPushButton*& b, const char* name, auto run) {
        b = new QPushButton(tsSales);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(name));
        b->setMinimumHeight(36);
        tools->addWidget(b);
        connect(b, &QPushButton::clicked, this, [run] { guarded(run); });
    };
    addButton(bbtNew, "bbtNew", [this] {
        AddCheck(0);
        FrontEditCall();
    });
    // The three steps share the current cheque: AddCheck moves to the new one, and FrontEditCall
    // returns to it after its reopening, so FrontPay finds the same cheque.
    addButton(btAddCheck, "btAddCheck", [this] {
        AddCheck(1);
        FrontEditCall();
        FrontPay();
    });
    addButton(btFront, "btFront", [this] { FrontEditCall(); });
    addButton(btPayFront, "btPayFront", [this] { FrontPay(); });
    addButton(btAutoPay, "btAutoPay", [this] { AutoPayCheque(); });
    addButton(btShifts, "btShifts", [this] { btShiftsClick(); });
    tools->addStretch();
    lay->addLayout(tools);
    auto* split = new QSplitter(Qt::Vertical, tsSales);
    lay->addWidget(split, 1);
    frJOR_CHECKS = new uGeoGrid::TfrGrid(split);
    frJOR_CHECKS->setObjectName(QStringLiteral("frJOR_CHECKS"));
    prepareGrid(frJOR_CHECKS);
    frJOR_CHECKS->setDicName(QStringLiteral("JOR_CHECKS_FT"));
    frJOR_CHECKS->setCanDelete(true);
    // The list's add makes a cheque and its edit opens the order window; it copies nothing.
    frJOR_CHECKS->setCanInsert(true);
    frJOR_CHECKS->setCanUpdate(true);
    // The grid's own add, edit and copy are refused and the desk's work takes the place of the
    // first two. Other actions, such as delete, pass through untouched.
    frJOR_CHECKS->GridOnBeforAction = [this](QObject*, TEditAction action, bool& allow) {
        if (action == eacAdd || action == eacEdit || action == eacCopy) {
            allow = false;
            if (action == eacAdd) {
                // The zero timer lets the grid finish its current action first, since AddCheck
                // closes and reopens this very grid. With the desk as context, the call is dropped
                // if the desk is destroyed before it runs.
                QTimer::singleShot(0, this, [this] {
                    AddCheck(0);
                    FrontEditCall();
                });
            } else if (action == eacEdit) {
                QTimer::singleShot(0, this, [this] { FrontEditCall(); });
            }
        }
    };
    frJOR_CHECKS->BeforeOpen = [this](dataset::Query& q) {
        // The shift is asked for at each opening, so reopening the list is enough to follow a
        // newly opened shift or another client.
        q.setParam(QStringLiteral("ID"), id(GetLastOpenShift(0, wsSubdivision())));
        q.setParam(QStringLiteral("CLIENT_ID"), id(FClient_ID));
    };
    auto lines = [this](dataset::Query&) {
        // The handlers are set before the lines grid is made further down, hence the null test.
        if (frJOR_CHECKS_DT) {
            frJOR_CHECKS_DT->Close();
            frJOR_CHECKS_DT->Open();
        }
    };
    frJOR_CHECKS->AfterOpen = [this, lines](dataset::Query& q) {
        hideKeyColumns(frJOR_CHECKS, {"ID", "SUBDIVISION_ID"});
        lines(q);
    };
    frJOR_CHECKS->AfterScroll = lines;
    if (frJOR_CHECKS->acCopy)
        frJOR_CHECKS->acCopy->setVisible(false);
    if (frJOR_CHECKS->tbCopy)
        frJOR_CHECKS->tbCopy->setVisible(false);
    frJOR_CHECKS->AfterDelete = [this, lines](dataset::Query& q) {
        ShowPackInfo();
        lines(q);
    };
    frJOR_CHECKS->GridOnDblClick = [this](QObject*, bool& allow) {
        // The grid's own reaction to the double click is held back, so just the order window
        // opens.
        allow = false;
        FrontEditCall();
    };
    split->addWidget(frJOR_CHECKS);
    frJOR_CHECKS_DT = new uGeoGrid::TfrGrid(split);
    frJOR_CHECKS_DT->setObjectName(QStringLiteral("frJOR_CHECKS_DT"));
    prepareGrid(frJOR_CHECKS_DT);
    frJOR_CHECKS_DT->setDicName(QStringLiteral("JOR_CHECKS"));
    frJOR_CHECKS_DT->setCanDelete(true);
    for (QAction* a : {frJOR_CHECKS_DT->acAdd, frJOR_CHECKS_DT->acCopy, frJOR_CHECKS_DT->acEdit})
        if (a)
            a->setVisible(false);
    for (QWidget* b :
         std::initializer_list<QWidget*>{frJOR_CHECKS_DT->tbAdd, frJOR_CHECKS_DT->tbCopy, frJOR_CHECKS_DT->tbEdit})
        if (b)
            b->setVisible(false);
    frJOR_CHECKS_DT->BeforeOpen = [this](dataset::Query& q) {
        // With no cheque this is 0, so the lines of an earlier cheque are not asked for again.
        q.setParam(QStringLiteral("ID"), id(currentCheque()));
        q.setParam(QStringLiteral("CURR_USER_ID"), userId());
        q.setParam(QStringLiteral("CURR_WS_ID"), wsId());
    };
    frJOR_CHECKS_DT->AfterDelete = [this](dataset::Query&) { ShowPackInfo(); };
    frJOR_CHECKS_DT->AfterOpen = [this](dataset::Query&) {
        hideKeyColumns(frJOR_CHECKS_DT, {"ID", "HD_ID", "GOODS_ID"});
    };
    split->addWidget(frJOR_CHECKS_DT);
    // The grids scroll: the desk keeps to the reception's screen (1366 x 768).
    frJOR_CHECKS->setMinimumHeight(110);
    frJOR_CHECKS_DT->setMinimumHeight(110);
}

// The cheque on which the list's cursor stands, or 0 if the list is missing, closed or empty. The
// sales methods work on this row, so each reopening of the list must be followed by a locate if
// the same cheque is still meant.
std::int64_t TfFT_VISIT::currentCheque() const
{
    dataset::Query* q = frJOR_CHECKS ? frJOR_CHECKS->qr() : nullptr;
    if (!q || !q->isActive() || frJOR_CHECKS->RecordCount() == 0)
        return 0;
    return asId(q->value(QStringLiteral("ID")));
}

// Makes a cheque for the desk's client and moves the list to it. Nothing is returned: callers
// learn the outcome from currentCheque, and a missing right or folder leaves the list as it was.
void TfFT_VISIT::AddCheck(int preliminary)
{
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return;
    const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_PATH_CHECKS")));
    if (folder <= 0) {
        ShowErrorMessage(QStringLiteral("defpathchequesnull"));
        return;
    }
    std::int64_t newId = 0;
    try {
        // The ID is drawn in advance, so the new row can be marked as preliminary and found again
        // in the reopened list.
        newId = GenID(QStringLiteral("GEN_JOR_CHECKS_ID"));
        const std::int64_t shift = GetLastOpenShift(1, wsSubdivision());
        const QString number =
            SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                         {userId(), wsId(), QStringLiteral("JOR_CHECKS")})
                .toString();
        // The values go by position and must keep the order of the procedure's parameters.
        SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_I"),
                         {id(newId), id(folder), GetServerDateTime(), number, 0, id(shift),
                          CurrentSession().EmployeeID(), id(wsSubdivision()), id(FClient_ID), QVariant(), QVariant()},
                         m_tr.get());
        if (preliminary == 1)
            SqlExecValue(QStringLiteral("update JOR_CHECKS set IS_PRELIMINARY = 1 where ID = :ID"), {id(newId)},
                         m_tr.get());
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), text);
    }
    frJOR_CHECKS->Close();
    frJOR_CHECKS->Open();
    // The ID is still 0 if drawing it failed, and then there is nothing to look for.
    if (newId > 0 && frJOR_CHECKS->qr())
        frJOR_CHECKS->qr()->locate(QStringLiteral("ID"), {id(newId)});
}

// Gives a cheque that can still take lines. A current cheque with DOC_STATE 0 is used again, and
// its preliminary mark is left alone; with state 1, or no cheque, a new one is made. Callers must
// stop on 0.
std::int64_t TfFT_VISIT::openChequeForLines(int preliminary)
{
    dataset::Query* q = frJOR_CHECKS->qr();
    if (currentCheque() <= 0 || q->value(QStringLiteral("DOC_STATE")).toInt() == 1) {
        AddCheck(preliminary);
        // AddCheck may have refused or failed, so the row is tested again before lines are added
        // to it.
        if (currentCheque() <= 0 || q->value(QStringLiteral("DOC_STATE")).toInt() == 1)
            return 0;
    }
    return currentCheque();
}

// Writes one line in the desk's transaction and leaves committing and errors to the caller. The
// user and workstation are passed for visit lines and are null for others.
void TfFT_VISIT::addChequeLine(std::int64_t lineId, std::int64_t chequeId, std::int64_t goodsId, double count,
                               bool visitLine, bool prepaid)
{
    const QVariant subdivision = SqlExecValue(QStringLiteral("select SUBDIVISION_ID from JOR_CHECKS where ID = :ID"),
                                              {id(chequeId)}, m_tr.get());
    // The two zeros after the count stand where AddGoodInCheckForChess passes the price. The
    // cheque's subdivision fills both the selling and the printing place.
    SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_DT_I_F"),
                     {visitLine ? userId() : QVariant(), visitLine ? wsId() : QVariant(), id(lineId), id(chequeId),
                      id(goodsId), count, 0, 0, subdivision, subdivision, QVariant(), QVariant(), prepaid ? 1 : 0, 0,
                      CurrentSession().EmployeeID()},
                     m_tr.get());
}

// Opens the order screen for the current cheque, which must be unclosed, have a client on the desk
// and belong to this workstation's subdivision. A closed or missing cheque ends the call quietly,
// while the other two cases show a message.
void TfFT_VISIT::FrontEditCall()
{
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || frJOR_CHECKS->qr()->value(QStringLiteral("DOC_STATE")).toInt() >= 1)
        return;
    if (FClient_ID <= 0) {
        ShowErrorMessage(QStringLiteral("cliempty"));
        return;
    }
    if (asId(frJOR_CHECKS->qr()->value(QStringLiteral("SUBDIVISION_ID"))) != wsSubdivision()) {
        ShowInfoMessage(QStringLiteral("subdivnoteval"));
        return;
    }
    // The cheque is committed before the order screen loads it. The tests above come first,
    // because reopening may move the list's cursor.
    CommitAndReopen();
    TfFRONT* screen = OrderScreen();
    // The order screen gives back its call type, committing and subdivision whatever happens.
    struct GiveBack {
        TfFRONT* screen;
        TCallType callType;
        bool noCommit;
        std::int64_t subdivision;
        ~GiveBack()
        {
            screen->CallType = callType;
            screen->NoCommit = noCommit;
            FrontSubdivisionID() = subdivision;
        }
    } giveBack{screen, screen->CallType, screen->NoCommit, FrontSubdivisionID()};
    // The old values are already saved in giveBack, so the screen can be changed from here on. It
    // lives to the end of the method, so they return after the last reopening.
    screen->CallType = TCallType::ctFitness;
    screen->NoCommit = true;
    TFrontCheck& check = EnsureFrontCheck();
    // The ID has to be set before the refresh, which loads the data of the current check.
    check.SetCurrID(cheque);
    check.RefreshCheckData();
    FrontSubdivisionID() = wsSubdivision();
    withoutReaders([&] { return screen->exec(); });
    CommitAndReopen();
    // Reopening loses the place in the list, and callers such as btAddCheck go on with this
    // cheque.
    frJOR_CHECKS->qr()->locate(QStringLiteral("ID"), {id(cheque)});
}

void TfFT_VISIT::FrontPay()
{
    const std::int64_t cheque = currentCheque();
    if (cheque < 1 || frJOR_CHECKS->qr()->value(QStringLiteral("DOC_STATE")).toInt() > 0)
        return;
    // A cheque with timers still running has no final amount, so it is not paid yet.
    if (ChequeHasRunningTimers(cheque)) {
        ShowErrorMessage(QStringLiteral("cantpaybtable"));
        return;
    }
    // Read from the row before the list is reopened, while the cursor is surely on this cheque.
    FrontSubdivisionID() = asId(frJOR_CHECKS->qr()->value(QStringLiteral("SUBDIVISION_ID")));
    CommitAndReopen();
    {
        // The inner block ends the fitness call type as soon as the payment window closes, before
        // the lists are reopened.
        PaymentForFitness pay(FrontPayment());
        EnsureFrontCheck().SetCurrID(cheque);
        EnsureFrontCheck().RefreshCheckData();
        withoutReaders([&] { return ShowFrontPayment(this); });
    }
    CommitAndReopen();
    frJOR_CHECKS->qr()->locate(QStringLiteral("ID"), {id(cheque)});
}

// Pays the current cheque without the payment window, for lines the client has already paid for
// through a service. It passes the same tests as FrontPay, commits the desk's lines first so that
// the payment can read them, and refreshes all the grids at the end.
void TfFT_VISIT::AutoPayCheque()
{
    const std::int64_t cheque = currentCheque();
    if (cheque <= 0 || frJOR_CHECKS->qr()->value(QStringLiteral("DOC_STATE")).toInt() >= 1)
        return;
    if (ChequeHasRunningTimers(cheque)) {
        ShowErrorMessage(QStringLiteral("cantpaybtable"));
        return;
    }
    FrontSubdivisionID() = asId(frJOR_CHECKS->qr()->value(QStringLiteral("SUBDIVISION_ID")));
    if (m_tr->isActive())
        m_tr->commit();
    frJOR_CHECKS->Close();
    frJOR_CHECKS->Open();
    frJOR_CHECKS->qr()->locate(QStringLiteral("ID"), {id(cheque)});
    // True when this workstation has a fiscal device set up for the organisation in OUR_ORG; the
    // payment routine is told so.
    const bool fiscal =
        SqlExecValue(QStringLiteral("select first 1 1 from CFG_WS_CENTER_RESP_MERCHANTS M inner join CFG_FISCALS F on "
                                    "F.ID = M.FP_DEVICE_ID where M.WS_ID = :WS_ID and M.CENTER_RESP_ID = :OUR_ORG_ID"),
                     {wsId(), globalOption("OUR_ORG")})
            .toInt() == 1;
    {
        PaymentForFitness pay(FrontPayment());
        EnsureFrontCheck().SetCurrID(cheque);
        EnsureFrontCheck().RefreshCheckData();
        withoutReaders([&] { return AutoPayCurrentCheque(fiscal); });
    }
    refreshGrids(true, true, true);
}

// Takes one of the client's available services onto a cheque as a prepaid line and closes the
// cheque at once. It needs an active pack.
void TfFT_VISIT::acAddGoodsExecute()
{
    dataset::Query* q = frClientAvalibServ->qr();
    if (!q || !q->isActive() || frClientAvalibServ->RecordCount() == 0)
        return;
    if (!FPack_is_active) {
        ShowErrorMessage(QStringLiteral("ftpackmustbeactive"));
        return;
    }
    const std::int64_t goods = asId(q->value(QStringLiteral("GOODS_ID")));
    double count = q->value(QStringLiteral("CNT")).toDouble();
    try {
        const std::int64_t cheque = openChequeForLines(0);
        if (cheque <= 0)
            return;
        // The count is asked for when the workstation option and the user's right both allow it,
        // with the amount left as the first value.
        if (WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0 && HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT"))) {
            if (!withoutReaders([&] { return TfCNT_EDITOR::GetCount(count); }) || count <= 0)
                return;
            // A whole count passes without asking the database; 2.5 passes only for goods marked
            // as divisible.
            if (std::floor(count) != count &&
                SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id(goods)})
                        .toInt() != 1) {
                ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
                return;
            }
        } else {
            if (count <= 0)
                return;
            // Without a question at most one unit is taken: 5 left gives 1, 0.5 left gives 0.5,
            // and 0 has already returned.
            if (count > 1)
                count = 1;
        }
        // The line must be written before AutoPayCheque, which commits it and pays the whole
        // cheque.
        addChequeLine(GenID(QStringLiteral("GEN_JOR_CHECKS_DT_ID")), cheque, goods, count, false, true);
        AutoPayCheque();
        refreshGrids(false, false, true);
    } catch (const std::exception& e) {
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), QString::fromUtf8(e.what()));
    }
}

// Adds one unit of a price list row to the current open cheque, or to a new preliminary one.
// Unlike acAddGoodsExecute it does not pay, so the line stays in the desk's transaction until
// something commits it.
void TfFT_VISIT::AddGoodInCheckForChess(std::int64_t priceRowId)
{
    try {
        const std::int64_t cheque = openChequeForLines(1);
        if (cheque <= 0)
            return;
        TParams r;
        SqlSelectRow(
            QStringLiteral("select GOODS_ID, PRICE_LIST_GROUP_ID, PRICE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID, "
                           "TAX_GROUP_ID from GET_FROM_PRICE_BY_ID(:ID)"),
            {id(priceRowId)}, r, m_tr.get());
        // The order of the values differs from that of the select above: value 2 is the price, 3
        // and 4 the selling and printing subdivisions, 1 the price group and 5 the tax group. The
        // 0 after them marks the line as not prepaid.
        SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_DT_I_F"),
                         {QVariant(), QVariant(), id(GenID(QStringLiteral("GEN_JOR_CHECKS_DT_ID"))), id(cheque),
                          r.value(0), 1, r.value(2), r.value(2), r.value(3), r.value(4), r.value(1), r.value(5), 0,
                          r.value(2), CurrentSession().EmployeeID()},
                         m_tr.get());
    } catch (const std::exception& e) {
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), QString::fromUtf8(e.what()));
    }
}

void TfFT_VISIT::btShiftsClick()
{
    if (!frontWindows().showFrontShiftsFor)
        return;
    // The shifts window works on the shared subdivision, so it is set to this workstation's before
    // the window opens.
    FrontSubdivisionID() = wsSubdivision();
    withoutReaders([&] {
        frontWindows().showFrontShiftsFor(1);
        return 0;
    });
    refreshGrids(false, true, false);
}

void TfFT_VISIT::btCashOpClick()
{
    // Without the right or a registered cash window the button does nothing and shows no message.
    if (HasFrontRight(QStringLiteral("CAN_CASH_DOCS")) && frontWindows().showFrontCash)
        withoutReaders([&] {
            frontWindows().showFrontCash();
            return 0;
        });
}

} // namespace tarvik
