#include "tarvik/forms/form_components.h"

#include "tarvik/controls/UPanel.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/UfrData.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace tarvik {

namespace {

// A form: a window of its own, a base form, or the content of an MDI child window.
bool isWindowObject(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    if (!w || qobject_cast<const QMenu*>(o))
        return false;
    return w->isWindow() || w->property("TarvikForm").toBool() || qobject_cast<const QMdiSubWindow*>(w->parentWidget());
}

void collect(QObject* parent, QList<QObject*>& into)
{
    for (QObject* c : parent->children()) {
        if (isWindowObject(c))
            continue;
        const QString name = c->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_")))
            into.append(c);
        if (!qobject_cast<TfrData*>(c))
            collect(c, into);
    }
}

// A page of a tab control carries its caption on its tab: the control and the page's place.
std::pair<QTabWidget*, int> tabOf(const QObject* o)
{
    const auto* w = qobject_cast<const QWidget*>(o);
    auto* stack = w ? qobject_cast<QStackedWidget*>(w->parentWidget()) : nullptr;
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (!tabs)
        return {nullptr, -1};
    const int index = tabs->indexOf(const_cast<QWidget*>(w));
    return {index < 0 ? nullptr : tabs, index};
}

} // namespace

QList<QObject*> OwnedComponents(QObject* owner)
{
    QList<QObject*> list;
    if (owner)
        collect(owner, list);
    return list;
}

bool IsStoredControl(const QWidget* w)
{
    return w && !w->isWindow();
}

QObject* ComponentOwner(const QObject* component)
{
    for (QObject* p = component ? component->parent() : nullptr; p; p = p->parent())
        if (qobject_cast<TfrData*>(p) || isWindowObject(p))
            return p;
    return nullptr;
}

QWidget* ComponentForm(const QObject* component)
{
    QObject* p = component ? component->parent() : nullptr;
    while (p && !p->isWidgetType())
        p = p->parent();
    if (!p)
        return nullptr;
    auto* w = static_cast<QWidget*>(p);
    return isWindowObject(w) ? w : FrameOwnerForm(w);
}

void MarkShowsData(QObject* o)
{
    if (o)
        o->setProperty(kShowsDataProperty, true);
}

bool ShowsData(const QObject* o)
{
    if (!o)
        return false;
    if (o->property(kShowsDataProperty).toBool())
        return true;
    if (!qobject_cast<const QLabel*>(o))
        return false;
    // The forms' names for value labels: lDB<Field> (the bare "lDB" is a caption,
    // "Database") and l<Name>Val or l<Name>Value, also with "_NTR" (the bare "lVal" is a
    // caption).
    QString name = o->objectName();
    if (name.size() > 3 && name.startsWith(QLatin1String("lDB")) && !name.at(3).isLower())
        return true;
    if (name.endsWith(QLatin1String("_NTR")))
        name.chop(4);
    return name.size() > 4 && name.startsWith(QLatin1Char('l')) &&
           (name.endsWith(QLatin1String("Val")) || name.endsWith(QLatin1String("Value")));
}

bool HasCaption(const QObject* o)
{
    if (isWindowObject(o))
        return true;
    if (ShowsData(o))
        return false;
    return qobject_cast<const QAbstractButton*>(o) || qobject_cast<const QLabel*>(o) ||
           qobject_cast<const QGroupBox*>(o) || qobject_cast<const QAction*>(o) || qobject_cast<const QMenu*>(o) ||
           qobject_cast<const TUPanel*>(o) || tabOf(o).first;
}

QString CaptionOf(const QObject* o)
{
    if (const auto* m = qobject_cast<const QMenu*>(o))
        return m->title();
    if (isWindowObject(o))
        return static_cast<const QWidget*>(o)->windowTitle();
    if (const auto* b = qobject_cast<const QAbstractButton*>(o))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(o))
        return l->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(o))
        return g->title();
    if (const auto* a = qobject_cast<const QAction*>(o))
        return a->text();
    if (const auto* p = qobject_cast<const TUPanel*>(o))
        return p->Caption();
    if (const auto [tabs, index] = tabOf(o); tabs)
        return tabs->tabText(index);
    return {};
}

void SetCaptionOf(QObject* o, const QString& text)
{
    if (auto* m = qobject_cast<QMenu*>(o))
        m->setTitle(text);
    else if (isWindowObject(o))
        static_cast<QWidget*>(o)->setWindowTitle(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else if (auto* p = qobject_cast<TUPanel*>(o))
        p->setCaption(text);
    else if (const auto [tabs, index] = tabOf(o); tabs)
        tabs->setTabText(index, text);
}

bool HasHint(const QObject* o)
{
    return qobject_cast<const QWidget*>(o) || qobject_cast<const QAction*>(o);
}

QString HintOf(const QObject* o)
{
    if (const auto* a = qobject_cast<const QAction*>(o))
        return a->toolTip() == a->text() ? QString() : a->toolTip();
    if (const auto* w = qobject_cast<const QWidget*>(o))
        return w->toolTip();
    return {};
}

void SetHintOf(QObject* o, const QString& text)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setToolTip(text);
    else if (auto* w = qobject_cast<QWidget*>(o))
        w->setToolTip(text);
}

