// The waiter's order screen: start-up, showing and closing, the guards of the cheque
// commands and the one instance.
#include "tarvik/front/uFRONT.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_helpers.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/button_flow.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/order_screen_shared.h"
#include "tarvik/front/sync_indicator.h"
#include "tarvik/front/uASK_FOR_SALE_TYPE.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_EXCISES_EDITOR.h"
#include "tarvik/front/uFRONT_SECOND_MONITOR.h"
#include "tarvik/devices/scales/magellan_scale.h"
#include "tarvik/devices/scales/scales.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace tarvik {

using namespace order_screen;

namespace {

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::wsId;
using front_values::userId;

// The one order screen, or null while there is none. MakeOrderScreen sets it; FreeOrderScreen and
// the destructor clear it.
TfFRONT* g_orderScreen = nullptr;

}  // namespace


TfFRONT::TfFRONT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT"));
    buildControls();
}

// The grid is detached from the lines before they are freed, as it would otherwise keep a pointer
// to a destroyed data set. The global pointer is cleared only when it names this object, so
// destroying another instance leaves the shared one registered.
TfFRONT::~TfFRONT()
{
    removeMouseHook();
    delete m_secondMonitor;
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    FreeScanners(BComList);
    if (g_orderScreen == this)
        g_orderScreen = nullptr;
}

