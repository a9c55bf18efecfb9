// The waiter's order screen: start-up, the cheque strip, the guards of the cheque
// commands, the goods menu and the lines added and changed from it.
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
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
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

OrderScreenServices& orderScreenServices()
{
    static OrderScreenServices s;
    return s;
}

namespace {

// The user's own settings of the program, where the last open cheque of each employee is kept.
QSettings lastChequeSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
}

using front_values::asId;
using front_values::given;
using front_values::id;
using front_values::wsId;
using front_values::userId;

QVariant employeeId()
{
    return CurrentSession().EmployeeID();
}

QString msg(const char* key)
{
    return GetMessageText(QString::fromLatin1(key));
}

// The marks of the top and stop lists through the palette and the font: a style sheet
// a button would make every opening of a group and every paint of it much slower.
void markTopStop(QPushButton* b, int topStop)
{
    // Colour values 255 and 32768: pure red and dark green.
    const QColor color = topStop < 0 ? QColor(Qt::black) : topStop == 1 ? QColor(0xff, 0, 0) : QColor(0, 0x80, 0);
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, color);
    b->setPalette(pal);
    if (topStop >= 0) {
        QFont bold = b->font();
        bold.setBold(true);
        b->setFont(bold);
    }
}

TfFRONT* g_orderScreen = nullptr;

// The lines of the current cheque, as the screen loads them before any title sorts them.
constexpr const char* kLinesStatement = "select * from Z$JOR_CHECKS_DT_S_F(:curr_user, :curr_ws, :id, 1, 1)";

// A goods name broken at its blanks into lines that fit the button.
QString wrapToWidth(const QString& text, const QFontMetrics& fm, int width)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

TfFRONT::TfFRONT(QWidget* owner) : TfFRONT_TEMPLATE(owner)
{
    setObjectName(QStringLiteral("fFRONT"));
    buildControls();
}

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
    labels->addWidget(lDBEmployee, 1);
    labels->addWidget(lDBClient, 1);
    labels->addWidget(lDBTable, 1);
    labels->addWidget(lDateTimeCreateCheck);
    labels->addWidget(lDateTimeExistenceTime);
    labels->addWidget(lTime);
    syncInfo = new TSyncIndicator(this, labels);
    root->addLayout(labels);

    auto* middle = new QHBoxLayout;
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
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, run = m.run] { (this->*run)(); });
        lineMoves->addWidget(b);
    }
    linesColumn->addLayout(lineMoves);
    buildBilliardButtons(linesColumn);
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
    pCategories->installEventFilter(this);
    categColumn->addWidget(pCategories, 1);
    auto* categMoves = new QHBoxLayout;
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

    auto* commands = new QHBoxLayout;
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
        if (CheckFormBusy() || !FrontCheck() || FrontCheck()->ID() <= 0)
            return;
        ChangePersonsCnt(FrontCheck()->ID());
        SelectCheck(FrontCheck()->ID());
    });
    connect(acDescr, &QAction::triggered, this, [this] {
        if (!CheckFormBusy() && FrontCheck() && FrontCheck()->ID() > 0)
            EditChequeDescr(FrontCheck()->ID());
    });
    connect(acDescrDetail, &QAction::triggered, this, [this] {
        if (CheckFormBusy() || !m_lines || m_lines->isEmpty() || m_lines->value(QStringLiteral("ONLY_INFO_ID")).toInt() == 1)
            return;
        EditChequeLineDescr(asId(m_lines->value(QStringLiteral("ID"))));
    });
    command(acSetCheckExcises, "acSetCheckExcises", "", QKeySequence(Qt::CTRL | Qt::Key_F3));
    command(acSetCheckDetailExcises, "acSetCheckDetailExcises", "", QKeySequence(Qt::CTRL | Qt::Key_F4));
    connect(acSetCheckDetailExcises, &QAction::triggered, this, [this] { acSetCheckDetailExcisesExecute(); });
    pmModels = new QMenu(this);
    pmModels->setObjectName(QStringLiteral("pmModels"));
    pmOpertions = new QMenu(this);
    pmOpertions->setObjectName(QStringLiteral("pmOpertions"));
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
    tAutoWeight = new QTimer(this);
    tAutoWeight->setObjectName(QStringLiteral("tAutoWeight"));
    tAutoWeight->setInterval(500);
    connect(tAutoWeight, &QTimer::timeout, this, [this] { tAutoWeightTimer(); });
    tKeyBufferClear = new QTimer(this);
    tKeyBufferClear->setObjectName(QStringLiteral("tKeyBufferClear"));
    tKeyBufferClear->setInterval(2000);
    tKeyBufferClear->setSingleShot(true);
    connect(tKeyBufferClear, &QTimer::timeout, this, [this] { KeyBuff.clear(); });
    connectChequeCommands();
    connect(btFind, &QAction::triggered, this, [this] { btFindExecute(); });
}

void TfFRONT::handOver(QAction* action)
{
    m_handedOver << action;
    connect(action, &QAction::triggered, this, [this, action] {
        if (!CheckFormBusy() && orderScreenServices().runCommand)
            orderScreenServices().runCommand(action->objectName());
    });
}

bool TfFRONT::commandOffered(QAction* action) const
{
    return !m_handedOver.contains(action) || static_cast<bool>(orderScreenServices().runCommand);
}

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

