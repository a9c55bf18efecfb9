// Packages on the order screen: entry tickets started and stopped from the package button
// (the whole cheque when the waiter says so), the package cheque found by a client's card,
// a client's own package added by his card, and the strip of a card's cheques.
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/window_services.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/tests/modal_of.h"
#include "tarvik/front/uFRONT.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

constexpr std::int64_t kFolder = 3, kSubdivision = 5, kShift = 7, kWaiter = 77, kGroup = 20, kTicket = 2101,
                       kTicketGoods = 1101, kDrinkRow = 2102, kDrinkGoods = 1102, kCheque = 811, kOther = 812,
                       kLineA = 901, kLineB = 902, kDrink = 903, kAnna = 31, kBoris = 32;

class Packages : public FrontFixture {
protected:
    TUDBDialogs dlg;
    std::unique_ptr<TfFRONT> screen;

    void SetUp() override
    {
        FrontFixture::SetUp();
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        setMessageTextProvider([this](const QString& key) { return dlg.GetMessage(key); });
        seatWaiter(kWaiter, kFolder, kSubdivision, "pool", kShift);
        exec("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (10, 'Menu')");
        exec("insert into DIC_PRICE_LIST_GRP (ID, PARENT_ID, NAME) values (:ID, 10, 'Entry')", {id(kGroup)});
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, 'Day ticket')", {id(kTicketGoods)});
        exec("insert into DIC_GOODS (ID, NAME) values (:ID, 'Lemonade')", {id(kDrinkGoods)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(kTicket), id(kGroup), id(kTicketGoods)});
        exec("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:ID, :G, :GD)",
             {id(kDrinkRow), id(kGroup), id(kDrinkGoods)});
        // The day ticket is the goods of an active pack's price variant: it sells as a package.
        exec("insert into DIC_FT_PACK (ID, NAME, IS_ACTIVE) values (41, 'Water park', 1)");
        exec("insert into DIC_FT_PACK_DT (ID, HD_ID, GOODS_ID, PRICE) values (42, 41, :G, 250)", {id(kTicketGoods)});
        exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (:ID, 'Anna', 'CARD-A')", {id(kAnna)});
        exec("insert into DIC_CLIENT (ID, CODE_NAME, UID) values (:ID, 'Borys', 'CARD-B')", {id(kBoris)});
        // A keyboard-wedge reader that adds nothing to the code.
        exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, SCAN_PREFIX, SCAN_POSTFIX) values (1, :WS, 0, '', '')",
             {id(kWs)});
        option("PRICE_LIST_ID", QStringLiteral("10"));
        option("DEF_PATH_CHECKS", QString::number(kFolder));
        for (const auto& [cheque, num] : {std::pair{kCheque, "811"}, std::pair{kOther, "812"}})
            exec(
                "insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID) values (:ID, :G, :N, "
                ":E, :S, :SH)",
                {id(cheque), id(kFolder), QString::fromLatin1(num), id(kWaiter), id(kSubdivision), id(kShift)});
        // Two tickets and a drink in the first cheque; the second cheque has a drink only.
        line(kLineA, kCheque, kTicketGoods, kTicket, 250);
        line(kLineB, kCheque, kTicketGoods, kTicket, 250);
        line(kDrink, kCheque, kDrinkGoods, kDrinkRow, 40);
        line(904, kOther, kDrinkGoods, kDrinkRow, 40);
        screen = std::make_unique<TfFRONT>();
    }
    void TearDown() override
    {
        screen.reset();
        setCodeEntryWindow({});
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMessageTextProvider({});
        setMainDialogs(nullptr);
        FrontFixture::TearDown();
    }
    void line(std::int64_t lineId, std::int64_t cheque, std::int64_t goods, std::int64_t row, double price)
    {
        exec(
            "insert into JOR_CHECKS_DT (ID, HD_ID, GOODS_ID, CNT, ORIG_PRICE, PRICE, ORIG_SUM, SUM_, DISCOUNT_SUM, "
            "PRICE_GROUP_ID, PRICE_LIST_ID, FISCAL_CODE, SUBDIVISION_ID, PRINT_SUBDIVISION_ID) values (:ID, :H, :G, 1, "
            ":P, :P2, :P3, :P4, 0, :PG, :PL, :PL2, :S, :S2)",
            {id(lineId), id(cheque), id(goods), price, price, price, price, id(kGroup), id(row), id(row),
             id(kSubdivision), id(kSubdivision)});
    }
    void showCheque(std::int64_t cheque)
    {
        screen->show();
        QApplication::processEvents();
        screen->PaintChecks(cheque);
        QApplication::processEvents();
    }
    // Puts the grid on the line with this id.
    void toLine(std::int64_t lineId)
    {
        dataset::Query* l = screen->lines();
        ASSERT_TRUE(l);
        int row = 0;
        for (l->first(); !l->eof(); l->next(), ++row)
            if (l->value(QStringLiteral("ID")).toLongLong() == lineId)
                break;
        screen->dbgCheck->selectRow(row);
        QApplication::processEvents();
        ASSERT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), lineId);
    }
    QPushButton* button(const char* name) { return screen->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // The next message box: its text kept, answered with the named button.
    void answerNext(const char* buttonName, QString& told)
    {
        onModalOf<QDialog>(
            [&told, buttonName](QDialog* box) {
                if (auto* label = box->findChild<QLabel*>(QStringLiteral("Message")))
                    told = label->text();
                box->findChild<QPushButton*>(QString::fromLatin1(buttonName))->click();
            },
            true);
    }
    void cards(QStringList codes)
    {
        setCodeEntryWindow([codes](QWidget*, bool) mutable { return codes.isEmpty() ? QString() : codes.takeFirst(); });
    }
    // Entry and exit of a package line: 0 sold, 1 inside, 2 left.
    int state(std::int64_t lineId)
    {
        return value("select iif(ENTER_TIME is null, 0, iif(EXIT_TIME is null, 1, 2)) from JOR_CHECKS_DT_FT_PACK where "
                     "CHECK_DT_ID = :D",
                     {id(lineId)})
            .toInt();
    }
    void tieToClient(std::int64_t lineId, std::int64_t client)
    {
        exec("update JOR_CHECKS_DT_FT_PACK set CLIENT_ID = :C where CHECK_DT_ID = :D", {id(client), id(lineId)});
    }
};

