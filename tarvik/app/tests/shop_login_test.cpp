// The demo shop as a new user meets it: the settings file chooses the shop workstation of
// this computer, the cashier logs in, types a demo barcode and sees its line; sells and
// takes goods back by the cheque just sold.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"
#include "test/emulators/fp81/fp81_emulator.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Starts the program as a cashier would on the shop's workstation. The tests queue steps in a
// UiScript, run the program with runAs, and check the values the steps collected after it has
// ended.
class ShopLogin : public ProgramFixture {
protected:
    // This computer with the code appendix 1 is the demo shop; more settings may follow.
    void atTheDemoShop(const QByteArray& moreSettings = {})
    {
        // The row's hardware id has to agree with the appendix written to the settings file below:
        // both use 1, and that is how the program finds workstation 5600 for this computer.
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 5600"), {machineIdentifier(1)});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        // Appending keeps the settings already in the file. moreSettings lands after the
        // [hardware] section, so it has to open a section of its own. The file is flushed when f
        // goes out of scope, before the program starts.
        f.write("[hardware]\ncode_appendix=1\n" + moreSettings);
    }
};

TEST_F(ShopLogin, TheCashierOfTheDemoShopTypesABarcodeAndSeesItsLine)
{
    atTheDemoShop();
    // Minus one tells a step that did not run from a cheque without lines.
    int lines = -1;
    QString goods, sum, employee, sumCaption, cashCaption;
    bool askedAgain = false;
    UiScript script;
    // The step runs inside the screen's modal loop, and the widgets do not outlive the run, so
    // their texts are copied into locals here.
    script.onModal<TfSHOP_FRONT>([&](TfSHOP_FRONT* s) {
        employee = s->lEmployeeName_NTR->text();
        sumCaption = s->findChild<QLabel*>(QStringLiteral("lSum"))->text();
        cashCaption = s->rgPAY_TYPE->button(0)->text();
        s->edBarcode->setFocus();
        QTest::keyClicks(s->edBarcode, QStringLiteral("4820000000011"));
        QTest::keyClick(s->edBarcode, Qt::Key_Return);
        lines = s->frSHOP->RecordCount();
        // Without a line there is no record to read; goods then stays empty and the check after
        // the run fails.
        if (lines > 0)
            goods = s->frSHOP->qr()->value(QStringLiteral("GOODS_NAME")).toString();
        sum = s->lSUM_NTR->text();
        EXPECT_TRUE(s->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_front_demo.png")));
        // Esc leaves the screen: the session ends and the login comes back.
        s->reject();
    });
    // Rejecting the login that returns after the session lets runAs come to its end.
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        askedAgain = true;
        d->reject();
    });
    runAs(QStringLiteral("cashier"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(employee, QStringLiteral("Касир Петренко"));
    EXPECT_EQ(sumCaption, QStringLiteral("Сума")) << "the captions come from the language store";
    EXPECT_EQ(cashCaption, QStringLiteral("Готівка"));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(goods, QStringLiteral("Молоко 2,5% 0,9 л"));
    EXPECT_EQ(sum, QStringLiteral("38.90"));
    EXPECT_TRUE(askedAgain);
    // Leaving the screen does not close the cheque: it stays in state 0 with its one line. The
    // sale in the next test ends in state 1.
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT D join JOR_CHECKS C on C.ID = D.HD_ID where "
                                 "C.EMPLOYEE_ID = 2 and C.DOC_STATE = 0"))
                  .value(0)
                  .toInt(),
              1);
}

