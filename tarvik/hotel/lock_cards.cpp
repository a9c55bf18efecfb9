#include "tarvik/hotel/lock_cards.h"

#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace tarvik {

namespace {

LockCardEncoderFactory& factory()
{
    static LockCardEncoderFactory f;
    return f;
}

std::int16_t number(const QString& sql, const QVariant& id)
{
    if (!id.isValid() || id.isNull())
        return 0;
    const QVariant v = SqlExecValue(sql, {id});
    return v.isNull() || !v.isValid() ? 0 : static_cast<std::int16_t>(v.toInt());
}

[[noreturn]] void malformed(const QString& what)
{
    throw std::runtime_error(QStringLiteral("The audit card is not readable: %1").arg(what).toStdString());
}

int toInt(const QString& t, const char* what)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (!ok)
        malformed(QStringLiteral("%1 \"%2\"").arg(QLatin1String(what), t));
    return v;
}

// A day and month ("dd-mm", with ".", ",", "/" or "\" for "-") in the year given.
QDate dayMonth(const QString& t, int year)
{
    QString s = t.trimmed();
    for (QChar c : {QLatin1Char('.'), QLatin1Char(','), QLatin1Char('/'), QLatin1Char('\\')})
        s.replace(c, QLatin1Char('-'));
    const QStringList p = s.split(QLatin1Char('-'));
    if (p.size() < 2)
        malformed(QStringLiteral("date \"%1\"").arg(t));
    const QDate d(year, toInt(p.at(1), "month"), toInt(p.at(0), "day"));
    if (!d.isValid())
        malformed(QStringLiteral("date \"%1\"").arg(t));
    return d;
}

QTime clock(const QString& t)
{
    QTime v = QTime::fromString(t.trimmed(), QStringLiteral("hh:mm"));
    if (!v.isValid())
        v = QTime::fromString(t.trimmed(), QStringLiteral("hh:mm:ss"));
    if (!v.isValid())
        malformed(QStringLiteral("time \"%1\"").arg(t));
    return v;
}

QString field(const QStringList& f, int oneBased)
{
    return f.value(oneBased - 1);
}

} // namespace

void SetLockCardEncoderFactory(LockCardEncoderFactory f)
{
    factory() = std::move(f);
}

std::unique_ptr<LockCardEncoder> CreateLockCardEncoder()
{
    std::unique_ptr<LockCardEncoder> e = factory() ? factory()() : nullptr;
    if (!e)
        throw std::runtime_error("The lock system's card encoder is not installed on this workstation");
    return e;
}

QString LockDate(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("yyyyMMdd"));
}

QString LockTime(const QDateTime& dt)
{
    return dt.toString(QStringLiteral("HHmm"));
}

void GetRoomLocation(const QVariant& roomId, RoomLocation& location)
{
    TParams row;
    if (SqlSelectRow(QStringLiteral("select * from GET_ROOM_LOCATION(:ROOM_ID)"), {roomId}, row) <= 0)
        return;
    location.roomNum = static_cast<std::int16_t>(row.value(0).toInt());
    location.floorId = row.value(1);
    location.floorNum = static_cast<std::int16_t>(row.value(2).toInt());
    location.zoneId = row.value(3);
    location.zoneNum = static_cast<std::int16_t>(row.value(4).toInt());
}

std::int16_t GetLockRoomNumber(const QVariant& roomId)
{
    return number(QStringLiteral("select ROOM_NUM from CFG_OMNITEC_ROOMS where ROOM_ID = :RID"), roomId);
}

std::int16_t GetLockFloorNumber(const QVariant& floorId)
{
    return number(QStringLiteral("select FLOOR_NUM from CFG_OMNITEC_FLOORS where FLOOR_ID = :FID"), floorId);
}

std::int16_t GetLockZoneNumber(const QVariant& zoneId)
{
    return number(QStringLiteral("select ZONE_NUM from CFG_OMNITEC_ZONES where ZONE_ID = :ZID"), zoneId);
}

void WriteCardLog(const QVariant& fromEmplId, const QVariant& toEmplId, const QVariant& clientId, int typeCard,
                  const QVariant& cardCode, const QVariant& dateFrom, const QVariant& dateTo, const QVariant& roomId,
                  const QVariant& floorId, const QVariant& zoneId, const QVariant& descr)
{
    std::unique_ptr<fbsql::Transaction> tr = CreateMainWriteTransaction();
    SqlExecValue(QStringLiteral("execute procedure Z$CFG_OMNITEC_LOG_I(:DATE_, :USER_ID, :WS_ID, :FROM_EMPL_ID, "
                                ":TO_EMPL_ID, :CLIENT_ID, :TYPE_CARD, :CARD_CODE, :DATE_FROM, :DATE_TO, :ROOM_ID, "
                                ":FLOOR_ID, :ZONE_ID, :DESCR)"),
                 {GetServerDateTime(), QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                  QVariant::fromValue<qlonglong>(CurrentSession().WSID()), fromEmplId, toEmplId, clientId, typeCard,
                  cardCode, dateFrom, dateTo, roomId, floorId, zoneId, descr},
                 tr.get());
    tr->commit();
}

int WriteGuestCard(std::int16_t roomNum, const QDateTime& from, const QDateTime& to)
{
    std::unique_ptr<LockCardEncoder> e = CreateLockCardEncoder();
    QString fromDate = LockDate(from), fromTime = LockTime(from), toDate = LockDate(to), toTime = LockTime(to);
    std::int16_t a1 = 0, a2 = 0, a5 = 1, a6 = 0;
    QString a3 = QStringLiteral("0"), a4 = QStringLiteral("000000000"), a7, a8 = QStringLiteral("D"),
            a9 = QStringLiteral("1"), a10;
    return e->InterGH_TarjetaUsuario(roomNum, fromDate, fromTime, toDate, toTime, a1, a2, a3, a4, a5, a6, a7, a8, a9,
                                     a10);
}

