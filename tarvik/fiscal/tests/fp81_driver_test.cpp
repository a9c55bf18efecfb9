// The MINI-FP81 family driver against the device emulator, over a pseudo-terminal and
// over TCP on 127.0.0.1.
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fp81/FiscalMINIFP81.h"
#include "common/fiscal_link/ecr_link.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

#include "common/logging/logs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <QElapsedTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <unistd.h>

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::lines;

namespace {

// Most tests here call the driver directly and compare the commands that reached the emulator.
// Device 1 is a MINI-FP81 on a serial pseudo-terminal; tests that need TCP or another model add
// their own device row and, for TCP, their own peer.
class Fp81Driver : public test::FiscalFixture {
protected:
    test::Fp81Emulator* dev = nullptr;
    void SetUp() override
    {
        FiscalFixture::SetUp();
        dev = &emulatorOnCom(3);
        addDevice(1, ftMiniFP81, 3);
    }
    std::unique_ptr<TMiniFP81> fp(int type = ftMiniFP81, std::int64_t device = 1)
    {
        // GetFP() takes the model as its distance from type 8: MINI-FP81 gives 0 and Viking P-10,
        // type 12, gives 4. A type below 8 would wrap round in the cast.
        return TMiniFP81::GetFP(0, static_cast<std::uint8_t>(type - 8), device);
    }
    // The commands after opening the port.
    std::vector<std::string> after(std::size_t skip = 2)
    {
        // By default skips open_port and set_cutter. The skip is limited to the length of the
        // transcript, so a short one gives an empty list and not an iterator past its end.
        auto t = dev->transcript();
        return {t.begin() + static_cast<long>(std::min(skip, t.size())), t.end()};
    }
};

} // namespace

TEST_F(Fp81Driver, TextsFromDataKeepTheirSemicolonsInsideOneArgument)
{
    auto d = fp();
    // The driver is used step by step here, so the test has to keep the order itself: open the
    // port, register article and cashier, open the receipt, sell, pay, close.
    ASSERT_TRUE(d->OpenPort());
    EXPECT_TRUE(d->AddGood(7, 12.5, QStringLiteral("Tea; green"), 1, 0));
    EXPECT_TRUE(d->AddCashier());
    EXPECT_TRUE(d->OpenRecepient(0));
    EXPECT_TRUE(d->Comment(QStringLiteral("a;b")));
    TTerminalTransaction slip;
    // The semicolon in the first slip field must be escaped like the ones in names and comments;
    // otherwise the issuer and all later fields would move by one.
    slip.RRN = QStringLiteral("R;1");
    slip.IssuerName = QStringLiteral("VISA");
    slip.Bankaquirer = QStringLiteral("Bank");
    slip.TerminalId = QStringLiteral("T1");
    slip.Pan = QStringLiteral("4111**11");
    slip.ApprovalCode = QStringLiteral("A1");
    EXPECT_TRUE(d->Sale(7, 1, 12.5));
    EXPECT_TRUE(d->Pay(2, 2, 0, &slip));
    EXPECT_TRUE(d->ClosePort());
    EXPECT_EQ(after(), lines({"add_plu;7;1;1;0;0;1;1;12.50;0;Tea\\; green;0;", "cashier_registration;1;0;",
                              "open_receipt;0;", "comment;0;1;0;0;1;1;a\\;b;", "sale_plu;0;0;0;1.000;7;12.50;",
                              "pay;2;0.00;R\\;1;VISA;Bank;T1;2;4111**11;A1;0.00;", "close_port;"}));
}

TEST_F(Fp81Driver, CustomerDisplayShowsTwentyAndTwentyCharacters)
{
    auto d = fp();
    // The second row is UVWXYZ0123456789;abc, twenty characters with the semicolon counted once.
    // The backslash is added after the cut, and the rest of the text is dropped.
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;abcdefghi");
    EXPECT_TRUE(d->Indicator(text.left(45)));
    // A text that fits the first row leaves the second argument empty, but still present. Each
    // call opens the port and closes it again.
    EXPECT_TRUE(d->Indicator(QStringLiteral("short text")));
    EXPECT_EQ(dev->transcript(),
              lines({"open_port;3;115200;", "set_cutter;1", "indicate;ABCDEFGHIJKLMNOPQRST;UVWXYZ0123456789\\;abc;",
                     "close_port;", "open_port;3;115200;", "set_cutter;1", "indicate;short text;;", "close_port;"}));
}

