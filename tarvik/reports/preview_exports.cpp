/*
 * Turns the pages held by the preview into a file of the chosen kind and runs the menu command
 * that asks for the file name. Control goes from exportFromMenu, through the protection dialog for
 * PDF, to exportTo, which checks exportAvailable and then hands the pages to the writer of that
 * kind. Mail leaves this path early and continues in mailFromMenu. The kinds without a writer of
 * their own are images, drawn here page by page. PdfProtection is shared state: the dialog fills
 * it and the PDF export reads it, so the dialog has to come first.
 */
#include "tarvik/reports/uPREVIEW_REPORT.h"

#include "common/report/csv_export.h"
#include "common/report/office_export.h"
#include "common/report/page_output.h"
#include "common/report/text_export.h"
#include "tarvik/reports/report_preview_control.h"
#include "tarvik/reports/window_place.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFileDialog>
#include <QFormLayout>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>

#include <cmath>

namespace tarvik {

namespace {

// Indexed by the numeric value of ExportKind, so the order here must follow the enumerators; a
// kind added in the middle of one list needs its name at the same place in the other.
const char* const ExportNames[] = {"PDF", "HTML", "GIF", "Mail", "ODS", "XLS", "XML", "RTF",
                                   "BMP", "JPG",  "TIF", "TXT",  "CSV", "ODT", "DBF"};

// Gives the format name Qt's image writer expects, or null for a kind that is not an image.
// exportTo asks for it after its switch has returned for the document and table kinds, so null
// does not reach the save call there.
const char* imageFormat(TfPREVIEW_REPORT::ExportKind kind)
{
    switch (kind) {
    case TfPREVIEW_REPORT::ExportKind::BMP:
        return "bmp";
    case TfPREVIEW_REPORT::ExportKind::JPG:
        return "jpg";
    case TfPREVIEW_REPORT::ExportKind::TIF:
        return "tiff";
    case TfPREVIEW_REPORT::ExportKind::GIF:
        return "gif";
    default:
        return nullptr;
    }
}

QString text(const char* key)
{
    return ReportWindowText(key);
}

} // namespace

// There is no range check, so the kind must have an entry in the table. The name also serves as a
// window title and, in lower case, as the file extension.
QString TfPREVIEW_REPORT::exportName(ExportKind kind)
{
    return QLatin1String(ExportNames[static_cast<int>(kind)]);
}

// Asks at run time whether a writer is there, for the kinds that depend on one being registered or
// installed. The others are taken as present, Mail among them, although exportTo refuses Mail by
// itself.
bool TfPREVIEW_REPORT::exportAvailable(ExportKind kind) const
{
    switch (kind) {
    case ExportKind::TIF:
    case ExportKind::GIF:
        // Qt writes these formats only if a plug-in for them is installed, so the answer can
        // differ from one machine to the next.
        return QImageWriter::supportedImageFormats().contains(imageFormat(kind));
    case ExportKind::ODS:
        return report::hasTableFileWriter(report::TableFormat::Spreadsheet);
    case ExportKind::XLS:
        return report::hasTableFileWriter(report::TableFormat::LegacySpreadsheet);
    case ExportKind::DBF:
        return report::hasTableFileWriter(report::TableFormat::Dbf);
    default:
        return true;
    }
}

// Returns true once the output is written. The error pointer may be null, so each message set here
// is guarded; the writers get the same pointer to fill in their own.
bool TfPREVIEW_REPORT::exportTo(ExportKind kind, const QString& path, QString* error)
{
    const std::vector<report::PreparedPage>& pages = Preview->pages();
    if (!exportAvailable(kind)) {
        if (error)
            *error = text("exportnotavailable");
        return false;
    }
    switch (kind) {
    case ExportKind::PDF:
        return report::exportPdf(pages, path, ReportName, PdfProtection, error);
    case ExportKind::Mail:
        // Mail goes to an address, not to a file (mailReport).
        if (error)
            *error = text("exportnotavailable");
        return false;
    case ExportKind::HTML:
        return report::writeFile(path, report::exportHtml(pages, ReportName), error);
    case ExportKind::XML:
        return report::writeFile(path, report::exportXml(pages, ReportName), error);
    case ExportKind::RTF:
        return report::writeFile(path, report::exportRtf(pages, ReportName), error);
    case ExportKind::ODT:
        return report::exportOdt(pages, path, ReportName, error);
    case ExportKind::ODS:
        return report::exportTable(report::TableFormat::Spreadsheet, pages, path, ReportName, error);
    case ExportKind::XLS:
        // The size is tested before anything is written, so a report too large for this format
        // gets its own message and leaves no partial file.
        if (!report::tableFitsSheet(report::TableFormat::LegacySpreadsheet, pages)) {
            if (error)
                *error = text("sheettoolarge");
            return false;
        }
        return report::exportTable(report::TableFormat::LegacySpreadsheet, pages, path, ReportName, error);
    case ExportKind::DBF:
        return report::exportTable(report::TableFormat::Dbf, pages, path, ReportName, error);
    case ExportKind::TXT: {
        // Simple text: no frames, no empty lines, no OEM code page.
        report::TextExportOptions plain;
        return report::exportTextToFile(pages, plain, path, error);
    }
    case ExportKind::CSV:
        return report::exportCsvToFile(pages, path, QLatin1Char(';'), error);
    default:
        break;
    }
    // Images: one file per page as the JPEG export names them.
    const char* format = imageFormat(kind);
    // JPEG has its own exporter, which returns the list of files written; an empty list counts as
    // failure. The loop below is left with BMP, TIF and GIF.
    if (kind == ExportKind::JPG)
        return !report::exportJpeg(pages, path, 96, 90, error).isEmpty();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // Pixels per millimetre at 96 dots per inch, about 3.78. A page 210 by 297 becomes 793.7
        // by 1122.5 and is rounded up to 794 by 1123, so the right and bottom edges are not cut
        // off.
        const double k = 96 / 25.4;
        QImage img(static_cast<int>(std::ceil(pages[i].width * k)), static_cast<int>(std::ceil(pages[i].height * k)),
                   QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background must be filled before drawing.
        img.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved; an image should not be
            // read or destroyed while a painter is still active on it.
            QPainter p(&img);
            report::renderPage(p, pages[i], k);
        }
        // A single page keeps the path the user chose. With several, each gets a name made from
        // the path and its page number, counted from 1.
        const QString file = pages.size() == 1 ? path : report::jpegPageFile(path, static_cast<int>(i) + 1);
        // Made in memory and written whole: the image writer does not say when the disk
        // refuses what it writes.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Encoding comes first, and the file is not touched if it fails. A failure on page 3 stops
        // the loop with the files of pages 1 and 2 already on disk.
        if (!img.save(&buffer, format) || !report::writeFile(file, buffer.data())) {
            if (error)
                *error = text("cannotwrite") + QLatin1Char(' ') + file;
            return false;
        }
    }
    return !pages.empty();
}

