// Goods entry on the shop cashier screen: weight labels, a serial scanner on a
// pseudo-terminal, typed barcodes with the count pad and the stock and divisibility
// rules, and the cheque that comes back after a restart.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "test/support/modal.h"
#include "test/support/scanner_pty.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The mask tells what the characters of a label stand for: C is the goods code, W the weight in
// grams. In "2207780016855" positions 1 to 7 give the code 2207780 and positions 8 to 12 give
// "01685", so 1685 grams or 1.685. The text of ten characters has just three weight digits left,
// "016", and so comes to 0.016.
TEST(ShopWeightLabel, TheMaskCutsCodeAndGramsOverTheShorterOfMaskAndText)
{
    struct Case {
        const char* text;
        const char* mask;
        const char* code;
        double count;
    };
    const Case cases[] = {
        {"2207780016855", "CCCCCCCWWWWW", "2207780", 1.685}, // the 13th character lies outside the mask
        {"2207780016855", "cccccccwwwww", "2207780", 1.685}, // the mask is read in upper case
        {"2207780016", "CCCCCCCWWWWW", "2207780", 0.016},    // a text of 10 uses only its 10 positions
        {"22077800A6855", "CCCCCCCWWWWW", "2207780", 1.0},   // weight digits that are no number: 1000 grams
        {"2207780000000", "CCCCCCCWWWWW", "2207780", 0.0},
    };
    for (const Case& c : cases) {
        const auto label = ParseShopWeightBarcode(QString::fromLatin1(c.text), QStringLiteral("^22"),
                                                  QString::fromLatin1(c.mask));
        // The label is dereferenced below, so a missing one has to end the test here.
        ASSERT_TRUE(label.has_value()) << c.text;
        EXPECT_EQ(label->code, QString::fromLatin1(c.code)) << c.text;
        EXPECT_DOUBLE_EQ(label->count, c.count) << c.text << " " << c.mask;
    }
    // The text does not begin with 22, so the pattern turns it down and no label comes back,
    // although the mask would fit its length.
    EXPECT_FALSE(ParseShopWeightBarcode(QStringLiteral("4820000000011"), QStringLiteral("^22"),
                                        QStringLiteral("CCCCCCCWWWWW")));
    EXPECT_FALSE(ParseShopWeightBarcode(QStringLiteral("2207780016855"), QString(), QStringLiteral("CCCCCCCWWWWW")));
}

// Polls the condition while the Qt event loop runs in slices of up to 20 ms, and gives up after 30
// seconds. The screen lives on this same thread, so a plain sleep here would leave its events
// unhandled.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more after the loop, so a condition met in the last slice still counts. It
    // follows that the condition must be repeatable and free of side effects.
    return done();
}

// Leaves the opening of the screen to the tests, so that they can first prepare the stock, the
// options or the scanner they need and then call open().
class ShopEntry : public ShopScreenFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the insert below needs the database and the demo
        // goods 5601 in it.
        ShopScreenFixture::SetUp();
        // A 12-digit code of the demo milk for the scanner.
        exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5690, 5601, '482000000001')");
    }
    // Types a code into the barcode editor and presses Enter, as the cashier does.
    void typeCode(TfSHOP_FRONT& s, const QString& code)
    {
        // The key clicks are delivered at once, and a modal dialog they bring up runs inside the
        // Return click. Its answers must therefore be queued in a ModalScript before this is
        // called.
        s.edBarcode->setFocus();
        QTest::keyClicks(s.edBarcode, code);
        QTest::keyClick(s.edBarcode, Qt::Key_Return);
    }
    // The count pad answered with a typed count.
    static void answerCount(ModalScript& script, const QString& count)
    {
        // This only queues the answer; it runs later, when the pad comes up during typeCode.
        script.then([count](QWidget* w) {
            auto* pad = qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w);
            ASSERT_NE(pad, nullptr);
            pad->edNum->setFocus();
            // The selection makes the typed count replace a number the pad may already show,
            // instead of being joined to it.
            pad->edNum->selectAll();
            QString typed = count;
            // The captured count is constant inside the lambda, so the point is swapped in a copy:
            // "2.5" is typed as "2,5" where the decimal separator is a comma.
            QTest::keyClicks(pad->edNum, typed.replace(u'.', TShopCurrencyEdit::DecimalSeparator()));
            QTest::keyClick(pad->edNum, Qt::Key_Return);
        });
    }
    QString message(const char* key) { return dlg.GetMessage(QString::fromLatin1(key)); }
    // Gives the counts of the cheque's lines in the order of their IDs, as doubles, so that they
    // compare with the double values written in the tests.
    QVariantList lineCounts(qlonglong cheque)
    {
        TResults rows;
        SqlSelectRows(QStringLiteral("select CNT from JOR_CHECKS_DT where HD_ID = :H order by ID"), {id(cheque)}, rows);
        QVariantList out;
        for (const TParams& r : rows)
            out << r.value(0).toDouble();
        return out;
    }
};

