/*
 * Drives journal forms, a master grid of documents with a detail grid of their lines, and the
 * filter editors that go with them. The form tests act through the grids, actions and date edits,
 * then compare what the widgets show with what the tables hold, read through m_other. Windows that
 * block are answered by a ModalScript, so a step is queued before the call that opens its window.
 * The form tests count dates from the current day, so an expected list of IDs belongs to an offset
 * from today: the last three days hold documents 3 to 6. The FilterEditor tests need no demo
 * journal and check the condition text itself.
 */
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/form_components.h"
#include "tarvik/controls/UButtonEdit.h"
#include "tarvik/controls/value_combo.h"

#include "common/fbsql/connection.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/tests/demo_form_fixture.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSplitter>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::TempDatabase;

namespace {

using tarvik::test::DemoJournal;
using tarvik::test::DemoLinesJournal;

// ids() and period() work on m_form, so a test calls open() before either of them.
class Journal : public tarvik::test::DemoFormTest<DemoJournal> {
protected:
    // Reads through m_other and not through the form's query, so a check sees the value the table
    // holds and not the one a grid still shows.
    QVariant other(const QString& sql, const TParams& params = {}) { return DBExecValue(*m_other, sql, params); }
    DemoJournal* open() { return openForm(820, 520); }
    // Fetches the whole result before counting, so the loop covers rows that a grid has not asked
    // for yet.
    QList<qlonglong> ids()
    {
        dataset::Query* q = m_form->frMaster->qr();
        q->fetchAll();
        QList<qlonglong> list;
        for (int r = 0; r < q->rowCount(); ++r)
            list << q->cellValue(r, q->fieldIndex(QStringLiteral("ID"))).toLongLong();
        // Sorted, so the expected lists do not depend on the order in which the grid shows its
        // documents.
        std::sort(list.begin(), list.end());
        return list;
    }
    // FROM is set before TO because either edit can drag the other. With fromDays not above
    // toDays, a TO pushed up by the first call is put right by the second: from today, period(2,
    // 5) makes TO +2 and then +5.
    void period(int fromDays, int toDays)
    {
        m_form->dtFROM_DATE_TIME->setDate(QDate::currentDate().addDays(fromDays));
        m_form->dtTO_DATE_TIME->setDate(QDate::currentDate().addDays(toDays));
    }
    // Reads one end of the stored period of user 1. GRP_ID -1 is where the journal's own period
    // lies; the parameters of a filter node are stored under that node's ID instead. A null value
    // becomes an invalid QDate, which equals no real day, so the comparison fails rather than
    // passing by chance.
    QDate stored(const char* name)
    {
        return other(QStringLiteral("select PARAM_VALUE from INT_FILTER where USER_ID = 1 and GRP_ID = -1 and "
                                    "DIC_NAME = 'JOR_DEMO' and PARAM_NAME = ?"),
                     {QString::fromLatin1(name)})
            .toDateTime()
            .date();
    }
};

// Walks one window through a series of date changes. Each step starts from the dates the step
// before left, so the order of the calls matters.
TEST_F(Journal, TheFirstOpenShowsTodayAndKeepsThePeriodInTheDatabase)
{
    DemoJournal* f = open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(f->dtFROM_DATE_TIME->date(), today);
    EXPECT_EQ(f->dtTO_DATE_TIME->date(), today);
    EXPECT_EQ(stored("FROM_DATE_TIME"), today);
    EXPECT_EQ(stored("TO_DATE_TIME"), today);
    // Today's two documents of the demo data.
    EXPECT_EQ(ids(), (QList<qlonglong>{5, 6}));
    // A FROM after TO moves TO; a TO before FROM moves FROM; both are stored.
    f->dtFROM_DATE_TIME->setDate(today.addDays(3));
    EXPECT_EQ(f->dtTO_DATE_TIME->date(), today.addDays(3));
    EXPECT_EQ(stored("TO_DATE_TIME"), today.addDays(3));
    EXPECT_EQ(ids(), QList<qlonglong>{});
    // FROM stands at today + 3 here, so a TO of today - 2 would turn the period round; FROM is
    // pulled down to the same day.
    f->dtTO_DATE_TIME->setDate(today.addDays(-2));
    EXPECT_EQ(f->dtFROM_DATE_TIME->date(), today.addDays(-2));
    // Raising TO leaves FROM at today - 2, so the period now covers three days.
    f->dtTO_DATE_TIME->setDate(today);
    EXPECT_EQ(ids(), (QList<qlonglong>{3, 4, 5, 6}));
    // The upper bound is the day after TO, compared with "<", so a document of any hour of the
    // last day is listed. For a period from 8 to 10 May the text reads >= 08.05 and < 11.05.
    EXPECT_EQ(f->GetJorDate(), QStringLiteral(" (DATE_TIME >= '%1') and  (DATE_TIME < '%2')")
                                   .arg(today.addDays(-2).toString(QStringLiteral("dd.MM.yyyy")),
                                        today.addDays(1).toString(QStringLiteral("dd.MM.yyyy"))));
    f->frMaster->qr()->first();
    const QString shot = QDir::temp().filePath(QStringLiteral("tarvik-demo-journal.png"));
    EXPECT_TRUE(f->grab().save(shot));
}

// The stored period is read once per window, and again after another window of the journal
// stored one: the first window's next opening shows that period and lists by it.
TEST_F(Journal, APeriodChosenInAnotherWindowIsUsedAtTheNextOpening)
{
    // The first window reads the stored period here, before the second one changes it. That makes
    // its later value a test of rereading and not of a first read.
    DemoJournal* first = open();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(ids(), (QList<qlonglong>{5, 6}));
    {
        DemoJournal second;
        second.resize(820, 520);
        second.show();
        // Runs the event loop for a moment, so work queued by show() is done before the dates are
        // compared.
        QTest::qWait(20);
        EXPECT_EQ(second.dtFROM_DATE_TIME->date(), today);
        second.dtFROM_DATE_TIME->setDate(today.addDays(-2));
        EXPECT_EQ(stored("FROM_DATE_TIME"), today.addDays(-2));
    }
    // The open window does not follow the change by itself: it still shows today until its own
    // Refresh.
    EXPECT_EQ(first->dtFROM_DATE_TIME->date(), today);
    first->frMaster->Refresh();
    EXPECT_EQ(first->dtFROM_DATE_TIME->date(), today.addDays(-2));
    // The second window lowered FROM and left TO alone, so the period read back is today - 2 to
    // today.
    EXPECT_EQ(first->dtTO_DATE_TIME->date(), today);
    EXPECT_EQ(ids(), (QList<qlonglong>{3, 4, 5, 6}));
}

// Takes the number and the time from the open editor first, then compares them with the stored
// row, so a value assigned or changed after OK would show up as a difference.
TEST_F(Journal, ANewDocumentTakesItsNumberAndTheServersTime)
{
    DemoJournal* f = open();
    QDateTime inEditor;
    QString number;
    ModalScript script;
    // Runs inside ExecuteGridAction, while the editor is open. The captured locals are therefore
    // still alive, and they are filled by the time that call returns.
    script.then([&](QWidget* w) {
        dataset::Query* q = f->frMaster->qr();
        number = q->value(QStringLiteral("NUM")).toString();
        inEditor = q->value(QStringLiteral("DATE_TIME")).toDateTime();
        EXPECT_EQ(q->value(QStringLiteral("DOC_STATE")).toInt(), 0);
        static_cast<QDialog*>(w)->accept();
    });
    ASSERT_TRUE(f->frMaster->ExecuteGridAction(eacAdd));
    EXPECT_EQ(number, QStringLiteral("7"));
    // The counter must have moved with the document: number 7 was handed out, so 7 is the last one
    // used.
    EXPECT_EQ(other(QStringLiteral("select LAST_NUMBER from SYS_NUMBERS where JOURNAL_NAME = 'JOR_DEMO'")).toInt(), 7);
    const QVariant row = other(QStringLiteral("select DATE_TIME from JOR_DEMO where NUM = '7'"));
    ASSERT_TRUE(row.isValid());
    const QDateTime server = other(QStringLiteral("select cast('NOW' as timestamp) from RDB$DATABASE")).toDateTime();
    // The two tolerances test different things. Up to 60 seconds is allowed between the stored
    // time and a server time read afterwards, while the stored time may differ by no more than one
    // second from what the editor showed.
    EXPECT_LE(std::abs(row.toDateTime().secsTo(server)), 60);
    EXPECT_LE(std::abs(row.toDateTime().secsTo(inEditor)), 1);
}

// Posts a marked set in which the middle document is refused, then checks what the two document
// states allow in both grids.
TEST_F(Journal, PostingThreeMarkedStopsAtTheRefusedOneAndKeepsTheMarks)
{
    // The period up to yesterday is closed: yesterday's document cannot be posted.
    run(QStringLiteral("update CFG_GLOBAL_OPTIONS set CLOSE_DATE = current_date - 1"));
    DemoJournal* f = open();
    period(-2, 0);
    // The order of the marks decides the outcome: 5 is posted, 4 falls in the closed period and is
    // refused, and 6 is not tried although it could be posted. With 4 at the end the test could
    // not tell stopping from skipping.
    const TArVar marks{5, 4, 6};
    f->frMaster->setSelectedValueMem(&marks);
    f->UpdateStateActions();
    ASSERT_TRUE(f->acStateUp->isEnabled());
    ModalScript script;
    // The refusal comes as a message box that blocks trigger(), so its OK is queued beforehand.
    script.okMessage();
    f->acStateUp->trigger();
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    const auto state = [&](int id) {
        return other(QStringLiteral("select DOC_STATE from JOR_DEMO where ID = ?"), {id}).toInt();
    };
    EXPECT_EQ(state(5), 1);
    EXPECT_EQ(state(4), 0);
    EXPECT_EQ(state(6), 0);
    // The marks include 5, which is already posted: a stop half way takes no mark off.
    EXPECT_EQ(f->frMaster->SelectedMarkCount(), 3);
    // While rows are marked none is editable.
    EXPECT_FALSE(f->frMaster->CanUpdate());

    // A posted document is neither editable nor deletable, nor are its lines.
    f->frMaster->CancelSelect(false);
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {5}));
    EXPECT_FALSE(f->frMaster->CanUpdate());
    EXPECT_FALSE(f->frMaster->CanDelete());
    EXPECT_FALSE(f->frDetail->CanUpdate());
    EXPECT_FALSE(f->frDetail->CanInsert());
    EXPECT_FALSE(f->acStateUp->isEnabled());
    EXPECT_TRUE(f->acStateDown->isEnabled());
    // Document 6 is still open, which shows that the refusals above come from the state of 5 and
    // not from the grid as a whole.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {6}));
    EXPECT_TRUE(f->frMaster->CanUpdate());
    EXPECT_TRUE(f->frDetail->CanUpdate());
    EXPECT_TRUE(f->frDetail->CanInsert());
    // The lines are the current document's.
    f->frDetail->qr()->fetchAll();
    EXPECT_EQ(f->frDetail->RecordCount(), 1);
    // One document at a time: unposting 5 again.
    ASSERT_TRUE(f->frMaster->qr()->locate(QStringLiteral("ID"), {5}));
    f->acStateDown->trigger();
    EXPECT_EQ(state(5), 0);
    // The grid's own row must show the new state too, without a refresh asked for by the test.
    EXPECT_EQ(f->frMaster->qr()->value(QStringLiteral("DOC_STATE")).toInt(), 0);
}

