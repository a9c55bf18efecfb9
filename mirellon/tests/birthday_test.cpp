/*
 * Tests the birthday greetings against a database and an SMTP emulator: who is mailed on a given
 * day, what the message contains and which files may be attached. Each test writes the settings
 * row and some clients, then runs the task with a date of its own choosing, so the results do not
 * depend on the clock. The last test stands apart and checks how the mail options are read from a
 * report-mailing row.
 */
#include "mirellon/birthday_task.h"

#include "common/mail/uUniversalMail.h"
#include "common/util/text.h"
#include "mirellon/tests/mirellon_fixture.h"
#include "test/emulators/smtp/smtp_emulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace mirellon;
using namespace mirellon::test;
using tarvik::emulators::SmtpEmulator;

namespace {

// The emulator's login and password are the ones settings() writes to the row, so a send fails
// only where a test changes something.
struct BirthdaySite : ServiceSite {
    SmtpEmulator smtp{SmtpEmulator::Security::StartTls, "greeter", "mail-pass"};

    void settings(int daysBefore, const QString& attachment = {})
    {
        addTask(70, 0, 3);
        // The template has a field in capitals, one in small letters and an unknown one, so a
        // single message shows that case is ignored and that an unknown field is left as it
        // stands.
        exec(QStringLiteral("update or insert into SDL_CLIENT_BIRTHDAY (ID, GREETING_TEMPLATE, FILE_ATTACHMENT, "
                            "DAYS_BEFORE, MAIL_THEME, MAIL_FROM, SMTP_HOST, SMTP_PORT, SMTP_LOGIN, SMTP_PASSWORD, "
                            "USE_TLS) values (70, :T, :F, :D, :S, 'shop@x.test', '127.0.0.1', :P, 'greeter', "
                            "'mail-pass', 0) matching (ID)"),
             {QStringLiteral("Шановна [NAME]!\nВаша адреса: [email]. [NO_SUCH]"), attachment, daysBefore,
              QStringLiteral("З днем народження"), smtp.port()});
    }
    // The address is a QVariant so that a test can also give a client none at all.
    void client(qlonglong id, const QString& name, const QVariant& email, const QDate& birthday)
    {
        exec(QStringLiteral("insert into DIC_CLIENT (ID, NAME, EMAIL, BIRTHDAY) values (:ID, :N, :E, :B)"),
             {id, name, email, birthday});
    }
    // Runs the task on the calling thread, so its messages are there on return. An empty folder
    // argument stands for the site's own folder; a run with no folder set has to be built by hand.
    void run(const QDate& today, const QString& attachmentFolder = {})
    {
        TSendClientBirthdayGreetingOnMailThread r;
        r.DB = db.serverParams();
        r.SDLID = 70;
        r.Today = today;
        r.AttachmentFolder = attachmentFolder.isEmpty() ? path(QString()) : attachmentFolder;
        r.Execute();
    }
    // The recipients of all messages so far, in the order of sending.
    QList<QByteArray> recipients() const
    {
        QList<QByteArray> out;
        for (const auto& m : smtp.messages())
            out += m.recipients;
        return out;
    }
};

} // namespace

// Three days after 7 March is 10 March, which picks clients 1 to 3. Two of them have a blank or
// missing address and are passed over, and client 4 is one day off, so one message goes out.
TEST(BirthdayTask, ThreeDaysBeforeGreetsWithTheTemplateFilledIn)
{
    BirthdaySite site;
    const QString card = site.path(QStringLiteral("card.txt"));
    ASSERT_TRUE(site.writeFile(QStringLiteral("card.txt"), "a card"));
    site.settings(3, card);
    site.client(1, QStringLiteral("Олена"), QStringLiteral("olena@x.test"), QDate(1990, 3, 10));
    site.client(2, QStringLiteral("Blank"), QStringLiteral("   "), QDate(1991, 3, 10));
    site.client(3, QStringLiteral("NoMail"), QVariant(), QDate(1992, 3, 10));
    site.client(4, QStringLiteral("Other day"), QStringLiteral("other@x.test"), QDate(1990, 3, 11));

    site.run(QDate(2026, 3, 7));
    const auto messages = site.smtp.messages();
    ASSERT_EQ(messages.size(), 1u);
    const auto& m = messages.front();
    EXPECT_EQ(m.recipients, QList<QByteArray>{"olena@x.test"});
    EXPECT_TRUE(m.tls); // the server offered STARTTLS
    // The body is sent in code page 1251, and the template's line feed becomes CR LF.
    EXPECT_TRUE(
        m.data.contains(tarvik::ToCp1251(QStringLiteral("Шановна Олена!\r\nВаша адреса: olena@x.test. [NO_SUCH]"))));
    EXPECT_TRUE(m.data.contains("filename=\"card.txt\""));
    // The attached file travels as Base64, so its content is looked for in that form.
    EXPECT_TRUE(m.data.contains(QByteArray("a card").toBase64()));

    site.run(QDate(2026, 3, 8)); // a day later only the client born on 11 March
    ASSERT_EQ(site.smtp.messages().size(), 2u);
    EXPECT_EQ(site.smtp.messages().back().recipients, QList<QByteArray>{"other@x.test"});
    // The task keeps no record of who was greeted: the same day selects the same client, which
    // makes the third message.
    site.run(QDate(2026, 3, 7)); // a second run the same day mails again
    EXPECT_EQ(site.smtp.messages().size(), 3u);
}

