// The pack sale editor with its payment side; the cheque sum editor and the group
// members' editor are in pack_group_members.cpp.
#include "tarvik/fitness/pack_sale.h"

#include "common/dataset/update_sql.h"
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/fitness/client_card.h"
#include "tarvik/fitness/fitness_cheque.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_payment.h"
#include "tarvik/fitness/fitness_payment_editor.h"
#include "tarvik/fitness/pack_operations.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/uFRONT_CHECK_CERTIFICATES.h"
#include "tarvik/reports/UCustomRepExec.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvik {

using namespace front_values;

namespace {

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(QString::fromLatin1(name), parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// With an action the button follows it: a click triggers the action, and a change of the action
// brings its text and enabled state to the button. The button is the context of that connection,
// so the connection ends when the button is destroyed.
QPushButton* button(QWidget* parent, const char* name, QAction* action = nullptr)
{
    auto* b = new QPushButton(QString::fromLatin1(name), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(30);
    if (action) {
        b->setText(action->text());
        QObject::connect(b, &QPushButton::clicked, action, &QAction::trigger);
        QObject::connect(action, &QAction::changed, b, [b, action] {
            b->setText(action->text());
            b->setEnabled(action->isEnabled());
        });
    }
    return b;
}

// A missing value is shown as 0.00, so the label stays a number before a price is known.
QString money(const QVariant& v)
{
    return QString::number(given(v) ? v.toDouble() : 0.0, 'f', 2);
}

// The pay document editor of the automatic payment: one new document of the client with
// the defaults of the pay list, on a row of its own.
std::optional<TFitnessPayDocument> askPayDocument(QWidget* owner, double rest)
{
    // The condition 1 = 0 returns no rows but still gives the dataset typed columns, so the pay
    // editor can work on a row that belongs to no table.
    auto row = SqlOpenQuery(QStringLiteral("select cast(null as bigint) as ID, cast(null as numeric(18, 4)) as SUM_, "
                                           "cast(null as smallint) as DOC_TYPE_ID, cast(null as smallint) as "
                                           "PAY_TYPE_ID from RDB$DATABASE where 1 = 0"));
    // The empty statement set lets the dataset accept an appended row. The row is not posted, and
    // nothing reaches the database from here.
    dataset::UpdateSql statements;
    row->setUpdateObject(&statements);
    row->append();
    row->setValue(QStringLiteral("DOC_TYPE_ID"), 0);
    row->setValue(QStringLiteral("PAY_TYPE_ID"), WsOptionInt(QStringLiteral("DEF_PAY_TYPE")));
    row->setValue(QStringLiteral("SUM_"), rest);
    TfFT_PAYS_EDITOR e(owner);
    e.setDataSource(row.get());
    e.ensureCreated();
    const bool ok = e.exec() == QDialog::Accepted;
    std::optional<TFitnessPayDocument> doc;
    // The values must be read before the cancel below, which throws the appended row away.
    if (ok)
        doc = TFitnessPayDocument{row->value(QStringLiteral("PAY_TYPE_ID")).toInt(),
                                  row->value(QStringLiteral("SUM_")).toDouble()};
    // The editor lets go of the row before the row is cancelled. The update object is detached as
    // well, because it is declared after the dataset and so is destroyed before it.
    e.setDataSource(nullptr);
    row->cancel();
    row->setUpdateObject(nullptr);
    return doc;
}

// The amount of one payment, proposed and edited; nothing when cancelled.
std::optional<double> askAmount(QWidget* owner, double proposed)
{
    QDialog d(owner);
    d.setObjectName(QStringLiteral("fJOR_HT_VAR_PAY"));
    d.setWindowTitle(FormMessage(QStringLiteral("fJOR_HT_VAR_PAY")));
    auto* lay = new QVBoxLayout(&d);
    auto* ed = new TUDBCalcEdit(&d);
    ed->setObjectName(QStringLiteral("edSum"));
    ed->setText(QString::number(proposed, 'f', 2));
    lay->addWidget(ed);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(box);
    d.resize(240, 96);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return ed->value();
}

} // namespace

// A pack query means that an existing pack is being edited; without one this is a new sale. The
// constructor only builds the controls, and FormCreate reads the query and loads the data.
TfFT_CLIENT_PACK_EDITOR::TfFT_CLIENT_PACK_EDITOR(QWidget* owner, fbsql::Transaction* tr, std::int64_t clientId,
                                                 dataset::Query* packQuery)
    : TfEditor(owner), client_id(clientId), m_tr(tr), m_packQuery(packQuery)
{
    setObjectName(QStringLiteral("fFT_CLIENT_PACK_EDITOR"));
    setWorkTransaction(tr);
    resize(980, 640);
    build();
}

// The preset pack and variant are only stored here and are read in FormCreate, so they have to be
// set before the form is created. The caller gets a plain pointer, and the Qt parent, if there is
// one, owns the editor.
TfFT_CLIENT_PACK_EDITOR* TfFT_CLIENT_PACK_EDITOR::CreateWithPack(QWidget* owner, fbsql::Transaction* tr,
                                                                 const QVariant& salePackFromTrainingId,
                                                                 const QVariant& salePackDtFromTrainingId,
                                                                 std::int64_t clientId)
{
    auto* e = new TfFT_CLIENT_PACK_EDITOR(owner, tr, clientId);
    e->FromTraining = true;
    e->FClientID = clientId;
    e->FSalePackFromTraining = salePackFromTrainingId;
    e->FSalePackDtFromTraining = salePackDtFromTrainingId;
    return e;
}

void TfFT_CLIENT_PACK_EDITOR::build()
{
    // Each action runs its method through guarded, as the plain buttons below do. A window
    // shortcut works only for an action that has been added to a widget, hence the addAction call.
    auto makeAction = [this](const char* name, auto slot) {
        QAction* a = addFormAction(QString::fromLatin1(name));
        a->setText(QString::fromLatin1(name));
        a->setShortcutContext(Qt::WindowShortcut);
        this->addAction(a);
        connect(a, &QAction::triggered, this, [slot] { guarded(slot); });
        return a;
    };
    acAutoPay = makeAction("acAutoPay", [this] { AutoPay(); });
    acFiscalPrint = makeAction("acFiscalPrint", [this] { FiscalPrint(); });
    acFiscalReturn = makeAction("acFiscalReturn", [this] { FiscalReturn(); });

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("pPack"));
    SetAlign(body, TAlign::alClient);
    auto* root = new QVBoxLayout(body);
    auto* g = new QGridLayout;
    root->addLayout(g);
    cbPack_ID_NTR = new TUComboBoxEx(body);
    cbPack_ID_NTR->setObjectName(QStringLiteral("cbPack_ID_NTR"));
    cbPackPrices_NTR = new TUComboBoxEx(body);
    cbPackPrices_NTR->setObjectName(QStringLiteral("cbPackPrices_NTR"));
    cbPackPrices_NTR->view()->setMinimumWidth(250);
    edTrainer = new TUComboBoxEx(body);
    edTrainer->setObjectName(QStringLiteral("edTrainer"));
    lSumToPay_NTR = label(body, "lSumToPay_NTR");
    lSumToPay_NTR->setText(QStringLiteral("0.00"));
    QFont f = lSumToPay_NTR->font();
    // A font sized in pixels reports a point size of -1, so the label is enlarged in whichever
    // unit the font uses.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + 4);
    else
        f.setPixelSize(f.pixelSize() + 5);
    f.setBold(true);
    lSumToPay_NTR->setFont(f);
    g->addWidget(label(body, "lPack"), 0, 0);
    g->addWidget(cbPack_ID_NTR, 0, 1);
    g->addWidget(label(body, "lPackPrice"), 0, 2);
    g->addWidget(cbPackPrices_NTR, 0, 3);
    g->addWidget(label(body, "lTrainer"), 1, 0);
    g->addWidget(edTrainer, 1, 1);
    g->addWidget(label(body, "lSumToPay"), 1, 2);
    g->addWidget(lSumToPay_NTR, 1, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);

    frFT_CHECK = new uGeoGrid::TfrGrid(body);
    frFT_CHECK->setObjectName(QStringLiteral("frFT_CHECK"));
    root->addWidget(frFT_CHECK, 1);
    auto* cheques = new QHBoxLayout;
    // A button with an action takes its text and click from it. The others have no action: their
    // clicks are connected below, and UpdateActions sets their state directly.
    btPrint = button(body, "btPrint");
    btAutoPay = button(body, "btAutoPay", acAutoPay);
    btPay = button(body, "btPay");
    btUnPay = button(body, "btUnPay");
    btPayByCertification = button(body, "btPayByCertification");
    btFiscalPrint = button(body, "btFiscalPrint", acFiscalPrint);
    btFiscalReturn = button(body, "btFiscalReturn", acFiscalReturn);
    cbFiscal_NTR = new QCheckBox(QStringLiteral("cbFiscal_NTR"), body);
    cbFiscal_NTR->setObjectName(QStringLiteral("cbFiscal_NTR"));
    for (QPushButton* b : {btPrint, btAutoPay, btPay, btUnPay, btPayByCertification, btFiscalPrint, btFiscalReturn})
        cheques->addWidget(b);
    cheques->addWidget(cbFiscal_NTR);
    cheques->addStretch();
    root->addLayout(cheques);
    connect(btPrint, &QPushButton::clicked, this, [this] { guarded([this] { Print(); }); });
    connect(btPay, &QPushButton::clicked, this, [this] { guarded([this] { PayCheque(); }); });
    connect(btUnPay, &QPushButton::clicked, this, [this] { guarded([this] { UnpayCheque(); }); });
    connect(btPayByCertification, &QPushButton::clicked, this, [this] { guarded([this] { PayByCertificate(); }); });

    auto* filter = new QHBoxLayout;
    cbPAY_DOC_TYPE = new QComboBox(body);
    cbPAY_DOC_TYPE->setObjectName(QStringLiteral("cbPAY_DOC_TYPE"));
    dtPAY_FROM = new QDateEdit(body);
    dtPAY_FROM->setObjectName(QStringLiteral("dtPAY_FROM"));
    dtPAY_TO = new QDateEdit(body);
    dtPAY_TO->setObjectName(QStringLiteral("dtPAY_TO"));
    for (QDateEdit* d : {dtPAY_FROM, dtPAY_TO}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    filter->addWidget(label(body, "lPayDocType"));
    filter->addWidget(cbPAY_DOC_TYPE);
    filter->addWidget(label(body, "lPayFrom"));
    filter->addWidget(dtPAY_FROM);
    filter->addWidget(label(body, "lPayTo"));
    filter->addWidget(dtPAY_TO);
    filter->addStretch();
    root->addLayout(filter);
    frFT_PAYS = new uGeoGrid::TfrGrid(body);
    frFT_PAYS->setObjectName(QStringLiteral("frFT_PAYS"));
    root->addWidget(frFT_PAYS, 1);
}

// The order matters here: grid hooks first, then the starting values, the lists and the period,
// then the signals, and finally the pack choice and the opening of the grids. Connecting the
// signals after the loading keeps the filling from running the change handlers.
void TfFT_CLIENT_PACK_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    Busy = false;
    dlg_in_editing = false;
    // Both grids read and write in the editor's transaction without committing on their own. The
    // pack row, its cheques and its payments therefore stand or fall together until
    // CommitAndReopen.
    for (uGeoGrid::TfrGrid* fr : {frFT_CHECK, frFT_PAYS}) {
        fr->setNewName(fr->objectName());
        fr->setDataBase(mainConnection());
        fr->setTr(m_tr);
        fr->setTru(m_tr);
        fr->setAutoCommit(false);
        fr->setCaptionVisible(false);
        fr->setCanInsert(true);
        fr->setCanUpdate(true);
        fr->setCanDelete(true);
        if (fr->acCopy)
            fr->acCopy->setVisible(false);
    }
    frFT_CHECK->setDataTableName(QStringLiteral("JOR_FT_CHECKS"));
    frFT_CHECK->setGenerator(QStringLiteral("GEN_JOR_FT_CHECKS_ID"));
    frFT_CHECK->Editor = [](QWidget* o) -> QDialog* { return new TfFT_CHECK_EDITOR(o); };
    // The ID parameter is the client pack's id, null while no pack is recorded. It is passed on
    // opening, so a change of client_pack_id needs a Close and Open to take effect.
    frFT_CHECK->BeforeOpen = [this](dataset::Query& q) { q.setParam(QStringLiteral("ID"), client_pack_id); };
    frFT_CHECK->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* gr = frFT_CHECK->GridDB();
        for (const char* n : {"ID", "IS_NONAME", "IS_FP_RETURN"})
            gr->fieldDisplay(QString::fromLatin1(n)).visible = false;
        gr->applyColumns();
        UpdateActions();
    };
    frFT_CHECK->AfterScroll = [this](dataset::Query&) { UpdateActions(); };
    // A new cheque of the pack: the sale is recorded first, the cheque carries the
    // variant's price, the workstation's subdivision and its open shift.
    frFT_CHECK->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        if (a != eacAdd)
            return;
        allow = false;
        guarded([this] {
            if (!given(client_pack_id))
                ComputeSale();
            // ComputeSale may end without a pack, for instance when no variant is chosen or the
            // variant has no price. A cheque cannot be written then.
            if (!given(client_pack_id))
                return;
            const double base = given(FBasePrice) ? FBasePrice.toDouble() : 0;
            WriteFitnessCheque(*m_tr, client_id, asId(client_pack_id), base, base, 0);
            // ComputeSale may have just assigned the pack id, and only an opening passes it to the
            // query.
            frFT_CHECK->Close();
            frFT_CHECK->Open();
            ShowSum();
            UpdateActions();
        });
    };
    // Runs after a grid action. A plain refresh changes no data, so the sum and the buttons are
    // left as they are.
    frFT_CHECK->GridOnAction = [this](QObject*, TEditAction a) {
        if (a == eacRefresh)
            return;
        if (a == eacDel && !frFT_CHECK->hasRows()) {
            // Without cheques the sale starts over: another variant makes a new pack.
            client_pack_id = QVariant();
            fprice = QVariant();
            all_visit = QVariant();
            all_days = QVariant();
        }
        ShowSum();
        UpdateActions();
    };

    // This generator is only the starting value; AfterInsert and BeforePost draw the id by the pay
    // type.
    frFT_PAYS->setGenerator(QStringLiteral("GEN_JOR_CASH_ID"));
    frFT_PAYS->Editor = [](QWidget* o) -> QDialog* { return new TfFT_PAYS_EDITOR(o); };
    frFT_PAYS->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ID"), id(client_id));
        // The first entry of the list carries a null type, which stands for documents of both
        // directions.
        const QVariant type = cbPAY_DOC_TYPE->currentData();
        q.setParam(QStringLiteral("DOC_TYPE"), type);
        q.setParam(QStringLiteral("DATE_FROM"), QDateTime(dtPAY_FROM->date(), QTime(0, 0)));
        // The upper bound is midnight after the chosen last day. For the 5th it is the 6th at
        // 00:00, so documents from the whole of the 5th fall before it.
        q.setParam(QStringLiteral("DATE_TO"), QDateTime(dtPAY_TO->date().addDays(1), QTime(0, 0)));
    };
    frFT_PAYS->AfterOpen = [this](dataset::Query&) {
        TUDBGrid* gr = frFT_PAYS->GridDB();
        for (const char* n : {"ID", "CONTRAGENT_TYPE_ID", "CONTRAGENT_ID", "DOC_STATE"})
            gr->fieldDisplay(QString::fromLatin1(n)).visible = false;
        gr->applyColumns();
        UpdateActions();
    };
    frFT_PAYS->AfterScroll = [this](dataset::Query&) { UpdateActions(); };
    // Prepares an incoming document of this client with the workstation's default pay type. The
    // proposed sum is what the current cheque still has to receive, or 0 without a cheque.
    frFT_PAYS->AfterInsert = [this](dataset::Query& q) {
        const int type = WsOptionInt(QStringLiteral("DEF_PAY_TYPE"));
        q.setValue(QStringLiteral("ID"), id(GenID(PayGeneratorName(type))));
        // Remembers which journal the id was drawn from, so that BeforePost can tell whether the
        // user has moved to another pay type.
        m_newPayIdType = type;
        q.setValue(QStringLiteral("DOC_TYPE_ID"), 0);
        q.setValue(QStringLiteral("CONTRAGENT_TYPE_ID"), 2);
        q.setValue(QStringLiteral("CONTRAGENT_ID"), id(client_id));
        q.setValue(QStringLiteral("PAY_TYPE_ID"), type);
        dataset::Query* c = frFT_CHECK->qr();
        q.setValue(QStringLiteral("SUM_"),
                   c && c->isActive() && frFT_CHECK->hasRows() ? c->value(QStringLiteral("REST_SUM")).toDouble() : 0.0);
    };
    // A new document's id comes from the journal of the pay type finally chosen.
    frFT_PAYS->BeforePost = [this](dataset::Query& q) {
        if (q.state() == dataset::State::Insert && q.value(QStringLiteral("PAY_TYPE_ID")).toInt() != m_newPayIdType) {
            m_newPayIdType = q.value(QStringLiteral("PAY_TYPE_ID")).toInt();
            q.setValue(QStringLiteral("ID"), id(GenID(PayGeneratorName(m_newPayIdType))));
        }
    };
    frFT_PAYS->GridOnAction = [this](QObject*, TEditAction a) {
        if (a != eacRefresh)
            refreshPays();
    };

    // The data of each entry is the value of the DOC_TYPE parameter: null for both directions, 0
    // for incoming and 1 for outgoing.
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("ftpaydocall")), QVariant());
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("ftpaydocin")), 0);
    cbPAY_DOC_TYPE->addItem(FormMessage(QStringLiteral("ftpaydocout")), 1);
    cbPAY_DOC_TYPE->setCurrentIndex(0);

    m_loading = true;
    // There are three ways in: an existing pack takes its ids from the query and sets
    // dlg_in_editing, a sale from training takes the preset ids, and a plain sale starts with
    // none. The flag later keeps ComputeSale from writing the pack row.
    if (m_packQuery) {
        pack_id = m_packQuery->value(QStringLiteral("PACK_ID"));
        pack_price_id = m_packQuery->value(QStringLiteral("PACK_PRICE_ID"));
        client_pack_id = m_packQuery->value(QStringLiteral("ID"));
        dlg_in_editing = true;
    } else if (FromTraining) {
        client_id = FClientID;
        pack_id = FSalePackFromTraining;
        pack_price_id = FSalePackDtFromTraining;
    }
    edTrainer->Clear();
    // The empty first entry means no trainer. ComputeSale and done rely on it being at index 0 and
    // write null unless the index is above 0.
    edTrainer->AddValue(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, CODE_NAME from DIC_EMPLOYEE order by CODE_NAME"), {}, rows, m_tr);
    for (const TParams& r : rows)
        edTrainer->AddValue(r.value(1).toString(), r.value(0));
    if (given(client_pack_id))
        edTrainer->SetValue(SqlExecValue(QStringLiteral("select TRAINER_ID from JOR_FT_CLIENT_PACK where ID = :ID"),
                                         {client_pack_id}, m_tr));
    cbPack_ID_NTR->Clear();
    rows.clear();
    // The list depends on the client, so client_id must have its final value before this query.
    SqlSelectRows(QStringLiteral("select ID, NAME from FT_GET_PACKEGES_FOR_SALE(:CLIENT_ID)"), {id(client_id)}, rows,
                  m_tr);
    for (const TParams& r : rows)
        cbPack_ID_NTR->AddValue(r.value(1).toString(), r.value(0));
    // The payment period: from the current cheque to the pack's end.
    const QDate today = GetServerDate();
    // The period begins on the day of the pack's earliest cheque. Without a pack or a cheque it
    // begins today, and without a stop date it also ends today.
    const QVariant from = given(client_pack_id)
                              ? SqlExecValue(QStringLiteral("select first 1 JF.DATE_TIME from JOR_FT_CHECKS JF where "
                                                            "JF.CLIENT_PACK_ID = :ID order by JF.DATE_TIME"),
                                             {client_pack_id}, m_tr)
                              : QVariant();
    const QVariant to = given(client_pack_id)
                            ? SqlExecValue(QStringLiteral("select cast(JCP.DATE_STOP as date) from JOR_FT_CLIENT_PACK "
                                                          "JCP where JCP.ID = :ID"),
                                           {client_pack_id}, m_tr)
                            : QVariant();
    dtPAY_FROM->setDate(given(from) ? from.toDateTime().date() : today);
    dtPAY_TO->setDate(given(to) ? to.toDate() : today);
    m_loading = false;

    // The activated signal comes from a choice by the user and not from a change made in code.
    // Selecting an entry below therefore does not run PackChanged, and FormCreate calls it itself.
    connect(cbPack_ID_NTR, &QComboBox::activated, this, [this] { guarded([this] { PackChanged(); }); });
    connect(cbPackPrices_NTR, &QComboBox::activated, this, [this] { guarded([this] { VariantChanged(); }); });
    connect(cbPAY_DOC_TYPE, &QComboBox::currentIndexChanged, this, [this] { refreshPays(); });
    connect(dtPAY_FROM, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (m_loading)
            return;
        if (d > dtPAY_TO->date()) {
            // The other end of the period is pulled along so that the range is not reversed. Its
            // signals are blocked, otherwise its own handler would reopen the payments a second
            // time.
            const QSignalBlocker b(dtPAY_TO);
            dtPAY_TO->setDate(d);
        }
        refreshPays();
    });
    connect(dtPAY_TO, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (m_loading)
            return;
        if (d < dtPAY_FROM->date()) {
            const QSignalBlocker b(dtPAY_FROM);
            dtPAY_FROM->setDate(d);
        }
        refreshPays();
    });

    if (given(pack_id))
        cbPack_ID_NTR->SetValue(pack_id);
    else if (cbPack_ID_NTR->count() > 0)
        cbPack_ID_NTR->setCurrentIndex(0);
    // Fills the variants and, for a new sale, records the pack row. It runs before the cheque grid
    // is opened, so the grid already gets the new pack's id.
    if (cbPack_ID_NTR->currentIndex() >= 0)
        PackChanged();
    frFT_CHECK->Open();
    frFT_PAYS->Open();
    ShowSum();
    UpdateActions();
}