// Rights are changed behind the form's back, and the only thing the test does afterwards is move
// to another row, so the move itself has to read them again.
TEST_F(Journal, ARightTakenAwayOrGivenBetweenTwoMovesCountsFromTheNextMove)
{
    // Every right in this row starts as granted, so a later refusal can come only from the updates
    // below.
    run(QStringLiteral("insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_INSERT, CAN_UPDATE, CAN_DELETE, "
                       "CAN_UP, CAN_DOWN) values (9902, 2, 'JOR_DEMO', 1, 1, 1, 1, 1)"));
    loginAs(2);
    DemoJournal* f = open();
    period(-2, 0);
    dataset::Query* q = f->frMaster->qr();
    // Two open documents of one folder.
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {5}));
    EXPECT_TRUE(f->acStateUp->isEnabled());
    EXPECT_TRUE(f->frMaster->CanUpdate());
    // Taken away: the very next move, with no event in between, knows it.
    run(QStringLiteral("update SEC_DATA_PRIVILEGES set CAN_UP = 0, CAN_UPDATE = 0 where ID = 9902"));
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {6}));
    EXPECT_FALSE(f->acStateUp->isEnabled());
    EXPECT_FALSE(f->frMaster->CanUpdate());
    // CAN_INSERT is still 1 here. Adding a line counts as changing its document, so it goes with
    // the document's CAN_UPDATE.
    EXPECT_FALSE(f->frDetail->CanInsert());
    // Given again.
    run(QStringLiteral("update SEC_DATA_PRIVILEGES set CAN_UP = 1, CAN_UPDATE = 1 where ID = 9902"));
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {5}));
    EXPECT_TRUE(f->acStateUp->isEnabled());
    EXPECT_TRUE(f->frMaster->CanUpdate());
    EXPECT_TRUE(f->frDetail->CanInsert());
}

