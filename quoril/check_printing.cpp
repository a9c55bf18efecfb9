/*
 * Prints two kinds of receipt from a background thread, so that the code asking for one does not
 * wait for the database or the printer. Jobs wait in a map ordered by id. The thread takes the
 * oldest, reads its figures from the database and passes them to a layout, which draws line by
 * line and records the same lines for OnJobDone. One mutex guards the queue and another the
 * replaceable printer lookup. The database connection and the layout object have no lock, because
 * the print thread alone uses them while it runs.
 */
#include "quoril/check_printing.h"

#include "quoril/quoril_log.h"
#include "quoril/quoril_sql.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <chrono>
#include <optional>

namespace quoril {

namespace {
// Guards g_resolver, which one thread may replace while the print thread copies it.
std::mutex g_resolverMutex;
PrinterResolver g_resolver = ResolveSystemPrinter;

const QString kDate = QStringLiteral("dd-MM-yyyy");
const QString kTime = QStringLiteral("hh:mm");
constexpr int kReceiptDpi = 203;
} // namespace

void SetPrinterResolver(PrinterResolver resolver)
{
    std::lock_guard lock(g_resolverMutex);
    // An empty function puts the system lookup back, so print() has a resolver to call in either
    // case.
    g_resolver = resolver ? std::move(resolver) : PrinterResolver(ResolveSystemPrinter);
}

bool ResolveSystemPrinter(const QString& name, QPrinter& printer)
{
    for (const QString& p : QPrinterInfo::availablePrinterNames())
        if (p.compare(name, Qt::CaseInsensitive) == 0) {
            // The match ignores case, so the system's own spelling is set here, not the caller's.
            printer.setPrinterName(p);
            return true;
        }
    return false;
}

// The write position on one check. Each line goes both to the painter and to the recorded lines.
// FCurrLine starts at 1, so the first baseline is 1 * 50 + 10 = 60 and the next is 110.
struct TMitecBillAcceptorPrinter::Page {
    QPainter& painter;
    std::vector<CheckLine>& lines;
    int FCurrLine = 1;