bool TfFRONT::eventFilter(QObject* watched, QEvent* event)
{
    // A key on the New button goes on to the lines.
    if (event->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("bbbtNew")) {
        dbgCheck->setFocus();
        return false;
    }
    if (m_mouseHook && event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        RestartAutoClose();
    // The menu's buttons follow their panels when the window is laid out again.
    if (event->type() == QEvent::Resize) {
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

void TfFRONT::FormCreate()
{
    TfFRONT_TEMPLATE::FormCreate();
    FastOpenCheck = false;
    ModalNumPad = false;
    CallType = TCallType::ctFront;
    NoCommit = false;
    g_cols = std::max(1, WsOptionInt(QStringLiteral("FRONT_GOODS_COLS")));
    g_btn_per_page = std::max(1, WsOptionInt(QStringLiteral("FRONT_GOODS_ROWS")));
    if (WsOption(QStringLiteral("FRONT_GOODS_COLS")).isNull())
        g_cols = 4;
    if (WsOption(QStringLiteral("FRONT_GOODS_ROWS")).isNull())
        g_btn_per_page = 3;
    step = 0;
    subdivision_id = 0;
    price_group_id = 0;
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
    FreeScanners(BComList);
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort& port, const QByteArray& bytes) { OnScannerData(port, bytes); });
    FrontIdleCloseTargets().orderScreen = this;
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
    devices::scales::CreateAutoWeightScales([](const QString&) {}, [this](double weight) { OnAutoWeight(weight); });
}

void TfFRONT::FormShow()
{
    TfFRONT_TEMPLATE::FormShow();
    startKitchenTimers();
    startBilliardTimers();
    syncInfo->StartSyncInfo();
    SetCashOperations();
    TSysTasks::ApplyNewprices();
    force_get_price = WsOptionInt(QStringLiteral("FORCE_PRICE_REFRESH")) == 1;
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    lDBEmployee->setText(SqlExecValue(QStringLiteral("select RESULT from GET_LOOKUP_RESULT('DIC_EMPLOYEE', :ID, "
                                                     "'CODE_NAME')"),
                                      {employeeId()})
                             .toString());
    std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    const int call = static_cast<int>(CallType);
    if (!FastOpenCheck) {
        if (call != 0 && call != 1 && call != 3 && call != 4) {
            QSettings settings = lastChequeSettings();
            const QString key = QStringLiteral("LastOpenCheque/") + QString::number(asId(employeeId()));
            if (settings.contains(key)) {
                const std::int64_t stored = settings.value(key).toLongLong();
                current = asId(SqlExecValue(
                    QStringLiteral("select ID from JOR_CHECKS where ID = :ID and DOC_STATE = 0"), {id(stored)}));
            } else {
                current = -1;
            }
        }
        if (WsOptionInt(QStringLiteral("FRONT_ASK_CHECK")) == 1 && CallType != TCallType::ctHotel) {
            const std::int64_t shift = GetLastOpenShiftID(0, FrontSubdivisionID());
            current = asId(FrontUniversalSelect(id(current), QStringLiteral("select * FROM FRONT_UNIVERSAL_CHECKS(:EMPLOYEE_ID, :SHIFTS_ID)"),
                                                {employeeId(), id(shift)}, QStringLiteral("ID"), QStringLiteral("CHEQUES2"),
                                                false, {}, workTransaction()));
        }
    }
    applyCommandVisibility();
    PaintChecks(current > 0 ? current : 0);
    std::int64_t root = 0;
    if (priceListRoot(root))
        ShowCategory(root);
    fbusy = false;
    sUID.clear();
    OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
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

void TfFRONT::FormClose()
{
    tAutoWeight->stop();
    SetAutoRefresh(false);
    tDownTimer->stop();
    CloseScanners(BComList);
    TfFRONT_TEMPLATE::FormClose();
    acFindEnter->setShortcuts({});
    devices::scales::FreeAutoWeightScales();
    if (m_secondMonitor) {
        EnsureFrontCheck().setOnAfterRefreshChek({});
        m_secondMonitor->SaveWindowPosSize();
        delete m_secondMonitor;
        m_secondMonitor = nullptr;
    }
    removeMouseHook();
}

void TfFRONT::applyCommandVisibility()
{
    const bool front = CallType == TCallType::ctFront;
    auto show = [this](QAction* a, bool on) {
        on = on && commandOffered(a);
        a->setVisible(on);
        a->setEnabled(on);
    };
    const QVariant service = SqlExecValue(QStringLiteral("select S.FRONT_SERVICE_ID from DIC_SUBDIVISION S where ID = :ID"),
                                          {id(FrontSubdivisionID())});
    const int autoService = SqlExecValue(QStringLiteral("select S.FRONT_AUTO_SERVICE_ADD from DIC_SUBDIVISION S where ID = :ID"),
                                         {id(FrontSubdivisionID())})
                                .toInt();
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
    acFindEnter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
}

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

void TfFRONT::commitWork()
{
    if (NoCommit)
        return;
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
    if (current <= 0)
        return true;
    const QString error =
        SqlExecValue(QStringLiteral("select ERROR_STR from FRONT_CHECK_CAN_CHANGE_CHECK(:ID)"), {id(current)}).toString();
    if (error.isEmpty())
        return true;
    ShowErrorMessage(error);
    return false;
}

bool TfFRONT::commandAllowed()
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    fbsql::Connection* c = mainConnection();
    if (current > 0 && c) {
        TParams row;
        SqlSelectRow(QStringLiteral("select (select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 0 and "
                                    "((IS_BLOCK is null) or (IS_BLOCK = 0))), (select first 1 ERROR_STR from "
                                    "FRONT_CHECK_CAN_CHANGE_CHECK(:ID2)), (select C.IS_BUSY_HID from JOR_CHECKS C where "
                                    "C.ID = :ID3 and C.IS_BUSY_HID is not null and C.IS_BUSY_HID <> :ME and exists(select 1 "
                                    "from MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = C.IS_BUSY_HID)) from RDB$DATABASE"),
                     {id(current), id(current), id(current), QVariant::fromValue<qlonglong>(c->connectionId())}, row);
        // A cheque gone meanwhile takes the guards one by one: they show it and paint the
        // strip again, and the next cheque is asked about.
        if (given(row.value(0))) {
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
    if (CheckFormBusy() || !CanChangeCheck())
        return false;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return false;
    }
    return true;
}

// --- cheque strip ---

QList<TChequeButton*> TfFRONT::chequeButtons() const
{
    return pChecks->findChildren<TChequeButton*>(Qt::FindDirectChildrenOnly);
}

void TfFRONT::PaintChecks(std::int64_t activeId)
{
    lDBClient->clear();
    lDBTable->clear();
    for (QObject* child : pChecks->children())
        if (auto* w = qobject_cast<QWidget*>(child))
            delete w;
    const int r = ChequeButtonsPerPage(pChecks->width());
    if (r == 0) {
        ShowErrorMessage(QStringLiteral("panelsmall"));
        return;
    }
    const std::int64_t shift = GetLastOpenShiftID(0, FrontSubdivisionID());
    const int call = static_cast<int>(CallType);
    QString sql = QStringLiteral("select CH.* ");
    TParams params;
    if (CallType == TCallType::ctReservation) {
        sql += QStringLiteral("from Z$JOR_CHECKS_S_FF(:CURR_USER, :CURR_WS, :IN_GRP_ID, null, null, null, :EMPLOYEE_ID) CH");
        params = {userId(), wsId(), id(-1), employeeId()};
    } else {
        sql += QStringLiteral(
            "from Z$JOR_CHECKS_S_FF(:CURR_USER, :CURR_WS, :IN_GRP_ID, null, null, :SHIFTS_ID, :EMPLOYEE_ID) CH");
        params = {userId(), wsId(), id(-1), id(shift), employeeId()};
    }
    if (call == 0 || call == 1 || call == 3 || call == 4) {
        sql += QStringLiteral(" where ID = :CH_ID");
        params << id(FrontCheck() ? FrontCheck()->ID() : 0);
    }
    sql += QStringLiteral(" order by ID");
    auto q = SqlOpenQuery(sql, params, workTransaction());
    q->fetchAll();
    const int rows = q->recordCount();
    step = ClampChequeStep(step, r, rows);
    if (activeId > 0) {
        int p = 0;
        for (q->first(); !q->eof(); q->next(), ++p) {
            if (asId(q->value(QStringLiteral("ID"))) == activeId) {
                step = p / r;
                break;
            }
        }
    }
    std::int64_t active = 0;
    int left = 5;
    int n = 0;
    int p = 0;
    for (q->first(); !q->eof() && n < r; q->next(), ++p) {
        if (p < step * r)
            continue;
        TChequeButton* b = AddCheckButton(*q, left, kChequeButtonWidth);
        left = b->x() + b->width() + 5;
        if (n == 0 || b->Tag == activeId)
            active = b->Tag;
        ++n;
    }
    SelectCheck(active);
    if (active == 0)
        btChangePersCnt->setText(btChangePersCnt->toolTip() + QStringLiteral("\n0"));
}

TChequeButton* TfFRONT::AddCheckButton(dataset::Query& row, int left, int width)
{
    auto* b = new TChequeButton(pChecks);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->Tag = asId(row.value(QStringLiteral("ID")));
    b->setGeometry(left, 5, width, std::max(10, pChecks->height() - 10));
    paintChequeFace(b, row, false);
    connect(b, &QPushButton::clicked, this, [this, b] {
        RestartAutoClose();
        SelectCheck(b->Tag);
    });
    b->show();
    return b;
}

void TfFRONT::paintChequeFace(TChequeButton* b, dataset::Query& row, bool compact)
{
    QString first = QStringLiteral("№ ") + row.value(QStringLiteral("NUM")).toString();
    if (row.value(QStringLiteral("PREPRINT_CNT")).toInt() > 0)
        first += QStringLiteral(" (") + msg("precheck") + QLatin1Char(')');
    const QString table = row.value(QStringLiteral("TABLE_NAME")).toString();
    const QString descr = row.value(QStringLiteral("DESCR")).toString();
    const double sum = row.value(QStringLiteral("DOC_SUM")).toDouble();
    const QString caption = first + QString::number(b->Tag) + table + descr + QString::number(sum, 'f', 2);
    if (caption == b->CaptionText)
        return;
    b->CaptionText = caption;
    // The face takes the active colour whatever the state of the window.
    QColor color = palette().color(QPalette::Active, QPalette::WindowText);
    if (row.value(QStringLiteral("IS_NOT_PREPARED")).toInt() == 0 && given(WsOption(QStringLiteral("ALL_PREPARED_COLOR"))))
        color = ColorFromTColor(WsOptionInt(QStringLiteral("ALL_PREPARED_COLOR")));
    const QPixmap face = chequeFacePixmap(b, first, table, descr, sum, color, compact);
    b->setText(QString());
    b->setIcon(QIcon(face));
    b->setIconSize(face.size());
    b->setToolTip(first + QLatin1Char('\n') + table);
}

QPixmap TfFRONT::chequeFacePixmap(TChequeButton* b, const QString& first, const QString& table, const QString& descr,
                                  double sum, const QColor& color, bool compact) const
{
    const int width = std::max(1, b->width() - 10);
    const int height = std::max(1, static_cast<int>(std::lround(b->height() - 12.5)));
    QPixmap face(width, height);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setPen(color);
    p.setFont(b->font());
    const int rows[3] = {0, compact ? 18 : 22, compact ? 40 : 45};
    const QString texts[3] = {first, table, descr};
    for (int i = 0; i < 3; ++i)
        p.drawText(QRect(0, rows[i], width, height - rows[i]), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texts[i]);
    // The sum in large type, its left edge 11 pixels a digit of its whole part and 30 more
    // from the right edge.
    QFont big = b->font();
    big.setPointSize(16);
    p.setFont(big);
    const QString sumText = QString::number(sum, 'f', 2);
    // A font wider than the rule's 11 pixels a digit keeps the sum inside the face.
    const int left = std::max(0, std::min(ChequeSumLeft(width, sum), width - QFontMetrics(big).horizontalAdvance(sumText) - 2));
    p.drawText(QRect(left, 15, width, height - 15), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               sumText);
    return face;
}

void TfFRONT::RefreshCheckButton(std::int64_t chequeId, bool refreshDisplay)
{
    // The last open shift is read inside the same statement.
    auto q = SqlOpenQuery(QStringLiteral("select * from Z$JOR_CHECKS_S_FF_ONE(:CURR_USER, :CURR_WS, null, null, null, "
                                         "(select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIVISION_ID, 0)), :EMPLOYEE_ID, :IN_ID)"),
                          {userId(), wsId(), id(FrontSubdivisionID()), employeeId(), id(chequeId)}, workTransaction());
    if (q->isEmpty())
        return;
    q->first();
    TChequeButton* found = nullptr;
    for (TChequeButton* b : chequeButtons())
        if (b->Tag == chequeId)
            found = b;
    if (!found) {
        const auto buttons = chequeButtons();
        const int left = buttons.isEmpty() ? 5 : buttons.last()->x() + 46 + 5;
        found = AddCheckButton(*q, left, 46);
    }
    if (m_secondMonitor && refreshDisplay)
        m_secondMonitor->RefreshCheck();
    paintChequeFace(found, *q, true);
}

void TfFRONT::SelectCheck(std::int64_t chequeId)
{
    EnsureFrontCheck().SetCurrID(chequeId);
    client_accum_sum = 0;
    RestartAutoClose();
    bool found = false;
    QString persons;
    for (TChequeButton* b : chequeButtons()) {
        b->setChecked(b->Tag == chequeId);
        if (b->Tag != chequeId)
            continue;
        found = true;
        lastChequeSettings().setValue(QStringLiteral("LastOpenCheque/") + QString::number(asId(employeeId())),
                             static_cast<qint32>(chequeId));
        // The client's purchases, the promotions of the cheque and its guests in one look.
        const std::int64_t client = FrontCheck()->ClientID();
        TParams facts;
        SqlSelectRow(QStringLiteral("select (select RESULT from GET_CLIENT_ACCUM_SUM(:CLIENT_ID)), (select STR_SALES from "
                                    "GET_STR_SALES_TO_CHEQUE(:ID)), (select PERS_CNT from JOR_CHECKS where ID = :ID2) from "
                                    "RDB$DATABASE"),
                     {id(client), id(chequeId), id(chequeId)}, facts);
        if (client > 0)
            client_accum_sum = facts.value(0).toDouble();
        QString clientText = FrontCheck()->ClientCodeName();
        if (given(facts.value(1)))
            clientText += QStringLiteral("\n(") + facts.value(1).toString() + QLatin1Char(')');
        lDBClient->setText(clientText);
        lDBTable->setText(FrontCheck()->TableName());
        persons = facts.value(2).toString();
    }
    reloadLines(-1);
    ShowCheckTimes();
    if (found && btChangePersCnt->isVisible())
        btChangePersCnt->setText(btChangePersCnt->toolTip() + QLatin1Char('\n') + persons);
}

void TfFRONT::btCheckBwClick()
{
    if (step > 0) {
        --step;
        PaintChecks(0);
    }
}

void TfFRONT::btCheckFwdClick()
{
    ++step;
    PaintChecks(0);
}

void TfFRONT::reloadLines(std::int64_t locateLineId)
{
    dbgCheck->setDataSet(nullptr);
    m_lines.reset();
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    m_linesCheque = current;
    if (current <= 0)
        return;
    QString sql = QString::fromLatin1(kLinesStatement);
    if (!m_linesOrder.isEmpty())
        sql += QStringLiteral(" order by ") + m_linesOrder;
    m_lines = SqlOpenQuery(sql, {userId(), wsId(), id(current)}, workTransaction());
    m_lines->fetchAll();
    dbgCheck->setDataSet(m_lines.get());
    fitLineColumns();
    if (locateLineId > 0) {
        for (m_lines->first(); !m_lines->eof(); m_lines->next())
            if (asId(m_lines->value(QStringLiteral("ID"))) == locateLineId)
                break;
        if (m_lines->eof())
            m_lines->last();
    } else if (locateLineId == 0) {
        m_lines->last();
    }
    // The timer buttons follow the current line.
    m_lines->events.afterScroll = [this](dataset::Query&) { SetTimerButtons(); };
    SetTimerButtons();
}

bool TfFRONT::appendLine(std::int64_t lineId, fbsql::Transaction* tr)
{
    const std::int64_t current = FrontCheck() ? FrontCheck()->ID() : 0;
    if (!m_lines || !m_lines->isActive() || current <= 0 || m_linesCheque != current || !m_linesOrder.isEmpty())
        return false;
    // The procedure numbers the lines of the whole cheque: the new one is picked from them.
    fbsql::Statement st(m_lines->connection(), *tr, QString::fromLatin1(kLinesStatement) + QStringLiteral(" where ID = :LINE"),
                        fbsql::Statement::Prepare::Cached);
    st.bindAll({userId(), wsId(), id(current), id(lineId)});
    st.execute();
    if (!st.fetch())
        return false;
    const int article = linesArticleWidth();
    m_lines->appendRead(st);
    st.closeCursor();
    if (articleWidthOf(m_lines->currentRow()) > article)
        fitLineColumns();
    return true;
}

// --- goods menu ---

bool TfFRONT::priceListRoot(std::int64_t& root)
{
    root = asId(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (root > 0)
        return true;
    ShowErrorMessage(QStringLiteral("pricelisterror"));
    return false;
}

QList<TGoodsBtn*> TfFRONT::goodsButtons() const
{
    return pGoods->findChildren<TGoodsBtn*>(Qt::FindDirectChildrenOnly);
}

QList<TCategBtn*> TfFRONT::categoryButtons() const
{
    return pCategories->findChildren<TCategBtn*>(Qt::FindDirectChildrenOnly);
}

void TfFRONT::ShowCategory(std::int64_t groupId)
{
    category = groupId;
    RestartAutoClose();
    for (TGoodsBtn* b : goodsButtons())
        delete b;
    auto goods = SqlOpenQuery(QStringLiteral("select * from Z$DIC_PRICE_LIST_F_S(:CURR_USER_ID, :CURR_WS_ID, :IN_PARENT_ID)"),
                              {userId(), wsId(), id(groupId)});
    goods->fetchAll();
    const int count = goods->recordCount();
    const int page = g_cols * g_btn_per_page;
    g_step = ClampGoodsStep(g_step, g_cols, g_btn_per_page, count);
    const int skip = g_step * g_cols;
    const int make = std::max(0, std::min(page, count - skip));
    const int width = std::max(1, (pGoods->width() - g_cols * 5 - 5) / g_cols);
    const int height = std::max(1, (pGoods->height() - g_btn_per_page * 5 - 5) / g_btn_per_page);
    const bool showPrepared = WsOptionInt(QStringLiteral("SHOW_PRICE_PREPEARING_CNT")) != 0;
    const bool showAvailable = WsOptionInt(QStringLiteral("SHOW_AVAILABLE_CNT")) != 0;
    const bool showDescr = WsOptionInt(QStringLiteral("FRONT_SHOW_DESCR")) == 1;
    int row = 0;
    int n = 0;
    for (goods->first(); !goods->eof() && n < make; goods->next(), ++row) {
        if (row < skip)
            continue;
        auto* b = new TGoodsBtn(pGoods);
        b->setObjectName(QStringLiteral("goods%1").arg(n));
        b->Goods_ID = asId(goods->value(QStringLiteral("GOODS_ID")));
        b->ID = asId(goods->value(QStringLiteral("ID")));
        b->ParentID = asId(goods->value(QStringLiteral("PRICE_GRP_ID")));
        b->Goods_Name = goods->value(QStringLiteral("GOODS_NAME")).toString();
        b->origin_price = fiscal::moneyValue(goods->value(QStringLiteral("PRICE")));
        b->IsSalesControl = goods->value(QStringLiteral("IS_SALES_CONTROL")).toInt();
        b->IsDivisible = goods->value(QStringLiteral("IS_DIVISIBLE")).toInt();
        b->subdivision_id = goods->value(QStringLiteral("SUBDIVISION_ID"));
        b->print_subdivision_id = goods->value(QStringLiteral("PRINT_SUBDIVISION_ID"));
        b->GoodRoundTo = goods->value(QStringLiteral("GOOD_ROUND_TO"));
        b->BTableID = goods->value(QStringLiteral("B_TABLE_ID"));
        b->BRoundTo = goods->value(QStringLiteral("B_ROUND_TO"));
        b->IsModelGood = goods->value(QStringLiteral("IS_MODEL")).toInt() == 1;
        b->IsCertificate = goods->value(QStringLiteral("IS_CERTIFICATE")).toInt() == 1;
        b->TopStop = goods->value(QStringLiteral("IS_TOP_STOP")).toInt();
        markTopStop(b, b->TopStop);  // before the caption is wrapped: a bold name is wider
        const QString unit = goods->value(QStringLiteral("UNIT_NAME")).toString();
        QString caption = wrapToWidth(b->Goods_Name, b->fontMetrics(), width - 10) + QLatin1Char('\n') + (unit.isEmpty() ? QString() : unit + QStringLiteral(", ")) +
                          QString::number(b->origin_price.toDouble(), 'f', 2);
        if (showDescr)
            caption += QLatin1Char('\n') + goods->value(QStringLiteral("GOODS_DESCR")).toString();
        QStringList badges;
        const double notPrepared = goods->value(QStringLiteral("NOT_PREPARED_COUNT")).toDouble();
        if (showPrepared && notPrepared > 0)
            badges << CountText(notPrepared);
        const QVariant available = goods->value(QStringLiteral("AVAILABLE_CNT"));
        if (showAvailable && given(available) && available.toDouble() > 0)
            badges << CountText(available.toDouble());
        if (!badges.isEmpty())
            caption = QLatin1Char('[') + badges.join(QStringLiteral("] [")) + QStringLiteral("]\n") + caption;
        b->setText(caption);
        b->setGeometry((n % g_cols) * (width + 5) + 5, (height + 5) * (n / g_cols) + 5, width, height);
        connect(b, &QPushButton::clicked, this, [this, b] { btGoodsClick(b); });
        b->show();
        ++n;
    }
    const bool goodsShown = n > 0;

    // The category column as a breadcrumb: ancestors stay pressed above the opened group,
    // whose subgroups follow; siblings stay while a group with goods is open.
    TCategBtn* opened = nullptr;
    for (TCategBtn* b : categoryButtons())
        if (b->Tag == groupId)
            opened = b;
    const std::int64_t siblingKey = opened ? opened->ParentID : 0;
    auto groups = SqlOpenQuery(QStringLiteral("select * from Z$DIC_PRICE_LIST_GRP_S_F(:U, :W, :P, :ROOT, 1)"),
                               {userId(), wsId(), id(groupId), id(asId(WsOption(QStringLiteral("PRICE_LIST_ID"))))});
    groups->fetchAll();
    const bool hasSubgroups = groups->recordCount() > 0;
    int keptSlots = 0;
    QList<TCategBtn*> existing = categoryButtons();
    const int openedIndex = opened ? static_cast<int>(existing.indexOf(opened)) : -1;
    for (int i = static_cast<int>(existing.size()) - 1; i >= 0; --i) {
        TCategBtn* b = existing[i];
        if (b == opened) {
            if (hasSubgroups)
                while (MoveButtons(pCategories, 0, true, 1)) {
                }
            b->setChecked(true);
            for (int j = 0; j < i; ++j)
                if (existing[j]->ParentID == siblingKey && !goodsShown)
                    b->move(b->x(), b->y() - (b->height() + 5));
            ++keptSlots;
        } else if (opened && b->ParentID == siblingKey && i > openedIndex) {
            if (goodsShown)
                b->setChecked(false);
            else
                delete b;
        } else if (opened && i < openedIndex) {
            if (b->ParentID != siblingKey) {
                ++keptSlots;
            } else if (goodsShown) {
                b->setChecked(false);
                ++keptSlots;
            } else {
                delete b;
            }
        } else if (!goodsShown) {
            delete b;
        }
    }
    const int height2 = WsOption(QStringLiteral("FRONT_BTN_GRP_SIZE")).isNull()
                            ? 50
                            : std::max(20, WsOptionInt(QStringLiteral("FRONT_BTN_GRP_SIZE")));
    int k = 0;
    for (groups->first(); !groups->eof(); groups->next(), ++k) {
        auto* b = new TCategBtn(pCategories);
        const std::int64_t gid = asId(groups->value(QStringLiteral("ID")));
        b->Tag = gid;
        b->ParentID = groupId;
        b->GoodsExists = goodsShown;
        b->subdivision_id = asId(groups->value(QStringLiteral("SUBDIVISION_ID")));
        b->setCheckable(true);
        b->setFocusPolicy(Qt::NoFocus);
        if (gid == -1)
            b->setText(msg("topgroup"));
        else if (gid < 0)
            b->setText(msg("stopgroup"));
        else
            b->setText(groups->value(QStringLiteral("NAME")).toString());
        b->setGeometry(5, (k + keptSlots) * (height2 + 5) + 5, std::max(10, pCategories->width() - 10), height2);
        connect(b, &QPushButton::clicked, this, [this, b] { btCategClick(b); });
        b->show();
    }
}

bool TfFRONT::MoveButtons(QWidget* panel, int dx, bool page, int dy)
{
    RestartAutoClose();
    QList<QPushButton*> buttons = panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    if (buttons.size() < 2)
        return false;
    int hs = 0;
    int vs = 0;
    if (page) {
        for (QPushButton* b : buttons)
            if (b->x() > 0) {
                hs = (panel->width() / (b->x() + b->width())) * (b->x() + b->width());
                break;
            }
        for (QPushButton* b : buttons)
            if (b->y() > 0) {
                vs = (panel->height() / (b->y() + b->height())) * (b->y() + b->height());
                break;
            }
    } else {
        hs = buttons[1]->x() - buttons[0]->x();
        vs = buttons[1]->y() - buttons[0]->y();
    }
    const QPushButton* first = buttons.first();
    const QPushButton* last = buttons.last();
    if ((dx >= 1 && first->x() >= 1) || (dx < 0 && last->x() + last->width() <= panel->width()) ||
        (dy >= 1 && first->y() >= 1) || (dy < 0 && last->y() + last->height() <= panel->height()))
        return false;
    for (QPushButton* b : buttons)
        b->move(b->x() + dx * hs, b->y() + dy * vs);
    return true;
}

void TfFRONT::btCategClick(TCategBtn* button)
{
    RestartAutoClose();
    TSysTasks::ApplyNewprices();
    g_step = 0;
    const std::int64_t sub = button->subdivision_id;
    ShowCategory(button->Tag);
    subdivision_id = sub;
}

void TfFRONT::btGoodsFwdClick()
{
    ++g_step;
    ShowCategory(category);
}

void TfFRONT::btGoodsFwdPgClick()
{
    g_step += g_btn_per_page;
    ShowCategory(category);
}

void TfFRONT::btGoodsBwClick()
{
    if (g_step > 0)
        --g_step;
    ShowCategory(category);
}

void TfFRONT::btGoodsBwPgClick()
{
    if (g_step > 0)
        g_step = std::max(0, g_step - g_btn_per_page);
    ShowCategory(category);
}

void TfFRONT::bbtHomeClick()
{
    std::int64_t root = 0;
    if (priceListRoot(root))
        ShowCategory(root);
}

void TfFRONT::btGoodsClick(TGoodsBtn* b)
{
    if (!commandAllowed())
        return;
    // A window shown meanwhile may rebuild the menu (its panel resized under it), which
    // frees this button.
    const QPointer<TGoodsBtn> button(b);
    if (b->TopStop == 1 && !ShowConfirmMessage(QStringLiteral("addstopprice")))
        return;
    if (!button)
        return;
    refreshButtonPrice(b);
    commitWork();
    if (b->IsModelGood || b->IsCertificate) {
        FLastButtonClicked = b;
        pmModels->clear();
        if (b->IsModelGood) {
            auto q = SqlOpenQuery(QStringLiteral("select * from FRONT_GET_GOOD_MODELS(:ID)"), {id(b->Goods_ID)});
            for (q->first(); !q->eof(); q->next()) {
                QAction* item = pmModels->addAction(q->value(QStringLiteral("MODEL_NAME")).toString());
                item->setData(q->value(QStringLiteral("MODEL_ID")));
                connect(item, &QAction::triggered, this, [this, item] { popupModelClick(item); });
            }
        } else {
            auto q = SqlOpenQuery(QStringLiteral("select * from DIC_CERTIFICATE_NOMINALS where IS_ACTIVE = 1"), {});
            if (q->isEmpty()) {
                if (TUDBDialogs* dlg = MainDialogs())
                    dlg->Warning(dlg->GetMessage(QStringLiteral("certtemplatelistisempty")));
                return;
            }
            for (q->first(); !q->eof(); q->next()) {
                QAction* item =
                    pmModels->addAction(QString::number(q->value(QStringLiteral("NOMINAL")).toDouble(), 'f', 2));
                item->setData(q->value(QStringLiteral("ID")));
                connect(item, &QAction::triggered, this, [this, item] { popupCertificateClick(item); });
            }
        }
        if (!pmModels->isEmpty())
            pmModels->popup(QCursor::pos());
        return;
    }
    if (button)
        addButtonLine(*b, b->origin_price, b->Goods_ID);
}

void TfFRONT::refreshButtonPrice(TGoodsBtn* b)
{
    if (!force_get_price)
        return;
    const QVariant price = SqlExecValue(QStringLiteral("select CURR_PRICE from FRONT_GET_GOOD_CURR_PRICE(:CURR_WS_ID, "
                                                       ":IN_PARENT_ID, :PL_ID, :GOOD_ID)"),
                                        {wsId(), id(b->ParentID), id(b->ID), id(b->Goods_ID)});
    if (given(price))
        b->origin_price = fiscal::moneyValue(price);
}

std::int64_t TfFRONT::addButtonLine(const TGoodsBtn& b, Money price, std::int64_t goodsId)
{
    // Copies, not the button's own values: the windows the new line opens (the table plan,
    // a count) may free the button meanwhile.
    const QString code = QString::number(b.ID), name = b.Goods_Name, parent = QString::number(b.ParentID);
    const QVariant countStep = b.GoodRoundTo, printSubdivision = b.print_subdivision_id, subdivision = b.subdivision_id,
                   roundTo = b.BRoundTo, table = b.BTableID;
    const int divisible = b.IsDivisible, salesControl = b.IsSalesControl;
    return AddCheckLine(code, name, countStep, printSubdivision, subdivision, roundTo, table, divisible, salesControl,
                        1.0, price, parent, goodsId);
}

std::int64_t TfFRONT::addLastButtonLine(Money price, std::int64_t goodsId)
{
    return FLastButtonClicked ? addButtonLine(*FLastButtonClicked, price, goodsId) : -1;
}

void TfFRONT::popupModelClick(QAction* item)
{
    if (!item || !FLastButtonClicked || !goodsButtons().contains(FLastButtonClicked))
        return;
    if (!commandAllowed())
        return;
    TGoodsBtn* b = FLastButtonClicked;
    refreshButtonPrice(b);
    commitWork();
    addLastButtonLine(b->origin_price, asId(item->data()));
}

void TfFRONT::popupCertificateClick(QAction* item)
{
    if (!item || !FLastButtonClicked || !goodsButtons().contains(FLastButtonClicked))
        return;
    if (!commandAllowed())
        return;
    const std::int64_t goods = FLastButtonClicked->Goods_ID;
    commitWork();
    QString barcode;
    if (!TfFRONT_BARCODE_INPUT::GetBarcode(msg("scancertificatebarcode"), barcode, false))
        return;
    barcode = barcode.trimmed();
    if (barcode.isEmpty())
        return;
    TUDBDialogs* dlg = MainDialogs();
    auto warn = [dlg](const char* key) {
        if (dlg)
            dlg->Warning(dlg->GetMessage(QString::fromLatin1(key)));
    };
    std::int64_t certificate = 0;
    Money price;
    TParams found;
    SqlSelectRow(QStringLiteral("select ID, NOMINAL, SALE_CHECK_DT_ID from DIC_CERTIFICATES where BARCODE = :BARCODE"),
                 {barcode}, found, workTransaction());
    if (!found.isEmpty() && given(found.value(0))) {
        if (given(found.value(2))) {
            warn("certalreadysaled");
            return;
        }
        certificate = asId(found.value(0));
        price = fiscal::moneyValue(found.value(1));
    } else {
        if (!HasFrontRight(QStringLiteral("CAN_CREATE_CERTIFICATES"))) {
            warn("cantfindandcreatecertificate");
            return;
        }
        const std::int64_t folder = asId(WsOption(QStringLiteral("DEF_GRP_CERTIFICATE")));
        if (folder == 0) {
            ShowErrorMessage(QStringLiteral("defcertgrpisnull"));
            return;
        }
        TParams nominal;
        SqlSelectRow(QStringLiteral("select NOMINAL, WRITE_OFF_TYPE_ID, DEFAULT_VALIDITY_PERIOD from "
                                    "DIC_CERTIFICATE_NOMINALS where ID = :ID"),
                     {item->data()}, nominal, workTransaction());
        double value = fiscal::moneyValue(nominal.value(0)).toDouble();
        if (HasFrontRight(QStringLiteral("CAN_SET_NEW_CERT_NOMINAL")) &&
            !ShowFrontNumPad(value, false, true, msg("askcertnominal"), 0))
            return;
        price = Money::fromDouble(value);
        if (value <= 0)
            return;
        certificate = GenID(QStringLiteral("GEN_DIC_CERTIFICATES_ID"), 1);
        try {
            SqlExecValue(QStringLiteral("execute procedure Z$DIC_CERTIFICATES_I(:ID, :GRP_ID, current_timestamp, :NOMINAL, "
                                        ":BARCODE, :WRITE_OFF_TYPE_ID, :VALIDITY_PERIOD, :CREATE_EMPL_ID)"),
                         {id(certificate), id(folder), fiscal::moneyParam(price), barcode, nominal.value(1),
                          nominal.value(2), employeeId()},
                         workTransaction());
            commitWork();
        } catch (const std::exception& e) {
            if (!NoCommit && m_ownTr && m_ownTr->isActive())
                m_ownTr->rollback();
            ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
            return;
        }
    }
    if (price.toDouble() <= 0)
        return;
    // Only a line that stays ties the certificate: a cancelled count, a missing modifier or
    // a cheque that may not change leave it unsold.
    const std::int64_t line = addLastButtonLine(price, goods);
    if (line <= 0 || !given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where ID = :ID"), {id(line)},
                                         workTransaction())))
        return;
    SqlExecValue(QStringLiteral("update DIC_CERTIFICATES set SALE_CHECK_DT_ID = :CHECK_DT_ID where ID = :ID"),
                 {id(line), id(certificate)}, workTransaction());
    commitWork();
    reloadLines(line);
}

// --- lines ---

std::int64_t TfFRONT::AddCheckLine(const QString& code, const QString& goodsName, const QVariant& countStep,
                                   QVariant printSubdivision, QVariant subdivision, const QVariant& billiardRounding,
                                   const QVariant& billiardFlag, int divisible, int salesControl, double count,
                                   Money price, const QString& priceGroup, std::int64_t goodsId)
{
    RestartAutoClose();
    bool created = false;
    if (!FrontCheck() || FrontCheck()->ID() <= 0) {
        btNew->trigger();
        created = true;
    }
    const std::int64_t cheque = FrontCheck() ? FrontCheck()->ID() : 0;
    if (cheque <= 0)
        return -1;
    fbsql::Transaction* tr = workTransaction();
    // What adding the line needs to know, in one look: whether the cheque may change, the
    // new line id, the print subdivision of the price-list row, the fitness pack the goods
    // is sold in, whether it is weighed or needs a modifier, whether the cheque has a timed
    // line already, and the display device of the price group.
    TParams look;
    SqlSelectRow(
        QStringLiteral(
            "select C.PREPRINT_TIME, C.PRINT_TIME, gen_id(GEN_JOR_CHECKS_DT_ID, 1), "
            "(select coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID) from DIC_PRICE_LIST PL left join "
            "DIC_PRICE_LIST_GRP PLG on PLG.ID = PL.GRP_ID where PL.ID = :CODE), "
            "(select first 1 FPD.PACK_DURATION from DIC_FT_PACK FP, DIC_FT_PACK_DT FPD, DIC_FT_PACK_GOODS FPG where "
            "FP.IS_ACTIVE = 1 and FP.ID = FPD.HD_ID and FPD.GOODS_ID = :NEW_GOOD_ID and FPD.ID = FPG.HD_ID), "
            "(select first 1 1 from DIC_GOODS where ID = :GOODS_ID and IS_WEIGHT = 1), "
            "iif(exists(select 1 from DIC_PRICE_LIST_GRP where ID = :GRP_ID and MODIFIER_MUST_BE_SPEC = 1) or "
            "exists(select 1 from DIC_PRICE_LIST where ID = :CODE2 and MODIFIER_MUST_BE_SPEC = 1), 1, 0), "
            "(select first 1 1 from JOR_CHECKS_DT where HD_ID = C.ID and B_TB_ID is not null), "
            "M.FP_DEVICE_ID, G.FISCAL_GROUP, F.FISCAL_TYPE "
            "from JOR_CHECKS C left join DIC_PRICE_LIST_GRP G on G.ID = :GRP_ID2 "
            "left join CFG_WS_CENTER_RESP_MERCHANTS M on M.CENTER_RESP_ID = G.CENTER_RESPONSIBLE_ID and M.WS_ID = :WS_ID "
            "left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where C.ID = :ID"),
        {code.toLongLong(), id(goodsId), id(goodsId), priceGroup.toLongLong(), code.toLongLong(), priceGroup.toLongLong(),
         wsId(), id(cheque)},
        look, tr);
    if (look.isEmpty())
        return -1;
    if ((given(look.value(0)) && !HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT"))) ||
        (given(look.value(1)) && !HasFrontRight(QStringLiteral("CAN_REFUSE_AFTER_PRINT"))))
        return -1;
    // Goods sold by table time: the table is chosen, one line per table and cheque.
    QVariant table;
    if (given(billiardFlag)) {
        if (created && given(look.value(7)))
            return -1;
        table = FrontUniversalSelect(QVariant(), QStringLiteral("select * from FRONT_GET_BTABLES(:PRICE_LIST_ID, :WS_ID)"),
                                     {code.toLongLong(), wsId()}, QStringLiteral("ID"), QStringLiteral("TABLE_SELECT"));
        if (!given(table))
            return -1;
        if (!created && given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where HD_ID = :HD_ID and "
                                                          "B_TB_ID = :TB_ID"),
                                           {id(cheque), table}, tr)))
            return -1;
    }
    const std::int64_t lineId = asId(look.value(2));
    double cnt = given(table) ? 1.0 : count;
    if (!given(table) && WsOptionInt(QStringLiteral("FRONT_ASK_CNT")) > 0) {
        if (!ShowFrontNumPad(cnt, false, true, {}, 3) || cnt <= 0)
            return -1;
        if (divisible != 1 && std::floor(cnt) != cnt) {
            ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
            return -1;
        }
    }
    if (!given(printSubdivision))
        printSubdivision = look.value(3);
    if (!given(subdivision))
        subdivision = printSubdivision;
    Money origin = salesControl == 1 ? Money() : price;
    Money unit = salesControl == 1 ? Money() : price;
    int fromReserv = 0;
    // Prepaid services count only for a client of the cheque other than the anonymous one:
    // without one (most presses) nothing is read.
    const std::int64_t client = FrontCheck()->ClientID();
    if (client > 0 && HasFrontRight(QStringLiteral("SALE_FROM_CLIENT_REST"))) {
        const double rest =
            SqlExecValue(QStringLiteral("select (select sum(S.CNT) from JOR_CLIENT_AVALIB_SERV S where S.CLIENT_ID = :CLIENT_ID "
                                        "and S.GOODS_ID = :GOODS_ID) from JOR_CHECKS C, GLOBAL_OPTIONS_GET O where C.ID = "
                                        ":ID and coalesce(C.IS_PRELIMINARY, 0) = 0 and :CLIENT_ID2 is distinct from O.DEF_CLIENT"),
                         {id(client), id(goodsId), id(cheque), id(client)}, tr)
                .toDouble();
        if (rest > 0)
            fromReserv = !HasFrontRight(QStringLiteral("NEW_SALE_FOR_CLIENT")) || AskSaleType(rest) ? 1 : 0;
    }
    if (fromReserv == 1) {
        origin = Money();
        unit = Money();
    }
    if (given(table))
        cnt = 0;
    else if (given(countStep) && countStep.toDouble() > 0)
        cnt = countStep.toDouble();
    // A fitness pack's goods is priced per period of the pack.
    const int packDuration = look.value(4).toInt();
    if (packDuration > 0) {
        origin = Money::fromDouble(origin.toDouble() / packDuration);
        unit = Money::fromDouble(unit.toDouble() / packDuration);
    }
    try {
        SqlExecValue(QStringLiteral("execute procedure z$jor_checks_dt_i_F(:user_id,  :workstation_id, :id, :hd_id, "
                                    ":goods_id, :cnt, :origin_price, :price, :subdivision_id, :print_subdivision_id, "
                                    ":price_group_id, :code, :IS_FROM_RESERV, :row_sum, :add_emp_id,  :B_TB_ID, "
                                    ":B_ROUND_TO)"),
                     {userId(), wsId(), id(lineId), id(cheque), id(goodsId), cnt, fiscal::moneyParam(origin),
                      fiscal::moneyParam(unit), subdivision, printSubdivision, priceGroup.toLongLong(), code.toLongLong(),
                      fromReserv, fiscal::moneyParam(Money::fromDouble(unit.toDouble() * cnt)), employeeId(), table,
                      billiardRounding},
                     tr);
    } catch (const std::exception& e) {
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        if (!NoCommit && m_ownTr && m_ownTr->isActive())
            m_ownTr->rollback();
        reloadLines(0);
        return -1;
    }
    showOnDisplay(look.value(8), look.value(9).toInt(), look.value(10).toInt(), goodsName, count, price);
    if (given(look.value(5)))
        devices::scales::ScaleSetPrice(origin.toDouble());
    bool handedOn = false;
    if (look.value(6).toInt() == 1) {
        handedOn = true;
        ChooseModifiers(lineId, priceGroup.toLongLong());
        tr = workTransaction();
        if (!given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT_MOD where DT_ID = :DT_ID"), {id(lineId)}, tr))) {
            ShowErrorMessage(QStringLiteral("needsetmodifier"));
            SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(lineId)}, tr);
        }
    }
    if (WsOptionInt(QStringLiteral("ASK_EXCISE_ADDING_GOOD")) != 0 &&
        given(SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT where ID = :ID"), {id(lineId)}, tr))) {
        handedOn = true;
        TfFRONT_EXCISES_EDITOR::EditExcises(tr, lineId);
    }
    // The face and the new line are read in the transaction that wrote the line, so none
    // is left open for the next press to end; the other lines stay as they were unless
    // the modifier choice or the excise editor had the line in hand.
    RefreshCheckButton(cheque, false);
    const bool appended = !handedOn && appendLine(lineId, tr);
    try {
        commitWork();
    } catch (...) {
        // Shown lines that were not stored would mislead: show what the database holds.
        if (!NoCommit && m_ownTr && m_ownTr->isActive())
            m_ownTr->rollback();
        reloadLines(0);
        throw;
    }
    if (!appended)
        reloadLines(lineId);
    // The customer display reads in a transaction of its own: it sees the line once stored.
    if (m_secondMonitor) {
        m_secondMonitor->RefreshCheck();
        if (m_secondMonitor->frCHECK_DT->qr()->isActive() && !m_secondMonitor->frCHECK_DT->qr()->isEmpty())
            m_secondMonitor->frCHECK_DT->qr()->last();
    }
    return lineId;
}

