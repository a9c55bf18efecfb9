// The reservation line editor: its window and tabs, showing a line in the view of its status,
// the data sets of its frames, and closing it.
#include "tarvik/hotel/reservation_line_editor.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/guest_services.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/hotel_cheque_lines.h"
#include "tarvik/hotel/hotel_cheques_journal.h"
#include "tarvik/hotel/reservation_line_shared.h"
#include "tarvik/hotel/reservation_payment.h"
#include "tarvik/hotel/reservation_line_prints.h"
#include "tarvik/hotel/reservation_line_travel_line.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTabWidget>

namespace tarvik {

// One flag for the whole program, not one per window. The constructor and the end of loading clear
// it, and a change to the rooms made in the list raises it.
bool HotelManualChange = false;

using namespace catalogue_controls;
using namespace reservation_line;

namespace {

// The object name is also the key under which FormCreate() looks up a translated caption; the
// caption given here is what shows if there is none.
QWidget* page(QTabWidget* tabs, const char* name, const char* caption)
{
    auto* w = new QWidget(tabs);
    w->setObjectName(QLatin1String(name));
    tabs->addTab(w, QString::fromUtf8(caption));
    return w;
}

} // namespace

// Builds the window without touching data: the query and the transaction are set on the finished
// object, and the line is loaded on the first FormShow().
TfJOR_HT_RESERVATION_DT_EDITOR::TfJOR_HT_RESERVATION_DT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fJOR_HT_RESERVATION_DT_EDITOR"));
    setWindowTitle(QStringLiteral("Reservation"));
    resize(1000, 690);
    // Any owner other than a data list counts as the chess view.
    _is_chess = qobject_cast<TfrData*>(owner) == nullptr;
    HotelManualChange = false;

    pcReserv = new QTabWidget(this);
    pcReserv->setObjectName(QStringLiteral("pcReserv"));
    pcReserv->setGeometry(0, 0, 1000, 650);
    SetAnchors(pcReserv, akLeft | akTop | akRight | akBottom);
    tsGeneral = page(pcReserv, "tsGeneral", "General");
    pcGeneral = new QTabWidget(tsGeneral);
    pcGeneral->setObjectName(QStringLiteral("pcGeneral"));
    pcGeneral->setGeometry(2, 2, 990, 614);
    SetAnchors(pcGeneral, akLeft | akTop | akRight | akBottom);
    tsClient = page(pcGeneral, "tsClient", "Client");
    tsAdditional = page(pcGeneral, "tsAdditional", "Additional");
    tsTravelLine = page(pcGeneral, "tsTravelLine", "TravelLine");
    tsAccom = page(pcReserv, "tsAccom", "Accomomodation");
    tsGuest = page(pcReserv, "tsGuest", "Guest");
    tsServices = page(pcReserv, "tsServices", "Services");
    tsChecks = page(pcReserv, "tsChecks", "Checks");
    tsPay = page(pcReserv, "tsPay", "Pay");
    tsGroups = page(pcReserv, "tsGroups", "For groups");
    // The pages get their full size before the build methods below place controls on them.
    for (QWidget* w : {tsAccom, tsGuest, tsServices, tsChecks, tsPay, tsGroups, tsClient, tsAdditional, tsTravelLine})
        w->resize(988, 588);
    buildClientPage();
    buildAdditionalPage();
    buildListPages();
    buildCardsPage();
    travelLinePage = new TravelLineServicesPage(this);

