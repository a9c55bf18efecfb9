/*
 * Checks the parts of the service that need no real device or database: text and frame helpers,
 * device lists, settings, the log, the serial parser and the network link. The link tests share
 * LinkBench, which answers the link's callbacks with fixed decisions and records what it calls,
 * sends and logs. Lines are fed in directly through ExecLine or Receive, and the tests compare the
 * exact output. The log procedure is shared by the whole program, so a test that sets it also
 * clears it.
 */
#include "quoril/check_printing.h"
#include "quoril/device_lists.h"
#include "quoril/frame_text.h"
#include "quoril/mitec_server.h"
#include "quoril/quoril_log.h"
#include "quoril/serial_controller.h"
#include "quoril/settings.h"

#include "test/emulators/mitec_gateway/mitec_gateway.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace quoril;
using tarvik::test::MitecGateway;

namespace {

// Collects what the service logs while it lives.
struct LogCapture {
    QStringList lines;
    LogCapture()
    {
        // The procedure holds this object's address, so the destructor has to take it out before
        // lines is gone.
        SetLogProcedure([this](const QString& t) { lines << t; });
    }
    ~LogCapture() { SetLogProcedure({}); }
};

} // namespace

TEST(QuorilFrameText, HexCrcAndCardFunctions)
{
    // The result is the input with its check byte, here A1, put at the end, ready to be sent as a
    // frame.
    EXPECT_EQ(MitecCrc8(QStringLiteral("313233343536373839")), QStringLiteral("313233343536373839A1"));
    // Byte 3D, which is "=" in ASCII, comes out as "A", while 31 and 32 come out as the digits
    // they stand for.
    EXPECT_EQ(HexToText(QStringLiteral("3D3132")), QStringLiteral("A12"));
    EXPECT_EQ(HexToText(QStringLiteral("31325")), QStringLiteral("12")); // an odd digit is no pair

    // Text, prefix, postfix and the card expected. Prefix and postfix are regular expressions,
    // hence the escaped "?". One that is given but not found makes the result empty, while an
    // empty one cuts nothing, so "3152" stays whole.
    struct Case {
        const char* text;
        const char* prefix;
        const char* postfix;
        const char* card;
    } cases[] = {
        {"%0047110?", "%00", "\\?", "47110"},
        {"%0047110?", "%99", "\\?", ""},      // prefix that does not match
        {"%0047110?", "%00", "#", ""},        // postfix that does not match
        {"3152", "", "", "3152"},
        {";12345=99", ";", "=", "12345"},
        {"xx%00123?yy", "%0+", "\\?", "123"}, // the prefix is cut through its first occurrence
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExtractCard(QString::fromLatin1(c.text), QString::fromLatin1(c.prefix), QString::fromLatin1(c.postfix)),
                  QString::fromLatin1(c.card))
            << c.text << " " << c.prefix;

    // The second argument counts bytes, so the six digits 13D8F8 are padded to eight.
    EXPECT_EQ(IntToHexBytes(1300728, 4), QStringLiteral("0013D8F8"));
    // A negative number is written from its 64-bit form: sixteen digits, although four bytes were
    // asked for.
    EXPECT_EQ(IntToHexBytes(-1, 4), QStringLiteral("FFFFFFFFFFFFFFFF"));
    EXPECT_EQ(MoneyToHex(4, 2.5), QStringLiteral("00000002")); // halves to even
    // 4096 is 1000 in hex and needs two bytes; the width of one byte is a minimum.
    EXPECT_EQ(MoneyToHex(1, 4096), QStringLiteral("1000"));    // never cut
    // Five digits hold two whole pairs, and the odd one is not counted.
    EXPECT_EQ(HexByteLength(QStringLiteral("A4001")), 2);
    EXPECT_EQ(RegexFirstMatch(QStringLiteral("[0-9]+"), QStringLiteral("ab12cd34")), QStringLiteral("12"));
    // An invalid expression gives an empty text like one that finds nothing, so a bad pattern does
    // not stop the caller.
    EXPECT_EQ(RegexFirstMatch(QStringLiteral("("), QStringLiteral("ab")), QString());
}

