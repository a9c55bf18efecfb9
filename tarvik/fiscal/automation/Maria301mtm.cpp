#include "tarvik/fiscal/automation/Maria301mtm.h"

#include "common/logging/event_viewer.h"
#include "common/logging/logs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/fiscal/automation/maria_lines.h"
#include "tarvik/fiscal/fiscal_context.h"
#include "tarvik/fiscal/fiscal_device.h"
#include "tarvik/fiscal/fiscal_dispatch.h"

#include <stdexcept>

namespace tarvik::fiscal {

namespace {

const QString kNoServer = QStringLiteral("Не удалось подключиться к OLE-серверу M304Manager.Application");

BridgeAddress bridgeOf(int port, std::uint8_t connectType, const QString& ip)
{
    BridgeAddress a;
    a.comNum = port;
    a.baud = 115200;
    a.tcp = connectType != 0;
    // The address may carry the bridge's port after a colon.
    a.ip = ip.section(QLatin1Char(':'), 0, 0);
    a.port = ip.section(QLatin1Char(':'), 1, 1).toInt();
    return a;
}

template <class F> void swallowing(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        // The operation's result stands whatever this step does.
    }
}

} // namespace

void MariaLog(const QString& text)
{
    if (fiscalOptionSet(QStringLiteral("LOG_MARIA")) && fiscalOptionInt(QStringLiteral("LOG_MARIA")) != 0)
        WriteLogLine(text, QStringLiteral("MariaFP"));
}

TMaria301mtm::TMaria301mtm(int ComPortNum, std::uint8_t ConnectType, const QString& IpPort)
    : FServer(CreateMariaAutomation(kProgIdM304Manager, bridgeOf(ComPortNum, ConnectType, IpPort))),
      PortNum(ComPortNum), FIpPort(IpPort), FConnectType(ConnectType)
{
}

TMaria301mtm::~TMaria301mtm() = default;

bool TMaria301mtm::Init()
{
    if (FConnectType == 0) {
        MariaLog(QStringLiteral("ComPort Init(%1)").arg(PortNum));
        return m().number(QStringLiteral("Init"), {QString::number(PortNum)}) == 1;
    }
    MariaLog(QStringLiteral("Ethernet Init(%1)").arg(FIpPort));
    return m().number(QStringLiteral("Init"), {FIpPort}) == 1;
}

MariaReceipt::~MariaReceipt()
{
    release();
}

void MariaReceipt::abort()
{
    m_armed = false;
    MariaLog(QStringLiteral("AbortCheck"));
    swallowing([&] { m_m.call(QStringLiteral("AbortCheck"), {}); });
}

bool MariaReceipt::open(bool isReturn, const QString& subdivision)
{
    const QString method = isReturn ? QStringLiteral("OpenReturnCheck") : QStringLiteral("OpenCheck");
    // From here a lost answer may leave a cheque open on the server.
    m_armed = true;
    if (m_m.number(method, {subdivision}) == 1)
        return true;
    abort();
    m_armed = true;
    return m_m.number(method, {subdivision}) == 1;
}

bool MariaReceipt::chequeOpen()
{
    return m_m.number(QStringLiteral("CheckSumm")) > 0;
}

QString MariaReceipt::close(const QStringList& args, const QString& doneAnswer)
{
    try {
        const QString answer = m_m.call(QStringLiteral("CloseCheckEx"), args);
        m_armed = false;
        return answer;
    } catch (const MariaCallError& e) {
        if (!e.answerUnknown)
            throw;
        MariaLog(QStringLiteral("CloseCheckEx: no answer, CheckSumm"));
    }
    bool open = false;
    try {
        open = chequeOpen();
    } catch (const std::exception&) {
        m_armed = false;
        throw ReceiptOutcomeUnknown(QString());
    }
    if (!open) {
        m_armed = false;
        return doneAnswer;
    }
    abort();
    return QStringLiteral("0");
}

bool TMaria301mtm::report(const QString& logLine, const char* member, const QStringList& args)
{
    if (!Init())
        throw std::runtime_error(kNoServer.toStdString());
    MariaLog(logLine);
    m().call(QLatin1String(member), args);
    MariaLog(QStringLiteral("Done"));
    m().call(QStringLiteral("Done"), {});
    return true;
}

