/*
 * Exercises the export of goods to label scales from end to end: a row in a temporary database
 * says which scale and which model, and ExportGoodsToScale picks the transport and the record
 * format from it. The fixture installs the process-wide services (main connection, error and
 * option callbacks, maker objects, TIGER transfer), and its teardown takes them out again. The
 * first tests put recording simulators, a local UDP socket or an emulated serial device at the far
 * end and compare what arrives. The later ones run the project's own libraries against an emulated
 * network scale, including busy, refusing and absent ones. Errors reach a test in three ways: as
 * keys in the fixture's list, as exceptions, or through the per-item handler.
 */
#include "tarvik/core/main_sql.h"
#include "tarvik/devices/scales/label_export.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/devices/serial/device_services.h"
#include "common/util/text.h"
#include "common/report/text_export.h"
#include "tarvik/devices/scales/network_scale_servers.h"
#include "test/emulators/label_scale/network_label_scale.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/serial_device.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::devices;
using namespace tarvik::devices::scales;
using namespace tarvik::test;

namespace {

// PLU and code are variants so that a test can leave either one null; which of them a row may lack
// depends on the model. Fields not set here, such as shelf life, tare and group, keep the defaults
// of TScaleGoods.
TScaleGoods goods(const QVariant& plu, const QVariant& code, const QString& name, double price)
{
    TScaleGoods g;
    g.PLU = plu;
    g.CODE = code;
    g.GOODS_NAME = name;
    g.PRICE = price;
    return g;
}

// The member order matters: conn is built from the parameters of db, so db has to come first, and
// on destruction the connection goes before its database.
class LabelExport : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    // Both error callbacks append here, so a test sees the order of the messages but not which of
    // the two callbacks brought them.
    QStringList errors;
    // A name that was not set gives an invalid QVariant, which is how an option without a value
    // looks to the export.
    QVariantMap options;

    void SetUp() override
    {
        // The connection is opened before it becomes the main one, because the SQL helpers used by
        // scale() and the tests get no connection of their own and work through the main one.
        conn.open();
        setMainConnection(&conn);
        DeviceServices s;
        // The callbacks capture this, so they must not outlive the fixture; TearDown replaces them
        // with empty services.
        s.error = [this](const QString& k) { errors << k; };
        s.errorText = [this](const QString& k) { errors << k; };
        s.option = [this](const QString& n) { return options.value(n); };
        setDeviceServices(s);
    }
    void TearDown() override
    {
        // Everything installed globally is reset here, also after an ASSERT has left a test early.
        // Otherwise the next test would inherit simulators, or callbacks that point into a
        // destroyed fixture.
        setDeviceServices({});
        setScaleMakerObjects({});
        setTigerTransfer({});
        setMainConnection(nullptr);
    }
    // Adds the row that ExportGoodsToScale looks up by its ID. Serial models get a COM number and
    // an empty IP, network models a null COM number. Columns that just some models need, such as
    // the password or the line length, are set by an update in the test itself.
    void scale(qlonglong id, int model, const QVariant& com, const QString& ip, const QVariant& port)
    {
        SqlExecValue(QStringLiteral("insert into DIC_SCALES (ID, NAME, MODEL, COM_PORT, IP, PORT) "
                                    "values (:ID, 'label', :M, :C, :IP, :P)"),
                     {id, model, com, ip, port});
    }
};

// A CL5000J control that keeps what it was given.
struct ForCasLog {
    // Session calls in order. The records are kept apart, so the expected call list stays the same
    // however many goods are sent.
    QStringList calls;
    QStringList records;
    // What Connection() answers; with 1 the export goes on to send its goods.
    int connection = 1;
};
// The export gets the simulator as a unique_ptr and may destroy it before the test looks at the
// result, so the findings live in a log shared with the test.
class ForCasSimulator : public IForCas {
public:
    explicit ForCasSimulator(std::shared_ptr<ForCasLog> log) : m_log(std::move(log)) {}
    void Init() override { m_log->calls << QStringLiteral("Init"); }
    int Connection(const QString& ip, int port, int scale, int model) override
    {
        m_log->calls << QStringLiteral("Connection %1 %2 %3 %4").arg(ip).arg(port).arg(scale).arg(model);
        return m_log->connection;
    }
    // Leaves no trace in the log, so the expected calls do not depend on how often the state is
    // asked for.
    int GetState() override { return 99; }
    int AddPLU(const QString& record) override
    {
        m_log->records << record;
        return 1;
    }
    int SendPLU() override
    {
        m_log->calls << QStringLiteral("SendPLU");
        return 1;
    }
    void DisconnectAll() override { m_log->calls << QStringLiteral("DisconnectAll"); }
    void DeInit() override { m_log->calls << QStringLiteral("DeInit"); }

private:
    std::shared_ptr<ForCasLog> m_log;
};

