/*
 * Checks how a report body, its script and its data sources become prepared pages. A test loads a
 * stored body or builds a small one, adds variables, data or hooks, calls prepare and then reads
 * back the pages and the variables the script has set. Script and field errors leave prepare as a
 * ScriptError, while a run with nothing loaded, or one stopped between pages, returns false.
 * Several tests prepare the same report twice to show that a new run does not inherit the state of
 * the last one.
 */
#include "common/report/office_export.h"
#include "common/report/report.h"
#include "common/report/tests/report_fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace report;
using report::test::kitchenLines;
using report::test::loadKitchenOrder;
using report::test::readFixture;

namespace {

// Gives one entry per text or memo object, in page order. The wrapped lines of a memo are joined
// with a bar, so indexes count objects and not lines; other kinds are left out.
QStringList texts(const PreparedPage& p)
{
    QStringList out;
    for (const PreparedObject& o : p.objects)
        if (o.kind == ObjectKind::Text || o.kind == ObjectKind::Memo)
            out << o.lines.join(QLatin1Char('|'));
    return out;
}

// Builds a body with one title band and one text, enough for a page to print. The script reports
// its results through the two declared variables, which the tests read after prepare.
ReportBody bodyWithScript(const QString& script)
{
    ReportBody b;
    b.name = QStringLiteral("t");
    b.variables = {{QStringLiteral("data_cnt"), QStringLiteral("0")}, {QStringLiteral("show_again"), {}}};
    b.script = script;
    PageTemplate p;
    Band band;
    band.kind = BandKind::Title;
    band.objects.push_back(ReportObject{});
    band.objects.back().text = QStringLiteral("x");
    p.bands.push_back(band);
    b.pages.push_back(p);
    return b;
}

} // namespace

TEST(ReportPrepare, VariablesAreExpressionsAndTheScriptSetsDataCount)
{
    Report r;
    loadKitchenOrder(r, 3);
    // A variable holds an expression, so plain text has to be quoted first. The apostrophe inside
    // is doubled, and evaluating the expression gives the single one back.
    r.setVariable(QStringLiteral("table_name"), Report::quoted(QStringLiteral("O'Brien")));
    EXPECT_EQ(Report::quoted(QStringLiteral("O'Brien")), QStringLiteral("'O''Brien'"));
    // The name was set in lower case, so this also checks that the lookup ignores case.
    EXPECT_EQ(r.variable(QStringLiteral("TABLE_NAME")).toString(), QStringLiteral("O'Brien"));
    ASSERT_TRUE(r.prepare(true));
    EXPECT_EQ(r.numberVariable(QStringLiteral("data_cnt")), 3);
    ASSERT_EQ(r.preparedPages().size(), 1u);
    const QStringList t = texts(r.preparedPages()[0]);
    EXPECT_EQ(t.value(0), QStringLiteral("ЗАМОВЛЕННЯ № 118"));
    EXPECT_EQ(t.value(1), QStringLiteral("O'Brien"));
    EXPECT_EQ(t.value(2), QStringLiteral("13:07"));
    EXPECT_EQ(t.value(3), QStringLiteral("1. Борщ український"));
    EXPECT_EQ(t.value(4), QStringLiteral("0.500"));
    EXPECT_EQ(t.last(), QStringLiteral("Позицій: 3"));
    // An endless page is as long as its bands: 8.5 + 3 * 4.2 + 13.
    EXPECT_NEAR(r.preparedPages()[0].height, 34.1, 1e-9);
}

TEST(ReportPrepare, DataCountRulesAndShowAgain)
{
    const struct {
        const char* script;
        double dataCnt;
        double showAgain;
    } cases[] = {
        {"", 0, 0}, // never set: 0
        {"data_cnt := 5; show_again := 1", 5, 1},
        {"data_cnt := 'not a number'", 0, 0}, // cannot be read as a number: 0
        {"begin data_cnt := 2 * 3 end.", 6, 0},
    };
    // A new report for each case keeps a value set by one script from reaching the next. The cases
    // also show that a script may be bare statements or a full begin and end block.
    for (const auto& c : cases) {
        Report r;
        r.setBody(bodyWithScript(QString::fromUtf8(c.script)));
        ASSERT_TRUE(r.prepare(true)) << c.script;
        EXPECT_EQ(r.numberVariable(QStringLiteral("data_cnt")), c.dataCnt) << c.script;
        EXPECT_EQ(r.numberVariable(QStringLiteral("show_again")), c.showAgain) << c.script;
    }
    Report r;
    EXPECT_EQ(r.numberVariable(QStringLiteral("no_such_variable")), 0);
    // The two readers differ on an unknown name: numberVariable answers 0, variable throws.
    EXPECT_THROW(r.variable(QStringLiteral("no_such_variable")), ScriptError);
    EXPECT_FALSE(r.prepare(true)); // nothing loaded
}