void TfFT_CLIENT_PACK_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The shortcut is read again each time the form is shown, so it follows the hot key settings
    // in force at that moment.
    acAutoPay->setShortcut(FitnessHotKeys().AutoPay);
}

// Closes and opens instead of refreshing, because the filter values reach the query in BeforeOpen.
// It does nothing while the form is loading or before the grid has a query.
void TfFT_CLIENT_PACK_EDITOR::refreshPays()
{
    if (m_loading || !frFT_PAYS->qr())
        return;
    frFT_PAYS->Close();
    frFT_PAYS->Open();
}

// Changing the pack rebuilds the variant list and then goes on through VariantChanged, which
// prices and records the sale. With no pack selected the list stays empty and the variant becomes
// null.
void TfFT_CLIENT_PACK_EDITOR::PackChanged()
{
    pack_id = cbPack_ID_NTR->currentIndex() >= 0 ? cbPack_ID_NTR->Value() : QVariant();
    cbPackPrices_NTR->Clear();
    TResults rows;
    if (given(pack_id))
        SqlSelectRows(QStringLiteral("select ID_, RESULT from GET_FT_PACK_DAYS_AND_PRICE(:ID)"), {pack_id}, rows, m_tr);
    for (const TParams& r : rows)
        cbPackPrices_NTR->AddValue(r.value(1).toString(), r.value(0));
    // The variant known beforehand is selected again when a pack is edited or comes from training.
    // If nothing is selected after that, the first variant is taken.
    if ((dlg_in_editing || FromTraining) && given(pack_price_id))
        cbPackPrices_NTR->SetValue(pack_price_id);
    if (cbPackPrices_NTR->currentIndex() < 0 && cbPackPrices_NTR->count() > 0)
        cbPackPrices_NTR->setCurrentIndex(0);
    VariantChanged();
}