TEST_F(Fp81Driver, DiscountsAndPaymentsAreWrittenAsTheDeviceReadsThem)
{
    auto d = fp();
    ASSERT_TRUE(d->OpenPort());
    dev->clearTranscript();
    ASSERT_TRUE(d->AddCashier());
    ASSERT_TRUE(d->OpenRecepient(0));
    // A zero discount succeeds without sending anything, so the first discount in the transcript
    // is already the one of 12.50.
    EXPECT_TRUE(d->DiscountMarkUp(0, QString(), true));
    // The sign chooses between discount and surcharge, and the amount itself goes out positive:
    // -12.5 gives 1 as the third number, 3 gives 0. The last argument decides the second number, 0
    // for true and 1 for false.
    EXPECT_TRUE(d->DiscountMarkUp(-12.5, QString(), false));
    EXPECT_TRUE(d->DiscountMarkUp(3, QString(), true));
    EXPECT_TRUE(d->Pay(0, 2, 0, nullptr));
    EXPECT_EQ(dev->transcript(),
              lines({"cashier_registration;1;0;", "open_receipt;0;", "discount_surcharge;0;1;1;12.50;",
                     "discount_surcharge;0;0;0;3.00;", "pay;0;0.00;"}));
}

TEST_F(Fp81Driver, ModelsChooseTheirConnectionAndTheirCutter)
{
    // Viking P-10 (12) always opens the serial port and has no cutter.
    addDevice(2, ftVikingP10, 3, 1, QStringLiteral("127.0.0.1"), 1, QStringLiteral("x"));
    {
        auto d = fp(ftVikingP10, 2);
        EXPECT_TRUE(d->DayReport());
        // Succeeds on a model without a cutter, yet leaves no trace in the transcript; set_cutter
        // is absent after open_port for the same reason.
        EXPECT_TRUE(d->CutPaper());
    }
    EXPECT_EQ(dev->transcript(),
              lines({"open_port;3;115200;", "cashier_registration;1;0;", "execute_X_report;29584;", "close_port;"}));

    // MINI-FP81 (8) over TCP: connect_tcp with the device password, disconnect_tcp.
    test::Fp81Emulator net(test::Fp81Emulator::Link::Tcp, "s3cret");
    // The port number comes from the emulator, which is already listening, so the row can only be
    // added after it.
    addDevice(3, ftMiniFP81, 5, 1, QStringLiteral("127.0.0.1"), net.port(), QStringLiteral("s3cret"));
    option(QStringLiteral("LOG_FP81"), 1);
    setLogWorkingFolder(settingsDir.path());
    {
        auto d = fp(ftMiniFP81, 3);
        EXPECT_TRUE(d->Avans(150));
    }
    setLogWorkingFolder(QString());
    // The drawer is read before the cash goes in; that reading is what lets the driver tell later
    // whether a command with a lost answer was carried out.
    EXPECT_EQ(net.transcript(), lines({("connect_tcp;127.0.0.1;" + std::to_string(net.port()) + ";s3cret;").c_str(),
                                       "set_cutter;1", "cashier_registration;1;0;", "get_cashbox_sum;",
                                       "in_out;0;0;0;0;150;;;", "cut_paper;", "disconnect_tcp;"}));
    // The log of the exchange never holds a password.
    QFile log(QDir(settingsDir.path() + QStringLiteral("/FP81")).entryInfoList(QDir::Files).value(0).filePath());
    // Stops the test when no log was written: an empty folder gives an empty path, which cannot be
    // opened.
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("connect_tcp;127.0.0.1;")));
    EXPECT_FALSE(text.contains(QStringLiteral("s3cret")));
    // The mask shows that the command with the password was logged and not simply left out.
    EXPECT_TRUE(text.contains(QStringLiteral(";******;")));
}

