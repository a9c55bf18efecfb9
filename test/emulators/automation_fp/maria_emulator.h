#pragma once
// The Maria-301 MTM's automation server behind our command bridge, one method a line
// ("FiscalLineEx;Tea;2000;1250;1;1;0;7;-1;;0;"), each answered "0;<result>". It keeps the
// open cheque (sale or return), its total in kopecks, the nine bottom lines, the closed
// cheques with their CloseCheckEx arguments, the cash moves and the reports. A line answers
// the registered amount (0 when refused); CloseCheckEx answers 1 for a sale and
// the total for a return. It refuses on request: a line, the close (with a LastErrorCode
// text), the printer lock.
#include "test/emulators/automation_fp/line_device.h"

#include <string>
#include <vector>

namespace tarvik::test {

class MariaEmulator final : public LineDevice {
public:
    struct Cheque {
        bool isReturn = false;
        std::vector<std::string> lines; // the FiscalLineEx arguments after the name, joined by ";"
        std::vector<std::string> close; // the CloseCheckEx arguments
        std::vector<std::string> bottom = std::vector<std::string>(9);
        std::vector<std::string> bottomAttributes = std::vector<std::string>(9);
    };
    MariaEmulator() = default;
    ~MariaEmulator() override { stop(); }

    std::vector<Cheque> closed() const;
    bool chequeOpen() const;
    // The next FiscalLineEx answers 0.
    void refuseNextLine();
    // The next CloseCheckEx answers 0, and LastErrorCode says why.
    void refuseClose(const std::string& lastErrorCode);
    void holdPrinter(bool busy);

protected:
    std::string answer(const std::vector<std::string>& f) override;

private:
    bool m_open = false;
    Cheque m_cheque;
    long long m_total = 0; // kopecks
    std::vector<Cheque> m_closed;
    bool m_refuseLine = false;
    bool m_refuseClose = false;
    bool m_busy = false;
    std::string m_lastError;
};

} // namespace tarvik::test
