/*
 * Checks each command against two gates in order: a session first, then an open cheque. The order
 * of the branches in answer() is therefore part of the behaviour, and a new command must be placed
 * by what it needs. Connect opens the session, BegChk the cheque, and EndChk files a copy of it.
 * LineDevice holds the lock around answer().
 */
#include "test/emulators/automation_fp/mini500_emulator.h"

namespace tarvik::test {

std::vector<Mini500Emulator::Cheque> Mini500Emulator::closedCheques() const
{
    std::lock_guard lock(m_mutex);
    return m_closed;
}

int Mini500Emulator::voided() const
{
    std::lock_guard lock(m_mutex);
    return m_voided;
}

bool Mini500Emulator::sessionOpen() const
{
    std::lock_guard lock(m_mutex);
    return m_session;
}

std::string Mini500Emulator::answer(const std::vector<std::string>& f)
{
    const std::string& w = f[0];
    const auto arg = [&](std::size_t i) { return i < f.size() ? f[i] : std::string(); };
    const auto rest = [&] {
        std::string s;
        // Fields FullProd, 7, 2 and an empty last one give "7;2".
        for (std::size_t i = 1; i + 1 < f.size(); ++i)
            s += (i > 1 ? ";" : "") + f[i];
        return s;
    };
    if (w == "open_port" || w == "close_port")
        return "0;";
    if (w == "Connect") {
        // The register number is checked first, so a wrong number answers 1 even if the password
        // is wrong too. A failed Connect leaves an existing session as it was.
        if (arg(1) != m_cash)
            return "1;Cash register " + arg(1) + " is not here";
        if (arg(2) != m_user || arg(3) != m_password)
            return "2;User or password is wrong";
        m_session = true;
        return "0;";
    }
    if (w == "Disconnect") {
        // An open cheque survives this and is still there after the next Connect.
        m_session = false;
        return "0;";
    }
    // Without a session even an unknown word answers 3; code 9 needs both a session and an open
    // cheque.
    if (!m_session)
        return "3;Not connected";
    if (w == "SmenBegin" || w == "CopyChk" || w == "PrintReport")
        return m_open ? "4;A cheque is open" : "0;";
    if (w == "BegChk") {
        if (m_open)
            return "4;A cheque is open";
        m_open = true;
        m_cheque = Cheque{};
        return "0;";
    }
    if (w == "VoidChk") {
        // Voiding with nothing open is accepted but not counted, which is why this stands above
        // the cheque gate.
        if (m_open)
            ++m_voided;
        m_open = false;
        return "0;";
    }
    if (!m_open)
        return "5;No cheque is open";
    if (w == "BegReturn") {
        // Marks the whole cheque, including lines already registered.
        m_cheque.isReturn = true;
        return "0;";
    }
    if (w == "EndChk") {
        m_open = false;
        m_closed.push_back(m_cheque);
        return "0;";
    }
    if (w == "FullProd" || w == "NacSkd" || w == "Oplata" || w == "InOut" || w == "TextComment") {
        // The word stays in front, so lines of different kinds can be told apart in one ordered
        // list.
        m_cheque.lines.push_back(w + ";" + rest());
        return "0;";
    }
    return "9;Unknown command";
}

} // namespace tarvik::test
