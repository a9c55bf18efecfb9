#pragma once
#include "common/fbsql/connection.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>

namespace mirellon {

// One run of a birthday greeting task: a mail from the task's template to every client
// whose birthday is DAYS_BEFORE days after today.
struct TSendClientBirthdayGreetingOnMailThread {
    fbsql::ConnectParams DB;
    std::int64_t SDLID = 0;
    // The day of the run; the server's current date when not given.
    std::optional<QDate> Today;
    // Certificates to trust for the mail server (tests give their server's own).
    QString CaFile;
    // The one folder FILE_ATTACHMENT may name a file of ([tasks] attachment_folder of the
    // settings file); without it no file is attached.
    QString AttachmentFolder;

    void Execute();
};

// The file FILE_ATTACHMENT names, when it is a file inside folder (a relative name is
// taken inside it; links are followed before the check); empty otherwise.
QString AttachmentInFolder(const QString& fileAttachment, const QString& folder);

// The template with every "[COLUMN]" (any case) replaced by that column's value as text.
QString FillGreetingTemplate(const QString& templ, const QStringList& columns, const QVariantList& values);

} // namespace mirellon
