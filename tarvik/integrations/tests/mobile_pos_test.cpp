// The mobile POS exchange offscreen on a database built from db/, with each station a
// folder of exchange files: goods and cards out through the dialog's buttons, protocols
// in as shifts, cheques, return bills and pay documents.
#include "common/fbexception/fbexception.h"
#include "tarvik/integrations/tests/integrations_fixture.h"
#include "tarvik/integrations/uPosClient.h"
#include "tarvik/integrations/umPOSexim.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::integrations;
using namespace tarvik::test;

namespace {

// The station's workstation, distinct from kWs, the workstation the program itself runs as in
// these tests.
constexpr std::int64_t kStation = 620;

// Sets up one complete station in the database and a folder that plays its part in the exchange. A
// test writes protocol files or goods and clients, calls press() to drive the real dialog, then
// reads the files and journals that result.
class MobilePos : public IntegrationsFixture {
protected:
    QTemporaryDir stations;
    QString folder;

    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // The exchange takes its root folder from this variable, so it is set before a dialog
        // opens.
        qputenv("TARVIK_MPOS_ROOT", stations.path().toUtf8());
        // The folder is named like the station's MPOS_SECTION_NAME, "terrace"; that is how files
        // written here and files of the exchange meet.
        folder = QDir(stations.path()).filePath(QStringLiteral("terrace"));
        QDir().mkpath(folder);
        // Two subdivisions keep two roles apart: 71 belongs to the station and is expected on
        // shifts and cheque lines, 72 belongs to the price list and is expected on exported goods.
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (71, 'Terrace')");
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (72, 'Bar')");
        exec("insert into SEC_WORKSTATIONS (ID, NAME, SUBDIVISION_ID) values (:ID, 'Terrace POS', 71)", {id(kStation)});
        exec("insert into SEC_WORKSTATIONS (ID, NAME) values (621, 'POS without port')");
        exec("insert into DIC_EMPLOYEE (ID, CODE_NAME) values (81, 'Terrace cashier')");
        // The three groups are the targets named by DEF_PATH_SHIFTS, DEF_PATH_CHECKS and
        // DEF_PATH_BILL_IN below. The tests find imported documents by these group ids.
        exec("insert into JOR_SHIFTS_GRP (ID, NAME) values (91, 'Station shifts')");
        exec("insert into JOR_CHECKS_GRP (ID, NAME) values (92, 'Station cheques')");
        exec("insert into JOR_BILL_IN_GRP (ID, NAME) values (93, 'Station returns')");
        // Goods 501 is known to the office before an import; 777, used in a protocol below, is
        // not.
        exec("insert into DIC_GOODS (ID, NAME) values (501, 'Lemonade')");
        for (auto [name, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"IS_RESTAURANT_FRONT", "2"},
                                                                        {"MPOS_SECTION_NAME", "terrace"},
                                                                        {"MPOS_PASS", "s3cret"},
                                                                        {"MPOS_IP", "127.0.0.1"},
                                                                        {"MPOS_PORT", "4700"},
                                                                        {"MPOS_TIMEOUT", "30"},
                                                                        {"DEF_PATH_SHIFTS", "91"},
                                                                        {"DEF_PATH_CHECKS", "92"},
                                                                        {"DEF_PATH_BILL_IN", "93"},
                                                                        {"MPOS_EMPLOYEE_ID", "81"},
                                                                        {"DEF_PATH_CASH", "0"},
                                                                        {"DEF_PATH_CARD", "0"},
                                                                        {"DEF_PATH_BANK", "0"},
                                                                        {"DEF_PATH_BONUS", "0"},
                                                                        {"MPOS_AUTOMATICALY_CREATE_SHIFT", "1"},
                                                                        {"MPOS_LOGGING", "1"}})
            stationOption(kStation, name, value);
        // Station 621 gets a front kind and a section but no address or port, so the dialog must
        // not offer it.
        stationOption(621, "IS_RESTAURANT_FRONT", "2");
        stationOption(621, "MPOS_SECTION_NAME", "other");
        // The password file in the station's folder holds the same text as MPOS_PASS, followed by
        // a line end.
        QFile pass(QDir(folder).filePath(QStringLiteral("password")));
        ASSERT_TRUE(pass.open(QIODevice::WriteOnly));
        pass.write("s3cret\n");
    }
    void TearDown() override
    {
        // The variable belongs to the process and would otherwise point later tests at a deleted
        // folder.
        qunsetenv("TARVIK_MPOS_ROOT");
        IntegrationsFixture::TearDown();
    }
    void stationOption(std::int64_t ws, const char* name, const char* value)
    {
        // Writes the row of the given workstation directly, while option() goes through the
        // manager of kWs. An existing value is replaced, which lets a test change a setting made
        // in SetUp.
        exec("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (:W, :N, :V)",
             {id(ws), QString::fromLatin1(name), QString::fromLatin1(value)});
    }
    void writeFile(const QString& path, const QString& text)
    {
        // Creates missing parent folders first, as protocols/pos1 does not exist until the first
        // protocol is written.
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    // The station's protocol list with one protocol waiting (state 2) and its records,
    // each "type|code|count|price|sum|time|cardid|infotype".
    void protocol(const QString& name, const QString& changed, const QString& created, const QStringList& records)
    {
        // The list has a head line, a line of column names and one tab-separated row. The row's
        // PosName, pos1, is also the folder in which the protocol itself is put.
        writeFile(QDir(folder).filePath(QStringLiteral("Protocols.lst")),
                  QStringLiteral("PGRS\t180\t1\nName\tPosName\tState\tChanged\tCreated\n") + name +
                      QStringLiteral("\tpos1\t2\t") + changed + QLatin1Char('\t') + created + QLatin1Char('\n'));
        // The last value of the head line is the number of records, so it is taken from the list
        // and not written by hand.
        QString text = QStringLiteral("PGRS\t181\t%1\nRecordType\tLocalCode\tCount\tPrice\tSum\tDiscountSum\tDateTime\t"
                                      "Percent\tCheckNumber\tPaymentData\tCurrentCheck\tLoginId\tPortType\tRefund\t"
                                      "CardGroup\tCardId\tInfotype\n")
                           .arg(records.size());
        for (const QString& r : records) {
            // Spreads the eight short fields over the seventeen columns: the time, field 5, lands
            // in DateTime after an empty DiscountSum, and the last two land in CardId and
            // Infotype. A field left out reads as empty.
            const QStringList f = r.split(QLatin1Char('|'));
            text += QStringList{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4), QString(),
                                f.value(5), QString(),  QString(),  QString(),  QString(),  QString(),
                                QString(),  QString(),  QString(),  f.value(6), f.value(7)}
                        .join(QLatin1Char('\t')) +
                    QLatin1Char('\n');
        }
        writeFile(QDir(folder).filePath(QStringLiteral("protocols/pos1/") + name), text);
    }
    // Opens the dialog, chooses the station, presses the button and answers the messages
    // that come up with OK; their texts. The message window may be the same widget each
    // time: it counts as new once it has been away.
    QStringList press(const char* button, int messages, QStringList* offered = nullptr)
    {
        QStringList texts;
        // A QPointer becomes null when its widget is deleted, so a later window at the same
        // address is not taken for the old one.
        QPointer<QWidget> last;
        bool away = true;
        bool pressed = false;
        // ShowPOSexim blocks in its own event loop, so the choice, the click and the answers have
        // to be made from a timer that fires inside that loop.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            // Having no modal window, or a different one on top, means the last window has been
            // away. After a message the dialog is on top again, which lets the same message widget
            // count as new.
            if (!m || m != last)
                away = true;
            // The same window still on top since the last tick has been handled; without this a
            // message would be recorded twice.
            if (!m || (m == last && !away))
                return;
            if (auto* w = qobject_cast<TfmPOSexim*>(m)) {
                // The dialog comes back to the top after each message, and the button must be
                // pressed once only.
                if (pressed)
                    return;
                pressed = true;
                last = w;
                away = false;
                if (offered)
                    for (int i = 0; i < w->cbMPOS->count(); ++i)
                        *offered << w->cbMPOS->itemText(i);
                // Chosen by its text, so the position in the list does not matter.
                w->cbMPOS->setCurrentIndex(w->cbMPOS->findText(QStringLiteral("Terrace POS")));
                // The label joins the station's MPOS_IP and MPOS_PORT, which shows that the choice
                // has loaded its options.
                EXPECT_EQ(w->lDBAddress->text(), QStringLiteral("127.0.0.1:4700"));
                w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/mpos_exim.png"));
                auto* b = w->findChild<QPushButton*>(QString::fromLatin1(button));
                // The click is queued so that this handler returns first. A click can open
                // messages that wait for an answer, and the timer must be free to fire again to
                // give it.
                QTimer::singleShot(0, w, [b, w] {
                    b->click();
                    // Queued after the click has returned, when its messages are answered; closing
                    // the dialog ends ShowPOSexim.
                    QTimer::singleShot(0, w, [w] { w->reject(); });
                });
                return;
            }
            // A modal window without a label named Message is left alone and looked at again on
            // the next tick.
            auto* label = m->findChild<QLabel*>(QStringLiteral("Message"));
            if (!label)
                return;
            last = m;
            away = false;
            texts << label->text();
            // Return presses the default button of the message, which closes it.
            QTest::keyClick(m, Qt::Key_Return);
        });
        poll.start();
        ShowPOSexim(nullptr);
        // A differing count is only reported here, so tests that index the texts assert the size
        // again.
        EXPECT_EQ(texts.size(), messages);
        return texts;
    }
};