bool TfFRONT::AskSaleType(double available)
{
    TfASK_FOR_SALE_TYPE dlg(this);
    dlg.cnt = available;
    return dlg.exec() == TfASK_FOR_SALE_TYPE::mrFromRemainder;
}

bool TfFRONT::FindGoods(const QString& codeIn, int mode, TFoundGoods& found)
{
    const TWeightBarcode wb = ParseWeightBarcode(codeIn, WsOption(QStringLiteral("WEIGTH_BARCODE")).toString(),
                                                 WsOption(QStringLiteral("WEIGTH_BARCODE_MASK")).toString());
    found.count = wb.count;
    const QString code = wb.code;
    const QString proc = mode == 0 ? QStringLiteral("GET_FROM_PRICE_BY_BARCODE") : QStringLiteral("GET_FROM_PRICE_BY_NAME");
    const QString sql = QStringLiteral("select distinct * from ") + proc +
                        QStringLiteral("(:USER_ID, :WS_ID, :BARCODE, :ROOT_PRICE)\norder by GOODS_NAME");
    const TParams params{userId(), wsId(), code, id(asId(WsOption(QStringLiteral("PRICE_LIST_ID"))))};
    auto q = SqlOpenQuery(sql, params);
    q->fetchAll();
    if (q->isEmpty()) {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(mode == 0 ? QStringLiteral("goodsnotfound") : QStringLiteral("goodsnotfoundn"))
                             .replace(QLatin1String("%s"), code));
        return false;
    }
    q->first();
    if (q->recordCount() > 1) {
        const QVariant chosen = FrontUniversalSelect(QVariant(), sql, params, QStringLiteral("PRICE_LIST_ID"),
                                                     QStringLiteral("BY_BARCODE"));
        if (!given(chosen))
            return false;
        for (q->first(); !q->eof(); q->next())
            if (asId(q->value(QStringLiteral("PRICE_LIST_ID"))) == chosen.toLongLong())
                break;
        if (q->eof())
            return false;
    }
    found.goodsId = asId(q->value(QStringLiteral("GOODS_ID")));
    found.code = q->value(QStringLiteral("PRICE_LIST_ID")).toString();
    found.goodsName = q->value(QStringLiteral("GOODS_NAME")).toString();
    found.priceGroup = q->value(QStringLiteral("PRICE_LIST_GROUP_ID")).toString();
    found.price = fiscal::moneyValue(q->value(QStringLiteral("PRICE")));
    return true;
}

