// The fitness hot-key file and the client's age.
#include "tarvik/fitness/fitness_clients.h"
#include "tarvik/fitness/fitness_hot_keys.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// A file that cannot be opened gives a null string, so a missing file fails the text comparison
// that follows instead of stopping the test.
QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(FitnessHotKeys, WithoutAFileTheDefaultsHoldAndTheSavedFileListsTheEightKeysInOrder)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("fthk.ini"));
    // The keys are shared state, so they are emptied first; the values checked below must then
    // come from the load and not from an earlier test.
    FitnessHotKeys() = {};
    LoadFitnessHotKeys(file);
    EXPECT_EQ(FitnessHotKeys().ClientCard, QKeySequence(Qt::Key_F2));
    EXPECT_EQ(FitnessHotKeys().Sheduler, QKeySequence(Qt::Key_F3));
    EXPECT_EQ(FitnessHotKeys().EnterExit, QKeySequence(Qt::Key_F9));
    SaveFitnessHotKeys(file);
    // The order is that of the file, not of the key numbers: F4 stands before F3, and F6 after F8.
    EXPECT_EQ(readAll(file), QStringLiteral("[FRONT]\nClientCard=F2\nSalePack=F4\nSheduler=F3\nGoVisit=F5\n"
                                            "GoSheduler=F7\nSetVisit=F8\nAutoPay=F6\nEnterExit=F9\n"));
}

TEST(FitnessHotKeys, AnEmptyValueKeepsTheKeyUnsetAndABadTextGivesNone)
{
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(QStringLiteral("fthk.ini"));
    {
        // The inner block destroys the QFile, which closes it and flushes the text before the load
        // reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[OTHER]\nA=1\n\n[FRONT]\nClientCard=\nSetVisit=Ctrl+F8\nAutoPay=NoSuchKey\n");
    }
    FitnessHotKeys() = {};
    LoadFitnessHotKeys(file);
    EXPECT_TRUE(FitnessHotKeys().ClientCard.isEmpty());
    EXPECT_EQ(FitnessHotKeys().SetVisit, QKeySequence(Qt::CTRL | Qt::Key_F8));
    EXPECT_TRUE(FitnessHotKeys().AutoPay.isEmpty());
    EXPECT_EQ(FitnessHotKeys().GoVisit, QKeySequence(Qt::Key_F5)) << "a missing key takes its default";
    SaveFitnessHotKeys(file);
    const QString text = readAll(file);
    // Saving keeps the foreign section in front, and ClientCard stays empty rather than falling
    // back to F2.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[OTHER]\nA=1\n\n[FRONT]\nClientCard=\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SetVisit=Ctrl+F8\nAutoPay=\n")));
}

TEST(FitnessClients, FullYearsCountOnlyBirthdaysPassed)
{
    struct Case {
        QDate later, earlier;
        int years;
    };
    // Someone born on 29 February completes a year on 1 March of a common year: 2001-02-28 gives
    // 0, 2001-03-01 gives 1. One day before the birthday, 2026 - 1990 = 36 drops to 35.
    const Case cases[] = {
        {{2000, 2, 29}, {2000, 2, 29}, 0}, {{2001, 2, 28}, {2000, 2, 29}, 0},    {{2001, 3, 1}, {2000, 2, 29}, 1},
        {{2004, 2, 29}, {2000, 2, 29}, 4}, {{2026, 12, 29}, {1990, 12, 30}, 35}, {{2026, 12, 30}, {1990, 12, 30}, 36},
        {{2026, 1, 1}, {2025, 12, 31}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FullYearsBetween(c.later, c.earlier), c.years) << c.later.toString().toStdString();
}

} // namespace
