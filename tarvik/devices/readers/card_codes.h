#pragma once
// Turning a scanned card code into a card UID and a client.
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace tarvik::devices {

std::int64_t GetClientIDByUID(const QString& UID);
QVariant CheckCard(const QString& UID, int kind);
void ApplyCardMask(const QString& code, QString& UID);
void CheckClientCodeForWS(const QString& code, QVariant& result, QString& UID, std::int64_t workstationId);
void CheckClientCode(const QString& code, QString& UID);

// The card of the loyalty card service, whose client the integrations register; with no
// service registered no card is found and no client is made.
struct TCoolCard {
    QString CodeName;
    QString Surname;
    QString Name;
    QString SecName;
    QString BonusLevel;
};
struct CoolCardService {
    std::function<bool(const QString& uid, TCoolCard& card)> GetCoolCardInfo;
    std::function<std::int64_t(const QString& uid, const QString& bonusLevel, const TCoolCard& card)>
        CreateCoolCardClient;
};
void setCoolCardService(CoolCardService service);

} // namespace tarvik::devices
