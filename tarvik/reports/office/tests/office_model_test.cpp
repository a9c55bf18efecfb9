// The spreadsheet model, formatting, shapes and charts on the running suite, by the rules
// their callers rely on.
#include "tarvik/reports/office/oo_calc.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

// Turns the outcome of a call into text, so that a test can compare the exact message. Errors of
// the suite get a prefix; a match with a bare message therefore shows that the wrapper itself
// refused, not the suite.
template <class F> std::string errorOf(F&& f)
{
    try {
        f();
    } catch (const EOleError& e) {
        // This handler stands first because a std::exception handler above it would also take an
        // EOleError derived from that class, and the prefix would be lost.
        return std::string("suite: ") + e.what();
    } catch (const std::exception& e) {
        return e.what();
    }
    // An ordinary value instead of a failure here: the comparison in the test then fails and
    // prints it beside the expected message.
    return "nothing raised";
}

// GoogleTest builds a new fixture for each test, so each one starts with its own connection and an
// empty hidden document.
class OfficeModel : public ::testing::Test {
protected:
    void SetUp() override
    {
        calc.SetConnect(true);
        // A failed assertion ends SetUp at once and the test body is skipped, so no test runs with
        // a null sheet.
        ASSERT_TRUE(calc.Connect());
        calc.OpenDocument(QString(), oomHidden, ommNever);
        sheet = calc.Sheets()->SheetByIndex(0);
    }
    void TearDown() override
    {
        // TearDown runs even after SetUp gave up, when there may be no document to close.
        if (calc.FDocument.isSet())
            calc.CloseDocument();
    }
    TOOCalc calc;
    // Borrowed from calc, not owned. Tests that fetch other sheets take it again before using it.
    TOOCalcSheet* sheet = nullptr;
};

