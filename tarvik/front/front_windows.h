#pragma once
// Windows and services of later front issues that the cheque operations and the
// pre-payment checks open. Each registers itself here when it is built; until then the
// operations go on as the comments say.
#include "common/fbsql/transaction.h"
#include "common/money/money.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace report {
class Report;
}

namespace tarvik {

struct TNewClientNames {
    QString surname;
    QString name;
    QString secondName;
    int sexIndex = 0;
};

struct FrontWindows {
    // The hall map (SelectTableOnMap, set by CreateFrontWindows); the chosen table, the
    // current one when cancelled. Without it the tables are chosen from the list.
    std::function<QVariant(QWidget* owner, const QVariant& currentTable)> selectTableOnMap;
    // The client information window (set by CreateFrontWindows); nothing is shown without it.
    std::function<void(bool modal, Money bonus, std::int64_t clientId)> showClientInfo;
    // Not built yet: the new client's names (TfFRONT_CLIENT_GET_INFO), the surname
    // proposed; nothing when cancelled. Without it no client is made.
    std::function<std::optional<TNewClientNames>(const QString& proposedSurname)> newClientNames;
    // The touch code dialog (set by CreateFrontWindows) with a caption; the code, nothing when
    // cancelled. Without it the outside loyalty road falls back to the ordinary client choice.
    std::function<std::optional<QString>(const QString& caption)> barcodeInput;
    // The outside loyalty services (set by the integrations): the client of a code, created
    // or linked when needed, and his bonuses; false when the service failed.
    std::function<bool(const QString& code, Money& bonus, std::int64_t& clientId)> loyalClientInfoAndCreate;
    // The closed cheque told to the outside loyalty service (set by the integrations): the
    // client's pass, the print time, the part not paid with bonuses and the bonus part, the
    // number and the cashier; false when the service did not take it.
    std::function<bool(std::int64_t chequeId, const QString& pass, const QDateTime& printed, Money notBonus,
                       Money bonus, const QString& number, const QString& cashier)>
        loyalSendClientInfo;
    // The SMS receipt of a paid cheque to its client (set by the integrations); nothing is
    // sent without it.
    std::function<bool(std::int64_t chequeId)> sendChequeSms;
    // The return of goods by a sold cheque, in the shop's senior-cashier window opened for
    // the restaurant front (set by the shop front); without it the order screen offers none.
    std::function<void()> returnByCheque;
    // A new client with this tax number (set by the client information window), his names
    // asked in the tax-number client window (TfFRONT_INPUT_NIP.CreateClient); false when
    // cancelled or not made.
    std::function<bool(const QString& taxNumber, std::int64_t& clientId)> createClientByTaxNumber;
    // The touch memo (set by CreateFrontWindows); true when confirmed. Without it
    // descriptions stay.
    std::function<bool(QString& text)> memoGetDescr;
    // The online-order change messages of an employee (set by the front manager; admin:
    // opened from the administrator panel).
    std::function<void(const QVariant& employeeId, bool fromAdminPanel)> showZididuChanges;
    // The front manager's cash documents window (set by the front manager); the
    // administrator panel opens it for CAN_CASH_DOCS.
    std::function<void()> showFrontCash;
    // The front manager's shifts window and front reports window (set with the
    // administrator panel); the senior cashier opens them too.
    std::function<void()> showFrontShifts;
    std::function<void()> showFrontReports;
    // The shifts window for a current cheque id (the fitness desk passes 1) and the front
    // timesheet (set with the administrator panel).
    std::function<void(std::int64_t chequeId)> showFrontShiftsFor;
    std::function<void()> showFrontTimesheet;
    // The prepared-orders view of the session's waiter (set by the kitchen subsystem);
    // without it the order screen offers none.
    std::function<void()> showNewOrderStatuses;
    // The bonuses of a cool-card client from the card service (set by the integrations);
    // nothing when the service cannot tell.
    std::function<std::optional<Money>(const QString& uid)> coolCardBonuses;
    // A paid sale of a cool-card client told to the card service (set by the
    // integrations): the cashier's name, the part paid with bonuses and the cheque sum;
    // the card's new balance, nothing when the service said nothing. Raises when the
    // service cannot be reached while bonuses are spent.
    std::function<std::optional<Money>(const QString& uid, const QString& cashier, Money bonus, Money sum)>
        coolCardPurchase;
    // Mailing a prepared report as PDF to a client (set by the integrations' e-mail
    // sender), the client's fields filling the mail's placeholders; nothing is mailed
    // without it.
    std::function<void(report::Report& prepared, const QString& address, const QList<QPair<QString, QString>>& fields,
                       const QString& title)>
        sendReportByEMail;
    // The window of fiscal device services (set by the fiscal devices' front windows);
    // without it the order screen offers none.
    std::function<void(QWidget* owner)> showFiscalOperations;
    // The bank-terminal window with the terminal's reports (set with the one above).
    std::function<void(QWidget* owner)> showPayTerminals;
};
FrontWindows& frontWindows();

// A printed cheque mailed to its client (SendChequeByEMail) when the client asked for
// mailed cheques and has an address; never to the default client of the global options.
// Errors are swallowed (logged with LOG_SEND_EMAIL): mail never stops printing.
void MailChequeToClient(report::Report& rep, const QString& reportName, const QVariant& clientId);
void MailChequeToItsClient(report::Report& rep, const QString& reportName, std::int64_t chequeId);

}  // namespace tarvik
