#pragma once
// The automation servers of the universal fiscal driver, "ArtSoft.FiscalPrinter" (several
// printer families) and "CheckBox.FiscalPrinter": both are asked the same members by
// name. Each call travels over our command bridge as one line; a Boolean member answers
// true with code 0 and false with any other code, a member that returns a value (the
// device's cash, the last receipt number, the error codes and texts) answers it as the
// result text. The bridge is the device row's: its serial port or, with USE_TCP 1, its
// network address.
#include "common/fiscal_link/bridge_call.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tarvik::fiscal {

inline const QString kProgIdArtSoftFiscalPrinter = QStringLiteral("ArtSoft.FiscalPrinter");
inline const QString kProgIdCheckBoxFiscalPrinter = QStringLiteral("CheckBox.FiscalPrinter");

class IUniversalFiscalPrinter {
public:
    virtual ~IUniversalFiscalPrinter() = default;
    // Calls the member with its arguments; the member's Boolean result.
    virtual bool call(const QString& member, const QStringList& args) = 0;
    // What the last call returned, as text.
    virtual QString value() const = 0;
};

// The server of a ProgID on the bridge; nothing for a ProgID it does not know.
std::unique_ptr<IUniversalFiscalPrinter> CreateUniversalFiscalPrinter(const QString& progId,
                                                                      const BridgeAddress& bridge);

} // namespace tarvik::fiscal
