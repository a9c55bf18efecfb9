#include "tarvik/fiscal/fiscal_context.h"

#include "common/fbexception/fbexception.h"
#include "common/options/option_manager.h"
#include "tarvik/core/main_sql.h"

#include <QVariant>

namespace tarvik::fiscal {

namespace {

class SilentOperator final : public FiscalOperator {
public:
    void error(const QString&, const QString&) override {}
    void errorText(const QString&, const QString&) override {}
    void warning(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    bool showTextMemo(const QString&, const QString&) override { return false; }
};

SilentOperator g_silent;
FiscalOperator* g_operator = nullptr;
TOptionManager* g_options = nullptr;
bool g_testMode = false;

const TopValue* option(const QString& name)
{
    return g_options ? g_options->GetOption(name) : nullptr;
}

} // namespace

void setFiscalOperator(FiscalOperator* op)
{
    g_operator = op;
}
FiscalOperator& fiscalOperator()
{
    return g_operator ? *g_operator : g_silent;
}
bool fiscalOperatorInstalled()
{
    return g_operator != nullptr;
}

void setFiscalOptions(TOptionManager* options)
{
    g_options = options;
}
TOptionManager* fiscalOptions()
{
    return g_options;
}

bool fiscalOptionSet(const QString& name)
{
    const TopValue* v = option(name);
    return v && !v->IsNull();
}

std::int32_t fiscalOptionInt(const QString& name)
{
    const TopValue* v = option(name);
    if (!v)
        return 0;
    try {
        return v->AsInteger();
    } catch (const EConvertError&) {
        return 0;
    }
}

bool fiscalOptionBool(const QString& name)
{
    const TopValue* v = option(name);
    if (!v)
        return false;
    try {
        return v->AsBoolean();
    } catch (const EConvertError&) {
        return false;
    }
}

QString fiscalOptionString(const QString& name)
{
    const TopValue* v = option(name);
    return v ? v->AsString() : QString();
}

FiscalGlobalOptions fiscalGlobalOptions()
{
    TParams row;
    FiscalGlobalOptions g;
    if (SqlSelectRow(QStringLiteral("select USE_CURRENCY_RATE, BONUS_AUTO_CALC, DEF_CLIENT, BONUS_PERCENT "
                                    "from GLOBAL_OPTIONS_GET"),
                     {}, row) > 0) {
        g.useCurrencyRate = row.value(0).toInt();
        g.bonusAutoCalc = row.value(1).toInt();
        g.defClient = row.value(2).toLongLong();
        g.bonusPercent = row.value(3).toDouble();
    }
    return g;
}

void setTestFiscalMode(bool on)
{
    g_testMode = on;
}
bool testFiscalMode()
{
    return g_testMode;
}

QString fiscalMessage(const QString& key)
{
    return GetMessageText(key);
}

QVariant moneyParam(Money m)
{
    return m.toPlainString(QLatin1Char('.'));
}

Money moneyValue(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    bool whole = false;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int) {
        const qlonglong n = v.toLongLong(&whole);
        if (whole)
            return Money::fromUnits(n);
    }
    return Money::fromDouble(v.toDouble());
}

} // namespace tarvik::fiscal
