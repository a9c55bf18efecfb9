/*
 * Runs a dialog's creation hooks once, at polish, at show or on a direct ensureCreated call,
 * whichever comes first. Two flags guard the sequence, and showEvent repeats the call for forms
 * that skipped it at polish. Ending through finish also closes an enclosing MDI window.
 */
#include "tarvik/forms/base_form.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/align.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QShowEvent>

namespace tarvik {

TBaseForm::TBaseForm(QWidget* owner) : QDialog(owner)
{
    setProperty("TarvikForm", true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setBorderStyle(TFormBorderStyle::bsSizeable);
    InstallAligner(this);
}

void TBaseForm::setBorderStyle(TFormBorderStyle style)
{
    m_borderStyle = style;
    ApplyBorderStyle(this, style);
}

void TBaseForm::ensureCreated()
{
    if (m_created || m_creating)
        return;
    // Stops re-entry: a hook that shows the form would otherwise start FormCreate again.
    m_creating = true;
    FormCreate();
    FormCreated();
    m_creating = false;
    m_created = true;
}

bool TBaseForm::event(QEvent* e)
{
    if (e->type() == QEvent::Polish && !m_createOnUse)
        ensureCreated();
    return QDialog::event(e);
}

void TBaseForm::showEvent(QShowEvent* e)
{
    ensureCreated();
    QDialog::showEvent(e);
    // Spontaneous shows come from the window system, such as restoring a minimized window, and
    // don't run FormShow.
    if (!e->spontaneous())
        FormShow();
}

QString TBaseForm::storedName() const
{
    return CutNameIndex(objectName());
}

void TBaseForm::finish(int r)
{
    QDialog::done(r);
    // done only hides the dialog, so its MDI frame would stay open.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
}

QAction* TBaseForm::addFormAction(const QString& name, const QKeySequence& key)
{
    auto* a = new QAction(name, this);
    a->setObjectName(name);
    if (!key.isEmpty()) {
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    return a;
}

} // namespace tarvik