void TfFRONT::buildControls()
{
    resize(1024, 768);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* checkBw = new QPushButton(QStringLiteral("<"), this);
    checkBw->setObjectName(QStringLiteral("btCheckBw"));
    checkBw->setFixedSize(40, 90);
    pChecks = new QWidget(this);
    pChecks->setObjectName(QStringLiteral("pChecks"));
    pChecks->setMinimumHeight(90);
    pChecks->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* checkFwd = new QPushButton(QStringLiteral(">"), this);
    checkFwd->setObjectName(QStringLiteral("btCheckFwd"));
    checkFwd->setFixedSize(40, 90);
    top->addWidget(checkBw);
    top->addWidget(pChecks, 1);
    top->addWidget(checkFwd);
    root->addLayout(top);
    connect(checkBw, &QPushButton::clicked, this, [this] { btCheckBwClick(); });
    connect(checkFwd, &QPushButton::clicked, this, [this] { btCheckFwdClick(); });

    auto* labels = new QHBoxLayout;
    lDBEmployee = new QLabel(this);
    lDBEmployee->setObjectName(QStringLiteral("lDBEmployee"));
    lDBClient = new QLabel(this);
    lDBClient->setObjectName(QStringLiteral("lDBClient"));
    lDBTable = new QLabel(this);
    lDBTable->setObjectName(QStringLiteral("lDBTable"));
    lTime = new QLabel(this);
    lTime->setObjectName(QStringLiteral("lTime"));
    lDateTimeCreateCheck = new QLabel(this);
    lDateTimeCreateCheck->setObjectName(QStringLiteral("lDateTimeCreateCheck"));
    lDateTimeExistenceTime = new QLabel(this);
    lDateTimeExistenceTime->setObjectName(QStringLiteral("lDateTimeExistenceTime"));
    for (QLabel* l : {lTime, lDateTimeCreateCheck, lDateTimeExistenceTime})
        MarkShowsData(l);
    // Long names are cut at the label's end rather than widening the screen.
    for (QLabel* l : {lDBEmployee, lDBClient, lDBTable})
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    labels->addWidget(lDBEmployee, 1);
    labels->addWidget(lDBClient, 1);
    labels->addWidget(lDBTable, 1);
    labels->addWidget(lDateTimeCreateCheck);
    labels->addWidget(lDateTimeExistenceTime);
    labels->addWidget(lTime);
    syncInfo = new TSyncIndicator(this, labels);
    root->addLayout(labels);

    auto* middle = new QHBoxLayout;
    // Ties a button's object name and caption to the member function it runs, so that the two rows
    // of paging buttons can each be built in a loop.
    struct Move {
        const char* name;
        const char* caption;
        void (TfFRONT::*run)();
    };
    auto* linesColumn = new QVBoxLayout;
    dbgCheck = new TUDBGrid(this);
    dbgCheck->setObjectName(QStringLiteral("dbgCheck"));
    linesColumn->addWidget(dbgCheck, 1);
    auto* lineMoves = new QHBoxLayout;
    for (const Move& m : {Move{"btDetailBwPg", "<<", &TfFRONT::btDetailBwPgClick}, Move{"btDetailBw", "<", &TfFRONT::btDetailBwClick},
                          Move{"btDetailFwd", ">", &TfFRONT::btDetailFwdClick},
                          Move{"btDetailFwdPg", ">>", &TfFRONT::btDetailFwdPgClick}}) {
        auto* b = new QPushButton(QString::fromLatin1(m.caption), this);
        b->setObjectName(QString::fromLatin1(m.name));
        b->setMinimumHeight(40);
        // Clicking a paging button leaves the keyboard focus where it was, so keys keep going to
        // the same widget.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, run = m.run] { (this->*run)(); });
        lineMoves->addWidget(b);
    }
    linesColumn->addLayout(lineMoves);
    buildBilliardButtons(linesColumn);
    buildPackageButtons(linesColumn);
    middle->addLayout(linesColumn, 6);
    setUpLinesGrid();
    auto* categColumn = new QVBoxLayout;
    bbtHome = new QPushButton(QStringLiteral("Home"), this);
    bbtHome->setObjectName(QStringLiteral("bbtHome"));
    bbtHome->setMinimumHeight(50);
    connect(bbtHome, &QPushButton::clicked, this, [this] { bbtHomeClick(); });
    categColumn->addWidget(bbtHome);
    pCategories = new QWidget(this);
    pCategories->setObjectName(QStringLiteral("pCategories"));
    pCategories->setMinimumWidth(140);
    // The panel's resize events reach eventFilter, which fits the category buttons to the new
    // width. pGoods is watched in the same way.
    pCategories->installEventFilter(this);
    categColumn->addWidget(pCategories, 1);
    auto* categMoves = new QHBoxLayout;
    // The number is the step handed to MoveButtons and also chooses the caption: 1 shows "^" and
    // -1 shows "v".
    for (const auto& [name, dy] : {std::pair{"btCategBw", 1}, std::pair{"btCategFwd", -1}}) {
        auto* b = new QPushButton(dy > 0 ? QStringLiteral("^") : QStringLiteral("v"), this);
        b->setObjectName(QString::fromLatin1(name));
        connect(b, &QPushButton::clicked, this, [this, dy = dy] { MoveButtons(pCategories, 0, true, dy); });
        categMoves->addWidget(b);
    }
    categColumn->addLayout(categMoves);
    middle->addLayout(categColumn, 2);
    auto* goodsColumn = new QVBoxLayout;
    pGoods = new QWidget(this);
    pGoods->setObjectName(QStringLiteral("pGoods"));
    pGoods->setMinimumSize(300, 300);
    pGoods->installEventFilter(this);
    goodsColumn->addWidget(pGoods, 1);
    auto* goodsMoves = new QHBoxLayout;
    for (const Move& m : {Move{"btGoodsBwPg", "<<", &TfFRONT::btGoodsBwPgClick}, Move{"btGoodsBw", "<", &TfFRONT::btGoodsBwClick},
                          Move{"btGoodsFwd", ">", &TfFRONT::btGoodsFwdClick},
                          Move{"btGoodsFwdPg", ">>", &TfFRONT::btGoodsFwdPgClick}}) {
        auto* b = new QPushButton(QString::fromLatin1(m.caption), this);
        b->setObjectName(QString::fromLatin1(m.name));
        connect(b, &QPushButton::clicked, this, [this, run = m.run] { (this->*run)(); });
        goodsMoves->addWidget(b);
    }
    goodsColumn->addLayout(goodsMoves);
    middle->addLayout(goodsColumn, 5);
    root->addLayout(middle, 1);

    // The commands wrap into a second row where the screen is too narrow for one.
    auto* commands = new TButtonFlow;
    // Makes an action with its shortcut and, when the caption is not empty, a button named "bb"
    // plus the action's name: "btPay" gets the button "bbbtPay". The button copies visibility,
    // enabled state and text whenever the action changes, so other code sets the action and leaves
    // the button alone. Commands with an empty caption, such as acFindEnter, exist only as
    // actions. The action is passed by reference because the member pointer is filled in here.
    auto command = [&](QAction*& action, const char* name, const char* caption, const QKeySequence& key) {
        action = addFormAction(QString::fromLatin1(name), key);
        action->setText(QString::fromLatin1(caption));
        action->setProperty("Category", QStringLiteral("Front"));
        if (caption[0]) {
            auto* b = new QPushButton(action->text(), this);
            b->setObjectName(QStringLiteral("bb") + QString::fromLatin1(name));
            b->setMinimumHeight(60);
            connect(b, &QPushButton::clicked, action, &QAction::trigger);
            connect(action, &QAction::changed, b, [b, action] {
                b->setVisible(action->isVisible());
                b->setEnabled(action->isEnabled());
                b->setText(action->text());
            });
            commands->addWidget(b);
        }
    };
    command(btNew, "btNew", "New", QKeySequence(Qt::Key_Insert));
    // The name is "bb" followed by "btNew", as the helper above builds it. The filter lets
    // eventFilter move the focus to the lines when a key is pressed on this button.
    if (auto* newButton = findChild<QPushButton*>(QStringLiteral("bbbtNew")))
        newButton->installEventFilter(this);
    command(btScan, "btScan", "Scan", QKeySequence(Qt::Key_F8));
    command(btPay, "btPay", "Pay", QKeySequence(Qt::Key_F11));
    command(btPreCheck, "btPreCheck", "Precheque", {});
    command(btDel, "btDel", "Del", QKeySequence(Qt::Key_Delete));
    command(acFindEnter, "acFindEnter", "", {});
    command(btFind, "btFind", "Find", QKeySequence(Qt::Key_F5));
    command(btOrder, "btOrder", "Order", QKeySequence(Qt::Key_F2));
    command(btDiv, "btDiv", "Div", QKeySequence(Qt::Key_F3));
    command(btTable, "btTable", "Table", QKeySequence(Qt::Key_F4));
    command(btClient, "btClient", "Client", QKeySequence(Qt::Key_F6));
    command(btService, "btService", "Service", QKeySequence(Qt::Key_F7));
    command(btDelCheck, "btDelCheck", "Delete", {});
    command(acSetCnt, "acSetCnt", "", QKeySequence(Qt::Key_F9));
    command(acDescr, "acDescr", "", {});
    command(acDescrDetail, "acDescrDetail", "", {});
    command(btChangePersCnt, "btChangePersCnt", "Guests", {});
    // The temporary card operations of the cheque's client.
    command(btTempUID, "btTempUID", "Cards", {});
    // The button only forwards to the card operations' action, which may be null, and does nothing
    // while the form is busy.
    connect(btTempUID, &QAction::triggered, this, [this] {
        if (acUID_TEMPOperations && !CheckFormBusy())
            acUID_TEMPOperations->trigger();
    });
    btChangePersCnt->setToolTip(QStringLiteral("Guests"));
    buildKitchenButtons(commands);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("btExit"));
    exit->setMinimumHeight(60);
    connect(exit, &QPushButton::clicked, this, [this] {
        if (!CheckFormBusy() && acClose)
            acClose->trigger();
    });
    commands->addWidget(exit);
    root->addLayout(commands);

    connect(btScan, &QAction::triggered, this, [this] { dbgCheck->setFocus(); });
    connect(btDel, &QAction::triggered, this, [this] { btDelExecute(); });
    connect(acFindEnter, &QAction::triggered, this, [this] { acFindEnterExecute(); });
    connect(acSetCnt, &QAction::triggered, this, [this] { acSetCntExecute(); });
    connect(btClient, &QAction::triggered, this, [this] { btClientExecute(); });
    connect(btChangePersCnt, &QAction::triggered, this, [this] {
        // The cheque's ID is read after CheckFormBusy, because that call may find the cheque gone
        // and paint the strip again. An ID of 0 or below means no cheque is selected.
        if (CheckFormBusy() || !FrontCheck() || FrontCheck()->ID() <= 0)
            return;
        // A caller that keeps the cheque in its own transaction gets the count there too.
        ChangePersonsCnt(FrontCheck()->ID(), callersWork());
        SelectCheck(FrontCheck()->ID());
    });
    connect(acDescr, &QAction::triggered, this, [this] {
        if (!CheckFormBusy() && FrontCheck() && FrontCheck()->ID() > 0)
            EditChequeDescr(FrontCheck()->ID(), callersWork());
    });
    connect(acDescrDetail, &QAction::triggered, this, [this] {
        // The tests run from left to right, so the line's value is read only when there is a data
        // set with rows. A line whose ONLY_INFO_ID is 1 takes no description.
        if (CheckFormBusy() || !m_lines || m_lines->isEmpty() || m_lines->value(QStringLiteral("ONLY_INFO_ID")).toInt() == 1)
            return;
        EditChequeLineDescr(asId(m_lines->value(QStringLiteral("ID"))), callersWork());
    });
    command(acSetCheckExcises, "acSetCheckExcises", "", QKeySequence(Qt::CTRL | Qt::Key_F3));
    command(acSetCheckDetailExcises, "acSetCheckDetailExcises", "", QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(acSetCheckDetailExcises, &QAction::triggered, this, [this] { acSetCheckDetailExcisesExecute(); });
    pmModels = new QMenu(this);
    pmModels->setObjectName(QStringLiteral("pmModels"));
    pmOpertions = new QMenu(this);
    pmOpertions->setObjectName(QStringLiteral("pmOpertions"));
    // These items get only a caption and a name here. FormCreate finds them again by name to
    // attach their codes, so a name changed here must be changed there too.
    for (const auto& [name, caption] :
         {std::pair{"miIncomFromOrg", "Income from an organisation"}, std::pair{"miOutcomToOrg", "Outcome to an organisation"},
          std::pair{"miIncomFromEmployee", "Income from an employee"}, std::pair{"miOutcomToEmployee", "Outcome to an employee"},
          std::pair{"miIncomFromClient", "Income from a client"}, std::pair{"miOutcomToClient", "Outcome to a client"},
          std::pair{"miIncomFromSubdiv", "Income from a subdivision"},
          std::pair{"miOutcomToSubdiv", "Outcome to a subdivision"}}) {
        QAction* item = pmOpertions->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
    }
    buildServiceCommands(commands);
    buildCardCommands(commands);
    tAutoWeight = new QTimer(this);
    tAutoWeight->setObjectName(QStringLiteral("tAutoWeight"));
    // The timer ticks every 500 ms but is not started here: FormShow starts it when FAutoWeight is
    // set, and FormClose stops it.
    tAutoWeight->setInterval(500);
    connect(tAutoWeight, &QTimer::timeout, this, [this] { tAutoWeightTimer(); });
    tKeyBufferClear = new QTimer(this);
    tKeyBufferClear->setObjectName(QStringLiteral("tKeyBufferClear"));
    tKeyBufferClear->setInterval(2000);
    // Being single-shot, it empties KeyBuff once, two seconds after its last start; starting it
    // again in the meantime puts the clearing off.
    tKeyBufferClear->setSingleShot(true);
    connect(tKeyBufferClear, &QTimer::timeout, this, [this] { KeyBuff.clear(); });
    connectChequeCommands();
    connect(btFind, &QAction::triggered, this, [this] { btFindExecute(); });
}

