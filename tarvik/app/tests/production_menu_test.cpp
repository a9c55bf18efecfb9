// The kitchen's day as a new user meets it: the waiter sells the demo's dumplings at a table
// of the hall's front, then the administrator opens the production journal from the main
// menu, makes a run of ten portions of the dumplings in its header and line editors and
// posts it; the dumplings' cost card writes the cheese and the milk off the stock.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/db_memo.h"
#include "tarvik/controls/table_button.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front/uNUM_PAD.h"
#include "tarvik/warehouse/processing.h"
#include "tarvik/warehouse/production.h"
#include "tarvik/warehouse/write_offs.h"
#include "test/support/modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Adds a stock reading to the program fixture, so that a test can take balances before and after a
// run and compare the differences instead of tying itself to the demo's opening amounts.
class ProductionMenu : public ProgramFixture {
protected:
    double stockOf(qlonglong goods)
    {
        // A sum over no rows is null; coalesce turns it into 0, so goods without a balance still
        // compare as numbers. Subdivision 5600 is the one the production header is given below;
        // movements elsewhere do not show here.
        return sql(QStringLiteral("select coalesce(sum(GOOD_CNT), 0) from REG_GOODS_BALANCE where GOODS_ID = :G and "
                                  "SUBDIVISION_ID = 5600"),
                   {goods})
            .value(0)
            .toDouble();
    }
};

// Chooses the row of the folder in the catalogue the lookup's button opens.
void pick(QWidget* editor, TUDBLookupCombo* edit, qlonglong row, qlonglong folder = 0)
{
    // A fatal assertion leaves just this helper, not the step that called it, so the caller goes
    // on with the lookup unset.
    ASSERT_TRUE(edit);
    // The handler is in place before the click at the end: the click runs the picker modally and
    // returns once it is closed, so code after the click could not drive it.
    onModalAbove(editor, [row, folder](QWidget* w) {
        auto* picker = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(picker);
        EXPECT_TRUE(picker->frTree->SelectNode(folder)) << folder;
        QTest::qWait(20);
        picker->frMaster->Refresh();
        QTest::qWait(10);
        // Loads the remaining rows first, so the search by ID does not depend on how many the grid
        // has fetched so far.
        if (picker->frMaster->qr())
            picker->frMaster->qr()->fetchAll();
        if (picker->frMaster->qr() && picker->frMaster->qr()->locate(QStringLiteral("ID"), {QVariant(row)}))
            picker->accept();
        else {
            // The failure is recorded and the picker is still closed; left open, its modal loop
            // would keep the click from returning and the whole run would hang.
            ADD_FAILURE() << "row " << row << " in " << picker->objectName().toStdString();
            picker->reject();
        }
    });
    QTest::mouseClick(edit->Button(), Qt::LeftButton);
}

