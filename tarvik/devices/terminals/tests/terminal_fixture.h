/*
 * Runs terminal code against a real test database while replacing what would slow a test down or
 * need a person. SetUp swaps in the recording operator, short timings and a temporary log folder,
 * all of which are process-wide state, and TearDown puts them back so the next test starts clean.
 * A test first describes its data with the helpers for options, centres and cheques, then runs the
 * code under test. It checks the outcome in three places: the operator's list, the card rows in
 * the database and the log text.
 */
#pragma once
// A workstation with a bank terminal on a database built from db/: centres with their
// merchants, a cheque with lines per centre and its open card documents, an operator that
// records what it is shown, the waits shortened and the facade's logs in a temporary
// folder.
#include "common/logging/logs.h"
#include "tarvik/devices/terminals/bank_terminal.h"
#include "tarvik/devices/terminals/private_terminal_json.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/tests/fiscal_fixture.h"

#include <QDirIterator>

namespace tarvik::test {

// "error:<key>|<detail>", "errortext:<text>", "info:<key>", "infotext:<text>",
// "confirm:<key>|<detail>", "warnconfirm:<key>|<detail>", "wait:<caption>".
class RecordingTerminalOperator : public terminals::TerminalOperator {
public:
    // One list for all kinds of message, so a test can compare the order in which errors,
    // questions and waits came.
    QStringList shown;
    // A test fills this before the call that asks; an unexpected extra question is then refused
    // rather than accepted.
    QList<bool> answers; // taken in order; No when used up
    void error(const QString& key, const QString& detail) override { shown << "error:" + key + "|" + detail; }
    void errorText(const QString& text) override { shown << "errortext:" + text; }
    void information(const QString& key) override { shown << "info:" + key; }
    void informationText(const QString& text) override { shown << "infotext:" + text; }
    bool confirm(const QString& key, const QString& detail, bool warning) override
    {
        // The question is recorded before the answer is taken, so it shows up even when no answer
        // was queued.
        shown << (warning ? "warnconfirm:" : "confirm:") + key + "|" + detail;
        // takeFirst needs a non-empty list, hence the check.
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void waitBegin(const QString& caption) override { shown << "wait:" + caption; }
    // Caption changes and the end of a wait leave no entry, so a test sees just the start of each
    // wait.
    void waitCaption(const QString&) override {}
    void waitEnd() override {}
};

class TerminalFixture : public FiscalFixture {
protected:
    RecordingTerminalOperator top;
    QTemporaryDir logDir;
    terminals::TerminalTimings savedTimings;

    void SetUp() override
    {
        // The base goes first because the session and database used below come from it.
        FiscalFixture::SetUp();
        terminals::setTerminalOperator(&top);
        // A copy, taken before the reference below overwrites the shared timings.
        savedTimings = terminals::terminalTimings();
        auto& t = terminals::terminalTimings();
        // Resets every field to its default first, so a timing not listed below doesn't keep a
        // value from elsewhere.
        t = terminals::TerminalTimings{};
        t.guiTick = std::chrono::milliseconds(2);
        t.afterPing = t.afterIdentify = t.prepared = std::chrono::milliseconds(0);
        t.reconnectPause = std::chrono::milliseconds(20);
        t.v2BeforeOperation = t.v2BusyPay = t.v2BusyRefund = t.v2ReadPause = t.v2ReceiptPause =
            std::chrono::milliseconds(0);
        t.v2RecoveryPause = std::chrono::milliseconds(20);
        t.v2RecoveryBusy = std::chrono::milliseconds(0);
        t.tagPoll = std::chrono::milliseconds(10);
        t.wsPass = std::chrono::milliseconds(5);
        t.automationRetry = t.automationPoll = std::chrono::milliseconds(1);
        setLogWorkingFolder(logDir.path());
        // A cashier without administrator rights.
        CurrentSession().setUserID(2);
    }
    // Undoes SetUp with the base last. The terminals are cleared while the operator, timings and
    // log folder they may use are still in place; the operator pointer must be dropped because it
    // points into this fixture, which is destroyed after the test.
    void TearDown() override
    {
        terminals::TPrivateTerminals::Clear();
        terminals::terminalTimings() = savedTimings;
        terminals::setTerminalOperator(nullptr);
        setLogWorkingFolder(QString());
        FiscalFixture::TearDown();
    }

