/*
 * Runs the whole core against a database and an emulated gateway, and checks both the lines on the
 * link and the rows that end up booked. NetworkSite prepares settings, options and devices; each
 * test adds its own rows before it starts the core, then plays the device by sending lines. Work
 * goes on in the background, so the tests wait for a line, a row or a printed check before they
 * compare. The last test runs the service as a separate program, so that it can be killed.
 */
#include "quoril/tests/quoril_site.h"

#include "quoril/mitec_server.h"

#include "test/emulators/mitec_gateway/mitec_gateway.h"

#include <QFileInfo>
#include <QProcess>

#include <csignal>

#include <condition_variable>

#include <gtest/gtest.h>

using namespace quoril;
using quoril::test::QuorilSite;
using tarvik::test::MitecGateway;

namespace {

// Checks as the print thread reports them.
struct PrintedChecks {
    // Guards the fields below: the handler fills them on the print thread while the test polls
    // count() and lines().
    std::mutex mutex;
    std::vector<std::pair<TPrintQueue, QStringList>> done;
    QString incassationsAtPrint;

    void watch(TMitecBrastel& queue, QuorilSite& site)
    {
        queue.OnJobDone = [this, &site](const TPrintQueue& job, bool printed, const std::vector<CheckLine>& lines) {
            QStringList texts;
            for (const CheckLine& l : lines)
                texts << l.text.simplified();
            // Counted while the check is being reported, which shows whether a collection was
            // already booked by then. The query runs before the lock is taken, so the polling test
            // does not wait for the database.
            const QString incassations =
                site.row(QStringLiteral("select count(*) from TOURNIQUET_INCASSATIONS")).value(0).toString();
            std::lock_guard lock(mutex);
            // A job that failed is left out, so a test waiting for count() fails there instead of
            // comparing the lines of a check that was not printed.
            if (printed)
                done.emplace_back(job, texts);
            incassationsAtPrint = incassations;
        };
    }
    std::size_t count()
    {
        std::lock_guard lock(mutex);
        return done.size();
    }
    QStringList lines(std::size_t i)
    {
        std::lock_guard lock(mutex);
        // Returns a copy made under the lock; an index past the end throws.
        return done.at(i).second;
    }
};

struct NetworkSite : QuorilSite {
    MitecGateway gateway;
    NetworkSite()
    {
        // The emulator chooses its port, so it has to exist before the settings are written, and
        // these before a test makes the core.
        writeIni(QStringLiteral("[tourniquet2]\r\nhost=127.0.0.1\r\nport=%1\r\n").arg(gateway.port()));
        // 150 is the entry price seen on the displays, and 999 the card that starts a collection;
        // the devices send it as 393939.
        setOptions(2, 150, QStringLiteral("999"));
        // The two sides of one turnstile: 0101 lets in and 0102 lets out.
        addDevice(1, QStringLiteral("0101"), 0, 1, {});
        addDevice(2, QStringLiteral("0102"), 1, 1, {});
        row(QStringLiteral("insert into DIC_SUBDIVISION (ID, NAME) values (5, 'Bar')"));
        row(QStringLiteral("update DIC_EMPLOYEE set CODE_NAME = CODE_NAME where ID = 1"));
    }
    // Searches everything received since the last clearLines(), so an equal line from an earlier
    // step would satisfy it at once. Clear the lines first when a step repeats.
    bool sawLine(const QString& l, int ms = 30000)
    {
        return gateway.waitFor([&] { return gateway.lines().contains(l); }, ms);
    }
};

const QString kTransfer = QStringLiteral("> 0A01 TRANSFER 0 0 ");

} // namespace

