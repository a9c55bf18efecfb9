// Lexer and recursive-descent parser of the report language.
#include "common/report/script_ast.h"
#include "common/report/script_value.h"

#include <QSet>

namespace report::ast {

namespace {

// Keywords have no token type of their own. The lexer hands them out as Ident, and the parser
// tells them apart by their text, so a word can be a keyword in one place and a plain name in
// another, as after the dot of a member.
enum class Tok { End, Ident, Number, String, Symbol };

// Holds copies of what it needs, so the script text may go away once the lexer has run. Which
// field counts depends on type: number for Number, text for Ident, String and Symbol, neither for
// End.
struct Token {
    Tok type = Tok::End;
    QString text; // identifier (as written), symbol, string contents
    QVariant number;
    Pos pos;
};

// Upper-case words that cannot name a constant, variable, parameter or function; look them up with
// toUpper(). TRUE, FALSE, NULL and NIL are left out because primary() turns them into literals.
// ARRAY and OF are left out too, as they matter only inside optionalType().
const QSet<QString>& keywords()
{
    static const QSet<QString> k = {
        QStringLiteral("BEGIN"), QStringLiteral("END"),    QStringLiteral("IF"),       QStringLiteral("THEN"),
        QStringLiteral("ELSE"),  QStringLiteral("WHILE"),  QStringLiteral("DO"),       QStringLiteral("FOR"),
        QStringLiteral("TO"),    QStringLiteral("DOWNTO"), QStringLiteral("REPEAT"),   QStringLiteral("UNTIL"),
        QStringLiteral("VAR"),   QStringLiteral("CONST"),  QStringLiteral("FUNCTION"), QStringLiteral("PROCEDURE"),
        QStringLiteral("AND"),   QStringLiteral("OR"),     QStringLiteral("XOR"),      QStringLiteral("NOT"),
        QStringLiteral("DIV"),   QStringLiteral("MOD"),    QStringLiteral("EXIT"),
    };
    return k;
}

// Cuts the whole text into tokens in one pass. Every move goes through advance(), which keeps the
// index, line and column in step, so that error positions stay right.
class Lexer {
public:
    explicit Lexer(const QString& text) : m_text(text) {}

    // The list always closes with exactly one End token, even for empty text. Parser::peek() and
    // Parser::next() rely on that last token to stay within the list.
    std::vector<Token> run()
    {
        std::vector<Token> out;
        for (;;) {
            skipSpaceAndComments();
            Token t;
            // The position is taken after spaces and comments are skipped and before any character
            // is read, so it marks the first character of the token.
            t.pos = {m_line, m_col};
            if (m_i >= m_text.size()) {
                t.type = Tok::End;
                out.push_back(t);
                return out;
            }
            const QChar c = m_text.at(m_i);
            if (c.isLetter() || c == QLatin1Char('_')) {
                const qsizetype start = m_i;
                while (m_i < m_text.size() && (m_text.at(m_i).isLetterOrNumber() || m_text.at(m_i) == QLatin1Char('_')))
                    advance();
                t.type = Tok::Ident;
                t.text = m_text.mid(start, m_i - start);
            } else if (c.isDigit() || (c == QLatin1Char('$') && m_i + 1 < m_text.size() && isHex(m_text.at(m_i + 1)))) {
                readNumber(t);
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
                readString(t);
            } else {
                t.type = Tok::Symbol;
                // Pairs are tried before single characters. Otherwise "a<=b" would give "<" and
                // "=" as two symbols, and ":=" would look like the ":" of a type.
                static const QStringList two = {QStringLiteral(":="), QStringLiteral("<="), QStringLiteral(">="),
                                                QStringLiteral("<>")};
                const QString pair = m_text.mid(m_i, 2);
                if (two.contains(pair)) {
                    t.text = pair;
                    advance();
                    advance();
                } else if (QStringLiteral("+-*/=<>()[],;:.").contains(c)) {
                    t.text = QString(c);
                    advance();
                } else {
                    throw ScriptError(QStringLiteral("Unexpected character '%1'").arg(c), m_line, m_col);
                }
            }
            out.push_back(t);
        }
    }

private:
    static bool isHex(QChar c)
    {
        return c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F'));
    }

