/*
 * Prepares a stored report and mails its pages as JPEG attachments. SendReportToMail starts a run
 * through the task tracker, and Execute loads the report body from the database, connects the
 * report to that same connection and prepares it. Functions called by the report come back through
 * a hook to CallReportFunction, which answers them from the database or from shared helpers.
 * SendReportPagesByMail then exports the prepared pages and sends them. Each step that yields
 * nothing to send ends the run without a mail.
 */
#include "mirellon/report_mail_task.h"

#include "common/dataset/open_query.h"
#include "common/mail/uUniversalMail.h"
#include "common/report/page_output.h"
#include "common/report/program_functions.h"
#include "common/report/script_value.h"
#include "common/sql/sql_helpers.h"
#include "common/util/barcode.h"
#include "common/util/text.h"
#include "mirellon/service_log.h"
#include "mirellon/task_tracker.h"
#include "mirellon/uServiceMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace mirellon {

namespace {

// The functions offered to a report here. RegisterReportFunctions looks up their declarations by
// these names, ignoring case, so a name without a matching declaration is left out without an
// error.
const char* const MailFunctions[] = {"GetServerTime", "GetRepText",        "NumToStr",           "DateFrom",   "DateTo",
                                     "GetVar",        "MakeBarcode",       "GetObjects",         "GetSeparat", "Sleep",
                                     "getStrDate",    "SeparateFloatTime", "SeparateFloatTimeS", "ExecSp"};

// An argument the script left out reads as an invalid QVariant, so the branches of
// CallReportFunction need not check the argument count.
QVariant arg(const QVariantList& a, int i)
{
    return i < a.size() ? a.at(i) : QVariant();
}

QString text(const QVariantList& a, int i)
{
    return report::value::toText(arg(a, i));
}

// Null is tested before the conversion, so a missing or null number counts as 0.
qint64 whole(const QVariantList& a, int i)
{
    const QVariant v = arg(a, i);
    return report::value::isNull(v) ? 0 : report::value::toWhole(v);
}

// Case is ignored, so the mixed spellings in CallReportFunction, such as "MAKEBARCODE" and
// "getStrDate", match however the name arrives.
bool is(const QString& name, const char* what)
{
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

} // namespace

// Takes declaration and description from the shared list, so the signatures are not repeated here.
// Execute calls it before loading the report body.
void TSendReportToMail::RegisterReportFunctions(report::Report& rep)
{
    for (const char* name : MailFunctions)
        for (const report::FunctionDeclaration& d : report::programFunctionDeclarations())
            if (report::declaredName(QString::fromUtf8(d.declaration))
                    .compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                rep.addFunction(QString::fromUtf8(d.declaration), QStringLiteral("kelvo"),
                                QString::fromUtf8(d.description));
}

// Compares the name with one branch after another and puts the answer in result. True means the
// name was handled, even when there is no value to give, as with Sleep; false leaves result
// untouched.
bool TSendReportToMail::CallReportFunction(fbsql::Connection& db, std::int64_t sdlId, std::int64_t reportLngId,
                                           report::Report& rep, const QString& name, const QVariantList& args,
                                           QVariant& result)
{
    // Looks up a message in the report language and falls back to the key itself when there is
    // none. Single quotes in a found text are doubled, so "o'clock" comes back as "o''clock"; the
    // fallback key is returned as it is. The date and time branches below receive this lookup as a
    // callback.
    const auto repText = [&](const QString& key) {
        const QVariant v = DBExecValue(
            db, QStringLiteral("select MSG_VALUE from LNG_REP_MSG where MSG_ID = :MSG_ID and LNG_ID = :LNG_ID"),
            {key, QVariant::fromValue<qint64>(reportLngId)});
        return v.isNull() ? key : v.toString().replace(QLatin1Char('\''), QStringLiteral("''"));
    };
    if (is(name, "MAKEBARCODE")) {
        result = tarvik::MakeBarcode(text(args, 0), text(args, 1), static_cast<int>(whole(args, 2)),
                                     report::value::toBool(arg(args, 3)));
    } else if (is(name, "NUMTOSTR")) {
        result = report::amountInWordsOn(db, arg(args, 0), whole(args, 1), whole(args, 2));
    } else if (is(name, "GETREPTEXT")) {
        result = repText(text(args, 0));
    } else if (is(name, "GETSERVERTIME")) {
        result = DBServerDateTime(db);
    } else if (is(name, "GETVAR")) {
        // Parameters belong to one mailing, hence the search by its ID as well as by name. A
        // parameter that is not set gives an empty string, not null.
        result = DBExecValue(db,
                             QStringLiteral("select PARAM_VALUE from SDL_MAIL_REP_PARAMS_VALUES where PARAM_NAME = "
                                            ":PARAM and MAIL_REPORT_ID = :ID"),
                             {text(args, 0), QVariant::fromValue<qint64>(sdlId)})
                     .toString();
    } else if (is(name, "GETOBJECTS")) {
        result = report::preparedObjects(&rep);
    } else if (is(name, "GetSeparat")) {
        result = QString(tarvik::GetDecimalSeparator());
    } else if (is(name, "Sleep")) {
        const qint64 ms = whole(args, 0);
        // The check keeps a negative number from turning into a huge unsigned wait. The sleep
        // holds up the thread that runs the report.
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    } else if (is(name, "getStrDate")) {
        result = report::strDate(arg(args, 0).toDate(), repText);
    } else if (is(name, "SeparateFloatTime")) {
        result = report::separateFloatTime(arg(args, 0), repText);
    } else if (is(name, "SeparateFloatTimeS")) {
        result = report::separateFloatTimeS(arg(args, 0));
    } else if (is(name, "ExecSp")) {
        // A list is passed on as the procedure's parameters, while a single value is wrapped
        // first: 5 becomes a list holding just 5.
        const QVariant values = arg(args, 1);
        result = report::execProcedureOn(
            db, text(args, 0), values.typeId() == QMetaType::QVariantList ? values.toList() : QVariantList{values});
    } else {
        return false;
    }
    return true;
}

// Returns true only when the mail job reports success; a failed temporary folder or an export
// without pages returns false before any mail is built. The mail refers to the pages by path, so
// the folder has to exist until the job has run.
bool SendReportPagesByMail(fbsql::Connection& db, const report::Report& rep, const QString& address, std::int64_t sdlId,
                           const QString& subject, const QString& successText, const QString& failText,
                           const QString& caFile)
{
    // The page files of one job in a folder of its own: another mailing running at the
    // same time, or an earlier one, cannot mix its pages in.
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QStringList pages =
        report::exportJpeg(rep.preparedPages(), QDir(folder.path()).filePath(QStringLiteral("report.jpg")));
    if (pages.isEmpty())
        return false;
    auto mail = std::make_unique<tarvik::TuEMail>();
    // The stored options are loaded first, so that the subject and certificate file set afterwards
    // are the ones that count. An empty caFile leaves the loaded value alone.
    mail->LoadWSEMailOptions(db, sdlId);
    mail->GetEMailOptions().MailSubject = subject;
    if (!caFile.isEmpty())
        mail->GetEMailOptions().CaFile = caFile;
    mail->MailMessage().Attachments = pages;
    tarvik::TuSendEMail job;
    job.fEmail = std::move(mail);
    job.fAddress = address;
    job.fTitle = subject;
    job.fSuccess = successText;
    job.fFail = failText;
    const bool sent = job.Execute();
    // Runs whether or not the mail was sent. The folder itself goes when its QTemporaryDir leaves
    // scope.
    for (const QString& page : pages)
        QFile::remove(page);
    return sent;
}

// Runs the whole mailing on one connection and logs its progress, so the last line logged for a
// run shows how far it got. Exceptions derived from std::exception end here with a log line and do
// not reach the tracker's thread.
void TSendReportToMail::Execute()
{
    fbsql::Connection conn(DB);
    try {
        WriteServiceLog(QStringLiteral("Start sending email, ID = ") + QString::number(SDLID));
        if (!conn.isOpen())
            conn.open();
        TParams row;
        DBSelectRow(conn, QStringLiteral("select MAIL_THEME, REPORT_ID, EMAIL_TO from SDL_MAIL_REPORT where ID = :ID"),
                    {QVariant::fromValue<qint64>(SDLID)}, row);
        // The indexes follow the column order of the select above: theme, report, recipient.
        // Changing that list means changing these as well.
        const QString theme = row.value(0).toString();
        const QVariant reportId = row.value(1);
        const QVariant emailTo = row.value(2);
        const qint64 lng =
            DBExecValue(conn, QStringLiteral("select first 1 REP_LANGUAGE from CFG_GLOBAL_OPTIONS")).toLongLong();
        // Without a report or a recipient there is nothing to do. "1st exit" in the log means this
        // case, "2nd exit" a report whose body is empty.
        if (reportId.isNull() || emailTo.isNull() || emailTo.toString().isEmpty()) {
            WriteServiceLog(QStringLiteral("1st exit"));
            return;
        }
        const QByteArray body =
            DBExecValue(conn, QStringLiteral("select R.BODY from REP_REPORTS R where R.ID = :ID"), {reportId})
                .toByteArray();
        if (body.isEmpty()) {
            WriteServiceLog(QStringLiteral("2nd exit"));
            return;
        }
        // Declaration order matters: locals are destroyed in reverse, so the report goes first,
        // while the link and the connection it uses still exist.
        report::DatabaseLink link(conn);
        report::Report rep;
        rep.setDatabase(&link);
        const std::int64_t sdlId = SDLID;
        // The hook refers to the connection and to the report that holds it, so it must not
        // outlive this scope. The ID and the language are captured by value.
        rep.setFunctionHook([&conn, &rep, sdlId, lng](const QString& name, const QVariantList& args, QVariant& r) {
            return CallReportFunction(conn, sdlId, lng, rep, name, args, r);
        });
        RegisterReportFunctions(rep);
        rep.loadFromBytes(body);
        WriteServiceLog(QStringLiteral("before prepare report"));
        // When preparing fails, no mail is sent and the log stops at "before prepare report".
        if (rep.prepare(true)) {
            WriteServiceLog(QStringLiteral("report prepared"));
            const bool sent =
                SendReportPagesByMail(conn, rep, emailTo.toString(), SDLID, theme, QString(), QString(), CaFile);
            WriteServiceLog(QStringLiteral("result send report = ") +
                            (sent ? QStringLiteral("True") : QStringLiteral("False")));
        }
    } catch (const std::exception& e) {
        WriteServiceLog(QString::number(SDLID) + QStringLiteral(": Ошибка:") + ErrorText(e));
    }
}

// The task works on its own copy of run, so nothing refers to this function's locals once it
// returns. Only errors in preparing or starting the task are caught here.
void TfSdlService::SendReportToMail(const TScheduleRow& row)
{
    try {
        WriteServiceLog(QStringLiteral("Start SendReportToMail, ") + row.NAME);
        TSendReportToMail run;
        run.DB = CloneDatabase();
        run.SDLID = row.ID;
        TaskTracker::Start(m_tasks, [run]() mutable { run.Execute(); });
    } catch (const std::exception& e) {
        WriteServiceLog(QStringLiteral("Error SendReportToMail, ") + ErrorText(e));
    }
}

} // namespace mirellon
