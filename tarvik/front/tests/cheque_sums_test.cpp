// Sums, rounding and pay documents of a cheque, and the current cheque, on a database
// built from db/.
#include "tarvik/fiscal/cheque_pays.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/password_dlg.h"
#include "test/support/modal.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <map>

#include <stdexcept>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The posting test books a document on kCheque + 1 as well, so the two numbers must stay different
// cheques for its "not touched" check to mean something.
constexpr std::int64_t kCheque = 31;

// Gives each test one empty cheque with two centres and two goods. The price group passed to
// addLine decides the centre a line counts for and whether it is fiscal: group 1 is centre 100 and
// fiscal, group 2 is centre 200 and not. Tests add their own lines and pay documents, call the
// sums, and read rounding rows and document states back from the tables.
class ChequeMoney : public FrontFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because the add calls below write to the database it prepares.
        FrontFixture::SetUp();
        addPriceGroup(1, 100, 1);  // centre 100, fiscal
        addPriceGroup(2, 200, 0);  // centre 200, not fiscal
        addGoods(10);
        addGoods(11);
        addCheque(kCheque);
    }

    // ROUND_SUM per line of the cheque's rounding rows, ordered by line.
    std::vector<std::pair<qlonglong, Money>> roundRows()
    {
        // Reads the table directly instead of going through GetChequeSum, so a test sees which
        // line carries the rounding and not just the total. The order by makes first[0] and
        // first[1] fixed, and an empty result means the cheque has no rounding rows.
        TResults rows;
        SqlSelectRows(QStringLiteral("select CHECK_DT_ID, ROUND_SUM from JOR_CHECKS_DT_ROUND where CHECK_ID = :ID "
                                     "order by CHECK_DT_ID"),
                      {id(kCheque)}, rows);
        std::vector<std::pair<qlonglong, Money>> r;
        for (const auto& row : rows)
            r.emplace_back(row.value(0).toLongLong(), fiscal::moneyValue(row.value(1)));
        return r;
    }
    int docState(const char* journal, std::int64_t doc)
    {
        // A table name cannot be bound as a parameter, so it is joined into the text; pass only
        // literal journal names here. The id is bound.
        const QVariant v = SqlExecValue(QStringLiteral("select DOC_STATE from ") + QString::fromLatin1(journal) +
                                            QStringLiteral(" where ID = :ID"),
                                        {id(doc)});
        return v.isValid() ? v.toInt() : -1;  // -1: deleted
    }
};

TEST_F(ChequeMoney, SumsLeaveOutRefusedLinesAndFollowTheRounding)
{
    addLine(1, kCheque, 10, money(12.34), 1, money(1.00));
    addLine(2, kCheque, 11, money(5.00), 2);
    addLine(3, kCheque, 10, money(100), 1, {}, /*refused*/ true);
    EXPECT_EQ(GetChequeSum(false, nullptr, kCheque), money(16.34));
    // Cheque 0 stands for no cheque and gives a zero sum, not an error.
    EXPECT_EQ(GetChequeSum(true, nullptr, 0), Money());
    EXPECT_EQ(GetChequeFiscalSum(kCheque), money(11.34));
    EXPECT_DOUBLE_EQ(GetFiscalDiscountSum(kCheque), 1.0);
    EXPECT_DOUBLE_EQ(GetChequeDiscountSum(nullptr, kCheque), 1.0);

    // A booked rounding is subtracted: 16.34 - 0.04 = 16.30. It counts only when the first
    // argument of GetChequeSum is true.
    exec("execute procedure FRONT_UPDATE_CHECK_ROUND(:C, 1, 0.04, 1)", {id(kCheque)});
    EXPECT_EQ(GetChequeSum(true, nullptr, kCheque), money(16.30));
    exec("execute procedure FRONT_UPDATE_CHECK_ROUND(:C, 0, 0, 0)", {id(kCheque)});
    // Subtracting -0.06 gives 16.34 + 0.06 = 16.40. Had the earlier 0.04 still counted, the result
    // would be 16.36, so this also shows that the first rounding is gone.
    exec("execute procedure FRONT_UPDATE_CHECK_ROUND(:C, 1, -0.06, 2)", {id(kCheque)});
    EXPECT_EQ(GetChequeSum(true, nullptr, kCheque), money(16.40)) << "a negative rounding raises the sum";
    EXPECT_EQ(GetChequeSum(false, nullptr, kCheque), money(16.34));
}

