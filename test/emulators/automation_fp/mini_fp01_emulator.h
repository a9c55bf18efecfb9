#pragma once
// A MINI-FP01 behind our command bridge: the calls of its automation server, one line
// each ("FullProd;7;10.00;1.500;1;1;1;Coffee;"), answered with the server's result code.
// It keeps a shift, one cheque, the closed and annulled cheques and the reports, and
// remembers the last error for IDLastErr and TxtLastErr.
#include "test/emulators/automation_fp/line_device.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik::test {

class MiniFp01Emulator final : public LineDevice {
public:
    struct Cheque {
        bool isReturn = false;
        std::vector<std::string> sales;    // "code;price;qty;tg;name"
        std::vector<std::string> payments; // "kind;sum"
        std::vector<std::string> discounts;
        std::vector<std::string> comments;
    };
    ~MiniFp01Emulator() override { stop(); }

    std::vector<Cheque> closedCheques() const;
    int voidedCheques() const;
    bool chequeOpen() const;
    // The display's two lines.
    std::vector<std::string> display() const;
    std::vector<std::string> reports() const;
    // A cheque left open from before (the next shift start answers 254).
    void leaveChequeOpen();

protected:
    std::string answer(const std::vector<std::string>& f) override;
    std::string refuse(const std::vector<std::string>& f, const std::string& code) override;

private:
    std::string result(int code);

    int m_lastError = 0;
    std::string m_operator;
    std::string m_password;
    bool m_open = false;
    Cheque m_cheque;
    std::vector<Cheque> m_closed;
    int m_voided = 0;
    std::vector<std::string> m_display{"", ""};
    std::vector<std::string> m_reports;
};

} // namespace tarvik::test
