/*
 * Builds and runs the room chessboard: a time grid with rooms as its resources and stays as bars,
 * beside the tree and the filters that choose them. FormCreate loads lists, options and saved
 * filters; FormShow hooks up the tree and reads the board. ReloadBoard reads the rooms and then
 * calls ReloadEvents for the stays, while moving in time reads just the stays again. The stays
 * read are kept in m_rows, from which stayRow makes a map by column name on request. Menu and
 * mouse handlers note the stay or room in LastCurrEvent, LastCurrResource and curr_res before an
 * action works on it.
 */
#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/statement.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_form_internal.h"
#include "tarvik/hotel/chessboard_guest_count.h"
#include "tarvik/hotel/cleaning_creation.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_link.h"
#include "tarvik/hotel/room_info_view.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace tarvik {

using chessboard::id;
using chessboard::isSet;
using chessboard::message;
using chessboard::stayEditor;

namespace {

// The images of the stays' statuses (0 to 3), of a group (4) and of a cancelled stay (5).
QVector<QPixmap> statusImages()
{
    // The position in this list is the image number that ChessBarImages returns, so the order must
    // not change without it.
    const QColor colours[6] = {QColor(0x90, 0x90, 0x90), QColor(0xF0, 0xC0, 0x20), QColor(0x20, 0xA0, 0x40),
                               QColor(0x30, 0x60, 0xD0), QColor(0x90, 0x40, 0xC0), QColor(0xD0, 0x20, 0x20)};
    QVector<QPixmap> images;
    for (const QColor& c : colours) {
        QPixmap p(12, 12);
        // A new pixmap has undefined content; without this the corners around the circle could
        // show garbage.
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

// The header images of a room: 0 to be cleaned, 1 clean.
QVector<QPixmap> cleanImages()
{
    QVector<QPixmap> images;
    // The order gives the numbers ReloadBoard puts into imageIndex: 0 for the first colour, 1 for
    // the second.
    for (const QColor& c : {QColor(0xE0, 0x80, 0x20), QColor(0x40, 0xB0, 0x40)}) {
        QPixmap p(10, 10);
        p.fill(c);
        images << p;
    }
    return images;
}

} // namespace

void TfCHECKBOARD::SetStayEditor(StayEditor editor)
{
    // Replaces the editor in the holder that stayEditor() returns; the form keeps no copy of its
    // own.
    stayEditor() = std::move(editor);
}

TfCHECKBOARD::TfCHECKBOARD(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fCHECKBOARD"));
    setWindowTitle(QStringLiteral("fCHECKBOARD"));
    setMinimumSize(600, 560);
    resize(1280, 640);
    buildLayout();
}

TfCHECKBOARD::~TfCHECKBOARD()
{
    // The counterpart of InitHelper, which FormCreate calls.
    THotelControlHelper::DestroyHelper();
    StoreOptionScales();
}

// Creates the widgets, then the actions and menus, then the grid's callbacks. It runs in the
// constructor, before FormCreate has loaded anything, which is why several handlers test
// isCreated() before they read the board. The widgets get a Qt parent and are deleted with it.
void TfCHECKBOARD::buildLayout()
{
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter"));
    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    frTree = new TfrTree(left);
    frTree->setObjectName(QStringLiteral("frTree"));
    leftLayout->addWidget(frTree, 2);
    auto label = [left](const char* name) {
        auto* l = new QLabel(left);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto memo = [left](const char* name) {
        auto* m = new QPlainTextEdit(left);
        m->setObjectName(QLatin1String(name));
        m->setMaximumHeight(34);
        return m;
    };
    auto checks = [left](const char* name) {
        auto* l = new QListWidget(left);
        l->setObjectName(QLatin1String(name));
        l->setMaximumHeight(64);
        return l;
    };
    // The quick search and the organisation of the reservations.
    auto* gbSearch = new QGroupBox(left);
    gbSearch->setObjectName(QStringLiteral("gbSearch"));
    auto* searchLayout = new QGridLayout(gbSearch);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    cbSearchType = new QComboBox(gbSearch);
    cbSearchType->setObjectName(QStringLiteral("cbSearchType"));
    edSearch = new QLineEdit(gbSearch);
    edSearch->setObjectName(QStringLiteral("edSearch"));
    bbSearch = new QPushButton(gbSearch);
    bbSearch->setObjectName(QStringLiteral("bbSearch"));
    edORG_ID = new QComboBox(gbSearch);
    edORG_ID->setObjectName(QStringLiteral("edORG_ID"));
    auto* lOrg = new QLabel(gbSearch);
    lOrg->setObjectName(QStringLiteral("lORG_ID"));
    searchLayout->addWidget(cbSearchType, 0, 0, 1, 2);
    searchLayout->addWidget(edSearch, 1, 0);
    searchLayout->addWidget(bbSearch, 1, 1);
    searchLayout->addWidget(lOrg, 2, 0, 1, 2);
    searchLayout->addWidget(edORG_ID, 3, 0, 1, 2);
    leftLayout->addWidget(gbSearch);
    leftLayout->addWidget(label("lFloorFilter"));
    leftLayout->addWidget(mFloorFilter_NTR = memo("mFloorFilter_NTR"));
    leftLayout->addWidget(label("lCateg"));
    leftLayout->addWidget(clbCateg_NTR = checks("clbCateg_NTR"));
    leftLayout->addWidget(label("lRoomFeat"));
    leftLayout->addWidget(clbRoomFeat_NTR = checks("clbRoomFeat_NTR"));
    leftLayout->addWidget(label("lRooms"));
    leftLayout->addWidget(mRooms_NTR = memo("mRooms_NTR"));
    auto* filterButtons = new QHBoxLayout;
    btApplyFilter = new QPushButton(left);
    btApplyFilter->setObjectName(QStringLiteral("btApplyFilter"));
    filterButtons->addWidget(btApplyFilter);
    connect(btApplyFilter, &QPushButton::clicked, this, [this] { ReloadBoard(); });
    bbClearFilter = new QPushButton(left);
    bbClearFilter->setObjectName(QStringLiteral("bbClearFilter"));
    filterButtons->addWidget(bbClearFilter);
    leftLayout->addLayout(filterButtons);
    connect(bbClearFilter, &QPushButton::clicked, this, [this] {
        ClearRoomFilter();
        ReloadBoard();
    });
    // A tick reads the rooms again; Enter in a memo does, and goes no further.
    for (QListWidget* l : {clbCateg_NTR, clbRoomFeat_NTR})
        connect(l, &QListWidget::itemChanged, this, [this] {
            // itemChanged also comes when code sets a tick. The two tests keep such changes from
            // reading the board once per entry.
            if (!m_settingFilters && isCreated())
                ReloadBoard();
        });
    for (QPlainTextEdit* m : {mFloorFilter_NTR, mRooms_NTR})
        m->installEventFilter(this);
    connect(edORG_ID, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_settingFilters && isCreated())
            ReloadBoard();
    });
    // F2, the button and Enter in the edit all trigger this one action, so disabling it stops all
    // three.
    acSearch_client = addFormAction(QStringLiteral("acSearch_client"), QKeySequence(Qt::Key_F2));
    connect(acSearch_client, &QAction::triggered, this, [this] { acSearch_clientExecute(); });
    connect(bbSearch, &QPushButton::clicked, acSearch_client, &QAction::trigger);
    connect(edSearch, &QLineEdit::returnPressed, acSearch_client, &QAction::trigger);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    DataNavigator = new TimeGridNavigator(right);
    DataNavigator->setObjectName(QStringLiteral("DataNavigator"));
    DataNavigator->setMaximumHeight(190);
    top->addWidget(DataNavigator);
    auto* pnlControls = new QWidget(right);
    pnlControls->setObjectName(QStringLiteral("pnlControls"));
    auto* controls = new QVBoxLayout(pnlControls);
    auto* gSort = new QGroupBox(pnlControls);
    gSort->setObjectName(QStringLiteral("gSort"));
    auto* sortLayout = new QHBoxLayout(gSort);
    rbByName = new QRadioButton(gSort);
    rbByName->setObjectName(QStringLiteral("rbByName"));
    rbByCateg = new QRadioButton(gSort);
    rbByCateg->setObjectName(QStringLiteral("rbByCateg"));
    rbByName->setChecked(true);
    sortLayout->addWidget(rbByName);
    sortLayout->addWidget(rbByCateg);
    controls->addWidget(gSort);
    auto box = [pnlControls, controls](const char* name) {
        auto* c = new QCheckBox(pnlControls);
        c->setObjectName(QLatin1String(name));
        controls->addWidget(c);
        return c;
    };
    cbNotShowOusert = box("cbNotShowOusert");
    cbNotShowCanceled = box("cbNotShowCanceled");
    cbNotShowPayed = box("cbNotShowPayed");
    cbNotShowNotPayed = box("cbNotShowNotPayed");
    chbView = box("chbView");
    chbFreeFilter = box("chbFreeFilter");
    // The loop goes over the addresses of the two members, because it creates the edits itself.
    // They start disabled, and a click on chbFreeFilter switches both.
    auto* dates = new QHBoxLayout;
    for (QLineEdit** e : {&edDateFromFilter, &edDateToFilter}) {
        *e = new QLineEdit(pnlControls);
        (*e)->setInputMask(QStringLiteral("99.99.9999;_"));
        (*e)->setEnabled(false);
        dates->addWidget(*e);
    }
    edDateFromFilter->setObjectName(QStringLiteral("edDateFromFilter"));
    edDateToFilter->setObjectName(QStringLiteral("edDateToFilter"));
    controls->addLayout(dates);
    auto* gFunc = new QGroupBox(pnlControls);
    gFunc->setObjectName(QStringLiteral("gFunc"));
    auto* funcLayout = new QVBoxLayout(gFunc);
    auto button = [gFunc, funcLayout](const char* name) {
        auto* b = new QPushButton(gFunc);
        b->setObjectName(QLatin1String(name));
        funcLayout->addWidget(b);
        return b;
    };
    btGroup = button("btGroup");
    btGroupOk = button("btGroupOk");
    btGroupCancel = button("btGroupCancel");
    // Finishing or cancelling makes no sense before a group is begun, so these two start hidden.
    btGroupOk->setVisible(false);
    btGroupCancel->setVisible(false);
    btCleaning = button("btCleaning");
    controls->addWidget(gFunc);
    connect(btGroup, &QPushButton::clicked, this, [this] { btGroupClick(); });
    connect(btGroupOk, &QPushButton::clicked, this, [this] { btGroupOkClick(); });
    connect(btGroupCancel, &QPushButton::clicked, this, [this] { btGroupCancelClick(true); });
    controls->addStretch();
    top->addWidget(pnlControls);
    top->addStretch();
    rightLayout->addLayout(top);
    Scheduler = new TimeGrid(right);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    rightLayout->addWidget(Scheduler, 1);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // The left side has no stretch, so extra width goes to the grid. The sizes 220 and 1060 add up
    // to the 1280 the form opens with.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({220, 1060});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(splitter);

    // Switching the order emits toggled twice, off for one button and on for the other. Acting on
    // the latter alone reads the board once.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{rbByName, rbByCateg})
        connect(b, &QAbstractButton::toggled, this, [this](bool on) {
            if (on && isCreated())
                ReloadBoard();
        });
    // clicked comes from the user and not from setChecked, so the defaults set in FormCreate do
    // not pass through here.
    for (QCheckBox* c : {cbNotShowOusert, cbNotShowCanceled})
        connect(c, &QCheckBox::clicked, this, [this] { stayFilterChanged(false); });
    // Only the stays left to pay, or only the paid ones: never both.
    connect(cbNotShowPayed, &QCheckBox::clicked, this, [this](bool on) {
        // setChecked emits no clicked, so clearing the other box does not run its handler and the
        // filter changes once per click.
        if (on)
            cbNotShowNotPayed->setChecked(false);
        stayFilterChanged(false);
    });
    connect(cbNotShowNotPayed, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            cbNotShowPayed->setChecked(false);
        stayFilterChanged(false);
    });
    connect(chbView, &QCheckBox::clicked, this, [this] {
        chbViewClick();
        SaveViewFilter();
    });
    connect(chbFreeFilter, &QCheckBox::clicked, this, [this](bool on) {
        edDateFromFilter->setEnabled(on);
        edDateToFilter->setEnabled(on);
        stayFilterChanged(true);
    });
    for (QLineEdit* e : {edDateFromFilter, edDateToFilter})
        connect(e, &QLineEdit::textEdited, this, [this] { stayFilterChanged(true); });

