/*
 * Drives the grid frame against real temporary databases, from opening a list through adding,
 * copying, deleting, marking, sorting and filtering to storing column layouts. The fixture gives
 * each test its own database and two connections: the frame works on one, and the other looks at
 * what was really committed. Modal windows are answered by a ModalScript, whose steps must be
 * queued before the action that opens the windows. Settings reach a frame through the global
 * MainGridFrameSources(), so tests fill it before they build the frame, and TearDown resets it.
 * Deleting a frame stores its layout, which several tests use on purpose.
 */
#include "tarvik/core/input_layouts.h"
#include "tarvik/forms/fast_find_window.h"
#include "tarvik/forms/touch_keyboard.h"

#include <QLineEdit>
#include "tarvik/forms/uGeoGrid.h"

#include "common/fbsql/connection.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/dlg_col_sett.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/session.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::TempDatabase;

namespace {

// The editor the tests open: the script fills the frame's record through it.
class TestEditor : public QDialog {
public:
    using QDialog::QDialog;
    // Gives null when the property is missing or holds another type. fillAndClose uses the result
    // unchecked, so it relies on the frame setting DataSource before the editor runs.
    dataset::Query* source() const { return property("DataSource").value<dataset::Query*>(); }
};

// s_db is shared by the suite and feeds FireData() with the stored statements and texts; m_data is
// a new copy for each test and takes the changes. What a test writes therefore does not reach the
// next one.
class GridFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        const QString ini = s_db->writeServerSettingsFile();
        {
            // The inner block ends this connection before FireData() is initialised. The
            // translation has to be in the database by then, because
            // ActionTextsComeFromTheCacheAndAreStoredBack expects it in the cache.
            fbsql::Connection c(s_db->embeddedParams());
            c.open();
            DBExecValue(c, QStringLiteral("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION, HINT) "
                                          "values (1, 'frGrid', 'acAdd', 'Додати', 'Новий рядок')"));
        }
        FireData().Init(ini);
        // The frames take their select from this entry, so its absence is reported here once
        // rather than as an unclear failure in each test.
        ASSERT_NE(FireData().GetSQLQuery(QStringLiteral("fT_GRID"), QStringLiteral("frMaster")), nullptr);
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }

    void SetUp() override
    {
        // Every test works on its own copy of the rows.
        m_data = std::make_unique<TempDatabase>();
        m_conn = std::make_unique<fbsql::Connection>(m_data->serverParams());
        m_conn->open();
        m_other = std::make_unique<fbsql::Connection>(m_data->serverParams());
        m_other->open();
        // The global now points at members of the fixture object, which lives for one test only;
        // TearDown has to clear these pointers.
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = m_conn.get();
        // The user number is part of the key of a stored layout:
        // ASavedLayoutReopensWithItsColumnsAndWidths looks for USER_ID = 3.
        CurrentSession().setUserID(3);
        CurrentSession().setWSID(4);
        m_form = std::make_unique<QWidget>();
        // The _2 stands for a further copy of the same form. Layouts and titles are stored under
        // fT_GRID, without the suffix.
        m_form->setObjectName(QStringLiteral("fT_GRID_2"));
        m_form->resize(600, 400);
    }
    void TearDown() override
    {
        // The form goes first, and its frames with it: they store their layouts while they are
        // destroyed and still need the connection in MainGridFrameSources(). Resetting the sources
        // before this would take it from them.
        m_form.reset();
        // A fresh value also undoes the language and the option callbacks that single tests have
        // set.
        MainGridFrameSources() = GridFrameSources{};
    }

    // A frame as a catalogue form builds it.
    uGeoGrid::TfrGrid* makeFrame(bool open = true, QWidget* parent = nullptr)
    {
        // The frame belongs to its parent widget. A test may delete it earlier, which takes it off
        // the parent, so it is not deleted twice.
        auto* fr = new uGeoGrid::TfrGrid(parent ? parent : m_form.get());
        fr->setObjectName(QStringLiteral("frMaster"));
        fr->setDicName(QStringLiteral("T_GRID"));
        fr->setGenerator(QStringLiteral("gen_t_grid_id"));
        // A new editor is made for each opening; the frame shows it modally, where the next step
        // of the ModalScript receives it.
        fr->Editor = [](QWidget* owner) { return new TestEditor(owner); };
        // Passes on the object name, so that name must have been set before this line.
        fr->setNewName(fr->objectName());
        fr->setCanInsert(true);
        m_form->show();
        fr->show();
        // With open false the caller can still change the statement or options such as
        // SaveSorting, which must be in place when the list opens.
        if (open) {
            fr->Open();
            // Brings in all the rows, so that record counts and setRecNo do not depend on how many
            // the grid happened to fetch.
            fr->qr()->fetchAll();
        }
        return fr;
    }

    qlonglong countWhere(const QString& where)
    {
        // Goes through the second connection, so rows the frame has posted but not committed are
        // not counted. The condition is pasted into the statement as it is: text values need their
        // quotes, and "1 = 1" counts the whole table.
        return DBExecValue(*m_other, QStringLiteral("select count(*) from T_GRID where ") + where).toLongLong();
    }

    // Rows of the open list, all fetched.
    static int rows(uGeoGrid::TfrGrid* fr)
    {
        fr->qr()->fetchAll();
        return fr->RecordCount();
    }

    QStringList names(uGeoGrid::TfrGrid* fr)
    {
        QStringList list;
        dataset::Query* q = fr->qr();
        q->fetchAll();
        const int f = q->fieldIndex(QStringLiteral("NAME"));
        // Rows count from 0 here, while recNo and setRecNo count from 1.
        for (int r = 0; r < q->rowCount(); ++r)
            list << q->cellText(r, f);
        return list;
    }

    // A plain pointer, made and deleted by the static suite functions, because it must outlive the
    // single fixture objects.
    static TempDatabase* s_db;
    // The order of these members matters: they are destroyed in reverse, so both connections go
    // before the database they are open on.
    std::unique_ptr<TempDatabase> m_data;
    std::unique_ptr<fbsql::Connection> m_conn;
    std::unique_ptr<fbsql::Connection> m_other;
    TUDBDialogs m_dlg;
    std::unique_ptr<QWidget> m_form;
};

