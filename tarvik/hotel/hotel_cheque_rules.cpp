/*
 * Works out the money behind hotel cheque lines: the share of a service, which services move
 * together, how an amount spreads over items, the reservation part, and what a document may pay.
 * Sums are integers in ten-thousandths of a currency unit. The functions keep no state and only
 * return results, so storing them is left to the caller.
 */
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
    // The product is taken in long double because two sums in ten-thousandths could overflow 64
    // bits; total must not be zero.
    const long double units = static_cast<long double>(value) * amount / total / 10000.0L;
    return static_cast<std::int64_t>(std::llround(RoundByDigits(6, 2, units) * 10000.0L));
}

} // namespace

ServiceSums PartOfService(const ServiceSums& service, std::int64_t amount)
{
    ServiceSums line = service;
    line.sum = amount;
    // Of a service with sum 100.00 and base 120.00, an amount of 25.00 gets base 30.00. The test
    // on zero keeps scaled from dividing by it.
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
    // A zero first sum counts as positive, and zero sums are never taken: 0, 5, -3 gives only
    // index 1.
    const bool positive = sums.front() >= 0;
    for (int i = 0; i < static_cast<int>(sums.size()); ++i)
        if ((positive && sums[i] > 0) || (!positive && sums[i] < 0))
            taken.push_back(i);
    return taken;
}

std::vector<std::int64_t> SpreadOverItems(const std::vector<std::int64_t>& sums, std::int64_t amount)
{
    // The items are what a guest still owes (each above 0): a negative amount would walk
    // them into ever larger negative lines, so it makes none.
    std::vector<std::int64_t> lines;
    std::int64_t rest = amount;
    for (std::size_t i = 0; i < sums.size() && rest > 0; ++i) {
        // Items 30, 50, 40 with amount 60 give 30 and 30; the result may be shorter than the
        // input, matching it by index.
        lines.push_back(rest - sums[i] >= 0 ? sums[i] : rest);
        rest -= sums[i];
    }
    return lines;
}

ServiceSums ReservationPart(std::int64_t staySum, std::optional<double> percent, double discountPercent)
{
    long double base = static_cast<long double>(staySum) / 10000.0L;
    if (percent)
        base = base * static_cast<long double>(*percent) / 100.0L;
    // The discount applies to the unrounded base: 1000.00 at 30 percent less 10 gives base 300.00,
    // sum 270.00.
    const long double sum = RoundToDecimals(2, base * (1.0L - static_cast<long double>(discountPercent) / 100.0L));
    ServiceSums line;
    line.base = static_cast<std::int64_t>(std::llround(base * 10000.0L));
    line.sum = static_cast<std::int64_t>(std::llround(sum * 10000.0L));
    return line;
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
    // Picks the value nearer zero when both share a sign: -50 against -80 proposes -50.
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
    // The small addition stops a whole hour stored slightly low from being floored to the hour
    // before.
    const int h = static_cast<int>(std::floor((days - d) * 24 + 1e-9));
    QString text;
    if (d > 0)
        text = QStringLiteral("%1 %2").arg(d).arg(dayWord);
    if (h > 0)
        text += (d > 0 ? QStringLiteral(" ") : QString()) + QStringLiteral("%1 %2").arg(h).arg(hoursWord);
    return text;
}

} // namespace tarvik::hotel_cheque
