/*
 * Exports prepared pages to files and has outside programs or separate readers open them, so a
 * writer is not judged by its own reader. The fixtures prepare a report once per test, and the
 * expected texts come either from the preview's textRows or from the shared sales tables. Text
 * formats are searched for those values, table formats are compared row by row, and pictures are
 * judged by counting coloured pixels. Further tests cover PDF protection, the sheet limits of the
 * binary workbook and the escaping of RTF text.
 */
#include "common/report/office_export.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "common/report/tests/outside_readers.h"
#include "common/report/tests/report_fixtures.h"
#include "common/util/text.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

using namespace report;

namespace {

// What an outside program prints for a file, and its exit code.
struct Outcome {
    // Stays -1 when the program did not start or finish, so a check for exit code 0 fails then.
    int code = -1;
    QString out;
};
// Waits up to 30 seconds and returns the standard output only; what the program writes to its
// error stream is not part of the result. A program that cannot be started gives the default
// Outcome, just as a timeout does.
Outcome outside(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

// A field of pdfinfo's answer.
QString infoField(const QString& info, const char* name)
{
    // The colon is part of the match, so a name that merely begins another field's name does not
    // hit it. For "Pages:   2" the name's 5 characters and the colon are cut off and the trimmed
    // rest is "2".
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QLatin1String(name) + QLatin1Char(':')))
            return line.mid(static_cast<qsizetype>(qstrlen(name)) + 1).trimmed();
    return {};
}

// Prepares a ten-line list that fills two pages, enough to show whether an export keeps the pages
// apart.
class OfficeExport : public ::testing::Test {
protected:
    // A failed ASSERT here makes the framework skip the test body, so the tests may index both
    // pages without checking again.
    void SetUp() override
    {
        r.loadFromBytes(report::test::readFixture(QStringLiteral("paged_list.xml")));
        r.addDataSource(QStringLiteral("lines"), report::test::kitchenLines(10));
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 2u);
    }
    // Every text of the preview, page by page, is in what the reader shows.
    void expectEveryText(const QString& shown, const char* what)
    {
        // Counts the comparisons, because with no rows the loops would pass without having looked
        // at anything.
        int checked = 0;
        for (const PreparedPage& p : r.preparedPages())
            for (const QStringList& row : textRows(p))
                for (const QString& value : row)
                    for (const QString& line : value.split(QLatin1Char('\n'))) {
                        // Both sides have their white space collapsed, so a reader may wrap or pad
                        // a line differently, but the words and their order must agree.
                        EXPECT_TRUE(shown.simplified().contains(line.simplified())) << what << ": " << line.toStdString();
                        ++checked;
                    }
        EXPECT_GT(checked, 10) << what;
    }
    Report r;
    QTemporaryDir dir;
};

} // namespace

