#pragma once
// The Maria-301 MTM (FISCAL_TYPE 3) through its automation server "M304Manager.Application":
// one procedure per fiscal operation, each creating its own TMaria301mtm, connecting with
// Init, doing one operation and ending with the server's Done. Money goes to the server in
// kopecks and quantities in thousandths; a count above 99.999 is sent in pieces of 99.000.
// Failures raise with the server's or the driver's text.
#include "common/dataset/query.h"
#include "common/fiscal_link/maria_automation.h"
#include "common/money/money.h"
#include "tarvik/core/terminal_transaction.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace fbsql {
class Transaction;
}

namespace tarvik::fiscal {

// Appends the text to the "MariaFP" log when the workstation option LOG_MARIA is non-zero.
void MariaLog(const QString& text);

class TMaria301mtm {
public:
    // The server on the port (ConnectType 0) or at the network address.
    TMaria301mtm(int ComPortNum, std::uint8_t ConnectType, const QString& IpPort);
    ~TMaria301mtm();
    TMaria301mtm(const TMaria301mtm&) = delete;
    TMaria301mtm& operator=(const TMaria301mtm&) = delete;

    // True when the server answers 1.
    bool Init();
    bool DayReport();
    bool DayClrReport();
    bool ArtReport();
    bool NullDayClrReport();
    bool PeriodicReport(const QDate& date_from, const QDate& date_to);
    // direction 1 cash in, 0 cash out; the sum in kopecks.
    bool CashInOut(int direction, qint64 sum);
    // With the option FP_MARIA_OPEN_CASH_BOX; every error is swallowed.
    void OpenCashBox();
    // Done, with every error swallowed.
    void Finish();

    IMariaAutomation& m() { return *FServer; }

private:
    bool report(const QString& logLine, const char* member, const QStringList& args = {});

    std::unique_ptr<IMariaAutomation> FServer;
    int PortNum = 0;
    QString FIpPort;
    std::uint8_t FConnectType = 0;
};

// A receipt held open on the server: whatever ends the operation before its close was
// settled cancels it with AbortCheck, so that no half receipt stays for the next one.
class MariaReceipt {
public:
    explicit MariaReceipt(IMariaAutomation& m) : m_m(m) {}
    ~MariaReceipt();
    MariaReceipt(const MariaReceipt&) = delete;
    MariaReceipt& operator=(const MariaReceipt&) = delete;

    // OpenCheck or OpenReturnCheck; a cheque left open before (the server refuses a second
    // open) is aborted and the open asked once more. True when the cheque is open.
    bool open(bool isReturn, const QString& subdivision);
    // CloseCheckEx. When its answer is lost or garbled the server's own state decides: no
    // open cheque left means the receipt is printed and `doneAnswer` is the answer; a
    // cheque still open is aborted and the answer is "0" (not closed). A server that cannot
    // be asked raises ReceiptOutcomeUnknown.
    QString close(const QStringList& args, const QString& doneAnswer);
    // Whether the server holds an open cheque (its total above 0).
    bool chequeOpen();
    // Cancels the open cheque now (errors swallowed).
    void abort();
    // Cancels the cheque when its close was not settled; the end of an operation that
    // failed, before the server's Done.
    void release()
    {
        if (m_armed)
            abort();
    }

private:
    IMariaAutomation& m_m;
    bool m_armed = false;
};

bool MariaPrintCheck(dataset::Query& lines, const TTerminalTransaction* TerminalPayInfo, double cash, double card,
                     double credit, std::int64_t chequeId, std::int64_t deviceId, Money& ChangeSum, bool FitnessCheck);
bool MariaReturnCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip, dataset::Query& lines, std::uint8_t PayType,
                      std::int64_t deviceId, bool HotelCheck, bool FitnessCheck, fbsql::Transaction* tr);
// The account top-up document: pay kind 0 cash (JOR_CASH), 1 card (JOR_CARD); a negative
// amount goes as a return cheque.
bool MariaPrintCashDocument(int ComNum, std::uint8_t UseTcp, const QString& Ip, int payKind, std::int64_t documentId,
                            Money amount, std::int64_t deviceId);
bool MariaXReport(int ComNum, std::uint8_t UseTcp, const QString& Ip);
bool MariaZReport(int ComNum, std::uint8_t UseTcp, const QString& Ip);
bool MariaArtReport(int ComNum, std::uint8_t UseTcp, const QString& Ip);
bool MariaNullZReport(int ComNum, std::uint8_t UseTcp, const QString& Ip);
bool MariaPeriodicReport(int ComNum, std::uint8_t UseTcp, const QString& Ip, const QDate& from, const QDate& to);
bool MariaCashInOut(int ComNum, std::uint8_t UseTcp, const QString& Ip, int direction, double sum);
bool MariaCopyCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip);
bool MariaNullCheck(int ComNum, std::uint8_t UseTcp, const QString& Ip);

// The message key of what the server's LastErrorCode says went wrong with a return or a
// cash document.
QString MariaCloseErrorKey(const QString& lastErrorCode);

} // namespace tarvik::fiscal