TEST_F(OfficeModel, SheetsRangesCopiesAndSorting)
{
    TOOCalcSheets* sheets = calc.Sheets();
    sheets->Insert(QStringLiteral("Другий"), 1, false);
    // The last argument makes the new sheet the active one, which the checks below see both by
    // name and by index.
    sheets->Insert(QStringLiteral("Третій"), 2, true);
    EXPECT_EQ(sheets->Count(), 3);
    EXPECT_EQ(sheets->ActiveByName(), QStringLiteral("Третій"));
    EXPECT_EQ(sheets->ActiveByIndex(), 2);
    EXPECT_EQ(sheets->SheetByIndex(2)->SheetIndex(), 2);
    EXPECT_EQ(errorOf([&] { sheets->SheetByIndex(0)->Copy(QStringLiteral("Другий"), 3); }),
              "Sheet with specified name already exist.");
    sheets->DeleteByName(QStringLiteral("Другий"));
    EXPECT_FALSE(sheets->IsExist(QStringLiteral("Другий")));
    // Three sheets less the deleted one: the refused copy above left no half-made sheet behind.
    EXPECT_EQ(sheets->Count(), 2);

    sheet = sheets->SheetByIndex(0);
    // A 3 x 2 block copied to K11 with cells moved down: what stood at K11 goes to K13.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            sheet->CellByPosition(c, r)->SetAsNumber(10 * c + r + 1);
    sheet->CellByPosition(10, 10)->SetAsText(QStringLiteral("стояло"));
    // The target is given as sheet, column and row, counted from zero, so 0, 10, 10 is K11 of the
    // first sheet.
    sheet->RangeByPosition(0, 0, 2, 1)->Copy(0, 10, 10, oimDown);
    EXPECT_DOUBLE_EQ(sheet->CellByPosition(10, 10)->AsNumber(), 1);
    // The far corner of the block: column 2, row 1 held 10 * 2 + 1 + 1 = 22 and lands at column 10
    // + 2, row 10 + 1.
    EXPECT_DOUBLE_EQ(sheet->CellByPosition(12, 11)->AsNumber(), 22);
    EXPECT_EQ(sheet->CellByPosition(10, 12)->AsText(), QStringLiteral("стояло"));

    // Sorting by the second column, descending.
    const QVariantList rows = {QVariantList{QStringLiteral("б"), 2.0}, QVariantList{QStringLiteral("а"), 3.0},
                               QVariantList{QStringLiteral("в"), 1.0}};
    TOOCalcCellRange* list = sheet->RangeByPosition(4, 0, 5, 2);
    list->SetAsArray(rows);
    EXPECT_GE(list->MaxSortFieldsCount(), 1);
    // The field number counts from the range's own first column: the range starts at column 4, so
    // field 1 is column 5 with the numbers. Descending, 2, 3, 1 becomes 3, 2, 1, which puts "а"
    // first and "в" last.
    list->Sort(true, false, {{1, false, false, osrNumeric}});
    EXPECT_EQ(list->AsArray().value(0).toList().value(0).toString(), QStringLiteral("а"));
    EXPECT_EQ(list->AsArray().value(2).toList().value(0).toString(), QStringLiteral("в"));
    TOOCalcCellRange* wide = sheet->RangeByPosition(0, 0, 200, 2);
    // One more than the range itself reports, so the check holds whatever the suite's limit is.
    TOpenSortFields tooMany(static_cast<std::size_t>(wide->MaxSortFieldsCount()) + 1, TOpenSortField{});
    EXPECT_EQ(errorOf([&] { wide->Sort(false, false, tooMany); }), "Too many values in FieldsArray.");

    // A table border with no lines clears every side, all marked given.
    TOOCalcCellRange* framed = sheet->RangeByPosition(0, 0, 2, 1);
    framed->TableBorder()->SetAll({0x0000FFu, 0, 50, 0}, otbOuterHoriVert);
    // Widths are compared with a tolerance because Calc keeps them in twips: 50 hundredths of a
    // millimetre are about 28.3 twips, and a whole number of twips comes back as about 49.
    EXPECT_NEAR(framed->TableBorder()->Vertical().OuterLineWidth, 50, 2);
    framed->TableBorder()->SetAll({0x0000FFu, 0, 50, 0}, otbNone);
    EXPECT_EQ(framed->TableBorder()->Top().OuterLineWidth, 0);
    EXPECT_EQ(framed->TableBorder()->Vertical().OuterLineWidth, 0);
}

