#include "quoril/tests/quoril_site.h"

#include "quoril/serial_controller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace quoril;
using quoril::test::QuorilSite;

namespace {

// The controller's end of a pseudo-terminal pair; the service opens the other end by name.
struct ControllerPty {
    int master = -1;
    QString slavePath;
    ControllerPty()
    {
        master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
            throw std::runtime_error("pty");
        slavePath = QString::fromLocal8Bit(::ptsname(master));
    }
    ~ControllerPty() { ::close(master); }
    void send(const QByteArray& b) const { [[maybe_unused]] auto n = ::write(master, b.constData(), b.size()); }
    // What reaches the controller while the service's events run for ms.
    QByteArray collect(int ms, qsizetype want) const
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms && got.size() < want) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            pollfd p{master, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0 && (p.revents & POLLIN)) {
                char buf[256];
                const ssize_t n = ::read(master, buf, sizeof buf);
                if (n > 0)
                    got.append(buf, n);
            }
        }
        return got;
    }
};

QByteArray thrice(const QByteArray& b)
{
    return b + b + b;
}

// Waits, with the service's events running, until the log is as asked.
template <class F> bool waitForLog(const QuorilSite& site, F holds, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (holds(site.log()))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return false;
}

} // namespace

TEST(QuorilSerialService, TurnstileAnswersAndBooksByTurnstileIndex)
{
    QuorilSite site;
    ControllerPty pty;
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(pty.slavePath));
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    site.addClient(2, QStringLiteral("AAAAAAAAAA"), QString(), 0, 0);
    TKELVOSKD core(site.dir.path());
    ASSERT_EQ(core.TypeOfEntrance(), toeCardSystemTourniquet);
    EXPECT_EQ(core.TourniquetIndex(QStringLiteral("2")), QStringLiteral("0732"));
    EXPECT_EQ(core.TourniquetIndex(QStringLiteral("30")), QStringLiteral("0733"));

    struct Case {
        const char* command;
        QByteArray answer;
    } cases[] = {
        {"11;0123456789?", QByteArray::fromHex("FFFFFFFF31313E3F")},
        {"21;AAAAAAAAAA?", QByteArray::fromHex("FFFFFFFF32323E3F")},
        {"11;0123456789?", QByteArray::fromHex("FFFFFFFF3131293F")}, // already inside
        {"12;0123456789?", QByteArray::fromHex("FFFFFFFF31313C3F")},
        {"11;5555555555?", QByteArray::fromHex("FFFFFFFF3131293F")}, // nobody's card
    };
    for (const Case& c : cases) {
        pty.send(c.command);
        EXPECT_EQ(pty.collect(3000, 3 * c.answer.size()).toHex(), thrice(c.answer).toHex()) << c.command;
    }
    const QVariantList passes = site.row(QStringLiteral(
        "select list(CARD_CODE || '/' || TOURNIQUET_IDX || '/' || IS_EXIT, ',') from (select * from TOURNIQUET_PASSES order by ID)"));
    EXPECT_EQ(passes.value(0).toString(), QStringLiteral("0123456789/0731/0,AAAAAAAAAA/0732/0,0123456789/0731/1"));
    EXPECT_TRUE(site.logged(QStringLiteral("Allow to Enter 1 0123456789 Result code = 1")));
    EXPECT_TRUE(site.logged(QStringLiteral("Disable Enter 1 0123456789 Result code = -1")));
    EXPECT_TRUE(site.logged(QStringLiteral("Allow to  Exit 1 0123456789 Result code = 1")));
    EXPECT_TRUE(site.logged(QStringLiteral("Send bytes = [ FF FF FF FF 32 32 3E 3F]")));
}

TEST(QuorilSerialService, DoorOpensWithOneAndStaysSilentWhenRefused)
{
    QuorilSite site;
    ControllerPty pty;
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(pty.slavePath));
    site.setOptions(1, 0);
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    TKELVOSKD core(site.dir.path());
    ASSERT_EQ(core.TypeOfEntrance(), toeDoor);
    pty.send("11;9999999999?");
    EXPECT_TRUE(pty.collect(600, 1).isEmpty());
    EXPECT_TRUE(site.logged(QStringLiteral("Disable Enter 1 9999999999 Result code = 0")));
    pty.send("11;0123456789?");
    EXPECT_EQ(pty.collect(3000, 27).toHex(), thrice(QByteArray::fromHex("FFFFFFFF31313E3F01")).toHex());
    // Noise and an error report from the controller: logged, the port goes on serving.
    pty.send(QByteArray(300, '\x07') + "?#?");
    pty.send("12;0123456789?");
    EXPECT_EQ(pty.collect(3000, 27).toHex(), thrice(QByteArray::fromHex("FFFFFFFF31313C3F01")).toHex());
    EXPECT_TRUE(site.logged(QStringLiteral("error")));
}

