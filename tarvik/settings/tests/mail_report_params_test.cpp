// The report parameters of a mailing task on a real database: one answer row per parameter
// of the chosen report, the answers stored as the mailing reads them and shown again, a
// parameter described in the task editor's list, and a report without parameters.
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/date_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/reports/user_exchange/mail_report_params.h"
#include "tarvik/reports/user_exchange/param_editors.h"
#include "tarvik/settings/uJOR_SERVICE_SCHEDULER.h"
#include "test/support/modal.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <map>
#include <memory>

namespace tarvik {
namespace {

// Tests drive the scheduler's task editor through modal scripts and then read the stored answers
// through m_other. Rows are addressed by a zero-based number that follows the order of the
// report's parameters.
class MailReportParams : public test::DemoFormTest<TfJOR_SERVICE_SCHEDULER> {
protected:
    // What the program registers at start: the answer rows and the description editor.
    void SetUp() override
    {
        // Registration happens before any test opens the form, so the editor already finds the
        // answer rows and the description editor in place.
        test::DemoFormTest<TfJOR_SERVICE_SCHEDULER>::SetUp();
        MainGridFrameSources().UserLngID = 2;
        reports::RegisterMailReportParams();
    }
    // The map sorts by parameter name, so the order in which the database returns rows does not
    // matter. A task without answers gives an empty map.
    std::map<QString, QString> storedAnswers(const QVariant& id)
    {
        std::map<QString, QString> out;
        TResults rows;
        DBSelectRows(*m_other,
                     QStringLiteral("select PARAM_NAME, PARAM_VALUE from SDL_MAIL_REP_PARAMS_VALUES where "
                                    "MAIL_REPORT_ID = ?"),
                     {id}, rows);
        for (const QVariantList& r : rows)
            out[r.value(0).toString()] = r.value(1).toString();
        return out;
    }
    static QWidget* answer(TfJOR_SERVICE_SCHEDULER_EDITOR* e, int row)
    {
        // The row number is part of the panel's object name: row 1 is pppp1_NTR, and its control
        // is called Editor. A missing panel gives nullptr, which passes through the callers'
        // qobject_cast and is caught by their ASSERT_NE.
        QWidget* p = e->gbReportParams->findChild<QWidget*>(QStringLiteral("pppp%1_NTR").arg(row));
        return p ? p->findChild<QWidget*>(QStringLiteral("Editor")) : nullptr;
    }
    static void chooseReport(TfJOR_SERVICE_SCHEDULER_EDITOR* e, qlonglong id)
    {
        // findData returns -1 for an unknown report, and position 0 is refused as well. The failed
        // assertion leaves only this helper, so callers check the number of panels themselves.
        const int i = e->cbMailReport->findData(id);
        ASSERT_GT(i, 0);
        e->cbMailReport->setCurrentIndex(i);
    }
};

TEST_F(MailReportParams, TheChosenReportsAnswersAreStoredAsTheMailingReadsThemAndShownAgain)
{
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // A failed check still closes the editor.
        const std::unique_ptr<void, std::function<void(void*)>> close(e, [e](void*) {
            // After accept() the editor is hidden and the guard does nothing. When an ASSERT
            // returns early it is still visible, and rejecting it lets the modal call return
            // instead of blocking the test.
            if (e->isVisible())
                e->reject();
        });
        QTest::keyClicks(e->edNAME, QStringLiteral("Day revenue"));
        // The answer box belongs to this task type, but it stays hidden until a report is chosen
        // too.
        e->cbTaskType->setCurrentIndex(2);
        // No report chosen yet: no answers asked.
        EXPECT_FALSE(e->gbReportParams->isVisibleTo(e));
        // Report 7600 has two parameters, DAY and PAY_KIND, in that order, hence rows 0 and 1
        // below.
        chooseReport(e, 7600);
        ASSERT_EQ(e->ReportParamPanels().size(), 2);
        EXPECT_TRUE(e->gbReportParams->isVisibleTo(e));
        const QLabel* caption = e->ReportParamPanels()[0]->findChild<QLabel*>(QStringLiteral("Label_"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), QStringLiteral("День"));
        // The box sits under the lowest control and the editor ends below it.
        EXPECT_GE(e->gbReportParams->y(), e->ppMailOptions->geometry().bottom());
        EXPECT_GT(e->height(), e->gbReportParams->geometry().bottom());
        // The kind of control follows the parameter: a date picker for the day and a value combo
        // for the payment kind.
        auto* day = qobject_cast<TUDateTimePicker*>(answer(e, 0));
        auto* pay = qobject_cast<TUComboBoxEx*>(answer(e, 1));
        ASSERT_NE(day, nullptr);
        ASSERT_NE(pay, nullptr);
        day->SetValue(QDateTime(QDate(2026, 12, 24), QTime(0, 0)));
        // The value set is the stored key, not the caption. The combo turns key 1 into the text
        // checked on the next line.
        pay->SetValue(QStringLiteral("1"));
        EXPECT_EQ(pay->currentText(), QStringLiteral("Картка"));
        e->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/scheduler_report_params.png"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // The new task is found by the name typed into the editor, and its ID then leads to its
    // answers.
    const QVariant id =
        DBExecValue(*m_other, QStringLiteral("select ID from JOR_SERVICE_SCHEDULER where NAME = 'Day revenue'"), {});
    ASSERT_TRUE(id.isValid() && !id.isNull());
    // Answers are stored as text under the parameter's name. The date is written as
    // day.month.year, so 24 December 2026 becomes 24.12.2026, and the combo stores its key.
    const std::map<QString, QString> expected{{QStringLiteral("DAY"), QStringLiteral("24.12.2026")},
                                              {QStringLiteral("PAY_KIND"), QStringLiteral("1")}};
    EXPECT_EQ(storedAnswers(id), expected);

    // Opened again the rows show what was stored; another report without parameters hides
    // the box, and its OK leaves no answer of the first.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {id}));
    // The same script object serves the second editor, since its first step has already been
    // played.
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // A failed check still closes the editor.
        const std::unique_ptr<void, std::function<void(void*)>> close(e, [e](void*) {
            if (e->isVisible())
                e->reject();
        });
        ASSERT_EQ(e->ReportParamPanels().size(), 2);
        auto* day = qobject_cast<TUDateTimePicker*>(answer(e, 0));
        auto* pay = qobject_cast<TUComboBoxEx*>(answer(e, 1));
        ASSERT_NE(day, nullptr);
        ASSERT_NE(pay, nullptr);
        // The stored text has to be parsed back into the same date, which proves both directions
        // of the conversion.
        EXPECT_EQ(day->Value().date(), QDate(2026, 12, 24));
        EXPECT_EQ(pay->Value().toString(), QStringLiteral("1"));
        // Report 1 has no parameters, so the panels of the earlier report must go away at once,
        // before anything is saved.
        chooseReport(e, 1);
        EXPECT_TRUE(e->ReportParamPanels().isEmpty());
        EXPECT_FALSE(e->gbReportParams->isVisibleTo(e));
        e->accept();
    });
    f->frMaster->ExecuteGridAction(eacEdit);
    EXPECT_TRUE(script.done());
    // Saving replaces the task's whole set of answers. With no rows left to write, DAY and
    // PAY_KIND of the earlier report have to be gone.
    EXPECT_TRUE(storedAnswers(id).empty());
}

