/*
 * Sums up a cheque in hundredths and closes it as soon as payments reach the total. A sale or a
 * payout opens the cheque by itself, and Pay_ returns the balance as decimal text. Ordinary
 * commands first reset the remembered error and then set it if refused, so GetLastErr_ speaks of
 * the latest one. All of answer() runs under the lock held by LineDevice.
 */
#include "test/emulators/automation_fp/mini_fp6_emulator.h"

#include <cmath>
#include <cstdlib>

namespace tarvik::test {

namespace {

// "12.50", "-3.4" in hundredths.
std::int64_t kopecks(const std::string& s)
{
    // Rounds because decimal fractions are not exact in binary: 1.15 * 100 comes out just below
    // 115, and cutting it off would give 114. Text that is no number gives 0.
    return std::llround(std::atof(s.c_str()) * 100);
}

std::string text(std::int64_t k)
{
    // The sign is taken off first, as -5 / 100 is 0 and would lose it. So -5 becomes "-0.05" and
    // -340 becomes "-3.40".
    const bool neg = k < 0;
    if (neg)
        k = -k;
    std::string frac = std::to_string(k % 100);
    if (frac.size() < 2)
        frac = "0" + frac;
    return (neg ? "-" : "") + std::to_string(k / 100) + "." + frac;
}

} // namespace

std::vector<MiniFp6Emulator::Cheque> MiniFp6Emulator::closedCheques() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

int MiniFp6Emulator::annulled() const
{
    std::lock_guard lock(m_mutex);
    return m_annulled;
}

int MiniFp6Emulator::drawerOpened() const
{
    std::lock_guard lock(m_mutex);
    return m_drawer;
}

std::vector<std::string> MiniFp6Emulator::comments() const
{
    std::lock_guard lock(m_mutex);
    return m_comments;
}

std::vector<std::string> MiniFp6Emulator::display() const
{
    std::lock_guard lock(m_mutex);
    return m_display;
}

void MiniFp6Emulator::setLastErrText(const std::string& t)
{
    std::lock_guard lock(m_mutex);
    // Hides the real error code in GetLastErr_ until an empty text is set; no command clears it.
    m_forced = t;
}

std::string MiniFp6Emulator::refuse(const std::vector<std::string>&, const std::string& code)
{
    // Kept so that a following GetLastErr_ reports the injected code.
    m_lastErr = code;
    return code + ";";
}

std::string MiniFp6Emulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (w == "open_port" || w == "close_port" || w == "connect_tcp" || w == "disconnect_tcp")
        return "0;";
    // Must come before the reset below, or the query would wipe the code it is asked for.
    if (w == "GetLastErr_")
        return "0;" + (m_forced.empty() ? m_lastErr : m_forced);
    m_lastErr = "0";
    const auto refused = [&](const std::string& code) {
        m_lastErr = code;
        return code + ";";
    };
    if (w == "Sale_" || w == "Disburse_") {
        const bool payout = w == "Disburse_";
        // A cheque holds either sales or payouts. The refusal comes before any change, so the open
        // cheque stays as it was.
        if (m_open && m_cheque.payout != payout)
            return refused(payout ? "38" : "37");
        if (!m_open) {
            m_open = true;
            m_cheque = Cheque{};
            m_cheque.payout = payout;
            m_paid = 0;
        }
        m_cheque.lines.push_back(arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(5) + ";" + arg(6));
        // Fields 1.5 and 10.25 give 1537.5, rounded to 1538. Rounding is done per line, before
        // adding.
        m_cheque.totalKopecks += std::llround(std::atof(arg(4).c_str()) * std::atof(arg(5).c_str()) * 100);
        return "0;";
    }
    if (w == "DiscountMarkUp_") {
        if (!m_open)
            return refused("45");
        m_cheque.lines.push_back(arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(5));
        const std::int64_t v = kopecks(arg(5));
        // Just "D" lowers the total; any other kind raises it.
        m_cheque.totalKopecks += arg(2) == "D" ? -v : v;
        return "0;";
    }
    if (w == "Comment_") {
        // Comments belong to the device and not to a cheque, so none needs to be open.
        m_comments.push_back(arg(2));
        return "0;";
    }
    if (w == "Pay_") {
        if (!m_open) {
            // A payment without a sale closes an empty cheque (the zero cheque).
            m_closed.push_back(Cheque{});
            return "0;0.00";
        }
        const std::int64_t sum = kopecks(arg(2));
        const std::int64_t rest = m_cheque.totalKopecks - m_paid;
        // A zero, missing or unreadable sum pays all that is still owed. The payment list below
        // keeps the text as sent, not this amount.
        const std::int64_t paid = sum == 0 ? rest : sum;
        m_cheque.payments.push_back(arg(3) + ";" + arg(2));
        m_paid += paid;
        // The remainder is negative while something is still owed (the change when positive).
        const std::int64_t remainder = m_paid - m_cheque.totalKopecks;
        // With a total of 2500, paying 10.00 answers "-15.00" and leaves the cheque open; then
        // 20.00 answers "5.00" as change and closes it.
        if (remainder >= 0) {
            m_open = false;
            m_closed.push_back(m_cheque);
        }
        return "0;" + text(remainder);
    }
    if (w == "AnnulCheck_") {
        // Annulling with nothing open is accepted without being counted.
        if (m_open)
            ++m_annulled;
        m_open = false;
        return "0;";
    }
    if (w == "OpenBox_") {
        ++m_drawer;
        return "0;";
    }
    if (w == "Indicator_") {
        m_display[arg(2) == "1" ? 1 : 0] = arg(3);
        return "0;";
    }
    // Cash moves, reports and copies are refused in the middle of a cheque and otherwise just
    // acknowledged.
    if (w == "Avans_" || w == "Incass_" || w == "DayReport_" || w == "DayClrReport_" || w == "ArtReport_" ||
        w == "PeriodicReport_" || w == "PeriodicRepShort_" || w == "PrintCopy_")
        return m_open ? refused("44") : "0;";
    return refused("16");
}

} // namespace tarvik::test
