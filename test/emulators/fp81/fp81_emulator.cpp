/*
 * Plays a cash register on a pseudo-terminal or a loopback TCP port, so that a program can be
 * tested against its answers and its breakdowns. One thread runs serve and serveFd, which cut the
 * incoming bytes into lines, record each line and pass it to answer, where the register's state
 * changes and the result code is chosen. Around that call serveFd applies the breakdowns a test
 * has armed: a dead link, a lost command, a lost answer or a garbled one. The test's calls and the
 * thread share the state under m_mutex, and answer expects that lock to be held already.
 */
#include "test/emulators/fp81/fp81_emulator.h"

#include "test/emulators/pty/command_fields.h"
#include "test/emulators/pty/raw_pty.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

namespace tarvik::test {

namespace {

// "12.50", "12,5", "-3" in hundredths (scale 2) or thousandths (scale 3).
std::int64_t parseFixed(const std::string& s, int scale)
{
    // The sign, the separator and the digits are all this loop looks at; other characters are
    // skipped, and empty text gives 0. Digits beyond the scale are cut off, not rounded: "1.2345"
    // at scale 3 gives 1234.
    bool neg = false;
    std::int64_t whole = 0, frac = 0;
    int digits = 0;
    bool inFrac = false;
    for (char c : s) {
        if (c == '-')
            neg = true;
        else if (c == '.' || c == ',')
            inFrac = true;
        else if (c >= '0' && c <= '9') {
            if (!inFrac)
                whole = whole * 10 + (c - '0');
            else if (digits < scale) {
                frac = frac * 10 + (c - '0');
                ++digits;
            }
        }
    }
    // Short fractions are padded, so "12,5" at scale 2 becomes 12 * 100 + 50 = 1250.
    for (; digits < scale; ++digits)
        frac *= 10;
    std::int64_t unit = scale == 3 ? 1000 : 100;
    const std::int64_t v = whole * unit + frac;
    return neg ? -v : v;
}

std::string kopecksText(std::int64_t k)
{
    // The sign is taken off first because % of a negative number is negative in C++. So -1205
    // becomes "-12,05", and the padding below keeps the zero in "05".
    const bool neg = k < 0;
    if (neg)
        k = -k;
    std::string frac = std::to_string(k % 100);
    if (frac.size() < 2)
        frac = "0" + frac;
    return (neg ? "-" : "") + std::to_string(k / 100) + "," + frac;
}

} // namespace

Fp81Emulator::Fp81Emulator(Link link, std::string password) : m_link(link), m_password(std::move(password))
{
    // The wake pipe must exist before the thread starts, since both polling loops watch its read
    // end.
    if (::pipe(m_wake) != 0)
        throw std::runtime_error("pipe");
    if (link == Link::Pty) {
        openRawPty(m_master, m_slaveKeep, m_slavePath);
    } else {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 4) != 0)
            throw std::runtime_error("listen");
        // The address was bound with port 0, so the system picked a free port, and getsockname is
        // the way to learn which.
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    // Started last: serve uses the descriptors set up above without taking a lock.
    m_thread = std::thread([this] { serve(); });
}

Fp81Emulator::~Fp81Emulator()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set before the byte is written, so that serve finds it when serveFd returns
        // to it.
        m_stop = true;
    }
    const char c = 'x';
    // Nobody reads this byte, so the pipe stays readable and wakes first serveFd and then, if need
    // be, serve.
    [[maybe_unused]] auto n = ::write(m_wake[1], &c, 1);
    // The join comes before the closing because the thread may still be using these descriptors.
    // Those it closed itself in a die case are -1 by now and are skipped.
    m_thread.join();
    for (int fd : {m_master, m_slaveKeep, m_listen, m_wake[0], m_wake[1]})
        if (fd >= 0)
            ::close(fd);
}