TEST(QuorilNetworkService, CardTokenDisplaysAndBookedEntry)
{
    NetworkSite site;
    // The balance of 200 covers the price of 150, so the card is let in.
    site.addClient(1, QStringLiteral("3152"), QString(), 1, 200);
    TKELVOSKD core(site.dir.path());
    ASSERT_EQ(core.TypeOfEntrance(), toeMitecTourniquet);
    ASSERT_TRUE(core.Link() && core.Link()->Connected());
    // The core sees its side of the connection as open before the emulator may have accepted it;
    // sending has to wait for both.
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }));

    site.gateway.sendLine(QStringLiteral("> 0101 CARD 31 52"));
    ASSERT_TRUE(site.sawLine(QStringLiteral("< 0101 TOKEN 10")));
    // The token is sent after the displays, so once it is seen the display lines are in this copy
    // as well.
    const QStringList lines = site.gateway.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("< 0101 DISPLAY1 10 Enter    150 UAHBalance  200 UAH")));
    EXPECT_TRUE(lines.contains(QStringLiteral("< 0102 DISPLAY1 10        W       ")));
    // The terminal type was given as "dumb"; no bill acceptor, so no "MAPS".
    EXPECT_TRUE(site.gateway.negotiation().contains(QByteArray("\xFF\xFA\x18\x00" "dumb\xFF\xF0", 10)));
    EXPECT_FALSE(lines.contains(QStringLiteral("MAPS")));

    site.gateway.sendLine(QStringLiteral("> 0101 EVENT 42"));
    // The row is read as soon as this display is seen, so the test relies on the pass being booked
    // before the idle texts go out.
    ASSERT_TRUE(site.sawLine(QStringLiteral("< 0102 DISPLAY1 10       Exit      ")));
    EXPECT_EQ(site.row(QStringLiteral("select CARD_CODE, TOURNIQUET_IDX, PRICE from TOURNIQUET_PASSES")),
              (QVariantList{QStringLiteral("3152"), QStringLiteral("0733"), 150.0}));
    EXPECT_TRUE(site.logged(QStringLiteral("Allow to Enter 30 3152 Result code = 2")));
    EXPECT_TRUE(site.logged(QStringLiteral("Input buffer = \"> 0101 EVENT 42\"")));

    // Inside now: the next card is refused with its display.
    site.gateway.clearLines();
    // The pass booked above, not the first CARD, is what makes the same card count as inside.
    site.gateway.sendLine(QStringLiteral("> 0101 CARD 31 52"));
    ASSERT_TRUE(site.sawLine(QStringLiteral("< 0101 TOKEN 0")));
    EXPECT_TRUE(site.gateway.lines().contains(QStringLiteral("< 0101 DISPLAY1 10 You are already inside")));
    // Garbage from the gateway is dropped and the link still serves.
    site.gateway.sendRaw(QByteArray(3000, 'Z') + "\r\n\x01\x02 TRANSFER 0 0 A400\r\n");
    // The same card is let out at the exit side, which shows both that the link outlived the
    // garbage and that the entry was booked.
    site.gateway.sendLine(QStringLiteral("> 0102 CARD 31 52"));
    ASSERT_TRUE(site.sawLine(QStringLiteral("< 0102 TOKEN 10")));
}