bool TMaria301mtm::DayReport()
{
    return report(QStringLiteral("XReport"), "XReport");
}

bool TMaria301mtm::DayClrReport()
{
    return report(QStringLiteral("ZReport"), "ZReport");
}

bool TMaria301mtm::ArtReport()
{
    return report(QStringLiteral("ArticleReport"), "ArticleReport");
}

bool TMaria301mtm::NullDayClrReport()
{
    return report(QStringLiteral("PrintZeroZReport"), "PrintZeroZReport");
}

bool TMaria301mtm::PeriodicReport(const QDate& date_from, const QDate& date_to)
{
    const QString from = date_from.toString(Qt::ISODate), to = date_to.toString(Qt::ISODate);
    return report(QStringLiteral("PeriodicalFiscalReportDate(%1,%2)").arg(from, to), "PeriodicalFiscalReportDate",
                  {from, to});
}

bool TMaria301mtm::CashInOut(int direction, qint64 sum)
{
    return report(QStringLiteral("MoveCash(%1,%2)").arg(direction).arg(sum), "MoveCash",
                  {QString::number(direction), QString::number(sum)});
}

void TMaria301mtm::OpenCashBox()
{
    if (fiscalOptionBool(QStringLiteral("FP_MARIA_OPEN_CASH_BOX")))
        swallowing([&] { m().call(QStringLiteral("OpenCashBox"), {}); });
}

void TMaria301mtm::Finish()
{
    swallowing([&] { m().call(QStringLiteral("Done"), {}); });
}

bool MariaXReport(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    return TMaria301mtm(ComNum, UseTcp, Ip).DayReport();
}

bool MariaZReport(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    return TMaria301mtm(ComNum, UseTcp, Ip).DayClrReport();
}

bool MariaArtReport(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    return TMaria301mtm(ComNum, UseTcp, Ip).ArtReport();
}

bool MariaNullZReport(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    return TMaria301mtm(ComNum, UseTcp, Ip).NullDayClrReport();
}

bool MariaPeriodicReport(int ComNum, std::uint8_t UseTcp, const QString& Ip, const QDate& from, const QDate& to)
{
    return TMaria301mtm(ComNum, UseTcp, Ip).PeriodicReport(from, to);
}

bool MariaCashInOut(int ComNum, std::uint8_t UseTcp, const QString& Ip, int direction, double sum)
{
    TMaria301mtm fp(ComNum, UseTcp, Ip);
    const bool r = fp.CashInOut(direction, MariaKopecks(sum));
    fp.OpenCashBox();
    return r;
}

bool MariaCopyCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    TMaria301mtm fp(ComNum, UseTcp, Ip);
    if (!fp.Init())
        throw std::runtime_error(kNoServer.toStdString());
    fp.m().call(QStringLiteral("CheckCopy"), {});
    fp.m().call(QStringLiteral("Done"), {});
    return true;
}

bool MariaNullCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip)
{
    TMaria301mtm fp(ComNum, UseTcp, Ip);
    bool result = false;
    swallowing([&] {
        if (fp.Init()) {
            fp.m().call(QStringLiteral("NullCheck"), {});
            result = true;
        }
    });
    fp.Finish();
    return result;
}

QString MariaSaleFailed(const QString& code, const QString& name, const QString& count, const QString& price)
{
    const QString text = fiscalMessage(QStringLiteral("salefailed"));
    if (text.contains(QLatin1String("%4")))
        return text.arg(code, name, count, price);
    return text + QStringLiteral(": ") + QStringList{code, name, count, price}.join(QStringLiteral(", "));
}

QString MariaCloseErrorKey(const QString& e)
{
    if (e.isEmpty())
        return QStringLiteral("erclosereturncheque");
    if (e.contains(QLatin1String("TOOBIGQTY")))
        return QStringLiteral("ertobiggoodscount");
    if (e.contains(QLatin1String("INVALIDTAX")))
        return QStringLiteral("erinvalidtaxrate");
    if (e.contains(QLatin1String("CONNTIMEOUT")))
        return QStringLiteral("erconnecttomaria");
    if (e.contains(QLatin1String("INVALIDTIME")))
        return QStringLiteral("ersetdatetime");
    return e;
}

} // namespace tarvik::fiscal