TempDatabase* GridFrameTest::s_db = nullptr;

// Fills NAME through the editor's data source and closes it with OK or Cancel.
ModalScript::Step fillAndClose(const QString& name, bool ok, bool postFirst = false)
{
    // Captures by value, because the step runs long after this function has returned. The cast is
    // unchecked: the window that comes up at this step must be the TestEditor, not a message box.
    return [=](QWidget* w) {
        auto* ed = static_cast<TestEditor*>(w);
        dataset::Query* q = ed->source();
        q->setValue(QStringLiteral("NAME"), name);
        // Posting before the dialog closes lets a test cancel when the record has already left the
        // edit buffer.
        if (postFirst)
            q->post();
        if (ok)
            ed->accept();
        else
            ed->reject();
    };
}

}  // namespace

TEST_F(GridFrameTest, LoadsItsStatementsFromStoredSqlAndListsTheRows)
{
    auto* fr = makeFrame();
    EXPECT_EQ(fr->RecordCount(), 6);
    EXPECT_EQ(fr->GridDB()->model()->rowCount(), 6);
    EXPECT_TRUE(fr->upd().deleteSql().contains(QStringLiteral("delete from T_GRID")));
    // The unfiltered select is kept aside, as the filter and sort rewrite the query's own
    // statement.
    EXPECT_EQ(fr->FastFindSelectSQL, fr->qr()->sql());
    EXPECT_EQ(fr->ID(), 1);
    // Keys, links, blobs and DOC_STATE are not shown by default.
    TUDBGrid* g = fr->GridDB();
    for (const char* hidden : {"ID", "GRP_ID", "DOC_STATE", "PHOTO"})
        EXPECT_TRUE(g->isColumnHidden(fr->qr()->fieldIndex(QString::fromLatin1(hidden)))) << hidden;
    EXPECT_FALSE(g->isColumnHidden(fr->qr()->fieldIndex(QStringLiteral("NAME"))));
    EXPECT_TRUE(fr->acEdit->isEnabled());
    EXPECT_TRUE(fr->acCopy->isEnabled());
}

TEST_F(GridFrameTest, AddCommitsOnOkAndTheRowIsSeenFromAnotherConnection)
{
    auto* fr = makeFrame();
    ModalScript script;
    script.then(fillAndClose(QStringLiteral("Delta"), true));
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    // The rows that come with the database have small numbers, so an ID above 100 shows that the
    // key was taken from the generator.
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Delta' and ID > 100")), 1);
    EXPECT_EQ(rows(fr), 7);
    // After the add the new row is the current one, not the row that was current before.
    EXPECT_EQ(fr->FieldByName(QStringLiteral("NAME")).asString(), QStringLiteral("Delta"));
    EXPECT_GT(fr->ID(), 100);
    // The harmless delete statement was only borrowed.
    EXPECT_TRUE(fr->upd().deleteSql().contains(QStringLiteral("delete from T_GRID")));
}

TEST_F(GridFrameTest, CancelAfterTheEditorPostedLeavesNoRowInTheDatabaseNorTheList)
{
    auto* fr = makeFrame();
    ModalScript script;
    script.then(fillAndClose(QStringLiteral("Ghost"), false, true));
    EXPECT_FALSE(fr->ExecuteGridAction(eacAdd));
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Ghost'")), 0);
    // The second connection would not see a row left pending either, so a count of 0 there is not
    // enough; the frame's own list has to be back at six rows too.
    EXPECT_EQ(rows(fr), 6);
    EXPECT_FALSE(names(fr).contains(QStringLiteral("Ghost")));
    EXPECT_EQ(countWhere(QStringLiteral("1 = 1")), 6);
}

TEST_F(GridFrameTest, APostThatFailsTwiceThenSucceedsShowsTwoErrorsAndSucceeds)
{
    auto* fr = makeFrame();
    ModalScript script;
    // The steps stand in the order the windows must appear: editor, error, editor, error, editor.
    // A refused post brings the editor back within the same action, so the single call returns
    // true in the end.
    script.then(fillAndClose(QStringLiteral("BAD"), true));
    script.okMessage();
    script.then(fillAndClose(QStringLiteral("BAD"), true));
    script.okMessage();
    script.then(fillAndClose(QStringLiteral("Good"), true));
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages.size(), 2);
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Good'")), 1);
}

TEST_F(GridFrameTest, ACommitThatFailsAfterAPostIsAFailureAndRollsBack)
{
    auto* fr = makeFrame();
    ModalScript script;
    // The post of this name succeeds and the refusal comes only with the commit. Unlike after a
    // failed post, the editor does not come back: one message is shown and the action returns
    // false.
    script.then(fillAndClose(QStringLiteral("FAIL ON COMMIT"), true));
    script.okMessage();
    EXPECT_FALSE(fr->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages.size(), 1);
    // A transaction left active would keep the refused row pending and carry it into the next
    // action.
    EXPECT_FALSE(fr->tru()->isActive());
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'FAIL ON COMMIT'")), 0);
    EXPECT_FALSE(names(fr).contains(QStringLiteral("FAIL ON COMMIT")));
}