TEST(QuorilNetworkService, BillsBookOnePaymentAndPrintTheClientCheck)
{
    NetworkSite site;
    // Subdivision 5 is the bar, and the pay timeout of 300 ms keeps the wait for the payment
    // short.
    site.addDevice(3, QStringLiteral("0A01"), 2, 0, 5, 300, QStringLiteral("check-printer"));
    site.addDevice(4, QStringLiteral("0A02"), 2, 0, {}, 300, QStringLiteral("check-printer")); // no subdivision
    site.addClient(7, QString(), QStringLiteral("1234"), 0, 20);
    TKELVOSKD core(site.dir.path());
    // Of the two acceptors only 0A01 is taken up; the one without a subdivision has nowhere to
    // book its money.
    ASSERT_EQ(core.AddressBillAcceptors().Items().size(), 1u);
    PrintedChecks checks;
    checks.watch(*core.PrintQueue(), site);
    // This is sent when there are bill acceptors; waiting for it makes it the first line, so the
    // answer to the card is the second.
    ASSERT_TRUE(site.sawLine(QStringLiteral("MAPS")));

    const QString card = QStringLiteral("31323334");
    site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(card));
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.lines().size() >= 2; }));
    EXPECT_EQ(site.gateway.lines().last(), TDrakonMitecServer::BuildCardTransfer(QStringLiteral("0A01"), true, card, 20));
    for (int bill : {50, 100}) {
        // Each bill needs its status 00 to be counted, so the two frames go in pairs.
        site.gateway.sendLine(kTransfer + MitecGateway::billFrame(card, bill));
        site.gateway.sendLine(kTransfer + MitecGateway::statusFrame(QStringLiteral("00")));
    }
    // The check is printed for the finished payment, so its arrival also tells that the row in
    // JOR_CASH can be read.
    ASSERT_TRUE(site.gateway.waitFor([&] { return checks.count() == 1; }, 10000));
    // Both bills make one row: 50 + 100 = 150, booked on subdivision 5.
    EXPECT_EQ(site.row(QStringLiteral("select count(*), sum(DOC_SUM), min(SUBDIVISION_ID) from JOR_CASH "
                                      "where CLIENT_ID = 7 and DESCR = 'Bill acceptor'")),
              (QVariantList{1, 150.0, 5}));
    // Apart from the payment, each bill is recorded on its own.
    EXPECT_EQ(site.row(QStringLiteral("select count(*) from TOURNIQUET_BILLS")).value(0).toInt(), 2);
    const QStringList check = checks.lines(0);
    ASSERT_EQ(check.size(), 9) << check.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(check[0], QStringLiteral("Ночной клуб Savrelle"));
    EXPECT_TRUE(check[1].startsWith(QStringLiteral("Дата: ")));
    EXPECT_EQ(check[2], QStringLiteral("Касса: Bar"));
    EXPECT_TRUE(check[4].startsWith(QStringLiteral("****")));
    // The check shows only the end of the card number, 1234.
    EXPECT_TRUE(check[5].startsWith(QStringLiteral("Пополнение карты № ..")) && check[5].endsWith(QStringLiteral(". 1234")))
        << check[5].toStdString();
    EXPECT_EQ(check[6], QStringLiteral("Сумма пополнения 150грн"));
    // The balance printed is the one after the payment: 20 + 150 = 170.
    EXPECT_EQ(check[8], QStringLiteral("Баланс 170грн"));
    EXPECT_GT(QFileInfo(QDir(site.dir.path()).filePath(QStringLiteral("check-printer.pdf"))).size(), 0);

    // The next bill answer counts the booked payment in the balance.
    site.gateway.sendLine(kTransfer + MitecGateway::billFrame(card, 10));
    // AA is 170, the 20 on the account plus the 150 booked. The new bill of 10 is not in it, as a
    // bill under way is sent in a field of its own.
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.lines().last().contains(QStringLiteral("TRANSFER")) &&
                                                  site.gateway.lines().last().contains(QStringLiteral("000000AA")); }));
    EXPECT_TRUE(site.logged(QStringLiteral("Log \"Payment timeout finished, card = 1234, sum = 150, address = 0A01\"")));
}

TEST(QuorilNetworkService, BillsStillWithinTheirIdleTimeAreCreditedAtTheStop)
{
    NetworkSite site;
    // A long idle time: only the stop can credit these bills.
    site.addDevice(3, QStringLiteral("0A01"), 2, 0, 5, 600000, QStringLiteral("check-printer"));
    site.addClient(7, QString(), QStringLiteral("1234"), 0, 110);
    {
        // The inner block is the lifetime of the core: its end runs the destructor, which is the
        // stop under test.
        TKELVOSKD core(site.dir.path());
        ASSERT_TRUE(site.sawLine(QStringLiteral("MAPS")));
        const QString card = QStringLiteral("31323334");
        site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(card));
        ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.lines().size() >= 2; }));
        for (int bill : {50, 10}) {
            site.gateway.sendLine(kTransfer + MitecGateway::billFrame(card, bill));
            site.gateway.sendLine(kTransfer + MitecGateway::statusFrame(QStringLiteral("00")));
        }
        // Both bills must be recorded before the block ends; otherwise the stop could come before
        // the core had read them.
        ASSERT_TRUE(site.gateway.waitFor(
            [&] { return site.row(QStringLiteral("select count(*) from TOURNIQUET_BILLS")).value(0).toInt() == 2; }));
        // Nothing is credited yet, so the payment found after the block can only come from the
        // stop.
        EXPECT_EQ(site.row(QStringLiteral("select count(*) from JOR_CASH where CLIENT_ID = 7 and DESCR = 'Bill acceptor'"))
                      .value(0)
                      .toInt(),
                  0);
    }
    // One payment for both bills: 50 + 10 = 60.
    EXPECT_EQ(site.row(QStringLiteral("select count(*), sum(DOC_SUM) from JOR_CASH where CLIENT_ID = 7 and DESCR = "
                                      "'Bill acceptor'")),
              (QVariantList{1, 60.0}));
}

