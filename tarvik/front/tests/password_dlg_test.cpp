// The login dialog on a workstation: the logins bound to it, the touch layout by the
// workstation's type, the pop-up number pad for the password and the texts read before
// anyone has logged in.
#include "tarvik/front/front_routines.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/pre_login_texts.h"
#include "tarvik/front/tests/front_fixture.h"
#include "tarvik/front/uIDENTIFY_FORM.h"
#include "tarvik/front/uNUM_PAD_EX.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class PasswordDialog : public FrontFixture {
protected:
    void SetUp() override
    {
        FrontFixture::SetUp();
        exec("update SEC_WORKSTATIONS set HARD_ID = 'LOGIN-DESK' where ID = :ID", {id(kWs)});
        SetWorkstationHardId(QStringLiteral("LOGIN-DESK"));
    }
    void TearDown() override
    {
        CloseNumPadEx();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SetWorkstationType(0);
        SetWorkstationHardId(QString());
        FrontFixture::TearDown();
    }
    // A user bound to this workstation; with an employee unless told otherwise.
    void bound(std::int64_t user, const char* login, bool employee = true, bool blocked = false)
    {
        exec("insert into SEC_USERS (ID, LOGIN, IS_BLOCKED, ALL_WS) values (:ID, :L, :B, 0)",
             {id(user), QString::fromLatin1(login), blocked ? 1 : 0});
        if (employee)
            exec("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (:ID, :U, :N)",
                 {id(user), id(user), QString::fromLatin1(login)});
        exec("insert into SEC_USERS_WS (USER_ID, WS_ID) values (:U, :WS)", {id(user), id(kWs)});
    }
    static QStringList items(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i)
            l << c->itemText(i);
        return l;
    }
    static void pump()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

// Nobody bound: the login is typed, no list, no pad. Bound employees: their logins in
// login order (blocked users and users without an employee left out), and OK sends the
// chosen or typed login, not the hidden edit's.
TEST_F(PasswordDialog, BoundEmployeesAreOfferedAndOkSendsTheChosenLogin)
{
    {
        TPasswordDlg d;
        d.show();
        EXPECT_TRUE(d.edLogin->isVisible());
        EXPECT_FALSE(d.edLogin2->isVisible());
        EXPECT_FALSE(d.btPwd->isVisible());
        EXPECT_FALSE(d.btDropDown->isVisible());
        d.edLogin->setText(QStringLiteral("typed"));
        d.OKBtn->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.edLogin->text(), QStringLiteral("typed"));
    }
    bound(51, "zoya");
    bound(52, "andrii");
    bound(53, "blocked", true, true);
    bound(54, "noemployee", false);
    exec("insert into SEC_WORKSTATIONS (ID, NAME, HARD_ID) values (701, 'bar', 'OTHER-DESK')");
    exec("insert into SEC_USERS (ID, LOGIN, ALL_WS) values (55, 'elsewhere', 0)");
    exec("insert into DIC_EMPLOYEE (ID, USER_ID, CODE_NAME) values (55, 55, 'e')");
    exec("insert into SEC_USERS_WS (USER_ID, WS_ID) values (55, 701)");

    struct Case {
        const char* choose;  // an item to pick, or null
        const char* type;    // else the text typed into the list's edit
        const char* sent;
    };
    for (const Case c : {Case{"zoya", nullptr, "zoya"}, Case{"andrii", nullptr, "andrii"},
                         Case{nullptr, "guest", "guest"}}) {
        TPasswordDlg d;
        d.show();
        ASSERT_EQ(items(d.edLogin2), (QStringList{QStringLiteral("andrii"), QStringLiteral("zoya")}));
        EXPECT_TRUE(d.edLogin2->isVisible());
        EXPECT_TRUE(d.btDropDown->isVisible());
        EXPECT_TRUE(d.btPwd->isVisible());
        EXPECT_FALSE(d.edLogin->isVisible());
        // Nothing is chosen for the user.
        EXPECT_TRUE(d.edLogin2->currentText().isEmpty());
        d.edLogin->setText(QStringLiteral("stale"));
        if (c.choose)
            d.edLogin2->setCurrentIndex(d.edLogin2->findText(QString::fromLatin1(c.choose)));
        else
            QTest::keyClicks(d.edLogin2->lineEdit(), QString::fromLatin1(c.type));
        QTest::keyClicks(d.edPassword, QStringLiteral("1234"));
        QTest::keyClick(d.edPassword, Qt::Key_Return);
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.edLogin->text(), QString::fromLatin1(c.sent));
        EXPECT_EQ(d.edPassword->text(), QStringLiteral("1234"));
    }
    // A known name is shown in the list's edit and the password is asked.
    TPasswordDlg d;
    d.setUserName(QStringLiteral("zoya"));
    d.show();
    EXPECT_EQ(d.edLogin2->currentText(), QStringLiteral("zoya"));
    EXPECT_EQ(d.focusWidget(), d.edPassword);
    d.btDropDown->click();
    pump();
    EXPECT_TRUE(d.edLogin2->view()->isVisible());
    d.edLogin2->hidePopup();
}

