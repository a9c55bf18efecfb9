#pragma once
#include <QChar>
#include <QObject>
#include <QString>
#include <QStringList>

namespace tarvik {

// The keyboard layouts the program types in. Touch workstations have no system keyboard
// whose layout we could ask, so the on-screen keyboards and the layout conversion of the
// memos read characters from these tables; one layout is active program-wide.
//
// A key is named by the character it gives unshifted on the US English layout ('q', '1',
// ';', '\'', '`' ...): the 47 character keys of a standard keyboard.

// The keys in the order of the tables: the number row, then the three letter rows.
const QString& LayoutKeys();

// The character the key gives in the layout, shifted or not; a null character for an
// unknown layout or key.
QChar LayoutChar(const QString& layout, QChar usKey, bool shifted);

// The key giving this character in the layout and whether it needs Shift; false when no key of
// the layout gives it.
bool LayoutKeyOf(const QString& layout, QChar ch, QChar& usKey, bool& shifted);

// The layouts that have a table: "en", "uk", "ru".
QStringList KnownInputLayouts();
// The abbreviation by which the message table names the layout ("ENU", "UKR", "RUS").
QString InputLayoutAbbr(const QString& layout);

// The installed layouts, in switching order (at most 40; unknown ones are dropped). The
// default is English, Ukrainian, Russian.
QStringList InstalledInputLayouts();
void SetInstalledInputLayouts(const QStringList& layouts);

// The active layout; at start the one of the system's language when it is installed,
// else the first.
QString ActiveInputLayout();
void ActivateInputLayout(const QString& layout);
// Activates the layout after the active one (wrapping) and returns it.
QString ActivateNextInputLayout();

// Tells whoever shows the active layout that it changed.
class InputLayoutNotifier : public QObject {
    Q_OBJECT
signals:
    void layoutChanged(const QString& layout);
};
InputLayoutNotifier& inputLayoutNotifier();

} // namespace tarvik
