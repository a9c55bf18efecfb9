/*
 * Answers printer calls with numeric result codes and remembers the latest one for the error
 * queries. Commands pass through result(), which both stores and formats the code; the two queries
 * skip it so that asking does not change the answer. Cheque steps arrive partly as words of their
 * own and partly as procedures under ExecProcFP, and both work on the same open cheque. LineDevice
 * calls answer() and refuse() with the lock held.
 */
#include "test/emulators/automation_fp/mini_fp01_emulator.h"

namespace tarvik::test {

namespace {

// The printer's error texts for the codes it answers.
std::string errorText(int code)
{
    // A code without a text of its own is still reported by number: 99 becomes "Error 99".
    switch (code) {
    case 0:
        return "";
    case 1:
        return "Paper is out";
    case 3:
        return "Cheque is not open";
    case 5:
        return "Wrong password";
    case 254:
        return "Cheque is already open";
    default:
        return "Error " + std::to_string(code);
    }
}

} // namespace

std::vector<MiniFp01Emulator::Cheque> MiniFp01Emulator::closedCheques() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

int MiniFp01Emulator::voidedCheques() const
{
    std::lock_guard lock(m_mutex);
    return m_voided;
}

bool MiniFp01Emulator::chequeOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

std::vector<std::string> MiniFp01Emulator::display() const
{
    std::lock_guard lock(m_mutex);
    return m_display;
}

std::vector<std::string> MiniFp01Emulator::reports() const
{
    std::lock_guard lock(m_mutex);
    return m_reports;
}

void MiniFp01Emulator::leaveChequeOpen()
{
    std::lock_guard lock(m_mutex);
    m_open = true;
    // The cheque is open but empty, so lines can be added to it, and a VoidChk counts it as
    // voided.
    m_cheque = Cheque{};
}

// Changes m_lastError without locking, so it must be called with the mutex held, as in answer()
// and refuse().
std::string MiniFp01Emulator::result(int code)
{
    m_lastError = code;
    return std::to_string(code) + ";";
}

std::string MiniFp01Emulator::refuse(const std::vector<std::string>&, const std::string& code)
{
    // Injected refusals are remembered like real ones. The code has to begin with a number, since
    // std::stoi throws otherwise.
    return result(std::stoi(code));
}

std::string MiniFp01Emulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (w == "open_port" || w == "close_port" || w == "FindFP" || w == "ShowErr")
        return result(0);
    // After an Oplata without a cheque answered "3;", this gives "0;3" and TxtLastErr gives
    // "0;Cheque is not open". The next ordinary command overwrites the code.
    if (w == "IDLastErr")
        return "0;" + std::to_string(m_lastError);
    if (w == "TxtLastErr")
        return "0;" + errorText(m_lastError);
    if (w == "InitFP") {
        // Whatever is given is accepted and kept; it is compared later, when a report is asked
        // for.
        m_operator = arg(1);
        m_password = arg(2);
        return result(0);
    }
    if (w == "OutScr") {
        // The value "1" selects the second slot and anything else the first, so the index stays
        // within the two lines.
        m_display[arg(1) == "1" ? 1 : 0] = arg(2);
        return result(0);
    }
    if (w == "PrintComment") {
        if (!m_open)
            return result(3);
        m_cheque.comments.push_back(arg(1));
        return result(0);
    }
    if (w == "FullProd") {
        if (!m_open)
            return result(3);
        // "FullProd;7;10.00;1.500;1;1;1;Coffee;" is kept as "7;10.00;1.500;1;Coffee"; fields 4 and
        // 5 are left out. The texts are stored as sent, with no sum worked out.
        m_cheque.sales.push_back(arg(1) + ";" + arg(2) + ";" + arg(3) + ";" + arg(6) + ";" + arg(7));
        return result(0);
    }
    if (w == "NacSkd") {
        if (!m_open)
            return result(3);
        m_cheque.discounts.push_back(arg(1) + ";" + arg(2));
        return result(0);
    }
    if (w == "Oplata") {
        if (!m_open)
            return result(3);
        m_cheque.payments.push_back(arg(1) + ";" + arg(2));
        return result(0);
    }
    if (w == "InOut") {
        if (!m_open)
            return result(3);
        // Stored among the payments under its own label, so its place in their order is kept.
        m_cheque.payments.push_back("inout;" + arg(2));
        return result(0);
    }
    if (w == "ExecProcFP") {
        // The helper returns a temporary; binding it to a const reference keeps it alive to the
        // end of this block.
        const std::string& proc = arg(1);
        if (proc == "SmenBegin")
            return result(m_open ? 254 : 0);
        if (proc == "BegChk") {
            if (m_open)
                return result(254);
            m_open = true;
            m_cheque = Cheque{};
            return result(0);
        }
        if (proc == "BegReturn") {
            if (!m_open)
                return result(3);
            m_cheque.isReturn = true;
            return result(0);
        }
        if (proc == "EndChk") {
            if (!m_open)
                return result(3);
            m_open = false;
            // Closing does not compare payments with sales, so a cheque without any payment closes
            // as well.
            m_closed.push_back(m_cheque);
            return result(0);
        }
        if (proc == "VoidChk") {
            // Voiding is answered 0 either way, but the count grows just when a cheque was open.
            if (m_open)
                ++m_voided;
            m_open = false;
            return result(0);
        }
        if (proc == "PrintComment") {
            if (!m_open)
                return result(3);
            // As a procedure the text comes in field 3, while the PrintComment word carries it in
            // field 1.
            m_cheque.comments.push_back(arg(3));
            return result(0);
        }
        if (proc == "CopyChk")
            return result(0);
        if (proc == "PrintReport" || proc == "FMReport") {
            // A refused report is not recorded, so reports() lists the accepted ones.
            if (m_operator != "14" || m_password != "284617")
                return result(5);
            m_reports.push_back(proc + ";" + arg(3));
            return result(0);
        }
    }
    // Reached by an unknown word and also by ExecProcFP with an unknown procedure.
    return result(99);
}

} // namespace tarvik::test
