/*
 * Makes the restaurant front's windows in two stages and answers the core's questions about the
 * user's front rights and the workstation's subdivision. CreateFrontWindows runs the makers and
 * installers one after another under a status text; CreateFrontWindowsLeft is a separate later
 * call that finishes the order screen. The code dialog is reached through a callback stored in
 * frontWindows(), so its callers need not know the window's class.
 */
#include "tarvik/front/front_services.h"
#include "tarvik/front/uFRONT_PAYMENT.h"

#include "common/options/option_manager.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uENTER_CODE.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front/uFRONT_BARCODE_INPUT.h"
#include "tarvik/front/uFRONT_CLIENT_INFO.h"
#include "tarvik/front/uFRONT_MEMO.h"
#include "tarvik/front/uFRONT_TABLE_SELECT.h"
#include "tarvik/front/uFRONT_UNIVERSAL_SELECT.h"
#include "tarvik/front/uCalculator.h"
#include "tarvik/front/uNUM_PAD.h"

namespace tarvik {

void CreateFrontWindows()
{
    FireData().setStatus(QStringLiteral("Loading Front Windows..."));
    // In the order the front's start makes them.
    FrontNumPad();
    InstallFrontCalculator();
    // Its creation waits for the first screen of the start (CreateFrontWindowsLeft).
    MakeOrderScreen();
    FrontPayment();
    FrontUniversalSelectWindow();
    InstallTableSelectOnMap();
    InstallCodeEntryWindow();
    InstallFrontMemo();
    InstallFrontCodeInput();
    InstallFrontClientInfo();
    InstallFrontInputNip();
    FireData().setStatus(QString());
}

void CreateFrontWindowsLeft() { CreateOrderScreenLeft(); }

void InstallFrontCodeInput()
{
    // The code window without its search choice.
    frontWindows().barcodeInput = [](const QString& caption) -> std::optional<QString> {
        QString code;
        // False becomes nullopt, which keeps a dialog without a result distinct from one that
        // returned an empty code.
        if (!TfFRONT_BARCODE_INPUT::GetBarcode(caption, code, false))
            return std::nullopt;
        return code;
    };
}

bool HasFrontRight(const QString& key) { return FireData().GetFrontPrivileges(key); }

std::int64_t GetCashSubdivisionID()
{
    const GridFrameSources& src = MainGridFrameSources();
    // An id of 0 or below counts as not set, just like absent options, so callers have one value
    // to test.
    if (src.wsOptions && src.wsOptions->SUBDIVISION_ID() > 0)
        return src.wsOptions->SUBDIVISION_ID();
    return 0;
}

}  // namespace tarvik
