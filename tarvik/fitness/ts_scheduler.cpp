/*
 * Shows a room's bookings by day in a time grid and lets them be added, edited, moved, coloured
 * and removed. A room button leads to SelectRoom, which loads the room's places as grid rows and
 * then has RefreshBookings fill them; the mouse handlers keep LastCurrEvent and LastCurrResource,
 * which the actions read. Apart from annulling a reservation, changes go through tru(): either the
 * window's own transaction, or one lent by a caller, which is neither committed nor rolled back
 * here. After a change the bookings are read again, so the grid follows the database.
 */
#include "tarvik/fitness/ts_scheduler.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/fitness/ts_bookings_journal.h"
#include "tarvik/fitness/ts_scheduler_editor.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include <exception>

namespace tarvik {

namespace {

// Goes through qlonglong because std::int64_t is a plain long on some platforms, for which
// QVariant has no constructor of its own.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Keeps null as null. A bare toLongLong() would turn it into 0 and store that as if it were an id.
QVariant idOrNull(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? QVariant::fromValue<qlonglong>(v.toLongLong()) : QVariant();
}

// The pictures of the bookings' states: preparation grey, reservation amber, closed green.
QVector<QPixmap> statusImages()
{
    // The order matters: RefreshBookings uses the STATUS number itself as the index into this
    // list.
    QVector<QPixmap> images;
    for (const QColor& c : {QColor(0x90, 0x90, 0x90), QColor(0xF0, 0xB0, 0x20), QColor(0x20, 0xA0, 0x40)}) {
        QPixmap p(12, 12);
        p.fill(Qt::transparent);
        QPainter painter(&p);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(c.darker(150));
        painter.setBrush(c);
        painter.drawEllipse(1, 1, 10, 10);
        images << p;
    }
    return images;
}

// The step is the height plus a gap of 3. Buttons start at 3, 46 and 89; the third ends at 129,
// and loadRooms makes the panel 3 * 43 + 6 = 135 high.
constexpr int kRoomButtonHeight = 40;
constexpr int kRoomButtonStep = 43;

} // namespace

TRoomBitBtn::TRoomBitBtn(std::int64_t roomId, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent), m_roomId(roomId)
{
    setProperty("carriesData", true); // a hall's name
}

TfTS_SCHEDULER::TfTS_SCHEDULER(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fTS_SCHEDULER"));
    setWindowTitle(QStringLiteral("Time slots"));
    setMinimumSize(600, 400);
    resize(1200, 680);
    buildLayout();
}

// The buttons are children of pnlRooms. Deleting them here, while the panel still exists, takes
// them off its child list, so they are not deleted a second time with it.
TfTS_SCHEDULER::~TfTS_SCHEDULER()
{
    qDeleteAll(FBtnList);
    FBtnList.clear();
}

// The filter is appended as it stands after "where", so it must be a whole SQL condition on
// columns of the bookings query, such as CLIENT_ID = 42. An empty one shows all bookings of the
// room.
TfTS_SCHEDULER* TfTS_SCHEDULER::CreateWithFilter(QWidget* owner, const QString& filter)
{
    auto* f = new TfTS_SCHEDULER(owner);
    f->qrFilter = filter;
    return f;
}

// Builds the widgets, then the actions, then the menus and handlers that use them. No data is read
// here; that waits for FormCreate.
void TfTS_SCHEDULER::buildLayout()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    sbRooms = new QScrollArea(splitter);
    sbRooms->setObjectName(QStringLiteral("sbRooms"));
    sbRooms->setFixedWidth(169);
    sbRooms->setWidgetResizable(false);
    pnlRooms = new QWidget;
    // Created without a parent because setWidget hands it to the scroll area. As the area does not
    // resize its widget, loadRooms has to set the panel's height itself.
    pnlRooms->setObjectName(QStringLiteral("pnlRooms"));
    pnlRooms->resize(169 - 4, 10);
    sbRooms->setWidget(pnlRooms);
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    Scheduler = new TimeGrid(right);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    rightLayout->addWidget(Scheduler, 1);
    splitter->addWidget(sbRooms);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(splitter);