// The whole sale: two goods scanned, F11, the cash handed over; the receipt is printed
// on the shop's fiscal device and the cheque is closed with its cash posted.
TEST_F(ShopLogin, TheCashierSellsTwoGoodsForCashAndTheReceiptReachesTheFiscalDevice)
{
    // Declared before the script and the run, so the device is there for as long as the program
    // talks to it.
    Fp81Emulator fp;
    // The till holds money for the change.
    fp.setCashInDrawer(100000);
    // The settings map COM7 to the emulator's device path; the fiscal device added next refers to
    // it by COM_NUM 7.
    atTheDemoShop("[ComPorts]\nCOM7=" + QByteArray::fromStdString(fp.devicePath()) + "\n");
    sql(QStringLiteral("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (61, 'FP', 8, 7, 0)"));
    // These rows lead from goods to device: price list group 5601 belongs to centre 501, and
    // workstation 5600 with centre 501 prints on device 61. If one link is missing, the receipt
    // does not reach the emulator.
    sql(QStringLiteral("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = 501, FISCAL_GROUP = 1 where ID = 5601"));
    sql(QStringLiteral("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID) values "
                       "(next value for GEN_CFG_WS_CR_RESP_MERCH, 5600, 501, 61)"));
    for (const char* option : {"F_USE_DEFAULT", "FP_DONT_PRINT_FISCAL_POSITION"})
        sql(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (5600, :N, '1')"),
            {QString::fromLatin1(option)});
    qlonglong cheque = 0;
    QString chequeNum, sum, change;
    bool fiscalBox = false;
    UiScript script;
    // Set by the first step and used by the later ones. The windows that follow open above the
    // cashier screen, so it is still alive when they run.
    TfSHOP_FRONT* screen = nullptr;
    script.onModal<TfSHOP_FRONT>([&](TfSHOP_FRONT* s) {
        screen = s;
        for (const char* code : {"4820000000011", "4820000000028"}) {
            s->edBarcode->setFocus();
            QTest::keyClicks(s->edBarcode, QString::fromLatin1(code));
            QTest::keyClick(s->edBarcode, Qt::Key_Return);
        }
        // Id and number are taken now, since the screen goes back to -1 once the cheque is paid,
        // and both the return and the database checks need them.
        cheque = s->FCurrentCheck_ID;
        chequeNum = s->FCurrentCheck_NUM;
        sum = s->lSUM_NTR->text();
        fiscalBox = s->chbISFiscal->isChecked();
        // The payment opens its pad: F11 is pressed once this step is over.
        QTimer::singleShot(0, s, [s] { QTest::keyClick(s, Qt::Key_F11); });
    });
    script.onModal<TfSHOP_TYPICAL_NUM_PAD>([&](TfSHOP_TYPICAL_NUM_PAD* pad) {
        pad->edNum->setFocus();
        // The typed 100 replaces whatever the pad proposed. With 66.40 to pay it leaves 33.60 as
        // change.
        pad->edNum->selectAll();
        QTest::keyClicks(pad->edNum, QStringLiteral("100"));
        QTest::keyClick(pad->edNum, Qt::Key_Return);
    });
    // A step that returns false is not due yet and is tried again. This one waits until the cheque
    // is finished and the cashier screen is the active modal window once more.
    script.then([&] {
        if (!screen || screen->FCurrentCheck_ID != -1 || QApplication::activeModalWidget() != screen)
            return false;
        if (screen->FRestShow)
            change = screen->FRestShow->lRest_NTR->text();
        EXPECT_TRUE(screen->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_front_paid.png")));
        // The customer brings the first goods back: the senior window, opened with Ctrl+Q.
        // The cashier turns from the change window back to the screen first.
        QTimer::singleShot(0, screen, [s = screen] {
            // A key sent while another window is active may miss the screen's shortcut, hence the
            // wait for activation.
            s->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(s));
            QTest::keyClick(s, Qt::Key_Q, Qt::ControlModifier);
        });
        // Ctrl+Q opens a modal window that blocks its caller. Sent from a timer it lets this step
        // end first, so the step for the senior window can get its turn.
        return true;
    });
    TfSHOP_MAJOR_CASHIER* senior = nullptr;
    QString returnSum, proposedCash, returnCaption;
    script.onModal<TfSHOP_MAJOR_CASHIER>([&](TfSHOP_MAJOR_CASHIER* w) {
        senior = w;
        if (auto* b = w->findChild<QPushButton*>(QStringLiteral("btReturn")))
            returnCaption = b->text();
        // F8 opens further modal windows that the following steps answer, so the work is again
        // left to a timer.
        QTimer::singleShot(0, w, [&, w] {
            w->edSearch->setFocus();
            QTest::keyClicks(w->edSearch, chequeNum);
            QTest::keyClick(w->edSearch, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_F2);
            // F2 has taken one line into the return, the milk for 38.90, out of a cheque of 66.40.
            // The sum is read before F8 carries the return out.
            returnSum = w->lRetSummVal_NTR->text();
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_F8);
        });
    });
    // Return accepts the quantity the pad proposes.
    script.onModal<TfSHOP_TYPICAL_NUM_PAD>([&](TfSHOP_TYPICAL_NUM_PAD* pad) { QTest::keyClick(pad->edNum, Qt::Key_Return); });
    script.onModal<TfShopComboPay>([&](TfShopComboPay* f) {
        proposedCash = f->edCashSum->text();
        QTest::keyClick(f, Qt::Key_Return);
    });
    script.then([&] {
        QWidget* box = QApplication::activeModalWidget();
        // The confirmation is recognised by its label named "Message"; until it is up, the step
        // keeps waiting.
        if (!box || !box->findChild<QLabel*>(QStringLiteral("Message")))
            return false;
        QTest::keyClick(box, Qt::Key_Return); // "returnconf": yes
        return true;
    });
    script.then([&] {
        // The same sign as after the sale: the senior window is on top again and its cheque id is
        // back to -1, so the return has been completed.
        if (!senior || QApplication::activeModalWidget() != senior || senior->FCurrentCheck_ID != -1)
            return false;
        EXPECT_TRUE(senior->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/shop_senior_returned.png")));
        // Back to the cashier screen, and out.
        QTimer::singleShot(0, senior, [w = senior] {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
            QTest::keyClick(w, Qt::Key_Q, Qt::ControlModifier);
        });
        return true;
    });
    script.then([&] {
        // The cashier screen may be left once the senior window above it has closed.
        if (QApplication::activeModalWidget() != screen)
            return false;
        screen->reject();
        return true;
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) { d->reject(); });
    runAs(QStringLiteral("cashier"));
    EXPECT_EQ(returnCaption, QStringLiteral("Повернення (F8)")) << "the window speaks the cashier's language";
    EXPECT_TRUE(script.done());
    EXPECT_EQ(sum, QStringLiteral("66.40"));
    EXPECT_TRUE(fiscalBox);
    // An ASSERT, because front and back below would read an empty container.
    ASSERT_EQ(fp.closedReceipts().size(), 2u) << "the sale and the return";
    // The device counts in kopecks, so 66.40 becomes 6640.
    EXPECT_EQ(fp.closedReceipts().front().totalKopecks, 6640);
    EXPECT_EQ(fp.closedReceipts().front().lines.size(), 2u);
    EXPECT_EQ(change, QStringLiteral("33.60"));
    const QVariantList row = sql(QStringLiteral("select DOC_STATE, PRINT_CNT, CASH_SUM, CHANGE_SUM from JOR_CHECKS where "
                                                "ID = :ID"),
                                 {cheque});
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), 1);
    // The cheque keeps the 100 handed over and the 33.60 given back; their difference, 66.40, is
    // what the cash journal must show.
    EXPECT_DOUBLE_EQ(row.value(2).toDouble(), 100.0);
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 33.6);
    // The return is posted against the same cheque as a negative row. Without the condition on
    // SUM_ROW the sum would be 66.40 - 38.90 = 27.50.
    EXPECT_DOUBLE_EQ(sql(QStringLiteral("select sum(D.SUM_ROW) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID "
                                        "where D.DOC_ID = :ID and H.DOC_STATE = 1 and D.SUM_ROW > 0"),
                         {cheque})
                         .value(0)
                         .toDouble(),
                     66.4);

    // The return of the first line by that cheque: a fiscal return receipt, the cash paid
    // back from the shop's cash folder, the goods on a return bill of its folder.
    EXPECT_EQ(returnSum, QStringLiteral("38.90"));
    // The payment window shows the separator of TShopCurrencyEdit, so the expected text is put
    // together with it instead of a fixed dot.
    EXPECT_EQ(proposedCash, QStringLiteral("38") + TShopCurrencyEdit::DecimalSeparator() + QStringLiteral("90"));
    EXPECT_EQ(fp.closedReceipts().back().kind, 1);
    EXPECT_EQ(fp.closedReceipts().back().totalKopecks, 3890);
    const QVariantList back = sql(QStringLiteral("select H.GRP_ID, D.SUM_ROW from JOR_CASH_DT D join JOR_CASH H on H.ID = "
                                                 "D.HD_ID where D.DOC_ID = :ID and D.SUM_ROW < 0 and H.DOC_STATE = 1"),
                                  {cheque});
    EXPECT_EQ(back.value(0).toLongLong(), 5600);
    EXPECT_DOUBLE_EQ(back.value(1).toDouble(), -38.9);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_BILL_IN where GRP_ID = 5600 and IS_RETURN = 1 and DOC_STATE = 1"))
                  .value(0)
                  .toInt(),
              1);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS where DESCR starting with 'return of'")).value(0).toInt(),
              0);
}

} // namespace
