/*
 * Answers the command words a program sends to a fiscal printer driver and keeps what a test wants
 * to inspect afterwards. The method answer takes one command already split into fields and leads
 * it through checks in a fixed order: error readers, Start, the port, then the open receipt. Items
 * and payments gather in m_receipt, which is copied to m_receipts when the receipt ends or is
 * voided. Refusals go through failed, which keeps the code and text for the error readers. The
 * public getters and setters take m_mutex; answer, refuse and failed do not take it themselves.
 */
#include "test/emulators/automation_fp/universal_emulator.h"

#include <cstdlib>

namespace tarvik::test {

std::vector<UniversalPrinterEmulator::Receipt> UniversalPrinterEmulator::receipts() const
{
    std::lock_guard lock(m_mutex);
    return m_receipts;
}

double UniversalPrinterEmulator::cash() const
{
    std::lock_guard lock(m_mutex);
    return m_cash;
}

int UniversalPrinterEmulator::receiptNumber() const
{
    std::lock_guard lock(m_mutex);
    return m_number;
}

bool UniversalPrinterEmulator::shiftOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_shift;
}

void UniversalPrinterEmulator::setShiftOpen(bool open)
{
    std::lock_guard lock(m_mutex);
    m_shift = open;
}

void UniversalPrinterEmulator::freezeReceiptNumber()
{
    std::lock_guard lock(m_mutex);
    m_frozen = true;
}

std::vector<std::string> UniversalPrinterEmulator::reports() const
{
    std::lock_guard lock(m_mutex);
    return m_reports;
}

std::string UniversalPrinterEmulator::failed(int code, const std::string& text)
{
    // A later success does not reset these two, so LastError keeps answering the latest refusal.
    m_lastError = code;
    m_lastErrorText = text;
    return std::to_string(code) + ";";
}

std::string UniversalPrinterEmulator::refuse(const std::vector<std::string>&, const std::string& code)
{
    return failed(std::atoi(code.c_str()), "refused by the printer");
}

std::string UniversalPrinterEmulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    // A command with fewer fields than expected reads the absent ones as empty text instead of
    // indexing past the end.
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    // Value members answer what they hold and leave the last error as it is.
    if (w == "LastError")
        return "0;" + std::to_string(m_lastError);
    if (w == "LastErrorText")
        return "0;" + m_lastErrorText;
    if (w == "LastErrorEx")
        return "0;0";
    if (w == "LastErrorExText")
        return "0;";
    // These words succeed even before Start and leave m_port alone; OpenPort or OpenPortEx is what
    // sets it.
    if (w == "open_port" || w == "close_port" || w == "connect_tcp" || w == "disconnect_tcp")
        return "0;";
    if (w == "Start") {
        m_started = true;
        return "0;";
    }
    if (w == "Stop") {
        m_started = false;
        return "0;";
    }
    if (w == "OpenPort" || w == "OpenPortEx") {
        if (!m_started)
            return failed(1, "not started");
        m_port = true;
        return "0;";
    }
    if (w == "ClosePort") {
        m_port = false;
        return "0;";
    }
    // The error readers stand above this check, so a program can still ask why its Start or
    // OpenPort sequence was refused.
    if (!m_started || !m_port)
        return failed(1, "no port");
    // std::to_string writes six decimals: 12.5 is answered as "0;12.500000".
    if (w == "cash")
        return "0;" + std::to_string(m_cash);
    if (w == "LastReceiptNum")
        return "0;" + std::to_string(m_number);
    // A closed shift is answered through failed, so merely asking also replaces the last error
    // with code 4.
    if (w == "GetShift")
        return m_shift ? "0;" : failed(4, "no shift");
    if (w == "OpenShift") {
        m_shift = true;
        return "0;";
    }
    if (w == "BeginFiscalReceipt") {
        if (m_open)
            return failed(2, "receipt is open");
        m_open = true;
        // A fresh Receipt keeps the previous one's items, payments and voided mark out of the new
        // one.
        m_receipt = Receipt{};
        m_receipt.isReturn = arg(1) == "1";
        return "0;";
    }
    // One check serves all words that need an open receipt. A new word must be added to this list
    // as well as to the chain below, or it ends as code 9. PrintText and
    // printRecSubtotalAdjustment are accepted here but leave no trace in m_receipt.
    if (w == "PrintRecItem" || w == "PrintText" || w == "printRecSubtotalAdjustment" || w == "PrintRecTotal" ||
        w == "PrintRecTotalCard" || w == "SetCardData" || w == "setB" || w == "addBarcode" || w == "setA" ||
        w == "addExciseBarcode" || w == "setU" || w == "addUktzed" || w == "EndFiscalReceipt") {
        if (!m_open)
            return failed(3, "no receipt open");
        if (w == "PrintRecItem") {
            m_receipt.items.push_back(arg(1) + ";" + arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(5));
        } else if (w == "setB" || w == "addBarcode") {
            m_receipt.items.push_back("B:" + arg(1));
        } else if (w == "setA" || w == "addExciseBarcode") {
            m_receipt.items.push_back("A:" + arg(1));
        } else if (w == "setU" || w == "addUktzed") {
            m_receipt.items.push_back("U:" + arg(1));
        } else if (w == "PrintRecTotal") {
            m_receipt.payments.push_back(arg(1) + ";" + arg(2));
            // Type "0" alone moves the cash: "100.00;0" adds 100 on a sale and takes 100 off on a
            // return.
            if (arg(2) == "0")
                m_cash += (m_receipt.isReturn ? -1 : 1) * std::atof(arg(1).c_str());
        } else if (w == "PrintRecTotalCard") {
            m_receipt.payments.push_back("card;" + arg(1) + ";" + arg(2) + ";" + arg(3) + ";" + arg(4) + ";" + arg(6) +
                                         ";" + arg(8) + ";" + arg(9));
        } else if (w == "SetCardData") {
            m_receipt.payments.push_back("carddata;" + arg(1) + ";" + arg(4));
        } else if (w == "EndFiscalReceipt") {
            m_open = false;
            m_receipts.push_back(m_receipt);
            if (!m_frozen)
                ++m_number;
        }
        return "0;";
    }
    if (w == "PrintRecVoid") {
        // A receipt voided while open is stored with its mark but does not raise m_number.
        if (m_open) {
            m_open = false;
            m_receipt.voided = true;
            m_receipts.push_back(m_receipt);
        } else if (!m_receipts.empty()) {
            // After a close the void takes back the last receipt.
            m_receipts.back().voided = true;
        }
        return "0;";
    }
    if (w == "PrintRecCash") {
        if (m_open)
            return failed(2, "receipt is open");
        m_cash += std::atof(arg(1).c_str());
        m_reports.push_back("cash;" + arg(1));
        return "0;";
    }
    if (w == "PrintXReport" || w == "PrintZReport" || w == "PrintReport" || w == "PrintPeriodicReport" ||
        w == "PrintDuplicateReceipt" || w == "PrintNullReceipt" || w == "displayText") {
        if (m_open && w != "displayText")
            return failed(2, "receipt is open");
        std::string r = w;
        // The last field is left out: {"PrintPeriodicReport", "a", "b", ""} is kept as
        // "PrintPeriodicReport;a;b".
        for (std::size_t i = 1; i + 1 < f.size(); ++i)
            r += ";" + f[i];
        m_reports.push_back(r);
        if (w == "PrintZReport")
            m_shift = false;
        return "0;";
    }
    return failed(9, "unknown member");
}

} // namespace tarvik::test
