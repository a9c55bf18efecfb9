// The wrapper on the running office suite: a hidden spreadsheet is filled, formatted,
// given a page style, shapes and charts, saved and converted, and outside readers see
// what was made.
#include "tarvik/reports/office/oo_calc.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

// Returns standard output followed by standard error, so a tool that fails leaves its own message
// in the text the test searches and prints. The exit code is not part of the result. The wait ends
// after 60000 ms with a "timed out" text instead.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return QStringLiteral("timed out: ") + program;
    return QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
}

// Reads one entry of a zipped document with Python's zipfile. Path and entry travel as separate
// arguments, not inside the script text, so blanks or quotes in a path need no escaping. The entry
// is decoded as text, which suits XML parts and "mimetype". A missing entry yields Python's error
// text, in which the expected strings are then not found.
QString zipEntry(const QString& file, const QString& entry)
{
    return run(QStringLiteral("/usr/bin/python3"),
               {QStringLiteral("-c"),
                QStringLiteral(
                    "import sys,zipfile; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).decode())"),
                file, entry});
}

// Turns whatever f raises into a string that can be compared. EOleError is caught first and gets
// the prefix "suite: ", so a comparison with a bare library message fails if the suite raised the
// error rather than the wrapper's own check.
template <class F> std::string libraryError(F&& f)
{
    try {
        f();
    } catch (const EOleError& e) {
        return std::string("suite: ") + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "nothing raised";
}

TEST(OfficeSuite, ASpreadsheetIsFilledFormattedSavedAndConverted)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TOOCalc calc;
    calc.SetConnect(true);
    ASSERT_TRUE(calc.Connect()) << "the office suite did not start";
    // An empty file name asks for a new document, which here starts with a single sheet.
    calc.OpenDocument(QString(), oomHidden, ommAlways);
    ASSERT_TRUE(calc.FDocument.isSet());
    EXPECT_EQ(calc.Sheets()->Count(), 1);

    // Caption row and data rows.
    TOOCalcSheet* sheet = calc.Sheets()->SheetByIndex(0);
    // The same three strings are searched for again in the saved content.xml.
    const QStringList caption = {QStringLiteral("Назва"), QStringLiteral("Кількість"), QStringLiteral("Ціна")};
    for (int c = 0; c < caption.size(); ++c)
        sheet->CellByPosition(c, 0)->SetAsText(caption[c]);
    // Rows 1 to 3 get the quantities 2, 4, 6 and the prices 10.25, 20.5, 30.75. These prices are
    // exact in binary, so the last one can be compared as a number here and as the text "30.75" in
    // the saved file.
    for (int r = 1; r <= 3; ++r) {
        sheet->CellByPosition(0, r)->SetAsText(QStringLiteral("Товар %1").arg(r));
        sheet->CellByPosition(1, r)->SetAsNumber(r * 2);
        sheet->CellByPosition(2, r)->SetAsNumber(r * 10.25);
    }
    TOOCalcCell* a1 = sheet->CellByPosition(0, 0);
    a1->Font()->SetWeight(150);
    a1->SetBackColor(0x0000FFu); // red
    EXPECT_EQ(a1->BackColor(), 0x0000FFu);
    // Reads the raw property past the wrapper. BackColor() alone would also match if neither
    // direction exchanged red and blue; the raw value shows that 0x0000FF really arrived as
    // 0xFF0000.
    EXPECT_EQ(GetOOInt(a1->FCellObj, "CellBackColor"), 0xFF0000);
    EXPECT_EQ(sheet->CellByPosition(2, 3)->DataType(), odtNumber);
    EXPECT_DOUBLE_EQ(sheet->CellByPosition(2, 3)->AsNumber(), 30.75);
    // The five numbers are sheet, first column, first row, last column and last row: A1:C4 on
    // sheet 0, the caption and three data rows.
    EXPECT_EQ(sheet->UsedArea(), (TOpenRangeAddress{0, 0, 0, 2, 3}));

    // Borders: the outer lines of the table, then one side of another range alone.
    TOOCalcCellRange* table = sheet->RangeByPosition(0, 0, 2, 3);
    TOpenBorderLine line;
    // Red 0x80 stands in the low byte here, so the saved file must show it as #800000.
    line.Color = 0x000080u;
    line.OuterLineWidth = 35;
    table->TableBorder()->SetAll(line, otbOuter);
    EXPECT_EQ(table->TableBorder()->Left().OuterLineWidth, 35);
    EXPECT_EQ(table->TableBorder()->Left().Color, 0x000080u);
    // otbOuter writes the inner lines as empty ones, hence width 0.
    EXPECT_EQ(table->TableBorder()->Horizontal().OuterLineWidth, 0);
    // E1:F2 lies apart from the table, so its borders do not mix with those checked above.
    TOOCalcCellRange* side = sheet->RangeByPosition(4, 0, 5, 1);
    side->TableBorder()->SetAll(line, otbOuter);
    TOpenBorderLine thick = line;
    thick.OuterLineWidth = 88;
    // Replacing one side must leave the other sides alone: left becomes 88 while right keeps the
    // 35 that SetAll gave it.
    side->TableBorder()->SetLeft(thick);
    EXPECT_EQ(side->TableBorder()->Left().OuterLineWidth, 88);
    EXPECT_EQ(side->TableBorder()->Right().OuterLineWidth, 35);

    // A named range over the whole caption area.
    sheet->RangeByPosition(0, 0, 51, 9)->SetCellName(QStringLiteral("Область"));

    // A page style of its own, turned to landscape once.
    TOOCalcPageStyles* styles = calc.PageStyles();
    // A new document already brings page styles of its own, so the count is compared with its
    // value before the append.
    const int before = styles->Count();
    styles->Append(QStringLiteral("Звіт"));
    EXPECT_EQ(styles->Count(), before + 1);
    TOOCalcPageStyle* style = styles->ByName(QStringLiteral("Звіт"));
    style->SetWidth(21000);
    style->SetHeight(29700);
    // Portrait is set first so that the next call is a real turn: 21000 by 29700 becomes 29700 by
    // 21000.
    style->SetLandscape(false);
    style->SetLandscape(true);
    // The suite keeps lengths in its own units: a hundredth of a millimetre may round.
    EXPECT_NEAR(style->Width(), 29700, 2);
    EXPECT_NEAR(style->Height(), 21000, 2);
    EXPECT_TRUE(style->Landscape());
    // Asking for landscape a second time must not exchange the sides again.
    style->SetLandscape(true);
    EXPECT_NEAR(style->Width(), 29700, 2);
    style->Margin()->SetLeft(1500);
    EXPECT_NEAR(style->Margin()->Left(), 1500, 2);
    style->HeaderFooter(ochRightPageHeaderCenter)->SetText(QStringLiteral("Шапка звіту"));
    sheet->SetPageStyle(QStringLiteral("Звіт"));
    // The text has no "suite: " prefix, so the refusal comes from the wrapper, and the style must
    // still exist afterwards.
    EXPECT_EQ(libraryError([&] { styles->DeleteByName(QStringLiteral("Default")); }),
              "Specified page style is the default style.");
    EXPECT_TRUE(styles->IsExist(QStringLiteral("Default")));
    // Count() is one past the last valid index, the smallest index that must be refused.
    EXPECT_EQ(libraryError([&] { styles->DeleteByIndex(styles->Count()); }), "Page style index out of bounds.");

    // Shapes: counted by kind, names unique over every kind.
    sheet->TextShapes()->Append(500, 6000, 4000, 1000, QStringLiteral("t1"));
    sheet->TextShapes()->Append(500, 7500, 4000, 1000, QStringLiteral("t2"));
    sheet->RectangleShapes()->Append(5000, 6000, 3000, 2000, QStringLiteral("r1"));
    EXPECT_EQ(sheet->TextShapes()->Count(), 2);
    EXPECT_EQ(sheet->RectangleShapes()->Count(), 1);
    // "r1" belongs to a rectangle, yet a text shape may not take it either.
    EXPECT_EQ(libraryError([&] { sheet->TextShapes()->Append(0, 0, 10, 10, QStringLiteral("r1")); }),
              "Shape with specified name already exist.");
    TOOTextShape* t1 = sheet->TextShapes()->ByName(QStringLiteral("t1"));
    // Stops the test on null, since the next lines use the pointer.
    ASSERT_NE(t1, nullptr);
    t1->Text()->Cursor()->SetText(QStringLiteral("Підпис фігури"));
    EXPECT_EQ(t1->Text()->Cursor()->Text(), QStringLiteral("Підпис фігури"));
    TOORectangleShape* r1 = sheet->RectangleShapes()->ByName(QStringLiteral("r1"));
    ASSERT_NE(r1, nullptr);
    r1->Fill()->SetColor(0x00FF00u);
    EXPECT_EQ(r1->Fill()->Color(), 0x00FF00u);
    EXPECT_EQ(r1->Size(), (TOpenSize{3000, 2000}));

    // Charts: a bar chart over two ranges, a pie chart made and deleted again.
    sheet->BarCharts()->Append(QStringLiteral("bars"), {9000, 6000, 8000, 5000}, {{0, 0, 0, 0, 3}, {0, 2, 0, 2, 3}},
                               true, false);
    // The range {0, 1, 0, 1, 3} is B1:B4, the quantity caption and its three values.
    sheet->PieCharts()->Append(QStringLiteral("pie"), {9000, 12000, 5000, 5000}, {{0, 1, 0, 1, 3}}, true, false);
    EXPECT_EQ(sheet->BarCharts()->Count(), 1);
    EXPECT_EQ(sheet->PieCharts()->Count(), 1);
    // "pie" is held by a pie chart at this point, so a bar chart of that name is refused. This has
    // to run before the pie chart is deleted.
    EXPECT_EQ(libraryError([&] {
                  sheet->BarCharts()->Append(QStringLiteral("pie"), {}, {{0, 0, 0, 0, 1}}, false, false);
              }),
              "Chart with specified name already exist.");
    sheet->PieCharts()->Delete(QStringLiteral("pie"));
    EXPECT_FALSE(sheet->PieCharts()->IsExist(QStringLiteral("pie")));
    TOOBarChart* bars = sheet->BarCharts()->ByName(QStringLiteral("bars"));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->DiagramType(), QStringLiteral("com.sun.star.chart.BarDiagram"));
    bars->SetVertical(true);
    EXPECT_TRUE(bars->Vertical());
    bars->SetHasMainTitle(true);
    bars->MainTitle()->SetText(QStringLiteral("Ціни"));

    // Saved under the name as given, its extension kept.
    const QString ods = dir.filePath(QStringLiteral("out.ODS"));
    calc.SaveDocument(ods);
    ASSERT_TRUE(QFile::exists(ods));
    const QString content = zipEntry(ods, QStringLiteral("content.xml"));
    for (const QString& s : caption)
        EXPECT_TRUE(content.contains(s)) << s.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("Товар 3")));
    EXPECT_TRUE(content.contains(QStringLiteral("office:value=\"30.75\"")));
    // The trace of SetWeight(150) on A1.
    EXPECT_TRUE(content.contains(QStringLiteral("fo:font-weight=\"bold\"")));
    EXPECT_TRUE(content.contains(QStringLiteral("fo:background-color=\"#ff0000\"")));
    EXPECT_TRUE(content.contains(QStringLiteral("#800000"))) << "the border colour";
    EXPECT_TRUE(content.contains(QStringLiteral("table:name=\"Область\"")));
    // Column 51 is 1 * 26 + 25, which gives "AZ", and row 9 is written as 10. The dollar signs are
    // optional in the pattern, and the dot stands before the second cell, where the sheet name is
    // left out.
    EXPECT_TRUE(content.contains(QRegularExpression(QStringLiteral("A\\$?1:\\.\\$?AZ\\$?10")))) << "the range A1:AZ10";
    EXPECT_TRUE(content.contains(QStringLiteral("Підпис фігури")));
    // A chart is saved as an embedded object, so this element shows that the bar chart went into
    // the file.
    EXPECT_TRUE(content.contains(QStringLiteral("draw:object")));
    // Page styles and their header texts are stored in styles.xml, not in content.xml.
    const QString stylesXml = zipEntry(ods, QStringLiteral("styles.xml"));
    EXPECT_TRUE(stylesXml.contains(QStringLiteral("style:name=\"Звіт\"")));
    EXPECT_TRUE(stylesXml.contains(QStringLiteral("Шапка звіту")));
    EXPECT_TRUE(stylesXml.contains(QStringLiteral("style:print-orientation=\"landscape\"")));

    // The PDF copy: ".pdf" appended, the text readable by an outside reader.
    calc.ExportToPDF(dir.filePath(QStringLiteral("out")));
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));
    // The "-" makes pdftotext write to standard output, where run() collects it.
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("Кількість"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Товар 2"))) << text.toStdString();

    // The last document closed ends the suite: the object is unconnected again.
    calc.CloseDocument();
    EXPECT_FALSE(calc.FDocument.isSet());
    EXPECT_FALSE(calc.Connect());
}

