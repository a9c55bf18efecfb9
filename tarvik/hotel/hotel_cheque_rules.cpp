#include "tarvik/hotel/hotel_cheque_rules.h"

#include "common/util/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tarvik::hotel_cheque {

namespace {

// value x amount / total, in ten-thousandths, rounded to the kopeck digit by digit.
std::int64_t scaled(std::int64_t value, std::int64_t amount, std::int64_t total)
{
    const long double units = static_cast<long double>(value) * amount / total / 10000.0L;
    return static_cast<std::int64_t>(std::llround(RoundByDigits(6, 2, units) * 10000.0L));
}

} // namespace

ServiceSums PartOfService(const ServiceSums& service, std::int64_t amount)
{
    ServiceSums line = service;
    line.sum = amount;
    if (service.sum > amount && service.sum != 0) {
        line.base = scaled(service.base, amount, service.sum);
        line.sale = scaled(service.sale, amount, service.sum);
        line.touristFee = scaled(service.touristFee, amount, service.sum);
    }
    return line;
}

std::vector<int> ServicesToMoveAll(const std::vector<std::int64_t>& sums)
{
    std::vector<int> taken;
    if (sums.empty())
        return taken;
    const bool positive = sums.front() >= 0;
    for (int i = 0; i < static_cast<int>(sums.size()); ++i)
        if ((positive && sums[i] > 0) || (!positive && sums[i] < 0))
            taken.push_back(i);
    return taken;
}

bool CanPayCheque(bool chequeRows, bool documentRows, std::int64_t chequeRest, int documentDirection,
                  std::int64_t documentRest)
{
    if (!chequeRows || !documentRows)
        return false;
    if (chequeRest < 0 && documentDirection == 0 && documentRest > 0)
        return false;
    if (chequeRest > 0 && documentDirection == 1)
        return false;
    return true;
}

std::int64_t ProposedPayAmount(std::int64_t chequeRest, int documentDirection, std::int64_t documentRest)
{
    if (documentDirection != 1)
        return chequeRest > 0 ? std::min(chequeRest, documentRest) : std::max(chequeRest, documentRest);
    const std::int64_t v = std::min<std::int64_t>(chequeRest < 0 ? -chequeRest : chequeRest, documentRest);
    return v > 0 ? v : -v;
}

QString DurationText(double days, const QString& dayWord, const QString& hoursWord)
{
    if (days <= 0)
        return QString();
    const int d = static_cast<int>(std::floor(days));
    const int h = static_cast<int>(std::floor((days - d) * 24 + 1e-9));
    QString text;
    if (d > 0)
        text = QStringLiteral("%1 %2").arg(d).arg(dayWord);
    if (h > 0)
        text += (d > 0 ? QStringLiteral(" ") : QString()) + QStringLiteral("%1 %2").arg(h).arg(hoursWord);
    return text;
}

} // namespace tarvik::hotel_cheque