bool TfFRONT::FindAndAddGoods(const QString& code, int mode)
{
    TFoundGoods g;
    if (!FindGoods(code, mode, g))
        return false;
    TParams row;
    SqlSelectRow(QStringLiteral("select PLG.SUBDIVISION_ID, coalesce(PL.PRINT_SUBDIVISION_ID, PLG.PRINT_SUBDIVISION_ID), "
                                "PLG.IS_SALES_CONTROL from DIC_PRICE_LIST PL left join DIC_PRICE_LIST_GRP PLG on PLG.ID = "
                                "PL.GRP_ID where PL.ID = :ID"),
                 {g.code.toLongLong()}, row);
    subdivision_id = row.size() > 0 ? asId(row[0]) : 0;
    const QVariant print = row.size() > 1 ? row[1] : QVariant();
    const int salesControl = row.size() > 2 && given(row[2]) ? row[2].toInt() : -1;
    TParams goods;
    SqlSelectRow(QStringLiteral("select IS_DIVISIBLE, ROUND_TO from DIC_GOODS where ID = :ID"), {id(g.goodsId)}, goods);
    AddCheckLine(g.code, g.goodsName, goods.size() > 1 ? goods[1] : QVariant(), print,
                 row.size() > 0 ? row[0] : QVariant(), QVariant(), QVariant(), goods.size() > 0 ? goods[0].toInt() : 0,
                 salesControl, g.count, g.price, g.priceGroup, g.goodsId);
    return true;
}

