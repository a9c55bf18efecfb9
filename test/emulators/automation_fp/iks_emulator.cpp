/*
 * Keeps a model receipt that has no open or close command of its own. The first sale, return or
 * payment opens it, and the payment that covers the sum closes it and moves a copy to the closed
 * list. The serving thread of LineDevice calls answer() with m_mutex already held, while the
 * public readers take that lock themselves and return copies. Code inside answer() must therefore
 * not call those readers, as the mutex is not recursive.
 */
#include "test/emulators/automation_fp/iks_emulator.h"

#include <cmath>
#include <cstdlib>

namespace tarvik::test {

std::vector<IksEmulator::Receipt> IksEmulator::closed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

bool IksEmulator::receiptOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

int IksEmulator::boxOpenings() const
{
    std::lock_guard lock(m_mutex);
    return m_box;
}

std::vector<std::string> IksEmulator::cashMoves() const
{
    std::lock_guard lock(m_mutex);
    return m_cash;
}

std::vector<std::string> IksEmulator::head() const
{
    std::lock_guard lock(m_mutex);
    return m_head;
}

// Takes no lock, because answer() calls it with the mutex held. Zero or less means the receipt is
// covered.
long long IksEmulator::due() const
{
    return m_sum - m_paid;
}

// Codes: 0 done, 3 no receipt open, 4 a receipt is open, 9 unknown method.
std::string IksEmulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // A missing or non-numeric field counts as 0.
    const auto num = [&](std::size_t i) { return std::atoll(arg(i).c_str()); };
    if (w == "open_port" || w == "close_port")
        return "0;";
    if (w == "FPSale" || w == "FPPayMoney") {
        if (!m_open) {
            m_open = true;
            m_receipt = Receipt{};
            m_receipt.isReturn = w == "FPPayMoney";
            m_sum = m_paid = 0;
        } else if (m_receipt.isReturn != (w == "FPPayMoney")) {
            // One receipt cannot mix sales and returns; a further line of the same kind is simply
            // added.
            return "4;receipt is open";
        }
        m_receipt.items.push_back(arg(1) + ";" + arg(3) + ";" + arg(4) + ";" + arg(5) + ";" + arg(6));
        // Amount is in thousandths and price in kopecks: 1500 at 1000 gives 1500 kopecks. Each
        // line is rounded on its own.
        m_sum += std::llround(static_cast<double>(num(1)) * static_cast<double>(num(3)) / 1000.0);
        return "0;";
    }
    if (w == "FPDiscount") {
        if (!m_open)
            return "3;no receipt open";
        const bool isDiscount = arg(4) == "true";
        m_receipt.discounts.push_back(arg(3) + ";" + arg(4));
        m_sum += isDiscount ? -num(3) : num(3);
        return "0;";
    }
    if (w == "FPPayment") {
        // A payment without a receipt is the zero receipt's.
        if (!m_open) {
            m_open = true;
            m_receipt = Receipt{};
            m_sum = m_paid = 0;
        }
        m_receipt.payments.push_back(arg(1) + ";" + arg(2));
        m_paid += num(2);
        // With 1500 due, paying 1000 leaves the receipt open and another 500 closes it. Overpaying
        // closes it too.
        if (due() <= 0) {
            m_open = false;
            m_closed.push_back(m_receipt);
        }
        return "0;";
    }
    if (w == "FPResetOrder") {
        // The dropped receipt never reaches m_closed; the next opening overwrites it.
        m_open = false;
        return "0;";
    }
    if (w == "FPOpenBox") {
        ++m_box;
        return "0;";
    }
    if (w == "FPSetString") {
        m_head[arg(1) == "true" ? 1 : 0] = arg(2);
        return "0;";
    }
    if (w == "FPAvans" || w == "FPGive") {
        if (m_open)
            return "4;receipt is open";
        m_cash.push_back((w == "FPAvans" ? "avans;" : "give;") + arg(1));
        return "0;";
    }
    if (w == "FPComment" || w == "FPSendCustomer" || w == "FPPrintCopy" || w == "FPDayReport" ||
        w == "FPDayClrReport" || w == "FPArtReport" || w == "FPPeriodicReport" || w == "FPPeriodicReportShort")
        return "0;";
    return "9;unknown method";
}

} // namespace tarvik::test
