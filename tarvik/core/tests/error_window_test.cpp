#include "common/fbexception/fbexception.h"
#include "common/logging/event_viewer.h"
#include "common/logging/tests/viewer_server.h"
#include "common/sql/sql_helpers.h"
#include "tarvik/core/ferror_message.h"
#include "tarvik/core/ib_error_handler.h"
#include "test/support/temp_database.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Closes the next error window once it is shown and keeps what it showed.
struct ShownWindow {
    QString message, detail, caption;
    bool detailButton = false;
    int count = 0;
};

void closeNextErrorWindow(ShownWindow& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* w = qobject_cast<TfErrorMessage*>(QApplication::activeModalWidget());
        if (!w) {
            closeNextErrorWindow(seen);
            return;
        }
        ++seen.count;
        seen.message = w->findChild<QLabel*>(QStringLiteral("lErrorMsg"))->text();
        seen.detail = w->findChild<QPlainTextEdit*>(QStringLiteral("mDt"))->toPlainText();
        seen.detailButton = !w->findChild<QPushButton*>(QStringLiteral("btShowDt"))->isHidden();
        seen.caption = w->windowTitle();
        w->findChild<QPushButton*>(QStringLiteral("btOK"))->click();
    });
}

} // namespace

TEST(ErrorWindow, LayoutCaptionsAndDetailToggle)
{
    TfErrorMessage w;
    w.setTexts(QStringLiteral("message"), QStringLiteral("detail"));
    w.show();
    auto* ok = w.findChild<QPushButton*>(QStringLiteral("btOK"));
    auto* dt = w.findChild<QPushButton*>(QStringLiteral("btShowDt"));
    auto* memo = w.findChild<QPlainTextEdit*>(QStringLiteral("mDt"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Error"));
    EXPECT_EQ(dt->text(), QStringLiteral("Show detail"));
    EXPECT_EQ(w.size(), QSize(525, 100));
    EXPECT_EQ(ok->geometry(), QRect(442, 69, 75, 25));
    EXPECT_EQ(dt->geometry(), QRect(361, 69, 75, 25));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lErrorMsg"))->geometry(), QRect(80, 16, 439, 41));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(w.detailShown());

    dt->click();
    EXPECT_TRUE(w.detailShown());
    EXPECT_EQ(memo->geometry(), QRect(8, 100, 509, 138));
    EXPECT_EQ(ok->y(), 243);
    EXPECT_EQ(dt->y(), 243);
    EXPECT_EQ(w.height(), 243 + 25 + 35 - 27);
    dt->click();
    EXPECT_FALSE(w.detailShown());
    EXPECT_EQ(ok->y(), 69);
    EXPECT_EQ(w.height(), 100);

    w.setTexts(QStringLiteral("message"), QString());
    EXPECT_TRUE(dt->isHidden());

    setMessageTextProvider([](const QString& key) {
        return key == QLatin1String("ferrorcaption") ? QStringLiteral("Помилка") : QStringLiteral("Деталі");
    });
    TfErrorMessage::LoadTranslate();
    TfErrorMessage translated;
    EXPECT_EQ(translated.windowTitle(), QStringLiteral("Помилка"));
    EXPECT_EQ(translated.findChild<QPushButton*>(QStringLiteral("btShowDt"))->text(), QStringLiteral("Деталі"));
    setMessageTextProvider([](const QString& key) {
        return key == QLatin1String("ferrorcaption") ? QStringLiteral("Error") : QStringLiteral("Show detail");
    });
    TfErrorMessage::LoadTranslate();
    setMessageTextProvider({});
}

namespace {

class ErrorHook : public ::testing::Test {
protected:
    tarvik::test::TempDatabase db;
    fbsql::Connection conn{db.embeddedParams()};
    QTemporaryDir runtime;
    void SetUp() override
    {
        ::chmod(QFile::encodeName(runtime.path()).constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        conn.open();
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (1)"));
        installErrorHook();
    }
    void TearDown() override
    {
        fbsql::setErrorHook({});
        setMainWindowPresent(false);
        qunsetenv("XDG_RUNTIME_DIR");
    }
};

} // namespace

TEST(ErrorWindow, AMessageOfManyLinesIsShownWholeAndTheButtonsMoveBelowIt)
{
    struct Parts {
        QLabel* msg;
        QPushButton* ok;
        QPushButton* dt;
        QPlainTextEdit* memo;
    };
    auto parts = [](TfErrorMessage& w) {
        return Parts{w.findChild<QLabel*>(QStringLiteral("lErrorMsg")), w.findChild<QPushButton*>(QStringLiteral("btOK")),
                     w.findChild<QPushButton*>(QStringLiteral("btShowDt")),
                     w.findChild<QPlainTextEdit*>(QStringLiteral("mDt"))};
    };
    TfErrorMessage two;
    two.setTexts(QStringLiteral("one line"), QStringLiteral("detail"));
    TfErrorMessage many;
    const QString text = QStringLiteral("first\nsecond\nthird\nfourth\nfifth");
    many.setTexts(text, QStringLiteral("detail"));
    const Parts t = parts(two);
    const Parts m = parts(many);
    const QRect needed =
        m.msg->fontMetrics().boundingRect(QRect(0, 0, m.msg->width(), 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    EXPECT_GE(m.msg->height(), needed.height());
    EXPECT_GT(m.msg->height(), t.msg->height());
    EXPECT_GE(m.ok->y(), m.msg->geometry().bottom());
    EXPECT_EQ(many.height() - two.height(), m.ok->y() - t.ok->y());
    // The detail still folds out below the message and back.
    const int h = many.height();
    m.dt->click();
    EXPECT_GE(m.memo->y(), m.msg->geometry().bottom());
    EXPECT_GT(m.ok->y(), m.memo->geometry().bottom());
    m.dt->click();
    EXPECT_EQ(many.height(), h);
}

TEST_F(ErrorHook, WithTheMainWindowTheErrorIsRaisedTranslatedAfterGoingToTheEventViewer)
{
    setMainWindowPresent(true);
    tarvik::test::ViewerServer viewer(eventViewerSocketPath());
    try {
        DBExecValue(conn, QStringLiteral("insert into T_FIXTURE (ID) values (1)"));
        FAIL() << "no error";
    } catch (const UFBException& x) {
        EXPECT_EQ(x.message(), QStringLiteral("erPK_T_FIXTURE"));
        EXPECT_EQ(x.Code, ecPK);
        EXPECT_TRUE(x.Processed);
        viewer.wait();
        const QString sent = QString::fromUtf16(reinterpret_cast<const char16_t*>(viewer.received.constData()),
                                                viewer.received.size() / 2 - 1);
        EXPECT_EQ(sent, x.NativMessage);
        EXPECT_TRUE(sent.startsWith(QLatin1String("violation of PRIMARY or UNIQUE KEY constraint \"PK_T_FIXTURE\"")));
    }
}

TEST_F(ErrorHook, BeforeTheMainWindowTheErrorIsShownAndTheCallFailsHandled)
{
    ShownWindow seen;
    closeNextErrorWindow(seen);
    try {
        DBExecValue(conn, QStringLiteral("select NOPE from T_FIXTURE"));
        FAIL() << "no error";
    } catch (const fbsql::Error& e) {
        EXPECT_TRUE(e.handled());
        EXPECT_EQ(seen.count, 1);
        EXPECT_EQ(seen.message, QStringLiteral("unknowncolumn NOPE"));
        EXPECT_EQ(seen.detail, QString(e.text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(seen.detailButton);
        EXPECT_EQ(seen.caption, QStringLiteral("Error"));
    }
}
