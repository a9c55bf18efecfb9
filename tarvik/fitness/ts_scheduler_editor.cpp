/*
 * Edits one booking in a transaction that the surrounding program commits or rolls back. The work
 * row comes either from a query opened here by id or from a data source already handed to the
 * form, and the first successful initialisation loads the ids, client, state, lists and cheque
 * from it. Edits of time and service pass through one post, refresh and edit cycle, after which
 * ids, client and cheque are read again. The cheque's sums drive the booking state and the payment
 * buttons, until closing fixes the state. Payments run inside savepoints, so a failed one is
 * undone without losing the other work in the transaction.
 */
#include "tarvik/fitness/ts_scheduler_editor.h"

#include "common/dataset/query.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/halls_catalogue.h"
#include "tarvik/forms/UfrData.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"

#include <QAction>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <exception>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Fixes the stored type to qlonglong whatever std::int64_t is on the platform, so ids bound or
// compared as variants have one type.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// An unset value becomes 0, which the callers read as "no row": they test ids with > 0.
std::int64_t asId(const QVariant& v)
{
    return isSet(v) ? v.toLongLong() : 0;
}

// Money in currency units as the procedures take it: two decimals.
QVariant money(double v)
{
    // Rounds to the nearest hundredth: 10.456 becomes 1045.6, then 1046, and is passed as 10.46.
    return QVariant(std::round(v * 100.0) / 100.0);
}

std::int64_t defaultClient()
{
    QVariant v;
    if (MainGridFrameSources().globalOptions)
        v = MainGridFrameSources().globalOptions().value(QStringLiteral("DEF_CLIENT"));
    // The options service may be absent or lack the value; the table is then asked directly. If
    // that gives nothing either, the result is 0, and no default client is assumed.
    if (!isSet(v))
        v = SqlExecValue(QStringLiteral("select DEF_CLIENT from CFG_GLOBAL_OPTIONS"));
    return asId(v);
}

// The generator of a pay kind's documents; any other kind counts as cash.
QString payGenerator(int payType)
{
    switch (payType) {
    case 1:
        return QStringLiteral("GEN_JOR_CARD_ID");
    case 2:
        return QStringLiteral("GEN_JOR_BANK_ID");
    case 3:
        return QStringLiteral("GEN_JOR_BONUS_ID");
    default:
        return QStringLiteral("GEN_JOR_CASH_ID");
    }
}

// The result selects both a generator and a row of the payment window's combo, so it must lie in 0
// to 3. An option of 7 or -1 falls back to 0, cash.
int defaultPayType()
{
    const int t = WsOptionInt(QStringLiteral("DEF_PAY_TYPE"));
    return t >= 0 && t <= 3 ? t : 0;
}

} // namespace

// Builds the controls only. The booking arrives later, through openWork or through the data source
// that initBooking picks up.
TfTS_SCHEDULER_EDITOR::TfTS_SCHEDULER_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fTS_SCHEDULER_EDITOR"));
    setWindowTitle(QStringLiteral("Booking"));
    resize(720, 600);
    buildLayout();
}

// openWork has to come before ensureCreated: initBooking keeps an m_work that is already set and
// otherwise turns to DataSource(). The editor stores tr as a plain pointer and neither commits nor
// frees it, so the transaction must outlive the editor.
TfTS_SCHEDULER_EDITOR* TfTS_SCHEDULER_EDITOR::CreateWithID(QWidget* owner, fbsql::Transaction* tr, std::int64_t id)
{
    auto* ed = new TfTS_SCHEDULER_EDITOR(owner);
    ed->openWork(tr, id);
    ed->ensureCreated();
    return ed;
}

TfTS_SCHEDULER_EDITOR::~TfTS_SCHEDULER_EDITOR()
{
    // The members, the owned query among them, are destroyed before QWidget's destructor deletes
    // the child controls. Clearing the data source first keeps those controls from holding a query
    // that is gone.
    setDataSource(nullptr);
}

