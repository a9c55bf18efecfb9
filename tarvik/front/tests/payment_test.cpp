// The payment window and the print press on a database built from db/, with the JSON
// bank terminal and an FP81 fiscal device on their emulators; windows offscreen.
#include "common/logging/logs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/devices/terminals/tests/terminal_fixture.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/front_check.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/uFRONT_PAYMENT.h"
#include "test/emulators/json_terminal/json_terminal_emulator.h"
#include "test/support/modal.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QThread>

#include <csignal>
#include <functional>
#include <thread>

using namespace tarvik;
using namespace tarvik::test;
using emulators::JsonTerminalEmulator;

namespace {

class Payment : public TerminalFixture {
protected:
    TUDBDialogs dlg;
    JsonTerminalEmulator emu;
    std::unique_ptr<TfFRONT_PAYMENT> w;

    void SetUp() override
    {
        TerminalFixture::SetUp();
        MainGridFrameSources().wsOptions = options.get();
        setMainDialogs(&dlg);
        CurrentSession().setIsAdmin(true);
        CurrentSession().setEmployeeID(QVariant());
        option(QStringLiteral("DEF_PAY_TYPE"), 0);
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS"}) {
            SqlExecValue(QStringLiteral("update or insert into JOR_%1_GRP (ID, NAME) values (1, 'front')")
                             .arg(QString::fromLatin1(kind)));
            option(QStringLiteral("DEF_PATH_") + QString::fromLatin1(kind), 1);
        }
        w = std::make_unique<TfFRONT_PAYMENT>();
        w->FormCreate();
    }
    void TearDown() override
    {
        w.reset();
        if (FrontCheck())
            FrontCheck()->SetCurrID(0);
        CurrentSession().setIsAdmin(false);
        setMainDialogs(nullptr);
        MainGridFrameSources().wsOptions = nullptr;
        TerminalFixture::TearDown();
    }
    void current(std::int64_t chequeId) { EnsureFrontCheck().SetCurrID(chequeId); }
    int docs(const char* journal, int state)
    {
        return value((QStringLiteral("select count(distinct H.ID) from ") + journal + QStringLiteral(" H join ") +
                      journal + QStringLiteral("_DT D on D.HD_ID = H.ID where H.DOC_STATE = :S"))
                         .toUtf8()
                         .constData(),
                     {state})
            .toInt();
    }
    int purchases()
    {
        int n = 0;
        for (const QString& r : emu.requests())
            n += r.contains(QLatin1String("Purchase")) ? 1 : 0;
        return n;
    }
    TParams chequeRow(std::int64_t chequeId)
    {
        TParams row;
        SqlSelectRow(QStringLiteral("select DOC_STATE, PRINT_CNT, CASH_SUM, CHANGE_SUM from JOR_CHECKS where ID = :ID"),
                     {id(chequeId)}, row);
        return row;
    }
    // The states of the cheque's pay documents, journal by journal in posting order, each
    // journal's in the order of their ids: "CASH:1,1 CARD:0 ...".
    QString payStates(std::int64_t chequeId)
    {
        QStringList out;
        for (const char* kind : {"CASH", "CARD", "BANK", "BONUS", "CERTIFICATES"}) {
            const QString k = QString::fromLatin1(kind);
            const QString column =
                k == QLatin1String("CERTIFICATES") ? QStringLiteral("REST_CHECK_ID") : QStringLiteral("DOC_ID");
            TParams states;
            SqlSelectColumn(QStringLiteral("select H.DOC_STATE from JOR_%1 H where exists (select 1 from JOR_%1_DT D "
                                           "where D.HD_ID = H.ID and D.DOC_TYPE = 0 and D.%2 = :ID) order by H.ID")
                                .arg(k, column),
                            {id(chequeId)}, states);
            QStringList list;
            for (const QVariant& v : states)
                list << v.toString();
            out << k + QLatin1Char(':') + list.join(QLatin1Char(','));
        }
        return out.join(QLatin1Char(' '));
    }
    QString payLog()
    {
        QString log;
        for (const QString& name : QDir(logDir.filePath(QStringLiteral("checkpayment"))).entryList(QDir::Files)) {
            QFile f(logDir.filePath(QStringLiteral("checkpayment/") + name));
            if (f.open(QIODevice::ReadOnly))
                log += QString::fromUtf8(f.readAll());
        }
        return log;
    }
    // Another workstation's transaction holding the cheque row until it ends.
    struct RowHolder {
        fbsql::Connection conn;
        std::unique_ptr<fbsql::Transaction> tr;
        RowHolder(const fbsql::ConnectParams& params, std::int64_t chequeId) : conn(params)
        {
            conn.open();
            tr = std::make_unique<fbsql::Transaction>(conn, fbsql::TransactionSet::Write);
            tr->start();
            fbsql::Statement hold(conn, *tr, QStringLiteral("update JOR_CHECKS set DESCR = 'held' where ID = :ID"));
            hold.bindAll({QVariant::fromValue<qlonglong>(chequeId)});
            hold.execute();
        }
    };
};

