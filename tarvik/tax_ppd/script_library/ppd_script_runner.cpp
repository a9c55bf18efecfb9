/*
 * Parses an import script into a tree of statements and runs that tree against a Firebird
 * connection the script itself opens. Reader cuts the text into words, statements and conditions,
 * and ParseBlock nests them. The whole text is parsed in the constructor, so a syntax error shows
 * up before anything reaches the database. run() then walks the tree through runBlock, which hands
 * plain statements to runSql and lets the server decide each if. Variables, connection and
 * transaction live in Impl, shared by these steps, and a connection must have been created before
 * any SQL, commit or condition.
 */
#include "tarvik/tax_ppd/script_library/ppd_script_runner.h"

#include "common/fbsql/connection.h"
#include "common/fbsql/error.h"
#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QVariant>

#include <stdexcept>

namespace tarvik::ppd {

// A node of the parsed tree. For an if, text keeps its outer brackets, and otherwise stays empty
// when there is no else, so running it then does nothing.
struct PPDScript::Statement {
    enum class Kind { Sql, If };
    Kind kind = Kind::Sql;
    QString text; // the statement, or the condition of an if
    int line = 0;
    std::vector<Statement> then, otherwise;
};

namespace {

// The message travels as UTF-8 inside the exception, and run() decodes it with fromUtf8, so
// non-Latin text survives the trip.
[[noreturn]] void Fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// Also decides where names end in bindVariables. The dollar sign counts because Firebird
// identifiers may hold it, as RDB$DATABASE does.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// A reader over the script text that knows quoted texts and identifiers.
class Reader {
public:
    // Keeps a reference, not a copy, so the text must outlive the reader.
    explicit Reader(const QString& t) : s(t) {}

    void skipSpace()
    {
        while (i < s.size()) {
            if (s[i].isSpace()) {
                ++i;
            } else if (s.mid(i, 2) == QLatin1String("--")) {
                while (i < s.size() && s[i] != QLatin1Char('\n'))
                    ++i;
            } else if (s.mid(i, 2) == QLatin1String("/*")) {
                const qsizetype e = s.indexOf(QLatin1String("*/"), i + 2);
                // A block comment that is never closed swallows the rest of the text; the caller
                // then finds the end of the script.
                i = e < 0 ? s.size() : e + 2;
            } else {
                break;
            }
        }
    }
    bool atEnd()
    {
        skipSpace();
        return i >= s.size();
    }
    // Leaves i at the word's first character, past spaces and comments. The result is empty when
    // the next character is punctuation or the text has ended.
    QString peekWord()
    {
        skipSpace();
        qsizetype j = i;
        while (j < s.size() && IsWordChar(s[j]))
            ++j;
        return s.mid(i, j - i);
    }
    // Compares the whole word, so "ending" is not taken for "end". peekWord has already moved i to
    // the word's start, which is why adding the length of w is enough. On a mismatch only spaces
    // and comments have been passed.
    bool takeWord(const char* w)
    {
        if (peekWord().compare(QLatin1String(w), Qt::CaseInsensitive) != 0)
            return false;
        i += static_cast<qsizetype>(qstrlen(w));
        return true;
    }
    void expectWord(const char* w)
    {
        if (!takeWord(w))
            Fail(QStringLiteral("Token unknown - line %1: \"%2\" expected").arg(line()).arg(QLatin1String(w)));
    }
    // Skips a quoted text or identifier starting at i.
    void skipQuoted()
    {
        const QChar q = s[i];
        for (++i; i < s.size(); ++i)
            if (s[i] == q) {
                // A doubled quote stands for one quote inside the text. In 'a''b' the quote at
                // index 2 is followed by another, so both are passed and the text ends at index 5,
                // leaving i at 6.
                if (i + 1 < s.size() && s[i + 1] == q) {
                    ++i;
                    continue;
                }
                ++i;
                return;
            }
        // By now i is at the end of the text, so the line named is the last one, not the one where
        // the quote opened.
        Fail(QStringLiteral("Unterminated quoted text - line %1").arg(line()));
    }
    // The text up to the next ";" outside quotes and brackets (the ";" taken).
    QString takeStatement()
    {
        skipSpace();
        const qsizetype from = i;
        int depth = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            // Quoted parts are passed as a whole, so a semicolon or bracket inside a value neither
            // ends the statement nor changes the depth.
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                skipQuoted();
                continue;
            }
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')'))
                --depth;
            else if (c == QLatin1Char(';') && depth == 0) {
                // The semicolon is left out of the result. A lone ";" therefore gives an empty
                // string, which ParseBlock drops.
                const QString t = s.mid(from, i - from).trimmed();
                ++i;
                return t;
            }
            ++i;
        }
        Fail(QStringLiteral("Unexpected end of script - line %1: \";\" expected").arg(line()));
    }
    // A bracketed condition, its brackets included.
    QString takeCondition()
    {
        skipSpace();
        if (i >= s.size() || s[i] != QLatin1Char('('))
            Fail(QStringLiteral("Token unknown - line %1: \"(\" expected").arg(line()));
        // Starts on the opening bracket, so depth becomes 1 at the first step and returns to 0 at
        // its partner. For "((A = 1) or B = ')') then" the result ends before " then", because the
        // quoted bracket is not counted.
        const qsizetype from = i;
        int depth = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                skipQuoted();
                continue;
            }
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && --depth == 0) {
                ++i;
                return s.mid(from, i - from);
            }
            ++i;
        }
        Fail(QStringLiteral("Unexpected end of script - line %1: \")\" expected").arg(line()));
    }
    // Counts from the start of the text on each call, so it belongs in places reached once per
    // statement or on an error, not in a loop over characters.
    int line() const { return static_cast<int>(s.left(i).count(QLatin1Char('\n'))) + 1; }

    const QString& s;
    qsizetype i = 0;
};

