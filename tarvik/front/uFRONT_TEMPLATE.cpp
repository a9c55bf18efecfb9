/*
 * Carries a front window from construction to close. FormCreate restores shortcuts, layout and
 * language, FormShow loads the grids, and done runs FormClose before the base class ends the
 * window. Grid layouts and titles pass between the grids and the database under the form name, the
 * grid's store name and the workstation, user or language. What gets saved depends on the debug
 * flag and on FormEdited, which design mode sets. The cheque lock, the screen size and the idle
 * targets reach beyond a single window, the last two as statics shared by the front windows.
 */
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include "common/sql/sql_helpers.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_lock.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_values.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace tarvik {

using namespace front_values;

namespace {

fbsql::Connection* db()
{
    return MainGridFrameSources().DB;
}

bool debugRun()
{
    return MainGridFrameSources().DebugMode;
}

// One value for the whole process: FormCreate overwrites it and FrontScreenSize hands out copies.
// Until a FormCreate has found a primary screen it is a default QSize, -1 by -1, which isValid()
// reports as false.
QSize& screenSize()
{
    static QSize s;
    return s;
}

}  // namespace

QSize FrontScreenSize()
{
    return screenSize();
}

// Returned by reference so that windows can enter themselves. The entries are QPointers and turn
// null when their widget is destroyed, so a target need not sign off.
FrontIdleTargets& FrontIdleCloseTargets()
{
    static FrontIdleTargets t;
    return t;
}

void SetFrontGridStyle(TUDBGrid* grid)
{
    if (grid)
        uGeoGrid::ApplyFrontGridLook(grid, debugRun() || CurrentSession().IsAdmin());
}

TfFRONT_TEMPLATE::TfFRONT_TEMPLATE(QWidget* owner) : TBaseForm(owner)
{
    setBorderStyle(TFormBorderStyle::bsNone);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    acDesign = addFormAction(QStringLiteral("acDesign"), QKeySequence(QStringLiteral("Ctrl+Shift+F7")));
    acTranslate = addFormAction(QStringLiteral("acTranslate"), QKeySequence(QStringLiteral("Ctrl+Shift+F12")));
    acTranslate->setText(QStringLiteral("Translate"));
    acClose = addFormAction(QStringLiteral("acClose"), QKeySequence(Qt::Key_Escape));
    acClose->setProperty("Category", QStringLiteral("Front"));
    connect(acDesign, &QAction::triggered, this, [this] { acDesignExecute(); });
    connect(acTranslate, &QAction::triggered, this, [this] { acTranslateExecute(); });
    connect(acClose, &QAction::triggered, this, [this] { acCloseExecute(); });
    tAutoClose = new QTimer(this);
    tAutoClose->setObjectName(QStringLiteral("tAutoClose"));
    // The timer is left stopped here. RestartAutoClose puts the interval from IDLE_TIMEOUT in
    // place of this one before it starts the timer.
    tAutoClose->setInterval(10000);
    connect(tAutoClose, &QTimer::timeout, this, [this] { tAutoCloseTimer(); });
    createChequeActions();
}

// The actions are children of the window and are deleted only later, by the QObject destructor, so
// their shortcuts can still be read here. A window that was not created has loaded no shortcuts
// and stores none.
TfFRONT_TEMPLATE::~TfFRONT_TEMPLATE()
{
    if (isCreated())
        SaveActionShortCuts(this, QStringLiteral("fhk"));
}

// Without a connection or a current cheque the answer is false, so false alone does not prove that
// a cheque is held here.
bool TfFRONT_TEMPLATE::CheckBusy() const
{
    fbsql::Connection* c = mainConnection();
    return c && FrontCheck() && IsChequeBusy(*c, FrontCheck()->ID());
}

bool TfFRONT_TEMPLATE::setCheckBusy(bool busy)
{
    fbsql::Connection* c = mainConnection();
    // With nothing to lock, taking fails (true gives false) and freeing counts as done (false
    // gives true).
    if (!c || !FrontCheck())
        return !busy;
    if (busy)
        return TakeCheque(*c, FrontCheck()->ID());
    // The release runs from the scopes that leave payment and printing, so it never
    // throws. A row another connection's transaction holds cannot be written now: the
    // user is told so, and the mark goes as soon as that transaction ends.
    const std::int64_t cheque = FrontCheck()->ID();
    try {
        FreeCheque(*c, cheque);
    } catch (const fbsql::Error& e) {
        if (!IsWriteConflict(e)) {
            ShowCaughtError(e);
            return false;
        }
        // The connection goes in as a function instead of the pointer c, so that it can be looked
        // up at the time of the later release.
        FreeChequeWhenRowIsFree([] { return mainConnection(); }, cheque);
        // This needs a try of its own: an exception thrown inside a catch block is not caught by
        // the sibling catch clauses and would leave the function.
        try {
            if (TUDBDialogs* dlg = MainDialogs())
                dlg->Warning(dlg->GetMessage(QString::fromLatin1(kChequeReleaseWaitsMessage)));
        } catch (...) {
        }
        return false;
    } catch (const std::exception& e) {
        ShowCaughtError(e);
        return false;
    }
    return true;
}

