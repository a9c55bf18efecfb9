/*
 * Draws prepared pages with QPainter and delivers them as a PDF, as JPEG images or as a print job.
 * Page positions are in millimetres, and each output passes renderPage the factor k, its device
 * dots per millimetre, so one routine serves them all. The file exports render into memory first
 * and hand the finished bytes to writeFile. Printing by name opens the printer, lets the other
 * overload paint, and compares the CUPS queue before and after. Text is measured and drawn with
 * the same referenceFont, and measureText is installed during static initialisation so that
 * preparation breaks lines at the widths drawn here.
 */
#include "common/report/page_output.h"

#include "common/report/chart_output.h"
#include "common/report/office_export.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <array>
#include <cmath>

namespace report {

namespace {

// EAN-13 digit patterns: the left-hand odd and even sets and the right-hand set.
constexpr std::array<const char*, 10> EanL = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                              "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<const char*, 10> EanG = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                              "0111001", "0000101", "0010001", "0001001", "0010111"};
// Each entry is the EanL entry with bars and spaces exchanged, and read backwards it is the EanG
// entry, so the three tables can only change together.
constexpr std::array<const char*, 10> EanR = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                              "1001110", "1010000", "1000100", "1001000", "1110100"};
// Row: the symbol's first digit. Column: the position, 1 to 6, of a left-hand digit.
constexpr std::array<const char*, 10> EanParity = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                                   "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// The modules of an EAN-13 symbol ("1" a bar), empty for data that is not 12 or 13 digits;
// twelve digits get their check digit appended.
QString ean13Modules(QString& digits)
{
    // An empty string passes this loop; the length test further down turns it away.
    for (const QChar c : digits)
        if (!c.isDigit())
            return {};
    if (digits.size() == 12) {
        // Weights alternate 1 and 3 from the left. 123456789012 sums to 92, so the check digit is
        // (10 - 2) % 10 = 8. The outer % 10 turns a sum ending in 0 into the digit 0; without it
        // "10" would be appended and the length test would fail.
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += (digits.at(i).digitValue()) * (i % 2 == 0 ? 1 : 3);
        digits += QString::number((10 - sum % 10) % 10);
    }
    if (digits.size() != 13)
        return {};
    // The first digit has no bars of its own: it selects which of the next six use EanL and which
    // EanG. A 4 selects LGLLGG, so positions 1, 3 and 4 come from EanL and 2, 5 and 6 from EanG.
    const int first = digits.at(0).digitValue();
    QString m = QStringLiteral("101");
    for (int i = 1; i <= 6; ++i) {
        const int d = digits.at(i).digitValue();
        m += QLatin1String(EanParity[first][i - 1] == 'L' ? EanL[d] : EanG[d]);
    }
    m += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i)
        m += QLatin1String(EanR[digits.at(i).digitValue()]);
    m += QStringLiteral("101");
    // 3 + 42 + 5 + 42 + 3 = 95 modules.
    return m;
}

// Text is laid out on a fine grid of its own and scaled to the device, so that a line
// takes the same width on the screen, in a PDF and on a printer, the width that
// preparation measured (measureText).
constexpr double RefDotsPerMm = 1200 / 25.4;

// Converts points to whole pixels of the reference grid: 10 points are 3.528 mm, or 167 pixels.
// The grid is fine enough for the rounding to matter little. Hinting is off because it would fit
// glyphs to one pixel size and spoil the widths once scaled.
QFont referenceFont(double fontSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize * 0.3528 * RefDotsPerMm))));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Width in millimetres. Font metrics need a QGuiApplication; until there is one the width is
// estimated from the character count. The test runs on each call, so real metrics take over as
// soon as the application exists.
double measureText(const QString& text, double fontSize, bool bold, bool italic)
{
    if (!qGuiApp)
        return charWidthMm(fontSize) * static_cast<double>(text.size());
    return QFontMetricsF(referenceFont(fontSize, bold, italic)).horizontalAdvance(text) / RefDotsPerMm;
}

