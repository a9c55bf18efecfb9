/*
 * Drives the payroll, certificate, bank and cash journals through their forms on a demo database
 * and checks what reaches the tables. A test opens a journal, selects a tree node and, where
 * needed, a row, then queues handlers in a ModalScript before it starts the action, because the
 * action returns after its editor has closed. The handlers read presets from the editor's dataset,
 * change fields and accept or reject. The captured values are compared afterwards, and stored rows
 * are read through m_other, apart from the form's own queries.
 */
#include "tarvik/catalogues/money_editors.h"
#include "tarvik/catalogues/money_filters.h"
#include "tarvik/catalogues/money_journals.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uLookupEdit.h"

#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

// Makes a 64-bit variant even from an int literal, so keys have one type in locate, setValue and
// query parameters.
QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// Starts from one payroll with one line: employee, header and line share the ID 501, and the
// line's sum is 100.
class Payroll : public tarvik::test::DemoFormTest<TfJOR_PAYROLL> {
protected:
    // The base set-up runs first, since run and m_dlg are used right after it. The employee and
    // the header go in before the line that refers to them.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // Set before a test opens its form and before GetMessage supplies the text to compare
        // with.
        m_dlg.LngID = 2;
        run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (501, null, 'Iryna')"));
        run(QStringLiteral(
            "insert into JOR_PAYROLL (ID, GRP_ID, NUM, DATE_TIME) values (501, 0, 'P1', current_timestamp)"));
        // The cash folder the user keeps for new documents.
        run(QStringLiteral(
            "update or insert into CFG_DEFAULT_NODES (USER_ID, DIC_ID, NODE_ID) values (1, 'JOR_CASH', 2400) "
            "matching (USER_ID, DIC_ID)"));
        // This 100 is the start of the sums in the test: 100 unpaid at first, 40 after a payment
        // of 60.
        run(QStringLiteral("insert into JOR_PAYROLL_DT (ID, HD_ID, EMPLOYEE_ID, SUM_) values (501, 501, 501, 100)"));
    }
    // Reads through m_other, so a count shows what was stored, not what the form holds in its
    // dataset.
    QVariant other(const QString& sql) { return DBExecValue(*m_other, sql, {}); }
    // The money document's editor of a cash payment: the sum typed in it.
    static void typeSum(double typed, ModalScript& script, QVariant& offered)
    {
        // Queues the step and returns; the body runs later, when the editor opens. The typed sum
        // is captured by value for that reason, while offered is a reference and must outlive the
        // script.
        script.then([&offered, typed](QWidget* w) {
            auto* editor = qobject_cast<TfBASE_FIN_EDITOR*>(w);
            ASSERT_TRUE(editor);
            dataset::Query* q = editor->DataSource();
            // Read before setValue below replaces it, so the caller gets the sum the action preset
            // and not the typed one.
            offered = q->value(QStringLiteral("DOC_SUM"));
            // These four fields come from the pay action, as nothing has been typed yet.
            // Counterparty 501 is the employee of the payroll line.
            EXPECT_EQ(q->value(QStringLiteral("DOC_TYPE")).toInt(), 5);
            EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_TYPE_ID")).toInt(), 1);
            EXPECT_EQ(q->value(QStringLiteral("CONTRAGENT_ID")).toLongLong(), 501);
            EXPECT_EQ(q->value(QStringLiteral("DOC_TYPE_ID")).toInt(), 1);
            q->setValue(QStringLiteral("DOC_SUM"), typed);
            editor->accept();
        });
    }
};

