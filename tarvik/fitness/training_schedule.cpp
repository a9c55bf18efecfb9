// The training schedule's window: its halls, rows and trainings and the changes of
// trainings. The sign-ups of a client and the marking are in training_signups.cpp, the
// copying of trainings in training_copy.cpp.
#include "tarvik/fitness/training_schedule.h"

#include "tarvik/fitness/training_helpers.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_functions.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/training_editor.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

namespace training {

// Shows one hall's trainings on a time grid and writes their additions, edits, moves, deletions
// and colours to the database. Choosing a hall loads its rows, the rows load the trainings, and
// these are kept by id as full records beside what the grid draws, so texts and later writes can
// use columns the grid doesn't hold. Mouse and menu handlers first record what was hit, and the
// commands then act on that recorded training, row and time. The commands that change data share
// one write transaction, started on demand by tru(), and reload or reread what they changed after
// the commit.
QString message(const QString& key)
{
    TUDBDialogs* d = MainDialogs();
    return d ? d->GetMessage(key) : key;
}

} // namespace training

namespace {

// Width of the hall list. The scroll area, the panel in it, the buttons and the splitter's first
// sizes are all derived from it, so a change here carries through.
constexpr int kHallBoxWidth = 200;

// The images of the trainings: 0 the client is signed up, 1 marked for copying.
QVector<QPixmap> eventImages()
{
    QVector<QPixmap> images;
    // The order of the two colours is what matters: ReloadTrainings puts the positions 0 and 1
    // into a training's image list, so swapping or inserting a colour changes what each dot means.
    for (const QColor& c : {QColor(0x20, 0xA0, 0x40), QColor(0x30, 0x60, 0xD0)}) {
        QPixmap p(12, 12);
        // A new pixmap has undefined contents, so it is cleared to transparent before the circle
        // is drawn; otherwise the corners around the circle could show garbage.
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

} // namespace

// The texts are loaded before the widgets are built, because build() puts sInTrain and sMark on
// actions. No hall is read here: that waits for FormCreate, when the client fields are set.
TfFT_CHESS::TfFT_CHESS(QWidget* owner) : TfTemplateEx(owner), m_owner(owner)
{
    setObjectName(QStringLiteral("fFT_CHESS"));
    setWindowTitle(QStringLiteral("Training schedule"));
    resize(1200, 700);
    loadTexts();
    build();
}

// The client's fields are filled in after construction but have to be there before FormCreate
// runs, which reads FIsForClient to show the sign-up action and, through openHalls, passes
// FPack_id to the hall query. Moving the hall query into the constructor would therefore ignore
// the pack.
TfFT_CHESS* TfFT_CHESS::CreateForClient(QWidget* owner, const QVariant& clientId, const QVariant& packId,
                                        std::int64_t defGoodsId, std::int64_t defPriceListId)
{
    auto* f = new TfFT_CHESS(owner);
    f->FIsForClient = true;
    f->FClient_id = clientId;
    f->FPack_id = packId;
    f->FDefGoodsId = defGoodsId;
    f->FDefPriceListId = defPriceListId;
    return f;
}

TfFT_CHESS::~TfFT_CHESS()
{
    // The buttons are children of pnlHalls. Deleting one removes it from its parent, and this body
    // runs before Qt destroys the child widgets, so no button is deleted twice.
    for (QPushButton* b : FBtnList)
        delete b;
    FBtnList.clear();
}

// Gives the window's single write transaction, created at first use and started again whenever a
// commit or rollback has ended it. Callers get it active and end it themselves; the window keeps
// ownership, so the pointer must not be deleted. While it stays active, later calls join the same
// work, which is how a new training and its editing become one unit.
fbsql::Transaction* TfFT_CHESS::tru()
{
    if (!m_tru)
        m_tru = CreateMainWriteTransaction();
    if (!m_tru->isActive())
        m_tru->start();
    return m_tru.get();
}

void TfFT_CHESS::loadTexts()
{
    struct Text {
        QString* target;
        const char* control;
        const char* fallback;
    } const texts[] = {{&sInTrain, "acInTrain", "In training"},
                       {&sOutTrain, "acOutTrain", "Out training"},
                       {&sMark, "acMark", "Mark"},
                       {&sUnMark, "acUnMark", "UnMark"},
                       {&sNewEvent, "evNewEvent", "New training"}};
    // The built-in texts are set first, so each caption has a value even without a connection or
    // when the language has no row for it. The loop further down overwrites just those with a set
    // caption.
    for (const Text& t : texts)
        *t.target = QLatin1String(t.fallback);
    if (!mainConnection())
        return;
    const std::int64_t lng = InterfaceLanguage();
    const QList<QVariantMap> rows =
        SqlSelectMaps(QStringLiteral("select CONTROL_NAME, CAPTION from LNG_INTERFACE where FORM_NAME = :F and LNG_ID = :L"),
               {QStringLiteral("fFT_CHESS_DYN"), id64(lng)}, nullptr);
    // Names are compared trimmed and without regard to case, so a stored "ACMARK  " still matches
    // acMark. If several rows match one name, the last one with a set caption wins.
    for (const Text& t : texts)
        for (const QVariantMap& r : rows)
            if (r.value(QStringLiteral("CONTROL_NAME"))
                        .toString()
                        .trimmed()
                        .compare(QLatin1String(t.control), Qt::CaseInsensitive) == 0 &&
                isSet(r.value(QStringLiteral("CAPTION"))))
                *t.target = r.value(QStringLiteral("CAPTION")).toString();
}

void TfFT_CHESS::build()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    sbHalls = new QScrollArea(splitter);
    sbHalls->setObjectName(QStringLiteral("sbHalls"));
    sbHalls->setFixedWidth(kHallBoxWidth);
    // The panel keeps the size openHalls gives it. If the scroll area resized it to the viewport,
    // the buttons, which are placed by fixed coordinates and not by a layout, could no longer make
    // it overflow and scroll.
    sbHalls->setWidgetResizable(false);
    pnlHalls = new QWidget;
    pnlHalls->setObjectName(QStringLiteral("pnlHalls"));
    pnlHalls->resize(kHallBoxWidth - 4, 10);
    sbHalls->setWidget(pnlHalls);
    auto* right = new QWidget(splitter);
    auto* rl = new QVBoxLayout(right);
    rl->setContentsMargins(0, 0, 0, 0);
    DateNavigator = new TimeGridNavigator(right);
    DateNavigator->setObjectName(QStringLiteral("DateNavigator"));
    DateNavigator->setLayoutSize(1, 3);
    DateNavigator->setMaximumHeight(190);
    rl->addWidget(DateNavigator);
    Scheduler = new TimeGrid(right);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    Scheduler->setView(TimeGridView::Day);
    Scheduler->setSlotMinutes(60);
    Scheduler->setColumnWidth(70);
    Scheduler->setResourcesPerPage(6);
    rl->addWidget(Scheduler, 1);
    splitter->addWidget(sbHalls);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kHallBoxWidth, 1200 - kHallBoxWidth});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(splitter);

    acAdd = addFormAction(QStringLiteral("acAdd"), QKeySequence(Qt::Key_Insert));
    acEdit = addFormAction(QStringLiteral("acEdit"), QKeySequence(Qt::Key_F2));
    acDel = addFormAction(QStringLiteral("acDel"), QKeySequence(Qt::Key_Delete));
    acRefresh = addFormAction(QStringLiteral("acRefresh"), QKeySequence(Qt::Key_F5));
    acToday = addFormAction(QStringLiteral("acToday"));
    acGoToDate = addFormAction(QStringLiteral("acGoToDate"));
    acInOutTrain = addFormAction(QStringLiteral("acInOutTrain"));
    acCopyEvent = addFormAction(QStringLiteral("acCopyEvent"), QKeySequence(Qt::CTRL | Qt::Key_C));
    acPastEvent = addFormAction(QStringLiteral("acPastEvent"), QKeySequence(Qt::CTRL | Qt::Key_V));
    acMarkToCopy = addFormAction(QStringLiteral("acMarkToCopy"));
    acUnMarkAll = addFormAction(QStringLiteral("acUnMarkAll"));
    acCopyMarked = addFormAction(QStringLiteral("acCopyMarked"));
    acCopyAllVisible = addFormAction(QStringLiteral("acCopyAllVisible"));
    acColor = addFormAction(QStringLiteral("acColor"));
    acColorNone = addFormAction(QStringLiteral("acColorNone"));
    acClose = addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape));
    const QPair<QAction*, const char*> captions[] = {{acAdd, "Add"},
                                                     {acEdit, "Edit"},
                                                     {acDel, "Delete"},
                                                     {acRefresh, "Refresh"},
                                                     {acToday, "Today"},
                                                     {acGoToDate, "Go to date"},
                                                     {acCopyEvent, "Copy"},
                                                     {acPastEvent, "Paste"},
                                                     {acUnMarkAll, "Unmark all"},
                                                     {acCopyMarked, "Copy marked"},
                                                     {acCopyAllVisible, "Copy all visible"},
                                                     {acColor, "Custom colour"},
                                                     {acColorNone, "No colour"},
                                                     {acClose, "Close"}};
    for (const auto& c : captions)
        c.first->setText(QLatin1String(c.second));
    // Only starting texts: popupEvent sets the mark caption each time the menu opens, and the
    // sign-up caption too in a client's window.
    acInOutTrain->setText(sInTrain);
    acMarkToCopy->setText(sMark);

    connect(acAdd, &QAction::triggered, this, [this] {
        // From a key there is no recorded menu hit, so the grid is asked what lies under the mouse
        // now. From the menu the earlier hit is kept, because by then the mouse is over the menu
        // item and not over the cell that was meant. Paste does the same.
        if (!m_hitFromMenu)
            HitTest(Scheduler->mapFromGlobal(QCursor::pos()));
        guarded([this] { acAddExecute(); });
    });
    connect(acEdit, &QAction::triggered, this, [this] { guarded([this] { acEditExecute(); }); });
    connect(acDel, &QAction::triggered, this, [this] { guarded([this] { acDelExecute(); }); });
    connect(acRefresh, &QAction::triggered, this, [this] { guarded([this] { ReloadResources(); }); });
    connect(acToday, &QAction::triggered, this, [this] { GoToDate(QDate::currentDate()); });
    connect(acGoToDate, &QAction::triggered, this, [this] {
        QDialog d(this);
        d.setObjectName(QStringLiteral("fFT_CHESS_GOTO"));
        d.setWindowTitle(acGoToDate->text());
        auto* lay = new QVBoxLayout(&d);
        auto* ed = new QDateEdit(QDate::currentDate(), &d);
        ed->setObjectName(QStringLiteral("edDate"));
        ed->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        lay->addWidget(ed);
        auto* buttons = new QHBoxLayout;
        auto* ok = new QPushButton(QStringLiteral("OK"), &d);
        ok->setObjectName(QStringLiteral("btOk"));
        ok->setDefault(true);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), &d);
        cancel->setObjectName(QStringLiteral("btCancel"));
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        lay->addLayout(buttons);
        connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
        d.resize(168, 92);
        // The form's texts come from the database, so without a connection the dialog keeps the
        // captions set above.
        if (mainConnection())
            uGeoGrid::LocalizeForm(&d);
        if (d.exec() == QDialog::Accepted)
            GoToDate(ed->date());
    });
    connect(acInOutTrain, &QAction::triggered, this, [this] { guarded([this] { acInOutTrainExecute(); }); });
    connect(acCopyEvent, &QAction::triggered, this, [this] { acCopyEventExecute(); });
    connect(acPastEvent, &QAction::triggered, this, [this] {
        if (!m_hitFromMenu)
            HitTest(Scheduler->mapFromGlobal(QCursor::pos()));
        guarded([this] { acPastEventExecute(); });
    });
    connect(acMarkToCopy, &QAction::triggered, this, [this] { acMarkToCopyExecute(); });
    connect(acUnMarkAll, &QAction::triggered, this, [this] { acUnMarkAllExecute(); });
    connect(acCopyMarked, &QAction::triggered, this, [this] { guarded([this] { CopyEvents(true); }); });
    connect(acCopyAllVisible, &QAction::triggered, this, [this] { guarded([this] { CopyEvents(false); }); });
    connect(acColor, &QAction::triggered, this, [this] {
        const QVariantMap* row = TrainingRow(LastCurrEvent);
        // The colour is copied out of the record before the dialog opens. The pointer from
        // TrainingRow leads into m_rows, which a reload clears, so it must not be used after the
        // dialog has run its own event loop.
        const QVariant now = row ? row->value(QStringLiteral("LABEL_COLOR")) : QVariant();
        const QColor chosen =
            QColorDialog::getColor(isSet(now) ? TimeGridColorFromBgr(now.toLongLong()) : QColor(Qt::white), this);
        // A cancelled colour dialog returns an invalid colour, and SetColor takes an invalid
        // colour as an order to clear it. Without this test, Cancel would wipe the training's
        // colour.
        if (chosen.isValid())
            guarded([this, chosen] { SetColor(chosen); });
    });
    connect(acColorNone, &QAction::triggered, this, [this] { guarded([this] { SetColor(QColor()); }); });
    connect(acClose, &QAction::triggered, this, [this] { close(); });

    pmBackground = new QMenu(this);
    pmBackground->setObjectName(QStringLiteral("pmBackground"));
    pmBackground->addAction(acAdd);
    pmBackground->addAction(acPastEvent);
    pmBackground->addSeparator();
    pmBackground->addAction(acToday);
    pmBackground->addAction(acGoToDate);
    pmBackground->addSeparator();
    pmBackground->addAction(acCopyMarked);
    pmBackground->addAction(acCopyAllVisible);
    pmBackground->addAction(acUnMarkAll);
    pmBackground->addSeparator();
    pmBackground->addAction(acRefresh);

    pmEvent = new QMenu(this);
    pmEvent->setObjectName(QStringLiteral("pmEvent"));
    pmEvent->addAction(acCopyEvent);
    pmEvent->addAction(acEdit);
    pmEvent->addAction(acDel);
    sepInOut = pmEvent->addSeparator();
    pmEvent->addAction(acInOutTrain);
    pmEvent->addSeparator();
    pmEvent->addAction(acMarkToCopy);
    miColor = pmEvent->addMenu(QStringLiteral("Colour"));
    miColor->setObjectName(QStringLiteral("miColor"));
    miColor->menuAction()->setObjectName(QStringLiteral("miColor"));
    miColor->addAction(acColorNone);
    miColor->addAction(acColor);

    Scheduler->setItemImages(eventImages());
    Scheduler->setDisplayText([this](const TimeGridItem& it) { return EventText(it); });
    Scheduler->setHintText([this](const TimeGridItem& it) { return EventText(it); });
    Scheduler->setMoveVeto([this](TimeGridChange& c) { return veto(c); });
    Scheduler->setResizeVeto([this](TimeGridChange& c) { return veto(c); });
    // Ctrl and the wheel step through the slot sizes of the time ruler.
    Scheduler->setWheelHandler([this](Qt::KeyboardModifiers mods, int delta) {
        // Without Ctrl the handler changes nothing and returns false.
        if (!(mods & Qt::ControlModifier))
            return false;
        static const int kSlots[] = {60, 30, 15, 10, 6, 5};
        int i = 0;
        // Finds the current slot in the list; a size that isn't listed ends at the last entry, 5.
        while (i < 5 && kSlots[i] != Scheduler->slotMinutes())
            ++i;
        // Turning up goes one step finer and turning down one step coarser, held at both ends.
        // From 30 minutes, up gives 15 and down gives 60; at 5 minutes, up stays at 5.
        i = delta > 0 ? qMin(5, i + 1) : qMax(0, i - 1);
        Scheduler->setSlotMinutes(kSlots[i]);
        // The number of slots per day has changed, so with several days shown the column width has
        // to be worked out again.
        fitColumns();
        return true;
    });
    // The menus act on what lay under the mouse when they opened; a key asks the grid anew.
    for (QMenu* m : {pmBackground, pmEvent})
        connect(m, &QMenu::aboutToHide, this,
                [this] { QTimer::singleShot(0, this, [this] { m_hitFromMenu = false; }); });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, [this](const TimeGridHit& hit, const QPoint& at) {
        // The hit has to be stored before a menu opens, since the popup methods enable and name
        // their actions from these fields. A hit on neither a training nor a cell leaves both ids
        // 0, which disables Add.
        LastCurrEvent = hit.kind == TimeGridHit::Item ? hit.itemId : 0;
        LastCurrResource = hit.kind == TimeGridHit::Item || hit.kind == TimeGridHit::Cell ? hit.resourceId : 0;
        m_hitTime = hit.time;
        m_hitFromMenu = true;
        if (hit.kind == TimeGridHit::Item)
            popupEvent(at);
        else
            popupBackground(at);
    });
    connect(Scheduler, &TimeGrid::itemClicked, this, [this](std::int64_t id) { LastSelectedEvent = id; });
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t id) {
        LastCurrEvent = id;
        LastSelectedEvent = id;
        // In a client's window a double click signs the client in or out of the training;
        // otherwise it opens the editor. Both commands work on LastCurrEvent, so it is set first.
        if (FIsForClient)
            guarded([this] { acInOutTrainExecute(); });
        else
            guarded([this] { acEditExecute(); });
    });
    connect(Scheduler, &TimeGrid::cellDoubleClicked, this, [this](std::int64_t res, const QDateTime& time) {
        // In a client's window a double click on an empty cell adds nothing.
        if (FIsForClient)
            return;
        LastCurrEvent = 0;
        LastCurrResource = res;
        m_hitTime = time;
        guarded([this] { acAddExecute(); });
    });
    connect(DateNavigator, &TimeGridNavigator::dateClicked, this, [this](const QDate& d) {
        // A Shift click chooses the days from the first chosen day to this one.
        if ((QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) && m_anchor.isValid())
            SelectDays(qMin(m_anchor, d), qMax(m_anchor, d));
        else {
            m_anchor = d;
            SelectDays(d, d);
        }
    });
    connect(DateNavigator, &TimeGridNavigator::periodChanged, this, [this] {
        // ReloadTrainings reads the days the navigator shows, so turning its months needs a new
        // read. This is skipped while no rows are loaded or the window is hidden.
        if (m_resourcesOpen && isVisible())
            guarded([this] { ReloadTrainings(); });
    });
}