// Writes the same pages as XML, HTML, RTF and ODT and looks for the preview's texts in what a
// foreign reader extracts from each.
TEST_F(OfficeExport, EachFileOpensInAnOutsideReaderWithThePreviewsTexts)
{
    const auto& pages = r.preparedPages();
    // Quotes and an ampersand have a meaning in XML and HTML, so a title written without escaping
    // would spoil the file.
    const QString title = QStringLiteral("Kitchen 'list' & more");
    QString error;

    const QString xml = dir.filePath(QStringLiteral("r.xml"));
    ASSERT_TRUE(writeFile(xml, exportXml(pages, title), &error)) << error.toStdString();
    EXPECT_EQ(outside(QStringLiteral("xmllint"), {QStringLiteral("--noout"), xml}).code, 0);
    // The path selects the second page alone: its own page number must be there and the first
    // page's must not, which a search of the whole file could not tell.
    const Outcome page2 = outside(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(//page[2])"), xml});
    EXPECT_TRUE(page2.out.contains(QStringLiteral("Стор. 2"))) << page2.out.toStdString();
    EXPECT_FALSE(page2.out.contains(QStringLiteral("Стор. 1")));
    expectEveryText(outside(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(/)"), xml}).out,
                    "xml");

    const QString html = dir.filePath(QStringLiteral("r.html"));
    ASSERT_TRUE(writeFile(html, exportHtml(pages, title), &error));
    const Outcome h = outside(QStringLiteral("xmllint"),
                          {QStringLiteral("--html"), QStringLiteral("--xpath"), QStringLiteral("string(/html/body)"), html});
    EXPECT_EQ(h.code, 0);
    expectEveryText(h.out, "html");

    const QString rtf = dir.filePath(QStringLiteral("r.rtf"));
    ASSERT_TRUE(writeFile(rtf, exportRtf(pages, title), &error));
    // The reader's HTML keeps every character (its plain text only ASCII).
    Outcome rt = outside(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtf});
    EXPECT_EQ(rt.code, 0);
    QString rtfShown = rt.out;
    // Tags become spaces, not nothing, so that words of neighbouring cells do not run together.
    // They go before the entities are decoded, since a decoded angle bracket would otherwise look
    // like the start of a tag.
    rtfShown.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    // Each replacement shortens the string and makes the match's offsets stale, so the search
    // starts anew every time. For example, &#1057; becomes the single character with code 1057.
    for (QRegularExpressionMatch m = entity.match(rtfShown); m.hasMatch(); m = entity.match(rtfShown))
        rtfShown.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    rtfShown.replace(QStringLiteral("&quot;"), QStringLiteral("\"")).replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    // The ampersand is decoded last: a text holding &amp;quot; must come out as &quot; and not be
    // decoded a second time into a quote.
    expectEveryText(rtfShown.replace(QStringLiteral("&amp;"), QStringLiteral("&")), "rtf");

    const QString odt = dir.filePath(QStringLiteral("r.odt"));
    ASSERT_TRUE(exportOdt(pages, odt, title, &error)) << error.toStdString();
    // The script prints the media type first and then the text of paragraphs and headings. The
    // checks below rely on that order, and finding the title in this output means it stands in the
    // document's text, not only in its metadata.
    const Outcome od = outside(QStringLiteral("/usr/bin/python3"),
                           {QStringLiteral("-c"),
                            QStringLiteral("import sys, odf.opendocument as d, odf.teletype as t, odf.text as x\n"
                                           "doc = d.load(sys.argv[1])\n"
                                           "print(doc.getMediaType())\n"
                                           "for p in doc.getElementsByType(x.P) + doc.getElementsByType(x.H):\n"
                                           "    print(t.extractText(p))\n"),
                            odt});
    EXPECT_EQ(od.code, 0);
    EXPECT_TRUE(od.out.startsWith(QStringLiteral("application/vnd.oasis.opendocument.text"))) << od.out.toStdString();
    EXPECT_TRUE(od.out.contains(title));
    expectEveryText(od.out, "odt");

    // A directory that does not exist has to be reported through the return value.
    EXPECT_FALSE(exportOdt(pages, dir.filePath(QStringLiteral("no/such/dir/r.odt")), title, &error));
}

// Exports the list under several protections and compares what pdfinfo reports with the rights
// that were withheld. Title, page count and text must stay the same in all of them.
TEST_F(OfficeExport, AProtectedPdfRefusesWhatItWithholds)
{
    struct Case {
        PdfProtection protection;
        const char* encrypted; // pdfinfo's line
    };
    // Only printing is switched off; the expected line shows that the other rights are granted by
    // default.
    PdfProtection noPrint;
    noPrint.print = false;
    // All four rights are withheld, and pdfinfo is expected to answer no to each.
    PdfProtection nothing{false, false, false, false, {}, QStringLiteral("owner")};
    PdfProtection locked;
    locked.userPassword = QStringLiteral("secret");
    const Case cases[] = {
        {PdfProtection{}, "no"},
        {noPrint, "yes (print:no copy:yes change:yes addNotes:yes algorithm:RC4)"},
        {nothing, "yes (print:no copy:no change:no addNotes:no algorithm:RC4)"},
        {locked, "yes (print:yes copy:yes change:yes addNotes:yes algorithm:RC4)"},
    };
    const QString plain = dir.filePath(QStringLiteral("plain.pdf"));
    ASSERT_TRUE(exportPdf(r.preparedPages(), plain, QStringLiteral("List"), nullptr));
    // The text of the unprotected file is the yardstick for the protected ones, so it is first
    // checked to hold a known dish.
    const QString plainText = outside(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), plain, QStringLiteral("-")}).out;
    ASSERT_TRUE(plainText.contains(QStringLiteral("Вареники з вишнею")));
    int n = 0;
    for (const Case& c : cases) {
        const QString file = dir.filePath(QStringLiteral("p%1.pdf").arg(++n));
        QString error;
        ASSERT_TRUE(exportPdf(r.preparedPages(), file, QStringLiteral("Список 'страв'"), c.protection, &error))
            << error.toStdString();
        QStringList pw;
        // Only a file with a user password needs one to be opened; for the others the option list
        // stays empty.
        if (!c.protection.userPassword.isEmpty())
            pw = {QStringLiteral("-upw"), c.protection.userPassword};
        const Outcome info = outside(QStringLiteral("pdfinfo"), pw + QStringList{file});
        EXPECT_EQ(info.code, 0) << n;
        EXPECT_EQ(infoField(info.out, "Encrypted"), QLatin1String(c.encrypted)) << n;
        EXPECT_EQ(infoField(info.out, "Title"), QStringLiteral("Список 'страв'")) << n;
        EXPECT_EQ(infoField(info.out, "Pages"), QStringLiteral("2")) << n;
        // The text must match even where copying is withheld: protection may change how the file
        // is stored but not its content.
        EXPECT_EQ(outside(QStringLiteral("pdftotext"), QStringList{QStringLiteral("-layout")} + pw +
                                                           QStringList{file, QStringLiteral("-")})
                      .out,
                  plainText)
            << n;
        // Opening the file without its password must fail, otherwise the reading above would prove
        // nothing about the password.
        if (!pw.isEmpty()) {
            EXPECT_NE(outside(QStringLiteral("pdfinfo"), {file}).code, 0) << "opened without its password";
        }
    }
    EXPECT_THROW(protectPdf("not a pdf", PdfProtection{}), std::runtime_error);
}

