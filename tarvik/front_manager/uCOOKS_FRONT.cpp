/*
 * Runs the kitchen screen, where a cook picks a view, subdivisions and orders and sees the
 * matching dish lines in a grid. The picks are shown as pressed buttons and also stored in the
 * database under the workstation's ID, so a button's state and its stored row have to change
 * together. FormCreate sets up the grid and the poll interval. FormShow then loads subdivisions
 * and statuses and makes the first refresh. Changes of view, status or subdivision go through
 * RefreshPanels, which has LoadChecks rebuild and store the order selection before RefreshGrid
 * reopens the query. The grid reads in a transaction owned by the screen, which is replaced at
 * every reopening.
 */
#include "tarvik/front_manager/uCOOKS_FRONT.h"
#include "tarvik/front_manager/uCOOKS_FRONT_guard.h"

#include "common/dataset/query.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/core/sounds.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_touch_widgets.h"
#include "tarvik/front_manager/uFRONT_TOP_STOP_LIST_EDITOR.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace tarvik {

namespace {

// The sink used while no other is installed.
class TProgramSoundSink : public TCookSoundSink {
public:
    void Play(const QString& name) override { PlayWaveResource(name); }
};

// Holds the installed sink, null when there is none. As a static inside a function it is
// initialised at the first call, whatever the order in which other files' statics are built.
TCookSoundSink*& soundSink()
{
    static TCookSoundSink* sink = nullptr;
    return sink;
}

// Converts to qlonglong first, because std::int64_t is a plain long on some platforms and QVariant
// would then hold another type. Keys bound through here have the same type everywhere.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// A session without an employee gives an empty variant rather than 0, so the name lookup in
// FormShow is not made for an employee numbered 0.
QVariant sessionEmployee()
{
    const QVariant e = CurrentSession().EmployeeID();
    return e.isValid() && !e.isNull() ? id(e.toLongLong()) : QVariant();
}

// The fallback is used when no dialogs are installed, when the text is empty, and when the lookup
// gives back the key itself. With the key "cooktitle", a result of "cooktitle" thus turns into
// "Kitchen".
QString msg(const char* key, const char* fallback)
{
    TUDBDialogs* d = MainDialogs();
    const QString text = d ? d->GetMessage(QString::fromLatin1(key)) : QString();
    return text.isEmpty() || text == QString::fromLatin1(key) ? QString::fromUtf8(fallback) : text;
}

// Checkable, since the pressed state is what viewDown later reads to tell which view is on.
kitchen_badges::TsSpeedButton* viewButton(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = new kitchen_badges::TsSpeedButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->SetCaption(caption);
    b->setCheckable(true);
    b->setMinimumSize(150, 60);
    QFont f = b->font();
    f.setPixelSize(16);
    b->setFont(f);
    return b;
}

QPushButton* commandButton(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(60);
    QFont f = b->font();
    f.setPixelSize(16);
    b->setFont(f);
    // Without focus of its own, a clicked command button leaves the keyboard focus where it was,
    // for instance in the grid.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// The sink is not owned: it must live until another one is set. Null brings back the program's own
// sounds.
void SetCookSoundSink(TCookSoundSink* sink)
{
    soundSink() = sink;
}

TCookSoundSink& CookSoundSink()
{
    static TProgramSoundSink program;
    return soundSink() ? *soundSink() : program;
}

QString TSearchEntityList::NameOf(const QVariant& v) const
{
    // An empty value would convert to 0 and could match an entry whose key is 0, so it is turned
    // away first. An unknown key gives an empty name as well.
    if (!v.isValid() || v.isNull())
        return {};
    for (const auto& [key, name] : *this)
        if (key == v.toLongLong())
            return name;
    return {};
}

bool TSearchEntityList::Contains(std::int64_t v) const
{
    for (const auto& e : *this)
        if (e.first == v)
            return true;
    return false;
}

// Answers only for a list of exactly two entries that holds v, where "the other one" is
// unambiguous. With the keys 3 and 7, v = 3 sets other to 7. When the result is false, other is
// left as it was.
bool TSearchEntityList::FindAnotherID(std::int64_t v, std::int64_t& other) const
{
    if (size() != 2 || !Contains(v))
        return false;
    other = at(0).first == v ? at(1).first : at(0).first;
    return true;
}

// The position comes as top, left, while setGeometry takes left, top. Callers have to keep to the
// order of the signature.
TIDSpeedButton::TIDSpeedButton(QWidget* owner, const QString& caption, std::int64_t entityId, int top, int left,
                               int width, int height)
    : kitchen_badges::TsSpeedButton(owner), EntityID(entityId)
{
    SetCaption(caption);
    setCheckable(true);
    QFont f = font();
    f.setPixelSize(16);
    setFont(f);
    setGeometry(left, top, width, height);
}

// Both IDs are kept as variants, just as the query returned them, so a null stays null when
// LoadChecks and CheckBtClick bind them again.
TOrderButton::TOrderButton(QWidget* owner, const QVariant& checkId, const QVariant& orderId, int top, int left,
                           int width, int height)
    : kitchen_badges::TsSpeedButton(owner), CheckID(checkId), OrderID(orderId)
{
    setCheckable(true);
    QFont f = font();
    f.setPixelSize(16);
    setFont(f);
    setGeometry(left, top, width, height);
}

void TOrderButton::ShowCheckCaption(const QString& number, const QString& waiter)
{
    Number = number;
    Waiter = waiter;
    // The glyph: the number large, the waiter small below it, on a transparent bitmap.
    const int w = width() - 10;
    // A button 115 wide and 55 high gets a glyph of 105 x 42: 55 - 12.5 is 42.5, and nearbyint
    // rounds a half to the even number in the default rounding mode. The number takes the top 24
    // pixels, and the waiter's name has the 17 left from 25 down.
    const int h = static_cast<int>(std::nearbyint(height() - 12.5));
    // A pixmap without width or height cannot be painted on, so a very small button still gets one
    // pixel each way.
    QPixmap glyph(std::max(1, w), std::max(1, h));
    glyph.fill(Qt::transparent);
    QPainter p(&glyph);
    QFont f = font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, w, 24), Qt::AlignLeft | Qt::AlignVCenter, number);
    f.setPixelSize(10);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 25, w, std::max(0, h - 25)), Qt::AlignLeft | Qt::AlignTop, waiter);
    // Painting has to end before the pixmap is handed to the icon, as the painter is still open on
    // it until then.
    p.end();
    setIcon(QIcon(glyph));
    setIconSize(glyph.size());
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

