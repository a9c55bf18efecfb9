/*
 * Gathers the lines of one fiscal exchange in memory and joins them with CRLF when they are shown
 * or written. AddTransactionError also sets a flag that makes FinishTransaction write the log even
 * when logging is off. Without that closing call the lines reach no log.
 */
#include "tarvik/fiscal/test_and_log_service.h"

#include "common/logging/logs.h"
#include "tarvik/fiscal/fiscal_context.h"

namespace tarvik::fiscal {

TTestAndLogService::TTestAndLogService(bool NeedLog, bool TestMode, const QString& DeviceName)
    : FNeedLog(NeedLog), FDeviceName(DeviceName), FTestMode(TestMode)
{
    FAllTransactionLog << QString()
                       << QStringLiteral("-- start new transaction device ") + DeviceName + QLatin1Char(' ') +
                              QString(59, QLatin1Char('-'));
}

void TTestAndLogService::AddTransactionLog(const QString& LogStr)
{
    FAllTransactionLog << LogStr;
}

void TTestAndLogService::AddTransactionError(const QString& ErrorStr)
{
    FIsError = true;
    FAllTransactionLog << QStringLiteral("Помилка:") + ErrorStr;
}

bool TTestAndLogService::AskHandResult(const QString& CaptionStr)
{
    return fiscalOperator().showTextMemo(FAllTransactionLog.join(QStringLiteral("\r\n")), CaptionStr);
}

void TTestAndLogService::FinishTransaction(const QString& LogStr)
{
    FAllTransactionLog << LogStr;
    const QString all = FAllTransactionLog.join(QStringLiteral("\r\n"));
    if (FTestMode)
        fiscalOperator().showTextMemo(all, QStringLiteral("Log ") + FDeviceName);
    if (FNeedLog || FIsError)
        WriteLogLine(all, QStringLiteral("FiscalLog"), FDeviceName);
    FAllTransactionLog.clear();
    FIsError = false;
    // The name comes from the constructor alone, so after this a further transaction needs a new
    // object.
    FDeviceName.clear();
}

} // namespace tarvik::fiscal