TEST(QuorilFrameText, DisplayHalvesAreSixteenCharacters)
{
    // Each half is label, padding and value. "Enter" and "150 UAH" take 5 + 7 = 12 characters, so
    // 4 spaces go between them; "Balance" and "20 UAH" take 13, which leaves 3.
    const QString t = TwoLineDisplayText(QStringLiteral("Enter"), DisplayMoney(150), QStringLiteral("Balance"),
                                         DisplayMoney(20));
    EXPECT_EQ(t, QStringLiteral("Enter    150 UAHBalance   20 UAH"));
    // 8 + 8 fills a half with no room for a space. In the second half 1 + 17 = 18 characters are
    // too many, and they are passed on uncut, so the whole can be longer than 32.
    EXPECT_EQ(TwoLineDisplayText(QStringLiteral("12345678"), QStringLiteral("abcdefgh"), QStringLiteral("a"),
                                 QStringLiteral("0123456789ABCDEFG")),
              QStringLiteral("12345678abcdefgha0123456789ABCDEFG"));
    EXPECT_EQ(DisplayMoney(12.5), QStringLiteral("12.5 UAH"));
    // At most two decimals are shown, rounded, and none are shown when they are not needed, as in
    // "150 UAH".
    EXPECT_EQ(DisplayMoney(12.345), QStringLiteral("12.35 UAH"));
    EXPECT_EQ(DisplayMoney(0), QStringLiteral("0 UAH"));
}

TEST(QuorilDeviceLists, LookupsTakeTheFirstEntryOfAnAddress)
{
    TAddressTourniquetLocations t;
    t.Add(QStringLiteral("0101"), 1, clEnter);
    t.Add(QStringLiteral("0102"), 1, clExit);
    t.Add(QStringLiteral("0202"), 2, clExit);
    // The two sides of a turnstile are tied by its number: 0101 and 0102 both have number 1, so
    // asking 0101 for the exit gives 0102.
    EXPECT_EQ(t.GetIpForEnterExit(QStringLiteral("0101"), clExit), QStringLiteral("0102"));
    EXPECT_EQ(t.GetIpForEnterExit(QStringLiteral("0202"), clExit), QStringLiteral("0202")); // itself
    // Turnstile 2 was added with an exit side only, so there is no address to give.
    EXPECT_EQ(t.GetIpForEnterExit(QStringLiteral("0202"), clEnter), QString());
    // An address not in the list reads as an entry side. Only the number, -1, tells it apart from
    // a real one.
    EXPECT_EQ(t.GetLocation(QStringLiteral("0999")), clEnter);
    EXPECT_EQ(t.GetNumByIp(QStringLiteral("0999")), -1);
    // Setting a card for an unknown address adds no entry; it reads back empty.
    t.SetLastCard(QStringLiteral("0999"), QStringLiteral("x"));
    EXPECT_EQ(t.GetLasCard(QStringLiteral("0999")), QString());

    TAddressBillAcceptors b;
    // Two entries share one address on purpose: lookups and changes must reach the first and leave
    // the second as it was.
    b.Add(QStringLiteral("0A01"), QStringLiteral("first"), 100, 5);
    b.Add(QStringLiteral("0A01"), QStringLiteral("second"), 100, 6);
    b.SetLastCard(QStringLiteral("0A01"), QStringLiteral("1234"), 30, QStringLiteral("31323334"));
    b.SetCashSum(QStringLiteral("0A01"), 50);
    // Moves the inserted 50 into the full sum, so the balance becomes 30 + 50 = 80. The second
    // entry's full sum stays 0.
    b.ApplyCashSum(QStringLiteral("0A01"));
    EXPECT_EQ(b.GetByIp(QStringLiteral("0A01"))->PrinterName, QStringLiteral("first"));
    EXPECT_EQ(b.GetSaldo(QStringLiteral("0A01")), 80);
    EXPECT_EQ(b.Items()[1].FullCashSum, 0);
    EXPECT_EQ(b.GetSaldo(QStringLiteral("0B01")), 0);
}

