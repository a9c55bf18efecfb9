#pragma once
// What every fiscal operation reads around it: the workstation's options, the global
// options, the program-wide test mode, and the operator who is shown messages and asked
// questions. The drivers reach the operator only through here, so they hold no widgets.
#include "common/money/money.h"

#include <QString>

#include <cstdint>

namespace tarvik {
class TOptionManager;
}

namespace tarvik::fiscal {

// Messages and questions of a fiscal operation. Keys are message keys; texts are shown
// as they are.
class FiscalOperator {
public:
    virtual ~FiscalOperator() = default;
    // The main window's error: a database user message in the detail is shown as such,
    // otherwise the key's text with the detail folded out.
    virtual void error(const QString& key, const QString& detail) = 0;
    // An error whose text is already made (a driver's own text, an exception's message).
    virtual void errorText(const QString& text, const QString& detail) = 0;
    virtual void warning(const QString& key) = 0;
    // Yes/No; true only for Yes.
    virtual bool confirm(const QString& key) = 0;
    // The read-only memo dialog; true when closed with OK.
    virtual bool showTextMemo(const QString& text, const QString& caption) = 0;
};

// The operator of the fiscal operations (not owned); nullptr restores the default. The
// default shows nothing and answers every question with No until the dispatcher puts
// the dialogs in place.
void setFiscalOperator(FiscalOperator* op);
FiscalOperator& fiscalOperator();
bool fiscalOperatorInstalled();

// The workstation's options (not owned); options read as missing while none is set.
void setFiscalOptions(TOptionManager* options);
TOptionManager* fiscalOptions();
// Whether the option exists and holds a value.
bool fiscalOptionSet(const QString& name);
std::int32_t fiscalOptionInt(const QString& name);
bool fiscalOptionBool(const QString& name);
QString fiscalOptionString(const QString& name);

// The global options the fiscal receipts read (GLOBAL_OPTIONS_GET), as they stand now.
struct FiscalGlobalOptions {
    int useCurrencyRate = 0;
    int bonusAutoCalc = 0;
    std::int64_t defClient = 0;
    double bonusPercent = 0;
};
FiscalGlobalOptions fiscalGlobalOptions();

// The switch "testfiscal" of the command line.
void setTestFiscalMode(bool on);
bool testFiscalMode();

// The text of a message key in the user's language (the key itself when it has none).
QString fiscalMessage(const QString& key);

// Money as a variant the database binds exactly (decimal text).
QVariant moneyParam(Money m);
// A numeric result read back as money (Null reads 0).
Money moneyValue(const QVariant& v);

} // namespace tarvik::fiscal
