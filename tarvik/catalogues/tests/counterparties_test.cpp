/*
 * Runs the catalogue and journal forms for features, organisations, clients, cheques and shifts
 * against a database and checks both the dialogs and the rows left behind. A test inserts its own
 * rows under fixed ids, opens the form, selects the root folder and starts a grid action, while
 * steps queued beforehand answer the modal windows. Where one window opens another, the handler
 * for the inner one is installed just before the call that opens it. The cheque tests also compare
 * the procedure behind the list with the select texts stored in SYS_SQL, so a change to either has
 * to keep both in step.
 */
#include "tarvik/catalogues/cheques_journal.h"
#include "tarvik/catalogues/counterparties.h"

#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;

namespace {

QVariant id(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// ASSERT_TRUE leaves just this helper: when the button is missing the failure is reported, but the
// caller carries on and the window has not been answered.
void answer(QWidget* w, const char* button)
{
    auto* b = w->findChild<QPushButton*>(QLatin1String(button));
    ASSERT_TRUE(b) << button;
    b->click();
}

// A window without the label gives an empty string, so a wrong window shows up as a failed
// comparison and not as a null access.
QString messageOf(QWidget* w)
{
    auto* l = w->findChild<QLabel*>(QStringLiteral("Message"));
    return l ? l->text() : QString();
}

// The base depends on the template parameter, so its members have to be reached through this->
// here; the concrete test classes can name them directly.
template <class Form> class CounterpartyTest : public tarvik::test::DemoFormTest<Form> {
protected:
    void SetUp() override
    {
        tarvik::test::DemoFormTest<Form>::SetUp();
        // Expected messages are later taken from m_dlg.GetMessage, so the tests compare texts
        // without spelling them out.
        this->m_dlg.LngID = 2;
    }
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*this->m_other, sql, params); }
};

// ---- the feature picker -------------------------------------------------------------

using FeaturePicker = CounterpartyTest<TfDIC_ADDITIONAL_FEATURES>;

TEST_F(FeaturePicker, OneMatchOfTheTypedTextIsTakenWithoutADialogAndAQuoteMatchesLiterally)
{
    // The doubled quote is SQL escaping; the stored value is O'Brien regular. The typed O'Br has
    // to match it, while Obelisk in the same folder must not count as a second match.
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (901, 2, 'O''Brien regular')"));
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (902, 2, 'Obelisk')"));
    // The same text in another folder of the clients is not a match.
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (903, 3, 'O''Brien regular')"));
    struct Case {
        const char* typed;
        const char* field;
        QVariant expected;
    };
    // "AF11" names the folder AF1 by its first three characters.
    for (const Case& c :
         {Case{"O'Br", "AF11", id(901)}, Case{"O'Br", "AF1_ID", id(901)}, Case{"O'Br", "AF2", id(903)}}) {
        // A new edit for each case, so no text or Modified flag carries over from the one before.
        tarvik::TUButtonEdit edit;
        edit.setLookupField(QStringLiteral("VAL"));
        edit.Editor()->setText(QLatin1String(c.typed));
        edit.Modified = true;
        // Starts out invalid, so an equal id afterwards can come only from the call.
        QVariant result;
        // Rows 901 and 903 hold the same text, so the field name alone decides: AF11 and AF1_ID
        // lead to 901 in folder 2, AF2 to 903 in folder 3.
        SelectAdditionalFeature(QVariant(), nullptr, &edit, result, QString(), QLatin1String(c.field),
                                QStringLiteral("DIC_CLIENT"));
        EXPECT_EQ(result, c.expected) << c.typed << " " << c.field;
    }
}