TEST_F(MobilePos, TheGoodsExportSkipsADiscountOf100YetCountsItAndSendsTheOthersWithTheirDiscounts)
{
    // The list belongs to subdivision 72 and has fiscal group 2, the value expected in the Tax
    // column.
    exec("insert into DIC_PRICE_LIST_GRP (ID, NAME, SUBDIVISION_ID, FISCAL_GROUP) values (40, 'Terrace list', 72, 2)");
    exec("insert into DIC_GOODS (ID, NAME, ARTICLE) values (502, 'Ice tea', 'IT-2')");
    exec("insert into DIC_GOODS (ID, NAME) values (503, 'Water')");
    // This barcode has a blank inside and is expected to be sent as "0"; the one of goods 503 is
    // all digits and goes out unchanged.
    exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (1, 501, '4820001 2')");
    exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (2, 503, '4820000000042')");
    // Raised before use, so goods 501, 502 and 503 get the list rows 4001, 4002 and 4003. The
    // price row takes the same number as its id and its HD_ID.
    int row = 4000;
    for (std::int64_t goods : {501, 502, 503}) {
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_ACTIVE) values (:ID, 40, :G, 1)",
             {id(++row), id(goods)});
        exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE) values (:ID, :HD, '2026-01-01', 15.5)",
             {id(row), id(row)});
    }
    // The 12.5 in DG1 must arrive as 1250 in Discount0: the file counts its discount columns from
    // 0 and holds hundredths.
    exec("insert into DIC_PRICE_LIST_MPOS (HD_ID, DATE_TIME, DG1) values (4001, '2026-01-01', 12.5)");
    // A discount of 100 is refused with a message, and that keeps goods 502 out of the file.
    exec("insert into DIC_PRICE_LIST_MPOS (HD_ID, DATE_TIME, DG4) values (4002, '2026-01-01', 100)");
    // Translates subdivision 72 of the price list into department 3 of this station.
    exec("insert into MPOS_DEPARTMENTS (MPOS_ID, DEPARTMENT, SUBDIVISION_ID) values (:W, 3, 72)", {id(kStation)});
    stationOption(kStation, "PRICE_LIST_ID", "40");

    QStringList offered;
    // The discount of Ice tea, the end of the export, the count.
    const QStringList messages = press("btExportGoods", 3, &offered);
    EXPECT_TRUE(offered.contains(QStringLiteral("Terrace POS")));
    EXPECT_FALSE(offered.contains(QStringLiteral("POS without port")));
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], text("scalevalueerror"));
    EXPECT_EQ(messages[1], text("exportgoodsfinished"));
    // Three rows are counted although the file holds two, because the skipped goods is part of the
    // count.
    EXPECT_EQ(messages[2], QStringLiteral("Records exported: 3"));

    auto sent = TRecordset::Load(QDir(folder).filePath(QStringLiteral("Goods.Pgl")));
    ASSERT_EQ(sent->RecordCount(), 2);
    // Records are addressed from 0, so 0 is goods 501 and 1 is goods 503.
    sent->MoveTo(0);
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("LocalCode")).toString(), QStringLiteral("501"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("BarCode")).toString(), QStringLiteral("0"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("Discount0")).toString(), QStringLiteral("1250"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("Department")).toString(), QStringLiteral("3"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("Tax")).toString(), QStringLiteral("2"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("Price")).toDouble(), 15.5);
    sent->MoveTo(1);
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("LocalCode")).toString(), QStringLiteral("503"));
    EXPECT_EQ(GetRecordField(*sent, QStringLiteral("BarCode")).toString(), QStringLiteral("4820000000042"));
    // The table of goods known to the station lists the two that were sent, with the price list's
    // subdivision, and not goods 502.
    EXPECT_EQ(value("select list(GOODS_ID || ':' || SUBDIVISION_ID, ',') from (select * from MPOS_GOODS order by "
                    "GOODS_ID)")
                  .toString(),
              QStringLiteral("501:72,503:72"));
}