// Here the current row stays the same and a refresh brings the new rights. The rights are changed
// separately, so an answer given to the wrong action would be noticed.
TEST_F(Journal, ARightChangedBetweenTwoRefreshesCountsFromTheNextRefreshForItsOwnActionOnly)
{
    run(QStringLiteral("insert into SEC_DATA_PRIVILEGES (ID, GROUP_ID, TABLE_NAME, CAN_INSERT, CAN_UPDATE, CAN_DELETE, "
                       "CAN_UP, CAN_DOWN) values (9903, 2, 'JOR_DEMO', 1, 1, 1, 1, 1)"));
    loginAs(2);
    DemoJournal* f = open();
    period(-2, 0);
    dataset::Query* q = f->frMaster->qr();
    ASSERT_TRUE(q->locate(QStringLiteral("ID"), {5}));
    // The refreshes after the first ask what it asked together.
    for (int i = 0; i < 2; ++i) {
        f->frMaster->acRefresh->trigger();
        QApplication::processEvents();
    }
    // The refreshes must come back to document 5, or the checks below would speak of another row.
    EXPECT_EQ(f->frMaster->ID(), 5);
    EXPECT_TRUE(f->acStateUp->isEnabled());
    EXPECT_TRUE(f->frMaster->CanUpdate());
    EXPECT_TRUE(f->frMaster->CanDelete());
    run(QStringLiteral("update SEC_DATA_PRIVILEGES set CAN_UP = 0 where ID = 9903"));
    f->frMaster->acRefresh->trigger();
    // Checked straight after trigger(), before events are processed, so the rights have to be up
    // to date when the refresh returns.
    EXPECT_FALSE(f->acStateUp->isEnabled());
    EXPECT_TRUE(f->frMaster->CanUpdate());
    EXPECT_TRUE(f->frMaster->CanDelete());
    QApplication::processEvents();
    // Two rights change in opposite directions at once: posting comes back while editing goes.
    // Answers that were mixed up or kept from the last refresh would fail one of the checks below.
    run(QStringLiteral("update SEC_DATA_PRIVILEGES set CAN_UP = 1, CAN_UPDATE = 0 where ID = 9903"));
    f->frMaster->acRefresh->trigger();
    EXPECT_TRUE(f->acStateUp->isEnabled());
    EXPECT_FALSE(f->frMaster->CanUpdate());
    EXPECT_TRUE(f->frMaster->CanDelete());
    EXPECT_FALSE(f->frDetail->CanInsert());
}