TEST_F(ChequeMoney, RoundingTwiceBooksTheSameRowsPerCentre)
{
    // The step is written with a decimal comma and still has to be read as 0.1.
    option("CHECK_ROUND_TO", QStringLiteral("0,1"));
    addLine(1, kCheque, 10, money(7.11), 1);
    addLine(2, kCheque, 11, money(5.23), 1);   // centre 100: 12.34, rounded on line 2
    addLine(3, kCheque, 10, money(3.06), 2);   // centre 200: 3.06
    int calls = 0;
    RoundCheque(true, nullptr, kCheque, [&] { ++calls; });
    const auto first = roundRows();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], std::make_pair(qlonglong(2), money(0.04)));
    EXPECT_EQ(first[1], std::make_pair(qlonglong(3), money(0.06 - 0.10)));
    // The second run starts with rounding rows already booked. It must work from the unrounded
    // sums and replace the rows, or they would double or shrink. The callback still runs once per
    // call, even though the rows end up the same.
    RoundCheque(true, nullptr, kCheque, [&] { ++calls; });
    EXPECT_EQ(roundRows(), first);
    EXPECT_EQ(calls, 2);

    QCheckBox box;
    int clicks = 0;
    // Counts every change of the box, so a state set from code without blocking the signals would
    // show up in clicks.
    QObject::connect(&box, &QCheckBox::toggled, [&] { ++clicks; });
    ShowChequeRoundState(&box, kCheque);
    EXPECT_TRUE(box.isChecked());
    // Passing false takes the rounding off by removing the rows; the callback is optional.
    RoundCheque(false, nullptr, kCheque);
    EXPECT_TRUE(roundRows().empty());
    ShowChequeRoundState(&box, kCheque);
    EXPECT_FALSE(box.isChecked());
    EXPECT_EQ(clicks, 0) << "showing the state triggers nothing";
    RoundCheque(true, nullptr, 0, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "no cheque: nothing runs";
}

TEST_F(ChequeMoney, CentresWithoutALineAboveOneStepOrWithOnlyTheServiceChargeAreNotRounded)
{
    option("CHECK_ROUND_TO", QStringLiteral("0.5"));
    // Goods 11 become the service charge of subdivision 5. The cheque has to be moved to that
    // subdivision, since the setting is found through it.
    exec("insert into DIC_SUBDIVISION (ID, NAME, FRONT_SERVICE_ID) values (5, 'hall', 11)");
    exec("update JOR_CHECKS set SUBDIVISION_ID = 5 where ID = :ID", {id(kCheque)});
    // Centre 100 totals 0.85 and would round to 1.00, but neither 0.40 nor 0.45 is above the 0.5
    // step, so there is no line to carry the difference and no row is booked.
    addLine(1, kCheque, 10, money(0.40), 1);
    addLine(2, kCheque, 10, money(0.45), 1);   // centre 100: no line worth more than 0.5
    addLine(3, kCheque, 10, money(2.20), 2);
    addLine(4, kCheque, 11, money(9.90), 2);   // the service charge, the highest id, is skipped
    RoundCheque(true, nullptr, kCheque);
    const auto rows = roundRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], std::make_pair(qlonglong(3), money(0.10)));  // 12.10 -> 12.00
}

TEST_F(ChequeMoney, ABadStepTextChangesNothingAndSkipsTheCallback)
{
    addLine(1, kCheque, 10, money(12.34), 1);
    // A rounding is booked beforehand, so that the size check at the end can tell "nothing
    // changed" from "old rows removed, then failed". The step must therefore be parsed before any
    // row is touched.
    exec("execute procedure FRONT_UPDATE_CHECK_ROUND(:C, 1, 0.04, 1)", {id(kCheque)});
    option("CHECK_ROUND_TO", QStringLiteral("ten"));
    bool called = false;
    EXPECT_THROW(RoundCheque(true, nullptr, kCheque, [&] { called = true; }), std::invalid_argument);
    EXPECT_FALSE(called);
    EXPECT_EQ(roundRows().size(), 1u);
    // A zero step is the default step.
    option("CHECK_ROUND_TO", QStringLiteral("0"));
    EXPECT_EQ(ChequeRoundStep(), money(0.1));
}

