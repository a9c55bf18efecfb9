#include "tarvik/forms/uTemplate.h"

#include "common/sql/sql_helpers.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/align.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QSettings>
#include <QShowEvent>

namespace tarvik {

namespace {

QSettings placementSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tar-vik"), QStringLiteral("tarvik"));
}

QString placementGroup(const QWidget* form)
{
    return CutNameIndex(form->objectName()).mid(1);
}

fbsql::Connection* db()
{
    return MainGridFrameSources().DB;
}

qlonglong userId()
{
    return CurrentSession().UserID();
}

qlonglong wsId()
{
    return CurrentSession().WSID();
}

bool skipsLocalize(const QObject* c)
{
    const QString name = c->objectName();
    return name.isEmpty() || name == QLatin1String("mm") || name.startsWith(QLatin1String("pm")) ||
           name.contains(QLatin1String("ree")) || ShowsData(c) || !(HasCaption(c) || HasHint(c) || HasItems(c));
}

} // namespace

void LoadFormPlacement(QWidget* form)
{
    QSettings s = placementSettings();
    const QString group = placementGroup(form);
    if (group.isEmpty() || !s.childGroups().contains(group))
        return;
    s.beginGroup(group);
    if (!s.contains(QStringLiteral("Maximized")))
        return;
    if (s.value(QStringLiteral("Maximized")).toInt() != 0) {
        form->setWindowState(Qt::WindowMaximized);
        return;
    }
    form->setWindowState(Qt::WindowNoState);
    // Values are the outer bounds; the frame's extent is taken off the size.
    const QRect frame = form->frameGeometry(), inner = form->geometry();
    const int dw = frame.width() - inner.width(), dh = frame.height() - inner.height();
    bool ok = false;
    const int top = s.value(QStringLiteral("Top")).toInt(&ok);
    if (!ok)
        return;
    form->move(form->x(), top);
    const int left = s.value(QStringLiteral("Left")).toInt(&ok);
    if (!ok)
        return;
    form->move(left, form->y());
    const int height = s.value(QStringLiteral("Height")).toInt(&ok);
    if (!ok)
        return;
    form->resize(form->width(), height - dh);
    const int width = s.value(QStringLiteral("Width")).toInt(&ok);
    if (!ok)
        return;
    form->resize(width - dw, form->height());
}

void SaveFormPlacement(QWidget* form)
{
    const QString group = placementGroup(form);
    if (group.isEmpty())
        return;
    QSettings s = placementSettings();
    s.beginGroup(group);
    const Qt::WindowStates st = form->windowState();
    if (st & Qt::WindowMinimized)
        return;
    if (st & Qt::WindowMaximized) {
        s.setValue(QStringLiteral("Maximized"), 1);
        return;
    }
    const QRect r = form->frameGeometry();
    s.setValue(QStringLiteral("Maximized"), 0);
    s.setValue(QStringLiteral("Top"), r.top());
    s.setValue(QStringLiteral("Left"), r.left());
    s.setValue(QStringLiteral("Height"), r.height());
    s.setValue(QStringLiteral("Width"), r.width());
}