// The lines' rows (HD_ID of each) as the lines grid holds them now.
QList<qlonglong> lineHeaders(uGeoGrid::TfrGrid* lines)
{
    dataset::Query* q = lines->qr();
    // One entry is kept for each line, repeats included: a document 5 with two lines gives {5, 5}.
    q->fetchAll();
    QList<qlonglong> list;
    for (int r = 0; r < q->rowCount(); ++r)
        list << q->cellValue(r, q->fieldIndex(QStringLiteral("HD_ID"))).toLongLong();
    return list;
}

// Counts the openings of the lines' query while a held key runs through the documents. Loading is
// put off until the key is let go, so passing over a document costs no query.
TEST_F(Journal, HoldingDownInTheDocumentsLoadsTheLinesOnceWhenTheKeyIsLetGo)
{
    DemoJournal* f = open();
    period(-2, 0);
    dataset::Query* docs = f->frMaster->qr();
    docs->fetchAll();
    // Four documents are needed: one press and two repeats go from row 0 to row 3, the last one.
    ASSERT_EQ(docs->rowCount(), 4);
    docs->first();
    int opens = 0;
    // The form's own handler is kept and called from the counting one, so the form works as usual
    // while its openings are counted.
    const auto afterOpen = f->frDetail->AfterOpen;
    f->frDetail->AfterOpen = [&](dataset::Query& q) {
        ++opens;
        afterOpen(q);
    };
    TUDBGrid* grid = f->frMaster->GridDB();
    grid->setFocus();
    // The last argument is Qt's auto-repeat flag. It is what tells a release made by the repeating
    // keyboard from the real one.
    auto key = [grid](QEvent::Type type, bool repeated) {
        QKeyEvent e(type, Qt::Key_Down, Qt::NoModifier, QString(), repeated);
        QApplication::sendEvent(grid, &e);
    };
    // A held key: one press, then repeated presses and releases, then the real release.
    key(QEvent::KeyPress, false);
    for (int i = 0; i < 2; ++i) {
        key(QEvent::KeyRelease, true);
        key(QEvent::KeyPress, true);
    }
    EXPECT_EQ(docs->currentRow(), 3);
    // Even the first press, which is not a repeat, loads nothing: a held key cannot yet be told
    // from a short one.
    EXPECT_EQ(opens, 0);
    key(QEvent::KeyRelease, false);
    EXPECT_EQ(opens, 1);
    const qlonglong current = docs->value(QStringLiteral("ID")).toLongLong();
    const QList<qlonglong> headers = lineHeaders(f->frDetail);
    // Without this check an empty list would pass the loop below with nothing compared.
    ASSERT_FALSE(headers.isEmpty());
    for (qlonglong h : headers)
        EXPECT_EQ(h, current);
    // Moving with the mouse still reloads the lines at once.
    docs->first();
    // first() moves the row with no key held, so the lines open at once: 1 + 1 = 2.
    EXPECT_EQ(opens, 2);
}

