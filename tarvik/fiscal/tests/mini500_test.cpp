// The Mini500 (FISCAL_TYPE 6) through the dispatcher: the four settings slots from the
// device row, the cheque read from its own lines and written back, against an emulator
// of the cash register on a pseudo-terminal.
#include "common/fbexception/fbexception.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/tests/cheque_device_fixture.h"
#include "test/emulators/automation_fp/mini500_emulator.h"

using namespace tarvik;
using namespace tarvik::fiscal;
using tarvik::test::id;
using tarvik::test::lines;
using tarvik::test::units;

namespace {

// Prints cheques and runs service operations on a cash register emulator, then compares the
// recorded calls with the expected transcript. The fixture ties COM port 7 to the emulator's
// pseudo-terminal and links price group 201 to a fiscal subdivision. A successful cheque writes
// that subdivision back into its rows, so the tests check the database as well as the register.
// Failed cheques must leave the rows unwritten and the register without an open cheque, since the
// retry depends on both.
constexpr std::int64_t kDevice = 61;
constexpr std::int64_t kCheque = 6101;

class Mini500 : public test::ChequeDeviceFixture {
protected:
    Mini500() : ChequeDeviceFixture(kDevice, kCheque) {}

    // Cash number, user and password, in the order of the Connect call. The first two must match
    // BR and HEADER in the device row; the row sets no password.
    test::Mini500Emulator register500{"12", "5", "0"};

    void SetUp() override
    {
        ChequeDeviceFixture::SetUp();
        // COM_NUM 7 in the row below leads to the emulator through this mapping, so the two
        // numbers must agree.
        mapCom(7, register500.devicePath());
        exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, BR, HEADER) values (:ID, 'Mini500', 6, 7, "
             "12, '5')",
             {id(kDevice)});
        exec("insert into DIC_SUBDIVISION (ID, NAME) values (71, 'Bar fiscal')");
        linkCentre(101, kDevice);
        addPriceGroup(201, 101, 1);
        exec("update DIC_PRICE_LIST_GRP set FISCAL_SUBDIVISION_ID = 71 where ID = 201");
        addGoods(301, QStringLiteral("Coffee"));
        addCheque(kCheque, QStringLiteral("17"));
    }
    // Returns the text of the exception thrown by the call, or an empty string when nothing was
    // thrown. UFBException is caught first because its text is taken from message() and not from
    // what().
    QString failureOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const UFBException& e) {
            return e.message();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }
};

} // namespace

TEST_F(Mini500, AChequeAboveItsListPriceTotalGetsTheDifferenceAsDiscountAndItsRowsWrittenBack)
{
    addLine(401, kCheque, 301, 2, units(10), 201, units(2));
    // The row's price drops to 9 while the list price stays 10. The register gets 2 x 10.00 =
    // 20.00 and a discount of 2.00, which leaves the 18.00 that was paid.
    exec("update JOR_CHECKS_DT set PRICE = 9 where ID = 401");
    addPay(QStringLiteral("CASH"), 101, kCheque, units(18));
    Money change = units(2);
    EXPECT_TRUE(print(change));
    EXPECT_TRUE(op.shown.isEmpty()) << op.shown.join('\n').toStdString();
    EXPECT_EQ(change, Money());
    // Oplata carries the money tendered: 18.00 paid plus 2.00 change is 20.00. FullProd keeps the
    // list price 10.00, not the row's 9.
    EXPECT_EQ(register500.transcript(),
              lines({"open_port;7;115200;", "Connect;12;5;0;", "SmenBegin;", "BegChk;",
                     "FullProd;1;10.00;2.000;1;1;1;Coffee;", "NacSkd;4;2.00;0;", "Oplata;0;20.00;0;", "EndChk;",
                     "Disconnect;", "close_port;"}));
    // The row carries the fiscal subdivision and group after the commit, and is locked again.
    TParams row;
    SqlSelectRow(QStringLiteral("select SUBDIVISION_ID, FISCAL_GROUP, CAN_EDIT, IS_NONAME from JOR_CHECKS_DT where "
                                "ID = 401"),
                 {}, row);
    // The value 71 comes from price group 201, to which SetUp gave that fiscal subdivision.
    EXPECT_EQ(row.value(0).toLongLong(), 71);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(row.value(2).toInt(), 0);
    EXPECT_EQ(row.value(3).toInt(), 1);
}

