#pragma once
// What the parts of the reservation line editor share: showing a failed step, money
// texts, and the client copy in the line row.
#include "common/dataset/query.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace fbsql {
class Transaction;
}

namespace tarvik::reservation_line {

// Runs a step of the user; a failure is shown with its message and ends the step.
void guarded(const std::function<void()>& step);
// Shows the text of a message key as an error.
void errorKey(const char* key);

// A money value of the database as ten-thousandths.
std::int64_t moneyOf(const QVariant& v);
// Ten-thousandths as "0.00", rounded to the kopeck half away from zero.
QString moneyText(std::int64_t tenThousandths);

QString ShortPersonNameOf(const QString& surname, const QString& name, const QString& secName);

// Copies the client's names, document, address and status into the line row (all Null
// when there is no such client).
void fillClientFields(dataset::Query& line, std::int64_t clientId, fbsql::Transaction* tr);

} // namespace tarvik::reservation_line