// Every program that draws pages prepares them with the font it draws with.
[[maybe_unused]] const bool g_measureInstalled = (setTextMeasure(&measureText), true);

// Works in reference dots (millimetres times r) and lets the painter scale them by k / r; for a
// 300 dpi PDF that is 0.25. Save and restore keep the scale, font and clip from reaching the next
// object.
void drawText(QPainter& p, const PreparedObject& o, double k)
{
    const double r = RefDotsPerMm;
    p.save();
    p.scale(k / r, k / r);
    p.setFont(referenceFont(o.fontSize, o.bold, o.italic));
    const double lh = lineHeightMm(o.fontSize) * r;
    const Qt::Alignment h = o.align == Align::Right    ? Qt::AlignRight
                            : o.align == Align::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    // The clip is at least one line high, so an object lower than its font still shows its first
    // line; lines beyond a taller object's edge are cut.
    p.setClipRect(QRectF(o.x * r, o.y * r, o.width * r, std::max(o.height * r, lh)));
    for (int i = 0; i < o.lines.size(); ++i) {
        const QRectF box(o.x * r, o.y * r + i * lh, o.width * r, lh);
        p.drawText(box, static_cast<int>(h | Qt::AlignVCenter | Qt::TextSingleLine), o.lines[i]);
    }
    p.restore();
}

// Draws bars above and digits below. ean13Modules completes data in place, so the caption shows
// the check digit even when the object held twelve digits.
void drawBarcode(QPainter& p, const PreparedObject& o, double k)
{
    QString data = o.lines.value(0);
    const QString modules = o.barcodeType == QLatin1String("ean13") ? ean13Modules(data) : QString();
    if (modules.isEmpty()) {
        // Data the symbology cannot carry is shown as text, so nothing silently vanishes.
        PreparedObject t = o;
        t.align = Align::Center;
        drawText(p, t, k);
        return;
    }
    const double textH = lineHeightMm(8) * k;
    // The bars keep at least 60 % of the height. With a 3.5 mm caption, a 20 mm object gets 16.5
    // mm of bars; a 5 mm one gets 3 mm instead of 1.5, and its caption runs past the lower edge.
    const double barsH = std::max(o.height * k - textH, o.height * k * 0.6);
    // A fractional width: each bar is placed from i * w, so rounding does not add up across the
    // symbol.
    const double w = o.width * k / modules.size();
    for (int i = 0; i < modules.size(); ++i)
        if (modules.at(i) == QLatin1Char('1'))
            p.fillRect(QRectF(o.x * k + i * w, o.y * k, w, barsH), Qt::black);
    PreparedObject t = o;
    t.fontSize = 8;
    t.align = Align::Center;
    // Back to millimetres, because drawText applies k itself.
    t.y = o.y + barsH / k;
    t.height = textH / k;
    t.lines = {data};
    drawText(p, t, k);
}

} // namespace

// Objects are painted in list order, later ones over earlier ones. The white fill comes first
// because a new QImage starts with undefined pixels.
void renderPage(QPainter& p, const PreparedPage& page, double k)
{
    p.fillRect(QRectF(0, 0, page.width * k, page.height * k), Qt::white);
    // 0.2 mm, but never thinner than one dot: at 96 dpi that would be 0.76 dots and becomes 1.
    p.setPen(QPen(Qt::black, std::max(1.0, 0.2 * k)));
    for (const PreparedObject& o : page.objects) {
        const QRectF box(o.x * k, o.y * k, o.width * k, o.height * k);
        switch (o.kind) {
        case ObjectKind::Text:
        case ObjectKind::Memo:
            drawText(p, o, k);
            break;
        case ObjectKind::Line:
            p.drawLine(box.topLeft(), box.bottomRight());
            break;
        case ObjectKind::Barcode:
            drawBarcode(p, o, k);
            break;
        case ObjectKind::Picture: {
            // Bytes that do not decode give a null image: nothing is drawn, though a frame still
            // is. A decoded picture is stretched to fill the box.
            const QImage img = QImage::fromData(o.picture);
            if (!img.isNull())
                p.drawImage(box, img);
            break;
        }
        case ObjectKind::Chart:
            drawChart(p, o, k);
            break;
        case ObjectKind::CrossTab: // laid out as text cells
            break;
        }
        if (o.frame && o.kind != ObjectKind::Line)
            p.drawRect(box);
    }
}