TEST(QuorilSettings, MissingFileAndKeysTakeTheDefaults)
{
    QTemporaryDir dir;
    // The folder is still empty here, so this reads a file that does not exist.
    const KelvoSettings none = KelvoSettings::Read(dir.filePath(QStringLiteral("kelvo.ini")));
    EXPECT_EQ(none.host, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(none.port, 5556);
    EXPECT_EQ(none.dbUser, QStringLiteral("sysdba"));
    EXPECT_EQ(none.dbPassword, QStringLiteral(QUORIL_DEFAULT_DB_PASSWORD));
    EXPECT_EQ(none.venueName, QStringLiteral("Ночной клуб Savrelle"));

    QFile f(dir.filePath(QStringLiteral("kelvo.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Only three keys are given, one in each of three groups. The host stays at its default
    // although its group is there, which shows that defaults work key by key.
    f.write("[connection]\r\ndb=/data/x.fdb\r\n[hardware]\r\ncode_appendix=07\r\n[tourniquet2]\r\nport=7000\r\n");
    f.close();
    const KelvoSettings s = KelvoSettings::Read(f.fileName());
    EXPECT_EQ(s.dbPath, QStringLiteral("/data/x.fdb"));
    EXPECT_EQ(s.dbUser, QStringLiteral("sysdba"));
    EXPECT_EQ(s.dbPassword, QStringLiteral(QUORIL_DEFAULT_DB_PASSWORD));
    EXPECT_EQ(s.codeAppendix, QStringLiteral("07"));
    EXPECT_EQ(s.port, 7000);
    EXPECT_EQ(s.host, QStringLiteral("127.0.0.1"));
}

TEST(QuorilLog, LinesCarryTheTimeAndAreAppended)
{
    QTemporaryDir dir;
    SetLogProcedure(FileLog(dir.path()));
    Log(QStringLiteral("first"));
    Log(QStringLiteral("second"));
    // Clearing the procedure ends the logging; the message after it must not reach the file, so
    // exactly two lines are expected.
    SetLogProcedure({});
    Log(QStringLiteral("not written"));
    QFile f(dir.filePath(QStringLiteral("tourniquet.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // The time is hours, minutes, seconds and three digits of milliseconds, parted by colons, then
    // one space and the text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d first$")).match(lines[0]).hasMatch())
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" second")));
}

TEST(QuorilSerial, AnswersByDirectionKindAndDecision)
{
    // The byte before the closing 3F carries the decision: 3E entry allowed, 3C exit allowed, 29
    // entry refused, 28 exit refused. A door gets one more byte, 01, when allowed, and an empty
    // answer when refused, so nothing is sent to it then.
    struct Case {
        bool entry, allow, door;
        QByteArray bytes;
    } cases[] = {
        {true, true, false, QByteArray::fromHex("FFFFFFFF31313E3F")},
        {false, true, false, QByteArray::fromHex("FFFFFFFF31313C3F")},
        {true, true, true, QByteArray::fromHex("FFFFFFFF31313E3F01")},
        {false, true, true, QByteArray::fromHex("FFFFFFFF31313C3F01")},
        {true, false, false, QByteArray::fromHex("FFFFFFFF3131293F")},
        {false, false, false, QByteArray::fromHex("FFFFFFFF3131283F")},
        {true, false, true, QByteArray()},
        {false, false, true, QByteArray()},
    };
    // Compared as hex text so that a failure prints readable bytes.
    for (const Case& c : cases)
        EXPECT_EQ(TKSKD3::Answer('1', c.entry, c.allow, c.door).toHex(), c.bytes.toHex())
            << c.entry << c.allow << c.door;
}

TEST(QuorilSerial, CommandsAreSplitCheckedAndLogged)
{
    LogCapture log;
    // Kind 0 is a turnstile, so refusals are answered too; without a port the answers show up in
    // the log only.
    TKSKD3 k(0);
    QStringList asked;
    k.FOnEnterTry = [&](const QString& id, const QString& card, bool& allow) {
        asked << QStringLiteral("in ") + id + QLatin1Char(' ') + card;
        allow = true;
    };
    k.FOnExitTry = [&](const QString& id, const QString& card, bool& allow) {
        asked << QStringLiteral("out ") + id + QLatin1Char(' ') + card;
        allow = false;
    };
    // Two commands in one read, the second split over two reads, then the error report and
    // a command without ";".
    k.Receive("11;0123456789?22;98765");
    // The first "?" completes the command begun in the read before, giving card 9876543210. The
    // "#?" behind it is a command of its own, so one read can both finish a command and bring
    // another.
    k.Receive("43210?#?");
    k.Receive("31:0123456789?");
    // In "11;" the first character is the id and the second the direction: 1 asks FOnEnterTry, 2
    // asks FOnExitTry. The report "#?" and "31:0123456789?" ask neither.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("in 1 0123456789"), QStringLiteral("out 2 9876543210")}));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("case command = \"#?\"")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("case command bytes = [ 23 3F]")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("error")));
    EXPECT_TRUE(log.lines.contains(QStringLiteral("Send bytes = [ FF FF FF FF 31 31 3E 3F]")));
    const QString ff(QChar(0xFF));
    // The text form of the log shows each byte as a Latin-1 character, so FF appears as the
    // character with code 255.
    EXPECT_TRUE(log.lines.contains(QStringLiteral("Send =  %1 %1 %1 %1 1 1 > ?").arg(ff)));
    // The rejected command's text and bytes must be the last two lines logged: an answer to it
    // would have added "Send" lines after them.
    const qsizetype last = log.lines.size();
    EXPECT_EQ(log.lines.at(last - 2), QStringLiteral("case command = \"31:0123456789?\""));
    EXPECT_TRUE(log.lines.at(last - 1).startsWith(QStringLiteral("case command bytes = [ 33 31 3A")));

    // Noise without an end is dropped; the next command is still read.
    asked.clear();
    // 501 bytes that make no command; what matters is that none of them is left over to spoil the
    // command that follows.
    k.Receive(QByteArray(500, 'x') + "?");
    k.Receive("51;1111111111?");
    EXPECT_EQ(asked, QStringList{QStringLiteral("in 5 1111111111")});
}

namespace {

// The network link on lists and recorded events, without a gateway.
struct LinkBench {
    TAddressTourniquetLocations locations;
    TAddressBillAcceptors acceptors;
    QStringList events, sent, logs;
    int saldo = 40;
    // Declared last, so it is destroyed first, while the lists and the records its callbacks write
    // to still exist.
    std::unique_ptr<TDrakonMitecServer> link;

    LinkBench()
    {
        locations.Add(QStringLiteral("0101"), 1, clEnter);
        locations.Add(QStringLiteral("0102"), 1, clExit);
        acceptors.Add(QStringLiteral("0A01"), QStringLiteral("printer"), 0, 7);
        MitecEvents ev;
        // Card 3152 is let in with code 2 and any other is refused with code 0. Price, balance and
        // the woman mark are the same for both, so the tests can tell which of them reach a
        // display.
        ev.CanEnter = [this](const QString& card, double& s, int& code, bool& woman, double& price) {
            events << QStringLiteral("CanEnter ") + card;
            s = 20;
            price = 150;
            woman = true;
            code = card == QLatin1String("3152") ? 2 : 0;
            return code > 0;
        };
        // Refuses every card with -1, the code for which the link shows "You are already outside".
        ev.CanExit = [this](const QString& card, int& code) {
            events << QStringLiteral("CanExit ") + card;
            code = -1;
            return false;
        };
        ev.Enter = [this](const QString& card) { events << QStringLiteral("Enter ") + card; };
        ev.Exit = [this](const QString& card) { events << QStringLiteral("Exit ") + card; };
        ev.SendBuffer = [this](const QString& t) { sent << t; };
        ev.Log = [this](const QString& t) { logs << t; };
        // Only card 1234 is known. The balance comes from saldo, which a test may change between
        // two frames.
        ev.GetSaldo = [this](const QString& card, int& s) {
            s = saldo;
            return card == QLatin1String("1234");
        };
        ev.CreatePayment = [this](const QString& ip, const QString& card, const QString& printer, std::int64_t sub,
                                  int sum) {
            events << QStringLiteral("Pay %1 %2 %3 %4 %5").arg(ip, card, printer).arg(sub).arg(sum);
        };
        ev.EnterBill = [this](const QString& ip, int v, std::int64_t sub) {
            events << QStringLiteral("Bill %1 %2 %3").arg(ip).arg(v).arg(sub);
        };
        // The link works on these very lists, so the tests can read its changes from locations and
        // acceptors.
        link = std::make_unique<TDrakonMitecServer>(locations, acceptors, ev);
    }
};

} // namespace

TEST(QuorilLink, TurnstileCardsDisplaysAndPasses)
{
    LinkBench b;
    // The card comes as hex bytes parted by spaces, and the link joins them to "3152" before
    // asking.
    b.link->ExecLine(QStringLiteral("> 0101 CARD 31 52"));
    EXPECT_EQ(b.events, QStringList{QStringLiteral("CanEnter 3152")});
    // The order counts: price and balance on the side of the card, the mark for a woman on the
    // paired exit side 0102, and then the token that opens the way.
    EXPECT_EQ(b.sent, (QStringList{QStringLiteral("< 0101 DISPLAY1 10 Enter    150 UAHBalance   20 UAH"),
                                   QStringLiteral("< 0102 DISPLAY1 10        W       "),
                                   QStringLiteral("< 0101 TOKEN 10")}));
    b.sent.clear();
    // CARD only asks for leave; EVENT 42 tells that the person went through. The link then reports
    // Enter with the card it kept for this address, puts the idle texts back on both sides and
    // forgets the card.
    b.link->ExecLine(QStringLiteral("> 0101 EVENT 42"));
    EXPECT_EQ(b.events.last(), QStringLiteral("Enter 3152"));
    EXPECT_EQ(b.sent, (QStringList{QStringLiteral("< 0101 DISPLAY1 10     Welcome    "),
                                   QStringLiteral("< 0102 DISPLAY1 10       Exit      ")}));
    EXPECT_EQ(b.locations.GetLasCard(QStringLiteral("0101")), QString());
    // Without a gateway nothing reached a device, and the log says so.
    EXPECT_TRUE(b.logs.contains(QStringLiteral("Not sent, no gateway link: < 0101 TOKEN 10")));

    // Refused with code 0 shows price and balance; the exit side refuses with -1.
    b.sent.clear();
    // Price and balance are shown on this refusal as well; only "TOKEN 0" in place of "TOKEN 10"
    // tells it from an admission.
    b.link->ExecLine(QStringLiteral("> 0101 CARD 99"));
    b.link->ExecLine(QStringLiteral("> 0102 CARD 31 52"));
    EXPECT_EQ(b.sent, (QStringList{QStringLiteral("< 0101 DISPLAY1 10 Enter    150 UAHBalance   20 UAH"),
                                   QStringLiteral("< 0101 TOKEN 0"),
                                   QStringLiteral("< 0102 DISPLAY1 10 You are already outside"),
                                   QStringLiteral("< 0102 TOKEN 0")}));
    b.sent.clear();
    // The same event from a bill acceptor's address is logged and sends nothing, so the single
    // line expected below comes from the F2 event, which puts back the idle text of its own side.
    b.link->ExecLine(QStringLiteral("> 0A01 EVENT 42"));
    b.link->ExecLine(QStringLiteral("> 0102 EVENT F2"));
    EXPECT_TRUE(b.logs.contains(QStringLiteral("Event 42 from bill acceptor")));
    EXPECT_EQ(b.sent, QStringList{QStringLiteral("< 0102 DISPLAY1 10       Exit      ")});
}

TEST(QuorilLink, BillAcceptorFramesAndPayment)
{
    LinkBench b;
    const QString card = QStringLiteral("31323334");
    // The card frame makes the link look up the balance and answer with a frame that repeats the
    // card.
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::cardFrame(card));
    ASSERT_EQ(b.sent.size(), 1);
    // 15, known, DL 8 (4 card bytes + 4 balance bytes), the card, 40.
    EXPECT_EQ(b.sent[0], QStringLiteral("< 0A01 TRANSFER 0 0 ") + MitecCrc8(QStringLiteral("A4000B150008313233340000") +
                                                                             QStringLiteral("0028")));
    // A bill frame alone books nothing. The status 00 that follows it confirms the bill, and only
    // then does the link report it.
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::billFrame(card, 50));
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::statusFrame(QStringLiteral("00")));
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::billFrame(card, 100));
    // Length 0C is 12 bytes: four each for the card, the balance and the bill. The balance is 5A =
    // 90, the 40 on the account plus the confirmed 50; the present bill, 64 = 100, is given
    // separately.
    EXPECT_EQ(b.sent.last(), QStringLiteral("< 0A01 TRANSFER 0 0 ") +
                                 MitecCrc8(QStringLiteral("A4001312000013D8F80C31323334") + QStringLiteral("0000005A") +
                                           QStringLiteral("00000064")));
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::statusFrame(QStringLiteral("00")));
    EXPECT_EQ(b.events, (QStringList{QStringLiteral("Bill 0A01 50 7"), QStringLiteral("Bill 0A01 100 7")}));
    QThread::msleep(5); // more than the idle time of 0 ms
    // The timer makes one payment of the confirmed bills, 50 + 100 = 150, once the acceptor has
    // been idle long enough. The balance kept for it becomes 40 + 150 = 190.
    b.link->BillAcceptorsTimerExecute();
    EXPECT_EQ(b.events.last(), QStringLiteral("Pay 0A01 1234 printer 7 150"));
    EXPECT_EQ(b.acceptors.GetSaldo(QStringLiteral("0A01")), 190);
    b.link->BillAcceptorsTimerExecute();
    EXPECT_EQ(b.events.size(), 3); // paid once

    // A negative balance is sent as 0; an unknown card shows so.
    b.saldo = -5;
    b.sent.clear();
    b.link->ExecLine(QStringLiteral("> 0A01 TRANSFER 0 0 ") + MitecGateway::cardFrame(QStringLiteral("3939")));
    // FF marks an unknown card where a known one has 00. Length 06 is two card bytes and four
    // balance bytes, and -5 is written as 00000000.
    EXPECT_EQ(b.sent, (QStringList{QStringLiteral("< 0A01 DISPLAY1 10   Unknown card  "),
                                   QStringLiteral("< 0A01 TRANSFER 0 0 ") +
                                       MitecCrc8(QStringLiteral("A4000915FF063939") + QStringLiteral("00000000"))}));
}