void TfTS_SCHEDULER_EDITOR::buildLayout()
{
    label(this, "lDATE_TIME", QStringLiteral("Start"), 8, 8, 170);
    edDATE_TIME = control<TUDBDateTimeEditor>(this, "edDATE_TIME", "DATE_TIME", QRect(8, 26, 170, 24));
    label(this, "lTIME_STOP", QStringLiteral("Finish"), 186, 8, 170);
    edTIME_STOP = control<TUDBDateTimeEditor>(this, "edTIME_STOP", "TIME_STOP", QRect(186, 26, 170, 24));
    for (TUDBDateTimeEditor* e : {edDATE_TIME, edTIME_STOP}) {
        e->SetKind(TdtKind::dtDateTime);
        e->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    // editingFinished comes on Enter or loss of focus, not on each keystroke, so a half-typed time
    // is not posted. The flag tells startTimeChanged which end the user edited.
    connect(edDATE_TIME, &QAbstractSpinBox::editingFinished, this, [this] { startTimeChanged(true); });
    connect(edTIME_STOP, &QAbstractSpinBox::editingFinished, this, [this] { startTimeChanged(false); });

    label(this, "lROOM_ID", QStringLiteral("Room"), 8, 56, 230);
    edROOM_ID = control<TUDBLookupCombo>(this, "edROOM_ID", "ROOM_ID", QRect(8, 74, 230, 24));
    edROOM_ID->LookupTable = QStringLiteral("DIC_ROOMS");
    edROOM_ID->LookupResultField = QStringLiteral("NAME");
    edROOM_ID->OnBtnClick = [this](QObject*) {
        if (!m_work || !editing())
            return;
        const QVariant current = m_work->value(QStringLiteral("ROOM_ID"));
        const QVariant picked = GetRecordEx(
            current, [] { return new TfDIC_ROOMS(); }, nullptr, QString(), false, workTransaction(), edROOM_ID, false);
        // No choice, or the same hall again, leaves the row alone; otherwise the place would be
        // cleared for nothing.
        if (!isSet(picked) || picked == current)
            return;
        m_work->setValue(QStringLiteral("ROOM_ID"), picked);
        // A place belongs to one hall, so the old one cannot stay once the hall changes. It is
        // cleared before roomChanged, which reads PLACE_ID to decide what to select.
        m_work->setValue(QStringLiteral("PLACE_ID"), QVariant());
        roomChanged(false);
    };
    edROOM_ID->OnClearBtnClick = [this] { roomChanged(false); };
    label(this, "lPLACE_ID", QStringLiteral("Place"), 246, 56, 220);
    cbPLACE_ID = control<TUDBComboBoxEx>(this, "cbPLACE_ID", "PLACE_ID", QRect(246, 74, 220, 24));
    label(this, "lPRICE_LIST_ID", QStringLiteral("Service"), 474, 56, 238);
    cbPRICE_LIST_ID = control<TUDBComboBoxEx>(this, "cbPRICE_LIST_ID", "PRICE_LIST_ID", QRect(474, 74, 238, 24));
    // The user's choice of a service prices the booking at once.
    connect(cbPRICE_LIST_ID, &QComboBox::activated, this, [this](int) {
        // While roomChanged rebuilds the lists the selection is not the user's, and must not post
        // the row.
        if (!m_filling)
            PostAndRecalc();
    });

    auto* gClient = new QGroupBox(this);
    gClient->setObjectName(QStringLiteral("gClient"));
    gClient->setTitle(QStringLiteral("Client"));
    gClient->setGeometry(8, 106, 704, 80);
    label(gClient, "lSURNAME", QStringLiteral("Surname"), 8, 18, 150);
    label(gClient, "lNAME", QStringLiteral("Name"), 166, 18, 150);
    label(gClient, "lSECNAME", QStringLiteral("Second name"), 324, 18, 150);
    auto edit = [gClient](const char* name, int x) {
        auto* e = new QLineEdit(gClient);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, 36, 150, 24);
        return e;
    };
    edSURNAME = edit("edSURNAME", 8);
    edNAME = edit("edNAME", 166);
    edSECNAME = edit("edSECNAME", 324);
    // The filter gives these three fields the F2 key for the client search; see eventFilter.
    for (QLineEdit* e : {edSURNAME, edNAME, edSECNAME})
        e->installEventFilter(this);
    auto button = [](QWidget* parent, const char* name, const char* caption, const QRect& r) {
        auto* b = new QPushButton(QLatin1String(caption), parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(r);
        // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them,
        // a payment button included.
        b->setAutoDefault(false);
        return b;
    };
    btSearch = button(gClient, "btSearch", "Search", QRect(482, 36, 70, 26));
    btCardSearch = button(gClient, "btCardSearch", "Card", QRect(556, 36, 70, 26));
    btClear = button(gClient, "btClear", "Clear", QRect(630, 36, 66, 26));
    connect(btSearch, &QPushButton::clicked, this, [this] { SearchClient(); });
    connect(btCardSearch, &QPushButton::clicked, this, [this] { btCardSearchClick(); });
    connect(btClear, &QPushButton::clicked, this, [this] { btClearClick(); });

    rgSTATUS = new TUDBRadioGroup(this);
    rgSTATUS->setObjectName(QStringLiteral("rgSTATUS"));
    rgSTATUS->setTitle(QStringLiteral("State"));
    rgSTATUS->SetItems({QStringLiteral("Preparation"), QStringLiteral("Reservation"), QStringLiteral("ClosedEvent")});
    rgSTATUS->SetDataField(QStringLiteral("STATUS"));
    rgSTATUS->setGeometry(8, 192, 230, 110);
    // Handled once the group has written the click into the booking, so that a "no" can
    // take it back.
    rgSTATUS->OnClick = [this] {
        // showState moves the selection from code; without this flag that could be taken for a
        // click and lead back into setState.
        if (m_settingState)
            return;
        // The editor is the context object of the queued call, so Qt drops the call if the editor
        // is destroyed before it runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Only a fresh move to closed is a request. Anything else puts the known state
                // back into both the row and the group.
                if (rgSTATUS->ItemIndex() == tbsClosedEvent && FState != tbsClosedEvent)
                    setState(tbsClosedEvent);
                else
                    setState(FState);
            },
            Qt::QueuedConnection);
    };
    label(this, "lDESCR", QStringLiteral("Note"), 246, 192, 466);
    mDESCR = control<TUDBMemo>(this, "mDESCR", "DESCR", QRect(246, 210, 466, 92));

    frJOR_CHECKS = new uGeoGrid::TfrGrid(this);
    frJOR_CHECKS->setObjectName(QStringLiteral("frJOR_CHECKS"));
    frJOR_CHECKS->setCaptionVisible(false);
    frJOR_CHECKS->setGeometry(8, 310, 704, 150);
    lSums_NTR = new QLabel(this);
    lSums_NTR->setObjectName(QStringLiteral("lSums_NTR"));
    lSums_NTR->setGeometry(8, 466, 420, 28);
    QFont f = lSums_NTR->font();
    f.setBold(true);
    lSums_NTR->setFont(f);
    btAutoPay = button(this, "btAutoPay", "AutoPay", QRect(436, 466, 90, 28));
    btPay = button(this, "btPay", "Pay Cheque", QRect(530, 466, 110, 28));
    btPrint = button(this, "btPrint", "Print", QRect(644, 466, 68, 28));
    btPrint->setVisible(false);
    btPrint->setEnabled(false);
    btAutoPay->setEnabled(false);
    btPay->setEnabled(false);
    connect(btAutoPay, &QPushButton::clicked, this, [this] { AutoPayBookingCheque(); });
    // The condition is tested again at the click because PayCheque itself checks only for a
    // transaction. The automatic payment makes its own test inside AutoPayBookingCheque.
    connect(btPay, &QPushButton::clicked, this, [this] {
        if (CanPayCheque())
            PayCheque();
    });
}