// Tag is the status this button stands for; RefreshPanels takes it as the new filter. The other
// three IDs are just carried along for whoever handles the click.
TStatusBitBtn::TStatusBitBtn(std::int64_t statusId, const QString& name, QWidget* parent, int height, int width,
                             int top, int left, std::int64_t checkDtId, std::int64_t orderId, std::int64_t orderDtId)
    : QPushButton(name, parent), Tag(statusId), CheckDtId(checkDtId), OrderID(orderId), OrderDtId(orderDtId)
{
    QFont f = font();
    f.setPixelSize(24);
    setFont(f);
    setGeometry(left, top, width, height);
    setObjectName(QStringLiteral("status%1").arg(statusId));
    // The status's name is a record's value.
    setProperty("carriesData", true);
}

TfCOOKS_FRONT::TfCOOKS_FRONT(QWidget* owner) : TfTemplFrontEx(owner)
{
    setObjectName(QStringLiteral("fCOOKS_FRONT"));
    buildControls();
}

// Members are destroyed before the QWidget base deletes its children, so m_gridTr would be gone
// while the grid still pointed at it. Deleting the child here also takes it off the parent's list,
// so Qt does not delete it again.
TfCOOKS_FRONT::~TfCOOKS_FRONT()
{
    // The grid reads in a transaction of the screen: it goes first.
    delete frOrders;
    frOrders = nullptr;
}