// ComputeSale comes first because it may assign the pack id that the reopened cheque grid needs.
// On the first pass from FormCreate the grid is not open yet, so the reopening is skipped.
void TfFT_CLIENT_PACK_EDITOR::VariantChanged()
{
    pack_price_id = cbPackPrices_NTR->currentIndex() >= 0 ? cbPackPrices_NTR->Value() : QVariant();
    ComputeSale();
    if (frFT_CHECK->qr() && frFT_CHECK->qr()->isActive()) {
        frFT_CHECK->Close();
        frFT_CHECK->Open();
    }
    ShowSum();
    UpdateActions();
}

// Turns a variant's price into the price for this client, at the current moment and for the
// workstation's subdivision, as the database works it out. A missing price stays missing and is
// not sent to the procedure.
void TfFT_CLIENT_PACK_EDITOR::SetPrice(const QVariant& price)
{
    fprice = price;
    if (given(price))
        fprice = SqlExecValue(
            QStringLiteral("select RESULT from GET_FT_SUM_WITH_SALE(:CLIENT_ID, current_timestamp, :SUBDIVISION_ID, "
                           ":SUM_BASE)"),
            {id(client_id), id(GetCashSubdivisionID()), price}, m_tr);
}

// Prices the chosen variant and, for a new sale, writes the pack row in the editor's transaction.
// FBasePrice keeps the variant's stored price, while fprice is the client's price. Callers learn
// whether it succeeded from client_pack_id, not from a return value.
void TfFT_CLIENT_PACK_EDITOR::ComputeSale()
{
    FBasePrice = given(pack_price_id) ? SqlExecValue(QStringLiteral("select PRICE from DIC_FT_PACK_DT where ID = :ID"),
                                                     {pack_price_id}, m_tr)
                                      : QVariant();
    // Adding a cheque is switched off while the sale is being worked out; ShowSum and
    // UpdateActions decide it again afterwards.
    frFT_CHECK->acAdd->setEnabled(false);
    // An existing pack only gets its price worked out for display. Its row, with its visits and
    // days, is left as it is.
    if (dlg_in_editing) {
        SetPrice(SqlExecValue(QStringLiteral("select PRICE from Z$DIC_FT_PACK_DT_R(:ID)"), {pack_price_id}, m_tr));
        return;
    }
    if (!given(pack_id) || !given(pack_price_id))
        return;
    TParams v;
    SqlSelectRow(QStringLiteral("select PRICE, VISIT_CNT, DAYS_CNT, CLIENT_CNT from Z$DIC_FT_PACK_DT_R(:ID)"),
                 {pack_price_id}, v, m_tr);
    SetPrice(v.value(0));
    all_visit = v.value(1);
    all_days = v.value(2);
    // Without a price or a day count no pack row is written, and client_pack_id keeps its former
    // value.
    if (!given(fprice) || !given(all_days))
        return;
    // A pack already recorded in this sale keeps its id, so choosing another variant updates the
    // same row instead of adding a second pack.
    const QVariant packId =
        given(client_pack_id) ? client_pack_id : id(GenID(QStringLiteral("GEN_JOR_FT_CLIENT_PACK_ID")));
    try {
        // The statement inserts the row or updates the one with the same id. VISIT_CNT goes back
        // to 0 either way, and the start and stop dates are not among the columns written.
        SqlExecValue(QStringLiteral("update or insert into JOR_FT_CLIENT_PACK (ID, CLIENT_ID, PACK_ID, PACK_PRICE_ID, "
                                    "VISIT_CNT, PRICE, ALL_DAYS_CNT, ALL_VISIT_CNT, TRAINER_ID) values (:GID, :CID, "
                                    ":PID, :PPID, 0, :PRICE, :ALL_DAYS, :ALL_VISIT, :TRAINER_ID) matching (id)"),
                     {packId, id(client_id), pack_id, pack_price_id, fprice, all_days, all_visit,
                      edTrainer->currentIndex() > 0 ? edTrainer->Value() : QVariant()},
                     m_tr);
        // The id is kept only once the statement has succeeded. After a failed first attempt it
        // stays unset, and the given checks in the callers stop before writing a cheque.
        client_pack_id = packId;
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("clientpacknotcreated"), QString::fromUtf8(e.what()));
    }
}