int WriteServiceCard(bool master, const QVariant& fromEmplId, const QVariant& toEmplId, const QVariant& floorId,
                     const QVariant& zoneId, int code, const QDateTime& from, const QDateTime& to)
{
    auto chosen = [](const QVariant& v) { return v.isValid() && !v.isNull(); };
    std::int16_t floorNum = chosen(floorId) ? GetLockFloorNumber(floorId) : 99;
    std::int16_t zoneNum = chosen(zoneId) ? GetLockZoneNumber(zoneId) : 99;
    // The encoder counts the codes from 0, the operator from 1.
    std::int16_t encoderCode = static_cast<std::int16_t>(code - 1);
    QString fromDate = LockDate(from), toDate = LockDate(to);
    QString all1 = QStringLiteral("111111111"), all2 = QStringLiteral("111111111"), zero = QStringLiteral("0");
    std::int16_t last = 0;
    std::unique_ptr<LockCardEncoder> e = CreateLockCardEncoder();
    const int result =
        master ? e->InterGH_TarjetaEmergencia(fromDate, QStringLiteral("000"), toDate, QStringLiteral("2359"),
                                              encoderCode, zoneNum, floorNum, all1, all2, zero, last)
               : e->InterGH_TarjetaServicio(fromDate, QStringLiteral("0000"), toDate, QStringLiteral("2359"),
                                            encoderCode, zoneNum, floorNum, all1, all2, zero, last);
    if (result == 0)
        WriteCardLog(fromEmplId, toEmplId, QVariant(), master ? 3 : 4, code, from, to, QVariant(),
                     chosen(floorId) ? floorId : QVariant(), chosen(zoneId) ? zoneId : QVariant(), QVariant());
    return result;
}

AuditLock ReadAuditCard(const QDate& today, const std::function<void(const QString&)>& onLine)
{
    // The card's lines, up to "ENDAUDIT".
    QStringList lines;
    {
        std::unique_ptr<LockCardEncoder> e = CreateLockCardEncoder();
        QString first = QStringLiteral("1"), line;
        e->InterGH_LeeTarjetaAuditora(first, line);
        lines << line;
        // A card that never ends is cut off after as many lines as a lock can hold.
        constexpr int kMostLines = 100000;
        while (lines.last().trimmed() != QLatin1String("ENDAUDIT")) {
            if (lines.size() > kMostLines)
                malformed(QStringLiteral("no end"));
            first = QStringLiteral("0");
            line.clear();
            e->InterGH_LeeTarjetaAuditora(first, line);
            lines << line;
            if (onLine)
                onLine(line);
        }
    }
    const QStringList head = lines.first().split(QLatin1Char('|'));
    AuditLock lock;
    lock.room = toInt(field(head, 1), "room");
    const QDateTime lockTime(dayMonth(field(head, 2), today.year()), clock(field(head, 3)));
    lock.zone = toInt(field(head, 4), "zone");
    lock.floor = toInt(field(head, 6), "floor");
    const int counter = toInt(field(head, 8), "counter");
    std::unique_ptr<fbsql::Transaction> tr = CreateMainWriteTransaction();
    // A line that cannot be read ends the reading; the lines stored before it stay.
    try {
        for (int i = 1; i + 1 < lines.size(); ++i) {
            const QStringList f = lines.at(i).split(QLatin1Char('|'));
            const QString userCode = field(f, 3);
            QString userName = field(f, 4);
            if (!userName.isEmpty())
                userName += QLatin1Char('-') + userCode;
            // An hour from 10 to 15 is written with a second character "A" to "F".
            QString t = field(f, 7).toUpper();
            if (t.size() > 1 && t.at(1) >= QLatin1Char('A') && t.at(1) <= QLatin1Char('F'))
                t = QLatin1Char('1') + QString::number(t.at(1).unicode() - 'A') + t.mid(2);
            // The day and month of this year, or of the last year it was not yet after today.
            QDate d = dayMonth(field(f, 8), today.year());
            while (d > today)
                d = d.addYears(-1);
            SqlExecValue(
                QStringLiteral("update or insert into LOG_OMNITEC_AUDIT (ZONE_ID, FLOOR_ID, ROOM_ID, LOCK_DATETIME, "
                               "OPEN_CNT, CARD_NAME, USER_CODE, USER_NAME, ERROR_CODE, ERROR_TEXT, OPEN_DATETIME) "
                               "values (:ZID, :FID, :RID, :LDT, :OCNT, :CNAME, :UID, :UNAME, :EID, :ETXT, :ODT)  "
                               "MATCHING (ZONE_ID, FLOOR_ID, ROOM_ID, OPEN_CNT, CARD_NAME, USER_CODE, USER_NAME, "
                               "ERROR_CODE, ERROR_TEXT, OPEN_DATETIME)"),
                {lock.zone, lock.floor, lock.room, lockTime, counter, field(f, 2), userCode, userName,
                 field(f, 5).trimmed().isEmpty() ? QVariant() : QVariant(toInt(field(f, 5), "error code")), field(f, 6),
                 QDateTime(d, clock(t))},
                tr.get());
        }
    } catch (...) {
        tr->commit();
        throw;
    }
    tr->commit();
    return lock;
}

} // namespace tarvik
