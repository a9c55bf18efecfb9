/*
 * Runs a cash register session over the command bridge. The setters just store the number, user
 * and password; Connect then opens the port and logs in with them, so they must be set first.
 * Cheque members go through one private helper that keeps the error text and throws Mini500Error,
 * whereas Connect returns false. Both leave their text for errDescr.
 */
#include "common/fiscal_link/mini500_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

namespace {

QString n(double v, int d)
{
    return BridgeLink::num(v, d);
}

class EQLBridge final : public IEQLProcedure {
public:
    EQLBridge() : m_link(BridgeAddress{}, false) {}
    // Closes the port without sending Disconnect; setConnect(false) does both.
    ~EQLBridge() override { m_link.closePort(); }

    void setNumber(const QString& number) override { m_number = number; }
    void setUser(int user) override { m_user = user; }
    void setPassword(int password) override { m_password = password; }
    void setConnect(bool on) override
    {
        // Switching on does nothing here, since Connect does that work; switching off without a
        // session sends nothing.
        if (!on && m_connected) {
            m_link.call(QStringLiteral("Disconnect"), {});
            m_link.closePort();
            m_connected = false;
        }
    }
    bool Connect() override
    {
        // With "3;1001" the port is 3 and the rest, "1001", goes out as the cash register number.
        // Without a semicolon that rest is empty, and a port that is not a number reads as 0.
        const int port = m_number.section(QLatin1Char(';'), 0, 0).toInt();
        if (m_link.openPort(port, 115200) != 0) {
            m_error = QStringLiteral("Com port %1 does not open").arg(port);
            return false;
        }
        const int code = m_link.call(QStringLiteral("Connect"), {m_number.section(QLatin1Char(';'), 1),
                                                                 QString::number(m_user), QString::number(m_password)});
        m_connected = code == 0;
        if (!m_connected)
            m_error = m_link.result();
        return m_connected;
    }
    QString errDescr() override { return m_error; }
    void SmenBegin() override { call("SmenBegin", {}); }
    void BegChk() override { call("BegChk", {}); }
    void BegReturn() override { call("BegReturn", {}); }
    void EndChk() override { call("EndChk", {}); }
    void VoidChk() override { call("VoidChk", {}); }
    void CopyChk() override { call("CopyChk", {}); }
    void FullProd(const QString& code, double price, double quantity, int a, int b, int& taxGroup,
                  const QString& name) override
    {
        // The tax group is sent but not written back, so the caller's variable keeps its value.
        call("FullProd", {code, n(price, 2), n(quantity, 3), QString::number(a), QString::number(b),
                          QString::number(taxGroup), name});
    }
    void NacSkd(int kind, double amount, int flag) override
    {
        call("NacSkd", {QString::number(kind), n(amount, 2), QString::number(flag)});
    }
    void Oplata(int kind, double sum, int flag) override
    {
        call("Oplata", {QString::number(kind), n(sum, 2), QString::number(flag)});
    }
    void InOut(int flag, double sum) override { call("InOut", {QString::number(flag), n(sum, 2)}); }
    void PrintReport(int code) override { call("PrintReport", {QString::number(code)}); }
    void TextComment(const QString& text) override { call("TextComment", {text}); }

private:
    void call(const char* member, const QStringList& args)
    {
        const int code = m_link.call(QLatin1String(member), args);
        if (code == 0)
            return;
        // Stored before the throw so that errDescr gives the same text once the exception is
        // caught. A later success does not clear it.
        m_error = m_link.linkFailed() || m_link.answerUnknown() ? QStringLiteral("the cash register does not answer")
                                                                : m_link.result();
        // Both places are filled in one pass, so a "%1" inside the register's own text stays as it
        // is.
        throw Mini500Error(QStringLiteral("%1: %2").arg(QLatin1String(member), m_error).toStdString(), code,
                           m_link.answerUnknown());
    }

    BridgeLink m_link;
    QString m_number;
    int m_user = 0;
    int m_password = 0;
    bool m_connected = false;
    QString m_error;
};

} // namespace

std::unique_ptr<IEQLProcedure> CreateEQLProcedure()
{
    return std::make_unique<EQLBridge>();
}

} // namespace tarvik::fiscal