    Scheduler->setView(TimeGridView::Day);
    Scheduler->setSlotMinutes(30);
    Scheduler->setColumnWidth(60);
    Scheduler->setResourcesPerPage(8);
    Scheduler->setResourceHeaderWidth(140);
    Scheduler->setNavigationVisible(false);
    Scheduler->setItemImages(statusImages());
    // Moving and resizing share one handler. It stores the change itself and returns false when
    // the booking is to stay as it was.
    Scheduler->setMoveVeto([this](TimeGridChange& c) { return SchedulerChange(c); });
    Scheduler->setResizeVeto([this](TimeGridChange& c) { return SchedulerChange(c); });
    Scheduler->setHintText([this](const TimeGridItem& it) {
        const QVariantMap* row = bookingRow(it.id);
        if (!row)
            return it.caption;
        return row->value(QStringLiteral("CLIENT_NAME")).toString() + QStringLiteral("\r\n") +
               row->value(QStringLiteral("GOODS_NAME")).toString() + QStringLiteral("\r\n") +
               it.start.toString(QStringLiteral("HH:mm")) + QStringLiteral(" - ") +
               it.stop.toString(QStringLiteral("HH:mm"));
    });

    acAdd = addFormAction(QStringLiteral("acAdd"), QKeySequence(Qt::Key_Insert));
    acEdit = addFormAction(QStringLiteral("acEdit"), QKeySequence(Qt::Key_F2));
    acDel = addFormAction(QStringLiteral("acDel"), QKeySequence(Qt::Key_Delete));
    acRefresh = addFormAction(QStringLiteral("acRefresh"), QKeySequence(Qt::Key_F5));
    acToday = addFormAction(QStringLiteral("acToday"));
    acGoToDate = addFormAction(QStringLiteral("acGoToDate"));
    acColor = addFormAction(QStringLiteral("acColor"));
    miColorNone = addFormAction(QStringLiteral("miColorNone"));
    connect(acAdd, &QAction::triggered, this, [this] { AddBooking(); });
    // The shortcut works without the menu, so the state is checked again here and not only through
    // the disabled menu entry.
    connect(acEdit, &QAction::triggered, this, [this] {
        if (LastCurrEvent > 0 && bookingState(LastCurrEvent) < tbsClosedEvent)
            EditBooking(false, LastCurrEvent);
    });
    connect(acDel, &QAction::triggered, this, [this] { DeleteBooking(); });
    connect(acRefresh, &QAction::triggered, this, [this] { RefreshAll(); });
    connect(acToday, &QAction::triggered, this, [this] { acTodayExecute(); });
    connect(acGoToDate, &QAction::triggered, this, [this] { acGoToDateExecute(); });
    connect(acColor, &QAction::triggered, this, [this] {
        // The present colour is copied out before the dialog opens, because a refresh would
        // invalidate the row pointer. A cancelled dialog returns an invalid colour and changes
        // nothing.
        const QVariantMap* row = bookingRow(LastCurrEvent);
        const QVariant now = row ? row->value(QStringLiteral("LABEL_COLOR")) : QVariant();
        const QColor chosen =
            QColorDialog::getColor(isSet(now) ? TimeGridColorFromBgr(now.toLongLong()) : QColor(Qt::white), this);
        if (chosen.isValid())
            SetColor(QVariant::fromValue<qlonglong>(TimeGridColorToBgr(chosen)));
    });
    connect(miColorNone, &QAction::triggered, this, [this] { SetColor(QVariant()); });

    pmContent = new QMenu(this);
    pmContent->setObjectName(QStringLiteral("pmContent"));
    pmContent->addAction(acAdd);
    pmContent->addSeparator();
    pmContent->addAction(acToday);
    pmContent->addAction(acGoToDate);
    pmContent->addSeparator();
    pmContent->addAction(acRefresh);
    pmEvent = new QMenu(this);
    pmEvent->setObjectName(QStringLiteral("pmEvent"));
    pmEvent->addAction(acEdit);
    pmEvent->setDefaultAction(acEdit);
    pmEvent->addAction(acDel);
    pmEvent->addSeparator();
    miColor = pmEvent->addMenu(QString());
    miColor->setObjectName(QStringLiteral("miColor"));
    miColor->menuAction()->setObjectName(QStringLiteral("miColor"));
    miColor->addAction(miColorNone);
    miColor->addAction(acColor);

