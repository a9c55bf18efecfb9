/*
 * Runs small modal prompts, a tree chooser, a record editor and a list frame against a temporary
 * database. A modal call blocks until its dialog closes, so a test first queues the answer in a
 * ModalScript, then calls the static function that opens the dialog, and last checks the return
 * value and the variable passed in. The other forms are created directly and their controls read
 * without a modal loop. The fixture opens the connection and publishes it through
 * MainGridFrameSources() before each test, and clears that global afterwards.
 */
#include "tarvik/forms/fast_find_window.h"
#include "tarvik/forms/picker_dialogs.h"
#include "tarvik/forms/touch_keyboard.h"
#include "tarvik/forms/uDATE_FROM_TO.h"
#include "tarvik/forms/uDicEditor.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/forms/uInputDate.h"
#include "tarvik/forms/ufrList.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/connection.h"
#include "common/fbsql/transaction.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/session.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tarvik;
using tarvik::test::ModalScript;
using tarvik::test::TempDatabase;

namespace {

// The database is shared by the suite, while the connection and m_dlg are made anew for each test,
// so a row changed by one test would be seen by the next.
class SmallDialogs : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_db = new TempDatabase;
        FireData().Init(s_db->writeServerSettingsFile());
    }
    static void TearDownTestSuite()
    {
        delete s_db;
        s_db = nullptr;
    }
    void SetUp() override
    {
        // The global sources get a raw pointer only; m_conn stays the owner and must outlive their
        // use.
        m_conn = std::make_unique<fbsql::Connection>(s_db->serverParams());
        m_conn->open();
        m_dlg.LngID = 1;
        MainGridFrameSources().dlg = &m_dlg;
        MainGridFrameSources().DB = m_conn.get();
    }
    void TearDown() override
    {
        // gtest destroys the fixture after TearDown, so pointers to m_dlg and m_conn left in the
        // global would dangle.
        MainGridFrameSources() = GridFrameSources{};
        CurrentSession().setUserID(0);
    }

    // Answers the next modal dialog: the action on it, then OK or Cancel.
    template <class Dialog>
    static void answer(ModalScript& script, std::function<void(Dialog*)> action, bool ok)
    {
        // Runs later, while the tested call is blocked in its dialog, so action and ok are
        // captured by value.
        script.then([action, ok](QWidget* w) {
            auto* d = qobject_cast<Dialog*>(w);
            // A dialog of another type fails here with its class name. The ASSERT leaves only this
            // lambda, so neither accept() nor reject() is then called on it.
            ASSERT_TRUE(d) << w->metaObject()->className();
            if (action)
                action(d);
            // The answer goes through accept() or reject(), not through a click, so a disabled
            // button would not hold it back.
            if (ok)
                d->accept();
            else
                d->reject();
        });
    }

    static void saveShot(QWidget* w, const QString& name)
    {
        // TARVIK_BINARY_DIR has to be set, or the path becomes /screenshots at the root. The
        // directory is made first because save() does not create it.
        const QString dir = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(dir);
        EXPECT_TRUE(w->grab().save(dir + QLatin1Char('/') + name));
    }

    static TempDatabase* s_db;
    std::unique_ptr<fbsql::Connection> m_conn;
    TUDBDialogs m_dlg;
};

TempDatabase* SmallDialogs::s_db = nullptr;

} // namespace

TEST_F(SmallDialogs, AQuantityCountsOnlyWhenConfirmedAboveZero)
{
    struct Case {
        const char* typed;  // empty: left as shown
        bool ok;
        bool result;
        double value;
    };
    // A false result always leaves 5 in place: 0 and -2 are refused although OK was given, and 9
    // is refused because the dialog was cancelled.
    const Case cases[] = {
        {"", true, true, 5},
        {"7.5", true, true, 7.5},
        {"0", true, false, 5},
        {"-2", true, false, 5},
        {"9", false, false, 5},
    };
    for (const Case& c : cases) {
        // Set again in each round, since a confirmed 7.5 is written back through the reference.
        double value = 5;
        ModalScript script;
        answer<TfCNT_EDITOR>(
            script,
            [&c](TfCNT_EDITOR* d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Portions"));
                EXPECT_EQ(d->lCNT->text(), QStringLiteral("How many"));
                // The number is shown fully selected, so the first key typed replaces it.
                EXPECT_EQ(d->edCNT->selectedText(), d->edCNT->text());
                saveShot(d, QStringLiteral("count_editor.png"));
                if (*c.typed)
                    d->edCNT->setText(QString::fromLatin1(c.typed));
            },
            c.ok);
        EXPECT_EQ(TfCNT_EDITOR::GetCount(value, QStringLiteral("Portions"), QStringLiteral("How many")), c.result)
            << c.typed;
        EXPECT_DOUBLE_EQ(value, c.value) << c.typed;
    }
}

