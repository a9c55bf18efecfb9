/*
 * Translates between keys and characters through parallel tables, and keeps the installed layouts
 * and the active one as process-wide state. A key's position in the first table links it to its
 * character in every other. Changes to the active layout go through ActivateInputLayout, which
 * accepts installed layouts only and signals each real change.
 */
#include "tarvik/core/input_layouts.h"

#include <QLocale>

#include <array>

namespace tarvik {

namespace {

struct LayoutTable {
    const char* id;
    const char* abbr;
    const char* plain;   // UTF-8, one character per key of LayoutKeys()
    const char* shifted;
};

// The English row must stay first, because LayoutKeys() takes its keys from it. All strings need
// the same key order: 'q' is at index 13, where the "uk" row has 'й' and 'Й'.
const std::array<LayoutTable, 3> kTables{{
    {"en", "ENU", "`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./",
     "~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?"},
    {"uk", "UKR", "'1234567890-=йцукенгшщзхїґфівапролджєячсмитьбю.",
     "₴!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЇҐФІВАПРОЛДЖЄЯЧСМИТЬБЮ,"},
    {"ru", "RUS", "ё1234567890-=йцукенгшщзхъ\\фывапролджэячсмитьбю.",
     "Ё!\"№;%:?*()_+ЙЦУКЕНГШЩЗХЪ/ФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"},
}};

const LayoutTable* table(const QString& layout)
{
    for (const LayoutTable& t : kTables)
        if (layout == QLatin1String(t.id))
            return &t;
    return nullptr;
}

QStringList& installed()
{
    static QStringList list{QStringLiteral("en"), QStringLiteral("uk"), QStringLiteral("ru")};
    return list;
}

// The first call picks the start value from the installed list of that moment: "uk_UA" gives "uk",
// a language not installed gives the first entry.
QString& active()
{
    static QString current = [] {
        const QString lang = QLocale::system().name().section(QLatin1Char('_'), 0, 0);
        return installed().contains(lang) ? lang : installed().value(0);
    }();
    return current;
}

} // namespace

const QString& LayoutKeys()
{
    static const QString keys = QString::fromUtf8(kTables[0].plain);
    return keys;
}

QChar LayoutChar(const QString& layout, QChar usKey, bool shifted)
{
    const LayoutTable* t = table(layout);
    const qsizetype i = LayoutKeys().indexOf(usKey);
    if (!t || i < 0)
        return {};
    // Decoded before indexing, since a Cyrillic letter takes two bytes in UTF-8.
    const QString chars = QString::fromUtf8(shifted ? t->shifted : t->plain);
    return i < chars.size() ? chars.at(i) : QChar();
}

// The unshifted row is tried first. In "uk", '№' is at index 3 of the shifted row, so the result
// is key '3' with Shift. On false both outputs stay unchanged.
bool LayoutKeyOf(const QString& layout, QChar ch, QChar& usKey, bool& shifted)
{
    const LayoutTable* t = table(layout);
    if (!t || ch.isNull())
        return false;
    for (const bool shift : {false, true}) {
        const qsizetype i = QString::fromUtf8(shift ? t->shifted : t->plain).indexOf(ch);
        if (i >= 0 && i < LayoutKeys().size()) {
            usKey = LayoutKeys().at(i);
            shifted = shift;
            return true;
        }
    }
    return false;
}

QStringList KnownInputLayouts()
{
    QStringList ids;
    for (const LayoutTable& t : kTables)
        ids << QString::fromLatin1(t.id);
    return ids;
}

QString InputLayoutAbbr(const QString& layout)
{
    const LayoutTable* t = table(layout);
    return t ? QString::fromLatin1(t->abbr) : QString();
}

QStringList InstalledInputLayouts()
{
    return installed();
}

void SetInstalledInputLayouts(const QStringList& layouts)
{
    QStringList list;
    for (const QString& l : layouts)
        if (table(l) && !list.contains(l) && list.size() < 40)
            list << l;
    // The list must never be empty: ActivateNextInputLayout divides by its size.
    if (list.isEmpty())
        list << QStringLiteral("en");
    // Stored before the check below, because ActivateInputLayout refuses a layout that is not
    // installed.
    installed() = list;
    if (!list.contains(active()))
        ActivateInputLayout(list.first());
}

QString ActiveInputLayout()
{
    return active();
}

void ActivateInputLayout(const QString& layout)
{
    if (!installed().contains(layout) || active() == layout)
        return;
    // Set before the signal, so slots asking for the active layout get the new one.
    active() = layout;
    emit inputLayoutNotifier().layoutChanged(layout);
}

QString ActivateNextInputLayout()
{
    const QStringList& list = installed();
    const qsizetype i = list.indexOf(active());
    // Wraps round: from index 2 of three, (2 + 1) % 3 is 0. With a single layout nothing changes
    // and no signal is sent.
    ActivateInputLayout(list.at((i + 1) % list.size()));
    return active();
}

InputLayoutNotifier& inputLayoutNotifier()
{
    static InputLayoutNotifier notifier;
    return notifier;
}

} // namespace tarvik
