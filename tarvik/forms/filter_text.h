#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tarvik {

// Pieces of the filter texts that the tree frame, the journals and the filter editors
// hand to the stored selects. Values always enter as SQL literals.

// A number as it stands; any other text in single quotes with inner quotes doubled.
QString SqlLiteral(const QString& value);
// The comma-separated elements, each trimmed and written as a literal, joined by commas.
QString SqlLiteralList(const QString& value);
// A stored parameter name reaches SQL as a column name: letters, digits, "_" and "$" only,
// beginning with a letter.
bool IsPlainColumnName(const QString& name);
// A date value as the range conditions write it, moved by the days given.
QString FilterDateText(const QVariant& value, int addDays);
// Removes a trailing " AND " (or " OR ") joint: the last five characters when they hold
// AND, else the last four when they hold OR (any letter case).
QString TrimTrailingJoin(const QString& filter);
// The field name of a filter control: its name from the first capital letter A-Z on.
QString ControlFieldName(const QString& componentName);
// A message text with its "%s" places filled in order.
QString FormatMessageArgs(const QString& text, const QStringList& args);

}  // namespace tarvik