bool TfTS_SCHEDULER_EDITOR::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes F2, so the field never sees it. Other keys and other objects go on
    // to the base class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 &&
        (watched == edSURNAME || watched == edNAME || watched == edSECNAME)) {
        SearchClient();
        return true;
    }
    return TfEditor::eventFilter(watched, event);
}

void TfTS_SCHEDULER_EDITOR::openWork(fbsql::Transaction* tr, std::int64_t bookingId)
{
    // Marks a booking opened by id. Such a booking may be posted without a service, and closing it
    // also ends the dialog.
    _is_chess = true;
    FWorkID = bookingId;
    m_tr = tr;
    m_own = std::make_unique<dataset::Query>(*mainConnection());
    // Reading in the caller's transaction lets the editor see a booking that was inserted there
    // and is not committed yet.
    m_own->setTransaction(tr);
    m_upd.setTransaction(tr);
    // Posts must not commit by themselves, or the caller could no longer take back the edits.
    m_upd.setAutoCommit(false);
    TResults rows;
    SqlSelectRows(QStringLiteral("select SQL_TYPE, SQL_TEXT from SYS_SQL where FORM_NAME = :OWNER AND QUERY_NAME = "
                                 ":QNAME order by SQL_TYPE"),
                  {QStringLiteral("fJOR_TS_SCHEDULER"), QStringLiteral("frMaster")}, rows, tr);
    // The statements are stored in SYS_SQL by type: 2 inserts, 3 modifies, 4 deletes, 5 refreshes.
    // Other types are ignored.
    for (const TParams& r : rows) {
        const QString text = r.value(1).toString();
        switch (r.value(0).toInt()) {
        case 2:
            m_upd.setInsertSql(text);
            break;
        case 3:
            m_upd.setModifySql(text);
            break;
        case 4:
            m_upd.setDeleteSql(text);
            break;
        case 5:
            // The refresh statement serves twice: it rereads the row after a post, and it is the
            // query's own select, bound below to the booking's id.
            m_upd.setRefreshSql(text);
            m_own->setSql(text);
            break;
        default:
            break;
        }
    }
    m_own->setUpdateObject(&m_upd);
    m_own->setParam(QStringLiteral("ID"), id(bookingId));
    m_own->open();
    // The query is put into edit state at once, since the handlers for time, hall and client
    // search do nothing unless editing() holds.
    m_own->edit();
    m_work = m_own.get();
    setDataSource(m_work);
}

// The order matters: the transaction handed in wins, then that of the update object, which does
// the writing, and last the query's own. The result can be null when there is no work row or none
// of them has one.
fbsql::Transaction* TfTS_SCHEDULER_EDITOR::workTransaction() const
{
    if (m_tr)
        return m_tr;
    if (m_work && m_work->updateObject() && m_work->updateObject()->transaction())
        return m_work->updateObject()->transaction();
    return m_work ? m_work->transaction() : nullptr;
}

bool TfTS_SCHEDULER_EDITOR::editing() const
{
    return m_work && (m_work->state() == dataset::State::Edit || m_work->state() == dataset::State::Insert);
}

void TfTS_SCHEDULER_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    initBooking();
}

