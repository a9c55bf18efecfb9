#pragma once
// The Exellio FPU-550's newer COM driver behind our command bridge, one call a line
// ("RegistrAndDisplayItem;3;1.500;0.00;0.00;"), each answered with its result code. It
// keeps an article table (GetArticle answers "F" for one it does not know), one receipt,
// the closed receipts, the terminal data written, and a non-fiscal receipt that may be
// left open. A refused call's code is remembered for the error-text queries.
#include "test/emulators/automation_fp/line_device.h"

#include <map>
#include <string>
#include <vector>

namespace tarvik::test {

class ExellioNewEmulator final : public LineDevice {
public:
    struct Receipt {
        bool isReturn = false;
        std::vector<std::string> items;  // "code;qty"
        std::vector<std::string> totals; // "mode;sum"
        std::vector<std::string> subtotals;
    };
    explicit ExellioNewEmulator(std::string password = "731962") : m_password(std::move(password)) {}
    ~ExellioNewEmulator() override { stop(); }

    // code -> "tax;group;price;name"
    std::map<std::string, std::string> articles() const;
    std::vector<Receipt> closed() const;
    bool receiptOpen() const;
    void leaveNonfiscalOpen();
    bool nonfiscalOpen() const;
    // The text LastErrorText answers for the last refused call.
    void setErrorText(const std::string& text);

protected:
    std::string answer(const std::vector<std::string>& f) override;
    std::string refuse(const std::vector<std::string>& f, const std::string& code) override;

private:
    std::string m_password;
    std::map<std::string, std::string> m_articles;
    bool m_open = false;
    bool m_nonfiscal = false;
    Receipt m_receipt;
    std::vector<Receipt> m_closed;
    std::string m_lastCode = "0";
    std::string m_errorText = "printer error";
};

} // namespace tarvik::test