// Called from the constructor, so the widgets exist before FormCreate and FormShow use them. Texts
// are fetched through msg at this moment, and a later change of language does not reach them here.
void TfCOOKS_FRONT::buildControls()
{
    setWindowTitle(msg("cooktitle", "Kitchen"));
    resize(1024, 700);
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lEmployee = new QLabel(msg("cookemployee", "Cook"), this);
    lEmployee->setObjectName(QStringLiteral("lEmployee"));
    lCurrentEmplolyee_NTR = new QLabel(this);
    lCurrentEmplolyee_NTR->setObjectName(QStringLiteral("lCurrentEmplolyee_NTR"));
    lCurrentTime_NTR = new QLabel(this);
    lCurrentTime_NTR->setObjectName(QStringLiteral("lCurrentTime_NTR"));
    for (QLabel* l : {lEmployee, lCurrentEmplolyee_NTR, lCurrentTime_NTR}) {
        QFont f = l->font();
        f.setPixelSize(20);
        l->setFont(f);
    }
    top->addWidget(lEmployee);
    top->addWidget(lCurrentEmplolyee_NTR, 1);
    top->addWidget(lCurrentTime_NTR);
    root->addLayout(top);

    auto* views = new QHBoxLayout;
    btnShowActive = viewButton(this, "btnShowActive", msg("cookshowactive", "Show active"));
    btnShowRefused = viewButton(this, "btnShowRefused", msg("cookshowrefused", "Show refused"));
    btnShowPrepared = viewButton(this, "btnShowPrepared", msg("status", "Status"));
    btnShowPreparedRefused = viewButton(this, "btnShowPreparedRefused", msg("andrefused", "Refused and"));
    btnShowClosed = viewButton(this, "btnShowClosed", msg("cookshowclosed", "Show closed"));
    m_views = new QButtonGroup(this);
    // With an exclusive group, pressing one view releases the others, so showRefused, showClosed
    // and RefreshPanels can read the view from the buttons without a separate field.
    m_views->setExclusive(true);
    for (kitchen_badges::TsSpeedButton* b :
         {btnShowActive, btnShowRefused, btnShowPrepared, btnShowPreparedRefused, btnShowClosed}) {
        m_views->addButton(b);
        views->addWidget(b);
        // Connected to clicked and not to toggled: setChecked from code starts no refresh, while a
        // click on the view that is already down does. That is how a cook gets back to the status
        // choice in the same view.
        connect(b, &QToolButton::clicked, this, [this, b] { RefreshPanels(b); });
    }
    btnShowActive->setChecked(true);
    root->addLayout(views);

    auto* middle = new QHBoxLayout;
    // Builds one column of scroll button, panel, scroll button, and stores the new widgets in the
    // member pointers passed by reference. It is used for the subdivisions and the orders alike.
    auto panelColumn = [&](QWidget*& panel, const char* name, QPushButton*& up, const char* upName, QPushButton*& down,
                           const char* downName) {
        auto* column = new QVBoxLayout;
        up = commandButton(this, upName, QStringLiteral("▲"));
        panel = new QWidget(this);
        panel->setObjectName(QString::fromLatin1(name));
        // 121 x 479 where the screen has room; on a low screen the panel gives up height
        // (its buttons scroll) so that the window fits.
        panel->setFixedWidth(121);
        panel->setMinimumHeight(240);
        panel->setMaximumHeight(479);
        panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        panel->setAutoFillBackground(true);
        down = commandButton(this, downName, QStringLiteral("▼"));
        column->addWidget(up);
        column->addWidget(panel);
        column->addWidget(down);
        column->addStretch(1);
        middle->addLayout(column);
    };
    panelColumn(pSubdivs, "pSubdivs", sbtSubdivUp, "sbtSubdivUp", sbtSubdivDown, "sbtSubdivDown");
    panelColumn(pChecks, "pChecks", sbtCheckUp, "sbtCheckUp", sbtCheckDown, "sbtCheckDown");
    // A scroll can reach the end of the panel, so the state of both arrows is worked out anew
    // after it. The other three arrow handlers follow the same pattern.
    connect(sbtSubdivUp, &QPushButton::clicked, this, [this] {
        ScrollPanelUp(pSubdivs);
        RefreshSubdivsScrollButtons();
    });
    connect(sbtSubdivDown, &QPushButton::clicked, this, [this] {
        ScrollPanelDown(pSubdivs);
        RefreshSubdivsScrollButtons();
    });
    connect(sbtCheckUp, &QPushButton::clicked, this, [this] {
        ScrollPanelUp(pChecks);
        RefreshChecksScrollButtons();
    });
    connect(sbtCheckDown, &QPushButton::clicked, this, [this] {
        ScrollPanelDown(pChecks);
        RefreshChecksScrollButtons();
    });

    frOrders = new uGeoGrid::TfrGrid(this);
    frOrders->setObjectName(QStringLiteral("frOrders"));
    middle->addWidget(frOrders, 1);
    auto* rows = new QVBoxLayout;
    sbtOrderUp = commandButton(this, "sbtOrderUp", QStringLiteral("▲"));
    sbtOrderDown = commandButton(this, "sbtOrderDown", QStringLiteral("▼"));
    rows->addWidget(sbtOrderUp);
    rows->addStretch(1);
    rows->addWidget(sbtOrderDown);
    middle->addLayout(rows);
    connect(sbtOrderUp, &QPushButton::clicked, this, [this] { moveRow(-1); });
    connect(sbtOrderDown, &QPushButton::clicked, this, [this] { moveRow(1); });
    root->addLayout(middle, 1);

    auto* bottom = new QHBoxLayout;
    sbtRefresh = commandButton(this, "sbtRefresh", msg("cookrefresh", "Refresh"));
    sbtDoneAll = commandButton(this, "sbtDoneAll", msg("cookdoneall", "Done all"));
    btEditStartStopList = commandButton(this, "btEditStartStopList", msg("cooktopstop", "Top/stop"));
    sbtBackOffice = commandButton(this, "sbtBackOffice", msg("cookbackoffice", "Back office"));
    sbtClose = commandButton(this, "sbtClose", msg("cookclose", "Close"));
    for (QPushButton* b : {sbtRefresh, sbtDoneAll, btEditStartStopList, sbtBackOffice, sbtClose})
        bottom->addWidget(b);
    root->addLayout(bottom);
    acEditTopStopList = new QAction(this);
    acEditTopStopList->setObjectName(QStringLiteral("acEditTopStopList"));
    acBackOffice = new QAction(this);
    acBackOffice->setObjectName(QStringLiteral("acBackOffice"));
    connect(acEditTopStopList, &QAction::triggered, this, [this] { acEditTopStopListExecute(); });
    connect(acBackOffice, &QAction::triggered, this, [this] { acBackOfficeExecute(); });
    connect(btEditStartStopList, &QPushButton::clicked, acEditTopStopList, &QAction::trigger);
    // The button is not tied to the action as its default action, so visibility and enabling are
    // copied by hand whenever the action changes.
    connect(acEditTopStopList, &QAction::changed, this, [this] {
        btEditStartStopList->setVisible(acEditTopStopList->isVisible());
        btEditStartStopList->setEnabled(acEditTopStopList->isEnabled());
    });
    connect(sbtBackOffice, &QPushButton::clicked, acBackOffice, &QAction::trigger);
    connect(sbtClose, &QPushButton::clicked, this, [this] { acCloseExecute(); });
    connect(sbtRefresh, &QPushButton::clicked, this, [this] { sbtRefreshClick(); });
    connect(sbtDoneAll, &QPushButton::clicked, this, [this] { sbtDoneAllClick(sbtDoneAll); });

    // As a Qt::Popup this is a window of its own that closes when the user clicks outside it.
    // RefreshPanels hides it when a status is chosen.
    fwpStatusFilter = new QWidget(this, Qt::Popup);
    fwpStatusFilter->setObjectName(QStringLiteral("fwpStatusFilter"));
    fwpStatusFilter->setFixedWidth(255);

    // Created stopped. FormCreate gives it the interval and FormShow starts it.
    tmrCheckNewOrders = new QTimer(this);
    tmrCheckNewOrders->setObjectName(QStringLiteral("tmrCheckNewOrders"));
    connect(tmrCheckNewOrders, &QTimer::timeout, this, [this] { tmrCheckNewOrdersTimer(tmrCheckNewOrders); });
    tmrCurrentTime = new QTimer(this);
    tmrCurrentTime->setInterval(1000);
    connect(tmrCurrentTime, &QTimer::timeout, this,
            [this] { lCurrentTime_NTR->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat)); });
}

