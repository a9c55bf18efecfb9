// The telephone order's editor on a real database, offscreen: the goods panel's pages and
// groups, the lines its presses add, the client search and creation, and the payment
// road's shift.
#include "tarvik/crm/tests/call_centre_fixture.h"

#include "tarvik/front/front_services.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The result of the save is not checked, so a picture that cannot be written does not fail the
// test.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// The tests' steps run while the order editor is open inside newOrder. What they read from it is
// copied to locals for the checks that follow its closing.
class CallCentreEditor : public CallCentreTest {
protected:
    // A group of the hall's menu with n goods "g01".. at 10.00; the second divisible.
    void goodsGroup(int n)
    {
        run(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID, PRINT_SUBDIVISION_ID) "
                           "values (9600, 2400, 'Тест', 5101, 5101)"));
        // Goods, price row and price detail share the ID 9600 + i, so g01 is 9601 in all three
        // tables and the tests can pass 9601 for both the price row and the goods.
        for (int i = 1; i <= n; ++i) {
            // The two-digit padding keeps g02 before g10 when names are sorted. A group of one
            // good has no divisible one.
            run(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID, IS_DIVISIBLE) values (?, 5101, ?, "
                               "5101, ?)"),
                {id(9600 + i), QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0')), i == 2 ? 1 : 0});
            run(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (?, 9600, ?, -1)"),
                {id(9600 + i), id(9600 + i)});
            run(QStringLiteral("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (?, ?, "
                               "'2026-01-01', 10, 1)"),
                {id(9600 + i), id(9600 + i)});
        }
    }
    static QStringList shownGoods(TfJOR_CALL_CENTER_EDITOR_EX* ed)
    {
        QStringList names;
        for (TGoodsBtn* b : ed->goodsButtons())
            names << b->Goods_Name;
        return names;
    }
    // The stored order loses its shift and is the given employee's.
    void withoutShift(TfJOR_CALL_CENTER_EDITOR_EX* ed, qlonglong employee)
    {
        ed->SaveOrder();
        run(QStringLiteral("update JOR_CHECKS set SHIFTS_ID = null, EMPLOYEE_ID = ? where ID = ?"),
            {id(employee), id(ed->CurrCheckID)});
        // The row was changed past the editor's dataset, which is therefore taken out of edit,
        // reread and put back into edit; otherwise it would still hold the old shift and employee.
        dataset::Query* q = ed->DataSource();
        q->cancel();
        q->refreshRecord();
        q->edit();
    }
    // A group's Tag is its ID, as 9600 for the one made above; -1 and -2 are the top and stop
    // lists. Returns null when no such button is shown, so test the result before use.
    static TCategBtn* group(TfJOR_CALL_CENTER_EDITOR_EX* ed, std::int64_t tag)
    {
        for (TCategBtn* b : ed->groupButtons())
            if (b->Tag == tag)
                return b;
        return nullptr;
    }
};

TEST_F(CallCentreEditor, PagesOfFourByFiveFallBackToTheLastPageAndTheTopAndStopGroupsCarryTheirTexts)
{
    // One good more than the 20 buttons of a page, so that paging down has something to show.
    goodsGroup(21);
    option("FRONT_GOODS_COLS", 4);
    option("FRONT_GOODS_ROWS", 5);
    QStringList first, second, fallback, groups;
    QString top, stop;
    newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        // The root of the price list: its groups, the top and the stop list first.
        TCategBtn* t = group(ed, -1);
        TCategBtn* s = group(ed, -2);
        // A failed ASSERT leaves this lambda, not the test; newOrder still closes the editor and
        // the checks below then run on empty texts.
        ASSERT_TRUE(t && s);
        top = t->text();
        stop = s->text();
        TCategBtn* test = group(ed, 9600);
        ASSERT_TRUE(test);
        QTest::mouseClick(test, Qt::LeftButton);
        first = shownGoods(ed);
        ed->acGoodsDown->trigger();
        second = shownGoods(ed);
        ed->acGoodsDown->trigger();  // g_step 2 would start at g09 and show 13: the page falls back
        fallback = shownGoods(ed);
        EXPECT_EQ(ed->g_step, 1);
        shot(ed, QStringLiteral("fJOR_CALL_CENTER_EDITOR_EX_uk.png"));
    });
    QStringList all;
    for (int i = 1; i <= 21; ++i)
        all << QStringLiteral("g%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(top, msg("topgroup"));
    EXPECT_EQ(stop, msg("stopgroup"));
    EXPECT_EQ(first, all.mid(0, 20));
    // One press moves on by 4 goods, the number of columns, and not by a whole page: g_step 1
    // starts at index 4 and leaves 21 - 4 = 17.
    EXPECT_EQ(second, all.mid(4, 17)) << "goods 5 to 21";
    EXPECT_EQ(fallback, all.mid(4, 17));
}

