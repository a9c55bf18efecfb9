#include "common/fiscal_link/exellio_new_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

namespace {

QString i(qint64 v)
{
    return QString::number(v);
}

QString n(double v, int decimals = 2)
{
    return BridgeLink::num(v, decimals);
}

class ExellioNewBridge final : public IFiscalPrinter {
public:
    ExellioNewBridge() : m_link(BridgeAddress{}, false) {}

    int OpenPort(const QString& port, int speed) override
    {
        const int code = m_link.openPort(port.mid(3).toInt(), speed);
        if (code != 0)
            return code;
        // The settings the object is made with: amounts as currency units, failures as codes.
        call("SetPrecision", {QStringLiteral("10000")});
        return call("SetErrorsAsCodes", {QStringLiteral("-1")});
    }
    void ClosePort() override { m_link.closePort(); }
    int OpenFiscalReceipt(int op, const QString& pass, int till) override
    {
        return call("OpenFiscalReceipt", {i(op), pass, i(till)});
    }
    int OpenReturnReceipt(int op, const QString& pass, int till) override
    {
        return call("OpenReturnReceipt", {i(op), pass, i(till)});
    }
    int GetArticle(int code) override
    {
        const int r = call("GetArticle", {i(code)});
        m_s1 = m_link.result().section(QLatin1Char(';'), 0, 0);
        return r;
    }
    QString s1() const override { return m_s1; }
    int SetArticle(int code, int tax, int grp, double price, const QString& pass, const QString& name) override
    {
        return call("SetArticle", {i(code), i(tax), i(grp), n(price), pass, name});
    }
    int ChangeArticlePrice(const QString& pass, int code, double price) override
    {
        return call("ChangeArticlePrice", {pass, i(code), n(price)});
    }
    int RegistrAndDisplayItem(int code, double qty, double pct, double sum) override
    {
        return call("RegistrAndDisplayItem", {i(code), n(qty, 3), n(pct), n(sum)});
    }
    int PrintFiscalText(const QString& text) override { return call("PrintFiscalText", {text}); }
    int SubTotal(double pct, double sum) override { return call("SubTotal", {n(pct), n(sum)}); }
    int Total(const QString& text, int mode, double sum) override { return call("Total", {text, i(mode), n(sum)}); }
    void setPayTerminalData(const QString& data) override { call("PayTerminalData", {data}); }
    int CloseFiscalReceipt() override { return call("CloseFiscalReceipt", {}); }
    int CancelReceipt() override { return call("CancelReceipt", {}); }
    int PrintNullCheck() override { return call("PrintNullCheck", {}); }
    int PrintRepByDate(const QString& pass, const QString& from, const QString& to) override
    {
        return call("PrintRepByDate", {pass, from, to});
    }
    int PrintRepByDateFull(const QString& pass, const QString& from, const QString& to) override
    {
        return call("PrintRepByDateFull", {pass, from, to});
    }
    int PrintRepByArt(const QString& pass, int type) override { return call("PrintRepByArt", {pass, i(type)}); }
    int XReport(const QString& pass) override { return call("XReport", {pass}); }
    int ZReport(const QString& pass) override { return call("ZReport", {pass}); }
    int DelArticle(const QString& pass, int code) override { return call("DelArticle", {pass, i(code)}); }
    int InOut(double sum) override { return call("InOut", {n(sum)}); }
    int MakeReceiptCopy(int count) override { return call("MakeReceiptCopy", {i(count)}); }
    int DisplayTextUL(const QString& text) override { return call("DisplayTextUL", {text}); }
    int DisplayTextLL(const QString& text) override { return call("DisplayTextLL", {text}); }
    int CloseNonfiscalReceipt() override { return call("CloseNonfiscalReceipt", {}); }
    int StatusBit(int byte, int bit) override
    {
        if (call("StatusBit", {i(byte), i(bit)}) != 0)
            return -1;
        return m_link.result().trimmed().toInt();
    }
    QString LastErrorText() override { return text("LastErrorText", {}); }
    QString ErrorText(int code) override { return text("ErrorText", {i(code)}); }

private:
    int call(const char* member, const QStringList& args) { return m_link.call(QLatin1String(member), args); }

public:
    bool answerUnknown() const override { return m_link.answerUnknown(); }

private:
    QString text(const char* member, const QStringList& args)
    {
        if (call(member, args) != 0)
            return m_link.linkFailed() ? QStringLiteral("the device does not answer") : QString();
        return m_link.result();
    }

    BridgeLink m_link;
    QString m_s1;
};

} // namespace

std::unique_ptr<IFiscalPrinter> CreateExellioFiscalPrinter()
{
    return std::make_unique<ExellioNewBridge>();
}

} // namespace tarvik::fiscal
