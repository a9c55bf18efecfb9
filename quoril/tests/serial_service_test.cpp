#include "quoril/tests/quoril_site.h"

#include "quoril/serial_controller.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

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

TEST(QuorilSerialService, MissingPortOrDatabaseEndsTheCoreWithAMessage)
{
    QuorilSite site;
    site.writeIni(QStringLiteral("[tourniquet1]\r\ncomportname=/dev/quoril-no-such-port\r\n"));
    try {
        TKELVOSKD core(site.dir.path());
        FAIL() << "a core without its port";
    } catch (const SerialPortError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Не удалось подключится к /dev/quoril-no-such-port.")));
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