TEST(QuorilNetworkService, CollectionCheckIsQueuedBeforeTheCollectionIsBooked)
{
    NetworkSite site;
    site.addDevice(3, QStringLiteral("0A01"), 2, 0, 5, 300, QStringLiteral("Check-Printer"));
    // Puts the bills straight into the database before the core starts, so the collection has to
    // find them there and not in memory.
    for (int bill : {100, 50, 50})
        site.row(QStringLiteral("execute procedure TOURNIQUET_LOG_BILL(5, '0A01', ?)"), {bill});
    TKELVOSKD core(site.dir.path());
    PrintedChecks checks;
    checks.watch(*core.PrintQueue(), site);
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }));

    // 393939 is the text 999, the collection card from the options, so the acceptor is opened with
    // a token instead of being sent a balance.
    site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(QStringLiteral("393939")));
    ASSERT_TRUE(site.sawLine(QStringLiteral("< 0A01 TOKEN 10 0")));
    ASSERT_TRUE(site.gateway.waitFor([&] { return checks.count() == 1; }, 10000));
    const QStringList check = checks.lines(0);
    // Ten lines, two of them for the values found. They are grouped and sorted by value: 50 x 2 =
    // 100, then 100 x 1 = 100, which makes 3 bills and a sum of 200.
    ASSERT_EQ(check.size(), 10) << check.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(check[1], QStringLiteral("Касса: Bar"));
    EXPECT_TRUE(check[2].startsWith(QStringLiteral("От ")));
    EXPECT_TRUE(check[5].startsWith(QStringLiteral("Номинал ")) && check[5].endsWith(QStringLiteral(" 50 x 2 = 100")));
    EXPECT_TRUE(check[6].endsWith(QStringLiteral(" 100 x 1 = 100")));
    EXPECT_TRUE(check[8].startsWith(QStringLiteral("Купюр ")) && check[8].endsWith(QStringLiteral(" 3")));
    EXPECT_TRUE(check[9].startsWith(QStringLiteral("Сумма ")) && check[9].endsWith(QStringLiteral(" 200")));
    // The check came out while no collection was booked. It lists the bills since the last
    // collection, so booking first would leave it empty.
    EXPECT_EQ(checks.incassationsAtPrint, QStringLiteral("0"));

    // Status 44 is what books the collection; the card alone only opens the acceptor and prints.
    site.gateway.sendLine(kTransfer + MitecGateway::statusFrame(QStringLiteral("44")));
    ASSERT_TRUE(site.gateway.waitFor([&] {
        return site.row(QStringLiteral("select count(*) from TOURNIQUET_INCASSATIONS")).value(0).toInt() == 1;
    }));
    EXPECT_EQ(site.row(QStringLiteral("select BILLS_COUNT, BILLS_SUM from TOURNIQUET_INCASSATIONS")),
              (QVariantList{3, 200.0}));
    const QStringList log = site.log();
    // The log must show the collector's card before the booking.
    EXPECT_LT(log.indexOf(QStringLiteral("Incassator enter, subdiv=5,ip=0A01")),
              log.indexOf(QStringLiteral("Incassation - subdivId = 5")));

    // A collection with nothing since: no value lines, both totals 0.
    site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(QStringLiteral("393939")));
    ASSERT_TRUE(site.gateway.waitFor([&] { return checks.count() == 2; }, 10000));
    const QStringList empty = checks.lines(1);
    // The same check without its two value lines: 10 - 2 = 8. The booked collection closed off the
    // earlier bills.
    ASSERT_EQ(empty.size(), 8) << empty.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(empty[6].endsWith(QStringLiteral(" 0")) && empty[7].endsWith(QStringLiteral(" 0")));
}

