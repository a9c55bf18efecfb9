#pragma once
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace quoril {

// a + b, held at the ends of int's range: a device's four-byte bill value is outside
// input, and sums of such values must not wrap round.
int SaturatedSum(int a, int b);

// The per-device state of the network controllers, by the address the gateway writes.

enum TControlerLocation { clEnter = 0, clExit = 1 };

// What every controller keeps: the address the gateway writes, and the card of its last
// check (empty when none).
struct TAddressDeviceBase {
    QString Address;
    QString LastCard;
};

struct TAddressTourniquetLocation : TAddressDeviceBase {
    TControlerLocation Location = clEnter;
    int TourniquetNum = 0;
};

// LastCard is "-1" in collection mode.
struct TAddressBillAcceptor : TAddressDeviceBase {
    int CashSum = 0;
    int FullCashSum = 0;
    int Saldo = 0;
    QString FullCard;
    QDateTime LastOperationTime;
    std::int64_t SubdivisionId = 0;
    int IdlePayTimeout = 0;
    QString PrinterName;
};

// Turnstile controllers in configuration order; every lookup takes the first entry of the
// address (case-sensitive).
class TAddressTourniquetLocations {
public:
    void Add(const QString& address, int num, TControlerLocation location);
    bool Exists(const QString& ip) const;
    TControlerLocation GetLocation(const QString& ip) const;
    int GetNumByIp(const QString& ip) const;
    QString GetLasCard(const QString& ip) const;
    void SetLastCard(const QString& ip, const QString& card);
    // The first controller of ip's turnstile number at the location; for an unknown ip the
    // first one with number -1.
    QString GetIpForEnterExit(const QString& ip, TControlerLocation location) const;
    const std::vector<TAddressTourniquetLocation>& Items() const { return m_items; }

private:
    const TAddressTourniquetLocation* find(const QString& ip) const;
    std::vector<TAddressTourniquetLocation> m_items;
};

class TAddressBillAcceptors {
public:
    void Add(const QString& address, const QString& printer, int idleTimeoutMs, std::int64_t subdivisionId);
    TAddressBillAcceptor* GetByIp(const QString& ip);
    void SetLastCard(const QString& ip, const QString& card, int saldo, const QString& fullCard);
    void SetCashSum(const QString& ip, int cashSum);
    void ApplyCashSum(const QString& ip);
    void UpdateLastDateTime(const QString& ip);
    int GetSaldo(const QString& ip);
    static int GetTrId(const QString&) { return 1300728; }
    std::vector<TAddressBillAcceptor>& Items() { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }

private:
    std::vector<TAddressBillAcceptor> m_items;
};

} // namespace quoril