// The demo journal as a journal of documents without states.
class LinesJournal : public tarvik::test::DemoFormTest<DemoLinesJournal> {};

// Checks that the lines still follow the current document in a journal without states, and that
// the posting actions are not there at all, not merely disabled.
TEST_F(LinesJournal, TheLinesFollowTheCurrentDocumentAndNoStateActionsAreOffered)
{
    DemoLinesJournal* f = openForm(820, 520);
    // TO stays at today, so moving FROM alone is enough to bring documents 3 and 5 into the list.
    f->dtFROM_DATE_TIME->setDate(QDate::currentDate().addDays(-2));
    dataset::Query* docs = f->frMaster->qr();
    ASSERT_TRUE(docs->locate(QStringLiteral("ID"), {5}));
    EXPECT_EQ(lineHeaders(f->frDetail), (QList<qlonglong>{5, 5}));
    ASSERT_TRUE(docs->locate(QStringLiteral("ID"), {3}));
    EXPECT_EQ(lineHeaders(f->frDetail), (QList<qlonglong>{3}));
    // The lines have a generator of their own, while their DicName is that of the documents'
    // table.
    EXPECT_EQ(f->frDetail->Generator(), QStringLiteral("GEN_JOR_DEMO_DT_ID"));
    EXPECT_EQ(f->frDetail->DicName(), QStringLiteral("JOR_DEMO"));
    EXPECT_EQ(f->findChild<QAction*>(QStringLiteral("acStateUp")), nullptr);
    // The lines have user menus of their own.
    EXPECT_NE(f->frDetail->miUserExecutes, nullptr);
    EXPECT_NE(f->frDetail->miUserExecutes, f->frMaster->miUserExecutes);
    // Ctrl+Down lowers the border between documents and lines by 10 pixels.
    const int before = f->spliter31231->sizes().value(1);
    f->acMoveDown->trigger();
    EXPECT_EQ(f->spliter31231->sizes().value(1), before - 10);
    f->acMoveUp->trigger();
    EXPECT_EQ(f->spliter31231->sizes().value(1), before);
}