void TfTS_SCHEDULER_EDITOR::initBooking()
{
    if (m_initialised)
        return;
    if (!m_work) {
        // The journal's frame handed its query in.
        m_work = DataSource();
        // m_tr is still null here, so this resolves the transaction from the query just taken and
        // keeps it for later calls.
        m_tr = workTransaction();
        if (m_work)
            FWorkID = asId(m_work->value(QStringLiteral("ID")));
    }
    // Leaves m_initialised false, so the call from FormShow can try again if the data source was
    // not yet there at FormCreate.
    if (!m_work)
        return;
    m_initialised = true;
    // The cheque grid only shows: it works in the booking's transaction.
    if (frJOR_CHECKS->qr()) {
        frJOR_CHECKS->setTr(workTransaction());
        frJOR_CHECKS->setTru(workTransaction());
        frJOR_CHECKS->setAutoCommit(false);
        frJOR_CHECKS->setCanInsert(false);
        frJOR_CHECKS->setCanUpdate(false);
        frJOR_CHECKS->setCanDelete(false);
        for (QAction* a : {frJOR_CHECKS->acAdd, frJOR_CHECKS->acEdit, frJOR_CHECKS->acDel, frJOR_CHECKS->acCopy})
            if (a) {
                a->setVisible(false);
                a->setEnabled(false);
            }
        frJOR_CHECKS->Editor = nullptr;
        frJOR_CHECKS->setToolBarVisible(false);
        frJOR_CHECKS->AfterScroll = [this](dataset::Query&) {
            // Opening the query can move its cursor. openCheques calls chequesChanged once itself
            // after the read, so scrolls during the read are skipped.
            if (!m_reading)
                chequesChanged(true);
        };
    }
    // The ids come first because setClient_ID uses FCheck_ID to pass the client on to the cheque.
    readIds();
    const std::int64_t client = asId(m_work->value(QStringLiteral("CLIENT_ID")));
    // Starting from 0 makes setClient_ID load the names of any real client, as it returns at once
    // for an unchanged id. A booking without a client is also 0 and leaves the name fields empty.
    FClient_ID = 0;
    setClient_ID(client);
    const QVariant status = m_work->value(QStringLiteral("STATUS"));
    // A missing status counts as 0 and a stray one is brought into range, so 7 becomes 2. FState
    // must be set before openCheques, because chequesChanged moves any state but closed to match
    // the payments.
    FState = static_cast<TTsBookingStatus>(isSet(status) ? std::clamp(status.toInt(), 0, 2) : 0);
    showState(FState);
    roomChanged(true);
    openCheques();
}

void TfTS_SCHEDULER_EDITOR::FormShow()
{
    TfEditor::FormShow();
    initBooking();
}

// A post can change these links in the database, so PostAndRecalc calls this again after the
// refresh. A null link becomes 0.
void TfTS_SCHEDULER_EDITOR::readIds()
{
    FCheck_ID = asId(m_work->value(QStringLiteral("CHECK_ID")));
    FReserv_ID = asId(m_work->value(QStringLiteral("RESERV_ID")));
}

void TfTS_SCHEDULER_EDITOR::roomChanged(bool keepSelection)
{
    if (!m_work)
        return;
    // Stays set until both lists are filled and their values chosen, which keeps the service
    // combo's handler from posting.
    m_filling = true;
    const QVariant room = m_work->value(QStringLiteral("ROOM_ID"));
    cbPLACE_ID->Clear();
    cbPRICE_LIST_ID->Clear();
    if (isSet(room)) {
        TResults places;
        SqlSelectRows(QStringLiteral("select ID, NAME from DIC_ROOMS_PLACES where ROOM_ID = :ID"), {room}, places,
                      workTransaction());
        for (const TParams& p : places)
            cbPLACE_ID->AddValue(p.value(1).toString(), p.value(0));
        TResults services;
        // The link table holds only price list ids, so the name is found in two steps: from the
        // price row to its goods, then from the goods to the name. The combo stores the price list
        // id, not the goods id.
        SqlSelectRows(QStringLiteral("select LNK.PRICE_LIST_ID, (select DG.NAME from DIC_GOODS DG where DG.ID = "
                                     "(select LST.GOODS_ID from DIC_PRICE_LIST LST where LST.ID = LNK.PRICE_LIST_ID)) "
                                     "as GOODS_NAME from DIC_ROOMS_GOODS LNK where LNK.ROOMS_ID = :ID"),
                      {room}, services, workTransaction());
        for (const TParams& s : services)
            cbPRICE_LIST_ID->AddValue(s.value(1).toString(), s.value(0));
    }
    // The booking's own place and service are shown; a new hall has chosen neither yet.
    if (keepSelection || isSet(m_work->value(QStringLiteral("PLACE_ID"))))
        cbPLACE_ID->SetValue(m_work->value(QStringLiteral("PLACE_ID")));
    cbPRICE_LIST_ID->SetValue(m_work->value(QStringLiteral("PRICE_LIST_ID")));
    m_filling = false;
}