    // Leaving the general page (or its client page) saves what was typed into the row, so
    // that the other pages see it.
    connect(pcReserv, &QTabWidget::currentChanged, this, [this](int index) {
        QWidget* shown = pcReserv->widget(index);
        // Tab changes before the line is first shown are ignored, because the lists are not bound
        // to a transaction until then.
        if (!m_shown || !line())
            return;
        if (shown == tsGeneral) {
            refreshContacts();
            // What the other pages billed and paid shows in the sums.
            RefreshSaldo();
            RefreshSums();
        }
        if (shown != tsGeneral && editing()) {
            // Posting writes the row so that lists reading in the same transaction see it, and
            // editing resumes at once because the setters here write only to a row being edited.
            line()->post();
            line()->edit();
        }
        UpdateAutoPayButton();
        // Only the page being opened is read again, so a change made elsewhere appears on a page
        // when the user comes to it.
        if (shown == tsAccom)
            frAccom->Refresh();
        else if (shown == tsGuest)
            dbgGuests->Refresh();
        else if (shown == tsServices)
            frJOR_CHECKS->Refresh();
        else if (shown == tsChecks) {
            frJOR_HT_CHECKS->Refresh();
            chequeLines->pageShown();
            chequeLines->refresh();
        } else if (shown == tsPay) {
            payments->refresh();
        } else if (shown == tsGroups) {
            frGroupClients->Refresh();
        }
    });
    // Done last, when all the controls exist.
    InstallAligner(this);
}

// Detaches the lists from the shared transaction and brings the caller's list up to date. It still
// uses the line query and the work transaction, so both must outlive the editor.
TfJOR_HT_RESERVATION_DT_EDITOR::~TfJOR_HT_RESERVATION_DT_EDITOR()
{
    // The lists read in the caller's work transaction; it is the caller's to commit or roll
    // back, not theirs as they go.
    for (TfrData* f : findChildren<TfrData*>())
        if (f->tr() && f->tr() == work())
            f->setTr(nullptr);
    auto* frame = qobject_cast<TfrData*>(parent());
    // A list that is closed, or has a row being edited, is left alone; re-reading belongs to a
    // list at rest.
    if (!frame || !frame->qr() || !frame->qr()->isActive() || frame->qr()->state() != dataset::State::Browse)
        return;
    // An exception leaving a destructor would end the program, so a failed refresh must stop here.
    try {
        frame->qr()->refreshRecord();
    } catch (...) {
        // The list shows what it had.
    }
}

QString TfJOR_HT_RESERVATION_DT_EDITOR::msg(const char* key) const
{
    return FormMessage(QLatin1String(key));
}

// The transaction handed over by the caller comes first, then the one the line query writes in.
// The result is null if there is neither, or no line.
fbsql::Transaction* TfJOR_HT_RESERVATION_DT_EDITOR::work() const
{
    if (WorkTransaction())
        return WorkTransaction();
    dataset::Query* q = line();
    return q && q->updateObject() ? q->updateObject()->transaction() : nullptr;
}

bool TfJOR_HT_RESERVATION_DT_EDITOR::editing() const
{
    dataset::Query* q = line();
    return q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
}

// Leaves a row being inserted in that state; only a row at rest is moved into editing.
void TfJOR_HT_RESERVATION_DT_EDITOR::ensureEditing()
{
    dataset::Query* q = line();
    if (q && q->state() == dataset::State::Browse)
        q->edit();
}