TEST_F(Fp81Driver, APortErrorClosesReopensAndSendsAgain)
{
    auto d = fp();
    ASSERT_TRUE(d->OpenPort());
    ASSERT_TRUE(d->AddCashier());
    dev->clearTranscript();
    // Fails one answer only, so the command sent again after reconnecting succeeds and the error
    // list stays empty.
    dev->failNext("cashier_registration", "301");
    EXPECT_TRUE(d->AddCashier());
    EXPECT_TRUE(d->errors().isEmpty());
    EXPECT_EQ(dev->transcript(), lines({"cashier_registration;1;0;", "close_port;", "open_port;3;115200;",
                                        "set_cutter;1", "cashier_registration;1;0;"}));
    // An error the device keeps answering is recorded once, with no second reconnect.
    dev->clearTranscript();
    // Both the first attempt and the one after the reconnect fail. The five commands are the
    // registration, close_port, open_port, set_cutter and the registration again; a second
    // reconnect would add more.
    dev->failNext("cashier_registration", "309", 2);
    EXPECT_FALSE(d->AddCashier());
    EXPECT_EQ(d->errors(), QStringList{QStringLiteral("309")});
    EXPECT_EQ(dev->transcript().size(), 5u);
}

TEST_F(Fp81Driver, PeriodicReportsTellAnUnfiscalisedDevice)
{
    const QDate from(2026, 12, 1), to(2026, 12, 24);
    // The errors depend on the fiscal memory: with data there is none, without data status "0"
    // gives 55, and status "2" gives the driver's own code 400.
    struct Case {
        bool hasData;
        const char* fmStatus;
        QStringList errors;
    };
    for (const Case& c :
         {Case{true, "0", {}}, Case{false, "0", {QStringLiteral("55")}}, Case{false, "2", {QStringLiteral("400")}}}) {
        dev->setFmHasData(c.hasData);
        dev->setFmStatus(c.fmStatus);
        // A new driver for each case, so the error list starts empty.
        auto d = fp();
        EXPECT_EQ(d->PeriodicRepShort(from, to), c.hasData);
        EXPECT_EQ(d->errors(), c.errors) << c.fmStatus;
    }
    const auto t = dev->transcript();
    EXPECT_NE(std::find(t.begin(), t.end(), "execute_report;703;90427;01/12/2026;24/12/2026;"), t.end());
    auto d = fp();
    // The emulator still holds the state of the last case, no data and status "2". The message for
    // the operator nevertheless begins with the text of error 55.
    EXPECT_FALSE(d->PeriodicReport(from, to));
    EXPECT_TRUE(d->ErrorMsg().startsWith(QStringLiteral("55 - нет данных в фискальной памяти (устройство не "
                                                        "фискализировано)\r\n")));
}

TEST_F(Fp81Driver, ARefusedControlStripIsTheDriversOwnCode)
{
    dev->failNext("send_cmd", "14");
    auto d = fp();
    EXPECT_FALSE(d->ControlStrip());
    // The list holds the driver's own code 401, while the message shows the device's text for 14.
    // Code that looks for 14 in errors() would not find it.
    EXPECT_EQ(d->errors(), QStringList{QStringLiteral("401")});
    EXPECT_EQ(d->ErrorMsg(), QStringLiteral("14 -  команда запрещена, данные уже передаются\r\n"));
    // MINI-FP54 has no cutter: blocking time prints without cutting.
    addDevice(4, ftMiniFP54, 3);
    dev->clearTranscript();
    auto fp54 = fp(ftMiniFP54, 4);
    EXPECT_TRUE(fp54->BlockingTime());
    EXPECT_EQ(dev->transcript(), lines({"open_port;3;115200;", "dps;3", "close_port;"}));
}