// With a cheque the label shows what is left to pay on the current one; before the first cheque it
// shows the client's price. Adding is offered only in the second case, which keeps the pack to one
// cheque made here.
void TfFT_CLIENT_PACK_EDITOR::ShowSum()
{
    const bool cheques = hasCheque();
    dataset::Query* q = frFT_CHECK->qr();
    if (cheques && q && q->isActive() && frFT_CHECK->hasRows()) {
        lSumToPay_NTR->setText(money(q->value(QStringLiteral("REST_SUM"))));
        frFT_CHECK->acAdd->setEnabled(false);
    } else {
        lSumToPay_NTR->setText(money(fprice));
        frFT_CHECK->acAdd->setEnabled(given(pack_price_id));
    }
}

// Asks the database and not the grid, so it also works while the grid is closed. The query runs in
// the editor's transaction and sees cheques not yet committed. Without a row the result is null
// and reads as 0.
bool TfFT_CLIENT_PACK_EDITOR::hasCheque() const
{
    return given(client_pack_id) &&
           SqlExecValue(QStringLiteral("select first 1 1 from JOR_FT_CHECKS where CLIENT_PACK_ID = :CID"),
                        {client_pack_id}, m_tr)
                   .toInt() == 1;
}

// Closing with OK depends on this: UpdateActions enables the button by it, and done checks it
// again.
bool TfFT_CLIENT_PACK_EDITOR::hasPostedCheque() const
{
    return given(client_pack_id) &&
           SqlExecValue(QStringLiteral("select first 1 1 from JOR_FT_CHECKS where CLIENT_PACK_ID = :CID and DOC_STATE "
                                       "> 0"),
                        {client_pack_id}, m_tr)
                   .toInt() == 1;
}