bool exportPdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title, QString* error)
{
    if (pages.empty()) {
        if (error)
            *error = QStringLiteral("The report has no pages");
        return false;
    }
    // The document is made in memory and written whole: the writer does not say when the
    // disk refuses what it writes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
    // This block destroys the painter and then the writer before the buffer is read. The painter
    // must stay declared after the writer it paints on.
    QPdfWriter w(&buffer);
    w.setTitle(title);
    w.setCreator(QStringLiteral("Tarvik"));
    w.setResolution(300);
    // Must match the resolution set above, or everything drawn is scaled wrongly on the page.
    const double k = 300 / 25.4;
    // Set before the painter begins, since that starts the first page. Orientation stays Portrait
    // even for wide pages: width and height already carry it.
    w.setPageLayout(QPageLayout(QPageSize(QSizeF(pages[0].width, pages[0].height), QPageSize::Millimeter),
                                QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&w)) {
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(path);
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // The new size applies from the next page, so it has to be set before newPage.
            w.setPageLayout(QPageLayout(QPageSize(QSizeF(pages[i].width, pages[i].height), QPageSize::Millimeter),
                                        QPageLayout::Portrait, QMarginsF()));
            w.newPage();
        }
        renderPage(p, pages[i], k);
    }
    if (!p.end()) {
        if (error)
            *error = QStringLiteral("Cannot write %1").arg(path);
        return false;
    }
    }
    return writeFile(path, buffer.data(), error);
}