TEST(QuorilNetworkService, AGatewayStoppedAndStartedAgainIsReconnected)
{
    NetworkSite site;
    site.addClient(1, QStringLiteral("3152"), QString(), 1, 200);
    TKELVOSKD core(site.dir.path());
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }));
    const QString where = QStringLiteral("127.0.0.1:%1").arg(site.gateway.port());

    site.gateway.stop();
    // The core has to notice the loss by itself, as nothing is sent to the gateway meanwhile.
    EXPECT_TRUE(site.gateway.waitFor(
        [&] { return !site.log().filter(QStringLiteral("Log \"Gateway link lost, ") + where).isEmpty(); }, 30000));
    // A while switched off: the attempts in between are refused.
    site.gateway.waitFor([] { return false; }, 2500);
    // The emulator comes back on the same port, the one the settings name, so the core's next
    // attempt can reach it.
    ASSERT_TRUE(site.gateway.start());
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }, 30000));
    EXPECT_TRUE(site.gateway.waitFor(
        [&] { return site.logged(QStringLiteral("Log \"Gateway link restored, ") + where + QLatin1Char('"')); }));
    // The loss is logged once; the refused attempts during the pause add no further lines of this
    // kind.
    EXPECT_EQ(site.log().filter(QStringLiteral("Gateway link lost")).size(), 1);

    // A restored connection is not enough: the card must still be answered over the new one.
    site.gateway.sendLine(QStringLiteral("> 0101 CARD 31 52"));
    EXPECT_TRUE(site.sawLine(QStringLiteral("< 0101 TOKEN 10")));
}

TEST(QuorilNetworkService, AGatewayAbsentAtTheStartIsConnectedWhenItAppears)
{
    NetworkSite site;
    site.addClient(1, QStringLiteral("3152"), QString(), 1, 200);
    // Stopped only after its port went into the settings, so the core starts with an address at
    // which nobody listens.
    site.gateway.stop();
    TKELVOSKD core(site.dir.path());
    // The link exists even though the first attempt failed. It keeps trying, and the core does not
    // give up the network devices.
    ASSERT_TRUE(core.Link());
    EXPECT_FALSE(core.Link()->Connected());
    ASSERT_TRUE(site.gateway.start());
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }, 30000));
    site.gateway.sendLine(QStringLiteral("> 0101 CARD 31 52"));
    EXPECT_TRUE(site.sawLine(QStringLiteral("< 0101 TOKEN 10")));
}

TEST(QuorilNetworkService, BillsFedOneAfterAnotherByDefaultMakeOnePayment)
{
    NetworkSite site;
    // A bill acceptor as a new device row is made: its pay timeout is the column's default.
    site.row(QStringLiteral("insert into TOURNIQUET_MITEC_OPTIONS (ID, DEVICE_ADDRESS, DEVICE_LOCATION_ID, SUBDIV_ID) "
                            "values (3, '0A01', 2, 5)"));
    site.addClient(7, QString(), QStringLiteral("1234"), 0, 20);
    TKELVOSKD core(site.dir.path());
    ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.connected(); }));
    const QString card = QStringLiteral("31323334");
    // Gives the number of payments and their sum, so one comparison shows both a split and a wrong
    // amount.
    const auto payments = [&] {
        return site.row(QStringLiteral("select count(*), sum(DOC_SUM) from JOR_CASH where CLIENT_ID = 7 and "
                                       "DESCR = 'Bill acceptor'"));
    };
    site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(card));
    for (int bill : {50, 100}) {
        site.gateway.sendLine(kTransfer + MitecGateway::billFrame(card, bill));
        site.gateway.sendLine(kTransfer + MitecGateway::statusFrame(QStringLiteral("00")));
        // A client takes a second or two for the next bill.
        site.gateway.waitFor([] { return false; }, 1500);
        // Checked after each bill: a payment here would mean that the default timeout is shorter
        // than the pause and splits a visit in two.
        EXPECT_EQ(payments().value(0).toInt(), 0) << bill;
    }
    // The next card at the acceptor closes the visit: one payment for both bills.
    site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(card));
    ASSERT_TRUE(site.gateway.waitFor([&] { return payments().value(0).toInt() > 0; }));
    EXPECT_EQ(payments(), (QVariantList{1, 150.0}));
}

