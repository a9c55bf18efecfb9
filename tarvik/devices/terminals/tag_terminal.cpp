#include "tarvik/devices/terminals/tag_terminal.h"

#include "common/util/text.h"
#include "tarvik/devices/terminals/terminal_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <thread>

namespace tarvik::terminals {

QList<tags::Tag> tags::Parse(const QByteArray& body)
{
    QList<Tag> out;
    if (body.size() < 3)
        return out;
    const QByteArray useful = body.mid(1, body.size() - 3);
    QByteArray name, value;
    bool inValue = false, cut = false;
    for (char c : useful) {
        if (c == FS) {
            out.append({name, value});
            name.clear();
            value.clear();
            inValue = cut = false;
        } else if (cut) {
            continue;
        } else if (!inValue && c == '=') {
            inValue = true;
        } else if (c == ':') {
            cut = true;
        } else if (inValue) {
            value.append(c);
        } else {
            name.append(c);
        }
    }
    return out;
}

QByteArray tags::Frame(const QByteArray& body)
{
    QByteArray f;
    f.append(char((body.size() >> 8) & 0xFF));
    f.append(char(body.size() & 0xFF));
    return f + body;
}

bool tags::Approved(const QByteArray& code)
{
    for (const char* ok : {"000", "OFF", "Y1", "Y2", "Y3", "Y4"})
        if (code == ok)
            return true;
    return false;
}

namespace {

// One operation: the server port, the exchange in its connection thread, the flags the
// caller polls.
class Module {
public:
    bool pay = true;
    Money sum;
    QByteArray fopName, acode, rrn;
    std::atomic<bool> wasConnect{false}, payFinished{false}, result{false};

    bool StartPayment(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd < 0)
            return false;
        const int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        // The link application runs on this workstation: nobody else may pose as it.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(std::uint16_t(port));
        if (::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_fd, 4) != 0) {
            ::close(m_fd);
            m_fd = -1;
            return false;
        }
        m_thread = std::thread([this] { Serve(); });
        return true;
    }
    void StopPayment()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    ~Module() { StopPayment(); }

private:
    int m_fd = -1;
    int m_conn = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};

    void Serve()
    {
        while (!m_stop) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            m_conn = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (m_conn < 0)
                continue;
            if (!payFinished)
                Exchange();
            ::shutdown(m_conn, SHUT_RDWR);
            ::close(m_conn);
            m_conn = -1;
        }
    }

    bool ReadExact(char* buf, int n)
    {
        int got = 0;
        while (got < n) {
            if (m_stop)
                return false;
            pollfd p{m_conn, POLLIN, 0};
            const int rc = ::poll(&p, 1, 50);
            if (rc == 0)
                continue;
            if (rc < 0 && errno == EINTR)
                continue;
            const ssize_t r = rc < 0 ? -1 : ::recv(m_conn, buf + got, size_t(n - got), 0);
            if (r <= 0)
                return false;
            got += int(r);
        }
        return true;
    }
    std::optional<QByteArray> ReadFrame()
    {
        unsigned char len[2];
        if (!ReadExact(reinterpret_cast<char*>(len), 2))
            return std::nullopt;
        QByteArray body((len[0] << 8) | len[1], '\0');
        if (!body.isEmpty() && !ReadExact(body.data(), int(body.size())))
            return std::nullopt;
        return body;
    }
    bool Send(const QByteArray& body)
    {
        const QByteArray f = tags::Frame(body);
        qsizetype sent = 0;
        while (sent < f.size()) {
            const ssize_t n = ::send(m_conn, f.constData() + sent, size_t(f.size() - sent), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += n;
        }
        return true;
    }
    bool WaitAck()
    {
        unsigned char len[2];
        if (!ReadExact(reinterpret_cast<char*>(len), 2) || ((len[0] << 8) | len[1]) != 1)
            return false;
        char c;
        return ReadExact(&c, 1) && c == tags::ACK;
    }

    void Exchange()
    {
        result = false;
        wasConnect = true;
        [&] {
            if (!Send(QByteArray(1, tags::DC4)) || !WaitAck())
                return;
            const auto init = ReadFrame();
            if (!init || init->isEmpty() || init->front() != tags::STX)
                return;
            QByteArray session;
            for (const tags::Tag& t : tags::Parse(*init))
                if (t.first == "0" || t.first == "00") {
                    session = t.second;
                    break;
                }
            if (!Send(QByteArray(1, tags::ACK)))
                return;
            QByteArray msg(1, tags::STX);
            msg += "00=" + session + tags::FS + "03=" + (pay ? "S" : "R") + tags::FS + "05=" +
                   QByteArray::number(qlonglong(text::MinorUnits(sum)));
            if (!fopName.isEmpty())
                msg += tags::FS + QByteArray("53=") + fopName;
            if (!acode.isEmpty())
                msg += tags::FS + QByteArray("07=") + acode;
            if (!rrn.isEmpty())
                msg += tags::FS + QByteArray("58=") + rrn;
            if (!Send(msg) || !WaitAck())
                return;
            const auto answer = ReadFrame();
            if (!answer)
                return;
            bool ok = !answer->isEmpty() && answer->front() == tags::STX;
            for (const tags::Tag& t : tags::Parse(*answer)) {
                if (t.first == "06" || t.first == "6")
                    ok = tags::Approved(t.second);
                else if (t.first == "07" || t.first == "7")
                    acode = t.second;
                else if (t.first == "58")
                    rrn = t.second;
            }
            result = ok;
            Send(QByteArray(1, tags::ACK));
        }();
        Send(QByteArray(1, tags::EOT));
        payFinished = true;
    }
};