TEST(ReportPrepare, ValueAndFunctionHooksAndDeclaredFunctions)
{
    Report r;
    // ID comes from the value hook as 41 and Plus from the function hook, giving 42. Nobody
    // answers Declared, and its result must have length 0 for the sum to stay 42.
    r.setBody(bodyWithScript(QStringLiteral("data_cnt := Plus(ID, 1) + Length(Declared(1))")));
    r.addFunction(QStringLiteral("function Declared(x: Integer): String"), QStringLiteral("kelvo"),
                  QStringLiteral("answered by nobody"));
    r.addFunction(QStringLiteral("function Plus(a, b: Integer): Integer"), QStringLiteral("kelvo"), {});
    ASSERT_EQ(r.functions().size(), 2u);
    // The name is found despite the leading space, the capital letter and the closing semicolon.
    // The next checks cover a function without parameters and a declaration that is no function,
    // which gives an empty name.
    EXPECT_EQ(declaredName(QStringLiteral(" Procedure Sleep(milliseconds: Cardinal);")), QStringLiteral("Sleep"));
    EXPECT_EQ(declaredName(QStringLiteral("function GetServerTime:TDateTime")), QStringLiteral("GetServerTime"));
    EXPECT_EQ(declaredName(QStringLiteral("var x: Integer")), QString());
    EXPECT_EQ(r.functions()[0].name, QStringLiteral("Declared"));
    QStringList asked;
    r.setValueHook([&](const QString& name, QVariant& v) {
        asked << name;
        // Returning false tells the report that the hook does not know the name.
        if (name.compare(QLatin1String("id"), Qt::CaseInsensitive) != 0)
            return false;
        v = QVariant::fromValue<qint64>(41);
        return true;
    });
    // This hook turns Declared down. The call still succeeds because the function was declared
    // with addFunction.
    r.setFunctionHook([](const QString& name, const QVariantList& args, QVariant& result) {
        if (name.compare(QLatin1String("plus"), Qt::CaseInsensitive) != 0)
            return false;
        result = value::add(args[0], args[1]);
        return true;
    });
    ASSERT_TRUE(r.prepare(true));
    EXPECT_EQ(r.numberVariable(QStringLiteral("data_cnt")), 42);
    // The hook sees the name as the script spells it, and is asked for nothing else: data_cnt is a
    // variable of the report and does not reach it.
    EXPECT_EQ(asked, QStringList{QStringLiteral("ID")});

    // A program-wide function of the parent script serves every report.
    GlobalScript::instance().registerFunction(QStringLiteral("function ProgramWide: Integer"), QStringLiteral("kelvo"),
                                              {}, [](const QVariantList&) { return QVariant(9); });
    // The function was registered after r was created and prepared, and r still finds it.
    EXPECT_EQ(r.evaluate(QStringLiteral("ProgramWide + 1")).toLongLong(), 10);
}

TEST(ReportPrepare, BandsBreakIntoPagesWithHeadersFootersAndPageNumbers)
{
    Report r;
    r.loadFromBytes(readFixture(QStringLiteral("paged_list.xml")));
    r.addDataSource(QStringLiteral("lines"), kitchenLines(10));
    std::vector<int> progress;
    bool finished = false;
    // The first callback receives the page number, counted from 1, and the second reports the end
    // of the run.
    ASSERT_TRUE(r.prepare(PrepareOptions{true, [&](int n) { progress.push_back(n); }, [&] { finished = true; }}));
    ASSERT_EQ(r.preparedPages().size(), 2u);
    EXPECT_EQ(progress, (std::vector<int>{1, 2}));
    EXPECT_TRUE(finished);
    const QStringList first = texts(r.preparedPages()[0]);
    const QStringList second = texts(r.preparedPages()[1]);
    EXPECT_EQ(first.value(1), QStringLiteral("Стор. 1"));
    EXPECT_EQ(second.value(1), QStringLiteral("Стор. 2"));
    // 60 mm less margins, header and footer leave 38 mm: seven lines of 5 mm.
    EXPECT_EQ(first.size(), 2 + 7 * 2);
    // Ten rows less the seven on the first page leave three. With two texts a row and two more on
    // the page, that makes 8.
    EXPECT_EQ(second.size(), 2 + 3 * 2);
    EXPECT_EQ(second.value(3), QStringLiteral("4.00"));
    // The footer sits at the bottom of each page, whatever the content above it.
    for (const PreparedPage& p : r.preparedPages())
        EXPECT_NEAR(p.objects.back().y, 60 - 5 - 6 + 0.5, 1e-9);
}