// Sets the buttons, actions and pack lists from the current cheque, the current pay document and
// the pack. It has to run after a change to any of them. Without a row the values count as 0,
// which leaves the actions that need a row disabled.
void TfFT_CLIENT_PACK_EDITOR::UpdateActions()
{
    dataset::Query* c = frFT_CHECK->qr();
    const bool rows = c && c->isActive() && frFT_CHECK->hasRows();
    const int state = rows ? c->value(QStringLiteral("DOC_STATE")).toInt() : 0;
    const double rest = rows ? c->value(QStringLiteral("REST_SUM")).toDouble() : 0;
    const bool anyCheque = hasCheque();
    btPrint->setEnabled(rows && given(pack_id));
    // A posted cheque, state 1, can be neither edited nor deleted.
    frFT_CHECK->acEdit->setEnabled(rows && state != 1);
    frFT_CHECK->acDel->setEnabled(rows && state != 1);
    if (btOk)
        btOk->setEnabled(hasPostedCheque());
    // Once a cheque exists the pack and the variant are fixed, because the cheque was written for
    // their price. Deleting the last cheque unlocks them in a new sale.
    cbPack_ID_NTR->setEnabled(!dlg_in_editing && !anyCheque);
    cbPackPrices_NTR->setEnabled(!dlg_in_editing && !anyCheque);
    if (!anyCheque)
        frFT_CHECK->acAdd->setEnabled(given(pack_price_id));
    else
        frFT_CHECK->acAdd->setEnabled(false);
    // The payment side.
    dataset::Query* p = frFT_PAYS->qr();
    const bool pays = p && p->isActive() && frFT_PAYS->hasRows();
    const int docType = pays ? p->value(QStringLiteral("DOC_TYPE_ID")).toInt() : 0;
    const double docRest = pays ? p->value(QStringLiteral("REST_SUM")).toDouble() : 0;
    // The cheque must be posted and the directions must fit. With 3300 left to pay an incoming
    // document is accepted and an outgoing one is not. With -1200 to give back an outgoing
    // document is accepted, while an incoming one that still has money on it is not.
    btPay->setEnabled(rows && pays && state == 1 && !(rest < 0 && docType == 0 && docRest > 0) &&
                      (rest <= 0 || docType != 1));
    btUnPay->setEnabled(rows);
    btPayByCertification->setEnabled(rows && state == 1 && rest > 0);
    acAutoPay->setEnabled(given(pack_price_id) && !anyCheque);
    // The decision lies with FitnessChequeFiscalActions; without a current cheque it is given
    // zeros for both flags.
    const TFitnessChequeFiscalActions fa =
        FitnessChequeFiscalActions(rows, rows ? c->value(QStringLiteral("IS_NONAME")).toInt() : 0,
                                   rows ? c->value(QStringLiteral("IS_FP_RETURN")).toInt() : 0);
    acFiscalPrint->setEnabled(fa.print);
    acFiscalReturn->setEnabled(fa.ret);
    // QAction reports a change only when its state really changes, so the buttons are also set
    // directly and do not depend on the signal.
    btAutoPay->setEnabled(acAutoPay->isEnabled());
    btFiscalPrint->setEnabled(fa.print);
    btFiscalReturn->setEnabled(fa.ret);
}

