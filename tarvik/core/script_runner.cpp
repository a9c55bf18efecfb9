#include "tarvik/core/script_runner.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"

#include <QRegularExpression>

#include <memory>

namespace tarvik {

QStringList SplitSqlScript(const QString& text)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const auto flush = [&] {
        const QString s = cur.trimmed();
        cur.clear();
        if (s.isEmpty())
            return;
        // "set term X" changes the terminator; it is no statement of its own.
        static const QRegularExpression setTerm(QStringLiteral("^set\\s+term\\s+(\\S+)$"), QRegularExpression::CaseInsensitiveOption);
        const auto m = setTerm.match(s);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        out << s;
    };
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n;) {
        const QChar c = text[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // A quoted text or identifier, a doubled quote inside it.
            int j = i + 1;
            for (; j < n; ++j) {
                if (text[j] == c) {
                    if (j + 1 < n && text[j + 1] == c) {
                        ++j;
                        continue;
                    }
                    break;
                }
            }
            cur += text.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && text[i + 1] == QLatin1Char('-')) {
            while (i < n && text[i] != QLatin1Char('\n'))
                ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('*')) {
            const int end = text.indexOf(QStringLiteral("*/"), i + 2);
            i = end < 0 ? n : end + 2;
            cur += QLatin1Char(' ');
            continue;
        }
        if (text.mid(i, term.size()) == term) {
            i += static_cast<int>(term.size());
            flush();
            continue;
        }
        cur += c;
        ++i;
    }
    flush();
    return out;
}

QString RunScriptText(fbsql::Connection& db, const QString& text, const std::function<void(const QString&)>& progress)
{
    const QStringList statements = SplitSqlScript(text);
    auto tr = std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write);
    static const QRegularExpression commit(QStringLiteral("^commit(\\s+work)?$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rollback(QStringLiteral("^rollback(\\s+work)?$"), QRegularExpression::CaseInsensitiveOption);
    for (int i = 0; i < statements.size(); ++i) {
        const QString& s = statements[i];
        try {
            if (commit.match(s).hasMatch()) {
                tr->commit();
                tr = std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write);
                continue;
            }
            if (rollback.match(s).hasMatch()) {
                tr->rollback();
                tr = std::make_unique<fbsql::Transaction>(db, fbsql::TransactionSet::Write);
                continue;
            }
            fbsql::Statement st(db, *tr, s);
            st.execute();
            // A select does its work (gen_id, procedures) as its rows are fetched.
            if (st.columnCount() > 0)
                while (st.fetch()) {
                }
        } catch (const std::exception& e) {
            return QStringLiteral("Statement %1: %2\n%3").arg(i + 1).arg(QString::fromUtf8(e.what()), s.left(500));
        }
        if (progress && (i + 1) % 100 == 0)
            progress(QStringLiteral("%1 / %2").arg(i + 1).arg(statements.size()));
    }
    try {
        tr->commit();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    if (progress)
        progress(QStringLiteral("%1 / %1").arg(statements.size()));
    return {};
}

}  // namespace tarvik