TEST_F(OfficeModel, ShapeTextCursorsPicturesAndCharts)
{
    sheet->TextShapes()->Append(100, 100, 5000, 1500, QStringLiteral("напис"));
    TOOTextShape* shape = sheet->TextShapes()->ByName(QStringLiteral("напис"));
    // ByName gives nullptr for an unknown name; the assertion stops the test before the pointer is
    // used.
    ASSERT_NE(shape, nullptr);
    TOOShapeCursor* cursor = shape->Text()->Cursor();
    cursor->SetText(QStringLiteral("Перший рядок"));
    // False moves the cursor without selecting, so going from start to end leaves it collapsed;
    // with true the text between would be selected.
    cursor->GotoStart(false);
    cursor->GotoEnd(false);
    EXPECT_TRUE(cursor->IsCollapsed());
    cursor->GotoStart(false);
    // "Перший" has six letters, so the cursor now stands just before the space.
    cursor->GoRight(6, false);
    // Asked again, the same cursor where it was left: three characters from there.
    TOOShapeCursor* again = sheet->TextShapes()->ByName(QStringLiteral("напис"))->Text()->Cursor();
    EXPECT_EQ(again, cursor);
    // From position 6 three characters are selected: the space, "р" and "я". A cursor made anew or
    // reset to the start would give "Пер" instead, so the text proves what the equal pointers
    // can't.
    again->GoRight(3, true);
    EXPECT_EQ(again->Text(), QStringLiteral(" ря"));
    int paraChanges = 0;
    // The handler writes to a local counter by reference, so the counter has to outlive the
    // changes made through this cursor.
    again->FOnParaChange = [&] { ++paraChanges; };
    // The change is made on the margin, two objects below the cursor, and has to be reported up to
    // it exactly once.
    again->Para()->Margin()->SetLeft(500);
    EXPECT_EQ(paraChanges, 1);

    sheet->GraphicShapes()->Append(100, 2000, 2000, 2000, QStringLiteral("картинка"));
    TOOGraphicShape* picture = sheet->GraphicShapes()->ByName(QStringLiteral("картинка"));
    ASSERT_NE(picture, nullptr);
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("not_a_picture.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just words\n");
    text.close();
    EXPECT_EQ(errorOf([&] { picture->LoadFromFile(text.fileName()); }), "File format not support.");
    // The refused file changed nothing about the shape: it keeps the size Append gave it.
    EXPECT_EQ(picture->Size(), (TOpenSize{2000, 2000}));

    for (int r = 0; r < 5; ++r) {
        sheet->CellByPosition(0, r)->SetAsText(QStringLiteral("р%1").arg(r));
        sheet->CellByPosition(1, r)->SetAsNumber(r + 1);
        sheet->CellByPosition(3, r)->SetAsNumber(10 - r);
    }
    // Each range is sheet, first column, first row, last column, last row. The first covers the
    // labels in column 0 and the numbers in column 1, the second the numbers in column 3; column 2
    // is left out.
    sheet->BarCharts()->Append(QStringLiteral("стовпці"), {6000, 100, 6000, 4000}, {{0, 0, 0, 1, 4}, {0, 3, 0, 3, 4}},
                               false, true);
    sheet->PieCharts()->Append(QStringLiteral("коло1"), {6000, 5000, 4000, 4000}, {{0, 1, 0, 1, 4}}, false, false);
    sheet->PieCharts()->Append(QStringLiteral("коло2"), {11000, 5000, 4000, 4000}, {{0, 3, 0, 3, 4}}, false, false);
    // Three charts stand on the sheet, yet each collection counts its own kind: two pies here, one
    // bar chart below.
    EXPECT_EQ(sheet->PieCharts()->Count(), 2);
    EXPECT_EQ(sheet->BarCharts()->Count(), 1);
    TOOBarChart* bars = sheet->BarCharts()->ByName(QStringLiteral("стовпці"));
    ASSERT_NE(bars, nullptr);
    bars->SetVertical(true);
    EXPECT_TRUE(bars->Vertical());
    bars->SetHasLegend(true);
    bars->Legend()->SetAlignment(olpBottom);
    EXPECT_EQ(bars->Legend()->Alignment(), olpBottom);
    // Written and read back through separate calls from the chart down, so the colour has to have
    // reached the suite's object.
    bars->DataRow(1)->DataPoints()->Fill()->SetColor(0x00AA00u);
    EXPECT_EQ(bars->DataRow(1)->DataPoints()->Fill()->Color(), 0x00AA00u);
}