TEST(Fp81Texts, ErrorEntriesAmountsAndStatusNumbers)
{
    // Each entry becomes one line ended by a line break. A status byte entry such as 1-2 is
    // replaced by a general text, and an unknown code is still shown with its number.
    EXPECT_EQ(TMiniFP81::ErrorMsgOf({QStringLiteral("301"), QStringLiteral("1-2"), QStringLiteral("999")}),
              QStringLiteral("301 -  ошибка порта\r\nОшибки байта статуса\r\n999 - Неизвестный код ошибки\r\n"));
    EXPECT_EQ(TMiniFP81::ErrorText(QStringLiteral("301")), QStringLiteral("301 -  ошибка порта"));
    EXPECT_EQ(TMiniFP81::ErrorText(QStringLiteral("1-2")), QStringLiteral("Ошибки байта статуса"));
    EXPECT_EQ(TMiniFP81::ErrorText(QStringLiteral("999")), QStringLiteral("999 - Неизвестный код ошибки"));
    EXPECT_EQ(TMiniFP81::ErrorText(QStringLiteral("308")), QStringLiteral("308 -  касса не доступна "));
    EXPECT_EQ(TMiniFP81::ErrorText(QStringLiteral("5")), QStringLiteral("5  -  недостаточно данных в команде"));

    // Halves go to the even digit of the decimal value: 0.125 gives 0.12, 0.135 gives 0.14 and
    // 0.0005 gives 0.000. Formatting the binary double directly would give 0.001 for the last,
    // since it is stored slightly above the half.
    const struct {
        int decimals;
        double value;
        const char* text;
    } amounts[] = {{2, 12.5, "12.50"}, {2, 0, "0.00"},      {3, 2, "2.000"},
                   {2, 0.125, "0.12"}, {2, 0.135, "0.14"},  {2, 1234567.891, "1234567.89"},
                   {2, -3.5, "-3.50"}, {3, 0.0005, "0.000"}};
    for (const auto& a : amounts)
        EXPECT_EQ(TMiniFP81::FormatAmount(a.decimals, a.value), QString::fromLatin1(a.text)) << a.value;

    double v = 0;
    // The number is taken from the second field, and its decimal comma is accepted: 123,45 reads
    // as 123.45.
    EXPECT_TRUE(TMiniFP81::ParseStatusNumber(QStringLiteral("0;123,45;7;"), v));
    EXPECT_DOUBLE_EQ(v, 123.45);
    EXPECT_FALSE(TMiniFP81::ParseStatusNumber(QStringLiteral("0;abc;"), v));
    EXPECT_FALSE(TMiniFP81::ParseStatusNumber(QStringLiteral("0;"), v));
    // v held 123.45 from the first call. A failed parse resets it to zero, so no caller goes on
    // with an old number.
    EXPECT_EQ(v, 0);
}

TEST(Fp81Answers, TheCorpusAndItsMutationsAreReadOrRefusedNeverMisread)
{
    const QDir dir(test::sourcePath(QStringLiteral("tarvik/fiscal/fp81/fuzz/corpus")));
    std::vector<QByteArray> inputs;
    for (const QString& f : dir.entryList(QDir::Files)) {
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        inputs.push_back(file.readAll());
    }
    // Guards against a wrong path or an emptied folder, with which the loops below would check
    // next to nothing.
    ASSERT_GE(inputs.size(), 5u);
    // A fixed seed gives the same mutations in each run, so a failure can be repeated.
    std::mt19937 rng(2207);
    // Remembered before the loop, because the vector grows inside it; testing against the current
    // size would mutate the mutations without end.
    const std::size_t originals = inputs.size();
    for (std::size_t i = 0; i < originals; ++i)
        for (int m = 0; m < 50; ++m) {
            QByteArray b = inputs[i];
            // Replaces one byte at a random place. The length is the divisor, so a corpus file
            // must not be empty.
            b[static_cast<qsizetype>(rng() % static_cast<unsigned>(b.size()))] = static_cast<char>(rng() % 256);
            inputs.push_back(b);
        }
    for (const QByteArray& in : inputs) {
        const EcrAnswer a = parseEcrAnswer(in);
        // Whatever the bytes are, ok may be true only for code "0", and some code is always given;
        // an answer that cannot be read must not pass for success.
        EXPECT_EQ(a.ok, a.code == QLatin1String("0"));
        EXPECT_FALSE(a.code.isEmpty());
        double v = 0;
        if (!TMiniFP81::ParseStatusNumber(a.result, v)) {
            EXPECT_EQ(v, 0);
        }
    }
    // The first field is the answer code and the rest is the result. The result keeps its own
    // leading 0 and its last semicolon and loses only the carriage return.
    const EcrAnswer sub = parseEcrAnswer("0;0;123,45;7;\r");
    EXPECT_TRUE(sub.ok);
    EXPECT_EQ(sub.result, QStringLiteral("0;123,45;7;"));
    // Nothing stands before the first semicolon, so the driver supplies code 304 itself.
    const EcrAnswer bad = parseEcrAnswer(";x");
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.code, QStringLiteral("304"));
}