struct DigiLog {
    // Property settings and calls in one list as "name=value", so a test can check both their
    // presence and their order.
    QStringList props;
    QList<int> written;
};
// Stands in for the DIGI control, which is driven by setting properties for an item and then
// writing it. Like the CAS simulator it leaves its findings in a shared log. Booleans are logged
// as 1 or 0, so closing the connection reads "Connect=0".
class DigiSimulator : public IDigiSM {
public:
    explicit DigiSimulator(std::shared_ptr<DigiLog> log) : m_log(std::move(log)) {}
    void setIPAddress(const QString& ip) override { m_log->props << QStringLiteral("IPAddress=") + ip; }
    void setConnect(bool on) override { m_log->props << QStringLiteral("Connect=%1").arg(on); }
    void InitPLU() override { m_log->props << QStringLiteral("InitPLU"); }
    void setNumLine(int n) override { m_log->props << QStringLiteral("NumLine=%1").arg(n); }
    // Latin-1 turns each byte into exactly one character, so the encoded name bytes go into the
    // log without loss, whatever code page they are in.
    void setPLUName(const QByteArray& line) override { m_log->props << QStringLiteral("PLUName=") + QString::fromLatin1(line); }
    void setUnitPrice(const QString& p) override { m_log->props << QStringLiteral("UnitPrice=") + p; }
    void setWeighed(bool on) override { m_log->props << QStringLiteral("Weighed=%1").arg(on); }
    void setEANData(const QString& e) override { m_log->props << QStringLiteral("EANData=") + e; }
    void setSellByDate(const QString& d) override { m_log->props << QStringLiteral("SellByDate=") + d; }
    void setPackedDate(int v) override { m_log->props << QStringLiteral("PackedDate=%1").arg(v); }
    int WritePLU(int plu) override
    {
        m_log->written << plu;
        return 0;
    }

private:
    std::shared_ptr<DigiLog> m_log;
};

} // namespace

// The datagram has a fixed size of 86 bytes: 7 of header with the password, 2 of PLU, 4 of code,
// two name fields of 28, 4 of price, three 2-byte numbers and 7 zero bytes. The 60-letter name
// therefore has to be cut and must not push the price along.
TEST_F(LabelExport, ShtrihMDatagramsOnUdp)
{
    QUdpSocket scaleSocket;
    // Port 0 lets the system choose a free port; the scale row then gets the port really bound, so
    // parallel runs do not collide.
    ASSERT_TRUE(scaleSocket.bind(QHostAddress::LocalHost, 0));
    scale(1, 6, QVariant(), QStringLiteral("127.0.0.1"), scaleSocket.localPort());
    SqlExecValue(QStringLiteral("update DIC_SCALES set CONNECT_PASSWORD = '0042' where ID = 1"));
    // Just the first row can be sent: the second has no code and the third no PLU.
    const std::vector<TScaleGoods> rows = {goods(5, 123, QString(60, QLatin1Char('z')), 12.34),
                                           goods(6, QVariant(), QStringLiteral("no code"), 1),
                                           goods(QVariant(), 7, QStringLiteral("no plu"), 1)};
    QList<int> progress;
    ExportGoodsToScale(rows, 1, [&progress](int p) { progress << p; });
    // The datagram may have arrived before the wait begins, so one already queued counts as well.
    ASSERT_TRUE(scaleSocket.waitForReadyRead(1000) || scaleSocket.hasPendingDatagrams());
    const QByteArray d = scaleSocket.receiveDatagram().data();
    EXPECT_EQ(d.size(), 86);
    EXPECT_EQ(d.left(7), QByteArray("\x02TP0042"));
    EXPECT_EQ(d.mid(13, 28), QByteArray(28, 'z'));
    // Gives a wrongly sent second datagram time to arrive; without the pause the next check could
    // pass too early.
    PauseMs(50);
    EXPECT_FALSE(scaleSocket.hasPendingDatagrams()); // rows without PLU or code are skipped
    // Progress is reported before each row, skipped ones included, as a rounded percentage of the
    // rows done: 0 of 3 is 0, 1 of 3 is 33, 2 of 3 is 66.7 and so 67. No closing 100 is sent.
    EXPECT_EQ(progress, (QList<int>{0, 33, 67}));
}