TEST_F(GridFrameTest, CopyTakesANewIdAndSkipsArticleNumDocStateAndBlobs)
{
    // The source row needs a photo of its own; if it were null already, a null in the copy would
    // prove nothing.
    DBExecValue(*m_other, QStringLiteral("update T_GRID set PHOTO = :P where ID = 1"), {QByteArray("\x01\x02", 2)});
    auto* fr = makeFrame();
    ModalScript script;
    // The editor is accepted untouched, so the values checked below are those that copying has
    // filled in.
    script.then([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    ASSERT_EQ(fr->ID(), 1);
    EXPECT_TRUE(fr->ExecuteGridAction(eacCopy));
    const qlonglong id = fr->ID();
    EXPECT_GT(id, 100);
    TParams row;
    ASSERT_EQ(DBSelectRow(*m_other,
                          QStringLiteral("select NAME, PRICE, GRP_ID, ARTICLE, NUM, DOC_STATE, PHOTO from T_GRID where ID = ?"),
                          {id}, row),
              1);
    EXPECT_EQ(row[0].toString(), QStringLiteral("Abacus"));
    EXPECT_DOUBLE_EQ(row[1].toDouble(), 10.5);
    EXPECT_EQ(row[2].toLongLong(), 7);
    // Indexes 3 to 6 are ARTICLE, NUM, DOC_STATE and PHOTO in the select above.
    for (int i = 3; i <= 6; ++i)
        EXPECT_TRUE(row[i].isNull()) << i;
}

TEST_F(GridFrameTest, DeletingMarkedRowsKeepsGoingPastARefusedRow)
{
    auto* fr = makeFrame();
    dataset::Query* q = fr->qr();
    for (int rec = 1; rec <= 3; ++rec) {
        q->setRecNo(rec);
        fr->toggleCurrentMark();
    }
    EXPECT_EQ(fr->SelectedMarkCount(), 3);
    // The first three records have the IDs 1, 2 and 3, and several marks come back as a list.
    EXPECT_EQ(fr->SelectedValues().toList(), (QVariantList{1, 2, 3}));
    ModalScript script;
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });  // the question: Yes
    // One message for the whole run, however many rows are refused, and it comes after the
    // question has been answered.
    script.okMessage();
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));
    EXPECT_TRUE(script.done());
    ASSERT_EQ(script.messages.size(), 1);
    EXPECT_EQ(script.messages[0], QStringLiteral("cantdelsomedata"));
    // Row 2 is refused between the other two, so a missing row 3 shows that the loop went on after
    // the refusal. Two of six rows are gone, which leaves four in the list.
    EXPECT_EQ(countWhere(QStringLiteral("ID in (1, 3)")), 0);
    EXPECT_EQ(countWhere(QStringLiteral("ID = 2")), 1);
    EXPECT_EQ(fr->SelectedMarkCount(), 0);
    // No marks gives a null value, not an empty list.
    EXPECT_TRUE(fr->SelectedValues().isNull());
    EXPECT_EQ(rows(fr), 4);
}

TEST_F(GridFrameTest, ADeleteStatementOfSeveralParametersDeletesMarkedRowsThroughTheList)
{
    auto* fr = makeFrame();
    // With two parameters the marked key alone cannot fill the statement; NAME has to come from
    // the row itself, so the rows are deleted through the list.
    fr->upd().setDeleteSql(QStringLiteral("delete from T_GRID where ID = :ID and NAME = :NAME"));
    dataset::Query* q = fr->qr();
    for (int rec : {1, 3, 4}) {
        q->setRecNo(rec);
        fr->toggleCurrentMark();
    }
    ModalScript script;
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));
    EXPECT_EQ(countWhere(QStringLiteral("ID in (1, 3, 4)")), 0);
    EXPECT_EQ(rows(fr), 3);
    EXPECT_EQ(fr->SelectedMarkCount(), 0);

    // A refused row ends such a delete with one message and keeps the marks.
    q->setRecNo(1);  // LOCKED Beta
    // Rows 1, 3 and 4 are gone, so record 1 is now the row with ID 2.
    fr->toggleCurrentMark();
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    script.okMessage();
    // The action returns true although the row was refused; the message and the mark that stays
    // are what tell of the failure.
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));
    EXPECT_TRUE(script.done());
    // Counts from the start of the script, so it also shows that the first delete raised no
    // message.
    EXPECT_EQ(script.messages.size(), 1);
    EXPECT_EQ(fr->SelectedMarkCount(), 1);
    EXPECT_EQ(countWhere(QStringLiteral("ID = 2")), 1);
}

TEST_F(GridFrameTest, ASingleRowDeleteAsksUnlessToldNotToOnce)
{
    auto* fr = makeFrame();
    fr->qr()->setRecNo(3);
    ModalScript script;
    script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });  // No
    // Answering No still returns true: the result does not tell whether a row was deleted, hence
    // the count that follows.
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));
    EXPECT_EQ(countWhere(QStringLiteral("ID = 3")), 1);
    // Holds for one delete only; the frame sets it back to true, as checked below.
    fr->askDelete = false;
    EXPECT_TRUE(fr->ExecuteGridAction(eacDel));  // no question
    EXPECT_TRUE(script.done());
    EXPECT_EQ(countWhere(QStringLiteral("ID = 3")), 0);
    EXPECT_TRUE(fr->askDelete);
    // A vetoed action does nothing and keeps the pre-set values for the next add.
    fr->GridOnBeforAction = [](QObject*, TEditAction, bool& allow) { allow = false; };
    fr->AddPreValue(QStringLiteral("ARTICLE"), QStringLiteral("PRE"));
    EXPECT_FALSE(fr->ExecuteGridAction(eacAdd));
    fr->GridOnBeforAction = nullptr;
    script.then(fillAndClose(QStringLiteral("Preset"), true));
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    // The value was set before the vetoed add and is used by this one, so a veto must not clear
    // the waiting values.
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Preset' and ARTICLE = 'PRE'")), 1);
}

