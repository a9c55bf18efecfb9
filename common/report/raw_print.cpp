/*
 * Sends bytes to a CUPS queue as a single raw job over a connection that lives as long as the
 * call. PrintBufferRaw takes the CUPS steps in their required order: find the queue, create the
 * job, start the document, write the data in parts, finish the document. A failing step ends in
 * false. PrintFileRaw loads a file into memory and hands it to the same path.
 */
#include "common/report/raw_print.h"

#include <QFile>

#include <cups/cups.h>

#include <algorithm>
#include <stdexcept>

namespace report {

namespace {

// The connection to the server of one job, closed with the job.
struct JobConnection {
    http_t* http = nullptr;
    JobConnection()
    {
        http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    }
    ~JobConnection()
    {
        if (http)
            httpClose(http);
    }
    JobConnection(const JobConnection&) = delete;
    JobConnection& operator=(const JobConnection&) = delete;
};

} // namespace

bool PrintBufferRaw(const QString& printerName, const QByteArray& buffer, qint64 count)
{
    if (printerName.isEmpty() || count < 0 || count > buffer.size())
        return false;
    const QByteArray name = printerName.toUtf8();
    JobConnection conn;
    if (!conn.http)
        return false;
    // The lookup serves as an existence check, so its result is freed at once.
    cups_dest_t* dest = cupsGetNamedDest(conn.http, name.constData(), nullptr);
    if (!dest)
        return false;
    cupsFreeDests(1, dest);

    static const char* const DocumentName = "My Document";
    const int job = cupsCreateJob(conn.http, name.constData(), DocumentName, 0, nullptr);
    if (job <= 0)
        return false;
    if (cupsStartDocument(conn.http, name.constData(), job, DocumentName, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE) {
        // The job already exists on the server here and would otherwise stay there without its
        // document.
        cupsCancelJob2(conn.http, name.constData(), job, 0);
        return false;
    }
    // One write of the whole buffer; libcups splits it into chunks on the wire.
    qint64 written = 0;
    bool ok = true;
    const char* data = buffer.constData();
    while (ok && written < count) {
        // A part holds at most 1 MiB: 2.5 MiB goes out as 1, 1 and 0.5.
        const std::size_t part = static_cast<std::size_t>(std::min<qint64>(count - written, 1 << 20));
        ok = cupsWriteRequestData(conn.http, data + written, part) == HTTP_STATUS_CONTINUE;
        if (ok)
            written += static_cast<qint64>(part);
    }
    // Runs after a failed write too, to end the request that was started.
    const bool finished = cupsFinishDocument(conn.http, name.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
    return ok && finished && written == count;
}

void PrintFileRaw(const QString& printerName, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot open file %1").arg(fileName).toStdString());
    const QByteArray bytes = file.readAll();
    PrintBufferRaw(printerName, bytes, bytes.size());
}

} // namespace report