TEST(QuorilLink, GarbageHalfAndOverlongLinesAreDropped)
{
    LinkBench b;
    // Frames cut short, a line without its start, an address that is not in the lists, digits that
    // are not hex, and bare command words. None of them may cause a callback or an answer.
    const QStringList bad = {
        QStringLiteral("> 0A01 TRANSFER 0 0 A4001512"),
        QStringLiteral("> 0A01 TRANSFER 0 0 A40015"),
        QStringLiteral("TRANSFER 0 0 A400"),
        QStringLiteral("> 0B09 TRANSFER 0 0 ") + MitecGateway::statusFrame(QStringLiteral("00")),
        QStringLiteral("> 0B09 TRANSFER 0 0 ") + MitecGateway::billFrame(QStringLiteral("31"), 50),
        QStringLiteral("> 0A01 TRANSFER 0 0 A400ZZ15ZZZZZZZZZZZZZZ"),
        QStringLiteral("CARD"),
        QStringLiteral("EVENT 42"),
    };
    for (const QString& l : bad)
        b.link->ExecLine(l);
    EXPECT_TRUE(b.events.isEmpty()) << b.events.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(b.sent.isEmpty()) << b.sent.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(b.logs.contains(QStringLiteral("ExecCommand_TRANSFER_12 error = frame too short")));
    EXPECT_TRUE(b.logs.contains(QStringLiteral("ExecCommand_TRANSFER_13 error = no bill acceptor at this address")));

    // 5000 characters are over the limit of 2048, so the line is dropped whole and logged, and its
    // line end lets the next one start afresh.
    b.link->Receive(QByteArray(5000, 'C') + "\r\n");
    EXPECT_TRUE(b.logs.contains(QStringLiteral("Line dropped, longer than 2048 characters")));
    // A line may arrive in pieces: nothing is run until its line end comes, and then both halves
    // count as one.
    b.link->Receive("> 0101 CA");
    b.link->Receive("RD 31 52\r\n");
    EXPECT_EQ(b.events, QStringList{QStringLiteral("CanEnter 3152")});
}

