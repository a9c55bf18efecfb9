#include "tarvik/crm/call_centre_editor.h"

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

namespace {

QVariant id64(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

std::int64_t asId64(const QVariant& v)
{
    return isSet(v) ? v.toLongLong() : 0;
}

QToolButton* actionButton(QWidget* parent, QAction* action, int height = 48)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("bt") + action->objectName().mid(2));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(height);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The session's employee, its subdivision and the payment window's call type come back
// whatever the front window did, also when it raised.
struct FrontHandOver {
    QVariant employee = CurrentSession().cachedEmployeeID();
    std::int64_t subdivision = FrontSubdivisionID();
    ~FrontHandOver()
    {
        CurrentSession().setEmployeeID(employee);
        FrontSubdivisionID() = subdivision;
    }
};

} // namespace

TfJOR_CALL_CENTER_EDITOR_EX::TfJOR_CALL_CENTER_EDITOR_EX(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_CALL_CENTER_EDITOR_EX"));
    setWindowTitle(QStringLiteral("Telephone order"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    resize(1366, 768);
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
    connect(acHomeGroup, &QAction::triggered, this, [this] { ShowGroup(asId64(WsOption(QStringLiteral("PRICE_LIST_ID")))); });
    connect(acGroupUp, &QAction::triggered, this, [this] { ScrollButtons(pCategories, 0, true, 1); });
    connect(acGroupDown, &QAction::triggered, this, [this] { ScrollButtons(pCategories, 0, true, -1); });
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

TfJOR_CALL_CENTER_EDITOR_EX::~TfJOR_CALL_CENTER_EDITOR_EX() = default;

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
    for (int i = 0; i < 5; ++i) {
        const QByteArray l = "lAF" + QByteArray::number(i + 1);
        caption(l.constData(), QStringLiteral("Feature %1").arg(i + 1));
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("cbAF%1_NTR").arg(i + 1));
        c->setEditable(true);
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
    cbReserv->setEnabled(false);
    v->addWidget(cbReserv);
    caption("lShippingAgent", QStringLiteral("Delivered by"));
    edSHIPPING_AGENT_ID = lookup(parent, "edSHIPPING_AGENT_ID", "SHIPPING_AGENT_ID", QStringLiteral("DIC_EMPLOYEE"),
                                 QStringLiteral("CODE_NAME"), [] { return NewDicEmployee(); }, QRect(0, 0, 300, 24));
    v->addWidget(edSHIPPING_AGENT_ID);
    caption("lSale", QStringLiteral("Sale"));
    edSaleID = lookup(parent, "edSaleID", "SALE_ID", QStringLiteral("DIC_SALES"), QStringLiteral("NAME"),
                      []() -> TfDicEx* { return new TfDIC_SALES(); }, QRect(0, 0, 300, 24));
    const auto picked = edSaleID->OnBtnClick;
    edSaleID->OnBtnClick = [this, picked](QObject* s) {
        if (picked)
            picked(s);
        edSaleIDAfterValueChanging();
    };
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

int TfJOR_CALL_CENTER_EDITOR_EX::exec()
{
    ensureCreated();
    if (!m_ok)
        return QDialog::Rejected;
    return TfEditor::exec();
}

QString TfJOR_CALL_CENTER_EDITOR_EX::message(const QString& key) const
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : key;
}

fbsql::Transaction* TfJOR_CALL_CENTER_EDITOR_EX::workTr() const
{
    return WorkTransaction();
}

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

std::int64_t TfJOR_CALL_CENTER_EDITOR_EX::DefClient()
{
    return asId64(SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")));
}

void TfJOR_CALL_CENTER_EDITOR_EX::FormCreate()
{
    m_ok = false;
    if (!isSet(CurrentSession().EmployeeID()))
        return;
    dataset::Query* master = DataSource() ? DataSource() : WorkQuery();
    if (!master)
        return;
    if (!DataSource())
        setDataSource(master);
    CurrCheckID = asId64(master->value(QStringLiteral("ID")));
    CurrClientID = asId64(master->value(QStringLiteral("CLIENT_ID")));
    TfEditor::FormCreate();
    if (pDlg)
        pDlg->hide();
    const std::int64_t priceList = asId64(WsOption(QStringLiteral("PRICE_LIST_ID")));
    if (priceList == 0) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("pricelisterror")), {}, true);
        return;
    }
    g_cols = qMax(1, WsOptionInt(QStringLiteral("FRONT_GOODS_COLS")));
    g_btn_per_page = qMax(1, WsOptionInt(QStringLiteral("FRONT_GOODS_ROWS")));
    lCurrentEmployee_NTR->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {CurrentSession().EmployeeID()})
            .toString());
    const std::int64_t sub = MainGridFrameSources().wsOptions ? MainGridFrameSources().wsOptions->SUBDIVISION_ID() : 0;
    SubdivServID = asId64(SqlExecValue(
        QStringLiteral("select coalesce(S.FRONT_SERVICE_ID, 0) from DIC_SUBDIVISION S where :SUB = S.ID"), {id64(sub)}));
    PriceView = true;
    for (QAction* a : {frDetail->acAdd, frDetail->acCopy, frDetail->acEdit, frDetail->acDel}) {
        a->setEnabled(false);
        a->setVisible(false);
    }
    frDetail->Editor = nullptr;
    frDetail->setToolBarVisible(false);
    // The cheque's header exists before its first line.
    if (master->state() == dataset::State::Insert) {
        master->post();
        master->edit();
    } else if (master->state() == dataset::State::Browse) {
        master->edit();
    }
    FillFeatureCombos();
    LoadOrderClient(-1);
    frDetail->setTr(workTr());
    frDetail->setTru(workTr());
    frDetail->setAutoCommit(false);
    frDetail->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), id64(CurrCheckID)); };
    frDetail->AfterOpen = [this](dataset::Query&) { ShowOrderSum(); };
    frDetail->GridOnDrawColumnCell = [this](QStyleOptionViewItem& option, const QModelIndex& index) {
        dataset::Query* q = frDetail->qr();
        if (!q || !q->isActive() || index.row() >= q->rowCount())
            return;
        const auto cell = [q, &index](const char* f) {
            const int i = q->fieldIndex(QLatin1String(f));
            return i >= 0 ? q->cellValue(index.row(), i) : QVariant();
        };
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

void TfJOR_CALL_CENTER_EDITOR_EX::FormShow()
{
    TfEditor::FormShow();
    // The whole screen, whatever placement the dialog kept from before.
    if (QScreen* s = screen())
        setGeometry(s->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    tInit->start();
    acPrevReservs_NTR->setText(message(PriceView ? QStringLiteral("showprevreserv") : QStringLiteral("showpricelist")));
    if (dataset::Query* q = DataSource()) {
        cbReserv->setChecked(q->value(QStringLiteral("IS_RESERV")).toInt() == 1);
        lDateTime_NTR->setText(q->value(QStringLiteral("DATE_TIME")).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")));
        lCheckNum_NTR->setText(q->value(QStringLiteral("NUM")).toString());
    }
}

// ---- the order and its client ------------------------------------------------------

void TfJOR_CALL_CENTER_EDITOR_EX::setMasterValue(const char* field, const QVariant& value)
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(field), value);
}

void TfJOR_CALL_CENTER_EDITOR_EX::postMaster()
{
    dataset::Query* q = DataSource();
    if (q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert))
        q->post();
}

