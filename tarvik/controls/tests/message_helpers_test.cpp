/*
 * Checks how raised database errors and keyed messages become dialogs. The text parser is called
 * directly first, then the functions that open a dialog are run against a handler that reads the
 * dialog and accepts it. What was read collects in a string list on the fixture, two entries per
 * dialog: message, then detail.
 */
#include "common/fbexception/fbexception.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "test/support/modal.h"

#include <QLabel>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace tarvik;

namespace {

class MessageHelpers : public ::testing::Test {
protected:
    TUDBDialogs dlg;
    QStringList shown;
    // The helpers keep a pointer to this fixture's dialogs, so TearDown has to clear it before dlg
    // is destroyed.
    void SetUp() override { setMainDialogs(&dlg); }
    void TearDown() override { setMainDialogs(nullptr); }
    // Records the next dialog's message and detail and closes it.
    void record()
    {
        // The handler must be armed before the call that opens the dialog, because a modal call
        // returns only once the dialog is closed.
        test::onNextModal([this](QWidget* w) {
            auto* form = qobject_cast<TMessageForm*>(w);
            ASSERT_NE(form, nullptr);
            shown << form->findChild<QLabel*>(QStringLiteral("Message"))->text();
            shown << (form->detailMemo() ? form->detailMemo()->toPlainText() : QString());
            form->accept();
        });
    }
};

const QString raised = QStringLiteral("exception 1\r\nRAISE$ERROR\r\nНе вистачає товару: 100% знижки\r\n"
                                      "At procedure 'P_X' line: 3, col: 5\r\nAt trigger 'T'");

} // namespace

TEST_F(MessageHelpers, TheUserMessageStopsAtTheContextLinesAndKeepsPercentSigns)
{
    EXPECT_EQ(RaisedDBErrorText(raised), QStringLiteral("Не вистачає товару: 100% знижки\r\n"));
    EXPECT_EQ(RaisedDBErrorText(QStringLiteral("exception 1\r\nRAISE$ERROR")), QString());
    // Four lines are enough, but the second is not RAISE$ERROR, so there is no user message.
    EXPECT_EQ(RaisedDBErrorText(QStringLiteral("a\nb\nc\nd")), QString());
    EXPECT_EQ(RaisedDBErrorText(QStringLiteral("x\nRAISE$ERROR\nline %s and %d%%\nmore")),
              QStringLiteral("line %s and %d%%\r\nmore\r\n"));
    // With an argument given, %s is filled in. A bare "At" already ends the message.
    EXPECT_EQ(RaisedDBErrorText(QStringLiteral("x\nRAISE$ERROR\nno goods %s\nAt"), {QStringLiteral("Tea")}),
              QStringLiteral("no goods Tea\r\n"));

    record();
    EXPECT_TRUE(ShowRaisedDBError(raised));
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], QStringLiteral("Не вистачає товару: 100% знижки\r\n"));
    EXPECT_TRUE(shown[1].isEmpty());
    // Two lines only: nothing shown.
    EXPECT_FALSE(ShowRaisedDBError(QStringLiteral("exception 1\r\nRAISE$ERROR")));
    EXPECT_FALSE(ShowRaisedDBError(QStringLiteral("plain error")));
    EXPECT_EQ(shown.size(), 2);
}

TEST_F(MessageHelpers, ARaisedUserErrorIsShownWithItsDetail)
{
    const UFBException e(ecRAISE_ERROR, QStringLiteral("server text"), QStringLiteral("user text"), true);
    record();
    // The error string is empty, so both texts can come only from the exception.
    EXPECT_TRUE(ShowRaisedDBError(QString(), {}, &e));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("user text"), QStringLiteral("server text")}));
    const UFBException other(ecPK, QStringLiteral("server"), QStringLiteral("pk"), true);
    EXPECT_FALSE(ShowRaisedDBError(QStringLiteral("no user message"), {}, &other));
    // An exception of another type is accepted as an argument and simply yields no dialog.
    const std::runtime_error plain("x");
    EXPECT_FALSE(ShowRaisedDBError(QString(), {}, &plain));
}

TEST_F(MessageHelpers, MessagesByKey)
{
    record();
    EXPECT_TRUE(ShowErrorMessage(QStringLiteral("wrongscaninghardware"), QStringLiteral("COM4")));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("wrongscaninghardware"), QStringLiteral("COM4")}));
    setMainDialogs(nullptr);
    EXPECT_FALSE(ShowInfoMessage(QStringLiteral("x")));
}
