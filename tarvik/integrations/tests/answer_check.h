#pragma once
// What every answer of an outside service, however malformed, must leave true when the
// readers take it: no crash, no error but the readers' own, and names without blanks.
#include "tarvik/integrations/json_text.h"
#include "tarvik/integrations/uCoolCard.h"

#include <stdexcept>

namespace tarvik::test {

inline bool AnswerReadersHold(const QByteArray& bytes)
{
    using namespace tarvik::integrations;
    try {
        const Json answer = ParseAnswer(bytes);
        for (const char* name : {"first_name", "last_name", "patronymic", "surname", "name"})
            if (NameMember(answer, name).contains(QLatin1Char(' ')))
                return false;
        for (const char* name : {"balance", "scores", "id"})
            if (const std::optional<QString> v = MemberText(answer, name)) {
                try {
                    DecimalMoney(*v);
                } catch (const std::runtime_error&) {
                }
            }
    } catch (const std::runtime_error&) {
        // Not JSON: the readers say so and nothing else happens.
    }
    TCoolCard card;
    ParseCoolCardAnswer(QString::fromLatin1(bytes), card);
    if (card.surname.contains(QLatin1Char(' ')) || card.name.contains(QLatin1Char(' ')))
        return false;
    for (const QChar c : KeepAmountChars(QString::fromLatin1(bytes)))
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return false;
    return true;
}

} // namespace tarvik::test
