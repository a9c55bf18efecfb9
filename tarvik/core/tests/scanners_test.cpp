#include "tarvik/core/main_sql.h"
#include "tarvik/core/scanners.h"
#include "test/support/temp_database.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

using namespace tarvik;

namespace {

// A pseudo-terminal pair: the scanner port opens the slave, the test writes to the master.
class PtyPair {
public:
    PtyPair()
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0)
            m_slave = QString::fromLocal8Bit(::ptsname(m_master));
    }
    ~PtyPair()
    {
        if (m_master >= 0)
            ::close(m_master);
    }
    int master() const { return m_master; }
    const QString& slave() const { return m_slave; }
    void write(const QByteArray& bytes) const
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), bytes.size()), bytes.size());
    }

private:
    int m_master = -1;
    QString m_slave;
};

// A working folder of the test's own whose "tarvik.ini" maps COMn to a device, beside the
// connection settings.
class PortMap {
public:
    PortMap() : m_old(QDir::currentPath()) { QDir::setCurrent(m_dir.path()); }
    ~PortMap() { QDir::setCurrent(m_old); }
    void map(const QString& port, const QString& device)
    {
        m_lines += port + QLatin1Char('=') + device + QLatin1Char('\n');
        QFile f(m_dir.filePath(QStringLiteral("tarvik.ini")));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(("[connection]\ndb=/nowhere.fdb\n[ComPorts]\n" + m_lines).toUtf8());
    }

private:
    QTemporaryDir m_dir;
    QString m_old;
    QString m_lines;
};

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

} // namespace

TEST(Scanners, SpeedIndexesAndPortNames)
{
    const int expected[] = {9600,  300,   600,   1200,  2400,   4800,   9600,  14400,
                            19200, 38400, 56000, 57600, 115200, 128000, 256000};
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(ScannerBaudRate(i), expected[i]) << i;
    EXPECT_EQ(ScannerBaudRate(0), 9600);
    EXPECT_EQ(ScannerBaudRate(QVariant()), 9600);
    EXPECT_EQ(ScannerBaudRate(15), 9600);
    PortMap map;
    EXPECT_EQ(ComPortDevice(QStringLiteral("COM3")), QStringLiteral("/dev/ttyS2"));
    map.map(QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(ComPortDevice(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB0"));
}

TEST(Scanners, RowsBecomePortsWithTheirSettings)
{
    auto port = CreateScannerPort({QStringLiteral("3"), 8, QVariant(), QString(), QString()});
    ASSERT_TRUE(port);
    EXPECT_EQ(port->Port, QStringLiteral("COM3"));
    EXPECT_EQ(port->baudRate(), 19200);
    EXPECT_EQ(port->dataBits(), QSerialPort::Data8);
    EXPECT_EQ(port->parity(), QSerialPort::NoParity);
    EXPECT_EQ(port->stopBits(), QSerialPort::OneStop);
    EXPECT_EQ(port->Tag, 12);
    EXPECT_EQ(CreateScannerPort({3, 0, 8, QStringLiteral("#"), QString()})->baudRate(), 9600);
    EXPECT_EQ(CreateScannerPort({3, 0, 8, QStringLiteral("#"), QString()})->Tag, 8);
    EXPECT_FALSE(CreateScannerPort({QString(), 8, 12, QString(), QString()}));
    EXPECT_FALSE(CreateScannerPort({QVariant(), 8, 12, QString(), QString()}));
}

TEST(Scanners, FramerCutsCodesByPrefixPostfixAndLength)
{
    TScanCodeFramer both("\x02", "\r", 12);
    EXPECT_TRUE(both.feed("noise\x02"
                          "4820")
                    .empty());
    auto codes = both.feed("001\rjunk\x02"
                           "77\r\x02");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], QByteArray("4820001"));
    EXPECT_EQ(codes[1], QByteArray("77"));

    TScanCodeFramer byLength("", "", 4);
    codes = byLength.feed("123456789");
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[1], QByteArray("5678"));
    EXPECT_EQ(byLength.feed("abc").at(0), QByteArray("9abc"));

    TScanCodeFramer prefixed("AB", "", 3);
    EXPECT_TRUE(prefixed.feed("xxA").empty()); // half a prefix is kept
    codes = prefixed.feed("B123");
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], QByteArray("123"));
}