// An exception leaving a noexcept function ends the program, hence the catch-all around the
// dialogs too. The plain error window is used only when ShowRaisedDBError answers false; without
// main dialogs the text is then dropped.
void ShowCaughtError(const std::exception& e) noexcept
{
    try {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            if (TUDBDialogs* dlg = MainDialogs())
                dlg->Error(text, QString());
    } catch (...) {
    }
}

// FrontLngID has to be set before the grids load, because LoadColumns looks up titles by it.
// FormEdited is cleared last, so only design work done after creation counts as a change.
void TfFRONT_TEMPLATE::FormCreate()
{
    LoadActionShortCuts(this, QStringLiteral("fhk"));
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screenSize() = s->size();
    BookmarksList.clear();
    uGeoGrid::LoadFrontControlsLayout(this);
    uGeoGrid::LocalizeFrontForm(this);
    EnsureFrontCheck();
    // The language the front's texts are in: the workstation's, else the reports' language.
    FrontLngID = FrontLanguage();
    FormEdited = false;
}

void TfFRONT_TEMPLATE::FormShow()
{
    if (MainGridFrameSources().globalOptions)
        MainGridFrameSources().globalOptions();
    LoadGrids();
}

void TfFRONT_TEMPLATE::FormClose()
{
    if (debugRun() || FormEdited)
        SaveControls(this);
}

// FormClose is virtual, so a derived window's version runs here. It comes before the base call,
// while the controls still have the state that is to be stored.
void TfFRONT_TEMPLATE::done(int r)
{
    FormClose();
    TBaseForm::done(r);
}

void TfFRONT_TEMPLATE::LoadGrids()
{
    const QList<QObject*> all = OwnedComponents(this);
    // The class name must match exactly, so a grid of a class derived from TUDBGrid is passed over
    // and has to be loaded by its window. The exact match is also what justifies the static_cast.
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        if (qstrcmp((*it)->metaObject()->className(), TUDBGrid::staticMetaObject.className()) == 0)
            LoadGrid(static_cast<TUDBGrid*>(*it));
}

void TfFRONT_TEMPLATE::LoadFonts(TUDBGrid* grid)
{
    SetFrontGridStyle(grid);
}

QString TfFRONT_TEMPLATE::gridStoreName(const TUDBGrid* grid) const
{
    return grid->objectName();
}

// The order matters: look, open data set, layout, then titles, so that a translated title replaces
// the one from the stored layout. Without a connection the grid keeps its designed columns and the
// result is false; the default widths for dbgCash do not count as a stored layout either.
bool TfFRONT_TEMPLATE::LoadGrid(TUDBGrid* grid)
{
    SetFrontGridStyle(grid);
    if (grid->dataSet() && !grid->dataSet()->isActive())
        grid->dataSet()->open();
    bool applied = false;
    if (db()) {
        const TParams key{id(CurrentSession().WSID()), frontFormName(), gridStoreName(grid)};
        auto tr = CreateWriteTransaction(*db());
        TParams row;
        const int found = DBSelectRow(*db(), QStringLiteral("select * from FRONT_GRID_GET(:WS_ID, :FORM_NAME, :GRID_NAME)"),
                                      key, row, tr.get());
        tr->commit();
        if (found) {
            applied = grid->loadColumns(row.value(0).toByteArray());
            if (!applied) {
                // A layout that does not read back is dropped; the designed columns stay.
                auto del = CreateWriteTransaction(*db());
                DBExecValue(*db(),
                            QStringLiteral("delete from INT_FRONT_GRIDS where WS_ID = :WS_ID and FORM_NAME = "
                                           ":FORM_NAME and GRID_NAME = :GRID_NAME"),
                            key, del.get());
                del->commit();
            }
        } else if (grid->objectName() == QLatin1String("dbgCash")) {
            uGeoGrid::HideGridServiceFields(grid);
            QList<GridColumn> cols = grid->columns();
            const double fractions[] = {0.12, 0.18, 0.12, 0.12, 0.15};
            // With a width of 610 the five fractions truncate to 73, 109, 73, 73 and 91, together
            // 419, and the sixth column gets 610 - 419 - 10 = 181.
            const int w = grid->width();
            int used = 0;
            // Only the columns there are take widths; the sixth takes the rest.
            for (int i = 0; i < 5 && i < cols.size(); ++i) {
                cols[i].width = static_cast<int>(std::trunc(w * fractions[i]));
                used += cols[i].width;
            }
            if (cols.size() > 5)
                cols[5].width = w - used - 10;
            grid->setColumns(cols);
        }
    }
    LoadColumns(grid);
    // LoadGrid may run again for the same grid; the property keeps the signal from being connected
    // twice, which would save each move twice. On the first load the connection is made after the
    // layout is applied, so applying it does not trigger a save.
    if (!grid->property("frontColumnMoveHooked").toBool()) {
        grid->setProperty("frontColumnMoveHooked", true);
        connect(grid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this, grid] { SaveGrid(grid); });
    }
    return applied;
}