void TfCOOKS_FRONT::FormCreate()
{
    TfTemplFrontEx::FormCreate();
    FAlwaysRefresh = WsOptionInt(QStringLiteral("COOK_SHOW_NEW_ORDERS")) != 0;
    // An interval of 0 leaves the poll off, as a timer without an interval never fires.
    const int seconds = WsOptionInt(QStringLiteral("COOK_REFRESH_TIMEOUT"));
    // The option is in seconds and the timer in milliseconds, so 30 becomes 30000. A negative
    // setting counts as 0.
    tmrCheckNewOrders->setInterval(std::max(0, seconds) * 1000);
    setUpGrid();
}

void TfCOOKS_FRONT::setUpGrid()
{
    frOrders->setCaptionVisible(false);
    frOrders->setToolBarVisible(false);
    frOrders->setCanFilter(false);
    // The shortcuts go as well as the visibility, so that no key of the grid can add, copy, edit
    // or delete lines from the kitchen.
    for (QAction* a : {frOrders->acAdd, frOrders->acCopy, frOrders->acEdit, frOrders->acDel})
        if (a) {
            a->setShortcut(QKeySequence());
            a->setVisible(false);
            a->setEnabled(false);
        }
    if (TUDBGrid* g = frOrders->GridDB())
        g->setSelectionMode(QAbstractItemView::SingleSelection);
    // The statement is kept in the database, under this form's and grid's names. The parameters
    // bound in BeforeOpen must match the names used in that stored text.
    if (frOrders->qr())
        frOrders->qr()->setSql(
            SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = "
                                        "'fCOOKS_FRONT' and QUERY_NAME = 'frOrders' and SQL_TYPE = 1"))
                .toString());
    // Runs at every opening, so the query follows the buttons as they are at that moment. An empty
    // FSelectedStatus is bound as null, which is the state of the plain views.
    frOrders->BeforeOpen = [this](dataset::Query& q) {
        q.setParam(QStringLiteral("WS_ID"), id(CurrentSession().WSID()));
        q.setParam(QStringLiteral("USER_ID"), id(CurrentSession().UserID()));
        q.setParam(QStringLiteral("SHOW_REFUSED"), showRefused());
        q.setParam(QStringLiteral("SHOW_CLOSED"), showClosed());
        q.setParam(QStringLiteral("COOK_STATUS_ID"), FSelectedStatus);
    };
    frOrders->AfterOpen = [this](dataset::Query& q) {
        // All rows are fetched at once, because moveRow, rowValue and the search in reopenGrid
        // take rowCount as the full number of lines.
        q.fetchAll();
        TUDBGrid* g = frOrders->GridDB();
        showOnlyFields(
            g, q, {{"GOOD_NAME", "Goods", 22}, {"CNT", "Count", 7}, {"STATUS", "Status", 14}, {"STOP", "Stop", 8}});
        // The titles in the session's language, unless the grid keeps titles of its own.
        const struct {
            const char *field, *key, *fallback;
        } titles[] = {{"GOOD_NAME", "cookcolgoods", "Goods"},
                      {"CNT", "cookcolcount", "Count"},
                      {"STATUS", "cookcolstatus", "Status"},
                      {"STOP", "cookcolstop", "Stop"}};
        // A title is translated only while it still equals the English default. A heading that was
        // changed to something else is left alone.
        for (const auto& t : titles) {
            FieldDisplay& d = g->fieldDisplay(QString::fromLatin1(t.field));
            if (d.displayLabel == QLatin1String(t.fallback))
                d.displayLabel = msg(t.key, t.fallback);
        }
    };
    frOrders->GridOnDrawColumnCell = [this](QStyleOptionViewItem& o, const QModelIndex& index) { drawCell(o, index); };
    if (TUDBGrid* g = frOrders->GridDB())
        connect(g, &QAbstractItemView::clicked, this,
                [this, g](const QModelIndex& index) { frOrdersGridCellClick(g->fieldNameOfColumn(index.column())); });
}