    // Needs m_i to be inside the text, so callers test the end first. A line break belongs to the
    // line it ends; the character after it is column 1 of the next line.
    void advance()
    {
        if (m_text.at(m_i) == QLatin1Char('\n')) {
            ++m_line;
            m_col = 1;
        } else {
            ++m_col;
        }
        ++m_i;
    }

    // Loops because spaces and comments may alternate. On return the index is at the end of the
    // text or at the start of a token, so "//", "{" and "(*" never reach the symbol branch of
    // run().
    void skipSpaceAndComments()
    {
        for (;;) {
            while (m_i < m_text.size() && m_text.at(m_i).isSpace())
                advance();
            if (m_i >= m_text.size())
                return;
            if (m_text.mid(m_i, 2) == QLatin1String("//")) {
                while (m_i < m_text.size() && m_text.at(m_i) != QLatin1Char('\n'))
                    advance();
            } else if (m_text.at(m_i) == QLatin1Char('{')) {
                // Kept for the error: an unclosed comment is reported where it opens, not at the
                // end of the text. Comments do not nest, so the first "}" closes this one.
                const Pos start{m_line, m_col};
                while (m_i < m_text.size() && m_text.at(m_i) != QLatin1Char('}'))
                    advance();
                if (m_i >= m_text.size())
                    throw ScriptError(QStringLiteral("Unterminated comment"), start.line, start.column);
                advance();
            } else if (m_text.mid(m_i, 2) == QLatin1String("(*")) {
                const Pos start{m_line, m_col};
                // Both opening characters are passed before the search for "*)" begins, so the
                // star of "(*" cannot also serve as the star of the closing mark: "(*)" is still
                // open.
                advance();
                advance();
                while (m_i < m_text.size() && m_text.mid(m_i, 2) != QLatin1String("*)"))
                    advance();
                if (m_i >= m_text.size())
                    throw ScriptError(QStringLiteral("Unterminated comment"), start.line, start.column);
                advance();
                advance();
            } else {
                return;
            }
        }
    }

    // Gives a qint64 for hex and whole numbers that fit, otherwise a double. A sign is never part
    // of the number: "-5" becomes a Unary node over the literal 5, built in factor().
    void readNumber(Token& t)
    {
        t.type = Tok::Number;
        const qsizetype start = m_i;
        if (m_text.at(m_i) == QLatin1Char('$')) {
            advance();
            const qsizetype digits = m_i;
            while (m_i < m_text.size() && isHex(m_text.at(m_i)))
                advance();
            bool ok = false;
            const qint64 v = m_text.mid(digits, m_i - digits).toLongLong(&ok, 16);
            // Hex has no fallback to double: $FF is 255, but a value above the qint64 range, such
            // as $8000000000000000, is an error.
            if (!ok)
                throw ScriptError(QStringLiteral("Invalid number"), t.pos.line, t.pos.column);
            t.number = QVariant::fromValue<qint64>(v);
            return;
        }
        bool isFloat = false;
        while (m_i < m_text.size() && m_text.at(m_i).isDigit())
            advance();
        // The dot belongs to the number only when a digit follows. "1.5" is one token, while
        // "12.x" gives 12, "." and x.
        if (m_i + 1 < m_text.size() && m_text.at(m_i) == QLatin1Char('.') && m_text.at(m_i + 1).isDigit()) {
            isFloat = true;
            advance();
            while (m_i < m_text.size() && m_text.at(m_i).isDigit())
                advance();
        }
        if (m_i < m_text.size() && m_text.at(m_i).toUpper() == QLatin1Char('E')) {
            // Looks ahead with j and moves nothing until a digit is found after the E and its
            // optional sign. So "2E-3" is one number, while in "1else" the number ends at 1 and
            // "else" is read as the next word.
            qsizetype j = m_i + 1;
            if (j < m_text.size() && (m_text.at(j) == QLatin1Char('+') || m_text.at(j) == QLatin1Char('-')))
                ++j;
            if (j < m_text.size() && m_text.at(j).isDigit()) {
                isFloat = true;
                while (m_i < j)
                    advance();
                while (m_i < m_text.size() && m_text.at(m_i).isDigit())
                    advance();
            }
        }
        const QString s = m_text.mid(start, m_i - start);
        bool ok = false;
        if (!isFloat) {
            const qint64 v = s.toLongLong(&ok);
            if (ok) {
                t.number = QVariant::fromValue<qint64>(v);
                return;
            }
        }
        const double d = s.toDouble(&ok);
        if (!ok)
            throw ScriptError(QStringLiteral("Invalid number"), t.pos.line, t.pos.column);
        t.number = QVariant(d);
    }