    // The address is fixed to the local machine, so a test chooses just the type, the port and the
    // read timeout.
    void terminal(int type, int port, int readTimeout = 5)
    {
        option(QStringLiteral("PAY_TERMINAL_TYPE"), type);
        option(QStringLiteral("PAY_TERMINAL_IP"), QStringLiteral("127.0.0.1"));
        option(QStringLiteral("PAY_TERMINAL_PORT"), port);
        option(QStringLiteral("PRIVATE_READ_TIMEOUT"), readTimeout);
    }
    // A centre that takes card payments on the terminal with this merchant, and a price
    // group of it.
    void centre(std::int64_t centreId, int merchant, int useTerminal = 1, int fitness = 0)
    {
        exec("insert into CFG_WS_CENTER_RESP_MERCHANTS (ID, WS_ID, CENTER_RESP_ID, MERCHANT_ID, "
             "IS_USE_BANK_TERMINAL, FITNESS) values (next value for GEN_CFG_WS_CR_RESP_MERCH, :WS, :CR, :M, :U, :F)",
             {id(kWs), id(centreId), merchant, useTerminal, fitness});
        // The price group takes the centre's own ID, so it is added once however many merchants
        // the centre gets: centre(5, 1) then centre(5, 2) gives two merchant rows and one group. A
        // non-zero fitness adds no group.
        if (fitness == 0 && value("select count(*) from DIC_PRICE_LIST_GRP where ID = :ID", {id(centreId)}).toInt() == 0)
            addPriceGroup(centreId, centreId, 1);
    }
    void grantHandResult()
    {
        exec("insert into SEC_GENERAL_PRIVILEGES (GROUP_ID, NAME, OPTION_VALUE) values (2, "
             "'CAN_SET_HAND_RESULT_TERMINAL', 1)");
    }
    // A cheque with one line per (centre, sum).
    void cheque(std::int64_t chequeId, std::initializer_list<std::pair<std::int64_t, double>> lines)
    {
        addCheque(chequeId);
        addGoods(chequeId * 10, QStringLiteral("Tea"));
        std::int64_t n = 0;
        for (const auto& [cr, sum] : lines)
            addLine(chequeId * 100 + ++n, chequeId, chequeId * 10, 1, units(sum), cr);
    }
    // Card rows of a cheque in ID order. A row with no CHECK_ID is matched by its FT_CHECK_ID;
    // when both are set, CHECK_ID alone decides.
    TResults recorded(std::int64_t chequeId)
    {
        TResults rows;
        SqlSelectRows(QStringLiteral("select CENTER_RESPONSIBLE_ID, MERCHANT_ID, SUM_, REAL_PAY_SUM, RRN, ACODE, PAN, "
                                     "IS_RETURN, CHECK_TYPE, FT_CHECK_ID from JOR_CHECKS_BANK_TERMINAL where "
                                     "coalesce(CHECK_ID, FT_CHECK_ID) = :ID order by ID"),
                      {id(chequeId)}, rows);
        return rows;
    }
    // Every line the facade logged in this test.
    QString facadeLog()
    {
        QString all;
        QDirIterator it(logDir.path() + QStringLiteral("/PrivateLog"), {QStringLiteral("*.log")});
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // QDirIterator promises no order, so sorting by path makes the joined text repeatable. A
        // missing folder gives an empty string.
        files.sort();
        for (const QString& f : files) {
            QFile file(f);
            if (file.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(file.readAll());
        }
        return all;
    }
};

// Builds a message as bytes on the wire, ended by a zero byte: "{}" becomes 3 bytes, or 4 with the
// leading zero.
inline QByteArray frame(const QByteArray& text, bool leadingZero = false)
{
    // The count-and-character constructor is needed, since a zero byte given as a C string would
    // read as empty.
    QByteArray f = leadingZero ? QByteArray(1, '\0') : QByteArray();
    f += text;
    f.append('\0');
    return f;
}

} // namespace tarvik::test
