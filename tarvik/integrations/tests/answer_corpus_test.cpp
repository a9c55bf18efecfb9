// The corpus of the answer readers' fuzz target, and every cut of it.
#include "tarvik/integrations/tests/answer_check.h"
#include "test/support/temp_database.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(ServiceAnswers, FuzzCorpusAndEveryCutOfItReadWithoutHarm)
{
    const QDir dir(tarvik::test::sourcePath(QStringLiteral("tarvik/integrations/fuzz/corpus")));
    const QStringList files = dir.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
            EXPECT_TRUE(tarvik::test::AnswerReadersHold(bytes.left(cut))) << name.toStdString() << " cut " << cut;
    }
}

// An answer nested past the limit (a hundred thousand arrays) is refused with a clear
// error before it is walked; one within the limit is read to its deepest member.
TEST(ServiceAnswers, ADeepAnswerIsRefusedWithAClearError)
{
    using namespace tarvik::integrations;
    auto nested = [](int depth) {
        return QByteArray("{\"card\":") + QByteArray(depth - 1, '[') + QByteArray("{\"balance\":\"12.50\"}") +
               QByteArray(depth - 1, ']') + '}';
    };
    for (const int depth : {kMaxAnswerDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        try {
            ParseAnswer(nested(depth));
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "the answer nests deeper than 64 levels");
        }
        EXPECT_TRUE(tarvik::test::AnswerReadersHold(nested(depth)));
    }
    EXPECT_EQ(MemberText(ParseAnswer(nested(kMaxAnswerDepth - 1)), "balance"), QStringLiteral("12.50"));
}