// Gives 0 for a missing line, a closed query and a null field alike, so callers test 0 and
// DEF_CLIENT_ID together to find out whether a real client is set.
std::int64_t TfJOR_HT_RESERVATION_DT_EDITOR::client_id() const
{
    dataset::Query* q = line();
    if (!q || !q->isActive())
        return 0;
    const QVariant v = q->value(QStringLiteral("CLIENT_ID"));
    return v.isNull() ? 0 : v.toLongLong();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::setClient_id(const QVariant& value)
{
    SetClientID(value);
}

bool TfJOR_HT_RESERVATION_DT_EDITOR::IsGroupView() const
{
    return rgAccomTypeGroup && rgAccomTypeGroup->isChecked();
}

void TfJOR_HT_RESERVATION_DT_EDITOR::FormCreate()
{
    // A caption of spaces only becomes empty, and showLine() then leaves the window title alone.
    NumCaption = NumCaption.trimmed().isEmpty() ? QString() : NumCaption;
    const QVariantMap opts =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    const QVariant def = opts.value(QStringLiteral("DEF_CLIENT"));
    // Here 0 stands for no default client, and the code that writes the id tests for that.
    DEF_CLIENT_ID = def.isNull() || !def.isValid() ? 0 : def.toLongLong();
    FillSalesList();
    TfEditor::FormCreate();
    for (QTabWidget* tabs : {pcReserv, pcGeneral})
        for (int i = 0; i < tabs->count(); ++i) {
            // Captions are looked up by form name and page name, so renaming either object loses
            // its translation.
            const TDataComponent* c =
                FireData().GetDataComponent(CurrLng(), objectName(), tabs->widget(i)->objectName());
            if (c && c->Caption.isValid() && !c->Caption.isNull() && !c->Caption.toString().isEmpty())
                tabs->setTabText(i, c->Caption.toString());
        }
    _is_full_control = WsOptionInt(QStringLiteral("HT_FULLCONTROL")) == 1;
    prev_org = ShortPersonNameOf(edSURNAME->text(), edNAME->text(), edSEC_NAME->text());
    // FormCreate() may find the action already in the menu; the test keeps it from being placed
    // twice.
    if (!frAccom->pm->actions().contains(acMove)) {
        const QList<QAction*> items = frAccom->pm->actions();
        // The action goes second in the menu. With fewer than two items the position is null, and
        // Qt then appends it at the end.
        frAccom->pm->insertAction(items.size() > 1 ? items.at(1) : nullptr, acMove);
    }
    // Means that no status has been applied yet.
    FStatus = -1;
    tr_day = msg("day");
    tr_hours = msg("hours");
}

// Loads the line on the first showing only; showing the window again keeps what the user has
// entered.
void TfJOR_HT_RESERVATION_DT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    dataset::Query* q = line();
    if (!q || !q->isActive() || m_shown)
        return;
    // Set before loading, so the tab handler already responds while the line is being shown. If
    // loading fails the error is displayed, the window stays open and loading isn't tried again.
    m_shown = true;
    guarded([this] { showLine(); });
}

