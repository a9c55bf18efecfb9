// A cross-tab of ten-digit sums with long row names on an A5 page, and text objects
// narrower than their values: on the page, in the PDF and in page pictures every value
// stands whole inside its box.
#include "common/report/csv_export.h"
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

// Loads the cross-tab report, gives it its rows and prepares it before the body of each test that
// uses the fixture. Every step is an ASSERT, and googletest skips the test body when SetUp fails
// fatally, so the tests can rely on a prepared report of exactly one page. Each test gets a
// fixture of its own, so a report or output file left by one test does not reach the next.
class WideValues : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(r.loadFromBytes(report::test::readFixture(QStringLiteral("wide_crosstab.xml"))));
        r.addDataSource(QStringLiteral("sales"), report::test::wideSales());
        ASSERT_TRUE(r.prepare(true));
        ASSERT_EQ(r.preparedPages().size(), 1u);
    }
    // Index 0 exists because SetUp has asserted that there is exactly one page.
    const PreparedPage& page() const { return r.preparedPages()[0]; }
    Report r;
    // Exports go here under fixed names such as wide.pdf; the directory is removed together with
    // the fixture.
    QTemporaryDir dir;
};

// Ink that an object's text leaves outside its own box when nothing clips it: the
// object is drawn alone with room to spare on the side its alignment grows to.
int inkOutside(const PreparedObject& object, double dotsPerMm)
{
    // Millimetres of empty room beside the box. Ink that strays further than this falls off the
    // picture and is not counted.
    constexpr double spare = 40;
    PreparedObject o = object;
    o.frame = false; // the text's ink only
    o.x = spare;
    o.y = 0;
    // The box is widened by 40 mm without moving the point its text is aligned to. For an object
    // 30 mm wide the original box is 40 to 70 in the picture. Right-aligned it becomes 0 to 70, so
    // the right edge stays; centred it becomes 20 to 90, so the middle stays at 55; left-aligned
    // it becomes 40 to 110, so the left edge stays.
    if (o.align == Align::Right)
        o.x -= spare;
    else if (o.align == Align::Center)
        o.x -= spare / 2;
    o.width += spare;
    PreparedPage pg;
    pg.width = object.width + 2 * spare;
    // Text with more lines than its box has room for makes the picture taller, so ink beside the
    // lower lines is counted too.
    pg.height = std::max(object.height, lineHeightMm(object.fontSize) * static_cast<double>(object.lines.size()));
    pg.objects = {o};
    QImage img(static_cast<int>(pg.width * dotsPerMm) + 1, static_cast<int>(pg.height * dotsPerMm) + 1,
               QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without the fill they could count as ink.
    img.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter p(&img);
        renderPage(p, pg, dotsPerMm);
    }
    // One pixel of leeway on either side takes up rounding and smoothed edges. At 96 dots per inch
    // the box from the example above begins at 40 * 3.78 = 151.2, so left is 150 and columns 0 to
    // 149 count as outside; it ends at 264.6, so right is 265 and counting starts at 266.
    const int left = static_cast<int>(spare * dotsPerMm) - 1;
    const int right = static_cast<int>((spare + object.width) * dotsPerMm) + 1;
    int ink = 0;
    // Only columns beside the box are judged, over the full height. qGray runs from 0 for black to
    // 255 for white, so the pale fringe of smoothed letters, 160 and above, is not ink.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((x < left || x > right) && qGray(img.pixel(x, y)) < 160)
                ++ink;
    return ink;
}

// A word's box on the PDF page. y grows downwards as it does for PreparedObject, so the two can be
// compared once millimetres are turned into points.
struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // points
};