// PostAndRecalc does not post a finish that lies before the start, so the pair is mended
// afterwards by moving the end the user did not touch. With 10:00 to 11:00, a start of 12:00 gives
// 12:00 to 12:00, and a finish of 09:00 gives 09:00 to 09:00. The mended pair stays in the edited
// row until a later post.
void TfTS_SCHEDULER_EDITOR::startTimeChanged(bool start)
{
    if (!m_work || !editing())
        return;
    PostAndRecalc();
    if (!editing())
        return;
    const QDateTime from = m_work->value(QStringLiteral("DATE_TIME")).toDateTime();
    const QDateTime to = m_work->value(QStringLiteral("TIME_STOP")).toDateTime();
    if (from.isValid() && to.isValid() && to < from) {
        if (start)
            m_work->setValue(QStringLiteral("TIME_STOP"), from);
        else
            m_work->setValue(QStringLiteral("DATE_TIME"), to);
    }
}

void TfTS_SCHEDULER_EDITOR::PostAndRecalc()
{
    if (!m_work || !editing())
        return;
    // A booking that came through the data source is not posted until a service is chosen.
    if (!_is_chess && !isSet(m_work->value(QStringLiteral("PRICE_LIST_ID"))))
        return;
    try {
        const QDateTime from = m_work->value(QStringLiteral("DATE_TIME")).toDateTime();
        const QDateTime to = m_work->value(QStringLiteral("TIME_STOP")).toDateTime();
        // A finish before the start is mended before the row goes to the database.
        if (from.isValid() && to.isValid() && to < from)
            return;
        m_work->post();
        // The row is reread only where a refresh statement exists, either in the editor's own
        // update object or in that of the query handed in. This brings back what the database set
        // during the post.
        if (!m_upd.refreshSql().isEmpty() ||
            (m_work->updateObject() && !m_work->updateObject()->refreshSql().isEmpty()))
            m_work->refreshRecord();
        // post ends the edit state, so it is entered again for the next change; the handlers would
        // otherwise ignore the user.
        m_work->edit();
        readIds();
        const std::int64_t client = asId(m_work->value(QStringLiteral("CLIENT_ID")));
        if (client != FClient_ID)
            setClient_ID(client);
        openCheques();
    } catch (const std::exception& e) {
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("errorexecsql"), QString::fromUtf8(e.what()));
        // An error after a successful post leaves the query in browse state. Editing is resumed so
        // that the form stays usable.
        if (m_work->state() == dataset::State::Browse)
            m_work->edit();
    }
}

// Makes the client current everywhere: in the row, the name fields and the open cheque. FClient_ID
// is set before the other steps, so a repeated call with the same id ends at once.
void TfTS_SCHEDULER_EDITOR::setClient_ID(std::int64_t client)
{
    if (client == FClient_ID || !m_work)
        return;
    FClient_ID = client;
    if (editing() && asId(m_work->value(QStringLiteral("CLIENT_ID"))) != client)
        m_work->setValue(QStringLiteral("CLIENT_ID"), client > 0 ? id(client) : QVariant());
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME, BIRTHDAY, ADDRESS_ID, DOCUMENT, SERIA, NUM_DOC, "
                                "CODE_NAME, STATUS_ID from DIC_CLIENT where ID = :ID"),
                 {id(client)}, row, workTransaction());
    edSURNAME->setText(row.value(0).toString());
    edNAME->setText(row.value(1).toString());
    edSECNAME->setText(row.value(2).toString());
    // A cheque with DOC_STATE 1 keeps its client. For any other the select finds no row, the value
    // converts to 0, and the cheque takes the booking's client, or null for none.
    if (FCheck_ID > 0 &&
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_CHECKS where ID = :ID and DOC_STATE = 1"),
                     {id(FCheck_ID)}, workTransaction())
                .toInt() != 1)
        SqlExecValue(QStringLiteral("update JOR_CHECKS set CLIENT_ID = :CID where ID = :ID"),
                     {client > 0 ? id(client) : QVariant(), id(FCheck_ID)}, workTransaction());
    // An open cheque list is read again so that it shows the new client; one not yet opened is
    // left to the caller.
    if (frJOR_CHECKS->qr() && frJOR_CHECKS->qr()->isActive())
        openCheques();
}

void TfTS_SCHEDULER_EDITOR::SaveClientNames()
{
    // Only a real client's names are written, and only when they were changed: the default
    // client stands for every unknown guest, and a client's other data stays as it is.
    if (FClient_ID <= 0 || FClient_ID == defaultClient() || !workTransaction())
        return;
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, NAME, SEC_NAME from DIC_CLIENT where ID = :ID"), {id(FClient_ID)}, row,
                 workTransaction());
    const QString s = edSURNAME->text().trimmed(), n = edNAME->text().trimmed(), sn = edSECNAME->text().trimmed();
    // Trimmed texts are compared with the stored ones; equal names, or a client row that was not
    // found, mean there is nothing to write.
    if (row.isEmpty() ||
        (row.value(0).toString() == s && row.value(1).toString() == n && row.value(2).toString() == sn))
        return;
    // Three blank fields are not taken as a wish to erase the client's name.
    if (s.isEmpty() && n.isEmpty() && sn.isEmpty())
        return;
    SqlExecValue(QStringLiteral("update DIC_CLIENT set SURNAME = :S, NAME = :N, SEC_NAME = :SN, CODE_NAME = :CN "
                                "where ID = :ID"),
                 {s, n, sn, ShortPersonName(s, n, sn), id(FClient_ID)}, workTransaction());
}

