// The open cheque of the shop cashier screen as a whole and its lines: hold and restore
// across a restart, the pay type and its rounding, the count edit, deletion, automatic
// weighing on an emulated scale and the free return.
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/devices/scales/scale_servers.h"
#include "tarvik/devices/scales/scales.h"
#include "tarvik/devices/scales/serial_scale_servers.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/UEdit.h"
#include "tarvik/shop/shop_currency_edit.h"
#include "tarvik/shop/tests/shop_front_fixture.h"
#include "tarvik/shop/uSHOP_TYPICAL_NUM_PAD.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/controls/UDBGrid.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/emulators/serial_device/scale_devices.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Drives the shop screen with key strokes and clicks, then checks the result both in the screen's
// own fields and in the database rows behind it. ShopCheque's helpers type codes, press shortcuts
// and queue dialog answers; an answer is queued in a ModalScript before the key that opens the
// dialog, because the tests check it as done right after that key. Screen, session and program
// rights are shared state: each change of a privilege row is followed by FireData().Init before
// the right is used. waitFor serves results that arrive through the event loop, such as a scale's
// weight.
bool waitFor(const std::function<bool()>& done, int ms = 30000)
{
    QElapsedTimer t;
    t.start();
    // Each pass handles events for up to 20 ms, so timers and posted calls of the screen keep
    // running while the test waits.
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so a result that arrives in the last pass before the limit
    // still counts.
    return done();
}

class ShopCheque : public ShopScreenFixture {
protected:
    // Return ends the code. The callers read FCurrentCheck_ID straight afterwards, so they rely on
    // the line being added within that key press.
    void typeCode(TfSHOP_FRONT& s, const QString& code)
    {
        s.edBarcode->setFocus();
        QTest::keyClicks(s.edBarcode, code);
        QTest::keyClick(s.edBarcode, Qt::Key_Return);
    }
    // Sends one shortcut the way a keyboard would: to the widget that has the focus in the active
    // window. Only the first key combination of the sequence is used.
    static void press(TfSHOP_FRONT& s, QKeySequence key)
    {
        s.activateWindow();
        // Without an active window there is no focus widget and shortcuts do not match. A failed
        // assertion here leaves only this helper, not the calling test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &s;
        // The combination is split for QTest: Ctrl+Del becomes Key_Delete with the control
        // modifier.
        QTest::keyClick(target, static_cast<Qt::Key>(key[0].key()), key[0].keyboardModifiers());
    }
    // Queues a Return for the next dialog, which accepts the question it asks.
    static void answerYes(ModalScript& script)
    {
        script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    }
    // Queues the typing of a count into the number pad that opens next. The count is written with
    // a point in the tests and typed with the program's own decimal separator.
    static void answerCount(ModalScript& script, const QString& count)
    {
        script.then([count](QWidget* w) {
            auto* pad = qobject_cast<TfSHOP_TYPICAL_NUM_PAD*>(w);
            ASSERT_NE(pad, nullptr);
            pad->edNum->setFocus();
            // The typed count has to replace the one shown; without the selection the digits would
            // be added to it.
            pad->edNum->selectAll();
            // A copy is needed because replace changes the string in place and the captured count
            // is const inside the lambda.
            QString typed = count;
            QTest::keyClicks(pad->edNum, typed.replace(u'.', TShopCurrencyEdit::DecimalSeparator()));
            QTest::keyClick(pad->edNum, Qt::Key_Return);
        });
    }
    QVariant employeeColumn(const char* column)
    {
        // A column name cannot be bound as a parameter, so it is joined into the text. The
        // temporary string lives until value returns, which keeps the c_str pointer valid for the
        // call.
        return value((std::string("select ") + column + " from DIC_EMPLOYEE where ID = 2").c_str());
    }
    // Counts the rounding rows over all lines of the cheque, so zero means that no line carries a
    // rounding.
    qlonglong roundingRows(qlonglong cheque)
    {
        return count("select count(*) from JOR_CHECKS_DT_ROUND R join JOR_CHECKS_DT D on D.ID = R.CHECK_DT_ID "
                     "where D.HD_ID = :H",
                     {id(cheque)});
    }
};

