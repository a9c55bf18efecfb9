#pragma once
// The loyalty-card service (form posts over HTTP, answers of ";"-ended fields): a card's
// balance and owner, purchases, and the system's clients that belong to the service.
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace tarvik::integrations {

struct TCoolCard {
    double Bonuses = 0;
    QString BonusLevel;
    double BonusLimit = 0;
    QDateTime CardExpire;
    double SumSales = 0;
    QString CodeName;
    QString surname;
    QString name;
    QString sec_name;
};

// The proxy settings of a post.
struct CoolCardProxy {
    bool use = false;
    QString host;
    int port = 0;
    QString user;
    QString password;
};

bool IsCoolCardClient(const QString& uid);
// Clears the card and reads it from the service.
void GetCoolCardInfo(const QString& uid, TCoolCard& card);
// For a card-service client only: reports the purchase; the card is refilled from the
// answer. Amounts in currency units.
void SendCoolCardPurchase(const QString& uid, const QString& text, TCoolCard& card, double bonus, double sum);
// A new client of the card; its id.
std::int64_t CreateCoolCardClient(const QString& uid, const QString& descr, const TCoolCard& card);

void CoolCardRead(const QString& uid, const QString& url, const QString& user, TCoolCard& card,
                  const CoolCardProxy& proxy, const QString& password);
void CoolCardWrite(const QString& uid, const QString& text, const QString& url, TCoolCard& card,
                   const CoolCardProxy& proxy, const QString& password, const QString& user, double bonus, double sum);
void ParseCoolCardAnswer(const QString& answer, TCoolCard& card);
// Only digits, "," and ".".
QString KeepAmountChars(const QString& text);

} // namespace tarvik::integrations
