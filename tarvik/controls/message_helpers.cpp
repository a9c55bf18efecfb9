#include "tarvik/controls/message_helpers.h"

#include "common/fbexception/fbexception.h"
#include "common/util/text.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"

#include <QRegularExpression>

namespace tarvik {

bool ShowErrorMessage(const QString& key, const QString& detail)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg && dlg->Error(dlg->GetMessage(key), detail);
}

bool ShowInfoMessage(const QString& key, const QString& detail)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg && dlg->Information(dlg->GetMessage(key), detail);
}

bool ShowConfirmMessage(const QString& key, const QString& detail)
{
    TUDBDialogs* dlg = MainDialogs();
    return dlg && dlg->WarningConfirm(dlg->GetMessage(key), detail);
}

QString RaisedDBErrorText(const QString& text, const QVariantList& args)
{
    if (!text.contains(QLatin1String("RAISE$ERROR")))
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text.split(lineBreak);
    QString collected;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(QLatin1String("At")))
            break;
        collected += lines.at(i) + QStringLiteral("\r\n");
    }
    return FormatMessageArgs(collected, args);
}

bool ShowRaisedDBError(const QString& text, const QVariantList& args, const std::exception* e)
{
    TUDBDialogs* dlg = MainDialogs();
    // The error translation has already cut the user message out of the server text.
    if (const auto* fb = dynamic_cast<const UFBException*>(e); fb && fb->Code == ecRAISE_ERROR) {
        if (dlg)
            dlg->Error(fb->message(), fb->NativMessage);
        return true;
    }
    const QString message = RaisedDBErrorText(text, args);
    if (message.isEmpty())
        return false;
    if (dlg)
        dlg->Error(message, QString());
    return true;
}

} // namespace tarvik
