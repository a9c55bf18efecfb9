// The pack catalogue opened from the fitness front window on the demo club's database.
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/pack_catalogue.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/uGeoGrid.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// The session, the option manager and the SYS_SESSIONS row must all name this same pair.
constexpr qlonglong kWs = 9400, kAdmin = 1;

// Points the program's global state at a temporary database and logs an administrator in. The
// globals keep plain pointers to members of this fixture, so whatever SetUp publishes has to be
// withdrawn in TearDown, before the members are destroyed.
class PackCatalogue : public ::testing::Test {
protected:
    TempDatabase db;
    // Built from db's parameters, so it must be declared after db; the reverse order of
    // destruction then also ends the connection before the database goes.
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    QTemporaryDir work;
    QString oldDir;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        oldDir = QDir::currentPath();
        // Relative paths now lead into the temporary directory. TearDown has to go back to oldDir
        // before work is destroyed, because QTemporaryDir removes its directory then.
        QDir::setCurrent(work.path());
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        // A fatal failure here skips the test body, but TearDown still runs, so it must cope with
        // a SetUp that stopped halfway.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        // Closing flushes the buffered text; FireData().Init opens the file by name further down
        // and must find it complete.
        f.close();
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        dlg.LngID = 2;
        CurrentSession().setWSID(kWs);
        CurrentSession().setUserID(kAdmin);
        CurrentSession().setIsAdmin(true);
        FireData().Init(ini);
        MainGridFrameSources().DB = &conn;
        MainGridFrameSources().UserLngID = 2;
        options = std::make_unique<TOptionManager>(conn, kWs, kAdmin);
        MainGridFrameSources().wsOptions = options.get();
        // The administrator's session on this attachment, as his login leaves it.
        auto tr = CreateMainWriteTransaction();
        // current_connection is the number of the attachment that runs the statement, so the row
        // has to be inserted through the connection the tests use. The commit makes it visible to
        // later transactions.
        SqlExecValue(QStringLiteral("insert into SYS_SESSIONS (ID, USER_ID, WS_ID) values (current_connection, :U, :W)"),
                     {kAdmin, kWs}, tr.get());
        tr->commit();
        RegisterFitnessPackForms();
    }
    void TearDown() override
    {
        UnregisterTableForm(QStringLiteral("DIC_FT_PACK"));
        MainGridFrameSources().wsOptions = nullptr;
        MainGridFrameSources().DB = nullptr;
        setMainDialogs(nullptr);
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
        QDir::setCurrent(oldDir);
    }
    QVariant value(const QString& sql, const TParams& params = {}) { return SqlExecValue(sql, params); }
    // The catalogue from the front window's pack button, driven by the step.
    void fromTheFront(const std::function<void(TfDIC_FT_PACK*)>& step)
    {
        // Opening the catalogue through the real front window also covers the enabling of its
        // action, which a dialog made directly would miss.
        TfFT_FRONT front(nullptr);
        front.ensureCreated();
        front.show();
        ASSERT_TRUE(front.acPaket->isEnabled());
        bool ran = false;
        // The handler is registered before the trigger, because the trigger returns once the modal
        // catalogue has closed. An ASSERT that fails inside step leaves step alone, so ran is
        // still set and the catalogue is still rejected.
        onModalOf<TfDIC_FT_PACK>([&](TfDIC_FT_PACK* c) {
            step(c);
            ran = true;
            c->reject();
        });
        front.acPaket->trigger();
        // Without this check a catalogue that never opened would skip the expectations in step and
        // the test would pass.
        EXPECT_TRUE(ran);
        front.reject();
    }
    static QString shownText(uGeoGrid::TfrGrid* grid, const char* field)
    {
        // Columns are searched by field name, so the tests don't depend on their order; an unknown
        // field gives -1 and thus an invalid index.
        const int column = [&] {
            for (int c = 0; c < grid->GridDB()->model()->columnCount(); ++c)
                if (grid->GridDB()->fieldNameOfColumn(c) == QLatin1String(field))
                    return c;
            return -1;
        }();
        QStyleOptionViewItem option;
        // The dataset counts records from 1 and the model counts rows from 0: record 1 is row 0.
        // The text is that of the current record, so callers position the dataset first.
        const QModelIndex index = grid->GridDB()->model()->index(grid->qr()->recNo() - 1, column);
        grid->GridOnDrawColumnCell(option, index);
        return option.text;
    }
};