// Tries to pay 150 against a rest of 100, which must store nothing, then pays 60 from the same row
// and checks the cash document, its line and the new rest.
TEST_F(Payroll, ASumAboveTheRestIsRefusedAndALowerOneIsPaidWithAPayrollLine)
{
    TfJOR_PAYROLL* f = openForm(900, 560);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    // Runs the event loop for a moment, so that work queued by the node selection can finish
    // before the row is searched.
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(501)}));
    // The detail rows follow the located header, so they get the same chance to load before they
    // are counted.
    QTest::qWait(5);
    ASSERT_EQ(f->frDetail->RecordCount(), 1);
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("NO_PAID_SUM")).toDouble(), 100.0);

    QVariant offered;
    {
        // The block ends this script before the second attempt creates its own.
        ModalScript script;
        // 150 is above the rest of 100, so accept in the editor leads to a message. The steps are
        // queued in the order the windows appear: first the editor, then the message.
        typeSum(150, script, offered);
        script.okMessage();
        f->acPayCashByDT->trigger();
        EXPECT_TRUE(script.done());
        ASSERT_EQ(script.messages.size(), 1);
        // Compared with the text looked up by key, so the check does not depend on the wording.
        EXPECT_EQ(script.messages.first(), m_dlg.GetMessage(QStringLiteral("sumdocerror")));
    }
    // The editor offered the whole rest of the line, whatever was typed later.
    EXPECT_EQ(offered.toDouble(), 100.0);
    // The refused payment left no cash document of this type behind, which also lets the count
    // below expect exactly one.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_CASH where DOC_TYPE = 5")).toInt(), 0);

    {
        ModalScript script;
        // 60 is within the rest of 100, so this time the sum is accepted and a question follows in
        // place of the message.
        typeSum(60, script, offered);
        script.then([](QWidget* w) {
            // Found by object name, so the caption of the button does not matter.
            auto* yes = w->findChild<QPushButton*>(QStringLiteral("Yes"));
            ASSERT_TRUE(yes);
            yes->click();
        });
        f->acPayCashByDT->trigger();
        EXPECT_TRUE(script.done());
    }
    // The document must be stored with state 1 as well as with the typed sum.
    EXPECT_EQ(
        other(QStringLiteral("select count(*) from JOR_CASH where DOC_TYPE = 5 and DOC_STATE = 1 and DOC_SUM = 60"))
            .toInt(),
        1);
    // The cash line carries the payroll reference and the same 60 as its document.
    EXPECT_EQ(other(QStringLiteral(
                        "select count(*) from JOR_CASH_DT where DOC_TYPE = 5 and PAYROLL_ID = 501 and SUM_ROW = 60"))
                  .toInt(),
              1);
    // 100 - 60 = 40. The value is read from the open form, so the action must have refreshed the
    // detail rows itself.
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("NO_PAID_SUM")).toDouble(), 40.0);
}

// ---- certificate documents ----------------------------------------------------------

using CertificateDocuments = tarvik::test::DemoFormTest<TfJOR_CERTIFICATES>;

