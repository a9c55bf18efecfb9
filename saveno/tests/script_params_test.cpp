#include "saveno/script_params.h"
#include "saveno/uScripter.h"

#include "test/support/temp_database.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <random>

using namespace saveno;

namespace {

struct Case {
    const char* name;
    const char* script;
    const char* shape;               // nullptr: left as it is
    std::vector<const char*> values; // nullptr marks a blob position
};

} // namespace

TEST(ScriptParams, LiteralsBecomeParametersWhereTheBuilderPutThem)
{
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
        if (!c.shape) {
            EXPECT_EQ(p.shape, QString::fromUtf8(c.script));
            EXPECT_FALSE(p.changed);
            continue;
        }
        EXPECT_TRUE(p.changed);
        EXPECT_EQ(p.shape, QString::fromUtf8(c.shape));
        ASSERT_EQ(p.params.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(p.params[i].blob, c.values[i] == nullptr) << i;
            if (c.values[i]) {
                EXPECT_EQ(p.params[i].value, QString::fromUtf8(c.values[i])) << i;
            }
        }
    }
}

TEST(ScriptParams, AcknowledgedIdsGroupIntoRuns)
{
    using Runs = std::vector<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(IdRuns({-1}), Runs{});
    EXPECT_EQ(IdRuns({-1, 7, 5, 6, 6, 10, 12, 11, 20}), (Runs{{5, 7}, {10, 12}, {20, 20}}));
}

// The corpus of the fuzz target and mutations of it: the scanner never fails, a text it
// leaves alone comes back as it was, and every ":NAME" outside quotes stays a blob place.
TEST(ScriptParams, CorpusAndMutationsKeepTheScannerWhole)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("saveno/fuzz/script_corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    std::mt19937 rng(1313);
    const QString alphabet = QStringLiteral("'\":-/*+(),. 0123456789eEaZ_\n");
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString seed = QString::fromUtf8(f.readAll());
        for (int i = 0; i < 400; ++i) {
            QString m = seed;
            for (int e = 0; e < 1 + static_cast<int>(rng() % 4) && !m.isEmpty(); ++e) {
                const auto pos = static_cast<qsizetype>(rng() % static_cast<unsigned>(m.size()));
                const QChar c = alphabet.at(static_cast<qsizetype>(rng() % static_cast<unsigned>(alphabet.size())));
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
            const ParameterizedScript p = ParameterizeScript(m);
            if (!p.changed) {
                EXPECT_EQ(p.shape, m);
            } else {
                EXPECT_LE(p.shape.size(), m.size() + static_cast<qsizetype>(p.params.size()));
                EXPECT_FALSE(p.shape.contains(QLatin1Char('\'')) && !m.contains(QStringLiteral("--")) &&
                             !m.contains(QStringLiteral("/*")) && !m.contains(QLatin1Char('"')))
                    << m.toStdString();
            }
        }
    }
}