TEST(ReportPrepare, RunsOnAWorkerThreadAndStopsWhenTerminated)
{
    Report r;
    r.loadFromBytes(readFixture(QStringLiteral("paged_list.xml")));
    r.addDataSource(QStringLiteral("lines"), kitchenLines(200));
    // Atomic because the callback writes it on the worker thread. The plain result is read only
    // after join, which orders the accesses.
    std::atomic<int> pages{0};
    bool result = true;
    std::thread worker([&] {
        // The progress callback stops the run after the third page.
        result = r.prepare(PrepareOptions{true,
                                          [&](int n) {
                                              pages = n;
                                              // Stopping from inside the callback makes the end
                                              // exact: the third page is kept and no fourth is
                                              // begun.
                                              if (n == 3)
                                                  r.terminate();
                                          },
                                          {}});
    });
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_TRUE(r.terminated());
    EXPECT_EQ(pages.load(), 3);
    EXPECT_EQ(r.preparedPages().size(), 3u);

    // The earlier stop must not carry over, or this run would end early as well.
    std::thread again([&] { result = r.prepare(true); });
    again.join();
    EXPECT_TRUE(result);
    // 28 pages hold 196 lines, and the last four need one more.
    EXPECT_EQ(r.preparedPages().size(), 29u); // 200 lines, 7 a page
}

TEST(ReportPrepare, MemosWrapAndStretchTheirBand)
{
    ReportBody b = bodyWithScript({});
    // The reference points into the nested lists of b. Use it only before the push_back calls
    // below, which may move the elements.
    ReportObject& memo = b.pages[0].bands[0].objects[0];
    memo.kind = ObjectKind::Memo;
    // "three four" is exactly 10 characters and fits on a line, while "one two three" has 13 and
    // has to break after "two".
    memo.width = 20; // 10 characters of 9 points
    memo.height = 4;
    memo.stretch = true;
    memo.text = QStringLiteral("one two three four five");
    b.pages[0].bands[0].height = 4;
    ReportObject after;
    after.text = QStringLiteral("after");
    b.pages[0].bands.push_back(Band{BandKind::Summary, {}, 4, {}, {}, {after}});
    Report r;
    r.setBody(b);
    ASSERT_TRUE(r.prepare(true));
    const PreparedPage& p = r.preparedPages()[0];
    EXPECT_EQ(p.objects[0].lines,
              (QStringList{QStringLiteral("one two"), QStringLiteral("three four"), QStringLiteral("five")}));
    // The summary follows the grown title band. Had the band kept its height of 4, the summary
    // would start at 14.
    EXPECT_NEAR(p.objects[1].y, 10 + 3 * lineHeightMm(9), 1e-9);

    // An object below the memo in its own band moves down by what the memo grew.
    ReportObject below;
    // 4 is the bottom edge of the memo as designed, so the object has to end up just under the
    // third line of the wrapped text.
    below.y = 4;
    below.text = QStringLiteral("below");
    b.pages[0].bands[0].objects.push_back(below);
    r.setBody(b);
    ASSERT_TRUE(r.prepare(true));
    // The object at index 1 is now the one below the memo, as the objects of the title band come
    // before those of the summary.
    EXPECT_NEAR(r.preparedPages()[0].objects[1].y, 10 + 3 * lineHeightMm(9), 1e-9);
}

TEST(ReportPrepare, FieldErrorsNameTheObject)
{
    ReportBody b = bodyWithScript({});
    b.pages[0].bands[0].objects[0].name = QStringLiteral("Memo7");
    // The data set exists and the field does not, so the error has to come from the field lookup.
    // The text is evaluated only when the band prints, which is why setBody accepts it.
    b.pages[0].bands[0].objects[0].text = QStringLiteral("[lines.NOPE]");
    Report r;
    r.setBody(b);
    r.addDataSource(QStringLiteral("lines"), kitchenLines(1));
    try {
        r.prepare(true);
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        // The object's name is put in front of the script's own message, so a user can find the
        // text at fault.
        EXPECT_EQ(e.message(), QStringLiteral("Memo7: Field 'NOPE' not found in 'lines'"));
    }
}