void TfFRONT::OnScannerData(TBComPort& port, const QByteArray& bytes)
{
    QString code;
    if (!sUID.feed(bytes, port.Tag, code))
        return;
    if (!CanChangeCheck())
        return;
    FindAndAddGoods(code, 0);
}

void TfFRONT::acFindEnterExecute()
{
    tKeyBufferClear->stop();
    if (!CanChangeCheck()) {
        KeyBuff.clear();
        return;
    }
    const QString code = KeyBuff;
    KeyBuff.clear();
    if (code.isEmpty())
        return;
    // A control barcode names a line whose price is read again.
    const QString mask = WsOption(QStringLiteral("CONTROL_BARCODE_MASK")).toString();
    if (!mask.isEmpty()) {
        const QString line = RegExFirstMatch(code, mask);
        if (!line.isEmpty()) {
            RepriceByControlBarcode(line);
            return;
        }
    }
    FindAndAddGoods(code, 0);
}

void TfFRONT::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!text.isEmpty() && text[0].isPrint()) {
        tKeyBufferClear->stop();
        KeyBuff = KeyBuff.right(29) + text;
        tKeyBufferClear->start();
        return;
    }
    TfFRONT_TEMPLATE::keyPressEvent(event);
}

void TfFRONT::btDelExecute()
{
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (!m_lines || m_lines->isEmpty()) {
        if (CallType != TCallType::ctCallCenter && CallType != TCallType::ctHotel)
            btDelCheck->trigger();
        return;
    }
    const std::int64_t line = asId(m_lines->value(QStringLiteral("ID")));
    const std::int64_t goods = asId(m_lines->value(QStringLiteral("GOODS_ID")));
    if (given(m_lines->value(QStringLiteral("ORDER_TIME"))))
        return;
    if (goods == FrontServiceGoodsID() && !btService->isVisible())
        return;
    if (!HasFrontRight(QStringLiteral("CAN_DEL_RECORD")))
        return;
    fbsql::Transaction* tr = workTransaction();
    try {
        if (goods == FrontServiceGoodsID() && goods > 0)
            SqlExecValue(QStringLiteral("delete from JOR_CHECKS_DT where HD_ID = :HD and GOODS_ID = :GOODS_ID"),
                         {id(FrontCheck()->ID()), id(goods)}, tr);
        else
            SqlExecValue(QStringLiteral("execute procedure z$DEL_SIMPLE('JOR_CHECKS_DT', :old_id)"), {id(line)}, tr);
        commitWork();
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        if (!NoCommit && m_ownTr && m_ownTr->isActive())
            m_ownTr->rollback();
    }
    reloadLines(0);
    RefreshCheckButton(FrontCheck()->ID());
}

