/*
 * Tests TMainServices and some free helpers against a temporary database and real modal windows.
 * The services find the database, the dialogs and the optional windows through global hooks, which
 * the fixture sets before each test and clears afterwards. A modal call blocks, so its answer is
 * queued beforehand with choose(), record() or onNextModal(). Results are then checked against the
 * few goods, groups and barcodes inserted in SetUp.
 */
#include "common/dataset/query.h"
#include "common/sql/tests/sql_fixture.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/input_query.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/main_services.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/core/window_services.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// Holds the database, the connection and the dialogs that the global hooks point to while a test
// runs. The order of the members matters: conn is built from db, so db must be declared first and
// is destroyed after it.
class MainServices : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    TUDBDialogs dlg;
    TMainServices services{nullptr, [] { return QStringLiteral("UNREGISTERED-COMPUTER"); }};
    QStringList shown;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        setMainDialogs(&dlg);
        // Barcode 482000 belongs to goods 1, 2 and 3 and so is ambiguous; 111 belongs to goods 3
        // alone, which has no group, and 222 to goods 4 alone, which has one. The tests depend on
        // these three cases.
        tarvik::test::runDdl(
            conn, {QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME, WRITE_OFF_KIND) values (1, 'Напої', 1)"),
                   QStringLiteral("insert into DIC_UNIT (ID, NAME) values (1, 'шт')"),
                   QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (1, 1, 'Tea', 1)"),
                   QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (2, 1, 'Coffee', 1)"),
                   QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (3, null, 'Juice', 1)"),
                   QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (4, 1, 'Water', 1)"),
                   QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (1, 1, '482000')"),
                   QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (2, 2, '482000')"),
                   QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (3, 3, '482000')"),
                   QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (4, 3, '111')"),
                   QStringLiteral("insert into DIC_GOODS_BARCODES (ID, GOODS_ID, BARCODE) values (5, 4, '222')")});
    }
    void TearDown() override
    {
        // The hooks outlive the fixture, so they must not keep pointers to its members. The window
        // callbacks must go too: some capture locals of a test body by reference, and those have
        // already ended here.
        setMainDialogs(nullptr);
        setMainConnection(nullptr);
        setGoodsChoiceWindow(nullptr);
        setGoodsBatchesWindow(nullptr);
        setCodeEntryWindow(nullptr);
    }
    // Answers the goods choice: the listed names are recorded, then row `row` is taken
    // with OK, or the window is cancelled when row is negative.
    void choose(int row, QStringList* listed)
    {
        // Takes listed as a pointer, which must stay valid until the window closes. Names are
        // appended, so a caller that compares a second list has to clear it first.
        test::onNextModal([row, listed](QWidget* w) {
            auto* list = w->findChild<QListWidget*>(QStringLiteral("lbGoods"));
            ASSERT_NE(list, nullptr);
            for (int i = 0; i < list->count(); ++i)
                *listed << list->item(i)->text();
            if (row < 0) {
                w->findChild<QPushButton*>(QStringLiteral("btCancel"))->click();
            } else {
                // OK takes the current row, so the row is set before the click; it must be below
                // the number of listed goods.
                list->setCurrentRow(row);
                w->findChild<QPushButton*>(QStringLiteral("btOk"))->click();
            }
        });
    }
    void record()
    {
        // Serves one message only, so a test calls record() again before each message it expects.
        // The texts gather in shown in the order displayed.
        test::onNextModal([this](QWidget* w) {
            auto* form = qobject_cast<TMessageForm*>(w);
            ASSERT_NE(form, nullptr);
            shown << form->findChild<QLabel*>(QStringLiteral("Message"))->text();
            form->accept();
        });
    }
};

} // namespace

