// The service requests offscreen on a fresh database: what a status change, an edit and a
// failed edit write to the request's chronicle, and the status level of a filter.
#include "tarvik/crm/service_requests.h"
#include "tarvik/crm/tests/office_fixture.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uLookupEdit.h"

#include "tarvik/forms/picker_dialogs.h"

#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Puts one request into the database before each test: 96710, dated 2026-07-01, with status 10 and
// employee 7600. The expected texts depend on these values: status 10 appears as "Нова" and
// employee 7600 as "Менеджер Коваленко".
class ServiceRequests : public OfficeTest<TfJOR_REQUESTS> {
protected:
    void SetUp() override
    {
        // The base setup has to come before the insert, so that the row lands in the database the
        // fixture has prepared.
        OfficeTest::SetUp();
        run(QStringLiteral(
            "insert into JOR_REQUESTS (ID, GRP_ID, DATE_TIME, NUM, ORG_ID, EMPLOYEE_ID, STATUS_ID, MEMO) "
            "values (96710, 0, '2026-07-01 10:00:00', 'R-1', 9050, 7600, 10, 'No paper')"));
    }
    // Opens the journal for the single day of the inserted row and puts the cursor on that row,
    // because the actions under test work on the current row of frMaster. If the row is not found
    // the test is marked as failed, but the form is still returned.
    TfJOR_REQUESTS* openOnRequest()
    {
        TfJOR_REQUESTS* f = openJournal(QDate(2026, 7, 1), QDate(2026, 7, 1));
        EXPECT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id(96710)}));
        return f;
    }
    // Reads the chronicle with a query of its own and not through the form, so it shows what
    // reached the table. A row comes back as one string with its columns joined by "|", such as
    // "7600|note", and the order by ID lets the tests compare whole lists.
    QStringList chronicle()
    {
        return otherRows(
            QStringLiteral("select EMPLOYEE_ID, MEMO from JOR_REQUESTS_CHRONICLE where HD_ID = 96710 order "
                           "by ID"));
    }
    // Gives "10|7600" for the untouched request. With no row found, value(0) returns an empty
    // string instead of reading past the end of the list.
    QString statusAndResponsible()
    {
        return otherRows(QStringLiteral("select STATUS_ID, EMPLOYEE_ID from JOR_REQUESTS where ID = 96710")).value(0);
    }
    // The work editor's answers: the status, the responsible (Null: as preset) and the note.
    void changeStatus(TfJOR_REQUESTS* f, int status, const QVariant& responsible, const QString& note)
    {
        // The answers are prepared before the action is triggered, since trigger() returns only
        // when the modal editor has closed. The lambda may capture by reference for the same
        // reason: it runs while this method's arguments are still alive.
        ModalScript script;
        script.then([&](QWidget* w) {
            auto* ed = qobject_cast<TfJOR_REQUESTS_WORK_EDITOR*>(w);
            ASSERT_TRUE(ed);
            // Preset from the request.
            EXPECT_EQ(ed->EmployeeID().toLongLong(),
                      f->frMaster->qr()->value(QStringLiteral("EMPLOYEE_ID")).toLongLong());
            // The status is chosen by its key, such as 30, and not by its place in the list.
            ed->edSTATUS_ID->SetValue(status);
            // A null responsible leaves the preset employee in place, so such a change gives no
            // row about the responsible.
            if (isSet(responsible))
                ed->setEmployeeID(responsible);
            ed->edMEMO->setPlainText(note);
            ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/request_work_editor.png"));
            QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
        });
        f->miChangeStatus->trigger();
        // done() stays false when the expected window did not come up, so an action that opened
        // nothing fails here.
        EXPECT_TRUE(script.done());
    }
};