TEST_F(ChequeMoney, PostingWithACentrePostsOnlyThatCentre)
{
    // Four open documents: two of centre 100 in different journals, one of centre 200, and one of
    // another cheque. Posting has to filter by both centre and cheque across all three journals.
    const std::int64_t cash100 = addPay(QStringLiteral("CASH"), 100, kCheque, money(5));
    const std::int64_t card200 = addPay(QStringLiteral("CARD"), 200, kCheque, money(7));
    const std::int64_t cert100 = addPay(QStringLiteral("CERTIFICATES"), 100, kCheque, money(3));
    const std::int64_t other = addPay(QStringLiteral("CASH"), 100, kCheque + 1, money(9));
    // GetPayedSum counts open documents too, 5 + 7 + 3 = 15, while GetChequePaysTotal counts
    // posted ones and is still zero.
    EXPECT_DOUBLE_EQ(GetPayedSum(kCheque), 15.0);
    EXPECT_EQ(GetChequePaysTotal(kCheque), Money());

    fiscal::RegisterChequePays(id(100), kCheque);
    EXPECT_EQ(docState("JOR_CASH", cash100), 1);
    EXPECT_EQ(docState("JOR_CERTIFICATES", cert100), 1);
    EXPECT_EQ(docState("JOR_CARD", card200), 0);
    // Centre 100 is posted: 5 in cash and 3 in certificates make 8.
    EXPECT_EQ(GetChequePaysTotal(kCheque), money(8));
    // A null centre means every centre of the cheque. The documents posted above stay at state 1
    // and are not counted twice: 8 + 7 = 15.
    fiscal::RegisterChequePays(QVariant(), kCheque);
    EXPECT_EQ(docState("JOR_CARD", card200), 1);
    EXPECT_EQ(docState("JOR_CASH", other), 0);
    EXPECT_EQ(GetChequePaysTotal(kCheque), money(15));
    // The journal arrives as text, so anything beyond a journal name must end in an exception
    // before a statement is run.
    EXPECT_THROW(fiscal::PostPayDocs(QStringLiteral("JOR_CASH; drop"), QVariant(), kCheque), std::invalid_argument);
}

TEST_F(ChequeMoney, DeletingOpenPaysKeepsPostedAndCertificateDocuments)
{
    // The last argument of addPay is the document state; left out, the document is open. The set
    // covers open and posted documents in cash and bonuses, plus an open certificate.
    const std::int64_t openCash = addPay(QStringLiteral("CASH"), 100, kCheque, money(5));
    const std::int64_t postedCash = addPay(QStringLiteral("CASH"), 100, kCheque, money(4), 1);
    const std::int64_t openBonus = addPay(QStringLiteral("BONUS"), 100, kCheque, money(2));
    const std::int64_t postedBonus = addPay(QStringLiteral("BONUS"), 100, kCheque, money(1), 1);
    const std::int64_t openCert = addPay(QStringLiteral("CERTIFICATES"), 100, kCheque, money(3));
    // Only the posted bonus of 1 counts as paid; the open one of 2 does not.
    EXPECT_EQ(GetChequeBonusPaidSum(kCheque), money(1));
    DeleteOpenChequePays(kCheque);
    EXPECT_EQ(docState("JOR_CASH", openCash), -1);
    EXPECT_EQ(docState("JOR_BONUS", openBonus), -1);
    EXPECT_EQ(docState("JOR_CASH", postedCash), 1);
    EXPECT_EQ(docState("JOR_BONUS", postedBonus), 1);
    EXPECT_EQ(docState("JOR_CERTIFICATES", openCert), 0);
    // What remains is 4 in posted cash, 1 in posted bonus and the open certificate of 3, together
    // 8. The open cash of 5 and bonus of 2 are gone.
    EXPECT_DOUBLE_EQ(GetPayedSum(kCheque), 8.0);
}

TEST_F(ChequeMoney, NotOrderedLinesAndTheNonFiscalCheque)
{
    addLine(1, kCheque, 10, money(1), 1);
    EXPECT_TRUE(ChequeHasNotOrdered(kCheque));
    // An empty ORDER_TIME is what marks a line as not ordered, so filling it on the only line
    // turns the answer.
    exec("update JOR_CHECKS_DT set ORDER_TIME = current_timestamp where ID = 1");
    EXPECT_FALSE(ChequeHasNotOrdered(kCheque));

    EXPECT_TRUE(NeedPrintNonFiscalCheque(kCheque));
    // The option alone does not suppress the cheque: the line must also be marked IS_NONAME, as
    // the last check shows.
    option("FP_DONT_PRINT_FISCAL_POSITION", QStringLiteral("1"));
    EXPECT_TRUE(NeedPrintNonFiscalCheque(kCheque));
    exec("update JOR_CHECKS_DT set IS_NONAME = 1 where ID = 1");
    EXPECT_FALSE(NeedPrintNonFiscalCheque(kCheque));
}

