// The timesheet and the tasks offscreen on a fresh database: which stays a day range
// shows, the range kept per user, and the defaults of new rows.
#include "tarvik/crm/office_journals.h"
#include "tarvik/crm/tests/office_fixture.h"

#include "tarvik/controls/more_controls.h"

#include <QToolButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class Timesheet : public OfficeTest<TfJOR_TIMESHEET> {
protected:
    // Adds a stay in folder 0, the root that openJournal selects. The entry time also serves as
    // DATE_TIME and the id as NUM; a Null exit means the employee has not left yet.
    void stay(qlonglong row, const char* enter, const QVariant& exit)
    {
        run(QStringLiteral("insert into JOR_TIMESHEET (ID, GRP_ID, DATE_TIME, NUM, ENTER_TIME, EXIT_TIME, EMPLOYEE_ID) "
                           "values (?, 0, ?, ?, ?, ?, 1)"),
            {id(row), QLatin1String(enter), QString::number(row), QLatin1String(enter), exit});
    }
};

TEST_F(Timesheet, AStayShowsOnEveryDayItCoversAndTheRangeIsKeptForTheUser)
{
    stay(96701, "2026-06-30 10:00:00", QStringLiteral("2026-07-02 18:00:00")); // over the day
    stay(96702, "2026-07-02 08:00:00", QVariant());                            // begins after it
    stay(96703, "2026-06-28 08:00:00", QStringLiteral("2026-06-29 17:00:00")); // ended before it
    stay(96704, "2026-06-30 22:00:00", QVariant());                            // not ended yet
    stay(96705, "2026-07-01 23:59:00", QStringLiteral("2026-07-01 23:59:30")); // the day's last minute
    // A one-day range works as an overlap: the stay must begin before 1 July ends, and must end
    // after that day begins or not have ended. So the range's start bounds EXIT_TIME and its end
    // bounds ENTER_TIME. 96701 passes although it neither begins nor ends on that day, and 96705
    // shows that the last day counts up to midnight.
    TfJOR_TIMESHEET* f = openJournal(QDate(2026, 7, 1), QDate(2026, 7, 1));
    QStringList rows = shown(f, "ID");
    // Sorted as text, so the check does not depend on the journal's own order. The ids all have
    // five digits, which makes text order the same as number order.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("96701"), QStringLiteral("96704"), QStringLiteral("96705")}));
    // Kept under the names of the columns the range bounds, for this user only.
    EXPECT_EQ(otherRows(QStringLiteral("select PARAM_NAME, cast(PARAM_VALUE as date), PARAM_VALUE_STR from INT_FILTER "
                                       "where USER_ID = 1 and GRP_ID = -1 and DIC_NAME = 'JOR_TIMESHEET' order by 1")),
              (QStringList{QStringLiteral("FROM_EXIT_TIME|2026-07-01|null"),
                           QStringLiteral("TO_ENTER_TIME|2026-07-01|null")}));
    // A journal opened again shows the kept range, not today.
    m_form.reset();
    // Opened with openForm and not openJournal, which would set both dates itself and hide whether
    // the kept range was restored.
    TfJOR_TIMESHEET* again = openForm(1366, 768);
    EXPECT_EQ(again->dtFROM_DATE_TIME->date(), QDate(2026, 7, 1));
    EXPECT_EQ(again->dtTO_DATE_TIME->date(), QDate(2026, 7, 1));
    ASSERT_TRUE(again->frTree->SelectNode(0));
    QTest::qWait(10);
    rows = shown(again, "ID");
    rows.sort();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("96701"), QStringLiteral("96704"), QStringLiteral("96705")}));
    again->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/timesheet_journal.png"));
}

TEST_F(Timesheet, TheListRefusesAFilterThatIsMoreThanConditionsOnItsColumns)
{
    stay(96701, "2026-06-30 10:00:00", QVariant());
    auto rowsOf = [this](const QString& filter) {
        return otherRows(QStringLiteral("select R_ID from Z$OFFICE_JOR_S('JOR_TIMESHEET', 0, ?)"), {filter});
    };
    // The condition the journal builds for its own range has to pass the same check that refuses
    // the texts below. The stay began on 30 June and has no exit, so it covers 1 July.
    EXPECT_EQ(rowsOf(TimesheetRangeCondition(QDate(2026, 7, 1), QDate(2026, 7, 1))),
              QStringList{QStringLiteral("96701")});
    for (const char* bad :
         {"ID > 0) or (select count(*) from SEC_USERS) > 0 or (1 = 1", "EXIT_TIME is null; delete from JOR_TIMESHEET",
          "ENTER_TIME < '01.07.2026' -- '", "ID = RDB$GET_CONTEXT('SYSTEM', 'DB_NAME')"}) {
        SCOPED_TRACE(bad);
        // The whole filter is refused with an error. It is not cut down to a part that would
        // parse, nor answered with an empty list.
        EXPECT_THROW(rowsOf(QLatin1String(bad)), std::exception);
    }
    // Nor does another table pass for one of these journals.
    EXPECT_THROW(otherRows(QStringLiteral("select R_ID from Z$OFFICE_JOR_S('SEC_USERS', 0, '')")), std::exception);
    // The one stay added above and two rows that were in the table before it: the refused delete
    // removed nothing.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TIMESHEET")).toInt(), 3);
}

