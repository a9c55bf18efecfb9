/*
 * Drives the scales exchange window against a temporary database, with a UDP socket on the local
 * host playing the scale. The fixture stores one scale whose port is that socket's, so an export
 * started from the window arrives as datagrams the test can count. Questions and the first PLU are
 * answered by callbacks set on the window, which lets the buttons be clicked without a dialog. The
 * last test goes through the static Run instead, with its own transfer routine and device service
 * handlers.
 */
#include "tarvik/controls/progress_steps.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/devices/scales/label_export.h"
#include "tarvik/devices/scales/scale_protocols.h"
#include "tarvik/catalogues/scales/scales_exim.h"
#include "tarvik/devices/serial/device_services.h"
#include "test/emulators/serial_device/port_map.h"
#include "test/support/modal.h"
#include "test/support/temp_database.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTimer>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QTableWidget>
#include <QUdpSocket>

#include <gtest/gtest.h>

using namespace tarvik;
using namespace tarvik::devices;
using namespace tarvik::devices::scales;
using namespace tarvik::test;

namespace {

class ScalesExim : public ::testing::Test {
protected:
    // Must stay above conn: members are initialised in declaration order and conn takes its
    // parameters from db. Destruction runs the other way round, so the connection goes first.
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    QUdpSocket scaleSocket;
    QStringList asked;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        CurrentSession().setWSID(900);
        CurrentSession().setUserID(1);
        // Port 0 lets the system pick a free port. The bind has to come before the DIC_SCALES
        // insert, which stores localPort() as the scale's port.
        ASSERT_TRUE(scaleSocket.bind(QHostAddress::LocalHost, 0));
        SqlExecValue(QStringLiteral("insert into SEC_WORKSTATIONS (ID, NAME) values (900, 'shop')"));
        SqlExecValue(QStringLiteral("insert into DIC_GOODS_GRP (ID, NAME) values (1, 'Deli')"));
        SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST_GRP (ID, NAME) values (1, 'Counter')"));
        // Goods i has article 500 + i and the price list row with the same ID, so grid row r shows
        // goods r + 1: row 5 is goods 6 with article 506.
        for (int i = 1; i <= 6; ++i) {
            SqlExecValue(QStringLiteral("insert into DIC_GOODS (ID, GRP_ID, NAME, ARTICLE) values (:I, 1, :N, :A)"),
                         {i, QStringLiteral("Goods %1").arg(i), QString::number(500 + i)});
            SqlExecValue(QStringLiteral("insert into DIC_PRICE_LIST (ID, GRP_ID, GOODS_ID) values (:I, 1, :G)"), {i, i});
        }
        SqlExecValue(QStringLiteral("insert into DIC_SCALES (ID, NAME, WS_ID, MODEL, IP, PORT) values "
                                    "(1, 'Counter scale', 900, 6, '127.0.0.1', :P)"),
                     {scaleSocket.localPort()});
        SqlExecValue(QStringLiteral("insert into DIC_SCALES_GRP (ID, SCALE_ID, PRICE_LIST_GRP_ID) values (1, 1, 1)"));
    }
    // Runs before the members are destroyed, so the global pointer does not outlive conn.
    void TearDown() override { setMainConnection(nullptr); }

    std::unique_ptr<TfScalesExim> window()
    {
        auto w = std::make_unique<TfScalesExim>();
        // Answers yes and keeps the question's key, so a test can tell which question came up, or
        // that none did.
        w->Confirm = [this](const QString& k) {
            asked << k;
            return true;
        };
        w->AskFirstPlu = [] { return std::optional<int>(100); };
        w->show();
        return w;
    }
    // Reads the column from the database and not from the grid; index 0 is the row with ID 1, and
    // a row without a number gives a null value.
    QList<QVariant> storedPlu()
    {
        QList<QVariant> out;
        for (int i = 1; i <= 6; ++i)
            out << db.firstRow(QStringLiteral("select PLU from DIC_PRICE_LIST where ID = :I"), {i}).value(0);
        return out;
    }
    // Column 1 of the grid shows the number even while it is not yet committed.
    static QString plu(TfScalesExim& w, int row) { return w.frScales->item(row, 1)->text(); }
};

} // namespace

TEST_F(ScalesExim, MarksFillTheRangeAndCancelThrowsItAway)
{
    auto w = window();
    ASSERT_EQ(w->cbScales->count(), 1);
    ASSERT_EQ(w->frScales->rowCount(), 6);
    EXPECT_EQ(w->cbGroupType->currentIndex(), 0);
    // The mark buttons work on the current row, so the cell is set before each click. Rows 2 to 4
    // are marked, both ends included, and counting from 100 gives them 100, 101 and 102.
    w->frScales->setCurrentCell(2, 1);
    w->btMarkStart->click();
    w->frScales->setCurrentCell(4, 1);
    w->btMarkStop->click();
    EXPECT_EQ(w->frScales->item(2, 3)->background().color(), QColor(0x00, 0x80, 0x00));
    EXPECT_EQ(w->frScales->item(4, 3)->background().color(), QColor(0xFF, 0x00, 0x00));
    if (qEnvironmentVariableIsSet("TARVIK_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("TARVIK_SHOT_DIR") + QStringLiteral("/scales_exim.png"));
    w->btFillPLU->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("fillplucurrent")});
    const QStringList got = {plu(*w, 0), plu(*w, 1), plu(*w, 2), plu(*w, 3), plu(*w, 4), plu(*w, 5)};
    EXPECT_EQ(got, (QStringList{QString(), QString(), QStringLiteral("100"), QStringLiteral("101"), QStringLiteral("102"),
                                QString()}));
    EXPECT_EQ(w->MarkStart(), -1);
    EXPECT_EQ(w->MarkStop(), -1);
    // The numbers were visible in the grid a moment ago; after the rollback all six stored values
    // must still be null.
    w->RollbackGrid();
    for (const QVariant& v : storedPlu())
        EXPECT_TRUE(v.isNull());
    // Gives a datagram time to arrive, since a check made at once could pass before it is
    // delivered.
    PauseMs(50);
    EXPECT_FALSE(scaleSocket.hasPendingDatagrams());
}

