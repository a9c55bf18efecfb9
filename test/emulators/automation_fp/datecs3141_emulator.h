#pragma once
// The Datecs FP-3141T's COM object behind our command bridge, one method a line
// ("SetHeader;1;Cafe;0;"), each answered "0;" (GetHeader "0;<the line's text>"). It keeps
// its thirteen head and foot lines with every write to them, one receipt, the closed
// receipts with their payments, the cash moves and the display.
#include "test/emulators/automation_fp/line_device.h"

#include <map>
#include <string>
#include <vector>

namespace tarvik::test {

class Datecs3141Emulator final : public LineDevice {
public:
    struct Receipt {
        bool isReturn = false;
        std::vector<std::string> items;  // "code;qty;price"
        std::vector<std::string> totals; // "mode;sum"
        std::vector<std::string> discounts;
        std::vector<std::string> texts;  // fiscal text lines, in order
    };
    Datecs3141Emulator() = default;
    ~Datecs3141Emulator() override { stop(); }

    void setHeaderLine(int line, const std::string& text);
    std::string headerLine(int line) const;
    // Every SetHeader, as "line;text".
    std::vector<std::string> headerWrites() const;
    std::vector<Receipt> closed() const;
    // Whether a receipt is open on the device.
    bool chequeOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }
    std::vector<std::string> display() const;

protected:
    std::string answer(const std::vector<std::string>& f) override;

private:
    std::map<int, std::string> m_lines;
    std::vector<std::string> m_writes;
    bool m_open = false;
    Receipt m_receipt;
    std::vector<Receipt> m_closed;
    std::map<std::string, std::string> m_articles;
    std::vector<std::string> m_display{"", ""};
};

} // namespace tarvik::test
