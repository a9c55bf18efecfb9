// The visit desk on the demo club's reception: entry and exit with locker keys, the
// wristband reader on a pseudo-terminal, and the client records the desk writes.
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/client_card.h"
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_functions.h"
#include "tarvik/fitness/fitness_hot_keys.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/tests/window_language.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "test/emulators/fp81/fp81_emulator.h"
#include "test/support/modal.h"
#include "test/support/scanner_pty.h"
#include "test/support/temp_database.h"
#include <QCheckBox>
#include <QDateEdit>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// These ids name rows the tests use without inserting them, so the temporary database must already
// hold them. The workstation and the member share the number 9400, and so do the pack, shift,
// subdivision and schedule line that SQL texts below write as a literal. Changing a constant here
// therefore leaves those literals behind. Clients the tests add themselves take ids from 9480
// upwards.
constexpr qlonglong kWs = 9400, kReceptionist = 4, kEmployee = 3, kMember = 9400;

// Wraps the number as a 64-bit variant, so that ids in braced parameter lists keep one type
// whatever integer they come from.
QVariant id(qlonglong v)
{
    return QVariant::fromValue(v);
}

// Runs the event loop until the condition holds or 30 seconds pass. The condition is asked at
// least twice, in the loop and once more for the result, so it must have no side effects. A
// condition that comes true in the last round still counts.
bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Gives each test a fresh database, an open connection, dialogs, workstation options and an empty
// working directory, and publishes them through the program's global accessors, where the desk
// looks for them. A test prepares its rows and ini file first, then calls open(), then queues
// answers in a ModalScript before triggering the action that shows the windows. Results are read
// back by SQL. Members are destroyed in reverse order, so the connection must stay declared after
// the database it gets its parameters from.
class FitnessDesk : public ::testing::Test {
protected:
    TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    std::unique_ptr<TOptionManager> options;
    TUDBDialogs dlg;
    QTemporaryDir work;
    QString oldDir;

    void SetUp() override
    {
        conn.open();
        setMainConnection(&conn);
        // The old directory is kept for TearDown. Tests write a "tarvik.ini" by relative name, and
        // it has to land in this temporary directory.
        oldDir = QDir::currentPath();
        QDir::setCurrent(work.path());
        // This ini lies beside the database and is handed to FireData by full path. It is not the
        // "tarvik.ini" that some tests write into the working directory for their COM ports.
        const QString ini = QDir(db.dir()).filePath(QStringLiteral("tarvik.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[connection]\ndb=" + db.path().toUtf8() + "\nlogin=SYSDBA\n");
        f.close();
        dlg.setDataSource(&conn);
        setMainDialogs(&dlg);
        // The message texts expected below, such as the late exit warning, are the English ones
        // that go with this language number.
        dlg.LngID = 2;
        CurrentSession().setWSID(kWs);
        // User and employee ids differ on purpose (4 and 3), so a test can tell which of the two
        // the desk wrote into a record.
        CurrentSession().setUserID(kReceptionist);
        CurrentSession().setIsAdmin(false);
        CurrentSession().setEmployeeID(id(kEmployee));
        FireData().Init(ini);
        GridFrameSources& src = MainGridFrameSources();
        src.DB = &conn;
        // Comes last because the option manager is built on the connection opened above.
        reloadOptions();
    }
    // Takes things down in the reverse sense of SetUp: the desk goes first, while the connection,
    // options and dialogs it works with still exist, and then the global pointers are cleared
    // before the members they point to are destroyed.
    void TearDown() override
    {
        desk.reset();
        GridFrameSources& src = MainGridFrameSources();
        src.wsOptions = nullptr;
        src.DB = nullptr;
        setMainDialogs(nullptr);
        CurrentSession().setEmployeeID(QVariant());
        CurrentSession().setUserID(0);
        setMainConnection(nullptr);
        // Leaves the temporary directory before `work` is destroyed with the fixture and removes
        // it, so the process does not stay in a deleted directory.
        QDir::setCurrent(oldDir);
    }
    // Replaces the option manager and points the grid sources at the new one; the two must change
    // together, as the assignment destroys the old manager. A test that inserts option rows after
    // SetUp calls this to have them read.
    void reloadOptions()
    {
        options = std::make_unique<TOptionManager>(conn, kWs, kReceptionist);
        MainGridFrameSources().wsOptions = options.get();
    }
    void exec(const char* sql, const TParams& params = {}) { SqlExecValue(QString::fromUtf8(sql), params); }
    QVariant value(const char* sql, const TParams& params = {}) { return SqlExecValue(QString::fromUtf8(sql), params); }
    // Shows a new desk and destroys the one before it, so a reference from an earlier open() is
    // dead after the next call. The new object is constructed before the old one goes, but
    // ensureCreated() runs after that. Rows and ini lines the desk reads while it is being created
    // must be written before this call.
    TfFT_VISIT& open()
    {
        desk = std::make_unique<TfFT_VISIT>(nullptr);
        desk->ensureCreated();
        desk->show();
        return *desk;
    }
    // Counts open and finished visits alike, since the query does not look at the exit time.
    qlonglong entries(qlonglong client)
    {
        return value("select count(*) from JOR_FT_CLIENT_ENTER where CLIENT_ID = :C", {id(client)}).toLongLong();
    }
    // A message box answered Yes (Return) or No (Escape), its text kept.
    static void answer(ModalScript& s, bool yes, QString* text = nullptr)
    {
        // The step runs later, when the script meets the window, so `yes` and the pointer are
        // captured by value. The string behind `text` must still exist then.
        s.then([yes, text](QWidget* w) {
            auto* l = w->findChild<QLabel*>(QStringLiteral("Message"));
            if (text && l)
                *text = l->text();
            // The key closes the box, so the text has to be copied before it.
            QTest::keyClick(w, yes ? Qt::Key_Return : Qt::Key_Escape);
        });
    }
    // The locker key window answered with a key, or cancelled.
    static void lockerKey(ModalScript& s, const QString& key, bool ok)
    {
        // Captured by value for the same reason: the window appears after this helper has
        // returned. The name check catches a different window turning up in its place.
        s.then([key, ok](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fAscLockKey"));
            auto* ed = w->findChild<QLineEdit*>(QStringLiteral("edText"));
            ASSERT_NE(ed, nullptr);
            ed->setText(key);
            auto* d = qobject_cast<QDialog*>(w);
            // The key is typed in both cases, so a cancelled window shows that a key already
            // entered is dropped too.
            ok ? d->accept() : d->reject();
        });
    }

    // Declared last, so it is destroyed before the other members even where TearDown has not reset
    // it.
    std::unique_ptr<TfFT_VISIT> desk;
};

// Clicks the same button three times with different answers: No, then Yes with a cancelled key
// window, then Yes with an accepted one. The entry count after each click shows that both answers
// are needed for a record.
TEST_F(FitnessDesk, AClientWithoutAPackIsLetInOnlyAfterYesAndTheKeyWindowDecides)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9480, 'Гість', 'Гість')");
    TfFT_VISIT& d = open();
    d.setClient_ID(9480);
    ASSERT_EQ(d.enterExitAction(), d.acEnter);
    EXPECT_TRUE(d.btEnterExit->isVisibleTo(&d));
    {
        ModalScript s;
        QString question;
        // One step is queued here: after No the key window must not appear.
        answer(s, false, &question);
        d.btEnterExit->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(question, dlg.GetMessage(QStringLiteral("clienthavenoftpack")));
    }
    EXPECT_EQ(entries(9480), 0) << "No lets nobody in";
    {
        ModalScript s;
        answer(s, true);
        lockerKey(s, QStringLiteral("17"), false);
        d.btEnterExit->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(entries(9480), 0) << "Cancel in the key window makes no entry";
    EXPECT_EQ(d.enterExitAction(), d.acEnter);
    {
        ModalScript s;
        answer(s, true);
        // An accepted window with an empty key still lets the client in; the record then holds
        // NULL as its key, not an empty text.
        lockerKey(s, QString(), true);
        d.btEnterExit->click();
        EXPECT_TRUE(s.done());
    }
    ASSERT_EQ(entries(9480), 1);
    EXPECT_TRUE(value("select LOCK_KEY from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9480").isNull());
    // The record carries the session's employee (3), not its user (4).
    EXPECT_EQ(value("select EMPLOYEE_IN_ID from JOR_FT_CLIENT_ENTER where CLIENT_ID = 9480").toLongLong(), kEmployee);
    EXPECT_EQ(d.enterExitAction(), d.acExit);
}