TEST(Scanners, OverAPseudoTerminalTheCodeReachesTheHandlerOnce)
{
    PtyPair pty;
    ASSERT_FALSE(pty.slave().isEmpty());
    PortMap map;
    map.map(QStringLiteral("COM3"), pty.slave());
    map.map(QStringLiteral("COM4"), QStringLiteral("/nonexistent/tty"));

    TScannerList list;
    list.push_back(CreateScannerPort({QStringLiteral("3"), 8, QVariant(), QStringLiteral("<"), QStringLiteral(">")}));
    list.push_back(CreateScannerPort({QStringLiteral("4"), 6, QVariant(), QString(), QString()}));
    QStringList codes;
    QByteArray raw;
    list[0]->OnCode = [&](TBComPort&, const QString& code) { codes << code; };
    list[0]->OnRxChar = [&](TBComPort&, const QByteArray& bytes) { raw += bytes; };
    QStringList failed;
    OpenScanners(list, [&](TBComPort& p) { failed << p.Port; });
    EXPECT_EQ(failed, QStringList{QStringLiteral("COM4")});
    ASSERT_TRUE(list[0]->isOpen());
    EXPECT_FALSE(list[1]->isOpen());

    // The line as the device sees it: 19200 baud, 8 data bits, no parity, one stop bit.
    termios tio{};
    ASSERT_EQ(::tcgetattr(pty.master(), &tio), 0);
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B19200));
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & PARENB, 0u);
    EXPECT_EQ(tio.c_cflag & CSTOPB, 0u);

    pty.write("<4820000");
    pty.write("012345>");
    ASSERT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_EQ(codes, QStringList{QStringLiteral("4820000012345")});
    EXPECT_EQ(raw, QByteArray("<4820000012345>"));

    OpenScanners(list, [&](TBComPort& p) { failed << p.Port; }); // open ports are left alone
    EXPECT_EQ(failed.size(), 2);
    CloseScanners(list);
    EXPECT_FALSE(list[0]->isOpen());
    EXPECT_EQ(list.size(), 2u);
    FreeScanners(list);
    EXPECT_TRUE(list.empty());
}

TEST(Scanners, TheWorkstationsRowsGiveItsPorts)
{
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    conn.open();
    setMainConnection(&conn);
    const char* const rows[] = {
        // ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, COM_PORT_SPEED, SCAN_CODE_LENGTH, prefix
        "1, 1, 1, 0, 5, 3, 8, null, null",    "2, 1, 1, 0, 6, 4, 0, 8, '#'",
        "3, 1, 1, 0, 5, null, 8, null, null", // no port: no scanner
        "4, 1, 0, 0, 5, 7, 8, null, null",    // not a COM port
        "5, 1, 1, 1, 5, 8, 8, null, null",    // not a scanner
        "6, 2, 1, 0, 5, 9, 8, null, null",    // another workstation
    };
    for (const char* r : rows)
        SqlExecValue(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, "
                                    "COM_PORT_NUM, COM_PORT_SPEED, SCAN_CODE_LENGTH, SCAN_PREFIX) values (%1)")
                         .arg(QLatin1String(r)));
    TScannerList all = CreateScanners(1, QVariant(), true, nullptr);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Port, QStringLiteral("COM3"));
    EXPECT_EQ(all[0]->baudRate(), 19200);
    EXPECT_EQ(all[0]->Tag, 12);
    EXPECT_EQ(all[1]->Port, QStringLiteral("COM4"));
    EXPECT_EQ(all[1]->baudRate(), 9600);
    EXPECT_EQ(all[1]->Tag, 8);
    EXPECT_EQ(all[1]->ScanPrefix, QStringLiteral("#"));
    TScannerList ofType = CreateScanners(1, 6, false, nullptr);
    ASSERT_EQ(ofType.size(), 1u);
    EXPECT_EQ(ofType[0]->Tag, 12); // one type always reads codes of 12
    for (const auto& p : all)
        EXPECT_FALSE(p->isOpen());
    setMainConnection(nullptr);
}