// Adds a document, looks at its presets inside the editor, stores it with a feature, then opens a
// new line under it to look at the line's presets.
TEST_F(CertificateDocuments, ANewDocumentStartsOpenIncomingWithSumZeroAndKeepsTheFeatureChosenForIt)
{
    // The feature has to exist before the document refers to it.
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (8801, 11, 'Promo')"));
    TfJOR_CERTIFICATES* f = openForm(980, 600);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    QVariant state, kind, sum, counterpartyKind;
    // Both flags start at the opposite of what is expected, so a handler that did not run cannot
    // pass the checks.
    bool paidShown = true;
    bool featureShown = false;
    QString mark, subMark;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CERTIFICATES_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        state = q->value(QStringLiteral("DOC_STATE"));
        kind = q->value(QStringLiteral("DOC_TYPE_ID"));
        sum = q->value(QStringLiteral("DOC_SUM"));
        counterpartyKind = q->value(QStringLiteral("CONTRAGENT_TYPE_ID"));
        // isVisibleTo looks at the widget's own state within the editor, so it works even while
        // the editor is not on screen. The flag is true if either the field or its label would
        // show.
        paidShown = ed->findChild<QWidget*>(QStringLiteral("edPaidSUM"))->isVisibleTo(ed) ||
                    ed->findChild<QWidget*>(QStringLiteral("lPaidSum"))->isVisibleTo(ed);
        featureShown = ed->edAF1_ID->isVisibleTo(ed);
        mark = ed->edAF1_ID->AF_MARK;
        subMark = ed->edAF1_ID->AF_SUB_MARK;
        // The picture is for looking at; no check reads it.
        ed->grab().save(QDir::tempPath() + QStringLiteral("/certificate_document_editor.png"));
        // Set in the dataset and not through the lookup, so what is tested is that accept stores
        // the field.
        q->setValue(QStringLiteral("AF1_ID"), id(8801));
        ed->accept();
    });
    EXPECT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(state.toInt(), 0);
    EXPECT_EQ(kind.toInt(), 0);
    EXPECT_EQ(sum.toDouble(), 0.0);
    // Tested with isNull because toInt turns a null into 0, which would look like kind 0.
    EXPECT_TRUE(counterpartyKind.isNull()) << "no counterparty kind is preset here";
    EXPECT_FALSE(paidShown);
    EXPECT_TRUE(featureShown);
    EXPECT_EQ(mark, QStringLiteral("JOR_DOC"));
    EXPECT_EQ(subMark, QStringLiteral("AF1"));
    // After the add the grid stands on the new document, so its ID leads to the stored row.
    const qlonglong doc = f->frMaster->ID();
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select AF1_ID from JOR_CERTIFICATES where ID = ?"), {id(doc)})
                  .toLongLong(),
              8801);

    // A new line pays a cheque and has no sum preset.
    QVariant lineKind, lineSum;
    ModalScript line;
    // The line editor is read and then rejected, as the test needs its presets and not a stored
    // line.
    line.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfBASE_FIN_DT_EDITOR*>(w);
        ASSERT_TRUE(ed);
        lineKind = ed->DataSource()->value(QStringLiteral("DOC_TYPE_ID"));
        lineSum = ed->DataSource()->value(QStringLiteral("SUM_ROW"));
        ed->reject();
    });
    f->frDetail->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(line.done());
    EXPECT_EQ(lineKind.toInt(), 0);
    EXPECT_TRUE(lineSum.isNull());
}

// ---- bank accounts ------------------------------------------------------------------

class BankDocuments : public tarvik::test::DemoFormTest<TfJOR_BANK> {
protected:
    // Prepares four organisations and their accounts; an account ID is the organisation's ID plus
    // a digit, so 8812 is the second account of 881. Document B1 has centre 881 and own account
    // 8812, counterparty 883 and its account 8831. The global option OUR_ORG names 881, which is
    // why its accounts stay on offer when the centre is another organisation.
    void SetUp() override
    {
        DemoFormTest::SetUp();
        // The order matters: organisations first, then their accounts, then the document that
        // refers to both.
        for (const char* sql :
             {"insert into DIC_ORG (ID, GRP_ID, NAME) values (881, 0, 'We')",
              "insert into DIC_ORG (ID, GRP_ID, NAME) values (882, 0, 'Branch')",
              "insert into DIC_ORG (ID, GRP_ID, NAME) values (883, 0, 'Supplier')",
              "insert into DIC_ORG (ID, GRP_ID, NAME) values (884, 0, 'Buyer')",
              "insert into DIC_ORG_ACCOUNT (ID, ORG_ID, BANK_ACC) values (8811, 881, 'UA-we-1')",
              "insert into DIC_ORG_ACCOUNT (ID, ORG_ID, BANK_ACC) values (8812, 881, 'UA-we-2')",
              "insert into DIC_ORG_ACCOUNT (ID, ORG_ID, BANK_ACC) values (8821, 882, 'UA-branch')",
              "insert into DIC_ORG_ACCOUNT (ID, ORG_ID, BANK_ACC) values (8831, 883, 'UA-supplier')",
              "insert into DIC_ORG_ACCOUNT (ID, ORG_ID, BANK_ACC) values (8841, 884, 'UA-buyer')",
              "insert into JOR_BANK (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CENTER_RESPONSIBLE_ID, "
              "CONTRAGENT_TYPE_ID, CONTRAGENT_ID, DOC_SUM, ORG_ACC_ID, CONTRAGENT_ACC_ID) values (881, 0, "
              "'B1', current_timestamp, 0, 1, 881, 0, 883, 10, 8812, 8831)"})
            run(QString::fromLatin1(sql));
        // The business's own organisation of the global options.
        MainGridFrameSources().globalOptions = [] { return QVariantMap{{QStringLiteral("OUR_ORG"), id(881)}}; };
    }
    // Returns the texts in list order, including the blank entry, which is why the expected lists
    // begin with an empty string.
    static QStringList items(TUComboBoxEx* c)
    {
        QStringList list;
        for (int i = 0; i < c->count(); ++i)
            list << c->itemText(i);
        return list;
    }
};