// The late interval comes in seconds and is cut down to whole minutes: 150 / 60 gives 2, with a
// warning and LATE = 2, while 59 / 60 gives 0, with no warning and LATE = 0.
TEST_F(FitnessDesk, ALateExitWarnsWithWholeMinutesPassesThemOnAndShowsTheLockerKey)
{
    struct Case {
        int interval;
        int late;
    };
    for (const Case c : {Case{150, 2}, Case{59, 0}}) {
        SCOPED_TRACE(c.interval);
        // The second round must start without the entry the first one left, as the queries below
        // expect one row for the member.
        exec("delete from JOR_FT_CLIENT_ENTER");
        // Replaces the procedure with one that reports every exit as late by a fixed interval, so
        // the result does not depend on the clock. RESULT is 1 in both cases, which makes the
        // minutes alone decide about the warning. The number is put into the text because it
        // becomes part of the procedure's body.
        SqlExecValue(
            QStringLiteral("create or alter procedure Z$FT_IS_LATE_EXIT (CLIENT_ID bigint) returns (RESULT "
                           "smallint, LATE_INTERVAL integer) as begin RESULT = 1; LATE_INTERVAL = %1; suspend; "
                           "end")
                .arg(c.interval));
        TfFT_VISIT& d = open();
        d.setClient_ID(kMember);
        {
            ModalScript s;
            // No answer to a question is queued. Had the desk asked one, this step would have met
            // the message box and failed on the window's name.
            lockerKey(s, QStringLiteral("A-12"), true);
            d.acEnterExit->trigger();
            EXPECT_TRUE(s.done());
        }
        ASSERT_EQ(d.enterExitAction(), d.acExit) << "the member's pack lets her in without a question";
        EXPECT_EQ(value("select LOCK_KEY from JOR_FT_CLIENT_ENTER where CLIENT_ID = :C", {id(kMember)}).toString(),
                  QStringLiteral("A-12"));
        QStringList texts;
        {
            ModalScript s;
            // The warning comes before the locker key message, so its step is queued first, and
            // only when there are whole minutes to report.
            if (c.late > 0)
                s.okMessage();
            s.okMessage();
            d.btEnterExit->click();
            EXPECT_TRUE(s.done());
            texts = s.messages;
        }
        if (c.late > 0) {
            ASSERT_EQ(texts.size(), 2);
            EXPECT_EQ(texts.first(), QStringLiteral("The client stayed 2 min too long"));
        }
        // Taken from the end of the list, because the key message is the second of two texts in
        // the late case and the sole one otherwise.
        EXPECT_EQ(texts.last(), QStringLiteral("Take back the locker key no. A-12"));
        const QVariantList row = [&] {
            TParams r;
            SqlSelectRow(QStringLiteral("select LATE, DATE_TIME_OUT from JOR_FT_CLIENT_ENTER where CLIENT_ID = :C"),
                         {id(kMember)}, r);
            return r;
        }();
        // The same minutes the warning named are stored with the exit; under a minute 0 is stored.
        EXPECT_EQ(row.value(0).toInt(), c.late);
        EXPECT_FALSE(row.value(1).isNull());
        EXPECT_EQ(d.enterExitAction(), d.acEnter);
    }
}

