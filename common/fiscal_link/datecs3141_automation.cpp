#include "common/fiscal_link/datecs3141_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal::fp3141t {

Datecs3141Error::Datecs3141Error(const QString& member, int code, const QString& text, bool answerUnknown)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(member).arg(code).arg(text).trimmed().toStdString()),
      m_code(code), m_unknown(answerUnknown)
{
}

namespace {

QString i(qint64 v)
{
    return QString::number(v);
}

QString n(double v, int decimals = 2)
{
    return BridgeLink::num(v, decimals);
}

class CoDatecsBridge final : public IDatecs {
public:
    CoDatecsBridge() : m_link(BridgeAddress{}, false) {}

    void OpenPort(int port, int speed) override
    {
        if (const int code = m_link.openPort(port, speed); code != 0)
            throw Datecs3141Error(QStringLiteral("OpenPort"), code, QStringLiteral("the port does not open"));
    }
    void ClosePort() override { m_link.closePort(); }
    void GetHeader(int line) override
    {
        call("GetHeader", {i(line)});
        m_s1 = m_link.result();
    }
    QString s1() const override { return m_s1; }
    void SetHeader(int line, const QString& text, int bold) override { call("SetHeader", {i(line), text, i(bold)}); }
    void OpenFiscalReceipt(int op, int place, int ret) override
    {
        call("OpenFiscalReceipt", {i(op), i(place), i(ret)});
    }
    void SetArticle(int code, const QString& name, int tax, int dep, int weight, const QString& unit) override
    {
        call("SetArticle", {i(code), name, i(tax), i(dep), i(weight), unit});
    }
    void RegistrItem(int art, double qty, double price) override { call("RegistrItem", {i(art), n(qty, 3), n(price)}); }
    void AbsDiscSubTotal(double disc) override { call("AbsDiscSubTotal", {n(disc)}); }
    void PrintFiscalText(const QString& text) override { call("PrintFiscalText", {text}); }
    void SubTotal() override { call("SubTotal", {}); }
    void Total(int mode, double sum) override { call("Total", {i(mode), n(sum)}); }
    void CloseFiscalReceipt() override { call("CloseFiscalReceipt", {}); }
    void CancelReceipt(int type) override { call("CancelReceipt", {i(type)}); }
    void PrintNullCheck() override { call("PrintNullCheck", {}); }
    void XReport() override { call("XReport", {}); }
    void ZReport() override { call("ZReport", {}); }
    void OpenNonfiscalReceipt() override { call("OpenNonfiscalReceipt", {}); }
    void CloseNonfiscalReceipt() override { call("CloseNonfiscalReceipt", {}); }
    void PrintRepByArt(qint64 first, qint64 last) override { call("PrintRepByArt", {i(first), i(last)}); }
    void PrintRepByDate(const QString& from, const QString& to) override { call("PrintRepByDate", {from, to}); }
    void PrintRepByDateFull(const QString& from, const QString& to) override { call("PrintRepByDateFull", {from, to}); }
    void InOut(double sum) override { call("InOut", {n(sum)}); }
    void DisplayTextUL(const QString& text) override { call("DisplayTextUL", {text}); }
    void DisplayTextLL(const QString& text) override { call("DisplayTextLL", {text}); }

private:
    void call(const char* member, const QStringList& args)
    {
        const QString name = QLatin1String(member);
        const int code = m_link.call(name, args);
        if (code != 0)
            throw Datecs3141Error(name, code,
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

} // namespace tarvik::fiscal::fp3141t
