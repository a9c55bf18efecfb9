#pragma once
// Finding the client of a cheque by what the cashier types: a tax number or a phone. The
// order screen and the payment window ask the same way.
#include <QString>

#include <cstdint>

namespace tarvik {

// The client with the typed tax number (10 characters, compared as stored text); when none
// has it, a new one is made on the user's word. 0 when refused, cancelled or not made.
std::int64_t FindClientByTaxNumber(const QString& typed);
// The client with the typed phone; 0 (and "clientphonenotfound" shown) when none.
std::int64_t FindClientByPhone(const QString& typed);
// "currclientbirthday" when the workstation asks for it and today is the client's birthday.
void TellClientBirthday(std::int64_t client);

} // namespace tarvik
