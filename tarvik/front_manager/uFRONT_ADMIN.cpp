/*
 * Runs the front's administration panel: a filtered cheque list, the lines of the current cheque
 * and function buttons offered by the user's rights. Filters, refresh and a return to the window
 * all lead to OpenChecks, which reads the cheques and hands over to afterChequeScroll; that tells
 * the shared front check which cheque is current and loads its lines. Both lists read in the one
 * transaction m_tr. Two timers feed the badges: one counts cheques that were not in the last
 * reading, the other asks for the number of online changes.
 */
#include "tarvik/front_manager/uFRONT_ADMIN.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/splitter_badges.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front_manager/front_list_window.h"
#include "tarvik/front_manager/uFRONT_REPORTS.h"
#include "tarvik/front_manager/uFRONT_SHIFTS.h"
#include "tarvik/front_manager/uFRONT_TIMESHEET.h"

#include <QAction>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// The function buttons stand this many to a row.
constexpr int kButtonColumns = 3;
// Turns null when the panel is deleted, which makes FrontAdminPanel build a new one.
QPointer<TfFRONT_ADMIN> g_panel;

QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

bool given(const QVariant& v) { return v.isValid() && !v.isNull(); }

// Gives null when there is no option manager, so callers test the pointer before they read a
// value.
const TopValue* wsOptionRecord(const char* name)
{
    TOptionManager* o = MainGridFrameSources().wsOptions;
    return o ? o->GetOption(QString::fromLatin1(name)) : nullptr;
}

QLabel* dataLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    // It shows the current cheque's values: no stored text is put over it.
    MarkShowsData(l);
    QFont f = l->font();
    f.setPixelSize(16);
    l->setFont(f);
    return l;
}

// A missing sum stays blank, so it can be told from a real zero, which shows two decimals. The
// separators follow the user's locale.
QString shownMoney(const QVariant& v)
{
    return given(v) ? QLocale().toString(v.toDouble(), 'f', 2) : QString();
}

QString shownTime(const QVariant& v)
{
    return given(v) ? QLocale().toString(v.toDateTime(), QLocale::ShortFormat) : QString();
}

} // namespace

