#include "tarvik/catalogues/money_journals.h"

#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

class Payroll : public tarvik::test::DemoFormTest<TfJOR_PAYROLL> {
protected:
    void SetUp() override
    {
        DemoFormTest::SetUp();
        m_dlg.LngID = 2;
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (501, null, 'Iryna')"));
        run(QStringLiteral("insert into JOR_PAYROLL (ID, GRP_ID, NUM, DATE_TIME) values (501, 0, 'P1', current_timestamp)"));
        // The cash folder the user keeps for new documents.
        run(QStringLiteral("update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_CASH', 2400) "
                           "matching (USER_ID, DIC_ID)"));
        run(QStringLiteral("insert into JOR_PAYROLL_DT (ID, HD_ID, EMPLOYEE_ID, SUM_) values (501, 501, 501, 100)"));
    }
    QVariant other(const QString& sql) { return DBExecValue(*m_other, sql, {}); }
    // The money document's editor of a cash payment: the sum typed in it.
    static void typeSum(double typed, ModalScript& script, QVariant& offered)
    {
        script.then([&offered, typed](QWidget* w) {
            auto* editor = qobject_cast<TfBASE_FIN_EDITOR*>(w);
            ASSERT_TRUE(editor);
            dataset::Query* q = editor->DataSource();
            offered = q->value(QStringLiteral("DOC_SUM"));
            EXPECT_EQ(q->value(QStringLiteral("DOC_TYPE")).toInt(), 5);
            EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 1);
            EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 501);
            EXPECT_EQ(q->value(QStringLiteral("DOC_TYPE_ID")).toInt(), 1);
            q->setValue(QStringLiteral("DOC_SUM"), typed);
            editor->accept();
        });
    }
};

TEST_F(Payroll, ASumAboveTheRestIsRefusedAndALowerOneIsPaidWithAPayrollLine)
{
    TfJOR_PAYROLL* f = openForm(900, 560);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(501)}));
    QTest::qWait(5);
    ASSERT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("NO_PAID_SUM")).toDouble(), 100.0);

    QVariant offered;
    {
        ModalScript script;
        typeSum(150, script, offered);
        script.okMessage();
        f->acPayCashByDT->trigger();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        EXPECT_EQ(script.messages.first(), m_dlg.GetMessage(QStringLiteral("sumdocerror")));
    }
    EXPECT_EQ(offered.toDouble(), 100.0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH where DOC_TYPE = 5")).toInt(), 0);

    {
        ModalScript script;
        typeSum(60, script, offered);
        script.then([](QWidget* w) {
            auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes"));
            ASSERT_TRUE(yes);
            yes->click();
        });
        f->acPayCashByDT->trigger();
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH where DOC_TYPE = 5 and DOC_STATE = 1 and DOC_SUM = 60")).toInt(), 1);
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH_DT where DOC_TYPE = 5 and PAYROLL_ID = 501 and SUM_ROW = 60"))
                  .toInt(),
              1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("NO_PAID_SUM")).toDouble(), 40.0);
}

} // namespace