void Fp81Emulator::serve()
{
    if (m_link == Link::Pty) {
        serveFd(m_master);
        return;
    }
    // TCP clients are served one after another, and the open receipt, the goods and the cashier
    // outlast a connection. A program that reconnects after a lost answer therefore finds the
    // register as it left it.
    for (;;) {
        pollfd p[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 && errno != EINTR)
            return;
        if (p[1].revents)
            return;
        if (p[0].revents & POLLIN) {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            if (fd < 0)
                continue;
            serveFd(fd);
            ::close(fd);
            std::lock_guard<std::mutex> lock(m_mutex);
            // After a death serveFd has closed m_listen, so there is nothing left to poll.
            if (m_dead || m_stop)
                return;
        }
    }
}

void Fp81Emulator::serveFd(int fd)
{
    std::string buffer;
    for (;;) {
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (p[1].revents)
            return;
        char buf[512];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            return;
        }
        // One read may bring half a line or several lines; what follows the last newline waits in
        // the buffer for the next read.
        buffer.append(buf, static_cast<std::size_t>(n));
        std::size_t nl;
        while ((nl = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, nl);
            buffer.erase(0, nl + 1);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            bool die = false;
            bool lose = false;
            std::string reply;
            {
                // The lock covers the recording, the choice of breakdown and the command itself,
                // so a test sees a command either wholly done or not begun. It is released before
                // the reply is written, so a slow reader does not block the test's calls.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_transcript.push_back(line);
                const std::string word = commandFields(line)[0];
                // The order of the branches decides when several breakdowns are armed for one
                // word: dying wins over losing the command, and neither of them reaches answer.
                if (!m_dieOn.empty() && word == m_dieOn) {
                    m_dead = true;
                    die = true;
                } else if (auto it = m_loseCommand.find(word); it != m_loseCommand.end() && it->second > 0) {
                    --it->second;
                    lose = true;
                } else {
                    // The command runs before its answer is lost or garbled. A lost "pay" may thus
                    // have closed the receipt already, which is the case a program must find out
                    // about on its own. A lost answer goes before a garbled one and leaves the
                    // garble count untouched.
                    reply = answer(line) + "\n";
                    if (auto it = m_lose.find(word); it != m_lose.end() && it->second > 0) {
                        --it->second;
                        lose = true;
                    } else if (auto g = m_garble.find(word); g != m_garble.end() && g->second > 0) {
                        --g->second;
                        reply = "\x15?#~noise\n";
                    }
                }
            }
            if (lose) {
                // Over TCP the lines still waiting in the buffer go with the connection; over the
                // pseudo-terminal the loop carries on with the next one. The socket is only shut
                // down here, because serve closes it after the return.
                if (m_link == Link::Tcp) {
                    ::shutdown(fd, SHUT_RDWR);
                    return;
                }
                continue;
            }
            if (die) {
                // Switched off: the line goes away without an answer.
                if (m_link == Link::Pty) {
                    // The slave stays held until the emulator goes, so that no other
                    // pseudo-terminal takes its number while a program may still
                    // open the old path.
                    ::close(m_master);
                    // Set to -1 so that the destructor does not close a number the system may have
                    // given to something else.
                    m_master = -1;
                } else {
                    ::shutdown(fd, SHUT_RDWR);
                    ::close(m_listen);
                    m_listen = -1;
                }
                return;
            }
            std::size_t off = 0;
            // A write may take only part of the reply, so the rest is sent from off onwards.
            while (off < reply.size()) {
                const ssize_t w = ::write(fd, reply.data() + off, reply.size() - off);
                if (w <= 0) {
                    if (w < 0 && (errno == EAGAIN || errno == EINTR))
                        continue;
                    return;
                }
                off += static_cast<std::size_t>(w);
            }
        }
    }
}