// Follows one cheque through hold, restart, restore and another restart. On the screen -1 means no
// cheque; in the employee's row the same state is null. The two ids and the two columns have to
// move together, since a newly opened screen finds its cheques again after a restart. Each call of
// open() stands for such a restart.
TEST_F(ShopCheque, AHeldChequeAndItsRestoreSurviveARestart)
{
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    const QString holdCaption = s.btHOLD->text();
    EXPECT_TRUE(holdCaption.endsWith(QStringLiteral("\n(F9)"))) << holdCaption.toStdString();

    press(s, QKeySequence(Qt::Key_F9));
    // Holding moves the id from the current place to the held one and empties the grid; the cheque
    // itself is not deleted.
    EXPECT_EQ(s.FCurrentCheck_ID, -1);
    EXPECT_EQ(s.FHolder_Ckeck_ID, cheque);
    EXPECT_EQ(s.frSHOP->RecordCount(), 0);
    EXPECT_NE(s.btHOLD->text(), holdCaption) << "the action now takes the cheque back";
    EXPECT_TRUE(employeeColumn("SHOP_LAST_CHECK_ID").isNull());
    EXPECT_EQ(employeeColumn("SHOP_LAST_HOLD_CHECK_ID").toLongLong(), cheque);

    // A new cheque while one is held: the action does nothing until that one goes.
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong second = s.FCurrentCheck_ID;
    // A greater id shows that the code started a new cheque and did not go onto the held one.
    ASSERT_GT(second, cheque);
    EXPECT_FALSE(s.acHOLD->isEnabled());
    // Triggering the action directly, past the key and the button, must leave both ids where they
    // are.
    s.acHOLD->trigger();
    EXPECT_EQ(s.FCurrentCheck_ID, second);
    EXPECT_EQ(s.FHolder_Ckeck_ID, cheque);
    ModalScript script;
    // Ctrl+Del asks before it deletes the whole cheque, so the answer has to be waiting first.
    answerYes(script);
    press(s, QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(count("select count(*) from JOR_CHECKS where ID = :ID", {id(second)}), 0) << "deleted";
    EXPECT_EQ(s.FCurrentCheck_ID, -1);

    // After a restart the held cheque is still there and comes back with its line.
    TfSHOP_FRONT& again = open();
    EXPECT_EQ(again.FCurrentCheck_ID, -1);
    EXPECT_EQ(again.FHolder_Ckeck_ID, cheque);
    press(again, QKeySequence(Qt::Key_F9));
    EXPECT_EQ(again.FCurrentCheck_ID, cheque);
    EXPECT_EQ(again.FHolder_Ckeck_ID, -1);
    EXPECT_EQ(again.frSHOP->RecordCount(), 1);
    // The caption equals the one from before the hold, so the action offers to hold again.
    EXPECT_EQ(again.btHOLD->text(), holdCaption);
    EXPECT_EQ(employeeColumn("SHOP_LAST_CHECK_ID").toLongLong(), cheque);
    EXPECT_TRUE(employeeColumn("SHOP_LAST_HOLD_CHECK_ID").isNull());
    // The third screen shows that the restore was stored too, and not only the hold.
    TfSHOP_FRONT& third = open();
    EXPECT_EQ(third.FCurrentCheck_ID, cheque);
    EXPECT_EQ(third.FHolder_Ckeck_ID, -1);
}

// Takes one cheque from combined to cash and on to card, and checks that the rounding rows, the
// check box and the shown sum follow the pay type. The last part tries a change of pay type
// without the right to it.
TEST_F(ShopCheque, CashRoundsByDefaultAndAnyOtherPayTypeTakesTheRoundingOff)
{
    // The price is chosen so that rounding is visible: one unit costs 27.55 and is shown as 27.6
    // once cash is chosen. A price already in whole tenths could not tell the two apart.
    exec("update DIC_PRICE_LIST_DT set PRICE = 27.55 where ID = 5602");
    // Both options are set before open(), so the screen starts with them.
    wsOption("FRONT_DEFAULT_ROUND", "1");
    wsOption("DEF_PAY_TYPE", "3");
    TfSHOP_FRONT& s = open();
    EXPECT_EQ(s.payType(), TfSHOP_FRONT::ptCombo);
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(roundingRows(cheque), 0) << "a combined payment is not rounded";

    // F5 from combined goes on to cash without a question, and cash rounds.
    ModalScript none;
    press(s, QKeySequence(Qt::Key_F5));
    EXPECT_EQ(s.payType(), TfSHOP_FRONT::ptCash);
    EXPECT_GT(roundingRows(cheque), 0);
    EXPECT_TRUE(s.cbRoundCheck->isChecked());
    EXPECT_EQ(s.lSUM_NTR->text(), ShopSumText(27.6));

    // A click on card takes it off again.
    s.rgPAY_TYPE->button(TfSHOP_FRONT::ptCard)->click();
    EXPECT_EQ(s.payType(), TfSHOP_FRONT::ptCard);
    EXPECT_EQ(roundingRows(cheque), 0);
    EXPECT_FALSE(s.cbRoundCheck->isChecked());

    // Without the right the click is undone with the warning that names the pay type.
    exec("update SEC_SHOP_PRIVILEGES set CAN_CHANGE_PAY_TYPE = 0, ASC_IF_NO_PRIVELEGES = 0 where GROUP_ID = 3");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    TfSHOP_FRONT& limited = open();
    ModalScript script;
    script.okMessage();
    limited.rgPAY_TYPE->button(TfSHOP_FRONT::ptCredit)->click();
    ASSERT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList{dlg.GetMessage(QStringLiteral("cantpaybycred"))});
    // The refused click leads back to combined, the default set above, not to the card chosen last
    // on the other screen.
    EXPECT_EQ(limited.payType(), TfSHOP_FRONT::ptCombo);
}

