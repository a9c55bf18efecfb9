#pragma once
// Devices of FISCAL_TYPE 99: a separate fiscal service on the local network drives the
// printer; this driver posts it one JSON document per operation, carrying the device's
// connection settings and the operation code. Only the HTTP status of the answer counts.
#include "common/dataset/query.h"
#include "common/money/money.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <chrono>
#include <cstdint>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

class TKelvoFiscalService {
public:
    explicit TKelvoFiscalService(std::int64_t DeviceID);

    // The operations: true exactly when the service answered 200. A failed connection or
    // a time-out raises FiscalHttpError.
    // The HTTP time-outs: connecting, and the silence of an answer (50 s each unless set;
    // tests of silent services shorten them).
    static void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds read);
    static bool PrintCheck(dataset::Query& ds, Money DiscSum, Money Cash, Money Card, Money Bank, Money Credit,
                           Money Bonuses, std::int64_t CurrCheckID, std::int64_t DeviceID, Money& ChangeSum,
                           bool FitnessCheck);
    static bool PrintReturn(dataset::Query& ds, bool PayCard, std::int64_t DeviceID);
    static bool PrintCopy(std::int64_t DeviceID);
    static bool PrintEmpty(std::int64_t DeviceID);
    static bool PrintAnnul(std::int64_t DeviceID);
    static bool PrintAvans(Money Sum, std::int64_t DeviceID);
    static bool PrintIncass(Money Sum, std::int64_t DeviceID);
    static bool PrintXReport(std::int64_t DeviceID);
    static bool PrintZReport(std::int64_t DeviceID);
    static bool PrintArticleRep(std::int64_t DeviceID);
    static bool PrintPeriodRep(const QDate& DateFrom, const QDate& DateTo, std::int64_t DeviceID);
    static bool PrintPeriodShortRep(const QDate& DateFrom, const QDate& DateTo, std::int64_t DeviceID);

    // "{" and the members every document starts with, each followed by ",".
    QString GenerateHeaderJsonPart() const;
    // The stamps of a cheque line as array elements, without the brackets.
    static QString GetExcises(const QVariant& CheckDetailId, fbsql::Transaction* WorkTr, bool FintessCheck);
    bool PostJson(const QString& JsonStr);
    void Log(const QString& LogStr) const;

private:
    // A document of codes 2 to 11: the header, the operation and its members.
    bool postOperation(int code, const QStringList& members);

    bool FNewUkProtokol = true;
    bool FPrintBarcode = true;
    QString FServiceHost;
    std::int32_t FServicePort = 0;
    std::int32_t FfpType = 0;
    std::int32_t FfpSubType = 0;
    std::uint8_t FconnectType = 0;
    std::uint8_t FcomPort = 0;
    std::int32_t FcomSpeed = 0;
    std::int32_t FfpPort = 0;
    QString FfpHost;
    QString FfpLogin;
    QString FfpPass;
    QString FLng;
    bool FLog = false;
    std::uint8_t FBankPayID = 0;
    std::uint8_t FCreaditPayID = 0;
};

// Money in whole kopecks and quantities in whole thousandths, ties to even.
std::int64_t KopecksOf(Money m);
std::int64_t ThousandthsOf(Money quantity);

// The document with the value of its "password" member replaced by asterisks.
QString MaskJsonPassword(const QString& json);

} // namespace tarvik::fiscal