void TfJOR_CALL_CENTER_EDITOR_EX::editMaster()
{
    if (dataset::Query* q = DataSource(); q && q->state() == dataset::State::Browse)
        q->edit();
}

void TfJOR_CALL_CENTER_EDITOR_EX::reopenLines(const QVariant& keepId)
{
    fbsql::Transaction* t = workTr();
    if (t && !t->isActive())
        t->start();
    frDetail->Close();
    frDetail->Open();
    if (dataset::Query* q = frDetail->qr(); q && isSet(keepId))
        q->locate(QStringLiteral("ID"), {keepId});
}

void TfJOR_CALL_CENTER_EDITOR_EX::ShowOrderSum()
{
    const QVariant sum =
        SqlExecValue(QStringLiteral("select CHECK_SUM from Z$JOR_CALL_CENTER_S_EX(:CHECK_ID)"), {id64(CurrCheckID)}, workTr());
    lCheckSum_NTR->setText(QString::number(sum.toDouble(), 'f', 2));
}

void TfJOR_CALL_CENTER_EDITOR_EX::SaveOrder()
{
    SaveOrderClient();
    postMaster();
    if (fbsql::Transaction* t = workTr(); t && t->isActive())
        t->commit();
    editMaster();
    reopenLines(frDetail->qr() && frDetail->hasRows() ? frDetail->qr()->value(QStringLiteral("ID")) : QVariant());
}