TEST_F(MobilePos, CardsUpTo3000GrowTheCardSetPast999And1999AndACardThatIsNoNumberSendsNothing)
{
    // A fresh card set takes numbers below 1000 only: the growing is what lets 3000 in.
    {
        // A set built from the field list alone throws on record 3000. After preparation for 3000
        // it holds 5000 records, the same size the exported file must have.
        TRecordset fresh(kPosDiscountCards, TRecordset::FieldsOf(kPosDiscountCards));
        EXPECT_THROW(fresh.MoveTo(3000), UFBException);
        PrepareCardRecordset(fresh, 3000);
        EXPECT_EQ(fresh.RecordCount(), 5000);
    }
    // The UID serves as the card's number and so as its record position. Numbers 7, 999 and 3000
    // cover the small start, the edge of the first thousand and a set that has grown.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, MPOS_GROUP_ID) values (1, 'A', '7', 1)");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, MPOS_GROUP_ID) values (2, 'B', '3000', 4)");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, MPOS_GROUP_ID) values (3, 'C', '999', 15)");
    // A client without a group is not exported: the count stays at 3 and record 12 has an empty
    // group.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (4, 'No group', '12')");
    ASSERT_EQ(press("btExportDiscountCards", 1), QStringList{QStringLiteral("Records exported: 3")});
    auto sent = TRecordset::Load(QDir(folder).filePath(QStringLiteral("Cards.Pdc")));
    EXPECT_EQ(sent->RecordCount(), 5000);
    // The file counts groups from 0 and the office from 1, so 1, 4 and 15 become 0, 3 and 14.
    for (auto [card, group] : {std::pair{7, "0"}, {3000, "3"}, {999, "14"}, {12, ""}}) {
        sent->MoveTo(card);
        EXPECT_EQ(GetRecordField(*sent, QStringLiteral("CardGroup")).toString(), QString::fromLatin1(group)) << card;
    }

    // The file of the first export has to go, or its presence would hide whether the second one
    // wrote anything.
    QFile::remove(QDir(folder).filePath(QStringLiteral("Cards.Pdc")));
    // One UID that is no number stops the whole export. The three valid clients are still there,
    // yet the count is 0 and no file appears.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, UID, MPOS_GROUP_ID) values (5, 'D', 'A12', 2)");
    const QStringList messages = press("btExportDiscountCards", 2);
    ASSERT_EQ(messages.size(), 2);
    // The message ends with the offending UID in quotes, so the user can find the client.
    EXPECT_EQ(messages[0], text("clientuidnotnumber") + QStringLiteral("\"A12\""));
    EXPECT_EQ(messages[1], QStringLiteral("Records exported: 0"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("Cards.Pdc"))));
}

