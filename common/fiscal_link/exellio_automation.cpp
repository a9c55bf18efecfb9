#include "common/fiscal_link/exellio_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

ExellioCallError::ExellioCallError(const QString& member, int code, const QString& text, bool answerUnknown)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(member).arg(code).arg(text).trimmed().toStdString()),
      m_code(code), m_unknown(answerUnknown)
{
}

namespace {

QString n(double v, int decimals)
{
    return BridgeLink::num(v, decimals);
}

class CoDatecsBridge final : public IDatecs {
public:
    CoDatecsBridge() : m_link(BridgeAddress{}, false) {}

    void OpenPort(int PortNumber, int iSpeed) override
    {
        if (const int code = m_link.openPort(PortNumber, iSpeed); code != 0)
            throw ExellioCallError(QStringLiteral("OpenPort"), code, QStringLiteral("the port does not open"));
    }
    void ClosePort() override
    {
        if (const int code = m_link.closePort(); code != 0)
            throw ExellioCallError(QStringLiteral("ClosePort"), code, QString());
    }
    void OpenFiscalReceipt(int op, const QString& pass, int place) override
    {
        call("OpenFiscalReceipt", {QString::number(op), pass, QString::number(place)});
    }
    void OpenReturnReceipt(int op, const QString& pass, int place) override
    {
        call("OpenReturnReceipt", {QString::number(op), pass, QString::number(place)});
    }
    void GetArticle(int code) override { call("GetArticle", {QString::number(code)}); }
    QString s1() const override { return m_s1; }
    void SetArticle(int code, int tax, int grp, double price, const QString& pass, const QString& name) override
    {
        call("SetArticle",
             {QString::number(code), QString::number(tax), QString::number(grp), n(price, 2), pass, name});
    }
    void DelArticle(const QString& pass, int code) override { call("DelArticle", {pass, QString::number(code)}); }
    void RegistrAndDisplayItem(int art, double qty, double pct, double sum) override
    {
        call("RegistrAndDisplayItem", {QString::number(art), n(qty, 4), n(pct, 2), n(sum, 2)});
    }
    void SubTotal(double pct, double sum) override { call("SubTotal", {n(pct, 2), n(sum, 2)}); }
    void Total(const QString& text, int mode, double sum) override
    {
        call("Total", {text, QString::number(mode), n(sum, 2)});
    }
    void CloseFiscalReceipt() override { call("CloseFiscalReceipt", {}); }
    void CancelReceipt() override { call("CancelReceipt", {}); }
    void MakeReceiptCopy(int count) override { call("MakeReceiptCopy", {QString::number(count)}); }
    void XReport(const QString& pass) override { call("XReport", {pass}); }
    void ZReport(const QString& pass) override { call("ZReport", {pass}); }
    void PrintRepByArt(const QString& pass, int type) override { call("PrintRepByArt", {pass, QString::number(type)}); }
    void PrintRepByDateFull(const QString& pass, const QString& from, const QString& to) override
    {
        call("PrintRepByDateFull", {pass, from, to});
    }
    void PrintRepByDate(const QString& pass, const QString& from, const QString& to) override
    {
        call("PrintRepByDate", {pass, from, to});
    }
    void InOut(double sum) override { call("InOut", {n(sum, 2)}); }
    void PrintNullCheck() override { call("PrintNullCheck", {}); }
    void DisplayTextUL(const QString& text) override { call("DisplayTextUL", {text}); }
    void DisplayTextLL(const QString& text) override { call("DisplayTextLL", {text}); }

private:
    void call(const char* member, const QStringList& args)
    {
        const QString name = QLatin1String(member);
        const int code = m_link.call(name, args);
        m_s1 = m_link.result().section(QLatin1Char(';'), 0, 0);
        if (code != 0)
            throw ExellioCallError(name, code,
                                   m_link.linkFailed() || m_link.answerUnknown()
                                       ? QStringLiteral("the device does not answer")
                                       : m_link.result(),
                                   m_link.answerUnknown());
    }

    BridgeLink m_link;
    QString m_s1;
};

} // namespace

std::unique_ptr<IDatecs> CreateCoDatecs()
{
    return std::make_unique<CoDatecsBridge>();
}

void RunOnPort(IDatecs& fp, int port, int speed, const std::function<void(IDatecs&)>& commands)
{
    fp.OpenPort(port, speed);
    try {
        commands(fp);
    } catch (...) {
        try {
            fp.ClosePort();
        } catch (const std::exception&) {
            // The command's failure is the one to report.
        }
        throw;
    }
    fp.ClosePort();
}

} // namespace tarvik::fiscal
