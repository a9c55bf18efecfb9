// The demo hall as a new user meets it: the settings file chooses the hall's front
// workstation of this computer, the waiter logs in, opens a table with a dish and sends
// it to the kitchen; with no kitchen printer on this computer the ticket is a PDF file in
// the folder the workstation names for that, and the waiter is told so once.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QAction>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class FrontLogin : public ProgramFixture {};

TEST_F(FrontLogin, TheWaiterOfTheDemoHallOrdersForATableAndTheKitchenTicketIsAPdfInTheChosenFolder)
{
    // This computer with the code appendix 3 is the demo hall's front.
    const QString folder = QDir(m_db.dir()).filePath(QStringLiteral("prints"));
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    sql(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, "
                       "'PRINT_TO_PDF_FOLDER', :F)"),
        {folder});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    qint64 cheque = 0;
    QStringList told;
    bool tablePlan = false, askedAgain = false;
    UiScript script;
    script.onModal<TfFRONT>([&](TfFRONT* s) {
        s->ShowCategory(2401);
        if (s->goodsButtons().isEmpty()) {
            ADD_FAILURE() << "the demo dishes";
            s->acClose->trigger();
            return;
        }
        {
            // The first dish opens a cheque; the waiter touches "Стіл 2" on the hall's plan.
            ModalScript plan;
            plan.then([&](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                tablePlan = map != nullptr;
                if (auto* table = map ? map->pParent->findChild<TTableButton*>(QStringLiteral("table902")) : nullptr)
                    table->click();
                else
                    m->close();
            });
            s->goodsButtons().first()->click();
        }
        cheque = FrontCheck()->ID();
        ModalScript message;
        message.okMessage();
        s->btOrderExecute();
        told = message.messages;
        s->acClose->trigger();
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) {
        askedAgain = true;
        d->reject();
    });
    // Not in the debug mode of the other program tests, which shows documents instead of
    // printing them.
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(tablePlan);
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(sql(QStringLiteral("select TABLE_ID from JOR_CHECKS where ID = :ID"), {cheque}).value(0).toInt(), 902);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and ORDER_TIME is null"),
                  {cheque})
                  .value(0)
                  .toInt(),
              0)
        << "ordered";
    const QStringList tickets = QDir(folder).entryList({QStringLiteral("*-2-%1-*.pdf").arg(cheque)}, QDir::Files);
    ASSERT_EQ(tickets.size(), 1) << QDir(folder).entryList().join(u' ').toStdString();
    EXPECT_TRUE(tickets[0].startsWith(QStringLiteral("kitchen-")) || tickets[0].startsWith(QStringLiteral("bar-")))
        << tickets[0].toStdString();
    QFile pdf(QDir(folder).filePath(tickets[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].endsWith(QLatin1Char('"') + folder + QLatin1Char('"'))) << told[0].toStdString();
    EXPECT_TRUE(askedAgain);
}

} // namespace
