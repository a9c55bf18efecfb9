#pragma once
// An Exellio FPU-550 behind our command bridge: the members of its COM server, one line
// each ("RegistrAndDisplayItem;3;1.5000;0.00;0.00;"). It keeps an article table, one
// receipt, the closed receipts, the reports and the display. GetArticle answers "F" for
// a code it does not know.
#include "test/emulators/automation_fp/line_device.h"

#include <map>
#include <string>
#include <vector>

namespace tarvik::test {

class ExellioEmulator final : public LineDevice {
public:
    struct Receipt {
        bool isReturn = false;
        std::vector<std::string> items;   // "code;qty"
        std::vector<std::string> totals;  // "mode;sum"
        std::vector<std::string> subtotals;
    };
    explicit ExellioEmulator(std::string password = "731962") : m_password(std::move(password)) {}
    ~ExellioEmulator() override { stop(); }

    // code -> "tax;group;price;name"
    std::map<std::string, std::string> articles() const;
    void addArticle(const std::string& code, const std::string& value);
    std::vector<Receipt> closedReceipts() const;
    bool receiptOpen() const;
    std::vector<std::string> display() const;

protected:
    std::string answer(const std::vector<std::string>& f) override;

private:
    std::string m_password;
    std::map<std::string, std::string> m_articles;
    bool m_portOpen = false;
    bool m_open = false;
    Receipt m_receipt;
    std::vector<Receipt> m_closed;
    std::vector<std::string> m_display{"", ""};
};

} // namespace tarvik::test
