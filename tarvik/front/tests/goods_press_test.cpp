// A goods press on the order screen over a database built from db/: its guards read in the
// transaction that then writes the line, so a press that stops must end that transaction
// and the next press must see the workstations as they are now; the line the grid shows
// is the one stored. Windows offscreen.
#include "common/fbexception/fbexception.h"
#include "common/fbsql/statement.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uFRONT.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kRoot = 10, kSoups = 11;
constexpr std::int64_t kCheque = 601;

class GoodsPress : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        seatWaiter(kWaiter, kFolder, kSubdivision, "hall", kShift);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (:ID, 'Menu')", {id(kRoot)});
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME, SUBDIVISION_ID) values (:ID, :P, 'Soups', :S)",
             {id(kSoups), id(kRoot), id(kSubdivision)});
        // Goods 1001 at 4.25 as it stands; 1002 at 3.00 on the stop list.
        for (const auto& [goods, name, price, topStop] :
             {std::tuple{1001, "Borscht", 4.25, -1}, std::tuple{1002, "Solyanka", 3.0, 1}}) {
            exec("insert into DIC_GOODS (ID, NAME) values (:ID, :N)", {id(goods), QString::fromLatin1(name)});
            exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID, IS_TOP_STOP) values (:ID, :G, :GD, :TS)",
                 {id(goods + 1000), id(kSoups), id(goods), topStop});
            exec("insert into DIC_PRICE_LIST_DT (ID, HD_ID, DATE_FROM, PRICE, IS_CURRENT) values (:ID, :HD, "
                 "dateadd(-1 day to current_timestamp), :P, 1)",
                 {id(goods + 5000), id(goods + 1000), price});
        }
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, '1', :E, "
             ":S, :SH)",
             {id(kCheque), id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
        option("PRICE_LIST_ID", QString::number(kRoot));
        option("FRONT_GOODS_COLS", QStringLiteral("4"));
        option("FRONT_GOODS_ROWS", QStringLiteral("3"));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        screen = std::make_unique<TfFRONT>();
        screen->pChecks->setFixedWidth(3 * 185);
        screen->show();
        QApplication::processEvents();
        screen->PaintChecks(kCheque);
        screen->ShowCategory(kSoups);
    }
    void TearDown() override
    {
        screen.reset();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void press(const char* name)
    {
        for (TGoodsBtn* b : screen->goodsButtons())
            if (b->Goods_Name == QLatin1String(name)) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no button " << name;
    }
    int storedLines() { return value("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(kCheque)}).toInt(); }
};

TEST_F(GoodsPress, APressThatStopsEndsItsTransactionAndTheNextSeesTheHolderGone)
{
    press("Borscht");
    ASSERT_EQ(storedLines(), 1);
    EXPECT_EQ(screen->runningWorkTransaction(), nullptr) << "the line is committed";

    // Another workstation holds the cheque: the press stops and leaves nothing running.
    fbsql::Connection second{db.embeddedParams()};
    second.open();
    {
        fbsql::Transaction tr(second, fbsql::TransactionSet::Write);
        tr.start();
        fbsql::Statement st(second, tr,
                            QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = current_connection where ID = :ID"));
        st.bindAll({id(kCheque)});
        st.execute();
        tr.commit();
    }
    ModalScript script;
    script.okMessage();
    press("Borscht");
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], GetMessageText(QStringLiteral("checkiswsbusy")));
    EXPECT_EQ(storedLines(), 1);
    EXPECT_EQ(screen->runningWorkTransaction(), nullptr) << "the stopped press ended the transaction it started";

    // The holder's attachment is gone: a view of the attachments kept from the stopped
    // press would still see it.
    second.close();
    press("Borscht");
    EXPECT_EQ(storedLines(), 2) << "the lock of a gone attachment does not stop the press";

    // No to the stop-list question: nothing added, nothing left running.
    script.then([](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("No"))->click(); });
    press("Solyanka");
    EXPECT_TRUE(script.done());
    EXPECT_EQ(storedLines(), 2);
    EXPECT_EQ(screen->runningWorkTransaction(), nullptr);
}

TEST_F(GoodsPress, TheGridAndTheChequeShowWhatIsStored)
{
    for (int i = 0; i < 3; ++i)
        press("Borscht");
    ASSERT_EQ(storedLines(), 3);
    dataset::Query* lines = screen->lines();
    ASSERT_NE(lines, nullptr);
    ASSERT_EQ(lines->recordCount(), 3);
    const std::int64_t last = value("select max(ID) from JOR_CHECKS_DT where HD_ID = :H", {id(kCheque)}).toLongLong();
    EXPECT_EQ(lines->value(QStringLiteral("ID")).toLongLong(), last) << "the new line is current";
    EXPECT_EQ(lines->value(QStringLiteral("NN")).toInt(), 3) << "numbered among the cheque's lines";
    EXPECT_EQ(lines->value(QStringLiteral("GOODS_NAME")).toString(), QStringLiteral("Borscht"));
    EXPECT_DOUBLE_EQ(lines->value(QStringLiteral("ROW_SUM")).toDouble(), 4.25);
    EXPECT_EQ(lines->value(QStringLiteral("CODE")).toLongLong(), 2001);
    // Every column of the grid's row is the one a fresh read of the lines gives.
    const int n = lines->fieldCount();
    TParams fresh;
    SqlSelectRow(QStringLiteral("select * from Z$JOR_CHECKS_DT_S_F(:U, :W, :H, 1, 1) where ID = :ID"),
                 {id(CurrentSession().UserID()), id(CurrentSession().WSID()), id(kCheque), id(last)}, fresh);
    ASSERT_EQ(fresh.size(), n);
    for (int f = 0; f < n; ++f)
        EXPECT_EQ(lines->field(f).asVariant().toString(), fresh.value(f).toString())
            << lines->fieldDef(f).name.toStdString();
    // The cheque's face in the strip shows the sum of the three lines.
    const TChequeButton* face = nullptr;
    for (const TChequeButton* b : screen->chequeButtons())
        if (b->Tag == kCheque)
            face = b;
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->CaptionText.endsWith(QStringLiteral("12.75"))) << face->CaptionText.toStdString();
}

}  // namespace