// A pseudo-terminal stands for the wristband reader. The test sends one code whole, in two pieces
// and in three, and then a second code right after stray bytes.
TEST_F(FitnessDesk, AWristbandCodeInAnyChunksFindsItsClientAndNoiseBetweenCodesIsDropped)
{
    Pty pty;
    ASSERT_FALSE(pty.slave.isEmpty());
    {
        // Maps COM7 to the terminal's slave end. The file must be there before open(), which sets
        // up the readers. Number 7 has to match COM_PORT_NUM in the row below, and WS_ID there has
        // to match kWs.
        QFile f(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(("[ComPorts]\nCOM7=" + pty.slave + "\n").toUtf8());
    }
    exec("insert into CFG_HARDWARE (ID, WS_ID, INTERFACE, HARDWARE_TYPE, SCAN_TYPE_ID, COM_PORT_NUM, COM_PORT_SPEED, "
         "SCAN_CODE_LENGTH, SCAN_PREFIX) values (9490, 9400, 1, 0, 1, 7, 8, 12, ';')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME, UID_TEMP) values (9481, 'Другий', 'Другий', '87654321')");
    // Each code is 12 bytes long, as SCAN_CODE_LENGTH says: ';', eight digits, '?', CR and LF. The
    // splits cut inside the digits and before the line end.
    const QList<QList<QByteArray>> splits{{";12345678?\r\n"}, {";1234", "5678?\r\n"}, {";1", "2345678?", "\r\n"}};
    for (const QList<QByteArray>& chunks : splits) {
        SCOPED_TRACE(chunks.size());
        TfFT_VISIT& d = open();
        // One hardware row for this workstation gives one reader.
        ASSERT_EQ(d.BComList.size(), 1u);
        for (const QByteArray& c : chunks) {
            pty.write(c);
            // The pause runs the event loop, so the desk can read this chunk before the next is
            // written; without it the pieces could arrive as one.
            QTest::qWait(30);
        }
        // The member's UID_TEMP is 12345678 in the database, which is why this code needs no row
        // of its own.
        EXPECT_TRUE(waitFor([&] { return d.Client_ID() == kMember; }));
        EXPECT_EQ(d.edSURNAME->text(), QStringLiteral("Коваленко"));
        // Bytes of no code, then the next wristband at once.
        pty.write("xx?");
        pty.write(";87654321?\r\n");
        // The client changes from the member to 9481 only if the stray "xx?" did not become part
        // of the second code.
        EXPECT_TRUE(waitFor([&] { return d.Client_ID() == 9481; }));
    }
}

// Calls the saving function directly, without a window, for three kinds of id: -1, a positive id
// that is not in the table, and an existing one.
TEST_F(FitnessDesk, SavingAClientNamesTheNamelessFindsANewIdAndStoresNoSexForMinusOne)
{
    // Every statement of the test goes through this transaction, including the reads, because its
    // uncommitted rows are not visible to another one.
    fbsql::Transaction tr(conn, fbsql::TransactionSet::Write);
    const qlonglong def = 9482;
    SqlExecValue(QStringLiteral("insert into DIC_CLIENT (ID, CODE_NAME) values (:ID, 'Анонім')"), {id(def)}, &tr);
    // The default client's CODE_NAME is what a client saved without a surname is named after,
    // hence the "Анонім_" prefix expected below.
    SqlExecValue(QStringLiteral("update CFG_GLOBAL_OPTIONS set DEF_CLIENT = :ID where ID = 1"), {id(def)}, &tr);
    TFitnessClientTexts t;
    t.sex = QStringLiteral("-1");
    const std::int64_t nameless = SaveFitnessClient(tr, nullptr, -1, t);
    EXPECT_TRUE(SqlExecValue(QStringLiteral("select SURNAME from DIC_CLIENT where ID = :ID"), {id(nameless)}, &tr)
                    .toString()
                    .startsWith(QStringLiteral("Анонім_")));
    EXPECT_TRUE(
        SqlExecValue(QStringLiteral("select SEX from DIC_CLIENT where ID = :ID"), {id(nameless)}, &tr).isNull());
    // Clears the "-1" of the first save, so the second starts from empty texts.
    t = {};
    t.surname = QStringLiteral("Новак");
    // Day, month, year. 2000 was a leap year, so this date is real and must come back as it was
    // typed.
    t.birthday = QStringLiteral("29.02.2000");
    t.sex = QStringLiteral("1");
    t.uidTemp = QString();
    const std::int64_t created = SaveFitnessClient(tr, nullptr, 777777, t);
    EXPECT_NE(created, 777777) << "a positive id nobody has gives a new one";
    TParams row;
    SqlSelectRow(QStringLiteral("select SURNAME, BIRTHDAY, SEX, UID_TEMP from DIC_CLIENT where ID = :ID"),
                 {id(created)}, row, &tr);
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Новак"));
    EXPECT_EQ(row.value(1).toDate(), QDate(2000, 2, 29));
    EXPECT_EQ(row.value(2).toInt(), 1);
    // An empty wristband code is stored as NULL, not as an empty text.
    EXPECT_TRUE(row.value(3).isNull());
    t.name = QStringLiteral("Іра");
    EXPECT_EQ(SaveFitnessClient(tr, nullptr, created, t), created) << "an existing client keeps his id";
    // A day that does not exist makes the save throw instead of being stored as no birthday or as
    // a shifted date.
    t.birthday = QStringLiteral("31.02.2000");
    EXPECT_ANY_THROW(SaveFitnessClient(tr, nullptr, created, t));
}

// Follows one visit through its records: cheque, cheque line, visit found by that line's id, and
// the schedule line that points back to the visit.
TEST_F(FitnessDesk, MarkingAVisitMakesTheChequeTheLineTheVisitAndItsLinkAndUsesAPrepaidComponent)
{
    // The group training is made of single trainings; the member holds two of them.
    exec("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (7944, 9400, 'Разове тренування', 5600)");
    // Header, dated version and detail row together say that goods 7942 consists of 7944. The
    // detail hangs on the dated version, not on the header.
    exec("insert into DIC_COST_CARDS (ID, GOODS_ID, NAME) values (9400, 7942, 'Групове')");
    exec("insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM) values (9400, 9400, '2025-01-01')");
    exec("insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID) values (9400, 9400, 7944)");
    // The member holds two units of the component, not of the group training itself, and they are
    // still valid for five days.
    exec("insert into JOR_CLIENT_AVALIB_SERV (ID, CLIENT_ID, GOODS_ID, CNT, DATE_EXPIRE) values (9401, 9400, 7944, 2, "
         "current_date + 5)");
    TfFT_VISIT& d = open();
    d.setClient_ID(kMember);
    ASSERT_EQ(d.frTrain->RecordCount(), 1) << "today's training of the member's pack";
    ASSERT_TRUE(d.acMarkVisit->isEnabled());
    // With no cheque in the list beforehand, the newest one found afterwards is the one the visit
    // made.
    ASSERT_EQ(d.frJOR_CHECKS->RecordCount(), 0);
    d.acMarkVisit->trigger();
    const qlonglong cheque =
        value("select first 1 ID from JOR_CHECKS where CLIENT_ID = :C order by ID desc", {id(kMember)}).toLongLong();
    ASSERT_GT(cheque, 0) << "a cheque is made for the visit";
    TParams line;
    ASSERT_EQ(SqlSelectRow(QStringLiteral("select ID, GOODS_ID, CNT, PRICE, IS_FROM_RESERV, ADD_EMP_ID, SUBDIVISION_ID "
                                          "from JOR_CHECKS_DT where HD_ID = :H"),
                           {id(cheque)}, line),
              1);
    EXPECT_EQ(line.value(1).toLongLong(), 7944) << "the line is made for the prepaid component";
    // One unit goes out at price 0 with the reserve mark set, because it was paid for earlier.
    EXPECT_DOUBLE_EQ(line.value(2).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(line.value(3).toDouble(), 0.0);
    EXPECT_EQ(line.value(4).toInt(), 1);
    EXPECT_EQ(line.value(5).toLongLong(), kEmployee);
    EXPECT_EQ(line.value(6).toLongLong(), 9400);
    TParams visit;
    ASSERT_EQ(
        SqlSelectRow(QStringLiteral("select ID, CLIENT_PACK_ID, DATE_TIME_IN from JOR_FT_VISIT where CHECK_DT_ID = "
                                    ":L"),
                     {line.value(0)}, visit),
        1);
    EXPECT_EQ(visit.value(1).toLongLong(), 9400);
    EXPECT_FALSE(visit.value(2).isNull());
    // This link is what connects today's training with the visit; the visit row itself is reached
    // through the cheque line.
    EXPECT_EQ(value("select VISIT_ID from JOR_FT_SCHEDULER_DT where ID = 9400").toLongLong(),
              visit.value(0).toLongLong());
    EXPECT_EQ(value("select VISIT_CNT from JOR_FT_CLIENT_PACK where ID = 9400").toInt(), 1);
    EXPECT_FALSE(d.acMarkVisit->isEnabled()) << "a visited training is not marked twice";
    EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1)
        << "a prepaid visit is paid at once";
}

// Sells the same towel twice, first without and then with a fiscal device assigned to the
// organisation at this workstation. The cheque closes both times, but a receipt is printed in the
// second round alone.
TEST_F(FitnessDesk, AutoPayTicksTheFiscalBoxExactlyWhenOurOrganisationHasADeviceHereAndClosesTheCheque)
{
    Fp81Emulator fp;
    fp.setCashInDrawer(100000);
    {
        QFile f(QStringLiteral("tarvik.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The emulator takes the place of the device on COM7; COM_NUM in the CFG_FISCALS row below
        // must name the same port.
        f.write("[ComPorts]\nCOM7=" + QByteArray::fromStdString(fp.devicePath()) + "\n");
    }
    // The price list group sold from must belong to the same organisation (501) as OUR_ORG, and
    // the merchant row below ties that organisation to device 61.
    exec("update CFG_GLOBAL_OPTIONS set OUR_ORG = 501 where ID = 1");
    exec("update DIC_PRICE_LIST_GRP set CENTER_RESPONSIBLE_ID = 501, FISCAL_GROUP = 1 where ID = 9400");
    exec("insert into CFG_FISCALS (ID, NAME, FISCAL_TYPE_ID, COM_NUM, USE_TCP) values (61, 'FP', 8, 7, 0)");
    for (const char* option : {"F_USE_DEFAULT", "FP_DONT_PRINT_FISCAL_POSITION"})
        exec("insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (9400, :N, '1')",
             {QString::fromLatin1(option)});
    for (const bool merchant : {false, true}) {
        SCOPED_TRACE(merchant);
        // Leaves the workstation without a device before each round, so the round's own flag
        // decides whether there is one.
        exec("delete from CFG_WS_CENTER_RESP_MERCHANTS where WS_ID = 9400");
        if (merchant)
            exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, FP_DEVICE_ID) values "
                 "(next value for GEN_CFG_WS_CR_RESP_MERCH, 9400, 501, 61)");
        // The options were inserted after SetUp had read them, so they are read again before the
        // desk opens.
        reloadOptions();
        // Receipts are compared with the count before the sale, so the check holds in either
        // round.
        const std::size_t receipts = fp.closedReceipts().size();
        TfFT_VISIT& d = open();
        d.setClient_ID(kMember);
        d.pcMain->setCurrentWidget(d.tsSales);
        // The towel of the price list, as the training schedule sells it through the desk.
        d.AddGoodInCheckForChess(7943);
        // The first round's cheque belongs to the same client and is still listed, so the second
        // round shows two.
        ASSERT_EQ(d.frJOR_CHECKS->RecordCount(), merchant ? 2 : 1);
        // Remembered before paying, because the checks after the click need this cheque whatever
        // row the list then stands on.
        const qlonglong cheque = d.frJOR_CHECKS->ID();
        d.btAutoPay->click();
        EXPECT_EQ(value("select IS_PRELIMINARY from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1)
            << "a line sold for a training opens a preliminary cheque";
        EXPECT_EQ(FrontPayment().chbISFiscal->isChecked(), merchant);
        EXPECT_EQ(value("select DOC_STATE from JOR_CHECKS where ID = :ID", {id(cheque)}).toInt(), 1);
        EXPECT_DOUBLE_EQ(value("select sum(SUM_) from JOR_CHECKS_DT where HD_ID = :ID", {id(cheque)}).toDouble(), 20.0);
        // One more receipt with a device and none without. Its total is in kopecks: 20.00 on the
        // cheque lines gives 2000.
        ASSERT_EQ(fp.closedReceipts().size(), receipts + (merchant ? 1 : 0));
        if (merchant) {
            EXPECT_EQ(fp.closedReceipts().back().totalKopecks, 2000);
            EXPECT_TRUE(d.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fitness_visit_sales.png")));
        }
    }
}

// The list's own Add action makes the cheque first and then opens the order window on it, so the
// cheque must exist although that window is cancelled.
TEST_F(FitnessDesk, TheChequeListsAddMakesAnOpenChequeOfTheClientAndOpensTheOrderWindowForIt)
{
    TfFT_VISIT& d = open();
    d.setClient_ID(kMember);
    d.pcMain->setCurrentWidget(d.tsSales);
    ASSERT_TRUE(d.frJOR_CHECKS->acAdd->isEnabled());
    QString shownCheque;
    ModalScript s;
    // Keeps the class name for the check below, as the window is gone by then. Rejecting it lets
    // the action end.
    s.then([&](QWidget* w) {
        shownCheque = w->metaObject()->className();
        qobject_cast<QDialog*>(w)->reject();
    });
    d.frJOR_CHECKS->acAdd->trigger();
    // The order window may open from the event loop after trigger() has returned, so the script is
    // waited for rather than checked at once.
    EXPECT_TRUE(waitFor([&] { return s.done(); }));
    EXPECT_EQ(shownCheque, QStringLiteral("tarvik::TfFRONT"));
    // The cheque must be still open (DOC_STATE 0) and carry the shift and subdivision, not just
    // the client.
    EXPECT_EQ(value("select count(*) from JOR_CHECKS where CLIENT_ID = :C and DOC_STATE = 0 and SHIFTS_ID = 9400 and "
                    "SUBDIVISION_ID = 9400",
                    {id(kMember)})
                  .toInt(),
              1);
    EXPECT_EQ(d.frJOR_CHECKS->RecordCount(), 1);
}

TEST_F(FitnessDesk, AnIssuedServiceGoesOutOneWholeUnitOrItsFractionAndIsPaidAtOnce)
{
    // A fraction can be handed out because the goods are marked as divisible.
    exec("update DIC_GOODS set IS_DIVISIBLE = 1 where ID = 7943");
    struct Case {
        const char* held;
        double line;
    };
    // At most one unit goes out at a time: from 3 held the line gets 1, and from 0.5 it gets the
    // whole remainder of 0.5.
    for (const Case c : {Case{"3", 1.0}, Case{"0.5", 0.5}}) {
        SCOPED_TRACE(c.held);
        exec("update JOR_CLIENT_AVALIB_SERV set CNT = :N where ID = 9400", {QString::fromLatin1(c.held)});
        TfFT_VISIT& d = open();
        d.setClient_ID(kMember);
        ASSERT_EQ(d.frClientAvalibServ->RecordCount(), 1);
        d.acAddGoods->trigger();
        TParams line;
        // The first round's line is there too in the second round, so the newest comes first and
        // the row count is checked as more than 0 rather than as 1.
        ASSERT_GT(
            SqlSelectRow(QStringLiteral("select D.CNT, D.GOODS_ID, C.DOC_STATE from JOR_CHECKS_DT D join "
                                        "JOR_CHECKS C on C.ID = D.HD_ID where C.CLIENT_ID = :C order by D.ID desc"),
                         {id(kMember)}, line),
            0);
        EXPECT_DOUBLE_EQ(line.value(0).toDouble(), c.line);
        EXPECT_EQ(line.value(1).toLongLong(), 7943);
        EXPECT_EQ(line.value(2).toInt(), 1) << "the issued service is paid at once";
    }
}

// Stops a pack and starts it again on the same day, so none of the seven days is used and the end
// date must return to where it was.
TEST_F(FitnessDesk, AFixedStopOfSevenDaysStopsThePackAndAStartInItEndsItAndGivesTheDaysBack)
{
    // The days are bits with Monday lowest: 65 = 1 + 64 sets bits 0 and 6, which tick the first
    // and the last item of the list.
    exec("update DIC_FT_PACK set DAYS_OF_WEEK = 65 where ID = 9400");
    // Equal limits leave no choice of length, so the window must show 7 in a field that cannot be
    // edited.
    exec("update DIC_FT_PACK_DT set MIN_STOP = 7, MAX_STOP = 7 where ID = 9400");
    // Read before the stop, as the pack's end date is moved by it.
    const QDate end = value("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = 9400").toDate();
    TfFT_VISIT& d = open();
    d.setClient_ID(kMember);
    QList<bool> days;
    for (int i = 0; i < 7; ++i)
        days << (d.clbDays->item(i)->checkState() == Qt::Checked);
    EXPECT_EQ(days, (QList<bool>{true, false, false, false, false, false, true})) << "Monday and Sunday";
    // The button's Tag says what the next click does: 0 stops the pack, 1 starts it.
    ASSERT_EQ(d.btStopStart_NTR->property("Tag").toInt(), 0) << "an active pack offers the stop";
    int shownDays = 0;
    bool fixed = false;
    {
        ModalScript s;
        answer(s, true); // "ftwrstatepacksave"
        s.then([&](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fAskStop"));
            auto* spin = w->findChild<QSpinBox*>(QStringLiteral("seDays"));
            ASSERT_NE(spin, nullptr);
            shownDays = spin->value();
            fixed = spin->isReadOnly();
            qobject_cast<QDialog*>(w)->accept();
        });
        d.btStopStart_NTR->click();
        EXPECT_TRUE(s.done());
    }
    EXPECT_EQ(shownDays, 7);
    EXPECT_TRUE(fixed);
    EXPECT_EQ(value("select IS_ACTIVE from JOR_FT_CLIENT_PACK where ID = 9400").toInt(), 0);
    // The end moves forward by the full length of the stop at once, not day by day.
    EXPECT_EQ(value("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = 9400").toDate(), end.addDays(7));
    EXPECT_EQ(value("select datediff(day, STOP_FROM, STOP_TO) from JOR_FT_CLIENT_PACK_STOP where CLIENT_PACK_ID = 9400")
                  .toInt(),
              7);
    ASSERT_EQ(d.btStopStart_NTR->property("Tag").toInt(), 1) << "a stopped pack offers the start";
    {
        ModalScript s;
        QString question;
        answer(s, true, &question);
        d.btStopStart_NTR->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(question, dlg.GetMessage(QStringLiteral("startftpack")));
    }
    EXPECT_EQ(value("select IS_ACTIVE from JOR_FT_CLIENT_PACK where ID = 9400").toInt(), 1);
    // The early start takes back what the stop had added: end + 7 - 7 = end.
    EXPECT_EQ(value("select DATE_STOP from JOR_FT_CLIENT_PACK where ID = 9400").toDate(), end)
        << "the days the stop did not use come off again";
    EXPECT_EQ(d.btStopStart_NTR->property("Tag").toInt(), 0);
}

// The member holds code 12345678 at the start, and client 9483 is to get it. The desk asks before
// taking it from the member.
TEST_F(FitnessDesk, AWristbandAnotherClientHoldsMovesOnlyAfterYes)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9483, 'Третій', 'Третій')");
    TfFT_VISIT& d = open();
    d.setClient_ID(9483);
    ASSERT_TRUE(d.acWriteUID->isEnabled());
    // No has to come first. After Yes the member no longer holds the code, and there would be no
    // question left to answer.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        ModalScript s;
        s.then([](QWidget* w) {
            // No reader here: the wristband's code is typed.
            QTest::keyClicks(w, QStringLiteral("12345678"));
            QTest::keyClick(w, Qt::Key_Return);
        });
        QString question;
        answer(s, yes, &question);
        d.acWriteUID->trigger();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(question, dlg.GetMessage(QStringLiteral("confdelothersametmpuid")));
        // A wristband belongs to one client: after No both rows are as before, after Yes the code
        // has left the member and stands at 9483.
        EXPECT_EQ(value("select UID_TEMP from DIC_CLIENT where ID = :ID", {id(kMember)}).toString(),
                  yes ? QString() : QStringLiteral("12345678"));
        EXPECT_EQ(value("select UID_TEMP from DIC_CLIENT where ID = 9483").toString(),
                  yes ? QStringLiteral("12345678") : QString());
    }
}

// The two cost cards refer to each other: 7942 is made of 7945, and 7945 of 7942. The member holds
// neither, so a search without a guard against goods already visited would go round forever.
TEST_F(FitnessDesk, APrepaidServiceWalkEndsOnACycleOfCostCards)
{
    exec("insert into DIC_GOODS (ID, GRP_ID, NAME, UNIT_ID) values (7945, 9400, 'Б', 5600)");
    exec("insert into DIC_COST_CARDS (ID, GOODS_ID, NAME) values (9401, 7942, 'А з Б')");
    exec("insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM) values (9401, 9401, '2025-01-01')");
    exec("insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID) values (9401, 9401, 7945)");
    exec("insert into DIC_COST_CARDS (ID, GOODS_ID, NAME) values (9402, 7945, 'Б з А')");
    exec("insert into DIC_COST_CARDS_DATE (ID, HD_ID, DATE_FROM) values (9402, 9402, '2025-01-01')");
    exec("insert into DIC_COST_CARDS_DT (ID, DATE_ID, GOODS_ID) values (9402, 9402, 7942)");
    // The service is passed as a variable the call may change, since a component can be found in
    // place of the service asked for. It is therefore set anew before each check.
    QVariant service = id(7942);
    EXPECT_FALSE(TFintnessFunctions::CheckAvailableService(service, QDate(), kMember));
    // The towel the member holds is found as itself; an expired one is not.
    service = id(7943);
    EXPECT_TRUE(TFintnessFunctions::CheckAvailableService(service, QDate(), kMember));
    EXPECT_EQ(service.toLongLong(), 7943);
    service = id(7943);
    // The towel the member holds has expired 40 days from now, so the same service that was found
    // above is refused for that day.
    EXPECT_FALSE(TFintnessFunctions::CheckAvailableService(service, QDate::currentDate().addDays(40), kMember));
}

// The receptionist opens the desk before choosing anyone: its day is today, every text is
// in her language, and the window with a window manager's frame fits a 1366 x 768 screen.
TEST_F(FitnessDesk, TheDeskShowsTodayInTheUsersLanguageAndFitsTheScreenBeforeAClientIsChosen)
{
    // The dialogs and the grids each keep their own language, and both must be set before the desk
    // is created and takes its texts.
    dlg.LngID = 1;
    MainGridFrameSources().UserLngID = 1;
    MainGridFrameSources().dlg = &dlg;
    TfFT_VISIT& d = open();
    // Compared with the database server's date, which is where the desk takes its day from.
    EXPECT_EQ(d.edDateFilt->date(), GetServerDate());
    const QStringList foreign = ForeignTextsOfEveryPage(&d);
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QStringLiteral(" | ")).toStdString();
    EXPECT_LE(d.width(), 1366);
    // 768 - 720 leaves 48 pixels of the screen's height for the window's frame.
    EXPECT_LE(d.height(), 720);
    EXPECT_LE(d.minimumSizeHint().height(), 720);
    EXPECT_TRUE(d.grab().save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QStringLiteral("fitness_visit_desk.png"))));
    // TearDown clears the options and the database in these sources but not these two. The pointer
    // must go here, as it leads to a member that dies with the fixture.
    MainGridFrameSources().UserLngID = 0;
    MainGridFrameSources().dlg = nullptr;
}

