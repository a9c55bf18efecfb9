#pragma once
// The guest's side of a reservation: the text message that tells him about it.
#include <cstdint>

namespace fbsql {
class Connection;
class Transaction;
} // namespace fbsql

namespace tarvik {

class THotelFunctions {
public:
    // Tells the client of reservation line reservDtId about it by SMS, from the
    // workstation's template with the "[FIELD]" placeholders of
    // GET_SMS_PARAMS_FOR_HT_RESERV filled in. isTL: the booking came from the channel
    // manager. The service's result when a message went out, true in every other case.
    static bool SendReservToSms(std::int64_t reservDtId, std::int64_t clientId, fbsql::Connection& db,
                                fbsql::Transaction* workTransaction, bool isTL);
};

} // namespace tarvik