// The steps build on each other: the request goes from status 10 to 30 and then to 40, and the
// refused change to 50 leaves it at 40. The chronicle grows from no rows to one and then to four,
// and stays there.
TEST_F(ServiceRequests, AStatusChangeWritesAStatusRowAndANoteRowOnlyWithANoteAllInOneTransaction)
{
    TfJOR_REQUESTS* f = openOnRequest();
    changeStatus(f, 30, QVariant(), QString());
    // An empty note gives no row of its own, so the status row stands alone.
    EXPECT_EQ(chronicle(), QStringList{QStringLiteral("7600|Изменение статуса из Нова на У роботі")});
    // The form's own query already holds the new status name, although the test has not reopened
    // the journal.
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("STATUS_NAME")).toString(), QStringLiteral("У роботі"));
    // The chronicle is written by the changes only.
    EXPECT_FALSE(f->frDetail->acAdd->isEnabled());
    EXPECT_FALSE(f->frDetail->acEdit->isEnabled());
    EXPECT_FALSE(f->frDetail->acDel->isEnabled());
    // The chronicle below shows the new row.
    f->frDetail->qr()->first();
    EXPECT_EQ(f->frDetail->qr()->value(QStringLiteral("MEMO")).toString(),
              QStringLiteral("Изменение статуса из Нова на У роботі"));

    // One pass through the editor changes the status, the responsible and the note, which adds
    // three rows in that order. The first column stays 7600 even in the rows written together with
    // the move to employee 3, so it does not show the new responsible.
    changeStatus(f, 40, id(3), QStringLiteral("Замінили блок живлення"));
    EXPECT_EQ(chronicle(),
              (QStringList{QStringLiteral("7600|Изменение статуса из Нова на У роботі"),
                           QStringLiteral("7600|Изменение статуса из У роботі на Очікує клієнта"),
                           QStringLiteral("7600|Изменение отвественного из Менеджер Коваленко на Рецепція Мельник"),
                           QStringLiteral("7600|Замінили блок живлення")}));
    EXPECT_EQ(statusAndResponsible(), QStringLiteral("40|3"));

    // A note the chronicle cannot take: neither the change nor any of its rows stays.
    Answers answers;
    // Status 50 is acceptable by itself, as the edit test below shows; it is the note of 4100
    // characters that fails. The request staying at 40|3 with four rows therefore proves that the
    // status and its row were taken back together with the note.
    changeStatus(f, 50, QVariant(), QString(4100, QLatin1Char('x')));
    // The user is told of the failure by exactly one message.
    EXPECT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(statusAndResponsible(), QStringLiteral("40|3"));
    EXPECT_EQ(chronicle().size(), 4);

    // Cancel changes nothing.
    ModalScript cancel;
    cancel.then(
        [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton); });
    f->miChangeStatus->trigger();
    EXPECT_TRUE(cancel.done());
    EXPECT_EQ(chronicle().size(), 4);
}

