// The PPD actions as the menu runs them, against a PPD server on 127.0.0.1 over HTTPS
// whose certificate the client must verify: load cheques, check the green list.
#include "tarvik/tax_ppd/tests/ppd_fixture.h"

#include "tarvik/controls/more_controls.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/forms/uDATE_FROM_TO.h"
#include "tarvik/tax_ppd/uPPDExchange.h"
#include "tarvik/tax_ppd/uPPD_EVENTS.h"
#include "test/emulators/ppd_server/ppd_server_emulator.h"
#include "test/support/modal.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tarvik::ppd::test {
namespace {

using tarvik::emulators::PPDServerEmulator;
using tarvik::test::ModalScript;

// A picture of the window for a look at its layout, when a folder is named for them.
void shot(QWidget* w, const char* file)
{
    // Does nothing unless the variable is set, so ordinary runs write no pictures.
    if (const QByteArray dir = qgetenv("TARVIK_SCREENSHOT_DIR"); !dir.isEmpty())
        w->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(file));
}

// Runs menu actions against the emulated server. The dialogs are modal, so their answers are
// queued in a ModalScript before the action starts, and what they showed is kept in the members
// for the test to check afterwards.
class PPDExchange : public PPDFixture {
protected:
    void SetUp() override
    {
        PPDFixture::SetUp();
        InstallPPDActions();
    }
    void TearDown() override
    {
        // The trusted certificates are set by a free function and would otherwise carry over into
        // the next test.
        setPPDTrustedCertificates({});
        PPDFixture::TearDown();
    }
    // The server the options name, trusted by its certificate.
    void useServer(const PPDServerEmulator& server, bool trust = true)
    {
        // Address and key go into the database, since the action is given neither and has to take
        // them from there.
        exec(QStringLiteral("update CFG_GLOBAL_OPTIONS set URL_SERVER_PPD = :U where ID = 1"), {server.url()});
        exec(QStringLiteral("update CFG_SERVICE_SECRETS set PPD_KEY_TEXT = :K where ID = 1"),
             {QString::fromLatin1(server.key())});
        // Without trust the server keeps its certificate and the client gets an empty list, so
        // only the verification can fail.
        setPPDTrustedCertificates(trust ? server.certificateFile() : QString());
    }
    // Runs a menu action; its message dialog is answered and its text and detail kept.
    void run(const char* action, ModalScript& script)
    {
        // Queued before the action runs, because the action returns only once its dialogs are
        // closed. Steps are played in order, so a test that expects the date dialog has to call
        // acceptDates first.
        script.then([this](QWidget* w) {
            auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
            auto* detail = w->findChild<QPlainTextEdit*>(QStringLiteral("DetailMemo"));
            // The question mark stands for a window without a message label; the test's comparison
            // then fails with a visible value instead of a null pointer.
            m_message = label ? label->text() : QStringLiteral("?");
            m_detail = detail ? detail->toPlainText() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QWidget owner;
        mainMenuWindows().ppdAction(&owner, QString::fromLatin1(action));
    }
    // The date dialog of the cheque load: its "from" is kept, then OK.
    void acceptDates(ModalScript& script)
    {
        script.then([this](QWidget* w) {
            auto* d = qobject_cast<TfDATE_FROM_TO*>(w);
            ASSERT_TRUE(d) << w->objectName().toStdString();
            // Read before the click, which closes the dialog.
            m_from = d->edDATETIME_FROM->Value();
            d->btOk->click();
        });
    }
    // Row counts of the tables a load may write to, for comparing before and after.
    QList<int> counts()
    {
        return {count(QStringLiteral("JOR_CHECKS")), count(QStringLiteral("JOR_CASH")),
                count(QStringLiteral("JOR_BILL_IN")), count(QStringLiteral("PPD_LOG_CHECKS_DATES"))};
    }
    QString m_message;
    QString m_detail;
    QVariant m_from;
};

TEST_F(PPDExchange, LoadingChequesImportsTheAnswerAndLeavesTheFourTrafficCopies)
{
    // Over HTTPS and over plain HTTP: the address decides.
    for (bool tls : {true, false}) {
        SCOPED_TRACE(tls ? "https" : "http");
        // Clears the ranges left by the first round, so that the row inserted below is the last
        // one for register 1 and both rounds propose the same start.
        exec(QStringLiteral("delete from PPD_LOG_CHECKS_DATES"));
        exec(QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = iif(ID in (1, 3), 1, 0)"));
        exec(QStringLiteral("insert into PPD_LOG_CHECKS_DATES (DEVICE_ID, DATE_FROM, DATE_TO) values (1, '2024-01-01', "
                            "'2024-01-10 08:00:00')"));
        PPDServerEmulator server(tls);
        const QByteArray journals = sourceFile(QStringLiteral("tarvik/tax_ppd/fuzz/corpus/journals.xml")).toUtf8();
        // The answer is the same for any request; what was asked is checked from the recorded
        // requests.
        server.setAnswer([journals](const QByteArray&) { return journals; });
        useServer(server);
        const int cheques = count(QStringLiteral("JOR_CHECKS"));

        ModalScript script;
        acceptDates(script);
        run("acPPR_SERVER_GetChecks", script);

        EXPECT_EQ(m_message, QStringLiteral("The cheques were loaded")) << m_detail.toStdString();
        // "from" is the end of the register's last imported range.
        EXPECT_EQ(m_from.toDateTime(), QDateTime(QDate(2024, 1, 10), QTime(8, 0)));
        for (const char* file : {"send.xml", "test_req.xml", "test_resp.xml", "x_file.xml"})
            EXPECT_TRUE(QFile::exists(QDir(m_work.path()).filePath(QString::fromLatin1(file)))) << file;
        // Two registers are checked but one request is expected: they travel in the same document.
        ASSERT_EQ(server.requests().size(), 1);
        // The server read the document the workstation saved (its lines ended by CR LF),
        // both checked registers in it.
        EXPECT_EQ(QByteArray(server.requests().first()).replace("\r\n", "\n").trimmed(),
                  workFile(QStringLiteral("send.xml")).toUtf8().trimmed());
        EXPECT_TRUE(server.requests().first().contains("PB57100001"));
        EXPECT_TRUE(server.requests().first().contains("PB41011003"));
        EXPECT_EQ(server.lastContentType(), QByteArray("text/xml"));
        EXPECT_GT(count(QStringLiteral("JOR_CHECKS")), cheques);
        // The second round gets the same journals; with the first round's cheques gone they can be
        // added again and the count can grow.
        if (tls)
            exec(QStringLiteral("delete from JOR_CHECKS"));
    }
}

TEST_F(PPDExchange, AFailedLoadShowsTheConnectionErrorWithTheAddressAndChangesNothing)
{
    exec(QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = iif(ID = 1, 1, 0)"));
    // Taken once, before the loop, so rows left behind by any one case would fail that case and
    // the ones after it.
    const QList<int> before = counts();
    struct Case {
        const char* name;
        PPDServerEmulator::Failure failure;
        bool trusted;
    };
    // Three ways for the server to fail and one for the client to refuse it. All four must give
    // the same message, with the address in the detail.
    const Case cases[] = {
        {"empty body", PPDServerEmulator::Failure::EmptyBody, true},
        {"error status", PPDServerEmulator::Failure::ServerError, true},
        {"no envelope", PPDServerEmulator::Failure::Garbage, true},
        {"certificate not trusted", PPDServerEmulator::Failure::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PPDServerEmulator server;
        server.setFailure(c.failure);
        // A good answer is set in every case. In the untrusted one nothing but the certificate
        // check keeps these journals from being imported.
        const QByteArray journals = sourceFile(QStringLiteral("tarvik/tax_ppd/fuzz/corpus/journals.xml")).toUtf8();
        server.setAnswer([journals](const QByteArray&) { return journals; });
        useServer(server, c.trusted);
        ModalScript script;
        acceptDates(script);
        run("acPPR_SERVER_GetChecks", script);
        EXPECT_EQ(m_message, QStringLiteral("The cheques could not be loaded"));
        EXPECT_TRUE(m_detail.contains(QStringLiteral("No answer from the PPD server at \"") + server.url() +
                                      QStringLiteral("\".")))
            << m_detail.toStdString();
        EXPECT_EQ(counts(), before);
        EXPECT_TRUE(workFile(QStringLiteral("errors.log")).contains(server.url()));
    }
}

TEST_F(PPDExchange, UncheckingEveryRegisterEndsTheLoadSilentlyAfterTheDates)
{
    // All three registers are on the list, so the device window has three entries to uncheck.
    exec(QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = 1"));
    PPDServerEmulator server;
    useServer(server);
    ModalScript script;
    script.then([](QWidget* w) {
        shot(w, "ppd_load_dates.png");
        // Clicked from the event loop: the device window it opens runs a loop of its own.
        QTimer::singleShot(0, w->findChild<QPushButton*>(QStringLiteral("btSelectCass")), &QPushButton::click);
    });
    // The script is captured by reference so that this step can add another. The date dialog comes
    // up a second time only after the device window closes, so its OK is queued after the click
    // here.
    script.then([&script](QWidget* w) {
        auto* list = w->findChild<QListWidget*>(QStringLiteral("clbKasses"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->count(), 3);
        shot(w, "ppd_devices.png");
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("Каса 1  (!52-01!#57100001)"));
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        static_cast<TfPPD_EVENTS*>(w)->btOk->click();
        // Back in the date dialog.
        script.then([](QWidget* d) { static_cast<TfDATE_FROM_TO*>(d)->btOk->click(); });
    });
    QWidget owner;
    mainMenuWindows().ppdAction(&owner, QStringLiteral("acPPR_SERVER_GetChecks"));
    // All steps were played and none of them answers a message, which is what makes the end a
    // silent one.
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PPDExchange, TheGreenListCheckTellsSameFromDifferentAndANetworkFailureFromBoth)
{
    exec(QStringLiteral("update CFG_PPD_DEVICES set GREEN_LIST = iif(ID in (1, 2), 1, 0)"));
    // Builds an answer whose green list holds these serials in the given order.
    const auto list = [](const QStringList& serials) {
        QByteArray devs;
        for (const QString& s : serials)
            devs += "<dev sn=\"" + s.toUtf8() + "\"/>";
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<gw_srv_rsp><srv><greenlist>" + devs +
               "</greenlist></srv></gw_srv_rsp>";
    };
    struct Case {
        const char* name;
        QByteArray answer;
        PPDServerEmulator::Failure failure;
        const char* message;
    };
    // Registers 1 and 2 are checked. The first answer has their serials in reverse, so order must
    // not matter; the second adds the serial of register 3. The third also holds a list that
    // differs, yet the failure has to be reported and not a difference.
    const Case cases[] = {
        {"same serials, other order", list({"PB51010002", "PB57100001"}), PPDServerEmulator::Failure::None,
         "The green list on the server is the same as in the database"},
        {"one more", list({"PB51010002", "PB57100001", "PB41011003"}), PPDServerEmulator::Failure::None,
         "The green list on the server differs from the one in the database"},
        {"server error", list({"PB51010002"}), PPDServerEmulator::Failure::ServerError,
         "The green list could not be checked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PPDServerEmulator server;
        const QByteArray answer = c.answer;
        server.setAnswer([answer](const QByteArray&) { return answer; });
        server.setFailure(c.failure);
        useServer(server);
        ModalScript script;
        run("acPPR_SERVER_GetGreenList", script);
        EXPECT_EQ(m_message, QString::fromUtf8(c.message)) << m_detail.toStdString();
        // Holds for the server error too: a failed request is not repeated.
        ASSERT_EQ(server.requests().size(), 1);
        EXPECT_TRUE(server.requests().first().contains("greenlist")) << server.requests().first().toStdString();
    }
}

TEST_F(PPDExchange, TheLoadNeedsAnEmployeeAndADefaultClientAndRegistersOnTheGreenList)
{
    struct Case {
        const char* name;
        const char* setup;
        bool noEmployee;
        const char* message;
    };
    // The cases depend on their order: the second leaves the green list as the first set it, so
    // the missing client is the only thing wrong there.
    const Case cases[] = {
        {"no employee", "update CFG_PPD_DEVICES set GREEN_LIST = 1", true, "No current employee is set"},
        {"no default client", "update CFG_GLOBAL_OPTIONS set DEF_CLIENT = null", false,
         "No default client is set in the global options"},
        {"no register on the list", "update CFG_PPD_DEVICES set GREEN_LIST = 0", false,
         "No registers are on the green list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the client that the second case removes; otherwise the third would stop at
        // that message and never reach the registers.
        exec(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = 30"));
        exec(QString::fromLatin1(c.setup));
        // An invalid QVariant stands for no employee; the other cases get one again.
        CurrentSession().setEmployeeID(c.noEmployee ? QVariant() : QVariant::fromValue<qlonglong>(20));
        PPDServerEmulator server;
        useServer(server);
        ModalScript script;
        // No acceptDates here: the message has to be the first window, so these checks come before
        // the dates are asked for.
        run("acPPR_SERVER_GetChecks", script);
        EXPECT_EQ(m_message, QString::fromUtf8(c.message));
        EXPECT_TRUE(server.requests().isEmpty());
    }
}

} // namespace
} // namespace tarvik::ppd::test
