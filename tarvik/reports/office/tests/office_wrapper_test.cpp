// The wrapper's own rules, with no office suite reachable.
#include "tarvik/reports/office/oo_calc.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvik::reports {
namespace {

TEST(OfficeWrapperRules, ColoursCrossWithRedAndBlueExchangedAndTheHighByteCleared)
{
    const std::uint32_t ours = 0x00332211u; // red 0x11, green 0x22, blue 0x33
    EXPECT_EQ(ColorToSuite(ours), 0x00112233u);
    EXPECT_EQ(ColorToSuite(0xFF332211u), 0x00112233u);
    EXPECT_EQ(ColorFromSuite(ColorToSuite(0xFF332211u)), ours);
}

TEST(OfficeWrapperRules, CellReferencesAndFileUrls)
{
    EXPECT_EQ(CellReference({0, 27, 0, 27, 0}), QStringLiteral("AB1"));
    EXPECT_EQ(CellReference({0, 0, 0, 51, 9}), QStringLiteral("A1:AZ10"));
    EXPECT_EQ(CellReference({0, 25, 4, 26, 4}), QStringLiteral("Z5:AA5"));
    EXPECT_EQ(ColumnLetters(701), QStringLiteral("ZZ"));
    EXPECT_EQ(FileNameToURL(QStringLiteral("C:\\a b\\x.xls")), QStringLiteral("file:///C:/a%20b/x.xls"));
    EXPECT_EQ(FileNameToURL(QStringLiteral("/tmp/a b.ods")), QStringLiteral("file:///tmp/a%20b.ods"));
}

// Errors of the library itself come before anything reaches the suite: on unbound objects
// the call would otherwise fail with the suite's error instead.
TEST(OfficeWrapperRules, LibraryErrorsComeBeforeTheSuite)
{
    TOOCalcPrinter printer;
    EXPECT_THROW(printer.SetCopyCount(0), std::out_of_range);
    EXPECT_EQ(printer.CopyCount(), 1);
    printer.SetCopyCount(3);
    EXPECT_EQ(printer.CopyCount(), 3);
    printer.SetFileName(QStringLiteral("/tmp/p q.ps"));
    EXPECT_EQ(printer.FileName(), QStringLiteral("file:///tmp/p%20q.ps"));

    TOOCalcCellRange range;
    try {
        range.Sort(false, false, {});
        ADD_FAILURE() << "an empty field list sorted";
    } catch (const EOleError&) {
        ADD_FAILURE() << "the suite was called";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No values in FieldsArray.");
    }
    TOOCalcPageStyles styles;
    try {
        styles.Append(QString());
        ADD_FAILURE();
    } catch (const EOleError&) {
        ADD_FAILURE() << "the suite was called";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot append new page style with empty name.");
    }
    // An unbound wrapper fails with the automation error of its call.
    TOOCalcCell cell;
    EXPECT_THROW(cell.SetAsText(QStringLiteral("x")), EOleError);
    TOOCalc calc;
    EXPECT_THROW(calc.SaveDocument(QStringLiteral("/tmp/x.ods")), EOleError);
}

// The suite's program folder holds no suite: nothing connects and the ProgID is not
// there, so callers know that nothing can be written.
TEST(OfficeWrapperRules, WithoutTheSuiteConnectStaysFalse)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    qputenv("UNO_PATH", empty.path().toLocal8Bit());
    EXPECT_FALSE(IsProgIDRegistered(QStringLiteral("com.sun.star.ServiceManager")));
    EXPECT_FALSE(IsProgIDRegistered(QStringLiteral("Excel.Application")));
    TOOCalc calc;
    calc.SetConnect(true);
    EXPECT_FALSE(calc.Connect());
    EXPECT_FALSE(calc.FDesktop.isSet());
}

} // namespace
} // namespace tarvik::reports