void TfJOR_CALL_CENTER_EDITOR_EX::SaveOrderClient()
{
    if (CurrClientID <= 0 || CurrClientID == DefClient())
        return;
    TParams p{id64(CurrClientID), edPHONE->text(), edSURNAME->text(), edNAME->text()};
    for (QComboBox* c : cbAF_NTR)
        p << c->currentText();
    p << edNUM->text() << mClientDescr->toPlainText();
    SqlExecValue(QStringLiteral("execute procedure Z$JOR_CALL_CENTER_CLIENT_EX_U(:ID, :PHONE, :SURNAME, :NAME, :AF1_STR, "
                                ":AF2_STR, :AF3_STR, :AF4_STR, :AF5_STR, :NUM, :DESCR)"),
                 p, workTr());
}

void TfJOR_CALL_CENTER_EDITOR_EX::FillFeatureCombos()
{
    for (int i = 0; i < 5; ++i) {
        QComboBox* c = cbAF_NTR[i];
        c->clear();
        c->addItem(QString(), QVariant());
        TResults rows;
        SqlSelectRows(QStringLiteral("select D.ID, D.VAL from DIC_ADDITIONAL_FEATURES_GRP A1, DIC_ADDITIONAL_FEATURES_GRP "
                                     "A2, DIC_ADDITIONAL_FEATURES D where upper(A1.MARK) = upper('DIC_CLIENT') and "
                                     "upper(A2.MARK) = upper(:AF) and A1.ID = A2.PARENT_ID and D.GRP_ID = A2.ID order by 2"),
                      {QStringLiteral("AF%1").arg(i + 1)}, rows, workTr());
        for (const TParams& r : rows)
            c->addItem(r.value(1).toString(), id64(r.value(0).toLongLong()));
        c->setCurrentIndex(0);
    }
}

void TfJOR_CALL_CENTER_EDITOR_EX::LoadOrderClient(std::int64_t clientId)
{
    if (clientId == -1)
        clientId = CurrClientID;
    for (QLineEdit* e : {edPHONE, edSURNAME, edNAME, edNUM})
        e->clear();
    mClientDescr->clear();
    for (QComboBox* c : cbAF_NTR)
        c->setCurrentIndex(0);
    lClientBonusSum_NTR->setText(QStringLiteral("0.00"));
    if (clientId <= 0 || clientId == DefClient())
        return;
    TParams row;
    if (SqlSelectRow(QStringLiteral("select CLIENT_PHONE, CLIENT_SURNAME, CLIENT_NAME, CLIENT_NUM, CLIENT_DESCR, "
                                    "CLIENT_BONUS_SUM, CLIENT_AF1_ID, CLIENT_AF2_ID, CLIENT_AF3_ID, CLIENT_AF4_ID, "
                                    "CLIENT_AF5_ID from Z$JOR_CALL_CENTER_SC_EX(:CLIENT_ID)"),
                     {id64(clientId)}, row, workTr()) == 0)
        return;
    edPHONE->setText(row.value(0).toString());
    edSURNAME->setText(row.value(1).toString());
    edNAME->setText(row.value(2).toString());
    edNUM->setText(row.value(3).toString());
    mClientDescr->setPlainText(row.value(4).toString());
    lClientBonusSum_NTR->setText(QString::number(row.value(5).toDouble(), 'f', 2));
    for (int i = 0; i < 5; ++i) {
        const QVariant af = row.value(6 + i);
        if (!isSet(af))
            continue;
        QComboBox* c = cbAF_NTR[i];
        int at = c->findData(id64(af.toLongLong()));
        if (at < 0) {
            const QVariant val =
                SqlExecValue(QStringLiteral("select VAL from DIC_ADDITIONAL_FEATURES where ID = :ID"), {af}, workTr());
            if (!isSet(val))
                continue;
            c->addItem(val.toString(), id64(af.toLongLong()));
            at = c->count() - 1;
        }
        c->setCurrentIndex(at);
    }
}

void TfJOR_CALL_CENTER_EDITOR_EX::applyClient(std::int64_t clientId, bool showSum)
{
    CurrClientID = clientId;
    setMasterValue("CLIENT_ID", clientId > 0 ? id64(clientId) : QVariant());
    postMaster();
    editMaster();
    LoadOrderClient(-1);
    if (showSum)
        ShowOrderSum();
    reopenLines({});
}