TfFRONT_ADMIN::TfFRONT_ADMIN(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT_ADMIN"));
    setWindowTitle(QStringLiteral("Adminpanel"));
    FrontIdleCloseTargets().adminPanel = this;
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    root->addLayout(left, 3);

    // Filters: the state, the table (typed or chosen), the client and the waiter.
    auto* states = new QHBoxLayout;
    auto* filters = new QHBoxLayout;
    const char* stateNames[] = {"All", "Closed", "Not closed"};
    // The index is more than a position: stateFilter sends it as IN_STATE, and applyRights pairs
    // it with the right of the same place. The three must keep one order.
    for (int i = 0; i < 3; ++i) {
        rgStateFilter[i] = new QRadioButton(QString::fromLatin1(stateNames[i]), this);
        rgStateFilter[i]->setObjectName(QStringLiteral("rgStateFilter%1").arg(i));
        QFont f = rgStateFilter[i]->font();
        f.setPixelSize(18);
        rgStateFilter[i]->setFont(f);
        states->addWidget(rgStateFilter[i], 1);
        // A change of choice signals twice, for the button going off and for the one going on;
        // only the second reloads. The m_cheques test covers the time before the query is made
        // further down.
        connect(rgStateFilter[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on && m_cheques)
                OpenChecks();
        });
    }
    // Makes one filter: the edit and its two buttons, returned through the references. The name
    // must begin with two letters to drop, since the placeholder is taken from the third:
    // "edTable" shows "Table".
    auto filterBox = [this, filters](const char* name, QLineEdit*& edit, QPushButton*& choose, QPushButton*& clear,
                                     bool typing) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(!typing);
        edit->setMinimumHeight(40);
        edit->setPlaceholderText(QString::fromLatin1(name + 2));
        choose = touchButton(this, (std::string(name) + "Choose").c_str(), QStringLiteral("..."), 40);
        clear = touchButton(this, (std::string(name) + "Clear").c_str(), QStringLiteral("x"), 40);
        filters->addWidget(edit, 1);
        filters->addWidget(choose);
        filters->addWidget(clear);
    };
    filterBox("edTable", edTable, btTableChoose, btTableClear, true);
    filterBox("edClient", edClient, btClientChoose, btClientClear, false);
    filterBox("edEmployee", edEmployee, btEmployeeChoose, btEmployeeClear, false);
    for (QPushButton* b : {btTableChoose, btTableClear, btClientChoose, btClientClear, btEmployeeChoose, btEmployeeClear})
        b->setFixedWidth(44);
    // Enter works as the choose button, so the typed text becomes the search.
    connect(edTable, &QLineEdit::returnPressed, btTableChoose, &QPushButton::click);
    // textEdited comes only from the user's typing, so the clear() inside edTableClear does not
    // call back here.
    connect(edTable, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t.isEmpty())
            edTableClear();
    });
    connect(btTableChoose, &QPushButton::clicked, this, [this] { edTableChoose(); });
    connect(btTableClear, &QPushButton::clicked, this, [this] { edTableClear(); });
    connect(btClientChoose, &QPushButton::clicked, this, [this] { edClientChoose(); });
    connect(btClientClear, &QPushButton::clicked, this, [this] { edClientClear(); });
    connect(btEmployeeChoose, &QPushButton::clicked, this, [this] { edEmployeeChoose(); });
    connect(btEmployeeClear, &QPushButton::clicked, this, [this] { edEmployeeClear(); });
    left->addLayout(states);
    left->addLayout(filters);

    auto* chequeRow = new QHBoxLayout;
    frFRONT_CHECK_HD = new TfrFRONT_CHECK_HD(this);
    setupRowListGrid(frFRONT_CHECK_HD, "frFRONT_CHECK_HD");
    // The queries do not exist yet, so both lists get functions that fetch them when they are
    // needed.
    addSteppedList(chequeRow, frFRONT_CHECK_HD, btPageUp, btPageDown, [this] { return m_cheques.get(); });
    btPageUp->setObjectName(QStringLiteral("btPageUp"));
    btPageDown->setObjectName(QStringLiteral("btPageDown"));
    left->addLayout(chequeRow, 3);
    auto* labels = new QGridLayout;
    lEmployee = dataLabel(this, "lEmployee");
    lSubdivision = dataLabel(this, "lSubdivision");
    lClient = dataLabel(this, "lClient");
    lTable = dataLabel(this, "lTable");
    lPrintTime = dataLabel(this, "lPrintTime");
    lPreprintTime = dataLabel(this, "lPreprintTime");
    lDocSum = dataLabel(this, "lDocSum");
    lPaidSum = dataLabel(this, "lPaidSum");
    const QList<QLabel*> chequeLabels = {lEmployee, lSubdivision, lClient,   lTable,
                                         lPrintTime, lPreprintTime, lDocSum, lPaidSum};
    // Four labels to a row: index 3 ends the first row, and index 4, lPrintTime, opens the second.
    for (int i = 0; i < chequeLabels.size(); ++i)
        labels->addWidget(chequeLabels[i], i / 4, i % 4);
    left->addLayout(labels);
    auto* lineRow = new QHBoxLayout;
    frFRONT_CHECK_DT = makeRowListGrid(this, "frFRONT_CHECK_DT");
    addSteppedList(lineRow, frFRONT_CHECK_DT, btLinesUp, btLinesDown, [this] { return m_lines.get(); });
    btLinesUp->setObjectName(QStringLiteral("btLinesUp"));
    btLinesDown->setObjectName(QStringLiteral("btLinesDown"));
    left->addLayout(lineRow, 2);
    auto* lineLabels = new QHBoxLayout;
    lOrderTime = dataLabel(this, "lOrderTime");
    lRefuseTime = dataLabel(this, "lRefuseTime");
    lRefuseReason = dataLabel(this, "lRefuseReason");
    lLineSubdivision = dataLabel(this, "lLineSubdivision");
    lPrintSubdivision = dataLabel(this, "lPrintSubdivision");
    for (QLabel* l : {lOrderTime, lRefuseTime, lRefuseReason, lLineSubdivision, lPrintSubdivision})
        lineLabels->addWidget(l);
    left->addLayout(lineLabels);

    // The function buttons in two columns, the badge buttons above them.
    auto* right = new QVBoxLayout;
    root->addLayout(right, 1);
    auto* badges = new QHBoxLayout;
    btRefreshAll = new front_badges::TsSpeedButton(this);
    btRefreshAll->setObjectName(QStringLiteral("btRefreshAll"));
    btRefreshAll->setText(QStringLiteral("Refresh"));
    btRefreshAll->setMinimumSize(110, 56);
    sbShowZididuChanges = new front_badges::TsSpeedButton(this);
    sbShowZididuChanges->setObjectName(QStringLiteral("sbShowZididuChanges"));
    sbShowZididuChanges->setText(QStringLiteral("Changes"));
    sbShowZididuChanges->setMinimumSize(110, 56);
    badges->addWidget(btRefreshAll);
    badges->addWidget(sbShowZididuChanges);
    right->addLayout(badges);
    m_buttons = new QGridLayout;
    right->addLayout(m_buttons);
    right->addStretch(1);

    // The order of these calls is the order of the buttons on the panel, since placeButtons walks
    // the list that functionAction fills.
    btFront = functionAction("btFront", QStringLiteral("Front"), Qt::Key_F1, [this] { btFrontClick(); });
    btOrder = functionAction("btOrder", QStringLiteral("Order"), Qt::Key_F2, [this] { bbtOrderClick(); });
    btDiv = functionAction("btDiv", QStringLiteral("Div"), Qt::Key_F3, [this] { bbtDivClick(); });
    btTable = functionAction("btTable", QStringLiteral("Table"), Qt::Key_F4, [this] { bbtTableClick(); });
    btRefuse = functionAction("btRefuse", QStringLiteral("Refuse"), Qt::Key_F5, [this] { bbtRefuseClick(); });
    btClient = functionAction("btClient", QStringLiteral("Client"), Qt::Key_F6, [this] { bbtClientClick(); });
    btReports = functionAction("btReports", QStringLiteral("Reports"), Qt::Key_F7, [this] { btReportsClick(); });
    // Cash carries F7 as well; Reports, made first, answers the key.
    btCash = functionAction("btCash", QStringLiteral("Cash"), {}, [] {
        if (frontWindows().showFrontCash)
            frontWindows().showFrontCash();
    });
    btPay = functionAction("btPay", QStringLiteral("Pay"), Qt::Key_F11, [this] { bbtPayClick(); });
    btShifts = functionAction("btShifts", QStringLiteral("Shifts"), {}, [this] { btShiftsClick(); });
    // The hook may be empty, so it is tested again at the press; applyRights hides the button
    // while it is.
    btFP = functionAction("btFP", QStringLiteral("FP"), {}, [this] {
        if (frontWindows().showFiscalOperations)
            frontWindows().showFiscalOperations(this);
    });
    btBackOffice = functionAction("btBackOffice", QStringLiteral("BackOffice"), {}, [this] { btBackOfficeClick(); });
    btTIMESHEET = functionAction("btTIMESHEET", QStringLiteral("Timesheet"), {}, [this] { btTimesheetClick(); });
    btReprint = functionAction("btReprint", QStringLiteral("Reprint"), {}, [this] { btReprintExecute(); });
    btEmployee = functionAction("btEmployee", QStringLiteral("Employee"), {}, [this] { btEmployeeExecute(); });
    acTransferToHotel = functionAction("acTransferToHotel", QStringLiteral("To hotel"), {},
                                       [this] { acTransferToHotelExecute(); });
    acEditStartStopList =
        functionAction("acEditStartStopList", QStringLiteral("Top/stop list"), {}, [this] { acEditStartStopListExecute(); });
    acEditReserv = functionAction("acEditReserv", QStringLiteral("Reservations"), {}, [this] { acEditReservExecute(); });
    acHoldedChecks =
        functionAction("acHoldedChecks", QStringLiteral("Held cheques"), {}, [this] { acHoldedChecksExecute(); });
    acShowZididuChanges = functionAction("acShowZididuChanges", QStringLiteral("Online changes"), {},
                                         [this] { acShowZididuChangesExecute(); });
    acSetCheckDetailExcises = functionAction("acSetCheckDetailExcises", QStringLiteral("Excise stamps"), {},
                                             [this] { acSetCheckDetailExcisesExecute(); });
    btPayTerminals = functionAction("btPayTerminals", QStringLiteral("Terminals"), {}, [this] {
        if (frontWindows().showPayTerminals)
            frontWindows().showPayTerminals(this);
    });
    acRefreshAll = new QAction(QStringLiteral("Refresh"), this);
    acRefreshAll->setObjectName(QStringLiteral("acRefreshAll"));
    connect(acRefreshAll, &QAction::triggered, this, [this] { RefreshAll(); });
    connect(btRefreshAll, &QToolButton::clicked, acRefreshAll, &QAction::trigger);
    connect(sbShowZididuChanges, &QToolButton::clicked, acShowZididuChanges, &QAction::trigger);
    m_close = touchButton(this, "btClose", QStringLiteral("Close"));
    // Closing is refused while an operation runs. The false leaves out the database check of the
    // cheque, which does not matter when leaving.
    connect(m_close, &QPushButton::clicked, this, [this] {
        if (!Busy(false))
            acCloseExecute();
    });
    // Rounds up to the first free row: 22 buttons fill rows 0 to 7, and (22 + 2) / 3 = 8 puts
    // Close below them, across all three columns.
    m_buttons->addWidget(m_close, (static_cast<int>(m_actionButtons.size()) + kButtonColumns - 1) / kButtonColumns, 0,
                         1, kButtonColumns);

    // Only set up here. OpenChecks starts it when the workstation option is on, and applyRights
    // replaces the interval.
    tNewChecks = new QTimer(this);
    tNewChecks->setObjectName(QStringLiteral("tNewChecks"));
    tNewChecks->setInterval(15000);
    connect(tNewChecks, &QTimer::timeout, this, [this] { tNewChecksTimer(); });
    tZididu = new QTimer(this);
    tZididu->setObjectName(QStringLiteral("tZididu"));
    tZididu->setInterval(3000);
    connect(tZididu, &QTimer::timeout, this, [this] { tZididuTimer(); });

    m_tr = std::make_unique<fbsql::Transaction>(*mainConnection(), fbsql::TransactionSet::Read);
    m_cheques = std::make_unique<dataset::Query>(*mainConnection());
    m_cheques->setTransaction(m_tr.get());
    m_cheques->setSql(QStringLiteral("select * from Z$JOR_CHECKS_S_F_ADMIN(:CURR_USER, :CURR_WS, :IN_STATE, "
                                     ":IN_EMPLOYEE, :IN_CLIENT, :IN_TABLE, :SHIFTS_ID)"));
    frFRONT_CHECK_HD->setDataSet(m_cheques.get());
    m_lines = std::make_unique<dataset::Query>(*mainConnection());
    m_lines->setTransaction(m_tr.get());
    m_lines->setSql(QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(null, null, :ID)"));
    frFRONT_CHECK_DT->setDataSet(m_lines.get());
    // Moving the cursor of the cheque query drives the rest of the panel. Clicks therefore only
    // move the cursor and leave loading the lines to this handler.
    m_cheques->events.afterScroll = [this](dataset::Query&) { afterChequeScroll(); };
    m_lines->events.afterScroll = [this](dataset::Query&) {
        showLabels();
        RestartAutoClose();
    };
    connect(frFRONT_CHECK_HD, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { selectCheque(index.row()); });
    // The first click of the pair has already made the row current, so selectCheque normally finds
    // nothing to do and the lines are not read again.
    connect(frFRONT_CHECK_HD, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        selectCheque(index.row());
        dbgMasterDblClick();
    });
    // The line cursor moves first, so that dbgDetailCellClick finds the touched line current.
    connect(frFRONT_CHECK_DT, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_lines->isActive() && index.row() < m_lines->rowCount())
            m_lines->moveTo(index.row());
        dbgDetailCellClick(index.row(), frFRONT_CHECK_DT->fieldNameOfColumn(index.column()));
    });
}