    // Every click, double click and pop-up remembers what lay under the mouse.
    connect(Scheduler, &TimeGrid::itemClicked, this, [this](std::int64_t booking) {
        LastCurrEvent = booking;
        if (const TimeGridItem* it = Scheduler->item(booking))
            LastCurrResource = it->resourceId;
    });
    // Selecting cells forgets the last booking, so that Edit and Delete cannot act on one clicked
    // earlier.
    connect(Scheduler, &TimeGrid::selectionChanged, this, [this] {
        LastCurrEvent = 0;
        LastCurrResource = Scheduler->selection().resourceId;
    });
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t booking) {
        LastCurrEvent = booking;
        if (bookingState(booking) < tbsClosedEvent)
            EditBooking(false, booking);
    });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, [this](const TimeGridHit& hit, const QPoint& at) {
        LastCurrEvent = hit.kind == TimeGridHit::Item ? hit.itemId : 0;
        LastCurrResource = hit.resourceId;
        if (hit.kind == TimeGridHit::Item) {
            // Relies on the closed state being numbered above the open ones. A booking that is not
            // loaded counts as closed too, so both entries are disabled for it.
            const bool open = bookingState(hit.itemId) < tbsClosedEvent;
            acEdit->setEnabled(open);
            acDel->setEnabled(open);
            pmEvent->popup(at);
        } else {
            // A click on a row outside the selection selects its cell.
            if (hit.kind == TimeGridHit::Cell) {
                // The selection is half open: with 10:00 to 11:00 selected, a click at 10:30 keeps
                // it, while one at 11:00 selects the single cell there. AddBooking then uses
                // whatever is selected.
                const TimeGridSelection s = Scheduler->selection();
                if (s.resourceId != hit.resourceId || hit.time < s.start || hit.time >= s.stop)
                    Scheduler->setSelection({hit.resourceId, hit.time, Scheduler->nextColumn(hit.time)});
                LastCurrResource = hit.resourceId;
            }
            acAdd->setEnabled(hit.kind == TimeGridHit::Cell || hit.kind == TimeGridHit::ResourceHeader);
            pmContent->popup(at);
        }
    });
    connect(addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape)), &QAction::triggered, this,
            [this] { close(); });
}

// Sets the query and defaults before any room is chosen. IsCheckboard and DEF_CLIENT_ID are
// overwritten here, so UseCallerTransaction must come after this method.
void TfTS_SCHEDULER::FormCreate()
{
    TfTemplateEx::FormCreate();
    qrSelectText = QStringLiteral("select * from z$JOR_TS_CHESS_S(:room_id)");
    IsCheckboard = false;
    QVariant def;
    if (MainGridFrameSources().globalOptions)
        def = MainGridFrameSources().globalOptions().value(QStringLiteral("DEF_CLIENT"));
    if (!isSet(def))
        def = SqlExecValue(QStringLiteral("SELECT DEF_CLIENT FROM CFG_GLOBAL_OPTIONS"));
    // -1 stands for no default client; AddBooking then passes null.
    DEF_CLIENT_ID = isSet(def) ? def.toLongLong() : -1;
    loadRooms();
    showDay(QDate::currentDate());
}

