// Tray notices offscreen: stacking, replacing by key, sizing and the click actions on a
// database built from db/.
#include "tarvik/controls/tray_message.h"
#include "tarvik/integrations/install_integrations.h"
#include "tarvik/integrations/tests/integrations_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class TrayNotices : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        integrations::InstallIntegrations();
    }
    void TearDown() override
    {
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            delete m;
        settle();
        trayMessageActions() = TrayMessageActions{};
        IntegrationsFixture::TearDown();
    }
    // Lets the slides run out.
    static void settle() { QTest::qWait(600); }
    static int bottom() { return QApplication::primaryScreen()->availableGeometry().bottom(); }
    static TfTrayMessage* notice(const QString& key)
    {
        for (TfTrayMessage* m : TfTrayMessage::Shown())
            if (m->key() == key)
                return m;
        return nullptr;
    }
};

TEST_F(TrayNotices, ThreeNoticesStackUpwardsAndClosingTheMiddleOneRestacksTheRest)
{
    ShowTrayMessage(nullptr, QStringLiteral("One"), QStringLiteral("first"), -1, QStringLiteral("a"), 3, 0);
    ShowTrayMessage(nullptr, QStringLiteral("Two"), QStringLiteral("second\nline"), -1, QStringLiteral("b"), 3, 0);
    ShowTrayMessage(nullptr, QStringLiteral("Three"), QStringLiteral("third"), -1, QStringLiteral("c"), 3, 0);
    settle();
    TfTrayMessage* a = notice(QStringLiteral("a"));
    TfTrayMessage* b = notice(QStringLiteral("b"));
    TfTrayMessage* c = notice(QStringLiteral("c"));
    ASSERT_TRUE(a && b && c);
    const int right = QApplication::primaryScreen()->availableGeometry().right();
    // A window's position is its frame's: the frames end two pixels off the edges.
    EXPECT_EQ(a->x() + a->frameGeometry().width(), right - 2);
    EXPECT_EQ(a->y(), bottom() - a->frameGeometry().height() - 2);
    EXPECT_EQ(b->y(), a->y() - b->frameGeometry().height() - 2);
    EXPECT_EQ(c->y(), b->y() - c->frameGeometry().height() - 2);
    b->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/tray_notice.png"));
    b->close();
    settle();
    ASSERT_EQ(TfTrayMessage::Shown().size(), 2);
    // Edge to edge from the bottom: the top one now sits on the bottom one.
    EXPECT_EQ(a->y(), bottom() - 2 - a->frameGeometry().height());
    EXPECT_EQ(c->y(), a->y() - c->frameGeometry().height());
}

TEST_F(TrayNotices, ANoticeWithTheSameKeyReplacesTheFirstAndALongTextWraps)
{
    ShowTrayMessage(nullptr, QStringLiteral("Birthdays"), QStringLiteral("Ann"), -1, QStringLiteral("clientbirthday"),
                    0, 0);
    ShowTrayMessage(nullptr, QStringLiteral("Birthdays"), QString(80, QLatin1Char('w')) + QStringLiteral(" end"), -1,
                    QStringLiteral("clientbirthday"), 0, 0);
    settle();
    const QList<TfTrayMessage*> open = TfTrayMessage::Shown();
    ASSERT_EQ(open.size(), 1);
    TfTrayMessage* m = open.front();
    EXPECT_TRUE(m->text().endsWith(QStringLiteral(" end")));
    EXPECT_EQ(m->width(), 300);
    EXPECT_TRUE(m->sMessage->wordWrap());
    EXPECT_EQ(m->sMessage->width(), 285);
    EXPECT_EQ(m->height(), 8 + m->sMessage->height() + 35);
    EXPECT_EQ(m->y(), bottom() - m->frameGeometry().height() - 2);
    // A short text keeps the notice narrow.
    ShowTrayMessage(nullptr, QStringLiteral("B"), QStringLiteral("x"), -1, QString(), 1, 0);
    EXPECT_EQ(TfTrayMessage::Shown().last()->width(), 144);
}

TEST_F(TrayNotices, AClickDoesWhatTheKeySaysAndAlwaysCloses)
{
    exec("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (21, :WS, 'mine', 0)", {id(kWs)});
    exec("insert into JOR_MESSAGES (ID, WS_ID, MESSAGE_VALUE, IS_READ) values (22, :WS, 'other', 0)", {id(kWs)});
    struct Case {
        const char* key;
        std::int64_t message;
        int left; // messages left afterwards
    };
    const Case cases[] = {{"22jormessages", -1, 2}, {"Checkboard", -1, 2}, {"21jormessages", 21, 1}};
    for (const Case& c : cases) {
        ShowTrayMessage(nullptr, QStringLiteral("Note"), QStringLiteral("text"), c.message, QString::fromLatin1(c.key),
                        3, 0);
        TfTrayMessage* m = notice(QString::fromLatin1(c.key));
        ASSERT_NE(m, nullptr);
        QTest::mouseClick(m->sMessage, Qt::LeftButton);
        settle();
        EXPECT_EQ(notice(QString::fromLatin1(c.key)), nullptr) << c.key;
        EXPECT_EQ(value("select count(*) from JOR_MESSAGES").toInt(), c.left) << c.key;
    }
    EXPECT_EQ(value("select count(*) from JOR_MESSAGES where ID = 22").toInt(), 1);
}

TEST_F(TrayNotices, ANoticeClosesItselfAfterItsTime)
{
    ShowTrayMessage(nullptr, QStringLiteral("Mail"), QStringLiteral("Sent"), -1, QString(), 3, 100);
    ASSERT_EQ(TfTrayMessage::Shown().size(), 1);
    settle();
    EXPECT_TRUE(TfTrayMessage::Shown().isEmpty());
}

} // namespace