TEST_F(MobilePos, AProtocolBecomesAShiftChequesAReturnBillAndPaymentsAndASecondImportAddsNothing)
{
    // In the short form, type 34 is a goods line, 10 a cash payment and 11 a bank payment. Type 8
    // takes back the payment before it, 9 cancels the open cheque and 33 closes it. The records
    // form three groups of six, three and three, twelve in all.
    protocol(QStringLiteral("P-0001"), QStringLiteral("27.12.2026 22:00:00"), QStringLiteral("27.12.2026 09:00:00"),
             {// a cheque: two portions for 30, an unknown goods at 0, cash 30 and a bank payment taken back
              QStringLiteral("34|501|2|15|30|27.12.2026 10:00:00||0"),
              QStringLiteral("34|777|0|5|0|27.12.2026 10:01:00||0"), QStringLiteral("10|||30|30|||"),
              QStringLiteral("11|||5|5|||"), QStringLiteral("8||||||"), QStringLiteral("33|||||27.12.2026 10:05:00||"),
              // a return: the negative payment comes first
              QStringLiteral("10|||-12|-12|||"), QStringLiteral("34|501|1|12|12|27.12.2026 11:00:00||0"),
              QStringLiteral("33|||||27.12.2026 11:02:00||"),
              // a cheque cancelled before it closes
              QStringLiteral("34|501|1|15|15|27.12.2026 12:00:00||0"), QStringLiteral("9||||||"),
              QStringLiteral("33|||||27.12.2026 12:01:00||")});
    // The highest ids before the import separate the rows it adds from those already in the
    // journals; coalesce covers an empty journal.
    const QVariant cashBefore = value("select coalesce(max(ID), 0) from JOR_CASH_DT");
    const QVariant bankBefore = value("select coalesce(max(ID), 0) from JOR_BANK_DT");
    ASSERT_EQ(press("btImportProtocols", 1), QStringList{text("importfinished")});

    // One shift from the first close to the last, named by the station.
    EXPECT_EQ(value("select count(*) from JOR_SHIFTS where GRP_ID = 91").toInt(), 1);
    // The start is the protocol's creation time, 09:00, and the stop is the close of the return at
    // 11:02. The cancelled cheque, closed at 12:01, does not extend the shift.
    EXPECT_EQ(value("select DT_START || ' ' || DT_STOP || ' ' || SUBDIVISION_ID || ' ' || GRP_ID || ' ' || STARTER_ID "
                    "from JOR_SHIFTS where GRP_ID = 91")
                  .toString(),
              QStringLiteral("2026-12-27 09:00:00.0000 2026-12-27 11:02:00.0000 71 91 81"));
    EXPECT_TRUE(
        value("select DESCR from JOR_SHIFTS where GRP_ID = 91").toString().contains(QStringLiteral("Terrace POS")));

    // The cheque, closed at its close record's time, its lines for the station's subdivision.
    EXPECT_EQ(value("select count(*) from JOR_CHECKS where GRP_ID = 92").toInt(), 1);
    // The shift's id is generated, so the cheque's SHIFTS_ID is subtracted from it; 0 proves that
    // they are the same.
    EXPECT_EQ(
        value("select DOC_STATE || ' ' || DATE_TIME || ' ' || GRP_ID || ' ' || EMPLOYEE_ID || ' ' || "
              "((select S.ID from JOR_SHIFTS S where S.GRP_ID = 91) - SHIFTS_ID) from JOR_CHECKS where GRP_ID = 92")
            .toString(),
        QStringLiteral("1 2026-12-27 10:05:00.0000 92 81 0"));
    // The record of goods 777 has a price of 5 but count and sum 0, and its line is expected with
    // price 0.00. Ordering by goods gives list() a fixed sequence.
    EXPECT_EQ(value("select list(GOODS_ID || ':' || cast(CNT as numeric(18, 1)) || ':' || cast(PRICE as numeric(18, "
                    "2)) || ':' || cast(SUM_ as numeric(18, 2)) || ':' || IS_UPOS || ':' || SUBDIVISION_ID, ' ') "
                    "from (select * from JOR_CHECKS_DT where HD_ID in (select ID from JOR_CHECKS where GRP_ID = 92) "
                    "order by GOODS_ID)")
                  .toString(),
              QStringLiteral("501:2.0:15.00:30.00:1:71 777:0.0:0.00:0.00:1:71"));
    // Goods the office does not know are created during the import, with the station's code as
    // both id and name.
    EXPECT_EQ(value("select NAME from DIC_GOODS where ID = 777").toString(), QStringLiteral("777"));
    // The cash of the cheque and the cash paid back for the return; the bank payment was
    // taken back before the close.
    EXPECT_EQ(value("select list(cast(SUM_ROW as numeric(18, 2)), ' ') from (select * from JOR_CASH_DT where ID > :M "
                    "order by ID)",
                    {cashBefore})
                  .toString(),
              QStringLiteral("30.00 -12.00"));
    EXPECT_EQ(value("select count(*) from JOR_BANK_DT where ID > :M", {bankBefore}).toInt(), 0);
    // Each names its document with its kind: the cheque (0) and the incoming bill (2).
    EXPECT_EQ(value("select list(DOC_TYPE || ':' || DOC_ID, ' ') from (select * from JOR_CASH_DT where ID > :M order "
                    "by ID)",
                    {cashBefore})
                  .toString(),
              QStringLiteral("0:%1 2:%2")
                  .arg(value("select ID from JOR_CHECKS where GRP_ID = 92").toLongLong())
                  .arg(value("select ID from JOR_BILL_IN where GRP_ID = 93").toLongLong()));

    // The return bill, its line negated, and its money paid back.
    EXPECT_EQ(
        value(
            "select IS_RETURN || ' ' || DOC_STATE || ' ' || GRP_ID || ' ' || DESCR from JOR_BILL_IN where GRP_ID = 93")
            .toString(),
        QStringLiteral("1 1 93 ") + text("return"));
    // The record says count 1 and sum 12; on the return bill both are negative.
    EXPECT_EQ(value("select GOODS_ID || ':' || cast(CNT as numeric(18, 1)) || ':' || cast(ROW_SUM as numeric(18, 2)) "
                    "from JOR_BILL_IN_DT where HD_ID = (select ID from JOR_BILL_IN where GRP_ID = 93)")
                  .toString(),
              QStringLiteral("501:-1.0:-12.00"));

    // The copies of the protocol and its twelve records, and the protocol marked imported.
    EXPECT_EQ(value("select count(*) from MPOS_PROTOCOLS").toInt(), 1);
    // All twelve records are copied, those of the cancelled cheque included.
    EXPECT_EQ(value("select count(*) from MPOS_LOG").toInt(), 12);
    auto list = TRecordset::Load(QDir(folder).filePath(QStringLiteral("Protocols.lst")));
    // The import writes the state back into the station's own list, from 2 to 4. This is what
    // keeps the second import from taking the protocol again.
    EXPECT_EQ(GetRecordField(*list, QStringLiteral("State")).toInt(), 4);

    // Puts the five row counts into one text, so a single comparison covers them. RDB$DATABASE is
    // Firebird's table with exactly one row.
    const auto counts = [this] {
        return value("select (select count(*) from JOR_SHIFTS) || ' ' || (select count(*) from JOR_CHECKS) || ' ' || "
                     "(select count(*) from JOR_CHECKS_DT) || ' ' || (select count(*) from JOR_BILL_IN) || ' ' || "
                     "(select count(*) from JOR_CASH) from RDB$DATABASE")
            .toString();
    };
    const QString before = counts();
    // The second run reports success like the first, with nothing left to import.
    EXPECT_EQ(press("btImportProtocols", 1), QStringList{text("importfinished")});
    EXPECT_EQ(counts(), before);
}

