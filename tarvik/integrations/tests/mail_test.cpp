// Workstation mail against the SMTP emulator on 127.0.0.1: the report mailed in the
// background and the text mailed at once; offscreen.
#include "common/report/report.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uEmailEx.h"
#include "test/emulators/smtp/smtp_emulator.h"

#include <QApplication>
#include <QThread>

using namespace tarvik;
using namespace tarvik::integrations;
using namespace tarvik::test;
using Smtp = emulators::SmtpEmulator;

namespace {

// Runs each test in a folder of its own, because the report files are looked up by relative names
// such as report1.pdf. The running member counts the background sends that have not yet ended.
class WorkstationMail : public IntegrationsFixture {
protected:
    QTemporaryDir work;
    QString oldDir;
    int running = 0;
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // The current folder belongs to the whole process, so the old one is kept and put back in
        // TearDown before the temporary folder goes away.
        oldDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        option("SMTP_FROM_MAIL", QStringLiteral("desk@tarvik.test"));
        option("LOG_SEND_EMAIL", 1);
        // The callback holds this; TearDown clears it so that it cannot be called on a destroyed
        // fixture.
        setMailSendCounter([this](int delta) { running += delta; });
    }
    void TearDown() override
    {
        // Notices still shown would be counted by the next test, which looks at the front one.
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            delete m;
        setMailSendCounter({});
        setMailTrustFile(QString());
        QDir::setCurrent(oldDir);
        IntegrationsFixture::TearDown();
    }
    void server(const Smtp& s, int useSsl)
    {
        option("SMTP_HOST", QStringLiteral("127.0.0.1"));
        option("SMTP_PORT", s.port());
        option("USE_SSL", useSsl);
    }
    bool waitUntil(const std::function<bool()>& done)
    {
        // Gives up after 1200 rounds of 25 ms, about 30 seconds. Events are processed in each
        // round, since sleeping alone would keep queued work of this thread from running.
        for (int i = 0; i < 1200 && !done(); ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
        return done();
    }
    static std::vector<report::PreparedPage> prepared()
    {
        report::PreparedPage page;
        report::PreparedObject t;
        t.x = 10;
        t.y = 10;
        t.width = 80;
        t.height = 8;
        t.lines = {QStringLiteral("Cheque 17")};
        page.objects.push_back(t);
        return {page};
    }
};

TEST_F(WorkstationMail, AReportGoesAsItsTitleInTheNextFreeFileWhichIsDeletedAfterwards)
{
    Smtp smtp(Smtp::Security::Plain);
    server(smtp, 0);
    option("SMTP_COPYMAIL", 1);
    option("FRONT_EMAIL_SUBJECT", QStringLiteral("Cheque [NUM]"));
    option("FRONT_EMAIL_BODY", QStringLiteral("Dear [NAME], your cheque [NUM]. [TOTAL]"));
    // With the names report1.pdf and report2.pdf taken, the report has to go into report3.pdf.
    for (const char* name : {"report1.pdf", "report2.pdf"}) {
        QFile f(QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    report::Report rep;
    rep.setPreparedPages(prepared());
    // The row has NAME and NUM but no TOTAL, so [TOTAL] must stay in the body as written.
    SendReportByEMail(
        rep, QStringLiteral("client@tarvik.test"),
        TMailDataRow{{QStringLiteral("NAME"), QStringLiteral("Ann")}, {QStringLiteral("NUM"), QStringLiteral("17")}},
        QStringLiteral("Mail"), QStringLiteral("Sent"), QStringLiteral("Failed"), QStringLiteral("Cheque 17"));
    EXPECT_TRUE(QFile::exists(QStringLiteral("report3.pdf")));
    // Waits for the counter as well as for the mail, because the server can have the message
    // before the sending side has finished and removed its file.
    ASSERT_TRUE(
        waitUntil([&] { return !smtp.messages().empty() && !TfTrayMessage::Shown().isEmpty() && running == 0; }));
    const Smtp::Message m = smtp.messages().front();
    // The client first, the sender's copy second.
    EXPECT_EQ(m.recipients, (QList<QByteArray>{"client@tarvik.test", "desk@tarvik.test"}));
    // The attachment carries the title "Cheque 17", not the name of the file on disk.
    EXPECT_TRUE(m.data.contains("filename=\"Cheque 17.pdf\"")) << m.data.left(2000).constData();
    EXPECT_TRUE(m.data.contains("Subject: Cheque 17\r\n"));
    EXPECT_TRUE(m.data.contains("Dear Ann, your cheque 17. [TOTAL]"));
    EXPECT_TRUE(m.data.contains("Content-Type: application/octet-stream"));
    EXPECT_FALSE(QFile::exists(QStringLiteral("report3.pdf")));
    // A file that was there before the send must survive the clean-up.
    EXPECT_TRUE(QFile::exists(QStringLiteral("report2.pdf")));
    const TfTrayMessage* notice = TfTrayMessage::Shown().front();
    EXPECT_EQ(notice->caption(), QStringLiteral("Mail"));
    EXPECT_EQ(notice->text(), QStringLiteral("Sent"));
    EXPECT_EQ(notice->iconIndex(), 3);
    EXPECT_TRUE(logOf(QStringLiteral("SendCheckEmail")).contains(QStringLiteral("Result sending = Success")));
}

TEST_F(WorkstationMail, AFailedReportMailShowsTheFailureAndStillDeletesTheFile)
{
    // Starting an emulator and letting it go yields a port on which it no longer listens, so the
    // connection fails.
    std::uint16_t closed = 0;
    {
        Smtp gone(Smtp::Security::Plain);
        closed = gone.port();
    }
    option("SMTP_HOST", QStringLiteral("127.0.0.1"));
    option("SMTP_PORT", closed);
    report::Report rep;
    rep.setPreparedPages(prepared());
    // Without a data row the mail is still attempted; only its failure is of interest here.
    SendReportByEMail(rep, QStringLiteral("client@tarvik.test"), std::nullopt, QStringLiteral("Mail"),
                      QStringLiteral("Sent"), QStringLiteral("Failed"), QStringLiteral("Cheque"));
    ASSERT_TRUE(waitUntil([&] { return !TfTrayMessage::Shown().isEmpty() && running == 0; }));
    EXPECT_EQ(TfTrayMessage::Shown().front()->text(), QStringLiteral("Failed"));
    EXPECT_EQ(TfTrayMessage::Shown().front()->iconIndex(), 4);
    EXPECT_FALSE(QFile::exists(QStringLiteral("report1.pdf")));
}

TEST_F(WorkstationMail, ATextMailListsTheSenderFirstAndUsesStartTlsOnlyWhereOffered)
{
    struct Case {
        Smtp::Security security;
        bool tls;
    };
    // The same setting, 2, meets a server that offers STARTTLS and one that does not: the first
    // mail must be encrypted, the second must still go out in plain form.
    for (const Case c : {Case{Smtp::Security::StartTls, true}, Case{Smtp::Security::Plain, false}}) {
        Smtp smtp(c.security);
        // Each round starts a new emulator, so its certificate and port have to be set again.
        setMailTrustFile(smtp.certificateFile());
        server(smtp, 2);
        option("SMTP_COPYMAIL", 1);
        ASSERT_TRUE(SendTextEMail(QStringLiteral("client@tarvik.test"), QStringLiteral("Hello"),
                                  {QStringLiteral("line one"), QStringLiteral("рядок два")}));
        // There is no waiting here: the text mail is delivered by the time the call returns.
        ASSERT_EQ(smtp.messages().size(), 1u);
        const Smtp::Message m = smtp.messages().front();
        EXPECT_EQ(m.tls, c.tls);
        // The order is the reverse of the report mail, where the client comes before the copy.
        EXPECT_EQ(m.recipients, (QList<QByteArray>{"desk@tarvik.test", "client@tarvik.test"}));
        // Quoted-printable may write the line end as =0D=0A or as a real line break; both are
        // accepted.
        EXPECT_TRUE(m.data.contains("line one=0D=0A") || m.data.contains("line one\r\n")) << m.data.constData();
        EXPECT_TRUE(m.data.contains("Content-Transfer-Encoding: quoted-printable"));
    }
}

} // namespace
