// The interpreter of the report language.
#include "common/report/script.h"

#include "common/report/script_ast.h"

#include <QVariantMap>

namespace report {

// These defaults describe a context that knows nothing. False is not an error in itself: it sends
// the interpreter to the next place a name could come from, and the script fails when no place is
// left.
bool ScriptContext::getValue(const QString&, QVariant&)
{
    return false;
}
bool ScriptContext::setValue(const QString&, const QVariant&)
{
    return false;
}
bool ScriptContext::callFunction(const QString&, const QVariantList&, QVariant&)
{
    return false;
}
// False makes the interpreter treat the left side of a dot as an ordinary value, such as a map or
// list.
bool ScriptContext::isObject(const QString&)
{
    return false;
}
// The flag is true for a call with parentheses, for a bare member used as a statement and for an
// assignment, which arrives with the new value as its one argument.
bool ScriptContext::objectMember(const QString&, const QString&, const QVariantList&, bool, QVariant&)
{
    return false;
}

// Null makes each Interpreter count against a budget of its own; a context that returns one shares
// it among its runs.
ScriptBudget* ScriptContext::budget()
{
    return nullptr;
}

namespace {
std::atomic<bool> g_stopAll{false};
static_assert(std::atomic<bool>::is_always_lock_free);
} // namespace

// Running scripts notice the flag at their next loop round or script function call. It stays set,
// so scripts started later end at their first spend as well. Relaxed order is enough because no
// other data is handed over with the flag.
void stopAllScripts()
{
    g_stopAll.store(true, std::memory_order_relaxed);
}

bool scriptsStopped()
{
    return g_stopAll.load(std::memory_order_relaxed);
}

// Charged per loop round and per script function call, not per statement. The stop flags are
// tested first, so a stopped script reports that even when its budget is used up. With 2 left, two
// calls pass (leaving 1, then 0) and the third throws at -1.
void ScriptBudget::spend(int line, int column)
{
    if (m_stop.load(std::memory_order_relaxed) || g_stopAll.load(std::memory_order_relaxed))
        throw ScriptError(QStringLiteral("The script was stopped"), line, column);
    if (--m_left < 0)
        throw ScriptError(QStringLiteral("The script runs too long"), line, column);
}

namespace {

using namespace ast;

// Leaves the current function (or the main block) at "exit".
struct ExitSignal {};

struct Frame {
    std::vector<std::pair<QString, QVariant>> vars; // upper-case name, value
    // Expects the name already in upper case; the first match wins. The pointer holds only until
    // vars grows.
    QVariant* find(const QString& up)
    {
        for (auto& v : vars)
            if (v.first == up)
                return &v.second;
        return nullptr;
    }
};

// Walks the syntax tree directly. Global values live in the Program and outlast the interpreter,
// so a later call sees what an earlier one stored, while frames and call depth end with this
// object. The program is null for a lone expression.
class Interpreter {
public:
    Interpreter(Program* program, ScriptContext& ctx)
        : m_program(program), m_ctx(ctx), m_budget(ctx.budget() ? *ctx.budget() : m_ownBudget)
    {
    }

    // Constants are evaluated in order of declaration, so one can build on those above it. The
    // ready flag is set last: if a constant throws, the next attempt clears the half-filled list
    // and starts again.
    void initGlobals()
    {
        if (!m_program || m_program->globalsReady)
            return;
        m_program->globals.clear();
        for (const Constant& c : m_program->constants)
            m_program->globals.emplace_back(c.name.toUpper(), eval(*c.value));
        for (const QString& v : m_program->variables)
            m_program->globals.emplace_back(v.toUpper(), QVariant());
        m_program->globalsReady = true;
    }

    void runMain()
    {
        initGlobals();
        if (!m_program->main)
            return;
        try {
            exec(*m_program->main);
        } catch (const ExitSignal&) {
        }
    }

    const Function* findFunction(const QString& name) const
    {
        if (!m_program)
            return nullptr;
        for (const auto& f : m_program->functions)
            if (f->name.compare(name, Qt::CaseInsensitive) == 0)
                return f.get();
        return nullptr;
    }