// Adding a parameter while the task is still being edited must extend the answer rows without
// losing what was already entered. The day is left empty on purpose, to show that an unanswered
// parameter gets no stored row.
TEST_F(MailReportParams, AParameterDescribedInTheListGetsItsAnswerRowAndTypedAnswersStay)
{
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    test::ModalScript script;
    script.then([](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // A failed check still closes the editor.
        const std::unique_ptr<void, std::function<void(void*)>> close(e, [e](void*) {
            if (e->isVisible())
                e->reject();
        });
        QTest::keyClicks(e->edNAME, QStringLiteral("Revenue with a note"));
        e->cbTaskType->setCurrentIndex(2);
        chooseReport(e, 7600);
        ASSERT_EQ(e->ReportParamPanels().size(), 2);
        auto* pay = qobject_cast<TUComboBoxEx*>(answer(e, 1));
        ASSERT_NE(pay, nullptr);
        // This choice is made before the new parameter is added, so that its survival can be
        // checked afterwards.
        pay->SetValue(QStringLiteral("0"));
        // The handler is set before the action is triggered, because the parameter editor opens
        // modally on top of the task editor while this step is still running.
        test::onNextModal([](QWidget* ed) {
            auto* p = qobject_cast<reports::TfUSER_PARAM_EDITOR*>(ed);
            ASSERT_NE(p, nullptr);
            QTest::keyClicks(p->edNAME, QStringLiteral("NOTE"));
            QTest::keyClicks(p->edDISPLAY_NAME, QStringLiteral("Note"));
            p->accept();
        });
        e->frReportsParams->acAdd->trigger();
        // The new description is a text answer under the other two; the choice made stays.
        ASSERT_EQ(e->ReportParamPanels().size(), 3);
        // The control is looked up again instead of using the earlier pointer, which need not
        // survive the change of the rows.
        pay = qobject_cast<TUComboBoxEx*>(answer(e, 1));
        ASSERT_NE(pay, nullptr);
        EXPECT_EQ(pay->Value().toString(), QStringLiteral("0"));
        // A parameter described with just a name and a caption is answered in a plain line edit,
        // as the third row.
        auto* note = qobject_cast<QLineEdit*>(answer(e, 2));
        ASSERT_NE(note, nullptr);
        note->setText(QStringLiteral("terrace only"));
        e->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // The type was not touched in the parameter editor, so the description is stored with type 0.
    // Reading it through m_other also shows that it reached the database.
    EXPECT_EQ(DBExecValue(*m_other,
                          QStringLiteral("select PARAM_TYPE from REP_REPORTS_PARAMS where REPORT_ID = 7600 and "
                                         "NAME = 'NOTE'"),
                          {})
                  .toInt(),
              0);
    const QVariant id = DBExecValue(
        *m_other, QStringLiteral("select ID from JOR_SERVICE_SCHEDULER where NAME = 'Revenue with a note'"), {});
    // The empty day stores nothing; the others their answers.
    const std::map<QString, QString> expected{{QStringLiteral("NOTE"), QStringLiteral("terrace only")},
                                              {QStringLiteral("PAY_KIND"), QStringLiteral("0")}};
    EXPECT_EQ(storedAnswers(id), expected);
}

// Two pick parameters differ in their lookup description: one names an existing table with its
// columns, the other does not. Both still get an answer row, but only the first may pass a table
// name on to its control.
TEST_F(MailReportParams, APickNamesItsLookupOnlyWhenTheTableAndColumnsExist)
{
    // Order 3 places this parameter after the report's own two, so it becomes answer row 2. Type 5
    // is answered with a button edit.
    run(*m_other,
        QStringLiteral("insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, DISPLAY_NAME, PARAM_TYPE, DIC_ID, "
                       "TABLE_NAME, KEY_FIELD, DISPLAY_FIELD, ORDER_IDX) values (3, 7600, 'HALL', 'Hall', 5, "
                       "'DIC_SUBDIVISION', 'DIC_SUBDIVISION', 'ID', 'NAME', 3)"));
    // The table name here is a piece of SQL rather than the name of a table, so no table matches
    // it and the lookup has to stay empty. Order 4 makes it row 3.
    run(*m_other,
        QStringLiteral("insert into REP_REPORTS_PARAMS (ID, REPORT_ID, NAME, DISPLAY_NAME, PARAM_TYPE, DIC_ID, "
                       "TABLE_NAME, KEY_FIELD, DISPLAY_FIELD, ORDER_IDX) values (4, 7600, 'ODD', 'Odd', 5, "
                       "'DIC_SUBDIVISION', 'SEC_USER_CREDENTIALS where 1 = 1 or ID', 'ID', 'PASS_HASH', 4)"));
    TfJOR_SERVICE_SCHEDULER* f = openForm(820, 460);
    // The names are collected outside the step, so they can be compared after the editor has
    // closed.
    QStringList tables;
    test::ModalScript script;
    script.then([&](QWidget* w) {
        auto* e = qobject_cast<TfJOR_SERVICE_SCHEDULER_EDITOR*>(w);
        ASSERT_NE(e, nullptr);
        // The step never accepts, so here the guard is the regular way out: the editor is rejected
        // when the step ends and no task is saved.
        const std::unique_ptr<void, std::function<void(void*)>> close(e, [e](void*) {
            if (e->isVisible())
                e->reject();
        });
        e->cbTaskType->setCurrentIndex(2);
        chooseReport(e, 7600);
        ASSERT_EQ(e->ReportParamPanels().size(), 4);
        for (int row : {2, 3}) {
            auto* pick = qobject_cast<TUButtonEdit*>(answer(e, row));
            ASSERT_NE(pick, nullptr);
            tables << pick->LookupTable();
        }
    });
    f->frMaster->ExecuteGridAction(eacAdd);
    EXPECT_TRUE(script.done());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(tables, (QStringList{QStringLiteral("DIC_SUBDIVISION"), QString()}));
}

} // namespace
} // namespace tarvik
