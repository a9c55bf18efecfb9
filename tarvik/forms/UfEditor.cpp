/*
 * Implements the base dialog in which a record of a grid frame is edited. The constructor takes
 * the transaction and query from the owning frame, and setDataSource later passes a query to the
 * owned components through their Qt properties. CreateUserFunction hangs three submenus into a
 * grid's pop-up menu; cufGrid, the grid they act on, supplies part of the key for looking up their
 * entries and is handed to the services that run them. On touch workstations FormShow marks edits
 * with a handler number, and eventFilter reads that mark to pick the number pad or the keyboard.
 */
#include "tarvik/forms/UfEditor.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrGrid.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/user_menus.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace tarvik {

namespace {

const char* const kTouchHandler = "tarvik_touch_handler";
enum TouchHandler { NoTouch = 0, TouchCalc = 1, TouchKeyboard = 2 };

// The meta-object is asked first because QObject::setProperty with an undeclared name would add a
// dynamic property to the object. A component without a writable property of that name stays
// untouched and gives false.
bool setQueryProperty(QObject* c, const char* name, dataset::Query* q)
{
    const int i = c->metaObject()->indexOfProperty(name);
    if (i < 0 || !c->metaObject()->property(i).isWritable())
        return false;
    return c->setProperty(name, QVariant::fromValue(q));
}

} // namespace

TfEditor::TfEditor(QWidget* owner) : TfTemplateEx(owner)
{
    setObjectName(QStringLiteral("fEditor"));
    setWindowTitle(QStringLiteral("fEditor"));
    setBorderStyle(TFormBorderStyle::bsDialog);
    resize(406, 57);
    auto action = [this](const QString& name, void (TfEditor::*handler)()) {
        QAction* a = addFormAction(name);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    acInfluence = action(QStringLiteral("acInfluence"), &TfEditor::acInfluenceExecute);
    acImportOptions = action(QStringLiteral("acImportOptions"), &TfEditor::acImportOptionsExecute);
    acExportExOptions = action(QStringLiteral("acExportExOptions"), &TfEditor::acExportExOptionsExecute);
    // With another kind of owner, or none, the work transaction and query stay as the base class
    // left them.
    if (auto* frame = qobject_cast<TfrData*>(owner)) {
        setWorkTransaction(frame->tru());
        setWorkQuery(frame->qr());
    }
}

TfEditor::~TfEditor()
{
    // The button pointers are cleared together with the panel, so the base class destructors find
    // null in them and not stale addresses.
    delete pDlg;
    pDlg = nullptr;
    btOk = nullptr;
    btCancel = nullptr;
}

void TfEditor::setDataSource(dataset::Query* value)
{
    // Set before the loop because both bind methods read the member, not the argument.
    FDataSource = value;
    if (!value)
        return;
    for (QObject* c : OwnedComponents(this)) {
        BindDataSource(c);
        BindMasterSource(c);
    }
}

void TfEditor::BindDataSource(QObject* component)
{
    setQueryProperty(component, "DataSource", FDataSource);
}

void TfEditor::BindMasterSource(QObject* component)
{
    setQueryProperty(component, "MasterSource", FDataSource);
}

void TfEditor::FormCreate()
{
    ApplyWsToolbarSettings(this);
    TfTemplateEx::FormCreate();
    CreateDlgPanel();
}

void TfEditor::FormShow()
{
    TfTemplateEx::FormShow();
    if (WsOptionInt(QStringLiteral("SCREEN_TYPE")) != 1)
        return;
    // Only the controls placed directly on the form; those inside panels keep their own.
    for (QObject* c : children()) {
        auto* w = qobject_cast<QWidget*>(c);
        if (!w || w->isWindow() || w->property("TouchVariant").toBool())
            continue;
        int handler = NoTouch;
        // The number pad test comes first, so a TUDBCalcEdit that would also pass as a line edit
        // still gets the pad.
        if (w->inherits("tarvik::TUDBCalcEdit"))
            handler = TouchCalc;
        else if (w->inherits("tarvik::TUDBEdit") || qobject_cast<QLineEdit*>(w))
            handler = TouchKeyboard;
        if (handler == NoTouch)
            continue;
        // An unmarked widget reads as NoTouch, since an invalid QVariant converts to 0. The filter
        // is therefore installed at the first show and not again at later ones.
        if (w->property(kTouchHandler).toInt() == NoTouch)
            w->installEventFilter(this);
        w->setProperty(kTouchHandler, handler);
    }
}

// Reacts when the left button is released and then passes the event on, so opening the pad or
// keyboard does not use up the click here.
bool TfEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const int handler = watched->property(kTouchHandler).toInt();
        if (handler == TouchCalc)
            ShowTouchCalc(watched);
        else if (handler == TouchKeyboard)
            ShowTouchKeyboard(watched);
    }
    return TfTemplateEx::eventFilter(watched, event);
}

void TfEditor::ShowTouchCalc(QObject* sender)
{
    auto* w = qobject_cast<QWidget*>(sender);
    if (!w || !formServices().showTouchCalc)
        return;
    const QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    TTouchCalcRequest request;
    // Derived from the screen size: 1920 by 1080 gives (1662, 330), and the fallback of 1024 by
    // 768 gives (766, 174).
    request.pos = QPoint(s.width() - 258, s.height() / 2 - 210);
    request.keyboardVisible = true;
    request.sendingEnter = false;
    request.hideOnEnter = true;
    request.canHide = true;
    formServices().showTouchCalc(w, request);
}

void TfEditor::ShowTouchKeyboard(QObject* sender)
{
    auto* w = qobject_cast<QWidget*>(sender);
    if (w && formServices().showTouchKeyboard)
        formServices().showTouchKeyboard(w);
}

