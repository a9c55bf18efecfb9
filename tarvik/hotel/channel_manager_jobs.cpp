#include "tarvik/hotel/channel_manager_jobs.h"

#include "common/options/stored_password.h"
#include "common/sql/sql_helpers.h"

#include <QDate>
#include <QDir>

#include <cmath>
#include <optional>

namespace tarvik::hotel {

namespace {

QString& currentDirSlot()
{
    static QString dir = QDir::currentPath();
    return dir;
}

thread_local std::optional<QString> threadPass;

QVariant id64(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QString dateText(const QVariant& v)
{
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
}

int intOf(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

QString globalText(fbsql::Connection& db, const char* column)
{
    return DBSelectString(db,
                          QStringLiteral("select %1 from CFG_GLOBAL_OPTIONS where ID = 1").arg(QLatin1String(column)));
}

} // namespace

void TTravelLineDB::SetCurrentDir(const QString& dir)
{
    currentDirSlot() = dir;
}

QString TTravelLineDB::CurrentDir()
{
    return currentDirSlot();
}

TTravelLinePassScope::TTravelLinePassScope(const QString& pass)
{
    threadPass = pass;
}

TTravelLinePassScope::~TTravelLinePassScope()
{
    threadPass.reset();
}

std::unique_ptr<TTravelLine> TTravelLineDB::CreateTravelLine(fbsql::Connection& db)
{
    if (threadPass)
        return std::make_unique<TTravelLine>(globalText(db, "TRAVEL_LINE_HOTEL_CODE"),
                                             globalText(db, "TRAVEL_LINE_USER"), *threadPass, CurrentDir());
    const QString stored =
        DBSelectString(db, QStringLiteral("select TRAVEL_LINE_PASS from GLOBAL_TRAVEL_LINE_PASS_GET"));
    const QString pass = QString::fromUtf8(DecodeStoredPassword(stored.toLatin1()));
    return std::make_unique<TTravelLine>(globalText(db, "TRAVEL_LINE_HOTEL_CODE"), globalText(db, "TRAVEL_LINE_USER"),
                                         pass, CurrentDir());
}

QString TTravelLineDB::WeekdayFlag(int mask, int day)
{
    // Monday ... Saturday are bits 1 ... 6, Sunday bit 0.
    const int bit = day == 7 ? 0 : day;
    if (day < 1 || day > 7)
        return QStringLiteral("0");
    return (mask & (1 << bit)) != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

QString TTravelLineDB::PriceText(const QVariant& price)
{
    const double cents = std::round(price.toDouble() * 100.0);
    // Built from whole cents, so no locale's separator can enter the text.
    const qlonglong whole = static_cast<qlonglong>(cents);
    const qlonglong absolute = whole < 0 ? -whole : whole;
    return QStringLiteral("%1%2.%3")
        .arg(whole < 0 ? QStringLiteral("-") : QString())
        .arg(absolute / 100)
        .arg(absolute % 100, 2, 10, QLatin1Char('0'));
}

namespace {

QString text(const TTravelLineReport& report, const char* key)
{
    return report.Message ? report.Message(QLatin1String(key)) : QString::fromLatin1(key);
}

// The channel manager's description, or none after the error was shown (result false).
std::unique_ptr<THotelAvailRS> described(fbsql::Connection& db, const TTravelLineReport& report, bool& result)
{
    auto client = TTravelLineDB::CreateTravelLine(db);
    TTravelLineErrorType error = TTravelLineErrorType::erUnknown;
    std::unique_ptr<THotelAvailRS> answer;
    try {
        answer = client->HotelAvailRQ(error);
    } catch (const std::exception&) {
        error = TTravelLineErrorType::erUnknown;
        answer.reset();
    }
    result = true;
    if (error != TTravelLineErrorType::erNoError) {
        if (report.Error)
            report.Error(text(report, "tlimporterr") + QLatin1Char(' ') + QString::number(static_cast<int>(error)));
        result = false;
        return {};
    }
    if (!answer && report.Information)
        report.Information(text(report, "tlimportedcnt") + QStringLiteral(" 0."));
    return answer;
}

} // namespace

bool TTravelLineDB::LoadCategories(fbsql::Connection& db, const TTravelLineReport& report)
{
    bool result = false;
    const auto answer = described(db, report, result);
    if (!answer)
        return result;
    // The group is made and named in the options by the database: a working session may
    // not write the options row itself.
    TResults made;
    DBSelectRows(db, QStringLiteral("select GRP_ID, CREATED from TRAVEL_LINE_CATEGORY_GROUP"), {}, made);
    const QVariant group = made.isEmpty() ? QVariant() : made.front().value(0);
    const bool created = !made.isEmpty() && made.front().value(1).toInt() == 1;
    if (created && report.GlobalOptionsChanged)
        report.GlobalOptionsChanged();
    int count = 0;
    for (const TRoomStay& stay : answer->RoomStays)
        for (const TRoomType& type : stay.RoomTypes) {
            DBExecValue(db,
                        QStringLiteral("execute procedure TRAVEL_LINE_CREATE_ROOM_CAT(:GRP_ID, :NAME, :ROOMTYPECODE, "
                                       ":TEXT, :ROOMTYPE, :MAX_BASE, :MAX_ADD, :MINOCCUPANCY, :CHILD_CNT)"),
                        {group, type.Name, type.RoomTypeCode, type.Text, type.RoomType, type.GetMaxOccupancy(),
                         type.GetQuantity(), type.GetMinOccupancy(), type.GetChildCnt()});
            ++count;
        }
    QString shown = text(report, "tlimportedcnt") + QLatin1Char(' ') + QString::number(count) + QLatin1Char('.');
    if (created)
        shown += QLatin1Char('\n') + text(report, "tlwascreatedgrp") + QStringLiteral(" TravelLine");
    if (report.Information)
        report.Information(shown);
    return true;
}

bool TTravelLineDB::LoadTarrifs(fbsql::Connection& db, const TTravelLineReport& report)
{
    bool result = false;
    const auto answer = described(db, report, result);
    if (!answer)
        return result;
    int count = 0;
    for (const TRoomStay& stay : answer->RoomStays)
        for (const TRatePlan& plan : stay.RatePlan) {
            DBExecValue(db,
                        QStringLiteral("execute procedure TRAVEL_LINE_CREATE_TARRIFS(:RATEPLANCODE, :INVBLOCKCODE, "
                                       ":NAME, :TEXT)"),
                        {plan.RatePlanCode, plan.InvBlockCode, plan.Name, plan.Text});
            ++count;
        }
    if (report.Information)
        report.Information(text(report, "tlimportedcnt") + QLatin1Char(' ') + QString::number(count) +
                           QLatin1Char('.'));
    return true;
}

bool TTravelLineDB::SendTarrifsPrices(fbsql::Connection& db)
{
    TResults rows;
    DBSelectRows(db,
                 QStringLiteral("select ID, TDP_ID, RATEPLANCODE, ROOMTYPECODE, DATE_START, DATE_STOP, DAYS_OF_WEEK, "
                                "TYPE_SETL, TYPE_PLACE, TYPE_CLIENT, PRICE, CNT_ADULT, CNT_ADULT_FROM, IS_AGE, "
                                "ADDITIONAL_KID_AGE_FROM, ADDITIONAL_KID_AGE_TO "
                                "from DIC_TARIFF_PLAN_TL_LOG order by CATEG_ID, DATE_START"),
                 {}, rows);
    if (rows.isEmpty())
        return true;
    const QString currency = globalText(db, "TRAVEL_LINE_CURR_CODE");
    THotelRateAmountNotifRQ notice;
    qlonglong maxId = -1;
    bool haveTdp = false;
    qlonglong currentTdp = 0;
    for (const QVariantList& r : rows) {
        const qlonglong id = r[0].toLongLong();
        maxId = std::max(maxId, id);
        const qlonglong tdp = r[1].toLongLong();
        if (!haveTdp || tdp != currentTdp) {
            haveTdp = true;
            currentTdp = tdp;
            TRateMessage m;
            m.RatePlanCode = r[2].toString();
            m.InvTypeCode = r[3].toString();
            m.IsRoom = QStringLiteral("True");
            m.CurrencyCode = currency;
            m.Start = dateText(r[4]);
            m.End_ = dateText(r[5]);
            const int mask = intOf(r[6]);
            m.Mon = WeekdayFlag(mask, 1);
            m.Tue = WeekdayFlag(mask, 2);
            m.Weds = WeekdayFlag(mask, 3);
            m.Thur = WeekdayFlag(mask, 4);
            m.Fri = WeekdayFlag(mask, 5);
            m.Sat = WeekdayFlag(mask, 6);
            m.Sun = WeekdayFlag(mask, 7);
            notice.RateMessageList.push_back(std::move(m));
        }
        TRateMessage& m = notice.RateMessageList.back();
        const int setl = intOf(r[7]);
        const int place = intOf(r[8]);
        const int client = intOf(r[9]);
        const QString price = PriceText(r[10]);
        if (setl == 0) {
            const int from = intOf(r[12]);
            for (int k = intOf(r[11]); k > from; --k) {
                if (m.BaseRateAmountList.AlreadySetAdultCnt(k))
                    continue;
                TBaseRateAmount a;
                a.AmountAfterTax = price;
                a.NumberOfGuests = QString::number(k);
                m.BaseRateAmountList.push_back(a);
            }
        } else if (place == 0) {
            if (client == 1) {
                TBaseRateAmount a;
                a.AmountAfterTax = price;
                a.MinAge = QStringLiteral("0");
                a.MaxAge = QStringLiteral("14");
                m.BaseRateAmountList.push_back(a);
            }
        } else {
            TAdditionalRateAmount a;
            a.AmountAfterTax = price;
            if (client == 1) {
                const bool ages = intOf(r[13]) != 0;
                a.MinAge = ages ? QString::number(intOf(r[14])) : QStringLiteral("0");
                a.MaxAge = ages ? QString::number(intOf(r[15])) : QStringLiteral("14");
            }
            m.AdditionalRateAmountList.push_back(a);
        }
    }
    auto client = CreateTravelLine(db);
    TTravelLineErrorType error{};
    const bool sent = client->HotelRateAmountNotifRQ(notice, error);
    if (sent)
        DBExecValue(db, QStringLiteral("delete from DIC_TARIFF_PLAN_TL_LOG where ID <= :ID"), {id64(maxId)});
    return sent;
}

bool TTravelLineDB::SendAvailables(fbsql::Connection& db, qlonglong ws_id)
{
    TResults rows;
    DBSelectRows(db,
                 QStringLiteral("select MAX_ID, ROOMTYPECODE, DATE_FROM, DATE_TO, BOOKINGLIMIT "
                                "from TRAVEL_LINE_GET_ALL_AVAILABLES2(:WS_ID) order by CATEG_ID, DATE_FROM"),
                 {id64(ws_id)}, rows);
    if (rows.isEmpty())
        return true;
    const qlonglong maxId = rows.front()[0].toLongLong();
    THotelAvailNotifRQ message;
    for (const QVariantList& r : rows)
        message.StatusMessages.emplace_back(QString::number(intOf(r[4])), dateText(r[2]), dateText(r[3]),
                                            r[1].toString());
    auto client = CreateTravelLine(db);
    TTravelLineErrorType error{};
    const bool sent = client->HotelAvailNotifRQ(message, error);
    if (sent)
        DBExecValue(db, QStringLiteral("delete from JOR_HT_RESERVATION_TL_LOG2 where ID <= :MAX_ID"), {id64(maxId)});
    return sent;
}

void TTravelLineDB::SendReservResult(fbsql::Connection& db)
{
    TResults rows;
    DBSelectRows(db,
                 QStringLiteral("select ID, UNIQUEID, CREATEDATETIME, LASTMODIFYDATETIME, RESSTATUS, OK_CANCEL, "
                                "RESID_VALUE, COMMENT_ from JOR_HT_RESERVATION_TL_LOG"),
                 {}, rows);
    if (rows.isEmpty())
        return;
    std::vector<TNotifReportRQ> list;
    qlonglong maxId = -1;
    for (const QVariantList& r : rows) {
        TNotifReportRQ item;
        item.CreateDateTime = r[2].toString();
        item.Success = true;
        item.ResStatus = r[4].toString();
        item.LastModifyDateTime = r[3].toString();
        item.ID = r[1].toString();
        const int okCancel = intOf(r[5]);
        if (okCancel == 0)
            item.ResID_Value = r[6].toString();
        else if (okCancel == 1)
            item.Comment = r[7].toString();
        list.push_back(std::move(item));
        maxId = std::max(maxId, r[0].toLongLong());
    }
    auto client = CreateTravelLine(db);
    TTravelLineErrorType error{};
    if (client->NotifReportRQRequest(list, error))
        DBExecValue(db, QStringLiteral("delete from JOR_HT_RESERVATION_TL_LOG where ID <= :ID"), {id64(maxId)});
}

} // namespace tarvik::hotel