// The list's filter: the grid's one-shot filter replaces the period for one opening, then
// the period is back; a picker's first opening takes exactly its pick filter, even an empty
// one, and the next one the period.
TEST_F(Journal, AOneShotFilterActsOnceAndAPickersFirstOpeningTakesOnlyItsFilter)
{
    DemoJournal* f = open();
    // Reads the condition from the FILTER_ parameter of the query, so the test sees what the last
    // opening used, apart from the number of rows it gave.
    const auto filter = [](TfJorEx* j) { return j->frMaster->qr()->param(QStringLiteral("FILTER_")).toString(); };
    const auto rowCount = [](TfJorEx* j) {
        j->frMaster->qr()->fetchAll();
        return j->frMaster->RecordCount();
    };
    // This local hides the fixture's period() helper for the rest of the test.
    const QString period = filter(f);
    EXPECT_TRUE(period.contains(QStringLiteral("DATE_TIME >=")));
    const int today = rowCount(f);
    const int all = other(QStringLiteral("select count(*) from JOR_DEMO")).toInt();
    const int posted = other(QStringLiteral("select count(*) from JOR_DEMO where DOC_STATE = 1")).toInt();
    // If today's documents were all there are, the row counts could not tell the period from an
    // empty filter.
    ASSERT_LT(today, all);
    ModalScript script;
    script.then([](QWidget* w) {
        auto* editor = static_cast<TfBASE_STATE_FILTER_EDITOR*>(w);
        // A one-shot filter needs no name, so the name edit is hidden; the same editor shows it
        // when it makes a filter node.
        EXPECT_TRUE(editor->edNAME->isHidden());
        // Item 2 stands for posted documents and gives DOC_STATE = 1, one less than its index,
        // because item 0 sets no condition.
        editor->cbDOC_STATE->setCurrentIndex(2);
        editor->accept();
    });
    f->frMaster->acExcFilter->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(filter(f), QStringLiteral("DOC_STATE = 1"));
    EXPECT_EQ(rowCount(f), posted);
    f->frMaster->Refresh();
    EXPECT_EQ(filter(f), period);
    EXPECT_EQ(rowCount(f), today);

    script.then([&](QWidget* w) {
        auto* picker = static_cast<TfJorEx*>(w);
        // The pick filter passed below is empty, and the first opening takes it as it is: all
        // documents are listed, not today's. The Refresh that follows is the second opening and
        // brings the period back.
        EXPECT_EQ(filter(picker), QString());
        EXPECT_EQ(rowCount(picker), all);
        picker->frMaster->Refresh();
        EXPECT_EQ(filter(picker), period);
        EXPECT_EQ(rowCount(picker), today);
        picker->reject();
    });
    GetRecordEx(QVariant(), [] { return new DemoJournal; }, nullptr, QString(), false, nullptr, nullptr, false);
    EXPECT_TRUE(script.done());
}