    // 'text', 'it''s', #13#10 and their concatenation 'a'#9'b' are one text.
    void readString(Token& t)
    {
        t.type = Tok::String;
        QString s;
        // Each round adds one quoted part or one #nn character. No space is skipped between parts,
        // so 'a'#9'b' is one token but 'a' 'b' is two, which the parser then refuses.
        for (;;) {
            if (m_i < m_text.size() && m_text.at(m_i) == QLatin1Char('\'')) {
                const Pos start{m_line, m_col};
                advance();
                for (;;) {
                    // A quoted part cannot run over a line end, so a forgotten quote is reported
                    // at the quote that opened it instead of swallowing the lines below. A line
                    // break within a text is written as #13#10.
                    if (m_i >= m_text.size() || m_text.at(m_i) == QLatin1Char('\n'))
                        throw ScriptError(QStringLiteral("Unterminated string"), start.line, start.column);
                    if (m_text.at(m_i) == QLatin1Char('\'')) {
                        // The doubled quote must be tested before the closing one. In 'it''s' the
                        // quote after "it" is followed by another, so one quote is added and
                        // reading goes on; the last quote has none after it and closes the text.
                        if (m_i + 1 < m_text.size() && m_text.at(m_i + 1) == QLatin1Char('\'')) {
                            s += QLatin1Char('\'');
                            advance();
                            advance();
                            continue;
                        }
                        advance();
                        break;
                    }
                    s += m_text.at(m_i);
                    advance();
                }
            } else if (m_i < m_text.size() && m_text.at(m_i) == QLatin1Char('#')) {
                const Pos start{m_line, m_col};
                advance();
                const qsizetype digits = m_i;
                while (m_i < m_text.size() && m_text.at(m_i).isDigit())
                    advance();
                bool ok = false;
                const uint code = m_text.mid(digits, m_i - digits).toUInt(&ok);
                // The code must fit the 16 bits of one QChar. A "#" without digits fails too,
                // because toUInt() refuses the empty text.
                if (!ok || code > 0xFFFF)
                    throw ScriptError(QStringLiteral("Invalid character code"), start.line, start.column);
                s += QChar(static_cast<char16_t>(code));
            } else {
                break;
            }
        }
        t.text = s;
    }

    // A reference, not a copy: the text must outlive the lexer. The Parser constructor meets this
    // by running a temporary Lexer within a single expression.
    const QString& m_text;
    qsizetype m_i = 0;
    int m_line = 1;
    int m_col = 1;
};

// Recursive descent over the token list, without backtracking: m_pos moves only in next(), and the
// list is not changed after construction, so token references from peek() and next() stay valid
// while parsing. The first fault throws, and the part of the tree built so far is freed by its
// unique_ptrs.
class Parser {
public:
    // The whole text is lexed before any parsing. An unterminated string on the last line is
    // therefore reported ahead of a missing ";" on the first.
    explicit Parser(const QString& text) : m_tokens(Lexer(text).run()) {}

    std::unique_ptr<Program> program()
    {
        auto p = std::make_unique<Program>();
        // Sections may come in any order and more than once; repeated const and var sections add
        // to the same lists.
        for (;;) {
            if (isKeyword("CONST")) {
                next();
                constants(p->constants);
            } else if (isKeyword("VAR")) {
                next();
                variables(p->variables);
            } else if (isKeyword("FUNCTION") || isKeyword("PROCEDURE")) {
                p->functions.push_back(function());
            } else {
                break;
            }
        }
        // A script that opens with "begin" has that one block as its main part. After its "end" a
        // single "." or ";" may follow, or nothing; in "begin a end; b" the b is refused by the
        // check below.
        if (isKeyword("BEGIN")) {
            p->main = block();
            if (!accept(QStringLiteral(".")))
                accept(QStringLiteral(";"));
        } else if (peek().type != Tok::End) {
            // Bare statements: the whole rest is the main block.
            auto b = std::make_unique<Stmt>();
            b->kind = StmtKind::Block;
            b->pos = peek().pos;
            statementList(b->body, true);
            p->main = std::move(b);
        }
        if (peek().type != Tok::End)
            fail(QStringLiteral("Unexpected '%1'").arg(describe(peek())));
        return p;
    }

