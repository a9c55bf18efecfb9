/*
 * Emulates a fiscal printer whose opening, article-changing and report commands carry a password.
 * answer() dispatches on the first field and updates the article table, the current receipt or the
 * display. Items are accepted only for known articles and an open receipt, and closing moves a
 * copy to the history. Tests seed articles and read results through accessors that lock the mutex
 * and return copies.
 */
#include "test/emulators/automation_fp/exellio_emulator.h"

namespace tarvik::test {

std::map<std::string, std::string> ExellioEmulator::articles() const
{
    std::lock_guard lock(m_mutex);
    return m_articles;
}

// Bypasses the password check and overwrites an existing code. The value is stored as given, and
// GetArticle sends it back verbatim, so it must already be in the wire format.
void ExellioEmulator::addArticle(const std::string& code, const std::string& value)
{
    std::lock_guard lock(m_mutex);
    m_articles[code] = value;
}

std::vector<ExellioEmulator::Receipt> ExellioEmulator::closedReceipts() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

bool ExellioEmulator::receiptOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

std::vector<std::string> ExellioEmulator::display() const
{
    std::lock_guard lock(m_mutex);
    return m_display;
}

// Codes: 0 done, 2 wrong password, 3 no receipt open, 4 a receipt is open, 6 unknown article.
std::string ExellioEmulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    if (w == "open_port") {
        m_portOpen = true;
        return "0;";
    }
    if (w == "close_port") {
        m_portOpen = false;
        return "0;";
    }
    if (w == "OpenFiscalReceipt" || w == "OpenReturnReceipt") {
        // The password is checked first, so a wrong one gets code 2 even while a receipt is open.
        if (arg(2) != m_password)
            return "2;wrong password";
        if (m_open)
            return "4;receipt is open";
        m_open = true;
        m_receipt = Receipt{};
        m_receipt.isReturn = w == "OpenReturnReceipt";
        return "0;";
    }
    if (w == "GetArticle") {
        const auto it = m_articles.find(arg(1));
        // An unknown code is a successful query, not an error: the result is still 0. A stored
        // "1;2;20.00;Tea" comes back as "0;P;1;2;20.00;Tea".
        return it == m_articles.end() ? "0;F" : "0;P;" + it->second;
    }
    if (w == "SetArticle") {
        if (arg(5) != m_password)
            return "2;wrong password";
        // Field 5 is the password and is left out, so the name in field 6 follows the price
        // directly.
        m_articles[arg(1)] = arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(6);
        return "0;";
    }
    if (w == "DelArticle") {
        if (arg(1) != m_password)
            return "2;wrong password";
        // Code "0" means the whole table. Erasing a code that is not there changes nothing and
        // still answers 0.
        if (arg(2) == "0")
            m_articles.clear();
        else
            m_articles.erase(arg(2));
        return "0;";
    }
    if (w == "RegistrAndDisplayItem") {
        if (!m_open)
            return "3;no receipt open";
        if (!m_articles.count(arg(1)))
            return "6;unknown article";
        // Only code and quantity are kept: "RegistrAndDisplayItem;3;1.5000;0.00;0.00;" is stored
        // as "3;1.5000".
        m_receipt.items.push_back(arg(1) + ";" + arg(2));
        return "0;";
    }
    if (w == "SubTotal" || w == "Total") {
        if (!m_open)
            return "3;no receipt open";
        if (w == "SubTotal")
            m_receipt.subtotals.push_back(arg(2));
        else
            m_receipt.totals.push_back(arg(2) + ";" + arg(3));
        return "0;";
    }
    if (w == "CloseFiscalReceipt") {
        if (!m_open)
            return "3;no receipt open";
        m_open = false;
        m_closed.push_back(m_receipt);
        return "0;";
    }
    if (w == "CancelReceipt") {
        // Drops the receipt without adding it to m_closed; succeeds even when none is open.
        m_open = false;
        return "0;";
    }
    if (w == "XReport" || w == "ZReport" || w == "PrintRepByArt" || w == "PrintRepByDateFull" ||
        w == "PrintRepByDate")
        return arg(1) == m_password ? "0;" : "2;wrong password";
    if (w == "InOut" || w == "MakeReceiptCopy" || w == "PrintNullCheck")
        return m_open ? "4;receipt is open" : "0;";
    if (w == "DisplayTextUL" || w == "DisplayTextLL") {
        m_display[w == "DisplayTextUL" ? 0 : 1] = arg(1);
        return "0;";
    }
    return "99;unknown command";
}

} // namespace tarvik::test
