#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvik {

// The row a scope option lives in: the global options, the session's user or the
// session's workstation (the last two found through the session row of the main
// connection, so they work only after login).
enum TOptionScope : int { osGlobal = 0, osUser = 1, osWorkstation = 2 };

// The column's value in the scope's row; Null when there is no such row. The column must
// be a column of the scope's table.
QVariant ReadScopeOption(int scope, const QString& columnName);
// Sets the column in the scope's row and commits at once.
void WriteScopeOption(int scope, const QString& columnName, const QVariant& value);

// The kind of an option row, as TCustomOptions names it.
enum TopKind : int { opGlobal = osGlobal, opUser = osUser, opWS = osWorkstation };

// An in-memory copy of one whole option row of its kind, read, changed column by column
// and written back. Writing goes through the database's option setter, which checks each
// column and that the session may set it; the row's own columns only (the session row
// the user and workstation rows are found through is not part of it).
class TCustomOptions {
public:
    TCustomOptions(int id, TopKind OptionKind) : OptionKind(OptionKind), id(id) {}

    TopKind OptionKind;
    int id; // the global row's id (1); the user and workstation rows are the session's

    // Reads the whole row; an earlier copy is dropped first.
    void ReadOptions();
    // The value of the column named key; raises when the row has no such column.
    QVariant GetOption(const QString& key) const;
    void SetOption(const QString& key, const QVariant& Value);
    // Writes the row's columns back in one transaction, committed at the end.
    void WriteOptions();

private:
    int column(const QString& key) const;

    QStringList m_names;
    QVariantList m_values;
    QList<bool> m_changed;
};

}  // namespace tarvik
