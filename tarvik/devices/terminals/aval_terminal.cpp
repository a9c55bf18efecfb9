/*
 * Drives one terminal operation as a session with the library: load it, open, set the parameters,
 * send a command, read events until one ends the operation, close. RunOperation does this work for
 * both public classes. TAvalThread::Pay hands it to a worker and turns the stage number the worker
 * publishes into wait-window calls; TAvalTerminal::Pay either passes that stage on or, without a
 * thread, brackets the operation with a window of its own. The message texts have to be read
 * before the worker starts, and each operation has its own session handle, while the library
 * folder is shared under a mutex.
 */
#include "tarvik/devices/terminals/aval_terminal.h"

#include "common/logging/logs.h"
#include "common/util/text.h"
#include "tarvik/devices/terminals/posapi.h"
#include "tarvik/devices/terminals/terminal_support.h"
#include "tarvik/fiscal/fiscal_context.h"

#include <QCoreApplication>
#include <QDir>

#include <atomic>
#include <mutex>

#include <dlfcn.h>

namespace tarvik::terminals {

namespace {

// Guarded by g_loadMutex, because setPosApiFolder may write it while a worker is reading it in
// LoadPosApi.
QString g_folder;
std::mutex g_loadMutex;

// Returns the library handle, or nullptr when neither place has it. It runs for each operation and
// the handle is not closed: dlopen counts references, so a repeated load of the same file gives
// back the library already in memory.
void* LoadPosApi()
{
    std::lock_guard l(g_loadMutex);
    // With no folder set and no application object there is no program folder to ask for, so the
    // folder stays empty and only the bare name is tried.
    const QString folder = g_folder.isEmpty() && QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                                              : g_folder;
    void* h = nullptr;
    if (!folder.isEmpty())
        h = ::dlopen(QDir(folder).filePath(QStringLiteral("posapi.dll")).toLocal8Bit().constData(),
                     RTLD_NOW | RTLD_LOCAL);
    if (!h)
        h = ::dlopen("posapi.dll", RTLD_NOW | RTLD_LOCAL);
    return h;
}

void Log(const QString& line)
{
    WriteLogLine(line, QStringLiteral("LOG_AVAL"));
}

// Texts of the message keys, read on the caller's thread before the worker starts.
struct Texts {
    // The order matters: MessageTexts and TAvalTerminal::Pay fill this struct by position, so a
    // field added or moved here has to be moved in both.
    QString noLibrary, wrongConnect, cancel, decline;
};

// The instance of one operation: the library's entry points and the session handle.
struct Terminal {
    // The library's session: open and close take its address, the other calls take its value.
    void* handle = nullptr;
    pos_open_t open = nullptr;
    pos_close_t close = nullptr;
    pos_set_t set = nullptr;
    pos_send_t send = nullptr;
    pos_receive_t receive = nullptr;
    pos_get_first_t getFirst = nullptr;
    pos_get_next_t getNext = nullptr;

    // Must succeed before any other member is used. The entry points are checked here once, so the
    // rest of the code calls the pointers without testing them.
    bool Create(QString& errorText, const Texts& t)
    {
        Log(QStringLiteral("Start"));
        void* lib = LoadPosApi();
        if (!lib) {
            errorText = t.noLibrary;
            Log(errorText);
            return false;
        }
        Log(QStringLiteral("LibLoaded"));
        open = reinterpret_cast<pos_open_t>(::dlsym(lib, "pos_open"));
        close = reinterpret_cast<pos_close_t>(::dlsym(lib, "pos_close"));
        set = reinterpret_cast<pos_set_t>(::dlsym(lib, "pos_set"));
        send = reinterpret_cast<pos_send_t>(::dlsym(lib, "pos_send"));
        receive = reinterpret_cast<pos_receive_t>(::dlsym(lib, "pos_receive"));
        getFirst = reinterpret_cast<pos_get_first_t>(::dlsym(lib, "pos_get_first"));
        getNext = reinterpret_cast<pos_get_next_t>(::dlsym(lib, "pos_get_next"));
        for (const char* unused : {"pos_open_with_timeout", "pos_get", "pos_error"})
            ::dlsym(lib, unused);
        Log(QStringLiteral("ProcLoaded"));
        if (!open || !close || !set || !send || !receive || !getFirst || !getNext) {
            // A library without the entry points is not the terminal's library.
            errorText = t.noLibrary;
            Log(errorText);
            return false;
        }
        return true;
    }