class CurrentCheque : public FrontFixture {};

// The object keeps a copy of the cheque's row. The told counter follows each reload: 41 makes 1,
// 41 again makes none, RefreshCheckData makes 2, 42 makes 3 and clearing with 0 makes 4.
TEST_F(CurrentCheque, ReloadsOnAnotherIdOnlyAndClearsForNone)
{
    exec("insert into DIC_TABLES (ID, NAME) values (3, 'Table 3')");
    exec("insert into JOR_CHECKS (ID, NUM, TABLE_ID, EMPLOYEE_ID, PREPRINT_CNT) values (41, '41', 3, 1, 2)");
    exec("insert into JOR_CHECKS (ID, NUM) values (42, null)");
    TFrontCheck c;
    int told = 0;
    c.setOnAfterRefreshChek([&](TFrontCheck&) { ++told; });
    c.SetCurrID(41);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(c.Num(), QStringLiteral("41"));
    EXPECT_EQ(c.TableID(), 3);
    EXPECT_EQ(c.TableName(), QStringLiteral("Table 3"));
    EXPECT_EQ(c.EmployeeID(), 1);
    EXPECT_FALSE(c.EmployeeCodeName().isEmpty());
    EXPECT_EQ(c.PrePrintCnt(), 2);

    // Changes the row behind the object's back. Num() keeps the old text until RefreshCheckData,
    // so code that alters the current cheque in the database has to refresh it explicitly.
    exec("update JOR_CHECKS set NUM = 'changed' where ID = 41");
    c.SetCurrID(41);
    EXPECT_EQ(told, 1) << "the same id neither reloads nor tells";
    EXPECT_EQ(c.Num(), QStringLiteral("41"));
    c.RefreshCheckData();
    EXPECT_EQ(c.Num(), QStringLiteral("changed"));
    EXPECT_EQ(told, 2);

    // Cheque 42 has no number and no table. Moving from 41 must clear those values, not leave "41"
    // and "Table 3" standing.
    c.SetCurrID(42);
    EXPECT_EQ(c.Num(), QString());
    EXPECT_EQ(c.TableID(), 0);
    EXPECT_TRUE(c.TableName().isEmpty());
    c.SetCurrID(0);
    EXPECT_EQ(told, 4);
    EXPECT_EQ(c.ID(), 0);
    EXPECT_EQ(c.EmployeeID(), 0);
    EXPECT_EQ(c.PrePrintCnt(), 0);
    EXPECT_FALSE(c.DateTime().isValid());
}

}  // namespace

namespace {

class FrontRoutines : public FrontFixture {};

TEST_F(FrontRoutines, LastOpenShiftOfASubdivision)
{
    exec("insert into DIC_SUBDIVISION (ID, NAME) values (5, 'hall')");
    // With no open shift the first argument decides the outcome: 0 returns 0, 1 throws.
    EXPECT_EQ(GetLastOpenShift(0, 5), 0);
    EXPECT_ANY_THROW(GetLastOpenShift(1, 5));
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (1, 5, '2026-12-01 08:00')");
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START) values (2, 5, '2026-12-02 08:00')");
    // Shift 3 starts last but has a DT_STOP, so it is closed and the answer is 2, the later of the
    // two open ones.
    exec("insert into JOR_SHIFTS (ID, SUBDIVISION_ID, DT_START, DT_STOP) values (3, 5, '2026-12-03 08:00', "
         "'2026-12-03 20:00')");
    EXPECT_EQ(GetLastOpenShift(1, 5), 2);
    EXPECT_EQ(GetLastOpenShiftID(0, 6), 0);
}