bool HasItems(const QObject* o)
{
    if (ShowsData(o))
        return false;
    return qobject_cast<const QComboBox*>(o) || qobject_cast<const QListWidget*>(o) ||
           qobject_cast<const TUDBRadioGroup*>(o);
}

QString ItemsOf(const QObject* o)
{
    QStringList lines;
    if (const auto* c = qobject_cast<const QComboBox*>(o))
        for (int i = 0; i < c->count(); ++i)
            lines << c->itemText(i);
    else if (const auto* l = qobject_cast<const QListWidget*>(o))
        for (int i = 0; i < l->count(); ++i)
            lines << l->item(i)->text();
    else if (const auto* r = qobject_cast<const TUDBRadioGroup*>(o))
        lines = r->Items();
    // A string list's text: every line ends with a line break.
    return lines.isEmpty() ? QString() : lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

void SetItemsOf(QObject* o, const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // A list whose stored items name their values ("text->value") takes the texts and keeps
    // the values apart, as its own items do.
    if (auto* v = qobject_cast<TUComboBoxEx*>(o);
        v && std::any_of(lines.cbegin(), lines.cend(), [](const QString& l) { return l.contains(QLatin1String("->")); })) {
        const int current = v->currentIndex();
        v->SetTextWithValues(lines.join(QLatin1Char('\n')));
        v->setCurrentIndex(current < v->count() ? current : -1);
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(o)) {
        // The same number of items: each keeps its place and the value it carries.
        if (lines.size() == c->count()) {
            for (int i = 0; i < lines.size(); ++i)
                c->setItemText(i, lines.at(i));
            return;
        }
        // A list whose items carry values (filled from data) keeps them: stored texts of
        // another length are not its items.
        for (int i = 0; i < c->count(); ++i)
            if (c->itemData(i).isValid())
                return;
        const int current = c->currentIndex();
        c->clear();
        c->addItems(lines);
        c->setCurrentIndex(current < c->count() ? current : -1);
    } else if (auto* l = qobject_cast<QListWidget*>(o)) {
        l->clear();
        l->addItems(lines);
    } else if (auto* r = qobject_cast<TUDBRadioGroup*>(o)) {
        r->SetItemTexts(lines);
    }
}

void ApplyStoredTexts(QObject* o, const QVariant& caption, const QVariant& hint, const QVariant& items)
{
    auto set = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    if (set(caption) && HasCaption(o))
        SetCaptionOf(o, caption.toString());
    if (set(hint) && HasHint(o))
        SetHintOf(o, hint.toString());
    if (set(items) && HasItems(o))
        SetItemsOf(o, items.toString());
}

bool HasAction(const QObject* o)
{
    if (const auto* t = qobject_cast<const QToolButton*>(o))
        return t->defaultAction() != nullptr;
    return false;
}

qint64 TagOf(const QObject* o)
{
    return o->property("Tag").toLongLong();
}

void SetTagOf(QObject* o, qint64 tag)
{
    o->setProperty("Tag", tag);
}

} // namespace tarvik

namespace tarvik {

bool IsSizeable(TFormBorderStyle style)
{
    return style == TFormBorderStyle::bsSizeable || style == TFormBorderStyle::bsSizeToolWin;
}

void ApplyBorderStyle(QWidget* form, TFormBorderStyle style)
{
    Qt::WindowFlags f = form->windowFlags() & ~Qt::WindowType_Mask;
    f &= ~(Qt::WindowMinMaxButtonsHint | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    switch (style) {
    case TFormBorderStyle::bsNone:
        f |= Qt::Window | Qt::FramelessWindowHint;
        break;
    case TFormBorderStyle::bsDialog:
        f |= Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case TFormBorderStyle::bsToolWindow:
    case TFormBorderStyle::bsSizeToolWin:
        f |= Qt::Tool;
        break;
    case TFormBorderStyle::bsSingle:
    case TFormBorderStyle::bsSizeable:
        f |= Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
        break;
    }
    form->setWindowFlags(f);
}

QString HelpPage(const QString& workFolder, const QString& formName)
{
    const QString page = workFolder + QStringLiteral("/HELP/") + formName + QStringLiteral(".html");
    if (QFileInfo::exists(page))
        return page;
    const QString error = workFolder + QStringLiteral("/HELP/error.html");
    return QFileInfo::exists(error) ? error : QString();
}

} // namespace tarvik
