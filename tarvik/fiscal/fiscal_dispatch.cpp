#include "tarvik/fiscal/fiscal_dispatch.h"

#include "common/fbexception/fbexception.h"
#include "tarvik/fiscal/fiscal_context.h"

namespace tarvik::fiscal {

namespace {

QString deviceText(const TFiscalParams& d)
{
    return QStringLiteral("%1 (FISCAL_TYPE %2)").arg(d.name).arg(d.fiscalType);
}

} // namespace

ReceiptOutcomeUnknown::ReceiptOutcomeUnknown(const QString& last)
    : std::runtime_error("the device did not say whether the receipt was printed"), lastReceipt(last)
{
}

bool askReceiptPrinted(const ReceiptOutcomeUnknown& e)
{
    const QString last = e.lastReceipt.isEmpty() ? fiscalMessage(QStringLiteral("fiscallastreceiptnone"))
                                                 : e.lastReceipt;
    fiscalOperator().errorText(fiscalMessage(QStringLiteral("fiscalreceiptunknown")).arg(last), QString());
    return fiscalOperator().confirm(QStringLiteral("fiscalreceiptontape"));
}

bool isKnownFiscalType(int type)
{
    return (type >= 1 && type <= 17) || type == ftFiscalService;
}

bool fiscalTypeServes(int type, FiscalOp op)
{
    if (!isKnownFiscalType(type))
        return false;
    switch (op) {
    case FiscalOp::PrintCheck:
    case FiscalOp::XReport:
        return true;
    case FiscalOp::Return:
    case FiscalOp::ZReport:
        return type != ftEmarTempo3 && type != ftPosnetXL2;
    case FiscalOp::PeriodicReport:
        return type != ftMini500;
    case FiscalOp::Copy:
        return type != ftEmarTempo3 && type != ftPosnetXL2 && type != ftMG787TL;
    case FiscalOp::Void:
        return type != ftMaria && type != ftMG787TL;
    case FiscalOp::Indicate:
        return type != ftMaria && type != ftMini500 && type != ftEmarTempo3 && type != ftMG787TL &&
               type != ftPosnetXL2 && type != ftFiscalService;
    }
    return false;
}

std::unique_ptr<FiscalDriver> driverOrRefuse(const TFiscalParams& device)
{
    auto driver = createFiscalDriver(device);
    if (!driver)
        refuseDriver(device);
    return driver;
}

void refuseDriver(const TFiscalParams& device)
{
    fiscalOperator().error(QStringLiteral("fiscaltypenotsupported"), deviceText(device));
}

void showFiscalException(const std::exception& e)
{
    if (const auto* fb = dynamic_cast<const UFBException*>(&e))
        fiscalOperator().errorText(fb->message(), fb->NativMessage);
    else
        fiscalOperator().errorText(QString::fromUtf8(e.what()), QString());
}

void refuseOperation(const TFiscalParams& device)
{
    fiscalOperator().error(QStringLiteral("fiscalopnotsupported"), deviceText(device));
}

} // namespace tarvik::fiscal
