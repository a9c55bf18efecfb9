/*
 * Sends mail through TuEMail and TuSendEMail to an SMTP emulator on the local machine and then
 * looks at what arrived there, both the messages and the commands with their TLS mark. newMail
 * supplies a sender with login, subject and body already set, so a test varies only the port, the
 * TLS mode, the trusted certificate or the time-out. Where a send has to fail, the tests look for
 * a reason in LastError, for an empty message list at the emulator, or for both.
 */
#include "common/mail/uUniversalMail.h"

#include "common/util/text.h"
#include "test/emulators/smtp/smtp_emulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <unistd.h>

using namespace tarvik;
using tarvik::emulators::SmtpEmulator;

namespace {

// The caller owns the result; the tests hand it to a unique_ptr or to the fEmail of a job.
TuEMail* newMail(std::uint16_t port, TMailTls tls, const QString& caFile = {})
{
    auto* mail = new TuEMail();
    TuEMailOptions& o = mail->GetEMailOptions();
    o.Host = QStringLiteral("127.0.0.1");
    o.Port = port;
    o.Tls = tls;
    o.CaFile = caFile;
    o.User = QStringLiteral("shop");
    o.Password = QStringLiteral("s3cret");
    o.MailFrom = QStringLiteral("shop@x.test");
    o.MailSubject = QStringLiteral("Привіт");
    mail->MailMessage().Body = {QStringLiteral("Добрий день!")};
    return mail;
}

// Looks for a login or a sender command that came in outside TLS. Other commands do not count,
// since the greeting and STARTTLS itself have to go in plain. Upper case is used because SMTP
// commands may be written in any case.
bool authInClear(const SmtpEmulator& server)
{
    for (const auto& c : server.commands())
        if (!c.tls && (c.line.toUpper().startsWith("AUTH") || c.line.toUpper().startsWith("MAIL")))
            return true;
    return false;
}

} // namespace

TEST(SharedMailSender, TwoRecipientsGetTheWindows1251BodyOverStartTls)
{
    SmtpEmulator server(SmtpEmulator::Security::StartTls, "shop", "s3cret");
    TuSendEMail job;
    job.fEmail.reset(newMail(server.port(), TMailTls::Opportunistic));
    job.fAddress = QStringLiteral("a@x.test, Bob <b@y.test>");
    ASSERT_TRUE(job.Execute()) << job.LastError().toStdString();
    EXPECT_FALSE(job.fEmail); // the job frees its sender

    const auto messages = server.messages();
    ASSERT_EQ(messages.size(), 1u);
    const auto& m = messages.front();
    // One message with two recipients, not two messages, and the name "Bob" is gone from the
    // address.
    EXPECT_EQ(m.recipients, (QList<QByteArray>{"a@x.test", "b@y.test"}));
    EXPECT_EQ(m.from, "shop@x.test");
    EXPECT_TRUE(m.tls);
    EXPECT_EQ(m.user, "shop");
    EXPECT_FALSE(authInClear(server));
    EXPECT_TRUE(m.data.contains("charset=\"windows-1251\""));
    EXPECT_TRUE(m.data.contains("Content-Transfer-Encoding: 8bit"));
    EXPECT_TRUE(m.data.contains(ToCp1251(QStringLiteral("Добрий день!")) + "\r\n"));
}

TEST(SharedMailSender, ChosenTlsModeAgainstWhatTheServerOffers)
{
    using S = SmtpEmulator::Security;
    // sent and tls are the expected results. The third and seventh rows differ only in
    // trustServer, as do the fourth and eighth, so in these pairs the certificate alone decides.
    struct Case {
        S server;
        TMailTls client;
        bool trustServer;
        bool sent;
        bool tls;
    } cases[] = {
        {S::Plain, TMailTls::Opportunistic, false, true, false}, // "none": plain when nothing is offered
        {S::StartTls, TMailTls::Opportunistic, false, true, true},
        {S::StartTls, TMailTls::StartTls, true, true, true},
        {S::Implicit, TMailTls::Implicit, true, true, true},
        {S::Plain, TMailTls::StartTls, true, false, false},     // STARTTLS chosen, not offered
        {S::Plain, TMailTls::Implicit, true, false, false},     // SSL chosen, plain server
        {S::StartTls, TMailTls::StartTls, false, false, false}, // a certificate nobody vouches for
        {S::Implicit, TMailTls::Implicit, false, false, false},
    };
    int i = 0;
    for (const Case& c : cases) {
        SmtpEmulator server(c.server, "shop", "s3cret");
        // A trusted server is one whose own certificate file is given as CaFile; with an empty
        // CaFile nothing vouches for it.
        std::unique_ptr<TuEMail> mail(
            newMail(server.port(), c.client, c.trustServer ? server.certificateFile() : QString()));
        const bool ok = mail->SendEmail(QStringLiteral("a@x.test"));
        EXPECT_EQ(ok, c.sent) << i << " " << mail->LastError().toStdString();
        // Counting at the server as well shows that a send reported as failed delivered nothing.
        EXPECT_EQ(server.messages().size(), c.sent ? 1u : 0u) << i;
        if (c.sent) {
            EXPECT_EQ(server.messages().front().tls, c.tls) << i;
        } else {
            EXPECT_FALSE(mail->LastError().isEmpty()) << i;
        }
        // Opportunistic is left out because its first row is meant to log in without TLS.
        if (c.client != TMailTls::Opportunistic) {
            EXPECT_FALSE(authInClear(server)) << i; // the login never goes out in plain
        }
        ++i;
    }
}

TEST(SharedMailSender, WrongLoginAndMissingSettingsFailWithAReason)
{
    // The emulator expects the password "other" while newMail sends "s3cret", so the login is
    // refused.
    SmtpEmulator server(SmtpEmulator::Security::Plain, "shop", "other");
    std::unique_ptr<TuEMail> mail(newMail(server.port(), TMailTls::Opportunistic));
    EXPECT_FALSE(mail->SendEmail(QStringLiteral("a@x.test")));
    EXPECT_FALSE(mail->LastError().isEmpty());
    // The reason must not repeat the password.
    EXPECT_FALSE(mail->LastError().contains(QStringLiteral("s3cret")));

    TuEMail empty; // options with their defaults: no server
    EXPECT_FALSE(empty.SendEmail(QStringLiteral("a@x.test")));
    // Only blanks and a comma, so no recipient is left to send to.
    EXPECT_FALSE(mail->SendEmail(QStringLiteral("  ,  ")));
    EXPECT_TRUE(server.messages().empty());
}

TEST(SharedMailSender, SilentServerEndsTheSendAfterTheReadTimeOut)
{
    tarvik::emulators::ListenSocket silent;
    std::atomic<bool> done{false};
    std::thread holder([&] {
        const int fd = silent.accept(10000); // takes the connection and never greets
        // Holds the connection open for up to 200 * 50 ms = 10 s, so the send is ended by the
        // client's own time-out and not by a closed connection.
        for (int i = 0; i < 200 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (fd >= 0)
            ::close(fd);
    });
    std::unique_ptr<TuEMail> mail(newMail(silent.port(), TMailTls::Opportunistic));
    mail->ReadTimeout = std::chrono::seconds(1);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(mail->SendEmail(QStringLiteral("a@x.test")));
    // 4 s leaves room above the time-out of 1 s but stays well below the 10 s for which the
    // connection is held.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_FALSE(mail->LastError().isEmpty());
    // Has to come before the join, which would otherwise wait for the rest of the 10 s.
    done = true;
    holder.join();
}
