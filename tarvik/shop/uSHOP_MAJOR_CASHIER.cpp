// The senior-cashier window: its controls and actions, the sold cheque found by number,
// its information, the reprint and the steps another user may authorise.
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/uCALC.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/forms/touch_calc.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_acting_user.h"
#include "tarvik/shop/uSHOP_SUPPLIER_REQUEST_EDITOR.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace {

// Ids are 64-bit; naming qlonglong as the stored type keeps the bound parameter 64 bits wide.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }

// The size is given in pixels, not points, so the window's fixed layout does not change with the
// screen's font resolution.
QLabel* label(QWidget* owner, const char* name, const QString& text, int pixels, bool bold)
{
    auto* l = new QLabel(text, owner);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    return l;
}

// A push button that stands for an action. Its object name is the action's with the first two
// letters replaced: acReturn gives btReturn. It takes no focus, so a click leaves the keyboard
// where it was, in the search editor or on the lines.
QPushButton* button(QWidget* owner, QAction* action, const QString& text)
{
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    b->setMinimumHeight(52);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
    auto sync = [b, action] {
        b->setEnabled(action->isEnabled());
        b->setVisible(action->isVisible());
    };
    // QAction::changed reports later changes, hence the one direct call of sync below for the
    // state the action has now. From then on, code enables or hides the action and the button
    // follows. With b as the context the connection ends together with the button.
    QObject::connect(action, &QAction::changed, b, sync);
    sync();
    return b;
}

// The key as it is shown after a button's caption: F8 gives " (F8)", an action without a key adds
// nothing.
QString shortcutSuffix(const QKeySequence& key)
{
    return key.isEmpty() ? QString() : QStringLiteral(" (") + key.toString(QKeySequence::NativeText) + u')';
}

// A null IS_ADMIN reads as 0 and therefore counts as no administrator.
bool isAdministrator(std::int64_t user)
{
    return SqlExecValue(QStringLiteral("select IS_ADMIN from SEC_USERS where ID = :ID"), {id(user)}).toInt() == 1;
}

} // namespace

// The device and print steps are set here as replaceable functions. They capture the window and
// not its values, so the work transaction, the sums and the cheque id are those of the moment of
// the call. The work transaction itself does not exist before FormCreate.
TfSHOP_MAJOR_CASHIER::TfSHOP_MAJOR_CASHIER(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fSHOP_MAJOR_CASHIER"));
    buildWindow();
    terminalReturn = [this](std::int64_t sold, std::int64_t ret, Money card) {
        return terminals::TBankTerminal::Return(sold, ret, card, trRestoran, work());
    };
    fiscalReturn = [this](std::uint8_t payType, std::int64_t ret) {
        return fiscal::FiscalReturnCheck(payType, work(), ret, FCurrentCheck_SUM, FCurrentCheck_BonusSum,
                                         FCurrentCheck_ID);
    };
    printReturnDocument = [this](std::int64_t ret) { return TUCustomRepExec::___PrintCheck(ret, 7, work(), false); };
}

// Left to Qt, the frame would be deleted as a child widget by the QWidget destructor, which runs
// after the members of this class, m_work among them, are destroyed.
TfSHOP_MAJOR_CASHIER::~TfSHOP_MAJOR_CASHIER()
{
    // The lines frame reads in the work transaction: it goes first.
    delete frCHECKS_DT;
    frCHECKS_DT = nullptr;
}