void TfFT_CHESS::FormCreate()
{
    TfTemplateEx::FormCreate();
    acInOutTrain->setVisible(FIsForClient);
    acInOutTrain->setEnabled(FIsForClient);
    sepInOut->setVisible(FIsForClient);
    // The halls are only listed here; their rows and trainings come when one is chosen, which
    // FormShow does for the first hall.
    openHalls();
    m_anchor = QDate::currentDate();
    SelectDays(m_anchor, m_anchor);
}

void TfFT_CHESS::FormShow()
{
    TfTemplateEx::FormShow();
    // The click goes through the button's own signal, so the first hall is opened by the same
    // guarded path as one the user picks. With an empty hall list nothing is selected.
    if (!FBtnList.empty())
        FBtnList.front()->click();
}

void TfFT_CHESS::closeEvent(QCloseEvent* event)
{
    // Work that was never committed is dropped when the window closes. The pointer is tested
    // first, because the transaction doesn't exist until something has been written.
    if (m_tru && m_tru->isActive())
        m_tru->rollback();
    TfTemplateEx::closeEvent(event);
}

void TfFT_CHESS::openHalls()
{
    for (QPushButton* b : FBtnList)
        delete b;
    FBtnList.clear();
    m_halls = SqlSelectMaps(QStringLiteral("select * from GET_ROOMS_FOR_CLIENT(:pack_id)"),
                     {isSet(FPack_id) ? FPack_id : QVariant()}, nullptr);
    // The box's width less 10, and less the scroll bar the box shows when they overflow it.
    const int width = kHallBoxWidth - 10 - (43 * int(m_halls.size()) + 6 > height() - 10 ? 16 : 0);
    int n = 0;
    for (const QVariantMap& hall : m_halls) {
        auto* b = new QPushButton(pnlHalls);
        b->setObjectName(QStringLiteral("btHall%1").arg(n + 1));
        b->setProperty("carriesData", true); // a hall's name
        b->setGeometry(4, 43 * n + 3, width - 4, 40);
        b->setToolTip(hall.value(QStringLiteral("NAME")).toString());
        b->setText(hall.value(QStringLiteral("NAME")).toString());
        b->setCheckable(true);
        const std::int64_t hallId = hall.value(QStringLiteral("ID")).toLongLong();
        b->setProperty("tag", id64(hallId));
        // The hall's id is captured by value, so the button doesn't depend on the loop variable or
        // on m_halls keeping its order.
        connect(b, &QPushButton::clicked, this, [this, hallId] { guarded([this, hallId] { SelectHall(hallId); }); });
        FBtnList.push_back(b);
        ++n;
    }
    pnlHalls->resize(kHallBoxWidth - 4, 43 * n + 6);
}