// Keeps the application-wide filter in place only while this window is the active one, so clicks
// made while another window is active do not count as activity here.
void TfFRONT::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            installMouseHook();
        else
            removeMouseHook();
    }
    TfFRONT_TEMPLATE::changeEvent(event);
}

void TfFRONT::installMouseHook()
{
    // The flag keeps install and remove in pairs however often activation changes. eventFilter
    // reads it too, since this object also filters single widgets whether or not the
    // application-wide filter is on.
    if (m_mouseHook)
        return;
    qApp->installEventFilter(this);
    m_mouseHook = true;
}

void TfFRONT::removeMouseHook()
{
    if (!m_mouseHook)
        return;
    qApp->removeEventFilter(this);
    m_mouseHook = false;
}

// Serves two uses at once: the filters set on single widgets, which report keys and resizes, and
// the application-wide one, which reports mouse presses. For that reason each branch tests the
// event's type and the watched object. Events not answered earlier go on to the base class, which
// decides whether they are consumed.
bool TfFRONT::eventFilter(QObject* watched, QEvent* event)
{
    // A key on the New button goes on to the lines.
    if (event->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("bbbtNew")) {
        dbgCheck->setFocus();
        return false;
    }
    // A left press on any widget of the program restarts the auto-close countdown. The widget test
    // leaves out window objects, which Qt shows the same press as well, and the cast to a mouse
    // event is valid because the type was tested before it.
    if (m_mouseHook && event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        RestartAutoClose();
    // The menu's buttons follow their panels when the window is laid out again.
    if (event->type() == QEvent::Resize) {
        // buildControls makes the grid before it installs its filters, so the viewport can be
        // asked for here. Category buttons keep their height and take the panel's width less 10,
        // but at least 10: a panel of 140 gives 130, one of 15 gives 10. The goods are laid out
        // anew only when a category is chosen and has buttons on show.
        if (watched == dbgCheck->viewport())
            fitLineColumns();
        else if (watched == pCategories)
            for (TCategBtn* b : categoryButtons())
                b->resize(std::max(10, pCategories->width() - 10), b->height());
        else if (watched == pGoods && category != 0 && !goodsButtons().isEmpty())
            ShowCategory(category);
    }
    return TfFRONT_TEMPLATE::eventFilter(watched, event);
}

// Sets what holds for the life of the instance: defaults, the goods grid's size, the price list,
// the scanner objects and the scales. What belongs to a single showing, such as opening the ports,
// choosing the cheque and starting timers, is left to FormShow.
void TfFRONT::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    FastOpenCheck = false;
    ModalNumPad = false;
    CallType = TCallType::ctFront;
    NoCommit = false;
    // A stored number is raised to at least 1, so 0 gives one column or row. An option that is not
    // set at all is null, and the tests below then put in 4 columns or 3 rows.
    g_cols = std::max(1, WsOptionInt(QStringLiteral("FRONT_GOODS_COLS")));
    g_btn_per_page = std::max(1, WsOptionInt(QStringLiteral("FRONT_GOODS_ROWS")));
    if (WsOption(QStringLiteral("FRONT_GOODS_COLS")).isNull())
        g_cols = 4;
    if (WsOption(QStringLiteral("FRONT_GOODS_ROWS")).isNull())
        g_btn_per_page = 3;
    step = 0;
    subdivision_id = 0;
    price_group_id = 0;
    // Without a price list option both IDs stay 0. With one, the list's group is kept even when
    // that group names no subdivision, in which case subdivision_id stays 0.
    const std::int64_t root = asId(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (root != 0) {
        price_group_id = root;
        const QVariant sub =
            SqlExecValue(QStringLiteral("select SUBDIVISION_ID from DIC_PRICE_LIST_GRP where ID = :ID"), {id(root)});
        if (given(sub))
            subdivision_id = sub.toLongLong();
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    EnsureFrontCheck().SetCurrID(0);
    lDBClient->clear();
    lDBTable->clear();
    lTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    lDateTimeCreateCheck->setText(QStringLiteral("00.00.00 00:00:00"));
    lDateTimeExistenceTime->setText(QStringLiteral("00:00:00"));
    FrontServiceGoodsID() = asId(SqlExecValue(
        QStringLiteral("select S.FRONT_SERVICE_ID from DIC_SUBDIVISION S where :SUB = S.ID"), {id(FrontSubdivisionID())}));
    // The old scanner objects are released before the list is overwritten, since the list is what
    // FreeScanners needs to reach them.
    FreeScanners(BComList);
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort& port, const QByteArray& bytes) { OnScannerData(port, bytes); });
    FrontIdleCloseTargets().orderScreen = this;
    // The code's first digit tells the party (0 organisation, 1 employee, 2 client, 3 subdivision)
    // and the second the direction (0 income, 1 outcome), so "21" is an outcome to a client. It is
    // kept in the item's tooltip.
    for (const auto& [name, code] :
         {std::pair{"miIncomFromOrg", "00"}, std::pair{"miOutcomToOrg", "01"}, std::pair{"miIncomFromEmployee", "10"},
          std::pair{"miOutcomToEmployee", "11"}, std::pair{"miIncomFromClient", "20"}, std::pair{"miOutcomToClient", "21"},
          std::pair{"miIncomFromSubdiv", "30"}, std::pair{"miOutcomToSubdiv", "31"}})
        if (auto* item = pmOpertions->findChild<QAction*>(QString::fromLatin1(name)))
            item->setToolTip(QString::fromLatin1(code));
    // Card assignment reads the card while the scanners' ports are closed, then shows the
    // cheque again.
    for (const auto& [name, run] : {std::pair{"miAssign", &TfFRONT_TEMPLATE::miAssignClick},
                                    std::pair{"miAssignAlways", &TfFRONT_TEMPLATE::miAssignAlwaysClick}})
        if (QAction* item = pmUID_TEMPOperations ? pmUID_TEMPOperations->findChild<QAction*>(QString::fromLatin1(name)) : nullptr) {
            // Drops the connections from this item to this object first; otherwise one click would
            // run the assignment twice, once through the earlier connection and once through the
            // one made below.
            disconnect(item, &QAction::triggered, this, nullptr);
            connect(item, &QAction::triggered, this, [this, run = run] {
                CloseScanners(BComList);
                (this->*run)();
                OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
                SelectCheck(FrontCheck() ? FrontCheck()->ID() : 0);
            });
        }
    devices::scales::LoadWorkstationScales(CurrentSession().WSID());
    createAutoWeightScales();
    FAutoWeight = WsOptionInt(QStringLiteral("IS_AUTO_WEIGHT")) == 1;
}

