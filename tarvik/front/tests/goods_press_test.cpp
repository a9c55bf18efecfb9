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
#include <QLabel>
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

// What a run of presses leaves for the waiter and in the database: the messages and
// questions shown, every stored line of the cheque, every column of the grid's rows but
// the line's and the cheque's ids, and the cheque's face in the strip.
struct PressTranscript {
    QStringList shown, stored, grid;
    QString face;
};

// The same presses on a cheque of their own, once through the one call of a press that
// asks nothing and once through the screen's usual path (a workstation that reads every
// goods' price again at a press takes it; the price list is unchanged, so the price is the
// button's).
class GoodsPressPaths : public GoodsPress {
protected:
    PressTranscript run(std::int64_t cheque, bool usualPath)
    {
        exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, '7', "
             ":E, :S, :SH)",
             {id(cheque), id(kFolder), id(kWaiter), id(kSubdivision), id(kShift)});
        option("FORCE_PRICE_REFRESH", usualPath ? QStringLiteral("1") : QStringLiteral("0"));
        screen = std::make_unique<TfFRONT>();
        screen->pChecks->setFixedWidth(3 * 185);
        screen->show();
        QApplication::processEvents();
        screen->PaintChecks(cheque);
        screen->ShowCategory(kSoups);
        PressTranscript t;
        ModalScript script;
        const auto answer = [&](const char* button) {
            script.then([&t, button](QWidget* w) {
                auto* label = w->findChild<QLabel*>(QStringLiteral("Message"));
                t.shown << (label ? label->text() : QStringLiteral("?"));
                w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
            });
        };
        // 1. A plain goods, twice.
        press("Borscht");
        press("Borscht");
        // 2. Another live workstation holds the cheque.
        {
            fbsql::Connection second{db.embeddedParams()};
            second.open();
            {
                fbsql::Transaction tr(second, fbsql::TransactionSet::Write);
                tr.start();
                fbsql::Statement st(
                    second, tr,
                    QStringLiteral("update JOR_CHECKS set IS_BUSY_HID = current_connection where ID = :ID"));
                st.bindAll({id(cheque)});
                st.execute();
                tr.commit();
            }
            script.okMessage();
            press("Borscht");
            EXPECT_TRUE(script.done());
        }
        t.shown << script.messages;
        script.messages.clear();
        // 3. A goods on the stop list: asked, and added on yes.
        answer("Yes");
        press("Solyanka");
        EXPECT_TRUE(script.done());
        t.stored = storedRows(cheque);
        dataset::Query* lines = screen->lines();
        if (lines && lines->isActive())
            for (lines->first(); !lines->eof(); lines->next()) {
                QStringList row;
                for (int f = 0; f < lines->fieldCount(); ++f)
                    if (lines->fieldDef(f).name != QLatin1String("ID") &&
                        lines->fieldDef(f).name != QLatin1String("HD_ID"))
                        row << lines->field(f).asVariant().toString();
                t.grid << row.join(QLatin1Char('|'));
            }
        for (const TChequeButton* b : screen->chequeButtons())
            if (b->Tag == cheque)
                t.face = QString(b->CaptionText).replace(QString::number(cheque), QStringLiteral("#"));
        // 4. The cheque closed meanwhile: nothing added.
        exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(cheque)});
        script.okMessage();
        press("Borscht");
        EXPECT_TRUE(script.done());
        t.shown << script.messages;
        EXPECT_EQ(storedRows(cheque), t.stored) << "a closed cheque takes no line";
        EXPECT_EQ(screen->runningWorkTransaction(), nullptr);
        screen.reset();
        return t;
    }
    QStringList storedRows(std::int64_t cheque)
    {
        TResults rows;
        SqlSelectRows(
            QStringLiteral("select GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, "
                           "SUBDIVISION_ID, PRINT_SUBDIVISION_ID, PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, "
                           "IS_FROM_RESERV, ADD_EMP_ID, B_TB_ID, B_ROUND_TO, ORDER_TIME, REFUSE_TIME from "
                           "JOR_CHECKS_DT where HD_ID = :H order by ID"),
            {id(cheque)}, rows);
        QStringList out;
        for (const auto& r : rows) {
            QStringList row;
            for (const QVariant& v : r)
                row << (v.isNull() ? QStringLiteral("null") : v.toString());
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    // Whether the attachment holds the one call of a press among its prepared statements
    // (the name is split so that this look is not one of them).
    bool oneCallPrepared()
    {
        return value("select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = current_connection and "
                     "MON$SQL_TEXT containing 'FRONT_PRESS_' || 'GOODS'")
                   .toInt() > 0;
    }
};

TEST_F(GoodsPressPaths, TheOneCallStoresShowsAndRefusesAsTheUsualPath)
{
    screen.reset();
    const PressTranscript usual = run(602, true);
    EXPECT_FALSE(oneCallPrepared()) << "the usual path ran";
    const PressTranscript one = run(603, false);
    EXPECT_TRUE(oneCallPrepared()) << "the one call ran";

    // What the usual path shows and stores, as the waiter expects it.
    ASSERT_EQ(usual.shown.size(), 3) << usual.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(usual.shown[0], GetMessageText(QStringLiteral("checkiswsbusy")));
    EXPECT_EQ(usual.shown[1], GetMessageText(QStringLiteral("addstopprice")));
    EXPECT_EQ(usual.shown[2], GetMessageText(QStringLiteral("checkdeleted")));
    ASSERT_EQ(usual.stored.size(), 3);
    EXPECT_TRUE(usual.stored[0].startsWith(QStringLiteral("1001|1|4.25|4.25|4.25|4.25|0|")))
        << usual.stored[0].toStdString();
    EXPECT_TRUE(usual.stored[2].startsWith(QStringLiteral("1002|1|3|3|3|3|0|"))) << usual.stored[2].toStdString();
    EXPECT_TRUE(usual.face.endsWith(QStringLiteral("11.50"))) << usual.face.toStdString();

    // The one call: the same, message for message, column for column.
    EXPECT_EQ(one.shown, usual.shown);
    EXPECT_EQ(one.stored, usual.stored);
    EXPECT_EQ(one.grid, usual.grid);
    EXPECT_EQ(one.face, usual.face);
}

}  // namespace
