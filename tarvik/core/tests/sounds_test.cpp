#include "tarvik/core/sounds.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(Sounds, TheProgramCarriesTheKitchenSounds)
{
    for (const char* name : {"COOK_ORDER", "COOK_REFUSE"}) {
        QFile f(QStringLiteral(":/sounds/%1.wav").arg(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray head = f.read(12);
        EXPECT_TRUE(head.startsWith("RIFF") && head.endsWith("WAVE")) << name;
    }
    EXPECT_FALSE(tarvik::PlayWaveResource(QStringLiteral("NO_SUCH_SOUND")));
    EXPECT_FALSE(tarvik::PlayWaveResource(QStringLiteral("../COOK_ORDER")));
}
