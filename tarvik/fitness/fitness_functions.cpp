/*
 * Walks from a service down through its cost card components until it meets goods the client still
 * holds prepaid. The service argument is input and cursor in one: each step overwrites it, so the
 * caller finds in it the goods that ended the walk.
 */
#include "tarvik/fitness/fitness_functions.h"

#include "tarvik/core/main_sql.h"

#include <QSet>

namespace tarvik {

bool TFintnessFunctions::CheckAvailableService(QVariant& service, const QDate& date, std::int64_t clientId,
                                               fbsql::Transaction* tr)
{
    const QDate day = date.isValid() ? date : GetServerDate();
    QSet<qlonglong> tried;
    while (service.isValid() && !service.isNull()) {
        const qlonglong goods = service.toLongLong();
        // Cost cards may refer to each other. With 10 made of 20 and 20 made of 10, the second
        // visit to 10 ends the walk, which would otherwise never stop.
        if (tried.contains(goods))
            return false;
        tried.insert(goods);
        // The goods themselves are tried before their component, and units that expire on the day
        // itself still count.
        if (SqlExecValue(QStringLiteral("select first 1 1 from JOR_CLIENT_AVALIB_SERV S where S.CLIENT_ID = :CLIENT_ID "
                                        "and S.GOODS_ID = :GOODS_ID and S.CNT > 0 and S.DATE_EXPIRE >= :DATE_EXPIRE"),
                         {QVariant::fromValue<qlonglong>(clientId), goods, day}, tr)
                .toInt() == 1)
            return true;
        service = SqlExecValue(QStringLiteral("select first 1 DCCDT.GOODS_ID from DIC_COST_CARDS DCC, "
                                              "DIC_COST_CARDS_DATE DCCD, DIC_COST_CARDS_DT DCCDT where DCC.GOODS_ID = "
                                              ":GOOD_ID and DCC.ID = DCCD.HD_ID and DCCD.ID = DCCDT.DATE_ID order by "
                                              "DCCD.DATE_FROM desc"),
                               {goods}, tr);
    }
    service = QVariant();
    return false;
}

} // namespace tarvik