TEST_F(ScalesExim, OkKeepsTheNumbersAndExports)
{
    auto w = window();
    // Without marks or a selection "Fill PLU" does nothing; "Fill PLU by article" asks for all.
    w->btFillPLU->click();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(plu(*w, 0), QString());
    // Articles run from 501 to 506, so the last row shows 506, and after the commit the first
    // stored number is 501.
    w->btFillPluByArticle->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("fillpluall")});
    EXPECT_EQ(plu(*w, 5), QStringLiteral("506"));
    w->CommitGrid();
    EXPECT_EQ(storedPlu().value(0).toInt(), 501);
    w->ExportIntoScales();
    int datagrams = 0;
    // Six goods should give six datagrams. The second condition catches those that are already
    // queued when the wait returns false, and 500 ms of silence ends the loop, so a lost datagram
    // fails the count instead of hanging the test.
    while (scaleSocket.waitForReadyRead(500) || scaleSocket.hasPendingDatagrams()) {
        while (scaleSocket.hasPendingDatagrams()) {
            EXPECT_EQ(scaleSocket.receiveDatagram().data().size(), 86);
            ++datagrams;
        }
        if (datagrams == 6)
            break;
    }
    EXPECT_EQ(datagrams, 6);
}

TEST_F(ScalesExim, FreeOverARangeWithoutNumbersOnlyClearsTheMarks)
{
    auto w = window();
    w->frScales->setCurrentCell(1, 1);
    w->btMarkStart->click();
    // With a start mark and no stop mark the question is "freeplulast". No row has a number yet,
    // so the cell stays empty and the mark is all that goes.
    w->btFreePLU->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("freeplulast")});
    EXPECT_EQ(w->MarkStart(), -1);
    EXPECT_EQ(plu(*w, 1), QString());
}

TEST_F(ScalesExim, TheMenuRunShowsProgressAndAFailedItemIsWrittenAgainOnRetry)
{
    // A TIGER scale on this workstation, reached through the maker's transfer routine:
    // the third goods item fails once; the main window's handler answers Retry.
    SqlExecValue(QStringLiteral("update DIC_SCALES set MODEL = 7, CLEAR_GOODS_BEFORE = 0 where ID = 1"));
    // Numbers become 11 to 16, so the third goods item is known as 13 in the checks below.
    SqlExecValue(QStringLiteral("update DIC_PRICE_LIST set PLU = ID + 10"));
    PortMap folder; // the transfer's files go into the working folder
    QStringList lines;
    int calls = 0;
    // Reads send.txt while the transfer is running and keeps the text before the first comma,
    // which is the PLU. The third call returns 17, which must lead to the error handler; the
    // others return 800, which must not.
    setTigerTransfer([&](const QByteArray&) {
        QFile f(QDir::current().filePath(QStringLiteral("send.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        lines << QString::fromLatin1(f.readAll()).trimmed().section(QLatin1Char(','), 0, 0);
        return ++calls == 3 ? 17 : 800;
    });
    QList<int> gaugeAtEachStep;
    QStringList failed;
    DeviceServices s;
    // Moves the gauge one step and reads it straight away. Seven transfers give six values, so the
    // failed attempt does not count as a step.
    s.scalesProgress = [&gaugeAtEachStep](int) {
        StepProgress(0, 1);
        gaugeAtEachStep << ProgressSteps()->gauge(0)->value();
    };
    s.scalesError = [&failed](int plu, const QString& name) {
        failed << QStringLiteral("%1 %2").arg(plu).arg(name);
        return 4; // Retry
    };
    setDeviceServices(s);
    int maximum = -1;
    // Has to be registered before Run, which opens the window modally.
    test::onNextModal([&maximum](QWidget* w) {
        auto* exim = qobject_cast<TfScalesExim*>(w);
        ASSERT_NE(exim, nullptr);
        exim->accept();
        // The export runs after the window closed with OK; the progress window shows then.
        QTimer::singleShot(0, [&maximum] {
            // If there is no progress window, maximum stays -1 and the check after Run fails
            // without a null pointer being used.
            if (ProgressSteps())
                maximum = ProgressSteps()->gauge(0)->maximum();
        });
    });
    TfScalesExim::Run(nullptr);
    // Both hooks hold references to locals of this test, so they are removed before those locals
    // go out of scope.
    setDeviceServices({});
    setTigerTransfer({});
    EXPECT_EQ(maximum, 6);
    EXPECT_EQ(gaugeAtEachStep, (QList<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(failed, QStringList{QStringLiteral("13 Goods 3")});
    // 13 stands twice in a row: the failed item is sent again before 14 gets its turn.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("13"),
                                  QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16")}));
    EXPECT_EQ(ProgressSteps(), nullptr); // closed after the export
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("send.txt"))));
}