void TfFRONT_TEMPLATE::SetGridDefColumnWidth(QWidget* frame, TUDBGrid* grid, const QList<double>& widths)
{
    if (!frame || !grid || !db() || debugRun())
        return;
    const QVariant stored = DBExecValue(
        *db(),
        QStringLiteral("select first 1 1 from INT_GRIDS where WS_ID = :WS_ID and USER_ID = :ID and FORM_NAME = :NAME "
                       "and GRID_NAME = :GRID_NAME"),
        {id(CurrentSession().WSID()), id(CurrentSession().UserID()), frontFormName(), frame->objectName()});
    // A valid value means a row was found, and the user's own layout is then left alone.
    if (stored.isValid())
        return;
    QList<GridColumn> cols = grid->columns();
    // The shorter of the two lists sets the end, so surplus fractions or columns are ignored. A
    // frame 800 wide with a fraction of 0.333 gives 266.
    for (int i = 0; i < widths.size() && i < cols.size(); ++i)
        cols[i].width = static_cast<int>(std::trunc(frame->width() * widths[i]));
    grid->setColumns(cols);
}

// Outside debug runs this does nothing, so a column the user drags keeps its new place only on the
// screen. The layout is committed before SaveColumns, which works in transactions of its own.
void TfFRONT_TEMPLATE::SaveGrid(TUDBGrid* grid)
{
    if (!debugRun() || !db())
        return;
    auto tr = CreateWriteTransaction(*db());
    DBExecValue(*db(), QStringLiteral("execute procedure FRONT_GRID_SET(:WS_ID, :FORM_NAME, :GRID_NAME, :GRID)"),
                {id(CurrentSession().WSID()), frontFormName(), gridStoreName(grid), grid->saveColumns()}, tr.get());
    tr->commit();
    SaveColumns(grid);
}

void TfFRONT_TEMPLATE::LoadColumns(TUDBGrid* grid)
{
    if (!db())
        return;
    const QList<GridColumn> cols = grid->columns();
    // One query per column; a column without a title in this language keeps the one it has.
    for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
        const QString title = DBSelectString(
            *db(),
            QStringLiteral("select LC.COL_TITLE from LNG_COLUMNS LC where LC.LNG_ID = :LNG_ID and LC.FORM_NAME = "
                           ":IN_FORM_NAME and LC.GRID_NAME = :IN_GRID_NAME and LC.COL_NAME = :IN_COL_NAME"),
            {id(FrontLngID), frontFormName(), gridStoreName(grid), it->fieldName});
        if (!title.isEmpty())
            grid->setColumnTitle(it->fieldName, title);
    }
}

void TfFRONT_TEMPLATE::SaveColumns(TUDBGrid* grid)
{
    if (!db())
        return;
    const QList<GridColumn> cols = grid->columns();
    for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
        if (IsSystemColumn(it->fieldName))
            continue;
        // Each column is committed by itself, so if one fails, those already written stay stored.
        auto tr = CreateWriteTransaction(*db());
        DBExecValue(*db(),
                    QStringLiteral("execute procedure Z$COLUMNS_SET(:USER_ID, :FORM_NAME, :GRID_NAME, :COL_NAME, "
                                   ":COL_TITLE, :IS_VISIBLE)"),
                    {id(CurrentSession().UserID()), frontFormName(), gridStoreName(grid), it->fieldName, it->title,
                     it->visible ? 1 : 0},
                    tr.get());
        tr->commit();
    }
}

void TfFRONT_TEMPLATE::SaveControls(QWidget* container)
{
    if (CurrentSession().UserID() <= 0 || !container)
        return;
    // Only direct children are stored; controls nested in panels or frames are not visited.
    const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        SaveControlInterface(*it);
}

