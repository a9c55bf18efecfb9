/*
 * Tests the report script language at three levels: single expressions, a function script whose
 * result comes back in a struct, and compiled programs that are run and then called into. Names
 * the script does not declare itself go to a ScriptContext, here a small host with two variables
 * and one function. Expression and program errors arrive as a ScriptError whose text ends in line
 * and column, whereas the function form reports them in its result.
 */
#include "common/report/script.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace report;

namespace {

// Names of a host: a few variables, one function that records its calls.
class Host : public ScriptContext {
public:
    // Keys are upper case because the lookups convert the name first; a key with lower-case
    // letters would never be found.
    QVariantMap vars{{QStringLiteral("N"), QVariant::fromValue<qint64>(7)},
                     {QStringLiteral("NAME"), QStringLiteral("O'Brien")}};
    QStringList calls;
    bool getValue(const QString& name, QVariant& out) override
    {
        if (!vars.contains(name.toUpper()))
            return false;
        out = vars.value(name.toUpper());
        return true;
    }
    // Assigns existing names and refuses others, so a misspelt target in a script ends in an error
    // and creates no variable.
    bool setValue(const QString& name, const QVariant& v) override
    {
        if (!vars.contains(name.toUpper()))
            return false;
        vars[name.toUpper()] = v;
        return true;
    }
    bool callFunction(const QString& name, const QVariantList& args, QVariant& result) override
    {
        if (name.compare(QLatin1String("Twice"), Qt::CaseInsensitive) != 0)
            return false;
        calls << name;
        // With no argument, args.value(0) yields an invalid QVariant, where at(0) would be out of
        // range.
        result = value::multiply(args.value(0), QVariant::fromValue<qint64>(2));
        return true;
    }
};

QString eval(const QString& text, Host& h)
{
    return value::toText(evaluateExpression(text, h));
}

} // namespace

TEST(ReportScript, ExpressionsEvaluate)
{
    const QDate today = QDate::currentDate();
    // Some results depend on rules that are easy to break. Round takes halves to the even
    // neighbour, so 2.5 and 3.5 give 2 + 4 = 6, not 7. The remainder keeps the sign of the
    // dividend, so -7 mod 3 is -1. Copy counts from 1 but array indices from 0, so [5, 6][1] is 6
    // and the sum with a length of 3 is 9. Null counts as zero in an addition.
    const struct {
        const char* expr;
        QString expected;
    } cases[] = {
        {"1 + 2 * 3", QStringLiteral("7")},
        {"(1 + 2) * 3", QStringLiteral("9")},
        {"7 / 2", QStringLiteral("3.5")},
        {"7 div 2", QStringLiteral("3")},
        {"-7 mod 3", QStringLiteral("-1")},
        {"'a' + 'b' + 1", QStringLiteral("ab1")},
        {"'it''s'#33", QStringLiteral("it's!")},
        {"N * 2 > 13", QStringLiteral("True")},
        {"(N = 7) and not (N <> 7)", QStringLiteral("True")},
        {"Twice(N) + 1", QStringLiteral("15")},
        {"twice(2.25)", QStringLiteral("4.5")},
        {"Copy(NAME, 3, 5)", QStringLiteral("Brien")},
        {"Length(NAME)", QStringLiteral("7")},
        {"FormatFloat('0.00', 12.5)", QStringLiteral("12.50")},
        {"FormatFloat('0.###', 2) + '/' + FormatFloat('0.0##', 2.125) + '/' + FormatFloat('#,##0.00', 1234567.5)",
         QStringLiteral("2/2.125/1 234 567.50")},
        {"IIF(N > 5, 'big', 'small')", QStringLiteral("big")},
        {"Date - 1", today.addDays(-1).toString(QStringLiteral("dd.MM.yyyy"))},
        {"Date - (Date - 3)", QStringLiteral("3")},
        {"Round(2.5) + Round(3.5)", QStringLiteral("6")},
        {"Null + 5", QStringLiteral("5")},
        {"$FF", QStringLiteral("255")},
        {"Length([1, 'a', N]) + [5, 6][1]", QStringLiteral("9")},
        {"FormatDateTime('dd.mm.yyyy', StrToDate('05.03.2024'))", QStringLiteral("05.03.2024")},
    };
    for (const auto& c : cases) {
        Host h;
        EXPECT_EQ(eval(QString::fromUtf8(c.expr), h), c.expected) << c.expr;
    }
}

