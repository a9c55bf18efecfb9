/*
 * Runs the hall catalogue against a database: the check before a table is deleted, the plan editor
 * with its picture and tables, and the entry of a service charge. The fixture replaces the halls
 * with one hall and two tables, one placed at negative coordinates and one with no place or size.
 * The tests that edit open a write transaction, hand it to the editor or query, read the results
 * back through that same transaction and roll it back at the end. The editor needs its hall_id and
 * workTr before it loads or is shown.
 */
#include "common/dataset/update_sql.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uDIC_TABLES.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QTemporaryDir>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class HallCatalogue : public FrontFixture {
protected:
    void SetUp() override
    {
        FrontFixture::SetUp();
        // Tables go before the groups they point at through GRP_ID.
        exec("delete from DIC_TABLES"); // the demo halls
        exec("delete from DIC_TABLES_GRP");
        exec("insert into DIC_TABLES_GRP (ID, NAME) values (10, 'Hall A')");
        // T_TOP comes before T_LEFT here, so T1 stands at x -50, y -30; the rectangles expected
        // below have x first.
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME, T_TOP, T_LEFT, T_WIDTH, T_HEIGHT) values (1, 10, 'T1', -30, "
             "-50, "
             "120, 80)");
        exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (2, 10, 'T2')");
    }
    // The sides differ and the diagonal wraps after 16 columns (column 17 is red in row 1), so a
    // flipped, turned or shifted copy would not compare equal.
    QImage plan() const
    {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(QColor(10, 200, 30));
        for (int x = 0; x < 24; ++x)
            image.setPixelColor(x, x % 16, QColor(250, 0, 0));
        return image;
    }
};

} // namespace

TEST_F(HallCatalogue, DeletingATableRefusesForABilliardDeviceAndAsksOnceForReservationAndPostedCheque)
{
    exec("insert into CFG_BILLARD_DEVICES (ID, WS_ID) values (1, :WS)", {id(kWs)});
    exec("insert into JOR_RESERVATION (ID, NUM) values (1, 'R-7')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (3, 10, 'T3')");
    exec("insert into DIC_TABLES (ID, GRP_ID, NAME) values (4, 10, 'T4')");
    // Tables 1 and 3 share reservation R-7; table 1 has a posted cheque as well, table 3 only an
    // open one.
    exec("insert into JOR_RESERVATION_TABLES (ID, RESERVATION_ID, TABLE_ID) values (1, 1, 1)");
    exec("insert into JOR_RESERVATION_TABLES (ID, RESERVATION_ID, TABLE_ID) values (2, 1, 3)");
    addCheque(600);
    exec("update JOR_CHECKS set TABLE_ID = 1, DOC_STATE = 1 where ID = 600");
    addCheque(601);
    exec("update JOR_CHECKS set TABLE_ID = 4, DOC_STATE = 1 where ID = 601");
    addCheque(602);
    exec("update JOR_CHECKS set TABLE_ID = 3 where ID = 602"); // open: no matter
    // Table 2 is tied to a workstation through this assignment and its device, which is what makes
    // the answer a refusal.
    exec("insert into CFG_BILLARD_ASSIGN (ID, DEVICE_ID, TABLE_ID) values (1, 1, 2)");
    struct Case {
        std::int64_t table;
        TableDeleteCheck::Kind kind;
        const char* text;
    };
    // Reasons come in a fixed order, reservation before cheque, with the question last. Table 5
    // was never inserted and nothing points at it, so it gives Plain and an empty text.
    const Case cases[] = {
        {1, TableDeleteCheck::Ask, "deleterestable \"R-7\".\n\rdeletetablecheck\n\rtmpdeletetable"},
        {3, TableDeleteCheck::Ask, "deleterestable \"R-7\".\n\rtmpdeletetable"},
        {4, TableDeleteCheck::Ask, "deletetablecheck\n\rtmpdeletetable"},
        {2, TableDeleteCheck::Refuse, "deletewstable \"front desk\""},
        {5, TableDeleteCheck::Plain, ""},
    };
    for (const Case& c : cases) {
        const TableDeleteCheck check = CheckTableDelete(c.table);
        EXPECT_EQ(check.kind, c.kind) << c.table;
        EXPECT_EQ(check.text, QString::fromUtf8(c.text)) << c.table;
    }
}