// The words of a PDF with their boxes, as the PDF tool finds them on the visible page.
std::vector<Word> pdfWords(const QString& file)
{
    QProcess p;
    // The last "-" sends the result to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    // The outcome is not reported here: if the tool cannot be started, the output is empty and so
    // is the list. Callers notice by asserting that there are words or by looking for particular
    // ones.
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Groups 1 to 4 are the box and group 5 is the text, which is why captured(5) comes first when
    // a Word is filled. The text stays as the HTML spells it; entities are not decoded.
    static const QRegularExpression re(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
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
    // The page may hold more rows than the table, so this is a lower bound; it also keeps rows[i]
    // below within range.
    ASSERT_GE(rows.size(), wideCrossTab().size());
    for (std::size_t i = 0; i < wideCrossTab().size(); ++i) {
        QStringList row = rows[i];
        // Blank cells at the end are dropped until the row is as long as the expected one: seven
        // cells with two blanks at the end match an expected row of five. A blank in the middle
        // stays and has to match.
        while (row.size() > wideCrossTab()[i].size() && row.back().isEmpty())
            row.removeLast();
        EXPECT_EQ(row, wideCrossTab()[i]) << i;
    }
    // The right-aligned total and the centred one grew inside the page's printable width.
    int totals = 0;
    for (const PreparedObject& o : page().objects) {
        if (o.kind != ObjectKind::Text)
            continue;
        // The whole first line has to be the total; a line with a caption before the number is not
        // counted.
        if (o.lines.value(0) == QLatin1String("14010937796.15")) {
            ++totals;
            // An A5 page is 148 mm wide and 5 mm are kept free on both sides, so the box has to
            // lie between 5 and 143 mm. The 1e-6 is for floating-point rounding.
            EXPECT_GE(o.x, 5 - 1e-6);
            EXPECT_LE(o.x + o.width, 148 - 5 + 1e-6);
        }
        // Measured in the object's own size and style, since bold or italic letters have other
        // widths. The ink check after it covers what is actually drawn, at a coarse and a fine
        // resolution, where letter widths may round differently.
        for (const QString& line : o.lines)
            EXPECT_LE(textWidthMm(line, o.fontSize, o.bold, o.italic), o.width) << line.toStdString();
        // What the page picture draws stays inside the box: nothing is clipped away.
        for (const double dotsPerMm : {96 / 25.4, 300 / 25.4})
            EXPECT_EQ(inkOutside(o, dotsPerMm), 0) << o.lines.join('|').toStdString() << " at " << dotsPerMm;
    }
    // Keeps the range checks above from passing merely because no total was found.
    EXPECT_EQ(totals, 3);
    // The cross-tab's cells do not overlap: each row's boxes follow each other.
    for (const PreparedObject& a : page().objects)
        for (const PreparedObject& b : page().objects) {
            // Compares framed boxes that start at the same height; &a == &b leaves out an object
            // paired with itself. Each pair comes up twice, once in either order, which does not
            // change the result.
            if (&a == &b || !a.frame || !b.frame || std::abs(a.y - b.y) > 1e-6)
                continue;
            // The order of the two boxes is unknown, so either may be the left one. Edges that
            // touch are allowed.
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
    // Points per millimetre, about 2.835: a box edge at 10 mm lies at 28.35 points.
    constexpr double pt = 72 / 25.4;
    int found = 0;
    for (const PreparedObject& o : page().objects) {
        // The check below looks up the first line of an object, so objects where that line is
        // missing or empty have nothing to find.
        if (o.kind != ObjectKind::Text || o.lines.value(0).isEmpty())
            continue;
        // Each word of the object is on the visible page inside the object's box.
        for (const QString& w : o.lines[0].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The same word can stand in several places on the page, so all matches are tried and
            // one inside the box is enough.
            bool inside = false;
            for (const Word& word : words) {
                // The middle of the word decides which row it belongs to, so a word box slightly
                // taller than its cell still counts.
                const double midY = (word.yMin + word.yMax) / 2;
                if (word.text != w || midY < o.y * pt || midY > (o.y + o.height) * pt)
                    continue;
                // Half a point, about 0.18 mm, is allowed on both sides. Sideways it is the edges
                // that count, because a value that is too wide would stick out there.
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
    // A lower bound on the words looked up, so the loop cannot pass by skipping nearly everything.
    EXPECT_GE(found, 30);
    // The page as a picture, for a look.
    const QString shots = qEnvironmentVariable("TARVIK_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(shots);
    const QStringList jpg = exportJpeg(r.preparedPages(), dir.filePath(QStringLiteral("wide.jpg")), 150, 90, &error);
    ASSERT_EQ(jpg.size(), 1) << error.toStdString();
    // The saved copy does not decide the test; its result is not checked.
    QImage(jpg[0]).save(shots + QStringLiteral("/report_wide_crosstab.png"));
}

// A spreadsheet counts with the cross-tab: its sums are number cells shown with the
// report's two decimals, the names text, and each column's cells add up to its total.
TEST_F(WideValues, SpreadsheetsHoldTheSumsAsNumbersWithTheReportsDecimals)
{
    // Both formats go through the same reader and the same expectations, so a difference between
    // them shows up as a failure under the file's name.
    for (const auto& [format, name] :
         {std::pair{TableFormat::Spreadsheet, "wide.ods"}, std::pair{TableFormat::LegacySpreadsheet, "wide.xls"}}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        QString error;
        ASSERT_TRUE(exportTable(format, r.preparedPages(), path, QStringLiteral("Wide"), &error))
            << error.toStdString();
        // One cell as the reader prints it, still as text; numbers are converted where they are
        // compared.
        struct Cell {
            QString kind, value, format;
        };
        // Keyed by row and column, both counted from 0 like the indexes of wideCrossTab(). A cell
        // the reader did not report has no entry, which is how blanks are recognised below.
        std::map<std::pair<int, int>, Cell> cells;
        for (const QString& line : report::test::readTypedCells(path)) {
            const QStringList f = line.split(QLatin1Char(' '));
            // Row, column, kind, at least one piece of value, and format: fewer than five fields
            // would make the indexes below meaningless.
            ASSERT_GE(f.size(), 5) << line.toStdString();
            // A value may contain blanks itself, so it is everything between the third field and
            // the last. The line "1 0 text a b F" has six fields; mid(3, 2) takes "a" and "b",
            // which join to "a b", and F is the format.
            cells[{f[0].toInt(), f[1].toInt()}] = {f[2], f.mid(3, f.size() - 4).join(QLatin1Char(' ')), f.last()};
        }
        ASSERT_FALSE(cells.empty()) << "the reader opened nothing";
        const auto& table = wideCrossTab();
        for (int row = 0; row < static_cast<int>(table.size()); ++row)
            for (int col = 0; col < table[static_cast<std::size_t>(row)].size(); ++col) {
                const QString& v = table[static_cast<std::size_t>(row)][col];
                const auto it = cells.find({row, col});
                // A blank in the table must be no cell at all; a cell holding empty text fails
                // here.
                if (v.isEmpty()) {
                    EXPECT_TRUE(it == cells.end()) << row << "/" << col;
                    continue;
                }
                ASSERT_TRUE(it != cells.end()) << v.toStdString();
                bool isNumber = false;
                const double expected = v.toDouble(&isNumber);
                if (isNumber) {
                    EXPECT_EQ(it->second.kind, QStringLiteral("number")) << v.toStdString();
                    EXPECT_NEAR(it->second.value.toDouble(), expected, 1e-6) << v.toStdString();
                    // The value alone would not show this: 12.5 and 12.50 are the same number, and
                    // the format is what keeps two decimals on display.
                    EXPECT_EQ(it->second.format, QStringLiteral("0.00")) << v.toStdString();
                } else {
                    EXPECT_EQ(it->second.kind, QStringLiteral("text")) << v.toStdString();
                    EXPECT_EQ(it->second.value, v);
                }
            }
        // Rows 1 to 3 hold the names' sums and row 4 the totals; row 0 and column 0 are headings
        // and names. A blank cell adds nothing.
        for (int col = 1; col <= 4; ++col) {
            double sum = 0;
            for (int row = 1; row <= 3; ++row)
                if (const auto it = cells.find({row, col}); it != cells.end())
                    sum += it->second.value.toDouble();
            // The outer brackets are needed because the comma in {4, col} would otherwise split
            // the macro's arguments. If the total is missing, operator[] adds an empty cell that
            // reads as 0, and the comparison fails against any real sum.
            EXPECT_NEAR(sum, (cells[{4, col}].value.toDouble()), 1e-3) << col;
        }
    }
}

// Rich text and OpenDocument text keep the page's columns: a tab stop where each value
// stands on the page (a number's right edge, a heading's middle, a name's left edge) and
// one tab before each value, so that readers set every value under its heading.
TEST_F(WideValues, RichTextAndOpenDocumentTextSetEachValueAtItsColumn)
{
    // Millimetres in a twip, 1/1440 inch: the unit of tab stops in rich text.
    constexpr double twip = 25.4 / 1440;
    // The stops the page asks for, row by row: kind and place in millimetres.
    std::vector<std::vector<std::pair<QString, double>>> expected;
    {
        // Objects are grouped by their top in tenths of a millimetre, so tiny differences do not
        // split a row: 12.34 and 12.341 both give 123. The map's order then runs down the page,
        // the order in which the exported paragraphs are read.
        std::map<long, std::vector<const PreparedObject*>> rows;
        for (const PreparedObject& o : page().objects)
            if (o.kind == ObjectKind::Text && !o.lines.isEmpty())
                rows[std::lround(o.y * 10)].push_back(&o);
        for (auto& [top, row] : rows) {
            // The order of objects on the page need not be left to right, but stops are compared
            // by position.
            std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x < b->x; });
            std::vector<std::pair<QString, double>> stops;
            // A left-aligned first value starts the line without a tab and needs no stop; with any
            // other alignment even the first value needs one. row.front() exists because a row is
            // created by adding an object to it.
            for (std::size_t i = row.front()->align == Align::Left ? 1 : 0; i < row.size(); ++i) {
                const PreparedObject& o = *row[i];
                // The stop is the point the alignment holds fixed. A box at 60 mm that is 30 mm
                // wide gives 90 for right, 75 for centre and 60 for left.
                stops.emplace_back(o.align == Align::Right    ? QStringLiteral("right")
                                   : o.align == Align::Center ? QStringLiteral("center")
                                                              : QStringLiteral("left"),
                                   o.align == Align::Right    ? o.x + o.width
                                   : o.align == Align::Center ? o.x + o.width / 2
                                                              : o.x);
            }
            expected.push_back(stops);
        }
    }
    ASSERT_GE(expected.size(), wideCrossTab().size());

    const QString odt = dir.filePath(QStringLiteral("wide.odt"));
    QString error;
    ASSERT_TRUE(exportOdt(r.preparedPages(), odt, QStringLiteral("Wide"), &error)) << error.toStdString();
    const QStringList paragraphs = report::test::pythonReads(
        QStringLiteral("import sys, odf.opendocument as d, odf.text as x, odf.teletype as t, odf.style as st\n"
                       "from odf.namespaces import STYLENS\n"
                       "doc = d.load(sys.argv[1])\n"
                       "stops = {}\n"
                       "for s in doc.automaticstyles.childNodes:\n"
                       "    if s.qname == (STYLENS, 'style'):\n"
                       "        stops[s.getAttribute('name')] = ' '.join(\n"
                       "            (e.getAttribute('type') or 'left') + '@' + e.getAttribute('position')\n"
                       "            for e in s.getElementsByType(st.TabStop))\n"
                       "for p in doc.getElementsByType(x.P):\n"
                       "    print(stops.get(p.getAttribute('stylename'), '') + '|' + t.extractText(p))\n"),
        odt);
    // pythonReads gives one line per paragraph: the stops as kind@place parted by blanks, then a
    // bar, then the text with its tabs. A stop without a kind is printed as left.
    ASSERT_GE(paragraphs.size(), static_cast<qsizetype>(wideCrossTab().size()));
    for (std::size_t i = 0; i < wideCrossTab().size(); ++i) {
        SCOPED_TRACE(i);
        const QString line = paragraphs[static_cast<qsizetype>(i)];
        // The first bar ends the stops, which contain none themselves.
        const qsizetype bar = line.indexOf(QLatin1Char('|'));
        // Without SkipEmptyParts a paragraph that has no stops would give one empty entry instead
        // of none.
        const QStringList stops = line.left(bar).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Splitting at single tabs also checks their number: a doubled or missing tab shifts the
        // values and the lists differ.
        EXPECT_EQ(line.mid(bar + 1).split(QLatin1Char('\t')), wideCrossTab()[i]);
        // Stops the run here on a mismatch, as the loop indexes both lists together.
        ASSERT_EQ(stops.size(), static_cast<qsizetype>(expected[i].size())) << line.toStdString();
        for (qsizetype s = 0; s < stops.size(); ++s) {
            EXPECT_EQ(stops[s].section(QLatin1Char('@'), 0, 0), expected[i][static_cast<std::size_t>(s)].first);
            // chopped(2) takes off the two letters of the unit; the rest is compared in
            // millimetres.
            EXPECT_NEAR(stops[s].section(QLatin1Char('@'), 1).chopped(2).toDouble(),
                        expected[i][static_cast<std::size_t>(s)].second, 0.01);
        }
    }

    // The rich text: unrtf reads each row's values one tab apart, and the row's tab stops
    // stand where the page has them.
    const QString rtfPath = dir.filePath(QStringLiteral("wide.rtf"));
    const QByteArray rtf = exportRtf(r.preparedPages(), QStringLiteral("Wide"));
    ASSERT_TRUE(writeFile(rtfPath, rtf, &error)) << error.toStdString();
    QProcess unrtf;
    unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), rtfPath});
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    // unrtf pads a tab with blanks to its own stops and writes a character as its number:
    // each row's values are read in their order, apart.
    QString plain = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Tags go first, before entities are decoded, so that a decoded "<" cannot be mistaken for the
    // start of a tag.
    plain.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QString());
    plain.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    static const QRegularExpression entity(QStringLiteral("&#(\\d+);"));
    // Decodes one character at a time and searches afresh, since each replacement shifts the
    // positions after it. "&#1041;" becomes the single letter Б.
    for (QRegularExpressionMatch m = entity.match(plain); m.hasMatch(); m = entity.match(plain))
        plain.replace(m.capturedStart(), m.capturedLength(), QChar(m.captured(1).toInt()));
    for (const QStringList& row : wideCrossTab()) {
        QStringList values;
        // Blank cells leave nothing but white space, so they are left out. The rest is escaped
        // because the point in a sum would otherwise match any character.
        for (const QString& v : row)
            if (!v.isEmpty())
                values << QRegularExpression::escape(v);
        EXPECT_TRUE(plain.contains(QRegularExpression(values.join(QStringLiteral("\\s+")))))
            << row.join('|').toStdString() << plain.toStdString();
    }
    // Matches the start of a paragraph with all its tab stops up to the font size. The whole match
    // is used afterwards, because a repeated group keeps just its last repetition.
    static const QRegularExpression para(QStringLiteral(R"(\\pard\\plain\\f0((?:\\tq[rc])?(?:\\tx\d+)?)*\\fs)"));
    // The prefix before a stop gives its kind: \tqr is right, \tqc is centre, and none is left.
    static const QRegularExpression stop(QStringLiteral(R"((\\tq[rc])?\\tx(\d+))"));
    std::size_t row = 0;
    // row moves on together with the matches and stops at the table's end, so paragraphs after the
    // cross-tab are ignored.
    for (auto it = para.globalMatch(QString::fromLatin1(rtf)); it.hasNext() && row < wideCrossTab().size(); ++row) {
        const QString stopsText = it.next().captured(0);
        std::vector<std::pair<QString, double>> found;
        for (auto s = stop.globalMatch(stopsText); s.hasNext();) {
            const auto m = s.next();
            // For example \tqr\tx5102 becomes a right stop at 5102 * 25.4 / 1440 = 89.99 mm.
            found.emplace_back(m.captured(1) == QLatin1String("\\tqr")   ? QStringLiteral("right")
                               : m.captured(1) == QLatin1String("\\tqc") ? QStringLiteral("center")
                                                                         : QStringLiteral("left"),
                               m.captured(2).toDouble() * twip);
        }
        ASSERT_EQ(found.size(), expected[row].size()) << row;
        for (std::size_t s = 0; s < found.size(); ++s) {
            EXPECT_EQ(found[s].first, expected[row][s].first) << row << "/" << s;
            // Places are stored as whole twips, so a stop can be off by up to one through
            // rounding: 89.99 passes for 90.
            EXPECT_NEAR(found[s].second, expected[row][s].second, twip) << row << "/" << s;
        }
    }
    // With too few paragraphs the loop simply ends early; this makes that a failure.
    EXPECT_EQ(row, wideCrossTab().size());
}

