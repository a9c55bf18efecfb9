#pragma once
// The hotel desk's link to the door-lock system's own database: the stays it books, checks
// in, moves and checks out, the operations and room states that go with them, and the card
// events the lock system is to encode. One shared instance serves the whole program; while
// there is none the link is off and every caller skips its lock steps.
#include "common/fbsql/connection.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace tarvik {

class THotelControlHelper {
public:
    // Connects to the lock database; the character set is the database's own.
    THotelControlHelper(const QString& DBPath, const QString& DBUser, const QString& DBPass, const QString& DBRole);
    ~THotelControlHelper();
    THotelControlHelper(const THotelControlHelper&) = delete;
    THotelControlHelper& operator=(const THotelControlHelper&) = delete;

    // Creates the shared instance when the workstation uses a lock system and none exists;
    // a failed connection shows "errconnhotelcontrol" and leaves the link off.
    static void InitHelper();
    static void DestroyHelper();

    // Books or checks in a stay (Status is the reservation line's, 0 to 4). Errors are shown
    // as "nonumforhotelcontrol" and do not reach the caller.
    void AccomodationClient(std::int64_t ID, std::int64_t RoomNum, const QString& ClientName,
                            const QString& ClientSecondName, const QString& ClientFatherName,
                            const QDateTime& PlanDateAccom, const QDateTime& PlanDateOuster, int Status);
    // Checks a stay out: the card is closed and the room freed. Errors as above.
    void OusterClient(std::int64_t ID, std::int64_t RoomNum);
    // New planned dates of a stay; a longer or shorter stay is recorded as such.
    void ChangeDateAccom(std::int64_t ID, std::int64_t RoomID, const QDateTime& PlanDateAccom,
                         const QDateTime& PlanDateOuster);
    // Queues a card event: 1 open (write a card), 2 close (only after an open one).
    void WriteCard(std::int64_t ID, int OpenCloseCard);
    bool CanAccom(std::int64_t RoomID);
    bool CanOut(std::int64_t RoomID, std::int64_t ID);

    fbsql::Connection& database() { return *FHotelDB; }

private:
    // The lock system's number of a hotel room; none when the room is not under lock control.
    static std::optional<int> lockRoom(std::int64_t roomId);

    std::unique_ptr<fbsql::Connection> FHotelDB;
};

// The shared link; nullptr while it is off.
THotelControlHelper* HotelControlHelperInstance();

} // namespace tarvik