TEST_F(SmallDialogs, AColourCountsOnlyWhenChangedAndTheEmployeeIsEmptiedFirst)
{
    int color = 0x0000FF;
    {
        // OK on an untouched colour returns false, so a caller cannot tell it from a cancel by the
        // result.
        ModalScript script;
        answer<TfColorEditor>(script, {}, true);
        EXPECT_FALSE(TfColorEditor::GetColor(color));
        EXPECT_EQ(color, 0x0000FF);
    }
    {
        ModalScript script;
        answer<TfColorEditor>(script, [](TfColorEditor* d) { d->clColor->SetSelected(0x00FF00); }, true);
        EXPECT_TRUE(TfColorEditor::GetColor(color));
        EXPECT_EQ(color, 0x00FF00);
    }
    // Starts with a real id to show that even a cancelled call leaves it invalid; a caller that
    // needs the old id has to keep a copy.
    QVariant id = 12;
    QDateTime date;
    {
        ModalScript script;
        answer<TfGetEmployee>(script, {}, false);
        EXPECT_EQ(TfGetEmployee::GetEmployee(id, date), QDialog::Rejected);
        EXPECT_FALSE(id.isValid());
    }
    {
        // No employee picked and the date cleared: Null and the server's date and time.
        ModalScript script;
        answer<TfGetEmployee>(
            script,
            [this](TfGetEmployee* d) {
                // Only the date is compared, as the time of day moves on between the two readings.
                EXPECT_EQ(d->edDateTime->Value().toDateTime().date(), DBServerDate(*m_conn));
                d->edDateTime->SetValue(QVariant());
            },
            true);
        EXPECT_EQ(TfGetEmployee::GetEmployee(id, date), QDialog::Accepted);
        EXPECT_TRUE(id.isNull());
        EXPECT_EQ(date.date(), DBServerDate(*m_conn));
    }
}

TEST_F(SmallDialogs, TheGroupChoiceTakesOnlyGroupsWithoutChildGroups)
{
    TfGET_NODE f;
    // The dictionary name has to be set before OpenTree(), which builds the tree from it.
    f.global_dic_id = QStringLiteral("DIC_DEMO");
    f.ensureCreated();
    f.OpenTree();
    EXPECT_EQ(f.checkbox->parentWidget(), f.pDlg);
    f.show();
    saveShot(&f, QStringLiteral("get_node.png"));
    struct Case {
        int id;
        bool ok;
    };
    // The order takes the OK button from disabled to enabled and back, so a state left over from
    // the previous item would show.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{1, true}, Case{0, false}}) {
        QTreeWidgetItemIterator it(f.Tree);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toInt() == c.id)
                break;
        // The iterator yields null at the end of the tree, so an id that is not there stops the
        // test before it is used.
        ASSERT_TRUE(*it) << c.id;
        f.Tree->setCurrentItem(*it);
        EXPECT_EQ(f.btOk->isEnabled(), c.ok) << c.id;
    }
    TfGET_NODE bad;
    // A name that carries more SQL than a table name must make OpenTree() throw.
    bad.global_dic_id = QStringLiteral("DIC_DEMO where 1=1 --");
    EXPECT_ANY_THROW(bad.OpenTree());
}