TfTemplate::TfTemplate(QWidget* owner) : TBaseForm(owner)
{
    setObjectName(QStringLiteral("fTemplate"));
    setWindowTitle(QStringLiteral("fTemplate"));
    resize(312, 213);
    auto action = [this](const QString& name, const QKeySequence& key, void (TfTemplate::*handler)()) {
        QAction* a = addFormAction(name, key);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    acHelpShow = action(QStringLiteral("acHelpShow"), QKeySequence(Qt::Key_F1), &TfTemplate::acHelpShowExecute);
    acTranslate = action(QStringLiteral("acTranslate"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F12),
                         &TfTemplate::acTranslateExecute);
    acClearInterface = action(QStringLiteral("acClearInterface"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I),
                              &TfTemplate::acClearInterfaceExecute);
    acClearGrids = action(QStringLiteral("acClearGrids"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_G),
                          &TfTemplate::acClearGridsExecute);
}

TfTemplate::~TfTemplate() = default;

void TfTemplate::done(int r)
{
    FormClose();
    finish(r);
}

void TfTemplate::FormCreate()
{
    NeedToSave = true;
    BookmarksList.clear();
    try {
        LoadParams();
    } catch (...) {
        // A placement that cannot be read leaves the designed one.
    }
}

void TfTemplate::FormCreated()
{
    LoadControls(this);
}

void TfTemplate::FormShow()
{
    LoadGrids();
}

void TfTemplate::FormClose()
{
    try {
        SaveParams();
    } catch (...) {
        // The placement is a convenience; closing goes on without it.
    }
}

void TfTemplate::LoadParams()
{
    if (IsSizeable(BorderStyle()))
        LoadFormPlacement(this);
}

void TfTemplate::SaveParams()
{
    if (IsSizeable(BorderStyle()))
        SaveFormPlacement(this);
}

void TfTemplate::LoadControls(QObject*)
{
    if (userId() > 0)
        uGeoGrid::LocalizeForm(this);
}

void TfTemplate::SaveControls(QObject* control)
{
    if (!NeedToSave || userId() <= 0)
        return;
    const QList<QObject*> all = OwnedComponents(control);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        SaveControlInterface(*it);
}

void TfTemplate::SaveControlInterface(QObject* control)
{
    auto* w = qobject_cast<QWidget*>(control);
    if (userId() <= 0 || !w || !db())
        return;
    const QString name = w->objectName();
    if (name.isEmpty() || name == QLatin1String("mm") || name.startsWith(QLatin1String("pm")) ||
        w->inherits("QToolButton") || !(Anchors(w) & akLeft))
        return;
    const qlonglong tag = name == QLatin1String("treeGrp") ? TagOf(w) : 0;
    DBExecProcedure(*db(), QStringLiteral("CONTROL_INTERFACE_SET"),
                    {userId(), storedName(), name, 1, 1, w->y(), w->x(), w->height(), w->width(), 0, tag});
}

void TfTemplate::LoadControlLocalize(QObject* control)
{
    if (skipsLocalize(control) || !db())
        return;
    auto tr = CreateWriteTransaction(*db());
    TParams row;
    const int n = DBSelectRow(
        *db(), QStringLiteral("select * from CONTROL_LOCALIZE_GET(:IN_USER_ID, :IN_FORM_NAME, :IN_CONTROL_NAME)"),
        {userId(), storedName(), CutNameIndex(control->objectName())}, row, tr.get());
    if (n == 0) {
        tr->commit();
        SaveControlLocalize(control);
        return;
    }
    const QString caption = row.value(0).toString(), hint = row.value(1).toString();
    if (HasItems(control)) {
        SetItemsOf(control, row.value(2).toString());
    } else if (qobject_cast<QAction*>(control) || qobject_cast<QMenu*>(control) || !HasAction(control)) {
        // A control with an action takes its texts from the action, translated on its own.
        if (!caption.isEmpty() && HasCaption(control))
            SetCaptionOf(control, caption);
        if (!hint.isEmpty() && HasHint(control))
            SetHintOf(control, hint);
    }
    tr->commit();
}

void TfTemplate::SaveControlLocalize(QObject* control)
{
    if (userId() <= 0 || skipsLocalize(control) || control->objectName().contains(QLatin1String("_NTR")) || !db())
        return;
    QString items, caption, hint;
    if (HasItems(control))
        items = ItemsOf(control);
    if (!HasAction(control)) {
        caption = HasCaption(control) ? CaptionOf(control) : QString();
        hint = HasHint(control) ? HintOf(control) : QString();
    }
    auto tr = CreateWriteTransaction(*db());
    DBExecValue(*db(),
                QStringLiteral("execute procedure CONTROL_LOCALIZE_SET(:USER_ID, :FORM_NAME, :CONTROL_NAME, :CAPTION, "
                               ":HINT, :ITEMS, :LNG_ID)"),
                {userId(), storedName(), control->objectName(), caption, hint, items, QVariant()}, tr.get());
    tr->commit();
}

QList<TUDBGrid*> TfTemplate::grids(bool exactClass) const
{
    QList<TUDBGrid*> list;
    for (QObject* c : OwnedComponents(const_cast<TfTemplate*>(this)))
        if (auto* g = qobject_cast<TUDBGrid*>(c))
            if (!exactClass || g->metaObject() == &TUDBGrid::staticMetaObject)
                list.append(g);
    return list;
}

void TfTemplate::LoadGrids()
{
    const QList<TUDBGrid*> list = grids(true);
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        (*it)->clearColumns();
        LoadGrid(*it);
        DeleteSystemColumns(*it);
        LoadColumns(*it);
    }
}

void TfTemplate::LoadGrid(TUDBGrid* grid)
{
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        grid->setErrorMsg(dlg->GetMessage(QStringLiteral("locateerror")));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setTabKeyNavigation(false);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMultiSortMarking(true);
    grid->setAlternatingRowColors(false);
    grid->verticalHeader()->setVisible(MainGridFrameSources().DebugMode);
    if (!db())
        return;
    auto tr = CreateWriteTransaction(*db());
    const auto blob =
        DBSelectBlob(*db(), QStringLiteral("select * from GRID_GET(:WS_ID, :IN_USER_ID, :IN_FORM_NAME, :IN_GRID_NAME)"),
                     {wsId(), userId(), storedName(), grid->objectName()}, tr.get());
    if (blob) {
        grid->loadColumns(blob->data());
    } else {
        QList<GridColumn> cols = grid->columns();
        bool narrowed = false;
        for (GridColumn& c : cols)
            if (c.width > 200) {
                c.width = 200;
                narrowed = true;
            }
        if (narrowed)
            grid->setColumns(cols);
    }
    tr->commit();
}

