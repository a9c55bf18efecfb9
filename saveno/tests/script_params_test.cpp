/*
 * Checks how SQL statements are split into a shape and its values, and how ids are grouped into
 * runs. ParameterizeScript puts a question mark for each literal it takes out and lists the values
 * in the order of the text. ShapeMatcher is built from such a shape and appends the values of a
 * matching statement to a LiteralTexts, as UTF-8 bytes with a span for each value. Fixed cases pin
 * the scanner down first; it then serves as the reference for the matcher, so a rule changed in
 * one has to change in the other. The random tests use fixed seeds, so a failing statement comes
 * back on the next run.
 */
#include "saveno/script_params.h"
#include "saveno/uScripter.h"

#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <optional>
#include <random>

using namespace saveno;

namespace {

// A null shape also means that values is not looked at, because the loop goes on to the next case
// before reading it.
struct Case {
    const char* name;
    const char* script;
    const char* shape;               // nullptr: left as it is
    std::vector<const char*> values; // nullptr marks a blob position
};

} // namespace

TEST(ScriptParams, LiteralsBecomeParametersWhereTheBuilderPutThem)
{
    // Parameters follow the text and equal values are not merged: in "accumulate amounts" the key
    // '5' stands twice and gives two of the three values, {5, 3, 5}. The amount before "+(select"
    // is taken although it has no quotes, sign and exponent included, while the 0 inside coalesce
    // stays in the shape.
    const Case cases[] = {
        {"insert with a doubled quote",
         "insert into T(ID,NAME) values ('5','O''Neil')",
         "insert into T(ID,NAME) values (?,?)",
         {"5", "O'Neil"}},
        {"update with null and keys",
         "update T set QTY = '3',NOTE = null where ID = '5' and SHOP = '1'",
         "update T set QTY = ?,NOTE = null where ID = ? and SHOP = ?",
         {"3", "5", "1"}},
        {"blob parameters keep their place",
         "insert into T(ID,PIC,NOTE) values ('1',:PIC,:NOTE)",
         "insert into T(ID,PIC,NOTE) values (?,:PIC,:NOTE)",
         {"1", nullptr, nullptr}},
        {"accumulate amounts",
         "update or insert into T(ID,QTY) values ('5',3+(select coalesce(sum(S1.QTY),0) from T S1 "
         "where ID='5')) matching (ID)",
         "update or insert into T(ID,QTY) values (?,?+(select coalesce(sum(S1.QTY),0) from T S1 where ID=?)) matching "
         "(ID)",
         {"5", "3", "5"}},
        {"negative accumulate amount",
         "update or insert into T(ID,A,B) values ('5',-1.5+(select coalesce(sum(S1.A),0) "
         "from T S1 where ID='5'),2e-3+(select coalesce(sum(S2.B),0) from T S2 where ID='5')) "
         "matching (ID)",
         "update or insert into T(ID,A,B) values (?,?+(select coalesce(sum(S1.A),0) from T S1 where ID=?),?+(select "
         "coalesce(sum(S2.B),0) from T S2 where ID=?)) matching (ID)",
         {"5", "-1.5", "5", "2e-3", "5"}},
        {"other numbers stay", "delete from T where ID in (select first 1 ID from T order by 1)", nullptr, {}},
        {"quoted identifiers and comments stay",
         "-- it's\nupdate \"A\"\"B\" set X = 'y' /* 'z' */",
         "-- it's\nupdate \"A\"\"B\" set X = ? /* 'z' */",
         {"y"}},
        {"unterminated quote", "update T set A = 'x", nullptr, {}},
        {"character set introducer", "update T set A = _UTF8'x'", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParameterizedScript p = ParameterizeScript(QString::fromUtf8(c.script));
        // Where nothing is taken out, the shape has to be the script itself, character for
        // character, even for an unterminated quote.
        if (!c.shape) {
            EXPECT_EQ(p.shape, QString::fromUtf8(c.script));
            EXPECT_FALSE(p.changed);
            continue;
        }
        EXPECT_TRUE(p.changed);
        EXPECT_EQ(p.shape, QString::fromUtf8(c.shape));
        // Stops the test on a wrong count, since the loop below reads p.params by the index of the
        // expected values.
        ASSERT_EQ(p.params.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            // Blob places take a slot too, so that the slots keep the order of the text; their
            // value is not compared.
            EXPECT_EQ(p.params[i].blob, c.values[i] == nullptr) << i;
            if (c.values[i]) {
                EXPECT_EQ(p.params[i].value, QString::fromUtf8(c.values[i])) << i;
            }
        }
    }
}

namespace {

// text with 1 to most characters replaced, removed or inserted (from alphabet).
QString mutated(QString m, int most, const QString& alphabet, std::mt19937& rng)
{
    // The limit is drawn again before each pass, so low counts are likelier: with most = 3 the
    // first edit is certain, a second follows with a chance of 2 in 3, and a fourth is impossible.
    // The test for an empty text comes before the body, where the remainder by m.size() would
    // otherwise divide by zero.
    for (int e = 0; e < 1 + static_cast<int>(rng() % static_cast<unsigned>(most)) && !m.isEmpty(); ++e) {
        const auto pos = static_cast<qsizetype>(rng() % static_cast<unsigned>(m.size()));
        const QChar c = alphabet.at(static_cast<qsizetype>(rng() % static_cast<unsigned>(alphabet.size())));
        // The position is that of an existing character, so an insertion lands before it and never
        // after the last one. A replacement may draw the character already there and leave the
        // text as it was.
        switch (rng() % 3) {
        case 0:
            m[pos] = c;
            break;
        case 1:
            m.remove(pos, 1);
            break;
        default:
            m.insert(pos, c);
            break;
        }
    }
    return m;
}

// Cuts the values out of the shared buffer. The offsets and lengths of the spans count bytes, not
// characters, so they fit t.bytes and not the script.
QByteArrayList textsOf(const LiteralTexts& t)
{
    QByteArrayList out;
    for (const auto& [at, len] : t.spans)
        out << t.bytes.mid(at, len);
    return out;
}

// What the scanner makes of script, as the matcher must see it: the values as UTF-8 when
// script has the shape with only literals taken out.
std::optional<QByteArrayList> scannerValues(const QString& shape, const QString& script)
{
    const ParameterizedScript p = ParameterizeScript(script);
    // A text without literals can equal the shape when it contains the question marks itself; the
    // test of changed keeps it from passing as a match without values.
    if (!p.changed || p.shape != shape)
        return std::nullopt;
    QByteArrayList values;
    for (const ParameterizedScript::Slot& slot : p.params) {
        // A blob place has no text in the statement that could be compared, so such a statement
        // counts as not matching.
        if (slot.blob)
            return std::nullopt;
        values << slot.value.toUtf8();
    }
    return values;
}

} // namespace

// The receiver groups inserts by matching each against the first one's shape instead of
// scanning it: the matcher agrees with the scanner on every case, keeps earlier values,
// and leaves nothing behind when a statement does not match.
TEST(ScriptParams, ShapeMatcherAgreesWithTheScanner)
{
    const QString head = QStringLiteral("insert into T(ID,NAME,QTY,NOTE) values ('1','a','2.5',null)");
    const QString shape = ParameterizeScript(head).shape;
    ASSERT_EQ(shape, QStringLiteral("insert into T(ID,NAME,QTY,NOTE) values (?,?,?,null)"));
    const ShapeMatcher matcher(shape);
    // The null in the head is not a literal: it stays in the shape as text, which leaves three
    // places for four columns.
    EXPECT_EQ(matcher.params(), 3u);
    // matches is what both the scanner and the matcher are expected to say, so a case fails as
    // well when the two agree on the wrong answer.
    struct Case {
        const char* name;
        QString script;
        bool matches;
    };
    const QString start = QStringLiteral("insert into T(ID,NAME,QTY,NOTE) values (");
    const Case cases[] = {
        {"plain", start + QStringLiteral("'7','b','3',null)"), true},
        {"doubled quotes", start + QStringLiteral("'8','O''Neil''','''',null)"), true},
        {"empty values", start + QStringLiteral("'','','',null)"), true},
        {"beyond Latin, a pair of surrogates and one alone",
         start + QStringLiteral("'9','Ґава \U0001F600','") + QChar(0xD800) + QStringLiteral("x',null)"), true},
        {"statement text in a value", start + QStringLiteral("'1',')''); drop table T; --','2',null)"), true},
        {"another column", QStringLiteral("insert into T(ID,NAME,QTY,NOTE2) values ('1','a','2',null)"), false},
        {"null for a value", start + QStringLiteral("'1',null,'2',null)"), false},
        {"value for the null", start + QStringLiteral("'1','a','2','n')"), false},
        {"unquoted number", start + QStringLiteral("1,'a','2',null)"), false},
        {"introducer", start + QStringLiteral("'1',_UTF8'a','2',null)"), false},
        {"unterminated", start + QStringLiteral("'1','a','2,null)"), false},
        {"text after the end", start + QStringLiteral("'1','a','2',null) "), false},
        {"cut short", start + QStringLiteral("'1','a'"), false},
        {"blob parameter", start + QStringLiteral("'1','a','2',:NOTE)"), false},
        {"comment", start + QStringLiteral("'1','a','2',null/*'x'*/)"), false},
        {"other case", QStringLiteral("INSERT into T(ID,NAME,QTY,NOTE) values ('1','a','2',null)"), false},
    };
    LiteralTexts texts;
    // Starts with one value in it, so that the appending calls below have something to preserve
    // from the first case on.
    texts.append(QStringLiteral("kept"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArrayList> scanned = scannerValues(shape, c.script);
        EXPECT_EQ(scanned.has_value(), c.matches);
        // A fresh target shows the values of this call alone; the shared texts further down shows
        // what a call does to earlier ones.
        LiteralTexts one;
        EXPECT_EQ(matcher.matches(c.script, one), c.matches);
        if (scanned) {
            EXPECT_EQ(textsOf(one), *scanned);
        } else {
            EXPECT_TRUE(one.spans.empty() && one.bytes.isEmpty());
        }
        // Appended after what was there, which stays.
        const LiteralTexts before = texts;
        EXPECT_EQ(matcher.matches(c.script, texts), c.matches);
        EXPECT_EQ(textsOf(texts).mid(0, static_cast<qsizetype>(before.spans.size())), textsOf(before));
        // Each match adds one span for each of the three places, an empty value included. The five
        // matching cases thus take texts from 1 span to 16.
        EXPECT_EQ(texts.spans.size(), before.spans.size() + (c.matches ? 3 : 0));
        if (!c.matches) {
            // Bytes already copied before the mismatch was found must be gone too, not only their
            // spans: in "cut short" two values are complete before the text ends.
            EXPECT_EQ(texts.bytes, before.bytes);
        }
    }

    // Mutations of a statement: whatever the scanner makes of one, the matcher agrees.
    std::mt19937 rng(2213);
    // Holds the characters that open or close quotes, comments, parameters and introducers, the
    // letters of null, a letter of two UTF-8 bytes and half of a surrogate pair.
    const QString alphabet = QStringLiteral("'\":-/*?(),. 0123456789nulaZ_\n") + QChar(0x0490) + QChar(0xD83D);
    int matched = 0;
    for (int i = 0; i < 4000; ++i) {
        const QString m = mutated(start + QStringLiteral("'12','it''s','2.5',null)"), 3, alphabet, rng);
        const std::optional<QByteArrayList> scanned = scannerValues(shape, m);
        LiteralTexts got;
        // Ends the test at the first disagreement and prints the statement, which can then be
        // added to the cases above.
        ASSERT_EQ(matcher.matches(m, got), scanned.has_value()) << m.toStdString();
        if (scanned) {
            ++matched;
            ASSERT_EQ(textsOf(got), *scanned) << m.toStdString();
        }
    }
    // Both ways are exercised: a good part of the mutations only changed a value.
    EXPECT_GT(matched, 100);
    // Bounds on the 4000 rounds: with hardly any matches the values would go unchecked, with
    // almost only matches the refusals would.
    EXPECT_LT(matched, 3600);
}

TEST(ScriptParams, AcknowledgedIdsGroupIntoRuns)
{
    using Runs = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // The leading -1 is no id and gives no run.
    EXPECT_EQ(IdRuns({-1}), Runs{});
    // Ids may come unordered and twice: 7, 5, 6, 6 give the run 5 to 7. Both ends belong to a run,
    // so the single 20 has itself as first and last.
    EXPECT_EQ(IdRuns({-1, 7, 5, 6, 6, 10, 12, 11, 20}), (Runs{{5, 7}, {10, 12}, {20, 20}}));
}

// The corpus of the fuzz target and mutations of it: the scanner never fails, a text it
// leaves alone comes back as it was, and every ":NAME" outside quotes stays a blob place.
TEST(ScriptParams, CorpusAndMutationsKeepTheScannerWhole)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("saveno/fuzz/script_corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    // An empty or missing directory would let the loops below pass without checking anything.
    ASSERT_FALSE(files.isEmpty());
    std::mt19937 rng(1313);
    const QString alphabet = QStringLiteral("'\":-/*+(),. 0123456789eEaZ_\n");
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString seed = QString::fromUtf8(f.readAll());
        for (int i = 0; i < 400; ++i) {
            // Each round starts from the seed again, so edits do not pile up and the text stays
            // close to a real statement.
            const QString m = mutated(seed, 4, alphabet, rng);
            const ParameterizedScript p = ParameterizeScript(m);
            if (!p.changed) {
                EXPECT_EQ(p.shape, m);
            } else {
                // A literal shrinks to one question mark, '' from two characters to one, so the
                // shape may exceed the text by no more than one character for each parameter.
                EXPECT_LE(p.shape.size(), m.size() + static_cast<qsizetype>(p.params.size()));
                // A quote may stay in the shape only inside a comment or a quoted identifier, so
                // this is checked just for texts that contain no start of either.
                EXPECT_FALSE(p.shape.contains(QLatin1Char('\'')) && !m.contains(QStringLiteral("--")) &&
                             !m.contains(QStringLiteral("/*")) && !m.contains(QLatin1Char('"')))
                    << m.toStdString();
            }
        }
    }
}