// Opens B1 and changes centre, counterparty and counterparty kind in turn, reading the account
// lists after each change.
TEST_F(BankDocuments, TheAccountListsFollowTheCentreAndTheCounterparty)
{
    TfJOR_BANK* f = openForm(980, 600);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(881)}));
    QStringList own, theirs, ownOfBranch, theirsOfBuyer, theirsOfEmployee;
    QVariant ownChosen, theirsChosen, ownAfterCentre, theirsAfterCounterparty, counterpartyAfterKind;
    ModalScript script;
    // Each result is taken right after the change that causes it, because the next change may
    // alter it again. The final reject discards the edits to B1.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_BANK_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        own = items(ed->cbORG_ACC_ID);
        theirs = items(ed->cbCONTRAGENT_ACC_ID);
        ownChosen = ed->cbORG_ACC_ID->Value();
        theirsChosen = ed->cbCONTRAGENT_ACC_ID->Value();
        ed->grab().save(QDir::tempPath() + QStringLiteral("/bank_document_editor.png"));
        // The change is made in the dataset, and the list is read with no wait, so the editor must
        // refill it during setValue.
        q->setValue(QStringLiteral("CENTER_RESPONSIBLE_ID"), id(882));
        ownOfBranch = items(ed->cbORG_ACC_ID);
        ownAfterCentre = q->value(QStringLiteral("ORG_ACC_ID"));
        q->setValue(QStringLiteral("CONTRAGENT_ID"), id(884));
        theirsOfBuyer = items(ed->cbCONTRAGENT_ACC_ID);
        theirsAfterCounterparty = q->value(QStringLiteral("CONTRAGENT_ACC_ID"));
        ed->cbCONTRAGENT_TYPE_ID->setCurrentIndex(1);
        // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
        // sent by hand to act as that choice.
        Q_EMIT ed->cbCONTRAGENT_TYPE_ID->activated(1);
        theirsOfEmployee = items(ed->cbCONTRAGENT_ACC_ID);
        counterpartyAfterKind = q->value(QStringLiteral("CONTRAGENT_ID"));
        ed->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    // The centre is the business itself: each own account once.
    EXPECT_EQ(own, (QStringList{QString(), QStringLiteral("UA-we-1"), QStringLiteral("UA-we-2")}));
    EXPECT_EQ(theirs, (QStringList{QString(), QStringLiteral("UA-supplier")}));
    // The lists were compared by text; the chosen values are account IDs.
    EXPECT_EQ(ownChosen.toLongLong(), 8812);
    EXPECT_EQ(theirsChosen.toLongLong(), 8831);
    // With centre 882 the two accounts of 881 come first and the branch's own account follows.
    EXPECT_EQ(ownOfBranch, (QStringList{QString(), QStringLiteral("UA-we-1"), QStringLiteral("UA-we-2"),
                                        QStringLiteral("UA-branch")}));
    // The chosen account is cleared although 8812 (UA-we-2) is still in the new list.
    EXPECT_TRUE(ownAfterCentre.isNull());
    EXPECT_EQ(theirsOfBuyer, (QStringList{QString(), QStringLiteral("UA-buyer")}));
    // Account 8831 belongs to 883, so it cannot stay with counterparty 884.
    EXPECT_TRUE(theirsAfterCounterparty.isNull());
    // With the second kind chosen just the blank entry is left.
    EXPECT_EQ(theirsOfEmployee, QStringList{QString()});
    EXPECT_EQ(counterpartyAfterKind.toLongLong(), 884) << "the bank kind change keeps the counterparty";
}