    std::unique_ptr<Expr> wholeExpression()
    {
        auto e = expression();
        if (peek().type != Tok::End)
            fail(QStringLiteral("Unexpected '%1'").arg(describe(peek())));
        return e;
    }

private:
    const Token& peek(int ahead = 0) const
    {
        // Looking past the end yields the End token, so callers may look ahead without testing the
        // length. The list is never empty, so size() - 1 cannot wrap.
        const std::size_t i = std::min(m_pos + static_cast<std::size_t>(ahead), m_tokens.size() - 1);
        return m_tokens[i];
    }
    const Token& next()
    {
        const Token& t = m_tokens[m_pos];
        // End is never passed: calling next() there returns it again and stays put.
        if (m_pos + 1 < m_tokens.size())
            ++m_pos;
        return t;
    }
    static QString describe(const Token& t)
    {
        switch (t.type) {
        case Tok::End:
            return QStringLiteral("end of text");
        case Tok::String:
            return QLatin1Char('\'') + t.text + QLatin1Char('\'');
        case Tok::Number:
            return t.number.toString();
        default:
            return t.text;
        }
    }
    // Reports at the current token, so it must be called before the offending token is consumed.
    // Faults found later, such as a bad assignment target, throw ScriptError with a saved position
    // instead.
    [[noreturn]] void fail(const QString& message) const
    {
        throw ScriptError(message, peek().pos.line, peek().pos.column);
    }
    bool isSymbol(const QString& s, int ahead = 0) const
    {
        return peek(ahead).type == Tok::Symbol && peek(ahead).text == s;
    }
    bool isKeyword(const char* k, int ahead = 0) const
    {
        // The type test keeps a quoted 'end' from being taken for the keyword.
        return peek(ahead).type == Tok::Ident && peek(ahead).text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }
    bool accept(const QString& s)
    {
        if (!isSymbol(s))
            return false;
        next();
        return true;
    }
    void expect(const QString& s)
    {
        if (!accept(s))
            fail(QStringLiteral("'%1' expected").arg(s));
    }
    void expectKeyword(const char* k)
    {
        if (!isKeyword(k))
            fail(QStringLiteral("'%1' expected").arg(QString::fromLatin1(k).toLower()));
        next();
    }
    QString identifier()
    {
        if (peek().type != Tok::Ident || keywords().contains(peek().text.toUpper()))
            fail(QStringLiteral("Identifier expected"));
        return next().text;
    }
    // ": Type" after a name; types are not checked by the language.
    void optionalType()
    {
        if (accept(QStringLiteral(":"))) {
            if (isKeyword("ARRAY")) {
                next();
                expectKeyword("OF");
            }
            identifier();
        }
    }

    // Called with the section word already consumed. Reads "name = expression;" as long as a name
    // that is no keyword comes next; the values are kept as trees and not evaluated here.
    void constants(std::vector<Constant>& out)
    {
        while (peek().type == Tok::Ident && !keywords().contains(peek().text.toUpper())) {
            Constant c;
            c.name = identifier();
            expect(QStringLiteral("="));
            c.value = expression();
            expect(QStringLiteral(";"));
            out.push_back(std::move(c));
        }
    }

    // Like constants(), expects "var" to be consumed already. "a, b: Integer; c;" adds a, b and c;
    // the type is read and dropped.
    void variables(QStringList& out)
    {
        while (peek().type == Tok::Ident && !keywords().contains(peek().text.toUpper())) {
            QStringList names{identifier()};
            while (accept(QStringLiteral(",")))
                names << identifier();
            optionalType();
            expect(QStringLiteral(";"));
            out << names;
        }
    }