TEST_F(FitnessDesk, TheFrontWindowOpensByItsHotKeysAndWritesThemWhenItCloses)
{
    // The hot keys file lies in the front program's folder, or in the current directory where no
    // such folder is set.
    const QString file = QDir(FrontProgramFolder().isEmpty() ? QDir::currentPath() : FrontProgramFolder())
                             .filePath(QStringLiteral("fthk.ini"));
    // Without an old file and with the keys reset, the window starts from its defaults, and the
    // text read at the end must come from this run.
    QFile::remove(file);
    FitnessHotKeys() = {};
    int cards = 0, journals = 0;
    fitnessWindows().clientCard = [&](QWidget*) { ++cards; };
    // Stands in for the journal of the training schedule: it counts the opening and returns a
    // dialog that closes itself through a zero timer as soon as its event loop runs, so F3 does
    // not block the test.
    RegisterTableForm(QStringLiteral("JOR_FT_SCHEDULER"), [&](QWidget* owner) -> QWidget* {
        ++journals;
        auto* d = new QDialog(owner);
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    {
        TfFT_FRONT front(nullptr);
        front.ensureCreated();
        front.show();
        // Shortcuts work in the active window, so the keys are sent only after it has become
        // active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
        EXPECT_EQ(front.acClient->shortcut(), QKeySequence(Qt::Key_F2));
        QTest::keyClick(&front, Qt::Key_F2);
        QTest::keyClick(&front, Qt::Key_F3);
        EXPECT_EQ(cards, 1);
        EXPECT_EQ(journals, 1);
        // The client card and the journal were given above; nothing was given for this window, so
        // its action stays disabled.
        EXPECT_FALSE(front.acChess->isEnabled()) << "a window nobody built has no button";
        EXPECT_TRUE(front.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fitness_front.png")));
        // Closing is what writes the hot keys file. The window is then destroyed at the end of
        // this block, before the handlers it uses are taken away.
        front.reject();
    }
    // Both handlers refer to counters local to this test, so they must not outlive it.
    fitnessWindows().clientCard = {};
    UnregisterTableForm(QStringLiteral("JOR_FT_SCHEDULER"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The whole text is compared, so the section, the order of the keys and the spelling of their
    // names are all fixed by this check.
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("[FRONT]\nClientCard=F2\nSalePack=F4\nSheduler=F3\nGoVisit=F5\nGoSheduler=F7\n"
                             "SetVisit=F8\nAutoPay=F6\nEnterExit=F9\n"));
}

} // namespace

TEST_F(FitnessDesk, ThePhoneSearchFindsByDigitsOffersSeveralInAListAndSaysWhenNoneHasThem)
{
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9486, 'Бойко Т.', 'Бойко')");
    exec("insert into DIC_CLIENT (ID, CODE_NAME, SURNAME) values (9487, 'Бойко С.', 'Бойко')");
    // One area code is stored with brackets and the other without, so punctuation must be ignored
    // in the stored numbers as well as in the typed one.
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) "
         "values (9486, 0, 9486, 9486, '(044)', '555-19-01')");
    exec("insert into DIC_PHONE (ID, OBJ_TYPE_ID, OBJ_ID, CLIENT_ID, COD_TEL, NUM_TEL) "
         "values (9487, 0, 9487, 9487, '044', '555-19-02')");
    TfFT_VISIT& d = open();
    // Queues the phone window with a number typed in and accepted. What follows it, a list, a
    // message or nothing, is queued by the caller.
    auto typed = [](ModalScript& s, const char* number) {
        s.then([number](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fPhone"));
            w->findChild<QLineEdit*>(QStringLiteral("edPhone"))->setText(QString::fromUtf8(number));
            qobject_cast<QDialog*>(w)->accept();
        });
    };
    {
        ModalScript s;
        typed(s, "+(044) 555-19-01");
        d.btPhoneFind->click();
        EXPECT_TRUE(s.done());
    }
    // Both sides come down to 0445551901. With a single match the client is chosen straight away,
    // without a list.
    EXPECT_EQ(d.FClient_ID, 9486) << "spaces, brackets and plus signs are no digits";
    {
        ModalScript s;
        // A part of a number is enough: 555190 occurs in 0445551901 and in 0445551902, so both
        // clients are offered.
        typed(s, "555-19-0");
        int offered = 0;
        s.then([&offered](QWidget* w) {
            auto* list = qobject_cast<TfFRONT_UNIVERSAL_SELECT*>(w);
            ASSERT_NE(list, nullptr) << w->metaObject()->className();
            offered = list->query()->rowCount();
            list->reject();
        });
        d.btPhoneFind->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(offered, 2);
    }
    {
        ModalScript s;
        QString said;
        typed(s, "0' or ''='");
        s.then([&said](QWidget* w) {
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("Message")))
                said = l->text();
            QTest::keyClick(w, Qt::Key_Return);
        });
        d.btPhoneFind->click();
        EXPECT_TRUE(s.done());
        EXPECT_EQ(said, dlg.GetMessage(QStringLiteral("clientphonenotfound"))) << "the typed text is a parameter";
    }
}

