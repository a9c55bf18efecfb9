// The demo hall as a new user meets it: the settings file chooses the hall's front
// workstation of this computer, the waiter logs in, opens a table with three goods, sends
// them to the kitchen and the bar, prints the pre-cheque and takes cash. This computer has
// none of the demo's printers: every document is a PDF file in the folder the workstation
// names for that, and the waiter is told so once.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/shop/uSHOP_MAJOR_CASHIER.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "test/support/modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class FrontLogin : public ProgramFixture {};

TEST_F(FrontLogin, TheWaiterOfTheDemoHallSellsAtATableAndEveryDocumentIsAPdfInTheChosenFolder)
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
    double total = 0;
    QStringList told;
    bool tablePlan = false, paid = false, askedAgain = false, seniorForFront = false;
    UiScript script;
    script.onModal<TfFRONT>([&](TfFRONT* s) {
        // Two dishes for the kitchen and a drink for the bar; the first opens a cheque on
        // "Стіл 2", touched on the hall's plan.
        s->ShowCategory(2401);
        if (s->goodsButtons().size() < 2) {
            ADD_FAILURE() << "the demo dishes";
            s->acClose->trigger();
            return;
        }
        {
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
        s->goodsButtons().at(1)->click();
        s->ShowCategory(2402);
        if (!s->goodsButtons().isEmpty())
            s->goodsButtons().first()->click();

        // The first document without its printer tells where such documents go.
        ModalScript message;
        message.okMessage();
        s->btOrderExecute();
        s->bbtPreCheckClick();
        told = message.messages;

        // Cash: the pad takes 50 more than the cheque, the change window shows the rest.
        total = SqlExecValue(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID"), {cheque}).toDouble();
        QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click);
        });
        QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
            for (const QChar digit : QString::number(static_cast<int>(total) + 50))
                p->btDigits[digit.digitValue()]->click();
            p->btOk->click();
        });
        QPointer<QTimer> change = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) {
            paid = true;
            c->btOk->click();
        });
        s->btPayExecute();
        delete payment.data();
        delete pad.data();
        delete change.data();

        // Return by cheque opens the senior cashier's window for the front: returns only.
        QPointer<QTimer> senior = onModalOf<TfSHOP_MAJOR_CASHIER>([&](TfSHOP_MAJOR_CASHIER* w) {
            seniorForFront = w->FReturnCallType == TReturnCallType::ctFrontRet && w->acReturn->isVisible() &&
                             !w->acCash->isVisible() && !w->acBack->isVisible() && !w->acReprint->isVisible();
            w->acClose->trigger();
        });
        if (auto* b = s->findChild<QPushButton*>(QStringLiteral("bbacReturnByCheck")); b && b->isVisible())
            b->click();
        delete senior.data();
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
    EXPECT_EQ(sql(QStringLiteral("select TABLE_ID, DOC_STATE from JOR_CHECKS where ID = :ID"), {cheque}),
              (QVariantList{902, 1}))
        << "closed";
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and ORDER_TIME is null"),
                  {cheque})
                  .value(0)
                  .toInt(),
              0)
        << "ordered";
    EXPECT_TRUE(paid);
    EXPECT_TRUE(seniorForFront) << "the return by cheque in the senior cashier's window";

    // The kitchen and the bar ticket (type 2), the pre-cheque (1) and the receipt (0).
    auto files = [&](const QString& pattern) {
        return QDir(folder).entryList({pattern.arg(cheque)}, QDir::Files, QDir::Name);
    };
    EXPECT_EQ(files(QStringLiteral("kitchen-2-%1-*.pdf")).size(), 1) << QDir(folder).entryList().join(u' ').toStdString();
    EXPECT_EQ(files(QStringLiteral("bar-2-%1-*.pdf")).size(), 1);
    EXPECT_EQ(files(QStringLiteral("*-1-%1-*.pdf")).size(), 1);
    EXPECT_EQ(files(QStringLiteral("*-0-%1-*.pdf")).size(), 1);
    for (const QString& name : files(QStringLiteral("*-%1-*.pdf"))) {
        QFile pdf(QDir(folder).filePath(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF")) << name.toStdString();
    }
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told[0].endsWith(QLatin1Char('"') + folder + QLatin1Char('"'))) << told[0].toStdString();
    EXPECT_TRUE(askedAgain);
}

} // namespace