TEST_F(FeaturePicker, TwoMatchesOpenThePickerAndAMissingFolderShowsNothing)
{
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (911, 2, 'Ob one')"));
    run(QStringLiteral("insert into DIC_ADDITIONAL_FEATURES (ID, GRP_ID, VAL) values (912, 2, 'Ob two')"));
    tarvik::TUButtonEdit edit;
    edit.setLookupField(QStringLiteral("VAL"));
    edit.Editor()->setText(QStringLiteral("Ob"));
    edit.Modified = true;
    // Starts at -1, a number no list can have, so a step that never ran cannot pass for a row
    // count.
    int rows = -1;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* f = qobject_cast<TfDIC_ADDITIONAL_FEATURES*>(w);
        ASSERT_TRUE(f);
        rows = f->frMaster->RecordCount();
        // Takes the second inserted row, 912, so the result shows that the choice made in the
        // window is what comes back.
        f->frMaster->qr()->locate(QStringLiteral("ID"), {id(912)});
        f->accept();
    });
    QVariant result;
    SelectAdditionalFeature(id(5), nullptr, &edit, result, QString(), QStringLiteral("AF1"),
                            QStringLiteral("DIC_CLIENT"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(result, id(912));

    // No such folder and nothing typed: no window, no result.
    QVariant none;
    SelectAdditionalFeature(id(5), nullptr, nullptr, none, QString(), QStringLiteral("AF9"),
                            QStringLiteral("DIC_CLIENT"));
    EXPECT_FALSE(none.isValid());
}

// ---- organisations and the link check ----------------------------------------------

using Organisations = CounterpartyTest<TfDIC_ORG>;

TEST_F(Organisations, DeletingALinkedOrganisationNamesItsLinksInQuotesAndNoKeepsIt)
{
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (801, 0, 'Supplier')"));
    run(QStringLiteral("insert into DIC_ORG (ID, GRP_ID, NAME) values (802, 0, 'Lonely')"));
    // The employee and the client share the organisation's id: another kind is still a link.
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (801, null, 'Anna')"));
    // Employee 802 is linked to organisation 801, while organisation 802 has no links at all. The
    // check at the end therefore also shows that an employee's id is not mistaken for an
    // organisation's.
    run(QStringLiteral("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (802, null, 'Boris')"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (801, 'Clara', 0)"));
    run(QStringLiteral("execute procedure Z$DIC_ORG_EMPLOYEE_I(801, 801)"));
    run(QStringLiteral("execute procedure Z$DIC_ORG_EMPLOYEE_I(801, 802)"));
    run(QStringLiteral("execute procedure Z$DIC_ORG_CLIENT_I(801, 801)"));
    TfDIC_ORG* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(801)}));
    QString text;
    ModalScript script;
    // The text is read before the answer, since the click may close the window it belongs to.
    script.then([&](QWidget* w) {
        text = messageOf(w);
        answer(w, "No");
    });
    f->frMaster->ExecuteGridAction(eacDel);
    EXPECT_TRUE(script.done());
    // One search covers the quotes, the commas and the order: the two employees first, then the
    // client.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Anna\", \"Boris\", \"Clara\""))) << text.toStdString();
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_ORG where ID = 801")).toInt(), 1);

    // Nothing refers to the other one: no question.
    EXPECT_TRUE(CheckKontrRelation(0, 802));
}

// ---- the client card ----------------------------------------------------------------

using Clients = CounterpartyTest<TfDIC_CLIENT>;

TEST_F(Clients, ANewClientsPhoneGetsItsIdAndCancelDropsItsAssignments)
{
    run(QStringLiteral("insert into DIC_SALES (ID, GRP_ID, NAME, SALE_TYPE_ID) values (701, 0, 'Friends', 1)"));
    // Cancel comes first and OK second, on the same sales set 701. Each round makes its own
    // client, whose id is read from the card.
    for (const bool ok : {false, true}) {
        m_form.reset();
        TfDIC_CLIENT* f = openForm(900, 520);
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        qlonglong client = 0;
        QVariant phoneOwner;
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* card = qobject_cast<TfDIC_CLIENT_EDITOR*>(w);
            ASSERT_TRUE(card);
            // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make
            // the card see the surname as typed.
            card->edSurname->setText(QStringLiteral("Petrenko"));
            Q_EMIT card->edSurname->textEdited(card->edSurname->text());
            // The sales list: ticking the set stores the client first.
            ASSERT_EQ(card->clbSales->count(), 1);
            card->clbSales->item(0)->setCheckState(Qt::Checked);
            // Read after the tick, because ticking is what stores the client and so gives it the
            // id checked below.
            client = card->RecordId().toLongLong();
            tarvik::test::onNextModal([&](QWidget* w) {
                auto* phone = qobject_cast<TfDIC_PHONE_EDITOR*>(w);
                ASSERT_TRUE(phone);
                phone->DataSource()->setValue(QStringLiteral("COD_TEL"), QStringLiteral("067"));
                phone->DataSource()->setValue(QStringLiteral("NUM_TEL"), QStringLiteral("5550101"));
                // Read before the editor is accepted: the new phone must already carry the
                // client's id when its editor opens, not receive it on saving.
                phoneOwner = phone->DataSource()->value(QStringLiteral("OBJ_ID"));
                phone->accept();
            });
            card->frPhones->ExecuteGridAction(eacAdd);
            if (ok)
                card->accept();
            else
                card->reject();
        });
        f->frMaster->ExecuteGridAction(eacAdd);
        EXPECT_TRUE(script.done());
        // Stops the round if the card never produced an id; the counts below would otherwise look
        // for client 0, and after a cancel they could pass for no reason.
        ASSERT_GT(client, 0);
        EXPECT_EQ(phoneOwner.toLongLong(), client);
        // One number serves all the counts: after OK the client, its sales set and its phone each
        // exist once, after Cancel none of them is left, although the client had been stored while
        // the card was open.
        const int expected = ok ? 1 : 0;
        EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_CLIENT where ID = ?"), {id(client)}).toInt(),
                  expected);
        EXPECT_EQ(
            other(QStringLiteral("select count(*) from DIC_CLIENT_SALES where CLIENT_ID = ?"), {id(client)}).toInt(),
            expected);
        EXPECT_EQ(
            other(QStringLiteral("select count(*) from DIC_PHONE where OBJ_TYPE_ID = 0 and OBJ_ID = ?"), {id(client)})
                .toInt(),
            expected);
        // The fronts find the kept client by the phone typed in the card.
        EXPECT_EQ(other(QStringLiteral("select count(*) from FRONT_GET_CLIENT_BY_PHONE('067 555-01-01') where ID = ?"),
                        {id(client)})
                      .toInt(),
                  expected);
    }
}

