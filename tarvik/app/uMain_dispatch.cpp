// The main window's dispatch: menu entries opened as catalogues and journals, the forms
// by table, and the record, node, number and lookup services the windows call.
// The main window's menu: the form registry's dispatch, the menu modes, the dynamic
// report and export items, and the toolbar.
#include "tarvik/app/uMain.h"
#include "tarvik/catalogues/device_editors/uFiscalDevice.h"

#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/app/demo_catalogue.h"
#include "tarvik/app/main_menu_tree.h"
#include "tarvik/app/main_window_shared.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/catalogues/scales/scales_editor.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/font_wrapper.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/settings/settings_windows.h"
#include "tarvik/core/form_services.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uDicEditor.h"
#include "tarvik/forms/uLookupEdit.h"
#include "common/dataset/query.h"
#include "tarvik/front/uDIC_TABLES.h"
#include "tarvik/reports/uREP_REPORTS.h"
#include "tarvik/tax_ppd/uJOR_TAX_SERVICE.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QProgressBar>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace tarvik {

using namespace main_window;

// ---- dispatch

bool TfMain::employeeFor(const QString& table)
{
    // Three tables open only when the session has an employee; any other table passes. With no
    // employee, CHECKBOARD gives false and both menu handlers below return without opening or
    // reporting anything.
    static const QStringList needEmployee = {QStringLiteral("CHECKBOARD"), QStringLiteral("JOR_JOB_SCHEDULER"),
                                             QStringLiteral("TS_SCHEDULER")};
    return !needEmployee.contains(table) || !CurrentSession().EmployeeID().isNull();
}

void TfMain::acDICExecute(QAction* sender)
{
    // The table name is the action's object name without its first two characters, so an action
    // named acGOODS would give GOODS. Renaming an action therefore changes which table it opens.
    const QString table = sender->objectName().mid(2);
    if (!employeeFor(table))
        return;
    QWidget* form = OpenTableForm(table, sender->property("ImageIndex").toInt());
    ButtonDown(QStringLiteral("tb") + table, form);
}

// Same route as acDICExecute, except that no toolbar button is pressed for the window.
void TfMain::mgReplicationClick(QAction* item)
{
    const QString table = item->objectName().mid(2);
    if (!employeeFor(table))
        return;
    OpenTableForm(table, item->property("ImageIndex").toInt());
}

// Despite its name, this returns the window that is already open, or null when there is none. The
// MDI area is searched first, then parentless top-level windows, leaving out the main window
// itself. The match is on the exact object name, which OpenTableForm asks for as "f" plus the
// table name.
QWidget* TfMain::FormNotExists(const QString& form)
{
    for (QMdiSubWindow* sub : mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == form)
            return sub->widget();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->objectName() == form && !w->parentWidget())
            return w;
    return nullptr;
}

QWidget* TfMain::OpenTableForm(const QString& tableName, int imageIndex)
{
    // No painting of the area while a window is found or made; repainted in every case.
    mdi->setUpdatesEnabled(false);
    // The destructor runs on each way out, including the null return for a refused form and an
    // exception. Otherwise the area would stay frozen.
    struct Resume {
        QMdiArea* area;
        ~Resume()
        {
            area->setUpdatesEnabled(true);
            area->update();
        }
    } resume{mdi};

    if (QWidget* open = FormNotExists(QStringLiteral("f") + tableName)) {
        // A form inside the area has the subwindow as its parent, and that frame must be restored
        // and activated. A top-level form has no such parent and is only shown and raised.
        if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget())) {
            sub->showNormal();
            mdi->setActiveSubWindow(sub);
        }
        open->show();
        open->raise();
        if (auto* dic = qobject_cast<TfDicEx*>(open); dic && dic->frMaster)
            dic->frMaster->Refresh();
        return open;
    }
    const TTableFormClass& cls = FindTableFormClass(tableName);
    QWidget* form = cls(nullptr);
    // A class may refuse (the user lacks the right to see the table).
    if (!form)
        return nullptr;
    // An index outside the image list leaves the form with its default icon.
    if (imageIndex >= 0 && imageIndex < mm24x24.size())
        form->setWindowIcon(mm24x24[imageIndex]);
    QMdiSubWindow* sub = mdi->addSubWindow(form);
    // Closing the subwindow deletes it and the form it holds. That deletion emits the destroyed
    // signal used below to release the button.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(form->size());
    // The toolbar button is released with its window.
    const QString button = QStringLiteral("tb") + tableName;
    // The lambda holds its own copy of the button name, because the form is already being torn
    // down when destroyed is emitted and must not be asked for anything.
    connect(form, &QObject::destroyed, this, [this, button] { ButtonUp(button); });
    form->show();
    mdi->setActiveSubWindow(sub);
    return form;
}