// Follows a filter node from its creation through its stored rows and its list to a second
// editing, and then back to the root.
TEST_F(Journal, AFilterNodeStoresItsParametersAndListsTheirDocuments)
{
    DemoJournal* f = open();
    ModalScript script;
    script.then([](QWidget* w) {
        auto* editor = static_cast<TfBASE_STATE_FILTER_EDITOR*>(w);
        editor->edNAME->setText(QStringLiteral("Posted"));
        // setText does not emit textEdited in Qt, so the signal is sent by hand to make the name
        // count as typed.
        Q_EMIT editor->edNAME->textEdited(editor->edNAME->text());
        editor->cbDOC_STATE->setCurrentIndex(2);
        editor->grab().save(QDir::temp().filePath(QStringLiteral("tarvik-state-filter.png")));
        editor->accept();
    });
    ASSERT_TRUE(f->frTree->ExecuteTreeAction(eacAddDynNode));
    const qlonglong node =
        other(QStringLiteral("select ID from JOR_DEMO_GRP where NAME = 'Posted' and IS_FILTER = 1")).toLongLong();
    ASSERT_GT(node, 0);
    TResults rows;
    DBSelectRows(
        *m_other,
        QStringLiteral("select trim(PARAM_NAME), PARAM_VALUE, PARAM_VALUE_STR from INT_FILTER where GRP_ID = ? "
                       "and DIC_NAME = 'JOR_DEMO' and USER_ID = 1 order by 1"),
        {node}, rows);
    // Ordered by name the rows are DOC_STATE, FROM_DATE_TIME and TO_DATE_TIME. Dates left empty
    // are stored as well, with a null value, so a missing row would be an error.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(0).toString(), QStringLiteral("DOC_STATE"));
    EXPECT_EQ(rows[0].value(2).toString(), QStringLiteral("1"));
    EXPECT_EQ(rows[1].value(0).toString(), QStringLiteral("FROM_DATE_TIME"));
    EXPECT_FALSE(rows[1].value(1).isValid());
    // On the node the period does not apply: every posted document is listed.
    ASSERT_TRUE(f->frTree->SelectNode(node));
    // Document 1 lies outside the last three days and is listed all the same, so the period really
    // has been set aside.
    EXPECT_EQ(ids(), (QList<qlonglong>{1, 3}));
    EXPECT_FALSE(f->dtFROM_DATE_TIME->isEnabled());
    // Editing the node loads its parameters into the editor.
    script.then([](QWidget* w) {
        auto* editor = static_cast<TfBASE_STATE_FILTER_EDITOR*>(w);
        EXPECT_EQ(editor->cbDOC_STATE->currentIndex(), 2);
        // Cancel leaves the node as stored; this step is there to look at what the editor loaded.
        editor->reject();
    });
    f->frTree->ExecuteTreeAction(eacEdit);
    EXPECT_TRUE(script.done());
    // Back on the root the period applies again, so its edits are enabled.
    ASSERT_TRUE(f->frTree->SelectNode(0));
    EXPECT_TRUE(f->dtFROM_DATE_TIME->isEnabled());
}

// The end date is taken as a whole day: 31.01.2024 becomes "< 01.02.2024", across the end of the
// month.
TEST(FilterEditor, ItsControlsBecomeAConditionWithLiterals)
{
    TfBASE_STATE_FILTER_EDITOR editor;
    editor.dtFROM_DATE_TIME->setDate(QDate(2024, 1, 5));
    editor.dtTO_DATE_TIME->setDate(QDate(2024, 1, 31));
    editor.cbDOC_STATE->setCurrentIndex(1);
    EXPECT_EQ(editor.GetFilter(), QStringLiteral("(DATE_TIME >= '05.01.2024 00:00:00') AND (DATE_TIME < '01.02.2024 "
                                                 "00:00:00') AND DOC_STATE = 0"));
    // Item 0 and an empty date add no condition, so of the three parts only the upper bound is
    // left, with no stray AND.
    editor.cbDOC_STATE->setCurrentIndex(0);
    editor.dtFROM_DATE_TIME->SetValue(QVariant());
    EXPECT_EQ(editor.GetFilter(), QStringLiteral("(DATE_TIME < '01.02.2024 00:00:00')"));
}