TEST_F(FrontRoutines, AnotherUserConfirmsWithHisPasswordOrCard)
{
    // The workstation is matched by its hard id, so the same text goes to the program and to the
    // row before LOGIN_TYPE is read from this workstation's options.
    SetWorkstationHardId(QStringLiteral("FRONT-HW-1"));
    exec("update SEC_WORKSTATIONS set HARD_ID = 'FRONT-HW-1', IS_ACTIVE = 1 where ID = :ID", {id(kWs)});
    exec("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (:WS, 'LOGIN_TYPE', '0')", {id(kWs)});
    EXPECT_EQ(GetWsLoginType(), 0);
    int asked = 0;
    FrontAuthoriseDialogs().loginAndPassword = [&](QString& login, QString& password) {
        // A wrong password first, then the right one.
        login = QStringLiteral("cashier");
        password = ++asked == 1 ? QStringLiteral("wrong") : QStringLiteral(TARVIK_TEST_DEMO_PASSWORD);
        // A third question would be answered as a cancel, so a password wrongly refused fails the
        // test instead of asking forever.
        return asked <= 2;
    };
    std::int64_t user = 0, employee = 0;
    EXPECT_TRUE(AuthoriseForChange(user, employee));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(user, 3);
    EXPECT_EQ(employee, 2);

    exec("update SEC_WS_OPTIONS set PARAM_VALUE = '1' where WS_ID = :WS and PARAM_NAME = 'LOGIN_TYPE'", {id(kWs)});
    exec("execute procedure DIC_EMPLOYEE_CODES_SET(2, 'C-7731', '5150')");
    // The employee's card or PIN confirms; an unknown card, or a PIN taken for a card, do not.
    struct Code {
        const char* text;
        int type;
        bool known;
    };
    // Type 1 is a card and type 2 a PIN. The same text 5150 is refused as a card and accepted as a
    // PIN, so the type takes part in the lookup.
    for (const Code c : {Code{"no such card", 1, false}, Code{"5150", 1, false}, Code{"C-7731", 1, true},
                         Code{"5150", 2, true}}) {
        // This hook never cancels and gives the same code each time. A refused code must therefore
        // end the call; asking again, as the password way does, would never finish.
        FrontAuthoriseDialogs().identify = [c](QString& code, int& type) {
            code = QString::fromLatin1(c.text);
            type = c.type;
            return true;
        };
        // Reset on each round, so that the -1 expected after a refusal must have been written by
        // the call.
        user = employee = 0;
        EXPECT_EQ(AuthoriseForChange(user, employee), c.known) << c.text;
        EXPECT_EQ(employee, c.known ? 2 : -1) << c.text;
        if (c.known) {
            EXPECT_EQ(user, 3);
        }
    }
    // The first hook refers to the local variable asked, so the hooks must not outlive this test.
    // Emptying them also brings the program's own dialog into play below.
    FrontAuthoriseDialogs() = {};

    // Without a hook the program's login dialog asks: Cancel ends it, a wrong password
    // asks again.
    exec("update SEC_WS_OPTIONS set PARAM_VALUE = '0' where WS_ID = :WS and PARAM_NAME = 'LOGIN_TYPE'", {id(kWs)});
    for (const bool rightOnSecond : {false, true}) {
        ModalScript script;
        // Queues the answer to one dialog. The password is captured by value because the step runs
        // later, inside AuthoriseForChange, which blocks on the modal window; all steps are
        // therefore queued before that call.
        auto type = [&](const QString& pass) {
            script.then([pass](QWidget* w) {
                auto* dlg = qobject_cast<TPasswordDlg*>(w);
                ASSERT_NE(dlg, nullptr);
                dlg->edLogin->setText(QStringLiteral("cashier"));
                dlg->edPassword->setText(pass);
                dlg->accept();
            });
        };
        type(QStringLiteral("wrong"));
        if (rightOnSecond)
            type(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));
        else
            script.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        user = employee = 0;
        EXPECT_EQ(AuthoriseForChange(user, employee), rightOnSecond);
        // Confirms that both queued steps ran, meaning that the dialog really came up a second
        // time after the wrong password.
        EXPECT_TRUE(script.done());
        EXPECT_EQ(employee, rightOnSecond ? 2 : -1);
    }
}