void TfFRONT::ShowGoodsOnDisplay(const QString& name, double count, Money price, std::int64_t priceGroupId)
{
    // The device of the group's centre on this workstation, its type and the group's tax
    // group in one row.
    TParams row;
    SqlSelectRow(QStringLiteral("select M.FP_DEVICE_ID, PLG.FISCAL_GROUP, F.FISCAL_TYPE from DIC_PRICE_LIST_GRP PLG "
                                "left join CFG_WS_CENTER_RESP_MERCHANTS M on M.CENTER_RESP_ID = PLG.CENTER_RESPONSIBLE_ID "
                                "and M.WS_ID = :WS_ID left join CFG_FISCALS F on F.ID = M.FP_DEVICE_ID where PLG.ID = :GRP_ID"),
                 {wsId(), id(priceGroupId)}, row);
    showOnDisplay(row.value(0), row.value(1).toInt(), row.value(2).toInt(), name, count, price);
}

void TfFRONT::showOnDisplay(const QVariant& device, int fiscalGroup, int type, const QString& name, double count,
                            Money price)
{
    if (!given(device) || fiscalGroup == 0)
        return;
    const double total =
        SqlExecValue(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :HD_ID and REFUSE_TIME is null"),
                     {id(FrontCheck() ? FrontCheck()->ID() : 0)}, workTransaction())
            .toDouble();
    fiscal::FiscalIndicate(GoodsDisplayText(type, name, count, price.toDouble(), total, msg("checksum")), nullptr,
                           device.toLongLong());
}

// --- the one instance ---

TfFRONT* OrderScreen()
{
    if (!g_orderScreen)
        g_orderScreen = new TfFRONT(nullptr);
    return g_orderScreen;
}

TfFRONT* ExistingOrderScreen() { return g_orderScreen; }

void FreeOrderScreen()
{
    delete g_orderScreen;
    g_orderScreen = nullptr;
}

void InstallOrderScreen()
{
    // A screen someone registered before (a host of its own, a test) stays.
    if (screenWindow(TScreen::Front))
        return;
    setScreenWindow(TScreen::Front, [](QWidget*) {
        TfFRONT* screen = OrderScreen();
        screen->CallType = TCallType::ctFront;
        return screen->exec();
    });
}

}  // namespace tarvik