// Resets what belongs to one showing of the screen, then loads in a fixed order: the subdivisions
// store their selection and the statuses fill the lists that the captions use, and both are needed
// by the RefreshPanels that follows.
void TfCOOKS_FRONT::FormShow()
{
    TfTemplFrontEx::FormShow();
    lCurrentEmplolyee_NTR->setText(
        SqlExecValue(QStringLiteral("select CODE_NAME from DIC_EMPLOYEE where ID = :ID"), {sessionEmployee()})
            .toString());
    const bool stopList = HasFrontRight(QStringLiteral("CAN_CHANGE_START_STOP_LIST"));
    acEditTopStopList->setVisible(stopList);
    acEditTopStopList->setEnabled(stopList);
    // The action sends changed only when something really changed, so the button is also set
    // directly. Otherwise it could miss the first setting.
    btEditStartStopList->setVisible(stopList);
    FSelectedStatus = QVariant();
    FLastOrderDtID.clear();
    // Decides whether an order button is remembered by its cheque or by its order. LoadChecks
    // relies on it for the key, so it is read before the first refresh.
    FGroupByCheck = WsOptionInt(QStringLiteral("COOK_GROUP_BY_CHECK")) == 1;
    FRefreshDate = GetServerDateTime();
    FRefreshHistoryId = -1;
    LoadSubdivisions();
    LoadCookStatuses();
    // RefreshPanels looks at the sender and also at which button is down, so the button must be
    // pressed before the call. setChecked alone would not refresh anything.
    btnShowActive->setChecked(true);
    RefreshPanels(btnShowActive);
    tmrCurrentTime->start();
    // A QTimer started with an interval of 0 fires on each pass of the event loop, so this test is
    // what keeps the poll off for that setting.
    if (tmrCheckNewOrders->interval() > 0)
        tmrCheckNewOrders->start();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The buttons are read from the panel's children, so there is no second list that could fall out
// of step when the panel is rebuilt. The same holds for orderButtons and statusChoices.
QList<TIDSpeedButton*> TfCOOKS_FRONT::subdivisionButtons() const
{
    QList<TIDSpeedButton*> list;
    for (QObject* o : pSubdivs->children())
        if (auto* b = qobject_cast<TIDSpeedButton*>(o))
            list << b;
    return list;
}

QList<TOrderButton*> TfCOOKS_FRONT::orderButtons() const
{
    QList<TOrderButton*> list;
    for (QObject* o : pChecks->children())
        if (auto* b = qobject_cast<TOrderButton*>(o))
            list << b;
    return list;
}

QList<TStatusBitBtn*> TfCOOKS_FRONT::statusChoices() const
{
    QList<TStatusBitBtn*> list;
    for (QObject* o : fwpStatusFilter->children())
        if (auto* b = qobject_cast<TStatusBitBtn*>(o))
            list << b;
    return list;
}

void TfCOOKS_FRONT::clearPanel(QWidget* panel)
{
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            delete w;
}

void TfCOOKS_FRONT::LoadSubdivisions()
{
    guardedCookStep("LoadSubdivisions", [this] {
        // The destructor runs on each way out of the step, an exception included, so the arrows
        // match whatever buttons the panel ended up with.
        struct Always {
            TfCOOKS_FRONT* f;
            ~Always() { f->RefreshSubdivsScrollButtons(); }
        } always{this};
        const QVariant ws = id(CurrentSession().WSID()), user = id(CurrentSession().UserID());
        // The workstation's old selection is cleared before the available subdivisions are set
        // again, so nothing chosen at an earlier showing stays stored.
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_CLR_SELECTED_SUBDIVS(:WS_ID)"), {ws});
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_AVAIL_SUBDIVS(:WS_ID, :USER_ID)"), {ws, user});
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_SUBDIVS(:WS_ID)"), {ws});
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_AVAILABLE_GOODS(:USER_ID)"), {user});
        clearPanel(pSubdivs);
        TResults rows;
        SqlSelectRows(QStringLiteral("select ID, NAME from FRONT_COOK_GET_S(:USER_ID) order by NAME"), {user}, rows);
        int k = 0;
        for (const TParams& r : rows) {
            // Buttons are stacked 55 pixels apart with a margin of 3: the first three have their
            // tops at 3, 58 and 113. Those beyond the panel's height are reached with the arrows.
            auto* b = new TIDSpeedButton(pSubdivs, r.value(1).toString(), r.value(0).toLongLong(), k * 55 + 3, 3,
                                         pSubdivs->width() - 6, 55);
            b->setObjectName(QStringLiteral("subdiv%1").arg(b->EntityID));
            b->setChecked(true);
            b->show();
            connect(b, &QToolButton::clicked, this, [this, b] { SubdivClick(b); });
            // All subdivisions start selected. setChecked does not send clicked, so SubdivClick is
            // not run and the selection has to be stored here.
            SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_SELECTED_SUBDIV(:WS_ID, :SUBDIV_ID, 1)"),
                         {ws, id(b->EntityID)});
            ++k;
        }
    });
}