TEST_F(GridFrameTest, ConfirmedColumnSettingsStoreTheLayoutAndTheTitles)
{
    // Must be set before the frame is built, because the titles are read and stored for this
    // language.
    MainGridFrameSources().UserLngID = 2;
    auto* fr = makeFrame();
    ModalScript script;
    script.then([](QWidget* w) {
        auto* dlg = static_cast<TdlgColSett*>(w);
        // Finds the column by its present title, which is still the field name as no title is
        // stored for language 2.
        for (int i = 0; i < dlg->count(); ++i)
            if (dlg->text(i) == QStringLiteral("NAME"))
                dlg->clbCols->item(i)->setText(QStringLiteral("Name"));
        dlg->OKBtn->click();
    });
    fr->acColPref->trigger();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toInt(), 1);
    // The title is kept under the stored form name and the frame's name, so the other copies of
    // the form share it.
    EXPECT_EQ(DBSelectString(*m_other, QStringLiteral("select COL_TITLE from LNG_COLUMNS where LNG_ID = 2 and "
                                                      "FORM_NAME = 'fT_GRID' and GRID_NAME = 'frMaster' and "
                                                      "COL_NAME = 'NAME'")),
              QStringLiteral("Name"));
    // Key, link and state columns keep no titles.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from LNG_COLUMNS where FORM_NAME = 'fT_GRID' "
                                                   "and COL_NAME in ('ID', 'GRP_ID', 'DOC_STATE')"))
                  .toInt(),
              0);
}

TEST_F(GridFrameTest, AFrameInsideASplitterOrPanelStoresItsLayoutUnderTheForm)
{
    for (const char* placement : {"splitter", "panel"}) {
        SCOPED_TRACE(placement);
        // Deleting the frame at the end of a pass stores a layout as well, so the table is emptied
        // to make the count of 1 below belong to this pass.
        DBExecValue(*m_conn, QStringLiteral("delete from INT_GRIDS"));
        QWidget* parent = nullptr;
        if (QString::fromLatin1(placement) == QLatin1String("splitter")) {
            auto* split = new QSplitter(m_form.get());
            split->setObjectName(QStringLiteral("spMain"));
            split->addWidget(new QWidget);
            parent = split;
        } else {
            auto* outer = new QFrame(m_form.get());
            outer->setObjectName(QStringLiteral("pnlTop"));
            auto* inner = new QFrame(outer);
            inner->setObjectName(QStringLiteral("pnlInner"));
            (new QVBoxLayout(outer))->addWidget(inner);
            parent = inner;
        }
        auto* fr = makeFrame(true, parent);
        if (auto* split = qobject_cast<QSplitter*>(parent))
            split->addWidget(fr);
        // The owner must be found by going up through the splitter or both panels; stopping at the
        // direct parent would store the layout under a wrong name.
        EXPECT_EQ(fr->OwnerForm(), m_form.get());
        EXPECT_EQ(fr->storedFormName(), QStringLiteral("fT_GRID"));
        ModalScript script;
        // Confirming without a change is enough to store the layout.
        script.then([](QWidget* w) { static_cast<TdlgColSett*>(w)->OKBtn->click(); });
        fr->acColPref->trigger();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS where FORM_NAME = 'fT_GRID' and "
                                                       "GRID_NAME = 'frMaster'"))
                      .toInt(),
                  1);
        // Without this the second pass would put another frMaster on the same form.
        delete fr;
    }
}

TEST_F(GridFrameTest, ADoubleClickOnARowEditsItUnlessTheFormSaysNo)
{
    auto* fr = makeFrame();
    TUDBGrid* g = fr->GridDB();
    QList<TEditAction> done;
    fr->GridOnAction = [&](QObject*, TEditAction a) { done << a; };
    // Row index 2 is the third record, ID 3. The point is in viewport coordinates, so the clicks
    // are sent to the viewport and not to the grid.
    const QPoint third = g->visualRect(g->model()->index(2, fr->qr()->fieldIndex(QStringLiteral("NAME")))).center();
    ModalScript script;
    script.then(fillAndClose(QStringLiteral("abbey 2"), true));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(done, QList<TEditAction>{eacEdit});
    EXPECT_EQ(countWhere(QStringLiteral("ID = 3 and NAME = 'abbey 2'")), 1);
    fr->GridOnDblClick = [](QObject*, bool& allow) { allow = false; };
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    // Still one action: the second double click neither opened an editor nor reported an edit.
    EXPECT_EQ(done.size(), 1);
}

TEST_F(GridFrameTest, MarkingByKeysAndRanges)
{
    auto* fr = makeFrame();
    dataset::Query* q = fr->qr();
    TUDBGrid* g = fr->GridDB();
    g->setFocus();
    q->setRecNo(2);
    QTest::keyClick(g, Qt::Key_Space);
    // Space marks the row and steps to the next one, so holding it down marks a run of rows.
    EXPECT_EQ(q->recNo(), 3);
    q->setRecNo(4);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(fr->SelectedValues().toList(), (QVariantList{2, 4}));
    // Ctrl+Z drops all marks at once.
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(fr->SelectedValues().isNull());
    // On the last row Space marks and stays.
    q->setRecNo(6);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(q->recNo(), 6);
    // A single mark comes back as a plain value and not as a list of one, so callers have to
    // handle both forms.
    EXPECT_EQ(fr->SelectedValues().toLongLong(), 6);
    fr->CancelSelect(false);

    // Click row 2, Shift+click row 4: rows 2 to 4 are marked.
    const int col = q->fieldIndex(QStringLiteral("NAME"));
    // Takes a row index from 0, so at(1) is record 2 and at(3) is record 4.
    auto at = [&](int row) { return g->visualRect(g->model()->index(row, col)).center(); };
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at(1));
    EXPECT_EQ(q->recNo(), 2);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(3));
    EXPECT_EQ(q->recNo(), 4);
    QVariantList marked = fr->SelectedValues().toList();
    // Sorted because the order in which a range is marked is not part of what is tested here.
    std::sort(marked.begin(), marked.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(marked, (QVariantList{2, 3, 4}));
    // Ctrl+click toggles one row.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, at(2));
    // The range left 2, 3 and 4 marked; at(2) is record 3, and clicking it takes that mark off.
    EXPECT_EQ(fr->SelectedMarkCount(), 2);
    // Marked rows other than the current one are painted in the marked colour.
    q->setRecNo(6);
    // The current record was moved to 6 first, since the current row has its own colour, which
    // would cover the marked one.
    const QImage image = g->viewport()->grab().toImage();
    const QRect second = g->visualRect(g->model()->index(1, col));
    // Two pixels in from the right edge, away from the text, so the pixel shows the background.
    EXPECT_EQ(image.pixelColor(second.right() - 2, second.center().y()), fr->MarkedColor);
}