void TfFRONT_TEMPLATE::SaveControlInterface(QWidget* control)
{
    if (CurrentSession().UserID() <= 0 || !control || !db() || control->isWindow())
        return;
    const QString name = control->objectName();
    // The name is the key of the stored row, so a nameless control cannot be kept. Tool buttons
    // and controls not anchored to the left are left out as well.
    if (name.isEmpty() || qobject_cast<QToolButton*>(control) || !(Anchors(control) & akLeft))
        return;
    // A control that takes no focus has no place in the tab order.
    QVariant tabOrder;
    if (control->focusPolicy() & Qt::TabFocus) {
        const QWidget* parent = control->parentWidget();
        tabOrder = parent ? static_cast<int>(parent->children().indexOf(control)) : 0;
    }
    // isHidden tells whether the control itself was hidden; isVisible would also be false for a
    // control whose window is not on screen. The tab order is the position among the parent's
    // children, and stays null for a control without tab focus.
    DBExecProcedure(*db(), QStringLiteral("FRONT_INTERFACE_SET"),
                    {id(CurrentSession().WSID()), frontFormName(), name, control->isHidden() ? 0 : 1,
                     control->isEnabled() ? 1 : 0, control->y(), control->x(), control->height(), control->width(),
                     tabOrder, TagOf(control)});
}

// The option is read at each restart, so a changed timeout takes effect then; 30 gives an interval
// of 30000 ms. Stopping first ensures that a timeout now set to 0 does not leave the old countdown
// running.
void TfFRONT_TEMPLATE::RestartAutoClose()
{
    tAutoClose->stop();
    const int seconds = WsOptionInt(QStringLiteral("IDLE_TIMEOUT"));
    m_autoCloseEnabled = true;
    // A zero interval never fires: such a window never closes by itself.
    if (seconds > 0) {
        tAutoClose->setInterval(seconds * 1000);
        tAutoClose->start();
    }
}

void TfFRONT_TEMPLATE::StopAutoClose()
{
    tAutoClose->stop();
    m_autoCloseEnabled = false;
}

void TfFRONT_TEMPLATE::tAutoCloseTimer()
{
    // Stopped before the window finishes, so that AutoCloseEnabled is already false when the
    // caller of a modal window gets control back. It also keeps the repeating timer from firing
    // again.
    StopAutoClose();
    if (isVisible())
        finish(QDialog::Rejected);
    FrontIdleTargets& t = FrontIdleCloseTargets();
    // This window is skipped because finish has dealt with it above; the targets are closed even
    // when this window was no longer visible.
    for (QWidget* w : {t.orderScreen.data(), t.adminPanel.data()})
        if (w && w != this && w->isVisible())
            w->close();
}

void TfFRONT_TEMPLATE::acCloseExecute()
{
    // The restart leaves AutoCloseEnabled true, which lets the caller tell a close by the user
    // from one by idleness, as both end with Rejected.
    RestartAutoClose();
    finish(QDialog::Rejected);
}

// Each call switches design mode on or off. FormEdited stays true after leaving it, so the new
// layout is still stored at the close.
void TfFRONT_TEMPLATE::acDesignExecute()
{
    FormEdited = true;
    m_design = !m_design;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (m_design)
            w->installEventFilter(this);
        else
            w->removeEventFilter(this);
    }
}

// Returning true swallows the mouse event, so a button being dragged is not clicked as well. Only
// direct children are handled, the same set that acDesignExecute puts the filter on.
bool TfFRONT_TEMPLATE::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!m_design || !w || w->parentWidget() != this)
        return TBaseForm::eventFilter(watched, event);
    // While designing, a drag moves a control and a drag with Shift sizes it.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // Global coordinates are used because positions relative to the control would shift as it
        // moves under the pointer.
        m_dragStart = e->globalPosition().toPoint();
        m_dragGeometry = w->geometry();
        return true;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (!(e->buttons() & Qt::LeftButton))
            return true;
        // The offset is measured from the press and applied to the geometry saved then, so
        // rounding or limits do not add up over many moves. Sizing stops at 8 pixels: a width of
        // 100 dragged by -95 gives 8, not 5, and the control can still be grasped.
        const QPoint d = e->globalPosition().toPoint() - m_dragStart;
        if (e->modifiers() & Qt::ShiftModifier)
            w->resize(std::max(8, m_dragGeometry.width() + d.x()), std::max(8, m_dragGeometry.height() + d.y()));
        else
            w->move(m_dragGeometry.topLeft() + d);
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return TBaseForm::eventFilter(watched, event);
    }
}

void TfFRONT_TEMPLATE::acTranslateExecute()
{
    // Needs an administrator and at least one of the two translators; otherwise the shortcut does
    // nothing.
    if (!CurrentSession().IsAdmin() || (!formServices().translateFront && !formServices().translateInterface))
        return;
    QStringList names;
    uGeoGrid::CollectFrameNames(this, names);
    // The language comes from the option itself, not from FrontLngID, which may hold the fallback
    // language; an option that is not a number gives 0.
    const std::int64_t lng = WsOption(QStringLiteral("FRONT_LNG_ID")).toLongLong();
    // The front's own translator lists the texts of the window and of its frames' forms.
    if (formServices().translateFront)
        formServices().translateFront(this, lng, QStringList{frontFormName()} + names);
    else
        formServices().translateInterface(this, lng, frontFormName(), names);
}

}  // namespace tarvik