TEST_F(Payment, AmountsBecomeOpenDocumentsPerCentreAndTwoCentresRefuseMixingCashCardAndBank)
{
    centre(501, 1);
    centre(502, 2);
    cheque(8001, {{501, 60}, {502, 40}});
    current(8001);
    w->FormShow();
    // The whole rest on the default cash, one document per centre at its own sum.
    EXPECT_DOUBLE_EQ(w->CashSum, 100.0);
    EXPECT_EQ(w->lDBCash->text(), "100.00");
    EXPECT_EQ(w->lNotPayedSumVal->text(), "0.00");
    EXPECT_TRUE(w->FFewResp);
    TResults perCentre;
    SqlSelectRows(QStringLiteral("select H.CENTER_RESPONSIBLE_ID, D.SUM_ROW from JOR_CASH H join JOR_CASH_DT D on "
                                 "D.HD_ID = H.ID where D.DOC_ID = 8001 order by 1"),
                  {}, perCentre);
    ASSERT_EQ(perCentre.size(), 2);
    EXPECT_EQ(fiscal::moneyValue(perCentre[0].value(1)), units(60));
    EXPECT_EQ(fiscal::moneyValue(perCentre[1].value(1)), units(40));

    // Cash 50, then card 20: refused; bonus on top of cash is taken.
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 50);
    ModalScript script;
    script.okMessage();
    w->AddPay(ptCard, {}, 20);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(script.messages, QStringList({"canpayfewfop"}));
    EXPECT_DOUBLE_EQ(w->CardSum, 0.0);
    EXPECT_EQ(docs("JOR_CARD", 0), 0);
    w->AddPay(ptBonus, {}, 5);
    EXPECT_DOUBLE_EQ(w->BonusSum, 5.0);
    EXPECT_DOUBLE_EQ(w->UnpaidRest(), 45.0);

    // Leaving the window deletes every open document; the cheque stays open.
    w->acCloseExecute();
    EXPECT_EQ(docs("JOR_CASH", 0) + docs("JOR_BONUS", 0), 0);
    EXPECT_EQ(chequeRow(8001).value(0).toInt(), 0);
}

TEST_F(Payment, ACashPressClosesTheChequeStoresTheCashReceivedAndClosingAgainChangesNothing)
{
    centre(501, 1);
    cheque(8101, {{501, 42.5}});
    current(8101);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 42.5);
    w->bbtPrintCheckClick();
    const TParams row = chequeRow(8101);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(fiscal::moneyValue(row.value(2)), units(42.5));
    EXPECT_EQ(fiscal::moneyValue(row.value(3)), units(0));
    EXPECT_EQ(docs("JOR_CASH", 0), 0);
    EXPECT_EQ(docs("JOR_CASH", 1), 1);
    EXPECT_FALSE(w->fbusy);
    EXPECT_NO_THROW(TfFRONT_PAYMENT::CloseCheque(8101));
    EXPECT_EQ(chequeRow(8101).value(0).toInt(), 1);
}

TEST_F(Payment, TheChangeIsStoredAndShown)
{
    centre(501, 1);
    cheque(8151, {{501, 30}});
    current(8151);
    w->FormShow();
    w->CashSum = 30;
    w->SaveCashReceived(units(50));
    option(QStringLiteral("FRONT_SHOW_CHANGE"), 1);
    QString shown;
    onNextModal([&](QWidget* m) {
        if (auto* l = m->findChild<QLabel*>(QStringLiteral("lDBChange")))
            shown = l->text();
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("btOk")), Qt::LeftButton);
    });
    w->ShowChange(units(50));
    EXPECT_EQ(shown, "20.00");
    EXPECT_EQ(fiscal::moneyValue(chequeRow(8151).value(3)), units(20));
}