// The scripts of one preparation share one budget of steps: nested loops, recursion and a
// loop inside a called function all end with the script error where it ran out, and two
// loops that each fit do not fit one after the other.
TEST(ReportPrepare, ScriptsOfARunEndWhenTheRunsBudgetIsSpent)
{
    const struct {
        const char* name;
        const char* script;
        int line;
        int column; // 0: any column of the line
    } cases[] = {
        {"nested loops",
         "var i, j, n: Integer;\n"
         "begin\n"
         "  for i := 1 to 100000 do\n"
         "    for j := 1 to 100000 do\n"
         "      n := n + 1;\n"
         "end.",
         4, 5},
        {"recursion",
         "function F(n: Integer): Integer;\n"
         "begin\n"
         "  if n < 2 then Result := n else Result := F(n - 1) + F(n - 2);\n"
         "end;\n"
         "begin\n"
         "  data_cnt := F(60);\n"
         "end.",
         3, 0},
        {"a loop in a called function",
         "procedure Spin;\n"
         "var k: Integer;\n"
         "begin\n"
         "  k := 0;\n"
         "  while 1 = 1 do k := k + 1;\n"
         "end;\n"
         "begin\n"
         "  Spin;\n"
         "end.",
         5, 3},
        {"two loops that fit alone",
         "var i, n: Integer;\n"
         "begin\n"
         "  for i := 1 to 150000 do n := n + 1;\n"
         "  for i := 1 to 150000 do n := n + 1;\n"
         "end.",
         4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Report r;
        r.setBody(bodyWithScript(QString::fromLatin1(c.script)));
        r.setScriptSteps(200000);
        try {
            r.prepare(true);
            // ADD_FAILURE records the failure and goes on, where FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << "the run did not end with an error";
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("The script runs too long"));
            EXPECT_EQ(e.line(), c.line);
            if (c.column > 0) {
                EXPECT_EQ(e.column(), c.column);
            }
        }
    }
    // Each preparation has the whole budget again.
    Report r;
    r.setBody(bodyWithScript(QStringLiteral("var i, n: Integer; begin for i := 1 to 150000 do n := n + 1; end.")));
    r.setScriptSteps(200000);
    EXPECT_NO_THROW(r.prepare(true));
    // The two runs together make 300000 passes, more than one budget, so this call passes only if
    // the count starts again with each prepare.
    EXPECT_NO_THROW(r.prepare(true));
}

// A run stopped from another thread ends its script at the next step with the error and
// its position.
TEST(ReportPrepare, AStoppedRunEndsItsEndlessScript)
{
    Report r;
    r.setBody(bodyWithScript(QStringLiteral("begin\n  while 1 = 1 do data_cnt := data_cnt + 1;\nend.")));
    std::atomic<bool> started{false};
    QString error;
    std::thread worker([&] {
        try {
            // Set before prepare, since the script does not come back by itself. It shows that the
            // thread is running, not yet that the script is.
            started = true;
            r.prepare(true);
        } catch (const ScriptError& e) {
            error = e.text();
        }
    });
    while (!started)
        std::this_thread::yield();
    // Gives the worker time to get from the flag into the loop, so that the stop meets a running
    // script.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    r.terminate();
    worker.join();
    EXPECT_EQ(error, QStringLiteral("The script was stopped at 2:3"));
}

