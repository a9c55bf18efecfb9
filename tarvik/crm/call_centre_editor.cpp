/*
 * Builds the full-screen window of one order and prepares it for editing. The constructor creates
 * the actions first and then three panels whose buttons are tied to them. FormCreate checks the
 * session and the price list, puts the order's query into edit state, opens the lines on the work
 * transaction and sets m_ok last; exec shows the window only when m_ok is set. FormShow fills the
 * header labels and starts a timer that lays the goods buttons out again once the panels have
 * their sizes. The current cheque, client, group and paging step are fields shared with the goods
 * panel's methods.
 */
#include "tarvik/crm/call_centre_editor.h"
#include "tarvik/crm/call_centre_parts.h"

#include "common/types/variant_values.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/stored_color.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace tarvik {

using namespace catalogue_controls;
using namespace call_centre;

namespace {

// The button takes its text, enabled state and click from the action, so callers change the action
// and not the button. Its object name swaps the two-letter prefix: acOrder gives btOrder.
QToolButton* actionButton(QWidget* parent, QAction* action, int height = 48)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(height);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without focus a press leaves the cursor in the field the operator is typing in.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The order of construction matters: the panels put the actions on their buttons, so the actions
// must exist before buildClientPanel, buildLines and buildGoodsPanel run. The order itself is read
// later, in FormCreate.
TfJOR_CALL_CENTER_EDITOR_EX::TfJOR_CALL_CENTER_EDITOR_EX(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CALL_CENTER_EDITOR_EX"));
    setWindowTitle(QStringLiteral("Telephone order"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    resize(1366, 768);
    // The first caption is the name without its two-letter prefix, so acPayCheck reads PayCheck
    // until something sets another text.
    auto action = [this](const char* name, const QKeySequence& key = {}) {
        QAction* a = addFormAction(QLatin1String(name), key);
        a->setProperty("Category", QStringLiteral("CallCenter"));
        a->setText(QLatin1String(name).mid(2));
        return a;
    };
    acOK = action("acOK", QKeySequence(Qt::Key_Return));
    acCancel = action("acCancel", QKeySequence(Qt::Key_Escape));
    acFind = action("acFind", QKeySequence(Qt::Key_F2));
    acCreate = action("acCreate");
    acSetDefClient = action("acSetDefClient");
    acOrder = action("acOrder");
    acPrecheck = action("acPrecheck");
    acPayCheck = action("acPayCheck");
    acPrevReservs_NTR = action("acPrevReservs_NTR");
    acHomeGroup = action("acHomeGroup");
    acGroupUp = action("acGroupUp");
    acGroupDown = action("acGroupDown");
    acGoodsUp = action("acGoodsUp");
    acGoodsDown = action("acGoodsDown");
    acGoodsAllUp = action("acGoodsAllUp");
    acGoodsAllDown = action("acGoodsAllDown");
    acFindGood = action("acFindGood");
    acFindGood->setVisible(false);
    // The client's data is saved before the dialog closes; Cancel goes straight to reject and
    // saves nothing here.
    connect(acOK, &QAction::triggered, this, [this] {
        SaveOrderClient();
        accept();
    });
    connect(acCancel, &QAction::triggered, this, [this] { reject(); });
    connect(acFind, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acFindExecute);
    connect(acCreate, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acCreateExecute);
    connect(acSetDefClient, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acSetDefClientExecute);
    connect(acOrder, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acOrderExecute);
    connect(acPrecheck, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acPrecheckExecute);
    connect(acPayCheck, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acPayCheckExecute);
    connect(acPrevReservs_NTR, &QAction::triggered, this, &TfJOR_CALL_CENTER_EDITOR_EX::acPrevReservsExecute);
    // The price list id is the root of the group tree. It is read at the press, so a changed
    // option takes effect without reopening the window.
    connect(acHomeGroup, &QAction::triggered, this, [this] { ShowGroup(asId64(WsOption(QStringLiteral("PRICE_LIST_ID")))); });
    // A positive dy moves the buttons down, which brings earlier groups into view; that is why Up
    // passes 1 and Down passes -1.
    connect(acGroupUp, &QAction::triggered, this, [this] { ScrollButtons(pCategories, 0, true, 1); });
    connect(acGroupDown, &QAction::triggered, this, [this] { ScrollButtons(pCategories, 0, true, -1); });
    // The flag chooses the distance: false moves by one row of buttons, true by a whole page of
    // rows.
    connect(acGoodsDown, &QAction::triggered, this, [this] { pageGoods(1, false); });
    connect(acGoodsUp, &QAction::triggered, this, [this] { pageGoods(-1, false); });
    connect(acGoodsAllDown, &QAction::triggered, this, [this] { pageGoods(1, true); });
    connect(acGoodsAllUp, &QAction::triggered, this, [this] { pageGoods(-1, true); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("pClient"));
    left->setFixedWidth(250);
    auto* middle = new QWidget(this);
    middle->setObjectName(QStringLiteral("pLines"));
    auto* right = new QWidget(this);
    right->setObjectName(QStringLiteral("pGoodsPanel"));
    right->setMinimumWidth(340);
    row->addWidget(left);
    row->addWidget(middle, 1);
    row->addWidget(right, 1);
    buildClientPanel(left);
    buildLines(middle);
    buildGoodsPanel(right);
    pmModels = new QMenu(this);
    pmModels->setObjectName(QStringLiteral("pmModels"));
    pmPrinters = new QMenu(this);
    pmPrinters->setObjectName(QStringLiteral("pmPrinters"));
    // Fires once, 200 ms after FormShow starts it. Clicks on the cells of the lines are handled
    // only from then on, and the group is drawn a second time because the button sizes are
    // computed from the panel sizes.
    tInit = new QTimer(this);
    tInit->setObjectName(QStringLiteral("tInit"));
    tInit->setSingleShot(true);
    tInit->setInterval(200);
    connect(tInit, &QTimer::timeout, this, [this] {
        tInit->stop();
        frDetail->GridCellClick = [this](int column) {
            if (TUDBGrid* g = frDetail->GridDB())
                frDetailGridCellClick(g->fieldNameOfColumn(column));
        };
        // The panels have their sizes now: the buttons are laid out on them again.
        if (m_ok && PriceView)
            ShowGroup(CurrentGrp);
    });
}

// Defaulted here and not in the header: the unique_ptr to TfFRONT_TEMPLATE needs the complete
// class to delete it, and the header only declares that class forward.
TfJOR_CALL_CENTER_EDITOR_EX::~TfJOR_CALL_CENTER_EDITOR_EX() = default;

// Fills the left panel from top to bottom. The caption and edit helpers append to the same layout,
// so the order of the calls is the order on the screen.
void TfJOR_CALL_CENTER_EDITOR_EX::buildClientPanel(QWidget* parent)
{
    auto* v = new QVBoxLayout(parent);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto caption = [parent, v](const char* name, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QLatin1String(name));
        v->addWidget(l);
        return l;
    };
    auto edit = [parent, v](const char* name) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        v->addWidget(e);
        return e;
    };
    caption("lPhone", QStringLiteral("Phone"));
    edPHONE = edit("edPHONE");
    caption("lSurname", QStringLiteral("Surname"));
    edSURNAME = edit("edSURNAME");
    caption("lName", QStringLiteral("Name"));
    edNAME = edit("edNAME");
    // The object names count from 1 while the array counts from 0: cbAF_NTR[0] is cbAF1_NTR under
    // the label lAF1.
    for (int i = 0; i < 5; ++i) {
        const QByteArray l = "lAF" + QByteArray::number(i + 1);
        caption(l.constData(), QStringLiteral("Feature %1").arg(i + 1));
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("cbAF%1_NTR").arg(i + 1));
        c->setEditable(true);
        // The operator may type a value that is not in the list, and the typed text is not added
        // to the list.
        c->setInsertPolicy(QComboBox::NoInsert);
        v->addWidget(c);
        cbAF_NTR[i] = c;
    }
    caption("lNum", QStringLiteral("Card"));
    edNUM = edit("edNUM");
    caption("lClientDescr", QStringLiteral("About the client"));
    mClientDescr = new QPlainTextEdit(parent);
    mClientDescr->setObjectName(QStringLiteral("mClientDescr"));
    mClientDescr->setMaximumHeight(48);
    v->addWidget(mClientDescr);
    auto* bonus = new QHBoxLayout;
    auto* lb = new QLabel(QStringLiteral("Bonuses"), parent);
    lb->setObjectName(QStringLiteral("lBonus"));
    lClientBonusSum_NTR = new QLabel(QStringLiteral("0.00"), parent);
    lClientBonusSum_NTR->setObjectName(QStringLiteral("lClientBonusSum_NTR"));
    bonus->addWidget(lb);
    bonus->addWidget(lClientBonusSum_NTR, 1);
    v->addLayout(bonus);
    auto* clientButtons = new QHBoxLayout;
    for (QAction* a : {acFind, acCreate, acSetDefClient})
        clientButtons->addWidget(actionButton(parent, a, 36));
    v->addLayout(clientButtons);

    auto* head = new QHBoxLayout;
    caption("lDate", QStringLiteral("Date"));
    lDateTime_NTR = new QLabel(parent);
    lDateTime_NTR->setObjectName(QStringLiteral("lDateTime_NTR"));
    lCheckNum_NTR = new QLabel(parent);
    lCheckNum_NTR->setObjectName(QStringLiteral("lCheckNum_NTR"));
    head->addWidget(lDateTime_NTR, 1);
    head->addWidget(lCheckNum_NTR);
    v->addLayout(head);
    cbReserv = new QCheckBox(QStringLiteral("Pre-order"), parent);
    cbReserv->setObjectName(QStringLiteral("cbReserv"));
    // Display only: FormShow sets the mark from IS_RESERV and the operator cannot change it.
    cbReserv->setEnabled(false);
    v->addWidget(cbReserv);
    caption("lShippingAgent", QStringLiteral("Delivered by"));
    edSHIPPING_AGENT_ID = lookup(parent, "edSHIPPING_AGENT_ID", "SHIPPING_AGENT_ID", QStringLiteral("DIC_EMPLOYEE"),
                                 QStringLiteral("CODE_NAME"), [] { return NewDicEmployee(); }, QRect(0, 0, 300, 24));
    v->addWidget(edSHIPPING_AGENT_ID);
    caption("lSale", QStringLiteral("Sale"));
    edSaleID = lookup(parent, "edSaleID", "SALE_ID", QStringLiteral("DIC_SALES"), QStringLiteral("NAME"),
                      []() -> TfDicEx* { return new TfDIC_SALES(); }, QRect(0, 0, 300, 24));
    // The lookup's own handler is copied before it is replaced. It must run first, so that the
    // follow-up for a changed sale sees the newly picked value.
    const auto picked = edSaleID->OnBtnClick;
    edSaleID->OnBtnClick = [this, picked](QObject* s) {
        if (picked)
            picked(s);
        edSaleIDAfterValueChanging();
    };
    // Clearing stores 0 and not null, and only while the query is being edited or inserted, since
    // a value cannot be set in browse state. The follow-up runs in either case.
    edSaleID->OnClearBtnClick = [this] {
        if (dataset::Query* q = DataSource(); q && q->state() != dataset::State::Browse)
            q->setValue(QStringLiteral("SALE_ID"), 0);
        edSaleIDAfterValueChanging();
    };
    v->addWidget(edSaleID);
    caption("lCheckDescr", QStringLiteral("Comment"));
    auto* memo = control<TUDBMemo>(parent, "mCheckDescr", "DESCR", QRect(0, 0, 300, 48));
    memo->setMaximumHeight(48);
    mCheckDescr = memo;
    v->addWidget(memo);
    v->addStretch(1);
    auto* emp = new QHBoxLayout;
    auto* le = new QLabel(QStringLiteral("Operator"), parent);
    le->setObjectName(QStringLiteral("lEmployee"));
    lCurrentEmployee_NTR = new QLabel(parent);
    lCurrentEmployee_NTR->setObjectName(QStringLiteral("lCurrentEmployee_NTR"));
    emp->addWidget(le);
    emp->addWidget(lCurrentEmployee_NTR, 1);
    v->addLayout(emp);
    auto* close = new QHBoxLayout;
    close->addWidget(actionButton(parent, acOK, 40));
    close->addWidget(actionButton(parent, acCancel, 40));
    v->addLayout(close);
}

// The middle panel: the grid of lines takes all spare height, with the total and the three
// document buttons below it. The total starts at 0.00 and is refreshed each time the lines are
// opened.
void TfJOR_CALL_CENTER_EDITOR_EX::buildLines(QWidget* parent)
{
    auto* v = new QVBoxLayout(parent);
    v->setContentsMargins(0, 0, 0, 0);
    frDetail = new uGeoGrid::TfrGrid(parent);
    frDetail->setObjectName(QStringLiteral("frDetail"));
    v->addWidget(frDetail, 1);
    auto* sum = new QHBoxLayout;
    auto* ls = new QLabel(QStringLiteral("Total"), parent);
    ls->setObjectName(QStringLiteral("lSum"));
    lCheckSum_NTR = new QLabel(QStringLiteral("0.00"), parent);
    lCheckSum_NTR->setObjectName(QStringLiteral("lCheckSum_NTR"));
    lCheckSum_NTR->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold;"));
    lCheckSum_NTR->setMinimumWidth(120);
    lCheckSum_NTR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sum->addWidget(ls);
    sum->addWidget(lCheckSum_NTR, 1, Qt::AlignRight);
    v->addLayout(sum);
    auto* doc = new QHBoxLayout;
    for (QAction* a : {acOrder, acPrecheck, acPayCheck})
        doc->addWidget(actionButton(parent, a, 56));
    v->addLayout(doc);
}

void TfJOR_CALL_CENTER_EDITOR_EX::BindMasterSource(QObject* component)
{
    // The lines follow the order's cheque id, not the journal's current row.
    if (component == frDetail)
        return;
    TfEditor::BindMasterSource(component);
}

// FormCreate has to run before m_ok means anything, hence ensureCreated first. A failed
// preparation returns Rejected without showing the window, the same result as Cancel.
int TfJOR_CALL_CENTER_EDITOR_EX::exec()
{
    ensureCreated();
    if (!m_ok)
        return QDialog::Rejected;
    return TfEditor::exec();
}

// Without the dialogs object the key itself is returned, so a caption is still readable.
QString TfJOR_CALL_CENTER_EDITOR_EX::message(const QString& key) const
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : key;
}