TEST_F(ChequeMoney, CentreSumsByNameAndTheClientsCredit)
{
    // The names come from the DIC_ORG rows whose ids equal the centre numbers of the price groups.
    exec("insert into DIC_ORG (ID, GRP_ID, NAME) values (100, 0, 'Kitchen Ltd')");
    exec("insert into DIC_ORG (ID, GRP_ID, NAME) values (200, 0, 'Bar Ltd')");
    addPriceGroup(3, 200, 1);  // a second group of the bar
    addLine(1, kCheque, 10, money(12.34), 1, money(1.00));
    addLine(2, kCheque, 11, money(5.00), 2);
    addLine(3, kCheque, 10, money(2.50), 3);
    addLine(4, kCheque, 10, money(100), 2, {}, /*refused*/ true);
    exec("execute procedure FRONT_UPDATE_CHECK_ROUND(:C, 1, 0.04, 1)", {id(kCheque)});

    // Kitchen: 12.34 - 1.00 - 0.04 = 11.30. Bar: 5.00 from group 2 and 2.50 from group 3 join into
    // one entry of 7.50.
    const QList<TCenterRespSum> sums = GetCenterRespSums(nullptr, kCheque);
    ASSERT_EQ(sums.size(), 2);
    std::map<QString, Money> byName;
    for (const TCenterRespSum& c : sums)
        byName[c.Name] = c.Sum;
    EXPECT_EQ(byName[QStringLiteral("Kitchen Ltd")], money(11.30)) << "discount and rounding taken off";
    EXPECT_EQ(byName[QStringLiteral("Bar Ltd")], money(7.50)) << "both groups of the bar, refused line left out";

    QWidget panel;
    panel.resize(400, 200);
    FillCenterRespSums(&panel, kCheque);
    FillCenterRespSums(&panel, kCheque);  // rebuilt, not added to
    const auto labels = panel.findChildren<QLabel*>();
    // A name and a sum for each of two centres. No event loop runs between the two fills, so
    // labels merely scheduled for deletion would still be found here and make 8.
    ASSERT_EQ(labels.size(), 4);
    QStringList texts;
    for (const QLabel* l : labels)
        texts << l->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("11.30")) && texts.contains(QStringLiteral("7.50"))) << texts.join(',').toStdString();
    for (const QLabel* l : labels) {
        if (l->objectName().startsWith(QLatin1String("lCenterRespSum")))
            EXPECT_EQ(l->geometry().right() + 1, panel.width() - 8) << "a sum ends 8 pixels from the right";
        else
            EXPECT_EQ(l->x(), 8);
    }

    // The credit: what he paid in less what he took out, plus his limit.
    exec("insert into DIC_CLIENT (ID, CODE_NAME, CREDIT_LIMIT) values (9, 'Guest', 30)");
    EXPECT_EQ(GetClientAvailableCredit(9).Available, money(30));
    // DOC_TYPE_ID 0 is money paid in and 1 money taken out: 25 - 5 = 20, and with the limit of 30
    // that leaves 50 available.
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CLIENT_ID, DOC_SUM) values (1, 1, 0, 9, 25)");
    exec("insert into JOR_CASH (ID, DOC_STATE, DOC_TYPE_ID, CLIENT_ID, DOC_SUM) values (2, 1, 1, 9, 5)");
    const TClientCredit c = GetClientAvailableCredit(9);
    EXPECT_EQ(c.Saldo, money(20));
    EXPECT_EQ(c.Available, money(50));
    EXPECT_EQ(GetClientAvailableCredit(12345).Available, Money()) << "an unknown client has nothing";
}

}  // namespace

namespace {

class FiscalDevicePanel : public FrontFixture {};

TEST_F(FiscalDevicePanel, OneCheckedBoxPerDeviceOfTheWorkstation)
{
    QWidget panel;
    FillFiscalDeviceBoxes(&panel, {}, kWs);
    EXPECT_TRUE(panel.findChildren<QCheckBox*>().isEmpty()) << "no devices: an empty panel";

    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID) values (81, 'Bar printer', 8)");
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID) values (82, 'Kitchen printer', 8)");
    // Boxes come from the devices tied to the workstation's centres, so a CFG_FISCALS row alone is
    // not enough; each centre gets its own device here.
    for (const auto& [centre, device] : {std::pair{100, 81}, std::pair{200, 82}})
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID) values (next value "
             "for GEN_CFG_WS_CR_RESP_MERCH, :WS, :CR, :D)",
             {id(kWs), id(centre), id(device)});
    int clicks = 0;
    FillFiscalDeviceBoxes(&panel, [&] { ++clicks; }, kWs);
    const auto boxes = panel.findChildren<QCheckBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("Bar printer"));
    EXPECT_GT(boxes[1]->y(), boxes[0]->y());
    EXPECT_TRUE(fiscal::IsFiscalDeviceChecked(&panel, 82));
    // Setting the boxes from code is silent; only the user's click on the second box, device 82,
    // reaches the callback.
    SetFiscalDeviceBoxesChecked(&panel, false);
    EXPECT_FALSE(AnyFiscalDeviceChecked(&panel));
    EXPECT_EQ(clicks, 0);
    boxes[1]->click();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(AnyFiscalDeviceChecked(&panel));
    EXPECT_FALSE(fiscal::IsFiscalDeviceChecked(&panel, 81));
}

}  // namespace