    // Measures with the painter's current font, so the font has to be set before a layout starts
    // drawing.
    int width(const QString& s) const { return painter.fontMetrics().horizontalAdvance(s); }
    void draw(int x, const QString& s)
    {
        const int y = FCurrLine * FLineHeight + FTopMargin;
        painter.drawText(x, y, s);
        lines.push_back({x, y, s});
        ++FCurrLine;
    }
    // Text 200 units wide starts at 600 / 2 - 200 / 2 = 200.
    void centred(const QString& s) { draw(FPrinterWidth / 2 - width(s) / 2, s); }
    void rule(QChar c)
    {
        const int target = FPrinterWidth - FLeftMargin - FRightMargin;
        QString s;
        // Adds characters until the row reaches 600 - 40 - 40 = 520 units. The limit of 1000 ends
        // the loop when the character has no width in this font.
        while (width(s) < target && s.size() < 1000)
            s += c;
        draw(FLeftMargin, s);
    }
    void columns(const QString& label, const QString& value, QChar fill = QLatin1Char(' '))
    {
        // The label is padded with the fill until both parts together reach 600 - 80 - 60 = 460
        // units. The value is then placed by its own width so that it ends at 530, which keeps
        // values aligned on the right whatever the padding came to.
        QString left = label + QLatin1Char(' ');
        const QString right = QLatin1Char(' ') + value;
        const int target = FPrinterWidth - FLeftMargin - FRightMargin - 2 * FAdditionalMargin;
        while (width(left) + width(right) < target && left.size() < 1000)
            left += fill;
        const int y = FCurrLine * FLineHeight + FTopMargin;
        const int leftX = FLeftMargin + FAdditionalMargin;
        const int rightX = FPrinterWidth - FRightMargin - FAdditionalMargin - width(right);
        painter.drawText(leftX, y, left);
        painter.drawText(rightX, y, right);
        // Both parts are recorded as one line at the label's x, although they are drawn
        // separately.
        lines.push_back({leftX, y, left + right});
        ++FCurrLine;
    }
};

// Shared frame of both layouts: find the printer, set it up, let the callback draw. Clearing the
// lines first means that a missing printer leaves Lines() empty and not with the previous check.
bool TMitecBillAcceptorPrinter::print(const QString& printerName, const std::function<void(Page&)>& draw)
{
    m_lines.clear();
    QPrinter printer(QPrinter::HighResolution);
    PrinterResolver resolver;
    {
        // The resolver is copied under the lock and called outside it, so a slow lookup does not
        // block SetPrinterResolver.
        std::lock_guard lock(g_resolverMutex);
        resolver = g_resolver;
    }
    if (!resolver(printerName, printer))
        return false;
    printer.setPageOrientation(QPageLayout::Portrait);
    // The layout's units are the dots of a receipt printer.
    printer.setResolution(kReceiptDpi);
    QPainter painter;
    // Orientation and resolution are set before this call, since a resolution set once painting
    // has begun has no effect.
    if (!painter.begin(&printer))
        return false;
    QFont font = painter.font();
    // At 203 dpi, 8 points are about 8 / 72 * 203 = 22.6 dots, which fits the line height of 50.
    font.setPointSize(FFontSize);
    painter.setFont(font);
    Page page{painter, m_lines};
    draw(page);
    painter.end();
    return true;
}

bool TMitecBillAcceptorPrinter::PrintClientCheck(const QString& printerName, const QString& subdivName, int saldo,
                                                 int sum, const QString& card, const QString& employeeName,
                                                 const QDateTime& dateTime)
{
    return print(printerName, [&](Page& p) {
        p.centred(m_venue);
        p.centred(QStringLiteral("Дата: ") + dateTime.toString(kDate) + QStringLiteral(" Время: ") +
                  dateTime.toString(kTime));
        p.centred(QStringLiteral("Касса: ") + subdivName);
        p.centred(QStringLiteral("Кассир: ") + employeeName);
        p.rule(QLatin1Char('*'));
        p.columns(QStringLiteral("Пополнение карты №"), card, QLatin1Char('.'));
        p.columns(QStringLiteral("Сумма пополнения"), QString::number(sum) + QStringLiteral("грн"));
        p.rule(QLatin1Char('*'));
        p.columns(QStringLiteral("Баланс"), QString::number(saldo) + QStringLiteral("грн"));
    });
}

// The end of the period comes before its start in the parameters. Both have the same type, so the
// compiler does not notice a swap.
bool TMitecBillAcceptorPrinter::PrintIncassatorCheck(const QString& printerName, const QString& subdivName,
                                                     const TDenominationQuantitys& rows, const QDateTime& to,
                                                     const QDateTime& from, const QDateTime& checkTime)
{
    return print(printerName, [&](Page& p) {
        p.centred(QStringLiteral("Дата: ") + checkTime.toString(kDate) + QStringLiteral(" Время: ") +
                  checkTime.toString(kTime));
        p.centred(QStringLiteral("Касса: ") + subdivName);
        p.columns(QStringLiteral("От"), from.toString(kDate) + QLatin1Char(' ') + from.toString(kTime));
        p.columns(QStringLiteral("До"), to.toString(kDate) + QLatin1Char(' ') + to.toString(kTime));
        p.rule(QLatin1Char('*'));
        qint64 count = 0, total = 0;
        for (const TDenominationQuantity& r : rows) {
            // Widened before multiplying, so the product is computed in 64 bits. Rows of 500 x 3
            // and 200 x 2 give 1500 and 400, hence a count of 5 and a total of 1900. Without rows
            // both totals print as 0.
            const qint64 line = qint64(r.Denomination) * r.Quantity;
            p.columns(QStringLiteral("Номинал"),
                      QStringLiteral("%1 x %2 = %3").arg(r.Denomination).arg(r.Quantity).arg(line));
            count += r.Quantity;
            total += line;
        }
        p.rule(QLatin1Char('*'));
        p.columns(QStringLiteral("Купюр"), QString::number(count));
        p.columns(QStringLiteral("Сумма"), QString::number(total));
    });
}

TMitecBrastel::TMitecBrastel(const fbsql::ConnectParams& params, QString venueName)
    : m_params(params), FDB(params), m_printer(std::move(venueName))
{
}

TMitecBrastel::~TMitecBrastel()
{
    // The thread uses the members, so it has to end before they are destroyed. Destroying a
    // joinable std::thread would also terminate the program.
    Stop();
}

void TMitecBrastel::Start()
{
    // A second call while the thread exists does nothing. m_stop is not reset, so Stop is final
    // for this object.
    if (!m_thread.joinable())
        m_thread = std::thread([this] { Execute(); });
}

// Returns when the thread has ended. A round already under way goes on until the queue is empty or
// the connection fails. OnJobDone must not call this, as the thread would then join itself.
void TMitecBrastel::Stop()
{
    m_stop = true;
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void TMitecBrastel::AddToPrintQueue(const TPrintQueue& job)
{
    {
        std::lock_guard lock(m_mutex);
        // Ids rise from 1 and the map is sorted by them, so begin() is the oldest job.
        FPrintQueues.emplace(++QueueId, job);
    }
    m_wake.notify_all();
}

std::size_t TMitecBrastel::Waiting() const
{
    std::lock_guard lock(m_mutex);
    // Includes the job being printed, which stays in the map until its attempts are over.
    return FPrintQueues.size();
}

bool TMitecBrastel::connect()
{
    if (FDB.isOpen())
        return true;
    try {
        FDB.open();
    } catch (const std::exception& e) {
        Log(QStringLiteral("Check printing: ") + QString::fromUtf8(e.what()));
    }
    return FDB.isOpen();
}

void TMitecBrastel::closeConnection()
{
    // Errors while closing are dropped: Execute also calls this as its last step, where an
    // escaping exception would terminate the program.
    try {
        FDB.close();
    } catch (const std::exception&) {
    }
}

void TMitecBrastel::Execute()
{
    connect();
    while (!m_stop) {
        {
            std::unique_lock lock(m_mutex);
            // The wait has no condition, so each wake-up simply looks at the queue. The 100 ms
            // limit covers a missed notification and brings back jobs left waiting for the
            // connection.
            m_wake.wait_for(lock, std::chrono::milliseconds(100));
        }
        if (m_stop)
            break;
        for (;;) {
            std::int64_t id = 0;
            std::optional<TPrintQueue> job;
            {
                std::lock_guard lock(m_mutex);
                if (FPrintQueues.empty())
                    break;
                id = FPrintQueues.begin()->first;
                // Copied so that the lock is not held during the queries and the printing, and
                // AddToPrintQueue stays quick.
                job = FPrintQueues.begin()->second;
            }
            if (!connect())
                break; // the job waits for the connection
            bool printed = printJob(*job);
            if (!printed) {
                // A failure may come from a broken connection, so the second attempt gets a new
                // one. If it cannot be opened, the job stays queued for a later round.
                closeConnection();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (!connect())
                    break;
                printed = printJob(*job);
            }
            {
                std::lock_guard lock(m_mutex);
                // Removed whether it printed or not: a job that failed twice would otherwise hold
                // up those behind it.
                FPrintQueues.erase(id);
            }
            if (!printed)
                Log(QStringLiteral("Check not printed, printer = ") + job->PrinterName);
            // A job that fails before reaching the layout leaves an earlier check's lines in
            // m_printer, so a failure passes an empty list.
            if (OnJobDone)
                OnJobDone(*job, printed, printed ? m_printer.Lines() : std::vector<CheckLine>());
        }
    }
    closeConnection();
}

bool TMitecBrastel::printJob(const TPrintQueue& job)
{
    try {
        // Exceptions become false here, which gives them the same second attempt as a missing row
        // or printer.
        return job.ReportType == rtClientCheck ? printClientCheck(job) : printIncassatorCheck(job);
    } catch (const std::exception& e) {
        Log(QStringLiteral("Check printing error = ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool TMitecBrastel::printClientCheck(const TPrintQueue& job)
{
    // The left joins keep the payment's row when its client, subdivision or employee is missing,
    // and those fields are then null.
    QuorilSqlHelpers::Query q(
        FDB,
        QStringLiteral("select JC.DATE_TIME, S.NAME as SUBDIV_NAME, E.CODE_NAME as EMPLOYEE_NAME, JC.DOC_SUM, "
                       "C.UID_TEMP, (select RESULT from GET_CLIENT_AVALIBLE_CREDIT(JC.CLIENT_ID)) as SALDO "
                       "from JOR_CASH JC left join DIC_CLIENT C on C.ID = JC.CLIENT_ID "
                       "left join DIC_SUBDIVISION S on S.ID = JC.SUBDIVISION_ID "
                       "left join DIC_EMPLOYEE E on E.ID = JC.EMPL_ID where JC.ID = :ID"),
        {qlonglong(job.CashID)});
    if (!q.next())
        return false;
    return m_printer.PrintClientCheck(job.PrinterName, q.value(QStringLiteral("SUBDIV_NAME")).toString(),
                                      qRound(q.value(QStringLiteral("SALDO")).toDouble()),
                                      qRound(q.value(QStringLiteral("DOC_SUM")).toDouble()),
                                      q.value(QStringLiteral("UID_TEMP")).toString(),
                                      q.value(QStringLiteral("EMPLOYEE_NAME")).toString(),
                                      q.value(QStringLiteral("DATE_TIME")).toDateTime());
}

bool TMitecBrastel::printIncassatorCheck(const TPrintQueue& job)
{
    QDateTime from;
    QString subdivName;
    {
        QuorilSqlHelpers::Query q(FDB, QStringLiteral("select * from PRC_RP_TOURNIQUET_GET_LAST_INC(:IP, :SUBDIVID)"),
                                  {job.Ip, qlonglong(job.SubdivID)});
        if (!q.next())
            return false;
        // This start is printed on the check and also passed to the second query, so the heading
        // and the bill counts refer to the same moment.
        from = q.value(QStringLiteral("DATETIME_FROM")).toDateTime();
        subdivName = q.value(QStringLiteral("SUBDIV_NAME")).toString();
    }
    TDenominationQuantitys rows;
    {
        QuorilSqlHelpers::Query q(FDB,
                                  QStringLiteral("select * from PRC_RP_TOURNIQUET_GET_LAST_DT(:IP, :SUBDIVID, :DATEFROM) "
                                                 "order by DENOMINATION"),
                                  {job.Ip, qlonglong(job.SubdivID), from});
        while (q.next())
            rows.push_back({q.value(QStringLiteral("DENOMINATION")).toInt(), q.value(QStringLiteral("CNT")).toInt()});
    }
    // Read once, so the end of the period and the time of the check are equal.
    const QDateTime now = QDateTime::currentDateTime();
    return m_printer.PrintIncassatorCheck(job.PrinterName, subdivName, rows, now, from, now);
}

} // namespace quoril
