#pragma once
#include "common/report/pdf_protect.h"
#include "common/report/prepared.h"

#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class QPrinter;

namespace report {

// Drawing prepared pages needs fonts, so a QGuiApplication must exist (the offscreen
// platform serves programs without a display). Painting on images and PDF files works
// on worker threads as well.

// Paints one page with the painter's origin at the page's top left corner.
void renderPage(QPainter& painter, const PreparedPage& page, double dotsPerMm);

// A PDF file of all pages, each in its own size.
bool exportPdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title,
               QString* error = nullptr);
// The same with the reader's permissions and passwords (encrypted unless it allows all).
bool exportPdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title,
               const PdfProtection& protection, QString* error = nullptr);

// One JPEG image per page: "report.jpg" gives report.1.jpg, report.2.jpg ... beside it.
// Returns the files written, in page order; empty (with the reason) on failure.
QStringList exportJpeg(const std::vector<PreparedPage>& pages, const QString& path, int dotsPerInch = 96,
                       int quality = 90, QString* error = nullptr);
// The file name of page n (from 1) of a JPEG export to path.
QString jpegPageFile(const QString& path, int page);

// The printers of this computer (through CUPS) and the default one ("" when none).
QStringList printerNames();
QString defaultPrinterName();

// Prints on the printer of that name, or on the default printer for an empty name.
// False (with the reason) when the printer is not installed or printing fails.
bool printPages(const std::vector<PreparedPage>& pages, const QString& printerName, const QString& title,
                QString* error = nullptr);
// Prints on a printer the caller has set up.
bool printPages(const std::vector<PreparedPage>& pages, QPrinter& printer, QString* error = nullptr);

} // namespace report
