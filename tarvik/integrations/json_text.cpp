/*
 * Turns amounts and texts into the form the request bodies carry, and reads values back out of the
 * services' JSON answers. An answer goes through ParseAnswer first, which bounds its depth;
 * MemberText and NameMember then search the resulting tree. Amounts in an answer come out as text
 * and become Money through DecimalMoney.
 */
#include "tarvik/integrations/json_text.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace tarvik::integrations {

QString AmountText(Money value)
{
    const std::int64_t raw = value.raw();
    const std::int64_t magnitude = raw < 0 ? -raw : raw;
    // Adding 50 before the division rounds the magnitude: raw 1505000 gives 15050 and so "150.50",
    // raw 50 gives 1 and so "0.01".
    const std::int64_t hundredths = (magnitude + 50) / 100;
    const QString text = QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    // An amount that rounds to zero loses its sign: raw -49 gives "0.00", not "-0.00".
    return raw < 0 && hundredths != 0 ? QLatin1Char('-') + text : text;
}

QString AmountText(const QVariant& value)
{
    return AmountText(Money::fromDouble(value.toDouble()));
}

QString QuoteJSONString(const QString& text)
{
    QString s = text;
    // The backslash must go first, or the backslashes added by the later steps would be doubled.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QLatin1Char('/'), QStringLiteral("\\/"));
    s.replace(QLatin1Char('\b'), QStringLiteral("\\b"));
    s.replace(QLatin1Char('\f'), QStringLiteral("\\f"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    s.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    s.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

Json ParseAnswer(const QByteArray& body)
{
    // Refused as soon as an object or array opens below the limit, before anything deeper
    // is built: the readers walk an answer recursively.
    const Json::parser_callback_t guard = [](int depth, Json::parse_event_t event, Json&) {
        // The outermost object or array opens at depth 0, so 64 levels pass and the 65th, arriving
        // at depth 64, throws.
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= kMaxAnswerDepth)
            throw std::runtime_error("the answer nests deeper than " + std::to_string(kMaxAnswerDepth) + " levels");
        return true;
    };
    try {
        return Json::parse(body.constData(), body.constData() + body.size(), guard);
    } catch (const Json::exception& e) {
        // The guard's own std::runtime_error is no Json::exception, so it passes this catch with
        // its text unchanged.
        throw std::runtime_error(std::string("the answer is not JSON: ") + e.what());
    }
}

namespace {
const Json* findMember(const Json& node, const char* name)
{
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // The key is tested before its value is entered: in {"a":{"id":1},"id":2} the search
            // for "id" finds 1.
            if (it.key() == name)
                return &it.value();
            if (const Json* inner = findMember(it.value(), name))
                return inner;
        }
    } else if (node.is_array()) {
        for (const Json& item : node)
            if (const Json* inner = findMember(item, name))
                return inner;
    }
    return nullptr;
}
} // namespace

std::optional<QString> MemberText(const Json& answer, const char* name)
{
    const Json* v = findMember(answer, name);
    if (!v || v->is_null())
        return std::nullopt;
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    // A number 4711 becomes "4711"; an object or array comes out as its JSON text.
    return QString::fromStdString(v->dump());
}

QString MaskedCode(const QString& code)
{
    // A code of four characters or fewer is hidden whole; "PASS-9981" shows as "*****9981".
    if (code.size() <= 4)
        return QString(code.size(), QLatin1Char('*'));
    return QString(code.size() - 4, QLatin1Char('*')) + code.right(4);
}

QString NameMember(const Json& answer, const char* name)
{
    QString v = MemberText(answer, name).value_or(QString());
    v.remove(QLatin1Char(' '));
    return v;
}

Money DecimalMoney(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || t.isEmpty())
        throw std::runtime_error(("'" + text + "' is not a valid floating point value").toStdString());
    return Money::fromDouble(v);
}

} // namespace tarvik::integrations
