#pragma once
// The jobs that move data between the shared database and the channel manager. Each job
// reads or writes database rows on the connection it is given (every statement in a
// committed transaction of its own), builds or reads the channel manager's messages and
// makes one request through a client of its own. The log tables are the queues: a row
// leaves its queue only after the channel manager confirmed the request that carried it,
// and only rows up to the largest id sent are deleted, so rows added meanwhile stay.
#include "tarvik/hotel/travel_line_client.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace fbsql {
class Connection;
class Transaction;
}

namespace tarvik::hotel {

// How the interactive jobs speak to the user and to the main window.
struct TTravelLineReport {
    std::function<QString(const QString& key)> Message; // a message text by key
    std::function<void(const QString& text)> Information;
    std::function<void(const QString& text)> Error;
    std::function<void()> GlobalOptionsChanged; // the options row is to be read again
};

// While it lives, the clients made on this thread take this password instead of reading
// it: the exchange's own attachment has no session of its own to read it with.
class TTravelLinePassScope {
public:
    explicit TTravelLinePassScope(const QString& pass);
    ~TTravelLinePassScope();
    TTravelLinePassScope(const TTravelLinePassScope&) = delete;
    TTravelLinePassScope& operator=(const TTravelLinePassScope&) = delete;
};

class TTravelLineDB {
public:
    TTravelLineDB() = delete;

    // The folder the clients write their request, answer and error logs below; the
    // program's working folder unless set.
    static void SetCurrentDir(const QString& dir);
    static QString CurrentDir();

    // A new client with the hotel code and user of the global options and the stored
    // password (read through the secrets procedure of the given connection).
    static std::unique_ptr<TTravelLine> CreateTravelLine(fbsql::Connection& db);

    // "1" when the day (1 Monday ... 6 Saturday, 7 Sunday) is set in a queue mask whose
    // bit 0 is Sunday and bit 1 ... bit 6 Monday ... Saturday; "0" otherwise.
    static QString WeekdayFlag(int mask, int day);
    // A price as the channel manager reads it: two decimals and a "." whatever the locale.
    static QString PriceText(const QVariant& price);

    // Takes the channel manager's room types into room categories of the group of
    // TRAVEL_LINE_CATEGORY_GRP (made "TravelLine" on the first import) and reports the count;
    // false when the request failed.
    static bool LoadCategories(fbsql::Connection& db, const TTravelLineReport& report);
    // Takes the channel manager's rate plans in and reports the count; false when the
    // request failed.
    static bool LoadTarrifs(fbsql::Connection& db, const TTravelLineReport& report);

    // Sends the queued prices of the tariff plans (DIC_TARIFF_PLAN_TL_LOG) in one request;
    // true when nothing was queued or the channel manager confirmed.
    static bool SendTarrifsPrices(fbsql::Connection& db);
    // Sends the free rooms of the queued nights (TRAVEL_LINE_GET_ALL_AVAILABLES2) in one
    // request; true when nothing was queued or the channel manager confirmed.
    static bool SendAvailables(fbsql::Connection& db, qlonglong ws_id);
    // Answers the channel manager about the reservations handed over
    // (JOR_HT_RESERVATION_TL_LOG); the rows stay when the answer was not confirmed.
    static void SendReservResult(fbsql::Connection& db);

    // Tells the guest of a reservation line about the reservation (a text message).
    using ReservNotice = std::function<void(fbsql::Connection& db, qlonglong lineId, qlonglong clientId)>;

    // Takes the bookings the channel manager holds into reservations: each booking in one
    // transaction of its own, as a new reservation in the folder of new reservations of
    // workstation WS_ID (DEF_PATH_RESERVATION) or as the changes of the one imported
    // before under its id, and queues the answer about it. A new booking of which a room
    // finds no free room is refused ("no free rooms") and leaves nothing behind. A booking
    // that raises leaves nothing of it either: it is refused, the error is logged and
    // raised again, and the bookings after it wait for the next call.
    static void LoadNewReservs(fbsql::Connection& db, qlonglong EmployeeID, qlonglong WS_ID = 0,
                               const ReservNotice& notice = {});
    // The client a booking's guest is: the client of that phone when clients are known by
    // their phone (TL_IDENTIFY_CLIENT_BY_PHONE), else a new one.
    static qlonglong FindOrCreateGuestClient(fbsql::Connection& db, const QString& Surname, const QString& GivenName,
                                             const QString& MiddleName, const QString& Telephone, const QString& Email,
                                             fbsql::Transaction* tr = nullptr);
    // The short name of a guest: the surname and the initials of the other names.
    static QString GuestShortName(const QString& Surname, const QString& GivenName, const QString& MiddleName);
    // The notice for every line of the reservation; a line whose notice fails is passed by.
    static void SendReservationSmsNotices(fbsql::Connection& db, qlonglong HD_ID, const ReservNotice& notice);
};

} // namespace tarvik::hotel