TEST_F(Mini500, MissingSettingsStopBeforeAnyCall)
{
    struct Case {
        const char* column;
        QString message;
    };
    const std::vector<Case> cases = {
        {"COM_NUM", QStringLiteral("Com port 0!")},
        {"BR", QStringLiteral("Cash num 0!")},
        {"HEADER", QStringLiteral("User not defined!")},
    };
    for (const Case& c : cases) {
        // All three settings are restored first, so that a case lacks exactly one and its message
        // cannot come from the case before.
        exec("update CFG_FISCALS set COM_NUM = 7, BR = 12, HEADER = '5' where ID = 61");
        // A column name cannot be a bound parameter, so it is put into the statement text; it
        // comes from the table above.
        SqlExecValue(QStringLiteral("update CFG_FISCALS set %1 = null where ID = 61").arg(QLatin1String(c.column)));
        EXPECT_EQ(failureOf([] { FiscalXReport(kDevice); }), c.message) << c.column;
    }
    // The settings are checked before the port is opened: not even open_port was recorded.
    EXPECT_TRUE(register500.transcript().empty());
    // An empty password slot connects with 0; a wrong user is the register's refusal.
    exec("update CFG_FISCALS set HEADER = '5' where ID = 61");
    EXPECT_TRUE(FiscalXReport(kDevice));
    exec("update CFG_FISCALS set HEADER = '6' where ID = 61");
    EXPECT_EQ(failureOf([] { FiscalXReport(kDevice); }), QStringLiteral("User or password is wrong"));
    // The refused user must not leave a session open behind the exception.
    EXPECT_FALSE(register500.sessionOpen());
}

TEST_F(Mini500, ServiceCashAndReports)
{
    EXPECT_TRUE(FiscalCashIn(units(12.36), kDevice));
    EXPECT_TRUE(FiscalCashOut(units(12.36), kDevice));
    EXPECT_TRUE(FiscalZReport(kDevice));
    EXPECT_TRUE(FiscalZeroCheck(kDevice));
    // Cash in, cash out and the zero cheque are each a closed cheque on this register; the Z
    // report is not, hence three.
    ASSERT_EQ(register500.closedCheques().size(), 3u);
    EXPECT_EQ(register500.closedCheques()[0].lines, lines({"InOut;0;12.36"}));
    // Cash out uses the same InOut call as cash in, with the sum negated.
    EXPECT_EQ(register500.closedCheques()[1].lines, lines({"InOut;0;-12.36"}));
    EXPECT_EQ(register500.closedCheques()[2].lines, lines({"TextComment;Нулевой чек"}));
    // No periodic report on this type.
    EXPECT_FALSE(FiscalPeriodicReport(QDate(2026, 1, 1), QDate(2026, 1, 31), kDevice));
}

TEST_F(Mini500, AnAnswerLostMidReceiptKeepsTheRowsUnwrittenVoidsItAndTheRetryPrintsOnce)
{
    addLine(401, kCheque, 301, 1, units(10), 201);
    addPay(QStringLiteral("CASH"), 101, kCheque, units(10));
    // The answer is lost at the payment, after the goods were sold, so the register is left with a
    // half-finished cheque.
    register500.loseAnswerOn("Oplata");
    Money change;
    EXPECT_FALSE(print(change));
    ASSERT_EQ(op.shown.size(), 1);
    EXPECT_EQ(op.shown[0], QStringLiteral("text:Oplata: the cash register does not answer|"));
    // An unwritten subdivision is NULL, which coalesce turns into 0.
    EXPECT_EQ(value("select coalesce(SUBDIVISION_ID, 0) from JOR_CHECKS_DT where ID = 401").toLongLong(), 0);
    // The half cheque was voided on the register: the retry prints it once.
    EXPECT_FALSE(register500.chequeOpen());
    EXPECT_TRUE(print(change));
    // The second call finds the cheque already printed: it reports success and the register still
    // holds one closed cheque.
    EXPECT_TRUE(print(change));
    EXPECT_EQ(register500.closedCheques().size(), 1u);
    EXPECT_EQ(value("select SUBDIVISION_ID from JOR_CHECKS_DT where ID = 401").toLongLong(), 71);
}
