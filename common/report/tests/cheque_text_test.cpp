// A cheque whose goods names and amount in words are longer than a line: preparation
// breaks them where the drawn font has room, the PDF and the screen show those lines
// whole, and the matrix text holds every word the PDF shows.
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"
#include "common/report/text_export.h"
#include "test/support/pdf_text.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace report;

namespace {

void loadCheque(Report& r)
{
    r.loadFromBytes(report::test::readFixture(QStringLiteral("cheque.xml")));
    std::vector<QVariantList> rows = {
        {QStringLiteral("Вареники з вишнею та домашньою сметаною по-полтавськи"), 2, 95.5, 191.0},
        {QStringLiteral("Салат «Цезар» з куркою гриль, пармезаном і грінками"), 1, 84.0, 84.0},
        {QStringLiteral("Узвар"), 1, 50.5, 50.5},
    };
    r.addDataSource(QStringLiteral("lines"),
                    std::make_shared<RowsDataSource>(QStringList{QStringLiteral("NAME"), QStringLiteral("CNT"),
                                                                 QStringLiteral("PRICE"), QStringLiteral("SUM_")},
                                                     std::move(rows)));
    r.setValueHook([](const QString& name, QVariant& v) {
        if (name.compare(QLatin1String("cheque_no"), Qt::CaseInsensitive) == 0)
            v = 25;
        else if (name.compare(QLatin1String("total"), Qt::CaseInsensitive) == 0)
            v = 325.5;
        else if (name.compare(QLatin1String("amount_in_words"), Qt::CaseInsensitive) == 0)
            v = QStringLiteral("Триста двадцять п'ять гривень 50 копійок");
        else
            return false;
        return true;
    });
}

QStringList words(const QString& text)
{
    QStringList w = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    w.sort();
    return w;
}

QString pdfToText(const QString& file, const QStringList& options = {})
{
    return tarvik::test::pdfFileText(file, options);
}

// The right edge of what one object draws, in millimetres from its left side, at a
// resolution in dots per inch.
double inkRightEdge(const PreparedObject& object, int line, int dotsPerInch)
{
    PreparedObject o = object;
    o.lines = {object.lines.at(line)};
    o.x = 0;
    o.y = 0;
    o.height = lineHeightMm(o.fontSize);
    PreparedPage page;
    page.width = o.width + 20;
    page.height = o.height;
    page.objects = {o};
    const double k = dotsPerInch / 25.4;
    QImage img(static_cast<int>(page.width * k), static_cast<int>(page.height * k) + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderPage(p, page, k);
    }
    int right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = img.width() - 1; x > right; --x)
            if (qGray(img.pixel(x, y)) < 160) {
                right = x;
                break;
            }
    return (right + 1) / k;
}

} // namespace

TEST(ReportChequeText, TheMatrixTextHoldsEveryWordOfThePdf)
{
    Report r;
    loadCheque(r);
    ASSERT_TRUE(r.prepare(true));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cheque.pdf"));
    ASSERT_TRUE(exportPdf(r.preparedPages(), pdf, QStringLiteral("Cheque")));
    const QStringList shown = words(pdfToText(pdf));
    ASSERT_TRUE(shown.contains(QStringLiteral("по-полтавськи"))) << shown.join(' ').toStdString();
    ASSERT_TRUE(shown.contains(QStringLiteral("копійок"))) << shown.join(' ').toStdString();
    for (int mask : {0, 16 | 8}) {
        SCOPED_TRACE(mask);
        const QString text =
            QString::fromUtf8(exportText(r.preparedPages(), TextExportOptions::fromBitMask(mask, 1, 1)));
        // Borders and lines are no words.
        QString plain = text;
        plain.replace(QRegularExpression(QStringLiteral("[-+|]{2,}|(?<=\\s)[|+](?=\\s)|^[|+]|[|+]$"),
                                         QRegularExpression::MultilineOption),
                      QStringLiteral(" "));
        EXPECT_EQ(words(plain), shown) << text.toStdString();
    }
}

TEST(ReportChequeText, LinesAreMeasuredAsTheyAreDrawn)
{
    Report r;
    loadCheque(r);
    ASSERT_TRUE(r.prepare(true));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cheque.pdf"));
    ASSERT_TRUE(exportPdf(r.preparedPages(), pdf, QStringLiteral("Cheque")));
    const QString pdfLines = pdfToText(pdf, {QStringLiteral("-layout")});
    int memoLines = 0;
    for (const PreparedObject& o : r.preparedPages().at(0).objects) {
        if (o.kind != ObjectKind::Memo)
            continue;
        for (int i = 0; i < o.lines.size(); ++i) {
            SCOPED_TRACE(o.lines[i].toStdString());
            ++memoLines;
            const double measured = textWidthMm(o.lines[i], o.fontSize, o.bold, o.italic);
            EXPECT_LE(measured, o.width);
            // On the screen and at print resolution alike the line ends where it was
            // measured to end, inside its object.
            for (int dpi : {96, 300}) {
                const double drawn = inkRightEdge(o, i, dpi);
                EXPECT_NEAR(drawn, measured, 0.5) << dpi;
                EXPECT_LE(drawn, o.width + 0.3) << dpi;
            }
            // The PDF shows the line as prepared: the same words on one line.
            EXPECT_TRUE(pdfLines.contains(o.lines[i])) << pdfLines.toStdString();
        }
    }
    // Both long names and the amount in words took more than one line.
    EXPECT_GE(memoLines, 3 + 3);
}