void TfFT_CHESS::SelectHall(std::int64_t hallId)
{
    FBtnTag = hallId;
    // The buttons are checkable but not grouped, so exclusivity is kept here. Clicking the hall
    // already open makes Qt uncheck its button, and this loop checks it again.
    for (QPushButton* b : FBtnList)
        b->setChecked(b->property("tag").toLongLong() == hallId);
    for (const QVariantMap& hall : m_halls)
        if (hall.value(QStringLiteral("ID")).toLongLong() == hallId) {
            const QTime from = hall.value(QStringLiteral("WORK_FROM")).toTime();
            const QTime to = hall.value(QStringLiteral("WORK_TO")).toTime();
            // Hours are taken only when both are valid and ascending; otherwise this step leaves
            // the grid's hours and m_workMinutes as they are. A hall open from 08:00 to 22:00
            // gives 840 minutes.
            if (from.isValid() && to.isValid() && from < to) {
                Scheduler->setWorkHours(from, to);
                m_workMinutes = from.secsTo(to) / 60;
            }
        }
    // Comes after the hours are set, since the width for several days is computed from
    // m_workMinutes.
    fitColumns();
    ReloadResources();
}

// Reads the rows of the chosen hall and then its trainings. With no hall chosen, or a hall without
// rows, the grid and m_rows are emptied, so no training of the previous hall remains to be acted
// on.
void TfFT_CHESS::ReloadResources()
{
    Scheduler->beginUpdate();
    try {
        m_resources.clear();
        m_resourceRows.clear();
        if (FBtnTag != 0) {
            const QList<QVariantMap> rows =
                SqlSelectMaps(QStringLiteral("select * from Z$JOR_FT_CHESS_RES_S (:ID)"), {id64(FBtnTag)}, nullptr);
            for (const QVariantMap& r : rows) {
                TimeGridResource res;
                res.id = r.value(QStringLiteral("ID")).toLongLong();
                res.name = r.value(QStringLiteral("NAME")).toString();
                if (isSet(r.value(QStringLiteral("COLOR"))))
                    res.color = TimeGridColorFromBgr(r.value(QStringLiteral("COLOR")).toLongLong());
                m_resources << res;
                // The whole record is kept by row id, because adding or moving a training needs
                // its ROOM_ID and PLACE_ID, which the grid's resource doesn't carry.
                m_resourceRows.insert(res.id, r);
            }
        }
        Scheduler->setResources(m_resources);
        m_resourcesOpen = !m_resources.isEmpty();
        if (m_resourcesOpen)
            ReloadTrainings();
        else {
            m_rows.clear();
            Scheduler->setItems({});
        }
    } catch (...) {
        // The update is closed on failure too, before the error goes on to the caller; otherwise
        // the beginUpdate above would stay unmatched. ReloadTrainings opens its own update inside
        // this one, so the pairs nest.
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

void TfFT_CHESS::ReloadTrainings()
{
    if (!m_resourcesOpen)
        return;
    Scheduler->beginUpdate();
    try {
        // The period covers both the navigator's and the grid's days. If the navigator shows 1
        // March to 31 May and the grid 31 May to 2 June, trainings from 1 March to 2 June are
        // read.
        const QDate from = qMin(DateNavigator->firstShownDate(), Scheduler->firstVisibleDate());
        const QDate to = qMax(DateNavigator->lastShownDate(), Scheduler->lastVisibleDate());
        const QList<QVariantMap> rows =
            SqlSelectMaps(QStringLiteral("select * from Z$JOR_FT_CHESS_S(:room_id, :date_from, :date_to)"),
                   {id64(FBtnTag), from, to}, nullptr);
        // The client's sign-ups in this hall are read with one query into a set, so the loop below
        // can test each training without a query of its own.
        QSet<std::int64_t> signedUp;
        if (isSet(FClient_id)) {
            const QList<QVariantMap> mine = SqlSelectMaps(
                QStringLiteral("select DT.HD_ID from JOR_FT_SCHEDULER_DT DT join JOR_FT_SCHEDULER S on S.ID = DT.HD_ID "
                               "where DT.CLIENT_ID = :CID and S.ROOM_ID = :R"),
                {FClient_id, id64(FBtnTag)}, nullptr);
            for (const QVariantMap& m : mine)
                signedUp.insert(m.value(QStringLiteral("HD_ID")).toLongLong());
        }
        // The old records are dropped only after both queries have succeeded. If one throws,
        // m_rows still matches the trainings the grid is showing.
        m_rows.clear();
        QVector<TimeGridItem> items;
        for (const QVariantMap& r : rows) {
            TimeGridItem it;
            it.id = r.value(QStringLiteral("ID")).toLongLong();
            it.resourceId = r.value(QStringLiteral("RES_ID")).toLongLong();
            it.start = r.value(QStringLiteral("TIME_START")).toDateTime();
            it.stop = r.value(QStringLiteral("TIME_STOP")).toDateTime();
            it.caption = r.value(QStringLiteral("CAPTION")).toString();
            if (isSet(r.value(QStringLiteral("LABEL_COLOR"))))
                it.color = TimeGridColorFromBgr(r.value(QStringLiteral("LABEL_COLOR")).toLongLong());
            if (signedUp.contains(it.id))
                it.images << 0;
            if (IsMarked(id64(it.id)))
                it.images << 1;
            m_rows.insert(it.id, r);
            items << it;
        }
        Scheduler->setItems(items);
    } catch (...) {
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

// Returns null for an id that isn't loaded, so callers have to test it. The pointer leads into
// m_rows and is good only until that map changes, for instance through a reload.
const QVariantMap* TfFT_CHESS::TrainingRow(std::int64_t id) const
{
    const auto it = m_rows.constFind(id);
    return it == m_rows.cend() ? nullptr : &*it;
}

// Builds the text for both the cell and the hint: the time, the clients if any, the caption, then
// the description if any, each on its own line. A training from 10:00 to 11:00 starts with "10:00
// - 11:00". If its record isn't loaded, only time and caption appear.
QString TfFT_CHESS::EventText(const TimeGridItem& item) const
{
    QString text = item.start.toString(QStringLiteral("hh:mm")) + QStringLiteral(" - ") +
                   item.stop.toString(QStringLiteral("hh:mm"));
    const QVariantMap* row = TrainingRow(item.id);
    if (row && isSet(row->value(QStringLiteral("CLIENT_LIST"))))
        text += QStringLiteral("\r\n") + row->value(QStringLiteral("CLIENT_LIST")).toString();
    text += QStringLiteral("\r\n") + item.caption;
    if (row && isSet(row->value(QStringLiteral("DESCR"))))
        text += QStringLiteral("\r\n") + row->value(QStringLiteral("DESCR")).toString();
    return text;
}

void TfFT_CHESS::SelectDays(const QDate& from, const QDate& to)
{
    if (!from.isValid())
        return;
    m_dayFrom = from;
    // An end that is invalid or before the start is replaced by the start, so m_dayTo never
    // precedes m_dayFrom and fitColumns counts at least one day.
    m_dayTo = to.isValid() && to >= from ? to : from;
    fitColumns();
    Scheduler->goToDate(m_dayFrom);
    DateNavigator->setDate(m_dayFrom);
    // The format function outlives this call, so it captures copies of the two dates and not
    // references to locals.
    const QDate a = m_dayFrom, b = m_dayTo;
    DateNavigator->setDayFormat([a, b](const QDate& d) {
        QTextCharFormat f;
        if (d >= a && d <= b)
            f.setBackground(QColor(0xC8, 0xDC, 0xF5));
        // Saturday and Sunday are 6 and 7 in Qt. The red text is set apart from the background, so
        // a chosen weekend day shows both.
        if (d.dayOfWeek() >= 6)
            f.setForeground(Qt::red);
        return f;
    });
    // Has to follow the moves of grid and navigator above, because ReloadTrainings takes its
    // period from the days they show.
    if (m_resourcesOpen)
        ReloadTrainings();
}

void TfFT_CHESS::fitColumns()
{
    // Several days share the grid's width; one day gets readable columns.
    const int days = m_dayFrom.isValid() ? int(m_dayFrom.daysTo(m_dayTo)) + 1 : 1;
    if (days > 1) {
        // Two days of 600 working minutes in 60-minute slots make 20 columns; in a grid 1000 wide
        // each gets (1000 - 130) / 20 = 43 pixels. Narrower results are raised to 36. The inner
        // qMax calls keep both divisors at 1 or more.
        const int columns = days * qMax(1, m_workMinutes / qMax(1, Scheduler->slotMinutes()));
        Scheduler->setColumnWidth(qMax(36, (Scheduler->width() - 130) / qMax(1, columns)));
    } else {
        Scheduler->setColumnWidth(70);
    }
}

void TfFT_CHESS::GoToDate(const QDate& date)
{
    SelectDays(date, date);
}

void TfFT_CHESS::HitTest(const QPoint& gridPos)
{
    // Outside the grid a default hit is used and the grid isn't asked, so a key pressed with the
    // mouse elsewhere doesn't act on an older hit.
    const TimeGridHit hit = Scheduler->rect().contains(gridPos) ? Scheduler->hitTest(gridPos) : TimeGridHit();
    LastCurrEvent = hit.kind == TimeGridHit::Item ? hit.itemId : 0;
    LastCurrResource = hit.kind == TimeGridHit::Item || hit.kind == TimeGridHit::Cell ? hit.resourceId : 0;
    m_hitTime = hit.time;
}

void TfFT_CHESS::popupBackground(const QPoint& at)
{
    // Add needs a row to put the training on, and Paste needs a training copied before.
    acAdd->setEnabled(LastCurrResource != 0);
    acPastEvent->setEnabled(LastEventForCopy > 0);
    pmBackground->popup(at);
}

void TfFT_CHESS::popupEvent(const QPoint& at)
{
    acMarkToCopy->setText(IsMarked(id64(LastCurrEvent)) ? sUnMark : sMark);
    if (FIsForClient) {
        const int state = ClientTrainState();
        acInOutTrain->setText(state == 0 ? QStringLiteral("XZ") : state == 1 ? sOutTrain : sInTrain);
    }
    pmEvent->popup(at);
}

// A new training on the row under the mouse over the selected time (the cell under the
// mouse without a selection): inserted in tru, committed only when asked.
void TfFT_CHESS::createEventAtHit(bool commit, std::int64_t& newId)
{
    // Zero tells the caller that nothing was created; it stays so on the early returns below, when
    // there is no known row or no time.
    newId = 0;
    TimeGridSelection sel = Scheduler->selection();
    const std::int64_t res = LastCurrResource;
    if (res == 0 || !m_resourceRows.contains(res))
        return;
    // The selected cells when the click was on them, else the cell under the mouse.
    const bool onSelection =
        sel.isValid() && sel.resourceId == res && m_hitTime.isValid() && m_hitTime >= sel.start && m_hitTime < sel.stop;
    if (!onSelection) {
        if (!m_hitTime.isValid())
            return;
        sel.start = Scheduler->columnStart(m_hitTime);
        sel.stop = Scheduler->nextColumn(sel.start);
    }
    const QVariantMap& resRow = m_resourceRows[res];
    const QVariant place = resRow.value(QStringLiteral("PLACE_ID"));
    // The id is drawn before the insert so that the caller can open the new training by it without
    // searching for it.
    newId = GenID(QStringLiteral("GEN_JOR_FT_SCHEDULER_ID"));
    fbsql::Transaction* tr = tru();
    // A new training starts with room for one client. Goods and price list are passed only if the
    // window was given defaults above 0; otherwise they go in as null, as does the description.
    SqlExecValue(QStringLiteral("execute procedure z$JOR_FT_CHESS_I(:ID, :RES_ID, :ROOM_ID, :PLACE_ID, :TIME_START, "
                                ":TIME_STOP, :MAX_CLIENTS, :GOODS_ID, :PRICE_LIST_ID, :DESCR)"),
                 {id64(newId), id64(res), resRow.value(QStringLiteral("ROOM_ID")), isSet(place) ? place : QVariant(),
                  sel.start, sel.stop, 1, FDefGoodsId > 0 ? id64(FDefGoodsId) : QVariant(),
                  FDefPriceListId > 0 ? id64(FDefPriceListId) : QVariant(), QVariant()},
                 tr);
    if (commit)
        tr->commit();
}

void TfFT_CHESS::acAddExecute()
{
    std::int64_t id = 0;
    // The insert is left uncommitted and acEditExecute picks up the same active transaction from
    // tru(). Cancel in the editor therefore rolls back the new training as well, and OK commits
    // the insert together with the edited fields.
    createEventAtHit(false, id);
    if (id <= 0)
        return;
    LastCurrEvent = id;
    acEditExecute();
}

void TfFT_CHESS::acEditExecute()
{
    if (LastCurrEvent <= 0)
        return;
    fbsql::Transaction* tr = tru();
    {
        TfFT_CHESS_EDITOR editor(this, tr, LastCurrEvent);
        editor.ensureCreated();
        if (editor.exec() == QDialog::Accepted) {
            // Post writes the fields into the transaction, so it has to come before the commit.
            // Cancel rolls back whatever was done in this transaction, sign-up changes made
            // through it included.
            editor.Post();
            tr->commit();
        } else {
            tr->rollback();
        }
    }
    // Runs after either outcome and outside the editor's block, so the dialog is gone and the
    // transaction ended before the grid is read again.
    ReloadTrainings();
}

void TfFT_CHESS::acDelExecute()
{
    if (LastCurrEvent <= 0)
        return;
    // Asked before tru() is called, so a refusal doesn't leave a transaction started.
    if (!ShowConfirmMessage(QStringLiteral("delconfirm")))
        return;
    fbsql::Transaction* tr = tru();
    SqlExecValue(QStringLiteral("execute procedure Z$DEL_SIMPLE ('JOR_FT_SCHEDULER', :ID)"), {id64(LastCurrEvent)}, tr);
    tr->commit();
    // The deleted id is forgotten, so pressing Delete or F2 again without a new hit does nothing.
    LastCurrEvent = 0;
    ReloadTrainings();
}

// Handles both moving and resizing. A change that doesn't end on a loaded row, or that the user
// doesn't confirm, returns false with nothing written. The test for a loaded row also protects
// writeTraining, whose lookup with [] would otherwise add an empty record for an unknown row.
bool TfFT_CHESS::veto(TimeGridChange& change)
{
    if (!change.onResource || change.newResourceId == 0 || !m_resourceRows.contains(change.newResourceId))
        return false;
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    guarded([this, &change] { writeTraining(change.itemId, change); });
    return true;
}

void TfFT_CHESS::writeTraining(std::int64_t id, const TimeGridChange& change)
{
    const QVariantMap* row = TrainingRow(id);
    if (!row)
        return;
    const QVariantMap& res = m_resourceRows[change.newResourceId];
    fbsql::Transaction* tr = tru();
    // The new row and times come from the change, room and place from the target row's record. The
    // procedure takes the whole training, so the client limit, goods, price list and description
    // are passed back as they were loaded.
    SqlExecValue(QStringLiteral("execute procedure z$JOR_FT_CHESS_u(:ID, :RES_ID, :ROOM_ID, :PLACE_ID, :TIME_START, "
                                ":TIME_STOP, :MAX_CLIENTS, :GOODS_ID, :PRICE_LIST_ID, :DESCR)"),
                 {id64(id), id64(change.newResourceId), res.value(QStringLiteral("ROOM_ID")),
                  res.value(QStringLiteral("PLACE_ID")), change.newStart, change.newStop,
                  row->value(QStringLiteral("MAX_CLIENTS")), row->value(QStringLiteral("GOODS_ID")),
                  row->value(QStringLiteral("PRICE_LIST_ID")), row->value(QStringLiteral("DESCR"))},
                 tr);
    tr->commit();
    // The training is read again after the commit and replaces only its own entry in m_rows, so
    // EventText and the next change work with the stored values without a full reload.
    const QList<QVariantMap> fresh =
        SqlSelectMaps(QStringLiteral("select * from z$JOR_FT_CHESS_R (:ID)"), {id64(id)}, nullptr);
    if (!fresh.isEmpty())
        m_rows.insert(id, fresh.front());
}

void TfFT_CHESS::SetColor(const QColor& color)
{
    if (LastCurrEvent <= 0)
        return;
    fbsql::Transaction* tr = tru();
    // An invalid colour means none and is stored as null. A valid one is stored as a number in BGR
    // order, the form TimeGridColorFromBgr turns back into a colour on loading.
    if (color.isValid())
        SqlExecValue(QStringLiteral("update JOR_FT_SCHEDULER set COLOR = :LC where ID = :EID"),
                     {QVariant::fromValue<qlonglong>(TimeGridColorToBgr(color)), id64(LastCurrEvent)}, tr);
    else
        SqlExecValue(QStringLiteral("update JOR_FT_SCHEDULER set COLOR = null where ID = :ID"), {id64(LastCurrEvent)},
                     tr);
    tr->commit();
    ReloadTrainings();
}

} // namespace tarvik