// The order matters: the lists get their transaction before they are opened, the group view is set
// before the rooms are loaded, and the change handlers come after the controls are filled, so that
// filling isn't taken for typing.
void TfJOR_HT_RESERVATION_DT_EDITOR::showLine()
{
    dataset::Query* q = line();
    setUpFrames();
    applyStatusView();
    FillAdvList();
    FillLngList();
    {
        // The settlement type as the line has it, or the workstation's default.
        QScopedValueRollback guard(m_settingCombos, true);
        // The line's own type wins over the workstation's. With null on the line and an option of
        // 1, index 1 is selected; with neither, the combo stays empty and the previous type is
        // kept as -1.
        QVariant ts = q->value(QStringLiteral("TYPE_SETL_ID"));
        if (ts.isNull()) {
            const QVariant def = WsOption(QStringLiteral("HT_TYPE_ID"));
            if (def.isValid() && !def.isNull() && !def.toString().isEmpty())
                ts = def.toInt();
        }
        if (ts.isNull())
            cbTYPE_SETL_ID->setCurrentIndex(-1);
        else
            cbTYPE_SETL_ID->setCurrentIndex(ts.toInt() == 1 ? 1 : 0);
        m_previousSettlement = cbTYPE_SETL_ID->currentIndex() < 0 ? -1 : cbTYPE_SETL_ID->Value().toInt();
        // Additional adults and children can be entered only under settlement type 1.
        const bool place = m_previousSettlement == 1;
        edCNT_ADD_ADULT->setEnabled(place);
        edCNT_ADD_KID->setEnabled(place);
    }
    {
        // The quiet flag is raised for a new line only.
        QScopedValueRollback quiet(m_quietPriceTypes, q->state() == dataset::State::Insert);
        RefreshPriceTypes();
    }
    // A value stored on the line wins, even a zero: 0 on the line with the option at 1 leaves the
    // box clear. The option decides only when the line has null.
    auto surcharge = [](const QVariant& v, const char* option) {
        if (v.isValid() && !v.isNull())
            return v.toInt() > 0;
        return WsOptionInt(QLatin1String(option)) > 0;
    };
    cbEarly->setChecked(surcharge(q->value(QStringLiteral("IS_APPLY_EARLY_SURCHARGE")), "HT_EARLY_APPLY"));
    cbLate->setChecked(surcharge(q->value(QStringLiteral("IS_APPLY_LATE_SURCHARGE")), "HT_LATE_APPLY"));
    // Without the right the box is hidden but still carries the state set above.
    cbEarly->setVisible(HasHotelRight(QStringLiteral("CAN_SET_EARLY")));
    cbLate->setVisible(HasHotelRight(QStringLiteral("CAN_SET_LATE")));

    _is_group = q->value(QStringLiteral("GROUP_HID")).toInt() > 1;
    pcReserv->setTabVisible(pcReserv->indexOf(tsGroups), _is_group);
    lGroupSaldoCaption->setVisible(_is_group);
    lGroupSaldo_NTR->setVisible(_is_group);
    // Checked before the rooms are opened below, since their filter reads this choice at the
    // moment of opening.
    if (_is_group)
        rgAccomTypeGroup->setChecked(true);
    lHeadInfo_NTR->setText(
        QStringLiteral("%1  %2  %3")
            .arg(q->value(QStringLiteral("NUM_HID")).toString(),
                 q->value(QStringLiteral("DATE_TIME_HID")).toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm")),
                 q->value(QStringLiteral("DESCR_HID")).toString()));
    {
        // Filling the counts is marked as done by code, so it can be told from the user changing
        // them.
        QScopedValueRollback guard(m_settingCounts, true);
        for (auto [e, f] : {std::pair{edCNT_ADULT, "CNT_ADULT"}, std::pair{edCNT_KID, "CNT_KID"},
                            std::pair{edCNT_ADD_ADULT, "CNT_ADD_ADULT"}, std::pair{edCNT_ADD_KID, "CNT_ADD_KID"},
                            std::pair{edCNT_KID_F, "CNT_KID_F"}})
            e->setValue(q->value(QLatin1String(f)).toInt());
    }
    LoadLineData();
    travelLinePage->show();
    // Cleared once more after loading, so that the flag stands only for changes made from here on.
    HotelManualChange = false;
    // The seller may change only while the line has no hotel cheque.
    cbSPD_ID->setEnabled(frJOR_HT_CHECKS->RecordCount() == 0);
    RefreshSPDList();

    discSum = 0;
    // The names now shown came from the row, so none of them counts as typed.
    clearTyped();
    const int status = q->value(QStringLiteral("STATUS")).toInt();
    // Statuses 3 and 4 are closed; an administrator may still change such a line.
    if ((status == 3 || status == 4) && !CurrentSession().IsAdmin())
        LockClosedLine();
    if (!NumCaption.isEmpty()) {
        QString caption = windowTitle() + NumCaption;
        // The row test comes first, because with no cheque there is no current row to read the
        // reservation mark from.
        if (frJOR_HT_CHECKS->hasRows() &&
            frJOR_HT_CHECKS->qr()->value(QStringLiteral("IS_RESERVATION_HID")).toInt() == 1)
            caption += QStringLiteral(" R");
        setWindowTitle(caption);
    }
    kindChanged(edPayerType, edPayerID, "PAYER_ID", false);
    kindChanged(edAgentType, edAgentID, "AGENT_ID", false);
    edVisit->setText(edVisit->LookupResult());
    edReservGuar->setText(edReservGuar->LookupResult());
    edClient_status->setText(edClient_status->LookupResult());
    lCreatedEmployee_NTR->setText(q->value(QStringLiteral("CREATED_EMPLOYEE")).toString());
    RefreshKidAgesCaption();
    // Attached only now, when the controls hold the line's values.
    attachChangeHandlers();
    RecheckAndRefresh();
    RefreshSaldo();
    UpdateAutoPayButton();
}

