#pragma once
#include "common/fbsql/connection.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class QPrinter;

namespace quoril {

enum TReportType { rtClientCheck = 0, rtIncassatorCheck = 1 };

// One print job of the check queue.
struct TPrintQueue {
    TPrintQueue(TReportType type, const QString& ip, std::int64_t subdivId, std::int64_t cashId,
                const QString& printerName)
        : ReportType(type), PrinterName(printerName), CashID(cashId), SubdivID(subdivId), Ip(ip)
    {
    }
    TReportType ReportType;
    QString PrinterName;
    std::int64_t CashID;
    std::int64_t SubdivID;
    QString Ip;
};

struct TDenominationQuantity {
    int Denomination = 0;
    int Quantity = 0;
};
using TDenominationQuantitys = std::vector<TDenominationQuantity>;

// One drawn line of a check, in printer device units.
struct CheckLine {
    int x = 0;
    int y = 0;
    QString text;
};

// Finds the printer of a name and sets it up; false when there is none. The default one
// looks among the system's printers, letter case ignored.
using PrinterResolver = std::function<bool(const QString& name, QPrinter& printer)>;
void SetPrinterResolver(PrinterResolver resolver);
bool ResolveSystemPrinter(const QString& name, QPrinter& printer);

// The two fixed check layouts.
class TMitecBillAcceptorPrinter {
public:
    explicit TMitecBillAcceptorPrinter(QString venueName) : m_venue(std::move(venueName)) {}
    bool PrintClientCheck(const QString& printerName, const QString& subdivName, int saldo, int sum,
                          const QString& card, const QString& employeeName, const QDateTime& dateTime);
    bool PrintIncassatorCheck(const QString& printerName, const QString& subdivName,
                              const TDenominationQuantitys& rows, const QDateTime& to, const QDateTime& from,
                              const QDateTime& checkTime);
    // The lines of the last check printed.
    const std::vector<CheckLine>& Lines() const { return m_lines; }

    static constexpr int FPrinterWidth = 600, FLeftMargin = 40, FRightMargin = 40, FTopMargin = 10, FFontSize = 8,
                         FAdditionalMargin = 30, FLineHeight = 50;

private:
    struct Page;
    bool print(const QString& printerName, const std::function<void(Page&)>& draw);
    QString m_venue;
    std::vector<CheckLine> m_lines;
};

// The check printing thread: jobs are queued by the device handlers and printed on a
// database connection of the thread's own.
class TMitecBrastel {
public:
    TMitecBrastel(const fbsql::ConnectParams& params, QString venueName);
    ~TMitecBrastel();
    void Start();
    void Stop();
    void AddToPrintQueue(const TPrintQueue& job);
    std::size_t Waiting() const;

    // Told after each job with whether it printed and the lines of the check (for
    // watching the queue; runs on the print thread).
    std::function<void(const TPrintQueue&, bool printed, const std::vector<CheckLine>&)> OnJobDone;

private:
    void Execute();
    bool connect();
    void closeConnection();
    bool printJob(const TPrintQueue& job);
    bool printClientCheck(const TPrintQueue& job);
    bool printIncassatorCheck(const TPrintQueue& job);

    fbsql::ConnectParams m_params;
    fbsql::Connection FDB;
    TMitecBillAcceptorPrinter m_printer;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::int64_t QueueId = 0;
    std::map<std::int64_t, TPrintQueue> FPrintQueues;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

} // namespace quoril