TEST_F(MainServices, ABarcodeOfSeveralGoodsOpensTheChoice)
{
    QStringList listed;
    choose(-1, &listed);
    // Cancelling gives -1, which keeps it apart from the 0 of an unknown barcode below.
    EXPECT_EQ(services.GetGoods(QStringLiteral("482000")), -1);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Coffee"), QStringLiteral("Juice"), QStringLiteral("Tea")}));
    listed.clear();
    // The list is ordered by name, not by ID: row 2 is Tea, whose ID is 1.
    choose(2, &listed);
    EXPECT_EQ(services.GetGoods(QStringLiteral("482000")), 1);
    // A barcode with a single match, or with none, opens no window, so no answer is queued for
    // these two calls.
    EXPECT_EQ(services.GetGoods(QStringLiteral("222")), 4);
    EXPECT_EQ(services.GetGoods(QStringLiteral("999")), 0);

    // A registered catalogue window takes the place of the plain list.
    QString asked;
    // The callback picks goods 2, and no list answer is queued, so the 2 returned below can only
    // come from here.
    setGoodsChoiceWindow([&asked](QWidget*, const QString& barcode) {
        asked = barcode;
        return std::optional<TChosenGoods>(TChosenGoods{2, 1, QStringLiteral("Напої")});
    });
    EXPECT_EQ(services.GetGoods(QStringLiteral("482000")), 2);
    EXPECT_EQ(asked, QStringLiteral("482000"));
}

TEST_F(MainServices, GoodsWithTheirGroups)
{
    QVariant goods, grp, grpName;
    services.GetGoodsEx(QStringLiteral("111"), goods, grp, grpName, false);
    EXPECT_EQ(goods.toLongLong(), 3);
    // Goods 3 has a null group, which is reported as an integer 0 with an empty name, not as an
    // invalid variant.
    EXPECT_EQ(grp.typeId(), QMetaType::Int);
    EXPECT_EQ(grp.toInt(), 0);
    EXPECT_EQ(grpName.toString(), QString());
    services.GetGoodsEx(QStringLiteral("222"), goods, grp, grpName, false);
    EXPECT_EQ(grp.toString(), QStringLiteral("1"));
    EXPECT_EQ(grpName.toString(), QStringLiteral("Напої"));
    // The variants still hold group 1 from the previous call. An unknown barcode must reset the
    // group to invalid, which tells "no goods" from "goods without a group".
    services.GetGoodsEx(QStringLiteral("999"), goods, grp, grpName, false);
    EXPECT_EQ(goods.toInt(), 0);
    EXPECT_FALSE(grp.isValid());
    QStringList listed;
    choose(-1, &listed);
    services.GetGoodsEx(QStringLiteral("482000"), goods, grp, grpName, true);
    EXPECT_EQ(goods.toInt(), -1);
    EXPECT_FALSE(grp.isValid());
    EXPECT_FALSE(grpName.isValid());
    // Row 0 is Coffee, goods 2 in group 1. The names pile up in listed here, but this test doesn't
    // compare them.
    choose(0, &listed);
    services.GetGoodsEx(QStringLiteral("482000"), goods, grp, grpName, false);
    EXPECT_EQ(goods.toLongLong(), 2);
    EXPECT_EQ(grpName.toString(), QStringLiteral("Напої"));
}

TEST_F(MainServices, ErrorLetsStoredProcedureMessagesThrough)
{
    record();
    // The text between the RAISE$ERROR line and the "At procedure" line is displayed in place of
    // the key, with its line break kept. The plain detail in the next call has no such marker, and
    // there the key is displayed.
    EXPECT_TRUE(services.Error(QStringLiteral("cantupdatedata"),
                               QStringLiteral("exception 1\r\nRAISE$ERROR\r\nДокумент закрито\r\nAt procedure 'P'")));
    record();
    EXPECT_FALSE(services.Inform(QStringLiteral("savedok"), QStringLiteral("plain detail")));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Документ закрито\r\n"), QStringLiteral("savedok")}));
}

TEST_F(MainServices, ScannersRightsAndOtherWindows)
{
    QStringList prefix, postfix;
    services.GetScanningHardware(0, prefix, postfix);
    EXPECT_TRUE(prefix.isEmpty());
    SqlExecValue(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, "
                                "COM_PORT_NUM, SCAN_PREFIX, SCAN_POSTFIX) values (1, 1, 1, 0, 5, 3, '#', '$')"));
    services.GetScanningHardware(1, prefix, postfix);
    EXPECT_EQ(prefix, QStringList{QStringLiteral("#")});
    EXPECT_EQ(postfix, QStringList{QStringLiteral("$")});

    EXPECT_TRUE(services.UserIsAdmin(1));
    EXPECT_FALSE(services.UserIsAdmin(2));
    // Names go in as values: a quote in one cannot change the statement.
    EXPECT_FALSE(GetGeneralPrivilege(QStringLiteral("X') or (1=1")));

    TGoodsBatchesRequest seen;
    setGoodsBatchesWindow([&seen](QWidget*, const TGoodsBatchesRequest& r) {
        // Copies the request so it can be checked after the window callback has returned; its tr
        // is still a borrowed pointer.
        seen = r;
        return 2;
    });
    auto tr = CreateMainReadTransaction();
    EXPECT_TRUE(services.GetGoodsBatches(QDateTime(), 1, 1, 7, 4, 100, 200, nullptr, tr.get()));
    // The caption joins the name and the unit of goods 1, and the write-off kind equals the one
    // stored for its group.
    EXPECT_EQ(seen.caption, QStringLiteral("Tea, шт"));
    EXPECT_EQ(seen.writeOffKind.toInt(), 1);
    // The window must get the caller's own transaction, not a new one.
    EXPECT_EQ(seen.tr, tr.get());
    setCodeEntryWindow([](QWidget*, bool hand) { return hand ? QStringLiteral("typed") : QStringLiteral("card"); });
    EXPECT_EQ(services.GetCode(true), QStringLiteral("typed"));
    EXPECT_EQ(services.GetCode(false), QStringLiteral("card"));
}