// Shows the line's status and hands the radio over to the status methods. The row itself is not
// written here.
void TfJOR_HT_RESERVATION_DT_EDITOR::applyStatusView()
{
    // The radio shows the line's status; it is changed by the status machine, not typed.
    const int status = line()->value(QStringLiteral("STATUS")).toInt();
    // The five buttons stand for statuses 0 to 4 in order; any other value leaves them all
    // unchecked.
    for (int i = 0; i < 5; ++i)
        rbStatusItems[i]->setChecked(i == status);
    rbStatus->setEnabled(false);
    // Holds the real status while the radios and the guest actions are set up.
    FStatus = status;
    // The status machine takes the radio over: the line's status applied without checks.
    setUpStatusRadios();
    setUpGuestActions();
    // Back to "none applied", so SetStatus() starts with no earlier status instead of finding the
    // same one already in place.
    FStatus = -1;
    SetStatus(status);
}

// Gives each list its transaction, its rights and its parameters, and opens nothing. The parameter
// callbacks read the line when a list opens, so they use its client and id of that moment.
void TfJOR_HT_RESERVATION_DT_EDITOR::setUpFrames()
{
    dataset::Query* q = line();
    fbsql::Transaction* w = work();
    const QVariant lineId = q->value(QStringLiteral("ID"));
    // Reading and writing share the work transaction with automatic commit off, so changes made in
    // these lists are kept or dropped together with the line.
    auto bind = [w](uGeoGrid::TfrGrid* f, bool insert, bool update, bool del) {
        f->setTr(w);
        f->setTru(w);
        f->setAutoCommit(false);
        f->setCanInsert(insert);
        f->setCanUpdate(update);
        f->setCanDelete(del);
    };
    bind(frAccom, true, true, true);
    frAccom->setDataTableName(QStringLiteral("JOR_HT_ACCOM"));
    frAccom->setGenerator(QStringLiteral("GEN_JOR_HT_ACCOM_ID"));
    frAccom->Editor = [](QWidget* o) -> QDialog* { return new TfJOR_HT_ACCOM_EDITOR(o); };
    frAccom->BeforeOpen = [this](dataset::Query& a) {
        a.setParam(QStringLiteral("ID"), line()->value(QStringLiteral("ID")));
        a.setParam(QStringLiteral("FILTER_"),
                   IsGroupView() ? QString()
                                 : QStringLiteral("ID = %1").arg(line()->value(QStringLiteral("ID")).toLongLong()));
    };
    frAccom->AfterInsert = [this](dataset::Query& a) {
        // The server's clock is used, so a workstation with a wrong time doesn't shift the stay; a
        // new room starts as one day.
        const QDateTime now = GetServerDateTime();
        a.setValue(QStringLiteral("HD_ID"), line()->value(QStringLiteral("ID")));
        a.setValue(QStringLiteral("DATE_START"), now);
        a.setValue(QStringLiteral("DATE_STOP"), now.addDays(1));
        a.setValue(QStringLiteral("TYPE_ID"), cbTYPE_SETL_ID->currentIndex() < 0 ? 0 : cbTYPE_SETL_ID->Value().toInt());
    };
    // A posted accommodation is computed at once, so that the sums show it.
    frAccom->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
        // Rooms can be changed only in statuses 0 to 2.
        if (allow && (a == eacAdd || a == eacEdit || a == eacDel || a == eacCopy))
            allow = line()->value(QStringLiteral("STATUS")).toInt() < 3;
        // A new line has to be in the database before a room can refer to it through HD_ID, so it
        // is posted first and then reopened for editing.
        if (allow && a == eacAdd && line()->state() == dataset::State::Insert) {
            line()->post();
            line()->edit();
        }
    };
    // After a change to the rooms the prices are recalculated first, and only then are the list,
    // the balance and the sums read again; the other way round they would show the old amounts.
    frAccom->GridOnAction = [this](QObject*, TEditAction a) {
        if (a != eacAdd && a != eacEdit && a != eacDel && a != eacCopy)
            return;
        HotelManualChange = true;
        // A line's first room gives its price types.
        if (cbTYPE_PRICE_ID->valueCount() == 0) {
            QScopedValueRollback quiet(m_quietPriceTypes, true);
            RefreshPriceTypes();
        }
        RecalcAccommodation(false);
        frAccom->Refresh();
        RefreshSaldo();
        RefreshSums();
        UpdateAutoPayButton();
    };
    // Rights depend on the line's status and on whether there is a row, so they are set again at
    // each move.
    frAccom->AfterScroll = [this](dataset::Query&) {
        const bool open = line()->value(QStringLiteral("STATUS")).toInt() < 3;
        acMove->setEnabled(open && frAccom->hasRows());
        frAccom->acAdd->setEnabled(open);
        frAccom->acEdit->setEnabled(open && frAccom->hasRows());
        frAccom->acDel->setEnabled(open && frAccom->hasRows());
    };
    // The status can change without a move in the list, so the menu checks again as it opens.
    connect(frAccom->pm, &QMenu::aboutToShow, this,
            [this] { acMove->setEnabled(line()->value(QStringLiteral("STATUS")).toInt() < 3 && frAccom->hasRows()); });

    // The contacts belong to the line's client; the default client stands for nobody and
    // takes none.
    auto contacts = [this, bind](uGeoGrid::TfrGrid* f, const char* generator, TEditorClass editor) {
        bind(f, true, true, true);
        f->setGenerator(QLatin1String(generator));
        f->Editor = std::move(editor);
        // Only adding and copying need a real client, since they create a record that would belong
        // to the client.
        f->GridOnBeforAction = [this](QObject*, TEditAction a, bool& allow) {
            if (!allow || (a != eacAdd && a != eacCopy))
                return;
            const std::int64_t c = client_id();
            if (c == 0 || c == DEF_CLIENT_ID) {
                errorKey("htsetclientfirst");
                allow = false;
            }
        };
    };
    contacts(frPHONES, "GEN_DIC_PHONE_ID", [](QWidget* o) -> QDialog* { return new TfDIC_PHONE_EDITOR(o); });
    frPHONES->BeforeOpen = [this](dataset::Query& ph) {
        // Type 0 marks OBJ_ID as a client's id. The insert below writes the same pair; with
        // another type a new phone would not appear in this list.
        ph.setParam(QStringLiteral("OBJ_TYPE_ID"), 0);
        ph.setParam(QStringLiteral("OBJ_ID"), QVariant::fromValue<qlonglong>(client_id()));
    };
    frPHONES->AfterInsert = [this](dataset::Query& ph) {
        ph.setValue(QStringLiteral("OBJ_TYPE_ID"), 0);
        ph.setValue(QStringLiteral("OBJ_ID"), QVariant::fromValue<qlonglong>(client_id()));
    };
    contacts(dbgPhotoMat, "GEN_DIC_PHOTOMAT_ID", [](QWidget* o) -> QDialog* { return new TfDIC_PHOTOMAT_EDITOR(o); });
    dbgPhotoMat->setDataTableName(QStringLiteral("DIC_PHOTOMAT"));
    for (QAction* a : {dbgPhotoMat->acCopy})
        a->setVisible(false);
    // The date and description are what the desk reads; the ids and the picture's bytes stay out of sight.
    dbgPhotoMat->AfterOpen = [this](dataset::Query&) {
        // The fields stay in the query and are only hidden; the columns are applied after the
        // flags are set.
        for (const char* f : {"ID", "CLIENT_ID", "PHOTO"})
            dbgPhotoMat->GridDB()->fieldDisplay(QLatin1String(f)).visible = false;
        dbgPhotoMat->GridDB()->applyColumns();
    };
    dbgPhotoMat->BeforeOpen = [this](dataset::Query& ph) {
        ph.setParam(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(client_id()));
    };
    dbgPhotoMat->AfterInsert = [this](dataset::Query& ph) {
        ph.setValue(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(client_id()));
        ph.setValue(QStringLiteral("DATE_"), GetServerDateTime().date());
    };
    contacts(frCarNumber, "GEN_DIC_CAR_NUMBER_ID", [](QWidget* o) -> QDialog* { return new TfDIC_CAR_NUMBER(o); });
    frCarNumber->BeforeOpen = [this](dataset::Query& cn) {
        cn.setParam(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(client_id()));
    };
    frCarNumber->AfterInsert = [this](dataset::Query& cn) {
        cn.setValue(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(client_id()));
    };

    // Cheques can be changed here but neither added nor deleted.
    bind(frJOR_HT_CHECKS, false, true, false);
    frJOR_HT_CHECKS->setDataTableName(QStringLiteral("JOR_HT_CHECKS"));
    // These lists are for reading only: adding, changing and deleting are all off.
    for (uGeoGrid::TfrGrid* f : {dbgGuests, frJOR_CHECKS, frHT_PAYS, frGroupClients})
        bind(f, false, false, false);
    frGroupClients->BeforeOpen = [this](dataset::Query& g) {
        // Keyed by the reservation's header, not by this line, so the clients of all its lines can
        // be listed.
        g.setParam(QStringLiteral("ID"), line()->value(QStringLiteral("HD_ID")));
    };
    for (uGeoGrid::TfrGrid* f : {dbgGuests, frJOR_CHECKS, frJOR_HT_CHECKS, frHT_PAYS})
        f->BeforeOpen = [this](dataset::Query& d) {
            d.setParam(QStringLiteral("ID"), line()->value(QStringLiteral("ID")));
        };
    // The helper objects work in the same transaction, so what they write shares the line's fate.
    chequeLines->setUpFrames(w);
    payments->setUpFrames(w);
    linePrints->setUpFrames(w);
    guestServices->setUpFrames(w);
    travelLinePage->setUpFrames(w);
    Q_UNUSED(lineId);
}