// Writes the plain PDF first, then reads it back and replaces its contents with the encrypted
// form. File errors are thrown so that they share one cleanup path with the exceptions of
// protectPdf.
bool exportPdf(const std::vector<PreparedPage>& pages, const QString& path, const QString& title,
               const PdfProtection& protection, QString* error)
{
    if (!exportPdf(pages, path, title, error))
        return false;
    if (protection.none())
        return true;
    QFile f(path);
    try {
        if (!f.open(QIODevice::ReadWrite))
            throw std::runtime_error(f.errorString().toStdString());
        const QByteArray protectedPdf = protectPdf(f.readAll(), protection);
        // Cutting the file to zero also moves the position back from the end reached by readAll.
        // The flush is checked because a buffered write may fail only there.
        if (!f.resize(0) || f.write(protectedPdf) != protectedPdf.size() || !f.flush())
            throw std::runtime_error(f.errorString().toStdString());
    } catch (const std::exception& e) {
        // Neither the unencrypted file nor a half-written one is left behind.
        f.close();
        f.remove();
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

// Puts the number before the last suffix only: "a.b.jpg" with page 2 gives "a.b.2.jpg", and
// "report" gives "report.2".
QString jpegPageFile(const QString& path, int page)
{
    const QFileInfo fi(path);
    const QString suffix = fi.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    return stem + QLatin1Char('.') + QString::number(page) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QStringList exportJpeg(const std::vector<PreparedPage>& pages, const QString& path, int dotsPerInch, int quality,
                       QString* error)
{
    QStringList written;
    const double k = dotsPerInch / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PreparedPage& pg = pages[i];
        // An A4 page at 96 dpi becomes 794 x 1123 pixels; the lower bound of 1 keeps a tiny page
        // from making a null image.
        QImage img(std::max(1, static_cast<int>(std::lround(pg.width * k))),
                   std::max(1, static_cast<int>(std::lround(pg.height * k))), QImage::Format_RGB32);
        img.setDotsPerMeterX(static_cast<int>(std::lround(k * 1000)));
        img.setDotsPerMeterY(static_cast<int>(std::lround(k * 1000)));
        {
            // The block ends the painter before the image is saved.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            renderPage(p, pg, k);
        }
        const QString file = jpegPageFile(path, static_cast<int>(i) + 1);
        // Made in memory and written whole: the image writer does not say when the disk
        // refuses what it writes.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // A failed save leaves no text of its own, so the general message is used when error is
        // still empty; a reason already there is kept.
        if (!img.save(&buffer, "JPG", quality) || !writeFile(file, buffer.data(), error)) {
            if (error && error->isEmpty())
                *error = QStringLiteral("Cannot write %1").arg(file);
            // Images of earlier pages stay on disk although the returned list is empty.
            return {};
        }
        written << file;
    }
    return written;
}

QStringList printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

namespace {

// The newest job of this user on the queue (id 0 when there is none), with its state.
struct QueueJob {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};
// Takes the highest job id, since CUPS numbers its jobs upwards.
QueueJob newestJob(const QString& queue)
{
    cups_job_t* jobs = nullptr;
    const QByteArray name = queue.toUtf8();
    // Finished jobs are asked for too: a short job may be done before the queue is read again.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, name.constData(), 1, CUPS_WHICHJOBS_ALL);
    QueueJob newest;
    for (int i = 0; i < n; ++i)
        if (jobs[i].id > newest.id)
            newest = {jobs[i].id, jobs[i].state};
    cupsFreeJobs(n, jobs);
    return newest;
}

} // namespace

bool printPages(const std::vector<PreparedPage>& pages, const QString& printerName, const QString& title,
                QString* error)
{
    const QString name = printerName.isEmpty() ? defaultPrinterName() : printerName;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull()) {
        if (error)
            *error = name.isEmpty() ? QStringLiteral("There is no default printer")
                                    : QStringLiteral("The printer \"%1\" is not installed").arg(name);
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    // The print call returns before the print system decides: only a job of ours that it
    // took, and did not cancel or abort, counts as printed.
    const int before = newestJob(name).id;
    if (!printPages(pages, printer, error))
        return false;
    // If the newest id was 41 before printing, 42 means that a job arrived; 41 again means that
    // none did.
    const QueueJob after = newestJob(name);
    if (after.id > before && after.state != IPP_JSTATE_CANCELED && after.state != IPP_JSTATE_ABORTED)
        return true;
    if (error)
        *error = QStringLiteral("The printer \"%1\" did not accept the job").arg(name);
    return false;
}

bool printPages(const std::vector<PreparedPage>& pages, QPrinter& printer, QString* error)
{
    if (pages.empty()) {
        if (error)
            *error = QStringLiteral("The report has no pages");
        return false;
    }
    // Puts the origin at the paper's corner instead of the printable area's, as renderPage
    // expects.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(pages[0].width, pages[0].height), QPageSize::Millimeter),
                                      QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" cannot print").arg(printer.printerName());
        return false;
    }
    // Taken from the printer, as resolutions differ: 600 dpi gives about 23.6 dots per millimetre.
    const double k = printer.resolution() / 25.4;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            printer.setPageLayout(QPageLayout(QPageSize(QSizeF(pages[i].width, pages[i].height), QPageSize::Millimeter),
                                              QPageLayout::Portrait, QMarginsF()));
            if (!printer.newPage()) {
                p.end();
                if (error)
                    *error = QStringLiteral("The printer \"%1\" stopped").arg(printer.printerName());
                return false;
            }
        }
        renderPage(p, pages[i], k);
    }
    if (!p.end()) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" failed").arg(printer.printerName());
        return false;
    }
    // Painting to the end is not enough; the printer must not report an error state either.
    return printer.printerState() != QPrinter::Error;
}

} // namespace report
