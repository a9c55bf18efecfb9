#pragma once
// The small helpers the tax-service windows share: look-up edits that show a record's
// text and pick it in the catalogue registered for its table, the caption of a control
// in the user's language, and the text of a failed step.
#include <QString>
#include <QVariant>

#include <exception>

namespace tarvik {
class TUDBLookupCombo;
}

namespace tarvik::tax {

// A value that is there: neither invalid nor Null.
bool HasValue(const QVariant& v);

// The edit shows field of table by the record's id; its button picks a row in the
// catalogue registered under the table's name (nothing while none is registered).
void SetLookup(TUDBLookupCombo* edit, const QString& table, const QString& field);
// The same for groups of a catalogue: the button picks a node of the catalogue
// registered under catalogueTable.
void SetTreeLookup(TUDBLookupCombo* edit, const QString& table, const QString& field, const QString& catalogueTable);

// The stored caption of a form's control in the user's language, else the fallback.
QString TranslatedCaption(const QString& formName, const QString& controlName, const QString& fallback);

// The message of an error as the user is shown it.
QString ErrorMessage(std::exception_ptr error);

} // namespace tarvik::tax