// A TIGER transfer goes through files: the export writes the scale's address, the settings and the
// data into the working folder and passes the path of the settings file to the transfer function.
// The files have to be read inside the callback, as the export deletes them afterwards.
TEST_F(LabelExport, TigerFilesLineAndCleanUp)
{
    PortMap folder; // a working folder of the test's own
    scale(2, 7, QVariant(), QStringLiteral("10.0.0.9"), 4001);
    QStringList sent;
    QString address;
    // The transfer result 800 means success here and 17 a failure. The counter lets the first call
    // fail and the later ones succeed, since it is decremented on each call.
    int failures = 1;
    setTigerTransfer([&](const QByteArray& settings) {
        QFile s(QString::fromLocal8Bit(settings));
        EXPECT_TRUE(s.open(QIODevice::ReadOnly));
        EXPECT_EQ(s.readAll(), QByteArray("send.txt\r\n1\r\n"));
        QFile a(QDir::current().filePath(QStringLiteral("SCALEADDRESS.INI")));
        EXPECT_TRUE(a.open(QIODevice::ReadOnly));
        address = QString::fromLatin1(a.readAll());
        QFile f(QDir::current().filePath(QStringLiteral("send.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        sent << QString::fromLatin1(f.readAll()).trimmed();
        return failures-- > 0 ? 17 : 800;
    });
    TScaleGoods cheese = goods(7, 1007, QStringLiteral("Cheese, hard"), 15.5);
    cheese.GROUP_CODE = 2;
    cheese.TARE = 0;
    int asked = 0;
    // The clearing fails once: the handler asks to try again.
    ExportGoodsToScale({cheese, goods(8, QVariant(), QStringLiteral("Milk"), 1)}, 2, {}, [&asked](const TScaleGoods&) {
        // The answer 4 makes the export repeat the step that failed.
        ++asked;
        return 4;
    });
    EXPECT_EQ(asked, 1);
    // Four transfers: the clearing that failed, the clearing repeated, then one for each of the
    // two goods.
    ASSERT_EQ(sent.size(), 4);
    EXPECT_EQ(sent[0], QStringLiteral("D:A"));
    EXPECT_EQ(sent[1], QStringLiteral("D:A"));
    // The price has two decimals and a point. The comma separates the fields, so the one inside
    // the name becomes a point; left as it is, "Cheese, hard" would shift the fields after it.
    EXPECT_EQ(sent[2], QStringLiteral("7,1007,2,15.50,0,0,0,0,0,0,0,0,1,Cheese. hard,Cheese. hard"));
    EXPECT_TRUE(sent[3].startsWith(QStringLiteral("8,,"))); // TIGER needs only the PLU
    EXPECT_TRUE(address.contains(QStringLiteral("ip=10.0.0.9")));
    EXPECT_TRUE(address.contains(QStringLiteral("port=4001")));
    for (const char* f : {"SCALEADDRESS.INI", "Transscale.ini", "send.txt"})
        EXPECT_FALSE(QFile::exists(QDir::current().filePath(QString::fromLatin1(f)))) << f;

    // Without the maker's library nothing is written.
    setTigerTransfer({});
    ExportGoodsToScale({cheese}, 2);
    // The missing library is reported through the error services and not thrown, unlike the LP-15
    // network export further down.
    EXPECT_TRUE(errors.contains(QStringLiteral("TransferEth.dll not found")));
}

// The serial LP-15 is first called with one byte, 01, and gets its record after it has answered
// 06. The item with an empty code must leave no bytes at all, not even a second address byte.
TEST_F(LabelExport, Lp15SerialRecordsAfterTheAddressByte)
{
    // Plays the scale. It answers 06 when the address byte stands alone in the buffer and swallows
    // a whole 84-byte record without a reply. Shorter pieces stay in the buffer, because a record
    // may come in several reads.
    SerialDevice dev([](std::string& pending) {
        if (pending == "\x01") {
            pending.clear();
            return std::string("\x06");
        }
        if (pending.size() >= 84)
            pending.clear();
        return std::string();
    });
    PortMap map;
    // COM3 of the scale row leads to the emulated device.
    map.map(3, dev.devicePath());
    scale(3, 1, 3, QString(), QVariant());
    ExportGoodsToScale({goods(5, 123, QStringLiteral("АБВ"), 12.34), goods(6, QString(), QStringLiteral("x"), 1)}, 3);
    // One address byte and one record of 84 make 85; the exact size checked below shows that the
    // second item added nothing.
    ASSERT_TRUE(dev.waitReceived(85));
    const std::string got = dev.received();
    ASSERT_EQ(got.size(), 85u);
    EXPECT_EQ(got[0], '\x01');
    // The layout of the record has tests of its own, so here it is enough that the bytes on the
    // line equal what the builder gives.
    EXPECT_EQ(QByteArray::fromStdString(got.substr(1)), Lp15Record(5, 123, QStringLiteral("АБВ"), 12.34, 0));
}

// Both models are driven through an object from a factory. One set of goods goes to each, and the
// item without a code must be missing from both logs.
TEST_F(LabelExport, Cl5000jAndDigiThroughTheirObjects)
{
    auto cas = std::make_shared<ForCasLog>();
    auto digi = std::make_shared<DigiLog>();
    ScaleMakerObjects m;
    // Each call of the factory makes a new simulator, but all of them write to the same log.
    m.forCas = [cas] { return std::make_unique<ForCasSimulator>(cas); };
    m.digiSm = [digi] { return std::make_unique<DigiSimulator>(digi); };
    setScaleMakerObjects(m);
    scale(4, 8, QVariant(), QStringLiteral("192.168.1.5"), 20304);
    scale(5, 14, QVariant(), QStringLiteral("192.168.1.6"), QVariant());
    // The prefix of the barcode, the characters per name line and the switch that lets the shelf
    // life be sent come from the scale's row, while the barcode mask is a program option.
    SqlExecValue(QStringLiteral("update DIC_SCALES set ADDITIONAL_PARAM_1 = '22', LINE_LENGTH = 4, SEND_DAY_MAX = 1 where ID = 5"));
    options[QStringLiteral("WEIGTH_BARCODE_MASK")] = QStringLiteral("XXCCCCCWWWWWK");
    TScaleGoods g = goods(11, QStringLiteral("5678901"), QStringLiteral("Сир кислий"), 99.9);
    g.SHELF_LIFE_DAYS = 5;
    const std::vector<TScaleGoods> rows = {g, goods(12, QVariant(), QStringLiteral("skip"), 1)};

    ExportGoodsToScale(rows, 4);
    // The exact list fixes the session: initialise, connect, send what was added, then disconnect
    // before the control is shut down.
    EXPECT_EQ(cas->calls, (QStringList{QStringLiteral("Init"), QStringLiteral("Connection 192.168.1.5 20304 1 5010"),
                                       QStringLiteral("SendPLU"), QStringLiteral("DisconnectAll"), QStringLiteral("DeInit")}));
    ASSERT_EQ(cas->records.size(), 1);
    EXPECT_EQ(cas->records[0].size(), 283);

    ExportGoodsToScale(rows, 5);
    EXPECT_EQ(digi->written, QList<int>{11});
    // The prefix 22 fills the two X of the mask, the code 5678901 follows whole, and zeros fill up
    // to 13 digits.
    EXPECT_TRUE(digi->props.contains(QStringLiteral("EANData=2256789010000")));
    // The price goes in hundredths without a point: 99.9 becomes 9990.
    EXPECT_TRUE(digi->props.contains(QStringLiteral("UnitPrice=9990")));
    EXPECT_TRUE(digi->props.contains(QStringLiteral("SellByDate=5")));
    EXPECT_TRUE(digi->props.contains(QStringLiteral("NumLine=3"))); // ten characters in lines of four
    // The address has to be known before the control connects, and the connection is closed as the
    // very last step.
    EXPECT_EQ(digi->props.first(), QStringLiteral("IPAddress=192.168.1.6"));
    EXPECT_EQ(digi->props.last(), QStringLiteral("Connect=0"));
}

// Model 0 is in the table but has no export, while scale 404 has no row. Both return -100, so the
// message key is what tells them apart.
TEST_F(LabelExport, UnsupportedAndMissingScales)
{
    scale(6, 0, 1, QString(), QVariant());
    EXPECT_EQ(ExportGoodsToScale({goods(1, 1, QStringLiteral("a"), 1)}, 6), -100);
    EXPECT_EQ(ExportGoodsToScale({goods(1, 1, QStringLiteral("a"), 1)}, 404), -100);
    EXPECT_EQ(errors, (QStringList{QStringLiteral("sclnotsupp"), QStringLiteral("sclnotfnd")}));
}

// Checks the stored procedures that choose the goods of a scale. Goods 1 and 2 are in the
// price-list group "Counter", which is linked to scale 7, and goods 3 in "Bar", which is not, so
// two rows are expected.
TEST_F(LabelExport, GoodsOfAScaleByItsGroups)
{
    SqlExecValue(QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME) values (1, 'Dairy')"));
    SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (1, 'Counter')"));
    SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (2, 'Bar')"));
    for (int i = 1; i <= 3; ++i) {
        SqlExecValue(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE, SHELF_LIFE_DAYS) values (:I, 1, :N, :A, 3)"),
                     {i, QStringLiteral("Goods %1").arg(i), QString::number(100 + i)});
        // Goods 1 alone gets a PLU. Goods 2 must still be listed: a missing PLU is left for the
        // export to judge, not filtered out by the query.
        SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, PLU) values (:I, :G, :I, :P)"),
                     {i, i == 3 ? 2 : 1, i, i == 1 ? QVariant(10) : QVariant()});
        // The prices are 1.5, 3.0 and 4.5, so a row joined to the wrong price shows at once.
        SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) "
                                    "values (:I, :I, current_timestamp, :P, 1)"),
                     {i, i, 1.5 * i});
    }
    scale(7, 6, QVariant(), QStringLiteral("127.0.0.1"), 1);
    SqlExecValue(QStringLiteral("insert into DIC_SCALES_GRP (ID, SCALE_ID, PRICE_LIST_GRP_ID) values (1, 7, 1)"));
    TResults rows;
    // The last argument chooses the kind of group: 0 goes by price-list groups, 1 by goods groups.
    // The code comes from the article, 101 for goods 1.
    SqlSelectRows(QStringLiteral("select PRICE_LIST_ID, PLU, CODE, PRICE from GET_GOODS_FOR_SCALES(1, 1, 7, 0, 0)"), {}, rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value(0).toInt(), 1);
    EXPECT_EQ(rows[0].value(1).toInt(), 10);
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(rows[1].value(3).toDouble(), 3.0);
    SqlSelectRows(QStringLiteral("select PRICE_LIST_ID from GET_GOODS_FOR_SCALES(1, 1, 7, 0, 1)"), {}, rows);
    EXPECT_TRUE(rows.isEmpty()); // no goods group is linked
    // The groups offered for the scale are the linked ones too, so "Bar" must not appear.
    SqlSelectRows(QStringLiteral("select ID, NAME from GET_GROUPS_FOR_SCALES(7, 0)"), {}, rows);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(1).toString(), QStringLiteral("Counter"));
}