void TfJOR_CALL_CENTER_EDITOR_EX::acFindExecute()
{
    const int kk = WsOptionInt(QStringLiteral("KK_USE"));
    FrontWindows& fw = frontWindows();
    if ((kk == 2 || kk == 3) && fw.barcodeInput && fw.loyalClientInfoAndCreate) {
        const std::int64_t remembered = asId64(DataSource()->value(QStringLiteral("CLIENT_ID")));
        if (const std::optional<QString> code = fw.barcodeInput(message(QStringLiteral("getuployaluid")))) {
            Money bonus;
            std::int64_t client = 0;
            if (fw.loyalClientInfoAndCreate(*code, bonus, client)) {
                applyClient(client, true);
                return;
            }
            if (remembered > 0 && remembered != DefClient() && remembered != client)
                SqlExecValue(QStringLiteral("update DIC_CLIENT_UP_LOYAL set LAST_PASS = null where CLIENT_ID = :CLIENT_ID"),
                             {id64(remembered)}, workTr());
        }
    }
    // The typed texts are values of the search, never its text.
    TParams p{edNUM->text(), edSURNAME->text(), edNAME->text()};
    for (QComboBox* c : cbAF_NTR) {
        const QVariant chosen = c->currentIndex() > 0 && c->currentText() == c->itemText(c->currentIndex())
                                    ? c->currentData()
                                    : QVariant();
        if (isSet(chosen))
            p << chosen;
        else if (!c->currentText().trimmed().isEmpty())
            p << QVariant::fromValue<qlonglong>(-1);
        else
            p << QVariant();
    }
    p << edPHONE->text();
    QVariant result;
    const int answer = FrontUniversalSelectEx(
        result,
        QStringLiteral("select ID, CODE_NAME from Z$DIC_CLIENT_S_FIND(:UID, :SURNAME, :NAME, :AF1, :AF2, :AF3, :AF4, "
                       ":AF5, :PHONE)"),
        p, QStringLiteral("ID"), QStringLiteral("CLIENTS"), false, false, {}, workTr(), true);
    if (isSet(result) && result.toLongLong() > 0) {
        applyClient(result.toLongLong(), true);
        return;
    }
    if (answer == 2)
        return;
    if (ShowConfirmMessage(QStringLiteral("createclient")))
        acCreateExecute();
}

void TfJOR_CALL_CENTER_EDITOR_EX::acCreateExecute()
{
    if (edPHONE->text().trimmed().isEmpty() && edSURNAME->text().trimmed().isEmpty() &&
        edNAME->text().trimmed().isEmpty() && edNUM->text().trimmed().isEmpty())
        return;
    CurrClientID = GenID(QStringLiteral("GEN_DIC_CLIENT_ID"), 1);
    SaveOrderClient();
    setMasterValue("CLIENT_ID", id64(CurrClientID));
    postMaster();
    editMaster();
    LoadOrderClient(-1);
    reopenLines({});
}

void TfJOR_CALL_CENTER_EDITOR_EX::acSetDefClientExecute()
{
    const std::int64_t def = DefClient();
    if (CurrClientID == def)
        return;
    applyClient(def, true);
}

void TfJOR_CALL_CENTER_EDITOR_EX::edSaleIDAfterValueChanging()
{
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (q->state() != dataset::State::Browse) {
        if (!isSet(q->value(QStringLiteral("SALE_ID"))))
            q->setValue(QStringLiteral("SALE_ID"), 0);
        q->post();
    }
    if (fbsql::Transaction* t = workTr(); t && t->isActive())
        t->commit();
    editMaster();
    reopenLines({});
}

bool TfJOR_CALL_CENTER_EDITOR_EX::CheckShippingAgentForPrint(int documentKind)
{
    const QString option = QStringLiteral("CALLC_CAN_PRINT_") + (documentKind == 0 ? QStringLiteral("PRE") : QString()) +
                           QStringLiteral("CHECK_EX");
    if (WsOptionInt(option) == 1)
        return true;
    if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CALL_CENTER CC, JOR_CHECKS JC where JC.ID = :ID and "
                                    "JC.CALL_CENTER_DOC_ID = CC.ID and CC.SHIPPING_AGENT_ID is not null"),
                     {id64(CurrCheckID)}, workTr())
            .toInt() == 1)
        return true;
    if (TUDBDialogs* d = MainDialogs())
        d->Warning(d->GetMessage(documentKind == 0 ? QStringLiteral("canprintprewex") : QStringLiteral("canprintcheckwex")));
    return false;
}

