#pragma once
#include "common/report/script_value.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <atomic>
#include <memory>

namespace report {

// What the scripts of one run may spend, shared by every loop, call and expression of the
// run: nested loops, recursion and loops inside called functions all draw on it, so a
// faulty script ends with a ScriptError at the place where the budget ran out. A step is
// one round of a loop or one call of a script function.
class ScriptBudget {
public:
    static constexpr qint64 DefaultSteps = 100'000'000;
    explicit ScriptBudget(qint64 steps = DefaultSteps) : m_steps(steps), m_left(steps) {}
    qint64 steps() const { return m_steps; }
    void setSteps(qint64 steps)
    {
        m_steps = steps;
        m_left = steps;
    }
    // A new run: the whole budget again, and no stop.
    void reset()
    {
        m_left = m_steps;
        m_stop = false;
    }
    // Stops the run at its next step (from any thread).
    void stop() { m_stop = true; }
    // Takes one step; raises ScriptError at line:column when the budget is spent, the run
    // was stopped or every run of the program was (stopAllScripts).
    void spend(int line, int column);

private:
    qint64 m_steps;
    qint64 m_left;
    std::atomic<bool> m_stop{false};
};

// Stops every script of this program at its next step, for good: for a program that is
// ending (a stop signal). Safe in a signal handler.
void stopAllScripts();
bool scriptsStopped();

namespace ast {
struct Program;
struct Expr;
} // namespace ast

// What a script reaches beyond its own declarations: the report's variables, data sets
// and functions. Each answer is false when the name is not known here.
class ScriptContext {
public:
    virtual ~ScriptContext() = default;
    virtual bool getValue(const QString& name, QVariant& out);
    virtual bool setValue(const QString& name, const QVariant& v);
    virtual bool callFunction(const QString& name, const QVariantList& args, QVariant& result);
    // Members of a named object (a data set's fields, RecordCount, Next ...).
    virtual bool isObject(const QString& name);
    virtual bool objectMember(const QString& object, const QString& member, const QVariantList& args, bool call,
                              QVariant& out);
    // The budget of the run the script belongs to; none: each run of a script or an
    // expression has a budget of its own.
    virtual ScriptBudget* budget();
};

// The report language: a small Pascal-like script. A program is optional "const",
// "var", "function" and "procedure" sections followed by an optional main block
// ("begin ... end." or bare statements). Statements: ":=" assignments, if/then/else,
// while/do, for/to/downto/do, repeat/until, begin/end, calls, exit. Expressions: the
// arithmetic of script_value.h, comparisons, and/or/xor/not, calls, members "a.b",
// indexes "a[i]", arrays "[a, b]", texts in single quotes ('' inside) and #nn
// characters. Names are
// case-insensitive.
class Script {
public:
    Script();
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    // Raises ScriptError with the position of the first fault.
    void compile(const QString& text);
    bool isCompiled() const { return m_program != nullptr; }
    void clear();

    // Runs the main block (nothing when there is none). Script-level variables keep their
    // values between runs until the next compile.
    void run(ScriptContext& ctx);
    bool hasFunction(const QString& name) const;
    QVariant call(const QString& name, const QVariantList& args, ScriptContext& ctx);

private:
    std::unique_ptr<ast::Program> m_program;
};

// A compiled expression, for the [expression] fields of report objects.
class Expression {
public:
    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;
    // Raises ScriptError.
    explicit Expression(const QString& text);
    QVariant evaluate(ScriptContext& ctx) const;

private:
    std::unique_ptr<ast::Expr> m_expr;
};

// Compiles and evaluates one expression.
QVariant evaluateExpression(const QString& text, ScriptContext& ctx);

// The stand-alone evaluator: the text is compiled as a whole script and its function
// "F" called without arguments.
struct EvaluationResult {
    bool ok = false;
    QVariant value;
    QString error; // the compiler's message, " at " and the position
};
EvaluationResult evaluateFunctionScript(const QString& scriptText, ScriptContext& ctx,
                                        const QString& functionName = QStringLiteral("F"));

// The functions every script may call (text, number and date helpers); false when the
// name is none of them.
bool callStandardFunction(const QString& name, const QVariantList& args, QVariant& result);
// Their declarations, for a designer's list.
QStringList standardFunctionDeclarations();

} // namespace report