// The grids are child widgets and outlive the queries, so they are detached first. The handlers
// are emptied next, because they use both queries and the labels and must not run while the
// queries are being destroyed.
TfFRONT_ADMIN::~TfFRONT_ADMIN()
{
    frFRONT_CHECK_HD->setDataSet(nullptr);
    frFRONT_CHECK_DT->setDataSet(nullptr);
    m_cheques->events = {};
    m_lines->events = {};
    m_lines.reset();
    m_cheques.reset();
}

// Makes an action and its button as a pair and puts the button in the next free place: with four
// made before, row 1, column 1. Callers change only the action; the button follows through the
// changed signal. An empty key means no shortcut.
QAction* TfFRONT_ADMIN::functionAction(const char* name, const QString& caption, const QKeySequence& key,
                                       std::function<void()> run)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    a->setProperty("Category", QStringLiteral("Front"));
    // The window must own the action for its shortcut to work, since the button is only connected
    // to it by signals.
    addAction(a);
    auto* b = touchButton(this, (std::string("bb") + name).c_str(), caption);
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    connect(a, &QAction::changed, b, [a, b] {
        b->setVisible(a->isVisible());
        b->setEnabled(a->isEnabled());
    });
    // A wrapper drops the checked flag that triggered carries, as run takes no arguments.
    connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    const int n = static_cast<int>(m_actionButtons.size());
    m_buttons->addWidget(b, n / kButtonColumns, n % kButtonColumns);
    m_actionButtons.append({a, b});
    return a;
}