// One scan is followed from the port to the database. COM7 in "tarvik.ini" leads to the
// pseudo-terminal, the hardware row makes port 7 a scanner with codes of 12 characters, and the
// barcode added in the set-up leads to goods 5601.
TEST_F(ShopEntry, AScanInTwoPiecesAddsOneLineOnANewNumberedChequeThatARestartBringsBack)
{
    // The milk's price group sells under its own fiscal subdivision (the demo kitchen).
    exec("update DIC_PRICE_LIST_GRP set FISCAL_SUBDIVISION_ID = 5101 where ID = 5601");
    QTemporaryDir work;
    const QString old = QDir::currentPath();
    // The COM names come from the "tarvik.ini" of the working folder, so the folder is changed
    // before that file is written and the screen opened. The fixture's own "tarvik.ini" with the
    // connection lies in the database folder and stays as it is.
    QDir::setCurrent(work.path());
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        QFile f(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[ComPorts]\nCOM7=" + pty.slave + "\n").toUtf8());
    }
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, COM_PORT_SPEED, "
         "SCAN_CODE_LENGTH) values (5690, 5600, 1, 0, 5, 7, 8, 12)");
    // The demo shop numbers its cheques with a counter and prefix of its own.
    const qlonglong numberBefore =
        count("select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = 5600");
    const QString prefix =
        value("select PREFIX from SYS_NUMBERS where JOURNAL_NAME = 'JOR_CHECKS' and WS_ID = 5600").toString();

    TfSHOP_FRONT& s = open();
    ASSERT_EQ(s.BComList.size(), 1u);
    ASSERT_TRUE(s.BComList[0]->isOpen());
    // -1 means that there is no current cheque: opening the screen alone does not create one.
    EXPECT_EQ(s.FCurrentCheck_ID, -1);
    pty.write("48200000");
    // Waiting here keeps the two writes from arriving as one piece. The 8 characters are short of
    // the 12 set for the scanner, so they stay buffered in sUID.
    ASSERT_TRUE(waitFor([&] { return s.sUID.size() == 8; }));
    EXPECT_EQ(count("select count(*) from JOR_CHECKS where EMPLOYEE_ID = 2"), 0) << "nothing before the whole code";
    pty.write("0001\r\n");
    // The last 4 digits make 8 + 4 = 12 and complete the code. The cheque appears while the events
    // are handled, so it too has to be waited for.
    ASSERT_TRUE(waitFor([&] { return s.FCurrentCheck_ID > 0; }));
    EXPECT_TRUE(s.sUID.isEmpty());
    // Kept by value, because the next open() destroys this screen and s must not be used after
    // that.
    const qlonglong cheque = s.FCurrentCheck_ID;

    TParams head;
    SqlSelectRow(QStringLiteral("select NUM, GRP_ID, DOC_STATE, SHIFTS_ID, EMPLOYEE_ID, SUBDIVISION_ID from JOR_CHECKS "
                                "where ID = :ID"),
                 {id(cheque)}, head);
    EXPECT_EQ(head.value(0).toString(), prefix + QString::number(numberBefore + 1)) << "numbered by the journal's counter";
    EXPECT_EQ(head.value(1).toLongLong(), 5600);
    EXPECT_EQ(head.value(2).toInt(), 0);
    EXPECT_EQ(head.value(3).toLongLong(), 5600) << "the open shift of the workstation's subdivision";
    EXPECT_EQ(head.value(4).toLongLong(), 2);
    EXPECT_EQ(head.value(5).toLongLong(), 5600);
    TParams line;
    SqlSelectRow(QStringLiteral("select GOODS_ID, CNT, SUBDIVISION_ID, PRICE, PRICE_GROUP_ID from JOR_CHECKS_DT where "
                                "HD_ID = :ID"),
                 {id(cheque)}, line);
    EXPECT_EQ(line.value(0).toLongLong(), 5601);
    EXPECT_DOUBLE_EQ(line.value(1).toDouble(), 1.0);
    // The line takes 5101 from its price group, while the head of the cheque keeps the shop's own
    // 5600.
    EXPECT_EQ(line.value(2).toLongLong(), 5101) << "the fiscal subdivision of the price group";
    EXPECT_DOUBLE_EQ(line.value(3).toDouble(), 38.9);
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT where HD_ID = :ID", {id(cheque)}), 1);
    EXPECT_EQ(value("select SHOP_LAST_CHECK_ID from DIC_EMPLOYEE where ID = 2").toLongLong(), cheque);
    EXPECT_EQ(s.frSHOP->RecordCount(), 1);
    EXPECT_EQ(s.lCheckPositionCountValue_NTR->text(), QStringLiteral("1"));
    EXPECT_EQ(s.lSUM_NTR->text(), ShopSumText(38.9));
    // save() returns false when the picture cannot be written, so the folder TARVIK_SHOT_DIR has
    // to exist.
    EXPECT_TRUE(s.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_front_scanned.png")));

    // A restart brings the open cheque back with its line; a posted one stays away.
    TfSHOP_FRONT& again = open();
    EXPECT_EQ(again.FCurrentCheck_ID, cheque);
    EXPECT_EQ(again.FCurrentCheck_NUM, head.value(0).toString());
    EXPECT_EQ(again.frSHOP->RecordCount(), 1);
    EXPECT_EQ(again.lCheckPositionCountValue_NTR->text(), QStringLiteral("1"));
    // Only the state is changed and the employee's SHOP_LAST_CHECK_ID is not touched, so the third
    // screen has to leave the cheque out because of its state.
    exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(cheque)});
    TfSHOP_FRONT& third = open();
    EXPECT_EQ(third.FCurrentCheck_ID, -1);
    EXPECT_EQ(third.frSHOP->RecordCount(), 0);
    EXPECT_EQ(third.lCheckPositionCountValue_NTR->text(), QStringLiteral("0"));
    // The screen goes while the pseudo-terminal and the working folder still exist; left to
    // TearDown, it would outlive both locals.
    screen.reset();
    QDir::setCurrent(old);
}

