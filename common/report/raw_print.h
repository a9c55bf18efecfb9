#pragma once
#include <QByteArray>
#include <QString>

namespace report {

// Raw printing: the bytes go to the CUPS queue of that name as one job of the raw
// format, so the printer receives them unchanged (matrix printers, receipt printers with
// their own command bytes). The queue is asked of the CUPS server the environment names
// (CUPS_SERVER), else the local one.

// True when all count bytes of the buffer were written; false for a printer that does
// not exist (nothing is sent) or a job the server refused.
bool PrintBufferRaw(const QString& printerName, const QByteArray& buffer, qint64 count);
inline bool PrintBufferRaw(const QString& printerName, const QByteArray& buffer)
{
    return PrintBufferRaw(printerName, buffer, buffer.size());
}

// Reads the whole file and sends it with PrintBufferRaw; the outcome is not reported.
// Raises std::runtime_error when the file cannot be read.
void PrintFileRaw(const QString& printerName, const QString& fileName);

} // namespace report