TEST_F(GridFrameTest, AClickOnATitleSortsByItAndClearingTheSortCutsTheClause)
{
    auto* fr = makeFrame();
    TUDBGrid* g = fr->GridDB();
    QHeaderView* h = g->horizontalHeader();
    const int name = fr->qr()->fieldIndex(QStringLiteral("NAME"));
    auto click = [&] {
        // Five pixels into the section, clear of its right edge, where a press would begin a
        // resize. Repeated clicks go through ascending, descending and unsorted.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(h->sectionViewportPosition(name) + 5, h->height() / 2));
    };
    click();
    EXPECT_TRUE(fr->qr()->sql().endsWith(QStringLiteral("\norder by NAME"))) << fr->qr()->sql().toStdString();
    EXPECT_EQ(names(fr).first(), QStringLiteral("Abacus"));
    click();
    EXPECT_TRUE(fr->qr()->sql().endsWith(QStringLiteral("order by NAME desc")));
    // The order tells upper case from lower case: "abbey" comes after all the names with a
    // capital, so it is last going up and first going down.
    EXPECT_EQ(names(fr).first(), QStringLiteral("abbey"));
    click();
    EXPECT_FALSE(fr->qr()->sql().contains(QStringLiteral("order by"), Qt::CaseInsensitive));
    EXPECT_EQ(rows(fr), 6);
}

TEST_F(GridFrameTest, FastFilterMatchesTheStartAndTakesQuotesLiterally)
{
    auto* fr = makeFrame();
    fr->CanFastFind = true;
    TUDBGrid* g = fr->GridDB();
    // The column of the current cell decides which field is searched.
    g->setCurrentIndex(g->model()->index(0, fr->qr()->fieldIndex(QStringLiteral("NAME"))));
    ASSERT_EQ(fr->fastFindField(), QStringLiteral("NAME"));
    fr->ExecFastFilter(QStringLiteral("ab"), true);
    EXPECT_TRUE(fr->filtered());
    // Both sides are compared in upper case, so "ab" finds Abacus and Abyss as well as abbey.
    EXPECT_EQ(names(fr), (QStringList{QStringLiteral("Abacus"), QStringLiteral("abbey"), QStringLiteral("Abyss")}));
    fr->ExecFastFilter(QStringLiteral("o'h"), true);
    EXPECT_EQ(names(fr), QStringList{QStringLiteral("O'Hara")});
    // The quote stays inside the literal, so the rest is searched as text and no name begins with
    // it. Read as SQL, it would list every row.
    fr->ExecFastFilter(QStringLiteral("x' or 1=1 --"), true);
    EXPECT_EQ(rows(fr), 0);
    fr->ExecFastFilter(QString(), true);
    EXPECT_FALSE(fr->filtered());
    EXPECT_EQ(rows(fr), 6);
}

TEST_F(GridFrameTest, LocateModeWalksOnAndWrapsRound)
{
    auto* fr = makeFrame();
    fr->FastFindType = 1;
    TUDBGrid* g = fr->GridDB();
    g->setCurrentIndex(g->model()->index(0, fr->qr()->fieldIndex(QStringLiteral("NAME"))));
    // The search begins after the current row: from ID 1 it finds 3, then 6, and then wraps to 1,
    // although row 1 matched from the start.
    fr->ExecFastFilter(QStringLiteral("ab"), false);
    EXPECT_EQ(fr->ID(), 3);
    fr->ExecFastFilter(QStringLiteral("ab"), false);
    EXPECT_EQ(fr->ID(), 6);
    fr->ExecFastFilter(QStringLiteral("ab"), false);
    EXPECT_EQ(fr->ID(), 1);
    fr->ExecFastFilter(QStringLiteral("zz"), false);
    // Text that is not found leaves the current row where it was.
    EXPECT_EQ(fr->ID(), 1);
    EXPECT_EQ(rows(fr), 6);
}

TEST_F(GridFrameTest, ASavedLayoutReopensWithItsColumnsAndWidths)
{
    {
        auto* fr = makeFrame();
        TUDBGrid* g = fr->GridDB();
        const int price = fr->qr()->fieldIndex(QStringLiteral("PRICE"));
        const int num = fr->qr()->fieldIndex(QStringLiteral("NUM"));
        g->horizontalHeader()->resizeSection(price, 137);
        g->setColumnHidden(num, true);
        // Changes the visual place only; the logical index of PRICE stays, so the lookups by field
        // index below still work.
        g->horizontalHeader()->moveSection(g->horizontalHeader()->visualIndex(price), 0);
        delete fr;  // the layout is stored as the frame goes
    }
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS where FORM_NAME = 'fT_GRID' "
                                                   "and GRID_NAME = 'frMaster' and USER_ID = 3"))
                  .toLongLong(),
              1);
    // A new frame of the same name on the same form, and so with the same layout key.
    auto* fr = makeFrame();
    TUDBGrid* g = fr->GridDB();
    ASSERT_TRUE(g->hasStoredColumns());
    const int price = fr->qr()->fieldIndex(QStringLiteral("PRICE"));
    EXPECT_EQ(g->columnWidth(price), 137);
    EXPECT_TRUE(g->isColumnHidden(fr->qr()->fieldIndex(QStringLiteral("NUM"))));
    EXPECT_EQ(g->horizontalHeader()->visualIndex(price), 0);
    // The stored columns are listed in visual order, so the moved column is first here as well.
    EXPECT_EQ(g->columns().first().fieldName, QStringLiteral("PRICE"));
}

