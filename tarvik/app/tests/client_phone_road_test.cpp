// A client as a new administrator adds him: from the demo's menu, with his name typed on
// the card and his phone in the phone editor; then the waiter of the demo hall, at a table,
// finds him by that phone typed in another way and the cheque is his.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/catalogues/counterparties.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Follows a client's phone number to the order screen of the demo hall and checks whose cheque it
// becomes and at what prices. The first test runs the program twice on one database: as the
// administrator, who adds the client, and as the waiter, who finds him. The second needs only the
// waiter's run, with two clients of the demo. Handlers for the modal windows are set before the
// program starts or just before the action that opens them. The results are then read from the
// database.
class ClientPhoneRoad : public ProgramFixture {};

TEST_F(ClientPhoneRoad, AClientAddedInTheClientsCatalogueIsFoundByPhoneOnTheOrderScreen)
{
    bool cardShown = false, phoneShown = false;
    // The demo's folder of regular guests: clients are added in a folder, not at the root.
    const qlonglong folder =
        sql(QStringLiteral("select min(ID) from DIC_CLIENT_GRP where ID <> 0 and coalesce(PARENT_ID, 0) = 0"))
            .value(0)
            .toLongLong();
    // Without a folder at the top level min(ID) is null, which reads as 0 and stops the test here.
    ASSERT_GT(folder, 0);
    UiScript back;
    atBackOffice(back, [&](TfMain* m) {
        QAction* action = m->findChild<QAction*>(QStringLiteral("acDIC_CLIENT"));
        ASSERT_TRUE(action);
        action->trigger();
        auto* clients = m->findChild<TfDIC_CLIENT*>();
        ASSERT_TRUE(clients);
        ASSERT_TRUE(clients->frTree->SelectNode(folder));
        // Lets the window deal with the newly selected folder before "Add" is used.
        QTest::qWait(20);
        ModalScript card;
        card.then([&](QWidget* w) {
            auto* c = qobject_cast<TfDIC_CLIENT_EDITOR*>(w);
            ASSERT_TRUE(c);
            cardShown = true;
            QTest::keyClicks(c->edSurname, QStringLiteral("Bondar"));
            QTest::keyClicks(c->edName, QStringLiteral("Iryna"));
            c->pcMain->setCurrentWidget(c->tsIdentification);
            // The tab control takes a page, and the list of phones is a child of that page.
            c->pcIdentification->setCurrentWidget(c->frPhones->parentWidget());
            // The phone editor opens on top of the card, so its handler is set inside the card's
            // own, just before "Add" is triggered. The card's OK is pressed only after the phone
            // editor has closed.
            tarvik::test::onNextModal([&](QWidget* p) {
                auto* phone = qobject_cast<TfDIC_PHONE_EDITOR*>(p);
                ASSERT_TRUE(phone);
                phoneShown = true;
                QTest::keyClicks(phone->edCOD_TEL, QStringLiteral("(097)"));
                QTest::keyClicks(phone->edNUM_TEL, QStringLiteral("555-44-33"));
                QTest::mouseClick(phone->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
            });
            c->frPhones->acAdd->trigger();
            QTest::mouseClick(c->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        // A disabled action ignores trigger(), so this check tells a disabled "Add" from a card
        // that failed to open.
        EXPECT_TRUE(clients->frMaster->acAdd->isEnabled());
        clients->frMaster->acAdd->trigger();
        EXPECT_TRUE(card.done());
        clients->close();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(back.done());
    EXPECT_TRUE(cardShown && phoneShown);
    const QVariantList added = sql(QStringLiteral(
        "select C.ID, C.CODE_NAME from DIC_CLIENT C join DIC_PHONE P on P.OBJ_TYPE_ID = 0 and P.OBJ_ID = C.ID where "
        "C.SURNAME = 'Bondar' and P.NUM_TEL = '555-44-33'"));
    // The 2 counts the columns of the row found, ID and name, not clients. Without the phone's row
    // the join gives nothing and the size is 0.
    ASSERT_EQ(added.size(), 2) << "the client with his phone";
    const qlonglong client = added.value(0).toLongLong();

    // This computer with the code appendix 3 is the demo hall's front.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    {
        // Appending keeps the settings already in the file. The block ends the file's life here,
        // so the text is written out before the program starts and reads it.
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    qlonglong cheque = 0;
    bool asked = false;
    UiScript front;
    front.onModal<TfFRONT>([&](TfFRONT* s) {
        s->ShowCategory(2401);
        // The screen has to be closed before leaving, or the program would go on running, so the
        // failure is only recorded and not asserted.
        if (s->goodsButtons().isEmpty()) {
            ADD_FAILURE() << "the demo dishes";
            s->acClose->trigger();
            return;
        }
        {
            // The first dish brings up the plan of the hall, and the handler answers with a table.
            // If the window or the table is not the expected one, it is closed so that the click
            // can return.
            ModalScript plan;
            plan.then([](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                if (auto* table = map ? map->pParent->findChild<TTableButton*>(QStringLiteral("table902")) : nullptr)
                    table->click();
                else
                    m->close();
            });
            s->goodsButtons().first()->click();
        }
        // Taken while the order screen is open. Without a cheque it stays 0 and is caught after
        // the run.
        cheque = FrontCheck() ? FrontCheck()->ID() : 0;
        ModalScript input;
        input.then([&](QWidget* w) {
            auto* code = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
            ASSERT_TRUE(code);
            asked = true;
            // The card holds "(097)" and "555-44-33" in two fields. Here the same digits are typed
            // in one piece with other separators, and the client must still be found.
            QTest::keyClicks(code->edBarcode, QStringLiteral("097 555 44 33"));
            code->btOk->click();
        });
        EXPECT_TRUE(s->acFindClientByPhone->isEnabled());
        s->acFindClientByPhone->trigger();
        EXPECT_TRUE(input.done());
        s->acClose->trigger();
    });
    // Rejecting the password window ends the program instead of leaving it waiting for the next
    // user.
    front.onModal<TPasswordDlg>([](TPasswordDlg* d) { d->reject(); });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(front.done());
    EXPECT_TRUE(asked);
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(sql(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {cheque}).value(0).toLongLong(),
              client);
}

} // namespace

namespace {

// The demo's regular guests' folder takes a tenth off the hall menu (a sixth and a half
// off the dishes on weekday lunches, whichever is lower), and nothing off the drinks; a
// guest outside the folder pays the list prices.
TEST_F(ClientPhoneRoad, TheDemosRegularGuestFoundByPhoneGetsHisDiscountAndAPlainGuestPaysTheList)
{
    // The row gets the identifier made with the appendix 3, and the same 3 goes into the ini file
    // below. The two must agree for the program to take this computer for workstation 2400.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    // The plan answers with the table; the phone window with the number.
    const auto atTable = [](const char* table) {
        // Makes a handler for the plan that picks the named table. The pointer is copied into it,
        // which is enough for the string literals passed here.
        return [table](QWidget* m) {
            auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
            if (auto* t = map ? map->pParent->findChild<TTableButton*>(QString::fromLatin1(table)) : nullptr)
                t->click();
            else
                m->close();
        };
    };
    int phonesAsked = 0;
    // Sets the answer first and then triggers the search, as the input window opens during the
    // trigger. The count shows at the end that the window came up for both guests.
    const auto byPhone = [&phonesAsked](TfFRONT* s, const QString& phone) {
        ModalScript input;
        input.then([&phonesAsked, phone](QWidget* w) {
            auto* code = qobject_cast<TfFRONT_BARCODE_INPUT*>(w);
            ASSERT_TRUE(code);
            ++phonesAsked;
            QTest::keyClicks(code->edBarcode, phone);
            code->btOk->click();
        });
        s->acFindClientByPhone->trigger();
        EXPECT_TRUE(input.done());
    };
    // Presses the first button of a category and gives false if there is none, so that the caller
    // decides whether to leave the screen.
    const auto press = [](TfFRONT* s, std::int64_t category) {
        s->ShowCategory(category);
        if (s->goodsButtons().isEmpty())
            return false;
        s->goodsButtons().first()->click();
        return true;
    };
    qlonglong regular = 0, plain = 0;
    UiScript front;
    front.onModal<TfFRONT>([&](TfFRONT* s) {
        // The regular guest: a dish before he is known, then a drink and a dish.
        {
            ModalScript plan;
            plan.then(atTable("table902"));
            if (!press(s, 2401)) {
                ADD_FAILURE() << "the demo dishes";
                s->acClose->trigger();
                return;
            }
        }
        // Must be read before the second table is opened, because FrontCheck() then gives the
        // other cheque.
        regular = FrontCheck() ? FrontCheck()->ID() : 0;
        // One dish is already on the cheque. All lines are checked for the discount later, so this
        // one has to be repriced when the guest becomes known.
        byPhone(s, QStringLiteral("050 765 43 21"));
        EXPECT_TRUE(press(s, 2402));
        EXPECT_TRUE(press(s, 2401));
        // A plain guest at another table: a dish before and one after he is known.
        {
            ModalScript plan;
            plan.then(atTable("table903"));
            // A new order asks for its table at once, before a dish is pressed.
            s->btNew->trigger();
            EXPECT_TRUE(plan.done());
        }
        plain = FrontCheck() ? FrontCheck()->ID() : 0;
        EXPECT_TRUE(press(s, 2401));
        byPhone(s, QStringLiteral("067 123 45 67"));
        EXPECT_TRUE(press(s, 2401));
        s->acClose->trigger();
    });
    front.onModal<TPasswordDlg>([](TPasswordDlg* d) { d->reject(); });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(front.done());
    EXPECT_EQ(phonesAsked, 2);
    ASSERT_GT(regular, 0);
    ASSERT_GT(plain, 0);
    ASSERT_NE(regular, plain);
    // Both guests must have been found. Otherwise the list prices of the second would only show
    // that his cheque had no client.
    EXPECT_EQ(sql(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {regular}).value(0).toLongLong(), 4691);
    EXPECT_EQ(sql(QStringLiteral("select CLIENT_ID from JOR_CHECKS where ID = :ID"), {plain}).value(0).toLongLong(), 4690);

    struct Line {
        qlonglong group;
        double list, price, sum, discount;
        bool lunch;
    };
    // The sql helper gives one row at a time, so the lines are walked by ID: each query takes the
    // first line after the last one read, until none is left.
    const auto linesOf = [&](qlonglong cheque) {
        QList<Line> lines;
        qlonglong after = 0;
        for (;;) {
            // Lunch is decided for each line from its own time, so the test holds at any hour.
            // Weekdays 1 to 5 are Monday to Friday, and both 12:00 and 15:00 still count as lunch.
            const QVariantList r = sql(QStringLiteral(
                "select first 1 ID, PRICE_GROUP_ID, ORIG_PRICE, PRICE, SUM_, DISCOUNT_SUM, iif(extract(weekday from "
                "ADD_TIME) between 1 and 5 and cast(ADD_TIME as time) between time '12:00' and time '15:00', 1, 0) from "
                "JOR_CHECKS_DT where HD_ID = :HD and ID > :AFTER order by ID"),
                {cheque, after});
            if (r.isEmpty())
                return lines;
            after = r.value(0).toLongLong();
            lines << Line{r.value(1).toLongLong(), r.value(2).toDouble(), r.value(3).toDouble(), r.value(4).toDouble(),
                          r.value(5).toDouble(), r.value(6).toInt() == 1};
        }
    };
    const QList<Line> mine = linesOf(regular);
    // The same dish before and after the drink must stay on two lines, so three presses give three
    // lines.
    ASSERT_EQ(mine.size(), 3);
    for (const Line& l : mine) {
        ASSERT_GT(l.list, 0);
        // With a list price of 100 a dish costs 85 at lunch, with a discount of 15, and 90 at
        // other times, with a discount of 10. A drink stays at 100.
        const double off = l.group == 2402 ? 0 : (l.lunch ? 0.15 : 0.10);
        // The tolerance is half of the second decimal, which leaves room for rounding the
        // discounted price.
        EXPECT_NEAR(l.price, l.list * (1 - off), 0.005) << "price group " << l.group;
        // Each press adds one portion, so the line's sum equals its price.
        EXPECT_NEAR(l.sum, l.price, 0.005);
        EXPECT_NEAR(l.discount, l.list - l.price, 0.005);
    }
    EXPECT_EQ(mine[1].group, 2402) << "the drink";
    const QList<Line> theirs = linesOf(plain);
    ASSERT_EQ(theirs.size(), 2);
    for (const Line& l : theirs) {
        EXPECT_GT(l.list, 0);
        // No percentage is taken here, so the price must equal the list price without the rounding
        // margin used above.
        EXPECT_DOUBLE_EQ(l.price, l.list);
        EXPECT_DOUBLE_EQ(l.discount, 0);
    }
}

} // namespace
