#pragma once
// The client of loyalty service B (JSON over HTTPS with an API key): a client's points by
// the code he shows, and purchases.
#include "common/money/money.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace fbsql {
class Connection;
}

namespace tarvik::integrations {

class TUDS_GAME {
public:
    static bool GetClientInfo(const QString& ClientUID, Money& ClientBonuses, QString& SurName, QString& Name,
                              QString& SecName, QString& ClientUpLoyalID, int& ErrorCode, QString& ResultStr);
    static bool GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                       int& ErrorCode, QString& ResultStr, fbsql::Connection* DB = nullptr);
    // CheckID, EmployeeID and DB are not sent.
    static bool SendClientInfo(std::int64_t CheckID, const QString& ClientUID, const QDateTime& DatePrint,
                               Money NotBonusSum, Money BonusSum, const QString& CheckNum, int& ErrorCode,
                               QString& ResultStr, const QString& EmployeeID, fbsql::Connection* DB = nullptr);
    // A known error name of the service becomes its message text, followed by the answer.
    static QString GetErrorTranslate(const QString& ErrorStr, int ErrorCode = 0);
    // The moment as local time with milliseconds and the offset from UTC.
    static QString DateTimeToIso8601(const QDateTime& Value);

private:
    TUDS_GAME();
    QString FToken;
    QString FHost;
};

} // namespace tarvik::integrations
