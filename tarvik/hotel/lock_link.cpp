#include "tarvik/hotel/lock_link.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <exception>

namespace tarvik {

namespace {

std::unique_ptr<THotelControlHelper>& instance()
{
    static std::unique_ptr<THotelControlHelper> helper;
    return helper;
}

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The operation code of a booking or check-in: the status itself up to 1, 2 for any above.
int operationOf(int status)
{
    return status <= 0 ? 0 : status == 1 ? 1 : 2;
}

} // namespace

THotelControlHelper* HotelControlHelperInstance()
{
    return instance().get();
}

THotelControlHelper::THotelControlHelper(const QString& DBPath, const QString& DBUser, const QString& DBPass,
                                         const QString& DBRole)
{
    fbsql::ConnectParams params;
    params.database = DBPath;
    params.user = DBUser;
    params.password = DBPass;
    params.role = DBRole;
    params.charset = QStringLiteral("NONE");
    // The set is read over a short attachment of its own, then the link attaches with it.
    fbsql::Connection probe(params);
    params.charset = DBGetCharset(probe);
    FHotelDB = std::make_unique<fbsql::Connection>(params);
    FHotelDB->open();
}

THotelControlHelper::~THotelControlHelper() = default;

void THotelControlHelper::InitHelper()
{
    if (instance() || WsOptionInt(QStringLiteral("USE_SYS_HOTEL_CONTROL")) == 0)
        return;
    const QString path = WsOption(QStringLiteral("HOTEL_CONTROL_DB_PATH")).toString();
    try {
        instance() =
            std::make_unique<THotelControlHelper>(path, WsOption(QStringLiteral("HOTEL_CONTROL_USER_NAME")).toString(),
                                                  WsOption(QStringLiteral("HOTEL_CONTROL_USER_PASS")).toString(),
                                                  WsOption(QStringLiteral("HOTEL_CONTROL_USER_ROLE")).toString());
    } catch (const std::exception&) {
        instance().reset();
        ShowErrorMessage(QStringLiteral("errconnhotelcontrol"), path);
    }
}

void THotelControlHelper::DestroyHelper()
{
    instance().reset();
}

std::optional<int> THotelControlHelper::lockRoom(std::int64_t roomId)
{
    const QVariant rn =
        SqlExecValue(QStringLiteral("select cast(ROOM_NUM as integer) from CFG_OMNITEC_ROOMS where ROOM_ID = :ROOM_ID"),
                     {id(roomId)});
    if (rn.isNull() || !rn.isValid())
        return std::nullopt;
    return rn.toInt();
}

void THotelControlHelper::AccomodationClient(std::int64_t ID, std::int64_t RoomNum, const QString& ClientName,
                                             const QString& ClientSecondName, const QString& ClientFatherName,
                                             const QDateTime& PlanDateAccom, const QDateTime& PlanDateOuster,
                                             int Status)
{
    try {
        const std::optional<int> rn = lockRoom(RoomNum);
        if (!rn)
            return;
        const int type = operationOf(Status);
        DBExecValue(
            *FHotelDB,
            QStringLiteral("update or insert into TBL_KELVOHOTELSHEDULE (ID, RN, GN, GS, GP, SD, DD, RD, STATUS) "
                           "values (:ID, :RN, :GN, :GS, :GP, :SD, :DD, current_timestamp, :STATUS) matching (ID)"),
            {id(ID), *rn, ClientName, ClientSecondName, ClientFatherName, PlanDateAccom, PlanDateOuster,
             Status > 1 ? 1 : 0});
        DBExecValue(
            *FHotelDB,
            QStringLiteral("insert into TBL_KELVOHOTELOPERATION (PSID, OPID, OT, SID, PARAMS) values (0, :TYPE, "
                           "current_timestamp, :SHEDULE_ID, '')"),
            {type, id(ID)});
        DBExecValue(
            *FHotelDB,
            QStringLiteral("update TBL_KELVOHOTELROOMS set OPID = :TYPE, SID = :ID, STID = :STATE where RN = :RN"),
            {type, id(ID), Status > 1 ? 3 : 2, *rn});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
    }
}

void THotelControlHelper::OusterClient(std::int64_t ID, std::int64_t RoomNum)
{
    try {
        const std::optional<int> rn = lockRoom(RoomNum);
        if (!rn)
            return;
        WriteCard(ID, 2);
        DBExecValue(*FHotelDB, QStringLiteral("update TBL_KELVOHOTELSHEDULE set status = 0 where ID = :ID"), {id(ID)});
        DBExecValue(*FHotelDB,
                    QStringLiteral("insert into TBL_KELVOHOTELOPERATION (PSID, OPID, OT, SID, PARAMS) values (0, 10, "
                                   "current_date, :SHEDULE_ID, '')"),
                    {id(ID)});
        DBExecValue(*FHotelDB,
                    QStringLiteral("update TBL_KELVOHOTELROOMS set OPID = 10, SID = :ID, STID = 1 where RN = :RN"),
                    {id(ID), *rn});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
    }
}

void THotelControlHelper::ChangeDateAccom(std::int64_t ID, std::int64_t RoomID, const QDateTime& PlanDateAccom,
                                          const QDateTime& PlanDateOuster)
{
    if (!lockRoom(RoomID))
        return;
    TParams row;
    if (DBSelectRow(*FHotelDB, QStringLiteral("select ID, SD, DD from TBL_KELVOHOTELSHEDULE where ID = :ID"), {id(ID)},
                    row) == 0)
        return;
    DBExecValue(*FHotelDB,
                QStringLiteral("update TBL_KELVOHOTELSHEDULE set SD = :DATE_FROM, DD = :DATE_TO where ID = :ID"),
                {PlanDateAccom, PlanDateOuster, id(ID)});
    // Lengths in milliseconds compare as the days with fractions do.
    const qint64 fresh = PlanDateAccom.msecsTo(PlanDateOuster);
    const qint64 old = row.value(1).toDateTime().msecsTo(row.value(2).toDateTime());
    if (fresh == old)
        return;
    const int code = fresh > old ? 3 : 4;
    DBExecValue(*FHotelDB,
                QStringLiteral("insert into TBL_KELVOHOTELOPERATION (PSID, OPID, OT, SID, PARAMS) values (0, %1, "
                               "current_date, :ID, '')")
                    .arg(code),
                {id(ID)});
}

void THotelControlHelper::WriteCard(std::int64_t ID, int OpenCloseCard)
{
    if (OpenCloseCard == 2) {
        const QVariant open = DBExecValue(
            *FHotelDB, QStringLiteral("select first 1 1 from TBL_KELVOHOTELEVENTS where SID = :SID and RE = 1"),
            {id(ID)});
        if (open.toInt() != 1)
            return;
    } else if (OpenCloseCard != 1) {
        return;
    }
    DBExecValue(*FHotelDB,
                QStringLiteral("insert into TBL_KELVOHOTELEVENTS (RE, RED, SID, PRC) values (:OPEN_CLOSE, "
                               "current_timestamp, :SID, 0)"),
                {OpenCloseCard, id(ID)});
}

bool THotelControlHelper::CanAccom(std::int64_t RoomID)
{
    const std::optional<int> rn = lockRoom(RoomID);
    if (!rn)
        return true;
    return DBExecValue(*FHotelDB, QStringLiteral("select LK from TBL_KELVOHOTELROOMS where RN = :RN"), {*rn}).toInt() !=
           1;
}

bool THotelControlHelper::CanOut(std::int64_t RoomID, std::int64_t ID)
{
    const std::optional<int> rn = lockRoom(RoomID);
    if (!rn)
        return true;
    if (DBExecValue(*FHotelDB, QStringLiteral("select LK from TBL_KELVOHOTELSHEDULE where RN = :RN"), {*rn}).toInt() ==
        1)
        return false;
    return DBExecValue(*FHotelDB, QStringLiteral("select LK from TBL_KELVOHOTELSHEDULE where ID = :ID"), {id(ID)})
               .toInt() != 1;
}

} // namespace tarvik