void TfTS_SCHEDULER_EDITOR::SearchClient()
{
    if (!m_work || !editing())
        return;
    const struct {
        QLineEdit* edit;
        const char* column;
    } parts[] = {{edSURNAME, "SURNAME"}, {edNAME, "NAME"}, {edSECNAME, "SEC_NAME"}};
    QStringList conditions;
    QVariantList params;
    for (const auto& p : parts) {
        const QString typed = p.edit->text().trimmed();
        if (typed.isEmpty())
            continue;
        // params.size() is read before the value is appended, so names and positions agree.
        // Surname "Iv" and second name "Pe", with an empty name, give :P0 on SURNAME and :P1 on
        // SEC_NAME, joined by "and".
        conditions
            << QStringLiteral("upper(C.%1) containing upper(:P%2)").arg(QLatin1String(p.column)).arg(params.size());
        params << typed;
    }
    QString filter;
    bool none = false;
    if (!conditions.isEmpty()) {
        TResults rows;
        // Typed text goes in as parameters only. The limit of 500 also bounds the id list built
        // from the result.
        SqlSelectRows(QStringLiteral("select first 500 C.ID from DIC_CLIENT C where ") +
                          conditions.join(QStringLiteral(" and ")) + QStringLiteral(" order by C.ID"),
                      params, rows, workTransaction());
        // Ids read from the database, written as numbers: nothing typed reaches the filter.
        QStringList ids;
        for (const TParams& r : rows)
            ids << QString::number(r.value(0).toLongLong());
        // An empty list would make an invalid "ID in ()", so the case is flagged, the catalogue is
        // skipped and the offer to create a client follows.
        if (ids.isEmpty())
            none = true;
        else
            filter = QStringLiteral("ID in (%1)").arg(ids.join(QLatin1Char(',')));
    }
    QVariant chosen;
    if (!none) {
        const QVariant start = FClient_ID > 0 ? id(FClient_ID) : QVariant();
        chosen = GetRecordEx(
            start, [] { return NewDicClient(); }, nullptr, filter, true, workTransaction(), this, false);
        // Getting the starting client back counts as no choice, so the user is then asked about
        // creating a new one.
        if (chosen == start)
            chosen = QVariant();
    }
    if (asId(chosen) > 0) {
        setClient_ID(asId(chosen));
        return;
    }
    if (!ShowConfirmMessage(QStringLiteral("clientcreateconf")))
        return;
    try {
        TFitnessClientTexts t;
        t.surname = edSURNAME->text().trimmed();
        t.name = edNAME->text().trimmed();
        t.secondName = edSECNAME->text().trimmed();
        t.codeName = ShortPersonName(t.surname, t.name, t.secondName);
        const std::int64_t created = SaveFitnessClient(*workTransaction(), nullptr, -1, t);
        // With no short name to be made from the typed parts, the surname serves as the code name.
        if (t.codeName.isEmpty())
            SqlExecValue(QStringLiteral("update DIC_CLIENT set CODE_NAME = SURNAME where ID = :ID"), {id(created)},
                         workTransaction());
        setClient_ID(created);
    } catch (const std::exception& e) {
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("errorexecsql"), QString::fromUtf8(e.what()));
    }
}

void TfTS_SCHEDULER_EDITOR::btCardSearchClick()
{
    std::int64_t client = FClient_ID;
    // Without the right or the entry window, client keeps its present id and setClient_ID returns
    // at once. Otherwise the code is turned into a uid, and an id that is not positive leads to
    // the message.
    if (HasFrontRight(QStringLiteral("CAN_CHANGE_CLIENT_BY_CARD")) && codeEntryWindow()) {
        const QString code = codeEntryWindow()(this, true);
        QString uid;
        devices::CheckClientCode(code, uid);
        client = devices::GetClientIDByUID(uid);
    }
    if (client > 0)
        setClient_ID(client);
    else
        ShowInfoMessage(QStringLiteral("clientnotfound"));
}

void TfTS_SCHEDULER_EDITOR::btClearClick()
{
    const std::int64_t def = defaultClient();
    // Clearing means going back to the default client, not to none, so it does nothing when no
    // default is configured.
    if (FClient_ID > 0 && FClient_ID != def && def > 0)
        setClient_ID(def);
}

void TfTS_SCHEDULER_EDITOR::openCheques()
{
    if (!frJOR_CHECKS->qr())
        return;
    dataset::Query* q = frJOR_CHECKS->qr();
    // The query is closed before its parameters change, so that opening it runs the select again
    // with the new cheque id.
    if (q->isActive())
        q->close();
    q->setParam(QStringLiteral("ID"), id(FCheck_ID));
    q->setParam(QStringLiteral("DOC_STATE"), 0);
    m_reading = true;
    frJOR_CHECKS->Open();
    m_reading = false;
    chequesChanged(false);
}

double TfTS_SCHEDULER_EDITOR::chequeValue(const char* field) const
{
    // With no query, a closed one or no rows, the sums are 0. Otherwise they belong to the grid's
    // current row.
    dataset::Query* q = frJOR_CHECKS->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return 0;
    return q->value(QLatin1String(field)).toDouble();
}