TEST_F(SmallDialogs, DatePromptsKeepTheirValueOnCancelAndStartOnTheServersDay)
{
    QDateTime dt(QDate(2026, 3, 14), QTime(15, 30));
    {
        ModalScript script;
        answer<TfInputDateTime>(script, [](TfInputDateTime* d) { EXPECT_EQ(d->lLabel->text(), QStringLiteral("When?")); },
                                true);
        // With false as the last argument the time is dropped even when nothing is edited: 15:30
        // on 14 March comes back as 00:00 of that day.
        EXPECT_TRUE(TfInputDateTime::InputDateTime(QStringLiteral("When?"), dt, false));
        EXPECT_EQ(dt, QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    }
    {
        ModalScript script;
        // The edit is changed before the cancel, to prove that the new value does not reach dt.
        answer<TfInputDateTime>(script, [](TfInputDateTime* d) { d->edDateTime->SetValue(QDateTime(QDate(2027, 1, 1), QTime(9, 0))); },
                                false);
        EXPECT_FALSE(TfInputDateTime::InputDateTime(QStringLiteral("When?"), dt, true));
        EXPECT_EQ(dt, QDateTime(QDate(2026, 3, 14), QTime(0, 0)));
    }
    {
        ModalScript script;
        answer<TfInputDateTime>(script, [](TfInputDateTime* d) { d->edDateTime->SetValue(QDateTime(QDate(2027, 1, 1), QTime(9, 5))); },
                                true);
        EXPECT_TRUE(TfInputDateTime::InputDateTime(QStringLiteral("When?"), dt, true));
        EXPECT_EQ(dt, QDateTime(QDate(2027, 1, 1), QTime(9, 5)));
    }
    QDateTime day;
    {
        ModalScript script;
        answer<TfDATE_FROM_TO>(
            script,
            [](TfDATE_FROM_TO* d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Close the day"));
                EXPECT_TRUE(d->edDATETIME_TO->isHidden());
                EXPECT_TRUE(d->btOk);
            },
            true);
        EXPECT_TRUE(TfDATE_FROM_TO::GetDate(day, QStringLiteral("Close the day")));
        EXPECT_EQ(day.date(), DBServerDate(*m_conn));
    }
}

TEST_F(SmallDialogs, TheRecordEditorBindsItsControlsToTheRecordGivenOnce)
{
    {
        TfDicEditor bare;
        auto* edit = new TUDBEdit(&bare);
        edit->setObjectName(QStringLiteral("edName"));
        bare.ensureCreated();
        EXPECT_EQ(edit->DataSource(), nullptr);
        EXPECT_EQ(bare.EditTransaction, nullptr);
    }
    // The transaction and the query are declared before the editor, so they are destroyed after it
    // and its pointers stay valid.
    fbsql::Transaction tr(*m_conn, fbsql::TransactionSet::Write);
    dataset::Query q(*m_conn);
    q.setTransaction(&tr);
    q.setSql(QStringLiteral("select ID, NAME from DIC_DEMO_GRP where ID = 1"));
    q.open();
    EditDataSource() = &q;
    TfDicEditor f;
    // The edit needs its parent and field name before ensureCreated(), which is where it is bound
    // to the record.
    auto* edit = new TUDBEdit(f.p);
    edit->setObjectName(QStringLiteral("edName"));
    edit->SetDataField(QStringLiteral("NAME"));
    f.ensureCreated();
    EXPECT_EQ(edit->DataSource(), &q);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Напої"));
    EXPECT_EQ(f.EditTransaction, &tr);
    // The editor takes the source and empties the global, so the next editor does not bind to this
    // record by accident.
    EXPECT_EQ(EditDataSource(), nullptr);
    f.show();
    saveShot(&f, QStringLiteral("dic_editor.png"));
    const QRect screen = f.screen()->geometry();
    EXPECT_EQ(f.x(), screen.width() / 2 - f.width() / 2);
    f.acDesign->trigger();
    EXPECT_TRUE(f.designing());
    f.acDesign->trigger();
    EXPECT_FALSE(f.designing());
}

TEST_F(SmallDialogs, TheListFrameDeletesOnlyWithADeleteStatementAndLoadsItsLayoutOnce)
{
    TfrList list;
    list.SetName(QStringLiteral("frTIMESHEET"));  // before login: not translated again
    list.qr()->setSql(QStringLiteral("select ID, NAME from DIC_DEMO_GRP order by ID"));
    list.Open();
    ASSERT_TRUE(list.qr()->isActive());
    const QString count = QStringLiteral("select count(*) from DIC_DEMO_GRP");
    const int rows = DBExecValue(*m_conn, count).toInt();
    {
        ModalScript script;
        script.then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });  // Yes
        list.acDelExecute();
        // Proves that the question really came up; otherwise an unchanged row count could just
        // mean that nothing was asked.
        EXPECT_TRUE(script.done());
    }
    EXPECT_EQ(DBExecValue(*m_conn, count).toInt(), rows);
    // A second open keeps the layout the first one loaded.
    const int width = list.dbg->columnWidth(1);
    // If Refresh() loaded the layout again, these extra 33 pixels would be lost.
    list.dbg->setColumnWidth(1, width + 33);
    list.Refresh();
    EXPECT_EQ(list.dbg->columnWidth(1), width + 33);
    // Grid shortcuts only while the grid has the focus.
    list.show();
    list.dbg->setFocus();
    // Lets pending focus events be handled before the shortcut is read.
    QApplication::processEvents();
    EXPECT_EQ(list.acDel->shortcut(), QKeySequence(Qt::Key_Delete));
    list.dbg->clearFocus();
    EXPECT_TRUE(list.acDel->shortcut().isEmpty());
}