TEST_F(Timesheet, ANewRowTakesTheWorkstationsClockAsItsEntry)
{
    // The demo's employees still at work entered at fixed hours of today: the new row is
    // told by its id, so the count holds at any hour.
    const qlonglong lastBefore = other(QStringLiteral("select coalesce(max(ID), 0) from JOR_TIMESHEET")).toLongLong();
    TfJOR_TIMESHEET* f = openJournal(QDate::currentDate(), QDate::currentDate());
    QDateTime entered;
    // The bound lies one second back, and the last query takes off one more, so an entry time cut
    // to whole seconds still passes.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ModalScript script;
    // The step has to be in place before ExecuteGridAction, which stays inside the modal editor
    // until this code presses btOk. An ASSERT in here leaves just the lambda, so the test checks
    // script.done() afterwards as well.
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_TIMESHEET_EDITOR*>(w);
        ASSERT_TRUE(ed);
        entered = ed->DataSource()->value(QStringLiteral("ENTER_TIME")).toDateTime();
        // The leaving time is empty until the employee leaves: "now" fills it, clear empties it.
        ed->findChild<QToolButton*>(QStringLiteral("btEXIT_TIME_NOW"))->click();
        EXPECT_GE(ed->DataSource()->value(QStringLiteral("EXIT_TIME")).toDateTime(), entered);
        ed->findChild<QToolButton*>(QStringLiteral("btEXIT_TIME_CLEAR"))->click();
        // Clearing gives Null, not an empty time. The count at the end relies on it, as it looks
        // for EXIT_TIME is null.
        EXPECT_TRUE(ed->DataSource()->value(QStringLiteral("EXIT_TIME")).isNull());
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/timesheet_editor.png"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_GE(entered, before);
    EXPECT_LE(entered, QDateTime::currentDateTime());
    // Read through the second connection, so the row counts once the journal has committed it.
    EXPECT_EQ(other(QStringLiteral("select count(*) from JOR_TIMESHEET where ID > ? and EXIT_TIME is null and "
                                   "ENTER_TIME >= ?"),
                    {QVariant::fromValue(lastBefore), before.addSecs(-1)})
                  .toInt(),
              1);
}

class Tasks : public OfficeTest<TfJOR_TASK> {};

TEST_F(Tasks, ANewTaskIsOpenUnderTheNextNumberAndPostedByTheStateActions)
{
    // Sets the counter to 6, so the new task must come out with NUM 7. The matching clause makes
    // the statement work whether or not the counter row already exists.
    run(QStringLiteral("update or insert into SYS_NUMBERS (JOURNAL_NAME, WS_ID, LAST_NUMBER) values ('JOR_TASK', 0, 6) "
                       "matching (JOURNAL_NAME, WS_ID)"));
    // A day on either side keeps a task dated now inside the range, even if midnight passes while
    // the test runs.
    TfJOR_TASK* f = openJournal(QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1));
    ModalScript script;
    script.then([&](QWidget* w) {
        auto* ed = qobject_cast<TfJOR_TASK_EDITOR*>(w);
        ASSERT_TRUE(ed);
        dataset::Query* q = ed->DataSource();
        // The values are set on the dataset, not typed into the controls. The lookup has to follow
        // the dataset for edTASK_ID to show the name that belongs to 5491.
        q->setValue(QStringLiteral("TASK_ID"), id(5491));
        q->setValue(QStringLiteral("EMPLOYEE_ID"), id(1));
        EXPECT_EQ(ed->edTASK_ID->LookupResult(), QStringLiteral("Перевірити залишки"));
        ed->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/task_editor.png"));
        QTest::mouseClick(ed->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // After the editor closes, the new task is the journal's current row. Its ID is needed for
    // both reads below, and the state action works on that same row.
    const qlonglong task = f->frMaster->ID();
    EXPECT_EQ(
        otherRows(QStringLiteral("select NUM, DOC_STATE, TASK_ID, EMPLOYEE_ID from JOR_TASK where ID = ?"), {id(task)}),
        QStringList{QStringLiteral("7|0|5491|1")});
    // Moves DOC_STATE from 0, the state a new task is saved with, to 1. The value is read over the
    // other connection, so the action must have committed it.
    f->acStateUp->trigger();
    EXPECT_EQ(other(QStringLiteral("select DOC_STATE from JOR_TASK where ID = ?"), {id(task)}).toInt(), 1);
}

} // namespace
