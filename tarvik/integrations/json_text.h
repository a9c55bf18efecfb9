#pragma once
// The texts the loyalty clients write into their request bodies, and the reading of the
// services' answers (nlohmann-json underneath).
#include "common/money/money.h"

#include <QString>
#include <QVariant>

#include <nlohmann/json.hpp>

#include <optional>

namespace tarvik::integrations {

// Ten-thousandths as "0.00": a point, two decimals rounded half away from zero, no grouping.
QString AmountText(Money value);
// A decimal value of the database (a count or a price) in the same form.
QString AmountText(const QVariant& value);
// The JSON string form of a text: backslash, quote, "/" and the control characters
// backspace, form feed, line feed, carriage return and tab escaped; enclosed in quotes.
QString QuoteJSONString(const QString& text);

using Json = nlohmann::ordered_json;
// How deep objects and arrays of an answer may nest.
inline constexpr int kMaxAnswerDepth = 64;
// The parsed answer, members in the order they came; throws std::runtime_error with the
// parser's reason when it is not JSON, or "the answer nests deeper than 64 levels".
Json ParseAnswer(const QByteArray& body);
// The first member of that name in the order of the text, at any depth (the services nest
// their records differently): a string as it stands, a number as its text; nothing when
// there is none or it is null.
std::optional<QString> MemberText(const Json& answer, const char* name);
// A name member with every blank dropped (also inside the value); empty when missing.
QString NameMember(const Json& answer, const char* name);
// A code shown in a log: all but its last four characters hidden.
QString MaskedCode(const QString& code);
// A decimal number text with "." or "," as separator, as ten-thousandths to the nearest;
// throws std::runtime_error("'<text>' is not a valid floating point value") otherwise.
Money DecimalMoney(const QString& text);

} // namespace tarvik::integrations