// Null for an action not made by functionAction, such as acRefreshAll.
QPushButton* TfFRONT_ADMIN::buttonOf(const QAction* action) const
{
    for (const auto& [a, b] : m_actionButtons)
        if (a == action)
            return b;
    return nullptr;
}

// The rights come first, because applyRights chooses the state filter that OpenChecks then reads.
// fbusy is cleared last: while it is true, an activation of the window does not reload the lists.
void TfFRONT_ADMIN::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    resize(FrontScreenSize());
    setWindowState(Qt::WindowMaximized);
    applyRights();
    OpenChecks();
    fbusy = false;
}

// Sets everything that depends on the user, the workstation options and the installed windows. It
// runs at each show, before the first reading of the lists, and loads no cheques itself.
void TfFRONT_ADMIN::applyRights()
{
    // Both states change together, so a function without its right cannot be run by its shortcut
    // either.
    auto show = [](QAction* a, bool visible) {
        a->setVisible(visible);
        a->setEnabled(visible);
    };
    show(btFront, HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR")));
    show(btOrder, HasFrontRight(QStringLiteral("CAN_PRINT_ORDER")));
    show(btDiv, HasFrontRight(QStringLiteral("CAN_DIV_CHEQUE")));
    show(btTable, HasFrontRight(QStringLiteral("CAN_CHANGE_TABLE")));
    show(btRefuse, HasFrontRight(QStringLiteral("CAN_PRINT_REFUSE")));
    show(btClient, HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT")));
    // An administrator gets the button without the query. For others one row is enough, so an
    // empty result hides Reports.
    show(btReports, CurrentSession().IsAdmin() ||
                        given(SqlExecValue(QStringLiteral("select first 1 ID from FRONT_REP_SELECT(:USER_ID, :WS_ID)"),
                                           {id(CurrentSession().UserID()), id(CurrentSession().WSID())})));
    // The front cash, the fiscal operations and the terminal reports are windows of other
    // parts of the front, offered once they are installed.
    show(btCash, frontWindows().showFrontCash && HasFrontRight(QStringLiteral("CAN_CASH_DOCS")));
    show(btPay, HasFrontRight(QStringLiteral("IS_PAYMENT")));
    show(btShifts, HasFrontRight(QStringLiteral("CAN_OPEN_SHIFTS")) || HasFrontRight(QStringLiteral("CAN_CLOSE_SHIFTS")));
    show(btFP, frontWindows().showFiscalOperations && HasFrontRight(QStringLiteral("IS_FISCAL_OPERATOR")));
    show(btBackOffice, HasFrontRight(QStringLiteral("IS_BACK_ALLOW")));
    show(btTIMESHEET, HasFrontRight(QStringLiteral("CAN_MARK_TIMESHEET")));
    show(btReprint, HasFrontRight(QStringLiteral("CAN_REPRINT")));
    show(btEmployee, HasFrontRight(QStringLiteral("CAN_SHOW_EMPLOYEE")));
    show(acTransferToHotel, HasFrontRight(QStringLiteral("CAN_MOVE_CHECK_TO_HOTEL")));
    show(acEditStartStopList, HasFrontRight(QStringLiteral("CAN_CHANGE_START_STOP_LIST")));
    show(acEditReserv, HasFrontRight(QStringLiteral("CAN_EDIT_RESERV")));
    show(acHoldedChecks, HasFrontRight(QStringLiteral("CAN_HOLDS_CHECK")));
    show(acShowZididuChanges, [] {
        const QVariantMap g = MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions()
                                                                   : QVariantMap();
        return g.value(QStringLiteral("ZIDIDU_IS_ACTIVE")).toInt() == 1;
    }());
    show(acSetCheckDetailExcises, true);
    show(btPayTerminals, static_cast<bool>(frontWindows().showPayTerminals));

    // Without the right to see cheques the panel offers only its other functions.
    const bool lists = HasFrontRight(QStringLiteral("CAN_SHOW_CHECKS_FILTER"));
    QList<QWidget*> listWidgets = {frFRONT_CHECK_HD, frFRONT_CHECK_DT, btPageUp,       btPageDown,      btLinesUp,
                                   btLinesDown,      edTable,          edClient,       edEmployee,      btTableChoose,
                                   btTableClear,     btClientChoose,   btClientClear,  btEmployeeChoose, btEmployeeClear,
                                   lEmployee,        lSubdivision,     lClient,        lTable,          lPrintTime,
                                   lPreprintTime,    lDocSum,          lPaidSum,       lOrderTime,      lRefuseTime,
                                   lRefuseReason,    lLineSubdivision, lPrintSubdivision};
    // Hides or shows the lists together with their filters, steppers and labels; the state buttons
    // follow further down, each by its own right.
    for (QWidget* w : listWidgets)
        w->setVisible(lists);
    // These six work on the current cheque, so they vanish together with the lists. With the lists
    // shown they stay visible even without their own right, but grey: without CAN_CHANGE_TABLE,
    // Table is seen and cannot be pressed.
    for (QAction* a : {btPay, btOrder, btRefuse, btClient, btDiv, btTable})
        if (!lists)
            a->setVisible(false);
        else {
            // Changing the visibility of an action can change its enabled state as well, so the
            // state set by the right is saved and put back.
            const bool enabled = a->isEnabled();
            a->setVisible(true);
            a->setEnabled(enabled);
        }
    // Must follow all changes of visibility above, because it places only what is visible now.
    placeButtons();
    const char* itemRights[] = {"CAN_SHOW_CHECKS_FILTER_ALL", "CAN_SHOW_CHECKS_FILTER_CLOSED",
                                "CAN_SHOW_CHECKS_FILTER_OPENED"};
    // The last allowed state wins: with all three allowed it is 2, with only All and Closed it is
    // 1. With none allowed, 2 stays as the filter although no button is shown.
    int selected = 2;
    bool anyVisible = false;
    for (int i = 0; i < 3; ++i) {
        const bool visible = lists && HasFrontRight(QString::fromLatin1(itemRights[i]));
        rgStateFilter[i]->setVisible(visible);
        if (visible) {
            selected = i;
            anyVisible = true;
        }
    }
    if (!anyVisible)
        selected = 2;
    {
        // With the signals open, checking the button would load the lists here, and FormShow would
        // load them a second time.
        const QSignalBlocker block0(rgStateFilter[0]), block1(rgStateFilter[1]), block2(rgStateFilter[2]);
        rgStateFilter[selected]->setChecked(true);
    }

    // A missing option counts as off, and then the refresh button with its badge is hidden too.
    const TopValue* useTimer = wsOptionRecord("USE_TIMER_CHECK_NEW_CHECKS");
    m_useNewChecksTimer = useTimer && useTimer->AsInteger() != 0;
    btRefreshAll->setVisible(m_useNewChecksTimer);
    // The option is in seconds and the timer in milliseconds: 20 becomes 20000. Without the option
    // the earlier interval stays.
    if (const TopValue* interval = wsOptionRecord("TIMER_CHECK_NEW_CHECKS_INTERVAL"))
        m_newChecksInterval = static_cast<int>(interval->AsInteger()) * 1000;
    tNewChecks->setInterval(m_newChecksInterval);
    const bool changes = acShowZididuChanges->isVisible();
    sbShowZididuChanges->setVisible(changes);
    sbShowZididuChanges->setEnabled(changes);
    // The direct call asks for the number at once instead of after the first three seconds.
    if (changes) {
        tZididu->start();
        tZididuTimer();
    } else {
        tZididu->stop();
    }
}

void TfFRONT_ADMIN::placeButtons()
{
    // The shown buttons three to a row (so that the panel fits a 768-pixel screen), without
    // gaps for the hidden ones.
    int n = 0;
    for (const auto& [a, b] : m_actionButtons) {
        // Leaving the layout neither deletes nor hides the button; it stays a child of the window
        // and can be placed again at the next call.
        m_buttons->removeWidget(b);
        if (a->isVisible()) {
            m_buttons->addWidget(b, n / kButtonColumns, n % kButtonColumns);
            ++n;
        }
    }
    m_buttons->removeWidget(m_close);
    // Rounds up again, now by the shown buttons: 7 take rows 0 to 2 and Close goes to row 3; 6
    // fill two rows and Close goes to row 2.
    m_buttons->addWidget(m_close, (n + kButtonColumns - 1) / kButtonColumns, 0, 1, kButtonColumns);
}

// The index is the value sent as IN_STATE. With no button checked it is 2, the same default as in
// applyRights.
int TfFRONT_ADMIN::stateFilter() const
{
    for (int i = 0; i < 3; ++i)
        if (rgStateFilter[i]->isChecked())
            return i;
    return 2;
}

std::int64_t TfFRONT_ADMIN::filterShift() const
{
    try {
        return GetLastOpenShift(0, FrontSubdivisionID());
    } catch (const std::exception&) {
        // The list's shift stays unset: it shows no cheques.
        return 0;
    }
}

// Reads the cheques by the current filters and makes the first one current. The earlier position
// is not kept; a caller that wants it, such as Busy, notes the row before and moves back after.
void TfFRONT_ADMIN::OpenChecks()
{
    // Started again only near the end, so the next count comes a full interval after this reading.
    tNewChecks->stop();
    // The handler is taken off while the list is closed and filled. Otherwise a cursor move in
    // between could load lines for a list that is not ready.
    auto events = m_cheques->events.afterScroll;
    m_cheques->events.afterScroll = nullptr;
    m_lines->close();
    m_cheques->close();
    if (!m_tr->isActive())
        m_tr->start();
    const std::int64_t shift = filterShift();
    m_cheques->setParam(QStringLiteral("CURR_USER"), id(CurrentSession().UserID()));
    m_cheques->setParam(QStringLiteral("CURR_WS"), id(CurrentSession().WSID()));
    m_cheques->setParam(QStringLiteral("IN_STATE"), stateFilter());
    m_cheques->setParam(QStringLiteral("IN_EMPLOYEE"), id(edEmployeeTag));
    m_cheques->setParam(QStringLiteral("IN_CLIENT"), id(edClientTag));
    m_cheques->setParam(QStringLiteral("IN_TABLE"), id(edTableTag));
    // A shift of 0 means that none was found and goes to the procedure as null, not as an ID.
    m_cheques->setParam(QStringLiteral("SHIFTS_ID"), shift > 0 ? id(shift) : QVariant());
    m_cheques->open();
    m_cheques->fetchAll();
    // These IDs are the base against which tNewChecksTimer finds new cheques, so they must match
    // the list on the screen.
    FCheckIds.clear();
    const int f = m_cheques->fieldIndex(QStringLiteral("ID"));
    for (int r = 0; r < m_cheques->rowCount(); ++r)
        FCheckIds.append(m_cheques->cellValue(r, f).toLongLong());
    chequeColumns();
    m_cheques->events.afterScroll = events;
    if (m_cheques->rowCount() > 0)
        m_cheques->moveTo(0);
    // The list now contains the cheques that the badge counted, so the count starts anew.
    btRefreshAll->SetNotifyingStr(QString());
    if (m_useNewChecksTimer)
        tNewChecks->start();
    // Called directly because an empty list moves no cursor. The current cheque is then 0, and the
    // front check, the lines and the labels must still lose the old one.
    afterChequeScroll();
    // Visibility stands for the right given in applyRights; besides it the function needs at least
    // one cheque.
    acTransferToHotel->setEnabled(acTransferToHotel->isVisible() && m_cheques->rowCount() > 0);
    if (currentCheque() > 0)
        RestartAutoClose();
}

// Without a cheque the ID is 0. showLabels runs at the end in any case, since a cheque without
// lines moves no cursor and the labels of the former line would stay.
void TfFRONT_ADMIN::refreshLines()
{
    m_lines->close();
    m_lines->setParam(QStringLiteral("ID"), id(currentCheque()));
    m_lines->open();
    m_lines->fetchAll();
    lineColumns();
    if (m_lines->rowCount() > 0)
        m_lines->moveTo(0);
    showLabels();
}

void TfFRONT_ADMIN::chequeColumns()
{
    setListColumns(frFRONT_CHECK_HD, {{"NUM", "Cheque", 0.1},
                                      {"DOC_SUM", "Sum", 0.1},
                                      {"PAID_SUM", "Paid", 0.1},
                                      {"REST_SUM", "Rest", 0.1},
                                      {"EMPLOYEE_NAME", "Waiter", 0.18},
                                      {"TABLE_NAME", "Table", 0.1},
                                      {"CLIENT_NAME", "Client", 0.17},
                                      {"PREPRINT_CNT", "Bills", 0.07},
                                      {"DOC_STATE", "Closed", 0.07}});
}

// The numbers are parts of the list's width: at 800 pixels the goods column with 0.4 gets about
// 320.
void TfFRONT_ADMIN::lineColumns()
{
    setListColumns(frFRONT_CHECK_DT, {{"GOODS_NAME", "Goods", 0.4},
                                      {"CNT", "Count", 0.1},
                                      {"PRICE", "Price", 0.12},
                                      {"ROW_SUM", "Sum", 0.12},
                                      {"NEED_PRINT_REFUSE", "Refuse", 0.1},
                                      {"ORDER_TIME", "Ordered", 0.16}});
}

// A resize can come before the queries are made or while a list is closed; the columns are then
// left alone, and the next opening sets them.
void TfFRONT_ADMIN::resizeEvent(QResizeEvent* e)
{
    TfFRONT_TEMPLATE::resizeEvent(e);
    // The columns keep their parts of the lists' new widths.
    if (m_cheques && m_cheques->isActive())
        chequeColumns();
    if (m_lines && m_lines->isActive())
        lineColumns();
}

void TfFRONT_ADMIN::RefreshAll()
{
    OpenChecks();
}

// Ignores a row outside the list and the row already current, so that touching the same cheque
// again does not read its lines anew.
void TfFRONT_ADMIN::selectCheque(int row)
{
    if (row >= 0 && row < m_cheques->rowCount() && row != m_cheques->currentRow())
        m_cheques->moveTo(row);
}

int TfFRONT_ADMIN::currentChequeRow() const
{
    return m_cheques->isActive() ? m_cheques->currentRow() : -1;
}

// An empty value stands for a closed list, no current row and an unknown field alike. It converts
// to 0 or an empty text, so callers need no tests, but a misspelt field name shows only as a
// blank.
QVariant TfFRONT_ADMIN::chequeValue(const char* field) const
{
    const int row = currentChequeRow();
    const int f = m_cheques->isActive() ? m_cheques->fieldIndex(QString::fromLatin1(field)) : -1;
    return row >= 0 && f >= 0 ? m_cheques->cellValue(row, f) : QVariant();
}

QVariant TfFRONT_ADMIN::lineValue(const char* field) const
{
    const int row = m_lines->isActive() ? m_lines->currentRow() : -1;
    const int f = m_lines->isActive() ? m_lines->fieldIndex(QString::fromLatin1(field)) : -1;
    return row >= 0 && f >= 0 ? m_lines->cellValue(row, f) : QVariant();
}

// 0 means that there is no current cheque.
std::int64_t TfFRONT_ADMIN::currentCheque() const
{
    return chequeValue("ID").toLongLong();
}

// Brings the rest of the panel in line with the cursor. The front check gets the cheque first, so
// it already knows the new one when the lines are read.
void TfFRONT_ADMIN::afterChequeScroll()
{
    const std::int64_t cheque = currentCheque();
    EnsureFrontCheck().SetCurrID(cheque);
    if (m_cheques->rowCount() > 0 && currentChequeRow() >= 0)
        frFRONT_CHECK_HD->selectRow(currentChequeRow());
    // Needs the right, a closed cheque and a filter other than "Not closed". The state is tested
    // per cheque because the filter "All" mixes both kinds.
    btReprint->setEnabled(HasFrontRight(QStringLiteral("CAN_REPRINT")) && stateFilter() != 2 &&
                          chequeValue("DOC_STATE").toInt() > 0);
    refreshLines();
}

// The upper eight labels follow the cheque, the other five the current line. Missing values blank
// their label, so nothing of an earlier row remains.
void TfFRONT_ADMIN::showLabels()
{
    lEmployee->setText(chequeValue("EMPLOYEE_NAME").toString());
    lSubdivision->setText(chequeValue("SUBDIVISION_NAME").toString());
    lClient->setText(chequeValue("CLIENT_NAME").toString());
    lTable->setText(chequeValue("TABLE_NAME").toString());
    lPrintTime->setText(shownTime(chequeValue("PRINT_TIME")));
    lPreprintTime->setText(shownTime(chequeValue("PREPRINT_TIME")));
    lDocSum->setText(shownMoney(chequeValue("DOC_SUM")));
    lPaidSum->setText(shownMoney(chequeValue("PAID_SUM")));
    lOrderTime->setText(shownTime(lineValue("ORDER_TIME")));
    lRefuseTime->setText(shownTime(lineValue("REFUSE_TIME")));
    lRefuseReason->setText(lineValue("REFUSE_REASON").toString());
    lLineSubdivision->setText(lineValue("SUBDIVISION_NAME").toString());
    lPrintSubdivision->setText(lineValue("PRINT_SUBDIVISION_NAME").toString());
}

// True comes from fbusy alone and means that the caller must stop. With recheck it also makes sure
// that the cheque on the screen is still open in the database; if not, the user is told and the
// list is read again.
bool TfFRONT_ADMIN::Busy(bool recheck)
{
    if (fbusy)
        return true;
    const std::int64_t cheque = currentCheque();
    // A cheque closed or deleted meanwhile gives no row, and the empty result reads as 0, not 1.
    if (recheck && cheque > 0 &&
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 0"), {id(cheque)})
                .toInt() != 1) {
        if (TUDBDialogs* d = MainDialogs())
            d->Information(d->GetMessage(QStringLiteral("checkdeleted")));
        // The row at the same place of the reopened list becomes current.
        const int row = currentChequeRow();
        // OpenChecks goes to the first row, which is why the row was noted before. A former row 4
        // is taken again if the new list has at least five rows; otherwise the first stays
        // current.
        OpenChecks();
        if (row > 0 && row < m_cheques->rowCount())
            m_cheques->moveTo(row);
    }
    return false;
}

// Counts cheques that appeared since the last reading, without touching the list the user is
// working with. With 2 on the badge, 5 and 6 known and 6, 7 and 8 read now, the badge becomes 4.
void TfFRONT_ADMIN::tNewChecksTimer()
{
    // This return comes before the stop, so the timer keeps running and tries again at its next
    // tick.
    if (!mainConnection() || !mainConnection()->isOpen())
        return;
    tNewChecks->stop();
    std::int64_t shift = 0;
    try {
        shift = GetLastOpenShift(0, FrontSubdivisionID());
    } catch (const std::exception&) {
        // Without a shift there is nothing to count; the badge stays as it is and the next tick
        // asks again.
        tNewChecks->start();
        return;
    }
    bool numeric = false;
    // A cleared badge is no number and counts as 0.
    int counter = btRefreshAll->NotifyingStr().toInt(&numeric);
    if (!numeric)
        counter = 0;
    TResults rows;
    // Must use the same procedure and filters as OpenChecks; with others, cheques that the list
    // leaves out would be counted as new.
    SqlSelectRows(QStringLiteral("select ID from Z$JOR_CHECKS_S_F_ADMIN(:CURR_USER, :CURR_WS, :IN_STATE, "
                                 ":IN_EMPLOYEE, :IN_CLIENT, :IN_TABLE, :SHIFTS_ID)"),
                  {id(CurrentSession().UserID()), id(CurrentSession().WSID()), stateFilter(), id(edEmployeeTag),
                   id(edClientTag), id(edTableTag), shift > 0 ? id(shift) : QVariant()},
                  rows);
    QList<std::int64_t> ids;
    for (const QVariantList& r : rows) {
        const std::int64_t cheque = r.value(0).toLongLong();
        if (!FCheckIds.contains(cheque))
            ++counter;
        ids.append(cheque);
    }
    // The known IDs are replaced, not extended, so a new cheque is counted at one tick only, while
    // the sum is carried on by the badge itself.
    FCheckIds = ids;
    if (counter > 0)
        btRefreshAll->SetNotifyingStr(QString::number(counter));
    tNewChecks->start();
}

// Skips the question while the panel is hidden or the connection is closed; the timer goes on, so
// the badge catches up later.
void TfFRONT_ADMIN::tZididuTimer()
{
    if (!mainConnection() || !mainConnection()->isOpen() || !isVisible())
        return;
    sbShowZididuChanges->SetNotifyingStr2(GetZididuChangesCount());
}

// No counting while another window is in front. The timer comes back with OpenChecks, which event
// calls on the return.
void TfFRONT_ADMIN::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        tNewChecks->stop();
    TfFRONT_TEMPLATE::changeEvent(e);
}

// The reload is queued, so it runs after the activation has been dealt with and not inside it.
// While fbusy is set it is left out, so that the list does not change under a running operation.
bool TfFRONT_ADMIN::event(QEvent* e)
{
    const bool r = TfFRONT_TEMPLATE::event(e);
    // Coming back from another window: both lists show what changed meanwhile.
    if (e->type() == QEvent::WindowActivate && m_cheques && m_cheques->isActive() && !fbusy)
        QMetaObject::invokeMethod(this, [this] { RefreshAll(); }, Qt::QueuedConnection);
    return r;
}

// --- filters ---

void TfFRONT_ADMIN::edTableChoose()
{
    // Tells typed text from the name of the table already chosen. Only a text that differs is
    // passed on as the search; an unchanged name, or an empty box without a table, passes the word
    // "null".
    const QString shown =
        edTableTag > 0 ? SqlExecValue(QStringLiteral("select NAME from DIC_TABLES where ID = :ID"), {id(edTableTag)})
                             .toString()
                       : QString();
    const QString search = edTable->text() != shown ? edTable->text() : QStringLiteral("null");
    const QVariant chosen = GetTable(QVariant(), search);
    // No choice, or an ID of 0, leaves the filter and the list as they were.
    if (given(chosen) && chosen.toLongLong() != 0) {
        edTableTag = chosen.toLongLong();
        // The stored name replaces the typed text; the next call compares the box with it to see
        // whether something was typed.
        edTable->setText(SqlExecValue(QStringLiteral("select NAME from DIC_TABLES where ID = :ID"), {id(edTableTag)})
                             .toString());
        OpenChecks();
    }
}

// The tag is the filter and the text only shows it, so both are reset before the list is read.
void TfFRONT_ADMIN::edTableClear()
{
    edTableTag = 0;
    edTable->clear();
    OpenChecks();
}

void TfFRONT_ADMIN::edClientChoose()
{
    const std::int64_t shift = GetLastOpenShift(0, FrontSubdivisionID());
    // Offers only the clients found on the cheques of the shift, each once, instead of the whole
    // client table.
    const QVariant chosen = FrontUniversalSelect(
        id(edClientTag),
        QStringLiteral("select distinct CLIENT_ID as ID, CLIENT_NAME as CODE_NAME FROM Z$JOR_CHECKS_S_F(:USER_ID, "
                       ":WS_ID, -1, null, null, :SHIFT_ID)"),
        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(shift)}, QStringLiteral("id"),
        QStringLiteral("clients"));
    // Leaving without a choice keeps the former client; its name is then written again and the
    // list is still reloaded.
    edClientTag = given(chosen) ? chosen.toLongLong() : edClientTag;
    edClient->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :ID"), {id(edClientTag)}).toString());
    OpenChecks();
}

