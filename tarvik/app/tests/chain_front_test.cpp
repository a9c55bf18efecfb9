// The chain of scripts/chain.sh as a site's waiter and the owner meet it: the central sets
// a new price, the site's hall front shows it on its goods button, the waiter sells at a
// table of that site, and the sale shows in the central's day report.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "test/support/modal.h"
#include "test/support/site_chain.h"

#include <QAbstractButton>

using namespace tarvik;
using namespace tarvik::test;
using namespace std::chrono_literals;

namespace {

class ChainFront : public ProgramFixture {};

// Works with two databases, the central's and the site's, and with the program, which writeIni
// points at the site. The exchange between the databases runs in its own time, so the two checks
// that depend on it poll for up to 120 seconds instead of reading once.
TEST_F(ChainFront, TheSitesWaiterSellsAtTheCentralsNewPriceAndTheCentralsDayReportShowsTheSale)
{
    SiteChain chain;
    chain.loginPassword = QStringLiteral(TARVIK_TEST_LOGIN_PASSWORD);
    // Comes before the connection parameters are asked for; a chain that does not start ends the
    // test with the script's output.
    ASSERT_EQ(chain.run(QStringLiteral("start")), 0) << chain.output.toStdString();
    const fbsql::ConnectParams central = chain.params(0, true), site = chain.params(1, false);
    // Gives the first column of the first row, or an invalid QVariant when there is none, which
    // reads as 0 when converted to a number. It also runs the updates below, whose result is
    // ignored.
    const auto value = [](const fbsql::ConnectParams& p, const QString& sql, const QVariantList& params = {}) {
        const auto rows = chainRows(p, sql, params);
        return rows.empty() ? QVariant() : rows.front().value(0);
    };
    // The demo's cutlet and coffee by their price-list rows (renumbered when the central
    // became central).
    const auto row = [&](const char* goods) {
        // The same goods can stand in several price-list rows; min settles on one of them.
        return value(central,
                     QStringLiteral("select min(PL.ID) from DIC_PRICE_LIST PL join DIC_GOODS G on G.ID = PL.GOODS_ID "
                                    "where G.NAME = :N"),
                     {QString::fromUtf8(goods)})
            .toLongLong();
    };
    const qlonglong cutlet = row("Котлета по-київськи"), coffee = row("Кава американо");
    ASSERT_GT(cutlet, 0);
    // This lookup and the next use the central's row ID in the site's database, so they rely on
    // the exchange keeping price-list IDs the same on both sides.
    const auto group = [&](qlonglong pl) {
        return value(site, QStringLiteral("select GRP_ID from DIC_PRICE_LIST where ID = :ID"), {pl}).toLongLong();
    };
    const auto goods = [&](qlonglong pl) {
        return value(site, QStringLiteral("select GOODS_ID from DIC_PRICE_LIST where ID = :ID"), {pl}).toLongLong();
    };

    // The central prices the cutlet anew; the site has it after its next exchange.
    value(central, QStringLiteral("update DIC_PRICE_LIST_DT set PRICE = 172.40 where HD_ID = :PL"), {cutlet});
    // Until the new price arrives the query gives the old one, or 0 for no row, and the wait
    // simply goes on.
    ASSERT_TRUE(waitForCondition(
        [&] { return value(site, QStringLiteral("select PRICE from FRONT_PRICE_OF(:PL)"), {cutlet}).toDouble() == 172.4; },
        120s));

    // This computer is the site's hall front, whose documents go to PDF files.
    const QString folder = QDir(m_db.dir()).filePath(QStringLiteral("prints"));
    // Ties this computer to the hall's workstation. The 3 has to match the code_appendix written
    // to the ini file below, or the two identifiers would differ.
    value(site, QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where NAME = 'Зала'"), {machineIdentifier(3)});
    value(site,
          QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values ((select ID "
                         "from SEC_WORKSTATIONS where NAME = 'Зала'), 'PRINT_TO_PDF_FOLDER', :F) matching (WS_ID, "
                         "PARAM_NAME)"),
          {folder});
    writeIni(chain.params(1, false).database);
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        // Append keeps what the file already holds, so the section is added after the settings in
        // it.
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }

    qint64 cheque = 0;
    QString cutletCaption;
    bool paid = false;
    UiScript script;
    script.onModal<TfFRONT>([&](TfFRONT* s) {
        const auto button = [&](qlonglong pl) -> TGoodsBtn* {
            // The category is shown first because goodsButtons is searched for what is on the
            // screen. The button is looked up again for each dish rather than kept, as showing a
            // category may rebuild the buttons.
            s->ShowCategory(group(pl));
            for (TGoodsBtn* b : s->goodsButtons())
                if (b->Goods_ID == goods(pl))
                    return b;
            return nullptr;
        };
        TGoodsBtn* b = button(cutlet);
        if (!b) {
            ADD_FAILURE() << "no cutlet on the order screen";
            // The screen is closed so that the run can end; otherwise it would wait here for a
            // user.
            s->acClose->trigger();
            return;
        }
        cutletCaption = b->text();
        {
            // The first dish asks for the table: the first one of the hall's plan.
            ModalScript plan;
            // Set up before the click, which opens the modal table plan. A plan without tables is
            // closed, so the test cannot hang in it.
            plan.then([&](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                const auto tables = map ? map->pParent->findChildren<TTableButton*>() : QList<TTableButton*>{};
                if (!tables.isEmpty())
                    tables.first()->click();
                else
                    m->close();
            });
            b->click();
        }
        // Read after the first click, when the order has its table and its cheque. The next clicks
        // add a second cutlet and one coffee to it.
        cheque = FrontCheck()->ID();
        button(cutlet)->click();
        if (TGoodsBtn* c = button(coffee))
            c->click();
        ModalScript message;
        message.okMessage();
        s->btOrderExecute();
        s->bbtPreCheckClick();
        const double total =
            SqlExecValue(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID"), {cheque}).toDouble();
        // The click is posted with a zero timer, so this handler returns before the windows that
        // the click opens appear and need their own handlers.
        QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>(
            [&](TfFRONT_PAYMENT* w) { QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click); });
        QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
            // Types the next whole amount above the total: 389.80 is cut to 389, plus 1 gives 390,
            // pressed as 3, 9, 0. Paying more than is due brings up the change window.
            for (const QChar digit : QString::number(static_cast<int>(total) + 1))
                p->btDigits[digit.digitValue()]->click();
            p->btOk->click();
        });
        QPointer<QTimer> change = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) {
            // Set in the change window alone, so it proves that the payment got as far as giving
            // change.
            paid = true;
            c->btOk->click();
        });
        s->btPayExecute();
        // Stops the watchers so that they cannot act on later windows. One that has already gone
        // leaves a null QPointer, and deleting null does nothing.
        delete payment.data();
        delete pad.data();
        delete change.data();
        s->acClose->trigger();
    });
    // Refuses the password dialog that comes up once the order screen is closed, so the program
    // ends instead of waiting for the next login.
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) { d->reject(); });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(cutletCaption.endsWith(QStringLiteral("172.40"))) << cutletCaption.toStdString();
    ASSERT_GT(cheque, 0);
    EXPECT_TRUE(paid);
    EXPECT_EQ(value(site, QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"), {cheque}).toInt(), 1);
    // 2 × 172.40 + 45.00, in the central's report under the site's subdivision.
    const std::pair<qlonglong, qlonglong> expected{1, 38980};
    EXPECT_TRUE(waitForCondition([&] { return chainDayReport(central, QStringLiteral("Точка 2")) == expected; }, 120s))
        << chainDayReport(central, QStringLiteral("Точка 2")).second;
}

} // namespace
