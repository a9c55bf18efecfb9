// An inventory as the administrator of the demo takes it: the acts journal opened from the
// main menu, the demo's act of the shop counted for two goods by typed barcodes, the act
// closed, and its differences found as a posted incoming bill of the act.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/warehouse/inventory_acts.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::onModalAbove;
using tarvik::test::UiScript;

namespace {

void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

// F9, the barcode typed, Enter, then the count typed into the count field and Enter.
void countByBarcode(TfINVENTORY_EDITOR* c, const QString& barcode, const QString& count)
{
    QTest::keyClick(c->frMaster->GridDB(), Qt::Key_F9);
    QTest::keyClicks(c->pScaner, barcode);
    QTest::keyClick(c->pScaner, Qt::Key_Return);
    QTest::qWait(20);
    c->edCNT_FACT->selectAll();
    QTest::keyClicks(c->edCNT_FACT, count);
    QTest::keyClick(c->edCNT_FACT, Qt::Key_Return);
}

class InventoryMenu : public tarvik::test::ProgramFixture {};

TEST_F(InventoryMenu, TheAdminCountsTwoDemoGoodsByTypedBarcodesClosesTheActAndFindsTheDifferencesAsABill)
{
    QStringList captions;
    QString linesShown, stateAfter;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_INVENTORY_ACT"));
        ASSERT_TRUE(ac && ac->isVisible());
        ac->trigger();
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_INVENTORY_ACT*>();
        ASSERT_TRUE(f);
        captions << f->windowTitle();
        ASSERT_TRUE(f->frTree->SelectNode(9270));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("NUM"), {QStringLiteral("ІН-1")}));
        QTest::qWait(20);
        shot(f, QStringLiteral("fJOR_INVENTORY_ACT_uk.png"));
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* c = qobject_cast<TfINVENTORY_EDITOR*>(w);
            ASSERT_TRUE(c);
            captions << c->windowTitle();
            countByBarcode(c, QStringLiteral("4820000000011"), QStringLiteral("121"));
            countByBarcode(c, QStringLiteral("4820000000028"), QStringLiteral("41"));
            dataset::Query* q = c->frMaster->qr();
            // The counted lines of the goods' group.
            QStringList shown;
            for (q->first(); !q->eof(); q->next())
                if (q->value(QStringLiteral("HAND_EDIT_ID")).toInt() == 1)
                    shown << q->value(QStringLiteral("GOODS_NAME")).toString() + u' ' +
                             QString::number(q->value(QStringLiteral("CNT_FACT")).toDouble());
            linesShown = shown.join(u',');
            shot(c, QStringLiteral("fINVENTORY_EDITOR_uk.png"));
            QTest::mouseClick(c->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        f->acInventory->trigger();
        QTest::qWait(20);
        // Closing the act: a question, when one comes, is answered yes.
        QPointer<QTimer> question = onModalAbove(nullptr, [](QWidget* w) {
            if (auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes")))
                QTest::mouseClick(yes, Qt::LeftButton);
            else
                QTest::keyClick(w, Qt::Key_Return);
        });
        f->acStateUp->trigger();
        QTest::qWait(50);
        stateAfter = f->frMaster->qr()->value(QStringLiteral("DOC_STATE")).toString();
        delete question; // still waiting when no question came
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Акти інвентаризації"), QStringLiteral("Інвентаризація")}));
    EXPECT_EQ(linesShown.toStdString(), "Молоко 2,5% 0,9 л 121,Хліб житній 41");
    EXPECT_EQ(stateAfter, QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("select list(D.GOODS_ID || ':' || cast(D.CNT as integer) || ':' || H.DOC_STATE) from "
                                 "JOR_BILL_IN_DT D join JOR_BILL_IN H on H.ID = D.HD_ID join JOR_INVENTORY_ACT A on "
                                 "A.ID = H.INVENTORY_ACT_ID where A.NUM = 'ІН-1'"))
                  .value(0)
                  .toString(),
              QStringLiteral("5601:1:1,5602:1:1"));
}

} // namespace
