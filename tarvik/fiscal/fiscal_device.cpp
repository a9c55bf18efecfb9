#include "tarvik/fiscal/fiscal_device.h"

#include "common/dataset/open_query.h"
#include "common/logging/logs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/fiscal/fiscal_context.h"

namespace tarvik::fiscal {

std::unique_ptr<dataset::Query> LoadFiscalDeviceRow(std::int64_t deviceId)
{
    if (deviceId <= 0)
        return nullptr;
    return DBOpenQuery(*mainConnection(), QStringLiteral("select * from CFG_FISCALS where ID = :ID"),
                       {QVariant::fromValue<qlonglong>(deviceId)});
}

namespace {

QString text(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asString() : QString();
}

std::int64_t number(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    return f && !f->isNull() ? f->asInt64() : 0;
}

} // namespace

TFiscalParams GetFiscalParams(std::int64_t deviceId)
{
    TFiscalParams p;
    p.deviceId = deviceId;
    p.row = LoadFiscalDeviceRow(deviceId);
    if (!p.row || p.row->isEmpty())
        return p;
    dataset::Query& q = *p.row;
    p.fiscalType = static_cast<std::uint8_t>(number(q, QStringLiteral("FISCAL_TYPE")));
    p.comNum = static_cast<std::uint8_t>(number(q, QStringLiteral("COM_NUM")));
    p.br = static_cast<std::int32_t>(number(q, QStringLiteral("BR")));
    p.ip = text(q, QStringLiteral("IP"));
    p.port = static_cast<std::int32_t>(number(q, QStringLiteral("PORT")));
    p.login = text(q, QStringLiteral("LOGIN"));
    p.pass = text(q, QStringLiteral("PASS"));
    p.useTcp = static_cast<std::int32_t>(number(q, QStringLiteral("USE_TCP")));
    p.name = text(q, QStringLiteral("NAME"));
    p.header = text(q, QStringLiteral("HEADER"));
    p.footer = text(q, QStringLiteral("FOOTER"));
    return p;
}

int GetFiscalCode(const QString& goodsName, std::uint8_t taxGroup, Money price, std::int64_t deviceId)
{
    return SqlExecValue(QStringLiteral("select FISCAL_CODE from GET_FISCAL_CODE(:GOOD_NAME, :FISCAL_GROUP, :PRICE, "
                                       ":DEVICE_ID)"),
                        {goodsName, int(taxGroup), moneyParam(price), QVariant::fromValue<qlonglong>(deviceId)})
        .toInt();
}

void ClearFiscalCodes(std::int64_t deviceId)
{
    SqlExecValue(QStringLiteral("execute procedure CLEAR_FISCAL_CODES(:DEVICE_ID)"),
                 {QVariant::fromValue<qlonglong>(deviceId)});
}

int GetPriceGroupTaxGroup(dataset::Query& lines, QVariant& subdivision, int& additionalGroup)
{
    additionalGroup = 0;
    const auto groupField = lines.findField(QStringLiteral("PRICE_GROUP_ID"));
    const std::int64_t group = groupField && !groupField->isNull() ? groupField->asInt64() : 0;
    if (group != 0) {
        const bool log = fiscalOptionInt(QStringLiteral("LOG_MARIA")) != 0;
        if (log)
            WriteLogLine(QStringLiteral("get tg, price group = %1").arg(group), QStringLiteral("MariaFP"));
        TParams row;
        SqlSelectRow(QStringLiteral("select FISCAL_GROUP, FISCAL_SUBDIVISION_ID, ADDITIONAL_FISCAL_GROUP "
                                    "from DIC_PRICE_LIST_GRP where ID = :ID"),
                     {QVariant::fromValue<qlonglong>(group)}, row);
        const int tg = row.value(0).isNull() ? 0 : row.value(0).toInt();
        subdivision = row.value(1);
        if (!row.value(2).isNull() && row.value(2).isValid())
            additionalGroup = row.value(2).toInt();
        if (log)
            WriteLogLine(QStringLiteral("tg = %1").arg(tg), QStringLiteral("MariaFP"));
        return tg;
    }
    if (fiscalOptionInt(QStringLiteral("FISCAL_SERVICE")) != 0) {
        subdivision = fiscalOptionSet(QStringLiteral("FISCAL_SERV_SUBDIV"))
                          ? QVariant(fiscalOptionString(QStringLiteral("FISCAL_SERV_SUBDIV")))
                          : QVariant();
        return fiscalOptionInt(QStringLiteral("FISCAL_SERVICE_TG"));
    }
    return 0;
}

bool GetCreditPayNumber(std::uint8_t fiscalType, int& number)
{
    const QString name = fiscalType == ftMiniFP81 || fiscalType == ftVikingP10 ? QStringLiteral("FP81_CreditN")
                                                                               : QStringLiteral("FP54_CreditN");
    if (!fiscalOptionSet(name)) {
        fiscalOperator().error(QStringLiteral("setcreditnvalue"), QString());
        return false;
    }
    number = fiscalOptionInt(name);
    return true;
}

std::int64_t GetHotelFiscalDeviceID()
{
    return SqlExecValue(QStringLiteral("select DEVICE_ID from GET_HOTEL_FISCAL_DEVICE(:WS_ID)"),
                        {QVariant::fromValue<qlonglong>(CurrentSession().WSID())})
        .toLongLong();
}

std::array<QString, 4>& Mini500Settings()
{
    static std::array<QString, 4> settingsSlots;
    return settingsSlots;
}

void LoadMini500Settings(std::int64_t deviceId)
{
    auto& settingsSlots = Mini500Settings();
    if (deviceId <= 0) {
        settingsSlots = {fiscalOptionString(QStringLiteral("F_COM_NUM")), fiscalOptionString(QStringLiteral("F_BR")),
                         fiscalOptionString(QStringLiteral("F_HEADER")),
                         fiscalOptionString(QStringLiteral("F_FOOTER"))};
        return;
    }
    const TFiscalParams p = GetFiscalParams(deviceId);
    settingsSlots = {QString::number(p.comNum), QString::number(p.br), p.header, p.footer};
}

Money fieldMoney(dataset::Query& q, const QString& name)
{
    const auto f = q.findField(name);
    if (!f || f->isNull())
        return {};
    if (const auto d = f->asDecimal()) {
        std::int64_t raw = d->raw;
        for (int s = d->scale; s < -4; ++s)
            raw /= 10;
        for (int s = d->scale; s > -4; --s)
            raw *= 10;
        return Money::fromRaw(raw);
    }
    return Money::fromDouble(f->asDouble());
}

} // namespace tarvik::fiscal
