#pragma once
#include <QString>
#include <QVariantList>

#include <exception>

namespace tarvik {

// Messages by key through the main window's dialogs (false when there are none).
bool ShowErrorMessage(const QString& key, const QString& detail = {});
bool ShowInfoMessage(const QString& key, const QString& detail = {});
// True only for Yes.
bool ShowConfirmMessage(const QString& key, const QString& detail = {});

// The user message of a database text raised through RAISE$ERROR: its lines from the
// third on, each with CR LF, up to the first line that begins with "At"; empty when the
// text holds no such message. Values fill "%s"-style places; the text is never read as
// a format of its own, so a "%" stays as it is.
QString RaisedDBErrorText(const QString& text, const QVariantList& args = {});

// Shows a stored procedure's user message: from the exception when it was raised that
// way, otherwise from the text. True when something was shown.
bool ShowRaisedDBError(const QString& text, const QVariantList& args = {}, const std::exception* e = nullptr);

} // namespace tarvik
