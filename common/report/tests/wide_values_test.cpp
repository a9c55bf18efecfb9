// A cross-tab of ten-digit sums with long row names on an A5 page, and text objects
// narrower than their values: on the page, in the PDF and in page pictures every value
// stands whole inside its box.
#include "common/report/office_export.h"
#include "common/report/page_output.h"
#include "common/report/report.h"
#include "common/report/tests/outside_readers.h"
#include "common/report/tests/report_fixtures.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;

namespace {

using report::test::wideCrossTab;

class WideValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(r.loadFromBytes(report::test::readFixture(QStringLiteral("wide_crosstab.xml"))));
        r.addDataSource(QStringLiteral("sales"), report::test::wideSales());
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 1u);
    }
    const PreparedPage& page() const { return r.preparedPages()[0]; }
    Report r;
    QTemporaryDir dir;
};

// Ink that an object's text leaves outside its own box when nothing clips it: the
// object is drawn alone with room to spare on the side its alignment grows to.
int inkOutside(const PreparedObject& object, double dotsPerMm)
{
    constexpr double spare = 40;
    PreparedObject o = object;
    o.frame = false; // the text's ink only
    o.x = spare;
    o.y = 0;
    if (o.align == Align::Right)
        o.x -= spare;
    else if (o.align == Align::Center)
        o.x -= spare / 2;
    o.width += spare;
    PreparedPage pg;
    pg.width = object.width + 2 * spare;
    pg.height = std::max(object.height, lineHeightMm(object.fontSize) * static_cast<double>(object.lines.size()));
    pg.objects = {o};
    QImage img(static_cast<int>(pg.width * dotsPerMm) + 1, static_cast<int>(pg.height * dotsPerMm) + 1,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        renderPage(p, pg, dotsPerMm);
    }
    const int left = static_cast<int>(spare * dotsPerMm) - 1;
    const int right = static_cast<int>((spare + object.width) * dotsPerMm) + 1;
    int ink = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((x < left || x > right) && qGray(img.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// The words of a PDF with their boxes, as the PDF tool finds them on the visible page.
std::vector<Word> pdfWords(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()});
    }
    return out;
}

} // namespace

TEST_F(WideValues, TheCrossTabShowsEveryRowWholeAndEveryTextFitsItsBox)
{
    std::vector<QStringList> rows = textRows(page());
    ASSERT_GE(rows.size(), wideCrossTab().size());
    for (std::size_t i = 0; i < wideCrossTab().size(); ++i) {
        QStringList row = rows[i];
        while (row.size() > wideCrossTab()[i].size() && row.back().isEmpty())
            row.removeLast();
        EXPECT_EQ(row, wideCrossTab()[i]) << i;
    }
    // The right-aligned total and the centred one grew inside the page's printable width.
    int totals = 0;
    for (const PreparedObject& o : page().objects) {
        if (o.kind != ObjectKind::Text)
            continue;
        if (o.lines.value(0) == QLatin1String("14010937796.15")) {
            ++totals;
            EXPECT_GE(o.x, 5 - 1e-6);
            EXPECT_LE(o.x + o.width, 148 - 5 + 1e-6);
        }
        for (const QString& line : o.lines)
            EXPECT_LE(textWidthMm(line, o.fontSize, o.bold, o.italic), o.width) << line.toStdString();
        // What the page picture draws stays inside the box: nothing is clipped away.
        for (const double dotsPerMm : {96 / 25.4, 300 / 25.4})
            EXPECT_EQ(inkOutside(o, dotsPerMm), 0) << o.lines.join('|').toStdString() << " at " << dotsPerMm;
    }
    EXPECT_EQ(totals, 3);
    // The cross-tab's cells do not overlap: each row's boxes follow each other.
    for (const PreparedObject& a : page().objects)
        for (const PreparedObject& b : page().objects) {
            if (&a == &b || !a.frame || !b.frame || std::abs(a.y - b.y) > 1e-6)
                continue;
            EXPECT_TRUE(a.x + a.width <= b.x + 1e-6 || b.x + b.width <= a.x + 1e-6)
                << a.x << "+" << a.width << " / " << b.x << "+" << b.width;
        }
}

TEST_F(WideValues, ThePdfShowsEveryValueWholeInsideItsCell)
{
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    QString error;
    ASSERT_TRUE(exportPdf(r.preparedPages(), pdf, QStringLiteral("Wide"), &error)) << error.toStdString();
    const std::vector<Word> words = pdfWords(pdf);
    ASSERT_FALSE(words.empty());
    constexpr double pt = 72 / 25.4;
    int found = 0;
    for (const PreparedObject& o : page().objects) {
        if (o.kind != ObjectKind::Text || o.lines.value(0).isEmpty())
            continue;
        // Each word of the object is on the visible page inside the object's box.
        for (const QString& w : o.lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            bool inside = false;
            for (const Word& word : words) {
                const double midY = (word.yMin + word.yMax) / 2;
                if (word.text != w || midY < o.y * pt || midY > (o.y + o.height) * pt)
                    continue;
                if (word.xMin >= o.x * pt - 0.5 && word.xMax <= (o.x + o.width) * pt + 0.5)
                    inside = true;
            }
            EXPECT_TRUE(inside) << w.toStdString() << " in " << o.lines[0].toStdString();
            ++found;
        }
    }
    // Every value of the hand-written table is among them.
    for (const QStringList& row : wideCrossTab())
        for (const QString& v : row)
            for (const QString& w : v.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                EXPECT_TRUE(std::any_of(words.begin(), words.end(), [&](const Word& x) { return x.text == w; }))
                    << w.toStdString();
    EXPECT_GE(found, 30);
    // The page as a picture, for a look.
    const QString shots = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    const QStringList jpg = exportJpeg(r.preparedPages(), dir.filePath(QStringLiteral("wide.jpg")), 150, 90, &error);
    ASSERT_EQ(jpg.size(), 1) << error.toStdString();
    QImage(jpg[0]).save(shots + QStringLiteral("/report_wide_crosstab.png"));
}