// Every input of the fuzz corpus, and cut and flipped forms of it, passes both parsers
// without a crash, and the link still serves a good line afterwards.
TEST(QuorilFuzzCorpus, ParsersSurviveTheCorpus)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("quoril/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // One link and one serial controller take the whole corpus, so what an input leaves in their
    // buffers meets the next input too.
    LinkBench b;
    TKSKD3 serial(0);
    serial.FOnEnterTry = [](const QString&, const QString&, bool& allow) { allow = true; };
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        // Takes beginnings of the input that grow by 7 bytes, starting with the empty one, so
        // frames break off at many places.
        for (qsizetype cut = 0; cut <= data.size(); cut += 7) {
            QByteArray m = data.left(cut);
            b.link->Receive(m);
            serial.Receive(m);
            // An empty piece has no middle byte to change.
            if (!m.isEmpty()) {
                m[m.size() / 2] = char(m[m.size() / 2] ^ 0x5A);
                // The line end makes the link process the changed piece together with what it
                // still held from the call before, instead of only storing it.
                b.link->Receive(m + "\r\n");
                serial.Receive(m);
            }
        }
    }
    b.events.clear();
    // The line end in front closes whatever the corpus left unfinished; without it the good line
    // would be joined to that rest.
    b.link->Receive("\r\n> 0101 CARD 31 52\r\n");
    EXPECT_EQ(b.events, QStringList{QStringLiteral("CanEnter 3152")});
}