namespace {
// The CAS LP-15 network library: the calls it got, in order.
struct Lp15Log {
    QStringList calls;
    // Answer of Method2; false plays a scale that cannot be reached.
    bool ready = true;
    bool failOnItem = false;
};
// Writes each call as the number of the method followed by its arguments, so a whole session can
// be compared as one list of strings.
class Lp15Simulator : public ILp15Ethernet {
public:
    explicit Lp15Simulator(std::shared_ptr<Lp15Log> l) : log(std::move(l)) {}
    void Method1(int mode, const QVariant& ip, int port) override
    {
        log->calls << QStringLiteral("1 %1 %2 %3").arg(mode).arg(ip.toString()).arg(port);
    }
    bool Method2() override
    {
        log->calls << QStringLiteral("2");
        return log->ready;
    }
    void Method3() override { log->calls << QStringLiteral("3"); }
    void Method4(int mode, const QString& line) override
    {
        // Logged before the throw, so the item that fails is still seen in the list.
        log->calls << QStringLiteral("4 %1 %2").arg(mode).arg(line);
        if (log->failOnItem)
            throw std::runtime_error("automation error 0x80004005");
    }
    std::shared_ptr<Lp15Log> log;
};
} // namespace

// Fixes the order the library is used in: Method1 in mode 1 and Method2 to ask for the scale,
// Method1 again in mode 2, Method4 for each item, and Method3 to finish in every case, also after
// an exception.
TEST_F(LabelExport, Lp15EthernetThroughItsLibrary)
{
    auto log = std::make_shared<Lp15Log>();
    ScaleMakerObjects m;
    m.lp15Ethernet = [log] { return std::make_unique<Lp15Simulator>(log); };
    setScaleMakerObjects(m);
    scale(8, 18, QVariant(), QStringLiteral("10.1.1.8"), 5001);
    const std::vector<TScaleGoods> rows = {goods(5, 123, QStringLiteral("Сир"), 12.34),
                                           goods(6, QString(), QStringLiteral("no article"), 1)};
    ExportGoodsToScale(rows, 8);
    // The line carries the price in hundredths, an empty shelf life and a tare of 0, as neither
    // was set. The item without an article gives no Method4 call.
    EXPECT_EQ(log->calls, (QStringList{QStringLiteral("1 1 10.1.1.8 5001"), QStringLiteral("2"),
                                       QStringLiteral("1 2 10.1.1.8 5001"), QStringLiteral("4 2 5;Сир;;1234;;0;123;;;;;;"),
                                       QStringLiteral("3")}));
    // A scale that is not there gets nothing; a failing library still ends its transfer
    // and its error reaches the caller.
    log->calls.clear();
    log->ready = false;
    ExportGoodsToScale(rows, 8);
    // Mode 2 is not started when the scale does not answer, but Method3 still runs.
    EXPECT_EQ(log->calls, (QStringList{QStringLiteral("1 1 10.1.1.8 5001"), QStringLiteral("2"), QStringLiteral("3")}));
    log->calls.clear();
    log->ready = true;
    log->failOnItem = true;
    EXPECT_THROW(ExportGoodsToScale(rows, 8), std::runtime_error);
    EXPECT_EQ(log->calls.last(), QStringLiteral("3"));
    setScaleMakerObjects({});
    // Without a factory for the library the export throws.
    EXPECT_THROW(ExportGoodsToScale(rows, 8), std::runtime_error);
}

