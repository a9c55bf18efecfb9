/*
 * Turns the register's member calls into lines for the command bridge. A member writes its
 * arguments as text in declaration order and passes them to one private helper, which raises
 * IksCallError on a non-zero code. FPInit and FPClose bypass that helper and report failure as
 * false. They all share one link, so FPInit has to come before the other members and FPClose after
 * them.
 */
#include "common/fiscal_link/iks_automation.h"

#include "common/fiscal_link/bridge_call.h"

namespace tarvik::fiscal {

// Trimming drops the space left when the text is empty: FPSale with code 3 and no text reads
// "FPSale: 3".
IksCallError::IksCallError(const QString& member, int code, const QString& text, bool answerUnknown)
    : std::runtime_error(QStringLiteral("%1: %2 %3").arg(member).arg(code).arg(text).trimmed().toStdString()),
      m_unknown(answerUnknown)
{
}

namespace {

QString b(bool v)
{
    return v ? QStringLiteral("true") : QStringLiteral("false");
}

QString i(qint64 v)
{
    return QString::number(v);
}

// Gives the yyyy-MM-dd form; an invalid date becomes an empty argument.
QString d(const QDate& v)
{
    return v.toString(Qt::ISODate);
}

class IcsBridge final : public IICS_EP_01 {
public:
    // Built without a port: FPInit brings the port and the speed.
    IcsBridge() : m_link(BridgeAddress{}, false) {}

    bool FPInit(int port, unsigned baud, int, int) override
    {
        return m_link.openPort(port, static_cast<int>(baud)) == 0;
    }
    bool FPClose() override { return m_link.closePort() == 0; }
    void FPSale(qint64 amount, int status, qint64 price, int group, const QString& goods, qint64 articul) override
    {
        call("FPSale", {i(amount), i(status), i(price), i(group), goods, i(articul)});
    }
    void FPPayMoney(qint64 amount, int status, qint64 price, int group, const QString& goods, qint64 articul) override
    {
        call("FPPayMoney", {i(amount), i(status), i(price), i(group), goods, i(articul)});
    }
    void FPDiscount(int type, qint64 percent, qint64 sum, bool isDiscount, const QString& comment) override
    {
        call("FPDiscount", {i(type), i(percent), i(sum), b(isDiscount), comment});
    }
    void FPPayment(int status, qint64 payment, bool close, bool infoStatus, const QString& info) override
    {
        call("FPPayment", {i(status), i(payment), b(close), b(infoStatus), info});
    }
    void FPSetString(bool last, const QString& text) override { call("FPSetString", {b(last), text}); }
    void FPComment(const QString& text, bool open) override { call("FPComment", {text, b(open)}); }
    void FPSendCustomer(bool last, const QString& text) override { call("FPSendCustomer", {b(last), text}); }
    void FPOpenBox() override { call("FPOpenBox", {}); }
    void FPResetOrder() override { call("FPResetOrder", {}); }
    void FPPrintCopy() override { call("FPPrintCopy", {}); }
    void FPDayReport(int password) override { call("FPDayReport", {i(password)}); }
    void FPDayClrReport(int password) override { call("FPDayClrReport", {i(password)}); }
    void FPArtReport(int password) override { call("FPArtReport", {i(password)}); }
    void FPPeriodicReport(int password, const QDate& from, const QDate& to) override
    {
        call("FPPeriodicReport", {i(password), d(from), d(to)});
    }
    void FPPeriodicReportShort(int password, const QDate& from, const QDate& to) override
    {
        call("FPPeriodicReportShort", {i(password), d(from), d(to)});
    }
    void FPAvans(qint64 sum) override { call("FPAvans", {i(sum)}); }
    void FPGive(qint64 sum) override { call("FPGive", {i(sum)}); }

private:
    void call(const char* member, const QStringList& args)
    {
        const QString name = QLatin1String(member);
        const int code = m_link.call(name, args);
        // The link's result text is used when the device refused the call; after a lost link or an
        // unreadable answer a fixed text replaces it. The flag goes along separately, because a
        // caller must not simply repeat a sale that the register may already have done.
        if (code != 0)
            throw IksCallError(name, code,
                               m_link.linkFailed() || m_link.answerUnknown()
                                   ? QStringLiteral("the device does not answer")
                                   : m_link.result(),
                               m_link.answerUnknown());
    }

    // Its state belongs to the latest call, so the helper reads it before anything else is sent.
    BridgeLink m_link;
};

} // namespace

std::unique_ptr<IICS_EP_01> CreateICS_EP_01()
{
    return std::make_unique<IcsBridge>();
}

} // namespace tarvik::fiscal