void TfFRONT_ADMIN::edClientClear()
{
    edClientTag = 0;
    edClient->clear();
    OpenChecks();
}

// Works as edClientChoose does, with the waiters found on the shift's cheques; no choice keeps the
// former waiter.
void TfFRONT_ADMIN::edEmployeeChoose()
{
    const std::int64_t shift = GetLastOpenShift(0, FrontSubdivisionID());
    const QVariant chosen = FrontUniversalSelect(
        id(edEmployeeTag),
        QStringLiteral("select distinct EMPLOYEE_ID as ID, EMPLOYEE_NAME as CODE_NAME from Z$JOR_CHECKS_S_F(:USER_ID, "
                       ":WS_ID, -1, null, null, :SHIFT_ID)"),
        {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(shift)}, QStringLiteral("ID"),
        QStringLiteral("EMPLOYEE"));
    edEmployeeTag = given(chosen) ? chosen.toLongLong() : edEmployeeTag;
    edEmployee->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {id(edEmployeeTag)})
            .toString());
    OpenChecks();
}

void TfFRONT_ADMIN::edEmployeeClear()
{
    edEmployeeTag = 0;
    edEmployee->clear();
    OpenChecks();
}

// Makes the panel at the first call and gives the same one until FreeFrontAdminPanel. The panel
// has no parent, so nothing else frees it when a window closes.
TfFRONT_ADMIN* FrontAdminPanel()
{
    if (!g_panel) {
        g_panel = new TfFRONT_ADMIN(nullptr);
        g_panel->ensureCreated();
    }
    return g_panel;
}