    // The parameters of the last event, logged; name -> value.
    QList<std::pair<QString, QString>> Params()
    {
        Log(QStringLiteral("Params-------------"));
        QList<std::pair<QString, QString>> list;
        // Each buffer is one byte longer than the size given to the library (256 against 255,
        // 10001 against 10000), so a zero byte remains at the end even if the library fills all it
        // was offered.
        QByteArray name(256, '\0'), value(10001, '\0');
        bool more = getFirst(handle, name.data(), 255, value.data(), 10000) != 0;
        while (more) {
            const QString n = QString::fromLocal8Bit(name.constData()).trimmed();
            const QString v = QString::fromLocal8Bit(value.constData()).trimmed();
            list.append({n, v});
            Log(n + QLatin1Char('=') + v);
            // Cleared before each call so that a short value is not followed by the tail of a
            // longer one: "12" written over "98765" without a terminator would otherwise read as
            // "12765".
            name.fill('\0');
            value.fill('\0');
            more = getNext(handle, name.data(), 255, value.data(), 10000) != 0;
        }
        Log(QStringLiteral("-------------------"));
        return list;
    }
};

// The first entry with the name wins, compared without regard to case; a name the terminal did not
// send gives an empty string, not an error.
QString Param(const QList<std::pair<QString, QString>>& params, const char* name)
{
    for (const auto& [n, v] : params)
        if (n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

// Wait window stages the worker asks for; the caller's thread shows them.
enum Stage { stNone, stConnect, stPay, stDone };

// True needs both event 3 from the terminal and a successful close after it. The RRN in info is
// cleared at the start, so a value left there from before cannot pass for the result of this
// operation.
bool RunOperation(const QByteArray& connect, TTerminalPayType payType, Money sum, TTerminalTransaction& info,
                  QString& errorText, const QString& merchant, const Texts& texts, std::atomic<int>& stage)
{
    errorText.clear();
    info.RRN.clear();
    Terminal t;
    bool result = false;
    if (t.Create(errorText, texts)) {
        // The session runs inside a lambda so that each early return still reaches the closing log
        // lines and the final stage below.
        [&] {
            stage = stConnect;
            Log(QStringLiteral("Connect"));
            // When open fails nothing is closed: this is the one exit after a successful load that
            // skips close.
            if (!t.open(&t.handle, connect.constData(), "Aval.log")) {
                errorText = texts.wrongConnect;
                Log(errorText);
                return;
            }
            Log(QStringLiteral("Connected"));
            // For failures after open: logs the step and closes the session. It sets no errorText,
            // so the caller gets false with an empty text and the log tells which step it was.
            auto fail = [&](const char* line) {
                Log(QString::fromLatin1(line));
                t.close(&t.handle);
            };
            // Only purchases and returns carry an amount; the reports skip this step, which is why
            // their callers can pass a zero sum.
            if (payType == trPay || payType == trReturn) {
                const QByteArray amount = QByteArray::number(qlonglong(text::MinorUnits(sum)));
                Log(QStringLiteral("PaySum=") + QString::fromLatin1(amount));
                if (!t.set(t.handle, "amount", amount.constData()))
                    return fail("SetPaySumError");
            }
            Log(QStringLiteral("Curr=UAH"));
            // 980 is the ISO 4217 numeric code of the hryvnia.
            if (!t.set(t.handle, "currency", "980"))
                return fail("SetCurrError");
            Log(QStringLiteral("merchant=") + merchant);
            // The converted bytes are a temporary that lives until the end of this statement, so
            // the pointer is valid for the call but must not be kept.
            if (!t.set(t.handle, "profile", ToCp1251(merchant).constData()))
                return fail("SetMerchantError");
            // Published before the command goes out, so the window can change its caption while
            // the send is still running.
            stage = stPay;
            switch (payType) {
            case trPay:
                Log(QStringLiteral("Pay"));
                if (!t.send(t.handle, 0x103))
                    return fail("PayError");
                Log(QStringLiteral("Payed"));
                break;
            case trReturn:
                Log(QStringLiteral("Return"));
                if (!t.send(t.handle, 0x105))
                    return fail("ReturnErr");
                Log(QStringLiteral("Returned"));
                break;
            case trXReport:
                Log(QStringLiteral("XReport"));
                // The report parameter has to be set before the send, as the command itself does
                // not carry it.
                if (!t.set(t.handle, "report", "1"))
                    return fail("SetReportError");
                if (!t.send(t.handle, 0x302))
                    return fail("XReportErr");
                Log(QStringLiteral("Printed"));
                break;
            case trZReport:
                Log(QStringLiteral("ZReport"));
                // The second command is sent only if the first was accepted; a refusal of either
                // ends the operation before any event is read.
                if (!t.send(t.handle, 0x301) || !t.send(t.handle, 0x304))
                    return fail("ZReportErr");
                Log(QStringLiteral("Printed"));
                break;
            }
            Log(QStringLiteral("Loop"));
            bool confirmed = false;
            // Events 1, 3 and 4 end the loop; 2, 5 and 7 are logged and the wait goes on. So a
            // receive that times out is not a failure, it only starts the next receive.
            for (bool go = true; go;) {
                switch (t.receive(t.handle, terminalTimings().posapiReceiveMs)) {
                case 1:
                    errorText = texts.cancel;
                    Log(QStringLiteral("CANCEL ") + errorText);
                    t.Params();
                    go = false;
                    break;
                case 2:
                    Log(QStringLiteral("TIMEOUT"));
                    t.Params();
                    break;
                case 3: {
                    Log(QStringLiteral("CONFIRMED"));
                    const auto params = t.Params();
                    // The card data is taken from the parameters of this very event, since the
                    // next receive would replace them. A return or report leaves info as it is.
                    if (payType == trPay) {
                        info.RRN = Param(params, "rrn");
                        info.Bankaquirer = Param(params, "bank_acquir");
                        info.TerminalId = Param(params, "terminal_id");
                        info.Pan = Param(params, "card_pan");
                        info.ApprovalCode = Param(params, "approval");
                    }
                    result = confirmed = true;
                    go = false;
                    break;
                }
                case 4:
                    errorText = texts.decline;
                    Log(QStringLiteral("DECLINE ") + errorText);
                    t.Params();
                    go = false;
                    break;
                case 5:
                    Log(QStringLiteral("MESSAGE"));
                    t.Params();
                    break;
                case 7:
                    Log(QStringLiteral("INDENTIFY"));
                    t.Params();
                    break;
                default:
                    Log(QStringLiteral("UNKNOWN"));
                    // An event with no case of its own is answered with message 1, and the loop
                    // goes on only if that send works. If it fails, the operation ends unconfirmed
                    // with an empty errorText.
                    go = t.send(t.handle, 1) != 0;
                    t.Params();
                    break;
                }
            }
            if (confirmed) {
                Log(QStringLiteral("Disconnect"));
                // The result of close replaces the confirmation: a confirmed operation whose close
                // returns 0 is reported as false, with the card data already in info.
                result = t.close(&t.handle) != 0;
                Log(result ? QStringLiteral("Disconnected") : QStringLiteral("DisconnectErr"));
            } else {
                Log(QStringLiteral("Disconnect2"));
                t.close(&t.handle);
                Log(QStringLiteral("Disconnected2"));
            }
        }();
    }
    Log(QStringLiteral("Finish"));
    Log(QStringLiteral(" "));
    Log(QStringLiteral(" "));
    stage = stDone;
    return result;
}

} // namespace

// Takes effect with the next operation, because LoadPosApi reads the folder each time. An empty
// folder brings back the program's own.
void setPosApiFolder(const QString& folder)
{
    std::lock_guard l(g_loadMutex);
    g_folder = folder;
}

namespace {

Texts MessageTexts()
{
    return {fiscal::fiscalMessage(QStringLiteral("nofileposapidll")),
            fiscal::fiscalMessage(QStringLiteral("wrongconnectparamsaval")),
            fiscal::fiscalMessage(QStringLiteral("avalcancel")), fiscal::fiscalMessage(QStringLiteral("avaldecline"))};
}

} // namespace

// The error type parameter has no name because nothing here sets it; the caller's value stays.
bool TAvalTerminal::Pay(const QString& Connect, TTerminalPayType PayType, Money PaySum,
                        TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t&,
                        const QString& MerchantID, bool, const QString& ConnectCaption, const QString&,
                        TAvalThread* Thread)
{
    if (Thread)
        return RunOperation(ToCp1251(Connect), PayType, PaySum, transactionInfo, ErrorStr, MerchantID,
                            {Thread->fNoLibrary, Thread->fWrongConnect, Thread->fCancel, Thread->fDecline},
                            Thread->fStage);
    // Nobody polls this stage: without a thread RunOperation blocks the caller, so it only fills
    // the parameter.
    std::atomic<int> stage{stNone};
    terminalOperator().waitBegin(ConnectCaption);
    const bool result = RunOperation(ToCp1251(Connect), PayType, PaySum, transactionInfo, ErrorStr, MerchantID,
                                     MessageTexts(), stage);
    terminalOperator().waitEnd();
    return result;
}

bool TAvalThread::Pay(const QString& Connect, TTerminalPayType PayType, Money PaySum,
                      TTerminalTransaction& transactionInfo, QString& ErrorStr, std::uint8_t& ErrorType,
                      const QString& MerchantID, bool ShowProgress, const QString& ConnectCaption,
                      const QString& PayCaption)
{
    // Lives on this stack frame and is shared with the worker by pointer, so the worker must be
    // finished before this method returns.
    TAvalThread thread;
    const Texts texts = MessageTexts();
    thread.fNoLibrary = texts.noLibrary;
    thread.fWrongConnect = texts.wrongConnect;
    thread.fCancel = texts.cancel;
    thread.fDecline = texts.decline;
    // The worker writes to a copy. RunOperation clears the RRN, and for a return or report that
    // must not reach the caller's record, so the copy goes back only for a purchase.
    TTerminalTransaction info = transactionInfo;
    QString errorText;
    bool result = false;
    int shown = stNone;
    RunWorker(
        [&](const TLogProcedure&) {
            result = TAvalTerminal::Pay(Connect, PayType, PaySum, info, errorText, ErrorType, MerchantID,
                                        ShowProgress, ConnectCaption, PayCaption, &thread);
        },
        {}, [&] {
            // Read once per poll, so the tests below see one and the same stage even if the worker
            // moves on between them.
            const int s = thread.fStage;
            if (s >= stConnect && shown < stConnect)
                terminalOperator().waitBegin(ConnectCaption);
            if (s >= stPay && shown < stPay)
                terminalOperator().waitCaption(PayCaption);
            if (s == stDone && shown >= stConnect && shown < stDone)
                terminalOperator().waitEnd();
            shown = std::max(shown, s);
        });
    if (shown >= stConnect && shown < stDone)
        terminalOperator().waitEnd();
    ErrorStr = errorText;
    if (PayType == trPay)
        transactionInfo = info;
    return result;
}

} // namespace tarvik::terminals