TEST_F(Clients, APhoneAnotherOwnerHasIsQuestionedAndNoDropsOnlyThePhone)
{
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (711, 'Olena', 0)"));
    run(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME, GRP_ID) values (712, 'Taras', 0)"));
    // Olena already has 050 1234567; the same number is typed for Taras below.
    run(QStringLiteral("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) "
                       "values (711, 0, 711, 711, '050', '1234567')"));
    TfDIC_CLIENT* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(712)}));
    QString question;
    QString detail;
    bool phoneEditorClosed = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* card = qobject_cast<TfDIC_CLIENT_EDITOR*>(w);
        ASSERT_TRUE(card);
        // Three windows are stacked here: the card, the phone editor and the question. Each
        // handler is set inside the one before it, because the next window opens while the outer
        // call is still running.
        tarvik::test::onNextModal([&](QWidget* w) {
            auto* phone = qobject_cast<TfDIC_PHONE_EDITOR*>(w);
            ASSERT_TRUE(phone);
            phone->DataSource()->setValue(QStringLiteral("COD_TEL"), QStringLiteral("050"));
            phone->DataSource()->setValue(QStringLiteral("NUM_TEL"), QStringLiteral("1234567"));
            tarvik::test::onNextModal([&](QWidget* m) {
                question = messageOf(m);
                // The memo is optional here; without it detail stays empty and the comparison with
                // Olena fails at the end.
                if (auto* memo = m->findChild<QPlainTextEdit*>(QStringLiteral("DetailMemo")))
                    detail = memo->toPlainText();
                answer(m, "No");
            });
            phone->accept();
            // Taken right after accept() returns: answering No still closes the phone editor, it
            // does not send the user back to the number.
            phoneEditorClosed = !phone->isVisible();
        });
        card->frPhones->ExecuteGridAction(eacAdd);
        // The card is accepted, not cancelled, so the missing phone is the work of the No answer
        // and not of a dropped card.
        card->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(phoneEditorClosed);
    EXPECT_EQ(question, m_dlg.GetMessage(QStringLiteral("phoneexists")));
    EXPECT_EQ(detail, QStringLiteral("Olena"));
    // Counted by owner: Taras gets no phone, and Olena's own row is still there.
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PHONE where OBJ_ID = 712")).toInt(), 0);
    EXPECT_EQ(other(QStringLiteral("select count(*) from DIC_PHONE where OBJ_ID = 711")).toInt(), 1);
}

// ---- the cheques and shifts journals ------------------------------------------------

