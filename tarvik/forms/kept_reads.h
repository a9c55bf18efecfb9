#pragma once
// What the windows read once and read again only after it was stored in this program.

#include <QString>

namespace tarvik {

// After a store of the current user's period of the journal dic (committed): the windows
// of that journal read it again at their next opening.
void StoredJournalPeriodWritten(const QString& dic);

// After a store of column titles (committed): every list reads its titles again at its
// next opening.
void ColumnTitlesWritten();

}  // namespace tarvik