void TfJOR_CALL_CENTER_EDITOR_EX::acOrderExecute()
{
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_ORDER")))
        return;
    if (!ShowConfirmMessage(QStringLiteral("saveafterprint")))
        return;
    SaveOrder();
    PrintDocument(2, false, -1, workTr(), CurrCheckID);
    SaveOrder();
}

void TfJOR_CALL_CENTER_EDITOR_EX::acPrecheckExecute()
{
    if (!CheckShippingAgentForPrint(0))
        return;
    if (!HasFrontRight(QStringLiteral("CAN_REPRINT_PREPRINT")) &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id64(CurrCheckID)}, workTr())
                .toInt() > 0) {
        if (TUDBDialogs* d = MainDialogs())
            d->Warning(d->GetMessage(QStringLiteral("cantreprintpreprint")));
        return;
    }
    if (!HasFrontRight(QStringLiteral("CAN_PRINT_PRECHEQUE")))
        return;
    if (!HasFrontRight(QStringLiteral("CAN_PREPRINT_WITHOUT_ORDER")) && ChequeHasNotOrdered(CurrCheckID)) {
        ShowErrorMessage(QStringLiteral("notorderedcheque"));
        return;
    }
    if (ShowPrecheckPrinterMenu())
        return;
    if (!ShowConfirmMessage(QStringLiteral("saveafterprint")))
        return;
    SaveOrder();
    PrintDocument(1, false, -1, workTr(), CurrCheckID);
    SqlExecValue(QStringLiteral("update JOR_CHECKS set PREPRINT_CNT = PREPRINT_CNT + 1, PREPRINT_TIME = "
                                "current_timestamp where ID = :ID"),
                 {id64(CurrCheckID)}, workTr());
    SaveOrder();
}

void TfJOR_CALL_CENTER_EDITOR_EX::acPayCheckExecute()
{
    SaveOrder();
    dataset::Query* q = DataSource();
    if (!q)
        return;
    if (!isSet(q->value(QStringLiteral("SHIFTS_ID")))) {
        if (WsOptionInt(QStringLiteral("CALL_AUTO_SHIFT_RESERV")) != 1) {
            ShowErrorMessage(QStringLiteral("erSHIFTS_ID"));
            return;
        }
        QVariant shift;
        try {
            shift = SqlExecValue(QStringLiteral("select ID from GET_LAST_OPEN_SHIFT_EX(:SUBDIV_ID, 1)"),
                                 {q->value(QStringLiteral("SUBDIVISION_ID"))});
        } catch (const std::exception&) {
            if (TUDBDialogs* d = MainDialogs())
                d->Error(d->GetMessage(QStringLiteral("shiftnotopened"))
                             .replace(QStringLiteral("%s"), q->value(QStringLiteral("SUBDIVISION_NAME")).toString()));
            return;
        }
        SqlExecValue(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = :SHIFTS_ID where ID = :ID"), {shift, id64(CurrCheckID)},
                     workTr());
        q->setValue(QStringLiteral("SHIFTS_ID"), shift);
        SaveOrder();
    }
    {
        TfFRONT_PAYMENT& pay = FrontPayment();
        struct CallTypeBack {
            TfFRONT_PAYMENT& w;
            TCallType type = w.CallType;
            fbsql::Transaction* tr = w.WorkTransaction;
            ~CallTypeBack()
            {
                w.CallType = type;
                w.WorkTransaction = tr;
            }
        } callTypeBack{pay};
        FrontHandOver handOver;
        pay.CallType = TCallType::ctCallCenter;
        pay.WorkTransaction = nullptr;
        TFrontCheck& check = EnsureFrontCheck();
        check.SetCurrID(CurrCheckID);
        check.RefreshCheckData();
        FrontSubdivisionID() = asId64(q->value(QStringLiteral("SUBDIVISION_ID")));
        CurrentSession().setEmployeeID(q->value(QStringLiteral("EMPLOYEE_ID")));
        const int left = frDetail->parentWidget() ? frDetail->parentWidget()->geometry().left() : 0;
        pay.setWindowState(Qt::WindowNoState);
        pay.setGeometry(QRect(mapToGlobal(QPoint(left, 0)), QSize(width() - left, height())));
        ShowFrontPayment(this);
    }
    if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 1"),
                     {id64(CurrCheckID)})
            .toInt() == 1) {
        accept();
        return;
    }
    SaveOrder();
}