QByteArray LatinFop(const QString& fop)
{
    QString s = fop;
    s.replace(QChar(0x0456), QLatin1Char('i'));
    s.replace(QChar(0x0406), QLatin1Char('I'));
    return ToCp1251(s);
}

bool Run(Module& m, int port, std::uint8_t& errorType, const QString& connectCaption, const QString& opCaption)
{
    errorType = erNoError;
    terminalOperator().waitBegin(connectCaption);
    bool ok = false;
    if (m.StartPayment(port)) {
        int idle = 0;
        while (!m.payFinished && (m.wasConnect || idle < terminalTimings().tagConnectPolls)) {
            GuiTick(terminalTimings().tagPoll);
            if (m.wasConnect)
                terminalOperator().waitCaption(opCaption);
            else
                ++idle;
        }
    }
    m.StopPayment();
    if (!m.wasConnect)
        errorType = erConnect;
    else {
        ok = m.result;
        if (!ok)
            errorType = erPayment;
    }
    terminalOperator().waitEnd();
    return ok;
}

} // namespace

bool TInpasBankTerminal::PayByTerminal(Money Sum, int Port, TTerminalTransaction& transactionInfo,
                                       std::uint8_t& ErrorType, bool, const QString& ConnectCaption,
                                       const QString& PayCaption, const QString& FopName)
{
    Module m;
    m.pay = true;
    m.sum = Sum;
    m.fopName = LatinFop(FopName);
    const bool ok = Run(m, Port, ErrorType, ConnectCaption, PayCaption);
    if (ok) {
        transactionInfo.ApprovalCode = QString::fromLatin1(m.acode);
        transactionInfo.RRN = QString::fromLatin1(m.rrn);
    }
    return ok;
}

bool TInpasBankTerminal::ReturnByTerminal(Money Sum, int Port, const QString& ACode, const QString& RRN,
                                          std::uint8_t& ErrorType, bool, const QString& ConnectCaption,
                                          const QString& ReturnCaption, const QString& FopName)
{
    Module m;
    m.pay = false;
    m.sum = Sum;
    m.fopName = LatinFop(FopName);
    m.acode = ToCp1251(ACode);
    m.rrn = ToCp1251(RRN);
    return Run(m, Port, ErrorType, ConnectCaption, ReturnCaption);
}

} // namespace tarvik::terminals