    // Called with "function" or "procedure" still current, because that word decides isFunction.
    // The body must be a begin block followed by ";".
    std::unique_ptr<Function> function()
    {
        auto f = std::make_unique<Function>();
        f->pos = peek().pos;
        f->isFunction = isKeyword("FUNCTION");
        next();
        f->name = identifier();
        if (accept(QStringLiteral("("))) {
            if (!isSymbol(QStringLiteral(")"))) {
                for (;;) {
                    // A const or var before a parameter is read but not recorded; Function keeps
                    // just the names, in order, so "(const a, b: Integer; c)" gives a, b, c.
                    if (isKeyword("CONST") || isKeyword("VAR"))
                        next();
                    QStringList names{identifier()};
                    while (accept(QStringLiteral(",")))
                        names << identifier();
                    optionalType();
                    f->params << names;
                    if (!accept(QStringLiteral(";")) && !accept(QStringLiteral(",")))
                        break;
                }
            }
            expect(QStringLiteral(")"));
        }
        // Only a function may have a result type; after a procedure's header a ":" fails at the
        // ";" expected next.
        if (f->isFunction)
            optionalType();
        expect(QStringLiteral(";"));
        for (;;) {
            if (isKeyword("CONST")) {
                next();
                constants(f->constants);
            } else if (isKeyword("VAR")) {
                next();
                variables(f->locals);
            } else {
                break;
            }
        }
        if (!isKeyword("BEGIN"))
            fail(QStringLiteral("'begin' expected"));
        f->body = block();
        expect(QStringLiteral(";"));
        return f;
    }

    std::unique_ptr<Stmt> block()
    {
        auto b = std::make_unique<Stmt>();
        b->kind = StmtKind::Block;
        b->pos = peek().pos;
        expectKeyword("BEGIN");
        statementList(b->body, false);
        expectKeyword("END");
        return b;
    }

    // Statements separated by ";" up to "end" (or the end of the text for bare scripts).
    void statementList(std::vector<std::unique_ptr<Stmt>>& out, bool toEnd)
    {
        for (;;) {
            // Stops in front of the closing word without consuming it, so the caller checks that
            // it is the right one: "repeat a end" stops here at "end", and the REPEAT branch then
            // raises "'until' expected".
            if (toEnd ? peek().type == Tok::End : (isKeyword("END") || isKeyword("UNTIL")))
                return;
            out.push_back(statement());
            if (!accept(QStringLiteral(";"))) {
                if (toEnd ? peek().type == Tok::End : (isKeyword("END") || isKeyword("UNTIL")))
                    return;
                // Also what ends a stray "end" or "else" in a bare script: statement() returns
                // Empty there without consuming anything, and this error keeps the loop from going
                // round for ever.
                fail(QStringLiteral("';' expected"));
            }
        }
    }

    std::unique_ptr<Stmt> statement()
    {
        auto s = std::make_unique<Stmt>();
        s->pos = peek().pos;
        // An empty statement leaves its token for the caller. This allows ";;", a ";" before
        // "end", and "if a then else b", where the then part is empty.
        if (isSymbol(QStringLiteral(";")) || isKeyword("END") || isKeyword("ELSE") || isKeyword("UNTIL")) {
            s->kind = StmtKind::Empty;
            return s;
        }
        if (isKeyword("BEGIN"))
            return block();
        if (isKeyword("IF")) {
            next();
            s->kind = StmtKind::If;
            s->expr = expression();
            expectKeyword("THEN");
            s->thenPart = statement();
            // The then part is parsed first and takes any "else" it meets, so in "if a then if b
            // then x else y" the else belongs to the inner if. A ";" before "else" ends the if,
            // and the else is then an error.
            if (isKeyword("ELSE")) {
                next();
                s->elsePart = statement();
            }
            return s;
        }
        if (isKeyword("WHILE")) {
            next();
            s->kind = StmtKind::While;
            s->expr = expression();
            expectKeyword("DO");
            s->thenPart = statement();
            return s;
        }
        if (isKeyword("FOR")) {
            next();
            s->kind = StmtKind::For;
            s->loopVar = identifier();
            expect(QStringLiteral(":="));
            s->expr = expression();
            if (isKeyword("DOWNTO"))
                s->downTo = true;
            else if (!isKeyword("TO"))
                fail(QStringLiteral("'to' expected"));
            // Consumes whichever of "to" and "downto" was found above.
            next();
            s->expr2 = expression();
            expectKeyword("DO");
            s->thenPart = statement();
            return s;
        }
        if (isKeyword("REPEAT")) {
            next();
            s->kind = StmtKind::Repeat;
            statementList(s->body, false);
            expectKeyword("UNTIL");
            s->expr = expression();
            return s;
        }
        if (isKeyword("EXIT")) {
            next();
            s->kind = StmtKind::Exit;
            return s;
        }
        // Assignments and calls both start with an expression; only the token after it tells which
        // one this is.
        auto e = expression();
        if (accept(QStringLiteral(":="))) {
            // An index is no valid target, so "a[1] := 2" is refused, at the position of the "[".
            if (e->kind != ExprKind::Name && e->kind != ExprKind::Member)
                throw ScriptError(QStringLiteral("Left side cannot be assigned to"), e->pos.line, e->pos.column);
            s->kind = StmtKind::Assign;
            s->target = std::move(e);
            s->expr = expression();
            return s;
        }
        // An expression that merely computes a value is no statement. For "x = 1" the tree is a
        // Binary node, and the error points at its "=".
        if (e->kind != ExprKind::Name && e->kind != ExprKind::Call && e->kind != ExprKind::Member)
            throw ScriptError(QStringLiteral("Statement expected"), e->pos.line, e->pos.column);
        s->kind = StmtKind::Expr;
        s->expr = std::move(e);
        return s;
    }

