/*
 * Exchanges data with the channel manager: imports room categories and tariffs, sends prices,
 * availability and booking results, and turns bookings into reservations. Each job builds its own
 * client through CreateTravelLine from the options row and the password. The sending jobs read
 * waiting rows, put them into one request and delete them by highest id only after the client
 * reports success, so a failed request leaves them for a later run. The booking import gives each
 * booking a write transaction of its own and sends the guest notices only after the commit.
 */
#include "tarvik/hotel/channel_manager_jobs.h"

#include "common/options/stored_password.h"
#include "common/sql/sql_helpers.h"

#include "common/fbsql/error.h"
#include "common/fbsql/transaction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QSet>

#include <cmath>
#include <optional>
#include <stdexcept>

namespace tarvik::hotel {

namespace {

// One directory for the whole process. Until SetCurrentDir changes it, it is the working directory
// at the moment of the first call, and a later change of the working directory has no effect on
// it.
QString& currentDirSlot()
{
    static QString dir = QDir::currentPath();
    return dir;
}

// Set while a TTravelLinePassScope lives on this thread. Clients created on other threads do not
// see it.
thread_local std::optional<QString> threadPass;

QVariant id64(qlonglong v)
{
    return QVariant::fromValue<qlonglong>(v);
}

QString dateText(const QVariant& v)
{
    return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Null counts as 0, so an empty column and a stored 0 take the same branch in the jobs below.
int intOf(const QVariant& v)
{
    return v.isNull() ? 0 : v.toInt();
}

// The column name is pasted into the statement, because an identifier cannot be a bound parameter.
// Pass only literals written in the code, not text from outside.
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

// Clears the password instead of bringing back an earlier one, so scopes must not be nested. The
// object has to end on the thread that made it.
TTravelLinePassScope::~TTravelLinePassScope()
{
    threadPass.reset();
}

std::unique_ptr<TTravelLine> TTravelLineDB::CreateTravelLine(fbsql::Connection& db)
{
    // What counts is whether a password was set, not whether it has text: an empty one given by
    // the scope is still used instead of the stored one.
    if (threadPass)
        return std::make_unique<TTravelLine>(globalText(db, "TRAVEL_LINE_HOTEL_CODE"),
                                             globalText(db, "TRAVEL_LINE_USER"), *threadPass, CurrentDir());
    const QString stored =
        DBSelectString(db, QStringLiteral("select TRAVEL_LINE_PASS from GLOBAL_TRAVEL_LINE_PASS_GET"));
    const QString pass = QString::fromUtf8(DecodeStoredPassword(stored.toLatin1()));
    return std::make_unique<TTravelLine>(globalText(db, "TRAVEL_LINE_HOTEL_CODE"), globalText(db, "TRAVEL_LINE_USER"),
                                         pass, CurrentDir());
}

// Example: mask 65 has bits 0 and 6 set, so day 7 (bit 0) and day 6 (bit 6) give "1", while day 1
// tests bit 1 and gives "0".
QString TTravelLineDB::WeekdayFlag(int mask, int day)
{
    // Monday ... Saturday are bits 1 ... 6, Sunday bit 0.
    const int bit = day == 7 ? 0 : day;
    // A day outside 1 to 7 must leave before the shift below, which a negative or too large bit
    // number would make undefined.
    if (day < 1 || day > 7)
        return QStringLiteral("0");
    return (mask & (1 << bit)) != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

// Examples: 12.5 becomes 1250 cents and then "12.50"; -0.05 becomes -5 cents and then "-0.05". A
// Null price gives "0.00".
QString TTravelLineDB::PriceText(const QVariant& price)
{
    // Rounding comes before the cast, which would otherwise cut off a fraction: a product such as
    // 1998.9999 has to become 1999, not 1998.
    const double cents = std::round(price.toDouble() * 100.0);
    // Built from whole cents, so no locale's separator can enter the text.
    const qlonglong whole = static_cast<qlonglong>(cents);
    // The sign is taken off here and written separately. Otherwise it would be lost for amounts
    // between -1 and 0, whose whole part is 0, and would turn up again in the remainder.
    const qlonglong absolute = whole < 0 ? -whole : whole;
    return QStringLiteral("%1%2.%3")
        .arg(whole < 0 ? QStringLiteral("-") : QString())
        .arg(absolute / 100)
        .arg(absolute % 100, 2, 10, QLatin1Char('0'));
}

namespace {

// Without a Message callback the key itself is shown, so a caller may leave the callback out.
QString text(const TTravelLineReport& report, const char* key)
{
    return report.Message ? report.Message(QLatin1String(key)) : QString::fromLatin1(key);
}

// The channel manager's description, or none after the error was shown (result false).
std::unique_ptr<THotelAvailRS> described(fbsql::Connection& db, const TTravelLineReport& report, bool& result)
{
    // Made outside the try block: a failure to read the options or the password goes up to the
    // caller and is not reported as a channel error.
    auto client = TTravelLineDB::CreateTravelLine(db);
    TTravelLineErrorType error = TTravelLineErrorType::erUnknown;
    std::unique_ptr<THotelAvailRS> answer;
    try {
        answer = client->HotelAvailRQ(error);
    } catch (const std::exception&) {
        // An exception ends up as the same code as an unknown error, so the user gets the usual
        // message with its number.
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
    // No error and still no answer means there is nothing to import. The result stays true, and
    // the callers return it as a success with a count of 0.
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
    // Without a row the group stays Null, and the categories are still passed on with it.
    const QVariant group = made.isEmpty() ? QVariant() : made.front().value(0);
    const bool created = !made.isEmpty() && made.front().value(1).toInt() == 1;
    // Told before the categories are imported, so the callback runs even if one of the calls below
    // throws.
    if (created && report.GlobalOptionsChanged)
        report.GlobalOptionsChanged();
    int count = 0;
    for (const TRoomStay& stay : answer->RoomStays)
        for (const TRoomType& type : stay.RoomTypes) {
            // The values carry no names, so their order has to follow the placeholders in the
            // statement. A new parameter must go into the same position in both.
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
            // Counts the procedure calls, so a plan that comes under two room stays counts twice.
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
    // With nothing waiting the job succeeds without creating a client or sending an empty request.
    if (rows.isEmpty())
        return true;
    const QString currency = globalText(db, "TRAVEL_LINE_CURR_CODE");
    THotelRateAmountNotifRQ notice;
    qlonglong maxId = -1;
    bool haveTdp = false;
    qlonglong currentTdp = 0;
    for (const QVariantList& r : rows) {
        const qlonglong id = r[0].toLongLong();
        // The rows come sorted by category and date, so the highest id can be anywhere among them
        // and must be looked for in each row.
        maxId = std::max(maxId, id);
        const qlonglong tdp = r[1].toLongLong();
        // A change of TDP_ID from one row to the next opens a new message, whose codes, dates and
        // weekdays come from that first row. The rows after it only add amounts. The flag is
        // needed because the first TDP_ID may itself be 0, the starting value of currentTdp.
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
        // There is always a last message here, since the first row has opened one. The reference
        // is taken anew for each row because push_back can move the list's elements.
        TRateMessage& m = notice.RateMessageList.back();
        const int setl = intOf(r[7]);
        const int place = intOf(r[8]);
        const int client = intOf(r[9]);
        const QString price = PriceText(r[10]);
        // TYPE_SETL 0 prices by number of guests. Otherwise TYPE_PLACE decides: 0 puts an
        // age-bound price among the base amounts, any other value puts the price among the
        // additional ones.
        if (setl == 0) {
            const int from = intOf(r[12]);
            // Gives one amount for each number of guests above CNT_ADULT_FROM up to CNT_ADULT.
            // With CNT_ADULT 3 and CNT_ADULT_FROM 1 these are 3 and 2; with equal values there are
            // none.
            for (int k = intOf(r[11]); k > from; --k) {
                // The first row to price a number of guests wins, and a later row of the same
                // message does not add a second amount for it.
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
                // The row's own age limits count only when IS_AGE is set; otherwise the range is 0
                // to 14. For other values of TYPE_CLIENT the ages are left unset.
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
    // Deletes only up to the highest id that was read, so a row logged with a higher id while the
    // request was under way stays for the next run.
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
    // The query supplies the bound for the later delete in its MAX_ID column, and the first row's
    // value is used.
    const qlonglong maxId = rows.front()[0].toLongLong();
    THotelAvailNotifRQ message;
    // A Null BOOKINGLIMIT is sent as "0", that is, as no rooms to sell.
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
        // Set for refused bookings as well. What tells them apart is the status together with the
        // reservation id or the comment.
        item.Success = true;
        item.ResStatus = r[4].toString();
        item.LastModifyDateTime = r[3].toString();
        item.ID = r[1].toString();
        const int okCancel = intOf(r[5]);
        // The same codes as in the calls of TRAVEL_LINE_LOG_RESERV below: importReserv passes 0
        // with the reservation's id, refuse passes 1 with a comment.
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

namespace {

// Money counts ten-thousandths, so 1505000 becomes 150.5.
QVariant moneyValue(Money m)
{
    return static_cast<double>(m) / 10000.0;
}

// Zero and negative ids mean "none" and go to the database as Null, not as a reference to a row
// that does not exist.
QVariant idOrNull(qlonglong v)
{
    return v > 0 ? id64(v) : QVariant();
}

// A date-time of the channel manager's answer: one with a zone is taken as UTC, one
// without as it stands; empty gives Null; anything else cannot be read.
QVariant channelDateTime(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QDateTime dt;
    // Ten characters can only be a bare date such as 2030-05-01, which becomes midnight of that
    // day.
    if (t.size() == 10) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    } else {
        dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    }
    // Thrown inside the booking's transaction, this stops the whole booking, so no line gets a
    // made-up date.
    if (!dt.isValid())
        throw std::runtime_error(("not a date and time: " + t).toStdString());
    // Keeps the UTC clock reading but drops the zone: 12:00+03:00 becomes a plain 09:00. Text
    // without a zone parses as local time and skips this step.
    if (dt.timeSpec() != Qt::LocalTime) {
        const QDateTime utc = dt.toUTC();
        dt = QDateTime(utc.date(), utc.time());
    }
    return dt;
}

QString exceptionText(const std::exception& e)
{
    // A database error carries its message in text(), which is preferred to what(). For other
    // exceptions the cast gives null and what() is read as UTF-8.
    if (const auto* fb = dynamic_cast<const fbsql::Error*>(&e))
        return fb->text();
    return QString::fromUtf8(e.what());
}

} // namespace

// Example: "Lee", "Ann" and a blank middle name give "Lee A."; the blank is trimmed to nothing and
// adds no initial.
QString TTravelLineDB::GuestShortName(const QString& Surname, const QString& GivenName, const QString& MiddleName)
{
    // The answer gives an empty middle name as a blank: names are read without the blanks
    // around them.
    QString name = Surname.trimmed();
    for (const QString& other : {GivenName.trimmed(), MiddleName.trimmed()})
        if (!other.isEmpty())
            name += QLatin1Char(' ') + other.left(1) + QLatin1Char('.');
    return name;
}

// Returns the id of a client found by phone, if the options allow that search, or else of a new
// one. The statements run in tr, so a rollback by the caller also takes back a client created
// here.
qlonglong TTravelLineDB::FindOrCreateGuestClient(fbsql::Connection& db, const QString& Surname,
                                                 const QString& GivenName, const QString& MiddleName,
                                                 const QString& Telephone, const QString& Email,
                                                 fbsql::Transaction* tr)
{
    qlonglong id = -1;
    const QVariant byPhone = DBExecValue(
        db, QStringLiteral("select first 1 1 from CFG_GLOBAL_OPTIONS O where O.TL_IDENTIFY_CLIENT_BY_PHONE = 1"), {},
        tr);
    // The option query returns a row only when the option is 1. A blank phone must not be searched
    // for, since it would match any entry whose code and number are both empty.
    if (!byPhone.isNull() && byPhone.isValid() && !Telephone.trimmed().isEmpty()) {
        const QVariant found =
            DBExecValue(db,
                        QStringLiteral("select first 1 P.CLIENT_ID from DIC_PHONE P  where coalesce(P.COD_TEL, '') || "
                                       "coalesce(P.NUM_TEL, '') = trim(:PHONE) and P.CLIENT_ID is not null"),
                        {Telephone}, tr);
        id = found.isNull() || !found.isValid() ? -1 : found.toLongLong();
    }
    if (id <= 0) {
        // Generators work outside transactions, so a rolled-back booking leaves a gap in the ids
        // but no id is given out twice.
        id = DBGenID(db, QStringLiteral("GEN_DIC_CLIENT_ID"));
        DBExecValue(db,
                    QStringLiteral("execute procedure TRAVEL_LINE_CREATE_CLIENT(:ID, :CODE_NAME, :CLIENT_SURNAME, "
                                   ":CLIENT_NAME, :CLIENT_SEC_NAME, :PHONE, :EMAIL, 0)"),
                    {id64(id), GuestShortName(Surname, GivenName, MiddleName), Surname.trimmed(), GivenName.trimmed(),
                     MiddleName.trimmed(), Telephone.trimmed(), Email},
                    tr);
    }
    return id;
}

// Reads the lines without a transaction of the caller's, so the reservation has to be committed
// first. An empty notice means that no messages are wanted.
void TTravelLineDB::SendReservationSmsNotices(fbsql::Connection& db, qlonglong HD_ID, const ReservNotice& notice)
{
    if (!notice)
        return;
    TResults lines;
    DBSelectRows(db, QStringLiteral("select ID, CLIENT_ID from JOR_HT_RESERVATION_DT RD where RD.HD_ID = :ID"),
                 {id64(HD_ID)}, lines);
    for (const QVariantList& line : lines) {
        // The try is inside the loop, so a failure for one line does not keep the other lines from
        // getting their message.
        try {
            notice(db, line[0].toLongLong(), line[1].toLongLong());
        } catch (...) {
            // A message that cannot go out never stops the import.
        }
    }
}

namespace {

// The flag starts as true and turns false only when a new booking finds no free room. A changed
// booking therefore always comes back as placed.
struct ImportedReserv {
    qlonglong hdId = 0;
    bool placed = true;
};

// One booking in the transaction given; the reservation's id and whether every room was
// placed.
ImportedReserv importReserv(fbsql::Connection& db, fbsql::Transaction& tr, THotelReservation& r,
                            qlonglong employeeId, const QVariant& folder)
{
    ImportedReserv out;
    const QVariant existing =
        DBExecValue(db, QStringLiteral("select ID from Z$HT_CHESS_TL_FIND_ID(:UNIQUEID)"), {r.UniqueID}, &tr);
    // Filled in before the agent is looked up, because the agent is found or created under this
    // name. The change is made in the caller's object.
    if (r.BookingChannel.isEmpty())
        r.BookingChannel = QStringLiteral("travelline");
    const Money amount = r.GetSumAmount();
    if (r.GuaranteeCode.isEmpty() && amount > 0)
        r.GuaranteeCode = QStringLiteral("prepay");
    const QVariant agent =
        DBExecValue(db, QStringLiteral("select ID from TRAVEL_LINE_CREATE_AGENT(:NAME)"), {r.BookingChannel}, &tr);
    // No row, a Null and an id of 0 all mean that this booking has not been imported yet.
    const bool isNew = existing.isNull() || !existing.isValid() || existing.toLongLong() == 0;
    QString num;
    qlonglong clientId = 0;
    if (isNew) {
        out.hdId = DBGenID(db, QStringLiteral("GEN_JOR_HT_RESERVATION_ID"));
        num = DBSelectString(db, QStringLiteral("select NUMBER from GET_NUMBER(null, null, 'JOR_HT_RESERVATION')"),
                             {}, &tr);
        clientId = TTravelLineDB::FindOrCreateGuestClient(db, r.Surname, r.GivenName, r.MiddleName, r.Telephone,
                                                          r.Email, &tr);
        DBExecValue(db,
                    QStringLiteral("execute procedure Z$HT_CHESS_TL_I(:HD_ID, :CLIENT_ID, :NUM, :GRP_ID, "
                                   ":CREATEDATETIME, :LASTMODIFYDATETIME, :RESSTATUS, :GUARANTEEPAYMENTTYPE, :AMOUNT, "
                                   ":GUARANTEECODE, :BOOKINGCHANNEL, :UNIQUEID, :UNIQUEID_EX, :CONTEXT_ID, 1, "
                                   ":AGENT_ID)"),
                    {id64(out.hdId), id64(clientId), num, folder, r.CreateDateTime, r.LastModifyDateTime, r.ResStatus,
                     r.GuaranteePaymentType, moneyValue(amount), r.GuaranteeCode, r.BookingChannel, r.UniqueID,
                     r.UniqueIDEx, r.ID_Context, agent},
                    &tr);
    } else {
        out.hdId = existing.toLongLong();
        num = DBSelectString(db, QStringLiteral("select NUM from JOR_HT_RESERVATION where ID = :ID"), {id64(out.hdId)},
                             &tr);
        clientId = DBExecValue(db, QStringLiteral("select CLIENT_ID from JOR_HT_RESERVATION where ID = :ID"),
                               {id64(out.hdId)}, &tr)
                       .toLongLong();
        // For a known booking only the phone and e-mail are passed on; the name parameters are
        // Null, and the reservation's id says whose client it is.
        DBExecValue(db,
                    QStringLiteral("execute procedure TRAVEL_LINE_CREATE_CLIENT(null, null, null, null, null, :PHONE, "
                                   ":EMAIL, 1, :RESERV_ID)"),
                    {r.Telephone, r.Email, id64(out.hdId)}, &tr);
        DBExecValue(db,
                    QStringLiteral("execute procedure Z$HT_CHESS_TL_I(:HD_ID, null, null, null, :CREATEDATETIME, "
                                   ":LASTMODIFYDATETIME, :RESSTATUS, :GUARANTEEPAYMENTTYPE, :AMOUNT, :GUARANTEECODE, "
                                   ":BOOKINGCHANNEL, :UNIQUEID, :UNIQUEID_EX, :CONTEXT_ID, 0)"),
                    {id64(out.hdId), r.CreateDateTime, r.LastModifyDateTime, r.ResStatus, r.GuaranteePaymentType,
                     moneyValue(amount), r.GuaranteeCode, r.BookingChannel, r.UniqueID, r.UniqueIDEx, r.ID_Context},
                    &tr);
        // The loop below runs for new and changed bookings alike. Without this delete, each change
        // would put the services on top of those from the import before.
        DBExecValue(db, QStringLiteral("delete from JOR_HT_RESERVATION_TLS where HD_ID = :HD_ID"), {id64(out.hdId)},
                    &tr);
    }

    for (const TServiceRS& s : r.ServiceRSList)
        DBExecValue(db,
                    QStringLiteral("execute procedure TRAVEL_LINE_CREATE_SERVICE(:HD_ID, :INDEXNUMBER, :DATE_FROM, "
                                   ":QUANTITY, :DURATION, :NAME, :TEXT, :SUM_)"),
                    {id64(out.hdId), s.IndexNumber, channelDateTime(s.DateFrom), s.Quantity, s.Duration, s.Name,
                     s.Text, moneyValue(s.GetSum())},
                    &tr);

    // The lines of rooms the channel no longer books.
    QSet<QString> sent;
    for (const TReservRoomStay& stay : r.ReservRoomStayList)
        sent.insert(stay.IndexNumber);
    TResults channelLines;
    // Only lines with a row in JOR_HT_RESERVATION_DT_TL are compared, so a line of the reservation
    // without one is left alone.
    DBSelectRows(db,
                 QStringLiteral("select TL.ID, TL.INDEXNUMBER from JOR_HT_RESERVATION_DT_TL TL, JOR_HT_RESERVATION_DT "
                                "DT, JOR_HT_RESERVATION H where H.ID = :RESERV_ID and DT.HD_ID = H.ID and DT.ID = TL.ID"),
                 {id64(out.hdId)}, channelLines, &tr);
    for (const QVariantList& line : channelLines)
        if (!sent.contains(line[1].toString()))
            DBExecValue(db,
                        QStringLiteral("delete from JOR_HT_RESERVATION_DT DT where DT.HD_ID = :RESERV_ID and "
                                       "exists(select first 1 1 from JOR_HT_RESERVATION_DT_TL TL where TL.ID = DT.ID "
                                       "and TL.INDEXNUMBER = :INDEXNUMBER)"),
                        {id64(out.hdId), line[1].toString()}, &tr);

    for (const TReservRoomStay& stay : r.ReservRoomStayList) {
        const QVariant start = channelDateTime(stay.Start);
        const QVariant stop = channelDateTime(stay.End_);
        QVariant room;
        const QVariant lineExists =
            DBExecValue(db,
                        QStringLiteral(" select first 1 1 from JOR_HT_RESERVATION_DT DT, JOR_HT_RESERVATION_DT_TL TL "
                                       "where DT.HD_ID = :HD_ID and DT.ID = TL.ID and TL.INDEXNUMBER = :INDEXNUMBER"),
                        {id64(out.hdId), stay.IndexNumber}, &tr);
        const bool exists = !lineExists.isNull() && lineExists.isValid() && lineExists.toInt() == 1;
        // A room is sought only for a line that is not stored yet. For a stored one ROOM_ID goes
        // out as Null, so no other room is picked for it here.
        if (isNew || !exists)
            room = DBExecValue(db,
                               QStringLiteral("select ROOM_ID from TRAVEL_LINE_GET_FREE_ROOM(:ROOMTYPECODE, "
                                              ":DATE_START, :DATE_STOP)"),
                               {stay.RoomTypeCode, start, stop}, &tr);
        const bool noRoom = room.isNull() || !room.isValid();
        // One stay without a room refuses a new booking as a whole, and the stays after it are not
        // tried. In a changed booking the line goes on with a Null room instead.
        if (noRoom && isNew) {
            out.placed = false;
            DBExecValue(db, QStringLiteral("delete from JOR_HT_RESERVATION where ID = :ID"), {id64(out.hdId)}, &tr);
            DBExecValue(db, QStringLiteral("delete from JOR_CHECKBOARD_MESSAGES where ADDITIONAL_ID = :ID"),
                        {id64(out.hdId)}, &tr);
            break;
        }
        const Money stayAmount = stay.GetAmountSum();
        // IS_OLD describes the reservation, not the line: it is 1 for a line just added to a known
        // booking too.
        DBExecValue(db,
                    QStringLiteral("execute procedure Z$HT_CHESS_TL_DT_I(:HD_ID, :TIME_START, :TIME_STOP, :ROOM_ID, "
                                   ":CLIENT_ID, :EMPLOYEE_ID, :CNT, :SUMM, :INDEXNUMBER, :IS_OLD, :CNT_ADULT, "
                                   ":CNT_KID, :CNT_ADD_ADULT, :CNT_ADD_KID, :CNT_KID_F, :DESCR, :STATUS, "
                                   ":AMOUNTAFTERTAX, :ROOMTYPECODE, :ACCOM_AMOUNT_SUM)"),
                    {id64(out.hdId), start, stop, noRoom ? QVariant() : id64(room.toLongLong()), idOrNull(clientId),
                     idOrNull(employeeId), stay.Duration, moneyValue(stayAmount), stay.IndexNumber, isNew ? 0 : 1,
                     stay.GetAdultMainCnt(), stay.GetChildMainCnt(), stay.GetAdultAddCnt(), stay.GetChildAddCnt(),
                     stay.GetChildFreeCnt(), r.Comment, r.ResStatus, moneyValue(stayAmount), stay.RoomTypeCode,
                     moneyValue(stayAmount)},
                    &tr);
        DBExecValue(db,
                    QStringLiteral("execute procedure TRAVEL_LINE_LOG_MESSAGE(:NUM, :DATE_FROM, :DATE_TO, :ROOM_ID, "
                                   ":RESERV_ID, :INDEX_NUM)"),
                    {num, start, stop, noRoom ? QVariant() : id64(room.toLongLong()), id64(out.hdId),
                     stay.IndexNumber},
                    &tr);
    }

    // Only the first import records the payment. A later change of the same booking would
    // otherwise enter its full amount again.
    if (out.placed && amount > 0 && isNew)
        DBExecValue(db, QStringLiteral("execute procedure TRAVEL_LINE_CREATE_PAYMENT(:PAY_SUM, :CLIENT_ID, :RESERV_ID)"),
                    {moneyValue(amount), id64(clientId), id64(out.hdId)}, &tr);

    // Written in the booking's own transaction, so the confirmation is kept only if the
    // reservation is.
    if (out.placed)
        DBExecValue(db,
                    QStringLiteral("execute procedure TRAVEL_LINE_LOG_RESERV(:UNIQUEID, :COMMENT_, :OK_CANCEL, "
                                   ":CREATEDATETIME, :RESSTATUS, :LASTMODIFYDATETIME, :RESID_VALUE)"),
                    {r.UniqueID, QString(), 0, r.CreateDateTime, QStringLiteral("Reserved"), r.LastModifyDateTime,
                     QString::number(out.hdId)},
                    &tr);
    return out;
}

// Both callers pass no transaction, because the refusal has to outlast the rollback of the booking
// it is about.
void refuse(fbsql::Connection& db, const THotelReservation& r, fbsql::Transaction* tr)
{
    DBExecValue(db,
                QStringLiteral("execute procedure TRAVEL_LINE_LOG_RESERV(:UNIQUEID, :COMMENT_, :OK_CANCEL, "
                               ":CREATEDATETIME, :RESSTATUS, :LASTMODIFYDATETIME)"),
                {r.UniqueID, QStringLiteral("no free rooms"), 1, r.CreateDateTime, QStringLiteral("Requestdenied"),
                 r.LastModifyDateTime},
                tr);
    DBExecValue(db, QStringLiteral("execute procedure TRAVEL_LINE_LOG_MESSAGE_ERR(:UNIQUE_ID)"), {r.UniqueID}, tr);
}

} // namespace

void TTravelLineDB::LoadNewReservs(fbsql::Connection& db, qlonglong EmployeeID, qlonglong WS_ID,
                                   const ReservNotice& notice)
{
    auto client = CreateTravelLine(db);
    TTravelLineErrorType error = TTravelLineErrorType::erUnknown;
    std::unique_ptr<TResRetrieveRS> answer;
    try {
        answer = client->HotelReadReservationRQ(error);
    } catch (const std::exception&) {
        answer.reset();
    }
    // A failed request and an empty list end the job in the same way, without a message or an
    // exception.
    if (error != TTravelLineErrorType::erNoError || !answer || answer->HotelReservationList.empty())
        return;
    const QString folderText =
        DBSelectString(db, QStringLiteral("select RESULT from WS_OPTION_GET('DEF_PATH_RESERVATION', :WS_ID)"),
                       {id64(WS_ID)})
            .trimmed();
    // The option holds text. Anything but a positive whole number, such as an empty value or "0",
    // gives a Null folder.
    bool folderOk = false;
    const qlonglong folderId = folderText.toLongLong(&folderOk);
    const QVariant folder = folderOk && folderId > 0 ? id64(folderId) : QVariant();

    for (THotelReservation& r : answer->HotelReservationList) {
        // The whole booking or nothing of it: a booking that stops half-way would leave a
        // reservation the channel manager was never told about.
        ImportedReserv done;
        // The transaction is local to this block, so it has ended before the handler below runs,
        // and the handler's statements do not depend on it.
        try {
            fbsql::Transaction tr(db, fbsql::TransactionSet::Write);
            done = importReserv(db, tr, r, EmployeeID, folder);
            if (done.placed) {
                // Bookings are committed one by one, so those already done stay in place when a
                // later one fails.
                tr.commit();
            } else {
                // Withdrawn whole, its new guest too.
                tr.rollback();
                refuse(db, r, nullptr);
            }
        } catch (const std::exception& e) {
            const QString text = exceptionText(e);
            // Removes what is still logged for this booking, so the refusal written next is not
            // sent beside an older answer.
            DBExecValue(db, QStringLiteral("delete from JOR_HT_RESERVATION_TL_LOG where UNIQUEID = :UNIQUEID"),
                        {r.UniqueID});
            refuse(db, r, nullptr);
            client->LogError(text);
            // Ends the run: the bookings after this one are not handled in this call, and the
            // caller gets the text of the error.
            throw std::runtime_error(text.toStdString());
        }
        // Comes after the commit, because the notices read the reservation's lines outside the
        // transaction. Changed bookings get them too.
        if (done.placed)
            SendReservationSmsNotices(db, done.hdId, notice);
    }
}

} // namespace tarvik::hotel
