// The kitchen's recipes as the administrator of the demo finds them: the cost cards from
// the main menu, the dumplings' card in its folder with its version and ingredients, and
// the processing page beside it.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/warehouse/cost_cards.h"
#include "tarvik/warehouse/invoices_contracts.h"

#include <QAction>
#include <QDir>
#include <QTabWidget>

using namespace tarvik;
using tarvik::test::UiScript;

namespace {

// Opens kitchen and paperwork windows from the main menu in a running program and checks what they
// show against the demo database. Each test hands a step to atBackOffice first, and runAs then
// runs the program in which that step acts. The step only gathers values into locals captured by
// reference, and the expectations read them once runAs has returned. A failed ASSERT inside the
// step leaves just the lambda, so the locals keep their starting values and the later checks fail
// too.
class CostCardsMenu : public tarvik::test::ProgramFixture {};

TEST_F(CostCardsMenu, TheAdminOpensTheDemoDishsCostCardFromTheMenu)
{
    QString caption, title, goods, firstLine, column, tab;
    // The counts start at -1 because 0 is a valid result: processing is expected to be 0, and a
    // step that stopped early would otherwise pass that check.
    int versions = -1, lines = -1, processing = -1;
    bool visible = false;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acDIC_COST_CARDS"));
        ASSERT_TRUE(ac);
        visible = ac->isVisible() && ac->isEnabled();
        caption = ac->text();
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfDIC_COST_CARDS*>();
        ASSERT_TRUE(f);
        title = f->windowTitle();
        // The node must be selected before anything is read, since the master, version and
        // ingredient grids are checked for this folder's content.
        ASSERT_TRUE(f->frTree->SelectNode(9191));
        QTest::qWait(30);
        goods = f->frMaster->qr()->value(QStringLiteral("GOODS_NAME")).toString();
        versions = f->frDates->RecordCount();
        lines = f->frDet->RecordCount();
        firstLine = f->frDet->qr()->value(QStringLiteral("GOODS_NAME")).toString();
        // The query's field index serves as the model's column number, so this relies on both
        // numbering their columns alike.
        column = f->frDet->GridDB()->model()
                     ->headerData(f->frDet->qr()->fieldIndex(QStringLiteral("GOODS_NAME")), Qt::Horizontal)
                     .toString();
        tab = f->pcCalc->tabText(0);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        m->grab().save(dir + QStringLiteral("/fDIC_COST_CARDS_uk.png"));
        // The page is switched only after the picture is saved, so the screenshot shows the first
        // page.
        f->pcCalc->setCurrentIndex(1);
        QTest::qWait(30);
        processing = f->frDatesProcessing->RecordCount();
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(visible);
    EXPECT_EQ(caption, QStringLiteral("Калькуляційні картки"));
    EXPECT_EQ(title, QStringLiteral("Калькуляційні картки"));
    EXPECT_EQ(goods, QStringLiteral("Вареники з картоплею"));
    EXPECT_EQ(versions, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(firstLine, QStringLiteral("Сир твердий"));
    EXPECT_EQ(column, QStringLiteral("Товар"));
    EXPECT_EQ(tab, QStringLiteral("Виробництво"));
    EXPECT_EQ(processing, 0);
}

// The invoices and contracts journals open from the menu on the demo's paperwork of the day
// (the contracts belong to the menu of the program started for the CRM, "-kelvo").
TEST_F(CostCardsMenu, TheAdminOpensTheDemosInvoiceAndContractFromTheMenu)
{
    QStringList titles;
    int invoiceLines = -1, contractLines = -1;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        // Both actions are checked before either is triggered, so a menu lacking one of them stops
        // the step before a window opens.
        ASSERT_TRUE(m->action(QStringLiteral("acJOR_INVOICES")));
        ASSERT_TRUE(m->action(QStringLiteral("acJOR_CONTRACTS")));
        m->action(QStringLiteral("acJOR_INVOICES"))->trigger();
        QTest::qWait(50);
        auto* inv = m->findChild<TfJOR_INVOICES*>();
        ASSERT_TRUE(inv);
        titles << inv->windowTitle();
        ASSERT_TRUE(inv->frTree->SelectNode(9192));
        QTest::qWait(30);
        invoiceLines = inv->frDetail->RecordCount();
        m->grab().save(dir + QStringLiteral("/fJOR_INVOICES_uk.png"));
        m->action(QStringLiteral("acJOR_CONTRACTS"))->trigger();
        QTest::qWait(50);
        auto* con = m->findChild<TfJOR_CONTRACTS*>();
        ASSERT_TRUE(con);
        titles << con->windowTitle();
        ASSERT_TRUE(con->frTree->SelectNode(9192));
        QTest::qWait(30);
        contractLines = con->frDetail->RecordCount();
        m->grab().save(dir + QStringLiteral("/fJOR_CONTRACTS_uk.png"));
    });
    EXPECT_EQ(runAs(QStringLiteral("admin"), {QStringLiteral("-kelvo")}), ExitNormal);
    EXPECT_TRUE(script.done());
    // The titles are gathered in opening order. If the step stops between the two windows the list
    // holds one entry, and the comparison fails.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Рахунки"), QStringLiteral("Договори")}));
    EXPECT_EQ(invoiceLines, 1);
    EXPECT_EQ(contractLines, 2);
}

} // namespace
