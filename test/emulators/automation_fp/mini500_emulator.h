#pragma once
// A Mini500 cash register behind our command bridge: the members of its automation
// server, one line each. "Connect;<cash register>;<user>;<password>;" opens a session
// when the register number, the user and the password are its own.
#include "test/emulators/automation_fp/line_device.h"

#include <string>
#include <vector>

namespace tarvik::test {

class Mini500Emulator final : public LineDevice {
public:
    struct Cheque {
        bool isReturn = false;
        std::vector<std::string> lines; // FullProd, NacSkd, Oplata, InOut, TextComment without the word
    };
    Mini500Emulator(std::string cashNumber, std::string user, std::string password)
        : m_cash(std::move(cashNumber)), m_user(std::move(user)), m_password(std::move(password))
    {
    }
    ~Mini500Emulator() override { stop(); }

    std::vector<Cheque> closedCheques() const;
    int voided() const;
    // Whether a receipt is open on the device.
    bool chequeOpen() const
    {
        std::lock_guard lock(m_mutex);
        return m_open;
    }
    bool sessionOpen() const;

protected:
    std::string answer(const std::vector<std::string>& f) override;

private:
    std::string m_cash, m_user, m_password;
    bool m_session = false;
    bool m_open = false;
    Cheque m_cheque;
    std::vector<Cheque> m_closed;
    int m_voided = 0;
};

} // namespace tarvik::test