fbsql::Transaction* TfJOR_CALL_CENTER_EDITOR_EX::workTr() const
{
    return WorkTransaction();
}

// Created at first use and kept until the editor is destroyed, so later calls work on the same
// object. The reference must not outlive the editor.
TfFRONT_TEMPLATE& TfJOR_CALL_CENTER_EDITOR_EX::front()
{
    // The front's routines (line rights, printing by the print settings, the kitchen
    // order) work through a front window of the call centre that is never shown.
    if (!m_front) {
        m_front = std::make_unique<TfFRONT_TEMPLATE>();
        m_front->setObjectName(QStringLiteral("fJOR_CALL_CENTER_PRINT"));
        m_front->CallType = TCallType::ctCallCenter;
    }
    return *m_front;
}

// Asks the database at each call. A null or missing setting comes back as 0.
std::int64_t TfJOR_CALL_CENTER_EDITOR_EX::DefClient()
{
    return asId64(SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")));
}

// Prepares the order before the window is shown. m_ok stays false on every early return and
// becomes true only on the last line, so a half-prepared editor is never executed.
void TfJOR_CALL_CENTER_EDITOR_EX::FormCreate()
{
    m_ok = false;
    if (!isSet(CurrentSession().EmployeeID()))
        return;
    // The caller's data source wins; otherwise the editor's own work query becomes the source, so
    // the later code can rely on DataSource().
    dataset::Query* master = DataSource() ? DataSource() : WorkQuery();
    if (!master)
        return;
    if (!DataSource())
        setDataSource(master);
    // Both ids are taken before the lines open, because the BeforeOpen handler below passes
    // CurrCheckID to their query.
    CurrCheckID = asId64(master->value(QStringLiteral("ID")));
    CurrClientID = asId64(master->value(QStringLiteral("CLIENT_ID")));
    TfEditor::FormCreate();
    // The window has its own OK and Cancel buttons in the client panel.
    if (pDlg)
        pDlg->hide();
    const std::int64_t priceList = asId64(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (priceList == 0) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("pricelisterror")), {}, true);
        return;
    }
    // Both options are held at 1 or more because goodsPage divides by them; an unset option of 0
    // would otherwise divide by zero.
    g_cols = qMax(1, WsOptionInt(QStringLiteral("FRONT_GOODS_COLS")));
    g_btn_per_page = qMax(1, WsOptionInt(QStringLiteral("FRONT_GOODS_ROWS")));
    lCurrentEmployee_NTR->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {CurrentSession().EmployeeID()})
            .toString());
    const std::int64_t sub = MainGridFrameSources().wsOptions ? MainGridFrameSources().wsOptions->SUBDIVISION_ID() : 0;
    // The coalesce covers a null column, and asId64 covers a subdivision that has no row; both
    // give 0. The grid drawing compares the line's goods with this id.
    SubdivServID = asId64(SqlExecValue(
        QStringLiteral("select coalesce(S.FRONT_SERVICE_ID, 0) from DIC_SUBDIVISION S where :SUB = S.ID"), {id64(sub)}));
    PriceView = true;
    // Lines come from the goods buttons and not from the grid's own editor, so its add, copy, edit
    // and delete commands are both disabled and hidden.
    for (QAction* a : {frDetail->acAdd, frDetail->acCopy, frDetail->acEdit, frDetail->acDel}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    frDetail->Editor = nullptr;
    frDetail->setToolBarVisible(false);
    // The cheque's header exists before its first line.
    if (master->state() == dataset::State::Insert) {
        // Posting ends the insert state, so the query is put back into edit at once; the header
        // fields stay writable. A query already in edit state is left as it is.
        master->post();
        master->edit();
    } else if (master->state() == dataset::State::Browse) {
        master->edit();
    }
    FillFeatureCombos();
    LoadOrderClient(-1);
    // Reads and writes share the work transaction and nothing is committed by the grid itself, so
    // a new line is visible here at once while its commit waits for the order to be saved.
    frDetail->setTr(workTr());
    frDetail->setTru(workTr());
    frDetail->setAutoCommit(false);
    // The id is read from the field at each opening, so a reread of the lines uses the current
    // cheque. These handlers must be set before Open below.
    frDetail->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id64(CurrCheckID)); };
    frDetail->AfterOpen = [this](dataset::Query&) { ShowOrderSum(); };
    // Drawing can be asked for while the lines are closed or being reread, so a row beyond the
    // loaded ones is left alone.
    frDetail->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frDetail->qr();
        if (!q || !q->isActive() || index.row() >= q->rowCount())
            return;
        // A column the query does not return gives an empty value, which the tests below treat as
        // not set.
        const auto cell = [q, &index](const char* f) {
            const int i = q->fieldIndex(QLatin1String(f));
            return i >= 0 ? q->cellValue(index.row(), i) : QVariant();
        };
        // A selected row keeps the selection colour. Otherwise a line with a preparation time gets
        // the configured colour and the rest are white.
        if (!(option.state & QStyle::State_Selected)) {
            const QColor back = isSet(cell("PREPARED_TIME_ID"))
                                    ? ColorFromTColor(WsOption(QStringLiteral("PREPARED_COLOR")).toLongLong())
                                    : QColor(Qt::white);
            option.backgroundBrush = back;
        }
        if (isSet(cell("REFUSE_TIME_ID")))
            option.font.setStrikeOut(true);
        TUDBGrid* g = frDetail->GridDB();
        if (g && g->fieldNameOfColumn(index.column()).compare(QLatin1String("NN"), Qt::CaseInsensitive) == 0) {
            const std::int64_t goods = asId64(cell("GOODS_ID"));
            const bool timed = SqlExecValue(QStringLiteral("select IS_ON_TIMER from DIC_PRICE_LIST_GRP where ID = :ID"),
                                            {cell("PRICE_GROUP_ID")})
                                   .toInt() == 1;
            option.text.clear();
            // The NN cell shows a tick in place of its number while the line has not been ordered.
            // Service goods and goods of a timed group get no tick. For example, with SubdivServID
            // 7, a line of goods 500 in an untimed group is ticked until ORDER_TIME_ID is filled.
            if (goods != SubdivServID && !timed && !isSet(cell("ORDER_TIME_ID"))) {
                option.features |= QStyleOptionViewItem::HasCheckIndicator;
                option.checkState = Qt::Checked;
            }
        }
    };
    frDetail->Open();
    ShowGroup(priceList);
    m_ok = true;
}

// Runs at showing, after FormCreate. The base call comes first so that the geometry set below has
// the last word.
void TfJOR_CALL_CENTER_EDITOR_EX::FormShow()
{
    TfEditor::FormShow();
    // The whole screen, whatever placement the dialog kept from before.
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    tInit->start();
    // The button names the view it leads to: in the price list view it offers the earlier orders,
    // and the other way round.
    acPrevReservs_NTR->setText(message(PriceView ? QStringLiteral("showprevreserv") : QStringLiteral("showpricelist")));
    if (dataset::Query* q = DataSource()) {
        cbReserv->setChecked(q->value(QStringLiteral("IS_RESERV")).toInt() == 1);
        lDateTime_NTR->setText(q->value(QStringLiteral("DATE_TIME")).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        lCheckNum_NTR->setText(q->value(QStringLiteral("NUM")).toString());
    }
}

} // namespace tarvik