// Ends the transaction either way, then closes and reopens both grids so that they show what the
// database now holds. Callers that still need the current cheque must have read its id before this
// call, because the datasets are opened anew.
void TfFT_CLIENT_PACK_EDITOR::CommitAndReopen(bool commit)
{
    if (m_tr->isActive()) {
        if (commit)
            m_tr->commit();
        else
            m_tr->rollback();
    }
    frFT_CHECK->Close();
    frFT_CHECK->Open();
    frFT_PAYS->Close();
    frFT_PAYS->Open();
    // The editor can be opened from other windows too, so the client's balance is refreshed only
    // when the parent is the client card.
    if (auto* card = qobject_cast<TfFT_CLIENT_CARD_EDITOR*>(parentWidget()))
        card->RefreshSaldo();
    ShowSum();
    UpdateActions();
}

void TfFT_CLIENT_PACK_EDITOR::Print()
{
    dataset::Query* c = frFT_CHECK->qr();
    if (!c || !c->isActive() || !frFT_CHECK->hasRows() || !given(pack_id))
        return;
    // The confirmation comes first because printing ends with a commit of everything done in the
    // editor so far.
    if (!ShowConfirmMessage(QStringLiteral("htconfirmsave")))
        return;
    const std::int64_t cheque = asId(c->value(QStringLiteral("ID")));
    // The print time is stamped before the report runs, and the report reads in the same
    // transaction, so it can already see the stamp and the uncommitted cheque.
    SqlExecValue(QStringLiteral("update JOR_FT_CHECKS set PRINT_TIME = current_timestamp where ID = :ID"), {id(cheque)},
                 m_tr);
    TUCustomRepExec::___PrintCheck(cheque, 8, m_tr, false);
    CommitAndReopen();
}