// Builds the controls and actions without reading the database; FormCreate connects the lines to
// their transaction afterwards. The actions have to exist before the buttons, because a button
// takes its name, key text and state from its action.
void TfSHOP_MAJOR_CASHIER::buildWindow()
{
    resize(1024, 720);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lEmployeeName_NTR = label(this, "lEmployeeName_NTR", QStringLiteral("___"), 20, true);
    lTIME_NTR = label(this, "lTIME_NTR", QString(), 20, true);
    top->addWidget(lEmployeeName_NTR, 1);
    top->addWidget(lTIME_NTR);
    root->addLayout(top);

    auto* search = new QHBoxLayout;
    search->addWidget(label(this, "lSearch", QStringLiteral("Cheque number"), 18, false));
    edSearch = new TUEdit(this);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    QFont sf = edSearch->font();
    sf.setPixelSize(32);
    edSearch->setFont(sf);
    search->addWidget(edSearch, 1);
    root->addLayout(search);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("gbCheckInfo"));
    auto* grid = new QGridLayout(info);
    int row = 0;
    // Puts a caption into the given column of the current row and its value label into the next
    // one, and stores that label in the member passed by reference. The row is captured by
    // reference too, so each ++row below moves the following pairs down.
    auto addInfo = [&](const char* captionName, const char* caption, QLabel*& value, const char* valueName, int column) {
        grid->addWidget(label(info, captionName, QString::fromUtf8(caption), 15, false), row, column);
        value = label(info, valueName, QString(), 17, true);
        grid->addWidget(value, row, column + 1);
    };
    addInfo("lNumCheck", "Cheque", lNUM_CHECK_NTR, "lNUM_CHECK_NTR", 0);
    addInfo("lDateCheck", "Date", lDATE_CHECK_NTR, "lDATE_CHECK_NTR", 2);
    ++row;
    addInfo("lSum", "Sum", lSUM_NTR, "lSUM_NTR", 0);
    addInfo("lPrintTime", "Printed", lPrint_time_NTR, "lPrint_time_NTR", 2);
    ++row;
    addInfo("lCheckEmpl", "Cashier", lCHECK_EMPL_NTR, "lCHECK_EMPL_NTR", 0);
    addInfo("lSubdiv", "Subdivision", lSubdiv_NTR, "lSubdiv_NTR", 2);
    ++row;
    lUserLabel3_NTR = label(info, "lUserLabel3_NTR", QString(), 14, false);
    lUserLabel4_NTR = label(info, "lUserLabel4_NTR", QString(), 14, false);
    grid->addWidget(lUserLabel3_NTR, row, 0, 1, 2);
    grid->addWidget(lUserLabel4_NTR, row++, 2, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    left->addWidget(info);

    frCHECKS_DT = new uGeoGrid::TfrGrid(this);
    frCHECKS_DT->setObjectName(QStringLiteral("frCHECKS_DT"));
    left->addWidget(frCHECKS_DT, 1);

    auto* returnRow = new QHBoxLayout;
    chbIsFiscal = new QCheckBox(QStringLiteral("Fiscal"), this);
    chbIsFiscal->setObjectName(QStringLiteral("chbIsFiscal"));
    cbRound = new QCheckBox(QStringLiteral("Rounded"), this);
    cbRound->setObjectName(QStringLiteral("cbRound"));
    returnRow->addWidget(chbIsFiscal);
    returnRow->addWidget(cbRound);
    returnRow->addStretch(1);
    returnRow->addWidget(label(this, "lRetSumm", QStringLiteral("To return"), 20, false));
    lRetSummVal_NTR = label(this, "lRetSummVal_NTR", QStringLiteral("0.00"), 32, true);
    returnRow->addWidget(lRetSummVal_NTR);
    left->addLayout(returnRow);
    middle->addLayout(left, 1);

    // Creates a form action under the given name and key, stores it in the member passed by
    // reference and runs the function when it is triggered. An empty key leaves the action to its
    // button or to a signal.
    auto action = [this](QAction*& a, const char* name, const QKeySequence& key, std::function<void()> run) {
        a = addFormAction(QString::fromLatin1(name), key);
        connect(a, &QAction::triggered, this, [run = std::move(run)] { run(); });
    };
    action(acFindCheck, "acFindCheck", {}, [this] { FindCheck(); });
    action(acReturn, "acReturn", QKeySequence(Qt::Key_F8), [this] { acReturnExecute(); });
    action(acEditRerturn, "acEditRerturn", QKeySequence(Qt::Key_F2), [this] { EditReturnCount(); });
    action(acDeleteRecordReturn, "acDeleteRecordReturn", QKeySequence(Qt::Key_Delete), [this] { DeleteReturnLine(); });
    action(acEditDetailExcises, "acEditDetailExcises", {}, [this] { EditLineExcises(); });
    action(acReprint, "acReprint", {}, [this] { acReprintExecute(); });
    // The front's shifts, cash and report windows are the front manager's: offered where
    // the program has them.
    action(acShifts, "acShifts", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
        if (frontWindows().showFrontShifts)
            frontWindows().showFrontShifts();
        afterCalledWindow();
    });
    // The right is asked for at the moment of use, and no other user can authorise this step. The
    // refresh after it runs whether or not the cash window was opened.
    action(acCash, "acCash", QKeySequence(Qt::Key_F3), [this] {
        if (frontWindows().showFrontCash && HasFrontRight(QStringLiteral("CAN_CASH_DOCS")))
            frontWindows().showFrontCash();
        afterCalledWindow();
    });
    action(acFPinters, "acFPinters", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (frontWindows().showFiscalOperations && HasFrontRight(QStringLiteral("IS_FISCAL_OPERATOR")))
            frontWindows().showFiscalOperations(this);
        afterCalledWindow();
    });
    action(acReports, "acReports", QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (frontWindows().showFrontReports)
            frontWindows().showFrontReports();
        afterCalledWindow();
    });
    action(acPayTerminals, "acPayTerminals", {}, [this] {
        if (frontWindows().showPayTerminals)
            frontWindows().showPayTerminals(this);
    });
    for (QAction* a : {acShifts, acCash, acFPinters, acReports, acPayTerminals})
        a->setEnabled(false);
    // The other windows of the front, where this program has them.
    acShifts->setEnabled(static_cast<bool>(frontWindows().showFrontShifts));
    acCash->setEnabled(static_cast<bool>(frontWindows().showFrontCash));
    acReports->setEnabled(static_cast<bool>(frontWindows().showFrontReports));
    acFPinters->setEnabled(static_cast<bool>(frontWindows().showFiscalOperations));
    acPayTerminals->setEnabled(static_cast<bool>(frontWindows().showPayTerminals));
    action(acCalc, "acCalc", {}, [] { ShowCalculatorWindow(-2, 2); });
    action(acEditSupplReq, "acEditSupplReq", {}, [this] { acEditSupplReqExecute(); });
    // The ways out differ in the dialog result: mrOk for the back office, mrCancel for the
    // cashier's screen and mrClose from acCloseExecute. The right is tested here again, although
    // FormShow already enables the action by it.
    action(acBack, "acBack", QKeySequence(Qt::CTRL | Qt::Key_B), [this] {
        if (!HasFrontRight(QStringLiteral("IS_BACK_ALLOW")))
            return;
        FreeCalculatorWindow();
        done(mrOk);
    });
    action(acCashier, "acCashier", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { done(mrCancel); });
    // Delete is also an editing key, so it is bound to the focus being within the action's own
    // widget instead of the default window-wide context.
    acDeleteRecordReturn->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    // The buttons stand in two columns, so that the window fits a 768-pixel screen.
    auto* side = new QVBoxLayout;
    auto* pairs = new QGridLayout;
    side->addLayout(pairs);
    // The order of this list is the order on the screen, filled row by row: entry 2 goes to row 1,
    // column 0, and the last of the thirteen, entry 12, to row 6, column 0.
    const std::pair<QAction*, const char*> buttons[] = {
        {acReturn, "Return"},          {acEditRerturn, "Count to return"}, {acDeleteRecordReturn, "Not returned"},
        {acEditDetailExcises, "Excise stamps"}, {acReprint, "Reprint"},   {acEditSupplReq, "Supplier request"},
        {acShifts, "Shifts"},          {acCash, "Cash"},                  {acFPinters, "Fiscal printers"},
        {acReports, "Reports"},        {acPayTerminals, "Terminals"},     {acCalc, "Calculator"},
        {acCashier, "Cashier"}};
    int placed = 0;
    for (const auto& [a, text] : buttons) {
        pairs->addWidget(button(this, a, QString::fromUtf8(text) + shortcutSuffix(a->shortcut())), placed / 2,
                         placed % 2);
        ++placed;
    }
    side->addStretch(1);
    bbBackOffice = button(this, acBack, QStringLiteral("Back office") + shortcutSuffix(acBack->shortcut()));
    // The helper has named this button btBack after its action; the name is replaced here, so a
    // lookup by object name must use bbBackOffice.
    bbBackOffice->setObjectName(QStringLiteral("bbBackOffice"));
    side->addWidget(bbBackOffice);
    auto* closeButton = new QPushButton(QStringLiteral("Close (Esc)"), this);
    closeButton->setObjectName(QStringLiteral("btClose"));
    closeButton->setMinimumHeight(52);
    closeButton->setFocusPolicy(Qt::NoFocus);
    connect(closeButton, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    side->addWidget(closeButton);
    middle->addLayout(side);
    root->addLayout(middle, 1);

    // Enter in the search editor is what starts the search: acFindCheck has neither a key nor a
    // button in this window.
    connect(edSearch, &QLineEdit::returnPressed, acFindCheck, &QAction::trigger);
    // clicked is sent for the user's own clicks, not for setChecked, so code can set the box
    // without starting cbRoundClick.
    connect(cbRound, &QCheckBox::clicked, this, [this] { cbRoundClick(); });
    edSearch->installEventFilter(this);

    // The clock is created stopped; FormCreate starts it after showing the first time. It shows
    // the server's time, not the workstation's.
    tFrontTime = new QTimer(this);
    tFrontTime->setInterval(1000);
    connect(tFrontTime, &QTimer::timeout, this,
            [this] { lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss"))); });
    setActiveControl(edSearch);
}

// On a touch screen a press on the search editor opens the pad five pixels below it. The press is
// not consumed here: it goes on to the base filter, so the editor can still take the focus and
// place its cursor.
bool TfSHOP_MAJOR_CASHIER::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edSearch && event->type() == QEvent::MouseButtonPress && IsTouchScreen) {
        const QPoint below = edSearch->mapToGlobal(QPoint(0, edSearch->height() + 5));
        TfTouchCalc::ShowTouchCalc(edSearch, below.x(), below.y(), true, true, false, true);
    }
    return TfTemplFrontEx::eventFilter(watched, event);
}

