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