void TfFRONT::createAutoWeightScales()
{
    // The first callback ignores its text; only weights are passed on, to OnAutoWeight. FormCreate
    // and FormShow share this method so that scales made again after a close report in the same
    // way.
    devices::scales::CreateAutoWeightScales([](const QString&) {}, [this](double weight) { OnAutoWeight(weight); });
}

// Prepares one showing. The old lines are dropped first, then the cheque to start with is settled,
// the commands are shown by right, and the strip and menu are painted. The scanners' ports are
// opened after that, when the cheque and the menu are in place and the busy flag is cleared.
// FormClose undoes the timers, ports, scales and customer display.
void TfFRONT::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    // The column settings of the lines are the administrators'.
    dbgCheck->setPopupMenu(CurrentSession().IsAdmin() ? pmLines : nullptr);
    startKitchenTimers();
    startBilliardTimers();
    syncInfo->StartSyncInfo();
    SetCashOperations();
    TSysTasks::ApplyNewprices();
    force_get_price = WsOptionInt(QStringLiteral("FORCE_PRICE_REFRESH")) == 1;
    // The grid lets go of the lines before they are freed, in the same order as in the destructor.
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    lDBEmployee->setText(SqlExecValue(QStringLiteral("select RESULT from GET_LOOKUP_RESULT('DIC_EMPLOYEE', :ID, "
                                                     "'CODE_NAME')"),
                                      {employeeId()})
                             .toString());
    std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    const int call = static_cast<int>(CallType);
    // With FastOpenCheck set the current cheque is kept and no question is asked. Otherwise a
    // CallType of 0, 1, 3 or 4 keeps it too, and other values look up the cheque stored for this
    // employee.
    if (!FastOpenCheck) {
        if (call != 0 && call != 1 && call != 3 && call != 4) {
            QSettings settings = lastChequeSettings();
            const QString key = QStringLiteral("LastOpenCheque/") + QString::number(asId(employeeId()));
            if (settings.contains(key)) {
                const std::int64_t stored = settings.value(key).toLongLong();
                // The stored ID is only a hint: the cheque may have been closed or deleted since,
                // so it is taken from the table again and counts only while its DOC_STATE is 0.
                current = asId(SqlExecValue(
                    QStringLiteral("select ID from JOR_CHECKS where ID = :ID and DOC_STATE = 0"), {id(stored)}));
            } else {
                current = -1;
            }
        }
        // The choice made in this list replaces whatever was settled above, which is passed in as
        // the starting ID. The list covers the employee's cheques in the subdivision's last open
        // shift and is read in the work transaction, so it also sees a caller's uncommitted
        // cheques.
        if (WsOptionInt(QStringLiteral("FRONT_ASK_CHECK")) == 1 && CallType != TCallType::ctHotel) {
            const std::int64_t shift = GetLastOpenShiftID(0, FrontSubdivisionID());
            current = asId(FrontUniversalSelect(id(current), QStringLiteral("select * FROM FRONT_UNIVERSAL_CHECKS(:EMPLOYEE_ID, :SHIFTS_ID)"),
                                                {employeeId(), id(shift)}, QStringLiteral("ID"), QStringLiteral("CHEQUES2"),
                                                false, {}, workTransaction()));
        }
    }
    applyCommandVisibility();
    // The -1 set above for an employee without a stored cheque becomes 0 here, as does any other
    // ID that is not positive.
    PaintChecks(current > 0 ? current : 0);
    std::int64_t root = 0;
    if (priceListRoot(root))
        ShowCategory(root);
    // A busy flag left over from an earlier showing would make the guards refuse commands, so each
    // showing starts without it.
    fbusy = false;
    sUID.clear();
    OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
    // The display is opened once per showing and may be missing: OpenCustomerDisplay can return
    // null, and the pointer is therefore tested again before use.
    if (!m_secondMonitor) {
        m_secondMonitor = OpenCustomerDisplay(this);
        if (m_secondMonitor)
            m_secondMonitor->RefreshCheck();
    }
    // The scanner-scales are freed at every close of the one instance: made again here.
    if (FAutoWeight && !devices::scales::AutoWeightScales())
        createAutoWeightScales();
    if (FAutoWeight)
        tAutoWeight->start();
}