TEST(ChequesFilter, TheShiftConditionJoinsThePayTypeMarkerAndTheOtherConditions)
{
    struct Case {
        QString filter;
        qint64 shift;
        QString expected;
    };
    // The cases in order: an empty filter gets no "and"; a marker alone is followed by a space
    // only; a marker with a condition gets " and "; a filter that already names SHIFTS_ID keeps
    // its 3 and ignores the 7; a shift of -1 leaves the filter unchanged.
    const Case cases[] = {
        {QString(), 7, QStringLiteral("SHIFTS_ID = 7")},
        {QStringLiteral("[PAY_TYPE = 1]"), 7, QStringLiteral("[PAY_TYPE = 1] SHIFTS_ID = 7")},
        {QStringLiteral("[PAY_TYPE = 1] EMPLOYEE_ID = 2"), 7,
         QStringLiteral("[PAY_TYPE = 1] EMPLOYEE_ID = 2 and SHIFTS_ID = 7")},
        {QStringLiteral("SHIFTS_ID = 3"), 7, QStringLiteral("SHIFTS_ID = 3")},
        {QStringLiteral("EMPLOYEE_ID = 2"), -1, QStringLiteral("EMPLOYEE_ID = 2")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChequesFilterWithShift(c.filter, c.shift), c.expected) << c.filter.toStdString();
    EXPECT_EQ(PayTypeMarker(0), QStringLiteral("[PAY_TYPE = 0]"));
    // A null pay type gives an empty string, unlike 0, which is a pay type of its own.
    EXPECT_EQ(PayTypeMarker(QVariant()), QString());
}

// Starts each test with three cheques in two shifts: 601 and 602 in shift 601, and 603 in shift
// 602. The tests below count on these ids and add further cheques from 604 up.
class Cheques : public CounterpartyTest<TfJOR_CHECKS> {
protected:
    void SetUp() override
    {
        CounterpartyTest::SetUp();
        run(QStringLiteral(
            "insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START) values (601, 0, 'S1', current_timestamp)"));
        run(QStringLiteral(
            "insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START) values (602, 0, 'S2', current_timestamp)"));
        run(QStringLiteral(
            "insert into JOR_CHECKS (ID, NUM, DATE_TIME, SHIFTS_ID) values (601, 'C1', current_timestamp, 601)"));
        run(QStringLiteral(
            "insert into JOR_CHECKS (ID, NUM, DATE_TIME, SHIFTS_ID) values (602, 'C2', current_timestamp, 601)"));
        run(QStringLiteral(
            "insert into JOR_CHECKS (ID, NUM, DATE_TIME, SHIFTS_ID) values (603, 'C3', current_timestamp, 602)"));
        // Gives C1 an employee and a description, so the column by column comparison in listed()
        // has real values to compare and not just nulls.
        run(QStringLiteral("update JOR_CHECKS set EMPLOYEE_ID = 1, DESCR = 'by the window' where ID = 601"));
        // C2 is paid in cash.
        run(QStringLiteral("insert into JOR_CASH (ID, DOC_STATE, DOC_SUM) values (601, 1, 10)"));
        // DOC_ID 602 ties the cash row to C2; C1 and C3 have no such row, which is what the marker
        // tests rely on.
        run(QStringLiteral(
            "insert into JOR_CASH_DT (ID, HD_ID, DOC_TYPE, DOC_ID, SUM_ROW) values (601, 601, 0, 602, 10)"));
    }
    // The ids the filter lists; the journal's stored list gives the same rows in the same
    // order, each with the columns its one-row select reads.
    QList<qlonglong> listed(const QString& filter, qlonglong folder = 0)
    {
        // The folder defaults to 0 and goes in first, the filter text second; the stored list
        // below takes the same two in the same order.
        auto q = SqlOpenQuery(QStringLiteral("select R_ID from Z$JOR_CHECKS_S(:G, :F)"), {folder, filter});
        QList<qlonglong> ids;
        for (q->first(); !q->eof(); q->next())
            ids << q->value(QStringLiteral("R_ID")).toLongLong();
        // Fetches the journal's own select by its type: 1 is the list, 5 reads a single row by its
        // id.
        const auto stored = [](int type) {
            return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fJOR_CHECKS' and "
                                               "QUERY_NAME = 'frMaster' and SQL_TYPE = ?"),
                                {type})
                .toString();
        };
        auto list = SqlOpenQuery(stored(1), {folder, filter});
        QList<qlonglong> shown;
        for (list->first(); !list->eof(); list->next()) {
            shown << list->value(QStringLiteral("ID")).toLongLong();
            auto one = SqlOpenQuery(stored(5), {list->value(QStringLiteral("ID"))});
            // Equal counts matter because the loop below walks the list's fields only; an extra
            // column in the one-row select would otherwise go unseen.
            EXPECT_EQ(one->fieldCount(), list->fieldCount());
            // Fields are matched by name, so the two selects may order their columns differently.
            // Values are compared as text.
            for (int f = 0; f < list->fieldCount(); ++f)
                EXPECT_EQ(list->value(list->fieldDef(f).name).toString(),
                          one->value(list->fieldDef(f).name).toString())
                    << list->fieldDef(f).name.toStdString();
        }
        // Comparing the lists by position checks the order as well as the content.
        EXPECT_EQ(shown, ids) << filter.toStdString();
        return ids;
    }
};