// Rebuilds the room list and its buttons from scratch. The null pack id is passed because this
// window does not limit the rooms to a client's pack.
void TfTS_SCHEDULER::loadRooms()
{
    qDeleteAll(FBtnList);
    FBtnList.clear();
    m_rooms.clear();
    auto tr = CreateMainReadTransaction();
    tr->start();
    const QList<QVariantMap> rows =
        SqlSelectMaps(QStringLiteral("select * from GET_ROOMS_FOR_CLIENT(:pack_id)"), {QVariant()}, tr.get());
    tr->commit();
    for (const QVariantMap& r : rows) {
        Room room;
        room.id = r.value(QStringLiteral("ID")).toLongLong();
        room.name = r.value(QStringLiteral("NAME")).toString();
        room.from = r.value(QStringLiteral("WORK_FROM")).toTime();
        room.to = r.value(QStringLiteral("WORK_TO")).toTime();
        m_rooms << room;
        auto* b = new TRoomBitBtn(room.id, room.name, pnlRooms);
        b->setObjectName(QStringLiteral("btRoom%1").arg(room.id));
        // The size of FBtnList before the append is the button's position from the top, counted
        // from 0.
        b->setGeometry(4, kRoomButtonStep * static_cast<int>(FBtnList.size()) + 3, sbRooms->width() - 10,
                       kRoomButtonHeight);
        b->setCheckable(true);
        b->setAutoExclusive(true);
        connect(b, &QPushButton::clicked, this, [this, b] { SelectRoom(b->RoomID()); });
        b->show();
        FBtnList << b;
    }
    pnlRooms->resize(sbRooms->width() - 4, kRoomButtonStep * static_cast<int>(FBtnList.size()) + 6);
}

void TfTS_SCHEDULER::FormShow()
{
    TfTemplateEx::FormShow();
    // Clicking the first button loads the first room. FBtnTag is still 0 only if no room was
    // selected before, so an earlier choice is kept.
    if (!FBtnList.isEmpty() && FBtnTag == 0)
        FBtnList.first()->click();
}

void TfTS_SCHEDULER::closeEvent(QCloseEvent* event)
{
    // Changes that were not committed are dropped on closing. A lent transaction is left to its
    // owner.
    if (m_ownTru && m_ownTru->isActive())
        m_ownTru->rollback();
    TfTemplateEx::closeEvent(event);
}

// Returns the transaction for the next write, starting the window's own one if needed. A lent
// transaction is returned as it is, so the caller must have started it.
fbsql::Transaction* TfTS_SCHEDULER::tru()
{
    if (m_callerTr)
        return m_callerTr;
    if (!m_ownTru)
        m_ownTru = CreateMainWriteTransaction();
    if (!m_ownTru->isActive())
        m_ownTru->start();
    return m_ownTru.get();
}

// Switches the window to a lent transaction and client, or back to its own with null. Called
// before a room is chosen, the refresh only empties the grid, and the first bookings are read when
// FormShow clicks a room.
void TfTS_SCHEDULER::UseCallerTransaction(fbsql::Transaction* tr, std::int64_t clientId)
{
    // Must end before the switch, as tru() no longer returns it afterwards.
    if (m_ownTru && m_ownTru->isActive())
        m_ownTru->rollback();
    m_callerTr = tr;
    IsCheckboard = tr != nullptr;
    m_autoCommit = !IsCheckboard;
    DEF_CLIENT_ID = clientId;
    RefreshBookings();
}

// Touches only the window's own transaction. With a lent one, m_ownTru is absent or inactive, so
// this does nothing and the change waits for the caller's commit.
void TfTS_SCHEDULER::commitIfAuto()
{
    if (autoCommit() && m_ownTru && m_ownTru->isActive())
        m_ownTru->commit();
}

void TfTS_SCHEDULER::rollbackIfAuto()
{
    if (autoCommit() && m_ownTru && m_ownTru->isActive())
        m_ownTru->rollback();
}

// Tries the message meant for a database error first; if that reports it showed nothing, the plain
// error text is shown.
void TfTS_SCHEDULER::showDbError(const std::exception& e)
{
    const QString text = QString::fromUtf8(e.what());
    if (!ShowRaisedDBError(text, {}, &e))
        ShowErrorMessage(QStringLiteral("errorexecsql"), text);
}

void TfTS_SCHEDULER::showDay(const QDate& day)
{
    Scheduler->goToDate(day);
}

// Pairs names with values by position and stops at the shorter list, so surplus entries on either
// side are ignored.
QVariantMap TfTS_SCHEDULER::rowOf(const QStringList& columns, const QVariantList& values)
{
    QVariantMap row;
    for (int c = 0; c < columns.size() && c < values.size(); ++c)
        row.insert(columns[c], values[c]);
    return row;
}

