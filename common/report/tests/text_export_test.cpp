#include "common/report/csv_export.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"
#include "common/report/text_export.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace report;
using report::test::loadKitchenOrder;
using report::test::readFixture;

namespace {

// Compares with a golden file; on a difference the actual bytes are left in the build
// folder beside the test for a look.
void expectGolden(const QByteArray& actual, const QString& golden)
{
    const QByteArray expected = readFixture(golden);
    if (actual != expected) {
        QFile out(QDir::current().filePath(golden + QStringLiteral(".actual")));
        if (out.open(QIODevice::WriteOnly))
            out.write(actual);
    }
    EXPECT_FALSE(expected.isEmpty()) << golden.toStdString();
    EXPECT_EQ(actual, expected) << golden.toStdString();
}

} // namespace

TEST(ReportTextExport, MatrixTextEqualsTheGoldenFiles)
{
    Report r;
    loadKitchenOrder(r, 4);
    ASSERT_TRUE(r.prepare(true));
    const struct {
        int mask;
        double scaleX;
        double scaleY;
        const char* golden;
    } cases[] = {
        {0, 1, 1, "kitchen_order.mask0.txt"},                    // UTF-8, no borders, no empty lines, no margin
        {2, 1, 1, "kitchen_order.mask2.txt"},                    // cp866
        {2 | 4 | 8 | 16 | 32, 1, 1, "kitchen_order.mask62.txt"}, // cp866 with box-drawing borders
        {16 | 8, 1.5, 1, "kitchen_order.mask24.txt"},            // plain borders, the margin kept, wider
    };
    for (const auto& c : cases)
        expectGolden(exportText(r.preparedPages(), TextExportOptions::fromBitMask(c.mask, c.scaleX, c.scaleY)),
                     QString::fromLatin1(c.golden));
}

// Ten-digit sums in cells laid out for a 9 point font: at 10 and 12 characters per
// inch the columns widen to the widest number and the long names break at blanks, at
// 17 all fits as it is; no number is split or runs into its neighbour.
TEST(ReportTextExport, EveryValueOfACrossTabStaysWholeAtEachPitch)
{
    Report r;
    ASSERT_TRUE(r.loadFromBytes(readFixture(QStringLiteral("wide_crosstab_matrix.xml"))));
    r.addDataSource(QStringLiteral("sales"), report::test::wideSales());
    ASSERT_TRUE(r.prepare(true));
    for (const auto& [scaleX, golden] :
         {std::pair{1.0, "wide_crosstab.10cpi.txt"}, std::pair{1.2, "wide_crosstab.12cpi.txt"},
          std::pair{1.7, "wide_crosstab.17cpi.txt"}}) {
        const QByteArray text = exportText(r.preparedPages(), TextExportOptions::fromBitMask(0, scaleX, 1));
        expectGolden(text, QString::fromLatin1(golden));
        // Each number is on one line, with a blank or the line's end on both sides (the
        // names may break at their blanks).
        const QString t = QString::fromUtf8(text);
        for (const QStringList& row : report::test::wideCrossTab())
            for (const QString& v : row) {
                bool number = false;
                static_cast<void>(v.toDouble(&number));
                if (!number)
                    continue;
                EXPECT_TRUE(QRegularExpression(QStringLiteral("(^| )%1( |\\r)").arg(QRegularExpression::escape(v)),
                                               QRegularExpression::MultilineOption)
                                .match(t)
                                .hasMatch())
                    << golden << ": " << v.toStdString();
            }
    }
}

TEST(ReportTextExport, SwitchesOfTheBitMask)
{
    const TextExportOptions five = TextExportOptions::fromBitMask(5, 1, 1);
    EXPECT_TRUE(five.pageBreaks);
    EXPECT_TRUE(five.emptyLines);
    EXPECT_FALSE(five.oemCodepage || five.leadSpaces || five.borders || five.pseudographic);
    EXPECT_EQ(TextExportOptions::fromBitMask(24, 1, 1).bitMask(), 24);
    EXPECT_EQ(TextExportOptions::fromBitMask(0, 0, -2).scaleX, 1);

    Report r;
    r.loadFromBytes(readFixture(QStringLiteral("paged_list.xml")));
    r.addDataSource(QStringLiteral("lines"), report::test::kitchenLines(10));
    ASSERT_TRUE(r.prepare(true));
    const QByteArray withBreaks = exportText(r.preparedPages(), five);
    EXPECT_EQ(withBreaks.count('\f'), 1); // between the two pages, not after the last
    EXPECT_EQ(exportText(r.preparedPages(), TextExportOptions::fromBitMask(0, 1, 1)).count('\f'), 0);
    EXPECT_GT(withBreaks.count("\r\n\r\n"), 0); // empty lines kept
    EXPECT_EQ(exportText(r.preparedPages(), TextExportOptions::fromBitMask(1, 1, 1)).count("\r\n\r\n"), 0);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kitchen.txt"));
    QString error;
    ASSERT_TRUE(exportTextToFile(r.preparedPages(), five, file, &error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), withBreaks);
    EXPECT_FALSE(exportTextToFile(r.preparedPages(), five, dir.filePath(QStringLiteral("no/such/dir.txt")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ReportTextExport, Cp866Bytes)
{
    EXPECT_EQ(toCp866(QStringLiteral("АЯая Ёё №─┌")), QByteArray("\x80\x9F\xA0\xEF \xF0\xF1 \xFC\xC4\xDA"));
    // Letters the code page lacks take their look-alikes; anything else becomes "?".
    EXPECT_EQ(toCp866(QStringLiteral("Іі Її Ґґ – €")), QByteArray("Ii \xF4\xF5 \x83\xA3 - ?"));
}

TEST(ReportCsvExport, RowsOfTextObjectsQuotedOnlyWhereNeeded)
{
    Report r;
    loadKitchenOrder(r, 4);
    ASSERT_TRUE(r.prepare(true));
    const QString csv = QString::fromUtf8(exportCsv(r.preparedPages()));
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("ЗАМОВЛЕННЯ № 118"));
    EXPECT_EQ(lines.value(1), QStringLiteral("Стіл 4;13:07"));
    EXPECT_EQ(lines.value(2), QStringLiteral("1. Борщ український;0.500"));
    EXPECT_EQ(lines.value(5), QStringLiteral("\"4. Salad \"\"Caesar\"\"; large\";2.000"));
    EXPECT_EQ(lines.value(6), QStringLiteral("Позицій: 4"));
}