TEST_F(Cheques, TheStoredSelectReadsThePayTypeMarkerAndTheShiftCondition)
{
    using L = QList<qlonglong>;
    // The marker narrows the shift further: shift 601 holds 601 and 602, marker 0 leaves 602 with
    // its cash row, and marker 4 leaves 601, which has none.
    EXPECT_EQ(listed(QStringLiteral("SHIFTS_ID = 601")), (L{601, 602}));
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 0] SHIFTS_ID = 601")), (L{602}));
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 4] SHIFTS_ID = 601")), (L{601}));
    // With no shift given this looks at all cheques, so a further cheque with a cash row in the
    // test data would break the expected single id.
    EXPECT_EQ(listed(QStringLiteral("[PAY_TYPE = 0]")), (L{602}));
}

// The list goes by date and time, then id, whatever order the ids were given in; a folder
// lists its own cheques, folder 0 every one.
TEST_F(Cheques, TheListGoesByDateThenIdInAFolderOrInAll)
{
    using L = QList<qlonglong>;
    run(QStringLiteral("insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (61, 0, 'Bar')"));
    // Cheques 604 to 606 have higher ids than the three from SetUp but earlier times, so finding
    // them first shows that the date goes before the id.
    run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME) values (605, 61, 'C5', "
                       "dateadd(-1 day to current_timestamp))"));
    run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME) values (604, 0, 'C4', "
                       "dateadd(-2 day to current_timestamp))"));
    run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME) values (606, 61, 'C6', "
                       "dateadd(-1 day to current_timestamp))"));
    const L all = listed(QString());
    // At least six, three from SetUp and three from here; the data may hold more. It also makes
    // sure that mid(0, 3) has three ids to return.
    ASSERT_GE(all.size(), 6);
    EXPECT_EQ(all.mid(0, 3), (L{604, 605, 606}));
    // 604 is as old as any but lies in folder 0, so folder 61 gives 605 and 606 alone.
    EXPECT_EQ(listed(QString(), 61), (L{605, 606}));
    EXPECT_EQ(listed(QStringLiteral("NUM = 'C6'"), 61), (L{606}));
}

