// The shop cashier screen: its controls, creation and show, the cheque state recorded per
// employee, the cheque information panel, the action states and the keyboard routing.
#include "tarvik/shop/uSHOP_FRONT.h"

#include "common/options/option_manager.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/sync_indicator.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopNotModalInfo.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvik {

namespace {

// On some platforms std::int64_t is long, which is a different type from long long. The cast makes
// the variant a qlonglong everywhere.
QVariant id(std::int64_t v) { return QVariant::fromValue<qlonglong>(v); }
// The screen marks "none" with 0 or -1, while the tables expect null. So idOrNull(-1) and
// idOrNull(0) give an empty variant, and idOrNull(15) gives 15.
QVariant idOrNull(std::int64_t v) { return v > 0 ? id(v) : QVariant(); }

// The object name is more than a label for debugging: FormShow finds one of the captions by it.
// The owner widget frees the label.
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

// Qt::NoFocus keeps a tap from taking the keyboard focus away from the barcode field, so the next
// scan or key still lands there.
QPushButton* button(QWidget* owner, const char* name, const QString& text, bool checkable = false)
{
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(checkable);
    b->setMinimumHeight(48);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Only builds the controls and sets the device and print calls. Database values are loaded later,
// in FormCreate.
TfSHOP_FRONT::TfSHOP_FRONT(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fSHOP_FRONT"));
    buildWindow();
    // These calls are kept as members and looked up when a step needs them. Those that use work()
    // ask for the transaction when they run, because m_work is created only in FormCreate.
    readActiveScales = [] { return devices::scales::ReadActiveScalesWeight(); };
    printReturnDocument = [this](std::int64_t cheque) { return TUCustomRepExec::___PrintCheck(cheque, 7, work()); };
    printPreCheque = [this](std::int64_t cheque) { return TUCustomRepExec::___PrintCheck(cheque, 1, work()); };
    fiscalReturnCheck = [](std::int64_t cheque) {
        return fiscal::FiscalReturnCheck(0, nullptr, cheque, Money(), Money(), 0);
    };
    printNonFiscalCheque = [this](std::int64_t cheque) {
        return TUCustomRepExec::___PrintCheck(cheque, 0, work(), true);
    };
    // Takes the id of a cheque line, unlike the print calls above, which take the id of a cheque.
    printSticker = [this](std::int64_t line) { return TUCustomRepExec::___PrintCheck(line, 10, work()); };
}

TfSHOP_FRONT::~TfSHOP_FRONT()
{
    saveShortcutFile();
    CloseInfoWindows();
    // The scanner callback set in FormCreate captures this screen, so the ports go while the
    // screen is still whole.
    FreeScanners(BComList);
    // The lines frame reads in the work transaction: it goes before the transaction does.
    delete frSHOP;
    // Deleting a child widget also takes it out of its parent's list, so the base destructor does
    // not free the frame a second time. Left to that destructor, the frame would outlive m_work,
    // because members are destroyed before the base class.
    frSHOP = nullptr;
}

// Lays out the controls with fixed default texts, then connects them. The value labels start blank
// or with a placeholder; FormCreate and RefreshChequeInfo fill them.
void TfSHOP_FRONT::buildWindow()
{
    resize(1024, 720);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lEmployeeName_NTR = label(this, "lEmployeeName_NTR", QStringLiteral("___"), 20, true);
    lTIME_NTR = label(this, "lTIME_NTR", QString(), 20, true);
    top->addWidget(lEmployeeName_NTR, 1);
    top->addWidget(lTIME_NTR);
    syncInfo = new TSyncIndicator(this, top);
    root->addLayout(top);

    auto* entry = new QHBoxLayout;
    edBarcode = new TUEdit(this);
    edBarcode->setObjectName(QStringLiteral("edBarcode"));
    QFont bf = edBarcode->font();
    bf.setPixelSize(40);
    edBarcode->setFont(bf);
    // A client code shows as stars while it is typed.
    edBarcode->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    entry->addWidget(edBarcode, 1);
    sbFindByBarcode = button(this, "sbFindByBarcode", QStringLiteral("Barcode"), true);
    sbFindByName = button(this, "sbFindByName", QStringLiteral("Name"), true);
    btFindUployal = button(this, "btFindUployal", QStringLiteral("Loyalty"), true);
    for (QPushButton* b : {sbFindByBarcode, sbFindByName, btFindUployal})
        entry->addWidget(b);
    // The box gets an empty layout here. The search kinds come from buildFindKinds on the first
    // show, and FormShow decides whether the box is seen.
    rgFindKindBox = new QWidget(this);
    rgFindKindBox->setObjectName(QStringLiteral("rgFindKind"));
    new QHBoxLayout(rgFindKindBox);
    rgFindKind = new QButtonGroup(this);
    entry->addWidget(rgFindKindBox);
    root->addLayout(entry);

    auto* middle = new QHBoxLayout;
    frSHOP = new uGeoGrid::TfrGrid(this);
    frSHOP->setObjectName(QStringLiteral("frSHOP"));
    middle->addWidget(frSHOP, 1);

    auto* side = new QVBoxLayout;
    auto* info = new QWidget(this);
    info->setObjectName(QStringLiteral("gbFrontInfo"));
    auto* grid = new QGridLayout(info);
    int row = 0;
    // Takes the value pointer by reference, so the call fills the member itself. The row number
    // grows only with the second widget, which keeps caption and value side by side: the first
    // call uses cells (0,0) and (0,1) and leaves row at 1.
    auto addInfo = [&](const char* captionName, const char* caption, QLabel*& value, const char* valueName) {
        grid->addWidget(label(info, captionName, QString::fromUtf8(caption), 16, false), row, 0);
        value = label(info, valueName, QString(), 18, true);
        grid->addWidget(value, row++, 1);
    };
    addInfo("lNumCheck", "Cheque", lNUM_CHECK_NTR, "lNUM_CHECK_NTR");
    addInfo("lDateCheck", "Date", lDATE_CHECK_NTR, "lDATE_CHECK_NTR");
    lDATE_CHECK_NTR->setFont([&] { QFont f = lDATE_CHECK_NTR->font(); f.setPixelSize(15); return f; }());
    addInfo("lClient", "Client", lCLIENT_NTR, "lCLIENT_NTR");
    addInfo("lSum", "Sum", lSUM_NTR, "lSUM_NTR");
    lSUM_NTR->setFont([&] { QFont f = lSUM_NTR->font(); f.setPixelSize(32); return f; }());
    // Written out by hand because the caption is kept in a member too: RefreshChequeInfo hides
    // caption and value together when there is no discount.
    grid->addWidget(lDiscount = label(info, "lDiscount", QStringLiteral("Discount"), 16, false), row, 0);
    grid->addWidget(lDISCOUNT_NTR = label(info, "lDISCOUNT_NTR", QString(), 18, true), row++, 1);
    addInfo("lSumInCurrency", "In currency", lSummaInCurrency_NTR, "lSummaInCurrency_NTR");
    addInfo("lPayed", "Paid", lPayedSum_NTR, "lPayedSum_NTR");
    addInfo("lCheckPositionCount", "Lines", lCheckPositionCountValue_NTR, "lCheckPositionCountValue_NTR");
    info->setMinimumWidth(360);
    grid->setColumnStretch(1, 1);
    side->addWidget(info);
    lUserLabel1_NTR = label(this, "lUserLabel1_NTR", QString(), 14, false);
    lUserLabel2_NTR = label(this, "lUserLabel2_NTR", QString(), 14, false);
    side->addWidget(lUserLabel1_NTR);
    side->addWidget(lUserLabel2_NTR);

    rgPAY_TYPEBox = new QWidget(this);
    rgPAY_TYPEBox->setObjectName(QStringLiteral("rgPAY_TYPE"));
    auto* payBox = new QVBoxLayout(rgPAY_TYPEBox);
    rgPAY_TYPE = new QButtonGroup(this);
    // The place in this list becomes the button id, which payType() returns and which is compared
    // with ptCash, ptCard, ptCredit and ptCombo. A new or moved item has to keep the list and
    // those constants in step.
    const char* payItems[] = {"cash", "card", "credit", "combo"};
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(payItems[i]), rgPAY_TYPEBox);
        r->setObjectName(QStringLiteral("rgPAY_TYPE_%1").arg(i));
        r->setFocusPolicy(Qt::NoFocus);
        rgPAY_TYPE->addButton(r, i);
        payBox->addWidget(r);
    }
    side->addWidget(rgPAY_TYPEBox);
    auto* touchPay = new QHBoxLayout;
    sbPayTypeCash = button(this, "sbPayTypeCash", QStringLiteral("Cash"), true);
    sbPayTypeCard = button(this, "sbPayTypeCard", QStringLiteral("Card"), true);
    btCredit = button(this, "btCredit", QStringLiteral("Credit"), true);
    sbPayTypeCombo = button(this, "sbPayTypeCombo", QStringLiteral("Combo"), true);
    for (QPushButton* b : {sbPayTypeCash, sbPayTypeCard, btCredit, sbPayTypeCombo})
        touchPay->addWidget(b);
    side->addLayout(touchPay);
    chbISFiscal = new QCheckBox(QStringLiteral("Fiscal"), this);
    chbISFiscal->setObjectName(QStringLiteral("chbISFiscal"));
    cbRoundCheck = new QCheckBox(QStringLiteral("Rounded"), this);
    cbRoundCheck->setObjectName(QStringLiteral("cbRoundCheck"));
    side->addWidget(chbISFiscal);
    side->addWidget(cbRoundCheck);
    fpDevices = new QWidget(this);
    fpDevices->setObjectName(QStringLiteral("fpDevices"));
    new QVBoxLayout(fpDevices);
    gbCnterRespSums = new QWidget(this);
    gbCnterRespSums->setObjectName(QStringLiteral("gbCnterRespSums"));
    gbCnterRespSums->setMinimumSize(300, 60);
    side->addWidget(fpDevices);
    side->addWidget(gbCnterRespSums);
    side->addStretch(1);
    middle->addLayout(side);
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    btHOLD = button(this, "btHOLD", QStringLiteral("Hold"));
    bbBackOffice = button(this, "bbBackOffice", QStringLiteral("Back office"));
    btPrecheck = button(this, "btPrecheck", QStringLiteral("Pre-cheque"));
    btPrintSticker = button(this, "btPrintSticker", QStringLiteral("Sticker"));
    bottom->addWidget(btHOLD);
    bottom->addWidget(btPrecheck);
    bottom->addWidget(btPrintSticker);
    bottom->addStretch(1);
    bottom->addWidget(bbBackOffice);
    root->addLayout(bottom);