// Each kind of payment of a closed cheque reaches its own journal with its own sum:
// cash (record 10), bank (11), card (12); a kind the office does not book (13) leaves
// nothing.
TEST_F(MobilePos, EachPayKindOfAClosedChequeIsBookedInItsOwnJournal)
{
    // The four payments differ, so a sum booked in the wrong journal shows at once. Together they
    // make 11 + 7 + 8.5 + 3.5 = 30, the price of two portions at 15.
    protocol(QStringLiteral("P-0002"), QStringLiteral("28.12.2026 22:00:00"), QStringLiteral("28.12.2026 09:00:00"),
             {QStringLiteral("34|501|2|15|30|28.12.2026 10:00:00||0"), QStringLiteral("10|||11|11|||"),
              QStringLiteral("11|||7|7|||"), QStringLiteral("12|||8.5|8.5|||"), QStringLiteral("13|||3.5|3.5|||"),
              QStringLiteral("33|||||28.12.2026 10:05:00||")});
    ASSERT_EQ(press("btImportProtocols", 1), QStringList{text("importfinished")});
    // This local variable hides the helper function id(), which is why the queries below pass {id}
    // without a call.
    const qint64 id = value("select ID from JOR_CHECKS where GRP_ID = 92").toLongLong();
    ASSERT_GT(id, 0);
    for (const auto& [journal, sum] :
         {std::pair{"JOR_CASH_DT", "11.00"}, std::pair{"JOR_BANK_DT", "7.00"}, std::pair{"JOR_CARD_DT", "8.50"}}) {
        SCOPED_TRACE(journal);
        // All rows of the cheque are joined, so a payment booked twice would read "11.00 11.00"
        // and fail. DOC_TYPE 0 limits the search to cheques.
        EXPECT_EQ(value(QStringLiteral("select list(cast(SUM_ROW as numeric(18, 2)), ' ') from %1 where DOC_TYPE = 0 "
                                       "and DOC_ID = :ID")
                            .arg(QLatin1String(journal))
                            .toUtf8()
                            .constData(),
                        {id})
                      .toString(),
                  QLatin1String(sum));
    }
    EXPECT_EQ(value("select count(*) from JOR_BONUS_DT where DOC_ID = :ID", {id}).toInt(), 0);
}

