#pragma once
// The look-ups of the settings editors: the edit shows a field of the record's row in its
// table, its button picks a row (or a group) in the catalogue registered for a table.
#include <QString>

namespace tarvik {

class TUDBLookupCombo;

// Picks a row of the catalogue registered under table (nothing while none is).
void SetSettingsLookup(TUDBLookupCombo* edit, const QString& table, const QString& field);
// Picks a group of table in the catalogue registered under catalogueTable.
void SetSettingsTreeLookup(TUDBLookupCombo* edit, const QString& table, const QString& field,
                           const QString& catalogueTable);

}  // namespace tarvik