// ---- the lines ------------------------------------------------------------------------

void TfJOR_CALL_CENTER_EDITOR_EX::frDetailGridCellClick(const QString& fieldName)
{
    dataset::Query* q = frDetail->qr();
    if (!q || !frDetail->hasRows())
        return;
    const std::int64_t goods = asId64(q->value(QStringLiteral("GOODS_ID")));
    const bool ordered = isSet(q->value(QStringLiteral("ORDER_TIME_ID")));
    const QString f = fieldName.toUpper();
    try {
        if (f == QLatin1String("GOODS_NAME") && goods != SubdivServID && !ordered) {
            q->edit();
            FrontUniversalSelect(q->value(QStringLiteral("ID")),
                                 QStringLiteral("select ID, CHECK_MOD, NAME from Z$DIC_MODIFIER_S_F(:GRP_ID, :USER_ID, "
                                                ":WS_ID, :PRICE_GRP_ID, :DT_ID) order by NAME"),
                                 {0, id64(CurrentSession().UserID()), id64(CurrentSession().WSID()),
                                  q->value(QStringLiteral("PRICE_GROUP_ID")), q->value(QStringLiteral("ID"))},
                                 QStringLiteral("ID"), QStringLiteral("MODIFIER"), false,
                                 QString::fromLatin1(kModifierGroupStatement), workTr(), false,
                                 asId64(q->value(QStringLiteral("ID"))));
            q->post();
            reopenLines(q->value(QStringLiteral("ID")));
            return;
        }
        if (goods == FrontServiceGoodsID() || ordered || !front().CanModifyCheque(CurrCheckID))
            return;
        if (f == QLatin1String("NN")) {
            if (!HasFrontRight(QStringLiteral("CAN_DEL_RECORD"))) {
                if (TUDBDialogs* d = MainDialogs())
                    d->Warning(d->GetMessage(QStringLiteral("cantdelrecord")));
                return;
            }
            if (goods == SubdivServID ||
                (isSet(q->value(QStringLiteral("B_TB_ID"))) && q->value(QStringLiteral("CNT")).toDouble() != 0))
                return;
            q->deleteRecord();
            const QVariant next = frDetail->hasRows() ? q->value(QStringLiteral("ID")) : QVariant();
            reopenLines(next);
            ShowOrderSum();
            return;
        }
        if (f == QLatin1String("CNT")) {
            const bool canChange = HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT"));
            const bool canDelete = HasFrontRight(QStringLiteral("CAN_DEL_RECORD"));
            if (!canChange && !canDelete)
                return;
            const double old = q->value(QStringLiteral("CNT")).toDouble();
            double count = old;
            if (canChange && count >= 0 && !ShowFrontNumPad(count, false, false, QString(), 3))
                return;
            if (count != std::floor(count) &&
                SqlExecValue(QStringLiteral("select IS_DIVISIBLE from DIC_GOODS where ID = :ID"), {id64(goods)}).toInt() != 1) {
                ShowErrorMessage(QStringLiteral("goodsisnotdiv"));
                return;
            }
            if (count != 0 || old == 0) {
                if (canChange && count >= 0) {
                    q->edit();
                    q->setValue(QStringLiteral("CNT"), count);
                    q->setValue(QStringLiteral("ROW_SUM"), q->value(QStringLiteral("PRICE")).toDouble() * count);
                    q->post();
                    reopenLines(q->value(QStringLiteral("ID")));
                }
            } else if (canDelete) {
                q->deleteRecord();
                reopenLines(frDetail->hasRows() ? q->value(QStringLiteral("ID")) : QVariant());
                ShowOrderSum();
            }
        }
    } catch (const std::exception& e) {
        if (q->state() != dataset::State::Browse)
            q->cancel();
        ShowErrorMessage(QStringLiteral("cantchangecnt"), QString::fromUtf8(e.what()));
        ShowOrderSum();
    }
}

} // namespace tarvik
