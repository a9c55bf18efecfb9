// Supplier requests as the administrator of the demo works with them: the journal opened
// from the main menu shows the demo's customer request with how much of the milk its
// outgoing bill took; a new request of two lines is made by keyboard and mouse; the bills
// built from the demo's request open in a journal of their own.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/warehouse/bill_out_journal.h"
#include "tarvik/warehouse/supplier_request_journal.h"
#include "test/support/modal.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using tarvik::test::onModalAbove;
using tarvik::test::UiScript;

namespace {

// Without the variable the folder becomes "/screenshots". The result of save is not looked at, so
// a picture that cannot be written does not fail the test.
void shot(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    w->grab().save(dir + u'/' + name);
}

void clickOk(QWidget* w)
{
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
}

// The lines of the current request: "goods count/carried" each.
QStringList lines(TfJOR_SUPPLIER_REQUEST* f)
{
    // Walks the journal's live query and leaves it at its end, so the detail grid has no current
    // line afterwards. Numbers go through double and lose trailing zeros: ten ordered with four on
    // bills gives "10/4".
    QStringList out;
    dataset::Query* q = f->frDetail->qr();
    for (q->first(); !q->eof(); q->next())
        out << q->value(QStringLiteral("GOODS_NAME")).toString() + u' ' +
                   QString::number(q->value(QStringLiteral("CNT")).toDouble()) + u'/' +
                   QString::number(q->value(QStringLiteral("CNT_BILL")).toDouble());
    return out;
}

class SupplierRequestMenu : public tarvik::test::ProgramFixture {};

// The window's steps run inside the program, and what they gather is compared after runAs. The
// order of captions matters: the journal, the request editor, then the line editor.
TEST_F(SupplierRequestMenu, TheAdminReadsTheDemoRequestMakesANewOneAndOpensTheBillsBuiltFromIt)
{
    QStringList demoLines;
    QStringList captions;
    QStringList builtBills;
    UiScript script;
    atBackOffice(script, [&](TfMain* m) {
        m->resize(1366, 768);
        QAction* ac = m->action(QStringLiteral("acJOR_SUPPLIER_REQUEST"));
        ASSERT_TRUE(ac && ac->isVisible());
        ac->trigger();
        // The event loop gets time to create the journal and load it; the later waits do the same
        // for the grids that follow the current record.
        QTest::qWait(50);
        auto* f = m->findChild<TfJOR_SUPPLIER_REQUEST*>();
        ASSERT_TRUE(f);
        captions << f->windowTitle();
        // The new request is made while this folder is selected, and the last query looks for it
        // under GRP_ID 9750.
        ASSERT_TRUE(f->frTree->SelectNode(9750));
        QTest::qWait(20);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("NUM"), {QStringLiteral("ЗП-1")}));
        QTest::qWait(20);
        demoLines = lines(f);
        shot(f, QStringLiteral("fJOR_SUPPLIER_REQUEST_uk.png"));

        // The outgoing bills built from it, from the grid's menu.
        f->acShowBillOut->trigger();
        QTest::qWait(50);
        for (auto* bills : m->findChildren<TfJOR_BILL_OUT*>()) {
            // A bill journal whose query is not open has nothing to compare and is passed over.
            dataset::Query* q = bills->frMaster->qr();
            if (!q || !q->isActive())
                continue;
            for (q->first(); !q->eof(); q->next())
                builtBills << q->value(QStringLiteral("NUM")).toString();
            shot(bills, QStringLiteral("fJOR_BILL_OUT_of_request_uk.png"));
            bills->close();
        }

        // A new request with a line of milk.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_SUPPLIER_REQUEST_EDITOR*>(w);
            ASSERT_TRUE(ed);
            captions << ed->windowTitle();
            auto* supplierNum = ed->findChild<QLineEdit*>(QStringLiteral("edSUPPLIER_NUM"));
            ASSERT_TRUE(supplierNum);
            supplierNum->setFocus();
            QTest::keyClicks(supplierNum, QStringLiteral("42"));
            shot(ed, QStringLiteral("fJOR_SUPPLIER_REQUEST_EDITOR_uk.png"));
            clickOk(ed);
        });
        // The click stays in the editor's modal loop until the handler above has pressed OK, so
        // the handler has to be set before it.
        QTest::mouseClick(f->frMaster->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
        // Set after the first editor has closed, so it meets the line editor and not the request
        // editor.
        onModalAbove(nullptr, [&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_SUPPLIER_REQUEST_DT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            captions << ed->windowTitle();
            ed->edBarcode->setFocus();
            QTest::keyClicks(ed->edBarcode, QStringLiteral("4820000000011"));
            // Return looks up the typed barcode; the saved line must then carry goods 5601.
            QTest::keyClick(ed->edBarcode, Qt::Key_Return);
            ed->edCnt->setFocus();
            // The selection makes the typed 6 replace the proposed count instead of being added to
            // its digits.
            ed->edCnt->selectAll();
            QTest::keyClicks(ed->edCnt, QStringLiteral("6"));
            shot(ed, QStringLiteral("fJOR_SUPPLIER_REQUEST_DT_EDITOR_uk.png"));
            clickOk(ed);
        });
        QTest::mouseClick(f->frDetail->tbAdd, Qt::LeftButton);
        QTest::qWait(20);
    });
    EXPECT_EQ(runAs(QStringLiteral("admin")), ExitNormal);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Заявки постачальникам"), QStringLiteral("Заявка постачальнику"),
                                     QStringLiteral("Рядок заявки")}));
    EXPECT_EQ(demoLines, (QStringList{QStringLiteral("Молоко 2,5% 0,9 л 10/4"), QStringLiteral("Хліб житній 5/0")}));
    EXPECT_EQ(builtBills, QStringList{QStringLiteral("ВН-2")});
    // One string checks the header and its line together: supplier number 42, document type 0, six
    // pieces. Leaving out ЗП-1 singles out the new request, and the cast drops the decimals of
    // CNT.
    EXPECT_EQ(sql(QStringLiteral("select H.SUPPLIER_NUM || ' ' || H.DOC_TYPE_ID || ' ' || cast(D.CNT as integer) from "
                                 "JOR_SUPPLIER_REQUEST H join JOR_SUPPLIER_REQUEST_DT D on D.HD_ID = H.ID where "
                                 "H.GRP_ID = 9750 and H.NUM <> 'ЗП-1' and D.GOODS_ID = 5601"))
                  .value(0)
                  .toString(),
              QStringLiteral("42 0 6"));
}

} // namespace
