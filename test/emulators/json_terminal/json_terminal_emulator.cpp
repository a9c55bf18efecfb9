/*
 * Takes connections on a loopback port, cuts the incoming bytes into NUL-ended frames and answers
 * each according to its method. The accept thread starts one thread per connection; a session
 * stores the frame, asks answerFor() for a reply and then carries out that reply, including any
 * fault it asks for. Faults are chosen in the answer functions but performed on the socket by the
 * session. The mutex covers the stored frames, receipt, charges and fixed answers, while the
 * simple counters and the drop mode are atomics that a test can change at any time.
 */
#include "test/emulators/json_terminal/json_terminal_emulator.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tarvik::emulators {

namespace {

// Finds a quoted value by plain text search, without parsing JSON: the first match at any depth
// wins, and escapes are not interpreted. For "amount":"100" the key starts at 0, the search for
// the opening quote starts at 0 + 6 + 3 = 9, and the text between it and the next quote is 100. An
// absent key gives an empty string.
QString between(const QString& text, const QString& key)
{
    const qsizetype k = text.indexOf(QLatin1Char('"') + key + QLatin1Char('"'));
    if (k < 0)
        return {};
    const qsizetype open = text.indexOf(QLatin1Char('"'), k + key.size() + 3);
    const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('"'), open + 1);
    return close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

bool sendFrame(int fd, const QByteArray& text)
{
    QByteArray frame = text;
    frame.append('\0');
    qsizetype sent = 0;
    while (sent < frame.size()) {
        // A send may take only part of the frame, so the loop goes on from what was sent.
        // MSG_NOSIGNAL turns a closed peer into an error result instead of a SIGPIPE that would
        // end the test process.
        const ssize_t n = ::send(fd, frame.constData() + sent, size_t(frame.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

QByteArray ok(const QString& method, const QString& params = QStringLiteral("{}"))
{
    return (QStringLiteral(R"({"method":")") + method + QStringLiteral(R"(","step":0,"params":)") + params +
            QStringLiteral(R"(,"error":false,"errorDescription":""})"))
        .toUtf8();
}

} // namespace

// The thread starts once every member it reads exists: started from the initialiser list
// it could find the stop flag not yet cleared and end before the first connection.
JsonTerminalEmulator::JsonTerminalEmulator()
{
    m_thread = std::thread([this] { serve(); });
}

JsonTerminalEmulator::~JsonTerminalEmulator()
{
    m_stop = true;
    m_listen.close();
    m_thread.join();
}

std::vector<QByteArray> JsonTerminalEmulator::frames() const
{
    std::lock_guard l(m_mutex);
    return m_frames;
}

QStringList JsonTerminalEmulator::requests() const
{
    QStringList out;
    // Works on the copy frames() returns, so the lock is not held while the framing zeros are
    // stripped.
    for (const QByteArray& f : frames()) {
        QByteArray t = f;
        while (!t.isEmpty() && t.front() == '\0')
            t.remove(0, 1);
        if (!t.isEmpty() && t.back() == '\0')
            t.chop(1);
        out << QString::fromUtf8(t);
    }
    return out;
}

void JsonTerminalEmulator::serve()
{
    std::vector<std::thread> sessions;
    while (!m_stop) {
        const int fd = m_listen.accept(100);
        if (fd < 0)
            continue;
        // Counted before the refusal check, so connections() includes the refused ones.
        ++m_connections;
        if (m_refuse > 0) {
            --m_refuse;
            ::shutdown(fd, SHUT_RDWR);
            ::close(fd);
            continue;
        }
        sessions.emplace_back([this, fd] { session(fd); });
    }
    for (auto& t : sessions)
        t.join();
}

void JsonTerminalEmulator::session(int fd)
{
    QByteArray frame;
    bool content = false;
    while (!m_stop) {
        pollfd p{fd, POLLIN, 0};
        // The short poll lets the thread notice the stop flag while the client is quiet; recv is
        // reached only once poll reports something.
        const int rc = ::poll(&p, 1, 100);
        if (rc == 0)
            continue;
        if (rc < 0)
            break;
        char c;
        if (::recv(fd, &c, 1, 0) <= 0)
            break;
        frame.append(c);
        if (c != '\0') {
            content = true;
            continue;
        }
        // Zeros ahead of any content stay in the buffer and do not end a frame. The bytes 00 7B 7D
        // 00 therefore form one frame of four bytes, whose text is {}.
        if (!content)
            continue;
        {
            // Stored before the answer is worked out, so a frame is on record even when its answer
            // is lost or cut.
            std::lock_guard l(m_mutex);
            m_frames.push_back(frame);
        }
        QByteArray text = frame;
        while (!text.isEmpty() && text.front() == '\0')
            text.remove(0, 1);
        text.chop(1);
        frame.clear();
        content = false;
        const Reply reply = answerFor(QString::fromUtf8(text));
        for (const QByteArray& b : reply.before)
            sendFrame(fd, b);
        if (reply.cut) {
            // Half is rounded down and goes out without the ending zero: of 101 bytes the client
            // gets 50 and then the close.
            const QByteArray half = reply.answer.left(reply.answer.size() / 2);
            ::send(fd, half.constData(), size_t(half.size()), MSG_NOSIGNAL);
            break;
        }
        if (reply.drop)
            break;
        if (!reply.answer.isEmpty())
            sendFrame(fd, reply.answer);
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

JsonTerminalEmulator::Reply JsonTerminalEmulator::answerFor(const QString& request)
{
    const QString method = between(request, QStringLiteral("method"));
    const QString msgType = between(request, QStringLiteral("msgType"));
    // Service messages are told apart by their msgType, so getMerchantList is looked up as
    // GETMERCHANTLIST and Purchase as PURCHASE. The setters store names as given, so tests must
    // pass them in upper case.
    const QString what = (method == QLatin1String("ServiceMessage") ? msgType : method).toUpper();
    std::lock_guard l(m_mutex);
    Reply r = answerLocked(request, method, msgType, what);
    // Applied after the request has been carried out, so a purchase whose answer is lost here is
    // still listed in charges(). Progress messages already in the reply are still sent.
    if (auto lose = m_lose.find(what); lose != m_lose.end() && lose->second > 0) {
        --lose->second;
        r.answer.clear();
        r.drop = true;
    }
    return r;
}

// Expects the caller to hold m_mutex, which is not recursive, so nothing called from here may lock
// it again.
JsonTerminalEmulator::Reply JsonTerminalEmulator::answerLocked(const QString& request, const QString& method,
                                                               const QString& msgType, const QString& what)
{
    Reply r;
    // A fixed answer goes ahead of all normal handling: no charge is recorded and no busy count is
    // used up. An empty one leaves the reply empty with the connection open.
    if (auto f = m_fixed.find(what); f != m_fixed.end()) {
        if (f->second == "<drop>")
            r.drop = true;
        else
            r.answer = f->second;
        return r;
    }
    if (method == QLatin1String("PingDevice")) {
        r.answer = ok(method);
        return r;
    }
    if (method == QLatin1String("ServiceMessage")) {
        if (msgType == QLatin1String("getMerchantList"))
            r.answer = ok(method, QStringLiteral("{") + m_merchants.join(QStringLiteral("\n")) +
                                      QStringLiteral(R"(,"msgType":"getMerchantList"})"));
        else
            r.answer = ok(method, QStringLiteral(R"({"msgType":")") + msgType + QStringLiteral("\"}"));
        return r;
    }
    if (method == QLatin1String("PrintReceiptNum")) {
        QString params = QStringLiteral(R"({"rrn":")") + m_lastReceipt.rrn + QLatin1Char('"');
        // Without an approval code, as after setLastReceiptRrn(), only the RRN is reported.
        if (!m_lastReceipt.acode.isEmpty())
            params += QStringLiteral(R"(,"amount":")") + m_lastReceipt.amount +
                      QStringLiteral(R"(","approvalCode":")") + m_lastReceipt.acode +
                      QStringLiteral(R"(","issuerName":"VISA","terminalId":"T0001","pan":")") + m_lastReceipt.pan +
                      QLatin1Char('"');
        r.answer = ok(method, params + QLatin1Char('}'));
        return r;
    }
    if (method == QLatin1String("Purchase") || method == QLatin1String("Refund") || method == QLatin1String("Audit") ||
        method == QLatin1String("Verify")) {
        if (m_busy > 0) {
            --m_busy;
            r.answer = QByteArray(R"({"method":"DeviceBusy","step":0,"error":false,"errorDescription":""})");
            return r;
        }
        for (int i = 0; i < m_progress; ++i)
            r.before << QByteArray(
                R"({"method":"ServiceMessage","step":0,"params":{"msgType":"interactionEvent"},"error":false})");
        // Read once, so a change made by the test meanwhile cannot mix two modes in one operation.
        const Drop drop = Drop(m_drop.load());
        // Leaves before the receipt and the charge are recorded, so a later receipt request still
        // reports the earlier operation.
        if (drop == Drop::WithoutApproval) {
            r.drop = true;
            return r;
        }
        const QString amount = between(request, QStringLiteral("amount"));
        const bool charge = method == QLatin1String("Purchase") || method == QLatin1String("Refund");
        // Audit and Verify get the same form of answer but leave the receipt and the charges as
        // they were.
        if (charge) {
            m_lastReceipt = Receipt{m_rrn, m_acode, m_pan, amount};
            m_charges << method + QLatin1Char(' ') + amount;
        }
        r.answer = ok(method, QStringLiteral(R"({"amount":")") + amount + QStringLiteral(R"(","approvalCode":")") +
                                  m_acode + QStringLiteral(R"(","issuerName":"VISA","terminalId":"T0001","pan":")") +
                                  m_pan + QStringLiteral(R"(","rrn":")") + m_rrn + QStringLiteral("\"}"));
        // The charge is already recorded at this point; these modes change only what the client
        // hears of it. The silent mode clears the answer without setting drop, so the session goes
        // on reading requests.
        if (drop == Drop::AfterApproval) {
            r.answer.clear();
            r.drop = true;
        } else if (drop == Drop::SilentAfterApproval) {
            r.answer.clear();
        } else if (drop == Drop::CutAfterApproval) {
            r.cut = true;
        }
        return r;
    }
    r.answer = QByteArray(R"({"method":"Unknown","error":true,"errorDescription":"unknown method"})");
    return r;
}

} // namespace tarvik::emulators