namespace {

// Prepares the sales report, whose first page holds the cross-tab and whose second page holds the
// charts. The expected values come from the shared sales tables, not from the prepared pages, so
// an error in the layout is noticed as well.
class CrossTabExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        r.loadFromBytes(report::test::readFixture(QStringLiteral("crosstab_chart.xml")));
        r.addDataSource(QStringLiteral("sales"), report::test::salesRows());
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 2u);
    }
    // Every value the preview shows: the cross-tab's cells and the charts' labels and sums.
    static QStringList shownValues()
    {
        // Empty cells are left out because any text contains the empty string and the check would
        // say nothing.
        QStringList out;
        for (const QStringList& row : report::test::salesCrossTab())
            for (const QString& v : row)
                if (!v.isEmpty())
                    out << v;
        for (const auto& [label, text] : report::test::salesChartPoints())
            out << label << text;
        out << QStringLiteral("Продажі за квартал") << QStringLiteral("За місяцями") << QStringLiteral("Стор. 2");
        return out;
    }
    static void expectShown(const QString& shown, const char* what)
    {
        for (const QString& v : shownValues())
            EXPECT_TRUE(shown.contains(v)) << what << ": " << v.toStdString();
    }
    // The preview's rows, each without its trailing empty values.
    std::vector<QStringList> previewRows() const
    {
        std::vector<QStringList> rows;
        for (const PreparedPage& p : r.preparedPages())
            for (QStringList row : textRows(p)) {
                // Trailing empty values are dropped so that a row joined by tabs ends at its last
                // value, as the rows from the spreadsheet readers are expected to; empty values in
                // the middle stay and keep the columns in place.
                while (!row.isEmpty() && row.back().isEmpty())
                    row.removeLast();
                rows.push_back(row);
            }
        return rows;
    }
    Report r;
    QTemporaryDir dir;
};