// The service ended without its stop (killed) while a card's bills waited for their idle
// time: its next start credits them, once; neither its clean stop nor a later start
// credits them again.
TEST(QuorilNetworkService, BillsLeftWaitingByAKilledRunAreCreditedOnceAtTheNextStart)
{
    NetworkSite site;
    site.addDevice(3, QStringLiteral("0A01"), 2, 0, 5, 600000, QStringLiteral("check-printer"));
    site.addClient(7, QString(), QStringLiteral("1234"), 0, 110);
    // The program beside its settings, as it is deployed.
    const QString program = QDir(site.dir.path()).filePath(QStringLiteral("quoril"));
    // The program looks for its settings in its own folder, so a copy has to stand beside the ini
    // file of this site.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUORIL_BINARY), program));
    // The copy needs the right to be executed, whatever rights the source had.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto payments = [&] {
        return site.row(QStringLiteral("select count(*), sum(DOC_SUM) from JOR_CASH where CLIENT_ID = 7 and "
                                       "DESCR = 'Bill acceptor'"));
    };
    // A bill without a CASH_ID has been recorded but belongs to no payment yet; crediting fills
    // that field.
    const auto waiting = [&] {
        return site.row(QStringLiteral("select count(*) from TOURNIQUET_BILLS where CASH_ID is null")).value(0).toInt();
    };
    // Clears the lines first: a "MAPS" left from the run before would otherwise pass for the sign
    // that this one is ready.
    const auto run = [&](QProcess& proc) {
        site.gateway.clearLines();
        proc.start(program, {});
        return proc.waitForStarted() &&
               site.gateway.waitFor([&] { return site.gateway.lines().contains(QStringLiteral("MAPS")); }, 15000);
    };
    // SIGTERM is the clean way out: the service leaves its event loop and takes down the core
    // before it ends.
    const auto stop = [&](QProcess& proc) {
        ::kill(static_cast<pid_t>(proc.processId()), SIGTERM);
        return site.gateway.waitFor([&] { return proc.state() == QProcess::NotRunning; }, 15000);
    };

    {
        QProcess proc;
        ASSERT_TRUE(run(proc));
        const QString card = QStringLiteral("31323334");
        site.gateway.sendLine(kTransfer + MitecGateway::cardFrame(card));
        ASSERT_TRUE(site.gateway.waitFor([&] { return site.gateway.lines().size() >= 2; }));
        for (int bill : {50, 10}) {
            site.gateway.sendLine(kTransfer + MitecGateway::billFrame(card, bill));
            site.gateway.sendLine(kTransfer + MitecGateway::statusFrame(QStringLiteral("00")));
        }
        // The kill may come only when both bills are in the table, as that is all the next start
        // has to go by.
        ASSERT_TRUE(site.gateway.waitFor([&] { return waiting() == 2; }, 10000));
        ::kill(static_cast<pid_t>(proc.processId()), SIGKILL);
        ASSERT_TRUE(site.gateway.waitFor([&] { return proc.state() == QProcess::NotRunning; }, 10000));
        // Confirms that the program was ended by the signal and had no chance to credit the bills
        // on its way out.
        EXPECT_EQ(proc.exitStatus(), QProcess::CrashExit);
    }
    EXPECT_EQ(payments().value(0).toInt(), 0);

    // The first start credits the waiting bills. The second finds none and must add nothing, so
    // both rounds expect the same single payment of 50 + 10 = 60.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QProcess proc;
        ASSERT_TRUE(run(proc));
        ASSERT_TRUE(site.gateway.waitFor([&] { return waiting() == 0; }, 10000));
        // Each round ends cleanly, which is checked as well because a stop credits bills too and
        // must not repeat these.
        ASSERT_TRUE(stop(proc));
        EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(payments(), (QVariantList{1, 60.0}));
    }
    // Both bills point to the same payment.
    EXPECT_EQ(site.row(QStringLiteral("select count(distinct CASH_ID) from TOURNIQUET_BILLS")).value(0).toInt(), 1);
    // The balance counts the credited bills once.
    EXPECT_EQ(site.row(QStringLiteral("select SALDO_SUM from TOURNIQUET_CLIENT_SALDO_2('1234')")).value(0).toInt(),
              170);
}