// A bar chart narrower than its categories' names: each name stands whole below its
// bar (broken at blanks where it must), none is cut to a letter.
TEST(WideChart, CategoryNamesAreShownWhole)
{
    Report r;
    // The chart is 45 mm wide in all, for three categories with names of up to four words.
    ASSERT_TRUE(r.loadFromBytes(
        QByteArrayLiteral(R"(<report><page width="100" height="80" left="0" top="0" right="0" bottom="0">
        <band kind="title" height="70"><chart x="5" y="5" width="45" height="60" dataset="sales" type="bar"
        rows="sales.DEPT" values="sales.SUM_" decimals="2">Відділи</chart></band></page></report>)")));
    r.addDataSource(QStringLiteral("sales"), report::test::wideSales());
    ASSERT_TRUE(r.prepare(true));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    ASSERT_TRUE(exportPdf(r.preparedPages(), pdf, QStringLiteral("Chart")));
    QStringList shown;
    for (const Word& w : pdfWords(pdf))
        shown << w.text;
    // Words are looked up one by one, because a name broken over several lines does not come back
    // from the PDF as one piece.
    for (const char* name : {"Борщ український з пампушками", "Вареники з вишнею та сметаною", "Бар"})
        for (const QString& word : QString::fromUtf8(name).split(QLatin1Char(' ')))
            EXPECT_TRUE(shown.contains(word)) << word.toStdString() << " in " << shown.join(' ').toStdString();
    // U+2026 is the ellipsis, the sign of a shortened label.
    for (const QString& w : shown)
        EXPECT_FALSE(w.contains(QChar(0x2026))) << w.toStdString();
    // The sums over the bars must be whole as well, not just the names.
    for (const char* sum : {"4124457426.89", "9878532701.51", "7947667.75"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(sum))) << sum;
}

// The web page, the XML document and the CSV file, each read by an outside reader: every
// value whole, and in the web page and the CSV file under its column's heading.
TEST_F(WideValues, WebXmlAndCsvHoldEveryValueUnderItsHeading)
{
    const auto& pages = r.preparedPages();
    QString error;
    const QString html = dir.filePath(QStringLiteral("wide.html"));
    ASSERT_TRUE(writeFile(html, exportHtml(pages, QStringLiteral("Wide")), &error)) << error.toStdString();
    // Python's HTML parser: each block's left edge, top and text.
    const QStringList blocks = report::test::pythonReads(
        QStringLiteral("import sys, re, html.parser\n"
                       "class P(html.parser.HTMLParser):\n"
                       "    def __init__(self):\n"
                       "        super().__init__(); self.style = None\n"
                       "    def handle_starttag(self, tag, attrs):\n"
                       "        self.style = dict(attrs).get('style') if tag == 'div' else None\n"
                       "    def handle_data(self, data):\n"
                       "        if self.style and 'left:' in self.style and data.strip():\n"
                       "            left = re.search(r'left:([\\d.]+)mm', self.style).group(1)\n"
                       "            top = re.search(r'top:([\\d.]+)mm', self.style).group(1)\n"
                       "            nowrap = 'white-space:nowrap' in self.style\n"
                       "            print(left, top, int(nowrap), data)\n"
                       "P().feed(open(sys.argv[1], encoding='utf-8').read())\n"),
        html);
    // Place in millimetres and whether the block forbids line breaks, taken from the block's
    // style.
    struct Block {
        double left, top;
        bool nowrap;
    };
    // A multimap, because the same text may stand in several blocks and all of them have to be
    // considered.
    std::multimap<QString, Block> byText;
    for (const QString& b : blocks) {
        const QStringList f = b.split(QLatin1Char(' '));
        ASSERT_GE(f.size(), 4) << b.toStdString();
        // The text is the fourth field and everything after it, joined again because names contain
        // blanks.
        byText.emplace(f.mid(3).join(QLatin1Char(' ')),
                       Block{f[0].toDouble(), f[1].toDouble(), f[2] == QLatin1String("1")});
    }
    const auto& table = wideCrossTab();
    // A heading's text may occur again further down, so the topmost block is taken. When there is
    // none the result is -1, which no block can match: the script's pattern reads no minus sign.
    auto headingLeft = [&](const QString& heading) {
        double left = -1, top = 1e9;
        for (auto [it, end] = byText.equal_range(heading); it != end; ++it)
            if (it->second.top < top)
                top = it->second.top, left = it->second.left;
        return left;
    };
    // Row 0 holds the headings themselves, so checking starts below it.
    for (std::size_t row = 1; row < table.size(); ++row)
        for (qsizetype col = 0; col < table[row].size(); ++col) {
            const QString& v = table[row][col];
            if (v.isEmpty())
                continue;
            const double left = headingLeft(table[0][col]);
            bool under = false;
            // One block with this text is enough, but it must both start at the heading's left
            // edge and be kept on one line.
            for (auto [it, end] = byText.equal_range(v); it != end; ++it)
                under = under || (std::abs(it->second.left - left) < 0.01 && it->second.nowrap);
            EXPECT_TRUE(under) << v.toStdString() << " under " << table[0][col].toStdString();
        }

    const QString xml = dir.filePath(QStringLiteral("wide.xml"));
    ASSERT_TRUE(writeFile(xml, exportXml(pages, QStringLiteral("Wide")), &error));
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), QStringLiteral("//cell/text()"), xml});
    ASSERT_TRUE(lint.waitForFinished(30000));
    // xmllint ends with another code when the document is not well-formed or the query finds
    // nothing.
    EXPECT_EQ(lint.exitCode(), 0);
    const QString cells = QString::fromUtf8(lint.readAllStandardOutput());
    // Checks presence, not position: the output is searched as one text.
    for (const QStringList& row : table)
        for (const QString& v : row)
            EXPECT_TRUE(v.isEmpty() || cells.contains(v)) << v.toStdString();

    const QString csv = dir.filePath(QStringLiteral("wide.csv"));
    ASSERT_TRUE(exportCsvToFile(pages, csv, QLatin1Char(';'), &error)) << error.toStdString();
    const QStringList rows = report::test::pythonReads(
        QStringLiteral("import sys, csv\n"
                       "for row in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'):\n"
                       "    print('|'.join(row))\n"),
        csv);
    ASSERT_GE(rows.size(), static_cast<qsizetype>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The script joins the fields with a bar, so this split gives back the CSV fields as long
        // as no value holds a bar.
        QStringList got = rows[static_cast<qsizetype>(i)].split(QLatin1Char('|'));
        // Rows may be padded with blanks on the right, as on the page; other blanks have to match.
        while (got.size() > table[i].size() && got.back().isEmpty())
            got.removeLast();
        EXPECT_EQ(got, table[i]) << i;
    }
}