void TfFT_CLIENT_PACK_EDITOR::AutoPay()
{
    // The dialogs below run their own event loop, in which the shortcut could start a second
    // payment. The flag turns such a call away.
    if (Busy)
        return;
    Busy = true;
    // The destructor clears Busy on each way out, including the early returns and an exception, so
    // a failed payment does not block the next one.
    struct Release {
        bool& b;
        ~Release() { b = false; }
    } release{Busy};
    if (!ShowConfirmMessage(QStringLiteral("htconfirmsaveafterautopay")))
        return;
    if (!given(client_pack_id))
        ComputeSale();
    if (!given(client_pack_id))
        return;
    const double base = given(FBasePrice) ? FBasePrice.toDouble() : 0;
    const double price = given(fprice) ? fprice.toDouble() : 0;
    // The pay editor is passed as a callback, so the payment routine can ask for a document with
    // the rest it has worked out. The fiscal check box is read at the moment of the call.
    AutoPayClientPack(
        *m_tr, client_id, asId(client_pack_id), base, price,
        [this](std::int64_t, double rest) { return askPayDocument(this, rest); }, cbFiscal_NTR->isChecked());
    CommitAndReopen();
}

void TfFT_CLIENT_PACK_EDITOR::PayCheque()
{
    dataset::Query* c = frFT_CHECK->qr();
    dataset::Query* p = frFT_PAYS->qr();
    // The button's state serves as the check that cheque and document fit together, so the
    // conditions are kept in one place, UpdateActions.
    if (!btPay->isEnabled() || !c || !p)
        return;
    const std::int64_t cheque = asId(c->value(QStringLiteral("ID")));
    const double rest = c->value(QStringLiteral("REST_SUM")).toDouble();
    const double docRest = p->value(QStringLiteral("REST_SUM")).toDouble();
    const int docType = p->value(QStringLiteral("DOC_TYPE_ID")).toInt();
    const int payType = p->value(QStringLiteral("PAY_TYPE_ID")).toInt();
    const std::int64_t doc = asId(p->value(QStringLiteral("ID")));
    // The amount is the smaller of what the cheque needs and what the document has left. With 3300
    // to pay and 2000 on the document it is 2000; for two negative rests of -1200 and -500 it is
    // -500. An outgoing document with 1500 left against a cheque of -1200 gives 1200.
    double amount = 0;
    if (docType != 1)
        amount = rest > 0 ? std::min(rest, docRest) : std::max(rest, docRest);
    else
        amount = std::abs(std::min(docRest, std::abs(rest)));
    // Passes the cheque's rest as it was read before the payment, together with the sum to spend.
    auto pay = [&](double sum) {
        SqlExecValue(QStringLiteral("execute procedure Z$FT_CHECK_PAY(:PAY_TYPE_ID, :PAY_ID, :SUM_, :CHECK_REST, "
                                    ":CHECK_ID)"),
                     {payType, id(doc), sum, rest, id(cheque)}, m_tr);
    };
    // A card payment goes through the terminal when one is configured and the amount is positive.
    // The terminal comes first, and a refusal leaves the database untouched.
    if (payType == 1 && WsOptionInt(QStringLiteral("PAY_TERMINAL_TYPE")) > 0 && amount > 0) {
        if (!terminals::TBankTerminal::Pay(cheque, Money::fromDouble(amount), trFitness, true))
            return;
        pay(amount);
        // The card has been charged by now, so the payment is committed at once. Left in the open
        // transaction, it could be lost to a later rollback although the money had moved.
        CommitAndReopen();
        return;
    }
    // Without a terminal the cashier may change the proposed amount. The payment then stays in the
    // open transaction, and refreshing the grids is enough to show it.
    const std::optional<double> edited = askAmount(this, amount);
    if (!edited)
        return;
    pay(*edited);
    frFT_CHECK->Refresh();
    frFT_PAYS->Refresh();
    ShowSum();
    UpdateActions();
}