// Front, shop and kitchen workstations (types 1, 4, 5) get the large touch layout.
TEST_F(PasswordDialog, TouchWorkstationsGetTheLargeLayout)
{
    bound(51, "zoya");
    for (const int type : {0, 1, 2, 3, 4, 5}) {
        SCOPED_TRACE(type);
        SetWorkstationType(type);
        TPasswordDlg d;
        d.show();
        const bool touch = type == 1 || type == 4 || type == 5;
        for (QWidget* w : {static_cast<QWidget*>(d.edLogin), static_cast<QWidget*>(d.edLogin2),
                           static_cast<QWidget*>(d.edPassword)})
            EXPECT_EQ(w->font().pointSize(), touch ? 17 : 8) << w->objectName().toStdString();
        EXPECT_EQ(d.edLogin2->y(), touch ? 10 : 28);
        EXPECT_EQ(d.edLogin->y(), touch ? 10 : 28);
        EXPECT_EQ(d.edPassword->y(), touch ? 62 : 55);
        EXPECT_EQ(d.btDropDown->geometry().top(), touch ? 8 : 27);
        EXPECT_EQ(d.btDropDown->size(), touch ? QSize(40, 40) : QSize(26, 22));
        EXPECT_EQ(d.btPwd->geometry().top(), touch ? 60 : 55);
        EXPECT_EQ(d.btPwd->size(), touch ? QSize(40, 40) : QSize(26, 22));
        // Nothing overlaps or leaves the dialog.
        EXPECT_LE(d.btPwd->geometry().bottom(), d.OKBtn->geometry().top());
        EXPECT_TRUE(d.rect().contains(d.CancelBtn->geometry()));
        EXPECT_TRUE(d.rect().contains(d.btDropDown->geometry()));
        if (type == 0 || type == 1)
            d.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/login_dialog_type%1.png").arg(type));
    }
}

// The pad opens at the dialog's right edge; digits and Backspace edit the password,
// other keys do nothing; a second pad replaces the first; Enter presses OK, and the pad
// is gone once its own key has been handled.
TEST_F(PasswordDialog, TheNumberPadTypesThePasswordAndEnterPressesOk)
{
    bound(51, "zoya");
    TPasswordDlg d;
    d.show();
    d.edLogin2->setCurrentIndex(0);
    d.btPwd->click();
    QPointer<TfNUM_PAD_EX> pad = CurrentNumPadEx();
    ASSERT_TRUE(pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->size(), QSize(258, 260));
    EXPECT_EQ(pad->pos(), QPoint(d.frameGeometry().left() + d.frameGeometry().width(), d.frameGeometry().top()));
    EXPECT_EQ(pad->Editor, d.edPassword);
    pad->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/num_pad_ex.png"));
    for (const char* k : {"1", "2", "a", "3", "+"})
        QTest::keyClicks(pad, QString::fromLatin1(k));
    QTest::keyClick(pad, Qt::Key_Backspace);
    QTest::keyClick(pad, Qt::Key_Escape);
    // The pad's own keys type as well.
    pad->findChild<QPushButton*>(QStringLiteral("tk10"))->click();  // "0"
    EXPECT_EQ(d.edPassword->text(), QStringLiteral("120"));
    EXPECT_TRUE(pad->isVisible());

    d.btPwd->click();
    pump();
    EXPECT_FALSE(pad);
    pad = CurrentNumPadEx();
    ASSERT_TRUE(pad);
    QTest::keyClick(pad, Qt::Key_7);
    QTest::keyClick(pad, Qt::Key_Return);
    EXPECT_EQ(CurrentNumPadEx(), nullptr);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.edLogin->text(), QStringLiteral("zoya"));
    EXPECT_EQ(d.edPassword->text(), QStringLiteral("1207"));
    pump();
    EXPECT_FALSE(pad);
}