TEST_F(Packages, ATicketLineCarriesThePackageButtonsAndOtherLinesNone)
{
    EXPECT_EQ(value("select count(*) from JOR_CHECKS_DT_FT_PACK").toInt(), 2) << "the tickets are package lines";
    showCheque(kCheque);
    toLine(kDrink);
    EXPECT_FALSE(button("btStartStopAquaPackage")->isVisible());
    EXPECT_FALSE(button("btShowPackageChecks")->isVisible());
    EXPECT_FALSE(screen->miAssignClientToPackage->isVisible());
    toLine(kLineA);
    ASSERT_TRUE(button("btStartStopAquaPackage")->isVisible());
    EXPECT_EQ(button("btStartStopAquaPackage")->text(), screen->acStartAquaPackage->text());
    EXPECT_TRUE(button("btShowPackageChecks")->isVisible());
    EXPECT_TRUE(screen->miAssignClientToPackage->isVisible());
}

// Two packages in the cheque: the waiter is asked; "no" starts the current one only, "yes"
// the rest of the cheque. A package that entered and left is done: no button is offered.
TEST_F(Packages, StartAndStopAskForTheWholeChequeWhenItHoldsSeveralPackages)
{
    showCheque(kCheque);
    toLine(kLineB);
    QString told;
    answerNext("No", told);
    button("btStartStopAquaPackage")->click();
    QApplication::processEvents();
    EXPECT_EQ(told, dlg.GetMessage(QStringLiteral("aquastartalltimers")));
    EXPECT_EQ(state(kLineB), 1);
    EXPECT_EQ(state(kLineA), 0) << "answered no: the current line only";
    ASSERT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), kLineB) << "the line stays current";
    EXPECT_EQ(button("btStartStopAquaPackage")->text(), screen->acStopAquaPackage->text());

    toLine(kLineA);
    told.clear();
    answerNext("Yes", told);
    button("btStartStopAquaPackage")->click();
    QApplication::processEvents();
    EXPECT_FALSE(told.isEmpty());
    EXPECT_EQ(state(kLineA), 1);
    EXPECT_EQ(state(kLineB), 1);

    answerNext("Yes", told);
    button("btStartStopAquaPackage")->click();
    QApplication::processEvents();
    EXPECT_EQ(state(kLineA), 2);
    EXPECT_EQ(state(kLineB), 2);
    EXPECT_FALSE(button("btStartStopAquaPackage")->isVisible()) << "a package that left is done";
}

TEST_F(Packages, AChequeWithOnePackageStartsItWithoutAsking)
{
    exec("delete from JOR_CHECKS_DT where ID = :ID", {id(kLineB)});
    showCheque(kCheque);
    toLine(kLineA);
    button("btStartStopAquaPackage")->click(); // a question here would hang the test
    QApplication::processEvents();
    EXPECT_EQ(state(kLineA), 1);
}

// The package cheque of a card: an empty read does nothing, an unknown card and a client
// without an open package cheque are told so; a client's package opens its cheque on its line.
TEST_F(Packages, ACardFindsTheOpenChequeOfItsClientsPackage)
{
    // Anna's ticket is in the other cheque; the waiter stands on a ticket of the first one.
    line(905, kOther, kTicketGoods, kTicket, 250);
    tieToClient(905, kAnna);
    showCheque(kCheque);
    toLine(kLineB);
    QPushButton* find = button("btShowPackageChecks");
    ASSERT_TRUE(find->isVisible());

    struct Case {
        const char* card;
        bool told;
    };
    for (const Case& c : {Case{"", false}, Case{"NO-SUCH-CARD", true}, Case{"CARD-B", true}}) {
        cards({QString::fromLatin1(c.card)});
        QString told;
        if (c.told)
            okNextMessage(told);
        find->click();
        QApplication::processEvents();
        EXPECT_EQ(told, c.told ? dlg.GetMessage(QStringLiteral("cantfindpackcheck")) : QString()) << c.card;
        EXPECT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), kLineB) << c.card << ": nothing moved";
    }
    cards({QStringLiteral("CARD-A")});
    find->click();
    QApplication::processEvents();
    EXPECT_EQ(FrontCheck()->ID(), kOther);
    EXPECT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), 905) << "on the client's package line";
}