void TfSHOP_MAJOR_CASHIER::FormCreate()
{
    // The shop type is the default. CreateReturnByCheck replaces it after ensureCreated, so what
    // runs in here works with the shop type, while FormShow sees the final one.
    FReturnCallType = TReturnCallType::ctShopRet;
    TfTemplFrontEx::FormCreate();
    FCurrentCheck_ID = -1;
    FCurrentCheck_NUM.clear();
    FCurrentCheck_DATE = QDateTime();
    FCurrentCheck_SUM = Money();
    FCurrentCheck_BonusSum = Money();
    FCurrentCheck_EMPL_ID = -1;
    FReturnCheckID = QVariant();
    setWindowState(Qt::WindowMaximized);

    // The lines are read and written in one transaction that the window owns, with automatic
    // commit off. Counts typed into the lines therefore stay open together with the return being
    // prepared, and one rollback takes back whatever was not committed.
    m_work = CreateMainWriteTransaction();
    setWorkTransaction(m_work.get());
    frCHECKS_DT->setTr(m_work.get());
    frCHECKS_DT->setTru(m_work.get());
    frCHECKS_DT->setAutoCommit(false);
    frCHECKS_DT->setCaptionVisible(false);
    frCHECKS_DT->setToolBarVisible(false);
    for (QAction* a : {frCHECKS_DT->acAdd, frCHECKS_DT->acCopy})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    // The frame's own Edit and Delete are the return's: a count to return, or none.
    if (frCHECKS_DT->acEdit) {
        // A null receiver drops every connection of the signal, the frame's own handler included;
        // otherwise its editing would run beside the return's. The frame's key is cleared as well,
        // because Qt triggers neither of two active actions that share a key. F2 belongs to
        // acEditRerturn.
        disconnect(frCHECKS_DT->acEdit, &QAction::triggered, nullptr, nullptr);
        connect(frCHECKS_DT->acEdit, &QAction::triggered, this, [this] { EditReturnCount(); });
        frCHECKS_DT->acEdit->setShortcut(QKeySequence());
    }
    if (frCHECKS_DT->acDel) {
        disconnect(frCHECKS_DT->acDel, &QAction::triggered, nullptr, nullptr);
        connect(frCHECKS_DT->acDel, &QAction::triggered, this, [this] { DeleteReturnLine(); });
        frCHECKS_DT->acDel->setShortcut(QKeySequence());
    }
    // Reads a statement of the lines frame stored in SYS_SQL: type 1 serves below as the select
    // and type 3 as the update. Each is loaded just when the frame has no text of its own, so a
    // statement set earlier stays.
    auto stored = [](int type) {
        return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fSHOP_MAJOR_CASHIER' and "
                                           "QUERY_NAME = 'frCHECKS_DT' and SQL_TYPE = :T"),
                            {type})
            .toString();
    };
    if (frCHECKS_DT->qr() && frCHECKS_DT->qr()->sql().isEmpty())
        frCHECKS_DT->qr()->setSql(stored(1));
    if (frCHECKS_DT->upd().modifySql().isEmpty())
        frCHECKS_DT->upd().setModifySql(stored(3));
    // The parameters are bound at each opening from the window's current state. To show another
    // cheque or return it is enough to change the ids and then close and reopen the lines, which
    // refreshLines does.
    frCHECKS_DT->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("HD_ID"), id(FCurrentCheck_ID));
        q.setParam(QStringLiteral("RETURN_CHECK_ID"), FReturnCheckID);
    };
    frCHECKS_DT->AfterOpen = [this](dataset::Query& q) {
        showOnlyFields(frCHECKS_DT->GridDB(), q,
                       {{"GOODS_NAME", "Goods", 24},
                        {"CNT", "Sold", 7},
                        {"PRICE", "Price", 8},
                        {"SUM_", "Sum", 11},
                        {"RETURNED_CNT", "Returned", 8},
                        {"WANT_RETURN", "To return", 8}});
        // All lines at once: the end of the work transaction never cuts the list short.
        q.fetchAll();
        // Stamps belong to a line, so the action is off while the list is empty. The count is
        // taken after fetchAll, when it covers the whole list.
        acEditDetailExcises->setEnabled(q.recordCount() > 0);
    };
    // Colours a row by its return state. Sold 2 and returned 2 is red, nothing being left to
    // return; sold 3, returned 1 and 1 wanted is green. Red is tested first and so wins over a
    // wanted count. A null RETURNED_CNT cannot give red. Rows without a state keep the grey
    // striping.
    frCHECKS_DT->GridOnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& index) {
        const bool selected = o.state & QStyle::State_Selected;
        if (index.row() % 2 == 1 && !selected)
            o.backgroundBrush = QColor(0xDD, 0xDD, 0xDD);
        dataset::Query* q = frCHECKS_DT->qr();
        // The view may ask for a row that the query no longer holds, so the cells are not read
        // beyond its row count.
        if (!q || index.row() >= q->rowCount())
            return;
        auto cell = [&](const char* name) {
            // A field missing from the select gives an empty value instead of a read at index -1,
            // so a changed stored statement costs the colour and not the painting.
            const int field = q->fieldIndex(QString::fromLatin1(name));
            return field < 0 ? QVariant() : q->cellValue(index.row(), field);
        };
        const QVariant returned = cell("RETURNED_CNT");
        QColor paint;
        if (!returned.isNull() && cell("CNT").toDouble() <= returned.toDouble())
            paint = QColor(0xFF, 0x00, 0x00);
        else if (cell("WANT_RETURN").toDouble() > 0)
            paint = QColor(0x00, 0x80, 0x00);
        if (paint.isValid()) {
            o.backgroundBrush = paint;
            o.palette.setColor(QPalette::Text, Qt::white);
            o.palette.setColor(QPalette::HighlightedText, Qt::white);
        }
    };
    if (frCHECKS_DT->GridDB())
        frCHECKS_DT->GridDB()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    frCHECKS_DT->Open();

    lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss")));
    tFrontTime->start();
    const QVariant employee = CurrentSession().EmployeeID();
    // A session without an employee becomes -1 here, and the name falls back to the placeholder
    // "___".
    Employee_id = employee.isNull() ? -1 : employee.toLongLong();
    const QVariant name =
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :EMPLOYEE_ID"), {id(Employee_id)});
    lEmployeeName_NTR->setText(name.isNull() ? QStringLiteral("___") : name.toString());
    CAN_RETURN_CHECK = HasShopRight(QStringLiteral("CAN_RETURN_CHECK"));
    ASC_IF_NO_PRIVELEGES = HasShopRight(QStringLiteral("ASC_IF_NO_PRIVELEGES"));
    // A cashier without the right still gets the action when another user may be asked to
    // authorise it, so an enabled action does not mean that this cashier holds the right.
    acReturn->setEnabled(CAN_RETURN_CHECK || ASC_IF_NO_PRIVELEGES);
    // This is the starting state from the workstation's option; FindCheck replaces it with what
    // the lines of the searched cheque say.
    chbIsFiscal->setChecked(WsOptionInt(QStringLiteral("F_USE_DEFAULT")) == 1);
    IsTouchScreen = WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1;
}

