#pragma once
// What every bank-terminal driver shares: the operator who is shown messages and the
// wait window, the waits of the protocols (settings, so a test can shorten them), the
// run of one operation in a worker thread while the GUI thread keeps the window alive,
// and the text search the JSON terminals read their answers with.
#include "common/money/money.h"
#include "tarvik/core/terminal_types.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>

namespace tarvik::terminals {

using std::chrono::milliseconds;

// Messages, questions and the wait window of a terminal operation. Keys are message keys.
class TerminalOperator {
public:
    virtual ~TerminalOperator() = default;
    virtual void error(const QString& key, const QString& detail) = 0;
    // An error whose text is already made (a driver's merchant-list error).
    virtual void errorText(const QString& text) = 0;
    virtual void information(const QString& key) = 0;
    // An information whose text is already made (the merchant list).
    virtual void informationText(const QString& text) = 0;
    // Yes/No (a warning confirmation when warning is set); true only for Yes.
    virtual bool confirm(const QString& key, const QString& detail, bool warning) = 0;
    // The wait window: shown with a caption, re-captioned, closed.
    virtual void waitBegin(const QString& caption) = 0;
    virtual void waitCaption(const QString& caption) = 0;
    virtual void waitEnd() = 0;
};

// The operator (not owned); nullptr restores the default, which shows nothing and
// answers No.
void setTerminalOperator(TerminalOperator* op);
TerminalOperator& terminalOperator();
bool terminalOperatorInstalled();

// Every wait the terminal protocols make. The defaults are the terminals' own timing.
struct TerminalTimings {
    milliseconds guiTick{100};         // the GUI thread's wait loop for the workers
    milliseconds afterPing{1000};      // JSON terminals: after the ping answer
    milliseconds afterIdentify{2000};  // and after identify
    milliseconds prepared{1000};       // after the status check, before the operation
    milliseconds reconnectPause{500};  // type 4: between reconnect tries while waiting
    milliseconds v2BeforeOperation{5000};
    milliseconds v2BusyPay{5000};
    milliseconds v2BusyRefund{3000};
    milliseconds v2ReadPause{200};
    milliseconds v2ReceiptPause{100};
    milliseconds v2RecoveryPause{500};
    milliseconds v2RecoveryBusy{3000};
    milliseconds tagPoll{200};         // type 1: one poll of the connect window
    int tagConnectPolls = 126;         // type 1: polls without a connection before erConnect
    milliseconds wsPass{100};          // type 2: one pass of the answer wait
    int wsPasses = 900;
    milliseconds automationRetry{200}; // type 5: between attempts
    milliseconds automationPoll{200};  // type 5: between reads of a busy LastResult
    int automationPolls = 300;
    int posapiReceiveMs = 10000;       // type 3: the library's event wait
};
TerminalTimings& terminalTimings();

// Runs job in a worker thread; the calling thread sleeps a tick at a time, processing the
// application's pending events, until it ends. Log lines the job hands to its log are
// passed to log on the calling thread, in order, so a caller's logger is never entered
// from two threads.
// onTick, when given, runs on the calling thread after every tick and once at the end.
void RunWorker(const std::function<void(const TLogProcedure& log)>& job, const TLogProcedure& log,
               const std::function<void()>& onTick = {});
// Sleeps, in the worker threads.
void Pause(milliseconds ms);
// The calling thread's wait: processes events then sleeps one tick.
void GuiTick(milliseconds tick);

// Text search in terminal answers (they are not parsed as JSON).
namespace text {
// Position of key in double quotes: exact, then the upper-cased key in the text, then
// both upper-cased; -1 when missing. quoted false searches the bare word.
qsizetype FindKey(const QString& answer, const QString& key, bool quoted = true);
// The text after the first double quote at or beyond the second character after the
// quoted key, up to the next double quote; for "rrn" and unless quotedOnly is set with
// the quoted key found, an empty value falls back to the first run of digits after the
// bare word.
QString StrValue(const QString& answer, const QString& key, bool quotedOnly);
// After the first colon following the quoted key up to ",", "]" or "}": "TRUE" in any case.
bool BoolValue(const QString& answer, const QString& key);
// The 8 characters starting 8 after the quoted "error" contain "false".
bool ErrorFree(const QString& answer);
// Upper-cased answer contains the word in double quotes.
bool HasMarker(const QString& answer, const QString& upperWord);
// Money as "0.##" (decimals 2) or "0.###" (decimals 3) with a point; empty for a zero
// discount is the caller's choice.
QString Amount(Money m, int decimals);
// Whether an amount a terminal wrote ("12.5", "12,50") is m to the kopeck.
bool SameAmount(const QString& amount, Money m);
// Minor units, truncated toward zero: 25.6789 -> 2567.
std::int64_t MinorUnits(Money m);
// "0A FF " hex of every byte.
QString Hex(const QByteArray& bytes);
} // namespace text

} // namespace tarvik::terminals