std::string Fp81Emulator::answer(const std::string& line)
{
    const std::vector<std::string> f = commandFields(line);
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // Codes queued by failNext are used up one by one, ahead of any other check, so a refused
    // command changes nothing in the register. Two codes queued for "pay" answer the next two
    // "pay" commands in that order.
    if (auto it = m_failures.find(w); it != m_failures.end() && !it->second.empty()) {
        const std::string code = it->second.front();
        it->second.erase(it->second.begin());
        return code + ";";
    }
    // Accepted in any state without leaving anything behind but the transcript line.
    if (w == "open_port" || w == "close_port" || w == "disconnect_tcp" || w == "set_cutter" || w == "cut_paper" ||
        w == "comment" || w == "indicate" || w == "dps" || w == "send_cmd" || w == "print_receipt_copy" ||
        w == "print_empty_receipt")
        return "0;";
    if (w == "connect_tcp")
        return arg(3) == m_password ? "0;" : "45;";
    if (w == "cashier_registration") {
        m_cashier = true;
        return "0;";
    }
    if (w == "open_receipt") {
        if (!m_cashier)
            return "15;";
        if (m_open)
            return "1;";
        m_open = true;
        m_receipt = Receipt{};
        m_receipt.kind = std::atoi(arg(1).c_str());
        m_paid = 0;
        return "0;";
    }
    if (w == "add_plu") {
        const std::string code = arg(1);
        // Goods already sold in the open receipt cannot be redefined until it closes or is
        // cancelled. Otherwise an existing code is simply overwritten.
        if (m_open)
            for (const Line& l : m_receipt.lines)
                if (l.code == code)
                    return "22;";
        m_goods[code] = Goods{std::atoi(arg(2).c_str()), parseFixed(arg(8), 2), arg(10)};
        return "0;";
    }
    if (w == "del_plu") {
        m_goods.clear();
        return "0;";
    }
    if (w == "sale_plu") {
        if (!m_open)
            return "1;";
        const std::string code = arg(5);
        // The goods must have been added first, yet the price charged is the one in the command,
        // not the one in the goods base.
        if (!m_goods.count(code))
            return "27;";
        const std::int64_t qty = parseFixed(arg(4), 3);
        if (qty <= 0)
            return "17;";
        const std::int64_t price = parseFixed(arg(6), 2);
        m_receipt.lines.push_back({code, qty, price});
        // Thousandths times kopecks is a thousand times too large; adding 500 before the division
        // rounds halves up. 1.255 at 9.99 gives 1255 * 999 = 1253745, plus 500 and divided by 1000
        // is 1254, that is 12.54.
        m_receipt.totalKopecks += (qty * price + 500) / 1000;
        return "0;";
    }
    if (w == "discount_surcharge") {
        if (!m_open)
            return "1;";
        const std::int64_t v = parseFixed(arg(4), 2);
        // Field 3 equal to "1" lowers the total; other values raise it.
        m_receipt.totalKopecks += arg(3) == "1" ? -v : v;
        return "0;";
    }
    if (w == "print_attrib_excise_stamp")
        return m_open ? "0;" : "1;";
    if (w == "show_subtotal" && !m_open && m_refuseSubtotal)
        return "1;";
    // Inside a receipt this is what is left to pay: with a total of 10,00 and 6,00 paid it answers
    // "0;0;4,00;".
    if (w == "show_subtotal")
        return "0;0;" + kopecksText(m_open ? m_receipt.totalKopecks - m_paid : 0) + ";";
    if (w == "get_cashbox_sum")
        return "0;0;" + kopecksText(m_cash) + ";";
    if (w == "pay") {
        if (!m_open)
            return "1;";
        const int type = std::atoi(arg(1).c_str());
        std::int64_t sum = parseFixed(arg(2), 2);
        const std::int64_t rest = m_receipt.totalKopecks - m_paid;
        // A sum of zero, or none at all, pays whatever is left.
        if (sum == 0)
            sum = rest;
        m_receipt.payments.push_back({type, sum});
        m_paid += sum;
        if (type == 0) {
            // The payment is recorded as given, but the drawer gains no more than was due. 20,00
            // in cash on a total of 15,00 is stored as 2000 and adds 1500, the difference being
            // the change. A return (kind 1) takes the money out instead.
            const std::int64_t kept = std::min(sum, rest);
            m_cash += m_receipt.kind == 1 ? -kept : kept;
        }
        // There is no separate closing command: the payment that reaches the total closes the
        // receipt. m_paid keeps its value until open_receipt or cancel_receipt resets it.
        if (m_paid >= m_receipt.totalKopecks) {
            m_closed.push_back(m_receipt);
            m_open = false;
        }
        return "0;";
    }
    if (w == "cancel_receipt") {
        m_open = false;
        m_receipt = Receipt{};
        m_paid = 0;
        return "0;";
    }
    if (w == "execute_X_report")
        return arg(1) == "29584" ? "0;" : "58;";
    if (w == "execute_Z_report") {
        if (arg(1) != "29584")
            return "58;";
        // The open receipt is looked at after field 1, so a wrong field answers 58 even while a
        // receipt is open.
        if (m_open)
            return "14;";
        ++m_zReports;
        return "0;";
    }
    if (w == "execute_report") {
        if (arg(1) == "X3")
            return arg(2) == "29584" ? "0;" : "58;";
        // Reports other than X3 expect another value in field 2, and it is checked before the
        // memory is asked for data.
        if (arg(2) != "90427")
            return "58;";
        return m_fmHasData ? "0;" : "55;";
    }
    if (w == "get_fm_status")
        return "0;1;1;1;" + m_fmStatus + ";";
    if (w == "in_out") {
        const std::int64_t sum = parseFixed(arg(5), 2);
        if (arg(4) == "1") {
            // More than the drawer holds cannot be taken out: with 5,00 inside, a request for 6,00
            // answers 16 and the cash stays.
            if (sum > m_cash)
                return "16;";
            m_cash -= sum;
        } else {
            m_cash += sum;
        }
        return "0;";
    }
    return "3;";
}

