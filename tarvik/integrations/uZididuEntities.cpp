/*
 * Turns the service's JSON answers into payment and order records and provides the two small lists
 * a booking works with. An answer is first stripped of blanks, then parsed, then read member by
 * member. A required member that is absent or null raises std::runtime_error and rejects the whole
 * answer, while an optional one becomes an empty string. The two lists are searched from the
 * front, and their methods add an entry only when none matches.
 */
#include "tarvik/integrations/uZididuEntities.h"

#include "tarvik/integrations/json_text.h"

#include <stdexcept>

namespace tarvik::integrations {

namespace {

// Member names are matched case-insensitively.
const Json* member(const Json& object, const char* name)
{
    if (!object.is_object())
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    // When names differ only in case, the first one found wins.
    for (auto it = object.begin(); it != object.end(); ++it)
        if (QString::fromStdString(it.key()).compare(wanted, Qt::CaseInsensitive) == 0)
            return &it.value();
    return nullptr;
}

const Json& required(const Json& object, const char* name)
{
    const Json* v = member(object, name);
    if (!v || v->is_null())
        throw std::runtime_error(std::string("payment without \"") + name + "\"");
    return *v;
}

QString textOf(const Json* v)
{
    if (!v || v->is_null())
        return {};
    if (v->is_string())
        return QString::fromStdString(v->get<std::string>());
    // Other values give their JSON text, so a number 1.5 becomes "1.5" and numbers and strings can
    // be read by the same code.
    return QString::fromStdString(v->dump());
}

std::int64_t idOf(const Json& v)
{
    if (v.is_number_integer())
        return v.get<std::int64_t>();
    bool ok = false;
    // An id may also come as a string: 42 and "42" both give 42, while 4.5 or an empty string
    // raises.
    const std::int64_t n = textOf(&v).toLongLong(&ok);
    if (!ok)
        throw std::runtime_error("'" + textOf(&v).toStdString() + "' is not a valid integer value");
    return n;
}

QDateTime dateOf(const QString& text)
{
    // Blanks were stripped with the rest of the answer, so date and time may stand together.
    static const char* const forms[] = {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm", "yyyy-MM-ddhh:mm:ss",
                                        "yyyy-MM-ddhh:mm", "yyyy-MM-ddThh:mm:ss", "yyyy-MM-ddThh:mm"};
    // Each form must fit the whole text, so one without seconds fails the first form and is taken
    // by the second.
    for (const char* f : forms) {
        const QDateTime d = QDateTime::fromString(text, QString::fromLatin1(f));
        if (d.isValid())
            return d;
    }
    throw std::runtime_error("'" + text.toStdString() + "' is not a valid date and time");
}

Json parsed(const QByteArray& text)
{
    return ParseAnswer(StripJsonBlanks(text));
}

} // namespace

// Walks the bytes once, with inString telling whether blanks count. Text inside quotes is copied
// unchanged, so a name such as "Table 5" keeps its space.
QByteArray StripJsonBlanks(const QByteArray& text)
{
    QByteArray out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            out.append(c);
            // The character after a backslash is taken as it is, so an escaped quote does not end
            // the string and an escaped backslash does not hide the closing quote.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        out.append(c);
    }
    return out;
}

TZididuPayList TZididuPayList::ParseZididuOrderPayJSON(const QByteArray& JsonPayments)
{
    const Json all = parsed(JsonPayments);
    if (!all.is_array())
        throw std::runtime_error("the payment list is not an array");
    TZididuPayList list;
    for (const Json& p : all) {
        TZididuPay pay;
        pay.ID = idOf(required(p, "id"));
        pay.OrderId = idOf(required(p, "orderId"));
        pay.DateTime = dateOf(textOf(&required(p, "date")));
        // From here to the payment system the members are optional; absent or null ones stay
        // empty.
        pay.ApprovalCode = textOf(member(p, "approvalCode"));
        pay.Rrn = textOf(member(p, "rrn"));
        pay.Pan = textOf(member(p, "pan"));
        pay.MerchantId = textOf(member(p, "merchantId"));
        pay.TransactionId = textOf(member(p, "transactionId"));
        pay.BankTerminalId = textOf(member(p, "bankTerminalId"));
        pay.PaymentSystem = textOf(member(p, "paymentSystem"));
        const Json& items = required(p, "items");
        if (!items.is_array())
            throw std::runtime_error("payment items are not an array");
        for (const Json& i : items) {
            TZididuPayDt dt;
            dt.ID = idOf(required(i, "id"));
            dt.PaymentId = idOf(required(i, "paymentId"));
            dt.OrderItemId = idOf(required(i, "orderItemId"));
            // The count is handed over as decimal text, which avoids a detour through a double.
            dt.Count = DecimalMoney(textOf(&required(i, "count")));
            pay.Items.push_back(dt);
        }
        list.push_back(std::move(pay));
    }
    return list;
}

TKelvoZididuCheckList TKelvoZididuCheckList::ParseKelvoZididuCheckJSON(const QByteArray& JsonPayments)
{
    const Json all = parsed(JsonPayments);
    if (!all.is_array())
        throw std::runtime_error("the order list is not an array");
    TKelvoZididuCheckList list;
    for (const Json& o : all)
        list.push_back({idOf(required(o, "id"))});
    return list;
}

void TCenterRespSumList::AddCrSum(std::int64_t ID, bool HasID, Money Sum)
{
    // All sums without a centre share one entry, whatever ID is passed. Adding 10 and then 5 for
    // centre 3 leaves one entry of 15.
    for (TCenterRespSum& e : *this)
        if (e.HasID == HasID && (!HasID || e.ID == ID)) {
            e.Sum = e.Sum + Sum;
            return;
        }
    push_back({ID, HasID, Sum});
}

std::int64_t TOldNewChecks::GetCurrentID(std::int64_t InOldID) const
{
    for (const TOldNewCheck& e : *this)
        if (e.OldID == InOldID)
            return e.NewID;
    // A cheque that was never split stands for itself: with 10 to 11 stored, 10 gives 11 and 20
    // gives 20.
    return InOldID;
}

void TOldNewChecks::ReplaceNewID(std::int64_t InOldID, std::int64_t InNewID)
{
    // An existing entry is overwritten, so each old id keeps a single successor.
    for (TOldNewCheck& e : *this)
        if (e.OldID == InOldID) {
            e.NewID = InNewID;
            return;
        }
    push_back({InOldID, InNewID});
}

} // namespace tarvik::integrations