    createActions();
    // idClicked comes from a user's click and not from setChecked. The flag is a second guard, so
    // that a choice made by setPayType does not start the change of payment type.
    connect(rgPAY_TYPE, &QButtonGroup::idClicked, this, [this](int index) {
        if (!m_inPayTypeClick)
            acChangeTypePayExecute(index);
    });
    const std::pair<QPushButton*, int> touchPays[] = {{sbPayTypeCash, ptCash}, {sbPayTypeCard, ptCard},
                                                      {btCredit, ptCredit}, {sbPayTypeCombo, ptCombo}};
    // A structured binding cannot be captured directly in C++17, so the lambda takes a copy of the
    // index under the same name.
    for (const auto& [b, index] : touchPays)
        connect(b, &QPushButton::clicked, this, [this, index = index] {
            // The radio group is what payType() reads, so it is set before the action runs. This
            // also restores the button: tapping Cash when it is already chosen unchecks it, and
            // setPayType checks it again.
            setPayType(index);
            acChangeTypePayExecute(index);
        });
    connect(chbISFiscal, &QCheckBox::clicked, this, [this] { chbISFiscalClick(); });
    // Connected to clicked and not to toggled, so a state set by the program does not come back
    // here as a request to round.
    connect(cbRoundCheck, &QCheckBox::clicked, this, [this](bool checked) {
        if (FCurrentCheck_ID > 0)
            roundCheque(checked);
    });
    connect(edBarcode, &QLineEdit::returnPressed, this, [this] { edBarcodeEnter(); });
    connect(edBarcode, &QLineEdit::textChanged, this, [this] { edBarcodeChange(); });
    // The filter sees focus, mouse and shortcut events of the field before the field does;
    // eventFilter relies on that for the Del key.
    edBarcode->installEventFilter(this);

