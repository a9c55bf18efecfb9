#pragma once
// The terminal side of the NUL-framed JSON protocol on a loopback port. Every frame that
// arrives is kept byte for byte (a frame ends with its 0x00; the 0x00 bytes before it,
// such as the one the ping is begun by, belong to it). Answers follow the method of the
// request; the test chooses the final data and the faults.
#include "test/emulators/loopback/line_socket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvik::emulators {

class JsonTerminalEmulator {
public:
    JsonTerminalEmulator();
    ~JsonTerminalEmulator();

    std::uint16_t port() const { return m_listen.port(); }

    // The card data of the next approved purchase or refund.
    void setApproval(const QString& rrn, const QString& approvalCode, const QString& pan)
    {
        std::lock_guard l(m_mutex);
        m_rrn = rrn;
        m_acode = approvalCode;
        m_pan = pan;
    }
    // The RRN the last-receipt request reports (an approved operation sets it, with the
    // operation's amount and card data).
    void setLastReceiptRrn(const QString& rrn)
    {
        std::lock_guard l(m_mutex);
        m_lastReceipt = Receipt{};
        m_lastReceipt.rrn = rrn;
    }
    // Progress messages before the final answer of an operation.
    void setProgressMessages(int n) { m_progress = n; }
    // Answers to the method (upper-cased request method, e.g. "PURCHASE", or the msgType
    // of a service message, e.g. "GETLASTSTATMSGCODE"): a fixed text instead of the usual
    // answer; an empty text means silence; a text "<drop>" closes the connection.
    void setAnswer(const QString& what, const QByteArray& answer)
    {
        std::lock_guard l(m_mutex);
        m_fixed[what] = answer;
    }
    void clearAnswer(const QString& what)
    {
        std::lock_guard l(m_mutex);
        m_fixed.erase(what);
    }
    // What becomes of the final answer of an operation: the connection closes after the
    // operation is approved (the receipt is kept, so a later last-receipt request reports
    // its RRN) or without approving it; the terminal approves and then says nothing more
    // on that connection; or it approves and the link breaks in the middle of the answer.
    enum class Drop { Never, AfterApproval, WithoutApproval, SilentAfterApproval, CutAfterApproval };
    void setDrop(Drop d) { m_drop = int(d); }
    // The next n answers to the method (named as for setAnswer) are lost: the request is
    // done as usual, then the connection closes instead of the answer.
    void loseAnswers(const QString& what, int n)
    {
        std::lock_guard l(m_mutex);
        m_lose[what] += n;
    }
    // The next n connections are closed as soon as they are made (a terminal restarting).
    void refuseConnections(int n) { m_refuse = n; }
    // Busy answers to the next n operations.
    void setBusy(int n) { m_busy = n; }
    // The merchant list lines the getMerchantList answer carries.
    void setMerchants(const QStringList& lines)
    {
        std::lock_guard l(m_mutex);
        m_merchants = lines;
    }

    // Every frame received, in order, byte for byte; and the request texts.
    std::vector<QByteArray> frames() const;
    QStringList requests() const;
    int connections() const { return m_connections; }
    // Every purchase and refund the terminal approved (whatever became of its answer), in
    // order: the method and the amount as the request gave it.
    QStringList charges() const
    {
        std::lock_guard l(m_mutex);
        return m_charges;
    }

private:
    void serve();
    void session(int fd);
    struct Reply {
        QList<QByteArray> before; // progress messages sent ahead of the answer
        QByteArray answer;        // empty: nothing is said
        bool drop = false;        // the connection closes after the messages
        bool cut = false;         // only the first half of the answer, then the close
    };
    Reply answerFor(const QString& request);
    Reply answerLocked(const QString& request, const QString& method, const QString& msgType, const QString& what);
    struct Receipt {
        QString rrn, acode, pan, amount;
    };

    ListenSocket m_listen;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_frames;
    QString m_rrn = QStringLiteral("123456789012"), m_acode = QStringLiteral("A1B2C3"),
            m_pan = QStringLiteral("4111********1111");
    Receipt m_lastReceipt{QStringLiteral("000000000001"), {}, {}, {}};
    QStringList m_merchants;
    QStringList m_charges;
    std::map<QString, QByteArray> m_fixed;
    std::map<QString, int> m_lose;
    std::atomic<int> m_refuse{0};
    std::atomic<int> m_progress{1};
    std::atomic<int> m_busy{0};
    std::atomic<int> m_drop{0};
    std::atomic<int> m_connections{0};
};

} // namespace tarvik::emulators