// A client's card adds one more ticket to the cheque and ties it to him; a client who holds
// a package of the cheque already gets none.
TEST_F(Packages, AssigningAClientAddsHisOwnPackageOnceFromTheOperationsMenu)
{
    exec("update JOR_CHECKS_DT set B_ROUND_TO = 60 where ID = :ID", {id(kLineA)});
    tieToClient(kLineB, kBoris);
    showCheque(kCheque);
    toLine(kLineA);
    ASSERT_TRUE(screen->miAssignClientToPackage->isVisible());
    auto lines = [this] { return value("select count(*) from JOR_CHECKS_DT where HD_ID = :H", {id(kCheque)}).toInt(); };
    cards({QStringLiteral("CARD-B")});
    screen->miAssignClientToPackage->trigger();
    QApplication::processEvents();
    EXPECT_EQ(lines(), 3) << "Borys holds a package of this cheque already";
    EXPECT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), kLineA);

    cards({QStringLiteral("CARD-A")});
    screen->miAssignClientToPackage->trigger();
    QApplication::processEvents();
    ASSERT_EQ(lines(), 4);
    TParams added;
    ASSERT_TRUE(SqlSelectRow(QStringLiteral("select CD.ID, CD.GOODS_ID, CD.CNT, CD.PRICE, CD.B_ROUND_TO, CD.B_TB_ID, "
                                            "P.CLIENT_ID from JOR_CHECKS_DT CD join JOR_CHECKS_DT_FT_PACK P on "
                                            "P.CHECK_DT_ID = CD.ID where CD.HD_ID = :H and P.CLIENT_ID = :C"),
                             {id(kCheque), id(kAnna)}, added));
    EXPECT_EQ(added[1].toLongLong(), kTicketGoods);
    EXPECT_DOUBLE_EQ(added[2].toDouble(), 1);
    EXPECT_DOUBLE_EQ(added[3].toDouble(), 250);
    EXPECT_EQ(added[4].toInt(), 2) << "a minute rounding gives the mode 2";
    EXPECT_TRUE(added[5].isNull()) << "no table";
    EXPECT_EQ(screen->lines()->value(QStringLiteral("ID")).toLongLong(), added[0].toLongLong())
        << "the cursor on the new line";

    cards({QStringLiteral("CARD-A")});
    screen->miAssignClientToPackage->trigger();
    QApplication::processEvents();
    EXPECT_EQ(lines(), 4) << "once per client";
}

// The card toggle: down, the strip lists the open cheques of the card's client (his own and
// those holding his package); an empty read puts it up with a message; up, the usual strip.
TEST_F(Packages, TheCardToggleListsTheChequesOfTheCardsClient)
{
    exec("insert into JOR_CHECKS (ID, GRP_ID, NUM, EMPLOYEE_ID, SUBDIVISION_ID, SHIFTS_ID, CLIENT_ID) values (813, :G, "
         "'813', :E, :S, :SH, :C)",
         {id(kFolder), id(kWaiter), id(kSubdivision), id(kShift), id(kAnna)});
    tieToClient(kLineA, kAnna);
    showCheque(kCheque);
    auto strip = [this] {
        QList<std::int64_t> ids;
        for (TChequeButton* b : screen->chequeButtons())
            ids << b->Tag;
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    ASSERT_EQ(strip(), (QList<std::int64_t>{kCheque, kOther, 813}));
    QPushButton* toggle = button("bbtFindCheckByUID");
    ASSERT_TRUE(toggle->isVisible());

    cards({QString()});
    QString told;
    okNextMessage(told);
    toggle->click();
    QApplication::processEvents();
    EXPECT_EQ(told, dlg.GetMessage(QStringLiteral("clientnotfound")));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(strip(), (QList<std::int64_t>{kCheque, kOther, 813}));

    cards({QStringLiteral("CARD-A")});
    toggle->click();
    QApplication::processEvents();
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(screen->cur_uid, QStringLiteral("CARD-A"));
    EXPECT_EQ(strip(), (QList<std::int64_t>{kCheque, 813}));

    toggle->click();
    QApplication::processEvents();
    EXPECT_TRUE(screen->cur_uid.isEmpty());
    EXPECT_EQ(strip(), (QList<std::int64_t>{kCheque, kOther, 813}));
}

} // namespace
