/*
 * Drives the discount condition editor on the demo database in two of its application modes and
 * checks which list rows are kept. The fixture opens the form, finds the condition and queues a
 * modal script; a test's steps then run inside the editor while the edit action is still in
 * progress. Deeper dialogs get their handlers before the action that opens them, and what they see
 * is copied into locals that are checked once the dialogs have closed. Rows are read in the detail
 * grid's own transaction, where the lists are written.
 */
#include "tarvik/catalogues/discounts_certificates.h"
#include "tarvik/catalogues/sales_count_editors.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::onModalAbove;

namespace {

// Keys travel as 64-bit variants, the same type for locating a row and for setting a field.
QVariant id(qlonglong v) { return QVariant::fromValue<qlonglong>(v); }

class DiscountLists : public tarvik::test::DemoFormTest<TfDIC_SALES> {
protected:
    // The weekday lunch condition of the demo set, in its editor, in the given mode.
    void editCondition(int mode, std::function<void(TfDIC_SALES_DET_EDITOR*)> steps)
    {
        // The messages in the user's language.
        m_dlg.LngID = 1;
        TfDIC_SALES* f = openForm(980, 600);
        // The order matters: tree node, then set 4190, then condition 4191 in the detail grid. The
        // short waits let queued events run in between, so the next grid is filled before it is
        // searched.
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(4190)}));
        QTest::qWait(5);
        ASSERT_TRUE(f->frDetail->qr()->locate(QStringLiteral("ID"), {id(4191)}));
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* e = qobject_cast<TfDIC_SALES_DET_EDITOR*>(w);
            ASSERT_TRUE(e);
            const QList<QRadioButton*> modes = e->rgAPPLY_TO->findChildren<QRadioButton*>();
            // The mode is an index into this list, so the count is checked before it is used: mode
            // 2 clicks the third button and 5 is the last valid value.
            ASSERT_EQ(modes.size(), 6);
            modes[mode]->click();
            // Lets the events caused by the click run before the steps touch the mode's list.
            QTest::qWait(10);
            steps(e);
        });
        f->frDetail->ExecuteGridAction(eacEdit);
        // Stays false if the editor never opened, in which case none of the checks inside the
        // steps ran.
        EXPECT_TRUE(script.done());
    }
    // What the set's conditions see: the lists are kept in the condition grid's
    // transaction with the condition.
    QVariant inConditions(const QString& sql)
    {
        return DBExecValue(*m_conn, sql, {}, m_form->frDetail->tru());
    }
};

TEST_F(DiscountLists, AnotherKindOfGoodsClearsTheChoiceAndTheLookupFollowsTheKind)
{
    QString tableBefore, tableAfter;
    // Starts as -1, which is not null, so the null check at the end cannot pass when the handler
    // did not run.
    QVariant goodsAfter = -1;
    editCondition(2, [&](TfDIC_SALES_DET_EDITOR* e) {
        onModalAbove(e, [&](QWidget* w) {
            auto* ed = qobject_cast<TfSALES_DT_COUNT_EDITOR*>(w);
            ASSERT_TRUE(ed);
            dataset::Query* q = ed->DataSource();
            // Gives the row a choice under its first kind; without it a null after the change of
            // kind would prove nothing.
            q->setValue(QStringLiteral("GOODS_ID"), id(2406));
            tableBefore = ed->edVal->LookupTable;
            ed->cbGOODS_TYPE_ID->SetValue(1);
            tableAfter = ed->edVal->LookupTable;
            // Read before 5111 is written, so it shows what the change of kind alone left in the
            // field.
            goodsAfter = q->value(QStringLiteral("GOODS_ID"));
            q->setValue(QStringLiteral("GOODS_ID"), id(5111));
            ed->accept();
        });
        const bool added = e->frGoodsForBy->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(added);
        EXPECT_EQ(e->frGoodsForBy->RecordCount(), 1);
        e->accept();
    });
    EXPECT_EQ(tableBefore, QStringLiteral("DIC_GOODS"));
    EXPECT_EQ(tableAfter, QStringLiteral("DIC_GOODS_GRP"));
    EXPECT_TRUE(goodsAfter.isNull());
    EXPECT_EQ(inConditions(QStringLiteral("select count(*) from DIC_SALES_DT_CNT where SALE_DT_ID = 4191 and GOODS_TYPE_ID = 1 "
                                          "and GOODS_ID = 5111"))
                  .toInt(),
              1);
}

TEST_F(DiscountLists, ACountStepForOtherGoodsThanTheStepsBeforeIsRefusedWithSalewrongparams)
{
    QString warning;
    bool stayedOpen = false;
    editCondition(3, [&](TfDIC_SALES_DET_EDITOR* e) {
        onModalAbove(e, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_SALES_CNT_UPD_EDITOR*>(w);
            ASSERT_TRUE(ed);
            dataset::Query* q = ed->DataSource();
            q->setValue(QStringLiteral("GOODS_ID"), id(2406));
            q->setValue(QStringLiteral("CNT"), 2);
            q->setValue(QStringLiteral("SALE_SUM"), 10);
            ed->accept();
        });
        // The first step has nothing to disagree with, so it is taken and sets the goods for the
        // steps after it.
        e->frSalesCnt->ExecuteGridAction(eacAdd);
        ASSERT_EQ(e->frSalesCnt->RecordCount(), 1);
        // The next step is a copy; another goods in it is refused and the editor stays.
        onModalAbove(e, [&](QWidget* w) {
            auto* ed = qobject_cast<TfDIC_SALES_CNT_UPD_EDITOR*>(w);
            ASSERT_TRUE(ed);
            dataset::Query* q = ed->DataSource();
            q->setValue(QStringLiteral("CNT"), 5);
            q->setValue(QStringLiteral("GOODS_ID"), id(5101));
            // Placed before accept, which opens the message. A missing label gives an empty text,
            // and that fails the check below.
            onModalAbove(ed, [&](QWidget* m) {
                auto* l = m->findChild<QLabel*>(QStringLiteral("Message"));
                warning = l ? l->text() : QString();
                qobject_cast<QDialog*>(m)->reject();
            });
            ed->accept();
            // Gives a closing editor time to disappear, so that being visible really means it was
            // kept open.
            QTest::qWait(20);
            stayedOpen = ed->isVisible();
            // The same goods again: the step is taken.
            q->setValue(QStringLiteral("GOODS_ID"), id(2406));
            ed->accept();
        });
        e->frSalesCnt->ExecuteGridAction(eacCopy);
        e->accept();
    });
    EXPECT_FALSE(warning.isEmpty());
    EXPECT_NE(warning, QStringLiteral("salewrongparams")) << "shown in the user's words";
    EXPECT_TRUE(stayedOpen);
    // The inner query sorts the counts and the cast drops decimals, so the joined text is exactly
    // 2,5: the first step and the copy, both with goods 2406.
    EXPECT_EQ(inConditions(QStringLiteral("select list(CNT, ',') from (select cast(CNT as integer) as CNT from DIC_SALES_CNT_UPD "
                                          "where SALE_DT_ID = 4191 and GOODS_ID = 2406 order by CNT)"))
                  .toString(),
              QStringLiteral("2,5"));
}

} // namespace