TEST(QuorilSerialService, APortAbsentAtTheStartIsToldAndOpenedWhenItAppearsAndAMissingDatabaseEndsTheCore)
{
    QuorilSite site;
    const QString port = QDir(site.dir.path()).filePath(QStringLiteral("ttyLater"));
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(port));
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    {
        TKELVOSKD core(site.dir.path());
        EXPECT_TRUE(waitForLog(
            site,
            [&](const QStringList& log) {
                return !log.filter(QStringLiteral("Не удалось подключится к %1.").arg(port)).isEmpty();
            },
            3000))
            << site.log().join(QLatin1Char('\n')).toStdString();
        // The controller's adapter is plugged in afterwards.
        auto pty = std::make_unique<ControllerPty>();
        ASSERT_TRUE(QFile::link(pty->slavePath, port));
        EXPECT_TRUE(waitForLog(
            site, [&](const QStringList& log) { return log.contains(QStringLiteral("Port %1 reopened").arg(port)); },
            5000));
        pty->send("11;0123456789?");
        EXPECT_EQ(pty->collect(3000, 24).toHex(), thrice(QByteArray::fromHex("FFFFFFFF31313E3F")).toHex());
    }

    QFile f(QDir(site.dir.path()).filePath(QStringLiteral("kelvo.ini")));
    f.open(QIODevice::WriteOnly);
    f.write("[connection]\r\ndb=127.0.0.1/1:/nowhere/none.fdb\r\n");
    f.close();
    EXPECT_THROW(TKELVOSKD core(site.dir.path()), std::exception);
    const QStringList log = site.log();
    EXPECT_TRUE(log.contains(QDir(site.dir.path()).filePath(QStringLiteral("kelvo.ini"))));
    EXPECT_GE(log.size(), 3); // the settings path twice and the open error
}

TEST(QuorilSerialService, AHungUpLineIsReopenedAndServesTheNextCard)
{
    QuorilSite site;
    // The port by a name of the settings that the device's end is put behind, as a
    // device node that comes back after the line was unplugged.
    const QString port = QDir(site.dir.path()).filePath(QStringLiteral("ttyTurnstile"));
    auto pty = std::make_unique<ControllerPty>();
    ASSERT_TRUE(QFile::link(pty->slavePath, port));
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(port));
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    TKELVOSKD core(site.dir.path());
    const QByteArray allowed = QByteArray::fromHex("FFFFFFFF31313E3F");
    pty->send("11;0123456789?");
    ASSERT_EQ(pty->collect(3000, 24).toHex(), thrice(allowed).toHex());

    // The controller's end closes: the line hangs up and its device node goes, as an
    // unplugged adapter's does. Left behind, the name would point at a terminal number
    // that another program's terminal may take meanwhile.
    pty.reset();
    QFile::remove(port);
    const QString lostLine = QStringLiteral("Port %1 lost (").arg(port);
    EXPECT_TRUE(waitForLog(
        site, [&](const QStringList& log) { return !log.filter(lostLine).isEmpty(); }, 3000))
        << site.log().join(QLatin1Char('\n')).toStdString();
    QThread::msleep(1500); // a while without a device: the service keeps trying
    QCoreApplication::processEvents();
    pty = std::make_unique<ControllerPty>();
    ASSERT_TRUE(QFile::link(pty->slavePath, port));
    EXPECT_TRUE(waitForLog(
        site, [&](const QStringList& log) { return log.contains(QStringLiteral("Port %1 reopened").arg(port)); },
        5000));
    pty->send("12;0123456789?");
    EXPECT_EQ(pty->collect(3000, 24).toHex(), thrice(QByteArray::fromHex("FFFFFFFF31313C3F")).toHex());
}

TEST(QuorilSerialService, NoiseBeforeACardDoesNotSwallowIt)
{
    QuorilSite site;
    ControllerPty pty;
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(pty.slavePath));
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    TKELVOSKD core(site.dir.path());
    struct Case {
        const char* what;
        QByteArray noise;
        const char* command;
        QByteArray answer;
    } cases[] = {
        {"a few bytes", QByteArray("\x00\x13\xFE", 3), "11;0123456789?", QByteArray::fromHex("FFFFFFFF31313E3F")},
        {"64 bytes", QByteArray(64, '\x55'), "12;0123456789?", QByteArray::fromHex("FFFFFFFF31313C3F")},
        {"65 bytes with a semicolon", QByteArray(64, ';') + 'x', "11;0123456789?",
         QByteArray::fromHex("FFFFFFFF31313E3F")},
        {"500 bytes in two reads", QByteArray(500, '\x07'), "12;0123456789?", QByteArray::fromHex("FFFFFFFF31313C3F")},
    };
    for (const Case& c : cases) {
        pty.send(c.noise);
        pty.collect(100, 1);
        pty.send(c.command);
        EXPECT_EQ(pty.collect(3000, 3 * c.answer.size()).toHex(), thrice(c.answer).toHex())
            << c.what << "\n"
            << site.log().join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_TRUE(site.logged(QStringLiteral("case command = \"12;0123456789?\"")));
}

TEST(QuorilSerialService, ItsOwnSettingsFileComesBeforeTheSharedOne)
{
    QuorilSite site;
    ControllerPty pty;
    site.addClient(1, QStringLiteral("0123456789"), QString(), 0, 0);
    // The site's settings under the service's own name ...
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=%1\r\n").arg(pty.slavePath));
    const QString shared = QDir(site.dir.path()).filePath(QStringLiteral("kelvo.ini"));
    const QString own = QDir(site.dir.path()).filePath(QStringLiteral("quoril.ini"));
    ASSERT_TRUE(QFile::rename(shared, own));
    // ... and the replication service's file beside them, with its own account.
    QFile f(shared);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[connection]\r\nlogin=U_REPL_OPTIONS\r\npassword=other\r\nrole=R_REPL_OPTIONS\r\n"
            "[tourniquet1]\r\ncomportname=/dev/quoril-no-such-port\r\n");
    f.close();
    TKELVOSKD core(site.dir.path());
    EXPECT_EQ(core.Settings().comPortName, pty.slavePath);
    EXPECT_TRUE(site.logged(own));
    pty.send("11;0123456789?");
    EXPECT_EQ(pty.collect(3000, 24).toHex(), thrice(QByteArray::fromHex("FFFFFFFF31313E3F")).toHex());
}