    // Arguments arrive already evaluated and are matched to the parameters by position. The checks
    // come before the frame is pushed, so a failure there leaves the stack as it was.
    QVariant callScriptFunction(const Function& f, const QVariantList& args, Pos pos)
    {
        if (args.size() != f.params.size())
            throw ScriptError(QStringLiteral("Wrong number of arguments for '%1'").arg(f.name), pos.line, pos.column);
        // The depth counts calls already active: with 200 of them one more is let in, with 201 the
        // next is refused.
        if (m_depth > 200)
            throw ScriptError(QStringLiteral("Too deep recursion in '%1'").arg(f.name), pos.line, pos.column);
        m_budget.spend(pos.line, pos.column);
        Frame frame;
        for (int i = 0; i < f.params.size(); ++i)
            frame.vars.emplace_back(f.params[i].toUpper(), args[i]);
        // A function returns whatever its body leaves in RESULT, which is an invalid QVariant if
        // nothing was assigned.
        if (f.isFunction)
            frame.vars.emplace_back(QStringLiteral("RESULT"), QVariant());
        for (const QString& l : f.locals)
            frame.vars.emplace_back(l.toUpper(), QVariant());
        m_frames.push_back(std::move(frame));
        ++m_depth;
        // Undoes the push on every way out, including a ScriptError passing through. The
        // destructor runs after the return value has been copied, so RESULT can be read straight
        // from the frame.
        struct Pop {
            Interpreter* self;
            ~Pop()
            {
                self->m_frames.pop_back();
                --self->m_depth;
            }
        } pop{this};
        for (const Constant& c : f.constants)
            m_frames.back().vars.emplace_back(c.name.toUpper(), eval(*c.value));
        // Catching the signal here confines "exit" to the innermost function; its caller goes on
        // after the call.
        try {
            exec(*f.body);
        } catch (const ExitSignal&) {
        }
        if (!f.isFunction)
            return {};
        return *m_frames.back().find(QStringLiteral("RESULT"));
    }

    // Gives a position to errors that were raised without one. The innermost expression does so
    // first and the outer levels pass the error on unchanged, so the closest place is reported.
    QVariant eval(const Expr& e)
    {
        try {
            return evalInner(e);
        } catch (const ScriptError& err) {
            if (err.line() > 0)
                throw;
            throw ScriptError(err.message(), e.pos.line, e.pos.column);
        }
    }

    void exec(const Stmt& s)
    {
        switch (s.kind) {
        case StmtKind::Empty:
            return;
        case StmtKind::Block:
            for (const auto& b : s.body)
                exec(*b);
            return;
        case StmtKind::Assign:
            // The value is computed before the target is looked up, so a call in the expression
            // cannot leave a stale variable pointer behind.
            assign(*s.target, eval(*s.expr));
            return;
        case StmtKind::Expr:
            evalStatement(*s.expr);
            return;
        case StmtKind::If:
            if (value::toBool(eval(*s.expr)))
                exec(*s.thenPart);
            else if (s.elsePart)
                exec(*s.elsePart);
            return;
        case StmtKind::While: {
            while (value::toBool(eval(*s.expr))) {
                // Spending in each round lets even a loop with an empty body be stopped.
                guard(s.pos);
                exec(*s.thenPart);
            }
            return;
        }
        case StmtKind::Repeat: {
            do {
                guard(s.pos);
                for (const auto& b : s.body)
                    exec(*b);
            } while (!value::toBool(eval(*s.expr)));
            return;
        }
        case StmtKind::For: {
            // Both bounds are evaluated once. The count is kept in i and copied to the loop
            // variable, so assigning to that variable in the body does not change the number of
            // rounds. Counting up from 1 to 3 stores 1, 2, 3 and leaves 3; counting up from 3 to 1
            // runs no round and leaves the variable untouched.
            const qint64 from = value::toWhole(eval(*s.expr));
            const qint64 to = value::toWhole(eval(*s.expr2));
            for (qint64 i = from; s.downTo ? i >= to : i <= to; s.downTo ? --i : ++i) {
                guard(s.pos);
                assignName(s.loopVar, QVariant::fromValue<qint64>(i), s.pos);
                exec(*s.thenPart);
            }
            return;
        }
        case StmtKind::Exit:
            throw ExitSignal{};
        }
    }

private:
    void guard(Pos pos) { m_budget.spend(pos.line, pos.column); }