TEST_F(GridFrameTest, ALayoutThatNoLongerMatchesIsDeletedAndTheDefaultsShow)
{
    {
        auto* fr = makeFrame();
        fr->GridDB()->horizontalHeader()->resizeSection(fr->qr()->fieldIndex(QStringLiteral("NAME")), 211);
        delete fr;
    }
    // The select gains a field the stored layout does not know.
    auto* fr = makeFrame(false);
    fr->qr()->setSql(QStringLiteral("select ID, NAME, ARTICLE, PRICE, NUM as NUM2 from T_GRID"));
    fr->Open();
    EXPECT_FALSE(fr->GridDB()->hasStoredColumns());
    // The old layout is removed while the list opens. This frame stores its own only when it is
    // destroyed, so the table is empty at this point.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toLongLong(), 0);
    EXPECT_FALSE(fr->GridDB()->isColumnHidden(fr->qr()->fieldIndex(QStringLiteral("NUM2"))));
    EXPECT_NE(fr->GridDB()->columnWidth(fr->qr()->fieldIndex(QStringLiteral("NAME"))), 211);
}

TEST_F(GridFrameTest, CtrlAltGForgetsTheLayoutsAndSuppressesSavingUntilTheNextFrame)
{
    {
        auto* fr = makeFrame();
        delete fr;
    }
    ASSERT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toLongLong(), 1);
    auto* fr = makeFrame();
    m_form->activateWindow();
    // The key event depends on the focus, which an inactive window does not really have; the test
    // stops here if the platform never activates it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    fr->GridDB()->setFocus();
    QTest::keyClick(fr->GridDB(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(UfrGrid::TfrGrid::LayoutSavingSuppressed);
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toLongLong(), 0);
    // A frame normally stores its layout here; the count that stays at 0 shows that saving is
    // suppressed.
    delete fr;
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toLongLong(), 0);
    // Building the next frame ends the suppression, and deleting it stores a layout again, hence
    // the count of 1.
    delete makeFrame();
    EXPECT_FALSE(UfrGrid::TfrGrid::LayoutSavingSuppressed);
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from INT_GRIDS")).toLongLong(), 1);
}

TEST_F(GridFrameTest, ColumnTitlesComeFromTheLanguageOfTheUser)
{
    DBExecValue(*m_other, QStringLiteral("insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) "
                                         "values (2, 'fT_GRID', 'frMaster', 'NAME', 'Назва')"));
    MainGridFrameSources().UserLngID = 2;
    auto* fr = makeFrame();
    TUDBGrid* g = fr->GridDB();
    const int name = fr->qr()->fieldIndex(QStringLiteral("NAME"));
    EXPECT_EQ(g->model()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Назва"));
    const int article = fr->qr()->fieldIndex(QStringLiteral("ARTICLE"));
    // A field without a stored title shows its own name.
    EXPECT_EQ(g->model()->headerData(article, Qt::Horizontal).toString(), QStringLiteral("ARTICLE"));
}

// The stored layout and the titles of an opening list are read in the list's own read
// transaction: opening starts no transaction besides it.
TEST_F(GridFrameTest, AnOpeningListReadsItsLayoutAndTitlesInItsOwnTransaction)
{
    {
        auto* fr = makeFrame();
        fr->GridDB()->horizontalHeader()->resizeSection(fr->qr()->fieldIndex(QStringLiteral("NAME")), 137);
        delete fr;
    }
    DBExecValue(*m_other, QStringLiteral("insert into LNG_COLUMNS (LNG_ID, FORM_NAME, GRID_NAME, COL_NAME, COL_TITLE) "
                                         "values (2, 'fT_GRID', 'frMaster', 'NAME', 'Назва')"));
    MainGridFrameSources().UserLngID = 2;
    auto nextTransaction = [&] {
        // The statement runs in a transaction of its own and so moves the counter it reads.
        return DBExecValue(*m_other, QStringLiteral("select MON$NEXT_TRANSACTION from MON$DATABASE")).toLongLong();
    };
    // If this reads 100, opening the list takes one transaction and the second reading another,
    // giving 102, and 102 - 100 - 1 is 1. A separate transaction for the layout or the titles
    // would make it 2.
    const qlonglong before = nextTransaction();
    auto* fr = makeFrame();
    // Less the one that reads the counter again.
    EXPECT_EQ(nextTransaction() - before - 1, 1);
    const int name = fr->qr()->fieldIndex(QStringLiteral("NAME"));
    EXPECT_TRUE(fr->GridDB()->hasStoredColumns());
    EXPECT_EQ(fr->GridDB()->columnWidth(name), 137);
    EXPECT_EQ(fr->GridDB()->model()->headerData(name, Qt::Horizontal).toString(), QStringLiteral("Назва"));
}

TEST_F(GridFrameTest, AnAddThatCannotEvenStartIsShownAndReportedAsNotDone)
{
    auto* fr = makeFrame();
    fr->setGenerator(QStringLiteral("GEN_NO_SUCH_GENERATOR"));
    fr->AddPreValue(QStringLiteral("NAME"), QStringLiteral("kept"));
    ModalScript script;
    // Only a message is expected and no editor: the new key cannot be fetched, so the action ends
    // before the dialog opens.
    script.okMessage();
    EXPECT_FALSE(fr->ExecuteGridAction(eacAdd));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(rows(fr), 6);
    // The query must not stay in insert state, or the half-made record would still be open for the
    // next action.
    EXPECT_EQ(fr->qr()->state(), dataset::State::Browse);
}

TEST_F(GridFrameTest, TheDemoCatalogueListsAndFiltersThroughItsProcedure)
{
    auto* fr = new uGeoGrid::TfrGrid(m_form.get());
    fr->setObjectName(QStringLiteral("frMaster"));
    fr->setDicName(QStringLiteral("DIC_DEMO"));
    fr->setNewName(fr->objectName());
    fr->show();
    // The list comes from a procedure with two parameters, which need values before the query
    // opens.
    fr->qr()->setParams({0, QString()});
    fr->Open();
    const int all = rows(fr);
    EXPECT_GE(all, 3);
    fr->CanFastFind = true;
    fr->GridDB()->setCurrentIndex(fr->GridDB()->model()->index(0, fr->qr()->fieldIndex(QStringLiteral("NAME"))));
    fr->ExecFastFilter(QStringLiteral("ка"), true);
    EXPECT_TRUE(fr->filtered());
    // Typed in lower case and found with a capital, so the comparison ignores case for Cyrillic
    // letters too.
    EXPECT_EQ(names(fr), QStringList{QStringLiteral("Кава")});
    fr->ExecFastFilter(QString(), true);
    EXPECT_EQ(rows(fr), all);
}

// A filter editor that answers a fixed filter.
class TestFilterEditor : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
public slots:
    // A slot can be called by name through the meta-object, so the caller needs no more than a
    // QDialog.
    QString GetFilter() { return QStringLiteral("NAME > 'B'"); }
};

