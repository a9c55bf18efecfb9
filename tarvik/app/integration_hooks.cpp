/*
 * Fills the function slots through which the menu, the fronts and the message services reach the
 * outside-service clients, so those callers need no direct link to them. One call does the whole
 * wiring: the integrations and the hotel channel thread are installed first, then the slots are
 * assigned. The lambdas capture nothing, so they can outlive the call; each forwards its arguments
 * and, where needed, turns the client's answer into the slot's result type.
 */
#include "tarvik/app/integration_hooks.h"

#include "tarvik/core/message_services.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/hotel/channel_manager_thread.h"
#include "tarvik/integrations/install_integrations.h"
#include "tarvik/integrations/uCoolCard.h"
#include "tarvik/integrations/uEmailEx.h"
#include "tarvik/integrations/uLoyalSystems.h"
#include "tarvik/integrations/uSMSService.h"
#include "tarvik/integrations/uUployalLog.h"
#include "tarvik/integrations/umPOSexim.h"

namespace tarvik {

void InstallIntegrationHooks(std::function<void(int delta)> counter)
{
    using namespace integrations;
    InstallIntegrations();
    hotel::InstallTravelLineThread();
    // The counter is moved into the mail code, so this function must not use it afterwards.
    setMailSendCounter(std::move(counter));
    mainMenuWindows().uployalLog = [](QWidget* owner) { ShowUployalLog(owner); };
    mainMenuWindows().mposExim = [](QWidget* owner) { ShowPOSexim(owner); };
    FrontWindows& w = frontWindows();
    w.loyalClientInfoAndCreate = [](const QString& code, Money& bonus, std::int64_t& clientId) {
        int error = 0;
        QString result;
        // The error number and text end here: the front sees only the return value and what was
        // put into bonus and clientId.
        return TLoyalSystems::GetClientInfoAndCreate(code, bonus, clientId, error, result, nullptr, true);
    };
    w.loyalSendClientInfo = [](std::int64_t chequeId, const QString& pass, const QDateTime& printed, Money notBonus,
                               Money bonus, const QString& number, const QString& cashier) {
        int error = 0;
        QString result;
        return TLoyalSystems::SendClientInfo(chequeId, pass, printed, notBonus, bonus, number, error, result, cashier,
                                             nullptr, true);
    };
    w.coolCardBonuses = [](const QString& uid) -> std::optional<Money> {
        TCoolCard card;
        GetCoolCardInfo(uid, card);
        // A card the service said nothing about stays as it was.
        if (card.CodeName.isEmpty() && card.BonusLevel.isEmpty() && card.Bonuses == 0)
            return std::nullopt;
        // A known card with nothing on it still gives a value: a filled CodeName with Bonuses 0
        // returns zero money, not nullopt.
        return Money::fromDouble(card.Bonuses);
    };
    w.coolCardPurchase = [](const QString& uid, const QString& cashier, Money bonus,
                            Money sum) -> std::optional<Money> {
        // Asked before anything is sent, so a purchase with a foreign card never reaches the
        // service. The caller gets the same nullopt here as for an empty reply and cannot tell the
        // two apart.
        if (!IsCoolCardClient(uid))
            return std::nullopt;
        TCoolCard card;
        SendCoolCardPurchase(uid, cashier, card, bonus.toDouble(), sum.toDouble());
        if (card.CodeName.isEmpty() && card.BonusLevel.isEmpty() && card.Bonuses == 0)
            return std::nullopt;
        return Money::fromDouble(card.Bonuses);
    };
    w.sendChequeSms = [](std::int64_t chequeId) { return TuSMSService::SendCheckToClient(chequeId); };
    messageServices().sendTextEMail = [](const QString& address, const QString& subject, const QStringList& lines) {
        return SendTextEMail(address, subject, lines);
    };
    messageServices().sendSms = [](const QString& text, const QString& phone, const QString& sender) {
        return TuSMSService::SendSMS(text, phone, sender);
    };
    w.sendReportByEMail = [](report::Report& prepared, const QString& address,
                             const QList<QPair<QString, QString>>& fields, const QString& title) {
        SendReportByEMail(prepared, address, fields, QString(), QString(), QString(), title);
    };
    // Cheques printed through the document settings (the shop's among them) are mailed as
    // the restaurant front mails its own.
    setChequeMailer([](report::Report& prepared, const QString& reportName, std::int64_t chequeId) {
        MailChequeToItsClient(prepared, reportName, chequeId);
    });
}

} // namespace tarvik