    // Looks in the innermost frame, then in the globals, so a local hides a global and the locals
    // of a calling function are out of reach. Use the pointer at once: adding variables or
    // entering a function can move the storage.
    QVariant* findVariable(const QString& name)
    {
        const QString up = name.toUpper();
        if (!m_frames.empty())
            if (QVariant* v = m_frames.back().find(up))
                return v;
        if (m_program)
            for (auto& g : m_program->globals)
                if (g.first == up)
                    return &g.second;
        return nullptr;
    }

    void assignName(const QString& name, const QVariant& v, Pos pos)
    {
        if (QVariant* slot = findVariable(name)) {
            *slot = v;
            return;
        }
        if (m_ctx.setValue(name, v))
            return;
        throw ScriptError(QStringLiteral("Undeclared identifier: '%1'").arg(name), pos.line, pos.column);
    }

    // A variable hides a context object of the same name, and assigning to a member through it
    // then fails.
    void assign(const Expr& target, const QVariant& v)
    {
        if (target.kind == ExprKind::Name) {
            assignName(target.name, v, target.pos);
            return;
        }
        // Member: object.member := value
        if (target.left->kind == ExprKind::Name && !findVariable(target.left->name) &&
            m_ctx.isObject(target.left->name)) {
            QVariant ignored;
            if (m_ctx.objectMember(target.left->name, target.name, {v}, true, ignored))
                return;
        }
        throw ScriptError(QStringLiteral("Left side cannot be assigned to"), target.pos.line, target.pos.column);
    }

    // A bare member is passed on as a call here, while inside an expression member() passes it as
    // a read. The result of a statement is dropped.
    void evalStatement(const Expr& e)
    {
        if (e.kind == ExprKind::Member && !e.hasParens) {
            // "ds.Next;" is a call without parentheses.
            if (e.left->kind == ExprKind::Name && !findVariable(e.left->name) && m_ctx.isObject(e.left->name)) {
                QVariant out;
                if (m_ctx.objectMember(e.left->name, e.name, {}, true, out))
                    return;
                throw ScriptError(QStringLiteral("Unknown member '%1' of '%2'").arg(e.name, e.left->name), e.pos.line,
                                  e.pos.column);
            }
        }
        eval(e);
    }

    QVariantList evalArgs(const std::vector<std::unique_ptr<Expr>>& args)
    {
        QVariantList out;
        out.reserve(static_cast<qsizetype>(args.size()));
        for (const auto& a : args)
            out << eval(*a);
        return out;
    }

    // The order decides who wins: a script function hides one of the context, and the context
    // hides a standard function.
    QVariant call(const QString& name, const QVariantList& args, Pos pos)
    {
        if (const Function* f = findFunction(name))
            return callScriptFunction(*f, args, pos);
        QVariant result;
        if (m_ctx.callFunction(name, args, result))
            return result;
        if (callStandardFunction(name, args, result))
            return result;
        throw ScriptError(QStringLiteral("Undeclared identifier: '%1'").arg(name), pos.line, pos.column);
    }

