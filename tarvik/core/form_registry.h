#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QWidget;

namespace tarvik {

// A form class of the registry: makes a new, not yet shown window of its table with the
// given owner (the main window passes none: the application owns it).
using TTableFormClass = std::function<QWidget*(QWidget* owner)>;

// One registry entry: the form class of a table.
struct Tttt {
    explicit Tttt(TTableFormClass a) : cls(std::move(a)) {}
    TTableFormClass cls;
};

// The registry from table names to the catalogue, journal and scheduler windows, in the
// order of registration; names compare without letter case. Every subsystem registers
// its windows before the main window builds its menu (registerBuiltForms in
// tarvik/app/uMain_menus.cpp calls each subsystem's registration), e.g.
//     RegisterTableForm("DIC_GOODS", [](QWidget* o) { return new TfDIC_GOODS(o); });
// The main menu's action "ac" + table opens it and is enabled while it is registered.
// A second registration of a name replaces the first.
void RegisterTableForm(const QString& table, TTableFormClass cls);
void UnregisterTableForm(const QString& table);
bool TableFormRegistered(const QString& table);
// The keys in registration order.
QStringList RegisteredTableForms();

// An unregistered name: the error of a string list's index, as the callers expect.
class ETableFormNotFound : public std::out_of_range {
public:
    explicit ETableFormNotFound(const QString& table);
    QString table;
};

// The class of the table (the name upper-cased); raises ETableFormNotFound.
const TTableFormClass& FindTableFormClass(const QString& table);

// The tables whose forms the record and group services open (TfMain.getForm).
const QStringList& RecordPickTables();

// The table names of the main menu's actions, in the order of the registry: the keys
// every window of the back office is reached by.
const QStringList& MainMenuTables();

}  // namespace tarvik