// A task's row names the file to attach; only a file of the settings' folder goes out.
TEST(BirthdayTask, OnlyAFileOfTheAttachmentFolderIsAttached)
{
    BirthdaySite site;
    ASSERT_TRUE(QDir().mkpath(site.path(QStringLiteral("cards"))) && QDir().mkpath(site.path(QStringLiteral("bin"))));
    ASSERT_TRUE(site.writeFile(QStringLiteral("cards/card.txt"), "a card"));
    ASSERT_TRUE(site.writeFile(QStringLiteral("bin/secret.ini"), "[connection]\npassword=secret-of-the-service\n"));
    // The link itself lies in the allowed folder and only its target does not, so comparing the
    // path as written would let it through.
    ASSERT_TRUE(QFile::link(site.path(QStringLiteral("bin/secret.ini")), site.path(QStringLiteral("cards/link.txt"))));
    site.client(1, QStringLiteral("Олена"), QStringLiteral("olena@x.test"), QDate(1990, 3, 10));
    struct Case {
        QString fileAttachment;
        bool attached;
    };
    const Case cases[] = {
        {site.path(QStringLiteral("cards/card.txt")), true},
        {QStringLiteral("card.txt"), true}, // inside the folder
        {site.path(QStringLiteral("bin/secret.ini")), false},
        {QStringLiteral("../bin/secret.ini"), false},
        {QStringLiteral("link.txt"), false}, // a link that leads out
        {site.path(QStringLiteral("cards")), false},
    };
    site.settings(3);
    auto attach = [&](const QString& file) {
        site.exec(QStringLiteral("update SDL_CLIENT_BIRTHDAY set FILE_ATTACHMENT = :F where ID = 70"), {file});
    };
    // Counts the messages expected so far. A refused file must not hold back the greeting, so the
    // count grows by one in each case.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileAttachment.toStdString());
        attach(c.fileAttachment);
        site.run(QDate(2026, 3, 7), site.path(QStringLiteral("cards")));
        const auto messages = site.smtp.messages();
        ASSERT_EQ(messages.size(), ++sent); // the greeting goes, with or without the file
        EXPECT_EQ(messages.back().data.contains("filename="), c.attached);
        EXPECT_FALSE(messages.back().data.contains(QByteArray("secret-of-the-service").toBase64()));
    }
    // Without a folder in the settings nothing is attached.
    attach(site.path(QStringLiteral("cards/card.txt")));
    // Built by hand because run() would put the site's folder in place of the empty one.
    TSendClientBirthdayGreetingOnMailThread r;
    r.DB = site.db.serverParams();
    r.SDLID = 70;
    r.Today = QDate(2026, 3, 7);
    r.Execute();
    ASSERT_EQ(site.smtp.messages().size(), sent + 1);
    EXPECT_FALSE(site.smtp.messages().back().data.contains("filename="));
}