TEST_F(GridFrameTest, TheFilterEditorsTextIsReadOnce)
{
    auto* fr = makeFrame();
    fr->FilterEditor = [](QWidget* owner) { return new TestFilterEditor(owner); };
    bool forGrid = false;
    ModalScript script;
    script.then([&](QWidget* w) {
        // Read inside the step, so the frame must have set the property before the dialog was
        // shown.
        forGrid = w->property("ForGrid").toBool();
        static_cast<QDialog*>(w)->accept();
    });
    fr->acExcFilter->trigger();
    EXPECT_TRUE(forGrid);
    EXPECT_EQ(fr->DynFilter(), QStringLiteral("NAME > 'B'"));
    // The first read hands the filter over and clears it, so a caller that needs it twice has to
    // keep it.
    EXPECT_TRUE(fr->DynFilter().isEmpty());
}

TEST_F(GridFrameTest, ActionTextsComeFromTheCacheAndAreStoredBack)
{
    MainGridFrameSources().UserLngID = 1;
    auto* fr = makeFrame();
    // The text was put into the suite's shared database before FireData() was initialised; the
    // frame takes it from that cache, while SaveActionTranslate writes to the database of this
    // test.
    EXPECT_EQ(fr->acAdd->text(), QStringLiteral("Додати"));
    EXPECT_EQ(fr->acAdd->toolTip(), QStringLiteral("Новий рядок"));
    fr->acEdit->setText(QStringLiteral("Змінити"));
    fr->SaveActionTranslate();
    EXPECT_EQ(DBSelectString(*m_other, QStringLiteral("select CAPTION from LNG_INTERFACE where LNG_ID = 1 and "
                                                      "FORM_NAME = 'frGrid' and CONTROL_NAME = 'acEdit'")),
              QStringLiteral("Змінити"));
    // Saving writes one row for each action in the list, not only for the changed one.
    EXPECT_EQ(DBExecValue(*m_other, QStringLiteral("select count(*) from LNG_INTERFACE where LNG_ID = 1 and "
                                                   "FORM_NAME = 'frGrid'"))
                  .toInt(),
              fr->aclist.size());
}

TEST_F(GridFrameTest, ANewDetailRowTakesTheMastersKey)
{
    // Declared before the query that uses it, so it is destroyed after that query.
    fbsql::Transaction tr(*m_conn, fbsql::TransactionSet::Read);
    dataset::Query master(*m_conn);
    master.setTransaction(&tr);
    // RDB$DATABASE has exactly one row, which gives a master list with a single current record.
    master.setSql(QStringLiteral("select 42 as GROUP_KEY from RDB$DATABASE"));
    master.open();
    auto* fr = makeFrame();
    fr->setMasterSource(&master);
    fr->MasterFieldName = QStringLiteral("GROUP_KEY");
    fr->DetailFieldName = QStringLiteral("GRP_ID");
    ModalScript script;
    script.then(fillAndClose(QStringLiteral("Child"), true));
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Child' and GRP_ID = 42")), 1);
    // The frame lives until TearDown, but the master query ends with this test, so the frame has
    // to let go of it here.
    fr->setMasterSource(nullptr);
}

TEST_F(GridFrameTest, WithoutAutoCommitTheOwnerDecides)
{
    auto* fr = makeFrame();
    fr->setAutoCommit(false);
    ModalScript script;
    script.then(fillAndClose(QStringLiteral("Pending"), true));
    EXPECT_TRUE(fr->ExecuteGridAction(eacAdd));
    // The action has succeeded, yet the row is still pending in the frame's own transaction and
    // cannot be seen from outside.
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Pending'")), 0);
    ASSERT_TRUE(fr->tru()->isActive());
    fr->tru()->commit();
    EXPECT_EQ(countWhere(QStringLiteral("NAME = 'Pending'")), 1);
}

TEST_F(GridFrameTest, TheFrameTakesTheUsersAndTheGlobalOptions)
{
    // Both callbacks are set before makeFrame, because the frame takes its options while it is
    // built and opened.
    MainGridFrameSources().globalOptions = [] {
        return QVariantMap{{QStringLiteral("HIDE_ZERO_AFTER_COMMA"), 0}, {QStringLiteral("CNT_ROUND_TO"), 3},
                           {QStringLiteral("PRC_ROUND_TO"), 2}};
    };
    MainGridFrameSources().userOptions = [] {
        return std::optional<QVariantMap>(QVariantMap{{QStringLiteral("SEARCH_ANY_ENTRY"), 1},
                                                      {QStringLiteral("FAST_FIND_TYPE"), QVariant()},
                                                      {QStringLiteral("SAVE_GRID_SORTING"), 1}});
    };
    auto* fr = makeFrame();
    EXPECT_EQ(fr->WSID, 4);
    EXPECT_EQ(fr->UserID, 3);
    EXPECT_TRUE(fr->UseRoundCnt);
    EXPECT_EQ(fr->prcFormat(), QStringLiteral("0.00"));
    EXPECT_EQ(fr->cntFormat(), QStringLiteral("0.000"));
    EXPECT_TRUE(fr->SearchAnyEntry);
    // The option above is null, and null is taken as 0.
    EXPECT_EQ(fr->FastFindType, 0);
    EXPECT_TRUE(fr->SaveSorting);
    EXPECT_EQ(fr->minimumHeight(), 200);
    // PRICE takes the price format once the rounding rules apply.
    EXPECT_EQ(fr->GridDB()->findFieldDisplay(QStringLiteral("PRICE"))->displayFormat, QStringLiteral("0.00"));
    fr->setCanFilter(false);
    EXPECT_FALSE(fr->acExcFilter->isEnabled());
}