TEST_F(Fp81Driver, TheDisplayThreadSendsWhileTheQuestionAndTheLogBelongToTheGuiThread)
{
    option(QStringLiteral("LOG_FP81"), 1);
    setLogWorkingFolder(settingsDir.path());
    // Makes the first attempt to open the port fail, which is what leads to the question.
    dev->failNext("open_port", "301");
    op.answer = true;
    auto d = fp();
    bool shown = false;
    QThread* asking = nullptr;
    // The lambda takes worker by reference and reads it only when the thread runs, after the
    // assignment here is complete.
    QThread* worker = QThread::create([&] { shown = d->Indicator(QStringLiteral("Total 12.50"), worker); });
    // The operator is asked in the GUI thread while the worker waits for the answer.
    struct AskingOperator : test::RecordingOperator {
        QThread** where;
        bool confirm(const QString& key) override
        {
            *where = QThread::currentThread();
            return RecordingOperator::confirm(key);
        }
    } asker;
    asker.answer = true;
    asker.where = &asking;
    // Set before the thread starts, and set back to op before asker goes out of scope, so the
    // driver is not left with a pointer to a dead object.
    setFiscalOperator(&asker);
    worker->start();
    // The question is carried out by the event loop of this thread. A plain wait() here would
    // hang: the worker would wait for the answer and this thread for the worker.
    while (!worker->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->wait();
    delete worker;
    setFiscalOperator(&op);
    setLogWorkingFolder(QString());
    EXPECT_TRUE(shown);
    EXPECT_EQ(asking, QCoreApplication::instance()->thread());
    EXPECT_EQ(asker.shown, QStringList{QStringLiteral("confirm:isfp54connected")});
    // The operator's yes leads to a second open_port, and the text is then sent once.
    EXPECT_EQ(dev->transcript(), lines({"open_port;3;115200;", "open_port;3;115200;", "set_cutter;1",
                                        "indicate;Total 12.50;;", "close_port;"}));
    const auto logs = QDir(settingsDir.path() + QStringLiteral("/FP81")).entryInfoList(QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(logs[0].filePath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("indicate;Total 12.50;;")));
}

TEST_F(Fp81Driver, CashInAndOutSumsArePlainNumbersInEveryLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept here to be put back at
    // the end.
    const QLocale before;
    struct Case {
        const char* locale;
        double sum;
        const char* text;
    };
    // The decimal sign follows the default locale, so uk_UA gives 12345,6, but thousands are never
    // grouped: even in en_US a million is 1000000.
    const Case cases[] = {
        {"C", 1000, "1000"},           {"C", 12345.6, "12345.6"}, {"en_US", 1000, "1000"},
        {"en_US", 12345.6, "12345.6"}, {"uk_UA", 1000, "1000"},   {"uk_UA", 12345.6, "12345,6"},
        {"en_US", 1000000, "1000000"},
    };
    // One million in kopecks, so that the largest sum can also be taken out.
    dev->setCashInDrawer(100000000);
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        dev->clearTranscript();
        auto d = fp();
        EXPECT_TRUE(d->Avans(c.sum)) << c.locale << " " << c.text;
        EXPECT_TRUE(d->Incass(c.sum)) << c.locale << " " << c.text;
        const auto t = dev->transcript();
        // The fourth number tells the direction: 0 puts cash in, 1 takes it out.
        EXPECT_NE(std::find(t.begin(), t.end(), std::string("in_out;0;0;0;0;") + c.text + ";;;"), t.end())
            << c.locale << " " << c.text;
        EXPECT_NE(std::find(t.begin(), t.end(), std::string("in_out;0;0;0;1;") + c.text + ";;;"), t.end())
            << c.locale << " " << c.text;
    }
    QLocale::setDefault(before);
    EXPECT_EQ(dev->cashInDrawer(), 100000000) << "every sum went in and out as itself";
}

