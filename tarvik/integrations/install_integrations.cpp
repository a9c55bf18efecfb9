/*
 * Fills the hook tables of the lower layers with functions of this layer, so their code can reach
 * the outside services through plain function slots. Two work slots keep what they already hold,
 * while the other slots are overwritten by a call. The card service and the tray hook are small
 * lambdas that translate between the types of the two sides.
 */
#include "tarvik/integrations/install_integrations.h"

#include "tarvik/controls/tray_message.h"
#include "tarvik/core/outside_threads.h"
#include "tarvik/devices/readers/card_codes.h"
#include "tarvik/integrations/integration_services.h"
#include "tarvik/integrations/uCoolCard.h"
#include "tarvik/integrations/uLoyalSystems.h"
#include "tarvik/integrations/uZididu.h"

namespace tarvik::integrations {

void InstallIntegrations()
{
    // A work the host installed before (a test's, say) stays.
    if (!outsideThreadWork().loyalChequeSender)
        outsideThreadWork().loyalChequeSender = LoyalCheckCloserExecute;
    if (!outsideThreadWork().onlineOrders)
        outsideThreadWork().onlineOrders = ZididuThreadExecute;
    // Unlike the two slots above, these three are assigned without looking at what they hold.
    outsideThreadWork().onlineOrdersCheckConnection = &TZididu::CheckConnection;
    outsideThreadWork().onlineOrdersSendAll = &TZididu::SendAllDataToKelvoZididu;
    outsideThreadWork().onlineOrdersDeleteAllChecks = &TZididu::DeleteAllChecks;
    devices::CoolCardService cards;
    // The two TCoolCard types spell their fields differently, so the values are copied one by one
    // in both directions.
    cards.GetCoolCardInfo = [](const QString& uid, devices::TCoolCard& found) {
        TCoolCard card;
        GetCoolCardInfo(uid, card);
        found.CodeName = card.CodeName;
        found.Surname = card.surname;
        found.Name = card.name;
        found.SecName = card.sec_name;
        found.BonusLevel = card.BonusLevel;
        // The service knows the card when it names its owner.
        return !card.CodeName.isEmpty();
    };
    cards.CreateCoolCardClient = [](const QString& uid, const QString& descr, const devices::TCoolCard& found) {
        TCoolCard card;
        card.CodeName = found.CodeName;
        card.surname = found.Surname;
        card.name = found.Name;
        card.sec_name = found.SecName;
        card.BonusLevel = found.BonusLevel;
        return CreateCoolCardClient(uid, descr, card);
    };
    devices::setCoolCardService(std::move(cards));
    trayMessageActions().option = [](const QString& name) { return Option(name); };
}

} // namespace tarvik::integrations