TEST_F(MainServices, ScaleErrorsAskAbortRetryOrIgnore)
{
    int result = 0;
    QString text;
    test::onNextModal([&text](QWidget* w) {
        text = w->findChild<QLabel*>(QStringLiteral("Message"))->text();
        w->findChild<QPushButton*>(QStringLiteral("Retry"))->click();
    });
    // result starts at 0, so mrRetry can only have been set by this call, from the button clicked.
    services.ScalesError(17, QStringLiteral("Tea"), result);
    EXPECT_EQ(result, mrRetry);
    EXPECT_EQ(text, QStringLiteral("cantwriteplu")); // no texts loaded: the key stands for itself
}

TEST_F(MainServices, CheckListsLoadFromASelect)
{
    QListWidget box;
    // The count of 3 below shows that loading removes items already in the box.
    box.addItem(QStringLiteral("stale"));
    // The columns give the item's ID, its text and its check state. With N = 4 the rows are 1, 2
    // and 3, with states 0, 1 and null; null counts as unchecked.
    LoadCheckListBox(QStringLiteral("select ID, NAME, iif(ID = 2, 1, iif(ID = 3, null, 0)) from DIC_GOODS "
                                    "where ID < :N order by ID"),
                     {4}, &box);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.item(0)->text(), QStringLiteral("Tea"));
    EXPECT_EQ(box.item(1)->data(Qt::UserRole).toLongLong(), 2);
    EXPECT_EQ(box.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(box.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(box.item(2)->checkState(), Qt::Unchecked);
}

TEST_F(MainServices, AGridQueryReopensWithoutItsSortMarkers)
{
    dataset::Query query(conn);
    auto tr = CreateMainReadTransaction();
    query.setTransaction(tr.get());
    query.setSql(QStringLiteral("select ID, NAME from DIC_GOODS order by ID"));
    query.open();
    TUDBGrid grid;
    grid.setDataSet(&query);
    grid.setSortMarker(QStringLiteral("NAME"), SortMarker::smDownEh, false);
    // Fetches everything before counting, here and after reopening, so that both counts cover the
    // whole result.
    query.fetchAll();
    const int before = query.recordCount();
    // Ends the transaction the query was reading in. ReopenGridQuery must get the query reading
    // again, and the row inserted next shows that the data is fresh.
    tr->commit();
    SqlExecValue(QStringLiteral("insert into DIC_GOODS (ID, NAME) values (50, 'Milk')"));
    ReopenGridQuery(&grid, &query);
    EXPECT_TRUE(grid.sortMarks().isEmpty());
    EXPECT_TRUE(query.isActive());
    query.fetchAll();
    EXPECT_EQ(query.recordCount(), before + 1);

    // Makes the session's workstation match WS_ID 1 of the device inserted next. The session is
    // global and TearDown doesn't touch it, so the test sets it back to 0 at the end.
    CurrentSession().setWSID(1);
    SqlExecValue(QStringLiteral("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, "
                                "COM_PORT_NUM, COM_PORT_SPEED) values (9, 1, 1, 0, 5, 2, 12)"));
    const TScannerList ports = CreateScanners(QVariant(), true, nullptr);
    ASSERT_EQ(ports.size(), 1u);
    // COM_PORT_SPEED holds a code, not a rate: the stored 12 must become 115200 baud.
    EXPECT_EQ(ports[0]->baudRate(), 115200);
    CurrentSession().setWSID(0);
}
