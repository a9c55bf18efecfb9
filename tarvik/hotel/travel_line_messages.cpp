#include "tarvik/hotel/travel_line_messages.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace tarvik::hotel {

namespace {

// "." and "," both stand for the decimal separator; after that a text with more than one
// separator (a thousands separator) is no number. Reading with "." in the C locale after
// the replacement is the same as reading with the workstation's own separator.
QString withOneSeparator(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t;
}

// Exact decimal reading to four decimals (the fifth rounds half away from zero).
std::optional<Money> parseFixed(const QString& text)
{
    const QString t = withOneSeparator(text);
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    Money whole = 0;
    Money fraction = 0;
    int fractionDigits = 0;
    bool roundUp = false;
    bool anyDigit = false;
    bool inFraction = false;
    constexpr Money limit = std::numeric_limits<Money>::max() / 100000;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char('.')) {
            if (inFraction)
                return std::nullopt;
            inFraction = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > '9')
            return std::nullopt;
        anyDigit = true;
        const int d = c.unicode() - '0';
        if (!inFraction) {
            if (whole > limit)
                return std::nullopt;
            whole = whole * 10 + d;
        } else if (fractionDigits < 4) {
            fraction = fraction * 10 + d;
            ++fractionDigits;
        } else if (fractionDigits == 4) {
            roundUp = d >= 5;
            ++fractionDigits;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    for (int k = std::min(fractionDigits, 4); k < 4; ++k)
        fraction *= 10;
    Money v = whole * 10000 + fraction + (roundUp ? 1 : 0);
    return negative ? -v : v;
}

std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

int countCode(const std::vector<TGuestCount>& list, const char* code)
{
    int n = 0;
    for (const auto& g : list)
        if (g.AgeQualifyingCode == QLatin1String(code))
            ++n;
    return n;
}

} // namespace

Money TextToCurrency(const QString& text)
{
    return parseFixed(text).value_or(0);
}

int TRoomType::GetChildCnt() const
{
    int n = 0;
    for (const auto& o : ListOccupancy)
        if (!o.MinAge.isEmpty() && !o.MaxAge.isEmpty())
            ++n;
    return n;
}

int TRoomType::GetMaxOccupancy() const
{
    int result = 1;
    for (const auto& o : ListOccupancy)
        if (const auto v = integerOf(o.MaxOccupancy); v && *v > result)
            result = *v;
    return result;
}

int TRoomType::GetMinOccupancy() const
{
    int result = 1;
    for (const auto& o : ListOccupancy)
        if (const auto v = integerOf(o.MinOccupancy); v && *v < result)
            result = *v;
    return result;
}

int TRoomType::GetQuantity() const
{
    int result = 0;
    for (const auto& a : ListAmenitie)
        if (a.RoomAmenity == QLatin1String("91"))
            if (const auto v = integerOf(a.Quantity); v && *v > result)
                result = *v;
    return result;
}

bool TBaseRateAmountList::AlreadySetAdultCnt(int Cnt) const
{
    const QString text = QString::number(Cnt);
    for (const auto& b : *this)
        if (b.NumberOfGuests == text)
            return true;
    return false;
}

bool TBaseRateAmountList::AlreadySetChildPriceZero(const QString& MinAge, const QString& MaxAge) const
{
    for (const auto& b : *this)
        if (b.MinAge == MinAge && b.MaxAge == MaxAge)
            return true;
    return false;
}

Money TServiceRS::GetSum() const
{
    bool ok = false;
    const double v = QLocale::c().toDouble(withOneSeparator(Sum), &ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) * 10000.0 >= 9.0e18)
        return 0;
    return static_cast<Money>(std::llround(v * 10000.0));
}

int TReservRoomStay::GetAdultMainCnt() const { return countCode(GuestCountList, "AdultBed"); }
int TReservRoomStay::GetAdultAddCnt() const { return countCode(GuestCountList, "AdultExtraBed"); }
int TReservRoomStay::GetChildMainCnt() const { return countCode(GuestCountList, "ChildBandBed"); }
int TReservRoomStay::GetChildAddCnt() const { return countCode(GuestCountList, "ChildBandExtraBed"); }
int TReservRoomStay::GetChildFreeCnt() const { return countCode(GuestCountList, "ChildBandWithoutBed"); }

Money TReservRoomStay::GetAmountSum() const
{
    Money sum = 0;
    for (const auto& r : RoomRateList)
        sum += TextToCurrency(r.AmountAfterTax);
    return sum;
}

Money TReservRoomStayList::GetSumAmount() const
{
    Money sum = 0;
    for (const auto& s : *this)
        sum += s.GetAmountSum();
    return sum;
}

Money THotelReservation::GetSumAmount() const
{
    return TextToCurrency(Amount);
}

} // namespace tarvik::hotel