// Makes sure the line has a client, then opens its lists. The client comes first because the
// phones, cars and photos are selected by its id.
void TfJOR_HT_RESERVATION_DT_EDITOR::LoadLineData()
{
    dataset::Query* q = line();
    // The client as the line has it; a line without one shows the default client.
    const QVariant c = q->value(QStringLiteral("CLIENT_ID"));
    if (c.isNull() || c.toLongLong() == 0) {
        if (DEF_CLIENT_ID > 0) {
            // A row at rest doesn't take values, so it is put into editing first. With no default
            // client configured, the line is left without one.
            ensureEditing();
            q->setValue(QStringLiteral("CLIENT_ID"), QVariant::fromValue<qlonglong>(DEF_CLIENT_ID));
            fillClientFields(*q, DEF_CLIENT_ID, work());
        }
    }
    // If already open, the rooms are not read again.
    if (!frAccom->qr()->isActive())
        frAccom->Open();
    for (uGeoGrid::TfrGrid* f :
         {dbgGuests, frJOR_CHECKS, frJOR_HT_CHECKS, frHT_PAYS, frGroupClients, frPHONES, frCarNumber, dbgPhotoMat}) {
        if (f->qr()->isActive())
            f->Refresh();
        else
            f->Open();
    }
    chequeLines->refresh();
    payments->refresh();
    RefreshClientPhoto();
}

