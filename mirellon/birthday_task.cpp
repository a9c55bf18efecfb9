/*
 * Mails a filled-in greeting to clients whose birthday lies a set number of days ahead.
 * RunBirthdayTask copies the connection parameters, row ID and attachment folder into a run object
 * and hands it to the task tracker; Execute then works on a connection of its own. It reads the
 * task's settings row, collects the matching clients, checks the attachment once, and only then
 * starts mailing. Both reads are committed before the first mail goes out, so no read transaction
 * stays open while a mail server answers.
 */
#include "mirellon/birthday_task.h"

#include "mirellon/service_log.h"
#include "mirellon/uServiceMain.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/mail/uUniversalMail.h"
#include "common/sql/sql_helpers.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace mirellon {

namespace {

// Turns a column value into the text put in place of its placeholder. Null gives an empty string,
// so a client without that value gets a gap instead of the placeholder.
QString valueText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QByteArray:
        return {}; // pictures and other binary data have no text
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3", not
        // 0.30000000000000004.
        return QString::number(v.toDouble(), 'g', 15);
    default:
        return v.toString();
    }
}

struct Client {
    QStringList columns;
    QVariantList values;
    QString email;
};

} // namespace

// Works through the columns in order, pairing each name with the value at the same index. With
// column NAME holding "Ann", "Dear [name]" becomes "Dear Ann". A bracketed word that matches no
// column stays in the text, and a column without a value at its index counts as null.
QString FillGreetingTemplate(const QString& templ, const QStringList& columns, const QVariantList& values)
{
    QString text = templ;
    for (qsizetype i = 0; i < columns.size(); ++i)
        text.replace(QLatin1Char('[') + columns.at(i) + QLatin1Char(']'), valueText(values.value(i)),
                     Qt::CaseInsensitive);
    return text;
}

