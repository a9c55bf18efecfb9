// The manager's reports window on the demo hall: a button per report of the front, in
// columns, and the demo's day report written to PDF with the sums the database holds.
#include "tarvik/front_manager/tests/manager_fixture.h"
#include "tarvik/front_manager/uFRONT_REPORTS.h"
#include "tarvik/reports/uPREVIEW_REPORT.h"
#include "test/support/pdf_text.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QProcess>

namespace tarvik::test {

namespace {

// Checks the reports window from the arithmetic of its button places to the printed totals. The
// layout test calls static functions and needs no database, so it stands outside this fixture. The
// other test clicks the report's button, exports the resulting preview to PDF and compares the
// text with sums queried directly.
class FrontReports : public ManagerFixture {};

} // namespace

TEST(FrontReportButtons, ButtonsThatDoNotFitTheScreenStartANewColumnAtTheTop)
{
    // The places below depend on this size: they step by 100 down and 250 across, which is the
    // button plus 25. On a 400 pixel screen a fourth button at y 350 would end at 425, so it moves
    // to (300, 50).
    const QSize b = TfFRONT_REPORTS::ButtonSize();
    EXPECT_EQ(b, QSize(225, 75));
    // 400 pixels: after the second button (100 + 2 * 100 + 50 > 400... ) a new column.
    const struct {
        int screen;
        int count;
        QList<QPoint> places;
    } cases[] = {
        {768, 3, {{50, 50}, {50, 150}, {50, 250}}},
        {400, 4, {{50, 50}, {50, 150}, {50, 250}, {300, 50}}},
        {300, 3, {{50, 50}, {50, 150}, {300, 50}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(TfFRONT_REPORTS::ButtonPlaces(c.count, b, c.screen), c.places);
    }
}

TEST_F(FrontReports, TheDayReportShowsTheDaysSumsAndShowingTwiceKeepsOneButtonEach)
{
    TfFRONT_REPORTS w(nullptr);
    w.ensureCreated();
    w.show();
    settle();
    // Hiding and showing again repeats the show step; buttons added anew each time would make two
    // here.
    w.hide();
    w.show();
    settle();
    ASSERT_EQ(w.reportButtons().size(), 1) << "the demo's one front report, once";
    TUsBitBtn* day = w.reportButtons().first();
    EXPECT_EQ(day->text(), QStringLiteral("Виторг за день"));
    EXPECT_EQ(day->Tag, 7600);
    w.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_reports.png"));

    MessageAnswerer answers;
    day->click();
    settle();
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join('\n').toStdString();
    TfPREVIEW_REPORT* preview = w.lastPreview();
    ASSERT_NE(preview, nullptr);
    const QString pdf = QDir(workDir.path()).filePath(QStringLiteral("day.pdf"));
    QString error;
    // The export needs the preview, so it is closed only afterwards.
    ASSERT_TRUE(preview->exportTo(TfPREVIEW_REPORT::ExportKind::PDF, pdf, &error)) << error.toStdString();
    preview->close();

    // With -layout the text keeps the printed row together, so the total's label, count and sum
    // can be matched in sequence.
    const QString shown = tarvik::test::pdfFileText(pdf, {QStringLiteral("-layout")});
    // The day is a half-open range, so a cheque at the next midnight is left out. Index 0 holds
    // the count and index 1 the sum.
    const QVariantList total = {
        value("select count(*) from JOR_CHECKS where DATE_TIME >= current_date and DATE_TIME < current_date + 1"),
        value("select coalesce(sum(DOC_SUM), 0) from JOR_CHECKS where DATE_TIME >= current_date and DATE_TIME < "
              "current_date + 1")};
    ASSERT_GT(total[0].toInt(), 0) << "the demo has today's cheques";
    EXPECT_TRUE(shown.contains(QStringLiteral("ВИТОРГ ЗА ДЕНЬ"))) << shown.toStdString();
    // Two decimals and a dot, with no thousands separator: 1250.5 becomes "1250.50", and escaping
    // keeps that dot literal in the pattern.
    const QString sum = QString::number(total[1].toDouble(), 'f', 2);
    EXPECT_TRUE(shown.contains(QRegularExpression(QStringLiteral("РАЗОМ\\s+%1\\s+%2").arg(total[0].toInt()).arg(
        QRegularExpression::escape(sum)))))
        << sum.toStdString() << "\n"
        << shown.toStdString();
}

} // namespace tarvik::test
