/*
 * Emulates a fiscal printer as a small state machine behind a serial line. The line's thread calls
 * respond, which cuts whole frames out of the pending bytes; doFrame checks each one and applies
 * the planned faults, and execute changes the transaction, receipts, cash moves and reports. Tests
 * plan faults and read results from their own thread, under the same mutex that doFrame runs
 * under. Faults are keyed by the two-character command, such as "$h".
 */
#include "test/emulators/serial_fp/esc_frame_printer.h"

#include <cstdio>

namespace tarvik::test {

namespace {

const std::string kStart = "\x1bP";
const std::string kEnd = "\x1b\\";

std::string hex(const std::string& bytes)
{
    std::string out;
    char b[4];
    // The unsigned type matters: a negative char would be widened and print as FFFFFF.. instead of
    // two digits.
    for (const unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X", c);
        if (!out.empty())
            out += ' ';
        out += b;
    }
    return out;
}

// Two upper-case hexadecimal digits: for "1$h" it is FF ^ 31 ^ 24 ^ 68 = 82. The comparison in
// doFrame is by text, so lower-case digits count as a wrong check.
std::string checkChars(const std::string& body)
{
    unsigned char check = 255;
    for (const unsigned char c : body)
        check ^= c;
    char b[4];
    std::snprintf(b, sizeof b, "%02X", check);
    return b;
}

std::string answerOf(int code)
{
    return kStart + std::to_string(code) + "#Z" + kEnd;
}

} // namespace

// The line is built after all the other members, so its thread finds the mutex and the maps ready
// when it calls respond.
EscFramePrinter::EscFramePrinter(Model model)
    : m_model(model), m_line([this](std::string& pending) { return respond(pending); })
{
}

EscFramePrinter::~EscFramePrinter() = default;

std::vector<std::string> EscFramePrinter::framesHex() const
{
    std::lock_guard lock(m_mutex);
    return m_frames;
}

std::vector<std::string> EscFramePrinter::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

// Empties only the two logs; planned faults, the open transaction, receipts and reports stay.
void EscFramePrinter::clear()
{
    std::lock_guard lock(m_mutex);
    m_frames.clear();
    m_commands.clear();
}

// A second call for the same command before its frame comes replaces the code, whereas the cut,
// lose and drop plans are counted and add up.
void EscFramePrinter::failNext(const std::string& command, int code)
{
    std::lock_guard lock(m_mutex);
    m_fail[command] = code;
}

// One command is remembered, so a later call replaces it. Once the silence has begun, nothing here
// ends it.
void EscFramePrinter::silenceFrom(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    m_silentFrom = command;
}

void EscFramePrinter::cutAnswerOf(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    ++m_cut[command];
}

void EscFramePrinter::garbleAnswerOf(const std::string& command, const std::string& bytes)
{
    std::lock_guard lock(m_mutex);
    m_garble[command] = bytes;
}

bool EscFramePrinter::transactionOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

std::vector<EscFramePrinter::Receipt> EscFramePrinter::receipts() const
{
    std::lock_guard lock(m_mutex);
    return m_receipts;
}

std::vector<std::string> EscFramePrinter::cashMoves() const
{
    std::lock_guard lock(m_mutex);
    return m_cash;
}

std::vector<std::string> EscFramePrinter::reports() const
{
    std::lock_guard lock(m_mutex);
    return m_reports;
}

void EscFramePrinter::loseAnswerOf(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    ++m_lose[command];
}

void EscFramePrinter::dropNext(const std::string& command)
{
    std::lock_guard lock(m_mutex);
    ++m_drop[command];
}

int EscFramePrinter::cancels() const
{
    std::lock_guard lock(m_mutex);
    return m_cancels;
}

// Runs on the line's thread with that device's own lock held, and takes m_mutex inside it. Code
// holding m_mutex must therefore not call the line's locking methods, or the two threads could
// block each other.
std::string EscFramePrinter::respond(std::string& pending)
{
    std::string out;
    for (;;) {
        const std::size_t start = pending.find(kStart);
        if (start == std::string::npos) {
            // Line noise before any frame is dropped; a lone ESC may start one.
            pending.erase(0, pending.empty() || pending.back() != '\x1b' ? pending.size() : pending.size() - 1);
            return out;
        }
        const std::size_t end = pending.find(kEnd, start + 2);
        if (end == std::string::npos) {
            // An unfinished frame is kept from its start mark on, to be completed by later bytes.
            pending.erase(0, start);
            return out;
        }
        const std::string frame = pending.substr(start, end + 2 - start);
        pending.erase(0, end + 2);
        std::lock_guard lock(m_mutex);
        m_frames.push_back(hex(frame));
        // Two bytes go from each end, the start and end marks, leaving the body.
        out += doFrame(frame.substr(2, frame.size() - 4));
    }
}

// Called under the lock.
std::string EscFramePrinter::doFrame(const std::string& body)
{
    // The status request carries no check characters, so it is handled before the parsing that
    // expects them.
    if (body == "0#n") {
        m_commands.push_back("#n");
        if (m_silent)
            return std::string();
        if (auto d = m_drop.find("#n"); d != m_drop.end() && d->second > 0) {
            --d->second;
            return std::string();
        }
        if (auto l = m_lose.find("#n"); l != m_lose.end() && l->second > 0) {
            --l->second;
            return std::string();
        }
        if (const auto f = m_fail.find("#n"); f != m_fail.end()) {
            const int code = f->second;
            m_fail.erase(f);
            return answerOf(code);
        }
        if (auto g = m_garble.find("#n"); g != m_garble.end()) {
            const std::string bytes = g->second;
            m_garble.erase(g);
            return bytes;
        }
        return answerOf(0);
    }
    std::size_t c = 0;
    while (c < body.size() && body[c] != '#' && body[c] != '$')
        ++c;
    // Two characters of command and two of check must follow the parameters. A body without '#' or
    // '$' fails here too, as c then equals its size.
    if (c + 2 > body.size() || body.size() < c + 4) {
        m_commands.push_back("?");
        return m_silent ? std::string() : answerOf(5);
    }
    // For the body "1$h82" the parameters are "1", the command "$h", the checked content "1$h" and
    // the arguments empty.
    const std::string params = body.substr(0, c);
    const std::string command = body.substr(c, 2);
    const std::string content = body.substr(0, body.size() - 2);
    const std::string args = content.substr(c + 2);
    // Logged before any check or fault, so refused, dropped and unanswered commands show up as
    // well.
    m_commands.push_back(command);
    if (!m_silentFrom.empty() && m_silentFrom == command)
        m_silent = true;
    if (m_silent)
        return std::string();
    // A wrong check returns before the plans below are looked up, so it does not use them up.
    if (checkChars(content) != body.substr(body.size() - 2))
        return answerOf(1);
    // Drop and refusal come before execute, so the printer's state stays unchanged.
    if (auto d = m_drop.find(command); d != m_drop.end() && d->second > 0) {
        --d->second;
        return std::string();
    }
    if (const auto f = m_fail.find(command); f != m_fail.end()) {
        const int code = f->second;
        m_fail.erase(f);
        return answerOf(code);
    }
    // From here on the command has taken effect and the faults alter only the answer. One is used
    // per frame, in the order garble, lose, cut; another planned for the same command waits for
    // its next frame.
    const std::string answer = answerOf(execute(params, command, args));
    if (auto g = m_garble.find(command); g != m_garble.end()) {
        const std::string bytes = g->second;
        m_garble.erase(g);
        return bytes;
    }
    if (auto l = m_lose.find(command); l != m_lose.end() && l->second > 0) {
        --l->second;
        return std::string();
    }
    if (auto k = m_cut.find(command); k != m_cut.end() && k->second > 0) {
        --k->second;
        // What is left of a success answer is ESC, "P" and "0", with no end mark.
        return answer.substr(0, 3);
    }
    return answer;
}

int EscFramePrinter::execute(const std::string& params, const std::string& command, const std::string& args)
{
    // The buyer's tax number has a different command on each model; the other model's falls
    // through to error 5.
    const std::string nip = m_model == Model::PosnetXL2 ? "$N" : "$z";
    if (command == "#e")
        return 0;
    if (command == "$h") {
        if (m_open)
            return 2;
        m_open = true;
        m_receipt = Receipt{};
        return 0;
    }
    if (command == "$e") {
        // Cancelling with nothing open succeeds too, but is not counted.
        if (m_open)
            ++m_cancels;
        m_open = false;
        return 0;
    }
    if (command == nip || command == "$l" || command == "$y") {
        if (!m_open)
            return 2;
        if (command == nip) {
            m_receipt.buyerTaxNumber = args.substr(0, args.find('\r'));
        } else if (command == "$l") {
            // Lines count from 1 and are compared as text: after two stored lines only "3" passes,
            // not "03".
            const std::string number = params.substr(0, params.find(';'));
            if (number != std::to_string(m_receipt.lines.size() + 1))
                return 4;
            m_receipt.lines.push_back(args);
        } else {
            m_receipt.payment = args.substr(args.find_first_not_of('\r'));
            // A receipt is kept only when its transaction ends, so a cancelled one does not appear
            // in receipts().
            m_receipts.push_back(m_receipt);
            m_open = false;
        }
        return 0;
    }
    if (command == "#i" || command == "#d" || command == "#r" || command == "#o") {
        // Cash moves and reports are refused while a transaction is open.
        if (m_open)
            return 2;
        if (command == "#i" || command == "#d")
            m_cash.push_back((command == "#i" ? "in;" : "out;") + args.substr(0, args.find('/')));
        else
            m_reports.push_back(command + params);
        return 0;
    }
    return 5;
}

} // namespace tarvik::test