// Two program runs share one database: the waiter's on workstation 2400, then the administrator's
// on workstation 1. What the scripts learn goes into locals and is compared after each run has
// returned.
TEST_F(ProductionMenu, TheWaiterSellsTheDumplingsAndTheAdminsProductionRunWritesTheirIngredientsOff)
{
    // The hall's front of this computer prints into a folder.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    sql(QStringLiteral("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (2400, "
                       "'PRINT_TO_PDF_FOLDER', :F)"),
        {QDir(m_db.dir()).filePath(QStringLiteral("prints"))});
    {
        // Appended to the file SetUp wrote. The appendix 3 matches the identifier stored for
        // workstation 2400 above, so the program takes this computer for that workstation until
        // the file is written anew.
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    // The front's step fills this by reference while run() is going on; it stays 0 if the step
    // never gets as far as a check.
    qint64 cheque = 0;
    UiScript front;
    front.onModal<TfFRONT>([&](TfFRONT* s) {
        s->ShowCategory(2401);
        QAbstractButton* dumplings = nullptr;
        for (QAbstractButton* b : s->goodsButtons())
            if (b->text().contains(QStringLiteral("Вареники")))
                dumplings = b;
        // The front is closed even without the button, since its modal loop would otherwise hold
        // run() open.
        if (!dumplings) {
            ADD_FAILURE() << "the dumplings on the front";
            s->acClose->trigger();
            return;
        }
        {
            // The scope ends this script right after the click, before the next ModalScript starts
            // watching for windows.
            ModalScript plan;
            plan.then([&](QWidget* m) {
                auto* map = qobject_cast<TfFRONT_TABLE_SELECT*>(m);
                // If another window came up or the plan lacks this table, the window is closed
                // instead, so that the click on the dumplings can return.
                if (auto* table = map ? map->pParent->findChild<TTableButton*>(QStringLiteral("table902")) : nullptr)
                    table->click();
                else
                    m->close();
            });
            dumplings->click();
        }
        cheque = FrontCheck()->ID();
        // In place before the calls below, as a modal message raised inside one of them would keep
        // that call from returning.
        ModalScript told;
        told.okMessage();
        s->btOrderExecute();
        s->bbtPreCheckClick();
        const double total =
            SqlExecValue(QStringLiteral("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID"), {cheque}).toDouble();
        // The payment windows come up inside btPayExecute, so the three watchers exist before that
        // call. QPointer turns null if a timer has deleted itself, so the deletes afterwards work
        // whether a watcher was served or not.
        QPointer<QTimer> payment = onModalOf<TfFRONT_PAYMENT>([&](TfFRONT_PAYMENT* w) {
            // Queued, so this handler has returned before the click opens any further modal
            // window.
            QTimer::singleShot(0, w->bbtPrintCheck, &QAbstractButton::click);
        });
        QPointer<QTimer> pad = onModalOf<TfNUM_PAD>([&](TfNUM_PAD* p) {
            // The whole part of the sum plus 10 exceeds the sum itself, so change is due. A check
            // of 85.50 gives 95, typed as 9 and then 5.
            for (const QChar digit : QString::number(static_cast<int>(total) + 10))
                p->btDigits[digit.digitValue()]->click();
            p->btOk->click();
        });
        QPointer<QTimer> change = onModalOf<TfFRONT_CHANGE>([&](TfFRONT_CHANGE* c) { c->btOk->click(); });
        s->btPayExecute();
        delete payment.data();
        delete pad.data();
        delete change.data();
        s->acClose->trigger();
    });
    // Closing the front brings back the password dialog; refusing it lets run() return.
    front.onModal<TPasswordDlg>([](TPasswordDlg* d) { d->reject(); });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    EXPECT_TRUE(front.done());
    // The back office is the demo workstation again.
    writeIni(m_db.path());
    ASSERT_GT(cheque, 0);
    EXPECT_EQ(sql(QStringLiteral("select DOC_STATE from JOR_CHECKS where ID = :ID"), {cheque}).value(0).toInt(), 1);
    EXPECT_EQ(sql(QStringLiteral("select count(*) from JOR_CHECKS_DT where HD_ID = :ID and GOODS_ID = 5102"), {cheque})
                  .value(0)
                  .toInt(),
              1);

    // Read after the waiter's sale and before the production run, so the differences checked at
    // the end come from the production alone.
    const double cheese = stockOf(5603), milk = stockOf(5601), dumplings = stockOf(5102);
    QString caption, headerCaption, lineCaption;
    QStringList rawGoods;
    qlonglong made = 0;
    UiScript admin;
    atBackOffice(admin, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_PROD"));
        // A fatal assertion leaves this step early, but the main window is still closed
        // afterwards; `made` then stays 0 and fails the check after the run.
        ASSERT_TRUE(ac && ac->isVisible());
        caption = ac->text();
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_PROD*>();
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->frTree->SelectNode(9072));
        QTest::qWait(20);
        // The demo's run of the day stands there with its raw goods.
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("NUM"), {QStringLiteral("ВР-1")}));
        // Lets the write-off list follow the row just located before its records are counted.
        QTest::qWait(20);
        EXPECT_EQ(f->frWriteOff->RecordCount(), 2);
        shot(m, QStringLiteral("fJOR_PROD_uk.png"));

        // Drives the header editor that the click on tbAdd opens. pick() runs a second modal
        // window above this one, and btOk ends the editor so that the click can return.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfBASE_GOODS_EDITOR*>(w);
            ASSERT_TRUE(ed);
            headerCaption = ed->windowTitle();
            pick(ed, ed->findChild<TUDBLookupCombo*>(QStringLiteral("edSubdivision")), 5600);
            shot(ed, QStringLiteral("fJOR_PROD_EDITOR_uk.png"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        QTest::mouseClick(f->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        made = f->frMaster->ID();

        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_PROD_DET_EDITOR*>(w);
            ASSERT_TRUE(ed);
            lineCaption = ed->windowTitle();
            pick(ed, ed->edGOODS_ID, 5102, 5110);
            // With everything selected the typed 10 replaces the amount already in the field
            // instead of joining its digits.
            ed->edCnt->setFocus();
            ed->edCnt->selectAll();
            QTest::keyClicks(ed->edCnt, QStringLiteral("10"));
            shot(ed, QStringLiteral("fJOR_PROD_DET_EDITOR_uk.png"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        QTest::mouseClick(f->frDetail->tbAdd, Qt::LeftButton);
        QTest::qWait(30);
        // Read before the posting: the raw goods already stand there once the line is saved.
        // QString::number drops trailing zeros, so an amount of 1.0 reads as 1 and half a kilogram
        // as 0.5.
        dataset::Query* raw = f->frWriteOff->qr();
        for (raw->first(); !raw->eof(); raw->next())
            rawGoods << raw->value(QStringLiteral("GOODS_NAME")).toString() + u' ' +
                            QString::number(raw->value(QStringLiteral("CNT")).toDouble()) + u' ' +
                            raw->value(QStringLiteral("UNIT_NAME")).toString();
        QWidget* up = f->frMaster->findChild<QWidget*>(QStringLiteral("tbStateUp"));
        ASSERT_TRUE(up);
        QTest::mouseClick(up, Qt::LeftButton);
        QTest::qWait(30);
        shot(m, QStringLiteral("fJOR_PROD_posted_uk.png"));
    });
    // runAs passes -DEBUG, with which the close asks for no confirmation; the script therefore has
    // no step for one.
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(admin.done());
    EXPECT_EQ(caption, QStringLiteral("Виробництво"));
    EXPECT_EQ(headerCaption, QStringLiteral("Виробництво"));
    EXPECT_EQ(lineCaption, QStringLiteral("Продукція"));
    // Ten portions take 0.5 kg of cheese and a bottle of milk.
    EXPECT_EQ(rawGoods, (QStringList{QStringLiteral("Сир твердий 0.5 кг"), QStringLiteral("Молоко 2,5% 0,9 л 1 шт")}));
    ASSERT_GT(made, 0);
    EXPECT_EQ(sql(QStringLiteral("select DOC_STATE from JOR_PROD where ID = :ID"), {made}).value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(stockOf(5603), cheese - 0.5);
    EXPECT_DOUBLE_EQ(stockOf(5601), milk - 1);
    EXPECT_DOUBLE_EQ(stockOf(5102), dumplings + 10);
}

// The demo's cheese cut in two stands in the processing journal of the menu, with the line
// of what is not split yet.
TEST_F(ProductionMenu, TheAdminOpensTheDemosProcessingFromTheMenu)
{
    QString caption, info, descr;
    // -1 means the counts were never read, which a real count of 0 could not tell.
    int processed = -1, products = -1;
    UiScript admin;
    atBackOffice(admin, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_PROCESSING"));
        ASSERT_TRUE(ac && ac->isVisible());
        caption = ac->text();
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_PROCESSING*>();
        ASSERT_TRUE(f);
        ASSERT_TRUE(f->frTree->SelectNode(9077));
        QTest::qWait(20);
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("NUM"), {QStringLiteral("ПР-1")}));
        QTest::qWait(20);
        processed = f->frDetail->RecordCount();
        products = f->frDetail1->RecordCount();
        info = f->pDetailInfo_NTR->text().trimmed();
        shot(m, QStringLiteral("fJOR_PROCESSING_uk.png"));
        onModalAbove(nullptr, [&](QWidget* w) {
            // With another window the cast gives null and `descr` stays empty, which the
            // comparison at the end catches; the window is cancelled in either case.
            if (auto* ed = qobject_cast<TfJOR_PROCESSING_EDITOR*>(w))
                descr = ed->edDescr->toPlainText();
            shot(w, QStringLiteral("fJOR_PROCESSING_EDITOR_uk.png"));
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(f->frMaster->tbEdit, Qt::LeftButton);
        QTest::qWait(20);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(admin.done());
    EXPECT_EQ(caption, QStringLiteral("Переробка"));
    EXPECT_EQ(processed, 1);
    EXPECT_EQ(products, 2);
    EXPECT_EQ(info, QStringLiteral("Не розподілено на продукцію: 0.000"));
    EXPECT_EQ(descr, QStringLiteral("Сир на день"));
}

} // namespace
