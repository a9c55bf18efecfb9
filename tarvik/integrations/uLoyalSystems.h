#pragma once
// The loyalty dispatcher: by the workstation option KK_USE a client lookup or a closed
// cheque goes to loyalty service A (2) or B (3); any other mode answers success and does
// nothing. And the sender thread's work, which resends the cheques service A missed.
#include "common/money/money.h"

#include <QDateTime>
#include <QString>

#include <cstdint>

namespace fbsql {
class Connection;
}

namespace tarvik {
class TServiceThread;
}

namespace tarvik::integrations {

class TLoyalSystems {
public:
    static bool GetClientInfoAndCreate(const QString& ClientTempID, Money& ClientBonuses, std::int64_t& ClientID,
                                       int& ErrorCode, QString& ResultStr, fbsql::Connection* DB, bool ShowError);
    static bool IsClientLoyal(std::int64_t ClientID);
    static bool SendClientInfo(std::int64_t CheckID, const QString& ClientUID, const QDateTime& DatePrint,
                               Money NotBonusSum, Money BonusSum, const QString& CheckNum, int& ErrorCode,
                               QString& ResultStr, const QString& EmployeeName, fbsql::Connection* DB, bool ShowError);
};

// The work of the loyalty cheque sender (TLoyalCheckCloser.Execute), run on its thread
// until the queue loop ends or the thread is asked to stop.
void LoyalCheckCloserExecute(TServiceThread& thread);

} // namespace tarvik::integrations
