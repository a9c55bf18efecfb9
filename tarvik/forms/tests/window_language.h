#pragma once
// What a window shows that is not in a Cyrillic-written language: every visible caption,
// button, tab, group title, drop-down item, pop-up menu entry and grid column title, by the rules the demo
// walk's check keeps. Texts with a digit, a single letter, a "*" or a "/", or no letter,
// are values or glyphs; value labels (lDB...), Qt's own parts (qt_...), the program's
// name and "OK" (the same word in every language the program has) are left out, as are a
// list's items written as codes (a character set's name) and the key columns that only
// the debug run shows.
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/UfrGrid.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace tarvik::test {

inline bool IsValueOrGlyph(const QString& text)
{
    int letters = 0;
    for (QChar c : text) {
        if (c.isDigit())
            return true;
        if (c.isLetter())
            ++letters;
    }
    return letters <= 1 || text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('/'));
}

// Capitals, digits and underscores: a code, a key or a field's name.
inline bool IsCode(const QString& text)
{
    for (QChar c : text)
        if (!(c.isUpper() || c.isDigit() || c == QLatin1Char('_') || c == QLatin1Char('$')))
            return false;
    return !text.isEmpty();
}

inline bool IsCyrillic(const QString& text)
{
    for (QChar c : text)
        if (c.script() == QChar::Script_Cyrillic)
            return true;
    return false;
}

// "kind name: text" for every shown text of the window outside the session's language.
inline QStringList ForeignTexts(QWidget* window)
{
    QStringList found;
    auto shown = [window](QWidget* w) {
        for (QWidget* up = w; up && up != window; up = up->parentWidget())
            if (qobject_cast<QStatusBar*>(up))
                return false;
        return w->isVisibleTo(window);
    };
    auto check = [&found](const char* kind, const QString& name, const QString& text) {
        for (const QString& part : text.split(QLatin1Char('\n'))) {
            const QString t = part.trimmed();
            QString bare = t;
            bare.remove(QLatin1Char('&'));
            if (t.isEmpty() || IsValueOrGlyph(t) || IsCyrillic(t) || name.startsWith(QLatin1String("qt_")) ||
                bare == QLatin1String("OK") || name == QLatin1String("ProductName"))
                continue;
            if (qstrcmp(kind, "item") == 0 && IsCode(t))
                continue;
            found << QStringLiteral("%1 %2: %3").arg(QLatin1String(kind), name, t);
        }
    };
    if (!IsValueOrGlyph(window->windowTitle()) && !IsCyrillic(window->windowTitle()))
        found << QStringLiteral("window %1: %2").arg(window->objectName(), window->windowTitle());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (shown(l) && l->pixmap().isNull() && !l->objectName().startsWith(QLatin1String("lDB")))
            check("label", l->objectName(), l->text());
    // A standard button box's buttons speak through Qt's translations.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b) && !qobject_cast<QDialogButtonBox*>(b->parentWidget()))
            check("button", b->objectName().isEmpty() && b->parentWidget() ? b->parentWidget()->objectName() + QLatin1String("[]")
                                                                             : b->objectName(),
                  b->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (shown(g))
            check("group", g->objectName(), g->title());
    for (QTabBar* t : window->findChildren<QTabBar*>())
        if (shown(t))
            for (int i = 0; i < t->count(); ++i)
                check("tab", t->objectName(), t->tabText(i));
    for (QComboBox* c : window->findChildren<QComboBox*>())
        if (shown(c) && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                check("item", c->objectName(), c->itemText(i));
    // A pop-up menu's entries, shown or not: the user meets them when it opens.
    for (QMenu* m : window->findChildren<QMenu*>())
        for (QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                check("menu", m->objectName() + QLatin1Char('.') + (a->menu() ? a->menu()->objectName() : a->objectName()),
                      a->text());
    for (TUDBGrid* g : window->findChildren<TUDBGrid*>())
        if (shown(g))
            for (const GridColumn& c : g->columns()) {
                const bool debugKey = c.title == c.fieldName &&
                                      (UfrGrid::TfrGrid::IsSystemColumn(c.fieldName) ||
                                       c.fieldName.contains(QLatin1String("_HID")) || c.fieldName == QLatin1String("ICON"));
                if (c.visible && !debugKey)
                    check("column", g->objectName() + QLatin1Char('.') + c.fieldName, c.title);
            }
    return found;
}

// The same over every page of the window: each page of every tab control and stack is
// shown in turn (the first page again at the end), duplicates once.
inline QStringList ForeignTextsOfEveryPage(QWidget* window)
{
    QStringList found = ForeignTexts(window);
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        const int shown = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            found += ForeignTexts(window);
        }
        stack->setCurrentIndex(shown);
    }
    found.removeDuplicates();
    return found;
}

} // namespace tarvik::test