    pmContent = new QMenu(this);
    pmContent->setObjectName(QStringLiteral("pmContent"));
    acToday = addFormAction(QStringLiteral("acToday"));
    acGoToDate = addFormAction(QStringLiteral("acGoToDate"));
    acRefresh = addFormAction(QStringLiteral("acRefresh"), QKeySequence(Qt::Key_F5));
    acAdd = addFormAction(QStringLiteral("acAdd"));
    pmContent->addAction(acAdd);
    pmContent->addSeparator();
    connect(acAdd, &QAction::triggered, this, [this] { acAddExecute(); });
    pmContent->addAction(acToday);
    pmContent->addAction(acGoToDate);
    acGoToFilter = addFormAction(QStringLiteral("acGoToFilter"));
    pmContent->addAction(acGoToFilter);
    connect(acGoToFilter, &QAction::triggered, this, [this] { acGoToFilterExecute(); });
    pmContent->addSeparator();
    pmContent->addAction(acRefresh);
    connect(acToday, &QAction::triggered, this, [this] { acTodayExecute(); });
    connect(acGoToDate, &QAction::triggered, this, [this] { acGoToDateExecute(); });
    // While a group is built its stays are not committed: the board is not read again.
    connect(acRefresh, &QAction::triggered, this, [this] {
        if (AccomState == taNone)
            ReloadBoard();
    });
    tCheckboardMessages = new QTimer(this);
    tCheckboardMessages->setObjectName(QStringLiteral("tCheckboardMessages"));
    // Two minutes, in milliseconds. The timer stands still until FormShow finds both message
    // options switched on.
    tCheckboardMessages->setInterval(120000);
    connect(tCheckboardMessages, &QTimer::timeout, this, [this] { tCheckboardMessagesTimer(); });
    // The room header's menu: its own cleaning mark and those of all listed rooms.
    pmResHeader = new QMenu(this);
    pmResHeader->setObjectName(QStringLiteral("pmResHeader"));
    acSetClean = addFormAction(QStringLiteral("acSetClean"));
    acSetClean->setCheckable(true);
    acSetAllRoomClean = addFormAction(QStringLiteral("acSetAllRoomClean"));
    acSetAllNotEmptyRoomClean = addFormAction(QStringLiteral("acSetAllNotEmptyRoomClean"));
    acSetAllNeedClean = addFormAction(QStringLiteral("acSetAllNeedClean"));
    acCancelAllClean = addFormAction(QStringLiteral("acCancelAllClean"));
    pmResHeader->addAction(acSetClean);
    pmResHeader->addSeparator();
    for (QAction* a : {acSetAllRoomClean, acSetAllNotEmptyRoomClean, acSetAllNeedClean, acCancelAllClean})
        pmResHeader->addAction(a);
    // The check shows the state before the click: checked writes clean, unchecked to be cleaned.
    connect(acSetClean, &QAction::triggered, this, [this](bool nowChecked) {
        // Qt has already flipped the check when triggered arrives, so the earlier state is its
        // opposite. For a room to be cleaned the menu was checked, nowChecked is false, before is
        // true, and the mark 1, clean, is written. Putting the check back emits no triggered, so
        // the handler does not run again.
        const bool before = !nowChecked;
        acSetClean->setChecked(before);
        SetCleanMarks(before ? 1 : 0, 0);
    });
    // The first argument is the mark, with the same values as in acSetClean: 0 to be cleaned, 1
    // clean.
    connect(acSetAllRoomClean, &QAction::triggered, this, [this] { SetCleanMarks(0, 1); });
    connect(acSetAllNotEmptyRoomClean, &QAction::triggered, this, [this] { SetCleanMarks(0, 2); });
    connect(acSetAllNeedClean, &QAction::triggered, this, [this] { SetCleanMarks(0, 3); });
    connect(acCancelAllClean, &QAction::triggered, this, [this] { SetCleanMarks(1, 1); });
    // The day's cleaning document of the rooms to be cleaned.
    acCleaning = addFormAction(QStringLiteral("acCleaning"));
    connect(acCleaning, &QAction::triggered, this, [] { TfChessCreateCleanings::CreateCleaning(); });
    connect(btCleaning, &QPushButton::clicked, acCleaning, &QAction::trigger);
    pmEvent = new QMenu(this);
    pmEvent->setObjectName(QStringLiteral("pmEvent"));
    miEdit = addFormAction(QStringLiteral("miEdit"));
    pmEvent->addAction(miEdit);
    pmEvent->setDefaultAction(miEdit);
    // The mode follows the state of the group, as it does for a double click on a bar: taNone when
    // no group is being built, otherwise taGroupFullEdit.
    connect(miEdit, &QAction::triggered, this,
            [this] { EditAccom(AccomState == taNone ? taNone : taGroupFullEdit, false); });
    acAddToGroup = addFormAction(QStringLiteral("acAddToGroup"));
    pmEvent->addAction(acAddToGroup);
    connect(acAddToGroup, &QAction::triggered, this, [this] { acAddToGroupExecute(); });
    miMove = addFormAction(QStringLiteral("miMove"));
    pmEvent->addAction(miMove);
    connect(miMove, &QAction::triggered, this, [this] { miMoveClick(); });
    pmEvent->addSeparator();
    miLabel = pmEvent->addMenu(QString());
    miLabel->setObjectName(QStringLiteral("miLabel"));
    miLabel->menuAction()->setObjectName(QStringLiteral("miLabel"));
    miLNone = addFormAction(QStringLiteral("miLNone"));
    miLCustom = addFormAction(QStringLiteral("miLCustom"));
    miLabel->addAction(miLNone);
    miLabel->addSeparator();
    miLabel->addSeparator();
    miLabel->addAction(miLCustom);
    connect(miLNone, &QAction::triggered, this, [this] { SetLabel(QVariant()); });
    pmEvent->addSeparator();
    miDelete = addFormAction(QStringLiteral("miDelete"));
    pmEvent->addAction(miDelete);
    connect(miDelete, &QAction::triggered, this, [this] { miDeleteClick(); });
    connect(miLCustom, &QAction::triggered, this, [this] {
        const QVariantMap* row = stayRow(LastCurrEvent);
        // The colour is copied out of the row before the dialog opens. The dialog runs its own
        // event loop, and a reading of the stays meanwhile would empty m_maps and leave the row
        // pointer dangling. A stay that is not loaded starts from white.
        const QVariant now = row ? row->value(QStringLiteral("LABEL_COLOR")) : QVariant();
        const QColor chosen =
            QColorDialog::getColor(isSet(now) ? TimeGridColorFromBgr(now.toLongLong()) : QColor(Qt::white), this);
        // A cancelled dialog returns an invalid colour, and the label stays as it was. The chosen
        // one is stored as a number with blue in the high byte and red in the low one.
        if (chosen.isValid())
            SetLabel(QVariant::fromValue<qlonglong>(TimeGridColorToBgr(chosen)));
    });
    // Escape goes through close(), so closeEvent still saves the scales and the navigator's size.
    connect(addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape)), &QAction::triggered, this,
            [this] { close(); });

    Scheduler->setItemImages(statusImages());
    Scheduler->setResourceImages(cleanImages());
    Scheduler->setGroupSeparator(3, TimeGridColorFromBgr(15117594));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    Scheduler->setFont(f);
    // These callbacks let the grid ask the form for texts, painting and consent to a change, so
    // the grid itself needs to know nothing of reservations.
    Scheduler->setDisplayText([this](const TimeGridItem& it) { return SchedulerGetEventDisplayText(it); });
    Scheduler->setHintText([this](const TimeGridItem& it) { return SchedulerGetEventHintText(it); });
    Scheduler->setItemPainter(
        [this](QPainter& p, const QRect& r, const TimeGridItem& it) { return paintBar(p, r, it); });
    Scheduler->setMoveVeto([this](TimeGridChange& c) { return SchedulerAfterDragEvent(c); });
    Scheduler->setResizeVeto([this](TimeGridChange& c) { return SchedulerAfterSizingEvent(c); });
    Scheduler->setWheelHandler([this](Qt::KeyboardModifiers m, int d) { return wheel(m, d); });
    connect(Scheduler, &TimeGrid::itemDoubleClicked, this, [this](std::int64_t stay) {
        // EditAccom is not given a stay, so the current one has to be set before the call.
        LastCurrEvent = stay;
        EditAccom(AccomState == taNone ? taNone : taGroupFullEdit, false);
    });
    // A room's header opens its card.
    connect(Scheduler, &TimeGrid::resourceHeaderDoubleClicked, this, [this](std::int64_t room) {
        LastCurrResource = room;
        TfROOM_INFO_VIEW card(this, room);
        // At the mouse, moved up so that its foot stays on the screen.
        QPoint at = QCursor::pos();
        // No screen is found when the point lies outside them all; the card then opens at the
        // mouse unadjusted.
        if (const QScreen* screen = QGuiApplication::screenAt(at)) {
            const QRect area = screen->availableGeometry();
            // With an area from 0 to 1039, a card 400 high and the mouse at 900, the top becomes
            // 639. A card 1200 high would give -161, and the outer max puts it at 0, so the title
            // stays reachable.
            at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - card.frameGeometry().height())));
        }
        card.move(at);
        card.exec();
    });
    connect(Scheduler, &TimeGrid::contextMenuRequested, this, [this](const TimeGridHit& hit, const QPoint& at) {
        // Outside a bar the stay is reset to 0, so that an action cannot work on the one clicked
        // before.
        LastCurrEvent = hit.kind == TimeGridHit::Item ? hit.itemId : 0;
        LastCurrResource = hit.resourceId;
        if (hit.kind == TimeGridHit::Item) {
            // popup() returns at once, so the menu has to be prepared before it is shown.
            SchedulerEventPopupMenuPopup();
            pmEvent->popup(at);
        }
        else if (hit.kind == TimeGridHit::ResourceHeader) {
            curr_res = hit.resourceId;
            // The check means "to be cleaned": image 0 sets it, while image 1 and the -1 of an
            // unknown state clear it. The state comes from the rooms already in the grid, without
            // a query.
            for (const TimeGridResource& r : Scheduler->resources())
                if (r.id == curr_res)
                    acSetClean->setChecked(r.imageIndex == 0);
            pmResHeader->popup(at);
        } else if (hit.kind == TimeGridHit::Cell) {
            // A new stay needs the right read into can_set_0 by FormCreate; the menu's other
            // entries do not depend on it.
            acAdd->setEnabled(can_set_0);
            pmContent->popup(at);
        }
    });
    // Scrolling or zooming can bring days into view that were not loaded; widenIfNeeded reads the
    // stays again just in that case.
    connect(Scheduler, &TimeGrid::layoutChanged, this, [this] { widenIfNeeded(); });
    // The choice of rooms does not depend on the months shown, so the stays alone are read.
    // Nothing is read before the form is visible and has rooms.
    connect(DataNavigator, &TimeGridNavigator::periodChanged, this, [this] {
        if (isVisible() && m_roomsOpen)
            ReloadEvents();
    });
    connect(DataNavigator, &TimeGridNavigator::dateClicked, this, [this](const QDate& d) { GoToDate(d); });
    // The months' title: a vertical gradient from 0xFFE0E0 to 0xFF8080 framed in 0xFF0000 (0x00BBGGRR).
    DataNavigator->setHeaderStyle(
        QStringLiteral("#qt_calendar_navigationbar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                       "stop:1 %2); border: 1px solid %3; }")
            .arg(TimeGridColorFromBgr(0xFFE0E0).name(), TimeGridColorFromBgr(0xFF8080).name(),
                 TimeGridColorFromBgr(0xFF0000).name()));
    DataNavigator->setDayFormat([](const QDate& d) {
        QTextCharFormat fmt;
        // The season's colour by the month; weekends in red.
        const int m = d.month();
        // December, January and February match none of the ranges and take the last colour.
        const std::int64_t season = m >= 3 && m <= 5    ? 9953687
                                    : m >= 6 && m <= 8  ? 9218299
                                    : m >= 9 && m <= 11 ? 9363935
                                                        : 14073777;
        fmt.setBackground(TimeGridColorFromBgr(season).lighter(150));
        // Qt counts the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
        if (d.dayOfWeek() >= 6)
            fmt.setForeground(TimeGridColorFromBgr(255));
        return fmt;
    });
    buildDeskActions();
}