// The stock is 3 and the first entry takes 2, so 1 is left for the second. Typing 5 then gives a
// line of 1 and a message while the check is on, and a line of 5 without one when a rule switches
// it off. Typing 2.5 adds no line, as the bread is not divisible.
TEST_F(ShopEntry, TheStockAndDivisibilityRulesDecideTheCountOfATypedGoods)
{
    // The bread: stock 3, sold whole only; the count pad asks every count.
    exec("update REG_GOODS_BALANCE set GOOD_CNT = 3 where GOODS_ID = 5602 and SUBDIVISION_ID = 5600");
    wsOption("FRONT_ASK_CNT", "1");
    // setup and message may be null: then no SQL is run, and no message is expected or answered.
    struct Case {
        const char* name;
        const char* setup;  // SQL run before the screen opens, when given
        const char* typed;  // the second count (2 are in the cheque already)
        const char* message;
        QVariantList counts;
    };
    const Case cases[] = {
        {"more than the stock gives the rest", nullptr, "5", "goodsisnotacc", {2.0, 1.0}},
        {"exactly the rest is taken", nullptr, "1", nullptr, {2.0, 1.0}},
        {"a central database checks no stock", "update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 2", "5", nullptr,
         {2.0, 5.0}},
        {"a subdivision that may go below zero", "insert into CFG_SUBDIV_MINUS_ALLOW values (5600)", "5", nullptr,
         {2.0, 5.0}},
        {"the shop's option switches the check off", "update SEC_WS_OPTIONS set PARAM_VALUE = '1' where WS_ID = 5600 "
                                                     "and PARAM_NAME = 'SHOP_CHECK_GOODS_PAY'",
         "5", nullptr, {2.0, 5.0}},
        {"a part of a goods sold whole", nullptr, "2.5", "goodsisnotdiv", {2.0}},
    };
    wsOption("SHOP_CHECK_GOODS_PAY", "0");
    for (const Case& c : cases) {
        exec("update CFG_GLOBAL_OPTIONS set IS_CENTRAL_DB = 0");
        exec("delete from CFG_SUBDIV_MINUS_ALLOW");
        // Besides resetting the option, this makes sure its row exists; the case that switches the
        // check off uses a plain update, which would change nothing without the row.
        wsOption("SHOP_CHECK_GOODS_PAY", "0");
        if (c.setup)
            exec(c.setup);
        // The setup SQL writes straight to the tables, after wsOption has loaded the options, so
        // they are loaded again before the screen opens.
        reloadOptions();
        TfSHOP_FRONT& s = open();
        ModalScript script;
        answerCount(script, QStringLiteral("2"));
        typeCode(s, QStringLiteral("4820000000028"));
        ASSERT_TRUE(script.done()) << c.name;
        ASSERT_GT(s.FCurrentCheck_ID, 0) << c.name;
        // Steps are queued in the order the dialogs come up, first the pad and then the message
        // its count leads to.
        answerCount(script, QString::fromLatin1(c.typed));
        if (c.message)
            script.okMessage();
        typeCode(s, QStringLiteral("4820000000028"));
        ASSERT_TRUE(script.done()) << c.name;
        EXPECT_EQ(script.messages, c.message ? QStringList{message(c.message)} : QStringList{}) << c.name;
        EXPECT_EQ(lineCounts(s.FCurrentCheck_ID), c.counts) << c.name;
        // The rows are fetched to the end first, so that RecordCount is compared for the whole
        // cheque.
        s.frSHOP->qr()->fetchAll();
        EXPECT_EQ(s.frSHOP->RecordCount(), c.counts.size()) << c.name;
        EXPECT_TRUE(s.edBarcode->text().isEmpty()) << c.name;
        // The next case starts on a cheque of its own.
        exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(s.FCurrentCheck_ID)});
    }
}