// Shows the photo of a real client. The default client, a missing photo and bytes that aren't a
// picture all leave the pixmap null, and the image is then cleared.
void TfJOR_HT_RESERVATION_DT_EDITOR::RefreshClientPhoto()
{
    const std::int64_t c = client_id();
    QPixmap picture;
    if (c != 0 && c != DEF_CLIENT_ID)
        picture.loadFromData(SqlExecValue(QStringLiteral("select PHOTO from DIC_CLIENT where ID = :ID"),
                                          {QVariant::fromValue<qlonglong>(c)}, work())
                                 .toByteArray());
    if (picture.isNull())
        imgClientPhoto->clear();
    else
        imgClientPhoto->setPixmap(
            picture.scaled(imgClientPhoto->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Run after a change of client and on returning to the general page. A list with no query yet is
// skipped, and a closed one is opened.
void TfJOR_HT_RESERVATION_DT_EDITOR::refreshContacts()
{
    RefreshClientPhoto();
    for (uGeoGrid::TfrGrid* f : {frPHONES, frCarNumber, dbgPhotoMat})
        if (f->qr()) {
            if (f->qr()->isActive())
                f->Refresh();
            else
                f->Open();
        }
}

// Disables what lies on the pages and leaves the pages themselves enabled, so the tabs can still
// be opened. The cheque and payment pages are not in the list and remain usable.
void TfJOR_HT_RESERVATION_DT_EDITOR::LockClosedLine()
{
    auto disableChildren = [](QWidget* w, QWidget* except) {
        for (QObject* c : w->children())
            if (auto* cw = qobject_cast<QWidget*>(c); cw && cw != except)
                cw->setEnabled(false);
    };
    // The exception works for a direct child of the page only, because Qt disables everything
    // inside a disabled container.
    disableChildren(tsClient, btAutoPay);
    for (QWidget* w : {tsAdditional, tsTravelLine, tsAccom, tsGuest, tsServices, tsGroups})
        disableChildren(w, nullptr);
}

// Accepting is held back until the guest count and the recalculation succeed; cancelling closes
// without either check.
void TfJOR_HT_RESERVATION_DT_EDITOR::done(int r)
{
    if (r == QDialog::Accepted && line() && line()->isActive()) {
        bool ok = false;
        // The flag starts as false, so an exception reported by guarded() also counts as a
        // refusal. If the guest count fails, the recalculation isn't run.
        guarded([&] { ok = CheckGuestCount(true) && RecalcAccommodation(true); });
        // Returning without the base call keeps the window open for the user to correct the line.
        if (!ok)
            return;
        // The default client keeps its own names: the typed ones are dropped.
        if (DEF_CLIENT_ID > 0 && client_id() == DEF_CLIENT_ID && editing()) {
            for (const char* f : {"SURNAME", "NAME", "SEC_NAME"})
                line()->setValue(QLatin1String(f), QVariant());
        }
    }
    TfEditor::done(r);
}

// Runs the editor to its end and reports how it was closed, the client and the chosen view. The
// query and the transaction belong to the caller, who also commits or rolls back according to the
// result.
ReservationLineEditorResult ShowReservationLineEditor(QWidget* parent, dataset::Query* lineQuery,
                                                      fbsql::Transaction* write, const QString& numCaption)
{
    ReservationLineEditorResult result;
    TfJOR_HT_RESERVATION_DT_EDITOR editor(parent);
    // The transaction and the query must be set before exec(), since the first showing binds the
    // lists to them.
    editor.setWorkTransaction(write);
    editor.setWorkQuery(lineQuery);
    editor.NumCaption = numCaption;
    editor.setProperty("DataSource", QVariant::fromValue(lineQuery));
    result.modalResult = editor.exec();
    // Read while the editor still exists; it is destroyed when this function returns.
    result.clientId = editor.client_id();
    result.groupView = editor.IsGroupView();
    return result;
}

} // namespace tarvik