TEST(ReportScript, ErrorsGiveTheMessageAndThePosition)
{
    // Columns count from 1. Input that ends too early is reported just past its end, so the three
    // characters of "1 +" give column 4; an open string is reported at its opening quote, and a
    // division by zero at the operator.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"1 +", "Expression expected at 1:4"},         {"(1 + 2", "')' expected at 1:7"},
        {"'open", "Unterminated string at 1:1"},       {"1 + nosuch", "Undeclared identifier: 'nosuch' at 1:5"},
        {"10 div (N - 7)", "Division by zero at 1:4"}, {"1 ? 2", "Unexpected character '?' at 1:3"},
    };
    for (const auto& c : cases) {
        Host h;
        try {
            evaluateExpression(QString::fromUtf8(c.text), h);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.text(), QString::fromUtf8(c.error)) << c.text;
        }
    }
}

TEST(ReportScript, TheStandAloneEvaluatorForm)
{
    const QString form =
        QStringLiteral("function F:Variant;\nconst A = 10; B = 20;\nbegin\nResult := %1;\nend;\nbegin end.");
    Host h;
    // 10 * 20 + Twice(7) is 200 + 14 = 214, mixing the script's constants with names of the host.
    EvaluationResult r = evaluateFunctionScript(form.arg(QStringLiteral("A * B + Twice(N)")), h);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(value::toText(r.value), QStringLiteral("214"));

    r = evaluateFunctionScript(form.arg(QStringLiteral("Date - 1")), h);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.value.toDate(), QDate::currentDate().addDays(-1));

    r = evaluateFunctionScript(form.arg(QStringLiteral("A +* B")), h);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("Expression expected, found '*' at 4:14"));
    EXPECT_FALSE(r.value.isValid());
}

TEST(ReportScript, StatementsFunctionsAndHostVariables)
{
    Script s;
    // Five calls of Count make total 5. The while loop takes i through 7, 4, 1 and -2, adding four
    // dots to s, and the repeat loop then brings i from -2 up to 2. N is not declared in the
    // script, so the sum is written to the host through setValue.
    s.compile(QStringLiteral("var i, total: Integer; s: String;\n"
                             "function Fact(n: Integer): Integer;\n"
                             "begin if n <= 1 then Result := 1 else Result := n * Fact(n - 1); end;\n"
                             "procedure Count; begin total := total + 1; if total > 100 then exit; end;\n"
                             "begin\n"
                             "  total := 0;\n"
                             "  for i := 1 to 5 do Count;\n"
                             "  i := 10; while i > 0 do begin i := i - 3; s := s + '.'; end;\n"
                             "  repeat i := i + 1 until i >= 2;\n"
                             "  N := Fact(5) + total + Length(s) + i; { 120 + 5 + 4 + 2 }\n"
                             "end."));
    Host h;
    s.run(h);
    EXPECT_EQ(h.vars.value(QStringLiteral("N")).toLongLong(), 131);
    EXPECT_TRUE(s.hasFunction(QStringLiteral("fact")));
    // Functions stay callable by name after the run, in any letter case.
    EXPECT_EQ(s.call(QStringLiteral("FACT"), {QVariant::fromValue<qint64>(4)}, h).toLongLong(), 24);

    Script bad;
    EXPECT_THROW(bad.compile(QStringLiteral("begin N := ; end.")), ScriptError);
    Script assignsUnknown;
    // Compiling succeeds, since an unknown name may belong to the host; it fails when run, once
    // setValue has returned false.
    assignsUnknown.compile(QStringLiteral("undeclared := 1"));
    try {
        assignsUnknown.run(h);
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Undeclared identifier: 'undeclared' at 1:1"));
    }
}
