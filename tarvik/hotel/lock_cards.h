#pragma once
// The door-lock cards: the card encoder of the lock system as the desk drives it, the lock
// numbers of rooms, floors and zones, the log of the cards written and the audit trail an
// audit card brings back from a lock.
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

namespace tarvik {

// The lock system's card encoder. Every method writes or reads one card and returns 0 on
// success; the arguments are the encoder's own, in its order (references are passed by
// reference to it and may come back changed).
class LockCardEncoder {
public:
    virtual ~LockCardEncoder() = default;
    // Guest card.
    virtual int InterGH_TarjetaUsuario(std::int16_t& room, QString& fromDate, QString& fromTime, QString& toDate,
                                       QString& toTime, std::int16_t& a1, std::int16_t& a2, QString& a3, QString& a4,
                                       std::int16_t& a5, std::int16_t& a6, QString& a7, QString& a8, QString& a9,
                                       QString& a10) = 0;
    // Meeting-room card; the times go by value.
    virtual int InterGH_TarjetaMeeting(std::int16_t& room, QString& fromDate, QString fromTime, QString& toDate,
                                       QString toTime, std::int16_t& a1, QString& a2, std::int16_t& a3) = 0;
    // Service card; the times go by value.
    virtual int InterGH_TarjetaServicio(QString& fromDate, QString fromTime, QString& toDate, QString toTime,
                                        std::int16_t& code, std::int16_t& zone, std::int16_t& floor, QString& a1,
                                        QString& a2, QString& a3, std::int16_t& a4) = 0;
    // Master card; the times go by value.
    virtual int InterGH_TarjetaEmergencia(QString& fromDate, QString fromTime, QString& toDate, QString toTime,
                                          std::int16_t& code, std::int16_t& zone, std::int16_t& floor, QString& a1,
                                          QString& a2, QString& a3, std::int16_t& a4) = 0;
    // Time card.
    virtual int InterGH_TarjetaHoraria(QString& date, QString& time, std::int16_t& a1) = 0;
    // Initialization card.
    virtual int InterGH_TarjetaInicializacion(std::int16_t& room, QString& date, QString& time, std::int16_t& zone,
                                              std::int16_t& floor, QString& a1, QString& options, QString& mechanism,
                                              std::int16_t& a2) = 0;
    // Installation card.
    virtual int InterGH_TarjetaInstalacion(std::int16_t& a1, std::int16_t& a2) = 0;
    // Audit card.
    virtual int InterGH_TarjetaAuditora() = 0;
    // One line of an audit card: first "1" on the first call, "0" after.
    virtual int InterGH_LeeTarjetaAuditora(QString& first, QString& line) = 0;
    // Reads a card.
    virtual int InterGH_LeeTarjeta(std::int16_t& a1, std::int16_t& cardType, std::int16_t& cardNumber,
                                   QString& roomNumber, QString& valid, std::int16_t& sequence, QString& inDate,
                                   QString& inTime, QString& outDate, QString& outTime, QString& track2) = 0;
};

// The encoder is made anew for every call. Without one installed the call raises, as a
// missing encoder does.
using LockCardEncoderFactory = std::function<std::unique_ptr<LockCardEncoder>()>;
void SetLockCardEncoderFactory(LockCardEncoderFactory factory);
std::unique_ptr<LockCardEncoder> CreateLockCardEncoder();

// The encoder's texts: "YYYYMMDD", "HHNN".
QString LockDate(const QDateTime& dt);
QString LockTime(const QDateTime& dt);

// A room's lock number and its floor's and zone's; unchanged when the room has no row.
struct RoomLocation {
    std::int16_t roomNum = 0;
    std::int16_t floorNum = 0;
    std::int16_t zoneNum = 0;
    QVariant floorId;
    QVariant zoneId;
};
void GetRoomLocation(const QVariant& roomId, RoomLocation& location);
// The stored numbers; 0 without a row.
std::int16_t GetLockRoomNumber(const QVariant& roomId);
std::int16_t GetLockFloorNumber(const QVariant& floorId);
std::int16_t GetLockZoneNumber(const QVariant& zoneId);

// Records a card written, in a transaction of its own committed at once.
void WriteCardLog(const QVariant& fromEmplId, const QVariant& toEmplId, const QVariant& clientId, int typeCard,
                  const QVariant& cardCode, const QVariant& dateFrom, const QVariant& dateTo, const QVariant& roomId,
                  const QVariant& floorId, const QVariant& zoneId, const QVariant& descr);

// A guest card for the room from "from" to "to"; the encoder's result.
int WriteGuestCard(std::int16_t roomNum, const QDateTime& from, const QDateTime& to);
// A service (or, with master, a master) card for the employee toEmplId on the floor and
// zone chosen (Null: all, lock number 99), card code as the operator entered it; logged by
// employee fromEmplId after a result of 0. The encoder's result.
int WriteServiceCard(bool master, const QVariant& fromEmplId, const QVariant& toEmplId, const QVariant& floorId,
                     const QVariant& zoneId, int code, const QDateTime& from, const QDateTime& to);

// Reads an audit card line by line into the audit trail of its lock ("update or insert",
// so reading a card twice stores each opening once); today dates the lock's day-month
// entries. onLine sees each line as it comes. The header's room, floor and zone numbers.
struct AuditLock {
    int room = 0, floor = 0, zone = 0;
};
AuditLock ReadAuditCard(const QDate& today, const std::function<void(const QString&)>& onLine = {});

} // namespace tarvik