// The button is enabled for any current cheque, so the posted state is checked here. The procedure
// gets the cheque's id alone, so the selected pay document plays no part.
void TfFT_CLIENT_PACK_EDITOR::UnpayCheque()
{
    dataset::Query* c = frFT_CHECK->qr();
    if (!c || !c->isActive() || !frFT_CHECK->hasRows() || c->value(QStringLiteral("DOC_STATE")).toInt() != 1)
        return;
    SqlExecValue(QStringLiteral("execute procedure Z$FT_CHECK_UNPAY(:ID)"), {c->value(QStringLiteral("ID"))}, m_tr);
    frFT_CHECK->Refresh();
    frFT_PAYS->Refresh();
    ShowSum();
    UpdateActions();
}

void TfFT_CLIENT_PACK_EDITOR::PayByCertificate()
{
    dataset::Query* c = frFT_CHECK->qr();
    if (!btPayByCertification->isEnabled() || !c)
        return;
    const Money paid = TfFRONT_CHECK_CERTIFICATES::CheckCertificates(
        3, true, asId(c->value(QStringLiteral("ID"))), Money::fromDouble(given(fprice) ? fprice.toDouble() : 0), m_tr);
    // A sum of zero means nothing was paid by certificate, so the grid and the label stay as they
    // are.
    if (paid > Money()) {
        frFT_CHECK->Refresh();
        ShowSum();
        UpdateActions();
    }
}

void TfFT_CLIENT_PACK_EDITOR::FiscalPrint()
{
    dataset::Query* c = frFT_CHECK->qr();
    if (!c || !c->isActive() || !frFT_CHECK->hasRows())
        return;
    // The id is read now because CommitAndReopen opens the grid anew and the current row may then
    // be another one.
    const std::int64_t cheque = asId(c->value(QStringLiteral("ID")));
    // IS_NONAME at 1 rules out the print and at 0 rules out the return, so the two actions exclude
    // each other for a cheque.
    if (cheque <= 0 || c->value(QStringLiteral("IS_NONAME")).toInt() == 1)
        return;
    // A cheque with money still to pay is not registered. A refund cheque has a rest of zero or
    // below and passes.
    if (c->value(QStringLiteral("REST_SUM")).toDouble() > 0) {
        ShowErrorMessage(QStringLiteral("checknotpayedcntprintfp"));
        return;
    }
    // The registration gets the cheque's id but not the editor's transaction, so the cheque has to
    // be committed before it. The second call after a success ends the transaction opened by the
    // grids and shows the new flags.
    CommitAndReopen();
    if (RegisterFitnessChequeFiscally(cheque))
        CommitAndReopen();
}

void TfFT_CLIENT_PACK_EDITOR::FiscalReturn()
{
    dataset::Query* c = frFT_CHECK->qr();
    if (!c || !c->isActive() || !frFT_CHECK->hasRows())
        return;
    const std::int64_t cheque = asId(c->value(QStringLiteral("ID")));
    if (cheque <= 0 || c->value(QStringLiteral("IS_NONAME")).toInt() == 0)
        return;
    // Committed first for the same reason as in FiscalPrint: the return is given only the cheque's
    // id.
    CommitAndReopen();
    if (ReturnFitnessChequeFiscally(cheque))
        CommitAndReopen();
}

// Without a posted cheque OK is ignored and the editor stays open. Otherwise the trainer is saved
// and the grids are closed before the base class ends the dialog.
void TfFT_CLIENT_PACK_EDITOR::done(int r)
{
    if (r == QDialog::Accepted && !hasPostedCheque())
        return;
    // The trainer can be changed after the pack row was written, and changing the list saves
    // nothing by itself, so the choice is stored here. There is no commit: the write stays in the
    // caller's transaction.
    if (given(client_pack_id) && m_tr->isActive()) {
        guarded([this] {
            SqlExecValue(QStringLiteral("update JOR_FT_CLIENT_PACK set TRAINER_ID = :TRAINER_ID where ID = :ID"),
                         {edTrainer->currentIndex() > 0 ? edTrainer->Value() : QVariant(), client_pack_id}, m_tr);
        });
    }
    for (uGeoGrid::TfrGrid* f : {frFT_CHECK, frFT_PAYS})
        f->Close();
    TfEditor::done(r);
}

} // namespace tarvik
