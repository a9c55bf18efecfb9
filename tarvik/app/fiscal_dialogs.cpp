// The operator of the fiscal operations on the main window's dialogs.
#include "tarvik/app/device_dialogs.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/input_memo.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/fiscal/Fiscal.h"
#include "tarvik/fiscal/fiscal_context.h"

namespace tarvik::fiscal {

namespace {

// Passes the fiscal code's messages to the application's dialogs; it holds no state, so one
// instance serves all calls.
class DialogFiscalOperator final : public FiscalOperator {
public:
    void error(const QString& key, const QString& detail) override
    {
        // The detail is tried as a database error first; the message for the key is shown only if
        // that call declines it.
        if (!ShowRaisedDBError(detail))
            ShowErrorMessage(key, detail);
    }
    // Takes finished text, where warning takes a key to look up. Without main dialogs, both show
    // nothing.
    void errorText(const QString& text, const QString& detail) override
    {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Error(text, detail);
    }
    void warning(const QString& key) override
    {
        if (TUDBDialogs* dlg = MainDialogs())
            dlg->Warning(dlg->GetMessage(key));
    }
    bool confirm(const QString& key) override { return ShowConfirmMessage(key); }
    bool showTextMemo(const QString& text, const QString& caption) override
    {
        return TfInputMemo::ShowTextMemo(text, caption);
    }
};

} // namespace

// The instance is static because only its address is handed over: it must outlive this call.
void installFiscalDialogs()
{
    static DialogFiscalOperator dialogs;
    if (!fiscalOperatorInstalled())
        setFiscalOperator(&dialogs);
}

} // namespace tarvik::fiscal