    // The clock asks for the server time once a second. It is started in FormCreate.
    tFrontTime = new QTimer(this);
    tFrontTime->setInterval(1000);
    connect(tFrontTime, &QTimer::timeout, this,
            [this] { lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss"))); });
    // Fires twice a second while weighing is on. It is created stopped; weighingBack starts it,
    // and weighingOff and FormHide stop it.
    tAutoWeghting = new QTimer(this);
    tAutoWeghting->setInterval(500);
    connect(tAutoWeghting, &QTimer::timeout, this, [this] { tAutoWeghtingTimer(); });
    setActiveControl(edBarcode);
}

// Loads settings, the cashier's cheque, the rights, the grid hooks and the devices. The order
// matters: employee and subdivision are needed to look up the cheque, the work transaction to read
// it, and the hooks have to be in place before the lines are opened.
void TfSHOP_FRONT::FormCreate()
{
    loadShortcutFile();
    chbISFiscal->setChecked(WsOptionInt(QStringLiteral("F_USE_DEFAULT")) == 1);
    TfTemplFrontEx::FormCreate();
    TOptionManager* ws = MainGridFrameSources().wsOptions;
    Employee_ID = CurrentSession().EmployeeID().toLongLong();
    Subdivision_id = ws ? ws->SUBDIVISION_ID() : 0;
    // A missing option reads as 0, which CreateCheque refuses with a message.
    DEF_PATH_CHECKS = WsOption(QStringLiteral("DEF_PATH_CHECKS")).toLongLong();
    DEF_PAY_TYPE = WsOptionInt(QStringLiteral("DEF_PAY_TYPE"));
    // The stored value 4 also means credit and is translated before the range check, which would
    // otherwise turn it into cash. Any other value outside ptCash to ptCombo falls back to cash.
    if (DEF_PAY_TYPE == 4)
        DEF_PAY_TYPE = ptCredit;
    if (DEF_PAY_TYPE < ptCash || DEF_PAY_TYPE > ptCombo)
        DEF_PAY_TYPE = ptCash;
    _old_pay_type = DEF_PAY_TYPE;
    setPayType(DEF_PAY_TYPE);

    const QVariant defClient = SqlExecValue(QStringLiteral("select DEF_CLIENT from CFG_GLOBAL_OPTIONS"));
    // -1 means that there is no default client, the same mark FClient_ID uses for no client.
    DEF_CLIENT_ID = defClient.isNull() ? -1 : defClient.toLongLong();
    FUseCurrencyRate = SqlExecValue(QStringLiteral("select USE_CURRENCY_RATE from GLOBAL_OPTIONS_GET")).toInt() == 1;
    if (FUseCurrencyRate) {
        // Takes the newest rate dated before now. When the table has none, FCurrencyRate keeps the
        // value it had.
        const QVariant rate = SqlExecValue(QStringLiteral(
            "select first 1 RATE from JOR_CURRENCY_RATE where DATE_TIME < current_timestamp order by DATE_TIME desc"));
        if (!rate.isNull())
            FCurrencyRate = Money::fromDouble(rate.toDouble());
    }

    // m_work owns the transaction; the base class and the lines frame only get the raw pointer, so
    // it has to outlive them.
    m_work = CreateMainWriteTransaction();
    setWorkTransaction(m_work.get());

    // The cheque this cashier left open, and the one he put aside.
    const std::int64_t last = GetShopLastCheck(0, Employee_ID);
    // Both 0 (no open cheque) and -1 (the lookup failed) leave the screen without a current
    // cheque. The sums are not read here, since recomputeSums does that further down.
    if (last >= 1) {
        TParams r;
        SqlSelectRow(QStringLiteral("select NUM, CLIENT_ID, DATE_TIME from JOR_CHECKS where ID = :ID"), {id(last)}, r);
        FCurrentCheck_ID = last;
        FCurrentCheck_NUM = r.value(0).toString();
        FClient_ID = r.value(1).isNull() ? -1 : r.value(1).toLongLong();
        FCurrentCheck_DATE = r.value(2).toDateTime();
    }
    const std::int64_t held = GetShopLastCheck(1, Employee_ID);
    // Turns 0 and -1 into the one mark -1. The rest of the screen tests for a held cheque with >
    // 0.
    FHolder_Ckeck_ID = held < 1 ? -1 : held;

    const QVariant root = WsOption(QStringLiteral("PRICE_LIST_ID"));
    // An unset option and a stored 0 both become -1, meaning no price group was chosen.
    price_group_id = root.isNull() || root.toLongLong() == 0 ? -1 : root.toLongLong();

    lTIME_NTR->setText(GetServerTime().toString(QStringLiteral("hh:mm:ss")));
    tFrontTime->start();
    // The job title is a subselect, so an employee without one still gives a row, with null in the
    // second column.
    TParams emp;
    SqlSelectRow(QStringLiteral("select DE.CODE_NAME, (select DJ.NAME from DIC_JOB_TITLE DJ where DJ.ID = "
                                "DE.JOB_TITLE_ID) from DIC_EMPLOYEE DE where DE.ID = :EID"),
                 {id(Employee_ID)}, emp);
    Employee_Name = emp.value(0);
    Employee_JOB = emp.value(1);
    lEmployeeName_NTR->setText(Employee_Name.isNull() ? QStringLiteral("___") : Employee_Name.toString());

    TResults captions;
    // The captions are read by position below. Sorting by control name puts acHoldCheck before
    // acReturnCheck, so the order by has to stay.
    SqlSelectRows(QStringLiteral("select caption, CONTROL_NAME FROM LNG_INTERFACE WHERE (FORM_NAME = "
                                 "'fSHOP_FRONT_DYN') and (LNG_ID = :LID) and ((upper(CONTROL_NAME) = "
                                 "upper('acHoldCheck')) or (upper(CONTROL_NAME) = upper('acReturnCheck'))) order by 2"),
                  {id(FrontLanguage())}, captions);
    // Without the two texts the action still says what it does.
    acHoldCapt = captions.size() > 0 ? captions[0].value(0).toString() : QStringLiteral("Hold");
    acReturnCapt = captions.size() > 1 ? captions[1].value(0).toString() : QStringLiteral("Restore");

    // The rights are read once and kept in fields. A right granted while the screen is open
    // reaches these fields only when the screen is created again.
    ASC_IF_NO_PRIVELEGES = HasShopRight(QStringLiteral("ASC_IF_NO_PRIVELEGES"));
    CAN_DEL_POS_IN_CHECK = HasShopRight(QStringLiteral("CAN_DEL_POS_IN_CHECK"));
    CAN_DEL_CHECK = HasShopRight(QStringLiteral("CAN_DEL_CHECK"));
    CAN_EDIT_CNT_IN_CHECK = HasShopRight(QStringLiteral("CAN_EDIT_CNT_IN_CHECK"));
    CAN_RETURN_CHECK = HasShopRight(QStringLiteral("CAN_RETURN_CHECK"));
    CAN_LANCH_MAJ_CAS = HasShopRight(QStringLiteral("CAN_LANCH_MAJ_CAS"));
    CAN_CHANGE_PAY_TYPE = HasShopRight(QStringLiteral("CAN_CHANGE_PAY_TYPE"));
    CAN_HOLD_CHECK = HasShopRight(QStringLiteral("CAN_HOLD_CHECK"));
    const bool stickers = HasShopRight(QStringLiteral("SHOP_CAN_PRINT_STICKER"));
    acPrintSticker->setEnabled(stickers);
    acPrintSticker->setVisible(stickers);
    btPrintSticker->setVisible(stickers);
    // The action carries the right and the button copies it. UpdateActionStates later reads
    // acHOLD->isVisible(), so a hidden action can never become enabled there.
    acHOLD->setVisible(CAN_HOLD_CHECK || ASC_IF_NO_PRIVELEGES);
    btHOLD->setVisible(acHOLD->isVisible());
    updateHoldCaption();

    // The frame reads and writes in the screen's own transaction, so it shows lines that are
    // changed but not yet committed. With auto commit off, the screen alone decides when a step is
    // kept or rolled back.
    frSHOP->setTr(m_work.get());
    frSHOP->setTru(m_work.get());
    frSHOP->setAutoCommit(false);
    frSHOP->setCaptionVisible(false);
    frSHOP->setToolBarVisible(false);
    // The frame's own edit actions are the screen's: Del and F2 reach them through acDelPos and
    // acEditPos, nothing adds or copies a line by hand.
    for (QAction* a : {frSHOP->acAdd, frSHOP->acCopy, frSHOP->acEdit, frSHOP->acDel})
        if (a) {
            // Two enabled actions with the same key make a shortcut ambiguous in Qt, and then
            // neither of them is triggered.
            a->setShortcut(QKeySequence());
            a->setVisible(false);
            a->setEnabled(false);
        }
    // The stored query is loaded only when the frame has no SQL of its own yet.
    if (frSHOP->qr() && frSHOP->qr()->sql().isEmpty())
        frSHOP->qr()->setSql(SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fSHOP_FRONT' "
                                                         "and QUERY_NAME = 'frSHOP' and SQL_TYPE = 1"))
                                 .toString());
    // The cheque id is bound at each opening. After FCurrentCheck_ID changes, closing and opening
    // the frame is enough to show the other cheque.
    frSHOP->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id(FCurrentCheck_ID)); };
    frSHOP->AfterOpen = [this](dataset::Query& q) {
        TUDBGrid* g = frSHOP->GridDB();
        showOnlyFields(
            g, q, {{"GOODS_NAME", "Goods", 48}, {"CNT", "Count", 10}, {"PRICE", "Price", 12}, {"ROW_SUM", "Sum", 12}});
        // The column titles in the front language, where the language store has them.
        TResults titles;
        SqlSelectRows(QStringLiteral("select COL_NAME, COL_TITLE from LNG_COLUMNS where LNG_ID = :LNG_ID and FORM_NAME = "
                                     "'fSHOP_FRONT' and GRID_NAME = 'frSHOP' and COL_TITLE is not null"),
                      {id(FrontLanguage())}, titles);
        // Replaces the default titles set above, column by column. A column without a stored title
        // keeps the default one.
        for (const TParams& t : titles)
            g->setColumnTitle(t.value(0).toString(), t.value(1).toString());
        // A cheque has few lines: all of them are read at once, so that the end of the work
        // transaction after a step never cuts the list short.
        q.fetchAll();
        // Comes after fetchAll, because the action states depend on the record count.
        UpdateActionStates();
        // The lines just read are the cheque's positions: counting them again on the
        // server would run the lines procedure a second time.
        lCheckPositionCountValue_NTR->setText(QString::number(q.recordCount()));
    };
    frSHOP->AfterScroll = [this](dataset::Query&) { UpdateActionStates(); };
    if (TUDBGrid* g = frSHOP->GridDB())
        connect(g, &QAbstractItemView::clicked, this, [this, g](const QModelIndex& index) {
            // trigger() does nothing while the action is disabled, so a click on a price obeys the
            // same state as the shortcut or a button.
            if (g->fieldNameOfColumn(index.column()).compare(QLatin1String("PRICE"), Qt::CaseInsensitive) == 0)
                acEditPrice->trigger();
        });
    // Greys every second row: row 0 stays plain and row 1 turns grey. A selected row is skipped so
    // that its highlight stays visible.
    frSHOP->GridOnDrawColumnCell = [](QStyleOptionViewItem& o, const QModelIndex& index) {
        if (index.row() % 2 == 1 && !(o.state & QStyle::State_Selected))
            o.backgroundBrush = QColor(0xDD, 0xDD, 0xDD);
    };
    openLines();
    recomputeSums();
    RefreshChequeInfo();

    // The ports are only created here. FormShow opens them and FormHide closes them, so codes
    // reach the callback only while the screen is shown.
    BComList = CreateScanners(CurrentSession().WSID(), QVariant(), true,
                              [this](TBComPort& port, const QByteArray& bytes) { ScannerDataReceived(port, bytes); });
    TResults prefixes;
    SqlSelectRows(QStringLiteral("select SCAN_PREFIX from SCANNING_HARDWARE_GET(:IN_WS_ID)"),
                  {id(CurrentSession().WSID())}, prefixes);
    for (const TParams& p : prefixes)
        if (!p.value(0).toString().isEmpty())
            ClientUIDPostfix << p.value(0).toString();
    devices::scales::LoadWorkstationScales(CurrentSession().WSID());
    // Has to be set before weighingBack, which falls back to AutoWeight when called without a
    // state.
    AutoWeight = WsOptionInt(QStringLiteral("IS_AUTO_WEIGHT")) == 1;
    weighingBack();
    ApplyScreenType();
}