void TfSHOP_MAJOR_CASHIER::LoadFonts()
{
    // The restaurant front keeps its own look; only the shop takes the workstation fonts.
    if (FReturnCallType == TReturnCallType::ctShopRet)
        TfTemplFrontEx::LoadFonts();
}

// Runs when the window is shown and starts it without a cheque or a return. It depends on
// FReturnCallType, which therefore has to be final before exec: the row height, the way to the
// back office and the reprint are offered for the shop type alone.
void TfSHOP_MAJOR_CASHIER::FormShow()
{
    TfTemplFrontEx::FormShow();
    const bool shop = FReturnCallType == TReturnCallType::ctShopRet;
    if (shop) {
        // An option of 0 or less keeps the grid's own row height.
        const int height = WsOptionInt(QStringLiteral("FRONT_GRID_ROW_HEIGHT"));
        if (height > 0 && frCHECKS_DT->GridDB())
            frCHECKS_DT->GridDB()->verticalHeader()->setDefaultSectionSize(height);
    }
    const bool back = shop && HasFrontRight(QStringLiteral("IS_BACK_ALLOW"));
    acBack->setEnabled(back);
    acBack->setVisible(back);
    FReturnCheckID = QVariant();
    FCurrentCheck_ID = -1;
    refreshLines();
    acReprint->setVisible(shop);
    acReprint->setEnabled(shop);
    RecreateCalculatorWindow();
    edSearch->setFocus();
}