// ---- the money filters --------------------------------------------------------------

using MoneyFilters = tarvik::test::DemoFormTest<TfJOR_CASH>;

// Stores three cash documents and sets up filters that each let exactly one of them through: 892
// by employee and type, 891 by organisation, 893 by feature.
TEST_F(MoneyFilters, TheCounterpartyKindOffersItsOwnLookupAndTheFilterSelectsItsDocuments)
{
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (891, 0, 'Supplier')"));
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (8891, 13, 'Tips')"));
    struct Doc {
        int id, kind, type;
        qlonglong counterparty;
    };
    // The fields of Doc are id, kind, type, counterparty, while the statement takes the type
    // before the kind. 892 and 893 share employee 2 and differ in type; 893 alone has the feature.
    // EMPLOYEE_ID is filled for kind 1 and null otherwise.
    for (const Doc& d : {Doc{891, 0, 0, 891}, Doc{892, 1, 1, 2}, Doc{893, 1, 0, 2}})
        run(QStringLiteral(
                "insert into JOR_CASH (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, "
                "CONTRAGENT_ID, EMPLOYEE_ID, DOC_SUM, AF1_ID) values (?, 0, 'M', current_timestamp, 0, ?, ?, ?, ?, 10, "
                "?)"),
            {id(d.id), d.type, d.kind, id(d.counterparty), d.kind == 1 ? id(d.counterparty) : QVariant(),
             d.id == 893 ? id(8891) : QVariant()});
    // Passes the filter text to the selecting procedure as a parameter and keeps to IDs 891 to
    // 893, so demo documents cannot disturb the result.
    auto listed = [this](const QString& filter) {
        TResults rows;
        DBSelectRows(*m_other,
                     QStringLiteral("select R_ID from Z$JOR_MONEY_S('JOR_CASH', 0, ?) where R_ID between 891 and 893"),
                     {filter}, rows);
        QList<qlonglong> ids;
        for (const TParams& r : rows)
            ids << r.value(0).toLongLong();
        return ids;
    };
    using L = QList<qlonglong>;

    // The cash journal's own filter action opens the cash filter.
    TfJOR_CASH* journal = openForm(980, 600);
    ASSERT_TRUE(journal->frTree->SelectNode(0));
    QTest::qWait(5);
    QString employees;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* fp = qobject_cast<TfJOR_CASH_FILTER_EDITOR*>(w);
        ASSERT_TRUE(fp);
        TfJOR_CASH_FILTER_EDITOR& f = *fp;
        // At first no lookup of a counterparty can be used; the organisation's holds the place.
        EXPECT_FALSE(f.edORG_ID->isEnabled() || f.edEMPLOYEE_ID->isEnabled() || f.edCLIENT_ID->isEnabled());
        EXPECT_TRUE(f.edORG_ID->isVisibleTo(&f));
        // The combo index is one above the stored kind, as 0 means no kind: index 2 finds
        // documents of kind 1.
        f.cbCONTRAGENT_TYPE->setCurrentIndex(2);
        EXPECT_TRUE(f.edEMPLOYEE_ID->isEnabled() && f.edEMPLOYEE_ID->isVisibleTo(&f));
        // The lookups share one place, so the chosen kind's lookup must be the one that shows.
        EXPECT_FALSE(f.edORG_ID->isVisibleTo(&f) || f.edORG_ID->isEnabled() || f.edCLIENT_ID->isVisibleTo(&f));
        f.edEMPLOYEE_ID->setValue(id(2));
        // Shifted by one in the same way: index 2 selects type 1, which keeps 892 and drops 893.
        f.cbDOC_TYPE_ID->setCurrentIndex(2);
        f.grab().save(QDir::tempPath() + QStringLiteral("/cash_filter_editor.png"));
        // Kept as text now, because the steps below change the editor; it is run after the window
        // has closed.
        employees = f.GetFilter();
        EXPECT_TRUE(employees.contains(QStringLiteral("EMPLOYEE_ID"))) << employees.toStdString();

        // Another kind empties the lookup chosen before.
        f.cbCONTRAGENT_TYPE->setCurrentIndex(1);
        // A null and an invalid variant both count as empty here.
        EXPECT_TRUE(f.edEMPLOYEE_ID->Value().isNull() || !f.edEMPLOYEE_ID->Value().isValid());
        f.edORG_ID->setValue(id(891));
        // Document 891 has type 0, so the type condition left from the employee filter has to go
        // first.
        f.cbDOC_TYPE_ID->setCurrentIndex(0);
        EXPECT_EQ(listed(f.GetFilter()), (L{891}));

        // Back to no kind: the organisation is emptied too, so the next filter rests on the
        // feature alone.
        f.cbCONTRAGENT_TYPE->setCurrentIndex(0);
        EXPECT_FALSE(f.edEMPLOYEE_ID->isEnabled() || f.edCLIENT_ID->isEnabled());
        EXPECT_FALSE(f.edORG_ID->Value().isValid() && !f.edORG_ID->Value().isNull());
        EXPECT_EQ(f.edAF1_ID->AF_MARK, QStringLiteral("JOR_CASH"));
        f.edAF1_ID->setValue(id(8891));
        EXPECT_EQ(listed(f.GetFilter()), (L{893}));
        // Accepted with the feature filter in place, so this is the one the journal applies.
        f.accept();
    });
    journal->frMaster->ExecFilterEditor();
    EXPECT_TRUE(script.done());
    // Employee 2 matches 892 and 893, and type 1 leaves 892.
    EXPECT_EQ(listed(employees), (L{892}));
    // The journal lists what the filter let through.
    dataset::Query* q = journal->frMaster->qr();
    ASSERT_TRUE(q && q->isActive());
    // Rows may be fetched in parts, so the rest is loaded before rowCount is used.
    q->fetchAll();
    QList<qlonglong> shown;
    for (int r = 0; r < q->rowCount(); ++r)
        shown << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
    // No ID range is applied here: the filter alone must reduce the whole journal to 893.
    EXPECT_EQ(shown, (L{893}));

    // Built directly, without a journal, because its feature mark is all that is checked.
    TfJOR_BANK_FILTER_EDITOR bank;
    EXPECT_EQ(bank.edAF1_ID->AF_MARK, QStringLiteral("JOR_BANK"));
}