double TfTS_SCHEDULER_EDITOR::DocSum() const
{
    return chequeValue("DOC_SUM");
}

double TfTS_SCHEDULER_EDITOR::PaidSum() const
{
    return chequeValue("PAID_SUM");
}

double TfTS_SCHEDULER_EDITOR::RestSum() const
{
    return chequeValue("REST_SUM");
}

bool TfTS_SCHEDULER_EDITOR::CanAutoPay() const
{
    // A document of 100 with 40 paid and a rest of 60 can be paid automatically; with a rest of 0
    // there is nothing left to pay.
    return FCheck_ID > 0 && frJOR_CHECKS->RecordCount() > 0 && RestSum() > 0;
}

bool TfTS_SCHEDULER_EDITOR::CanPayCheque() const
{
    // Unlike the automatic payment this allows a rest of 0, provided the document and paid sums
    // differ. A document of 100 with 100 paid is refused.
    return frJOR_CHECKS->RecordCount() > 0 && RestSum() >= 0 && DocSum() != PaidSum();
}

void TfTS_SCHEDULER_EDITOR::chequesChanged(bool scrolled)
{
    // The state follows the money: nothing paid gives preparation, 40 paid of 100 gives
    // reservation. A closed booking is never moved back, and an empty cheque list leaves the state
    // as it was.
    if (FState != tbsClosedEvent && frJOR_CHECKS->RecordCount() > 0)
        setState(PaidSum() > 0 ? tbsReservation : tbsPreparation);
    // This local text hides the function money() for the rest of the method.
    const QString money = QStringLiteral("%1: %2    %3: %4")
                              .arg(FormMessage(QStringLiteral("tsdocsum")), QString::number(DocSum(), 'f', 2),
                                   FormMessage(QStringLiteral("tsrestsum")), QString::number(RestSum(), 'f', 2));
    lSums_NTR->setText(FCheck_ID > 0 ? FormMessage(QStringLiteral("tscheque")) + QStringLiteral(" ") +
                                           QString::number(FCheck_ID) + QStringLiteral("    ") + money
                                     : money);
    btAutoPay->setEnabled(CanAutoPay());
    Q_UNUSED(scrolled);
    btPay->setEnabled(CanPayCheque());
}

void TfTS_SCHEDULER_EDITOR::showState(TTsBookingStatus state)
{
    m_settingState = true;
    rgSTATUS->SetItemIndex(state);
    const QList<QRadioButton*> buttons = rgSTATUS->findChildren<QRadioButton*>();
    // Preparation and reservation follow the payments; closing is the one choice, once.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setEnabled(i == tbsClosedEvent ? state != tbsClosedEvent : false);
    m_settingState = false;
}

void TfTS_SCHEDULER_EDITOR::setState(TTsBookingStatus state)
{
    if (!m_work)
        return;
    if (state != tbsClosedEvent) {
        FState = state;
        // Writing only a different status avoids touching the row each time the cheque list is
        // read.
        if (editing() && m_work->value(QStringLiteral("STATUS")).toInt() != state)
            m_work->setValue(QStringLiteral("STATUS"), static_cast<int>(state));
        showState(state);
        return;
    }
    if (FState == tbsClosedEvent)
        return;
    const TTsBookingStatus previous = FState;
    const bool unpaid = RestSum() > 0;
    TUDBDialogs* dlg = MainDialogs();
    // A rest above 0 needs a second consent. If there is no dialog service to ask with, an unpaid
    // booking is not closed.
    if (!ShowConfirmMessage(QStringLiteral("tscloseeventconfirm")) ||
        (unpaid && !(dlg && dlg->WarningConfirm(dlg->GetMessage(QStringLiteral("notpaidtschecks")))))) {
        // The click has already put the closed status into the row, so a refusal must restore the
        // row as well as the buttons.
        if (editing())
            m_work->setValue(QStringLiteral("STATUS"), static_cast<int>(previous));
        showState(previous);
        return;
    }
    try {
        SaveClientNames();
        if (!editing())
            m_work->edit();
        m_work->setValue(QStringLiteral("STATUS"), static_cast<int>(tbsClosedEvent));
        // Must be set before PostAndRecalc, which reopens the cheque; chequesChanged would
        // otherwise replace the closed status with one derived from the payments.
        FState = tbsClosedEvent;
        PostAndRecalc();
        // PostAndRecalc ends by entering edit state again. The dialog is about to finish, so the
        // row is posted once more and left out of editing.
        if (_is_chess && editing())
            m_work->post();
        if (FCheck_ID > 0)
            SqlExecValue(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID"), {id(FCheck_ID)},
                         workTransaction());
        showState(tbsClosedEvent);
    } catch (const std::exception& e) {
        FState = previous;
        showState(previous);
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("errorexecsql"), QString::fromUtf8(e.what()));
        return;
    }
    // A booking taken from the data source stays open in its form after closing.
    if (_is_chess)
        accept();
}

