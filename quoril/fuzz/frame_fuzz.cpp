// Bytes from the gateway and from the serial port, through both parsers.
#include "quoril/mitec_server.h"
#include "quoril/serial_controller.h"

#include <cstddef>
#include <cstdint>

// The lists are static, so last cards and cash sums carry over from one input to the next.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static quoril::TAddressTourniquetLocations locations;
    static quoril::TAddressBillAcceptors acceptors;
    // Filled once; otherwise each input would append the same addresses again. 0101 and 0102 share
    // turnstile 1, so an admitted card at 0101 also reaches the exit's display.
    static bool once = [] {
        locations.Add(QStringLiteral("0101"), 1, quoril::clEnter);
        locations.Add(QStringLiteral("0102"), 1, quoril::clExit);
        acceptors.Add(QStringLiteral("0A01"), QStringLiteral("p"), 0, 1);
        return true;
    }();
    (void)once;
    quoril::MitecEvents ev;
    ev.CanEnter = [](const QString&, double& s, int& c, bool& w, double& p) {
        s = 1;
        c = 1;
        w = false;
        p = 1;
        return true;
    };
    ev.GetSaldo = [](const QString&, int& s) {
        s = 10;
        return true;
    };
    quoril::TDrakonMitecServer link(locations, acceptors, ev);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    link.Receive(bytes);
    // Ends a line that the input left open, so that it is executed too.
    link.Receive("\r\n");
    // Called directly, because the timers are made in StartListnening, which is not run here.
    link.BillAcceptorsTimerExecute();
    quoril::TKSKD3 serial(0);
    serial.FOnEnterTry = [](const QString&, const QString&, bool& allow) { allow = true; };
    serial.Receive(bytes);
    return 0;
}