// The LP-15 network export through our own library to the scale on the network.
TEST_F(LabelExport, Lp15EthernetThroughOurLibraryToTheScaleOnTheNetwork)
{
    setScaleMakerObjects(OwnScaleMakerObjects());
    NetworkLabelScale device;
    scale(18, 18, QVariant(), QStringLiteral("127.0.0.1"), device.port());
    const std::vector<TScaleGoods> rows = {goods(5, 123, QStringLiteral("Сир твердий"), 12.34),
                                           goods(6, QString(), QStringLiteral("no article"), 1),
                                           goods(7, 777, QStringLiteral("Масло"), 50)};
    ExportGoodsToScale(rows, 18);
    // The simulator test above, seen from the wire: the question for the scale's state, one line
    // per item with a code in Windows-1251, and the closing line.
    EXPECT_EQ(device.lines(), (QList<QByteArray>{"STATUS", "PLU " + ToCp1251(QStringLiteral("5;Сир твердий;;1234;;0;123;;;;;;")),
                                                 "PLU " + ToCp1251(QStringLiteral("7;Масло;;5000;;0;777;;;;;;")), "END"}));
    // The state question and the goods share one connection, although the library is started in
    // two modes.
    EXPECT_EQ(device.connections(), 1);

    // A busy scale gets no goods; a refused item ends the export with the scale's reason,
    // and the transfer is still ended.
    for (const bool busy : {true, false}) {
        // A new emulator for each pass, so its lines start empty; it listens on another port,
        // hence the update of the scale row.
        NetworkLabelScale next;
        next.busy = busy;
        next.refuseItemsWith("PLU 5;");
        SqlExecValue(QStringLiteral("update DIC_SCALES set PORT = :P where ID = 18"), {next.port()});
        if (busy) {
            ExportGoodsToScale(rows, 18);
            EXPECT_EQ(next.lines(), (QList<QByteArray>{"STATUS", "END"}));
        } else {
            try {
                ExportGoodsToScale(rows, 18);
                ADD_FAILURE() << "a refused item went unnoticed";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("memory full")), -1) << e.what();
            }
            // The state question, the refused item 5 and the closing line. Item 7 is not sent,
            // because the first refusal ends the export.
            ASSERT_EQ(next.lines().size(), 3);
            EXPECT_EQ(next.lines().last(), "END");
        }
    }

    // No scale listening: the export fails with where it tried.
    quint16 closed = 0;
    {
        // The emulator is created just to learn a port number. The inner block destroys it before
        // the export runs, so nothing listens there any more.
        NetworkLabelScale gone;
        closed = gone.port();
    }
    SqlExecValue(QStringLiteral("update DIC_SCALES set PORT = :P where ID = 18"), {closed});
    try {
        ExportGoodsToScale(rows, 18);
        ADD_FAILURE() << "no scale, no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("127.0.0.1:%1").arg(closed)), -1) << e.what();
    }
}

