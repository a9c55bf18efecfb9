#pragma once
#include <QFont>
#include <QSize>
#include <QString>

class QListWidget;

namespace tarvik {

// The average width of the 52 letters A-Z and a-z in the font, and their height.
QSize GetAverageCharSize(const QFont& font);

// A small modal dialog asking for one value under a prompt. In text mode the value is
// any text of up to 255 characters; otherwise it must read as a number (ConversionError
// when it does not), may be typed as an expression, and comes back written with the
// given decimals. True on OK; on Cancel the value is unchanged.
bool InputQueryEx(const QString& caption, const QString& prompt, QString& value, int decimals, bool textMode);

// Fills the check list from the select: column 2 the text, column 1 the id (item data,
// Qt::UserRole), a third column checks the item when it is neither Null nor 0.
void LoadCheckListBox(const QString& sql, const QVariantList& params, QListWidget* box);

} // namespace tarvik