// Fills two lists: the statuses enabled for this user, which decide whether the status views are
// shown at all, and the whole dictionary, which serves names and the choice of a filter.
void TfCOOKS_FRONT::LoadCookStatuses()
{
    FCookStatuses.clear();
    FAllCookStatuses.clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from FRONT_COOK_GET_ENABLED_STATUSES(:USER_ID)"),
                  {id(CurrentSession().UserID())}, rows);
    for (const TParams& r : rows)
        FCookStatuses.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    rows.clear();
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_COOK_STATUSES"), {}, rows);
    for (const TParams& r : rows)
        FAllCookStatuses.push_back({r.value(0).toLongLong(), r.value(1).toString()});
    // The extra entry -1 lets the cook filter for lines without a status. It also means the list
    // is not empty after loading: three statuses in the dictionary give four entries, and a size
    // of 1 means the dictionary has none.
    FAllCookStatuses.push_back({-1, msg("emptystatus", "No status")});
    btnShowPrepared->setVisible(!FCookStatuses.empty());
    btnShowPreparedRefused->setVisible(!FCookStatuses.empty());
}

void TfCOOKS_FRONT::SubdivClick(TIDSpeedButton* b)
{
    guardedCookStep("SubdivClick", [this, b] {
        const QVariant ws = id(CurrentSession().WSID());
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_SELECTED_SUBDIV(:WS_ID, :SUBDIV_ID, :SELECTED)"),
                     {ws, id(b->EntityID), b->isChecked() ? 1 : 0});
        // The stored orders belonged to the former set of subdivisions. They are dropped here, and
        // LoadChecks stores the new ones during the refresh.
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_CLEAR_SORDERS(:WS_ID)"), {ws});
    });
    // With no sender the refresh counts as neither a plain view nor a status choice, so the
    // current status filter and the collected new details are kept.
    RefreshPanels(nullptr);
}

bool TfCOOKS_FRONT::viewDown(kitchen_badges::TsSpeedButton* b) const
{
    return b && b->isChecked();
}
// Refused lines are wanted in two views: the one for them alone and the one that combines them
// with a status.
int TfCOOKS_FRONT::showRefused() const
{
    return viewDown(btnShowRefused) || viewDown(btnShowPreparedRefused) ? 1 : 0;
}
int TfCOOKS_FRONT::showClosed() const
{
    return viewDown(btnShowClosed) ? 1 : 0;
}

// The sender decides the path. A plain view button drops the status filter, a status button from
// the popup sets it, a status view button may first open the popup, and null just reloads. Apart
// from the popup case, all end in the same reload of captions, orders and grid.
void TfCOOKS_FRONT::RefreshPanels(QObject* sender)
{
    guardedCookStep("RefreshPanels", [this, sender] {
        sbtDoneAll->setEnabled(viewDown(btnShowActive) || viewDown(btnShowPrepared));
        const QVariant ws = id(CurrentSession().WSID());
        const bool plainView = sender == btnShowActive || sender == btnShowRefused || sender == btnShowClosed;
        if (sender == btnShowActive)
            FNewActiveDetails.clear();
        else if (sender == btnShowRefused)
            FNewRefusedDetails.clear();
        else if (sender == btnShowClosed)
            FNewClosedDetails.clear();
        auto* choice = qobject_cast<TStatusBitBtn*>(sender);
        // The stored order selection is for the view being left, so it is cleared before
        // LoadChecks writes the one for the new view.
        if (plainView || choice)
            SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_CLEAR_SORDERS(:WS_ID)"), {ws});
        if (choice) {
            fwpStatusFilter->hide();
            // The popup serves both status views, so the button that is down tells whose new
            // details have now been seen.
            if (viewDown(btnShowPrepared))
                FNewPreparedDetails.clear();
            if (viewDown(btnShowPreparedRefused))
                FNewPreparedRefusedDetails.clear();
            FSelectedStatus = id(choice->Tag);
            if (frOrders->GridDB())
                frOrders->GridDB()->setFocus();
        }
        const bool preparedView = sender == btnShowPrepared || sender == btnShowPreparedRefused;
        if (preparedView) {
            // With several statuses the reload waits for the choice: the popup opens below the
            // middle of the pressed button and this call ends. A click in the popup calls
            // RefreshPanels again with the status button, and that call does the loading. Until
            // then orders and grid still show the former view.
            if (FAllCookStatuses.size() > 1) {
                auto* b = static_cast<QWidget*>(sender);
                const QPoint at = b->mapTo(this, QPoint(b->width() / 2, b->height()));
                PreparePopapCookStates(
                    QVariant(), at.x(), true, -1, -1, -1, [this](TStatusBitBtn* s) { RefreshPanels(s); }, at.y());
                return;
            }
            // A single entry leaves nothing to choose, so it is taken directly and the loading
            // goes on in this same call.
            if (FAllCookStatuses.size() == 1)
                FSelectedStatus = id(FAllCookStatuses.front().first);
        }
        if (plainView)
            FSelectedStatus = QVariant();
        // Comes after the lists of new details were cleared, so that the badge of the view just
        // opened is brought up to date too.
        updateBadges();
        SetFilterButtonsCaption();
        CheckOpenedShift();
        // The arrows stay off while the orders are rebuilt. LoadChecks works out their state on
        // its way out.
        sbtCheckUp->setEnabled(false);
        sbtCheckDown->setEnabled(false);
        // Must come before RefreshGrid: it stores which orders are selected, and the grid is to be
        // read with that selection in place.
        LoadChecks(true);
        RefreshGrid();
        if (!preparedView)
            sbtDoneAll->setEnabled(true);
    });
}