// Runs four counts in turn against one line with a stock of 3. The cases build on each other: a
// refused count has to leave the count of the case before it.
TEST_F(ShopCheque, TheCountEditKeepsToTheStockAndToWholeUnits)
{
    exec("update REG_GOODS_BALANCE set GOOD_CNT = 3 where GOODS_ID = 5602 and SUBDIVISION_ID = 5600");
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    struct Case {
        const char* typed;
        const char* message;
        double count;
    };
    // 3 uses up the stock exactly and is taken; 4 is over it and 1.5 is no whole unit, so both
    // leave 3; 2 is taken again.
    const Case cases[] = {{"3", nullptr, 3}, {"4", "goodsisnotacc", 3}, {"1.5", "goodsisnotdiv", 3}, {"2", nullptr, 2}};
    for (const Case& c : cases) {
        ModalScript script;
        answerCount(script, QString::fromLatin1(c.typed));
        // The message comes after the pad, so its answer is queued second and only for the refused
        // counts.
        if (c.message)
            script.okMessage();
        press(s, QKeySequence(Qt::Key_F2));
        ASSERT_TRUE(script.done()) << c.typed;
        // The list is compared for the accepted counts as well, where it has to be empty.
        EXPECT_EQ(script.messages, c.message ? QStringList{dlg.GetMessage(QString::fromLatin1(c.message))} : QStringList{})
            << c.typed;
        EXPECT_DOUBLE_EQ(value("select CNT from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}).toDouble(), c.count)
            << c.typed;
    }
    // Del asks and takes the line away, pressed where the screen keeps the focus: in the
    // empty barcode field.
    ModalScript script;
    answerYes(script);
    s.edBarcode->setFocus();
    // With text in the field, Del would have something of its own to edit, so the empty field is
    // made certain first.
    ASSERT_TRUE(s.edBarcode->text().isEmpty());
    press(s, QKeySequence(Qt::Key_Delete));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}), 0);
    EXPECT_EQ(s.frSHOP->RecordCount(), 0);
}