// Makes a room current: checks its button, sets the grid's hours, loads its places and then its
// bookings. RefreshAll calls it again with the same id to reread all of that.
void TfTS_SCHEDULER::SelectRoom(std::int64_t roomId)
{
    FBtnTag = roomId;
    for (TRoomBitBtn* b : FBtnList)
        b->setChecked(b->RoomID() == roomId);
    // Missing hours fall back to the whole day. A closing time not later than the opening is
    // ignored as well: 10:00 to 00:00 gives 10:00 to the end of the day.
    QTime from(0, 0), to(23, 59, 59, 999);
    for (const Room& r : m_rooms)
        if (r.id == roomId) {
            if (r.from.isValid())
                from = r.from;
            if (r.to.isValid() && r.to > from)
                to = r.to;
        }
    // Holds back repainting until places and bookings are both in. RefreshBookings opens a nested
    // pair of its own, so each beginUpdate needs its endUpdate, also when an error passes through.
    Scheduler->beginUpdate();
    Scheduler->setWorkHours(from, to);
    try {
        m_places.clear();
        QVector<TimeGridResource> resources;
        auto tr = CreateMainReadTransaction();
        tr->start();
        for (const QVariantMap& p :
             SqlSelectMaps(QStringLiteral("select * from Z$JOR_FT_CHESS_RES_S (:ID)"), {id(roomId)}, tr.get())) {
            TimeGridResource res;
            res.id = p.value(QStringLiteral("ID")).toLongLong();
            res.name = p.value(QStringLiteral("NAME")).toString();
            if (isSet(p.value(QStringLiteral("COLOR"))))
                res.color = TimeGridColorFromBgr(p.value(QStringLiteral("COLOR")).toLongLong());
            // The full row is kept beside the grid's resource, since AddBooking and
            // SchedulerChange need its ROOM_ID and PLACE_ID, and the first also its PRICE_LIST_ID.
            m_places.insert(res.id, p);
            resources << res;
        }
        tr->commit();
        // The rows are set before the bookings, which refer to them by RES_ID.
        Scheduler->setResources(resources);
        RefreshBookings();
    } catch (...) {
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

// Rebuilds m_bookings and the grid's items together, so an item can be looked up by its id in
// bookingRow. Pointers taken from bookingRow before this call are no longer valid after it.
void TfTS_SCHEDULER::RefreshBookings()
{
    Scheduler->beginUpdate();
    try {
        m_bookings.clear();
        QVector<TimeGridItem> items;
        // Until a room is chosen nothing is read and the grid is given an empty list.
        if (FBtnTag != 0) {
            // Inside a caller's transaction its bookings not yet committed are shown too;
            // otherwise every change is committed before the bookings are read again.
            const QString sql = qrFilter.isEmpty() ? qrSelectText : qrSelectText + QStringLiteral(" where ") + qrFilter;
            std::unique_ptr<fbsql::Transaction> read;
            fbsql::Transaction* tr = m_callerTr;
            if (!tr) {
                read = CreateMainReadTransaction();
                read->start();
                tr = read.get();
            }
            for (const QVariantMap& r : SqlSelectMaps(sql, {id(FBtnTag)}, tr)) {
                TimeGridItem it;
                it.id = r.value(QStringLiteral("ID")).toLongLong();
                it.resourceId = r.value(QStringLiteral("RES_ID")).toLongLong();
                it.start = r.value(QStringLiteral("TIME_START")).toDateTime();
                it.stop = r.value(QStringLiteral("TIME_STOP")).toDateTime();
                it.caption = r.value(QStringLiteral("CAPTION")).toString();
                const QVariant status = r.value(QStringLiteral("STATUS"));
                // A null status gives -1 and no picture, yet bookingState treats such a booking as
                // in preparation, so it can still be edited.
                it.status = isSet(status) ? status.toInt() : -1;
                if (isSet(status))
                    it.images = {status.toInt()};
                if (isSet(r.value(QStringLiteral("LABEL_COLOR"))))
                    it.color = TimeGridColorFromBgr(r.value(QStringLiteral("LABEL_COLOR")).toLongLong());
                m_bookings.insert(it.id, r);
                items << it;
            }
        }
        Scheduler->setItems(items);
    } catch (...) {
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

void TfTS_SCHEDULER::RefreshAll()
{
    if (FBtnTag != 0)
        SelectRoom(FBtnTag);
}

// Returns a pointer into m_bookings, or null for an unknown id. It holds only until the next
// refresh, so values needed later must be copied first.
const QVariantMap* TfTS_SCHEDULER::bookingRow(std::int64_t booking) const
{
    const auto it = m_bookings.constFind(booking);
    return it == m_bookings.cend() ? nullptr : &*it;
}

const QVariantMap* TfTS_SCHEDULER::placeRow(std::int64_t resourceId) const
{
    const auto it = m_places.constFind(resourceId);
    return it == m_places.cend() ? nullptr : &*it;
}

// An unknown booking, such as id 0 when nothing is under the mouse, counts as closed. Callers that
// only compare with tbsClosedEvent thereby refuse to edit or move it.
int TfTS_SCHEDULER::bookingState(std::int64_t booking) const
{
    const QVariantMap* row = bookingRow(booking);
    if (!row)
        return tbsClosedEvent;
    const QVariant s = row->value(QStringLiteral("STATUS"));
    return isSet(s) ? s.toInt() : tbsPreparation;
}

// Inserts a booking for the selected cells and opens it in the editor at once. The insert stays
// uncommitted until the editor closes, so Cancel can still undo it.
void TfTS_SCHEDULER::AddBooking()
{
    TimeGridSelection sel = Scheduler->selection();
    std::int64_t resource = sel.isValid() ? sel.resourceId : LastCurrResource;
    const QVariantMap* place = placeRow(resource);
    if (!place)
        return;
    // A place without a price-list row has no service to book, so the user is told and nothing is
    // created.
    if (!isSet(place->value(QStringLiteral("PRICE_LIST_ID")))) {
        ShowErrorMessage(QStringLiteral("noserviseinroom"));
        return;
    }
    // Without a selection, as after a click on a row's header, the booking takes one column of the
    // first visible day, at the present time of day.
    if (!sel.isValid() || sel.resourceId != resource) {
        const QDateTime start = Scheduler->columnStart(QDateTime(Scheduler->firstVisibleDate(), QTime::currentTime()));
        sel = {resource, start, Scheduler->nextColumn(start)};
    }
    std::int64_t booking = 0;
    try {
        // Not committed before the editor: its Cancel takes the new booking back.
        m_autoCommit = false;
        // The id is drawn before the insert so that the editor can open the same row. Generators
        // stand outside transactions, so a cancelled booking leaves a gap in the numbers.
        booking = GenID(QStringLiteral("GEN_JOR_TS_SCHEDULER_ID"));
        SqlExecValue(QStringLiteral("execute procedure z$JOR_TS_CHESS_I(:ID, :RES_ID, :ROOM_ID, :PLACE_ID, "
                                    ":CLIENT_ID, :TIME_START, :TIME_STOP, :PRICE_LIST_ID, :EMPLOYEE_ID)"),
                     {id(booking), id(resource), idOrNull(place->value(QStringLiteral("ROOM_ID"))),
                      idOrNull(place->value(QStringLiteral("PLACE_ID"))),
                      DEF_CLIENT_ID > 0 ? id(DEF_CLIENT_ID) : QVariant(), sel.start, sel.stop,
                      idOrNull(place->value(QStringLiteral("PRICE_LIST_ID"))), idOrNull(CurrentSession().EmployeeID())},
                     tru());
    } catch (const std::exception& e) {
        // Must be set back before rollbackIfAuto, which does nothing while automatic commits are
        // off.
        m_autoCommit = true;
        rollbackIfAuto();
        showDbError(e);
        RefreshBookings();
        return;
    }
    EditBooking(true, booking);
    m_autoCommit = true;
}

// Runs the editor on the transaction from tru(), so a booking just inserted by AddBooking is
// visible to it before any commit. OK posts and commits, Cancel undoes; a lent transaction is left
// open in both cases.
void TfTS_SCHEDULER::EditBooking(bool isNew, std::int64_t booking)
{
    LastCurrEvent = booking;
    try {
        std::unique_ptr<TfTS_SCHEDULER_EDITOR> ed(TfTS_SCHEDULER_EDITOR::CreateWithID(this, tru(), booking));
        const bool accepted = ed->exec() == QDialog::Accepted;
        dataset::Query* q = ed->WorkQuery();
        // Only a query in an edit or insert state has something to post or cancel.
        const bool editing = q && (q->state() == dataset::State::Edit || q->state() == dataset::State::Insert);
        if (accepted) {
            // Posted before the commit, otherwise the last edits would not be part of it.
            if (editing)
                q->post();
            if (!IsCheckboard && m_ownTru && m_ownTru->isActive())
                m_ownTru->commit();
        } else {
            if (editing)
                q->cancel();
            if (IsCheckboard) {
                // The caller's transaction cannot be rolled back here: a new booking goes.
                if (isNew)
                    SqlExecValue(QStringLiteral("execute procedure Z$DEL_SIMPLE ('JOR_TS_SCHEDULER', :ID)"),
                                 {id(booking)}, tru());
            } else if (m_ownTru && m_ownTru->isActive()) {
                // For a new booking this also takes back the insert made by AddBooking, because
                // both ran in the same transaction.
                m_ownTru->rollback();
            }
        }
    } catch (const std::exception& e) {
        if (!IsCheckboard && m_ownTru && m_ownTru->isActive())
            m_ownTru->rollback();
        showDbError(e);
    }
    // Runs after OK, Cancel and a reported error alike, so the grid never keeps a booking that was
    // taken back.
    RefreshBookings();
}

// What removal means depends on the state: a booking in preparation is deleted, a reserved one has
// its reservation annulled, and any other is left alone. Each of the first two asks its own
// question.
void TfTS_SCHEDULER::DeleteBooking()
{
    const std::int64_t booking = LastCurrEvent;
    const QVariantMap* row = bookingRow(booking);
    if (!row)
        return;
    const int state = bookingState(booking);
    try {
        if (state == tbsPreparation) {
            if (!ShowConfirmMessage(QStringLiteral("delconfirm")))
                return;
            SqlExecValue(QStringLiteral("execute procedure Z$DEL_SIMPLE ('JOR_TS_SCHEDULER', :ID)"), {id(booking)},
                         tru());
            commitIfAuto();
        } else if (state == tbsReservation) {
            if (!ShowConfirmMessage(QStringLiteral("tsannullconfirm")))
                return;
            // The annulment has its own transaction and is committed at once, so it stays even
            // when a lent transaction is later rolled back.
            auto own = CreateMainWriteTransaction();
            own->start();
            SqlExecValue(QStringLiteral("update JOR_RESERVATION set IS_ANNULLED = 1 where ID = :ID"),
                         {idOrNull(row->value(QStringLiteral("RESERV_ID")))}, own.get());
            own->commit();
        } else {
            return;
        }
    } catch (const std::exception& e) {
        rollbackIfAuto();
        showDbError(e);
    }
    // Also reached after an error; the selection is forgotten so that a repeated Delete does not
    // act on an id that may be gone.
    LastCurrEvent = 0;
    RefreshBookings();
}

// Decides on a drag or resize and stores it. True means the change is in the database; false
// covers a refusal, a no to the question and a failed write.
bool TfTS_SCHEDULER::SchedulerChange(TimeGridChange& change)
{
    // A closed booking stays; a drop outside every row is no change at all.
    if (bookingState(change.itemId) >= tbsClosedEvent || !change.onResource || change.newResourceId == 0)
        return false;
    const QVariantMap* row = bookingRow(change.itemId);
    const QVariantMap* place = placeRow(change.newResourceId);
    if (!row || !place)
        return false;
    LastCurrEvent = change.itemId;
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    try {
        // Room and place come from the target row, while client and price-list row stay those of
        // the booking, so dragging to another place does not change the service.
        SqlExecValue(QStringLiteral("execute procedure z$JOR_TS_CHESS_U(:ID, :RES_ID, :ROOM_ID, :PLACE_ID, "
                                    ":CLIENT_ID, :TIME_START, :TIME_STOP, :PRICE_LIST_ID)"),
                     {id(change.itemId), id(change.newResourceId), idOrNull(place->value(QStringLiteral("ROOM_ID"))),
                      idOrNull(place->value(QStringLiteral("PLACE_ID"))),
                      idOrNull(row->value(QStringLiteral("CLIENT_ID"))), change.newStart, change.newStop,
                      idOrNull(row->value(QStringLiteral("PRICE_LIST_ID")))},
                     tru());
        commitIfAuto();
    } catch (const std::exception& e) {
        rollbackIfAuto();
        showDbError(e);
        RefreshBookings();
        return false;
    }
    RefreshBookings();
    return true;
}

// Stores the colour of the booking under the mouse as a BGR number, or null to clear it. The two
// cases are separate statements, so null is written literally and not bound as a parameter.
void TfTS_SCHEDULER::SetColor(const QVariant& bgr)
{
    if (!bookingRow(LastCurrEvent))
        return;
    try {
        if (isSet(bgr))
            SqlExecValue(QStringLiteral("update JOR_TS_SCHEDULER set COLOR = :LC where ID = :EID"),
                         {bgr, id(LastCurrEvent)}, tru());
        else
            SqlExecValue(QStringLiteral("update JOR_TS_SCHEDULER set COLOR = null where ID = :EID"),
                         {id(LastCurrEvent)}, tru());
        commitIfAuto();
    } catch (const std::exception& e) {
        rollbackIfAuto();
        showDbError(e);
    }
    // The colour reaches the grid through this reread: it is written to COLOR and comes back from
    // the query as LABEL_COLOR.
    RefreshBookings();
}

void TfTS_SCHEDULER::acTodayExecute()
{
    showDay(QDate::currentDate());
}

// Asks for a date in a small dialog built on the spot. It lives on the stack and owns its
// controls, so they go when the method ends.
void TfTS_SCHEDULER::acGoToDateExecute()
{
    QDialog d(this);
    d.setObjectName(QStringLiteral("fAskDate"));
    d.setWindowTitle(FormMessage(QStringLiteral("tsgotodate")));
    d.resize(168, 92);
    auto* lay = new QVBoxLayout(&d);
    auto* ed = new QDateEdit(QDate::currentDate(), &d);
    ed->setObjectName(QStringLiteral("edDate"));
    ed->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lay->addWidget(ed);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    connect(box, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    lay->addWidget(box);
    if (d.exec() == QDialog::Accepted && ed->date().isValid())
        showDay(ed->date());
}

// Makes the two windows available under their table names and installs the function that opens a
// guest's bookings.
void RegisterTimeSlotForms()
{
    RegisterTableForm(QStringLiteral("TS_SCHEDULER"), [](QWidget* o) { return new TfTS_SCHEDULER(o); });
    RegisterTableForm(QStringLiteral("JOR_TS_SCHEDULER"), [](QWidget* o) { return new TfJOR_TS_SCHEDULER(o); });
    // A hotel guest's bookings, from his stay, in the stay's transaction.
    setTimeSlotBookingWindow([](QWidget* owner, fbsql::Transaction* tr, std::int64_t clientId) {
        // The filter shows only this client's bookings. The unique_ptr frees the window once exec
        // returns, while the lent transaction stays open for the caller to finish.
        std::unique_ptr<TfTS_SCHEDULER> f(
            TfTS_SCHEDULER::CreateWithFilter(owner, QStringLiteral("CLIENT_ID = %1").arg(clientId)));
        f->ensureCreated();
        // Must follow ensureCreated, since FormCreate would reset the client and IsCheckboard, and
        // precede exec, so that the first room is already read in the lent transaction.
        f->UseCallerTransaction(tr, clientId);
        f->exec();
    });
}

} // namespace tarvik