// The status name is added to the view that is down, or to both if there is just one status. With
// "Ready" chosen in the first view the captions are "Status Ready" and "Refused and Status". They
// are compared first, so an unchanged caption is not set again.
void TfCOOKS_FRONT::SetFilterButtonsCaption()
{
    const bool one = FAllCookStatuses.size() == 1;
    const QString name = one ? FAllCookStatuses.front().second : FAllCookStatuses.NameOf(FSelectedStatus);
    QString prepared = msg("status", "Status");
    if (viewDown(btnShowPrepared) || one)
        prepared += u' ' + name;
    QString refused = msg("andrefused", "Refused and") + u' ' + msg("status", "Status");
    if (viewDown(btnShowPreparedRefused) || one)
        refused += u' ' + name;
    if (btnShowPrepared->Caption() != prepared)
        btnShowPrepared->SetCaption(prepared);
    if (btnShowPreparedRefused->Caption() != refused)
        btnShowPreparedRefused->SetCaption(refused);
}

void TfCOOKS_FRONT::CheckOpenedShift()
{
    const QVariant opened =
        SqlExecValue(QStringLiteral("select IS_OPENED from FRONT_COOK_CHECK_OPENED_SHIFT(:WS_ID, :USER_ID)"),
                     {id(CurrentSession().WSID()), id(CurrentSession().UserID())});
    // A null result converts to 0 and counts as no open shift. The message only informs:
    // RefreshPanels goes on to load the orders afterwards.
    if (opened.toInt() == 0)
        if (TUDBDialogs* d = MainDialogs())
            d->Information(d->GetMessage(QStringLiteral("noopenedshifts")));
}

// Rebuilds the order buttons and stores the state of each. With allDown all of them come up
// pressed. Otherwise those pressed before stay pressed, and orders that were not there before come
// up released.
void TfCOOKS_FRONT::LoadChecks(bool allDown)
{
    guardedCookStep("LoadChecks", [this, allDown] {
        struct Always {
            TfCOOKS_FRONT* f;
            ~Always() { f->RefreshChecksScrollButtons(); }
        } always{this};
        QSet<qlonglong> remembered;
        // Has to be done before the panel is cleared, since the pressed buttons are the only
        // record of the choice used here.
        if (!allDown)
            for (TOrderButton* b : orderButtons())
                if (b->isChecked())
                    remembered << (FGroupByCheck ? b->CheckID : b->OrderID).toLongLong();
        clearPanel(pChecks);
        const QVariant ws = id(CurrentSession().WSID()), user = id(CurrentSession().UserID());
        TResults rows;
        SqlSelectRows(
            QStringLiteral("select ID, NUM, EMPLOYEE_NAME, ORDER_ID from FRONT_COOK_GET_ORDER_CHECKS(:USER_ID, "
                           ":WS_ID, :SHOW_REFUSED, :SHOW_CLOSED, :COOK_STATUS_ID, :GROUP_BY_CHECK)"),
            {user, ws, showRefused(), showClosed(), FSelectedStatus, WsOption(QStringLiteral("COOK_GROUP_BY_CHECK"))},
            rows);
        int k = 0;
        for (const TParams& r : rows) {
            auto* b = new TOrderButton(pChecks, r.value(0), r.value(3), k * 55 + 3, 3, pChecks->width() - 6, 55);
            b->setObjectName(QStringLiteral("order%1").arg(r.value(0).toLongLong()));
            b->ShowCheckCaption(r.value(1).toString(), r.value(2).toString());
            // The key must be formed as it was for remembered: the cheque when grouping by cheque,
            // else the order. Ungrouped, two orders of one cheque can then keep different states.
            const qlonglong key = (FGroupByCheck ? r.value(0) : r.value(3)).toLongLong();
            b->setChecked(allDown || remembered.contains(key));
            b->show();
            connect(b, &QToolButton::clicked, this, [this, b] { CheckBtClick(b); });
            // Released buttons are stored too, with 0, so the database agrees with the panel for
            // every order shown.
            SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_SELECTED_ORDER(:WS_ID, :USER_ID, :CHECK_ID, "
                                        ":ORDER_ID, :SHOW_REFUSED, :COOK_STATUS_ID, :SELECTED)"),
                         {ws, user, b->CheckID, b->OrderID, showRefused(), FSelectedStatus, b->isChecked() ? 1 : 0});
            ++k;
        }
    });
}