TEST_F(Payment, ADeclinedCardDeletesEveryOpenDocumentAndLeavesTheChequeOpen)
{
    terminal(4, emu.port());
    centre(501, 1);
    cheque(8201, {{501, 30}});
    current(8201);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 10);
    w->AddPay(ptCard, {}, 20);
    emu.setAnswer("PURCHASE", R"({"method":"Purchase","step":0,"error":true,"errorDescription":"Card declined"})");
    w->bbtPrintCheckClick();
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(docs("JOR_CASH", 0) + docs("JOR_CARD", 0), 0);
    EXPECT_EQ(chequeRow(8201).value(0).toInt(), 0);
    EXPECT_EQ(w->lDBCash->text(), "0.00");
    EXPECT_EQ(w->lDBCard->text(), "0.00");
}

// The receipt fails after the card was approved: the next press, in this window or in a
// new program after a restart, prints the receipt and never charges the card again.
TEST_F(Payment, AfterAnApprovedCardTheRetryPrintsOnceAndChargesOnce)
{
    terminal(4, emu.port());
    centre(501, 1);
    addDevice(61, fiscal::ftMiniFP81, 7);
    exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 61 where CENTER_RESP_ID = 501");
    exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 1 where ID = 501");
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart);
        const std::int64_t chequeId = restart ? 8302 : 8301;
        const int com = restart ? 8 : 7;
        exec("update CFG_FISCALS set COM_NUM = :C where ID = 61", {com});
        cheque(chequeId, {{501, 25}});
        current(chequeId);
        w->FormShow();
        w->ClearPay(ptAll);
        w->AddPay(ptCard, {}, 25);
        w->chbISFiscal->setChecked(true);
        SetFiscalDeviceBoxesChecked(w->fpDevices, true);
        const int before = purchases();
        // No device on the port yet: the receipt fails after the approval.
        w->bbtPrintCheckClick();
        EXPECT_EQ(purchases(), before + 1);
        EXPECT_EQ(chequeRow(chequeId).value(0).toInt(), 0);
        Fp81Emulator& fp = emulatorOnCom(com);
        if (restart) {
            // A new program: a fresh window over the same database.
            w = std::make_unique<TfFRONT_PAYMENT>();
            w->FormCreate();
            w->FormShow();
            EXPECT_DOUBLE_EQ(w->CardSum, 25.0) << "the approved card part stays";
            EXPECT_DOUBLE_EQ(w->CashSum, 0.0);
            w->chbISFiscal->setChecked(true);
            SetFiscalDeviceBoxesChecked(w->fpDevices, true);
        }
        const int receipts = int(fp.closedReceipts().size());
        w->bbtPrintCheckClick();
        EXPECT_EQ(purchases(), before + 1) << "charged once";
        EXPECT_EQ(int(fp.closedReceipts().size()), receipts + 1) << "printed once " << op.shown.join("; ").toStdString();
        const TParams row = chequeRow(chequeId);
        EXPECT_EQ(row.value(0).toInt(), 1);
        EXPECT_EQ(row.value(1).toInt(), 1);
    }
}