// Hiding and closing both drop the return. When both happen, the second call finds no active
// transaction and changes nothing.
void TfSHOP_MAJOR_CASHIER::FormHide()
{
    TfTemplFrontEx::FormHide();
    DropReturnCheck();
}

void TfSHOP_MAJOR_CASHIER::FormClose()
{
    TfTemplFrontEx::FormClose();
    DropReturnCheck();
}

// Leaves with the cheque forgotten and the unfinished return rolled back before the dialog ends,
// so no open transaction is carried out of the window.
void TfSHOP_MAJOR_CASHIER::acCloseExecute()
{
    FreeCalculatorWindow();
    FCurrentCheck_ID = -1;
    DropReturnCheck();
    done(mrClose);
}

// Gives up the return in progress: a rollback of the work transaction, then no return id. What was
// already committed stays. The test of m_work covers a call made before FormCreate has created it.
void TfSHOP_MAJOR_CASHIER::DropReturnCheck()
{
    if (m_work && m_work->isActive())
        m_work->rollback();
    FReturnCheckID = QVariant();
}

// Closing and opening again, rather than rereading, makes BeforeOpen bind the current cheque and
// return ids. Change those ids before the call, not after it.
void TfSHOP_MAJOR_CASHIER::refreshLines()
{
    if (!frCHECKS_DT->qr())
        return;
    frCHECKS_DT->Close();
    frCHECKS_DT->Open();
}