void TSendClientBirthdayGreetingOnMailThread::Execute()
{
    fbsql::Connection db(DB);
    try {
        db.open();
        QVariantList settings;
        QStringList settingNames;
        {
            fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
            fbsql::Statement st(db, tr, QStringLiteral("select * from SDL_CLIENT_BIRTHDAY where ID = :ID"));
            st.bind(0, QVariant::fromValue<qlonglong>(SDLID));
            st.execute();
            if (!st.fetch())
                return;
            for (int i = 0; i < st.columnCount(); ++i) {
                // The names are stored in upper case because the lookup below is case-sensitive
                // and asks for upper-case names.
                settingNames << st.column(i).alias.toUpper();
                settings << st.value(i);
            }
            st.closeCursor();
            tr.commit();
        }
        // A column the row lacks gives index -1, for which value() returns an invalid QVariant;
        // that reads as 0 or as empty text instead of failing.
        auto setting = [&](const char* name) { return settings.value(settingNames.indexOf(QLatin1String(name))); };
        const int daysBefore = setting("DAYS_BEFORE").toInt();

        // The clients whose birthday of this year falls daysBefore days from today; born on
        // 29 February they are greeted in leap years only.
        const QDate today = Today ? *Today : DBServerDate(db);
        // Adding days to a full date carries over month and year ends: 28 December plus 5 days is
        // 2 January, so the query looks for month 1, day 2.
        const QDate birthday = today.addDays(daysBefore);
        std::vector<Client> clients;
        {
            fbsql::Transaction tr(db, fbsql::TransactionSet::Read);
            fbsql::Statement st(
                db, tr,
                QStringLiteral(
                    "select * from DIC_CLIENT where BIRTHDAY is not null and EMAIL is not null and trim(EMAIL) <> '' "
                    "and extract(month from BIRTHDAY) = :M and extract(day from BIRTHDAY) = :D"));
            // Parameters are bound by position: 0 is :M and 1 is :D, the order in which they
            // appear in the query.
            st.bind(0, birthday.month());
            st.bind(1, birthday.day());
            st.execute();
            while (st.fetch()) {
                Client c;
                // All columns of the client are kept, so the template may name any of them.
                for (int i = 0; i < st.columnCount(); ++i) {
                    c.columns << st.column(i).alias;
                    c.values << st.value(i);
                }
                c.email = st.value(QStringLiteral("EMAIL")).toString().trimmed();
                clients.push_back(std::move(c));
            }
            st.closeCursor();
            tr.commit();
        }

        const QString templ = setting("GREETING_TEMPLATE").toString();
        const QString attachment = setting("FILE_ATTACHMENT").toString();
        // A task's row names the file; the service's settings, not the row, say where
        // files may come from, so no row can mail the service's own secrets.
        const QString attached = AttachmentInFolder(attachment, AttachmentFolder);
        if (!attachment.trimmed().isEmpty() && attached.isEmpty())
            WriteServiceLog(QString::number(SDLID) + QStringLiteral(": the attachment ") + attachment +
                            QStringLiteral(" is not a file of the attachment folder; the greetings go without it"));
        for (const Client& c : clients) {
            const QString text = FillGreetingTemplate(templ, c.columns, c.values);
            auto email = std::make_unique<tarvik::TuEMail>();
            // "\r\n" comes first in the pattern so that a Windows line end counts as one break;
            // otherwise "a\r\nb" would split into three lines with an empty one in the middle.
            email->MailMessage().Body = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
            tarvik::TuEMailOptions& o = email->GetEMailOptions();
            o.Host = setting("SMTP_HOST").toString();
            o.Port = setting("SMTP_PORT").toInt();
            o.UseSSL = setting("USE_TLS").toInt() == 1;
            o.Tls = tarvik::MailTlsFromSetting(setting("USE_TLS").toInt());
            o.User = setting("SMTP_LOGIN").toString();
            o.Password = setting("SMTP_PASSWORD").toString();
            o.MailFrom = setting("MAIL_FROM").toString();
            o.MailSubject = setting("MAIL_THEME").toString();
            o.CaFile = CaFile;
            if (!attached.isEmpty())
                email->MailMessage().Attachments << attached;
            tarvik::TuSendEMail job;
            // Ownership moves to the job but the mail object stays where it is, so the reference o
            // is still valid for the title below.
            job.fEmail = std::move(email);
            job.fAddress = c.email;
            job.fTitle = o.MailSubject;
            // A failed greeting does not stop the others; its reason goes to the log.
            if (!job.Execute())
                WriteServiceLog(QString::number(SDLID) + QStringLiteral(": ") + c.email + QStringLiteral(": ") +
                                job.LastError());
        }
    } catch (const std::exception&) {
        // A database failure ends the run; the connection is released by its scope.
    }
}

// Both paths are made canonical before they are compared, so ".." and links are already resolved.
// A missing file has an empty canonical path and is refused. The "/" added to the root keeps
// sibling folders out: with root /srv/files, the file /srv/files-old/a.pdf does not match. An
// absolute name is accepted if it resolves to a file inside the folder.
QString AttachmentInFolder(const QString& fileAttachment, const QString& folder)
{
    const QString name = fileAttachment.trimmed();
    if (name.isEmpty() || folder.trimmed().isEmpty())
        return {};
    const QString root = QFileInfo(folder.trimmed()).canonicalFilePath();
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    const QFileInfo given(QDir(root), name);
    const QString real = given.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isFile() || !real.startsWith(root + QLatin1Char('/')))
        return {};
    return real;
}

// Today and CaFile keep their defaults, so a scheduled run takes its date from the database
// server. The catch covers only preparing and starting the task; Execute handles its own errors.
void TfSdlService::RunBirthdayTask(const TScheduleRow& row)
{
    try {
        TSendClientBirthdayGreetingOnMailThread run;
        run.DB = CloneDatabase();
        run.SDLID = row.ID;
        run.AttachmentFolder = m_attachmentFolder;
        TaskTracker::Start(m_tasks, [run]() mutable { run.Execute(); });
    } catch (const std::exception&) {
        WriteServiceLog(QStringLiteral("Ошибка создания потока для запроса"));
    }
}

} // namespace mirellon