TEST_F(HallCatalogue, APlanPictureRoundTripsAsABitmapAndAnUnreadableFileChangesNothing)
{
    QTemporaryDir dir;
    // A PNG under a bitmap's name is still read: the other readers are tried in turn.
    const QString png = dir.filePath(QStringLiteral("plan.bmp"));
    // The format is named because save would otherwise take it from the .bmp suffix.
    ASSERT_TRUE(plan().save(png, "PNG"));
    const QString junk = dir.filePath(QStringLiteral("junk.png"));
    {
        // The inner block closes the file, so its bytes are on disk before it is read.
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    EXPECT_TRUE(ReadPlanPicture(junk).isNull());

    auto tr = CreateMainWriteTransaction();
    QStringList messages;
    {
        TfDIC_TABLES_MAP editor;
        editor.hall_id = 10;
        editor.workTr = tr.get();
        editor.showMessage = [&](const QString& key) { messages << key; };
        editor.LoadHall();
        editor.choosePictureFile = [&] { return png; };
        editor.btLoadClick();
        editor.choosePictureFile = [&] { return junk; };
        editor.btLoadClick();
        // One message for two loads: the PNG was taken silently, and the junk file was reported
        // and left the first picture in place.
        EXPECT_EQ(messages, QStringList{QStringLiteral("formaterror")});
        editor.SaveTables();
    }
    // Read through tr, since the saved picture is not committed and other transactions cannot see
    // it.
    const QByteArray stored =
        SqlExecValue(QStringLiteral("select MAP from DIC_TABLES_GRP where ID = 10"), {}, tr.get()).toByteArray();
    ASSERT_TRUE(stored.startsWith("BM"));
    // Converted first because images of different formats do not compare equal even when their
    // pixels match.
    EXPECT_EQ(QImage::fromData(stored, "BMP").convertToFormat(QImage::Format_RGB32), plan());

    // Opened again: the picture at the corner with its size; tables at positive
    // coordinates, Null sizes as 100.
    TfDIC_TABLES_MAP again;
    again.hall_id = 10;
    again.workTr = tr.get();
    again.LoadHall();
    EXPECT_EQ(again.iMAP->geometry(), QRect(0, 0, 24, 16));
    QMap<std::int64_t, QRect> bounds;
    for (TTableButton* b : again.tableButtons())
        bounds[b->ID] = b->geometry();
    // The signs are dropped, not the plan shifted: -50 and -30 become 50 and 30, while T2 stays at
    // the corner.
    EXPECT_EQ(bounds.value(1), QRect(50, 30, 120, 80));
    EXPECT_EQ(bounds.value(2), QRect(0, 0, 100, 100));
    again.ScalePlan(0.95);
    EXPECT_EQ(again.iMAP->size(), QSize(23, 15)); // 22.8 and 15.2
    again.SaveTables();
    // T1 is scaled along with the picture: 120 * 0.95 = 114 and 80 * 0.95 = 76.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select T_TOP || ',' || T_LEFT || ',' || T_WIDTH || ',' || T_HEIGHT from "
                                          "DIC_TABLES where ID = 1"),
                           {}, tr.get())
                  .toString(),
              QStringLiteral("28,48,114,76")); // 28.5 rounds to the even 28, 47.5 to 48
    // Clearing writes Null at once; no SaveTables is needed before the read.
    again.btClrClick();
    EXPECT_TRUE(SqlExecValue(QStringLiteral("select MAP from DIC_TABLES_GRP where ID = 10"), {}, tr.get()).isNull());
    tr->rollback();
    // The editor's work stays uncommitted until its caller commits.
    EXPECT_TRUE(value("select MAP from DIC_TABLES_GRP where ID = 10").isNull());
    EXPECT_EQ(value("select T_TOP from DIC_TABLES where ID = 1").toInt(), -30);
}