TEST(ReportPrepare, ACrossTabSumsEachPairAndAChartEachCategory)
{
    Report r;
    // The body is parsed, written and parsed again before loading, so anything writeBody loses
    // from the cross-tab or the charts shows up in the checks below.
    ASSERT_TRUE(r.loadFromBytes(writeBody(parseBody(readFixture(QStringLiteral("crosstab_chart.xml"))))));
    auto sales = report::test::salesRows();
    // Moves the cursor to record 2 before the run, away from the start, so that a cursor not put
    // back would be noticed.
    sales->next();
    sales->next();
    r.addDataSource(QStringLiteral("sales"), sales);
    ASSERT_TRUE(r.prepare(true));
    // Walking the data set leaves its cursor where the bands had it.
    EXPECT_EQ(sales->recNo(), 2);
    ASSERT_EQ(r.preparedPages().size(), 2u);

    const PreparedPage& first = r.preparedPages()[0];
    std::vector<QStringList> rows = textRows(first);
    // One row for the page header, five for the cross-tab and one for the text below it.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("Продажі"), QStringLiteral("Стор. 1")}));
    const std::vector<QStringList> table = report::test::salesCrossTab();
    for (std::size_t i = 0; i < table.size(); ++i)
        EXPECT_EQ(rows[i + 1], table[i]) << i;
    // The text below the cross-tab moved down as the table grew, and every cell is framed.
    EXPECT_EQ(rows[6], QStringList{QStringLiteral("Під таблицею: Продажі")});
    // Finds the lowest edge of the framed cells and the top of the text below them. That text is
    // picked out first, so it cannot count as part of the table.
    double tableBottom = 0, below = 0;
    for (const PreparedObject& o : first.objects) {
        if (o.lines.value(0).startsWith(QStringLiteral("Під таблицею")))
            below = o.y;
        else if (o.frame)
            tableBottom = std::max(tableBottom, o.y + o.height);
    }
    // The first 11 mm lie above the table. Its five rows must take more room than five bare lines
    // of 9 point text.
    EXPECT_GT(tableBottom, 5 + 6 + 5 * lineHeightMm(9));
    // The small tolerance allows for rounding when the text starts exactly at the table's edge.
    EXPECT_GE(below, tableBottom - 1e-9);

    // The charts did not fit below it and start the second page.
    std::vector<const PreparedObject*> charts;
    // The pointers refer to objects in the prepared pages of r, so r must not be prepared again
    // while they are in use.
    for (const PreparedObject& o : r.preparedPages()[1].objects)
        if (o.kind == ObjectKind::Chart)
            charts.push_back(&o);
    ASSERT_EQ(charts.size(), 2u);
    EXPECT_EQ(charts[0]->chartType, QStringLiteral("bar"));
    EXPECT_EQ(charts[1]->chartType, QStringLiteral("pie"));
    EXPECT_EQ(charts[0]->lines.value(0), QStringLiteral("Продажі за квартал"));
    // The points of both charts go into one list, the bar chart's first, and are compared as label
    // and printed text.
    std::vector<std::pair<QString, QString>> points;
    for (const PreparedObject* c : charts)
        for (const ChartPoint& p : c->points)
            points.emplace_back(p.label, p.text);
    EXPECT_EQ(points, report::test::salesChartPoints());
    EXPECT_DOUBLE_EQ(charts[0]->points[0].value, 210.5);

    // A prepared file keeps the charts' values.
    const auto back = parsePrepared(writePrepared(r.preparedPages()));
    // The pie chart is the last object on the second page, so back() reaches it in the copy read
    // from the written bytes.
    EXPECT_EQ(back[1].objects.back().points.size(), 3u);
    EXPECT_EQ(back[1].objects.back().chartType, QStringLiteral("pie"));
    EXPECT_EQ(textRows(back[1]), textRows(r.preparedPages()[1]));
}

TEST(ReportPrepare, CrossTabsAndChartsNeedTheirDataSetAndKnownKinds)
{
    // In order, the bodies lack the data set, the columns and the values; the last has a chart
    // type that is not known. All four are refused while parsing, before any data is needed.
    const char* const broken[] = {
        R"(<report><page><band kind="title"><crosstab rows="a" columns="b" values="c"/></band></page></report>)",
        R"(<report><page><band kind="title"><crosstab dataset="d" rows="a" values="c"/></band></page></report>)",
        R"(<report><page><band kind="title"><chart dataset="d" rows="a"/></band></page></report>)",
        R"(<report><page><band kind="title"><chart dataset="d" rows="a" values="v" type="radar"/></band></page></report>)",
    };
    for (const char* body : broken)
        EXPECT_THROW(parseBody(body), BodyError) << body;
    // A data set that is not there is named when the band prints.
    Report r;
    // The chart has all it needs in the body, so loading succeeds. Whether its data set exists is
    // settled only in prepare, since sources are added to the report separately.
    ASSERT_TRUE(r.loadFromBytes(R"(<report><page><band kind="title">
        <chart name="ch" dataset="nothing" rows="a" values="v"/></band></page></report>)"));
    try {
        r.prepare(true);
        FAIL() << "prepared";
    } catch (const ScriptError& e) {
        // The message has to name both the missing data set and, at its start, the object that
        // asked for it.
        EXPECT_TRUE(e.message().contains(QLatin1String("nothing"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().startsWith(QLatin1String("ch"))) << e.message().toStdString();
    }
}
