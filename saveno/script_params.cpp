#include "saveno/script_params.h"

namespace saveno {

namespace {

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// The amount of an accumulate statement is followed by this text (see GetAccummScript).
const QLatin1String kAmountTail("+(select coalesce(sum(");

} // namespace

ParameterizedScript ParameterizeScript(const QString& script)
{
    ParameterizedScript out;
    const QString& s = script;
    const qsizetype n = s.size();
    const bool accumulate = s.startsWith(QLatin1String("update or insert into "), Qt::CaseInsensitive);
    out.shape.reserve(n);
    qsizetype i = 0;
    QChar lastSignificant;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('\'')) {
            QString value;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                if (s[j] == QLatin1Char('\'')) {
                    if (j + 1 < n && s[j + 1] == QLatin1Char('\'')) {
                        value += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                value += s[j];
                ++j;
            }
            if (!closed)
                return ParameterizedScript{script, {}, false};
            // A character-set introducer (_UTF8'x') belongs to its literal.
            if (!out.shape.isEmpty() && isNameChar(out.shape.back()))
                return ParameterizedScript{script, {}, false};
            out.shape += QLatin1Char('?');
            out.params.push_back({false, value});
            out.changed = true;
            lastSignificant = QLatin1Char('?');
            i = j + 1;
        } else if (c == QLatin1Char('"')) {
            qsizetype j = s.indexOf(QLatin1Char('"'), i + 1);
            while (j >= 0 && j + 1 < n && s[j + 1] == QLatin1Char('"'))
                j = s.indexOf(QLatin1Char('"'), j + 2);
            if (j < 0)
                return ParameterizedScript{script, {}, false};
            out.shape += QStringView(s).mid(i, j + 1 - i);
            lastSignificant = QLatin1Char('"');
            i = j + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            const qsizetype j = s.indexOf(QLatin1Char('\n'), i);
            const qsizetype end = j < 0 ? n : j;
            out.shape += QStringView(s).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype end = j < 0 ? n : j + 2;
            out.shape += QStringView(s).mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char(':') && i + 1 < n && (s[i + 1].isLetter() || s[i + 1] == QLatin1Char('_'))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(s[j]))
                ++j;
            out.shape += QStringView(s).mid(i, j - i);
            out.params.push_back({true, {}});
            lastSignificant = QLatin1Char(':');
            i = j;
        } else if (accumulate && (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && s[i + 1].isDigit())) &&
                   (out.shape.isEmpty() || !isNameChar(out.shape.back())) &&
                   (c != QLatin1Char('-') || lastSignificant == QLatin1Char('(') ||
                    lastSignificant == QLatin1Char(','))) {
            qsizetype j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                ++j;
            if (j < n && (s[j] == QLatin1Char('e') || s[j] == QLatin1Char('E'))) {
                qsizetype k = j + 1;
                if (k < n && (s[k] == QLatin1Char('+') || s[k] == QLatin1Char('-')))
                    ++k;
                if (k < n && s[k].isDigit()) {
                    while (k < n && s[k].isDigit())
                        ++k;
                    j = k;
                }
            }
            if (QStringView(s).mid(j).startsWith(kAmountTail, Qt::CaseInsensitive) && (j >= n || !isNameChar(s[j]))) {
                out.shape += QLatin1Char('?');
                out.params.push_back({false, s.mid(i, j - i)});
                out.changed = true;
                lastSignificant = QLatin1Char('?');
            } else {
                out.shape += QStringView(s).mid(i, j - i);
                lastSignificant = s[j - 1];
            }
            i = j;
        } else {
            out.shape += c;
            if (!c.isSpace())
                lastSignificant = c;
            ++i;
        }
    }
    return out;
}

} // namespace saveno
