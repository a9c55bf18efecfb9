// The SLA contracts offscreen on a fresh database: paying a contract's rest by a money
// document with its SLA line, and a declined folder that makes nothing.
#include "tarvik/crm/sla_journal.h"
#include "tarvik/crm/tests/office_fixture.h"

#include "tarvik/catalogues/money_journals.h"
#include "tarvik/forms/picker_dialogs.h"

#include <QTreeWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Puts one contract into the database before each test: 96720, made with organisation 9050 for a
// sum of 1500. No payment is entered here, so its rest begins at the full 1500.
class SlaContracts : public OfficeTest<TfJOR_SLA> {
protected:
    void SetUp() override
    {
        OfficeTest::SetUp();
        run(QStringLiteral("insert into JOR_SLA (ID, GRP_ID, DATE_TIME, NUM, ORG_ID, SLA_ID, DATE_TO, SUM_, DOC_STATE) "
                           "values (96720, 0, '2026-07-01 10:00:00', 'S-1', 9050, 9670, '2027-06-30', 1500, 1)"));
    }
    // The period is the single day of the contract, and the cursor is put on it because the
    // payment actions take the current row.
    TfJOR_SLA* openOnContract()
    {
        TfJOR_SLA* f = openJournal(QDate(2026, 7, 1), QDate(2026, 7, 1));
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(96720)}));
        return f;
    }
    // Walks the whole tree, nested nodes included, and accepts the picker with the node whose user
    // data holds the given key. It returns void because ASSERT_TRUE leaves the function with a
    // plain return.
    static void chooseFolder(QWidget* w, qlonglong folder)
    {
        auto* picker = qobject_cast<TfGET_NODE*>(w);
        ASSERT_TRUE(picker);
        for (QTreeWidgetItemIterator it(picker->Tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toLongLong() == folder)
                picker->Tree->setCurrentItem(*it);
        picker->accept();
    }
    // Counts the documents of the whole table, so the tests compare the number before and after an
    // action and not with a fixed value.
    int cashDocuments() { return other(QStringLiteral("select count(*) from JOR_CASH")).toInt(); }
};

