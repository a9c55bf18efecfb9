/*
 * Forwards members by name to the bridge, reducing the code to true or false and leaving the
 * returned text in the link, where value must fetch it before the next call.
 */
#include "common/fiscal_link/universal_automation.h"

namespace tarvik::fiscal {

namespace {

class UniversalBridge final : public IUniversalFiscalPrinter {
public:
    explicit UniversalBridge(const BridgeAddress& a) : m_link(a) {}
    bool call(const QString& member, const QStringList& args) override { return m_link.call(member, args) == 0; }
    QString value() const override { return m_link.result(); }

private:
    BridgeLink m_link;
};

} // namespace

std::unique_ptr<IUniversalFiscalPrinter> CreateUniversalFiscalPrinter(const QString& progId,
                                                                      const BridgeAddress& bridge)
{
    // Both names get the same class; any other spelling gives null.
    if (progId != kProgIdArtSoftFiscalPrinter && progId != kProgIdCheckBoxFiscalPrinter)
        return nullptr;
    return std::make_unique<UniversalBridge>(bridge);
}

} // namespace tarvik::fiscal