// Edits a stored cash document that has no feature, sets one and checks that the table keeps it.
TEST_F(MoneyFilters, TheCashHeaderEditorKeepsTheDocumentFeature)
{
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (8892, 11, 'Event')"));
    run(QStringLiteral(
        "insert into JOR_CASH (ID, GRP_ID, NUM, DATE_TIME, DOC_STATE, DOC_TYPE_ID, CONTRAGENT_TYPE_ID, DOC_SUM) "
        "values (894, 0, 'M4', current_timestamp, 0, 0, 0, 5)"));
    TfJOR_CASH* journal = openForm(980, 600);
    ASSERT_TRUE(journal->frTree->SelectNode(0));
    QTest::qWait(5);
    // The edit action works on the current row, so the document must be located first.
    ASSERT_TRUE(journal->frMaster->qr()->locate(QStringLiteral("ID"), {id(894)}));
    QString mark, subMark;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_CASH_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The document editor uses the mark JOR_DOC with a sub-mark, unlike the cash filter, whose
        // mark is JOR_CASH.
        mark = ed->edAF1_ID->AF_MARK;
        subMark = ed->edAF1_ID->AF_SUB_MARK;
        ed->DataSource()->setValue(QStringLiteral("AF1_ID"), id(8892));
        ed->accept();
    });
    journal->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(mark, QStringLiteral("JOR_DOC"));
    EXPECT_EQ(subMark, QStringLiteral("AF1"));
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select AF1_ID from JOR_CASH where ID = 894"), {}).toLongLong(),
              8892);
}

} // namespace