// Harmless without a panel, since deleting null does nothing.
void FreeFrontAdminPanel()
{
    delete g_panel.data();
}

// Fills the hooks through which other windows reach these screens. The first two are set at each
// call; the others only when no admin screen is registered yet, so one registered earlier keeps
// its own shifts and reports hooks.
void InstallFrontAdminScreen()
{
    frontWindows().showFrontShiftsFor = [](std::int64_t chequeId) { TfFRONT_SHIFTS::CallShiftsWindow(chequeId); };
    frontWindows().showFrontTimesheet = [] {
        TfFRONT_TIMESHEET w(nullptr);
        w.ensureCreated();
        w.exec();
    };
    if (screenWindow(TScreen::FrontAdmin))
        return;
    // A panel for each login: its lists' transactions belong to the attachment of the
    // session that opened it, and the next login works on another.
    setScreenWindow(TScreen::FrontAdmin, [](QWidget*) {
        // A panel may already exist through FrontAdminPanel, so it is dropped before a new one is
        // shown. The result is kept aside because the panel is gone before the return.
        FreeFrontAdminPanel();
        const int result = FrontAdminPanel()->exec();
        FreeFrontAdminPanel();
        return result;
    });
    frontWindows().showFrontShifts = [] { TfFRONT_SHIFTS::CallShiftsWindow(0); };
    frontWindows().showFrontReports = [] {
        // Lives on the stack, so the window and what it holds are released as soon as exec
        // returns.
        TfFRONT_REPORTS w(nullptr);
        w.ensureCreated();
        w.exec();
    };
}

} // namespace tarvik