    QVariant evalInner(const Expr& e)
    {
        switch (e.kind) {
        case ExprKind::Literal:
            return e.literal;
        // A bare name is tried as a variable, then as a script function without arguments, then as
        // a context value, and last as a context or standard function.
        case ExprKind::Name: {
            if (QVariant* v = findVariable(e.name))
                return *v;
            if (const Function* f = findFunction(e.name))
                return callScriptFunction(*f, {}, e.pos);
            QVariant out;
            if (m_ctx.getValue(e.name, out))
                return out;
            return call(e.name, {}, e.pos);
        }
        case ExprKind::Call:
            return call(e.name, evalArgs(e.args), e.pos);
        case ExprKind::List:
            return QVariant(evalArgs(e.args));
        case ExprKind::Unary: {
            const QVariant v = eval(*e.left);
            if (e.name == QLatin1String("-"))
                return value::negate(v);
            if (e.name == QLatin1String("+"))
                return v;
            // For whole numbers "not" flips bits, so not 5 is -6; booleans are kept out of this
            // branch and negated logically.
            if (value::isWhole(v) && v.metaType().id() != QMetaType::Bool)
                return QVariant::fromValue<qint64>(~v.toLongLong());
            return QVariant(!value::toBool(v));
        }
        case ExprKind::Binary:
            return binary(e);
        case ExprKind::Member:
            return member(e);
        case ExprKind::Index: {
            // Lists count from 0 and strings from 1, so index 1 gives the second item of a list
            // but the first character of a string. An absent map key gives an invalid QVariant,
            // where a bad position is an error.
            const QVariant base = eval(*e.left);
            const QVariant ix = eval(*e.right);
            if (base.metaType().id() == QMetaType::QVariantList) {
                const QVariantList l = base.toList();
                const qint64 i = value::toWhole(ix);
                if (i < 0 || i >= l.size())
                    throw ScriptError(QStringLiteral("List index out of bounds (%1)").arg(i), e.pos.line, e.pos.column);
                return l[static_cast<qsizetype>(i)];
            }
            if (base.metaType().id() == QMetaType::QVariantMap)
                return base.toMap().value(value::toText(ix));
            if (value::isText(base)) {
                const QString s = value::toText(base);
                const qint64 i = value::toWhole(ix);
                if (i < 1 || i > s.size())
                    throw ScriptError(QStringLiteral("String index out of bounds (%1)").arg(i), e.pos.line,
                                      e.pos.column);
                return QVariant(QString(s.at(static_cast<qsizetype>(i - 1))));
            }
            throw ScriptError(QStringLiteral("Value cannot be indexed"), e.pos.line, e.pos.column);
        }
        }
        return {};
    }

    QVariant member(const Expr& e)
    {
        if (e.left->kind == ExprKind::Name && !findVariable(e.left->name) && m_ctx.isObject(e.left->name)) {
            QVariant out;
            if (m_ctx.objectMember(e.left->name, e.name, evalArgs(e.args), e.hasParens, out))
                return out;
            throw ScriptError(QStringLiteral("Unknown member '%1' of '%2'").arg(e.name, e.left->name), e.pos.line,
                              e.pos.column);
        }
        // A map is searched by key without regard to case, unlike indexing, and an absent key is
        // an error here. A list answers just to Count.
        const QVariant base = eval(*e.left);
        if (base.metaType().id() == QMetaType::QVariantMap) {
            const QVariantMap m = base.toMap();
            for (auto it = m.begin(); it != m.end(); ++it)
                if (it.key().compare(e.name, Qt::CaseInsensitive) == 0)
                    return it.value();
        }
        if (base.metaType().id() == QMetaType::QVariantList &&
            e.name.compare(QLatin1String("Count"), Qt::CaseInsensitive) == 0)
            return QVariant::fromValue<qint64>(base.toList().size());
        throw ScriptError(QStringLiteral("Unknown member '%1'").arg(e.name), e.pos.line, e.pos.column);
    }