// Losing the focus closes the pad; OK closes an open pad first.
TEST_F(PasswordDialog, ThePadClosesWhenItLosesTheFocusOrOnOk)
{
    bound(51, "zoya");
    TPasswordDlg d;
    d.show();
    d.btPwd->click();
    QPointer<TfNUM_PAD_EX> pad = CurrentNumPadEx();
    ASSERT_TRUE(pad);
    QApplication::setActiveWindow(pad);
    pump();
    QApplication::setActiveWindow(&d);
    pump();
    EXPECT_FALSE(pad);
    EXPECT_EQ(CurrentNumPadEx(), nullptr);

    d.btPwd->click();
    pad = CurrentNumPadEx();
    ASSERT_TRUE(pad);
    d.OKBtn->click();
    EXPECT_EQ(CurrentNumPadEx(), nullptr);
    pump();
    EXPECT_FALSE(pad);
}

// Texts before login are those stored for no user (-1) in the report language; a control
// without a stored row has its own registered once someone has logged in (the login
// account stores nothing), and the logins offered are never stored as items.
TEST_F(PasswordDialog, TheWindowsBeforeLoginShowTheTextsStoredForNoUser)
{
    bound(51, "zoya");
    exec("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 2 where ID = 1");
    exec("delete from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'PasswordDlg' and CONTROL_NAME = 'btPwd'");
    exec("update or insert into LNG_INTERFACE (LNG_ID, FORM_NAME, CONTROL_NAME, CAPTION) "
         "values (2, 'PasswordDlg', 'lPassword', 'Secret word:') matching (LNG_ID, FORM_NAME, CONTROL_NAME)");
    // A row of a real user's language does not reach the window before login.
    exec("update or insert into CFG_USER_OPTIONS (USER_ID, LNG_ID) values (1, 1) matching (USER_ID)");
    {
        TPasswordDlg d;
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Log in"));
        EXPECT_EQ(d.lLogin->text(), QStringLiteral("Enter login:"));
        EXPECT_EQ(d.lPassword->text(), QStringLiteral("Secret word:"));
        EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Cancel"));
        EXPECT_EQ(items(d.edLogin2), QStringList{QStringLiteral("zoya")});
    }
    EXPECT_TRUE(value("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'PasswordDlg' "
                      "and CONTROL_NAME = 'btPwd'")
                    .isNull());
    // What the main window does once the working connection of a login is open.
    StorePreLoginTexts();
    EXPECT_EQ(value("select CAPTION from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'PasswordDlg' "
                    "and CONTROL_NAME = 'btPwd'")
                  .toString(),
              QStringLiteral("..."));
    EXPECT_TRUE(value("select ITEMS from LNG_INTERFACE where LNG_ID = 2 and FORM_NAME = 'PasswordDlg' "
                      "and CONTROL_NAME = 'edLogin2'")
                    .toString()
                    .isEmpty());
    exec("update CFG_GLOBAL_OPTIONS set REP_LANGUAGE = 1 where ID = 1");
    TPasswordDlg d;
    d.show();
    EXPECT_EQ(d.lPassword->text(), QStringLiteral("Введіть пароль:"));
    d.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/login_dialog_uk.png"));
    TfIDENTIFY_FORM f;
    f.show();
    EXPECT_EQ(f.sbEnter->text(), QStringLiteral("Вхід за PIN"));
    f.grab().save(QStringLiteral(TARVIK_SHOT_DIR "/identify_form_uk.png"));
}
