// A cheque printed through the document settings is mailed to its client through the
// program's own hooks: a private CUPS queue takes the print, the SMTP emulator on
// 127.0.0.1 the mail; a database built from db/.
#include "tarvik/app/integration_hooks.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/core/print_services.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/reports/UCustomRepExec.h"
#include "tarvik/reports/tests/print_fixture.h"
#include "test/emulators/smtp/smtp_emulator.h"

#include <QApplication>
#include <QDir>
#include <QThread>

#include <atomic>

using namespace tarvik;
using namespace tarvik::test;
using Smtp = emulators::SmtpEmulator;

namespace {

class ChequeMail : public PrintTest {
protected:
    QTemporaryDir work;
    QString oldDir;
    Smtp smtp{Smtp::Security::Plain};
    int started = 0;
    int running = 0;

    void SetUp() override
    {
        PrintTest::SetUp();
        oldDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        InstallIntegrationHooks([this](int delta) {
            started += delta > 0;
            running += delta;
        });
        setWsOption(QStringLiteral("SMTP_HOST"), QStringLiteral("127.0.0.1"));
        setWsOption(QStringLiteral("SMTP_PORT"), QString::number(smtp.port()));
        setWsOption(QStringLiteral("USE_SSL"), QStringLiteral("0"));
        setWsOption(QStringLiteral("SMTP_FROM_MAIL"), QStringLiteral("desk@tarvik.test"));
        setWsOption(QStringLiteral("FRONT_EMAIL_SUBJECT"), QStringLiteral("Cheque for [CODE_NAME]"));
        addSetting({.type = 0, .report = 1, .printer = QStringLiteral("front")});
        run(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (801, 'Еспресо')"));
    }
    void TearDown() override
    {
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            delete m;
        setChequeMailer({});
        frontWindows() = FrontWindows{};
        QDir::setCurrent(oldDir);
        PrintTest::TearDown();
    }
    void client(qint64 id, const char* name, int send, const char* email)
    {
        run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SEND_CHEQUE_BY_EMAIL, EMAIL) values (?, ?, ?, ?)"),
            {id, QString::fromUtf8(name), send, QString::fromUtf8(email)});
    }
    void printCheque(qint64 id, qint64 clientId)
    {
        run(QStringLiteral("insert into JOR_CHECKS (ID, NUM, CLIENT_ID) values (?, ?, ?)"),
            {id, QString::number(id), clientId});
        run(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, PRICE, SUM_) "
                           "values (gen_id(GEN_JOR_CHECKS_DT_ID, 1) + 700, ?, 801, 1, 35, 35)"),
            {id});
        auto tr = CreateMainWriteTransaction();
        EXPECT_TRUE(TUCustomRepExec::___PrintCheck(id, 0, tr.get(), true)) << id;
        tr->commit();
    }
    bool waitUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 2400 && !done(); ++i) {
            QApplication::processEvents();
            QThread::msleep(25);
        }
        return done();
    }
};

} // namespace

// Only the client who asked for mailed cheques and has an address gets one, never the
// default client of the global options, whatever his own flags; the client's fields fill
// the subject.
TEST_F(ChequeMail, OnlyAClientWhoAskedForMailedChequesGetsThePrintedCheque)
{
    client(91, "Marta", 1, "marta@tarvik.test");
    client(92, "Іван", 0, "ivan@tarvik.test");
    client(93, "Без адреси", 1, "");
    client(94, "Гість", 1, "guest@tarvik.test");
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 94"));

    // The clients who get nothing print first: a mail of theirs would start before Marta's.
    printCheque(601, 94);
    printCheque(602, 92);
    printCheque(603, 93);
    printCheque(604, 91);
    EXPECT_EQ(m_sink.waitForJobs(QStringLiteral("front"), 4).size(), 4);
    // The counter hears of a send on the GUI thread, after the send began: the wait is for
    // Marta's send to have been counted and ended, by when any earlier one was counted too.
    ASSERT_TRUE(waitUntil([&] { return !smtp.messages().empty() && started >= 1 && running == 0; }));
    EXPECT_EQ(started, 1);
    ASSERT_EQ(smtp.messages().size(), 1u);
    const Smtp::Message m = smtp.messages().front();
    EXPECT_EQ(m.recipients.front(), QByteArray("marta@tarvik.test"));
    EXPECT_TRUE(m.data.contains("Subject: Cheque for Marta\r\n")) << m.data.left(2000).constData();
    // The printed cheque goes as the attachment, under the report's name.
    EXPECT_TRUE(m.data.contains("Content-Disposition: attachment; filename=")) << m.data.left(2000).constData();
}