// The first label reads 01685 grams and takes 1.685 of the 3 in stock. The second reads 05000, or
// 5 kg, but 3 - 1.685 = 1.315 is left, so its line gets 1.315. With the count pad off, the cut is
// made silently.
TEST_F(ShopEntry, AWeightLabelWithoutTheCountPadIsCutToTheStockWithoutAMessage)
{
    wsOption("WEIGTH_BARCODE", "^22[0-9]{11}$");
    wsOption("WEIGTH_BARCODE_MASK", "CCCCCCCWWWWW");
    wsOption("FRONT_ASK_CNT", "0");
    exec("update REG_GOODS_BALANCE set GOOD_CNT = 3 where GOODS_ID = 5603 and SUBDIVISION_ID = 5600");
    TfSHOP_FRONT& s = open();
    ModalScript script;
    typeCode(s, QStringLiteral("2207780016855")); // 1.685 kg of cheese
    typeCode(s, QStringLiteral("2207780050000")); // 5 kg more than the 1.315 left
    EXPECT_TRUE(script.messages.isEmpty());
    EXPECT_EQ(lineCounts(s.FCurrentCheck_ID), (QVariantList{1.685, 1.315}));
}

TEST_F(ShopEntry, AnUnknownTextWarnsWithItselfAndLeavesTheEditorEmpty)
{
    TfSHOP_FRONT& s = open();
    ModalScript script;
    // Starts as true, so the check below also fails when no dialog comes up at all.
    bool enterClosed = true;
    script.then([&](QWidget* w) {
        auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
        script.messages << (label ? label->text() : QStringLiteral("?"));
        // A search by name keeps its warning up on Enter: the cashier reads it and taps OK.
        QTest::keyClick(w, Qt::Key_Return);
        // Read between the Enter and the click on OK, since after the click the dialog would be
        // gone in either case.
        enterClosed = !w->isVisible();
        if (auto* ok = w->findChild<QPushButton*>())
            ok->click();
    });
    typeCode(s, QStringLiteral("999999"));
    EXPECT_FALSE(enterClosed);
    ASSERT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_TRUE(script.messages[0].contains(QStringLiteral("\"999999\""))) << script.messages[0].toStdString();
    EXPECT_TRUE(s.edBarcode->text().isEmpty());
    EXPECT_EQ(s.FCurrentCheck_ID, -1) << "no cheque without goods";
}

// A text two goods' names hold asks which: the choice shows their prices as money, its
// buttons side by side, and the chosen one is sold.
TEST_F(ShopEntry, ATextTwoNamesHoldOffersBothAtTheirPricesAndSellsTheChosenOne)
{
    TfSHOP_FRONT& s = open();
    ModalScript script;
    QStringList prices;
    // Starts with the failing value, so a choice that never appears cannot pass.
    bool overlap = true;
    script.then([&](QWidget* w) {
        auto* choice = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
        ASSERT_NE(choice, nullptr) << w->metaObject()->className();
        TUDBGrid* g = choice->dbgSelect;
        int price = -1;
        // The price column is looked up by its field name, so the test does not depend on the
        // order of the columns.
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (g->fieldNameOfColumn(c) == QLatin1String("PRICE"))
                price = c;
        ASSERT_GE(price, 0);
        for (int r = 0; r < g->model()->rowCount(); ++r)
            prices << g->model()->index(r, price).data().toString();
        // right() is the last pixel inside a button, so two buttons that just touch, say with
        // right 79 and left 80, do not overlap.
        overlap = choice->btKeyboard->geometry().right() >= choice->btOK->geometry().left();
        // One step down from the first row picks the second goods, the one at 45.00; that is why
        // 5604 is expected in the cheque.
        QTest::keyClick(g, Qt::Key_Down);
        choice->btOK->click();
    });
    typeCode(s, QStringLiteral("0,"));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(prices, (QStringList{QStringLiteral("38.90"), QStringLiteral("45.00")}));
    EXPECT_FALSE(overlap);
    ASSERT_GT(s.FCurrentCheck_ID, 0);
    // count() merely turns the selected value into a number, so here it gives the goods ID and not
    // a number of rows.
    EXPECT_EQ(count("select GOODS_ID from JOR_CHECKS_DT where HD_ID = :H", {id(s.FCurrentCheck_ID)}), 5604);
}

} // namespace
