/*
 * Runs the report mailing task against a real database and an SMTP emulator, then inspects the
 * messages received and the log lines. One fixture stores the schedule row, the report, the mail
 * settings and a parameter, tied together by ID 90. The script functions that reports call are
 * also tested directly, without sending mail.
 */
#include "mirellon/report_mail_task.h"

#include "mirellon/tests/mirellon_fixture.h"
#include "test/emulators/smtp/smtp_emulator.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace mirellon;
using namespace mirellon::test;
using tarvik::emulators::SmtpEmulator;

namespace {

// Three pages of six rows from the database; the title carries the stored DATE_FROM.
const char* const PagedBody = R"(<?xml version="1.0" encoding="UTF-8"?>
<report name="Daily">
 <dataset name="rows"><sql>select first 18 RDB$RELATION_ID as N from RDB$RELATIONS order by 1</sql></dataset>
 <page width="80" height="50" left="0" top="0" right="0" bottom="0">
  <band kind="data" dataset="rows" height="8"><text width="60" height="6">[GetVar('DATE_FROM')] row [rows.N]</text></band>
 </page>
</report>)";

// The emulator is in StartTls mode while the stored row has USE_SSL 0. Its login and password must
// match those written by task().
struct MailSite : ServiceSite {
    SmtpEmulator smtp{SmtpEmulator::Security::StartTls, "reporter", "mail-pass"};

    // The stored report always has ID 60, whereas reportId is what the mail row refers to. Another
    // value or null therefore gives settings that lead to no report.
    void task(const QVariant& emailTo, const QVariant& reportId = 60)
    {
        addTask(90, 0, 2);
        exec(QStringLiteral("insert into REP_REPORTS (ID, NAME, BODY) values (60, 'Daily', :B)"),
             {QByteArray(PagedBody)});
        exec(QStringLiteral("insert into SDL_MAIL_REPORT (ID, MAIL_THEME, REPORT_ID, EMAIL_FROM, EMAIL_TO, SMTP_HOST, "
                            "SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, USE_SSL) values (90, 'Щоденний звіт', :R, "
                            "'rep@x.test', :T, '127.0.0.1', :P, 'reporter', 'mail-pass', 0)"),
             {reportId, emailTo, smtp.port()});
        exec(QStringLiteral("insert into SDL_MAIL_REP_PARAMS_VALUES (MAIL_REPORT_ID, PARAM_NAME, PARAM_VALUE) values "
                            "(90, 'DATE_FROM', '01.03.2024')"));
    }
    // The task is executed directly, without the scheduler, so messages and log lines can be
    // checked as soon as this returns.
    void run()
    {
        TSendReportToMail r;
        r.DB = db.serverParams();
        r.SDLID = 90;
        r.Execute();
    }
};

} // namespace