// The result follows cufGrid, so it changes with the grid whose menu was opened last. Without a
// grid it is the cut form name alone.
QString TfEditor::userMenuKey() const
{
    return CutNameIndex(objectName()) + (cufGrid ? cufGrid->objectName() : QString());
}

// cufGrid is set before the submenus are filled because userMenuKey builds their lookup key from
// it. Whenever the pop-up is about to show, the grid frame that is its parent becomes cufGrid
// again, so an entry runs on the grid whose menu is open. A grid without a pop-up menu is ignored.
void TfEditor::CreateUserFunction(UfrGrid::TfrGrid* grid)
{
    if (!grid || !grid->pm)
        return;
    cufGrid = grid;
    QMenu* pm = grid->pm;
    connect(pm, &QMenu::aboutToShow, this, [this, pm] {
        if (auto* fr = qobject_cast<UfrGrid::TfrGrid*>(pm->parent())) {
            cufGrid = fr;
            fr->GridDB()->setFocus();
        }
    });
    InsertSeparatorBeforeLastTwo(pm);
    auto submenu = [&](const QString& key, int image) {
        return AddUserSubmenu(pm, FormMessage(key), grid->ActionImageList(), image);
    };
    miUserExecutes = submenu(QStringLiteral("acExecuteFunctions"), 145);
    miUserImports = submenu(QStringLiteral("acExecuteImports"), 147);
    miUserExportsEx = submenu(QStringLiteral("acExecuteExportEx"), 146);
    fillUserMenu(Member::Functions);
    fillUserMenu(Member::Imports);
    fillUserMenu(Member::Exports);
}

void TfEditor::fillUserMenu(Member member)
{
    QMenu* menu = member == Member::Functions ? miUserExecutes.data()
                  : member == Member::Imports ? miUserImports.data()
                                              : miUserExportsEx.data();
    // The submenus are held by QPointer, so one that was destroyed reads as null here and is
    // skipped.
    if (!menu)
        return;
    // Stays null for a user who is not an administrator, so the action that opens the list of
    // entries is passed on for administrators only.
    QAction* options = nullptr;
    if (CurrentSession().IsAdmin())
        options = member == Member::Functions ? acInfluence
                  : member == Member::Imports ? acImportOptions
                                              : acExportExOptions;
    const QString key = userMenuKey();
    const QList<TUserEntry> list = member == Member::Functions ? FireData().GetUserFunctions(key)
                                   : member == Member::Imports ? FireData().GetUserImports(key)
                                                               : FireData().GetUserExports(key);
    FillUserEntryMenu(menu, options, FormMessage(QStringLiteral("config")), list,
                      [this, member](std::int64_t id) { runUserEntry(member, id); });
}

void TfEditor::runUserEntry(Member member, std::int64_t id)
{
    const FormServices& s = formServices();
    const auto& run = member == Member::Functions ? s.executeUserFunction
                      : member == Member::Imports ? s.executeUserImport
                                                  : s.executeUserExport;
    if (!run)
        return;
    const bool done = run(cufGrid, id);
    // cufGrid is tested after the run because it turns null if the grid was destroyed meanwhile.
    // Exports do not cause a refresh; functions and imports do so only when the service reports
    // success.
    if (done && member != Member::Exports && cufGrid)
        cufGrid->Refresh();
}

void TfEditor::openUserList(Member member)
{
    const FormServices& s = formServices();
    const auto& open = member == Member::Functions ? s.openUserFunctionList
                       : member == Member::Imports ? s.openUserImportList
                                                   : s.openUserExportList;
    if (!open || !open(cufGrid))
        return;
    // The entries are updated before fillUserMenu asks for them again, so the rebuilt submenu
    // shows the changes. When the list window reports false, neither step runs.
    const QString key = userMenuKey();
    if (member == Member::Functions)
        FireData().UpdateUserFunctions(key);
    else if (member == Member::Imports)
        FireData().UpdateUserImports(key);
    else
        FireData().UpdateUserExports(key);
    fillUserMenu(member);
}

void TfEditor::acInfluenceExecute()
{
    openUserList(Member::Functions);
}

void TfEditor::acImportOptionsExecute()
{
    openUserList(Member::Imports);
}

void TfEditor::acExportExOptionsExecute()
{
    openUserList(Member::Exports);
}

// The widths are fractions of the frame's present width, cut to whole pixels: 0.333 of 800 gives
// 266. The frame must therefore have its size before the call. Columns beyond the end of the list
// keep their width, and surplus fractions are ignored.
void TfEditor::SetGridDefColumnWidth(UfrGrid::TfrGrid* grid, const QList<double>& widths)
{
    if (!grid || MainGridFrameSources().DebugMode || !MainGridFrameSources().DB)
        return;
    // A stored layout is found by the owner rule of the layouts themselves.
    const QVariant stored = DBExecValue(
        *MainGridFrameSources().DB, QStringLiteral("select first 1 1 from GRID_GET(:WS_ID, :ID, :NAME, :GRID_NAME)"),
        {QVariant::fromValue<qlonglong>(CurrentSession().WSID()),
         QVariant::fromValue<qlonglong>(CurrentSession().UserID()), CutNameIndex(objectName()), grid->objectName()});
    // A stored layout wins; setting the defaults here would replace its widths.
    if (stored.toInt() == 1)
        return;
    QList<GridColumn> cols = grid->GridDB()->columns();
    bool changed = false;
    for (int i = 0; i < cols.size() && i < widths.size(); ++i) {
        cols[i].width = static_cast<int>(std::trunc(grid->width() * widths[i]));
        changed = true;
    }
    if (changed)
        grid->GridDB()->setColumns(cols);
}

} // namespace tarvik