// Birthdays are matched by month and day, not by the number of the day in the year: 1 March is day
// 61 in 1996 but day 60 in 1995, and both clients are greeted together. One day after 28 February
// 2025 is 1 March, and in 2024 the same holds for the 29th. A client born on 29 February gets
// nothing on 28 February 2025.
TEST(BirthdayTask, BirthdaysAroundTheEndOfFebruary)
{
    struct Case {
        int daysBefore;
        QDate today;
        QList<QByteArray> greeted;
    } cases[] = {
        {1, QDate(2025, 2, 28), {"leap96@x.test", "born95@x.test"}}, // this year's 1 March
        {1, QDate(2024, 2, 29), {"leap96@x.test", "born95@x.test"}},
        {0, QDate(2024, 2, 29), {"feb29@x.test"}},
        {0, QDate(2025, 2, 28), {}},
    };
    for (const Case& c : cases) {
        // A new site for each case, so recipients() holds the messages of that case alone.
        BirthdaySite site;
        site.settings(c.daysBefore);
        site.client(1, QStringLiteral("A"), QStringLiteral("leap96@x.test"), QDate(1996, 3, 1));
        site.client(2, QStringLiteral("B"), QStringLiteral("born95@x.test"), QDate(1995, 3, 1));
        site.client(3, QStringLiteral("C"), QStringLiteral("feb29@x.test"), QDate(2000, 2, 29));
        site.run(c.today);
        QList<QByteArray> got = site.recipients();
        QList<QByteArray> want = c.greeted;
        // Sorted on both sides, because the order in which clients are mailed is not part of the
        // test.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << c.today.toString(Qt::ISODate).toStdString() << " D=" << c.daysBefore;
    }
}

// The row asks for SSL from the start of the connection while the emulator expects STARTTLS, so
// each send fails.
TEST(BirthdayTask, FailedSendIsLoggedAndTheNextClientStillGreeted)
{
    BirthdaySite site;
    site.settings(0);
    site.exec(QStringLiteral("update SDL_CLIENT_BIRTHDAY set USE_TLS = 1 where ID = 70")); // SSL chosen: refused
    site.client(1, QStringLiteral("A"), QStringLiteral("a@x.test"), QDate(1990, 5, 5));
    site.client(2, QStringLiteral("B"), QStringLiteral("b@x.test"), QDate(1991, 5, 5));
    site.run(QDate(2026, 5, 5));
    EXPECT_TRUE(site.smtp.messages().empty());
    const QStringList lines = site.allLines();
    // One line for each address shows that the loop went on after the first failure.
    EXPECT_EQ(lines.filter(QStringLiteral("70: a@x.test: ")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("70: b@x.test: ")).size(), 1);
    // The password stays out of the error texts.
    EXPECT_TRUE(lines.filter(QStringLiteral("mail-pass")).isEmpty());
}

// USE_SSL 2 is read as STARTTLS and leaves UseSSL false. Id 81 has no row and must give empty
// values and the opportunistic mode, not an error.
TEST(MailOptions, ReadFromTheReportMailingRow)
{
    ServiceSite site;
    site.addTask(80, 0, 2);
    site.exec(QStringLiteral("insert into SDL_MAIL_REPORT (ID, MAIL_THEME, EMAIL_FROM, SMTP_HOST, SMTP_PORT, "
                             "SMTP_LOGIN, SMTP_PASSWORD, EMAIL_TIMEOUT, USE_SSL) values (80, 'Звіт', 'r@x.test', "
                             "'mail.x.test', 587, 'rep', 'pw', 10, 2)"));
    struct Case {
        qlonglong id;
        const char* host;
        int port;
        tarvik::TMailTls tls;
        bool useSsl;
    } cases[] = {
        {80, "mail.x.test", 587, tarvik::TMailTls::StartTls, false},
        {81, "", 0, tarvik::TMailTls::Opportunistic, false}, // no row: empty texts, zero numbers
    };
    for (const Case& c : cases) {
        tarvik::TuEMail mail;
        // A body left from an earlier mail, which loading the options has to clear even when no
        // row is found.
        mail.GetEMailOptions().MailBody = QStringLiteral("left over");
        mail.LoadWSEMailOptions(site.conn, c.id);
        const tarvik::TuEMailOptions& o = mail.GetEMailOptions();
        EXPECT_EQ(o.Host, QString::fromUtf8(c.host)) << c.id;
        EXPECT_EQ(o.Port, c.port) << c.id;
        EXPECT_EQ(o.Tls, c.tls) << c.id;
        EXPECT_EQ(o.UseSSL, c.useSsl) << c.id;
        EXPECT_TRUE(o.MailBody.isEmpty()) << c.id;
        // The remaining fields are compared only for the id that has a row.
        if (c.id == 80) {
            EXPECT_EQ(o.User, QStringLiteral("rep"));
            EXPECT_EQ(o.Password, QStringLiteral("pw"));
            EXPECT_EQ(o.MailFrom, QStringLiteral("r@x.test"));
            EXPECT_EQ(o.MailSubject, QStringLiteral("Звіт"));
            EXPECT_EQ(o.TimeOut, 10);
        }
    }
}