// The journal's own period, with a folder and a shift or without, lists the cheques the same
// conditions written otherwise list: from the first day's midnight to the last day's end.
TEST_F(Cheques, TheJournalsPeriodListsWhatTheSameConditionsWrittenOtherwiseList)
{
    using L = QList<qlonglong>;
    run(QStringLiteral("insert into JOR_CHECKS_GRP (ID, PARENT_ID, NAME) values (62, 0, 'Terrace')"));
    // Columns are id, folder, time and shift. 611 sits on the first midnight and 612 on the last
    // second, both inside; 613 falls on the excluded upper bound and 614 one second before the
    // start, both outside. 615 has a higher id than 612 but an earlier time, so it must be listed
    // before it.
    const char* const cheques[][4] = {{"611", "0", "2021-05-10 00:00:00", "601"},
                                      {"612", "62", "2021-05-11 23:59:59", "602"},
                                      {"613", "0", "2021-05-12 00:00:00", "601"},
                                      {"614", "0", "2021-05-09 23:59:59", "601"},
                                      {"615", "0", "2021-05-11 12:00:00", "602"}};
    for (const auto& c : cheques)
        run(QStringLiteral("insert into JOR_CHECKS (ID, GRP_ID, NUM, DATE_TIME, SHIFTS_ID) values (?, ?, 'P', ?, ?)"),
            {QString::fromLatin1(c[0]).toLongLong(), QString::fromLatin1(c[1]).toLongLong(),
             QDateTime::fromString(QString::fromLatin1(c[2]), QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             QString::fromLatin1(c[3]).toLongLong()});
    run(QStringLiteral("update JOR_CHECKS set EMPLOYEE_ID = 1, DESCR = 'terrace' where ID in (611, 612)"));
    // The leading blank, the brackets and the double blank are part of the case: this is the form
    // in which the journal writes its period, while the next string states the same bounds without
    // them.
    const QString period = QStringLiteral(" (DATE_TIME >= '10.05.2021') and  (DATE_TIME < '12.05.2021')");
    const QString otherwise = QStringLiteral("DATE_TIME >= '10.05.2021' and DATE_TIME < '12.05.2021'");
    struct Case {
        qlonglong folder;
        qlonglong shift;
        L expected;
    };
    // Folder 0 includes 612 from folder 62. Shift 601 leaves 611, since 613 and 614 are outside
    // the period; shift 602 leaves 615 and 612; folder 62 with shift 601 is empty because 612
    // belongs to shift 602.
    const Case cases[] = {{0, -1, {611, 615, 612}}, {62, -1, {612}}, {0, 601, {611}}, {0, 602, {615, 612}},
                          {62, 601, {}}};
    for (const Case& c : cases) {
        // The filter is built by the same function the journal's shift condition is tested with
        // above, so a shift of -1 passes the period through as written.
        EXPECT_EQ(listed(ChequesFilterWithShift(period, c.shift), c.folder), c.expected)
            << c.folder << " " << c.shift;
        EXPECT_EQ(listed(ChequesFilterWithShift(otherwise, c.shift), c.folder), c.expected)
            << c.folder << " " << c.shift;
    }
    // A period that is no date is refused as the general path refuses it.
    EXPECT_ANY_THROW(listed(QStringLiteral(" (DATE_TIME >= '31.02.2021') and  (DATE_TIME < '12.05.2021')")));
}

TEST_F(Cheques, OpenedForAShiftTheJournalListsThatShiftsChequesOnly)
{
    m_form = std::make_unique<TfJOR_CHECKS>();
    // Set before the form is shown and before a folder is selected, so the listing that follows
    // already knows its shift; the form is therefore built here step by step and not through
    // openForm.
    m_form->ShiftsID = 601;
    m_form->resize(980, 600);
    m_form->show();
    QTest::qWait(20);
    ASSERT_TRUE(m_form->frTree->SelectNode(0));
    QTest::qWait(5);
    // A dynamic-free folder with its date range: today holds the three cheques.
    dataset::Query* q = m_form->frMaster->qr();
    ASSERT_TRUE(q && q->isActive());
    QList<qlonglong> ids;
    for (int r = 0; r < q->rowCount(); ++r)
        ids << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
    // Cheque 603 is from today as well but belongs to shift 602, so it is the shift and not the
    // date that leaves it out.
    EXPECT_EQ(ids, (QList<qlonglong>{601, 602}));
}

using Shifts = CounterpartyTest<TfJOR_SHIFTS>;

TEST_F(Shifts, ThreeMarkedShiftsAreFixedOneByOneAndARefusalKeepsTheOnesBefore)
{
    for (int i = 1; i <= 3; ++i)
        run(QStringLiteral("insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START) values (?, 0, ?, current_timestamp)"),
            {id(620 + i), QStringLiteral("N%1").arg(i)});
    for (const bool refused : {false, true}) {
        // The first round leaves all three shifts in state 1, so the second has to set them back
        // to 0 before it can show anything.
        run(QStringLiteral("update JOR_SHIFTS set DOC_STATE = 0 where ID in (621, 622, 623)"));
        run(QStringLiteral("delete from JOR_CHECKS where ID = 690"));
        // The open cheque goes to the middle shift, 622, so that one marked shift comes before the
        // refusal and one after it.
        if (refused)
            run(QStringLiteral("insert into JOR_CHECKS (ID, NUM, DATE_TIME, SHIFTS_ID, DOC_STATE) values (690, 'open', "
                               "current_timestamp, 622, 0)"));
        m_form.reset();
        TfJOR_SHIFTS* f = openForm(900, 520);
        ASSERT_TRUE(f->frTree->SelectNode(0));
        QTest::qWait(5);
        const TArVar marks{id(621), id(622), id(623)};
        f->frMaster->setSelectedValueMem(&marks);
        ModalScript script;
        // A message is expected in the refused round only; the other has to finish without any
        // window.
        if (refused)
            script.okMessage();
        f->ChangeDocState(1);
        EXPECT_TRUE(script.done());
        // Folds the three states into one string; the inner order by ID makes the positions stand
        // for 621, 622 and 623. In the refused round "1,0,0" means that 621 stays fixed, 622 is
        // refused and 623 is left untouched.
        const QString states =
            QStringLiteral("select list(DOC_STATE, ',') from (select DOC_STATE from JOR_SHIFTS where ID "
                           "in (621, 622, 623) order by ID)");
        EXPECT_EQ(other(states).toString(), refused ? QStringLiteral("1,0,0") : QStringLiteral("1,1,1"));
    }
}

TEST_F(Shifts, StoppingAShiftWhileItsSubdivisionHasAnOpenChequeWarnsAndKeepsTheEditorOpen)
{
    // A subdivision whose only open cheque of a shift is the one made here (the demo's
    // cheques stay where they are).
    const QVariant subdivision = other(QStringLiteral(
        "select min(S.ID) from DIC_SUBDIVISION S where not exists (select 1 from JOR_CHECKS C where C.DOC_STATE = 0 "
        "and C.SHIFTS_ID is not null and C.SUBDIVISION_ID = S.ID)"));
    // min() over no rows gives null, so this stops the test when every subdivision already has an
    // open cheque in some shift.
    ASSERT_FALSE(subdivision.isNull());
    run(QStringLiteral("insert into JOR_SHIFTS (ID, GRP_ID, NUM, DT_START, SUBDIVISION_ID) values (631, 0, 'S', "
                       "current_timestamp, ?)"),
        {subdivision});
    run(QStringLiteral(
            "insert into JOR_CHECKS (ID, NUM, DATE_TIME, SHIFTS_ID, SUBDIVISION_ID, DOC_STATE) values (631, 'open', "
            "current_timestamp, 631, ?, 0)"),
        {subdivision});
    TfJOR_SHIFTS* f = openForm(900, 520);
    ASSERT_TRUE(f->frTree->SelectNode(0));
    QTest::qWait(5);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(631)}));
    QVariant stop;
    bool stillOpen = false;
    QString warning;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_SHIFTS_EDITOR*>(w);
        ASSERT_TRUE(editor);
        // Editing a shift without a stop time gives it the time of now.
        stop = editor->DataSource()->value(QStringLiteral("DT_STOP"));
        EXPECT_FALSE(editor->edDT_STOP->text().isEmpty());
        editor->grab().save(QDir::tempPath() + QStringLiteral("/shift_editor.png"));
        // Installed before accept(), which shows the warning and does not return until it is
        // closed.
        tarvik::test::onNextModal([&](QWidget* m) {
            warning = messageOf(m);
            QTest::keyClick(m, Qt::Key_Return);
        });
        editor->accept();
        // Visibility is read between accept() and reject(): the warning must leave the editor
        // open, and the reject then closes it so that the grid action can return.
        stillOpen = editor->isVisible();
        editor->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(stop.isValid() && !stop.isNull());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(warning, m_dlg.GetMessage(QStringLiteral("shifterropenedcheck")));
    // The stop time was filled in only inside the editor; as that was rejected, the stored shift
    // still has none.
    EXPECT_TRUE(other(QStringLiteral("select DT_STOP from JOR_SHIFTS where ID = 631")).isNull());

    // An open cheque of another subdivision does not hold this one's shift.
    run(QStringLiteral("update JOR_CHECKS set SUBDIVISION_ID = (select max(ID) from DIC_SUBDIVISION where ID <> ?) "
                       "where ID = 631"),
        {subdivision});
    bool closed = false;
    ModalScript again;
    again.then([&](QWidget* w) {
        auto* editor = qobject_cast<TfJOR_SHIFTS_EDITOR*>(w);
        ASSERT_TRUE(editor);
        editor->accept();
        closed = !editor->isVisible();
        // If the editor refuses again, it is closed here, so the test fails on the check below and
        // does not hang in an open window.
        if (!closed)
            editor->reject();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(again.done());
    EXPECT_TRUE(closed);
    // This time the proposed stop time is stored, though cheque 631 is still open and still
    // belongs to the shift; only its subdivision has changed.
    EXPECT_FALSE(other(QStringLiteral("select DT_STOP from JOR_SHIFTS where ID = 631")).isNull());
}

} // namespace
