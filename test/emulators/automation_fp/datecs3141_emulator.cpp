/*
 * Emulates a fiscal printer in memory. Each command arrives at answer() already split into fields,
 * changes the stored header lines, articles, receipt or display, and yields a code with optional
 * text. A receipt is opened, filled and closed, and only closing copies it to the list that tests
 * read. The public accessors lock the mutex and return copies, so a result stays valid while the
 * device goes on working.
 */
#include "test/emulators/automation_fp/datecs3141_emulator.h"

#include <cstdlib>

namespace tarvik::test {

// Seeds a line without the range check and without logging it, so headerWrites() shows only what
// came in through SetHeader.
void Datecs3141Emulator::setHeaderLine(int line, const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_lines[line] = text;
}

std::string Datecs3141Emulator::headerLine(int line) const
{
    std::lock_guard lock(m_mutex);
    // find() is used because operator[] would insert an empty line and cannot be called in a const
    // method.
    const auto it = m_lines.find(line);
    return it == m_lines.end() ? std::string() : it->second;
}

std::vector<std::string> Datecs3141Emulator::headerWrites() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

std::vector<Datecs3141Emulator::Receipt> Datecs3141Emulator::closed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

std::vector<std::string> Datecs3141Emulator::display() const
{
    std::lock_guard lock(m_mutex);
    return m_display;
}

// Codes: 0 done, 3 no receipt open, 4 a receipt is open, 6 unknown article, 7 no such line,
// 9 unknown method.
std::string Datecs3141Emulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    // Missing trailing fields read as empty text, so a short command never indexes past the end.
    // Field 0 has no such guard: the list must not be empty.
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // atoi gives 0 for empty or non-numeric text, which the 1 to 13 check then refuses with code
    // 7.
    const int line = std::atoi(arg(1).c_str());
    if (w == "open_port" || w == "close_port")
        return "0;";
    if (w == "GetHeader") {
        if (line < 1 || line > 13)
            return "7;no such line";
        const auto it = m_lines.find(line);
        return "0;" + (it == m_lines.end() ? std::string() : it->second);
    }
    if (w == "SetHeader") {
        if (line < 1 || line > 13)
            return "7;no such line";
        if (m_open)
            return "4;receipt is open";
        m_lines[line] = arg(2);
        m_writes.push_back(arg(1) + ";" + arg(2));
        return "0;";
    }
    if (w == "OpenFiscalReceipt") {
        if (m_open)
            return "4;receipt is open";
        m_open = true;
        m_receipt = Receipt{};
        m_receipt.isReturn = arg(3) == "1";
        return "0;";
    }
    if (w == "SetArticle") {
        m_articles[arg(1)] = arg(2);
        return "0;";
    }
    if (w == "RegistrItem" || w == "AbsDiscSubTotal" || w == "SubTotal" || w == "Total" || w == "CloseFiscalReceipt" ||
        w == "PrintFiscalText") {
        // One check covers the whole group; SubTotal has no branch below and simply succeeds.
        if (!m_open)
            return "3;no receipt open";
        if (w == "RegistrItem") {
            // An article must have been set first; a refused item leaves the receipt open and
            // unchanged.
            if (!m_articles.count(arg(1)))
                return "6;unknown article";
            m_receipt.items.push_back(arg(1) + ";" + arg(2) + ";" + arg(3));
        } else if (w == "PrintFiscalText") {
            m_receipt.texts.push_back(arg(1));
        } else if (w == "AbsDiscSubTotal") {
            m_receipt.discounts.push_back(arg(1));
        } else if (w == "Total") {
            m_receipt.totals.push_back(arg(1) + ";" + arg(2));
        } else if (w == "CloseFiscalReceipt") {
            m_open = false;
            // Stores a copy; m_receipt keeps its contents until the next opening resets it. No
            // payment is required before closing.
            m_closed.push_back(m_receipt);
        }
        return "0;";
    }
    if (w == "CancelReceipt") {
        // The cancelled receipt never reaches m_closed, and cancelling with none open also
        // succeeds.
        m_open = false;
        return "0;";
    }
    if (w == "DisplayTextUL" || w == "DisplayTextLL") {
        m_display[w == "DisplayTextUL" ? 0 : 1] = arg(1);
        return "0;";
    }
    if (w == "PrintNullCheck" || w == "XReport" || w == "ZReport" || w == "OpenNonfiscalReceipt" ||
        w == "CloseNonfiscalReceipt" || w == "PrintRepByArt" || w == "PrintRepByDate" || w == "PrintRepByDateFull" ||
        w == "InOut")
        return m_open ? "4;receipt is open" : "0;";
    return "9;unknown method";
}

} // namespace tarvik::test