std::vector<std::string> Fp81Emulator::transcript() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_transcript;
}

void Fp81Emulator::clearTranscript()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_transcript.clear();
}

void Fp81Emulator::failNext(const std::string& word, const std::string& code, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Repeated calls for one word queue up behind the codes already waiting.
    for (int i = 0; i < times; ++i)
        m_failures[word].push_back(code);
}

void Fp81Emulator::dieOn(const std::string& word)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only one word can be armed; a later call replaces it, and an empty one disarms it.
    m_dieOn = word;
}

void Fp81Emulator::loseAnswerOn(const std::string& word, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Calls add up: 1 and then 2 lose three answers.
    m_lose[word] += times;
}

void Fp81Emulator::garbleAnswerOn(const std::string& word, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_garble[word] += times;
}

void Fp81Emulator::refuseSubtotalOutsideReceipt(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseSubtotal = on;
}

void Fp81Emulator::loseCommandOn(const std::string& word, int times)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loseCommand[word] += times;
}

bool Fp81Emulator::dead() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dead;
}

void Fp81Emulator::setCashInDrawer(std::int64_t kopecks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cash = kopecks;
}

std::int64_t Fp81Emulator::cashInDrawer() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_cash;
}

void Fp81Emulator::setFmStatus(const std::string& status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fmStatus = status;
}

void Fp81Emulator::setFmHasData(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fmHasData = on;
}

std::vector<Fp81Emulator::Receipt> Fp81Emulator::closedReceipts() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_closed;
}

bool Fp81Emulator::receiptOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open;
}

std::map<std::string, std::string> Fp81Emulator::goods() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<std::string, std::string> out;
    // Goods with tg 1, 1250 kopecks and the name Tea come out as "1;12,50;Tea".
    for (const auto& [code, g] : m_goods)
        out[code] = std::to_string(g.tg) + ";" + kopecksText(g.priceKopecks) + ";" + g.name;
    return out;
}

int Fp81Emulator::zReports() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_zReports;
}

} // namespace tarvik::test