// The timers are stopped and the ports closed before the scales and the customer display are
// freed, so that neither a tick nor a scan starts new work on a screen being closed. The instance
// itself stays and can be shown again.
void TfFRONT::FormClose()
{
    tAutoWeight->stop();
    SetAutoRefresh(false);
    tDownTimer->stop();
    CloseScanners(BComList);
    TfFRONT_TEMPLATE::FormClose();
    // Takes Return and Enter away from this command until applyCommandVisibility gives them back
    // at the next showing.
    acFindEnter->setShortcuts({});
    devices::scales::FreeAutoWeightScales();
    if (m_secondMonitor) {
        // The cheque object outlives the display, so its refresh callback is emptied before the
        // window is deleted. The position is saved while the window still exists, and the null
        // pointer lets the next FormShow open a new one.
        EnsureFrontCheck().setOnAfterRefreshChek({});
        m_secondMonitor->SaveWindowPosSize();
        delete m_secondMonitor;
        m_secondMonitor = nullptr;
    }
    removeMouseHook();
}

// Sets every command by the employee's rights, the workstation's options and CallType. It runs at
// each showing because the one instance serves different employees and call types. Buttons need no
// handling here: they follow their actions' change signal.
void TfFRONT::applyCommandVisibility()
{
    const bool front = CallType == TCallType::ctFront;
    // An action is disabled together with being hidden, so its shortcut does not run a command the
    // user has no right to.
    auto show = [](QAction* a, bool on) {
        a->setVisible(on);
        a->setEnabled(on);
    };
    const QVariant service = SqlExecValue(QStringLiteral("select S.FRONT_SERVICE_ID from DIC_SUBDIVISION S where ID = :ID"),
                                          {id(FrontSubdivisionID())});
    const int autoService = SqlExecValue(QStringLiteral("select S.FRONT_AUTO_SERVICE_ADD from DIC_SUBDIVISION S where ID = :ID"),
                                         {id(FrontSubdivisionID())})
                                .toInt();
    // On the front the button needs a service assigned to the subdivision and no automatic adding;
    // for a reservation the second condition is enough. With FRONT_AUTO_SERVICE_ADD at 1 it is
    // hidden in both cases, and a null there reads as 0, which allows it.
    show(btService, (front && given(service) && autoService == 0) ||
                        (CallType == TCallType::ctReservation && autoService == 0));
    show(acDescr, HasFrontRight(QStringLiteral("CAN_DESCRIBE_CHEQUE")));
    show(acDescrDetail, HasFrontRight(QStringLiteral("CAN_DESCRIBE_CHEQUE")));
    show(btFind, HasFrontRight(QStringLiteral("CAN_BARCODE_SEARCH")));
    show(btNew, HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")) && front);
    show(btDelCheck, HasFrontRight(QStringLiteral("CAN_DEL_CHEQUE")) && front);
    show(btPay, HasFrontRight(QStringLiteral("IS_PAYMENT")) && front);
    show(btPreCheck, HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")));
    show(btOrder, HasFrontRight(QStringLiteral("CAN_PRINT_ORDER")));
    show(btDiv, HasFrontRight(QStringLiteral("CAN_DIV_CHEQUE")) && front);
    show(btTable, HasFrontRight(QStringLiteral("CAN_CHANGE_TABLE")) && front);
    show(btClient, HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT")) && front);
    for (QAction* byNumber : {acFindClientByNIP, acFindClientByPhone})
        if (byNumber)
            show(byNumber, HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT")) && front);
    show(btChangePersCnt, HasFrontRight(QStringLiteral("CAN_CHANGE_PERSON_CNT")));
    if (acReturn)
        show(acReturn, HasFrontRight(QStringLiteral("CAN_RETURN")) && front);
    // The return by a cheque's number needs its window, the rest of the program's.
    show(acReturnByCheck,
         HasFrontRight(QStringLiteral("CAN_RETURN")) && static_cast<bool>(frontWindows().returnByCheque));
    show(acTransferClientBalance, HasFrontRight(QStringLiteral("CAN_TRANSFER_CLIENT_SALDO")));
    if (acUID_TEMPOperations)
        show(acUID_TEMPOperations, WsOptionInt(QStringLiteral("FRONT_USE_TEMP_UID")) != 0);
    show(btTempUID, HasFrontRight(QStringLiteral("FRONT_USE_TEMP_UID")));
    // A null or absent option reads as 0 and hides the command.
    show(acZididuShowChanges,
         SqlExecValue(QStringLiteral("select ZIDIDU_IS_ACTIVE from CFG_GLOBAL_OPTIONS")).toInt() == 1);
    acFindEnter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

// Gives the transaction for the screen's work. The caller's is returned as it is, neither started
// nor checked, so the caller must keep it active. The screen's own is created on first need and
// started again after each commit. The pointer stays the property of its holder and must not be
// deleted by the user of this method.
fbsql::Transaction* TfFRONT::workTransaction()
{
    if (NoCommit && WorkTransaction)
        return WorkTransaction;
    if (!m_ownTr)
        m_ownTr = CreateMainWriteTransaction();
    if (!m_ownTr->isActive())
        m_ownTr->start();
    return m_ownTr.get();
}

// A call from the call centre counts as the caller's even when no WorkTransaction is given,
// whereas workTransaction looks only at NoCommit and the pointer.
bool TfFRONT::callersTransaction() const
{
    return CallType == TCallType::ctCallCenter || (NoCommit && WorkTransaction);
}

void TfFRONT::commitWork()
{
    // With NoCommit the decision to commit or roll back is the caller's, so nothing is ended here,
    // not even an own transaction that happens to be open.
    if (NoCommit)
        return;
    // Lines fetched only in part are closed first, because the rows still to come would need a
    // cursor that the commit ends. A grid showing 50 of 200 rows therefore loses them and has to
    // be loaded again.
    if (m_ownTr && m_ownTr->isActive()) {
        // Lines read to their end stay shown: their buffer needs no transaction.
        if (m_lines && m_lines->isActive() && !m_lines->allFetched())
            m_lines->close();
        m_ownTr->commit();
    }
}

// --- guards ---

bool TfFRONT::CheckFormBusy()
{
    // The result is the flag as it stood on entry. If the cheque is gone, closed or blocked, the
    // message is shown, the strip is painted without a cheque and the flag is cleared, but that
    // takes effect from the next call on.
    const bool wasBusy = fbusy;
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    if (current > 0) {
        const QVariant found = SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 0 "
                                                           "and ((IS_BLOCK is null) or (IS_BLOCK = 0))"),
                                            {id(current)});
        if (!given(found)) {
            ShowErrorMessage(QStringLiteral("checkdeleted"));
            PaintChecks(0);
            fbusy = false;
        }
    }
    return wasBusy;
}

bool TfFRONT::CanChangeCheck()
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    // Without a cheque there is nothing to protect, so the change is allowed. Otherwise the
    // database procedure decides: an empty or null ERROR_STR permits it, and any other text is
    // shown as the message.
    if (current <= 0)
        return true;
    const QString error =
        SqlExecValue(QStringLiteral("select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:ID)"), {id(current)}).toString();
    if (error.isEmpty())
        return true;
    ShowErrorMessage(error);
    return false;
}

// Unlike workTransaction, this neither creates nor starts anything: it returns null when no
// transaction is running, for callers that only want to join one already open.
fbsql::Transaction* TfFRONT::runningWorkTransaction() const
{
    fbsql::Transaction* tr = NoCommit && WorkTransaction ? WorkTransaction : m_ownTr.get();
    return tr && tr->isActive() ? tr : nullptr;
}

// Answers in one query what CheckFormBusy, CanChangeCheck and CheckBusy ask one by one, to spare
// round trips before each command. A change to one of those guards has to be made in this query as
// well, or the two paths will give different answers.
bool TfFRONT::commandAllowed(fbsql::Transaction* tr)
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    fbsql::Connection* c = mainConnection();
    if (current > 0 && c) {
        // The attachments are looked at only for a cheque another attachment marked (an
        // unmarked one holds 0): a look at them makes the server gather every attachment's state.
        TParams row;
        // The row holds three answers: 1 when the cheque is open and not blocked, the error text,
        // and the attachment holding the cheque. RDB$DATABASE has a single row, so exactly one
        // comes back. With own ID 42, a mark of 57 returns 57 while that attachment lives and the
        // command is refused; once it has gone, null is read as 0 and the command goes on. A mark
        // of 42 is the screen's own and is not reported.
        SqlSelectRow(
            QStringLiteral("select (select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 0 and "
                           "((IS_BLOCK is null) or (IS_BLOCK = 0))), (select first 1 ERROR_STR from "
                           "FRONT_CHECK_CAN_CHANGE_CHECK(:ID2)), (select iif(exists(select 1 from MON$ATTACHMENTS M where "
                           "M.MON$ATTACHMENT_ID = C.IS_BUSY_HID), C.IS_BUSY_HID, null) from JOR_CHECKS C where C.ID = "
                           ":ID3 and coalesce(C.IS_BUSY_HID, 0) <> 0 and C.IS_BUSY_HID <> :ME) from RDB$DATABASE"),
            {id(current), id(current), id(current), QVariant::fromValue<qlonglong>(c->connectionId())}, row, tr);
        // A cheque gone meanwhile takes the guards one by one: they show it and paint the
        // strip again, and the next cheque is asked about.
        if (given(row.value(0))) {
            // The order matches the separate guards: the busy flag first and without a message,
            // then the cheque's error, then the other holder, so the user sees one reason at most.
            if (fbusy)
                return false;
            const QString error = row.value(1).toString();
            if (!error.isEmpty()) {
                ShowErrorMessage(error);
                return false;
            }
            const qlonglong holder = row.value(2).toLongLong();
            if (holder != 0 && holder != c->connectionId()) {
                ShowErrorMessage(QStringLiteral("checkiswsbusy"));
                return false;
            }
            return true;
        }
    }
    // Reached when no cheque is selected, there is no connection, or the query found the cheque no
    // longer open. CanChangeCheck is asked only if the form was not busy, which keeps a second
    // message from appearing.
    if (CheckFormBusy() || !CanChangeCheck())
        return false;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return false;
    }
    return true;
}


