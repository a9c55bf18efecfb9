#pragma once
// The automation server of the Maria-301 MTM, "M304Manager.Application" (the print
// utility binds "M301Manager.Application"): late-bound methods called by name. Each call
// travels over our command bridge as one line and the bridge answers the method's result
// as the result text ("Init;5;" answers "0;1"); a non-zero code is an error the server
// raised. The bridge is the device's: its serial port or, for Ethernet, its address.
#include "common/fiscal_link/bridge_call.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace tarvik::fiscal {

inline const QString kProgIdM304Manager = QStringLiteral("M304Manager.Application");
inline const QString kProgIdM301Manager = QStringLiteral("M301Manager.Application");

class MariaCallError : public std::runtime_error {
public:
    MariaCallError(const QString& member, int code, const QString& text, bool answerUnknown = false);
    // Whether the call reached the server but its answer was lost or garbled: the
    // server may have done it.
    bool answerUnknown = false;
};

class IMariaAutomation {
public:
    virtual ~IMariaAutomation() = default;
    // The method's result as text; raises MariaCallError when the server raised.
    virtual QString call(const QString& member, const QStringList& args) = 0;
    // As call, the result read as an integer (0 when it is none).
    qint64 number(const QString& member, const QStringList& args = {});
};

// The server of a ProgID on the bridge; nothing for a ProgID it does not know.
std::unique_ptr<IMariaAutomation> CreateMariaAutomation(const QString& progId, const BridgeAddress& bridge);

} // namespace tarvik::fiscal
