// The order screen's choice of the cheque's client: from a card or the list, by a tax
// number or by a phone number, with the common tail that stores the client, tells of his
// birthday and may print the pre-cheque.
#include "common/fbexception/fbexception.h"
#include "common/logging/logs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/cheque_sums.h"
#include "tarvik/front/client_lookup.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front/front_values.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"

#include <QScopeGuard>
#include <QTimer>

namespace tarvik {

using front_values::asId;
using front_values::given;
using front_values::id;

namespace {

bool right(const char* name)
{
    return HasFrontRight(QString::fromLatin1(name));
}

// The touch code window without its search-kind choice, its caption the message of the
// key; nothing when cancelled.
std::optional<QString> typedCode(const char* captionKey)
{
    if (!frontWindows().barcodeInput)
        return std::nullopt;
    return frontWindows().barcodeInput(GetMessageText(QString::fromLatin1(captionKey)));
}

}  // namespace

void TfFRONT::btClientExecute()
{
    if (CheckFormBusy() || !CanChangeCheck() || !FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    const std::int64_t cheque = FrontCheck()->ID();
    // The card is read while the scanners' ports are closed and the weighing rests.
    CloseScanners(BComList);
    const bool weighing = tAutoWeight && tAutoWeight->isActive();
    if (weighing)
        tAutoWeight->stop();
    const auto resume = qScopeGuard([this, weighing] {
        OpenScanners(BComList, [](TBComPort&) { ShowErrorMessage(QStringLiteral("wrongscaninghardware")); });
        if (weighing)
            tAutoWeight->start();
    });
    if (!right("CAN_MODIFY_AFTER_PREPRINT") &&
        SqlExecValue(QStringLiteral("select PREPRINT_CNT from JOR_CHECKS where ID = :ID"), {id(cheque)}).toInt() > 0)
        return;
    RestartAutoClose();
    if (!right("CAN_CHANGE_CLIENT"))
        return;
    if (CheckBusy()) {
        ShowErrorMessage(QStringLiteral("checkiswsbusy"));
        return;
    }
    if (WsOptionInt(QStringLiteral("UPLOYAL_LOG_THREAD")) == 1)
        WriteLogLine(QStringLiteral("check ") + FrontCheck()->GetNum() + QStringLiteral(" try identify client"),
                     QStringLiteral("uployal"));
    const std::int64_t client = GetClientEx();
    if (client != 0)
        ApplyClient(client);
}

void TfFRONT::acFindClientByNIPExecute()
{
    if (CheckFormBusy() || !FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    if (const std::optional<QString> typed = typedCode("enterclientnip"))
        if (const std::int64_t client = FindClientByTaxNumber(*typed))
            ApplyClient(client);
}

void TfFRONT::acFindClientByPhoneExecute()
{
    if (CheckFormBusy() || !FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    if (const std::optional<QString> typed = typedCode("enterclientphone"))
        if (const std::int64_t client = FindClientByPhone(*typed))
            ApplyClient(client);
}

void TfFRONT::ApplyClient(std::int64_t client)
{
    if (!FrontCheck() || FrontCheck()->ID() <= 0)
        return;
    const std::int64_t cheque = FrontCheck()->ID();
    TellClientBirthday(client);
    try {
        SetClient(client);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            ShowErrorMessage(QStringLiteral("cantsetclient"), text);
        return;
    }
    // The strip, the client label with his promotions and his purchases are read again.
    SelectCheck(cheque);
    const std::int64_t def = asId(SqlExecValue(QStringLiteral("select DEF_CLIENT from GLOBAL_OPTIONS_GET")));
    if (client != def && WsOptionInt(QStringLiteral("PRINT_PRECHECK_AFTER_CHOICE_CLIENT")) != 0 &&
        right("CAN_PRINT_PRECHEQUE") && (right("CAN_PREPRINT_WITHOUT_ORDER") || !ChequeHasNotOrdered(cheque)))
        PrintCheck(cheque, 1, false, nullptr, -1);
}

}  // namespace tarvik
