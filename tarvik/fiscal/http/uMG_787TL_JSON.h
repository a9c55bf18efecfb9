#pragma once
// The MG-T787TL registrar (FISCAL_TYPE 15) through its web interface: receipts and
// service cash are JSON documents posted to "/cgi/chk", reports are GET requests. Every
// step goes to the device's transaction log; in the fiscal test mode nothing is sent and
// the operator confirms each request.
#include "common/dataset/query.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_transaction.h"
#include "tarvik/fiscal/test_and_log_service.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

class TMG_787TL_JSON {
public:
    explicit TMG_787TL_JSON(std::int64_t DeviceID);
    ~TMG_787TL_JSON();
    TMG_787TL_JSON(const TMG_787TL_JSON&) = delete;
    TMG_787TL_JSON& operator=(const TMG_787TL_JSON&) = delete;

    // The operations. An answer with an "err" member, a refused login or a lost
    // connection raises std::runtime_error with the readable message.
    static bool PrintCheck(dataset::Query& ds, Money DiscSum, Money cash, Money card, Money credit, Money bank,
                           std::int64_t CheckID, const QString& descr, Money Bonuses, std::int64_t DeviceID,
                           const TTerminalTransaction* TerminalPayInfo, Money& ChangeSum, bool FitnessCheck);
    static bool PrintReturnCheck(dataset::Query& ds, Money DiscSum, std::int64_t CheckID, std::uint8_t PayType,
                                 fbsql::Transaction* WorkTr, std::int64_t DeviceID, bool HotelCheck,
                                 bool FitnessCheck);
    static bool PrintEmptyCheck(std::int64_t DeviceID);
    static bool PrintIO(std::int64_t DeviceID, Money Sum);
    static bool PrintXReport(std::int64_t DeviceID);
    static bool PrintZReport(std::int64_t DeviceID);
    static bool PrintArtReport(std::int64_t DeviceID);
    static bool PrintPeriodReport(std::int64_t DeviceID, const QDate& DateFrom, const QDate& DateTo, bool Full);

    // Method 0 GET, 1 POST.
    bool SendRequest(const QString& Body, int Method, QString& Reply, const QString& Path);
    bool CheckResponse(const QString& response, QString& Reply);
    static QString ErrorText(const QString& response);
    bool HasBankSlipData(const TTerminalTransaction* TerminalPayInfo);

private:
    QString FHost;
    QString FLogin;
    QString FPass;
    std::int64_t FDeviceID = 0;
    QString FDeviceName;
    std::unique_ptr<TTestAndLogService> FTestAndLogService;
};

// A money value as "0.00" and a quantity as "0.###", always with ".".
QString MgMoneyText(Money m);
QString MgQuantityText(Money quantity);

} // namespace tarvik::fiscal