// The script's own body is depth 0, so up to 16 levels of if may nest inside it. The limit bounds
// the recursion of ParseBlock, and with it that of Count and runBlock.
constexpr int kMaxNesting = 16;

// Expects "begin" to be already taken and takes the matching "end" itself. Each then or else part
// is a recursive call that stops at its own "end".
std::vector<PPDScript::Statement> ParseBlock(Reader& r, int depth)
{
    if (depth > kMaxNesting)
        Fail(QStringLiteral("Blocks nest too deep - line %1").arg(r.line()));
    std::vector<PPDScript::Statement> out;
    for (;;) {
        if (r.atEnd())
            Fail(QStringLiteral("Unexpected end of script: \"end\" expected"));
        if (r.takeWord("end"))
            return out;
        PPDScript::Statement st;
        // atEnd has just skipped spaces and comments, so this is the line where the statement
        // itself begins; runtime errors refer to it.
        st.line = r.line();
        if (r.takeWord("if")) {
            st.kind = PPDScript::Statement::Kind::If;
            st.text = r.takeCondition();
            r.expectWord("then");
            r.expectWord("begin");
            st.then = ParseBlock(r, depth + 1);
            if (r.takeWord("else")) {
                r.expectWord("begin");
                st.otherwise = ParseBlock(r, depth + 1);
            }
        } else {
            st.text = r.takeStatement();
            // Empty statements come from stray semicolons, such as the one in "end;", and are not
            // counted.
            if (st.text.isEmpty())
                continue;
        }
        out.push_back(std::move(st));
    }
}

// Counts both branches of an if, plus the if itself: two statements under then and one under else
// make 4. As only one branch runs, the progress figure can end below the total.
int Count(const std::vector<PPDScript::Statement>& b)
{
    int n = 0;
    for (const auto& s : b)
        n += 1 + Count(s.then) + Count(s.otherwise);
    return n;
}

} // namespace

struct PPDScript::Impl {
    // The domain becomes the type in the cast around each use of the variable. An invalid QVariant
    // is the null value a variable starts with.
    struct Variable {
        QString domain;
        QVariant value;
    };
    QHash<QString, Variable> vars; // by upper-case name
    std::vector<Statement> body;
    // Declared before tr so that the transaction, which is built on this connection, is destroyed
    // first.
    std::unique_ptr<fbsql::Connection> db;
    std::unique_ptr<fbsql::Transaction> tr;
    int done = 0;
    int total = 0;
    std::function<void(int, int)> progress;