// Returns false if the user cancels, and exportFromMenu then drops the export before asking for a
// file name.
bool TfPREVIEW_REPORT::askPdfProtection()
{
    QDialog dlg(this);
    dlg.setObjectName(QStringLiteral("fPDF_PROTECTION"));
    dlg.setWindowTitle(exportName(ExportKind::PDF));
    auto* form = new QFormLayout(&dlg);
    // Both helpers add their row to the form as they create the field, so the order of the calls
    // is the order on screen.
    auto box = [&](const char* name, const char* key, bool on) {
        auto* b = new QCheckBox(text(key), &dlg);
        b->setObjectName(QLatin1String(name));
        b->setChecked(on);
        form->addRow(b);
        return b;
    };
    // The boxes start from the current PdfProtection, so the permissions accepted last time are
    // offered again.
    QCheckBox* print = box("cbPrint", "pdfallowprint", PdfProtection.print);
    QCheckBox* modify = box("cbModify", "pdfallowmodify", PdfProtection.modify);
    QCheckBox* copy = box("cbCopy", "pdfallowcopy", PdfProtection.copy);
    QCheckBox* annotate = box("cbAnnotate", "pdfallowannotate", PdfProtection.annotate);
    auto edit = [&](const char* name, const char* key) {
        auto* e = new QLineEdit(&dlg);
        e->setObjectName(QLatin1String(name));
        e->setEchoMode(QLineEdit::Password);
        form->addRow(text(key), e);
        return e;
    };
    // Both password fields open empty, whatever PdfProtection holds.
    QLineEdit* user = edit("edUserPassword", "pdfuserpassword");
    QLineEdit* owner = edit("edOwnerPassword", "pdfownerpassword");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(text("rpok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(text("rpcancel"));
    connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    form->addRow(buttons);
    // The fields are copied after this test, so Cancel leaves PdfProtection as it was.
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The passwords serve this file only; they are not kept.
    PdfProtection = {print->isChecked(), modify->isChecked(), copy->isChecked(), annotate->isChecked(),
                     user->text(),       owner->text()};
    return true;
}

void TfPREVIEW_REPORT::exportFromMenu(ExportKind kind)
{
    if (kind == ExportKind::Mail) {
        mailFromMenu();
        return;
    }
    if (kind == ExportKind::PDF && !askPdfProtection())
        return;
    // The export name doubles as the extension: a report named Sales exported as ODS is offered as
    // Sales.ods.
    const QString ext = exportName(kind).toLower();
    const QString file = QFileDialog::getSaveFileName(this, acExport->text(), ReportName + QLatin1Char('.') + ext);
    if (file.isEmpty())
        return;
    QString error;
    if (!exportTo(kind, file, &error))
        QMessageBox::warning(this, windowTitle(), error);
}

} // namespace tarvik
