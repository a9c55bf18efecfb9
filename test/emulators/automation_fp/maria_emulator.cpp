/*
 * Follows one cheque from OpenCheck or OpenReturnCheck through its lines to CloseCheckEx, adding
 * up a total in kopecks. Most refusals keep the device code 0 and put 0 in the result, so a caller
 * has to read the result as well as the code. The refusals a test asks for are flags which
 * answer() consults on the serving thread, with the lock held by LineDevice. Closed cheques are
 * copies, so later commands do not change them.
 */
#include "test/emulators/automation_fp/maria_emulator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvik::test {

std::vector<MariaEmulator::Cheque> MariaEmulator::closed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

bool MariaEmulator::chequeOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

void MariaEmulator::refuseNextLine()
{
    std::lock_guard lock(m_mutex);
    m_refuseLine = true;
}

void MariaEmulator::refuseClose(const std::string& lastErrorCode)
{
    std::lock_guard lock(m_mutex);
    // The error text is set at once and stays after the refused close, until another call replaces
    // it.
    m_refuseClose = true;
    m_lastError = lastErrorCode;
}

void MariaEmulator::holdPrinter(bool busy)
{
    std::lock_guard lock(m_mutex);
    // Unlike the one-time refusals, this lasts until it is called again with false.
    m_busy = busy;
}

std::string MariaEmulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    const auto num = [&](std::size_t i) { return std::atoll(arg(i).c_str()); };
    if (w == "Init")
        return "0;1";
    if (w == "LockPrinter")
        return m_busy ? "0;0" : "0;1";
    if (w == "OpenCheck" || w == "OpenReturnCheck") {
        if (m_open)
            return "0;0";
        m_open = true;
        // A new cheque wipes everything kept in the former one, bottom lines included, so those
        // have to be set after the opening.
        m_cheque = Cheque{};
        m_cheque.isReturn = w == "OpenReturnCheck";
        m_total = 0;
        return "0;1";
    }
    if (w == "FiscalLineEx") {
        if (!m_open)
            return "0;0";
        // The flag is used up by a line on an open cheque; a line sent without a cheque leaves it
        // waiting.
        if (m_refuseLine) {
            m_refuseLine = false;
            return "0;0";
        }
        std::string joined;
        // Starts after the word and the name and leaves out the last field.
        for (std::size_t i = 2; i + 1 < f.size(); ++i)
            joined += (i > 2 ? ";" : "") + f[i];
        m_cheque.lines.push_back(joined);
        // quantity in thousandths (whole pieces when the fourth argument is 0), price in
        // kopecks; discount kind 1 lowers, 0 raises the sum.
        const long long q = num(4) == 0 ? num(2) * 1000 : num(2), price = num(3), kind = num(8), amount = num(10);
        // For "FiscalLineEx;Tea;2000;1250;1;1;0;7;-1;;0;" the quantity is 2000 and the price 1250,
        // so the sum is 2500 and the answer "0;25.00". Kind -1 leaves the amount out of the sum.
        long long sum = static_cast<long long>(std::llround(static_cast<double>(q) * price / 1000.0));
        sum += kind == 1 ? -amount : kind == 0 ? amount : 0;
        m_total += sum;
        // The registered amount: never 0 for a line that was registered.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(sum) / 100);
        return std::string("0;") + buf;
    }
    // Without an open cheque there is no total.
    if (w == "CheckSumm")
        return "0;" + std::to_string(m_open ? m_total : 0);
    if (w == "SetCheckBottomLineEx") {
        const long long n = num(1);
        // The range matches the nine slots of the cheque. Any other number is ignored yet still
        // answered as done.
        if (n >= 0 && n < 9) {
            m_cheque.bottom[static_cast<std::size_t>(n)] = arg(4);
            m_cheque.bottomAttributes[static_cast<std::size_t>(n)] = arg(3);
        }
        return "0;";
    }
    if (w == "CloseCheckEx") {
        if (!m_open || m_refuseClose) {
            // Cleared on either path, so a close without an open cheque also uses up the requested
            // refusal. The cheque stays open, and a second close can succeed.
            m_refuseClose = false;
            return "0;0";
        }
        // Keeps the arguments between the word and the last field.
        for (std::size_t i = 1; i + 1 < f.size(); ++i)
            m_cheque.close.push_back(f[i]);
        m_open = false;
        m_closed.push_back(m_cheque);
        if (!m_cheque.isReturn)
            return "0;1";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(m_total) / 100);
        return std::string("0;") + buf;
    }
    if (w == "LastErrorCode")
        return "0;" + m_lastError;
    if (w == "AbortCheck") {
        // The aborted cheque is not added to m_closed.
        m_open = false;
        return "0;";
    }
    if (w == "UnlockPrinter" || w == "SetCheckHeadLine" || w == "SetCheckBottomLine" || w == "SetTaxesCalcMode" ||
        w == "SetTableMode" || w == "SetDoubledTaxCalcMode" || w == "AddExciseStamp" || w == "Done" ||
        w == "OpenCashBox" || w == "open_port" || w == "close_port" || w == "connect_tcp" || w == "disconnect_tcp")
        return "0;";
    // These answer an error code while a cheque is open, not a 0 result.
    if (w == "XReport" || w == "ZReport" || w == "ArticleReport" || w == "PrintZeroZReport" || w == "CheckCopy" ||
        w == "NullCheck" || w == "PeriodicalFiscalReportDate" || w == "MoveCash")
        return m_open ? "5;cheque is open" : "0;";
    return "9;unknown method";
}

} // namespace tarvik::test