// A bill value is four bytes of outside input: two of the largest stacked hold the sums at
// the top of their range instead of wrapping round to a debt.
TEST(QuorilLink, BillValuesAtTheTopOfTheRangeDoNotWrapTheSums)
{
    LinkBench b;
    const QString card = QStringLiteral("31323334");
    const QString transfer = QStringLiteral("> 0A01 TRANSFER 0 0 ");
    b.link->ExecLine(transfer + MitecGateway::cardFrame(card));
    // Each round confirms a bill of 2147483647, the largest signed 32-bit value, on top of the
    // balance of 40, so already the first one passes the top.
    for (int i = 0; i < 2; ++i) {
        b.link->ExecLine(transfer + MitecGateway::billFrame(card, 0x7FFFFFFF));
        b.link->ExecLine(transfer + MitecGateway::statusFrame(QStringLiteral("00")));
    }
    // A bill is answered with the balance, so this small one brings the sum out: it must read
    // 7FFFFFFF, followed by 00000001 for the bill itself.
    b.link->ExecLine(transfer + MitecGateway::billFrame(card, 1));
    // The balance with the pending bills, then the bill.
    EXPECT_TRUE(b.sent.last().contains(QStringLiteral("7FFFFFFF00000001"))) << b.sent.last().toStdString();
}