    QVariant binary(const Expr& e)
    {
        const QString& op = e.name;
        // With a whole number on the left the right side is evaluated in any case, since its type
        // decides between bits and truth: 6 and 3 is 2, 6 or 3 is 7. With anything else on the
        // left, the right side is skipped once the left settles the result.
        if (op == QLatin1String("AND") || op == QLatin1String("OR")) {
            const QVariant l = eval(*e.left);
            if (value::isWhole(l) && l.metaType().id() != QMetaType::Bool) {
                const QVariant r = eval(*e.right);
                if (value::isWhole(r) && r.metaType().id() != QMetaType::Bool)
                    return QVariant::fromValue<qint64>(op == QLatin1String("AND") ? (l.toLongLong() & r.toLongLong())
                                                                                  : (l.toLongLong() | r.toLongLong()));
                return QVariant(op == QLatin1String("AND") ? value::toBool(l) && value::toBool(r)
                                                           : value::toBool(l) || value::toBool(r));
            }
            const bool lb = value::toBool(l);
            if (op == QLatin1String("AND") && !lb)
                return QVariant(false);
            if (op == QLatin1String("OR") && lb)
                return QVariant(true);
            return QVariant(value::toBool(eval(*e.right)));
        }
        const QVariant l = eval(*e.left);
        const QVariant r = eval(*e.right);
        if (op == QLatin1String("+"))
            return value::add(l, r);
        if (op == QLatin1String("-"))
            return value::subtract(l, r);
        if (op == QLatin1String("*"))
            return value::multiply(l, r);
        if (op == QLatin1String("/"))
            return value::divide(l, r);
        if (op == QLatin1String("DIV"))
            return value::intDivide(l, r);
        if (op == QLatin1String("MOD"))
            return value::modulo(l, r);
        if (op == QLatin1String("XOR"))
            return QVariant(value::toBool(l) != value::toBool(r));
        const int c = value::compare(l, r);
        if (op == QLatin1String("="))
            return QVariant(c == 0);
        if (op == QLatin1String("<>"))
            return QVariant(c != 0);
        if (op == QLatin1String("<"))
            return QVariant(c < 0);
        if (op == QLatin1String(">"))
            return QVariant(c > 0);
        if (op == QLatin1String("<="))
            return QVariant(c <= 0);
        // Whatever operator is left counts as >=, so a new one has to be tested above this line.
        return QVariant(c >= 0);
    }

    Program* m_program;
    ScriptContext& m_ctx;
    ScriptBudget m_ownBudget;
    ScriptBudget& m_budget;
    std::vector<Frame> m_frames;
    int m_depth = 0;
};

} // namespace

Script::Script() = default;
Script::~Script() = default;

// The old program is dropped before parsing, so when parsing throws, the script is left empty and
// run() does nothing instead of running stale code.
void Script::compile(const QString& text)
{
    m_program.reset();
    m_program = ast::parseProgram(text);
}

void Script::clear()
{
    m_program.reset();
}

// Globals are set up once per program, so a second run starts with the values the first one left.
void Script::run(ScriptContext& ctx)
{
    if (!m_program)
        return;
    Interpreter(m_program.get(), ctx).runMain();
}

bool Script::hasFunction(const QString& name) const
{
    if (!m_program)
        return false;
    for (const auto& f : m_program->functions)
        if (f->name.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Sets up the globals but does not run the main block, so values assigned there are missing unless
// run() came first. Without a program the look-up finds nothing and the undeclared identifier
// error is raised.
QVariant Script::call(const QString& name, const QVariantList& args, ScriptContext& ctx)
{
    Interpreter in(m_program.get(), ctx);
    in.initGlobals();
    const ast::Function* f = in.findFunction(name);
    if (!f)
        throw ScriptError(QStringLiteral("Undeclared identifier: '%1'").arg(name));
    return in.callScriptFunction(*f, args, f->pos);
}

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression::Expression(const QString& text) : m_expr(ast::parseExpression(text))
{
}

// Without a tree the result is an invalid QVariant. The null program leaves the context and the
// standard functions as the only sources of names.
QVariant Expression::evaluate(ScriptContext& ctx) const
{
    if (!m_expr)
        return {};
    return Interpreter(nullptr, ctx).eval(*m_expr);
}

QVariant evaluateExpression(const QString& text, ScriptContext& ctx)
{
    return Expression(text).evaluate(ctx);
}

// Turns script errors into a result instead of letting them escape: a failed compile, look-up or
// call fills r.error, and r.ok is set to true only after the call has returned. The function is
// called without arguments.
EvaluationResult evaluateFunctionScript(const QString& scriptText, ScriptContext& ctx, const QString& functionName)
{
    EvaluationResult r;
    Script s;
    try {
        s.compile(scriptText);
    } catch (const ScriptError& e) {
        r.error = e.text();
        return r;
    }
    if (!s.hasFunction(functionName)) {
        r.error = QStringLiteral("Undeclared identifier: '%1' at 1:1").arg(functionName);
        return r;
    }
    try {
        r.value = s.call(functionName, {}, ctx);
        r.ok = true;
    } catch (const ScriptError& e) {
        r.error = e.line() > 0 ? e.text() : e.message();
    }
    return r;
}

} // namespace report
