/*
 * Turns an amount into words by looking up numbered items in the caller's rule lines. The
 * magnitude is split into groups of three digits, each written by triad() with its group word, and
 * then the kopecks and the sign are added. Every word ends in one blank, so the pieces are simply
 * joined and trimmed at the end.
 */
#include "common/amount_words/amount_words.h"

namespace tarvik {

namespace {

// The values index groupKeys in triad(), so both must keep the same order.
enum class Group { Thousands, Millions, Billions, Currency };

// Holds a reference to the caller's lines, which have to outlive the object.
class Rules {
public:
    explicit Rules(const QStringList& lines) : m_lines(lines) {}

    // The first line with the key wins, whatever its case.
    QString value(const QString& key) const
    {
        for (const QString& line : m_lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq >= 0 && line.left(eq).compare(key, Qt::CaseInsensitive) == 0)
                return line.mid(eq + 1);
        }
        return {};
    }

    // Item n (from 1) of a rule line, trimmed and followed by one blank; empty when the
    // line has fewer items.
    QString word(const QString& key, int n) const
    {
        QString rest = value(key);
        if (rest.isEmpty() || n < 1)
            return {};
        for (int i = 1; i < n; ++i) {
            const qsizetype sep = rest.indexOf(QLatin1Char(';'));
            if (sep < 0)
                return {};
            rest = rest.mid(sep + 1, 255);
        }
        const qsizetype sep = rest.indexOf(QLatin1Char(';'));
        if (sep >= 0)
            rest.truncate(sep);
        return rest.trimmed() + QLatin1Char(' ');
    }

    // Picks the word form for a last digit or a teen; 0 and everything from 5 up take form 3.
    static int formIndex(long long r) { return r == 1 ? 1 : (r >= 2 && r <= 4 ? 2 : 3); }

    // Writes 0 to 999. An empty group is left out, but the currency word is always needed. 234
    // becomes Hndr 2, Twen 2, One 4 and form 2.
    QString triad(int n, Group group) const
    {
        if (n == 0 && group != Group::Currency)
            return {};
        QString s = word(QStringLiteral("Hndr"), n / 100);
        int r = n % 100;
        if (r > 19) {
            s += word(QStringLiteral("Twen"), r / 10 - 1);
            r %= 10;
        }
        if (r >= 10)
            s += word(QStringLiteral("Ten"), r - 9);
        else if ((r == 1 || r == 2) && (group == Group::Thousands || group == Group::Currency))
            s += word(QStringLiteral("One"), r + 9);
        else
            s += word(QStringLiteral("One"), r);
        static const char* const groupKeys[] = {"Thou", "Mill", "Bill", "Currency"};
        s += word(QLatin1String(groupKeys[static_cast<int>(group)]), formIndex(r));
        return s;
    }

private:
    const QStringList& m_lines;
};

} // namespace

QString AmountInWords(const QStringList& ruleLines, Money amount)
{
    Int128 raw = amount.raw();
    const bool negative = raw < 0;
    if (negative)
        raw = -raw;
    if (raw > 9'999'999'999'999'900LL)
        return QString(18, QLatin1Char('*'));
    const Rules rules(ruleLines);
    long long w = static_cast<long long>(raw / Money::Scale);
    QString s;
    if (w == 0) {
        // Item 12 is the word for zero.
        s = rules.word(QStringLiteral("One"), 12);
    } else {
        s = rules.triad(static_cast<int>(w / 1'000'000'000), Group::Billions) +
            rules.triad(static_cast<int>(w % 1'000'000'000 / 1'000'000), Group::Millions) +
            rules.triad(static_cast<int>(w % 1'000'000 / 1000), Group::Thousands);
        w %= 1000;
    }
    s += rules.triad(static_cast<int>(w), Group::Currency);
    if (!rules.word(QStringLiteral("Cop"), 1).trimmed().isEmpty()) {
        const long long k = divRoundHalfEven(raw % Money::Scale, 100);
        s = s.trimmed() + QLatin1Char(' ') + QString::number(k).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
        // Up to 20 the number itself selects the form, above that its last digit: 11 takes form 3,
        // 21 form 1.
        s += rules.word(QStringLiteral("Cop"), Rules::formIndex(k <= 20 ? k : k % 10));
    }
    if (s.isEmpty())
        return s;
    // The sign goes only to an amount that is not zero as written.
    const bool hasCop = !rules.word(QStringLiteral("Cop"), 1).trimmed().isEmpty();
    // Tests raw, because w has been cut to its last three digits by now.
    const bool shownNonZero = raw / Money::Scale != 0 || (hasCop && divRoundHalfEven(raw % Money::Scale, 100) != 0);
    QString sign;
    if (negative && shownNonZero) {
        const QString minus = rules.word(QStringLiteral("Minus"), 1).trimmed();
        if (minus.isEmpty())
            sign = QStringLiteral("-");
        else
            s = minus + QLatin1Char(' ') + s.trimmed();
    }
    return sign + (s.left(1).toUpper() + s.mid(1, 255)).trimmed();
}

} // namespace tarvik
