/*
 * Passes late-bound method calls to the command bridge and turns a non-zero code into
 * MariaCallError, so a returned text always stems from a call that gave code 0.
 */
#include "common/fiscal_link/maria_automation.h"

namespace tarvik::fiscal {

MariaCallError::MariaCallError(const QString& member, int code, const QString& text, bool unknown)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(member).arg(code).arg(text).trimmed().toStdString()),
      answerUnknown(unknown)
{
}

qint64 IMariaAutomation::number(const QString& member, const QStringList& args)
{
    // Spaces around the number are accepted, but the whole text must be one integer: " 42 " gives
    // 42, while a compound answer such as "0;1" gives 0 and has to be read through call.
    return call(member, args).trimmed().toLongLong();
}

namespace {

class MariaBridge final : public IMariaAutomation {
public:
    explicit MariaBridge(const BridgeAddress& a) : m_link(a) {}
    QString call(const QString& member, const QStringList& args) override
    {
        const int code = m_link.call(member, args);
        if (code != 0)
            throw MariaCallError(member, code,
                                 m_link.linkFailed() || m_link.answerUnknown()
                                     ? QStringLiteral("the device does not answer")
                                     : m_link.result(),
                                 m_link.answerUnknown());
        return m_link.result();
    }

private:
    BridgeLink m_link;
};

} // namespace

std::unique_ptr<IMariaAutomation> CreateMariaAutomation(const QString& progId, const BridgeAddress& bridge)
{
    // The match is exact, including case; callers must check for null.
    if (progId != kProgIdM304Manager && progId != kProgIdM301Manager)
        return nullptr;
    return std::make_unique<MariaBridge>(bridge);
}

} // namespace tarvik::fiscal