namespace {

// Measures the desk in the fixture's own language, while the test of today's date above does so in
// another; longer texts can make the layout wider.
TEST_F(FitnessDesk, TheDeskFitsTheScreenOfTheReception)
{
    TfFT_VISIT& d = open();
    // Gives the event loop a moment to finish the layout before sizes are taken.
    QTest::qWait(20);
    // Its layout may not ask for more than the screen gives beside the window's frame.
    EXPECT_LE(d.minimumSizeHint().width(), 1366);
    // 768 - 40 = 728 pixels are left for the window's content. The size hint is checked beside the
    // real height, as a layout may ask for more than the window has.
    EXPECT_LE(d.minimumSizeHint().height(), 768 - 40);
    EXPECT_LE(d.height(), 768 - 40);
    // The picture is for looking at; whether it was saved does not decide the test.
    d.grab().save(qEnvironmentVariable("TARVIK_BINARY_DIR", QDir::tempPath()) + QStringLiteral("/fitness_desk.png"));
}

} // namespace

// The desk shown modally hides for the client card it opens and is there again, on the
// same client, when the card goes back to the visit; it ends only when it is closed.
TEST_F(FitnessDesk, TheModalDeskIsThereAgainAfterTheClientCardItOpened)
{
    // Installing the client card changes these global handlers, so a copy is kept and put back at
    // the end for the tests that run after this one.
    const FitnessWindows saved = fitnessWindows();
    InstallFitnessClientCard();
    bool back = false;
    std::int64_t client = 0;
    {
        ModalScript s;
        // Three windows are expected in turn: the desk, the client card and the desk again. All
        // steps are queued before the desk is shown, because that call returns only when the desk
        // is closed.
        s.then([](QWidget* w) {
            auto* d = qobject_cast<TfFT_VISIT*>(w);
            ASSERT_NE(d, nullptr);
            d->setClient_ID(9400);
            // The click waits for the event loop through a zero timer. Made directly, it would
            // open the card while this step was still running, and the next step could not follow
            // it.
            QTimer::singleShot(0, d->btToClient, &QPushButton::click);
        });
        s.then([](QWidget* w) {
            ASSERT_EQ(w->objectName(), QStringLiteral("fFT_CLIENT_CARD_EDITOR"));
            auto* b = w->findChild<QPushButton*>(QStringLiteral("btGoToVisit"));
            ASSERT_NE(b, nullptr);
            QTimer::singleShot(0, b, &QPushButton::click);
        });
        // The results are kept in outer variables and checked after the desk has ended. Where the
        // window is not a desk, `back` stays false and `client` becomes 0, so both checks fail.
        s.then([&](QWidget* w) {
            auto* d = qobject_cast<TfFT_VISIT*>(w);
            back = d && d->isVisible();
            client = d ? d->Client_ID() : 0;
            QTimer::singleShot(0, w, [w] { qobject_cast<QDialog*>(w)->reject(); });
        });
        ShowFitnessVisitDesk(nullptr);
        EXPECT_TRUE(s.done()) << "the desk ended with the card";
    }
    fitnessWindows() = saved;
    EXPECT_TRUE(back);
    EXPECT_EQ(client, 9400);
}
