/*
 * Checks the message dialogs of TUDBDialogs by what they return for keys, clicks and the close
 * box, and by how their forms are built. A call such as Confirm blocks until its window closes, so
 * the helpers arm a one-time action first and the call that opens the window follows. Other tests
 * take an unshown form from CreateMessageDialog, own it through a unique_ptr and inspect its child
 * widgets by object name.
 */
#include "tarvik/controls/UDBDialogs.h"
#include "test/support/modal.h"
#include "test/support/modal.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

// Runs the action on the next message dialog once it is on the screen.
void answerNextDialog(std::function<void(TMessageForm*)> action)
{
    // The action is captured by value because it runs after this helper has returned, inside the
    // modal loop of the later call.
    tarvik::test::onNextModal([action](QWidget* w) {
        auto* form = qobject_cast<TMessageForm*>(w);
        ASSERT_NE(form, nullptr);
        action(form);
    });
}

void press(int key)
{
    answerNextDialog([key](TMessageForm* f) { QTest::keyClick(f, static_cast<Qt::Key>(key)); });
}

void closeBox()
{
    answerNextDialog([](TMessageForm* f) { f->close(); });
}

void click(const char* name)
{
    // Only the pointer to the name is captured, so the text must live until the dialog opens; the
    // string literals passed here do.
    answerNextDialog([name](TMessageForm* f) {
        auto* b = f->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    });
}

}  // namespace

TEST(UDBDialogs, ResultsOfEnterEscapeAndTheCloseBox)
{
    TUDBDialogs dlg;
    press(Qt::Key_Return);
    EXPECT_TRUE(dlg.Confirm(QStringLiteral("q")));
    press(Qt::Key_Escape);
    EXPECT_FALSE(dlg.Confirm(QStringLiteral("q")));
    closeBox();
    EXPECT_FALSE(dlg.Confirm(QStringLiteral("q")));

    // Escape and the close box part ways here: Escape counts as OK and gives true, while closing
    // the window gives false.
    press(Qt::Key_Return);
    EXPECT_TRUE(dlg.Error(QStringLiteral("e")));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dlg.Error(QStringLiteral("e")));  // OK is also the cancel button
    closeBox();
    EXPECT_FALSE(dlg.Error(QStringLiteral("e")));
    press(Qt::Key_Escape);
    EXPECT_TRUE(dlg.Information(QStringLiteral("i")));

    // SaveConfirm returns the code of the button pressed rather than a bool. Escape and the close
    // box both end as mrCancel, so leaving the question unanswered is never taken for mrNo.
    click("Yes");
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrYes);
    click("No");
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrNo);
    click("Cancel");
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrCancel);
    press(Qt::Key_Escape);
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrCancel);
    closeBox();
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrCancel);
    press(Qt::Key_Return);
    EXPECT_EQ(dlg.SaveConfirm(QStringLiteral("s")), mrYes);

    press(Qt::Key_Escape);
    EXPECT_FALSE(dlg.WarningConfirm(QStringLiteral("w")));
}

TEST(UDBDialogs, WarningWithoutCloseOnEnterIgnoresEnter)
{
    TUDBDialogs dlg;
    // With the last argument false neither Enter nor Escape may end the dialog, so one action
    // sends both keys, sees the form still visible and then clicks OK. Without that click the
    // Warning call would not return.
    answerNextDialog([](TMessageForm* f) {
        QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClick(f, Qt::Key_Escape);
        EXPECT_TRUE(f->isVisible());
        auto* ok = f->findChild<QPushButton*>(QStringLiteral("OK"));
        EXPECT_EQ(ok->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    EXPECT_TRUE(dlg.Warning(QStringLiteral("w"), {}, false));
}

TEST(UDBDialogs, DetailFoldsOutAndBack)
{
    TUDBDialogs dlg;
    std::unique_ptr<TMessageForm> plain(dlg.CreateMessageDialog(QStringLiteral("m"), {}, mtError, {mbOK}, true));
    // An empty detail text gives no detail button at all, so detailButton() may be null and
    // callers must test it.
    EXPECT_EQ(plain->detailButton(), nullptr);
    EXPECT_NE(plain->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
    EXPECT_EQ(plain->findChild<QLabel*>(QStringLiteral("Message"))->text(), QStringLiteral("m"));

    std::unique_ptr<TMessageForm> f(dlg.CreateMessageDialog(QStringLiteral("m"), QStringLiteral("server text"), mtError, {mbOK}, true));
    ASSERT_NE(f->detailButton(), nullptr);
    EXPECT_EQ(f->detailButton()->text(), TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgDetail")) + QStringLiteral(">>"));
    EXPECT_EQ(f->detailMemo()->toPlainText(), QStringLiteral("server text"));
    // The folded height is the yardstick: the memo starts at or below it, the first click adds
    // exactly 100 and the second must return to the same value.
    const int h = f->height();
    EXPECT_GE(f->detailMemo()->y(), h);  // hidden below the visible area
    QTest::mouseClick(f->detailButton(), Qt::LeftButton);
    EXPECT_EQ(f->detailButton()->text(), TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgDetail")) + QStringLiteral("<<"));
    EXPECT_EQ(f->height(), h + 100);
    QTest::mouseClick(f->detailButton(), Qt::LeftButton);
    EXPECT_EQ(f->detailButton()->text(), TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgDetail")) + QStringLiteral(">>"));
    EXPECT_EQ(f->height(), h);
}

TEST(UDBDialogs, CtrlCCopiesCaptionMessageAndButtons)
{
    TUDBDialogs dlg;
    // Known text is put on the clipboard first, so a Ctrl+C that copies nothing leaves "before"
    // and fails the comparison.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    answerNextDialog([](TMessageForm* f) {
        QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Escape);
    });
    EXPECT_FALSE(dlg.Confirm(QStringLiteral("Delete the row?")));
    // Each block of the copied text is set off by a line of 27 dashes, and each button caption is
    // followed by three spaces, the last one included.
    const QString d = QString(27, QLatin1Char('-')) + QStringLiteral("\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              d + TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgConfirm")) + QStringLiteral("\r\n") + d +
                  QStringLiteral("Delete the row?\r\n") + d + TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgYes")) +
                  QStringLiteral("   ") + TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgNo")) + QStringLiteral("   \r\n") + d);

    std::unique_ptr<TMessageForm> f(dlg.CreateMessageDialog(QStringLiteral("x"), QStringLiteral("y"), mtCustom, {mbOK}, true));
    // The ampersand that marks a shortcut letter must not reach the copied text: "&OK" is written
    // as "OK". The detail button is listed too, with its current ">>" mark.
    f->findChild<QPushButton*>(QStringLiteral("OK"))->setText(QStringLiteral("&OK"));
    EXPECT_TRUE(f->clipboardText().contains(QStringLiteral("OK   ") + TUDBDialogs::BuiltInMsg(QStringLiteral("SMsgDlgDetail")) +
                                            QStringLiteral(">>   \r\n")));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("Image")), nullptr);
}

TEST(UDBDialogs, LongTextWrapsWithinHalfTheScreen)
{
    TUDBDialogs dlg;
    // Each run of five letters becomes four and a blank, which makes 400 short words and gives the
    // label places to break the line.
    std::unique_ptr<TMessageForm> f(dlg.CreateMessageDialog(QString(2000, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("wwww ")),
                                                            {}, mtInformation, {mbOK}, true));
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    EXPECT_LE(f->width(), half + 32 + 200);
    EXPECT_GT(f->findChild<QLabel*>(QStringLiteral("Message"))->height(), QFontMetrics(dlg.NewFont()).height() * 2);
}
