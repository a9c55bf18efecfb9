#pragma once
// The automation server of the universal fiscal driver behind our command bridge, one
// member a line ("PrintRecItem;Tea;12.50;2.000;1;-1.50;0.00;"). A Boolean member answers
// "0;" for true and "<code>;" for false; cash, LastReceiptNum and the error members answer
// their value. It keeps one receipt, the closed receipts with their items and payments,
// the cash held, the receipt number, the work shift (CheckBox) and the reports. Codes: 1
// not started or no port, 2 a receipt is open, 3 no receipt open, 4 no shift, 9 unknown.
#include "test/emulators/automation_fp/line_device.h"

#include <string>
#include <vector>

namespace tarvik::test {

class UniversalPrinterEmulator final : public LineDevice {
public:
    struct Receipt {
        bool isReturn = false;
        std::vector<std::string> items;    // "name;price;qty;tax;sumDiscount" and "B:", "A:", "U:" codes
        std::vector<std::string> payments; // "amount;type" or "card;amount;..."
        bool voided = false;
    };
    UniversalPrinterEmulator() = default;
    ~UniversalPrinterEmulator() override { stop(); }

    std::vector<Receipt> receipts() const;
    double cash() const;
    int receiptNumber() const;
    // Whether a receipt is open on the device.
    bool chequeOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }
    bool shiftOpen() const;
    void setShiftOpen(bool open);
    // The printer closes receipts without counting them (a number that does not grow).
    void freezeReceiptNumber();
    std::vector<std::string> reports() const;

protected:
    std::string answer(const std::vector<std::string>& f) override;
    std::string refuse(const std::vector<std::string>& f, const std::string& code) override;

private:
    std::string failed(int code, const std::string& text);

    bool m_started = false;
    bool m_port = false;
    bool m_open = false;
    Receipt m_receipt;
    std::vector<Receipt> m_receipts;
    double m_cash = 0;
    int m_number = 100;
    bool m_frozen = false;
    bool m_shift = false;
    int m_lastError = 0;
    std::string m_lastErrorText;
    std::vector<std::string> m_reports;
};

} // namespace tarvik::test
