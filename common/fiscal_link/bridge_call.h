#pragma once
// How the automation objects of the fiscal makers reach a device on this system: each
// member call travels over our command bridge as one line, the member's name and its
// arguments each followed by ";" (a ";" inside a text is sent as "\;"), and the device
// answers "<code>;<result>" as the MINI-FP81 family does. The bridge is opened on the
// device row's port: "open_port;<COM_NUM>;<BR or 115200>;", or with USE_TCP 1
// "connect_tcp;<IP>;<PORT>;<PASS>;".
#include "common/fiscal_link/ecr_link.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tarvik::fiscal {

// Where the bridge of a device is.
struct BridgeAddress {
    int comNum = 0;
    int baud = 0;
    bool tcp = false;
    QString ip;
    int port = 0;
    QString pass;
};

// One device's bridge: opened at the first call, closed when it goes.
class BridgeLink {
public:
    // Without autoOpen a call before openPort finds no port (305).
    explicit BridgeLink(BridgeAddress address, bool autoOpen = true);
    ~BridgeLink();
    BridgeLink(const BridgeLink&) = delete;
    BridgeLink& operator=(const BridgeLink&) = delete;

    // The device's result code of the call; the link's own code (301 no answer, 305 no
    // port, 308 not reachable) when the call did not reach the device or its answer
    // was lost.
    int call(const QString& member, const QStringList& args);
    // The result text of the last call.
    QString result() const { return m_result; }
    // Whether the last call failed on the link rather than on the device.
    bool linkFailed() const { return m_linkFailed; }
    // Whether the last call reached the device but no well-formed answer came back, so
    // that the device may have done it: only the device's own state can tell.
    bool answerUnknown() const { return m_answerUnknown; }

    // Opens the bridge on a serial port now (the server's own "open port" member) and
    // closes it; the result is the device's code, or the link's.
    int openPort(int comNum, int baud);
    int closePort();

    // Numbers as the bridge writes them: "." and the given decimals.
    static QString num(double v, int decimals);

private:
    bool open();

    BridgeAddress m_address;
    std::unique_ptr<EcrLink> m_link;
    bool m_autoOpen = true;
    bool m_opened = false;
    bool m_linkFailed = false;
    bool m_answerUnknown = false;
    QString m_result;
};

} // namespace tarvik::fiscal