TEST(ReportMailTask, ThePagesGoAsNumberedPicturesAndTheFilesAreGone)
{
    MailSite site;
    site.task(QStringLiteral("boss@x.test, office@x.test"));
    site.run();
    const auto messages = site.smtp.messages();
    // Two recipients share one message; the addresses are split at the comma.
    ASSERT_EQ(messages.size(), 1u) << site.allLines().join('\n').toStdString();
    const auto& m = messages.front();
    EXPECT_EQ(m.recipients, (QList<QByteArray>{"boss@x.test", "office@x.test"}));
    QStringList names;
    static const QRegularExpression attached(QStringLiteral("filename=\"([^\"]+)\""));
    for (auto it = attached.globalMatch(QString::fromLatin1(m.data)); it.hasNext();)
        names << it.next().captured(1);
    // A page of height 50 holds six whole bands of height 8, so 18 rows fill three pages, each
    // sent as its own picture in page order.
    EXPECT_EQ(names, (QStringList{QStringLiteral("report.1.jpg"), QStringLiteral("report.2.jpg"),
                                  QStringLiteral("report.3.jpg")}));
    const QStringList lines = site.allLines();
    for (const char* line :
         {"Start sending email, ID = 90", "before prepare report", "report prepared", "result send report = True"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // No page file is left behind, neither in the working folder nor the program's.
    EXPECT_FALSE(QFile::exists(QStringLiteral("report.1.jpg")));
    EXPECT_FALSE(QFile::exists(site.path(QStringLiteral("report.1.jpg"))));
}

TEST(ReportMailTask, ScriptFunctionsAnswerFromTheTasksStoredValues)
{
    MailSite site;
    site.task(QStringLiteral("boss@x.test"));
    // In SQL the doubled quote stores O'Brien with a single one. The doubled quote expected from
    // GetRepText below is therefore added by the function.
    site.exec(QStringLiteral("insert into LNG_REP_MSG (LNG_ID, MSG_ID, MSG_VALUE) values (1, 'quoted', 'O''Brien')"));
    report::Report rep;
    TSendReportToMail::RegisterReportFunctions(rep);
    EXPECT_EQ(rep.functions().size(), 14u);
    EXPECT_TRUE(rep.hasFunction(QStringLiteral("ExecSp")));
    EXPECT_FALSE(rep.hasFunction(QStringLiteral("CurrentUserID")));
    struct Case {
        const char* name;
        QVariantList args;
        QVariant want;
    };
    // Function names match in any case, and a variable without a stored value gives empty text.
    // For the barcode, 48 and 5551987 are joined with zeros between them to 12 digits,
    // 480005551987. The check digit follows: 18 + 3 * 34 = 120, a multiple of ten, so 0.
    // SeparateFloatTimeS turns 1.5 hours into 01:30.
    const std::vector<Case> cases{
        {"GetVar", {QStringLiteral("DATE_FROM")}, QStringLiteral("01.03.2024")},
        {"GETVAR", {QStringLiteral("DATE_TO")}, QString()},
        {"GetRepText", {QStringLiteral("quoted")}, QStringLiteral("O''Brien")},
        {"GetRepText", {QStringLiteral("no such key")}, QStringLiteral("no such key")},
        {"MakeBarcode", {QStringLiteral("48"), QStringLiteral("5551987"), 12, true}, QStringLiteral("4800055519870")},
        {"SeparateFloatTimeS", {1.5}, QStringLiteral("01:30")},
        {"SeparateFloatTime", {-1}, QString()},
    };
    for (const Case& c : cases) {
        QVariant r;
        // 90 selects the stored values of this mail task, and 1 matches the LNG_ID of the text
        // inserted above.
        ASSERT_TRUE(
            TSendReportToMail::CallReportFunction(site.conn, 90, 1, rep, QString::fromLatin1(c.name), c.args, r))
            << c.name;
        EXPECT_EQ(r.toString(), c.want.toString()) << c.name;
    }
    QVariant r;
    // A name that is not handled returns false and leaves the result variable untouched.
    EXPECT_FALSE(TSendReportToMail::CallReportFunction(site.conn, 90, 1, rep, QStringLiteral("DateFrom"), {}, r));
    EXPECT_FALSE(r.isValid());
}

TEST(ReportMailTask, WithoutRecipientOrReportNothingIsMailed)
{
    // An empty recipient, a null one and a null report number all stop at the first check. Report
    // 61 passes it, because a number is given, and stops at the second since no such report is
    // stored.
    for (const auto& [to, report, exitLine] : {std::tuple<QVariant, QVariant, const char*>{QString(), 60, "1st exit"},
                                               {QVariant(), 60, "1st exit"},
                                               {QStringLiteral("boss@x.test"), QVariant(), "1st exit"},
                                               {QStringLiteral("boss@x.test"), 61, "2nd exit"}}) {
        // A new site for each case keeps an exit line logged by an earlier case from satisfying
        // this one.
        MailSite site;
        site.task(to, report);
        site.run();
        EXPECT_TRUE(site.smtp.messages().empty());
        EXPECT_TRUE(site.allLines().contains(QString::fromLatin1(exitLine))) << exitLine;
    }
}