// The struct properties cross whole: each written struct reads back field by field.
TEST_F(OfficeModel, StructPropertiesRoundTrip)
{
    sheet->RectangleShapes()->Append(1000, 1000, 4000, 2000, QStringLiteral("рамка"));
    TOORectangleShape* r = sheet->RectangleShapes()->ByName(QStringLiteral("рамка"));
    ASSERT_NE(r, nullptr);
    TOpenGradient g;
    g.Style = osgsRadial;
    g.StartColor = 0x0000FFu;
    g.EndColor = 0x00FF00u;
    g.Angle = 450;
    g.StepCount = 16;
    r->Fill()->SetStyle(osfsGradient);
    r->Fill()->SetGradient(g);
    EXPECT_EQ(r->Fill()->Style(), osfsGradient);
    EXPECT_EQ(r->Fill()->Gradient().Style, osgsRadial);
    EXPECT_EQ(r->Fill()->Gradient().StartColor, 0x0000FFu) << "gradient colours pass unchanged";
    EXPECT_EQ(r->Fill()->Gradient().Angle, 450);
    r->Fill()->SetHatch({oshsDouble, 0x123456u, 150, 300});
    EXPECT_EQ(r->Fill()->Hatch(), (TOpenHatch{oshsDouble, 0x123456u, 150, 300}));
    r->Line()->SetStyle(oslsDash);
    r->Line()->SetDash({osdsRound, 2, 100, 1, 300, 150});
    EXPECT_EQ(r->Line()->Dash(), (TOpenLineDash{osdsRound, 2, 100, 1, 300, 150}));
    r->Line()->SetColor(0x0000FFu);
    EXPECT_EQ(r->Line()->Color(), 0x0000FFu);
    // Read past the wrapper: LineColor in the suite has red in the high byte, the wrapper in the
    // low one, so 0x0000FF arrives as 0xFF0000. The getter above could not show this, as it swaps
    // the bytes back.
    EXPECT_EQ(GetOOInt(r->FShapeObj, "LineColor"), 0xFF0000);
    const TOpenMatrix m = r->Transformation();
    // The matrix repeats what Append was given: width 4000, height 2000 and, in the third column,
    // X 1000.
    EXPECT_NEAR(m.L1.C1, 4000, 2);
    EXPECT_NEAR(m.L2.C2, 2000, 2);
    EXPECT_NEAR(m.L1.C3, 1000, 2);
    // Starts from the matrix read, so size and Y stay and only X moves.
    TOpenMatrix moved = m;
    moved.L1.C3 = 3000;
    r->SetTransformation(moved);
    EXPECT_NEAR(r->Position().X, 3000, 2);
    r->Shadow()->SetEnable(true);
    r->Shadow()->SetXDistance(200);
    EXPECT_TRUE(r->Shadow()->Enable());
    EXPECT_EQ(r->Shadow()->XDistance(), 200);

    TOOCalcCell* cell = sheet->CellByPosition(0, 0);
    cell->SetAsText(QStringLiteral("рядок"));
    cell->Border()->SetBottom({0x0000FFu, 0, 35, 0});
    EXPECT_EQ(cell->Border()->Bottom().Color, 0x0000FFu);
    EXPECT_NEAR(cell->Border()->Bottom().OuterLineWidth, 35, 2);
    int changes = 0;
    cell->Para()->OnChange = [&] { ++changes; };
    cell->Para()->SetHoriAlignment(ophCenter);
    cell->Para()->Margin()->SetLeft(200);
    EXPECT_EQ(cell->Para()->HoriAlignment(), ophCenter);
    // One change from the paragraph's own alignment and one from its margin, which reports through
    // the same handler.
    EXPECT_EQ(changes, 2);

    calc.PageStyles()->Append(QStringLiteral("Тінь"));
    TOOCalcPageStyle* style = calc.PageStyles()->ByName(QStringLiteral("Тінь"));
    style->SetShadowFormat({osfBottomRight, 100, false, 0x0000FFu});
    const TOpenShadowFormat shadow = style->ShadowFormat();
    EXPECT_EQ(shadow.Location, osfBottomRight);
    EXPECT_NEAR(shadow.ShadowWidth, 100, 2);
    EXPECT_EQ(shadow.Color, 0x0000FFu);
    style->SetHeaderIsOn(true);
    style->SetHeaderBottomBorder({0x00FF00u, 0, 20, 0});
    EXPECT_TRUE(style->HeaderIsOn());
    EXPECT_EQ(style->HeaderBottomBorder().Color, 0x00FF00u);
    // Hundredths of a millimetre: 148 by 210 mm.
    style->SetSize({14800, 21000});
    EXPECT_NEAR(style->Size().Width, 14800, 2);
    style->SetPrintGrid(true);
    EXPECT_TRUE(style->PrintGrid());
    EXPECT_EQ(errorOf([&] { calc.PageStyles()->ByName(QStringLiteral("Default"))->SetName(QStringLiteral("Інша")); }),
              "Specified page style is the default style.");
}