// Monday is bit 0 of the mask: Monday to Friday is 1 + 2 + 4 + 8 + 16 = 31 and all seven days are
// 127.
TEST_F(PackCatalogue, WeekdaysStoreAsAMaskFromMondayAndNewRowsGetTheirDefaults)
{
    fromTheFront([&](TfDIC_FT_PACK* c) {
        ASSERT_TRUE(c->frTree->SelectNode(9450));
        dataset::Query* packs = c->frMaster->qr();
        ASSERT_TRUE(packs->locate(QStringLiteral("ID"), {9450}));
        EXPECT_EQ(shownText(c->frMaster, "DAYS_OF_WEEK"), QStringLiteral("Mon-Fri"));
        c->resize(1366, 700);
        // TARVIK_SHOT_DIR must exist, since save returns false for a missing directory and the
        // test fails.
        EXPECT_TRUE(c->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath("pack_catalogue.png")));

        // A new pack: inactive, every day, no tax group, until Saturday and Sunday are untied.
        onModalOf<TfDIC_FT_PACK_EDITOR>([](TfDIC_FT_PACK_EDITOR* e) {
            dataset::Query* q = e->DataSource();
            EXPECT_EQ(q->value(QStringLiteral("IS_ACTIVE")).toInt(), 0);
            EXPECT_EQ(q->value(QStringLiteral("DAYS_OF_WEEK")).toInt(), 127);
            EXPECT_EQ(q->value(QStringLiteral("FISCAL_GROUP")).toInt(), 0);
            q->setValue(QStringLiteral("NAME"), QStringLiteral("Weekdays only"));
            // Items 5 and 6 are Saturday and Sunday, counted from Monday as 0. Clearing them takes
            // 32 and 64 from 127 and leaves 31.
            for (int i = 5; i < 7; ++i)
                e->clbDays->item(i)->setCheckState(Qt::Unchecked);
            // Leaving the general tab stores the new pack before its other tabs.
            EXPECT_EQ(q->state(), dataset::State::Insert);
            e->pcMain->setCurrentIndex(1);
            EXPECT_EQ(q->state(), dataset::State::Edit);
            EXPECT_TRUE(e->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath("pack_editor.png")));
            QTest::mouseClick(e->btOk, Qt::LeftButton);
        });
        // Opens the editor and blocks until the handler above has pressed its OK button.
        c->frMaster->acAdd->trigger();
        EXPECT_EQ(value(QStringLiteral("select DAYS_OF_WEEK from DIC_FT_PACK where NAME = 'Weekdays only'")).toInt(), 31);
        // Nothing is located again here, so this also expects the grid to stand on the new pack
        // after the editor closes.
        EXPECT_EQ(shownText(c->frMaster, "DAYS_OF_WEEK"), QStringLiteral("Mon-Fri"));

        // Its first price variant.
        ASSERT_TRUE(c->frDetail->acAdd->isEnabled());
        onModalOf<TfDIC_FT_PACK_DT_EDITOR>([](TfDIC_FT_PACK_DT_EDITOR* e) {
            dataset::Query* q = e->DataSource();
            EXPECT_EQ(q->value(QStringLiteral("DAYS_CNT")).toInt(), 1);
            EXPECT_EQ(q->value(QStringLiteral("CLIENT_CNT")).toInt(), 1);
            EXPECT_TRUE(q->value(QStringLiteral("VISIT_CNT")).isNull());
            EXPECT_EQ(q->value(QStringLiteral("PRICE")).toDouble(), 0);
            EXPECT_EQ(q->value(QStringLiteral("IS_WRITE_OFF_GOODS_BY_END")).toInt(), 0);
            q->setValue(QStringLiteral("PRICE"), 450);
            EXPECT_TRUE(e->grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath("pack_variant_editor.png")));
            QTest::mouseClick(e->btOk, Qt::LeftButton);
        });
        c->frDetail->acAdd->trigger();
    });
    // MIN_STOP and MAX_STOP are not touched in the editor, so their zeros are defaults as stored.
    // The count of 1 also rules out a second row from the same click.
    EXPECT_EQ(value(QStringLiteral("select count(*) from DIC_FT_PACK_DT D join DIC_FT_PACK P on P.ID = D.HD_ID "
                                   "where P.NAME = 'Weekdays only' and D.PRICE = 450 and D.DAYS_CNT = 1 and "
                                   "D.CLIENT_CNT = 1 and D.MIN_STOP = 0 and D.MAX_STOP = 0"))
                  .toInt(),
              1);
}

TEST_F(PackCatalogue, APackInNoFolderCannotBeChangedNorGetVariants)
{
    fromTheFront([&](TfDIC_FT_PACK* c) {
        ASSERT_TRUE(c->frTree->SelectNode(0));
        // Pack 9450 comes first to show that the actions work under node 0. When they are disabled
        // for 9400, the cause is then the pack and not the selected node. The variant actions
        // follow the current record of the master grid.
        dataset::Query* packs = c->frMaster->qr();
        ASSERT_TRUE(packs->locate(QStringLiteral("ID"), {9450}));
        EXPECT_TRUE(c->frMaster->acEdit->isEnabled());
        EXPECT_TRUE(c->frDetail->acAdd->isEnabled());
        ASSERT_TRUE(packs->locate(QStringLiteral("ID"), {9400}));
        EXPECT_FALSE(c->frMaster->acEdit->isEnabled());
        EXPECT_FALSE(c->frMaster->acDel->isEnabled());
        EXPECT_FALSE(c->frDetail->acAdd->isEnabled());
        EXPECT_FALSE(c->frDetail->acEdit->isEnabled());
        EXPECT_FALSE(c->frDetail->acDel->isEnabled());
    });
}

} // namespace