void TfTemplate::DeleteSystemColumns(TUDBGrid* grid)
{
    QList<GridColumn> cols = grid->columns();
    const qsizetype before = cols.size();
    for (qsizetype i = cols.size() - 1; i >= 0; --i)
        if (IsSystemColumn(cols[i].fieldName))
            cols.removeAt(i);
    if (cols.size() != before)
        grid->setColumns(cols);
}

void TfTemplate::LoadColumns(TUDBGrid* grid)
{
    if (!db())
        return;
    const QList<GridColumn> cols = grid->columns();
    for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
        auto tr = CreateWriteTransaction(*db());
        TParams row;
        if (DBSelectRow(*db(),
                        QStringLiteral("select * from Z$COLUMNS_GET(:IN_USER_ID, :IN_FORM_NAME, :IN_GRID_NAME, "
                                       ":IN_COL_NAME)"),
                        {userId(), storedName(), grid->objectName(), it->fieldName}, row, tr.get()) > 0)
            grid->setColumnTitle(it->fieldName, row.value(0).toString());
        tr->commit();
    }
}

void TfTemplate::SaveGrids()
{
    if (!NeedToSave)
        return;
    const QList<TUDBGrid*> list = grids(true);
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        SaveGrid(*it);
        SaveColumns(*it);
    }
}

void TfTemplate::SaveGrid(TUDBGrid* grid)
{
    const QByteArray bytes = grid->saveColumns();
    if (bytes.isEmpty() || !db())
        return;
    const QObject* owner = ComponentOwner(grid);
    auto tr = CreateWriteTransaction(*db());
    tr->setEndAction(fbsql::Transaction::EndAction::Rollback);
    DBExecValue(*db(),
                QStringLiteral("execute procedure GRID_SET(:WS_ID, :IN_USER_ID, :IN_FORM_NAME, :IN_GRID_NAME, :GRID)"),
                {wsId(), userId(), owner ? CutNameIndex(owner->objectName()) : storedName(), grid->objectName(), bytes},
                tr.get());
    tr->commit();
}

void TfTemplate::SaveColumns(TUDBGrid* grid)
{
    if ((!MainGridFrameSources().DebugMode && !CurrentSession().IsAdmin()) || !db())
        return;
    const QList<GridColumn> cols = grid->columns();
    for (auto it = cols.crbegin(); it != cols.crend(); ++it) {
        if (IsSystemColumn(it->fieldName))
            continue;
        DBExecProcedure(*db(), QStringLiteral("Z$COLUMNS_SET"),
                        {userId(), storedName(), grid->objectName(), it->fieldName, it->title, it->visible ? 1 : 0});
    }
}

void TfTemplate::Push()
{
    for (TUDBGrid* g : grids(false))
        BookmarksList.append(g->dataSet() ? g->dataSet()->bookmark() : dataset::Bookmark());
}

void TfTemplate::Pop()
{
    const QList<TUDBGrid*> list = grids(false);
    for (auto it = list.crbegin(); it != list.crend() && !BookmarksList.isEmpty(); ++it) {
        const dataset::Bookmark b = BookmarksList.takeLast();
        try {
            if ((*it)->dataSet() && b.isValid())
                (*it)->dataSet()->gotoBookmark(b);
        } catch (...) {
            // A row that is gone is simply not returned to.
        }
    }
}

void TfTemplate::acHelpShowExecute()
{
    const QString page = HelpPage(MainGridFrameSources().workFolder, objectName());
    if (!page.isEmpty() && formServices().showHelp)
        formServices().showHelp(page);
}

void TfTemplate::acTranslateExecute()
{
    if (!CurrentSession().IsAdmin() || !formServices().translateInterface)
        return;
    QStringList names;
    uGeoGrid::CollectFrameNames(this, names);
    if (!formServices().translateInterface(this, InterfaceLanguage(), objectName(), names))
        return;
    LoadControlLocalize(this);
    const QList<QObject*> all = OwnedComponents(this);
    for (auto it = all.crbegin(); it != all.crend(); ++it)
        LoadControlLocalize(*it);
}

void TfTemplate::acClearInterfaceExecute()
{
    if (!db())
        return;
    // The name as it stands: a second window clears its own rows.
    DBExecProcedure(*db(), QStringLiteral("CLEAR_FORM"), {userId(), wsId(), objectName()});
    NeedToSave = false;
}

void TfTemplate::acClearGridsExecute()
{
    if (!db())
        return;
    DBExecProcedure(*db(), QStringLiteral("CLEAR_GRIDS"), {userId(), wsId(), objectName()});
    NeedToSave = false;
}

} // namespace tarvik