TEST_F(CallCentreEditor, LinesBillCountTimesPriceAFractionOfAnIndivisibleGoodsIsRefusedAndALockedChequeTakesNone)
{
    goodsGroup(2);
    QString refused;
    std::int64_t threeLine = 0, halfOfDivisible = 0, halfOfIndivisible = 0, afterPreprint = 0;
    QString total;
    const std::int64_t cheque = newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        // The result is the ID of the new line, or -1 when the line is refused.
        threeLine = ed->AddOrderLine(QStringLiteral("9601"), QStringLiteral("g01"), 9601, QStringLiteral("9600"),
                                     Money::fromDouble(10), 3, 0, 0, {}, {}, {}, {});
        total = ed->lCheckSum_NTR->text();
        // The answer is armed before the call, because the message box holds AddOrderLine until it
        // is closed.
        answer(ed, "OK", &refused);
        halfOfIndivisible = ed->AddOrderLine(QStringLiteral("9601"), QStringLiteral("g01"), 9601, QStringLiteral("9600"),
                                             Money::fromDouble(10), 0.5, 0, 0, {}, {}, {}, {});
        // The same half is accepted here: g02 is divisible in the table, and the call passes 1
        // where the calls for g01 pass 0.
        halfOfDivisible = ed->AddOrderLine(QStringLiteral("9602"), QStringLiteral("g02"), 9602, QStringLiteral("9600"),
                                           Money::fromDouble(10), 0.5, 0, 1, {}, {}, {}, {});
        // A pre-printed cheque changes only with CAN_MODIFY_AFTER_PREPRINT, which the cashier lacks.
        ed->SaveOrder();
        // The mark is written through the second connection without telling the editor, so
        // AddOrderLine has to find it in the stored cheque.
        other(QStringLiteral("update JOR_CHECKS set PREPRINT_TIME = current_timestamp where ID = ?"), {id(ed->CurrCheckID)});
        // SetUp marked the session as administrator; the flag is cleared for the refusal and set
        // again, with login 1, before newOrder closes the editor with OK.
        CurrentSession().setIsAdmin(false);
        loginAs(3);
        afterPreprint = ed->AddOrderLine(QStringLiteral("9601"), QStringLiteral("g01"), 9601, QStringLiteral("9600"),
                                         Money::fromDouble(10), 1, 0, 0, {}, {}, {}, {});
        loginAs(1);
        CurrentSession().setIsAdmin(true);
    });
    ASSERT_GT(cheque, 0);
    EXPECT_GT(threeLine, 0);
    EXPECT_EQ(total, QStringLiteral("30.00"));
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select SUM_ from JOR_CHECKS_DT where ID = ?"), {id(threeLine)}).toDouble(), 30);
    EXPECT_DOUBLE_EQ(other(QStringLiteral("select PRICE from JOR_CHECKS_DT where ID = ?"), {id(threeLine)}).toDouble(), 10);
    EXPECT_EQ(halfOfIndivisible, -1);
    EXPECT_EQ(refused, msg("goodsisnotdiv"));
    EXPECT_GT(halfOfDivisible, 0);
    EXPECT_EQ(afterPreprint, -1);
    // The three pieces of g01 and the half of g02; neither refused call left a row.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = ?"), {id(cheque)}).toInt(), 2);
}

