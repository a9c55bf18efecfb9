#pragma once
// A MINI-FP6 behind our command bridge: the members of its automation server, one line
// each ("Sale_;3;1;Coffee;1.500;10.00;1;true;"). A cheque opens with its first sale (or
// payout) and closes when its payments reach its total; Pay_ answers the remainder
// (negative: the change). GetLastErr_ answers the code of the last refusal, or a text
// the test sets (a "-" status list).
#include "test/emulators/automation_fp/line_device.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvik::test {

class MiniFp6Emulator final : public LineDevice {
public:
    struct Cheque {
        bool payout = false;
        std::vector<std::string> lines; // "code;name;qty;price;tg" and "D/M;S;G/T;value"
        std::vector<std::string> payments;
        std::int64_t totalKopecks = 0;
    };
    using LineDevice::LineDevice;
    ~MiniFp6Emulator() override { stop(); }

    std::vector<Cheque> closedCheques() const;
    int annulled() const;
    // Whether a receipt is open on the device.
    bool chequeOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }
    int drawerOpened() const;
    std::vector<std::string> comments() const;
    std::vector<std::string> display() const;
    // What GetLastErr_ answers from now on.
    void setLastErrText(const std::string& text);

protected:
    std::string answer(const std::vector<std::string>& f) override;
    std::string refuse(const std::vector<std::string>& f, const std::string& code) override;

private:
    std::string m_lastErr = "0";
    std::string m_forced;
    bool m_open = false;
    Cheque m_cheque;
    std::int64_t m_paid = 0;
    std::vector<Cheque> m_closed;
    int m_annulled = 0;
    int m_drawer = 0;
    std::vector<std::string> m_comments;
    std::vector<std::string> m_display{"", ""};
};

} // namespace tarvik::test
