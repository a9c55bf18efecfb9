/*
 * Lets the desk write, read and audit door-lock cards, with one tab page for each kind of work.
 * The create action goes through acCardCreateExecute to CreateCard, which looks at the current
 * page, hands its fields to the encoder and, for most kinds, logs the card once the encoder has
 * returned 0. Audit reading sends its progress lines to a memo reached through a shared pointer,
 * then reopens the audit grid for the lock just read. Users with the right for it can also edit
 * room, floor and zone lock numbers directly in the grid cells. FormCreate has to run after the
 * constructor has built the pages, since it sets up their grids and dates.
 */
#include "tarvik/hotel/lock_card_act.h"

#include "tarvik/catalogues/counterparties.h"
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uLookupEdit.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_cards.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

namespace tarvik {

using namespace catalogue_controls;

namespace {

// The log memo of the open card window.
QPointer<QPlainTextEdit>& auditLogTarget()
{
    // The guarded pointer turns null by itself when the memo is destroyed, so a late log line
    // finds no target instead of a dead one. It is returned by reference so that the window can
    // set and clear it.
    static QPointer<QPlainTextEdit> target;
    return target;
}

TUDBDialogs* dialogs()
{
    return MainGridFrameSources().dlg;
}

// Makes the picker factory for a lookup field. Deletion on close is turned off, so the form
// outlives its closing and can still be asked for the picked record; whoever called the factory
// has to delete it.
template <class F> TDicClass pickerOf()
{
    return [] {
        auto* f = new F();
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return static_cast<TfDicEx*>(f);
    };
}

// Goes with valueOf, which returns an invalid value for an empty field; an id of 0 counts as
// chosen.
bool chosen(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

QVariant valueOf(uLookup::TUButtonEdit* e)
{
    const QVariant v = e->Value();
    // An empty text is treated like null; otherwise toLongLong would turn it into 0, which looks
    // like a real id.
    if (!v.isValid() || v.isNull() || v.toString().isEmpty())
        return {};
    return QVariant::fromValue<qlonglong>(v.toLongLong());
}

QDateTimeEdit* dateTime(QWidget* parent, const char* name, const QRect& r)
{
    auto* e = new QDateTimeEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
    e->setCalendarPopup(true);
    e->setGeometry(r);
    return e;
}

// The in-place editor of a lock number: Enter writes it, Esc or leaving drops it.
class NumberEditor : public QSpinBox {
public:
    NumberEditor(QWidget* parent, std::function<void(int)> write) : QSpinBox(parent), m_write(std::move(write))
    {
        setObjectName(QStringLiteral("edLockNumber"));
        // The upper limit is the largest signed 16-bit number, the type in which lock numbers are
        // passed to the encoder.
        setRange(0, 32767);
        setButtonSymbols(QAbstractSpinBox::NoButtons);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            // Takes over text that is still being typed; without it value() could return the
            // number from before the last keys.
            interpretText();
            // The callback is moved to a local variable first, because hiding the focused editor
            // sends a focus-out event whose handler empties m_write. deleteLater puts the deletion
            // off to the event loop, so the object still exists while this method finishes.
            auto write = std::move(m_write);
            const int v = value();
            deleteLater();
            hide();
            if (write)
                write(v);
            return;
        }
        // The key is not handed to the base class, so Esc ends the cell editor without also
        // closing the dialog around it.
        if (e->key() == Qt::Key_Escape) {
            m_write = nullptr;
            deleteLater();
            hide();
            return;
        }
        QSpinBox::keyPressEvent(e);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        // Runs when the user clicks elsewhere and also as a result of hide() after Enter or Esc.
        // In the second case the callback is already gone, and asking for deletion twice has no
        // further effect.
        QSpinBox::focusOutEvent(e);
        m_write = nullptr;
        deleteLater();
    }

private:
    std::function<void(int)> m_write;
};

} // namespace

TfOMNITEC_ACT::TfOMNITEC_ACT(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fOMNITEC_ACT"));
    setWindowTitle(QStringLiteral("Door-lock cards"));
    resize(1080, 600);

    pcCards = new QTabWidget(this);
    pcCards->setObjectName(QStringLiteral("pcCards"));
    pcCards->setGeometry(0, 0, 1080, 556);
    // CreateCard compares these page pointers with the current tab, so the order of the tabs may
    // change freely. A new card page also needs its own branch there, or creating a card on it
    // ends with -1.
    tsGuest = page("tsGuest", "Guest");
    tsMeeting = page("tsMeeting", "Meeting room");
    tsService = page("tsService", "Service");
    tsMaster = page("tsMaster", "Master");
    tsTime = page("tsTime", "Time");
    tsInit = page("tsInit", "Initialization");
    tsInstall = page("tsInstall", "Installation");
    tsAudit = page("tsAudit", "Audit");
    tsRead = page("tsRead", "Read card");
    tsOptions = page("tsOptions", "Lock numbers");

    // Guest card.
    label(tsGuest, "lGuestRoom", QStringLiteral("Room"), 8, 8, 400);
    edGuestRoom = lookupFilter(tsGuest, "edGuestRoom", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
                               pickerOf<TfDIC_ROOMS_FUND>(), QRect(8, 26, 400, 24));
    label(tsGuest, "lGuestClient", QStringLiteral("Client"), 8, 56, 400);
    edGuestClient = lookupFilter(tsGuest, "edGuestClient", QStringLiteral("DIC_CLIENT"), QStringLiteral("CODE_NAME"),
                                 pickerOf<TfDIC_CLIENT>(), QRect(8, 74, 400, 24));
    label(tsGuest, "lGuestFrom", QStringLiteral("From"), 8, 104, 196);
    dtGuestFrom = dateTime(tsGuest, "dtGuestFrom", QRect(8, 122, 196, 24));
    label(tsGuest, "lGuestTo", QStringLiteral("To"), 212, 104, 196);
    dtGuestTo = dateTime(tsGuest, "dtGuestTo", QRect(212, 122, 196, 24));

    // Meeting-room card.
    label(tsMeeting, "lMeetRoom", QStringLiteral("Room"), 8, 8, 400);
    edMeetRoom = lookupFilter(tsMeeting, "edMeetRoom", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
                              pickerOf<TfDIC_ROOMS_FUND>(), QRect(8, 26, 400, 24));
    label(tsMeeting, "lMeetFrom", QStringLiteral("From"), 8, 56, 196);
    dtMeetFrom = dateTime(tsMeeting, "dtMeetFrom", QRect(8, 74, 196, 24));
    label(tsMeeting, "lMeetTo", QStringLiteral("To"), 212, 56, 196);
    dtMeetTo = dateTime(tsMeeting, "dtMeetTo", QRect(212, 74, 196, 24));

    // The service and master pages have the same fields; the index passed here is the one
    // CreateCard uses to find them again.
    buildServicePage(0, tsService);
    buildServicePage(1, tsMaster);

    // Time card.
    label(tsTime, "lNewTime", QStringLiteral("New Time"), 8, 8, 196);
    dtNewTime = dateTime(tsTime, "dtNewTime", QRect(8, 26, 196, 24));

    // Initialization card.
    label(tsInit, "lInitRoom", QStringLiteral("Room"), 8, 8, 400);
    edInitRoom = lookupFilter(tsInit, "edInitRoom", QStringLiteral("DIC_ROOMS_FUND"), QStringLiteral("NAME"),
                              pickerOf<TfDIC_ROOMS_FUND>(), QRect(8, 26, 400, 24));
    label(tsInit, "lInitTime", QStringLiteral("New Time"), 8, 56, 196);
    dtInitTime = dateTime(tsInit, "dtInitTime", QRect(8, 74, 196, 24));
    chbIsMeetRoom = new QCheckBox(QStringLiteral("Is Meet Room"), tsInit);
    chbIsMeetRoom->setObjectName(QStringLiteral("chbIsMeetRoom"));
    chbIsMeetRoom->setGeometry(8, 106, 400, 22);
    auto* mechanism = new QGroupBox(QStringLiteral("Mechanism"), tsInit);
    mechanism->setObjectName(QStringLiteral("gbMechanism"));
    mechanism->setGeometry(8, 134, 400, 54);
    rbMotor = new QRadioButton(QStringLiteral("motor"), mechanism);
    rbMotor->setObjectName(QStringLiteral("rbMotor"));
    rbMotor->setGeometry(8, 22, 180, 24);
    // One button is checked from the start, so the pair has a choice at any time. CreateCard reads
    // only rbSolenoid and takes its being off as motor.
    rbMotor->setChecked(true);
    rbSolenoid = new QRadioButton(QStringLiteral("solenoid"), mechanism);
    rbSolenoid->setObjectName(QStringLiteral("rbSolenoid"));
    rbSolenoid->setGeometry(200, 22, 190, 24);

    label(tsInstall, "lInstall", QStringLiteral("The installation card of the encoder"), 8, 8, 600);

    // Audit.
    btReadAudit = new QPushButton(QStringLiteral("Read audit card"), tsAudit);
    btReadAudit->setObjectName(QStringLiteral("btReadAudit"));
    btReadAudit->setGeometry(8, 8, 260, 28);
    mAuditLog = new QPlainTextEdit(tsAudit);
    mAuditLog->setObjectName(QStringLiteral("mAuditLog"));
    mAuditLog->setReadOnly(true);
    mAuditLog->setGeometry(8, 42, 260, 474);
    frAudit = new uGeoGrid::TfrGrid(tsAudit);
    frAudit->setObjectName(QStringLiteral("frAudit"));
    frAudit->setGeometry(276, 8, 788, 508);
    frAudit->setCaptionVisible(false);
    frAudit->setDicName(QStringLiteral("LOG_OMNITEC_AUDIT"));

    // Read card.
    btReadCard = new QPushButton(QStringLiteral("Read Card"), tsRead);
    btReadCard->setObjectName(QStringLiteral("btReadCard"));
    btReadCard->setGeometry(8, 8, 260, 28);
    mCardInfo = new QPlainTextEdit(tsRead);
    mCardInfo->setObjectName(QStringLiteral("mCardInfo"));
    mCardInfo->setReadOnly(true);
    mCardInfo->setGeometry(8, 42, 600, 300);

    // Lock numbers.
    const struct {
        // The address of the member pointer is stored, so the loop can write each new grid back to
        // its field. The three columns are 344 wide with a gap of 10, which gives the left edges
        // 8, 362 and 716.
        uGeoGrid::TfrGrid** grid;
        const char* name;
        const char* caption;
        int x;
    } numbers[] = {
        {&frNums, "frNums", "Rooms", 8}, {&frFloors, "frFloors", "Floors", 362}, {&frZones, "frZones", "Zones", 716}};
    for (const auto& n : numbers) {
        label(tsOptions, (QByteArray("l") + n.name).constData(), QString::fromUtf8(n.caption), n.x, 8, 344);
        auto* g = new uGeoGrid::TfrGrid(tsOptions);
        g->setObjectName(QLatin1String(n.name));
        g->setGeometry(n.x, 26, 344, 490);
        g->setCaptionVisible(false);
        g->setDicName(QStringLiteral("OMNITEC_ACT"));
        *n.grid = g;
    }

    acCardCreate = new QAction(QStringLiteral("Create card"), this);
    acCardCreate->setObjectName(QStringLiteral("acCardCreate"));
    btCardCreate = new QPushButton(QStringLiteral("Create card"), this);
    btCardCreate->setObjectName(QStringLiteral("btCardCreate"));
    btCardCreate->setGeometry(8, 564, 260, 28);
    btClose = new QPushButton(QStringLiteral("Close"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    btClose->setGeometry(972, 564, 100, 28);
    // The button only triggers the action and copies its enabled state, so code that wants to
    // block card creation changes acCardCreate alone.
    connect(btCardCreate, &QPushButton::clicked, acCardCreate, &QAction::trigger);
    connect(acCardCreate, &QAction::changed, btCardCreate,
            [this] { btCardCreate->setEnabled(acCardCreate->isEnabled()); });
    connect(acCardCreate, &QAction::triggered, this, [this] { acCardCreateExecute(); });
    connect(btClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(btReadCard, &QPushButton::clicked, this, [this] { btReadCardClick(); });
    connect(btReadAudit, &QPushButton::clicked, this, [this] { btReadAuditClick(); });
    // No card is written from the read page.
    connect(pcCards, &QTabWidget::currentChanged, this,
            [this](int) { acCardCreate->setEnabled(pcCards->currentWidget() != tsRead); });
}

TfOMNITEC_ACT::~TfOMNITEC_ACT()
{
    // The shared target is cleared only if it still points to this window's memo; if another
    // window has taken it over since, that one keeps its log.
    if (auditLogTarget() == mAuditLog)
        auditLogTarget() = nullptr;
    // The grids are deleted while this object is still whole, because their handlers capture it
    // and the audit grid's reads m_auditLock. Left to the parent widgets, they would go only after
    // the members of this class are gone. A deleted child leaves its parent's list, so it is not
    // deleted a second time.
    for (uGeoGrid::TfrGrid* g : {frAudit, frNums, frFloors, frZones})
        delete g;
}

QWidget* TfOMNITEC_ACT::page(const char* name, const char* caption)
{
    auto* w = new QWidget(pcCards);
    w->setObjectName(QLatin1String(name));
    pcCards->addTab(w, QString::fromUtf8(caption));
    return w;
}

// Builds the page for kind 0, service, or 1, master, and stores its fields under that index. The
// suffix keeps the object names apart, as in edCodeServ and edCodeMast, and the code may run to 99
// on the first page and to 19 on the second.
void TfOMNITEC_ACT::buildServicePage(int kind, QWidget* p)
{
    const char* suffix = kind == 0 ? "Serv" : "Mast";
    auto name = [suffix](const char* base) { return QByteArray(base) + suffix; };
    // The temporary byte array lives until the end of the whole call, so the pointer taken from it
    // is good for label but must not be kept longer.
    label(p, name("lEmployee").constData(), QStringLiteral("Employee"), 8, 8, 400);
    edEmployee[kind] = lookupFilter(p, name("edEmployee").constData(), QStringLiteral("DIC_EMPLOYEE"),
                                    QStringLiteral("NAME"), pickerOf<TfDIC_EMPLOYEE>(), QRect(8, 26, 400, 24));
    label(p, name("lFloor").constData(), QStringLiteral("Floor"), 8, 56, 400);
    edFloor[kind] = lookupFilter(p, name("edFloor").constData(), QStringLiteral("DIC_FLOOR"), QStringLiteral("NAME"),
                                 pickerOf<TfDIC_FLOOR>(), QRect(8, 74, 400, 24));
    label(p, name("lZone").constData(), QStringLiteral("Zone"), 8, 104, 400);
    edZone[kind] = lookupFilter(p, name("edZone").constData(), QStringLiteral("DIC_ROOMS_FUND_GRP"),
                                QStringLiteral("NAME"), pickerOf<TfDIC_ROOMS_FUND>(), QRect(8, 122, 400, 24));
    // A zone is a group of the room fund, picked in its tree.
    edZone[kind]->LookupKind = lkTree;
    label(p, name("lCode").constData(), QStringLiteral("Code"), 8, 152, 120);
    edCode[kind] = new QSpinBox(p);
    edCode[kind]->setObjectName(QString::fromLatin1(name("edCode")));
    edCode[kind]->setRange(0, kind == 0 ? 99 : 19);
    edCode[kind]->setGeometry(8, 170, 120, 24);
    label(p, name("lFrom").constData(), QStringLiteral("From"), 8, 200, 196);
    dtFrom[kind] = dateTime(p, name("dtFrom").constData(), QRect(8, 218, 196, 24));
    label(p, name("lTo").constData(), QStringLiteral("To"), 212, 200, 196);
    dtTo[kind] = dateTime(p, name("dtTo").constData(), QRect(212, 218, 196, 24));
}

QString TfOMNITEC_ACT::text(const char* key) const
{
    // Without a dialogs object the key stands in for the message.
    TUDBDialogs* d = dialogs();
    return d ? d->GetMessage(QLatin1String(key)) : QLatin1String(key);
}

void TfOMNITEC_ACT::FormCreate()
{
    TfTemplateEx::FormCreate();
    // The four record actions are hidden and also disabled, since hiding the buttons alone would
    // leave the actions themselves usable. The tool buttons may be missing, hence the check for
    // null.
    for (uGeoGrid::TfrGrid* g : {frAudit, frNums, frFloors, frZones}) {
        for (QAction* a : {g->acAdd, g->acCopy, g->acEdit, g->acDel}) {
            a->setVisible(false);
            a->setEnabled(false);
        }
        for (QWidget* b : {static_cast<QWidget*>(g->tbAdd), static_cast<QWidget*>(g->tbCopy),
                           static_cast<QWidget*>(g->tbEdit), static_cast<QWidget*>(g->tbDel)})
            if (b)
                b->setVisible(false);
    }
    // Set on opening, so the id column is hidden again after each Close and Open in
    // btReadAuditClick.
    frAudit->AfterOpen = [this](dataset::Query&) {
        frAudit->GridDB()->fieldDisplay(QStringLiteral("ID")).visible = false;
        frAudit->GridDB()->applyColumns();
    };
    frAudit->setCanInsert(false);
    frAudit->setCanUpdate(false);
    frAudit->setCanDelete(false);
    // The query is limited to the lock kept in m_auditLock, whose values are read at the moment of
    // opening. A change to that member shows only after the grid has been opened again.
    frAudit->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("ROOM_ID"), m_auditLock.room);
        q.setParam(QStringLiteral("FLOOR_ID"), m_auditLock.floor);
        q.setParam(QStringLiteral("ZONE_ID"), m_auditLock.zone);
    };
    setUpNumberGrid(frNums, "ROOM_NUM", "ROOM_ID");
    setUpNumberGrid(frFloors, "FLOOR_NUM", "FLOOR_ID");
    setUpNumberGrid(frZones, "ZONE_NUM", "ZONE_ID");
    // The server's clock is used, so a workstation with a wrong time does not put it on the cards.
    // The search goes through the children of all pages, so a date editor added in the constructor
    // gets the time without further code.
    const QDateTime now = GetServerDateTime();
    for (QDateTimeEdit* e : findChildren<QDateTimeEdit*>())
        e->setDateTime(now);
    auditLogTarget() = mAuditLog;
}

// Shared by the rooms, floors and zones grids, which differ only in their number and id fields.
// Rows can be changed but not added or deleted; a double click, F2 or Enter on the number cell
// leads to editNumberInPlace.
void TfOMNITEC_ACT::setUpNumberGrid(uGeoGrid::TfrGrid* grid, const char* numberField, const char* idField)
{
    // The name and the number are what the desk reads; the id stays out of sight.
    grid->AfterOpen = [grid, id = QString::fromLatin1(idField)](dataset::Query&) {
        grid->GridDB()->fieldDisplay(id).visible = false;
        grid->GridDB()->applyColumns();
    };
    grid->setCanInsert(false);
    grid->setCanDelete(false);
    grid->setCanUpdate(true);
    const QString field = QLatin1String(numberField);
    // Only the number is edited, in its cell; the row's other columns stay as they are.
    grid->GridOnDblClick = [this, grid, field](QObject*, bool& allow) {
        allow = false;
        const QModelIndex index = grid->GridDB()->currentIndex();
        // The editor opens once the click is over, so that its release leaves it the focus.
        if (index.isValid() && grid->GridDB()->fieldNameOfColumn(index.column()) == field)
            QTimer::singleShot(0, this, [this, grid, field] { editNumberInPlace(grid, field); });
    };
    // A key press has no mouse release to wait for, so the editor opens at once here, unlike after
    // a double click.
    grid->GridOnKeyDown = [this, grid, field](QObject*, QKeyEvent* e) {
        const QModelIndex index = grid->GridDB()->currentIndex();
        if ((e->key() == Qt::Key_F2 || e->key() == Qt::Key_Return) && index.isValid() &&
            grid->GridDB()->fieldNameOfColumn(index.column()) == field)
            editNumberInPlace(grid, field);
    };
}

// Puts a NumberEditor over the current cell and saves the number on Enter. The right is tested
// here as well as in FormShow, so the way in does not matter; without the right, or without a row,
// nothing happens and no message is shown.
void TfOMNITEC_ACT::editNumberInPlace(uGeoGrid::TfrGrid* grid, const QString& field)
{
    dataset::Query* q = grid->qr();
    if (!q || !q->isActive() || !grid->hasRows() || !HasHotelRight(QStringLiteral("CAN_SET_OMNITEC_OPTION")))
        return;
    TUDBGrid* view = grid->GridDB();
    const QModelIndex index = view->currentIndex();
    // The editor is a child of the viewport because visualRect gives the cell in viewport
    // coordinates. The callback asks the grid for its dataset again when it writes and changes the
    // row that is current then.
    auto* editor = new NumberEditor(view->viewport(), [this, grid, field](int v) {
        dataset::Query* rows = grid->qr();
        try {
            rows->edit();
            rows->setValue(field, v);
            rows->post();
        } catch (const std::exception& e) {
            // A failed post leaves the row in edit state, which has to be cancelled before the
            // refresh. If edit itself failed, the dataset is still browsing and there is nothing
            // to cancel.
            if (rows->state() != dataset::State::Browse)
                rows->cancel();
            if (TUDBDialogs* d = dialogs())
                d->Error(text("cantsavelocknumber"), QString::fromUtf8(e.what()));
        }
        // Done after success and failure alike, so the cell shows what is really stored, and the
        // keyboard returns to the grid for the next row.
        grid->Refresh();
        grid->GridDB()->setFocus();
    });
    editor->setGeometry(view->visualRect(index));
    // A row that has no number yet starts at 0, and Enter then stores that 0.
    editor->setValue(q->value(field).toInt());
    editor->show();
    editor->selectAll();
    editor->setFocus();
}

void TfOMNITEC_ACT::FormShow()
{
    TfTemplateEx::FormShow();
    // The page of lock numbers is shown only to users with the right; its index is looked up
    // because it depends on the tab order.
    pcCards->setTabVisible(pcCards->indexOf(tsOptions), HasHotelRight(QStringLiteral("CAN_SET_OMNITEC_OPTION")));
    // Grids that are already open are left alone, so showing the window again does not run their
    // queries a second time.
    for (uGeoGrid::TfrGrid* g : {frNums, frFloors, frZones, frAudit})
        if (g->qr() && !g->qr()->isActive())
            g->Open();
    // currentChanged is sent only when the tab changes, so the rule for the read page is applied
    // here for the page the window opens with.
    acCardCreate->setEnabled(pcCards->currentWidget() != tsRead);
}

// Returns the encoder's result, 0 for success, or -1 when no card was tried. A log line is written
// only after a 0, so a failed card leaves no trace in the log from here. Exceptions are not caught
// but passed on to acCardCreateExecute.
int TfOMNITEC_ACT::CreateCard()
{
    const QVariant employee = CurrentSession().EmployeeID();
    QWidget* active = pcCards->currentWidget();
    TUDBDialogs* d = dialogs();
    if (active == tsInstall) {
        std::int16_t a1 = 0, a2 = 0;
        const int r = CreateLockCardEncoder()->InterGH_TarjetaInstalacion(a1, a2);
        if (r == 0)
            WriteCardLog(employee, {}, {}, 0, 0, dtNewTime->dateTime(), dtNewTime->dateTime(), {}, {}, {}, {});
        return r;
    }
    if (active == tsGuest) {
        const QVariant room = valueOf(edGuestRoom);
        RoomLocation where;
        GetRoomLocation(room, where);
        const QVariant client = valueOf(edGuestClient);
        // A guest card needs a client. The flag tells the caller that the user has already been
        // warned, because -1 alone would bring up the general error as well.
        if (!chosen(client)) {
            m_refused = true;
            if (d)
                d->Warning(text("wrninpcilent"));
            return -1;
        }
        const int r = WriteGuestCard(where.roomNum, dtGuestFrom->dateTime(), dtGuestTo->dateTime());
        if (r == 0)
            WriteCardLog(employee, {}, client, 1, 1, dtGuestFrom->dateTime(), dtGuestTo->dateTime(), room,
                         where.floorId, where.zoneId, {});
        return r;
    }
    if (active == tsService || active == tsMaster) {
        // Turns the page into the index under which buildServicePage stored its fields.
        const int kind = active == tsService ? 0 : 1;
        const QVariant to = valueOf(edEmployee[kind]);
        if (!chosen(to)) {
            m_refused = true;
            if (d)
                d->Warning(text("omninotselempl"));
            return -1;
        }
        // Two employees are passed: the one working now and the one who gets the card. Floor and
        // zone may be left empty and are then passed as invalid values. This branch writes no log
        // line of its own.
        return WriteServiceCard(kind == 1, employee, to, valueOf(edFloor[kind]), valueOf(edZone[kind]),
                                edCode[kind]->value(), dtFrom[kind]->dateTime(), dtTo[kind]->dateTime());
    }
    if (active == tsMeeting) {
        const QVariant room = valueOf(edMeetRoom);
        std::int16_t num = GetLockRoomNumber(room), one = 1, last = 0;
        // The two dates go to the encoder beside the fixed texts 0000 and 2359, not with LockTime
        // of the pickers as on other pages. The log receives the full picker values.
        QString fromDate = LockDate(dtMeetFrom->dateTime()), toDate = LockDate(dtMeetTo->dateTime());
        QString zeros = QStringLiteral("000000000");
        const int r = CreateLockCardEncoder()->InterGH_TarjetaMeeting(num, fromDate, QStringLiteral("0000"), toDate,
                                                                      QStringLiteral("2359"), one, zeros, last);
        if (r == 0)
            WriteCardLog(employee, {}, {}, 2, 0, dtMeetFrom->dateTime(), dtMeetTo->dateTime(), room, {}, {}, {});
        return r;
    }
    if (active == tsTime) {
        // Read once, so the date and the time on the card and both times in the log come from the
        // same moment.
        const QDateTime at = dtNewTime->dateTime();
        QString date = LockDate(at), time = LockTime(at);
        std::int16_t last = 0;
        const int r = CreateLockCardEncoder()->InterGH_TarjetaHoraria(date, time, last);
        if (r == 0)
            WriteCardLog(employee, {}, {}, 8, 0, at, at, {}, {}, {}, {});
        return r;
    }
    if (active == tsInit) {
        const QVariant room = valueOf(edInitRoom);
        RoomLocation where;
        // One lookup supplies both sets of values: the numbers go on the card, the floor and zone
        // ids into the log.
        GetRoomLocation(room, where);
        const QDateTime at = dtInitTime->dateTime();
        QString date = LockDate(at), time = LockTime(at), empty;
        // The second of the eight characters is the meeting-room flag: 01100000 with the box
        // ticked, 00100000 without.
        QString options =
            QStringLiteral("0") + QLatin1Char(chbIsMeetRoom->isChecked() ? '1' : '0') + QStringLiteral("100000");
        // Here the last character varies: 00010111 for the solenoid and 00010110 for the motor.
        QString mechanismText = QStringLiteral("0001011") + QLatin1Char(rbSolenoid->isChecked() ? '1' : '0');
        std::int16_t num = where.roomNum, zone = where.zoneNum, floor = where.floorNum, last = 0;
        const int r = CreateLockCardEncoder()->InterGH_TarjetaInicializacion(num, date, time, zone, floor, empty,
                                                                             options, mechanismText, last);
        if (r == 0)
            WriteCardLog(employee, {}, {}, 24, 0, at, at, room, where.floorId, where.zoneId, {});
        return r;
    }
    // Only prepares the audit card and logs nothing; what a lock has stored on it is fetched by
    // btReadAuditClick.
    if (active == tsAudit)
        return CreateLockCardEncoder()->InterGH_TarjetaAuditora();
    // A page that has no card of its own, such as the one with the lock numbers, ends here.
    return -1;
}

void TfOMNITEC_ACT::acCardCreateExecute()
{
    if (!acCardCreate->isEnabled())
        return;
    // Blocks a second start while the encoder or a message box is busy, since a message box runs
    // its own event loop.
    acCardCreate->setEnabled(false);
    // Runs on every way out, including the return after an exception. The state is worked out from
    // the current page instead of being set to true, so the action stays off if the read page is
    // in front by then.
    const auto again = qScopeGuard([this] { acCardCreate->setEnabled(pcCards->currentWidget() != tsRead); });
    TUDBDialogs* d = dialogs();
    int result = -1;
    // Must be reset for each attempt; a refusal left over from the last one would suppress the
    // message about this card.
    m_refused = false;
    try {
        result = CreateCard();
    } catch (const std::exception& e) {
        if (d)
            d->Error(text("cantcreatecard"), QString::fromUtf8(e.what()));
        return;
    }
    // A card refused for a missing client or employee was told by its own warning.
    if (m_refused || !d)
        return;
    if (result == 0)
        d->Information(text("succreatecard"));
    else
        d->Error(text("cantcreatecard"));
}

void TfOMNITEC_ACT::btReadCardClick()
{
    btReadCard->setEnabled(false);
    // Brings the button back after the early return in the handler as well.
    const auto again = qScopeGuard([this] { btReadCard->setEnabled(true); });
    std::int16_t zero = 0, type = 0, number = 0, sequence = 0;
    QString room, valid, inDate, inTime, outDate, outTime, track2;
    try {
        CreateLockCardEncoder()->InterGH_LeeTarjeta(zero, type, number, room, valid, sequence, inDate, inTime, outDate,
                                                    outTime, track2);
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = dialogs())
            d->Error(text("cantreadcard"), QString::fromUtf8(e.what()));
        return;
    }
    // The names are padded to the same width so that the equal signs line up in a fixed-width
    // font. Room, dates and times are shown as the encoder delivered them. After a failed read
    // this point is not reached and the memo keeps the earlier card.
    const QStringList lines{QStringLiteral("CardType       = ") + QString::number(type),
                            QStringLiteral("CardNumber     = ") + QString::number(number),
                            QStringLiteral("RoomNumber     = ") + room,
                            QStringLiteral("IsValid        = ") + valid,
                            QStringLiteral("SequenceNumber = ") + QString::number(sequence),
                            QStringLiteral("CheckInDate    = ") + inDate,
                            QStringLiteral("CheckInTime    = ") + inTime,
                            QStringLiteral("CheckOutDate   = ") + outDate,
                            QStringLiteral("CheckOutTime   = ") + outTime,
                            QStringLiteral("Track2         = ") + track2};
    mCardInfo->setPlainText(lines.join(QStringLiteral("\r\n")));
}

void TfOMNITEC_ACT::btReadAuditClick()
{
    // The progress callback processes events during the reading, so a second click could arrive in
    // the middle of it; the disabled button ignores that click.
    btReadAudit->setEnabled(false);
    const auto again = qScopeGuard([this] { btReadAudit->setEnabled(true); });
    try {
        const AuditLock lock = ReadAuditCard(GetServerDateTime().date(), [](const QString& line) {
            AddAuditLogLine(line);
            // Lets the memo repaint after each line; otherwise the log would appear in one piece
            // at the end.
            QApplication::processEvents();
        });
        // Has to be set before the grid is reopened, because BeforeOpen takes the query parameters
        // from it. Close comes first so that Open really runs the query with the new lock.
        m_auditLock = {lock.room, lock.floor, lock.zone};
        frAudit->Close();
        frAudit->Open();
    } catch (const std::exception& e) {
        if (TUDBDialogs* d = dialogs())
            d->Error(text("cantreadauditcard"), QString::fromUtf8(e.what()));
        // If the reading itself failed, m_auditLock has not been changed, and the grid is
        // refreshed for the lock it showed before.
        frAudit->Refresh();
    }
}

// Can be called whether or not a card window is open; without a memo the line is dropped silently.
void AddAuditLogLine(const QString& line)
{
    if (QPlainTextEdit* memo = auditLogTarget())
        memo->appendPlainText(line);
}

void ShowLockCardAct(QWidget* owner)
{
    const QVariant employee = CurrentSession().EmployeeID();
    // Cards are logged under the current employee, so a session without one does not get the
    // window, and no message says so.
    if (!employee.isValid() || employee.isNull())
        return;
    // The form lives on the stack and exec waits until it is closed, so its destructor has
    // released the grids and the log target by the time this function returns.
    TfOMNITEC_ACT form(owner);
    form.exec();
}

} // namespace tarvik