// Another window may have changed the data, so the cheque is let go and has to be searched for
// again. Steps that test the id, such as the reprint, do nothing until then.
void TfSHOP_MAJOR_CASHIER::afterCalledWindow()
{
    FCurrentCheck_ID = -1;
    refreshLines();
}

// Rolls the work transaction back before the fields are reset, so that the lines are reopened in a
// new state and not over half-made changes. ShowCheckInfo comes last because it paints from the
// fields cleared here. FormCreate must have run, since m_work is used without a test.
void TfSHOP_MAJOR_CASHIER::ClearCurrentCheck()
{
    if (m_work->isActive())
        m_work->rollback();
    FCurrentCheck_ID = -1;
    FCurrentCheck_NUM.clear();
    FCurrentCheck_SUM = Money();
    FCurrentCheck_BonusSum = Money();
    FCurrentCheck_DATE = QDateTime();
    FCurrentCheck_EMPL_ID = -1;
    FReturnCheckID = QVariant();
    DropReturnCheck();
    refreshLines();
    ShowCheckInfo();
}

// Starts from a cleared window, so a failed search leaves no data of the previous cheque behind
// and gives up its unfinished return. The text is read before the editor is emptied for the next
// number.
void TfSHOP_MAJOR_CASHIER::FindCheck()
{
    ClearCurrentCheck();
    TParams row;
    // A number may occur more than once, so the newest cheque by DATE_TIME is taken. The sum
    // leaves out lines with a REFUSE_TIME: 10.00, a refused 5.00 and 2.50 give 12.50. With no line
    // left the sum is null and is read as 0.
    SqlSelectRow(QStringLiteral("select first 1 JC.ID, JC.NUM, JC.DATE_TIME, JC.EMPLOYEE_ID, (select sum(JD.SUM_) from "
                                "JOR_CHECKS_DT JD where JD.HD_ID = JC.ID and JD.REFUSE_TIME is null) from JOR_CHECKS JC "
                                "where JC.NUM = :NUM order by JC.DATE_TIME desc"),
                 {edSearch->text().trimmed()}, row);
    if (!row.value(0).isNull()) {
        FCurrentCheck_ID = row.value(0).toLongLong();
        FCurrentCheck_NUM = row.value(1).toString();
        FCurrentCheck_DATE = row.value(2).toDateTime();
        FCurrentCheck_EMPL_ID = row.value(3).isNull() ? -1 : row.value(3).toLongLong();
        FCurrentCheck_SUM = Money::fromDouble(row.value(4).toDouble());
        FCurrentCheck_BonusSum = GetChequeBonusPaidSum(FCurrentCheck_ID);
    }
    // The id is set by now, which the reopening needs. The same order holds for ShowCheckInfo
    // below.
    refreshLines();
    edSearch->clear();
    ShowCheckInfo();
    // With a cheque found the keyboard goes to its lines, where F2 and Delete act on the current
    // one. Without one the focus stays where it was, ready for another number.
    if (FCurrentCheck_ID > 0 && frCHECKS_DT->GridDB())
        frCHECKS_DT->GridDB()->setFocus();
    // ShowCheckInfo fills neither this label nor the fiscal box, so both are set here after it.
    lSubdiv_NTR->setText(SqlExecValue(QStringLiteral("select DS.NAME from DIC_SUBDIVISION DS, JOR_CHECKS JC where JC.ID "
                                                     "= :ID and DS.ID = JC.SUBDIVISION_ID"),
                                      {id(FCurrentCheck_ID)})
                             .toString());
    // The query gives 1 when at least one line that is not refused has IS_NONAME = 1, and no row
    // otherwise. One such line is enough to tick the box for the whole cheque; a null result
    // clears it.
    chbIsFiscal->setChecked(!SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS_DT JCD where JCD.HD_ID = "
                                                         ":HD_ID and (JCD.REFUSE_TIME is null) and (JCD.IS_NONAME = 1)"),
                                          {id(FCurrentCheck_ID)}, work())
                                 .isNull());
}