// The CL5000J, DIGI SM-300 and TIGER exports through our own libraries to scales on the
// network: what each scale gets, line by line, and how a refusal or a missing scale ends.
TEST_F(LabelExport, Cl5000jDigiAndTigerThroughOurLibrariesToScalesOnTheNetwork)
{
    setScaleMakerObjects(OwnScaleMakerObjects());
    setTigerTransfer(OwnTigerTransfer);
    PortMap folder; // the TIGER files are written in the working folder
    TScaleGoods cheese = goods(5, 123, QStringLiteral("Сир твердий"), 12.34);
    cheese.SHELF_LIFE_DAYS = 5;
    // Item 6 has no article: the CL5000J and the DIGI leave it out, while the TIGER takes it.
    const std::vector<TScaleGoods> rows = {cheese, goods(6, QString(), QStringLiteral("no article"), 1),
                                           goods(7, 777, QStringLiteral("Масло"), 50)};
    {
        NetworkLabelScale cl;
        cl.refuseItemsWith(ToCp1251(QStringLiteral("Масло"))); // only logged: the rest still goes
        scale(8, 8, QVariant(), QStringLiteral("127.0.0.1"), cl.port());
        ExportGoodsToScale(rows, 8);
        // The refused item is in the list as well, since it did reach the scale; sending goes on
        // to the end regardless. The greeting carries the same 1 and 5010 the simulator got in its
        // Connection call.
        EXPECT_EQ(cl.lines(), (QList<QByteArray>{"HELLO 1 5010", "PLU " + ToCp1251(Cl5000jRecord(rows[0])),
                                                 "PLU " + ToCp1251(Cl5000jRecord(rows[2])), "SEND", "END"}));
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
    }
    {
        NetworkLabelScale sm;
        // This model takes the port as part of the address, so the PORT column stays null.
        scale(14, 14, QVariant(), QStringLiteral("127.0.0.1:%1").arg(sm.port()), QVariant());
        SqlExecValue(QStringLiteral("update DIC_SCALES set ADDITIONAL_PARAM_1 = '22', LINE_LENGTH = 4, SEND_DAY_MAX = 1 where ID = 14"));
        options[QStringLiteral("WEIGTH_BARCODE_MASK")] = QStringLiteral("XXCCCCCWWWWWK");
        ExportGoodsToScale(rows, 14);
        // Names are cut into lines of four characters in code page 866: the 11 of "Сир твердий"
        // give 4, 4 and 3. The lines of an item go before its PLU line, and an unset shelf life
        // leaves its field empty.
        EXPECT_EQ(sm.lines(), (QList<QByteArray>{"LINE 1 " + report::toCp866(QStringLiteral("Сир ")),
                                                 "LINE 2 " + report::toCp866(QStringLiteral("твер")),
                                                 "LINE 3 " + report::toCp866(QStringLiteral("дий")),
                                                 "PLU 5;1234;1;2212300000000;5;48",
                                                 "LINE 1 " + report::toCp866(QStringLiteral("Масл")),
                                                 "LINE 2 " + report::toCp866(QStringLiteral("о")),
                                                 "PLU 7;5000;1;2277700000000;;48", "END"}));
    }
    {
        NetworkLabelScale tiger;
        scale(7, 7, QVariant(), QStringLiteral("127.0.0.1"), tiger.port());
        SqlExecValue(QStringLiteral("update DIC_SCALES set CLEAR_GOODS_BEFORE = 1 where ID = 7"));
        tiger.refuseItemsWith(report::toCp866(QStringLiteral("Масло")));
        QList<int> asked; // the refused item is written again once, then the export stops
        // The handler answers 4 the first time and 3 the second, that is, try again and then stop.
        ExportGoodsToScale(rows, 7, {}, [&asked](const TScaleGoods& g) {
            asked << g.PLU.toInt();
            return asked.size() == 1 ? 4 : 3;
        });
        const QByteArray butter = "PLU " + report::toCp866(TigerLine(rows[2]));
        // Each TIGER transfer stands alone and closes with its own END, the clearing included. The
        // line of the refused item appears twice because of the one repeat.
        EXPECT_EQ(tiger.lines(), (QList<QByteArray>{"CLEAR", "END", "PLU " + report::toCp866(TigerLine(rows[0])), "END",
                                                    "PLU " + report::toCp866(TigerLine(rows[1])), "END", butter, "END", butter,
                                                    "END"}));
        EXPECT_EQ(asked, (QList<int>{7, 7}));
        for (const char* f : {"SCALEADDRESS.INI", "Transscale.ini", "send.txt"})
            EXPECT_FALSE(QFile::exists(QDir::current().filePath(QString::fromLatin1(f)))) << f;
    }

    // No scale listening: the CL5000J shows its connection error, the DIGI SM-300 fails with
    // where it tried, the TIGER item goes to the error handler.
    quint16 closed = 0;
    {
        NetworkLabelScale gone;
        closed = gone.port();
    }
    // The closed port goes into the PORT column for the CL5000J and the TIGER, but into the
    // address for the DIGI.
    SqlExecValue(QStringLiteral("update DIC_SCALES set PORT = :P where ID in (7, 8)"), {closed});
    SqlExecValue(QStringLiteral("update DIC_SCALES set IP = :IP where ID = 14"), {QStringLiteral("127.0.0.1:%1").arg(closed)});
    ExportGoodsToScale(rows, 8);
    // The whole list is compared, so this also shows that the DIGI and TIGER runs above left no
    // message in it.
    EXPECT_EQ(errors, QStringList{QStringLiteral("errconncl5000j")});
    EXPECT_THROW(ExportGoodsToScale(rows, 14), std::runtime_error);
    int refused = 0;
    ExportGoodsToScale(rows, 7, {}, [&refused](const TScaleGoods&) {
        ++refused;
        // With 3 the export stops at the first failure; otherwise the handler would be asked again
        // for the other goods.
        return 3;
    });
    EXPECT_EQ(refused, 1);
}