// Saving picks the filter by type or extension and appends the format's extension; a
// file the suite already shows is taken again instead of opened twice.
TEST(OfficeSuite, SaveFiltersAndReopeningAShownFile)
{
    QTemporaryDir dir;
    TOOCalc calc;
    calc.SetConnect(true);
    ASSERT_TRUE(calc.Connect());
    calc.OpenDocument(QString(), oomHidden, ommNever);
    calc.Sheets()->SheetByIndex(0)->CellByPosition(0, 0)->SetAsText(QStringLiteral("x"));
    // No type is given, so the extension picks the filter; the blank in the name also has to
    // survive the way to a file URL.
    calc.SaveDocument(dir.filePath(QStringLiteral("a b.xls")));
    // An explicit type wins over the extension: "Calc" makes "c.xls" into "c.xls.ods", and the
    // mimetype entry checked below proves the format.
    calc.SaveDocument(dir.filePath(QStringLiteral("c.xls")), QStringLiteral("Calc"));
    // With neither type nor extension the spreadsheet's own format is used.
    calc.SaveDocument(dir.filePath(QStringLiteral("plain")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("a b.xls"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("c.xls.ods"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plain.ods"))));
    QFile xls(dir.filePath(QStringLiteral("a b.xls")));
    ASSERT_TRUE(xls.open(QIODevice::ReadOnly));
    EXPECT_TRUE(xls.read(8).startsWith("\xD0\xCF\x11\xE0")) << "a compound document of the spreadsheet program";
    EXPECT_TRUE(zipEntry(dir.filePath(QStringLiteral("c.xls.ods")), QStringLiteral("mimetype"))
                    .contains(QStringLiteral("application/vnd.oasis.opendocument.spreadsheet")));

    // Kept for comparing identity, since OpenDocument may set FDocument anew. The last save was to
    // plain.ods, so that is the file the suite is showing.
    const OORef first = calc.FDocument;
    calc.OpenDocument(dir.filePath(QStringLiteral("plain.ods")), oomHidden, ommNever);
    EXPECT_TRUE(calc.FDocument.sameAs(first)) << "the shown document is taken again";
    calc.CloseDocument();
    EXPECT_FALSE(calc.Connect());
}

} // namespace
} // namespace tarvik::reports