// Paints the information panel from the FCurrentCheck_ fields, with or without a cheque. The print
// time is read afresh, because the search does not fetch it. Without a cheque the sum is left
// blank and not shown as 0.00, which could pass for a real total.
void TfSHOP_MAJOR_CASHIER::ShowCheckInfo()
{
    const bool found = FCurrentCheck_ID > 0;
    const QVariant printed =
        SqlExecValue(QStringLiteral("select PRINT_TIME from JOR_CHECKS where ID = :ID"), {id(FCurrentCheck_ID)});
    FCurrentCheck_PRINT_TIME = printed.isNull() ? QDateTime() : printed.toDateTime();
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm");
    lPrint_time_NTR->setText(printed.isNull() ? QString() : FCurrentCheck_PRINT_TIME.toString(format));
    lNUM_CHECK_NTR->setText(FCurrentCheck_NUM);
    lDATE_CHECK_NTR->setText(FCurrentCheck_DATE.isValid() ? FCurrentCheck_DATE.toString(format) : QString());
    lSUM_NTR->setText(found ? QString::number(FCurrentCheck_SUM.toDouble(), 'f', 2) : QString());
    lCHECK_EMPL_NTR->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :EID"), {id(FCurrentCheck_EMPL_ID)})
            .toString());
    // The two label procedures are also called when no cheque is shown, and then receive -1 as
    // CHECK_ID.
    const TParams args{id(FCurrentCheck_ID), id(CurrentSession().WSID()), id(CurrentSession().UserID())};
    lUserLabel3_NTR->setText(
        SqlExecValue(QStringLiteral("select TEXT from SHOP_USER_LABEL_TEXT3_GET(:CHECK_ID, :WS_ID, :USER_ID)"), args)
            .toString());
    lUserLabel4_NTR->setText(
        SqlExecValue(QStringLiteral("select TEXT from SHOP_USER_LABEL_TEXT4_GET(:CHECK_ID, :WS_ID, :USER_ID)"), args)
            .toString());
    RefreshReturnSum();
}