// A filter editor of another window: a lookup edit and two plain edits.
class GoodsFilterEditor : public TfBASE_FILTER_EDITOR {
public:
    // The object names matter: a control's name without its two-letter prefix is the column in the
    // condition, so edNOTE gives NOTE. The controls are children of the editor, which deletes them
    // with itself.
    GoodsFilterEditor()
    {
        beGOODS_ID = new TUButtonEdit(this);
        beGOODS_ID->setObjectName(QStringLiteral("beGOODS_ID"));
        edNOTE = new QLineEdit(this);
        edNOTE->setObjectName(QStringLiteral("edNOTE"));
        edHD_ID = new QLineEdit(this);
        edHD_ID->setObjectName(QStringLiteral("edHD_ID"));
    }
    TUButtonEdit* beGOODS_ID;
    QLineEdit* edNOTE;
    QLineEdit* edHD_ID;
};

TEST(FilterEditor, TranslatedStateItemsKeepTheirValues)
{
    TfBASE_STATE_FILTER_EDITOR editor;
    // What the translation of the editor puts in: items with their values.
    SetItemsOf(editor.cbDOC_STATE, QStringLiteral("Всі->null\nНепроведені->0\nПроведені->1"));
    // Must leave the translated items alone: filling the list again here would bring back the
    // untranslated texts.
    editor.ensureCreated();
    ASSERT_EQ(editor.cbDOC_STATE->count(), 3);
    EXPECT_EQ(editor.cbDOC_STATE->itemText(1), QStringLiteral("Непроведені"));
    EXPECT_EQ(editor.cbDOC_STATE->currentIndex(), 0);
    EXPECT_FALSE(editor.cbDOC_STATE->Value().isValid());
    // Chooses by value and not by position: "1" is the value of the third item, so the index
    // becomes 2.
    editor.cbDOC_STATE->SetValue(QStringLiteral("1"));
    EXPECT_EQ(editor.cbDOC_STATE->currentIndex(), 2);
    EXPECT_EQ(editor.GetFilter(), QStringLiteral("DOC_STATE = 1"));
}

TEST(FilterEditor, AListWithValuesTranslatedAfterItWasFilledShowsTheTextsAndKeepsItsChoice)
{
    // A journal's own state list, filled in its constructor and translated as it shows.
    TUComboBoxEx states;
    states.SetTextWithValues(QStringLiteral("All->null\nActive->0\nInactive->1"));
    states.setCurrentIndex(1);
    SetItemsOf(&states, QStringLiteral("Усі->null\nАктивні->0\nНеактивні->1"));
    ASSERT_EQ(states.count(), 3);
    EXPECT_EQ(states.itemText(1), QStringLiteral("Активні"));
    // The choice survives the exchange of the items: index 1 still has the value 0, now under its
    // translated text.
    EXPECT_EQ(states.currentIndex(), 1);
    EXPECT_EQ(states.Value().toString(), QStringLiteral("0"));
    states.setCurrentIndex(0);
    EXPECT_FALSE(states.Value().isValid());
}

TEST(FilterEditor, LookupEditsAndTextsAreParametersWithLiterals)
{
    GoodsFilterEditor editor;
    editor.beGOODS_ID->setValue(3);
    editor.edNOTE->setText(QStringLiteral("O'Neil"));
    editor.edHD_ID->setText(QStringLiteral("1, 2,3"));
    // Three kinds of literal: the lookup key is a bare number, the quote in the text is doubled,
    // and a list typed into an _ID edit becomes an "in" list with its spaces dropped.
    EXPECT_EQ(editor.GetFilter(), QStringLiteral("GOODS_ID = 3 AND NOTE = 'O''Neil' AND HD_ID in (1,2,3)"));
    // The stored row of the lookup edit holds its key as text; loading gives it back.
    QVariantList row;
    ASSERT_TRUE(editor.SaveFilterParam(editor.beGOODS_ID, row));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("GOODS_ID"));
    EXPECT_EQ(row.value(5).toString(), QStringLiteral("3"));
    editor.LoadFilterParam(editor.beGOODS_ID, QStringLiteral("7"));
    EXPECT_EQ(editor.beGOODS_ID->Value().toString(), QStringLiteral("7"));
    // Its inner text part is no parameter of its own.
    EXPECT_FALSE(editor.SaveFilterParam(editor.beGOODS_ID->Editor(), row));
}

} // namespace