// The answer to a cash in or out is lost, or the command itself on its way: the drawer
// read before and after tells whether the device took it, so the cash is moved exactly
// once; when the drawer cannot be read the command is not sent again and counts as failed.
TEST_F(Fp81Driver, ALostCashInOrOutIsNeverMadeTwice)
{
    setEcrAnswerTimeout(std::chrono::milliseconds(300));
    test::Fp81Emulator net(test::Fp81Emulator::Link::Tcp, "pw");
    addDevice(4, ftMiniFP81, 0, 1, QStringLiteral("127.0.0.1"), net.port(), QStringLiteral("pw"));
    // Answer means that the device did the work and only its reply was lost; Command means that it
    // never received the order. From the driver's side both look like silence.
    enum Loss { Answer, Command, AnswerUnreadableDrawer };
    struct Case {
        const char* name;
        Loss loss;
        bool ok;
        // Counts the in_out commands seen by the emulator. A lost command has to be sent a second
        // time, but after a lost answer a second one would move the cash twice.
        long sent;
    } cases[] = {
        {"answer lost", Answer, true, 1},
        {"command lost", Command, true, 2},
        {"answer lost, drawer unreadable", AnswerUnreadableDrawer, false, 1},
    };
    // Twelve runs: both links, both directions and the three losses. The drawer and the transcript
    // are reset in each, as the emulators are shared between the runs.
    for (const bool tcp : {false, true})
        for (const bool out : {false, true})
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(c.name) + (tcp ? " tcp" : " pty") + (out ? " out" : " in"));
                test::Fp81Emulator& e = tcp ? net : *dev;
                e.setCashInDrawer(100000);
                e.clearTranscript();
                if (c.loss == Command)
                    e.loseCommandOn("in_out");
                else
                    e.loseAnswerOn("in_out");
                // Spoils the next reading of the drawer, the one made before the cash moves, so
                // the driver has nothing to compare with later.
                if (c.loss == AnswerUnreadableDrawer)
                    e.failNext("get_cashbox_sum", "3");
                auto d = fp(ftMiniFP81, tcp ? 4 : 1);
                const bool ok = out ? d->Incass(123.45) : d->Avans(123.45);
                EXPECT_EQ(ok, c.ok);
                // Holds for the failed case too: the device took the cash although the driver
                // could only report a failure.
                EXPECT_EQ(e.cashInDrawer(), out ? 100000 - 12345 : 100000 + 12345) << "moved exactly once";
                const auto t = e.transcript();
                EXPECT_EQ(
                    std::count_if(t.begin(), t.end(), [](const std::string& l) { return l.rfind("in_out;", 0) == 0; }),
                    c.sent);
                if (!ok) {
                    EXPECT_FALSE(d->ErrorMsg().isEmpty());
                }
            }
}

TEST_F(Fp81Driver, ADeviceThatAcceptsNoConnectionFailsWithinTheAnswerTimeOut)
{
    // A listener whose queue is full: the network takes no further connection, as with
    // a device that is switched off behind a switch.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed structure asks for port 0, so the system picks a free port; getsockname() below
    // reads which one it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof a;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 3; ++i) {
        // Non-blocking, because a connection that no longer fits the queue would otherwise hold up
        // the test itself.
        const int f = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(f, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(f);
    }
    // Gives the connections time to settle in the queue before the driver tries to join it.
    QThread::msleep(200);
    addDevice(5, ftMiniFP81, 0, 1, QStringLiteral("127.0.0.1"), ntohs(a.sin_port), QStringLiteral("pw"));
    // The operator says no to the question whether the device is connected, so no further attempt
    // follows and the question is recorded once.
    op.answer = false;
    auto d = fp(ftMiniFP81, 5);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(d->DayReport());
    EXPECT_LT(t.elapsed(), 10000) << "the connect gives up within the answer time-out";
    EXPECT_EQ(d->ErrorMsg(), QStringLiteral("308 -  касса не доступна \r\n"));
    EXPECT_EQ(op.shown, QStringList{QStringLiteral("confirm:isfp54connected")});
    // Closed only now: the fillers have to keep the queue full for as long as the driver is trying
    // to connect.
    for (int f : fillers)
        ::close(f);
    ::close(listener);
}