// Opens the lines only when they are closed, so FormCreate and FormShow can both call it without
// reading the cheque twice. To read changed lines again, use ReloadCheque.
void TfSHOP_FRONT::openLines()
{
    if (frSHOP->qr() && !frSHOP->qr()->isActive())
        frSHOP->Open();
}

// Runs at each show and is the counterpart of FormHide. It reads the screen type again and shows
// either the touch buttons or the radio group for the payment type.
void TfSHOP_FRONT::FormShow()
{
    TfTemplFrontEx::FormShow();
    IsTouchScreen = WsOptionInt(QStringLiteral("SHOP_SCREEN_TYPE")) == 1;
    for (QPushButton* b : {sbFindByBarcode, sbFindByName, sbPayTypeCard, sbPayTypeCash, btCredit, sbPayTypeCombo})
        b->setVisible(IsTouchScreen);
    if (btFindUployal)
        btFindUployal->setVisible(IsTouchScreen);
    rgPAY_TYPEBox->setVisible(!IsTouchScreen);
    lSummaInCurrency_NTR->setVisible(FUseCurrencyRate);
    // The caption has no member, so it is found by the name given in buildWindow. If that name
    // changes, the caption simply stops following the value.
    if (auto* caption = findChild<QLabel*>(QStringLiteral("lSumInCurrency")))
        caption->setVisible(FUseCurrencyRate);
    openLines();
    ShowChequeRoundState(cbRoundCheck, FCurrentCheck_ID);
    OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
    // std::exchange reads the flag and clears it in one step, so showing the screen again does not
    // add the search kinds twice.
    if (std::exchange(FFirstShow, false))
        buildFindKinds();
    FillCenterRespSums(gbCnterRespSums, FCurrentCheck_ID);
    FillFiscalDeviceBoxes(fpDevices, [this] { FpDeviceClick(); }, CurrentSession().WSID());
    // The device boxes are placed one under the other: the panel keeps room for all.
    int devicesBottom = 0;
    // Finds the lowest edge and adds 8 pixels. A box at y 10 with height 50 has bottom() 59, which
    // gives 67. With no boxes the minimum height is 0.
    for (const QWidget* box : fpDevices->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        devicesBottom = std::max(devicesBottom, box->geometry().bottom() + 8);
    fpDevices->setMinimumHeight(devicesBottom);
    bbBackOffice->setVisible(HasFrontRight(QStringLiteral("IS_BACK_ALLOW")));
    btPrecheck->setVisible(HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")));
    // With fewer than two kinds there is nothing to choose. The test has to follow buildFindKinds,
    // which fills the group.
    rgFindKindBox->setVisible(rgFindKind->buttons().size() >= 2 && !IsTouchScreen);
    syncInfo->StartSyncInfo();
    edBarcode->setFocus();
}

// Releases the scanner ports and stops weighing while the screen is hidden. The clock timer goes
// on running.
void TfSHOP_FRONT::FormHide()
{
    CloseScanners(BComList);
    tAutoWeghting->stop();
    TfTemplFrontEx::FormHide();
}

void TfSHOP_FRONT::FormClose()
{
    TfTemplFrontEx::FormClose();
}

void TfSHOP_FRONT::acCloseExecute()
{
    // The first Esc closes the change and information windows, the second the screen.
    if (FRestShow || FInfo) {
        // This also clears both pointers, so the next Esc finds no window and goes on to close the
        // screen.
        CloseInfoWindows();
        return;
    }
    TfTemplFrontEx::acCloseExecute();
}

void TfSHOP_FRONT::CloseInfoWindows()
{
    // Closed at once but freed later: the window may be the active one while the focus
    // moves back to the screen, and the application still speaks to it then.
    for (QWidget* w : {static_cast<QWidget*>(FRestShow), static_cast<QWidget*>(FInfo)})
        if (w) {
            w->hide();
            w->deleteLater();
        }
    // The objects live on until the event loop deletes them. With the pointers cleared now, a
    // second call, from a focus change or the destructor, does not touch them.
    FRestShow = nullptr;
    FInfo = nullptr;
}

std::int64_t TfSHOP_FRONT::Shifts_ID() const { return GetLastOpenShift(1, Subdivision_id); }

// Kind 0 looks up the cheque in work, any other kind the one put aside. Returns its id, 0 when
// there is none, or -1 when the query failed, so callers test for a value below 1.
std::int64_t TfSHOP_FRONT::GetShopLastCheck(int kind, std::int64_t employee)
{
    try {
        const QVariant v = SqlExecValue(kind == 0
                                            ? QStringLiteral("select SHOP_LAST_CHECK_ID from DIC_EMPLOYEE where ID = :ID")
                                            : QStringLiteral("select SHOP_LAST_HOLD_CHECK_ID from DIC_EMPLOYEE where ID = :ID"),
                                        {id(employee)});
        if (v.isNull())
            return 0;
        // The id stored for the employee may be out of date. It counts only while the cheque has
        // state 0 and belongs to this subdivision; if cheque 812 has been closed since, the result
        // is 0.
        const QVariant open = SqlExecValue(QStringLiteral("select ID from JOR_CHECKS where ID = :ID and DOC_STATE = 0 "
                                                          "and SUBDIVISION_ID = :SUBDIVISION_ID"),
                                           {v, id(Subdivision_id)});
        return open.isNull() ? 0 : open.toLongLong();
    } catch (const std::exception&) {
        return -1;
    }
}

// Records the cheque in a transaction of its own that is always committed, so the record survives
// a rollback of the work transaction. The commit argument concerns only the work transaction. A
// chequeId of 0 or less stores null and so clears the record.
void TfSHOP_FRONT::SetShopLastCheck(int kind, bool commit, std::int64_t chequeId, std::int64_t employee)
{
    auto tr = CreateMainWriteTransaction();
    SqlExecValue(kind == 0 ? QStringLiteral("update DIC_EMPLOYEE set SHOP_LAST_CHECK_ID = :CHECK_ID where ID = :EMPLOYEE_ID")
                           : QStringLiteral("update DIC_EMPLOYEE set SHOP_LAST_HOLD_CHECK_ID = :CHECK_ID where ID = "
                                            ":EMPLOYEE_ID"),
                 {idOrNull(chequeId), id(employee)}, tr.get());
    tr->commit();
    if (commit) {
        if (m_work->isActive())
            m_work->commit();
        // The commit ended the transaction in which the lines were read, so they are read again.
        frSHOP->Refresh();
    }
}

// Returns false without a message when the right is missing, and with a message when there is no
// default folder or the database refuses. The fields of the current cheque change only after the
// insert succeeded.
bool TfSHOP_FRONT::CreateCheque()
{
    if (!HasFrontRight(QStringLiteral("CAN_ADD_CHEQUE")))
        return false;
    if (DEF_PATH_CHECKS <= 0) {
        ShowErrorMessage(QStringLiteral("defpathchequesnull"));
        return false;
    }
    try {
        // The id is drawn before the insert, so the screen knows it without reading the new row
        // back.
        const std::int64_t newId = GenID(QStringLiteral("GEN_JOR_CHECKS_ID"), 1);
        const QString number = SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                                            {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                                             QStringLiteral("JOR_CHECKS")})
                                   .toString();
        // One reading of the server time serves both the row and the label, so the two cannot
        // differ.
        const QDateTime now = GetServerDateTime();
        const std::int64_t shift = Shifts_ID();
        // The values are passed by position and must follow the procedure's parameter order. With
        // no open shift or no client, null is stored instead of 0 or -1.
        SqlExecProcedure(QStringLiteral("Z$JOR_CHECKS_I"),
                         {id(newId), id(DEF_PATH_CHECKS), now, number, 0, idOrNull(shift), idOrNull(Employee_ID),
                          idOrNull(Subdivision_id), idOrNull(Client_ID()), QVariant(), QVariant()});
        FCurrentCheck_ID = newId;
        FCurrentCheck_NUM = number;
        FCurrentCheck_DATE = now;
        FCurrentCheck_SUM = Money();
        FCurrentCheckNotRound_SUM = Money();
        // Passes false because only the record is wanted here: the work transaction stays as it is
        // and the lines are not read again.
        SetShopLastCheck(0, false, newId, Employee_ID);
        return true;
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        // The general message is the fallback for errors that ShowRaisedDBError reports it has not
        // shown.
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantinscheck"), text);
        return false;
    }
}

// Gives a step a cheque it can write to. The current one is kept while its state is 0; with no
// cheque, or with a state above 0, a new one is made. Returns -1 when that fails, which the caller
// has to check before adding anything.
std::int64_t TfSHOP_FRONT::EnsureCheque()
{
    if (FCurrentCheck_ID < 1 ||
        SqlExecValue(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :CID"), {id(FCurrentCheck_ID)}, work())
                .toInt() > 0)
        if (!CreateCheque())
            return -1;
    return FCurrentCheck_ID;
}

// Clears the screen's cheque but neither the held cheque nor the record kept for the employee. The
// id is reset before the frame is reopened, because BeforeOpen binds whatever id is current.
void TfSHOP_FRONT::ResetCurrentCheque()
{
    FCurrentCheck_ID = -1;
    FCurrentCheck_NUM.clear();
    FCurrentCheck_SUM = Money();
    FCurrentCheckNotRound_SUM = Money();
    FCurrentCheck_DATE = GetServerDateTime();
    FClient_ID = -1;
    frSHOP->Close();
    frSHOP->Open();
    RefreshChequeInfo();
    ShowChequeRoundState(cbRoundCheck, FCurrentCheck_ID);
}

// Keeps the sum with and without rounding. Both are read in the work transaction, so changes not
// yet committed are counted.
void TfSHOP_FRONT::recomputeSums()
{
    FCurrentCheck_SUM = GetChequeSum(true, work(), FCurrentCheck_ID);
    FCurrentCheckNotRound_SUM = GetChequeSum(false, work(), FCurrentCheck_ID);
}

void TfSHOP_FRONT::RefreshChequeInfo()
{
    const bool open = FCurrentCheck_ID > 0;
    lNUM_CHECK_NTR->setText(FCurrentCheck_NUM);
    lDATE_CHECK_NTR->setText(open ? FCurrentCheck_DATE.toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QString());
    QString client;
    // The default client is not named on the panel, and -1 for no client leaves the text empty
    // too.
    if (Client_ID() != DEF_CLIENT_ID && Client_ID() > 0)
        client = SqlExecValue(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = :CID"), {id(Client_ID())}, work())
                     .toString();
    recomputeSums();
    const Money paid = open ? GetChequePaysTotal(FCurrentCheck_ID) : Money();
    lSUM_NTR->setText(ShopSumText(FCurrentCheck_SUM));
    lPayedSum_NTR->setText(ShopSumText(paid));
    // Multiplies the sum by the rate: 250.00 at a rate of 0.04 shows 10.00. The label itself is
    // visible only when currency rates are in use.
    lSummaInCurrency_NTR->setText(ShopSumText(FCurrentCheck_SUM.toDouble() * FCurrencyRate.toDouble()));
    TParams r;
    // Without a cheque the first argument is null. The two label procedures are still called, so
    // they can give a text for an empty screen.
    const TParams args{idOrNull(FCurrentCheck_ID), id(CurrentSession().WSID()), id(CurrentSession().UserID())};
    lUserLabel1_NTR->setText(SqlExecValue(QStringLiteral("select TEXT from SHOP_USER_LABEL_TEXT1_GET(:CHECK_ID, :WS_ID, "
                                                         ":USER_ID)"),
                                          args)
                                 .toString());
    lUserLabel2_NTR->setText(SqlExecValue(QStringLiteral("select TEXT from SHOP_USER_LABEL_TEXT2_GET(:CHECK_ID, :WS_ID, "
                                                         ":USER_ID)"),
                                          args)
                                 .toString());
    const double discount = open ? GetChequeDiscountSum(work(), FCurrentCheck_ID) : 0;
    QString sales;
    lDiscount->setVisible(discount > 0);
    lDISCOUNT_NTR->setVisible(discount > 0);
    if (discount > 0) {
        lDISCOUNT_NTR->setText(ShopSumText(discount));
        sales = SqlExecValue(QStringLiteral("select STR_SALES from GET_STR_SALES_TO_CHEQUE(:ID)"), {id(FCurrentCheck_ID)})
                    .toString();
    }
    // The whole concatenation belongs to the second branch. Client "C-17" with sales text "5%"
    // gives "C-17" and, on the next line, "(5%)". If either is empty, only the client text is
    // shown, which may be empty itself.
    lCLIENT_NTR->setText(client.isEmpty() || sales.isEmpty() ? client : client + QStringLiteral("\n(") + sales + u')');
    FillCenterRespSums(gbCnterRespSums, FCurrentCheck_ID);
}

// Has to run after any change of the current cheque, the held cheque or the lines. The frame's
// AfterOpen and AfterScroll call it, so reopening the lines is enough.
void TfSHOP_FRONT::UpdateActionStates()
{
    const bool open = FCurrentCheck_ID > 0;
    const bool lines = frSHOP->qr() && frSHOP->qr()->isActive() && frSHOP->RecordCount() > 0;
    acDELETE->setEnabled(open);
    // Enabled when exactly one of the two cheques exists. With only an open one it can be put
    // aside, and with only a held one it can be brought back. With both there is no free place,
    // and with neither there is nothing to move.
    acHOLD->setEnabled(acHOLD->isVisible() && ((FHolder_Ckeck_ID > 0) != open));
    btHOLD->setEnabled(acHOLD->isEnabled());
    acReturn->setEnabled(open && lines && (CAN_RETURN_CHECK || ASC_IF_NO_PRIVELEGES));
    acDelPos->setEnabled(lines);
}

// Counts the lines on the server in the work transaction and leaves the grid alone. AfterOpen
// fills the same label from the rows it has read.
void TfSHOP_FRONT::ShowPositionCount()
{
    lCheckPositionCountValue_NTR->setText(
        SqlExecValue(QStringLiteral("select count(*) as POS_CNT from Z$JOR_CHECKS_DT_S_SHOP(:ID)"), {id(FCurrentCheck_ID)},
                     work())
            .toString());
}

// The frame has to be closed first to be read again. Opening it updates the action states and the
// line count through AfterOpen, then the sums and labels follow.
void TfSHOP_FRONT::ReloadCheque()
{
    frSHOP->Close();
    frSHOP->Open();
    RefreshChequeInfo();
}

void TfSHOP_FRONT::roundCheque(bool apply)
{
    if (FCurrentCheck_ID > 0)
        RoundCheque(apply, nullptr, FCurrentCheck_ID, [this] { ReloadCheque(); });
    // Runs whether or not anything was rounded, so the box follows the state of the cheque and not
    // the click.
    ShowChequeRoundState(cbRoundCheck, FCurrentCheck_ID);
}

// Only ever applies rounding. Choosing another payment type does not take it off here.
void TfSHOP_FRONT::roundIfCashByDefault()
{
    if (payType() == ptCash && WsOptionInt(QStringLiteral("FRONT_DEFAULT_ROUND")) == 1)
        roundCheque(true);
}

// QButtonGroup gives -1 when no button is checked.
int TfSHOP_FRONT::payType() const { return rgPAY_TYPE->checkedId(); }

// Sets the radio group and the touch buttons to the same choice without starting the action for
// it. An index without a radio button leaves the group unchanged but unchecks the touch buttons.
void TfSHOP_FRONT::setPayType(int index)
{
    m_inPayTypeClick = true;
    if (QAbstractButton* b = rgPAY_TYPE->button(index))
        b->setChecked(true);
    const std::pair<QPushButton*, int> touchPays[] = {{sbPayTypeCash, ptCash}, {sbPayTypeCard, ptCard},
                                                      {btCredit, ptCredit}, {sbPayTypeCombo, ptCombo}};
    for (const auto& [b, i] : touchPays)
        b->setChecked(i == index);
    m_inPayTypeClick = false;
}

// The caption names what the next press will do, so it has to be refreshed when FHolder_Ckeck_ID
// or the shortcut changes. "Hold" with the key F6 becomes "Hold" and, on the next line, "(F6)".
void TfSHOP_FRONT::updateHoldCaption()
{
    QString caption = FHolder_Ckeck_ID > 0 ? acReturnCapt : acHoldCapt;
    if (!acHOLD->shortcut().isEmpty())
        caption += QStringLiteral("\n(") + acHOLD->shortcut().toString(QKeySequence::NativeText) + u')';
    acHOLD->setText(caption);
    btHOLD->setText(caption);
}

void TfSHOP_FRONT::weighingOff() { tAutoWeghting->stop(); }

// Without a state the workstation's AutoWeight setting decides; a given state overrides it for
// this call. Starting a running timer begins its 500 ms anew.
void TfSHOP_FRONT::weighingBack(std::optional<bool> state)
{
    if (state.value_or(AutoWeight))
        tAutoWeghting->start();
    else
        tAutoWeghting->stop();
}

// Ends a step by rolling back whatever is still open in the work transaction. A step that should
// be kept therefore has to commit before it gets here.
void TfSHOP_FRONT::finishStep(std::optional<bool> weighing)
{
    if (m_work && m_work->isActive()) {
        m_work->rollback();
        frSHOP->Close();
    }
    // Covers both cases: the frame closed just above after the rollback, and one that was already
    // closed when the transaction was not active.
    if (frSHOP->qr() && !frSHOP->qr()->isActive())
        frSHOP->Open();
    weighingBack(weighing);
    if (IsTouchScreen)
        edBarcode->setFocus();
}

void TfSHOP_FRONT::showStepError(const std::exception& e)
{
    const QString text = QString::fromUtf8(e.what());
    if (!ShowRaisedDBError(text, {}, &e))
        ShowErrorMessage(QStringLiteral("error"), text);
}

// Handles three events of the barcode field. Focus and mouse presses are acted on and still reach
// the field; only the Del override is held back.
bool TfSHOP_FRONT::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edBarcode && event->type() == QEvent::FocusIn) {
        CloseInfoWindows();
        CalcControl = edBarcode;
    }
    if (watched == edBarcode && event->type() == QEvent::MouseButtonPress)
        edBarcodeClick();
    // The focus stays in the barcode field: an empty field leaves Del to the screen's line
    // delete instead of claiming it for itself.
    if (watched == edBarcode && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && edBarcode->text().isEmpty()) {
        // Accepting a ShortcutOverride would send the key to the field as ordinary input. Ignored
        // here, with true returned so that the field never sees it, Del goes on to the shortcut.
        // With text in the field this branch is skipped and Del edits the text.
        event->ignore();
        return true;
    }
    return TfTemplFrontEx::eventFilter(watched, event);
}

// Gets the keys that the focused control did not use. Up and Down move through the lines even when
// the grid has no focus, and printable characters are led to the barcode field.
void TfSHOP_FRONT::keyPressEvent(QKeyEvent* e)
{
    QWidget* focus = QApplication::focusWidget();
    const bool gridFocused = focus && (focus == frSHOP || frSHOP->isAncestorOf(focus));
    if (!gridFocused && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) && frSHOP->qr() &&
        frSHOP->qr()->isActive()) {
        if (e->key() == Qt::Key_Up)
            frSHOP->qr()->prior();
        else
            frSHOP->qr()->next();
        return;
    }
    const QString text = e->text();
    if (focus != edBarcode && !text.isEmpty() && text.at(0).isPrint() && e->key() != Qt::Key_Return &&
        e->key() != Qt::Key_Enter && !IsTouchScreen) {
        const ushort c = text.at(0).unicode();
        // When the grid has the focus, the space and the characters with codes 37 to 40 are not
        // redirected. A digit such as "5", code 53, is.
        if (!gridFocused || !(c == 8 || c == 32 || (c >= 37 && c <= 40))) {
            edBarcode->setFocus();
            // The key press is not sent again to the field, so its character is put in by hand. It
            // replaces what the field held and starts a new entry.
            edBarcode->setText(text);
            return;
        }
    }
    TfTemplFrontEx::keyPressEvent(e);
}

// The return window is set in every case, because that assignment stands before the early return.
void InstallShopScreen()
{
    // The restaurant front makes its returns by cheque in the senior cashier's window.
    frontWindows().returnByCheque = [] { TfSHOP_MAJOR_CASHIER::CreateReturnByCheck(TReturnCallType::ctFrontRet); };
    // A screen someone registered before (a host of its own, a test) stays.
    if (screenWindow(TScreen::Shop))
        return;
    // The screen lives on the stack and exec() blocks until it closes. Each opening is thus a new
    // object that reads the rights, the options and the last cheque again. The owner passed in is
    // not used.
    setScreenWindow(TScreen::Shop, [](QWidget*) {
        TfSHOP_FRONT screen(nullptr);
        screen.ensureCreated();
        screen.setWindowState(Qt::WindowMaximized);
        return screen.exec();
    });
}

} // namespace tarvik