// The program stops right after the terminal's approval is recorded, before its card
// documents are closed (a power cut, a kill): nothing of the press after that point
// runs. A new program on a connection of its own pays again: the card is not charged a
// second time and the receipt is printed once.
TEST_F(Payment, AProgramStoppedRightAfterTheApprovalChargesOnceAndPrintsOnceAfterTheRestart)
{
    struct ProgramStopped {};
    struct StoppingOperator : RecordingTerminalOperator {
        void information(const QString& key) override
        {
            RecordingTerminalOperator::information(key);
            if (key == QLatin1String("payterminalcardsucces"))
                throw ProgramStopped{};
        }
    } stopping;
    terminal(4, emu.port());
    centre(501, 1);
    addDevice(61, fiscal::ftMiniFP81, 7);
    exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 61 where CENTER_RESP_ID = 501");
    exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 1 where ID = 501");
    Fp81Emulator& fp = emulatorOnCom(7);
    cheque(8311, {{501, 25}});
    current(8311);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCard, {}, 25);
    w->chbISFiscal->setChecked(true);
    SetFiscalDeviceBoxesChecked(w->fpDevices, true);
    terminals::setTerminalOperator(&stopping);
    EXPECT_THROW(w->bbtPrintCheckClick(), ProgramStopped);
    terminals::setTerminalOperator(&top);
    ASSERT_EQ(purchases(), 1);
    EXPECT_EQ(fp.closedReceipts().size(), 0u);
    w.reset();

    // The new program: its own connection sees only what the first one committed.
    fbsql::Connection restarted{db.embeddedParams()};
    restarted.open();
    setMainConnection(&restarted);
    w = std::make_unique<TfFRONT_PAYMENT>();
    w->FormCreate();
    w->FormShow();
    EXPECT_DOUBLE_EQ(w->CardSum, 25.0) << "the card part stays";
    w->chbISFiscal->setChecked(true);
    SetFiscalDeviceBoxesChecked(w->fpDevices, true);
    w->bbtPrintCheckClick();
    EXPECT_EQ(purchases(), 1) << "charged once; " << top.shown.join("; ").toStdString();
    ASSERT_EQ(fp.closedReceipts().size(), 1u) << "printed once " << op.shown.join("; ").toStdString();
    EXPECT_EQ(fp.closedReceipts().front().totalKopecks, 2500);
    EXPECT_EQ(chequeRow(8311).value(0).toInt(), 1);
    EXPECT_EQ(docs("JOR_CARD", 0), 0);
    EXPECT_EQ(docs("JOR_CARD", 1), 1);
    w.reset();
    setMainConnection(&conn);
}

// The program is killed (SIGKILL) after the terminal charged the card and answered, and
// before the charge is recorded. The next program's start asks the terminal's last
// receipt, finds the charge and records it; its payment window then takes the card part
// as paid: the card is charged once and the receipt printed once.
TEST_F(Payment, AProgramKilledBetweenTheTerminalsAnswerAndItsRecordChargesOnceAfterTheRestart)
{
    terminal(4, emu.port());
    centre(501, 1);
    addDevice(61, fiscal::ftMiniFP81, 7);
    exec("update CFG_WS_CENTER_RESP_MERCHANTS set FP_DEVICE_ID = 61 where CENTER_RESP_ID = 501");
    exec("update DIC_PRICE_LIST_GRP set FISCAL_GROUP = 1 where ID = 501");
    Fp81Emulator& fp = emulatorOnCom(7);
    cheque(8331, {{501, 25}});
    current(8331);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCard, {}, 25);
    w.reset();
    emu.setApproval(QStringLiteral("411122223333"), QStringLiteral("KL9"), QStringLiteral("4*77"));

    // The press of the first program, in a process of its own.
    QProcess program;
    program.start(QStringLiteral(TARVIK_BANK_TERMINAL_PAYER),
                  {db.path(), QString::number(kWs), QString::number(CurrentSession().UserID()),
                   QString::number(emu.port()), QStringLiteral("8331"), QStringLiteral("25"), logDir.path()});
    ASSERT_TRUE(program.waitForStarted());
    ASSERT_TRUE(program.waitForReadyRead(60000)) << program.readAllStandardError().toStdString();
    ASSERT_EQ(QString::fromLatin1(program.readLine()).trimmed(), "answered");
    ::kill(pid_t(program.processId()), SIGKILL);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    ASSERT_EQ(emu.charges(), QStringList{"Purchase 25"});
    EXPECT_TRUE(recorded(8331).isEmpty()) << "killed before the record";

    // The new program's start settles the charge with the terminal.
    fbsql::Connection restarted{db.embeddedParams()};
    restarted.open();
    setMainConnection(&restarted);
    const auto back = qScopeGuard([&] {
        w.reset();
        setMainConnection(&conn);
    });
    top.shown.clear();
    EXPECT_TRUE(terminals::TBankTerminal::ReconcilePendingCharges());
    const TResults rows = recorded(8331);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(4).toString(), "411122223333");
    EXPECT_EQ(rows[0].value(5).toString(), "KL9");
    EXPECT_EQ(fiscal::moneyValue(rows[0].value(2)), units(25));
    ASSERT_FALSE(top.shown.isEmpty());
    EXPECT_TRUE(top.shown.last().startsWith("infotext:" + fiscal::fiscalMessage("terminalchargerecovered")))
        << top.shown.join("; ").toStdString();
    EXPECT_TRUE(value("select count(*) from JOR_BANK_TERMINAL_PENDING").toInt() == 0);

    w = std::make_unique<TfFRONT_PAYMENT>();
    w->FormCreate();
    w->FormShow();
    EXPECT_DOUBLE_EQ(w->CardSum, 25.0) << "the card part stays";
    w->chbISFiscal->setChecked(true);
    SetFiscalDeviceBoxesChecked(w->fpDevices, true);
    w->bbtPrintCheckClick();
    EXPECT_EQ(emu.charges().size(), 1) << "charged once; " << top.shown.join("; ").toStdString();
    EXPECT_EQ(purchases(), 1);
    ASSERT_EQ(fp.closedReceipts().size(), 1u) << "printed once " << op.shown.join("; ").toStdString();
    EXPECT_EQ(fp.closedReceipts().front().totalKopecks, 2500);
    EXPECT_EQ(chequeRow(8331).value(0).toInt(), 1);
    // A second start finds nothing to settle and asks the terminal nothing.
    const auto frames = emu.frames().size();
    EXPECT_TRUE(terminals::TBankTerminal::ReconcilePendingCharges());
    EXPECT_EQ(emu.frames().size(), frames);
}