// Paying goes through three windows: the folder picker, the editor of the new money document, and
// a question at the end. The answer No keeps the document but leaves it open, with DOC_STATE 0.
TEST_F(SlaContracts, TheRestIsPaidByAnIncomingMoneyDocumentWithAnSlaLineLeftOpenOnNo)
{
    TfJOR_SLA* f = openOnContract();
    EXPECT_DOUBLE_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), 1500);
    const int before = cashDocuments();

    // Declining the folder makes nothing.
    ModalScript declined;
    // A declined picker must end the action at once. The script has no further step, and the count
    // of documents has to stay the same.
    declined.then([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<TfGET_NODE*>(w));
        static_cast<QDialog*>(w)->reject();
    });
    f->acPayCash->trigger();
    EXPECT_TRUE(declined.done());
    EXPECT_EQ(cashDocuments(), before);

    QString asked;
    QVariant presetSum, presetDirection, presetCounterparty;
    ModalScript paid;
    paid.then([](QWidget* w) { chooseFolder(w, 2400); });
    paid.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed && ed->DataSource());
        // The preset values are copied before OK is clicked, since the editor is not available
        // once the action has returned.
        presetSum = ed->DataSource()->value(QStringLiteral("DOC_SUM"));
        presetDirection = ed->DataSource()->value(QStringLiteral("DOC_TYPE_ID"));
        presetCounterparty = ed->DataSource()->value(QStringLiteral("CONTRAGENT_ID"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    paid.then([&](QWidget* box) {
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("Message")))
            asked = l->text();
        box->findChild<QPushButton*>(QStringLiteral("No"))->click();
    });
    f->acPayCash->trigger();
    EXPECT_TRUE(paid.done());
    EXPECT_DOUBLE_EQ(presetSum.toDouble(), 1500);
    EXPECT_EQ(presetDirection.toInt(), 0);
    EXPECT_EQ(presetCounterparty.toLongLong(), 9050);
    EXPECT_EQ(asked, msg("paycrtdfixconf"));
    EXPECT_EQ(cashDocuments(), before + 1);
    // The expected row reads in the order of the select: folder 2400 as picked, state 0, direction
    // 0, line type 6, contract 96720 and the sum 1500. The cast to integer keeps decimals out of
    // the compared text.
    EXPECT_EQ(otherRows(QStringLiteral(
                  "select H.GRP_ID, H.DOC_STATE, H.DOC_TYPE_ID, D.DOC_TYPE, D.SLA_ID, cast(D.SUM_ROW as "
                  "integer) from JOR_CASH_DT D join JOR_CASH H on H.ID = D.HD_ID where D.SLA_ID = 96720")),
              QStringList{QStringLiteral("2400|0|0|6|96720|1500")});
    // The contract is paid: nothing more to pay.
    EXPECT_DOUBLE_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), 0);
    {
        // The step fails if it is ever run, and done() staying false confirms that no window came.
        // The braces end this unused script before the editor below opens.
        ModalScript none;
        none.then([](QWidget*) { FAIL() << "a paid contract asks nothing"; });
        // The action returns only after any window it opens has closed.
        f->acPayBank->trigger();
        EXPECT_FALSE(none.done());
    }
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sla_journal.png"));
    ModalScript editor;
    editor.then([](QWidget* w) {
        w->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/sla_editor.png"));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(editor.done());
}

// Covers the opposite direction: 1800 has been paid on a contract of 1500, so the rest is 1500 -
// 1800 = -300 and the new bank document has to carry that amount.
TEST_F(SlaContracts, AnOverpaidContractIsPaidBackThroughTheBankAndPostedOnYes)
{
    // The bank folder this user chose to keep.
    run(QStringLiteral(
        "update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_BANK', 5600) "
        "matching (USER_ID, DIC_ID)"));
    // The document's head is inserted before its line, which refers to it by HD_ID. The key 96720
    // also belongs to the contract, but in another table.
    run(QStringLiteral(
        "insert into JOR_CASH (ID, GRP_ID, DATE_TIME, DOC_SUM, DOC_TYPE_ID, DOC_STATE) values (96720, 2400, "
        "'2026-07-01 11:00:00', 1800, 0, 1)"));
    run(QStringLiteral(
        "insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, SLA_ID, SUM_ROW) values (96720, 96720, 6, 96720, 1800)"));
    TfJOR_SLA* f = openOnContract();
    EXPECT_DOUBLE_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), -300);
    ModalScript paid;
    paid.then([](QWidget* w) {
        // The kept folder is taken without asking.
        ASSERT_FALSE(qobject_cast<TfGET_NODE*>(w));
        auto* ed = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(ed);
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    // Yes to the closing question gives the document DOC_STATE 1, where No left it at 0 in the
    // test above.
    paid.then([](QWidget* box) { box->findChild<QPushButton*>(QStringLiteral("Yes"))->click(); });
    f->acPayBank->trigger();
    EXPECT_TRUE(paid.done());
    // The line keeps the negative sign of the rest, and the document lies in the kept folder 5600.
    EXPECT_EQ(otherRows(QStringLiteral(
                  "select H.DOC_STATE, D.DOC_TYPE, cast(D.SUM_ROW as integer), H.GRP_ID from JOR_BANK_DT D "
                  "join JOR_BANK H on H.ID = D.HD_ID where D.SLA_ID = 96720")),
              QStringList{QStringLiteral("1|6|-300|5600")});
    // The repayment settles the contract: 1500 - 1800 + 300 = 0.
    EXPECT_DOUBLE_EQ(f->frMaster->qr()->value(QStringLiteral("REST_SUM")).toDouble(), 0);
}

} // namespace