// A cashier without the right to delete lines asks another user. The database takes
// the other user for this connection only after his login checked here; the session row
// is the cashier's again after every attempt: a wrong password, a user without the right,
// and one with it.
TEST_F(ShopCheque, AnOverrideActsAsTheOtherUserOnlyForItsCheckAndTheSessionRowComesBack)
{
    // The cashier's group loses the right to delete lines, and the second column makes the screen
    // ask for another user.
    exec("update SEC_SHOP_PRIVILEGES set CAN_DEL_POS_IN_CHECK = 0, ASC_IF_NO_PRIVELEGES = 1 where GROUP_ID = 3");
    // Group 2 gets a privilege row of its own here, so the updates in the loop below have a row to
    // change.
    exec("insert into SEC_SHOP_PRIVILEGES (GROUP_ID, CAN_DEL_POS_IN_CHECK) values (2, 0)");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    // The login's session row of this connection.
    exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 3, 5600) matching (ID)");
    // Reads the row of this very connection, so it shows whom the database takes the connection
    // for at that moment.
    auto sessionUser = [this] {
        return value("select USER_ID from SYS_SESSIONS where ID = current_connection").toLongLong();
    };
    // Nobody proved himself here: the connection cannot name another user.
    EXPECT_THROW(exec("execute procedure SYS_SESSION_ACT_AS(1)"), std::exception);
    EXPECT_EQ(sessionUser(), 3);

    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    QStringList asked;
    QList<qlonglong> rowWhenAsked;
    QList<std::pair<QString, QString>> answers;
    // Stands in for the login dialog. It hands out the prepared answers one by one and returns
    // false, which means cancelled, when none is left. It holds references to local variables, so
    // it is taken out again before the test ends.
    FrontAuthoriseDialogs().loginAndPassword = [&](QString& login, QString& password) {
        // The session row is noted on each request, so a row left on the other user after a failed
        // login would show at the next one.
        rowWhenAsked << sessionUser();
        if (answers.isEmpty())
            return false;
        std::tie(login, password) = answers.takeFirst();
        asked << login;
        return true;
    };
    struct Attempt {
        const char* name;
        QList<std::pair<QString, QString>> answers;
        int waiterRight;
        qlonglong linesAfter;
    };
    const QString pass = QStringLiteral(TARVIK_TEST_DEMO_PASSWORD);
    // The successful attempt has to come last, because it deletes the only line that the other two
    // need.
    const Attempt attempts[] = {
        {"a wrong password, then cancelled", {{"waiter", "wrong"}}, 1, 1},
        {"a user without the right", {{"waiter", pass}}, 0, 1},
        {"a user with the right", {{"waiter", pass}}, 1, 0},
    };
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.name);
        exec("update SEC_SHOP_PRIVILEGES set CAN_DEL_POS_IN_CHECK = :R where GROUP_ID = 2", {a.waiterRight});
        FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
        answers = a.answers;
        // Emptied for each attempt, so the check at the end of the loop covers the logins of this
        // attempt only.
        rowWhenAsked.clear();
        ModalScript script;
        // The question whether to delete is expected only once the right is found; the refused
        // attempts queue no answer for it.
        if (a.linesAfter == 0)
            answerYes(script);
        s.frSHOP->GridDB()->setFocus();
        press(s, QKeySequence(Qt::Key_Delete));
        EXPECT_TRUE(script.done());
        EXPECT_EQ(count("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}), a.linesAfter);
        EXPECT_EQ(sessionUser(), 3) << "the cashier's session row again";
        // The program's own session has to name the cashier throughout; only the database row is
        // switched for the override.
        EXPECT_EQ(CurrentSession().UserID(), kCashier);
        for (qlonglong r : rowWhenAsked)
            EXPECT_EQ(r, 3);
    }
    // One login was handed out per attempt. The cancelled requests add nothing, since they return
    // before the name is noted.
    EXPECT_EQ(asked, QStringList({"waiter", "waiter", "waiter"}));
    FrontAuthoriseDialogs() = {};

    // A proof lets this connection name the proven user and no one else, and the switch
    // back ends it.
    {
        // The check counts failures and keeps the proof: it writes.
        auto tr = CreateMainWriteTransaction();
        TResults proven;
        SqlSelectRows(QStringLiteral("select USER_ID from SYS_AUTHORISE_ACTING_USER('waiter', :P, 0)"),
                      {QString::fromLatin1(QCryptographicHash::hash(pass.toUtf8(), QCryptographicHash::Md5).toHex())},
                      proven, tr.get());
        tr->commit();
        ASSERT_EQ(proven.size(), 1);
        EXPECT_EQ(proven[0].value(0).toLongLong(), 2);
    }
    // The connection now holds a proof, but for user 2, so naming user 1 is still refused.
    EXPECT_THROW(exec("execute procedure SYS_SESSION_ACT_AS(1)"), std::exception);
    // The refusal just before did not use up the proof for user 2.
    exec("execute procedure SYS_SESSION_ACT_AS(2)");
    EXPECT_EQ(sessionUser(), 2);
    exec("execute procedure SYS_SESSION_ACT_AS(3)");
    EXPECT_EQ(sessionUser(), 3);
    EXPECT_THROW(exec("execute procedure SYS_SESSION_ACT_AS(2)"), std::exception) << "the proof was spent";
}

