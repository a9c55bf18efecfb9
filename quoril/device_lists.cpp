/*
 * Keeps in memory what the network controllers last did: turnstiles with their last card, and bill
 * acceptors with a card, a balance and cash in two stages. SetCashSum holds the value of one bill,
 * ApplyCashSum moves it into the running total, and GetSaldo adds that total to the card's
 * balance. Lookups scan from the front, and an unknown address gives a default and changes
 * nothing.
 */
#include "quoril/device_lists.h"

#include <limits>

namespace quoril {

void TAddressTourniquetLocations::Add(const QString& address, int num, TControlerLocation location)
{
    m_items.push_back({{address, QString()}, location, num});
}

const TAddressTourniquetLocation* TAddressTourniquetLocations::find(const QString& ip) const
{
    for (const auto& d : m_items)
        if (d.Address == ip)
            return &d;
    return nullptr;
}

bool TAddressTourniquetLocations::Exists(const QString& ip) const
{
    return find(ip) != nullptr;
}

TControlerLocation TAddressTourniquetLocations::GetLocation(const QString& ip) const
{
    const auto* d = find(ip);
    // An unknown address counts as an entrance, so callers that must tell the two apart ask Exists
    // first.
    return d ? d->Location : clEnter;
}

int TAddressTourniquetLocations::GetNumByIp(const QString& ip) const
{
    const auto* d = find(ip);
    return d ? d->TourniquetNum : -1;
}

QString TAddressTourniquetLocations::GetLasCard(const QString& ip) const
{
    const auto* d = find(ip);
    return d ? d->LastCard : QString();
}

void TAddressTourniquetLocations::SetLastCard(const QString& ip, const QString& card)
{
    // find is const and so returns a const pointer; the entry itself belongs to this non-const
    // object and may be written.
    if (auto* d = const_cast<TAddressTourniquetLocation*>(find(ip)))
        d->LastCard = card;
}

QString TAddressTourniquetLocations::GetIpForEnterExit(const QString& ip, TControlerLocation location) const
{
    const int num = GetNumByIp(ip);
    // With 0101 as entrance and 0102 as exit of turnstile 1, asking for 0101 and clExit gives
    // 0102.
    for (const auto& d : m_items)
        if (d.TourniquetNum == num && d.Location == location)
            return d.Address;
    return {};
}

void TAddressBillAcceptors::Add(const QString& address, const QString& printer, int idleTimeoutMs,
                                std::int64_t subdivisionId)
{
    TAddressBillAcceptor a;
    a.Address = address;
    a.PrinterName = printer;
    a.IdlePayTimeout = idleTimeoutMs;
    a.SubdivisionId = subdivisionId;
    a.LastOperationTime = QDateTime::currentDateTime();
    m_items.push_back(a);
}

// The pointer refers into the vector, so a later Add may leave it dangling.
TAddressBillAcceptor* TAddressBillAcceptors::GetByIp(const QString& ip)
{
    for (auto& a : m_items)
        if (a.Address == ip)
            return &a;
    return nullptr;
}

void TAddressBillAcceptors::SetLastCard(const QString& ip, const QString& card, int saldo, const QString& fullCard)
{
    if (auto* a = GetByIp(ip)) {
        a->LastCard = card;
        a->Saldo = saldo;
        a->FullCard = fullCard;
        // Both sums restart with the card, so cash of the previous card has to be credited before
        // this call.
        a->CashSum = 0;
        a->FullCashSum = 0;
        a->LastOperationTime = QDateTime::currentDateTime();
    }
}

int SaturatedSum(int a, int b)
{
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // Two ints overflow only when their signs agree, so the sign of b tells which end was passed.
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

void TAddressBillAcceptors::SetCashSum(const QString& ip, int cashSum)
{
    if (auto* a = GetByIp(ip)) {
        a->CashSum = cashSum;
        a->LastOperationTime = QDateTime::currentDateTime();
    }
}

void TAddressBillAcceptors::ApplyCashSum(const QString& ip)
{
    if (auto* a = GetByIp(ip)) {
        a->FullCashSum = SaturatedSum(a->FullCashSum, a->CashSum);
        // Zeroed so that a repeated call adds nothing: 50 and a bill of 20 give 70, then stay 70.
        a->CashSum = 0;
        a->LastOperationTime = QDateTime::currentDateTime();
    }
}

void TAddressBillAcceptors::UpdateLastDateTime(const QString& ip)
{
    if (auto* a = GetByIp(ip))
        a->LastOperationTime = QDateTime::currentDateTime();
}

int TAddressBillAcceptors::GetSaldo(const QString& ip)
{
    auto* a = GetByIp(ip);
    return a ? SaturatedSum(a->Saldo, a->FullCashSum) : 0;
}

} // namespace quoril