// Two answers come back. False means that nobody authorised; true means that somebody did, and
// hasRight then says whether that user may do it. A caller has to test both. An administrator
// passes without a look at the single right.
bool TfSHOP_MAJOR_CASHIER::AskRightOfOtherUser(const QString& key, bool& hasRight)
{
    hasRight = false;
    std::int64_t otherUser = 0, otherEmployee = 0;
    if (!AuthoriseActingUser(otherUser, otherEmployee) || otherUser <= 0)
        return false;
    hasRight = isAdministrator(otherUser);
    if (!hasRight) {
        // HasShopRight asks for the user of the session, so the other user is put in for this one
        // question. The object ends with the block, and the step itself then runs under the
        // cashier.
        TShopActingUser acting(otherUser, otherEmployee);
        hasRight = HasShopRight(key);
    }
    return true;
}

void TfSHOP_MAJOR_CASHIER::acReprintExecute()
{
    if (FCurrentCheck_ID <= 0)
        return;
    if (!HasShopRight(QStringLiteral("SHOP_CAN_REPRINT"))) {
        bool granted = false;
        if (!ASC_IF_NO_PRIVELEGES || !AskRightOfOtherUser(QStringLiteral("SHOP_CAN_REPRINT"), granted) || !granted)
            return;
    }
    // The printer is looked for first, so the user is not asked to confirm a print that cannot be
    // made.
    if (!TUCustomRepExec::___HavePrinter(0) || !ShowConfirmMessage(QStringLiteral("reprintconf")))
        return;
    if (!TUCustomRepExec::___PrintCheck(FCurrentCheck_ID, 0, work(), false))
        return;
    // The print is counted after it succeeded, in a transaction of its own that is committed at
    // once. In the work transaction the count would be lost with the next rollback, and FindCheck
    // below makes one.
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("update JOR_CHECKS set PRINT_CNT = PRINT_CNT + 1, PRINT_TIME = current_timestamp where "
                                "ID = :ID"),
                 {id(FCurrentCheck_ID)}, tr.get());
    tr->commit();
    FCurrentCheck_ID = -1;
    // The search uses what stands in the editor now, which the last search emptied, and not the
    // number of the cheque just printed.
    FindCheck();
    edSearch->setFocus();
}

void TfSHOP_MAJOR_CASHIER::acEditSupplReqExecute()
{
    // The editor runs under the user who holds the right: the cashier, or the one who
    // authorised; the session is the cashier's again afterwards in every case.
    std::unique_ptr<TShopActingUser> acting;
    // Unlike AskRightOfOtherUser, which changes the user for the question alone, the other user
    // stays in the session while the editor is open. That is why the acting object is held out
    // here and not inside the block.
    if (!HasShopRight(QStringLiteral("CAN_CREATE_SUPPLE_REQ"))) {
        if (!ASC_IF_NO_PRIVELEGES)
            return;
        std::int64_t otherUser = 0, otherEmployee = 0;
        if (!AuthoriseActingUser(otherUser, otherEmployee) || otherUser <= 0)
            return;
        // The change of user comes before the test, because the right is looked up for the
        // session's user. If that user lacks it too, the return destroys the object and the
        // cashier is back.
        acting = std::make_unique<TShopActingUser>(otherUser, otherEmployee);
        if (!isAdministrator(otherUser) && !HasShopRight(QStringLiteral("CAN_CREATE_SUPPLE_REQ")))
            return;
    }
    // Declared after the acting object and so destroyed before it: the editor also closes under
    // the user who holds the right.
    TfSHOP_SUPPLIER_REQUEST_EDITOR editor(nullptr);
    editor.ensureCreated();
    editor.exec();
}

// Opens the same window for a return alone and waits until it is closed; the dialog result is not
// used. The type is set after ensureCreated, because FormCreate writes the shop type, and before
// exec, because FormShow reads it.
void TfSHOP_MAJOR_CASHIER::CreateReturnByCheck(TReturnCallType ReturnCallType)
{
    TfSHOP_MAJOR_CASHIER window(nullptr);
    window.ensureCreated();
    window.FReturnCallType = ReturnCallType;
    if (window.frCHECKS_DT->GridDB())
        SetFrontGridStyle(window.frCHECKS_DT->GridDB());
    // Disabling the actions also silences their keys, and the buttons follow through their link to
    // the action. FormShow decides about acBack once more and turns it on again just for the shop
    // type with the right.
    for (QAction* a : {window.acCash, window.acReports, window.acShifts, window.acFPinters, window.acCashier,
                       window.acBack}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    window.exec();
}

} // namespace tarvik