// How many pixels of a page picture inside a box (millimetres) are coloured, not grey.
int colouredPixels(const QImage& img, double x, double y, double w, double h, double dotsPerMm)
{
    int n = 0;
    // The box is turned into pixels and cut off at the right and lower edge of the picture, so a
    // box larger than the page is allowed.
    for (int py = static_cast<int>(y * dotsPerMm); py < static_cast<int>((y + h) * dotsPerMm) && py < img.height();
         ++py)
        for (int px = static_cast<int>(x * dotsPerMm); px < static_cast<int>((x + w) * dotsPerMm) && px < img.width();
             ++px) {
            const QColor c = img.pixelColor(px, py);
            // The spread between the strongest and the weakest channel measures colour: grey (200,
            // 200, 200) gives 0, while (220, 60, 40) gives 180. The threshold of 60 leaves room
            // for the slight tints that JPEG compression adds to black text.
            if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60)
                ++n;
        }
    return n;
}

} // namespace

// Compares the ODS, DBF and XLS files with the preview row by row and cell by cell.
TEST_F(CrossTabExport, TheSpreadsheetAndTheDbfTableHoldThePreviewsRows)
{
    const auto& pages = r.preparedPages();
    QString error;
    const QString ods = dir.filePath(QStringLiteral("r.ods"));
    ASSERT_TRUE(exportTable(TableFormat::Spreadsheet, pages, ods, QStringLiteral("Sales"), &error))
        << error.toStdString();
    QStringList lines = report::test::readSpreadsheet(ods);
    ASSERT_FALSE(lines.isEmpty());
    // The reader puts the media type ahead of the rows; taking it off makes the line index equal
    // to the row index.
    ASSERT_EQ(lines.takeFirst(), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    const std::vector<QStringList> rows = previewRows();
    // The spreadsheet may have further rows after the report's own; only the rows of the preview
    // are compared. The DBF table and the workbook below must match in number exactly.
    ASSERT_GE(lines.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(lines[static_cast<qsizetype>(i)], rows[i].join(QLatin1Char('\t'))) << i;
    // The cross-tab's rows stand as the page shows them.
    const auto table = report::test::salesCrossTab();
    EXPECT_EQ(lines[1], table[0].join(QLatin1Char('\t')));
    EXPECT_EQ(lines[5], table[4].join(QLatin1Char('\t')));

    const QString dbfPath = dir.filePath(QStringLiteral("r.dbf"));
    ASSERT_TRUE(exportTable(TableFormat::Dbf, pages, dbfPath, QStringLiteral("Sales"), &error)) << error.toStdString();
    QFile f(dbfPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const report::test::DbfTable dbf = report::test::readDbf(f.readAll());
    EXPECT_EQ(dbf.version, 3);
    EXPECT_EQ(dbf.fields, (QList<QByteArray>{"COL1", "COL2", "COL3", "COL4", "COL5"}));
    ASSERT_EQ(dbf.records.size(), static_cast<qsizetype>(rows.size()));
    // The loop runs over the table's fields, not the row's values: value(c) gives an empty string
    // past the row's end, so cells that were trimmed from the preview must be empty in the file
    // too. The text is compared as Windows-1251 bytes.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (qsizetype c = 0; c < dbf.fields.size(); ++c)
            EXPECT_EQ(dbf.records[static_cast<qsizetype>(i)][c], tarvik::ToCp1251(rows[i].value(c))) << i << "/" << c;

    // The spreadsheet program's own format: a sheet named by the report with the same rows.
    const QString xlsPath = dir.filePath(QStringLiteral("r.xls"));
    // A sheet name may not contain a colon, so the writer has to replace it: "Sales: Q1" is
    // expected back as "Sales_ Q1".
    ASSERT_TRUE(exportTable(TableFormat::LegacySpreadsheet, pages, xlsPath, QStringLiteral("Sales: Q1"), &error))
        << error.toStdString();
    QStringList book = report::test::readWorkbook(xlsPath);
    ASSERT_FALSE(book.isEmpty());
    EXPECT_EQ(book.takeFirst(), QStringLiteral("Sales_ Q1"));
    ASSERT_EQ(book.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(book[static_cast<qsizetype>(i)], rows[i].join(QLatin1Char('\t'))) << i;
    EXPECT_FALSE(exportTable(TableFormat::Dbf, pages, dir.filePath(QStringLiteral("no/such/r.dbf")), {}, &error));
}

// Looks for the cross-tab's values and the charts' labels and sums in the PDF, XML, HTML and ODT
// files, and for the charts' colours in the JPEG pages.
TEST_F(CrossTabExport, EveryFileShowsTheCrossTabAndTheCharts)
{
    const auto& pages = r.preparedPages();
    const QString title = QStringLiteral("Sales");
    QString error;

    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    ASSERT_TRUE(exportPdf(pages, pdf, title, &error)) << error.toStdString();
    EXPECT_EQ(infoField(outside(QStringLiteral("pdfinfo"), {pdf}).out, "Pages"), QStringLiteral("2"));
    const Outcome text = outside(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    expectShown(text.out, "pdf");
    // Label and sum have to stand together in the extracted text; finding them apart would also be
    // satisfied by the cross-tab's cells.
    for (const char* slice : {"Січень 175.75", "Лютий 80.00", "Березень 60.00"})
        EXPECT_TRUE(text.out.contains(QString::fromUtf8(slice))) << slice;

    // The chart is drawn, not only written: its bars and slices are in colour.
    const QString jpg = dir.filePath(QStringLiteral("r.jpg"));
    ASSERT_EQ(exportJpeg(pages, jpg, 96, 90, &error).size(), 2);
    const QImage second(jpegPageFile(jpg, 2));
    ASSERT_FALSE(second.isNull());
    // The pictures are saved for looking at; no check depends on them.
    const QString shots = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    second.save(shots + QStringLiteral("/report_charts_page.png"));
    QImage(jpegPageFile(jpg, 1)).save(shots + QStringLiteral("/report_crosstab_page.png"));
    const double k = 96 / 25.4;
    // At 96 dots per inch a millimetre is about 3.78 pixels, so the first chart's box is roughly
    // 303 by 246 pixels. 500 coloured pixels are under one percent of it: the check asks whether
    // something is drawn, not how it looks.
    EXPECT_GT(colouredPixels(second, 5, 11, 80, 65, k), 500);
    EXPECT_GT(colouredPixels(second, 90, 11, 55, 65, k), 500);
    // The cross-tab's page must give 0, which shows that plain text and frames do not count as
    // colour and that the numbers above come from the charts.
    EXPECT_EQ(colouredPixels(QImage(jpegPageFile(jpg, 1)), 0, 0, 150, 110, k), 0);

    const QString xml = dir.filePath(QStringLiteral("r.xml"));
    ASSERT_TRUE(writeFile(xml, exportXml(pages, title), &error));
    expectShown(outside(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("string(/)"), xml}).out,
                "xml");
    const QString html = dir.filePath(QStringLiteral("r.html"));
    ASSERT_TRUE(writeFile(html, exportHtml(pages, title), &error));
    expectShown(outside(QStringLiteral("xmllint"), {QStringLiteral("--html"), QStringLiteral("--xpath"),
                                                    QStringLiteral("string(/html/body)"), html})
                    .out,
                "html");
    const QString odt = dir.filePath(QStringLiteral("r.odt"));
    ASSERT_TRUE(exportOdt(pages, odt, title, &error));
    expectShown(outside(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import sys, odf.opendocument as d, odf.teletype as t, odf.text as x\n"
                                        "for p in d.load(sys.argv[1]).getElementsByType(x.P):\n"
                                        "    print(t.extractText(p))\n"),
                         odt})
                    .out,
                "odt");

    // A worker thread (a daemon's report) has no widgets: the charts come out as text.
    const QString fromWorker = dir.filePath(QStringLiteral("worker.pdf"));
    bool written = false;
    std::thread worker([&] { written = exportPdf(pages, fromWorker, title); });
    // The join comes before written is read, so the two threads never use it at the same time.
    worker.join();
    ASSERT_TRUE(written);
    const QString workerText = outside(QStringLiteral("pdftotext"), {fromWorker, QStringLiteral("-")}).out;
    EXPECT_TRUE(workerText.contains(QStringLiteral("Кухня 210.50"))) << workerText.toStdString();
    EXPECT_TRUE(workerText.contains(QStringLiteral("Продажі за квартал")));
}

// Draws one chart per type on a page without margins, so the chart's position in the band is also
// its position on the page, and checks that colour appears inside the box and not above or below
// it.
TEST(ChartOutput, EachKindOfChartIsDrawnInItsBox)
{
    for (const char* type : {"bar", "line", "pie"}) {
        Report r;
        ASSERT_TRUE(r.loadFromBytes(
            QStringLiteral(R"(<report><page width="100" height="80" left="0" top="0" right="0" bottom="0">
            <band kind="title" height="70"><chart x="10" y="5" width="80" height="60" dataset="sales" type="%1"
            rows="sales.DEPT" values="sales.SUM_" decimals="1">Kinds</chart></band></page></report>)")
                .arg(QLatin1String(type))
                .toUtf8()));
        r.addDataSource(QStringLiteral("sales"), report::test::salesRows());
        ASSERT_TRUE(r.prepare(true));
        // With 4 pixels per millimetre the page of 100 by 80 mm fills the picture of 400 by 320
        // exactly.
        const double k = 4;
        QImage img(400, 320, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the picture is saved and its pixels are
            // read.
            QPainter p(&img);
            renderPage(p, r.preparedPages()[0], k);
        }
        img.save(qEnvironmentVariable("TARVIK_BINARY_DIR") +
                 QStringLiteral("/screenshots/report_chart_%1.png").arg(QLatin1String(type)));
        EXPECT_GT(colouredPixels(img, 10, 5, 80, 60, k), 300) << type;
        // The chart spans 5 to 65 mm from the top (5 + 60), so the strips from 0 to 5 and from 65
        // to 80 mm must hold no colour.
        EXPECT_EQ(colouredPixels(img, 0, 0, 100, 5, k) + colouredPixels(img, 0, 65, 100, 15, k), 0) << type;
    }
}

// The binary workbook's sheet holds 65536 rows and 256 columns: a report that ends on
// its last row or column is written whole, one that goes a row or a column further is
// refused with an error instead of a file cut at the edge.
TEST(XlsExport, TheLastRowAndColumnOfTheSheetAreWrittenAndTheNextRefused)
{
    QTemporaryDir dir;
    // Makes a page whose table has the given size with few objects: one per row in the first
    // column, and the other columns only in the last row. The corner cell belongs to the first
    // loop, so the second starts at column 1. For 2 rows and 256 columns that is 2 + 255 = 257
    // objects.
    auto page = [](int rows, int columns) {
        report::PreparedPage p;
        p.objects.reserve(static_cast<std::size_t>(rows + columns));
        for (int r = 0; r < rows; ++r) {
            report::PreparedObject o;
            o.y = r;
            o.lines = {QStringLiteral("р%1").arg(r + 1)};
            p.objects.push_back(o);
        }
        for (int c = 1; c < columns; ++c) {
            report::PreparedObject o;
            o.x = c;
            o.y = rows - 1;
            o.lines = {QStringLiteral("к%1").arg(c + 1)};
            p.objects.push_back(o);
        }
        return p;
    };
    struct Case {
        const char* name;
        int rows;
        int columns;
        bool written;
    };
    // Each case goes to or past one limit while the other dimension stays small, so a refusal can
    // only come from the limit under test.
    for (const Case& c : {Case{"the last row", 65536, 1, true}, Case{"a row more", 65537, 1, false},
                          Case{"the last column", 2, 256, true}, Case{"a column more", 2, 257, false}}) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".xls"));
        QString error;
        ASSERT_EQ(report::exportTable(report::TableFormat::LegacySpreadsheet, {page(c.rows, c.columns)}, path,
                                      QStringLiteral("Sheet"), &error),
                  c.written)
            << error.toStdString();
        if (!c.written) {
            EXPECT_FALSE(error.isEmpty());
            // A refused export must leave no file behind that could be taken for a complete
            // report.
            EXPECT_FALSE(QFile::exists(path));
            continue;
        }
        // Prints the sheet's size, then the first and the last cell of its last row; these are the
        // places where a cut at the edge would show.
        const QStringList read = report::test::pythonReads(QStringLiteral("import sys, xlrd\n"
                                                            "s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)\n"
                                                            "print(s.nrows, s.ncols)\n"
                                                            "print(s.cell_value(s.nrows - 1, 0))\n"
                                                            "print(s.cell_value(s.nrows - 1, s.ncols - 1))\n"),
                                             path);
        ASSERT_EQ(read.size(), 3);
        EXPECT_EQ(read[0], QStringLiteral("%1 %2").arg(c.rows).arg(c.columns));
        EXPECT_EQ(read[1], QStringLiteral("р%1").arg(c.rows));
        // With a single column the last cell is the first one and holds the row's text; otherwise
        // it comes from the column loop. The case of 2 by 256 reads "2 256", "р2" and "к256".
        EXPECT_EQ(read[2], c.columns > 1 ? QStringLiteral("к%1").arg(c.columns) : QStringLiteral("р%1").arg(c.rows));
    }
}