    std::unique_ptr<Expr> binary(const QString& op, Pos pos, std::unique_ptr<Expr> l, std::unique_ptr<Expr> r)
    {
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Binary;
        e->pos = pos;
        e->name = op;
        e->left = std::move(l);
        e->right = std::move(r);
        return e;
    }

    // Comparisons bind loosest, below and, or and xor, as in Pascal. "a > 1 and b > 2" is read as
    // (a > (1 and b)) > 2, so comparisons joined by "and" need parentheses. Operators of one level
    // group from the left.
    std::unique_ptr<Expr> expression()
    {
        auto l = simple();
        static const QStringList rel = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                        QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        while (peek().type == Tok::Symbol && rel.contains(peek().text)) {
            const Token op = next();
            l = binary(op.text, op.pos, std::move(l), simple());
        }
        return l;
    }

    // The middle level: +, -, or, xor. Word operators are stored in upper case, so the tree holds
    // one spelling however the script writes them.
    std::unique_ptr<Expr> simple()
    {
        auto l = term();
        for (;;) {
            if (isSymbol(QStringLiteral("+")) || isSymbol(QStringLiteral("-"))) {
                const Token op = next();
                l = binary(op.text, op.pos, std::move(l), term());
            } else if (isKeyword("OR") || isKeyword("XOR")) {
                const Token op = next();
                l = binary(op.text.toUpper(), op.pos, std::move(l), term());
            } else {
                return l;
            }
        }
    }

    // The tightest binary level: *, /, div, mod, and. In "a + b * c" the product is complete
    // before simple() builds the sum; "a - b - c" becomes (a - b) - c.
    std::unique_ptr<Expr> term()
    {
        auto l = factor();
        for (;;) {
            if (isSymbol(QStringLiteral("*")) || isSymbol(QStringLiteral("/"))) {
                const Token op = next();
                l = binary(op.text, op.pos, std::move(l), factor());
            } else if (isKeyword("DIV") || isKeyword("MOD") || isKeyword("AND")) {
                const Token op = next();
                l = binary(op.text.toUpper(), op.pos, std::move(l), factor());
            } else {
                return l;
            }
        }
    }

    // Signs and "not" take the next factor, so they bind tighter than every binary operator but
    // looser than members and indexes: "-a * b" is (-a) * b, "-a.b[1]" negates the indexed value,
    // and "not a = b" is (not a) = b.
    std::unique_ptr<Expr> factor()
    {
        const Token& t = peek();
        if (isSymbol(QStringLiteral("-")) || isSymbol(QStringLiteral("+")) || isKeyword("NOT")) {
            const Token op = next();
            auto e = std::make_unique<Expr>();
            e->kind = ExprKind::Unary;
            e->pos = op.pos;
            e->name = op.text.toUpper();
            e->left = factor();
            return e;
        }
        return postfix(primary(t));
    }