// Shows that a steady weight from the scale replaces the line's count by itself, but waits while
// the count pad is open on that line. The scale starts unsteady and is made steady from inside the
// pad's step.
TEST_F(ShopCheque, AutomaticWeighingTakesTheScalesWeightButNeverWhileTheLineIsEdited)
{
    devices::scales::setScaleServers(devices::scales::OwnScaleServers());
    // Unstable until the count pad is open: a busy machine may take long to open it, and a
    // stable weight before would be taken first.
    EmulatedScale scale(ScaleProtocol::DigiLine, 0.5, 1);
    PortMap map;
    // The emulator's device becomes port 5, the same port that the scale's row names for this
    // workstation; the two numbers have to agree.
    map.map(5, scale.dev.devicePath());
    exec("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, COM_PORT) values (5690, 'counter', 5600, 11, 5)");
    wsOption("IS_AUTO_WEIGHT", "1");
    exec("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5691, 5603, '2900000000001')");
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("2900000000001"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    auto cnt = [&] { return value("select CNT from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}).toDouble(); };
    // The line starts with one unit, and the unsteady weight has not replaced it.
    EXPECT_DOUBLE_EQ(cnt(), 1.0);

    // While the count pad is open on the line, the weight does not reach it.
    bool keptWhileEdited = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        scale.state->status = 0;
        // The wait keeps events running, so the steady weight has a real chance to reach the line
        // before the count is read.
        QTest::qWait(1300);
        keptWhileEdited = cnt() == 1.0;
        // Escape closes the pad without a new count, so a later change can only come from the
        // scale.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // F2 opens the pad on this line only with this right, and it is granted while the screen is
    // already open.
    exec("update SEC_FRONT_PRIVILEGES set CAN_MODIFY_WEIGHT_CNT = 1 where GROUP_ID = 3");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    press(s, QKeySequence(Qt::Key_F2));
    ASSERT_TRUE(script.done());
    EXPECT_TRUE(keptWhileEdited);
    // The weight comes in on its own time after the pad closes, hence the wait. 0.5 is exact in
    // binary, so a plain comparison works.
    EXPECT_TRUE(waitFor([&] { return cnt() == 0.5; })) << cnt();
    // The row shown on the screen has to carry the weight as well, not just the table.
    EXPECT_EQ(s.frSHOP->qr()->value(QStringLiteral("CNT")).toDouble(), 0.5);
}

// Returns an open cheque that is tied to no earlier sale. A recording procedure takes the place of
// the booking, so the test sees the exact arguments; the second half lets the print fail.
TEST_F(ShopCheque, AFreeReturnBooksTheOpenChequeWithTheNineValuesAndEndsIt)
{
    // What the booking procedure receives, recorded in place of the booking.
    exec("create table T_RETURN_CALLS (CHECK_ID bigint, EMPLOYEE_ID bigint, SOLD_CHECK_ID bigint, CASH_SUM numeric(18, 4), "
         "CARD_SUM numeric(18, 4), BANK_SUM numeric(18, 4), IS_FISCAL smallint, SOLD_SUM numeric(18, 4), "
         "BONUS_SUM numeric(18, 4))");
    // The parameters stand in the same order as the table's columns, so the positions 0 to 8 read
    // below are the positions of the arguments.
    exec("create or alter procedure MAKE_RETURN_BILL_IN_TERMINAL (CHECK_ID bigint, EMPLOYEE_ID bigint, SOLD_CHECK_ID "
         "bigint, CASH_SUM numeric(18, 4), CARD_SUM numeric(18, 4), BANK_SUM numeric(18, 4), IS_FISCAL smallint, "
         "SOLD_SUM numeric(18, 4), BONUS_SUM numeric(18, 4)) as begin insert into T_RETURN_CALLS values (:CHECK_ID, "
         ":EMPLOYEE_ID, :SOLD_CHECK_ID, :CASH_SUM, :CARD_SUM, :BANK_SUM, :IS_FISCAL, :SOLD_SUM, :BONUS_SUM); end");
    exec("update or insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, 3, 5600) matching (ID)");
    exec("insert into CFG_PRINT_SETTINGS (ID, WS_ID, REP_TYPE) values (5690, 5600, 7)");
    wsOption("DEF_PATH_BILL_IN", "1");
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000011"));
    typeCode(s, QStringLiteral("4820000000028"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    QList<qlonglong> printed;
    // Returning true reports a successful print, which the booking depends on; the cheque's id is
    // kept to compare.
    s.printReturnDocument = [&](std::int64_t c) {
        printed << c;
        return true;
    };
    ModalScript script;
    answerYes(script);
    press(s, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(script.done());
    EXPECT_EQ(printed, QList<qlonglong>{cheque});
    TResults calls;
    SqlSelectRows(QStringLiteral("select * from T_RETURN_CALLS"), {}, calls);
    // Exactly one row means that one key press booked the return once.
    ASSERT_EQ(calls.size(), 1);
    const TParams& v = calls[0];
    EXPECT_EQ(v.value(0).toLongLong(), cheque);
    EXPECT_EQ(v.value(1).toLongLong(), kCashierEmployee);
    // A free return has no sold cheque, so the id is null and not zero.
    EXPECT_TRUE(v.value(2).isNull());
    // One unit of each good, 38.9 and 27.5, gives 66.4, and all of it is paid back in cash.
    EXPECT_DOUBLE_EQ(v.value(3).toDouble(), 38.9 + 27.5);
    for (int i : {4, 5, 6, 7, 8})
        EXPECT_EQ(v.value(i).toDouble(), 0.0) << i;
    EXPECT_EQ(s.FCurrentCheck_ID, -1) << "the screen starts afresh";

    // A print that fails leaves the cheque open and books nothing.
    typeCode(s, QStringLiteral("4820000000011"));
    s.printReturnDocument = [](std::int64_t) { return false; };
    // The same script takes a further step after its first one has run.
    answerYes(script);
    press(s, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(script.done());
    EXPECT_GT(s.FCurrentCheck_ID, 0);
    // The one row is still that of the first return.
    EXPECT_EQ(count("select count(*) from T_RETURN_CALLS"), 1);
}

// The pre-cheque button prints the open cheque and counts it; a second one is refused with
// "cantreprintpreprint" until the cashier may reprint, and then each one counts.
TEST_F(ShopCheque, APreChequeIsPrintedOnceUnlessTheCashierMayReprintIt)
{
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    int printed = 0;
    // The hook checks the id on every print and counts the calls, so a refused print shows as an
    // unchanged number.
    s.printPreCheque = [&printed, cheque](std::int64_t id) {
        EXPECT_EQ(id, cheque);
        ++printed;
        return true;
    };
    // Here count returns the stored counter of the one cheque, not a number of rows.
    const auto preprints = [&] { return count("select PREPRINT_CNT from JOR_CHECKS where ID = :ID", {id(cheque)}); };
    ASSERT_TRUE(s.btPrecheck->isVisible()) << "the demo cashier may print pre-cheques";
    s.btPrecheck->click();
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(preprints(), 1);
    EXPECT_FALSE(value("select PREPRINT_TIME from JOR_CHECKS where ID = :ID", {id(cheque)}).isNull());

    ModalScript refusal;
    refusal.okMessage();
    s.btPrecheck->click();
    EXPECT_TRUE(refusal.done());
    EXPECT_EQ(refusal.messages, QStringList({dlg.GetMessage(QStringLiteral("cantreprintpreprint"))}));
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(preprints(), 1);

    // The right is granted to the open screen; after Init the next click uses it without a new
    // open().
    exec("update SEC_FRONT_PRIVILEGES set CAN_REPRINT_PREPRINT = 1 where GROUP_ID = 3");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    s.btPrecheck->click();
    EXPECT_EQ(printed, 2);
    EXPECT_EQ(preprints(), 2);
    EXPECT_EQ(s.frSHOP->RecordCount(), 1) << "the cheque's line is still shown";
}

// A touch on a line's price asks the new one on the front's pad, with the front right, for a
// price group the front may change; another group's price is left alone.
TEST_F(ShopCheque, AHandPriceIsTypedOnAChangeablePriceGroupOnly)
{
    TfSHOP_FRONT& s = open();
    typeCode(s, QStringLiteral("4820000000011"));
    const qlonglong cheque = s.FCurrentCheck_ID;
    ASSERT_GT(cheque, 0);
    // The group is read from the line itself, so the updates below hit the group that this price
    // belongs to.
    const QVariant group = value("select first 1 PRICE_GROUP_ID from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)});
    exec("update SEC_FRONT_PRIVILEGES set CAN_CHANGE_PRICE_F = 1 where GROUP_ID = 3");
    FireData().Init(QDir(db.dir()).filePath(QStringLiteral("tarvik.ini")));
    const auto price = [&] { return value("select first 1 PRICE from JOR_CHECKS_DT where HD_ID = :H", {id(cheque)}).toDouble(); };
    const double listPrice = price();
    // Clicks the price cell of the first row. The column is looked up by its field name, because
    // its position depends on the grid's layout.
    const auto touchPrice = [&s] {
        TUDBGrid* g = s.frSHOP->GridDB();
        int column = -1;
        for (int c = 0; c < g->model()->columnCount(); ++c)
            if (g->fieldNameOfColumn(c) == QLatin1String("PRICE"))
                column = c;
        ASSERT_GE(column, 0);
        const QModelIndex index = g->model()->index(0, column);
        QWidget* top = g->window();
        // The click goes to the top window at the cell's mapped position, so it finds its way to
        // the grid as a real touch does.
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {},
                          g->viewport()->mapTo(top, g->visualRect(index).center()));
        QApplication::processEvents();
    };
    exec("update DIC_PRICE_LIST_GRP set IS_FRONT_CAN_CHANGE = 0 where ID = :G", {group});
    touchPrice();
    EXPECT_DOUBLE_EQ(price(), listPrice) << "this group's prices are fixed";

    // No Init follows this update: the flag of the price group takes effect at the next touch.
    exec("update DIC_PRICE_LIST_GRP set IS_FRONT_CAN_CHANGE = 1 where ID = :G", {group});
    ModalScript script;
    script.then([](QWidget* w) {
        auto* pad = qobject_cast<TfNUM_PAD*>(w);
        ASSERT_NE(pad, nullptr);
        // The characters pick the pad's buttons: '1' minus '0' is 1, so btDigits[1] is clicked,
        // then 2, the comma button for the point, and 5.
        for (const char k : std::string("12.5"))
            (k == '.' ? pad->btComma : pad->btDigits[k - '0'])->click();
        pad->btOk->click();
    });
    touchPrice();
    EXPECT_TRUE(script.done()) << "the pad asked the price";
    EXPECT_DOUBLE_EQ(price(), 12.5);
    // Blanks and no-break spaces are taken out of the text, and only the first five characters are
    // compared, so whatever follows the sum does not matter.
    EXPECT_EQ(s.lSUM_NTR->text().remove(QLatin1Char(' ')).remove(QChar(0xA0)).left(5), QStringLiteral("12.50"));
}

} // namespace