// --- the one instance ---

TfFRONT* OrderScreen()
{
    // Makes the screen if there is none and then completes its creation, so the caller gets a
    // usable object and never null.
    MakeOrderScreen();
    g_orderScreen->ensureCreated();
    return g_orderScreen;
}

TfFRONT* ExistingOrderScreen()
{
    // Returns null when no screen has been made; one that exists is completed first, so callers
    // need to test only for null.
    CreateOrderScreenLeft();
    return g_orderScreen;
}

// Makes the object without completing it: the controls are built by the constructor, while the
// rest waits until OrderScreen or CreateOrderScreenLeft calls ensureCreated. The screen has no
// parent widget, so it lives until FreeOrderScreen deletes it.
void MakeOrderScreen()
{
    if (g_orderScreen)
        return;
    g_orderScreen = new TfFRONT(nullptr);
    g_orderScreen->createOnFirstUse();
}

void CreateOrderScreenLeft()
{
    // Does not make a screen; it only completes one that MakeOrderScreen has already made.
    if (g_orderScreen)
        g_orderScreen->ensureCreated();
}

void FreeOrderScreen()
{
    // Deleting null does nothing, so this may be called when no screen was ever made, or twice in
    // a row. Pointers obtained from OrderScreen are invalid afterwards.
    delete g_orderScreen;
    g_orderScreen = nullptr;
}

void InstallOrderScreen()
{
    // A screen someone registered before (a host of its own, a test) stays.
    if (screenWindow(TScreen::Front))
        return;
    // The owner passed in is not used, because the one instance has no parent. CallType is set at
    // every opening, since an earlier use may have left another value in the shared screen, and
    // FormShow and the command visibility depend on it.
    setScreenWindow(TScreen::Front, [](QWidget*) {
        TfFRONT* screen = OrderScreen();
        screen->CallType = TCallType::ctFront;
        return screen->exec();
    });
}

}  // namespace tarvik
