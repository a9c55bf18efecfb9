#pragma once
#include <QString>
#include <QStringList>

namespace tarvik::fiscal {

// The exchange of one fiscal transaction with a device as text lines: shown to the
// operator in test mode, written to "FiscalLog/yyyymmdd <device>.log" when logging is
// wanted or an error was recorded.
class TTestAndLogService {
public:
    TTestAndLogService(bool NeedLog, bool TestMode, const QString& DeviceName);

    void AddTransactionLog(const QString& LogStr);
    void AddTransactionError(const QString& ErrorStr);
    // Shows the transaction's lines read-only; true when the operator confirms with OK.
    bool AskHandResult(const QString& CaptionStr);
    // Ends the transaction: shows it in test mode, writes it when needed, and clears the
    // lines, the error flag and the device name.
    void FinishTransaction(const QString& LogStr);

    const QStringList& lines() const { return FAllTransactionLog; }
    bool isError() const { return FIsError; }

private:
    bool FNeedLog;
    bool FIsError = false;
    QStringList FAllTransactionLog;
    QString FDeviceName;
    bool FTestMode;
};

} // namespace tarvik::fiscal