    // The token passed in must be the current one: its type picks the branch, while next() and
    // accept() do the consuming.
    std::unique_ptr<Expr> primary(const Token& t)
    {
        auto e = std::make_unique<Expr>();
        e->pos = t.pos;
        if (t.type == Tok::Number) {
            e->kind = ExprKind::Literal;
            e->literal = next().number;
            return e;
        }
        if (t.type == Tok::String) {
            e->kind = ExprKind::Literal;
            e->literal = QVariant(next().text);
            return e;
        }
        if (accept(QStringLiteral("("))) {
            auto inner = expression();
            expect(QStringLiteral(")"));
            // Parentheses get no node of their own; the grouping lives on in the shape of the
            // tree.
            return inner;
        }
        if (accept(QStringLiteral("["))) {
            // An array of values: [1, 'a', x].
            e->kind = ExprKind::List;
            if (!accept(QStringLiteral("]"))) {
                for (;;) {
                    e->args.push_back(expression());
                    if (accept(QStringLiteral("]")))
                        break;
                    expect(QStringLiteral(","));
                }
            }
            return e;
        }
        if (t.type == Tok::Ident && !keywords().contains(t.text.toUpper())) {
            const QString name = next().text;
            const QString up = name.toUpper();
            if (up == QLatin1String("TRUE") || up == QLatin1String("FALSE")) {
                e->kind = ExprKind::Literal;
                e->literal = QVariant(up == QLatin1String("TRUE"));
                return e;
            }
            // The literal stays a default QVariant, which is how the tree expresses null.
            if (up == QLatin1String("NULL") || up == QLatin1String("NIL")) {
                e->kind = ExprKind::Literal;
                return e;
            }
            // Parentheses make the difference between Call and Name: "f()" is a Call without
            // arguments, "f" alone a Name.
            if (accept(QStringLiteral("("))) {
                e->kind = ExprKind::Call;
                e->name = name;
                arguments(e->args);
                return e;
            }
            e->kind = ExprKind::Name;
            e->name = name;
            return e;
        }
        fail(peek().type == Tok::End ? QStringLiteral("Expression expected")
                                     : QStringLiteral("Expression expected, found '%1'").arg(describe(peek())));
    }

    // Called after "(" and consumes the matching ")". An empty list is fine, but "f(1,)" fails,
    // because an expression must follow each comma.
    void arguments(std::vector<std::unique_ptr<Expr>>& out)
    {
        if (accept(QStringLiteral(")")))
            return;
        for (;;) {
            out.push_back(expression());
            if (accept(QStringLiteral(")")))
                return;
            expect(QStringLiteral(","));
        }
    }

    // Wraps the base again for each suffix, so the last suffix ends up outermost: "a.b(1)[2]" is
    // an Index whose left is the Member b, which holds the argument 1 and has the Name a as its
    // left.
    std::unique_ptr<Expr> postfix(std::unique_ptr<Expr> base)
    {
        for (;;) {
            // Any word may follow the dot, keywords included, since nothing is looked up in
            // keywords() here. A dot without a word after it is left for the caller.
            if (isSymbol(QStringLiteral(".")) && peek(1).type == Tok::Ident) {
                const Token dot = next();
                auto m = std::make_unique<Expr>();
                m->kind = ExprKind::Member;
                m->pos = dot.pos;
                m->name = next().text;
                m->left = std::move(base);
                if (accept(QStringLiteral("("))) {
                    m->hasParens = true;
                    arguments(m->args);
                }
                base = std::move(m);
            } else if (isSymbol(QStringLiteral("["))) {
                const Token br = next();
                auto ix = std::make_unique<Expr>();
                ix->kind = ExprKind::Index;
                ix->pos = br.pos;
                ix->left = std::move(base);
                ix->right = expression();
                expect(QStringLiteral("]"));
                base = std::move(ix);
            } else {
                return base;
            }
        }
    }

    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
};

} // namespace

// Returns a complete tree or throws ScriptError, never null. Empty text gives a Program without a
// main block.
std::unique_ptr<Program> parseProgram(const QString& text)
{
    return Parser(text).program();
}

// Unlike parseProgram(), refuses empty text with "Expression expected", and allows nothing after
// the expression, not even a ";".
std::unique_ptr<Expr> parseExpression(const QString& text)
{
    return Parser(text).wholeExpression();
}

} // namespace report::ast