TEST_F(MobilePos, WithoutOwnShiftsALaterStoppedShiftIsReopenedForTheProtocolAndAMissingSettingStopsTheImport)
{
    // Replaces the "1" from SetUp, so the import has to find an existing shift instead of making
    // one.
    stationOption(kStation, "MPOS_AUTOMATICALY_CREATE_SHIFT", "0");
    // This shift stopped at 20:00 on the day before, and the protocol begins at 09:00 on the 27th.
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START, DT_STOP) values (2601, 71, '2026-12-26 08:00:00', "
         "'2026-12-26 20:00:00')");
    protocol(QStringLiteral("P-0002"), QStringLiteral("27.12.2026 12:00:00"), QStringLiteral("27.12.2026 09:00:00"),
             {QStringLiteral("34|501|1|15|15|27.12.2026 10:00:00||0"), QStringLiteral("10|||15|15|||"),
              QStringLiteral("33|||||27.12.2026 10:01:00||")});
    {
        // Only a shift stopped before the protocol began: none is usable.
        const QStringList messages = press("btImportProtocols", 1);
        ASSERT_EQ(messages.size(), 1);
        // The message gives the protocol's start time, and the next check wants the subdivision's
        // name in it too. Only the beginning is compared, as more text follows.
        EXPECT_TRUE(messages[0].startsWith(text("mposshiftdtnotfind1") + QStringLiteral(" 27.12.2026 09:00:00")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Terrace")));
        // The failed import leaves no cheque. The same protocol is imported below without being
        // written again, so it must also have kept its waiting state.
        EXPECT_EQ(value("select count(*) from JOR_CHECKS where GRP_ID = 92").toInt(), 0);
    }
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START, DT_STOP) values (2701, 71, '2026-12-27 08:00:00', "
         "'2026-12-27 11:00:00')");
    // Shift 2701 runs from 08:00 to 11:00 and so covers the protocol's start at 09:00 and the
    // cheque's close at 10:01.
    ASSERT_EQ(press("btImportProtocols", 1), QStringList{text("importfinished")});
    EXPECT_EQ(value("select SHIFTS_ID from JOR_CHECKS where GRP_ID = 92").toLongLong(), 2701);
    // The stop time must read 11:00 after the import, although the protocol was last changed at
    // 12:00.
    EXPECT_EQ(value("select DT_STOP from JOR_SHIFTS where ID = 2701").toDateTime(),
              QDateTime(QDate(2026, 12, 27), QTime(11, 0)));

    // A station whose workstation has no subdivision is refused before any protocol.
    exec("update SEC_WORKSTATIONS set SUBDIVISION_ID = null where ID = :ID", {id(kStation)});
    // The missing subdivision is the single message, with no text about the import's end after it.
    EXPECT_EQ(press("btImportProtocols", 1), QStringList{text("subdivnotdef")});
}

} // namespace
