/*
 * Carries the driver's calls to the MINI-FP6 server, with the port number as the first argument of
 * the printing, report and drawer members. A shared helper reduces the bridge's code to true or
 * false, so the reason for a false has to be asked with GetLastErr_. That query uses the same link
 * and replaces its state: read answerUnknown before it and lastErrRead after it.
 */
#include "common/fiscal_link/mini_fp6_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

namespace {

// Flags travel as words, not as 1 and 0.
QString b(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}
QString n(double v, int d)
{
    return BridgeLink::num(v, d);
}
QString p(int port)
{
    return QString::number(port);
}

class MiniFP6Bridge final : public IMiniFP6Automation {
public:
    explicit MiniFP6Bridge(const BridgeAddress& a) : m_link(a) {}

    bool Sale_(int& port, QString& code, const QString& name, double& qty, double& price, int& tg, bool flag) override
    {
        // The reference parameters are sent but not written back; in this class Pay_ alone changes
        // one of them.
        return ok("Sale_", {p(port), code, name, n(qty, 3), n(price, 2), QString::number(tg), b(flag)});
    }
    bool Disburse_(int& port, QString& code, const QString& name, double& qty, double& price, int& tg,
                   bool& flag) override
    {
        return ok("Disburse_", {p(port), code, name, n(qty, 3), n(price, 2), QString::number(tg), b(flag)});
    }
    bool Pay_(int& port, double& sum, int& kind, bool flag, double& remainder) override
    {
        const bool r = ok("Pay_", {p(port), n(sum, 2), QString::number(kind), b(flag), n(remainder, 2)});
        // The remainder changes after a successful call that returned text: "12.50" sets it to
        // 12.5. A failure or an empty result leaves the caller's value, and a text that is not a
        // number gives 0.
        if (r && !m_link.result().isEmpty())
            remainder = m_link.result().toDouble();
        return r;
    }
    bool Comment_(int& port, const QString& text, int kind) override
    {
        return ok("Comment_", {p(port), text, QString::number(kind)});
    }
    bool DiscountMarkUp_(int& port, QString& kind, QString& mode, QString& scope, double& value, bool flag,
                         QString& comment) override
    {
        return ok("DiscountMarkUp_", {p(port), kind, mode, scope, n(value, 2), b(flag), comment});
    }
    bool Avans_(int& port, double& sum) override { return ok("Avans_", {p(port), n(sum, 2)}); }
    bool Incass_(int& port, double& sum) override { return ok("Incass_", {p(port), n(sum, 2)}); }
    bool DayReport_(int& port) override { return ok("DayReport_", {p(port)}); }
    bool DayClrReport_(int& port) override { return ok("DayClrReport_", {p(port)}); }
    bool ArtReport_(int& port, const QString& a, const QString& c) override { return ok("ArtReport_", {p(port), a, c}); }
    bool PeriodicReport_(int& port, const QString& from, const QString& to) override
    {
        return ok("PeriodicReport_", {p(port), from, to});
    }
    bool PeriodicRepShort_(int& port, const QString& from, const QString& to) override
    {
        return ok("PeriodicRepShort_", {p(port), from, to});
    }
    bool PrintCopy_(int& port) override { return ok("PrintCopy_", {p(port)}); }
    bool AnnulCheck_(int& port) override { return ok("AnnulCheck_", {p(port)}); }
    bool OpenBox_(int& port) override { return ok("OpenBox_", {p(port)}); }
    bool Indicator_(int& port, int line, QString& text) override
    {
        return ok("Indicator_", {p(port), QString::number(line), text});
    }
    // A device the last call did not reach has no text of its own: the link's code
    // stands in, as the server's port errors do.
    bool answerUnknown() const override { return m_link.answerUnknown(); }
    bool lastErrRead() const override { return m_errRead; }
    QString GetLastErr_() override
    {
        m_errRead = false;
        if (m_link.linkFailed() || m_link.answerUnknown())
            return QStringLiteral("513");
        if (m_link.call(QStringLiteral("GetLastErr_"), {}) != 0)
            return QStringLiteral("513");
        m_errRead = true;
        return m_link.result();
    }

private:
    bool ok(const char* member, const QStringList& args) { return m_link.call(QLatin1String(member), args) == 0; }

    BridgeLink m_link;
    // Starts true and changes with GetLastErr_ alone, so after other calls it still describes the
    // latest query.
    bool m_errRead = true;
};

} // namespace

std::unique_ptr<IMiniFP6Automation> CreateMiniFP6Automation(const BridgeAddress& address)
{
    return std::make_unique<MiniFP6Bridge>(address);
}

} // namespace tarvik::fiscal