// Stores the new state of this one order and rereads the grid. The panel is not rebuilt, so the
// button whose click is being handled stays alive.
void TfCOOKS_FRONT::CheckBtClick(TOrderButton* b)
{
    guardedCookStep("CheckBtClick", [this, b] {
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_SELECTED_ORDER(:WS_ID, :USER_ID, :CHECK_ID, "
                                    ":ORDER_ID, :SHOW_REFUSED, :COOK_STATUS_ID, :SELECTED)"),
                     {id(CurrentSession().WSID()), id(CurrentSession().UserID()), b->CheckID, b->OrderID, showRefused(),
                      FSelectedStatus, b->isChecked() ? 1 : 0});
    });
    RefreshGrid();
}

int TfCOOKS_FRONT::rowCount() const
{
    dataset::Query* q = frOrders->qr();
    return q && q->isActive() ? q->rowCount() : 0;
}

// Gives -1 while the query is closed. rowValue answers such a row with an empty variant, so
// callers can chain the two without checking.
int TfCOOKS_FRONT::currentRow() const
{
    dataset::Query* q = frOrders->qr();
    return q && q->isActive() ? q->currentRow() : -1;
}

// A closed query, a row out of range and an unknown field all give an empty variant.
QVariant TfCOOKS_FRONT::rowValue(int row, const QString& field) const
{
    dataset::Query* q = frOrders->qr();
    if (!q || !q->isActive() || row < 0 || row >= q->rowCount())
        return {};
    const int f = q->fieldIndex(field);
    return f < 0 ? QVariant() : q->cellValue(row, f);
}

// Closes the grid, gives it a new read transaction and opens it again, then goes back to the line
// with the given DT_ID. If that line is no longer there, the grid stays on the row where opening
// left it.
void TfCOOKS_FRONT::reopenGrid(const QVariant& locateDtId)
{
    // Must come first: assigning m_gridTr destroys the former transaction, which the open query is
    // still using. The grid gets a bare pointer, and the screen remains the owner.
    frOrders->Close();
    // Each reading sees what the waiters and the other kitchens committed until now.
    m_gridTr = CreateMainReadTransaction();
    frOrders->setTr(m_gridTr.get());
    frOrders->Open();
    dataset::Query* q = frOrders->qr();
    if (!q || !q->isActive() || !locateDtId.isValid() || locateDtId.isNull())
        return;
    const int f = q->fieldIndex(QStringLiteral("DT_ID"));
    // When the query has no DT_ID field, f is negative and the loop does not run at all.
    for (int r = 0; f >= 0 && r < q->rowCount(); ++r)
        if (q->cellValue(r, f).toLongLong() == locateDtId.toLongLong()) {
            q->moveTo(r);
            break;
        }
}

void TfCOOKS_FRONT::RefreshGrid()
{
    guardedCookStep("RefreshGrid", [this] {
        frOrders->setUpdatesEnabled(false);
        // Turns painting on again even if the reopening throws. Otherwise the grid would stay
        // frozen on the screen.
        struct Enable {
            QWidget* w;
            ~Enable() { w->setUpdatesEnabled(true); }
        } enable{frOrders};
        // The argument is evaluated before the call, so the current line's DT_ID is read while the
        // old query is still open. On the first opening it is empty and no line is looked for.
        reopenGrid(rowValue(currentRow(), QStringLiteral("DT_ID")));
    });
}

// Reloads within the current view and status. Orders the cook had released are pressed again, as
// allDown is set.
void TfCOOKS_FRONT::sbtRefreshClick()
{
    LoadChecks(true);
    RefreshGrid();
}

void TfCOOKS_FRONT::acBackOfficeExecute()
{
    // The right is asked at the moment of the click. Accepted becomes the result of exec, by which
    // the opener can tell this way out.
    if (HasFrontRight(QStringLiteral("IS_BACK_ALLOW")))
        done(QDialog::Accepted);
}

void TfCOOKS_FRONT::acEditTopStopListExecute()
{
    // The right is checked here as well as in FormShow, since the action could be triggered by
    // other means than the hidden button.
    if (!HasFrontRight(QStringLiteral("CAN_CHANGE_START_STOP_LIST")))
        return;
    TfFRONT_TOP_STOP_LIST_EDITOR::SetTopStopList();
    // The grid has a column for the stop mark, so it is reread after the editor returns.
    RefreshGrid();
}

void TfCOOKS_FRONT::moveRow(int delta)
{
    dataset::Query* q = frOrders->qr();
    // An empty grid has to be left out: std::clamp needs its upper bound not below the lower, and
    // with no rows it would be -1.
    if (!q || !q->isActive() || q->rowCount() == 0)
        return;
    // At the edges the cursor stays put: with 5 rows, moving down from row 4 gives 5, which is
    // clamped back to 4.
    q->moveTo(std::clamp(q->currentRow() + delta, 0, q->rowCount() - 1));
}

void InstallCookScreen()
{
    // A window that is already registered is kept, so a second call changes nothing.
    if (screenWindow(TScreen::Cook))
        return;
    setScreenWindow(TScreen::Cook, [](QWidget*) {
        // The screen lives on the stack for one showing: each opening starts with a new one, and
        // its buttons, grid and transaction are gone when exec returns. The parent passed in is
        // not used.
        TfCOOKS_FRONT screen(nullptr);
        screen.ensureCreated();
        screen.setWindowState(Qt::WindowMaximized);
        return screen.exec();
    });
}

} // namespace tarvik