TEST_F(GridFrameTest, SavedSortingComesBackOnlyWhenTheUserKeepsIt)
{
    auto sortedFrame = [&](bool keep) {
        auto* fr = makeFrame(false);
        // Set before opening, since that is when the stored sort is either taken up or left alone.
        fr->SaveSorting = keep;
        fr->Open();
        return fr;
    };
    {
        auto* fr = sortedFrame(true);
        // Two title clicks give the descending order; the first alone would give the ascending
        // one.
        fr->GridDB()->titleClicked(fr->qr()->fieldIndex(QStringLiteral("NAME")), false);
        fr->GridDB()->titleClicked(fr->qr()->fieldIndex(QStringLiteral("NAME")), false);
        ASSERT_TRUE(fr->qr()->sql().endsWith(QStringLiteral("order by NAME desc")));
        delete fr;
    }
    auto* kept = sortedFrame(true);
    // The sort is applied after Open() has returned, once the event loop runs, so the query is
    // polled for up to two seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept->qr()->sql().endsWith(QStringLiteral("order by NAME desc")); }, 2000))
        << "waited for the kept sort order to reach the query";
    EXPECT_EQ(names(kept).first(), QStringLiteral("abbey"));
    delete kept;
    // Without SaveSorting the stored layout carries no sort at all.
    delete sortedFrame(false);
    auto* plain = sortedFrame(true);
    // A sort would arrive late, as it did above; checking at once would pass even if one were on
    // its way.
    QTest::qWait(50);
    EXPECT_FALSE(plain->qr()->sql().contains(QStringLiteral("order by")));
}

#include "grid_frame_test.moc"

TEST_F(GridFrameTest, TheFastFindBoxSearchesTheFrameFromTheThirdCharacter)
{
    // Installs the window that the frames open for typed text. It is a static setting shared by
    // all the grid frames, so it is taken out again at the end.
    RegisterFastFindWindow();
    struct Case {
        quint8 type;
        QStringList beforeEnter;  // names listed after typing the three characters
        QStringList afterEnter;
        int idAfterTyping;
    };
    // Listed by a frame of its own, so that the expected names do not depend on how the database
    // orders its rows.
    const QStringList all = [&] {
        auto* fr = makeFrame();
        QStringList n = names(fr);
        delete fr;
        return n;
    }();
    const Case cases[] = {
        {1, all, all, 3},                              // locate: abbey found while typing
        {0, all, QStringList{QStringLiteral("abbey")}, 1}, // filter: only on Enter
    };
    for (const Case& c : cases) {
        auto* fr = makeFrame();
        fr->CanFastFind = true;
        fr->FastFindType = c.type;
        TUDBGrid* g = fr->GridDB();
        g->setFocus();
        g->setCurrentIndex(g->model()->index(0, fr->qr()->fieldIndex(QStringLiteral("NAME"))));
        // A letter typed in the grid opens the box and becomes its first character, so the two
        // that follow are typed into the box.
        QTest::keyClick(g, Qt::Key_A);
        auto* box = fr->findChild<TfFastFindWindow*>();
        ASSERT_TRUE(box);
        EXPECT_EQ(box->edText->text(), QStringLiteral("a"));
        QTest::keyClicks(box->edText, QStringLiteral("b"));
        // Two characters do nothing yet. In locate mode "ab" would already have moved to abbey, ID
        // 3.
        EXPECT_EQ(fr->ID(), 1);
        QTest::keyClicks(box->edText, QStringLiteral("b"));
        EXPECT_EQ(names(fr), c.beforeEnter);
        // With "abb" locating goes to ID 3 at once, while filtering waits for Enter and leaves ID
        // 1 current.
        EXPECT_EQ(fr->ID(), c.idAfterTyping);
        QTest::keyClick(box->edText, Qt::Key_Return);
        EXPECT_EQ(names(fr), c.afterEnter);
        delete fr;
    }
    UfrGrid::TfrGrid::FastFindWindow = nullptr;
}

TEST_F(GridFrameTest, TheSearchKeyboardLocatesInTheFrameAsTheUserTypes)
{
    // Fixes the layout, so that the keys for A, B and Y exist whatever layout was active before.
    ActivateInputLayout(QStringLiteral("en"));
    auto* fr = makeFrame();
    fr->FastFindType = 1;
    TUDBGrid* g = fr->GridDB();
    g->setCurrentIndex(g->model()->index(0, fr->qr()->fieldIndex(QStringLiteral("NAME"))));
    TfSearchKeyboard::ShowSearchKeyboard(QStringLiteral("Name:"), fr);
    TfSearchKeyboard* kb = TfSearchKeyboard::SearchInstance();
    ASSERT_TRUE(kb);
    EXPECT_EQ(kb->FType, 0);
    QTest::mouseClick(kb->keyButton('A'), Qt::LeftButton);
    QTest::mouseClick(kb->keyButton('B'), Qt::LeftButton);
    // As in the box, two characters are too few to search. The third makes "ABY", which only
    // Abyss, ID 6, begins with.
    EXPECT_EQ(fr->ID(), 1);
    QTest::mouseClick(kb->keyButton('Y'), Qt::LeftButton);
    EXPECT_EQ(fr->ID(), 6);
    QTest::mouseClick(kb->sbEsc, Qt::LeftButton);
    EXPECT_FALSE(kb->isVisible());
    delete fr;
    delete kb;
}
