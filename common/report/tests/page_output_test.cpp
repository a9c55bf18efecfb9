/*
 * Checks prepared pages after they leave as PDF, as JPEG files or through a printer. The fixture
 * loads a stored report body, gives it ten rows and prepares it, and its tests pass the resulting
 * pages to an output function and read the files back. The last test builds a page by hand
 * instead, so that pixels can be compared with known positions in millimetres.
 */
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"
#include "test/support/pdf_text.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

// The page count a PDF tool reads from a file.
int pdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    // waitForFinished is also false when the program could not start, so a missing pdfinfo gives
    // -1 and fails the comparison with 2.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

QString pdfText(const QString& file)
{
    return tarvik::test::pdfFileText(file, {QStringLiteral("-layout")});
}

class ReportOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        r.loadFromBytes(report::test::readFixture(QStringLiteral("paged_list.xml")));
        r.addDataSource(QStringLiteral("lines"), report::test::kitchenLines(10));
        // A fatal assertion in SetUp keeps the test body from running, so the tests can rely on
        // having two pages.
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 2u);
    }
    Report r;
    QTemporaryDir dir;
};

} // namespace

TEST_F(ReportOutput, PdfOfATwoPageReportHasTwoPages)
{
    const QString file = dir.filePath(QStringLiteral("list.pdf"));
    QString error;
    ASSERT_TRUE(exportPdf(r.preparedPages(), file, QStringLiteral("Paged list"), &error)) << error.toStdString();
    EXPECT_EQ(pdfPages(file), 2);
    const QString text = pdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("Стор. 2"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Вареники з вишнею"))) << text.toStdString();
    // An empty page list is refused with false.
    EXPECT_FALSE(exportPdf({}, dir.filePath(QStringLiteral("none.pdf")), {}, &error));
}

TEST_F(ReportOutput, JpegExportWritesOneNumberedFilePerPage)
{
    const QString path = dir.filePath(QStringLiteral("report.jpg"));
    QString error;
    // The page number, counted from 1, goes between the base name and the suffix.
    const QStringList files = exportJpeg(r.preparedPages(), path, 96, 90, &error);
    ASSERT_EQ(files,
              (QStringList{dir.filePath(QStringLiteral("report.1.jpg")), dir.filePath(QStringLiteral("report.2.jpg"))}))
        << error.toStdString();
    for (const QString& f : files) {
        QFile file(f);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(2) == QByteArray("\xFF\xD8")); // a JPEG stream
        const QImage img(f);
        // 100 / 25.4 * 96 = 377.95, rounded to 378; the height is 60 / 25.4 * 96 = 226.77, rounded
        // to 227.
        EXPECT_EQ(img.width(), 378);  // 100 mm at 96 dots an inch
        EXPECT_EQ(img.height(), 227); // 60 mm
        // Something was drawn: not every pixel is white.
        bool dark = false;
        for (int y = 0; y < img.height() && !dark; ++y)
            for (int x = 0; x < img.width() && !dark; ++x)
                dark = qGray(img.pixel(x, y)) < 100;
        EXPECT_TRUE(dark) << f.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("report.3.jpg"))));
    // Without a suffix the number simply goes at the end.
    EXPECT_EQ(jpegPageFile(QStringLiteral("out"), 3), QStringLiteral("out.3"));
}

TEST_F(ReportOutput, PrintingGoesToTheNamedPrinterOnly)
{
    QString error;
    // An unknown name must fail and be named in the error, not fall back to another printer.
    EXPECT_FALSE(printPages(r.preparedPages(), QStringLiteral("No Such Printer 42"), QStringLiteral("t"), &error));
    EXPECT_EQ(error, QStringLiteral("The printer \"No Such Printer 42\" is not installed"));
    const QStringList names = printerNames();
    // A machine without printers has no default, so an empty name is accepted too.
    EXPECT_TRUE(defaultPrinterName().isEmpty() || names.contains(defaultPrinterName()));

    // The same painting path on a printer that writes a file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("printed.pdf"));
    printer.setOutputFileName(file);
    ASSERT_TRUE(printPages(r.preparedPages(), printer, &error)) << error.toStdString();
    EXPECT_EQ(pdfPages(file), 2);
}

TEST(ReportOutputObjects, PicturesAndFramesAreDrawn)
{
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buf, "PNG"));
    PreparedPage page;
    page.width = 50;
    page.height = 30;
    PreparedObject pic;
    pic.kind = ObjectKind::Picture;
    pic.x = 10;
    pic.y = 10;
    pic.width = 20;
    pic.height = 10;
    pic.picture = png;
    page.objects.push_back(pic);
    QTemporaryDir dir;
    // At 10 dots a millimetre the picture covers pixels 100 to 300 across and 100 to 200 down, so
    // (200, 150) is its centre and (50, 50) lies outside.
    const QStringList files = exportJpeg({page}, dir.filePath(QStringLiteral("p.jpg")), 254); // 10 dots a mm
    ASSERT_EQ(files.size(), 1);
    const QImage img(files[0]);
    const QColor inside = img.pixelColor(200, 150);
    // JPEG is lossy, so the colours are checked against limits, not exact values.
    EXPECT_GT(inside.red(), 200);
    EXPECT_LT(inside.green(), 60);
    const QColor outside = img.pixelColor(50, 50);
    EXPECT_GT(outside.green(), 200); // white paper
}