// Three edits of the same request follow one another. The first two must leave it at 10|7600 with
// an empty chronicle, because the exact list expected after the third one counts on that.
TEST_F(ServiceRequests, ReSavingWritesNoRowAFailedPostWritesNoneAndASavedEditWritesItsChanges)
{
    TfJOR_REQUESTS* f = openOnRequest();
    ModalScript same;
    same.then(
        [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton); });
    // OK without a change still counts as a successful edit, so the result is true although no
    // chronicle row appears.
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(same.done());
    EXPECT_TRUE(chronicle().isEmpty());

    // A number the table cannot hold fails the post; the editor comes back and is cancelled.
    QString error;
    ModalScript failing;
    // The steps answer three windows in the order they are added: the editor, the error box, and
    // the editor that returns after the box is closed.
    failing.then([](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_REQUESTS_EDITOR*>(w);
        ASSERT_TRUE(ed);
        ed->edSTATUS_ID->setCurrentIndex(ed->edSTATUS_ID->findText(QStringLiteral("Виконана")));
        // QComboBox sends activated() for a user's choice and not for setCurrentIndex(), so the
        // test sends it itself to make the editor react as it would to a click.
        emit ed->edSTATUS_ID->activated(ed->edSTATUS_ID->currentIndex());
        // The status was changed in the same edit, so a successful post would have written a
        // chronicle row. That gives the empty chronicle checked below its meaning.
        ed->DataSource()->setValue(QStringLiteral("NUM"), QString(60, QLatin1Char('9')));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    failing.then([&](QWidget* box) {
        // The text is copied while the box exists, because the label is gone once the script has
        // run.
        if (auto* l = box->findChild<QLabel*>(QStringLiteral("Message")))
            error = l->text();
        box->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    failing.then([](QWidget* w) {
        ASSERT_TRUE(qobject_cast<TfJOR_REQUESTS_EDITOR*>(w));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btCancel")), Qt::LeftButton);
    });
    // The result is false because the editor was finally left by Cancel.
    EXPECT_FALSE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(failing.done());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(chronicle().isEmpty());
    // Neither the new status nor the long number has reached the table's row.
    EXPECT_EQ(statusAndResponsible(), QStringLiteral("10|7600"));

    ModalScript saved;
    saved.then([](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_REQUESTS_EDITOR*>(w);
        ASSERT_TRUE(ed);
        ed->edSTATUS_ID->setCurrentIndex(ed->edSTATUS_ID->findText(QStringLiteral("Виконана")));
        emit ed->edSTATUS_ID->activated(ed->edSTATUS_ID->currentIndex());
        ed->DataSource()->setValue(QStringLiteral("EMPLOYEE_ID"), id(1));
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/request_editor.png"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(saved.done());
    // An edit writes the row for the responsible before the one for the status, the reverse of the
    // status change action. The comparison of whole lists fixes this order.
    EXPECT_EQ(chronicle(),
              (QStringList{QStringLiteral("7600|Изменение отвественного из Менеджер Коваленко на Офіціант Іваненко"),
                           QStringLiteral("7600|Изменение статуса из Нова на Виконана")}));
    EXPECT_EQ(statusAndResponsible(), QStringLiteral("50|1"));
    // Both show below the request.
    QStringList below;
    // The lines are read from the detail query of the open form, which shows that the form has
    // refreshed them after the edit; chronicle() would not tell.
    dataset::Query* lines = f->frDetail->qr();
    for (lines->first(); !lines->eof(); lines->next())
        below << lines->value(QStringLiteral("MEMO")).toString();
    EXPECT_EQ(below.size(), 2) << below.join(u';').toStdString();
    f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/requests_journal.png"));
}

// Assigning goes through the employee catalogue instead of an editor. Moving 7600 to 3 must write
// one row about the responsible and leave the status at 10.
TEST_F(ServiceRequests, AssigningTheResponsibleWritesItsRowWithTheChange)
{
    TfJOR_REQUESTS* f = openOnRequest();
    ModalScript script;
    script.then([](QWidget* w) {
        auto* catalogue = qobject_cast<TfDicEx*>(w);
        ASSERT_TRUE(catalogue);
        ASSERT_TRUE(catalogue->frTree->SelectNode(0));
        // The folder and the employee are both asserted, so accept() is reached only with employee
        // 3 as the current row.
        ASSERT_TRUE(catalogue->frMaster->qr()->locate(QStringLiteral("ID"), {id(3)}));
        catalogue->accept();
    });
    f->miAssignEmployee->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(statusAndResponsible(), QStringLiteral("10|3"));
    EXPECT_EQ(chronicle(),
              QStringList{QStringLiteral("7600|Изменение отвественного из Менеджер Коваленко на Рецепція Мельник")});
}

// Four windows are answered in turn: the request editor, the folder picker, the card of the new
// person, and the request editor again with that person chosen.
TEST_F(ServiceRequests, ANewContactPersonIsMadeFromTheEditorAndLinkedToTheOrganisation)
{
    TfJOR_REQUESTS* f = openOnRequest();
    QStringList offered;
    QString shown;
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_REQUESTS_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The offered entries are collected before one is chosen. Organisation 9050 has no contact
        // person yet, so the list is expected to hold just an empty entry and the one for creating
        // a person.
        for (int i = 0; i < ed->edORG_EMPLOYEE_ID->count(); ++i)
            offered << ed->edORG_EMPLOYEE_ID->itemText(i);
        const int create = ed->edORG_EMPLOYEE_ID->findText(msg("createnew"));
        // findText() gives -1 when the entry is absent; stopping here keeps that index from being
        // selected and sent on.
        ASSERT_GE(create, 0);
        ed->edORG_EMPLOYEE_ID->setCurrentIndex(create);
        emit ed->edORG_EMPLOYEE_ID->activated(create);
    });
    script.then([](QWidget* w) {
        auto* picker = qobject_cast<TfGET_NODE*>(w);
        ASSERT_TRUE(picker);
        // The iterator walks nested nodes as well as top-level ones. The folder's key is kept in
        // the user data of column 0, and the node with key 0 is taken.
        for (QTreeWidgetItemIterator it(picker->Tree); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toLongLong() == 0)
                picker->Tree->setCurrentItem(*it);
        picker->accept();
    });
    script.then([](QWidget* w) {
        auto* card = qobject_cast<TfEditor*>(w);
        ASSERT_TRUE(card && card->DataSource());
        card->DataSource()->setValue(QStringLiteral("SURNAME"), QStringLiteral("Шевченко"));
        card->DataSource()->setValue(QStringLiteral("CODE_NAME"), QStringLiteral("Шевченко Т."));
        QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_REQUESTS_EDITOR*>(w);
        ASSERT_TRUE(ed);
        // The text is read after the card has closed, so it shows that the new person was selected
        // in the request editor without a further choice.
        shown = ed->edORG_EMPLOYEE_ID->currentText();
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacEdit));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(offered, (QStringList{QString(), msg("createnew")}));
    EXPECT_EQ(shown, QStringLiteral("Шевченко Т."));
    // The inner joins return a row only if the request points at the new employee and the employee
    // is linked to an organisation. A missing link would give an empty list and a doubled one two
    // rows.
    EXPECT_EQ(otherRows(QStringLiteral(
                  "select E.CODE_NAME, OE.ORG_ID from JOR_REQUESTS R join DIC_EMPLOYEE E on E.ID = "
                  "R.ORG_EMPLOYEE_ID join DIC_ORG_EMPLOYEE OE on OE.EMPLOYEE_ID = E.ID where R.ID = 96710")),
              QStringList{QStringLiteral("Шевченко Т.|9050")});
}

// Needs neither the database nor a form, hence a plain TEST. The condition ends in " and " so that
// another condition can follow it, and an empty string means no restriction by status.
TEST(RequestStatusFilter, OnlyAWholeNumberBecomesACondition)
{
    // Spaces around a number are accepted, so " 60 " gives 60, and a value may be a number as well
    // as a text. A text that merely begins with a number is refused whole: "40'" gives nothing,
    // not 40.
    const struct {
        QVariant value;
        const char* condition;
    } cases[] = {
        {QStringLiteral("40"), " (STATUS_ID <= 40) and "},
        {QStringLiteral(" 60 "), " (STATUS_ID <= 60) and "},
        {30, " (STATUS_ID <= 30) and "},
        {QString(), ""},
        {QVariant(), ""},
        {QStringLiteral("60) or (1=1"), ""},
        {QStringLiteral("40'"), ""},
        {QStringLiteral("abc"), ""},
        {QStringLiteral("1; delete from JOR_REQUESTS"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        EXPECT_EQ(RequestStatusCondition(c.value), QLatin1String(c.condition));
    }
}

// Filters saved for four folders are read back through the tree. Unlike RequestStatusCondition(),
// GetGrpIdFilter() returns the condition without a trailing "and".
TEST_F(ServiceRequests, ASavedFolderFilterGivesOnlyAWholeStatusLevelAndTheBaseRuleForTheRest)
{
    TfJOR_REQUESTS* f = openOnRequest();
    // The statement matches on user, folder, journal and parameter name, so saving the same
    // parameter again replaces its value. Folder 96794 holds two parameters side by side,
    // STATUS_ID and MEMO.
    auto saved = [this](qlonglong node, const char* param, const QString& value) {
        run(QStringLiteral("update or insert into INT_FILTER (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME, PARAM_VALUE_STR) "
                           "values (1, ?, 'JOR_REQUESTS', ?, ?) matching (USER_ID, GRP_ID, DIC_NAME, PARAM_NAME)"),
            {id(node), QLatin1String(param), value});
    };
    saved(96791, "STATUS_ID", QStringLiteral("40"));
    saved(96792, "STATUS_ID", QStringLiteral("60) or (1=1"));
    saved(96793, "STATUS_ID", QStringLiteral("40'"));
    saved(96794, "STATUS_ID", QString());
    // The quote of a text goes into the literal doubled.
    saved(96794, "MEMO", QStringLiteral("No' or '1'='1"));
    EXPECT_EQ(f->frTree->GetGrpIdFilter(id(96791)), QStringLiteral(" (STATUS_ID <= 40)"));
    EXPECT_EQ(f->frTree->GetGrpIdFilter(id(96792)), QString());
    EXPECT_EQ(f->frTree->GetGrpIdFilter(id(96793)), QString());
    const QString memo = f->frTree->GetGrpIdFilter(id(96794));
    EXPECT_FALSE(memo.contains(QLatin1String("STATUS_ID")));
    // The four quotes inside the saved text each become two, and one more pair encloses the whole
    // literal.
    EXPECT_TRUE(memo.contains(QLatin1String("'No'' or ''1''=''1'"))) << memo.toStdString();
    // Such a condition finds nothing, and nothing else is run.
    EXPECT_TRUE(otherRows(QStringLiteral("select R_ID from Z$OFFICE_JOR_S('JOR_REQUESTS', 0, ?)"), {memo}).isEmpty());
}

TEST_F(ServiceRequests, TheFilterEditorOffersTheLevelsUpToSixtyAndFiltersByTheChosenOne)
{
    // A second request with status 60 gives the filter something to leave out; with 96710 alone a
    // filter that did nothing would pass as well.
    run(QStringLiteral("insert into JOR_REQUESTS (ID, GRP_ID, DATE_TIME, NUM, STATUS_ID) values (96711, 0, "
                       "'2026-07-01 11:00:00', 'R-2', 60)"));
    TfJOR_REQUESTS_FILTER_EDITOR editor;
    editor.setForGrid(true);
    editor.show();
    // Lets the event loop run for 10 ms after show() before the editor's values are read.
    QTest::qWait(10);
    // The editor starts at level 60, so the later 40 comes from the test's own choice.
    EXPECT_EQ(editor.cbSTATUS_ID->Value().toInt(), 60);
    editor.cbSTATUS_ID->SetValue(40);
    // This text is passed to the procedure as a parameter below, so the test covers both its
    // wording and its effect on the rows.
    const QString filter = editor.GetFilter();
    EXPECT_TRUE(filter.contains(QLatin1String("(STATUS_ID<=40)"))) << filter.toStdString();
    // Of this test's requests (status 10 and 60), the one up to 40.
    EXPECT_EQ(otherRows(QStringLiteral("select R_ID from Z$OFFICE_JOR_S('JOR_REQUESTS', 0, ?) where R_ID >= 96710"),
                        {filter}),
              QStringList{QStringLiteral("96710")});
}

} // namespace
