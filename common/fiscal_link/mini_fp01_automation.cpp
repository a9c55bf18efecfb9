/*
 * Sends the driver's calls to the MINI-FP01 server over one shared bridge link. Members with an
 * int result return the link's code as it is, and nothing here throws. The void members drop their
 * code, so a failure there has to be found through the error queries that follow. Those queries
 * travel over the same link and replace its state, so answerUnknown must be read before them.
 */
#include "common/fiscal_link/mini_fp01_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

namespace {

class MiniFP01Bridge final : public IMiniFP01Automation {
public:
    explicit MiniFP01Bridge(const BridgeAddress& a) : m_link(a) {}

    void setShowErr(int value) override { m_link.call(QStringLiteral("ShowErr"), {QString::number(value)}); }
    int FindFP(int mode) override { return m_link.call(QStringLiteral("FindFP"), {QString::number(mode)}); }
    void InitFP(const QString& operatorNumber, const QString& password) override
    {
        m_link.call(QStringLiteral("InitFP"), {operatorNumber, password});
    }
    int ExecProcFP(const QString& procedure, int count, const QString& params, const QString& extra) override
    {
        return m_link.call(QStringLiteral("ExecProcFP"), {procedure, QString::number(count), params, extra});
    }
    int FullProd(double code, double& price, double& quantity, int a, int b, int& taxGroup, QString& name) override
    {
        // The reference parameters are inputs here: price, quantity, tax group and name are sent
        // and come back unchanged.
        return m_link.call(QStringLiteral("FullProd"),
                           {BridgeLink::num(code, 0), BridgeLink::num(price, 2), BridgeLink::num(quantity, 3),
                            QString::number(a), QString::number(b), QString::number(taxGroup), name});
    }
    int NacSkd(int& kind, double& amount, int flag) override
    {
        return m_link.call(QStringLiteral("NacSkd"),
                           {QString::number(kind), BridgeLink::num(amount, 2), QString::number(flag)});
    }
    int Oplata(int& kind, double& sum) override
    {
        return m_link.call(QStringLiteral("Oplata"), {QString::number(kind), BridgeLink::num(sum, 2)});
    }
    void InOut(int flag, double& sum) override
    {
        m_link.call(QStringLiteral("InOut"), {QString::number(flag), BridgeLink::num(sum, 2)});
    }
    void OutScr(int line, QString& text) override { m_link.call(QStringLiteral("OutScr"), {QString::number(line), text}); }
    void PrintComment(QString& text) override { m_link.call(QStringLiteral("PrintComment"), {text}); }
    bool answerUnknown() const override { return m_link.answerUnknown(); }
    // A device that the last call did not reach cannot be asked: the link tells its own.
    int IDLastErr() override
    {
        // Looked at before the query below, which would overwrite what the link knows about the
        // failed call.
        if (m_link.linkFailed() || m_link.answerUnknown())
            return m_linkCode;
        // When the query itself fails, 301 stands for a lost link and -1 for any other non-zero
        // code.
        if (m_link.call(QStringLiteral("IDLastErr"), {}) != 0)
            return m_link.linkFailed() ? 301 : -1;
        // A result that is not a whole number reads as 0.
        return m_link.result().toInt();
    }
    QString TxtLastErr() override
    {
        // If IDLastErr has just lost the link, this returns the fixed text without sending another
        // line.
        if (m_link.linkFailed() || m_link.answerUnknown())
            return QStringLiteral("the device does not answer");
        if (m_link.call(QStringLiteral("TxtLastErr"), {}) != 0)
            return QStringLiteral("the device does not answer");
        return m_link.result();
    }

private:
    BridgeLink m_link;
    int m_linkCode = 301;
};

} // namespace

std::unique_ptr<IMiniFP01Automation> CreateMiniFP01Automation(const BridgeAddress& address)
{
    return std::make_unique<MiniFP01Bridge>(address);
}

} // namespace tarvik::fiscal
