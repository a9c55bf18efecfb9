#pragma once
// Routines of the fitness desk shared by its windows.
#include <QDate>
#include <QVariant>

#include <cstdint>

namespace fbsql {
class Transaction;
}

namespace tarvik {

struct TFintnessFunctions {
    // Whether the client holds a prepaid unit of the service valid on the date (a null
    // date: the server's today), or of the first component of the service's newest cost
    // card, and so on down the components. service is the goods tried last (null when the
    // walk ran out); a walk that comes back to a goods tried before ends as not available.
    static bool CheckAvailableService(QVariant& service, const QDate& date, std::int64_t clientId,
                                      fbsql::Transaction* tr = nullptr);
};

} // namespace tarvik