QWidget* TfMain::getForm(const QString& dataType)
{
    const QString table = dataType.toUpper();
    // The name must be both on the pick list and registered; failing either gives the message and
    // null.
    if (!RecordPickTables().contains(table) || !TableFormRegistered(table)) {
        dlg->Error(dlg->GetMessage(QStringLiteral("dicnotfound")).replace(QStringLiteral("%s"), dataType));
        return nullptr;
    }
    // The form has no parent and is not put into the MDI area, so the caller must free it. Null is
    // possible here too, when the class refuses, and then no message is shown.
    return FindTableFormClass(table)(nullptr);
}

namespace {
// getForm's window as the catalogue the pickers work on; a window of another kind is freed.
TfDicEx* pickForm(QWidget* form)
{
    auto* dic = qobject_cast<TfDicEx*>(form);
    if (!dic)
        delete form;
    return dic;
}
bool picked(const QVariant& v) { return v.isValid() && !v.isNull(); }
}  // namespace

QVariant TfMain::GetRecord(const QString& dataType)
{
    // Zero stands for no form, nothing picked and a failure alike, so callers cannot tell these
    // apart.
    try {
        TfDicEx* form = pickForm(getForm(dataType));
        if (!form)
            return 0;
        // The pick frees the form.
        const QVariant r = DicGetRecord(QVariant(), form, nullptr);
        return picked(r) ? r : QVariant(0);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int64_t TfMain::GetNode(const QString& dataType)
{
    try {
        // Unlike in GetRecord, the form is owned here and freed on each path, exceptions included.
        // The answer comes back through r, and -1 rather than 0 means no node.
        const std::unique_ptr<TfDicEx> form(pickForm(getForm(dataType)));
        if (!form)
            return -1;
        QVariant r;
        DicGetNode(QVariant(), form.get(), r);
        return picked(r) ? r.toLongLong() : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

QString TfMain::GetLookupResult(const QString& tableName, const QString& resultField, std::int64_t id)
{
    const QVariantList r = rows(DB, QStringLiteral("select RESULT from GET_LOOKUP_RESULT(:TABLE_NAME, :ID, :RESULT_FIELD)"),
                                {tableName, static_cast<qlonglong>(id), resultField}, 1);
    // Each row is itself a list of columns, hence first() for the row and value(0) for its single
    // column. No row gives an empty string. A database error is not caught here and reaches the
    // caller, unlike in GetNumber.
    return r.isEmpty() ? QString() : r.first().toList().value(0).toString();
}

QString TfMain::GetNumber(const QString& journalName)
{
    try {
        const QVariantList r = rows(DB, QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOURNAL_NAME)"),
                                    {static_cast<qlonglong>(CurrentUserID()), static_cast<qlonglong>(CurrentWorkstationID()),
                                     journalName},
                                    1);
        return r.isEmpty() ? QString() : r.first().toList().value(0).toString();
    } catch (const fbsql::Error& e) {
        // An error already marked as handled is not shown a second time; the caller gets an empty
        // string either way.
        if (!e.handled())
            dlg->Error(dlg->GetMessage(QStringLiteral("autonumerror")).replace(QStringLiteral("%s"), journalName),
                         QString::fromUtf8(e.what()));
        return {};
    }
}

namespace {
void centreOnScreen(QWidget* w)
{
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    // For a 400 by 300 window on a 1920 by 1080 screen at the origin, the centre is (959, 539) and
    // the window moves to (759, 389).
    if (s)
        w->move(s->geometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

// However the editing ends: no data source left for the next editor, no half-made record.
auto editingEnds(dataset::Query* ds)
{
    // The guard acts when the returned object is destroyed, so callers must keep it in a named
    // variable. It also runs after a successful post.
    return qScopeGuard([ds] {
        EditDataSource() = nullptr;
        ds->cancel();
    });
}
}  // namespace

bool TfMain::Add(QDialog* editDlg, dataset::Query* ds)
{
    // The dialog is owned from here on, even when the call returns false at once. It is declared
    // before the guard, so it is destroyed after the guard has cleared the data source and
    // cancelled the record.
    const std::unique_ptr<QDialog> editor(editDlg);
    if (!editor || !ds)
        return false;
    const auto done = editingEnds(ds);
    ds->append();
    EditDataSource() = ds;
    // The loop ends only when the user dismisses the dialog or the post succeeds. A failed post
    // shows the error and runs the same dialog again.
    for (;;) {
        centreOnScreen(editor.get());
        if (editor->exec() != QDialog::Accepted)
            return false;
        try {
            ds->post();
            return true;
        } catch (const std::exception& e) {
            // The record keeps what the user typed; the editor shows it again.
            dlg->Error(dlg->GetMessage(QStringLiteral("cantinsertdata")), QString::fromUtf8(e.what()));
        }
    }
}

bool TfMain::Edit(QDialog* editDlg, dataset::Query* ds)
{
    const std::unique_ptr<QDialog> editor(editDlg);
    if (!editor || !ds || !ds->isActive())
        return false;
    // An active query can look empty just because no row has been fetched yet, so one row is
    // requested before giving up.
    if (ds->isEmpty() && !ds->allFetched())
        ds->fetchMore(1);
    if (ds->isEmpty())
        return false;
    const auto done = editingEnds(ds);
    ds->edit();
    EditDataSource() = ds;
    centreOnScreen(editor.get());
    if (editor->exec() != QDialog::Accepted)
        return false;
    // A failed post is not retried as in Add: the exception leaves the method, and on the way the
    // guard cancels the edit and the dialog is freed.
    ds->post();
    return true;
}

void TfMain::ButtonDown(const QString& buttonName, QWidget* openForm)
{
    QToolButton* b = toolButton(buttonName);
    if (!b)
        return;
    // The button must be checkable first, since Qt ignores setChecked on one that is not.
    b->setCheckable(true);
    b->setChecked(true);
    // This is a plain pointer that does not notice the form's deletion. It stays valid because
    // OpenTableForm ties ButtonUp, which clears it, to the form's destroyed signal.
    b->setProperty("openForm", QVariant::fromValue(static_cast<QObject*>(openForm)));
    b->setContextMenuPolicy(Qt::CustomContextMenu);
    // Choosing the menu entry again for an open window comes through here again. Without this
    // disconnect the handlers would pile up, and one right click would open several menus in turn.
    disconnect(b, &QWidget::customContextMenuRequested, this, nullptr);
    connect(b, &QWidget::customContextMenuRequested, this, [this, b](const QPoint& p) {
        QMenu menu(this);
        QAction* restore = menu.addAction(QStringLiteral("Restore window"));
        restore->setObjectName(QStringLiteral("miRestoreWindow"));
        if (menu.exec(b->mapToGlobal(p)) != restore)
            return;
        // The property is read after the menu closes, so a form that went away meanwhile yields
        // null instead of a stale pointer.
        auto* w = qobject_cast<QWidget*>(b->property("openForm").value<QObject*>());
        if (!w)
            return;
        // In the MDI area the frame has to move, not the form inside it, and (0, 0) is then the
        // corner of the area. A top-level form moves to the screen's origin.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
        if (frame->isMaximized())
            frame->showNormal();
        frame->move(0, 0);
    });
}

void TfMain::ButtonUp(const QString& buttonName)
{
    QToolButton* b = toolButton(buttonName);
    if (!b)
        return;
    // Undoes ButtonDown step by step, so the button is plain again and its right click no longer
    // offers to restore a window.
    b->setChecked(false);
    b->setCheckable(false);
    b->setProperty("openForm", QVariant());
    b->setContextMenuPolicy(Qt::DefaultContextMenu);
    disconnect(b, &QWidget::customContextMenuRequested, this, nullptr);
}

}  // namespace tarvik