TEST_F(Payment, AHeldChequeRowClosesOnALaterAttemptWithLockConflictLines)
{
    centre(501, 1);
    cheque(8401, {{501, 5}});
    option(QStringLiteral("ONL_CHK_WROFF"), 1);
    option(QStringLiteral("LOG_PAY_CHECK"), 1);
    fbsql::Connection other{db.embeddedParams()};
    other.open();
    auto holder = std::make_unique<fbsql::Transaction>(other, fbsql::TransactionSet::Write);
    holder->start();
    {
        fbsql::Statement hold(other, *holder, QStringLiteral("update JOR_CHECKS set DESCR = 'held' where ID = 8401"));
        hold.execute();
    }
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        holder->commit();
    });
    EXPECT_NO_THROW(TfFRONT_PAYMENT::CloseCheque(8401));
    release.join();
    EXPECT_EQ(chequeRow(8401).value(0).toInt(), 1);
    const QString log = payLog();
    EXPECT_GE(log.count(QStringLiteral("Lock conflict")), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Step=777")));
    EXPECT_TRUE(log.contains(QStringLiteral("Step=888")));
}

// The press posts every open pay document of the cheque in each of the five journals and
// keeps those already posted; another cheque's documents stay as they were. The cash
// received, the state and the print count are written, and the close leaves its two
// trace lines.
TEST_F(Payment, APressPostsEveryOpenDocumentOfTheChequeAndNoneOfAnother)
{
    centre(501, 1);
    cheque(8701, {{501, 50}});
    cheque(8702, {{501, 10}});
    option(QStringLiteral("LOG_PAY_CHECK"), 1);
    current(8701);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCash, {}, 20);
    w->AddPay(ptCard, {}, 10);
    const std::int64_t postedBank = addPay(QStringLiteral("BANK"), 501, 8701, units(20));
    exec("update JOR_BANK set DOC_STATE = 1 where ID = :ID", {id(postedBank)});
    addPay(QStringLiteral("BONUS"), 501, 8701, units(0));
    addPay(QStringLiteral("CERTIFICATES"), 501, 8701, units(0));
    addPay(QStringLiteral("CASH"), 501, 8702, units(10));
    const QString otherBefore = payStates(8702);
    EXPECT_EQ(payStates(8701), "CASH:0 CARD:0 BANK:1 BONUS:0 CERTIFICATES:0");
    w->bbtPrintCheckClick();
    EXPECT_EQ(payStates(8701), "CASH:1 CARD:1 BANK:1 BONUS:1 CERTIFICATES:1");
    EXPECT_EQ(payStates(8702), otherBefore);
    const TParams row = chequeRow(8701);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(row.value(1).toInt(), 1);
    EXPECT_EQ(fiscal::moneyValue(row.value(2)), units(20));
    EXPECT_EQ(fiscal::moneyValue(row.value(3)), units(0));
    EXPECT_EQ(chequeRow(8702).value(0).toInt(), 0);
    const QString log = payLog();
    EXPECT_EQ(log.count(QStringLiteral("Step=777")), 1) << log.toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Step=888")), 1) << log.toStdString();
    EXPECT_LT(log.indexOf(QStringLiteral("Step=777")), log.indexOf(QStringLiteral("Step=888")));
}