// Braces and backslashes of a report's text are the text's own: the rich-text file
// keeps its groups balanced and a reader shows them as they were.
TEST(RtfExport, BracesAndBackslashesOfATextKeepTheFileValid)
{
    // The samples cover a balanced pair with a backslash, braces in the wrong order, a text that
    // looks like a bold control word, and a lone closing brace at the end.
    const QStringList texts = {QStringLiteral("Set {lunch} \\ 2"), QStringLiteral("}{"), QStringLiteral("{\\b bold}"),
                               QStringLiteral("end}")};
    PreparedPage page;
    for (int i = 0; i < texts.size(); ++i) {
        PreparedObject o;
        o.y = 10.0 * i;
        o.width = 100;
        o.height = 5;
        o.lines = {texts[i]};
        page.objects.push_back(o);
    }
    // The title carries braces too, so its escaping is covered by the same count.
    const QByteArray rtf = exportRtf({page}, QStringLiteral("Menu {day}"));
    // Outside the escapes every group that opens closes, and the file is one group.
    int depth = 0, groups = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        // A backslash takes the next character with it, so escaped braces and backslashes are not
        // counted. For a control word this skips only its first letter, which is no brace.
        if (rtf[i] == '\\') {
            ++i;
            continue;
        }
        // The depth grows at every opening brace, but a group is counted only when it opens at
        // depth 0. For {a{b}c} the depth goes 1, 2, 1, 0 and one group is counted.
        if (rtf[i] == '{' && depth++ == 0)
            ++groups;
        if (rtf[i] == '}') {
            // Checking at each closing brace catches a wrong order that the final sum would hide:
            // }{ also ends at depth 0.
            ASSERT_GE(--depth, 0) << "a group closes that never opened, at " << i;
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(groups, 1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("braces.rtf"));
    ASSERT_TRUE(writeFile(path, rtf));
    // The reader's plain text is enough here because the sample texts are all ASCII.
    const Outcome shown = outside(QStringLiteral("unrtf"), {QStringLiteral("--text"), path});
    ASSERT_EQ(shown.code, 0);
    for (const QString& t : texts)
        EXPECT_TRUE(shown.out.contains(t)) << t.toStdString() << " in\n" << shown.out.toStdString();
}