    // The statement with every ":NAME" of a declared variable (outside quotes) as a
    // parameter of the variable's domain; the values in order.
    QString bindVariables(const QString& sql, QVariantList& values, bool bareNames = false) const
    {
        // Text is copied in pieces: last marks the end of what has been copied, and each
        // replacement first flushes what lies before it. With S declared as D_STR, "values (:S,
        // :s)" becomes "values (cast(:V0 as D_STR), cast(:V1 as D_STR))", so a variable used twice
        // is passed twice.
        QString out;
        Reader r(sql);
        qsizetype last = 0;
        while (r.i < sql.size()) {
            const QChar c = sql[r.i];
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                r.skipQuoted();
                continue;
            }
            // A name counts only at its start and not after a dot or colon, so the column in
            // "T.ID" is left alone even if a variable ID exists. With ID declared as D_INT, "(ID
            // is null)" becomes "(cast(:V0 as D_INT) is null)".
            if (bareNames && IsWordChar(c) && !c.isDigit() &&
                (r.i == 0 ||
                 (!IsWordChar(sql[r.i - 1]) && sql[r.i - 1] != QLatin1Char('.') && sql[r.i - 1] != QLatin1Char(':')))) {
                // A condition names its variables without the colon.
                qsizetype j = r.i;
                while (j < sql.size() && IsWordChar(sql[j]))
                    ++j;
                const auto v = vars.constFind(sql.mid(r.i, j - r.i).toUpper());
                // Words that are not variables, such as "and" or a column name, stay as they are.
                // An unknown name after a colon is an error instead.
                if (v != vars.constEnd()) {
                    out += sql.mid(last, r.i - last);
                    out += QStringLiteral("cast(:V%1 as %2)").arg(values.size()).arg(v->domain);
                    values << v->value;
                    last = j;
                }
                r.i = j;
                continue;
            }
            if (c == QLatin1Char(':')) {
                qsizetype j = r.i + 1;
                while (j < sql.size() && IsWordChar(sql[j]))
                    ++j;
                const QString name = sql.mid(r.i + 1, j - r.i - 1).toUpper();
                if (name.isEmpty()) {
                    ++r.i;
                    continue;
                }
                const auto v = vars.constFind(name);
                if (v == vars.constEnd())
                    Fail(
                        QStringLiteral("Dynamic SQL Error\r\nSQL error code = -206\r\nColumn unknown\r\n%1").arg(name));
                out += sql.mid(last, r.i - last);
                out += QStringLiteral("cast(:V%1 as %2)").arg(values.size()).arg(v->domain);
                values << v->value;
                r.i = j;
                last = j;
                continue;
            }
            ++r.i;
        }
        out += sql.mid(last);
        return out;
    }

    // Guards the later uses of *db and *tr, which would otherwise dereference null before a
    // connection is created or after it is closed.
    void requireConnection(int line) const
    {
        if (!db || !tr)
            Fail(QStringLiteral("Line %1: no connection is in use").arg(line));
    }

    void connect(const QString& call)
    {
        static const QRegularExpression re(
            QStringLiteral("^ibec_CreateConnection\\s*\\(\\s*__ctFirebird\\s*,\\s*'((?:[^']|'')*)'\\s*\\)$"),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
        const auto m = re.match(call);
        if (!m.hasMatch())
            Fail(QStringLiteral("The connection statement cannot be read"));
        // Undoes the doubling of quotes within the quoted parameter string before it is split.
        const QString params = m.captured(1).replace(QLatin1String("''"), QLatin1String("'"));
        // Keys in their fixed order; a value may hold "; " itself.
        static const QRegularExpression keys(QStringLiteral("(?:^|;\\s*)(DBName|user|password|names|role|sqldialect)="),
                                             QRegularExpression::CaseInsensitiveOption);
        // Each value runs from the end of its key to the start of the next known key. In "role=a;
        // b; names=UTF8" the role is "a; b", since "b" is no key. sqldialect is matched although
        // its value is not used, because it has to end the value before it.
        QHash<QString, QString> kv;
        auto it = keys.globalMatch(params);
        QString key;
        qsizetype valueFrom = 0;
        while (it.hasNext()) {
            const auto k = it.next();
            if (!key.isEmpty())
                kv[key] = params.mid(valueFrom, k.capturedStart() - valueFrom);
            // Lower case here matches the keys looked up below, however the script spells them.
            key = k.captured(1).toLower();
            valueFrom = k.capturedEnd();
        }
        if (!key.isEmpty())
            kv[key] = params.mid(valueFrom);
        fbsql::ConnectParams p;
        p.database = kv.value(QStringLiteral("dbname")).trimmed();
        p.user = kv.value(QStringLiteral("user")).trimmed();
        // Not trimmed, unlike the other values, because spaces may be part of a password.
        p.password = kv.value(QStringLiteral("password"));
        p.role = kv.value(QStringLiteral("role")).trimmed();
        const QString names = kv.value(QStringLiteral("names")).trimmed();
        if (!names.isEmpty())
            p.charset = names;
        // An earlier transaction has to go before the connection it refers to is replaced.
        tr.reset();
        db = std::make_unique<fbsql::Connection>(p);
        db->open();
        tr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
    }

    void runSql(const Statement& st)
    {
        static const QRegularExpression setNull(QStringLiteral("^([A-Za-z_][A-Za-z0-9_$]*)\\s*=\\s*null$"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression create(QStringLiteral("^FBSrc\\s*=\\s*(ibec_CreateConnection.*)$"),
                                               QRegularExpression::CaseInsensitiveOption |
                                                   QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression use(QStringLiteral("^ibec_(Use|Close)Connection\\s*\\(\\s*FBSrc\\s*\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression firstWord(QStringLiteral("^(\\w+)"));
        const QString& t = st.text;
        // The connection calls and setting a variable to null come before the general connection
        // check: creating a connection must work when there is none yet, and a null assignment
        // needs no database.
        if (const auto m = create.match(t); m.hasMatch()) {
            connect(m.captured(1).trimmed());
            return;
        }
        // "Use" only checks that a connection exists, as there is a single one to use. "Close"
        // drops the transaction, then the connection, so later SQL fails in requireConnection.
        if (const auto m = use.match(t); m.hasMatch()) {
            requireConnection(st.line);
            if (m.captured(1).compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0) {
                tr.reset();
                db->close();
                db.reset();
            }
            return;
        }
        if (const auto m = setNull.match(t); m.hasMatch()) {
            const auto v = vars.find(m.captured(1).toUpper());
            if (v == vars.end())
                Fail(QStringLiteral("Dynamic SQL Error\r\nSQL error code = -206\r\nColumn unknown\r\n%1")
                         .arg(m.captured(1)));
            v->value = QVariant();
            return;
        }
        requireConnection(st.line);
        const QString verb = firstWord.match(t).captured(1).toLower();
        // Only the bare word commits. "commit work" falls through to the check below and is
        // refused.
        if (verb == QLatin1String("commit") && t.compare(QLatin1String("commit"), Qt::CaseInsensitive) == 0) {
            tr->commit();
            // A new transaction is opened at once, so the statements that follow a commit have one
            // to run in.
            tr = std::make_unique<fbsql::Transaction>(*db, fbsql::TransactionSet::Write);
            return;
        }
        // Everything not listed is refused, including "execute block" and statements that change
        // the schema.
        const bool allowed = verb == QLatin1String("select") || verb == QLatin1String("insert") ||
                             verb == QLatin1String("update") || verb == QLatin1String("delete") ||
                             (verb == QLatin1String("execute") &&
                              t.section(QRegularExpression(QStringLiteral("\\s+")), 1, 1)
                                      .compare(QLatin1String("procedure"), Qt::CaseInsensitive) == 0);
        if (!allowed)
            Fail(QStringLiteral("Line %1: the statement is not allowed in an import script").arg(st.line));
        QString sql = t;
        QStringList targets;
        if (verb == QLatin1String("select")) {
            // The targets of "into" at the statement's end, outside quotes.
            static const QRegularExpression into(QStringLiteral("\\s+into\\s+((?::\\w+\\s*,\\s*)*:\\w+)\\s*$"),
                                                 QRegularExpression::CaseInsensitiveOption);
            const auto m = into.match(t);
            if (!m.hasMatch())
                Fail(QStringLiteral("Line %1: a select needs \"into\" its variables").arg(st.line));
            // The "into" part is cut off before binding; otherwise bindVariables would turn the
            // targets into parameters. "select A from T where B = :P into :X" is sent without "
            // into :X", with P bound and X as the target.
            sql = t.left(m.capturedStart());
            for (QString v : m.captured(1).split(QLatin1Char(','))) {
                v = v.trimmed().mid(1).toUpper();
                if (!vars.contains(v))
                    Fail(QStringLiteral("Dynamic SQL Error\r\nSQL error code = -206\r\nColumn unknown\r\n%1").arg(v));
                targets << v;
            }
        }
        QVariantList values;
        const QString bound = bindVariables(sql, values);
        fbsql::Statement q(*db, *tr, bound);
        for (int i = 0; i < values.size(); ++i)
            q.bind(i, values[i]);
        q.execute();
        if (!targets.isEmpty()) {
            if (q.columnCount() != targets.size())
                Fail(QStringLiteral("Dynamic SQL Error\r\nSQL error code = -313\r\nCount of column list and variable "
                                    "list do not match"));
            if (q.fetch()) {
                // The row is taken before the second fetch, which only tests that there is no
                // further row. When there is no row at all, the variables keep their former
                // values.
                const QVariantList row = q.row();
                if (q.fetch())
                    Fail(QStringLiteral("multiple rows in singleton select"));
                for (int i = 0; i < targets.size(); ++i)
                    vars[targets[i]].value = row[i];
            }
        } else if (q.columnCount() > 0) {
            // Rows of a statement without targets, such as one with a returning clause, are read
            // to the end and dropped.
            while (q.fetch()) {
            }
        }
    }

    bool condition(const Statement& st)
    {
        requireConnection(st.line);
        QVariantList values;
        const QString bound = bindVariables(st.text, values, true);
        // RDB$DATABASE holds exactly one row, so a row comes back just when the condition is true.
        // A condition that evaluates to null gives no row and so selects the else branch.
        fbsql::Statement q(*db, *tr, QStringLiteral("select 1 from RDB$DATABASE where ") + bound);
        for (int i = 0; i < values.size(); ++i)
            q.bind(i, values[i]);
        q.execute();
        return q.fetch();
    }

    void runBlock(const std::vector<Statement>& block)
    {
        for (const Statement& st : block) {
            try {
                if (st.kind == Statement::Kind::If) {
                    const bool c = condition(st);
                    runBlock(c ? st.then : st.otherwise);
                } else {
                    runSql(st);
                }
            } catch (const fbsql::Error& e) {
                // The rethrown type is no longer fbsql::Error, so enclosing blocks let it pass and
                // the message carries only the innermost line number.
                throw std::runtime_error((QStringLiteral("Script line %1:\r\n").arg(st.line) + e.text()).toStdString());
            }
            // Counts only when someone listens and reports at every hundredth statement: 250
            // statements give calls at 100 and 200. An if is counted after the statements inside
            // it.
            if (progress && ++done % 100 == 0)
                progress(done, total);
        }
    }
};

PPDScript::PPDScript(const QString& text) : d(std::make_unique<Impl>())
{
    Reader r(text);
    r.expectWord("execute");
    r.expectWord("ibeblock");
    r.expectWord("as");
    while (r.takeWord("declare")) {
        r.expectWord("variable");
        const QString decl = r.takeStatement();
        const QStringList parts = decl.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
        // The domain is later placed into SQL as text, inside the cast, so it has to be a plain
        // identifier. A type such as "varchar(10)" is refused.
        if (parts.size() != 2 || !name.match(parts[0]).hasMatch() || !name.match(parts[1]).hasMatch())
            Fail(QStringLiteral("Line %1: a variable is declared with a name and a domain").arg(r.line()));
        d->vars.insert(parts[0].toUpper(), {parts[1].toUpper(), QVariant()});
    }
    r.expectWord("begin");
    d->body = ParseBlock(r, 0);
    if (!r.atEnd())
        Fail(QStringLiteral("Token unknown - line %1: text after the script's end").arg(r.line()));
    d->total = Count(d->body);
}

// Defined here because the unique_ptr needs the complete Impl to destroy it.
PPDScript::~PPDScript() = default;

int PPDScript::statementCount() const
{
    return d->total;
}

QString PPDScript::run(const std::function<void(int, int)>& progress)
{
    d->progress = progress;
    d->done = 0;
    try {
        d->runBlock(d->body);
    } catch (const std::exception& e) {
        // Nothing after the last commit stays.
        d->tr.reset();
        d->db.reset();
        return QString::fromUtf8(e.what());
    }
    // No commit is made on the way out, so work is kept only by the script's own "commit".
    d->tr.reset();
    d->db.reset();
    return {};
}

} // namespace tarvik::ppd
