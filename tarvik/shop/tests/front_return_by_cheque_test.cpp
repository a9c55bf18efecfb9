// The demo hall's waiter takes back one line of a cheque sold earlier: the order screen's
// own button opens the senior cashier's return window, the cheque is found by its number,
// one line is marked and the return is booked with its cash going out; database built
// from db/, windows offscreen.
#include "common/fbexception/fbexception.h"
#include "tarvik/app/tests/ui_script.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/tests/demo_hall_fixture.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/uSHOP_FRONT.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/shop/uShopComboPay.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;
using front_values::id;

namespace {

// Runs the return on the demo hall's database. Rights are loaded from that database through a
// small ini file, and the helpers press keys as a user would and read the cash booked for a
// cheque.
class FrontReturnByCheque : public DemoHallFixture {
protected:
    // Can be called again: WriteOnly truncates the ini, and Init then reads the rights as they
    // stand in the database at that moment. The test relies on this after it changes a privilege.
    void LoadStartUp() override
    {
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("rights.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closed before Init so that the buffered text is on disk when the file is read by its
        // path.
        f.close();
        FireData().Init(ini);
    }
    // The window pointer is cleared before the base class tears down, so no pointer from this test
    // is left in frontWindows() for later code to use.
    void TearDown() override
    {
        frontWindows().returnByCheque = nullptr;
        DemoHallFixture::TearDown();
    }
    // Sends the key to the focused widget, as a keyboard does, and to the window itself if nothing
    // has focus. The wait for activation comes first because focusWidget() depends on the active
    // window. A failed ASSERT here leaves just this helper, and the caller goes on.
    static void press(QWidget& w, Qt::Key key)
    {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, key);
    }
    // Gives each cash row booked for the cheque as "state:sum", largest sum first. A sale of 210
    // followed by a refund of 85 reads "1:210.00", "1:-85.00", so the order is fixed whatever the
    // row ids are.
    QStringList cashOf(std::int64_t cheque)
    {
        TResults rows;
        SqlSelectRows(QStringLiteral("select H.DOC_STATE, D.SUM_ROW from JOR_CASH H join JOR_CASH_DT D on D.HD_ID = H.ID "
                                     "where D.DOC_TYPE = 0 and D.DOC_ID = :C order by D.SUM_ROW desc"),
                      {id(cheque)}, rows);
        QStringList out;
        for (const TParams& r : rows)
            out << QStringLiteral("%1:%2").arg(r.value(0).toInt()).arg(r.value(1).toDouble(), 0, 'f', 2);
        return out;
    }
};

TEST_F(FrontReturnByCheque, TheDemoWaiterReturnsOneLineOfAClosedChequeFoundByItsNumber)
{
    // The owner gives the hall's waiters the shop's return right; the program reads the
    // rights at its start.
    SqlExecValue(QStringLiteral("update or insert into SEC_SHOP_PRIVILEGES (GROUP_ID, CAN_RETURN_CHECK) values (2, 1) "
                                "matching (GROUP_ID)"));
    LoadStartUp();
    // The session as the waiter's login records it.
    SqlExecValue(QStringLiteral("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, :U, "
                                ":WS) matching (ID)"),
                 {id(kDemoWaiterUser), id(kDemoWs)});
    // Sold and paid in cash earlier today on the demo hall: 2 x 85 and 1 x 40.
    SqlExecValue(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, DOC_STATE, EMPLOYEE_ID, SUBDIVISION_ID, "
                                "PRINT_CNT, PRINT_TIME) values (9001, 'H-17', current_timestamp, 1, :E, :S, 1, "
                                "current_timestamp)"),
                 {id(kDemoWaiter), id(FrontSubdivisionID())});
    SqlExecValue(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, "
                                "DISCOUNT_SUM, SUBDIVISION_ID) values (90011, 9001, 5101, 2, 85, 85, 170, 170, 0, :S)"),
                 {id(FrontSubdivisionID())});
    SqlExecValue(QStringLiteral("insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, "
                                "DISCOUNT_SUM, SUBDIVISION_ID) values (90012, 9001, 5102, 1, 40, 40, 40, 40, 0, :S)"),
                 {id(FrontSubdivisionID())});
    // The cash matches the lines above: 170 + 40 = 210. The detail row's DOC_TYPE 0 and DOC_ID
    // 9001 tie it to the cheque, and cashOf filters on both.
    SqlExecValue(QStringLiteral("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, DOC_SUM) values (9001, 1, 0, 210)"));
    SqlExecValue(QStringLiteral("insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (9001, 9001, 0, "
                                "9001, 210)"));

    InstallShopScreen();
    screen = std::make_unique<TfFRONT>();
    screen->show();
    QApplication::processEvents();
    // Looked up by object name, so renaming the button fails the test at the next line.
    auto* button = screen->findChild<QPushButton*>(QStringLiteral("bbacReturnByCheck"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());

    // Set near the end of the script. A failed ASSERT inside a lambda returns from that lambda
    // alone, so this flag tells the test whether the steps were carried through.
    bool ran = false;
    int returnDocuments = 0;
    UiScript outer;
    outer.onModal<TfSHOP_MAJOR_CASHIER>([&](TfSHOP_MAJOR_CASHIER* w) {
        // Put off to the next turn of the event loop, so the handler returns first and the steps
        // run in the window's own loop, where further modals can open. With w as context the call
        // is dropped if the window is gone.
        QTimer::singleShot(0, w, [&, w] {
            w->edSearch->setFocus();
            QTest::keyClicks(w->edSearch, QStringLiteral("H-17"));
            QTest::keyClick(w->edSearch, Qt::Key_Return);
            ASSERT_EQ(w->FCurrentCheck_ID, 9001) << "the cheque is found by its number";
            // Makes the line of 2 x 85 the current one; F2 below acts on it.
            ASSERT_TRUE(w->frCHECKS_DT->qr()->locate(QStringLiteral("DT_ID"), {id(90011)}));
            UiScript count;
            // The script is set up before F2 because the pad opens while that key is being
            // handled, and press() does not return until it closes.
            count.onModal<TfSHOP_TYPICAL_NUM_PAD>([](TfSHOP_TYPICAL_NUM_PAD* pad) {
                pad->edNum->setFocus();
                // Selecting all makes the typed 1 replace the proposed count instead of being
                // added to its digits.
                pad->edNum->selectAll();
                QTest::keyClicks(pad->edNum, QStringLiteral("1"));
                QTest::keyClick(pad->edNum, Qt::Key_Return);
            });
            press(*w, Qt::Key_F2);
            EXPECT_TRUE(count.done());
            // One piece of the two at 85, not the whole line of 170.
            EXPECT_EQ(w->lRetSummVal_NTR->text(), QStringLiteral("85.00"));
            // The return document goes to the default printer; here it is only counted.
            w->printReturnDocument = [&](std::int64_t) {
                ++returnDocuments;
                return true;
            };
            UiScript pay;
            // Two steps in the order the windows appear: Return accepts the payment, then Return
            // answers the confirmation. Both must be waiting before F8 is pressed.
            pay.onModal<TfShopComboPay>([](TfShopComboPay* f) { QTest::keyClick(f, Qt::Key_Return); });
            pay.onModal<QDialog>([](QDialog* confirm) { QTest::keyClick(confirm, Qt::Key_Return); });
            press(*w, Qt::Key_F8);
            EXPECT_TRUE(pay.done());
            ran = true;
            // Closes the return window, which lets the wait below see that no modal is left.
            w->acClose->trigger();
        });
    });
    button->click();
    // The event loop is kept running until the script is done and the last modal has closed, since
    // both happen in queued calls.
    ASSERT_TRUE(QTest::qWaitFor([&] { return outer.done() && !QApplication::activeModalWidget(); }, 20000))
        << "waited for the return window's script to end with no window open";
    EXPECT_TRUE(ran);
    EXPECT_EQ(returnDocuments, 1);
    // The sale's cash row stays untouched, and the refund is a row of its own with a negative sum.
    EXPECT_EQ(cashOf(9001), QStringList({"1:210.00", "1:-85.00"})) << "one of the two goes back in cash";
    EXPECT_DOUBLE_EQ(SqlExecValue(QStringLiteral("select sum(CNT) from JOR_CHECKS_DT_RETURN")).toDouble(), 1.0);
}

}  // namespace