TEST_F(CallCentreEditor, TheClientSearchBindsTheTypedTextsTakesASingleMatchAndOffersANewClientWhenNoneMatches)
{
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (9701, 'O''Neill Anna', "
                       "'O''Neill', 'Anna')"));
    // O'Hara shares the beginning O' with O'Neill, so the search below has to use the text after
    // the quote to arrive at one match.
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME) values (9702, 'O''Hara Ivan', 'O''Hara', "
                       "'Ivan')"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, NAME, AF1_ID) values (9703, 'Unlisted', "
                       "'Unlisted', 'Feature', -1)"));
    std::int64_t byQuote = 0, byFeature = 0, created = 0;
    bool listShown = false;
    QString asked, shownSurname;
    const std::int64_t order = newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        // A quote in the typed text is a value like any other; one client matches.
        QTimer* list = onModalOf<QDialog>([&](QDialog* d) {
            listShown = true;
            d->reject();
        });
        // Typed in lower case while the stored surname is O'Neill, so the match must ignore case.
        ed->edSURNAME->setText(QStringLiteral("o'ne"));
        ed->acFind->trigger();
        // The watcher would reject any dialog, the question about a new client included, so it has
        // to go before that step.
        delete list;
        byQuote = ed->CurrClientID;
        shownSurname = ed->edSURNAME->text();
        // A feature text that is not a value of the list finds the clients whose feature is -1.
        ed->acSetDefClient->trigger();
        ed->cbAF_NTR[0]->setEditText(QStringLiteral("no such value"));
        ed->acFind->trigger();
        byFeature = ed->CurrClientID;
        // Nobody matches: the operator is asked and a new client is made from the panel.
        ed->acSetDefClient->trigger();
        ed->edSURNAME->setText(QStringLiteral("Коваль"));
        ed->edNAME->setText(QStringLiteral("Петро"));
        ed->edPHONE->setText(QStringLiteral("0671112233"));
        answer(ed, "Yes", &asked);
        ed->acFind->trigger();
        created = ed->CurrClientID;
    });
    EXPECT_FALSE(listShown) << "a single match is taken without the list";
    EXPECT_EQ(byQuote, 9701);
    EXPECT_EQ(shownSurname, QStringLiteral("O'Neill"));
    EXPECT_EQ(byFeature, 9703);
    EXPECT_EQ(asked, msg("createclient"));
    ASSERT_GT(created, 0);
    EXPECT_NE(created, 9701);
    EXPECT_NE(created, 9703);
    EXPECT_EQ(other(QStringLiteral("select CODE_NAME from DIC_CLIENT where ID = ?"), {id(created)}).toString(),
              QStringLiteral("Коваль Петро"));
    EXPECT_EQ(other(QStringLiteral("select NUM_TEL from DIC_PHONE where CLIENT_ID = ?"), {id(created)}).toString(),
              QStringLiteral("0671112233"));
    EXPECT_EQ(other(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = ?"), {id(order)}).toLongLong(), created)
        << "the order is the new client's";
}

TEST_F(CallCentreEditor, PaymentGivesAnOrderWithoutShiftTheOpenShiftClosesThePaidOrderAndGivesTheEmployeeBack)
{
    goodsGroup(1);
    option("CALL_AUTO_SHIFT_RESERV", 1);
    // Differs from the operator's 7600, so the change of employee during payment can be seen.
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (9700, null, 'Оператор Лисенко')"));
    QVariant employeeInWindow;
    std::int64_t shiftInWindow = 0;
    bool closedByItself = false;
    const std::int64_t cheque = newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        ed->AddOrderLine(QStringLiteral("9601"), QStringLiteral("g01"), 9601, QStringLiteral("9600"),
                         Money::fromDouble(10), 1, 0, 0, {}, {}, {}, {});
        // The order was taken by another operator and has no shift yet.
        withoutShift(ed, 9700);
        // The callback runs while trigger() below is still waiting for the payment window.
        // QPointer becomes null if the timer is already gone, which makes the later delete
        // harmless.
        QPointer<QTimer> pay = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            employeeInWindow = CurrentSession().cachedEmployeeID();
            shiftInWindow = other(QStringLiteral("select SHIFTS_ID from JOR_CHECKS where ID = ?"), {id(ed->CurrCheckID)})
                                .toLongLong();
            // The cheque is paid and closed while the window is open.
            run(QStringLiteral("update JOR_CHECKS set DOC_STATE = 1 where ID = ?"), {id(ed->CurrCheckID)});
            // The window is rejected although the cheque is paid, so the editor has to go by the
            // stored DOC_STATE and not by the window's result.
            w->reject();
        });
        ed->acPayCheck->trigger();
        delete pay.data();
        // Taken before newOrder gets to press OK itself, which would hide whether the editor
        // closed on its own.
        closedByItself = !ed->isVisible();
    });
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(shiftInWindow, 2400) << "the kitchen subdivision's open shift";
    EXPECT_EQ(employeeInWindow.toLongLong(), 9700) << "the window works as the order's employee";
    EXPECT_EQ(CurrentSession().cachedEmployeeID().toLongLong(), 7600) << "and the operator is back afterwards";
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(FrontSubdivisionID(), 5101);
}

TEST_F(CallCentreEditor, WithoutTheAutomaticShiftAnOrderWithoutShiftIsNotPaid)
{
    goodsGroup(1);
    option("CALL_AUTO_SHIFT_RESERV", 0);
    QString refused;
    bool windowShown = false;
    newOrder([&](TfJOR_CALL_CENTER_EDITOR_EX* ed) {
        // The employee stays the operator's, so the missing shift is the one thing that stands in
        // the way.
        withoutShift(ed, 7600);
        // Should the window open after all, it is noted and closed, and the test fails instead of
        // hanging.
        QPointer<QTimer> pay = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            windowShown = true;
            w->reject();
        });
        answer(ed, "OK", &refused);
        ed->acPayCheck->trigger();
        delete pay.data();
    });
    EXPECT_EQ(refused, msg("erSHIFTS_ID"));
    EXPECT_FALSE(windowShown);
}

} // namespace
