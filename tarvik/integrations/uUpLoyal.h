#pragma once
// The client of loyalty service A (JSON over HTTPS): a client's bonuses by the code he
// shows, and the closed cheques reported with their goods.
#include "common/money/money.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>

namespace fbsql {
class Connection;
}

namespace tarvik::integrations {

class TUpLoyal {
public:
    // True when the service answered 200; the consumer's names, id and bonuses are read
    // from the answer (a missing balance leaves ClientBonuses as it came).
    static bool GetClientInfo(const QString& ClientUID, Money& ClientBonuses, QString& SurName, QString& Name,
                              QString& SecName, QString& ClientUpLoyalID, int& ErrorCode, QString& ResultStr);
    // Finds the client of the code and creates or links him in the database (DB, or the
    // main connection when none).
    static bool GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                       int& ErrorCode, QString& ResultStr, fbsql::Connection* DB = nullptr);
    // Reports a closed cheque with its goods lines; true when the service answered 200.
    // cancelled gives the exchange up early (a stopping sender thread).
    static bool SendClientInfo(std::int64_t CheckID, const QString& ClientUID, const QDateTime& DatePrint,
                               Money NotBonusSum, Money BonusSum, const QString& CheckNum, int& ErrorCode,
                               QString& ResultStr, const QString& EmployeeName, fbsql::Connection* DB, bool NeedLog,
                               const std::function<bool()>& cancelled = {});
    // The text to show for a failed exchange: a 420 refusal becomes a message text.
    static QString GetErrorTranslate(const QString& ErrorStr, int ErrorCode);
    // A line of the exchange log.
    static void LogUployal(const QString& LogStr);

private:
    TUpLoyal();
    void ParseConsumer(const QByteArray& body, Money& ClientBonuses, QString& SurName, QString& Name, QString& SecName,
                       QString& ClientUpLoyalID) const;

    QString FToken;
    QString FHost;
};

// The code name of a client: the surname, then a blank and the initials of the name and
// the patronymic, each followed by a point.
QString LoyalCodeName(const QString& surName, const QString& name, const QString& secName);

} // namespace tarvik::integrations