// A press the checks refuse writes nothing: no cash received, no document posted, the
// cheque neither closed nor counted.
TEST_F(Payment, APressTheChecksRefuseWritesNothing)
{
    centre(501, 1);
    exec("insert into DIC_PRICE_LIST (ID, GRP_ID) values (501, 501)");
    struct Case {
        const char* name;
        std::function<void(std::int64_t)> arrange;
        bool asksZeroLine;
    };
    const Case cases[] = {
        {"a fiscal line discounted to zero, answered No",
         [this](std::int64_t c) {
             exec("update JOR_CHECKS_DT set FISCAL_CODE = 501, SUM_ = 0 where HD_ID = :ID", {id(c)});
         },
         true},
        {"closed meanwhile on another workstation",
         [this](std::int64_t c) { exec("update JOR_CHECKS set DOC_STATE = 1 where ID = :ID", {id(c)}); }, false},
    };
    std::int64_t chequeId = 8800;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++chequeId;
        cheque(chequeId, {{501, 15}});
        current(chequeId);
        w->FormShow();
        w->ClearPay(ptAll);
        w->AddPay(ptCash, {}, 15);
        c.arrange(chequeId);
        const TParams before = chequeRow(chequeId);
        ModalScript script;
        if (c.asksZeroLine)
            script.then([](QWidget* m) { m->findChild<QPushButton*>(QStringLiteral("No"))->click(); });
        w->bbtPrintCheckClick();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(chequeRow(chequeId), before);
        EXPECT_EQ(payStates(chequeId), "CASH:0 CARD: BANK: BONUS: CERTIFICATES:");
        EXPECT_FALSE(w->fbusy);
    }
}

// The cheque row is held elsewhere when the close comes: the pay documents are posted,
// the close's own error ends the press and the cheque stays open and uncounted; once the
// row is free the next press closes it.
TEST_F(Payment, ACloseRefusedByAHeldRowLeavesTheDocumentsPostedAndTheChequeOpen)
{
    centre(501, 1);
    cheque(8901, {{501, 40}});
    current(8901);
    w->FormShow();
    w->ClearPay(ptAll);
    w->AddPay(ptCard, {}, 40);
    auto holder = std::make_unique<RowHolder>(db.embeddedParams(), 8901);
    EXPECT_THROW(w->bbtPrintCheckClick(), std::exception);
    EXPECT_EQ(payStates(8901), "CASH: CARD:1 BANK: BONUS: CERTIFICATES:");
    EXPECT_EQ(chequeRow(8901).value(0).toInt(), 0);
    EXPECT_EQ(chequeRow(8901).value(1).toInt(), 0);
    EXPECT_FALSE(w->fbusy);
    holder->tr->rollback();
    holder.reset();
    w->bbtPrintCheckClick();
    EXPECT_EQ(chequeRow(8901).value(0).toInt(), 1);
    EXPECT_EQ(chequeRow(8901).value(1).toInt(), 1);
    EXPECT_EQ(payStates(8901), "CASH: CARD:1 BANK: BONUS: CERTIFICATES:");
}

TEST_F(Payment, AutoPayClosesACashChequeWithoutTheWindow)
{
    centre(501, 1);
    cheque(8501, {{501, 12}});
    current(8501);
    EXPECT_TRUE(AutoPayCurrentCheque(false));
    EXPECT_FALSE(FrontPayment().isVisible());
    const TParams row = chequeRow(8501);
    EXPECT_EQ(row.value(0).toInt(), 1);
    EXPECT_EQ(fiscal::moneyValue(row.value(2)), units(12));
    EXPECT_EQ(docs("JOR_CASH", 1), 1);
}

TEST_F(Payment, TheWindowShowsTheChequeAndItsPayTypes)
{
    centre(501, 1);
    cheque(8601, {{501, 18}});
    current(8601);
    w->FormShow();
    w->resize(1024, 720);
    const QImage shot = w->grab().toImage();
    shot.save(QDir(QStringLiteral(TARVIK_SHOT_DIR)).filePath(QStringLiteral("front_payment.png")));
    EXPECT_EQ(w->lSumVal->text(), "18.00");
    EXPECT_EQ(w->lDBNumC->text(), "17");
    EXPECT_TRUE(w->bbtCash->isVisibleTo(w.get()));
}

}  // namespace