int TfCHECKBOARD::ResPerPage() const
{
    return Scheduler->resourcesPerPage();
}

void TfCHECKBOARD::setResPerPage(int value)
{
    // Zero or a negative count is ignored, and the grid keeps the number of rooms it had.
    if (value > 0)
        Scheduler->setResourcesPerPage(value);
}

// Fills a list with one tick box per row. The select must return the id first and the name second:
// the id goes into Qt::UserRole, where BuildRoomsFilter picks it up for the ticked entries. An
// item created with the list as its parent is added to it and owned by it.
void TfCHECKBOARD::loadCheckList(QListWidget* list, const QString& sql)
{
    list->clear();
    TResults rows;
    SqlSelectRows(sql, {}, rows);
    for (const TParams& r : rows) {
        auto* item = new QListWidgetItem(r.value(1).toString(), list);
        item->setData(Qt::UserRole, r.value(0));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Prepares the form before it is shown. The tree gets its connection, catalogue, user and language
// first and is opened near the end, once its callback is in place. No board is read explicitly
// here; FormShow does that.
void TfCHECKBOARD::FormCreate()
{
    const GridFrameSources& src = MainGridFrameSources();
    frTree->Dialog = src.dlg;
    if (src.DB)
        frTree->setDataBase(src.DB);
    frTree->setDicName(QStringLiteral("DIC_ROOMS_FUND"));
    frTree->setisDebug(src.DebugMode);
    frTree->UserID = CurrentSession().UserID();
    frTree->LanguageID = InterfaceLanguage();
    frTree->setGenerator(QStringLiteral("GEN_DIC_ROOMS_FUND_GRP_ID"));
    TfTemplateEx::FormCreate();
    can_set_0 = HasHotelRight(QStringLiteral("CAN_SET_STATE_0"));
    openCardReaders();
    m_showNum = WsOptionInt(QStringLiteral("HT_SHOW_NUM")) != 0;
    m_showNotPayed = WsOptionInt(QStringLiteral("SHOW_ON_RESERV_NOT_PAYED")) != 0;
    // The option is worded as a refusal, so its value 0 turns the gradient on.
    m_gradient = WsOptionInt(QStringLiteral("DONT_USE_GRADIENT")) == 0;
    m_notPayed = message(QStringLiteral("notpayed"));
    // A caption the button already has is kept; the message fills in an empty one.
    rbByName->setText(rbByName->text().isEmpty() ? message(QStringLiteral("byName")) : rbByName->text());
    rbByCateg->setText(rbByCateg->text().isEmpty() ? message(QStringLiteral("byCateg")) : rbByCateg->text());
    loadCheckList(clbCateg_NTR, QStringLiteral("select ID, NAME from Z$DIC_ROOM_CAT_S(0)"));
    loadCheckList(clbRoomFeat_NTR, QStringLiteral("select ID, NAME from Z$DIC_ROOM_FEAT_S(0)"));
    ApplyOptionScales();
    TResults labelRows;
    SqlSelectRows(QStringLiteral("select LABEL from CFG_HT_LABELS"), {}, labelRows);
    labels.clear();
    for (const TParams& r : labelRows)
        labels << r.value(0).toLongLong();
    BuildLabelMenu();
    if (WsOptionInt(QStringLiteral("HT_DEF_SORT_ROOMS")) == 1)
        rbByCateg->setChecked(true);
    {
        // Filling the combo boxes would emit currentIndexChanged, which reads the board. The
        // blockers last until the end of this block and then let the signals through again.
        QSignalBlocker blockOrg(edORG_ID);
        QSignalBlocker blockType(cbSearchType);
        cbSearchType->clear();
        cbSearchType->addItem(message(QStringLiteral("htsearchclient")));
        cbSearchType->addItem(message(QStringLiteral("htsearchcarnumber")));
        edORG_ID->clear();
        // The blank first entry carries a null id, which reads as 0 and so means no organisation
        // in the stays filter.
        edORG_ID->addItem(QString(), QVariant());
        TResults orgs;
        SqlSelectRows(QStringLiteral("select ID, NAME from DIC_ORG order by NAME, ID"), {}, orgs);
        for (const TParams& r : orgs)
            edORG_ID->addItem(r.value(1).toString(), r.value(0));
    }
    // The stay filters' defaults by the user's rights, then as he left them.
    cbNotShowOusert->setChecked(!HasHotelRight(QStringLiteral("CAN_SHOW_OUTSER_DEF")));
    // Hiding a box takes away the choice but not its effect: BuildEventsFilter reads its state
    // whether it is visible or not.
    cbNotShowOusert->setVisible(HasHotelRight(QStringLiteral("CAN_SHOW_FILTER_CONTROL")));
    cbNotShowCanceled->setVisible(HasHotelRight(QStringLiteral("CAN_SHOW_FILTER_CANCELED")));
    LoadViewFilter();
    frTree->OnGetGrpFilter = [this](QObject*, dataset::Query& q, QString& result, bool& allowOwn) {
        frTreeGetGrpFilter(q, result, allowOwn);
    };
    // The tree only chooses the folder.
    for (QAction* a : {frTree->acAdd, frTree->acEdit, frTree->acDel, frTree->acAddSubNode, frTree->acAddDynNode,
                       frTree->acAddDynSubNode})
        if (a) {
            a->setEnabled(false);
            a->setVisible(false);
        }
    frTree->Editor = nullptr;
    frTree->FilterEditor = nullptr;
    frTree->setToolBarVisible(false);
    frTree->Open();
    Scheduler->goToDate(QDate::currentDate().addDays(1));
    acTodayExecute();
    THotelControlHelper::InitHelper();
    // Reads what SaveScales writes at closing.
    LoadScales();
}

void TfCHECKBOARD::FormShow()
{
    TfTemplateEx::FormShow();
    // A user without an employee gets no board: a missing id converts to 0, and the form closes
    // before any room is read.
    if (CurrentSession().EmployeeID().toLongLong() <= 0) {
        close();
        return;
    }
    // The tree's events are connected here, after FormCreate has opened the tree, so that opening
    // does not read the board as well. From now on a change of folder or a reopened tree does.
    frTree->treeOnChange = [this](QObject*, QTreeWidgetItem*) { ReloadBoard(); };
    frTree->AfterOpen = [this](dataset::Query&) { ReloadBoard(); };
    ReloadBoard();
    // The question first, so that the notices show what it leaves.
    AskAnnulReservations();
    ShowUncleanedRooms();
    ShowReservationsToAnnul();
    ShowBoardMessages();
    // globalOptions may be unset, and calling an empty function would throw. The empty map then
    // gives 0 for the option and there is no polling.
    const QVariantMap global =
        MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
    const bool poll = global.value(QStringLiteral("USE_TRAVEL_LINE")).toInt() == 1 &&
                      WsOption(QStringLiteral("TL_SHOW_MESSAGES")).toInt() == 1;
    // The form can be shown more than once, so a timer left running from an earlier showing is
    // stopped when the options no longer ask for it.
    if (poll)
        tCheckboardMessages->start();
    else
        tCheckboardMessages->stop();
}

void TfCHECKBOARD::closeEvent(QCloseEvent* event)
{
    // The base layout is written after a change in design mode; the navigator's size and
    // the scales at every close.
    SaveScales();
    saveNavigatorSize();
    TfTemplateEx::closeEvent(event);
}

// The folder the tree stands on, or 0 when its query is closed or has no rows. BuildRoomsFilter
// takes 0 as no folder and adds no stored parameters.
std::int64_t TfCHECKBOARD::folderId() const
{
    dataset::Query* q = frTree->qr();
    if (!q || !q->isActive() || q->isEmpty())
        return 0;
    return q->value(QStringLiteral("ID")).toLongLong();
}

QString TfCHECKBOARD::BuildRoomsSelect() const
{
    // Unqualified, the name would find this method and hide the function of the same name, hence
    // the namespace.
    return tarvik::BuildRoomsSelect(rbByCateg->isChecked());
}

QString TfCHECKBOARD::BuildRoomsFilter() const
{
    ChessRoomFilter f;
    f.floors = mFloorFilter_NTR->toPlainText();
    f.rooms = mRooms_NTR->toPlainText();
    // Collects the ids that loadCheckList stored, for the ticked entries alone. No tick gives an
    // empty list and so no condition.
    auto checked = [](QListWidget* list) {
        QList<std::int64_t> ids;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ids << list->item(i)->data(Qt::UserRole).toLongLong();
        return ids;
    };
    f.categories = checked(clbCateg_NTR);
    f.features = checked(clbRoomFeat_NTR);
    f.freeOnly = chbFreeFilter->isChecked();
    f.freeFrom = edDateFromFilter->text();
    f.freeTo = edDateToFilter->text();
    QString text = tarvik::BuildRoomsFilter(f);
    // A folder's stored parameters narrow the rooms further.
    const std::int64_t folder = folderId();
    const QString own = folder > 0 ? frTree->GetGrpIdFilter(QVariant::fromValue<qlonglong>(folder)).trimmed() : QString();
    // The joining word is added just when both parts have text; the filter must not begin with
    // "and".
    if (!own.isEmpty())
        text = text.isEmpty() ? own : text + QStringLiteral(" and ") + own;
    return text;
}

// Besides building the text it records the widened period in DateFrom and DateTo, which
// widenIfNeeded takes as the period already loaded. Call it only to read the stays at once:
// otherwise days would count as loaded that are not.
QString TfCHECKBOARD::BuildEventsFilter()
{
    const ChessPeriod p = WidenedPeriod(Scheduler->firstVisibleDate(), Scheduler->lastVisibleDate(),
                                        DataNavigator->firstShownDate(), DataNavigator->lastShownDate());
    DateFrom = p.from;
    DateTo = p.to;
    return tarvik::BuildEventsFilter(p, cbNotShowOusert->isChecked(), cbNotShowCanceled->isChecked(),
                                     edORG_ID->currentData().toLongLong());
}

void TfCHECKBOARD::ReloadBoard()
{
    // Filling the grid can raise events that lead back here; a second reading inside the first is
    // refused. widenIfNeeded tests the same flag.
    if (m_reloading)
        return;
    m_reloading = true;
    Scheduler->beginUpdate();
    try {
        // The values follow the order of the parameters in the select: the folder, then the filter
        // text.
        auto rooms = SqlOpenQuery(BuildRoomsSelect(), {id(folderId()), BuildRoomsFilter()});
        rooms->fetchAll();
        QVector<TimeGridResource> resources;
        const int fId = rooms->fieldIndex(QStringLiteral("ID"));
        const int fName = rooms->fieldIndex(QStringLiteral("NAME"));
        const int fColor = rooms->fieldIndex(QStringLiteral("COLOR"));
        const int fClean = rooms->fieldIndex(QStringLiteral("IS_CLEAN"));
        for (int r = 0; r < rooms->rowCount(); ++r) {
            TimeGridResource res;
            res.id = rooms->cellValue(r, fId).toLongLong();
            res.name = rooms->cellValue(r, fName).toString();
            const QVariant colour = rooms->cellValue(r, fColor);
            if (isSet(colour))
                res.color = TimeGridColorFromBgr(colour.toLongLong());
            const QVariant clean = rooms->cellValue(r, fClean);
            // Three outcomes: a null gives -1, no known state; 1 gives the clean image; any other
            // number gives image 0, to be cleaned.
            res.imageIndex = isSet(clean) ? (clean.toInt() == 1 ? 1 : 0) : -1;
            resources << res;
        }
        Scheduler->setResources(resources);
        m_roomsOpen = !resources.isEmpty();
        if (m_roomsOpen) {
            ReloadEvents();
        } else {
            // Without rooms the stays are dropped too, so stayRow cannot return one that the board
            // no longer shows.
            m_rows.clear();
            m_maps.clear();
            Scheduler->setItems({});
        }
    } catch (...) {
        // Both states are undone before the error goes on. Otherwise the grid would stay in its
        // update, and with m_reloading still set later calls would return at the top without
        // reading.
        Scheduler->endUpdate();
        m_reloading = false;
        throw;
    }
    Scheduler->endUpdate();
    m_reloading = false;
    // Runs after m_reloading is cleared, because going to a date may show days not yet loaded, and
    // widenIfNeeded does nothing while the flag is set.
    if (m_roomsOpen && !m_rows.isEmpty() && chbFreeFilter->isChecked()) {
        const QDateTime from = QDateTime::fromString(edDateFromFilter->text(), QStringLiteral("dd.MM.yyyy"));
        const QDateTime to = QDateTime::fromString(edDateToFilter->text(), QStringLiteral("dd.MM.yyyy"));
        // A start from today on is shown itself. Otherwise an end already past is shown, and in
        // the remaining cases today: a period from five days ago to three days ahead opens at
        // today, one from twenty to ten days ago at its end.
        const QDate today = QDate::currentDate();
        if (from.isValid() && from.date() >= today)
            GoToDate(from.date());
        else if (to.isValid() && to.date() < today)
            GoToDate(to.date());
        else
            GoToDate(today);
    }
}

// Reads the stays of the widened period and replaces the grid's bars and the kept rows. The rooms
// are left alone, so this serves both as the second half of ReloadBoard and by itself when the
// view moves.
void TfCHECKBOARD::ReloadEvents()
{
    Scheduler->beginUpdate();
    try {
        // Read straight from the statement: the rows go to the grid and nowhere else.
        auto tr = CreateMainReadTransaction();
        tr->start();
        fbsql::Statement st(*mainConnection(), *tr, QStringLiteral("select * from Z$HT_CHESS_S(:filter_)"));
        st.bindAll({BuildEventsFilter()});
        st.execute();
        // m_columns and m_rows belong together: stayRow pairs names and values by position.
        m_columns.clear();
        for (int c = 0; c < st.columnCount(); ++c)
            m_columns << st.column(c).alias;
        // The positions are looked up once for all rows. These columns must be present, since a
        // missing one gives -1, which row.at() does not accept.
        const int cId = m_columns.indexOf(QStringLiteral("ID"));
        const int cRoom = m_columns.indexOf(QStringLiteral("ROOM_ID"));
        const int cStart = m_columns.indexOf(QStringLiteral("TIME_START"));
        const int cStop = m_columns.indexOf(QStringLiteral("TIME_STOP"));
        const int cCaption = m_columns.indexOf(QStringLiteral("CAPTION"));
        const int cStatus = m_columns.indexOf(QStringLiteral("STATUS"));
        const int cGroup = m_columns.indexOf(QStringLiteral("IS_GROUP"));
        const int cLabel = m_columns.indexOf(QStringLiteral("LABEL_COLOR"));
        // What is left to pay on the stay's line: only those with a rest, or only those without.
        const int cRest = m_columns.indexOf(QStringLiteral("NOT_PAYED_SUM"));
        const bool onlyUnpaid = cbNotShowPayed->isChecked();
        const bool onlyPaid = cbNotShowNotPayed->isChecked();
        // Pointers handed out by stayRow are invalid from here on.
        m_rows.clear();
        m_maps.clear();
        QVector<TimeGridItem> items;
        const int n = static_cast<int>(m_columns.size());
        while (st.fetch()) {
            QVariantList row;
            row.reserve(n);
            for (int c = 0; c < n; ++c)
                row << st.value(c);
            // A null rest converts to 0 and counts as paid. A rest of 150 is skipped under
            // onlyPaid, a rest of 0 under onlyUnpaid. Skipped rows do not reach m_rows either, so
            // stayRow returns null for them. Without the NOT_PAYED_SUM column the filter has no
            // effect.
            if ((onlyUnpaid || onlyPaid) && cRest >= 0) {
                const bool rest = row.at(cRest).toDouble() > 0.0;
                if ((onlyUnpaid && !rest) || (onlyPaid && rest))
                    continue;
            }
            TimeGridItem it;
            it.id = row.at(cId).toLongLong();
            it.resourceId = row.at(cRoom).toLongLong();
            it.start = row.at(cStart).toDateTime();
            it.stop = row.at(cStop).toDateTime();
            it.caption = row.at(cCaption).toString();
            it.status = row.at(cStatus).toInt();
            it.images = ChessBarImages(row.at(cStatus), row.at(cGroup));
            if (isSet(row.at(cLabel)))
                it.color = TimeGridColorFromBgr(row.at(cLabel).toLongLong());
            m_rows.insert(it.id, row);
            items << it;
        }
        Scheduler->setItems(items);
        // Stays of a group being built are not committed, so this select in its own transaction
        // cannot return them; they are put in after the loaded ones.
        putGroupStays();
    } catch (...) {
        // Ends this method's own update; ReloadBoard, when it is the caller, catches the error
        // again and ends its outer one.
        Scheduler->endUpdate();
        throw;
    }
    Scheduler->endUpdate();
}

void TfCHECKBOARD::widenIfNeeded()
{
    // Without rooms there is nothing to load, during a reading the stays are being fetched anyway,
    // and an invalid DateFrom means none were read yet.
    if (!m_roomsOpen || m_reloading || !DateFrom.isValid())
        return;
    const QDate from = DateFrom.date();
    const QDate to = DateTo.date();
    // With 1 to 31 May in view, 1 April to 30 June is held: going back to 1 April reads nothing,
    // 31 March does. BuildEventsFilter moves both dates before the grid is filled, so a layout
    // change raised by the filling finds the view covered and does not start another reading.
    if (Scheduler->firstVisibleDate() < from || Scheduler->lastVisibleDate() > to ||
        DataNavigator->firstShownDate() < from || DataNavigator->lastShownDate() > to)
        ReloadEvents();
}

// Returns a stay's columns by name, or null when the stay is not among those loaded. The map is
// built at the first request and kept in m_maps, which spares building one for each bar. The
// pointer leads into that cache, so it must not be kept across a reading of the stays.
const QVariantMap* TfCHECKBOARD::stayRow(std::int64_t stay) const
{
    auto cached = m_maps.find(stay);
    if (cached != m_maps.end())
        return &*cached;
    const auto it = m_rows.constFind(stay);
    if (it == m_rows.cend())
        return nullptr;
    QVariantMap row;
    // Both bounds are tested, so a row shorter than the column list gives a smaller map and no
    // access past its end.
    for (int c = 0; c < m_columns.size() && c < it->size(); ++c)
        row.insert(m_columns[c], it->at(c));
    return &*m_maps.insert(stay, row);
}

void RegisterChessboardForms()
{
    // The form is created on demand, once per call, with the given widget as its owner.
    RegisterTableForm(QStringLiteral("CHECKBOARD"), [](QWidget* o) { return new TfCHECKBOARD(o); });
}

} // namespace tarvik