// The document-level members: replacing over every sheet by whole words, number formats
// found and added, the controllers locked and unlocked, the modified flag.
TEST_F(OfficeModel, ReplaceNumberFormatsScreenUpdatingAndModified)
{
    calc.Sheets()->Insert(QStringLiteral("Другий"), 1, false);
    calc.Sheets()->SheetByIndex(0)->CellByPosition(0, 0)->SetAsText(QStringLiteral("чай"));
    calc.Sheets()->SheetByIndex(1)->CellByPosition(0, 0)->SetAsText(QStringLiteral("чай"));
    // Begins with the searched word but is a longer one; a search without orpWholeWords would turn
    // it into "каваник".
    calc.Sheets()->SheetByIndex(1)->CellByPosition(0, 1)->SetAsText(QStringLiteral("чайник"));
    calc.ReplaceAll(QStringLiteral("чай"), QStringLiteral("кава"), orpWholeWords);
    EXPECT_EQ(calc.Sheets()->SheetByIndex(0)->CellByPosition(0, 0)->AsText(), QStringLiteral("кава"));
    EXPECT_EQ(calc.Sheets()->SheetByIndex(1)->CellByPosition(0, 0)->AsText(), QStringLiteral("кава"));
    EXPECT_EQ(calc.Sheets()->SheetByIndex(1)->CellByPosition(0, 1)->AsText(), QStringLiteral("чайник"));

    const QString format = QStringLiteral("0.000\" грн\"");
    EXPECT_EQ(calc.NumberFormats()->Find(format), -1);
    const int key = calc.NumberFormats()->Add(format);
    EXPECT_GE(key, 0);
    EXPECT_EQ(calc.NumberFormats()->Find(format), key);
    // Adding a known format gives back its key instead of a second entry, so callers may add
    // without calling Find first.
    EXPECT_EQ(calc.NumberFormats()->Add(format), key);
    TOOCalcCell* cell = calc.Sheets()->SheetByIndex(0)->CellByPosition(1, 0);
    cell->SetAsNumber(2.5);
    cell->SetFormat(key);
    EXPECT_EQ(cell->AsText(), QStringLiteral("2.500 грн"));

    calc.SetScreenUpdating(false);
    EXPECT_FALSE(calc.ScreenUpdating());
    calc.SetScreenUpdating(true);
    EXPECT_TRUE(calc.ScreenUpdating());
    // The cells written above have already marked the document as changed, so the flag is true
    // before it is cleared.
    EXPECT_TRUE(calc.Modified());
    calc.SetModified(false);
    EXPECT_FALSE(calc.Modified());

    // The suite's global sheet settings (of this process's own profile).
    const bool expand = calc.ExpandReferences();
    // Flipped rather than set to a fixed value, so the check can't pass just because the setting
    // already stood that way. It is put back afterwards because it belongs to the suite, not to
    // this document.
    calc.SetExpandReferences(!expand);
    EXPECT_EQ(calc.ExpandReferences(), !expand);
    calc.SetExpandReferences(expand);
}

// Closing one of two documents leaves the suite running for the other.
TEST_F(OfficeModel, ClosingOneOfTwoDocumentsKeepsTheSuite)
{
    // Kept because the next OpenDocument replaces calc.FDocument, after which calc no longer leads
    // to the first document.
    const OORef first = calc.FDocument;
    calc.OpenDocument(QString(), oomHidden, ommNever);
    EXPECT_FALSE(calc.FDocument.sameAs(first));
    calc.CloseDocument();
    EXPECT_TRUE(calc.Connect());
    // Closing the second document does not bring the first one back into calc, so it is bound by
    // hand. TearDown then finds it set and closes it.
    calc.FDocument = first;
    calc.Sheets()->SheetByIndex(0)->CellByPosition(0, 0)->SetAsText(QStringLiteral("живий"));
    EXPECT_EQ(calc.Sheets()->SheetByIndex(0)->CellByPosition(0, 0)->AsText(), QStringLiteral("живий"));
}

} // namespace
} // namespace tarvik::reports
