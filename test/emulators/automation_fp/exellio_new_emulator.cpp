/*
 * Emulates a fiscal printer that can also be blocked by a non-fiscal receipt left open. answer()
 * handles one split command at a time: a fiscal receipt opens only with the right password and
 * nothing else open, takes items for known articles, and is copied to the history on closing.
 * Tests prepare the blocked state and the error text beforehand, then read copies of the results
 * under the mutex.
 */
#include "test/emulators/automation_fp/exellio_new_emulator.h"

namespace tarvik::test {

std::map<std::string, std::string> ExellioNewEmulator::articles() const
{
    std::lock_guard lock(m_mutex);
    return m_articles;
}

std::vector<ExellioNewEmulator::Receipt> ExellioNewEmulator::closed() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

bool ExellioNewEmulator::receiptOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_open;
}

// Sets up a device that refuses to open a fiscal receipt with code 5 until CloseNonfiscalReceipt
// arrives.
void ExellioNewEmulator::leaveNonfiscalOpen()
{
    std::lock_guard lock(m_mutex);
    m_nonfiscal = true;
}

bool ExellioNewEmulator::nonfiscalOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_nonfiscal;
}

// The text is independent of the code that was refused: LastErrorText returns whatever was set
// here last.
void ExellioNewEmulator::setErrorText(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_errorText = text;
}

// Gives the bare code with no message, so "7" becomes "7;", while the fail helper in answer() adds
// a text.
std::string ExellioNewEmulator::refuse(const std::vector<std::string>&, const std::string& code)
{
    m_lastCode = code;
    return code + ";";
}

// Codes: 0 done, 2 wrong password, 3 no receipt open, 4 a receipt is open, 5 a non-fiscal
// receipt is open, 6 unknown article, 9 unknown call.
std::string ExellioNewEmulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    const auto fail = [&](const char* code, const char* text) {
        m_lastCode = code;
        return std::string(code) + ";" + text;
    };
    if (w == "open_port" || w == "close_port" || w == "SetPrecision" || w == "SetErrorsAsCodes")
        return "0;";
    // Only the pair 2 and 5 reflects the non-fiscal receipt; other pairs read as 0, whatever the
    // state.
    if (w == "StatusBit")
        return arg(1) == "2" && arg(2) == "5" && m_nonfiscal ? "0;1" : "0;0";
    if (w == "CloseNonfiscalReceipt") {
        // Closing succeeds even when no non-fiscal receipt is open, so a caller may send it
        // without asking StatusBit first.
        m_nonfiscal = false;
        return "0;";
    }
    if (w == "LastErrorText")
        return "0;" + m_errorText;
    if (w == "ErrorText")
        return "0;error " + arg(1);
    if (w == "OpenFiscalReceipt" || w == "OpenReturnReceipt") {
        // The order decides the answer when several conditions fail: password, then non-fiscal
        // receipt, then fiscal one. A wrong password therefore hides both open states.
        if (arg(2) != m_password)
            return fail("2", "wrong password");
        if (m_nonfiscal)
            return fail("5", "non-fiscal receipt open");
        if (m_open)
            return fail("4", "receipt is open");
        m_open = true;
        m_receipt = Receipt{};
        m_receipt.isReturn = w == "OpenReturnReceipt";
        return "0;";
    }
    // Tells only whether the code is known; the stored tax, group, price and name are not sent
    // back.
    if (w == "GetArticle")
        return m_articles.count(arg(1)) ? "0;P" : "0;F";
    if (w == "SetArticle") {
        if (arg(5) != m_password)
            return fail("2", "wrong password");
        // The password in field 5 is skipped, so field 6, the name, ends the stored value.
        m_articles[arg(1)] = arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(6);
        return "0;";
    }
    if (w == "ChangeArticlePrice" || w == "DelArticle") {
        if (arg(1) != m_password)
            return fail("2", "wrong password");
        if (w == "DelArticle")
            m_articles.clear();
        return "0;";
    }
    if (w == "PayTerminalData")
        return "0;";
    if (w == "RegistrAndDisplayItem" || w == "SubTotal" || w == "Total" || w == "CloseFiscalReceipt" ||
        w == "PrintFiscalText") {
        // Shared by the five commands above; PrintFiscalText passes this check but leaves nothing
        // in the receipt.
        if (!m_open)
            return fail("3", "no receipt open");
        if (w == "RegistrAndDisplayItem") {
            // Items need an article stored by SetArticle; otherwise the receipt stays open without
            // the item.
            if (!m_articles.count(arg(1)))
                return fail("6", "unknown article");
            m_receipt.items.push_back(arg(1) + ";" + arg(2));
        } else if (w == "SubTotal") {
            m_receipt.subtotals.push_back(arg(2));
        } else if (w == "Total") {
            m_receipt.totals.push_back(arg(2) + ";" + arg(3));
        } else if (w == "CloseFiscalReceipt") {
            m_open = false;
            m_closed.push_back(m_receipt);
        }
        return "0;";
    }
    if (w == "CancelReceipt") {
        // A cancelled receipt is not added to m_closed; the next opening resets its contents.
        m_open = false;
        return "0;";
    }
    if (w == "XReport" || w == "ZReport" || w == "PrintRepByArt" || w == "PrintRepByDate" || w == "PrintRepByDateFull")
        return arg(1) == m_password ? "0;" : fail("2", "wrong password");
    // These need no open fiscal receipt; a non-fiscal one does not block them.
    if (w == "InOut" || w == "MakeReceiptCopy" || w == "PrintNullCheck")
        return m_open ? fail("4", "receipt is open") : "0;";
    if (w == "DisplayTextUL" || w == "DisplayTextLL")
        return "0;";
    return fail("9", "unknown call");
}

} // namespace tarvik::test