// The page picture read back by an OCR engine: each row of the table, its values whole
// and in the order of their headings.
TEST_F(WideValues, ThePagePictureReadBackHoldsEveryRowWhole)
{
    QString error;
    const QStringList files = exportJpeg(r.preparedPages(), dir.filePath(QStringLiteral("ocr.jpg")), 300, 95, &error);
    ASSERT_EQ(files.size(), 1) << error.toStdString();
    QProcess ocr;
    // Names are Ukrainian, hence both languages. Mode 4 takes the page as a single column of text,
    // so that a table row is read across as one line.
    ocr.start(QStringLiteral("tesseract"), {files[0], QStringLiteral("stdout"), QStringLiteral("-l"),
                                            QStringLiteral("ukr+eng"), QStringLiteral("--psm"), QStringLiteral("4")});
    // Checked apart from finishing, so that a missing program is told from a slow one.
    ASSERT_TRUE(ocr.waitForStarted(10000)) << "the OCR engine (Debian package tesseract-ocr) is not installed";
    ASSERT_TRUE(ocr.waitForFinished(60000));
    // Frame lines read as bars; blanks as one.
    QString read = QString::fromUtf8(ocr.readAllStandardOutput());
    read.replace(QLatin1Char('|'), QLatin1Char(' '));
    QStringList lines;
    // simplified() trims the line and turns runs of blanks, including those left by the bars, into
    // one.
    for (const QString& l : read.split(QLatin1Char('\n')))
        lines << l.simplified();
    for (const QStringList& row : wideCrossTab()) {
        QStringList values;
        for (const QString& v : row)
            if (!v.isEmpty())
                values << v;
        // Compared with a complete line below: extra characters, a missing value or a changed
        // order all fail. Blank cells leave no trace in the picture and are left out.
        const QString expected = values.join(QLatin1Char(' '));
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << "\n" << read.toStdString();
    }
    // Searched for within the whole text, so other text may share its line.
    for (const char* total : {"За квартал: 14010937796.15"})
        EXPECT_TRUE(read.contains(QString::fromUtf8(total))) << read.toStdString();
}