void TfTS_SCHEDULER_EDITOR::AutoPayBookingCheque()
{
    if (!CanAutoPay() || !workTransaction())
        return;
    SaveClientNames();
    if (frJOR_CHECKS->RecordCount() > 0 && !ShowConfirmMessage(QStringLiteral("htconfirmsaveafterautopay")))
        return;
    const int payType = defaultPayType();
    // Rounded once and used for both procedures, so the pay document and the payment on the cheque
    // carry the same sum.
    const QVariant rest = money(RestSum());
    fbsql::Transaction* tr = workTransaction();
    // Both steps stand or fall together: a pay document never stays without its payment.
    SqlExecValue(QStringLiteral("savepoint TS_AUTOPAY"), {}, tr);
    try {
        // A generator's value is not given back by a rollback, so a failed payment leaves a gap in
        // the numbers.
        const std::int64_t payId = GenID(payGenerator(payType));
        SqlExecProcedure(QStringLiteral("Z$HT_PAYS_I"), {id(payId), payType, 0, 2, id(FClient_ID), rest}, tr);
        // The whole rest is paid, so the sum and the rest before payment are equal: with 60 left
        // both are 60.
        SqlExecProcedure(QStringLiteral("Z$TS_CHECK_PAY"), {payType, id(payId), rest, rest, id(FCheck_ID)}, tr);
        SqlExecValue(QStringLiteral("release savepoint TS_AUTOPAY only"), {}, tr);
    } catch (const std::exception& e) {
        // Takes back only the steps of this payment; earlier edits of the booking in the same
        // transaction remain.
        SqlExecValue(QStringLiteral("rollback to savepoint TS_AUTOPAY"), {}, tr);
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("errorexecsql"), QString::fromUtf8(e.what()));
        return;
    }
    // Reading the cheque again updates the sums, the booking state and both payment buttons
    // through chequesChanged.
    openCheques();
}

void TfTS_SCHEDULER_EDITOR::PayCheque()
{
    if (!workTransaction())
        return;
    TfTS_VAR_PAY dlg(this);
    dlg.edSum->setText(QString::number(RestSum(), 'f', 2));
    dlg.cbPayType->setCurrentIndex(defaultPayType());
    if (dlg.exec() != QDialog::Accepted)
        return;
    const double sum = dlg.edSum->value();
    // Written as a negation so that a value that is not a number is refused along with zero and
    // negative sums.
    if (!(sum > 0))
        return;
    const int payType = dlg.cbPayType->currentIndex();
    // Taken before the payment is made: with 60 left and 25 entered, the cheque procedure gets 25
    // as the sum and 60 as the rest.
    const QVariant restBefore = money(RestSum());
    // The payment goes to the cheque in the grid's current row, from which the sums were also
    // read, and not to FCheck_ID. The caller has already checked that there is a row.
    const std::int64_t cheque = asId(frJOR_CHECKS->qr()->value(QStringLiteral("ID")));
    fbsql::Transaction* tr = workTransaction();
    SqlExecValue(QStringLiteral("savepoint TS_PAY"), {}, tr);
    try {
        const std::int64_t payId = GenID(payGenerator(payType));
        SqlExecValue(QStringLiteral("execute procedure Z$HT_PAYS_I (:ID, :PAY_TYPE_ID, :DOC_TYPE_ID, "
                                    ":CONTRAGENT_TYPE_ID, :CONTRAGENT_ID, :SUM_)"),
                     {id(payId), payType, 0, 2, id(FClient_ID), money(sum)}, tr);
        SqlExecProcedure(QStringLiteral("Z$TS_CHECK_PAY"), {payType, id(payId), money(sum), restBefore, id(cheque)},
                         tr);
        // "only" releases just this savepoint; without it Firebird would also release any
        // savepoints set after it.
        SqlExecValue(QStringLiteral("release savepoint TS_PAY only"), {}, tr);
    } catch (const std::exception& e) {
        SqlExecValue(QStringLiteral("rollback to savepoint TS_PAY"), {}, tr);
        if (!ShowRaisedDBError(QString::fromUtf8(e.what()), {}, &e))
            ShowErrorMessage(QStringLiteral("errorexecsql"), QString::fromUtf8(e.what()));
        return;
    }
    openCheques();
}

TfTS_VAR_PAY::TfTS_VAR_PAY(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fTS_VAR_PAY"));
    setWindowTitle(QStringLiteral("Payment"));
    resize(300, 150);
    label(this, "lSum", QStringLiteral("Sum"), 8, 8, 140);
    edSum = new TUDBCalcEdit(this);
    edSum->setObjectName(QStringLiteral("edSum"));
    edSum->setGeometry(8, 26, 140, 24);
    label(this, "lPayType", QStringLiteral("Pay type"), 156, 8, 136);
    cbPayType = new TUComboBox(this);
    cbPayType->setObjectName(QStringLiteral("cbPayType"));
    // The order is part of the logic: the row index is passed as the pay type, so 0 to 3 must
    // match payGenerator and the range in defaultPayType.
    cbPayType->addItems(
        {QStringLiteral("Cash"), QStringLiteral("Card"), QStringLiteral("Bank"), QStringLiteral("Bonus")});
    cbPayType->setGeometry(156, 26, 136, 24);
    // Comes last, once the controls it may need are in place.
    ensureCreated();
}

} // namespace tarvik