// Shown, the editor puts its plan on the design surface: a table is dragged to a new
// place and sized by its lower right corner, the picture moves too, and what was dragged
// is saved. The service charge of a table takes six decimals.
TEST_F(HallCatalogue, TablesAreDraggedAndSizedOnTheDesignSurfaceAndSaved)
{
    auto tr = CreateMainWriteTransaction();
    TfDIC_TABLES_MAP editor;
    editor.hall_id = 10;
    editor.workTr = tr.get();
    EXPECT_FALSE(editor.DesignSurface->Active());
    // There is no LoadHall call here: showing the editor loads the hall and turns the surface on.
    editor.show();
    QApplication::processEvents();
    ASSERT_TRUE(editor.DesignSurface->Active());
    TTableButton* t1 = nullptr;
    for (TTableButton* b : editor.tableButtons())
        if (b->ID == 1)
            t1 = b;
    ASSERT_NE(t1, nullptr);
    ASSERT_EQ(t1->geometry(), QRect(50, 30, 120, 80));
    int clicks = 0;
    QObject::connect(t1, &QPushButton::clicked, [&clicks] { ++clicks; });
    // Points are in the widget's own coordinates. The move is built by hand with the left button
    // held, as Qt reports it during a drag.
    auto drag = [](QWidget* w, QPoint from, QPoint by) {
        QTest::mousePress(w, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by), QPointF(w->mapToGlobal(from + by)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        QTest::mouseRelease(w, Qt::LeftButton, {}, from + by);
    };
    // Pressed away from the corner, the table moves and keeps its size: 50 + 40 = 90, 30 + 25 =
    // 55.
    drag(t1, QPoint(20, 20), QPoint(40, 25));
    EXPECT_EQ(t1->geometry(), QRect(90, 55, 120, 80));
    // (117, 77) is 3 pixels inside the corner of a 120 by 80 button. The width grows to 150; the
    // height would be 80 - 500 and stops at MinimumSize.
    drag(t1, QPoint(117, 77), QPoint(30, -500));  // from the corner: sized, never below the least
    EXPECT_EQ(t1->geometry(), QRect(90, 55, 150, TUDesignSurface::MinimumSize));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(editor.DesignSurface->Modified);
    editor.SaveTables();
    EXPECT_EQ(SqlExecValue(QStringLiteral("select T_TOP || ',' || T_LEFT || ',' || T_WIDTH || ',' || T_HEIGHT from "
                                          "DIC_TABLES where ID = 1"),
                           {}, tr.get())
                  .toString(),
              QStringLiteral("55,90,150,10"));
    // Off the surface the table is a button again.
    editor.DesignSurface->SetActive(false);
    // The release at (45, 45) falls below a button only 10 high, so it is no click; the one
    // counted comes from mouseClick.
    drag(t1, QPoint(5, 5), QPoint(40, 40));
    EXPECT_EQ(t1->pos(), QPoint(90, 55));
    QTest::mouseClick(t1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    editor.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/tables_map_editor.png"));
    editor.btCancel->click();
    tr->rollback();
}

TEST_F(HallCatalogue, TheServiceChargeOfATableKeepsSixDecimals)
{
    auto tr = CreateMainWriteTransaction();
    dataset::Query q(conn);
    q.setTransaction(tr.get());
    dataset::UpdateSql update;
    // :OLD_ID takes the ID the row had when it was read, so the post finds the same row.
    update.setModifySql(QStringLiteral("update DIC_TABLES set SERVICE_PERCENT = :SERVICE_PERCENT where ID = :OLD_ID"));
    q.setUpdateObject(&update);
    q.setSql(QStringLiteral("select ID, SERVICE_PERCENT from DIC_TABLES where ID = 1"));
    q.open();
    TfDIC_TABLES_EDITOR editor;
    auto* ed = editor.findChild<TUDBCalcEdit*>(QStringLiteral("edSERVICE_PERCENT"));
    ASSERT_NE(ed, nullptr);
    ed->SetDataSource(&q);
    editor.show();
    ed->setFocus();
    q.edit();
    // With everything selected, the typed number replaces the old text instead of joining it.
    ed->selectAll();
    QTest::keyClicks(ed, QStringLiteral("12.345678"));
    // Hands the typed text to the query's field before the post, without relying on the edit
    // losing focus.
    ed->UpdateData();
    q.post();
    // Compared as a whole number to keep floating point out of it: a value cut to four decimals,
    // 12.3457, would give 12345700.
    EXPECT_EQ(SqlExecValue(QStringLiteral("select cast(SERVICE_PERCENT * 1000000 as bigint) from DIC_TABLES where ID = 1"),
                           {}, tr.get())
                  .toLongLong(),
              12345678);
    tr->rollback();
}
