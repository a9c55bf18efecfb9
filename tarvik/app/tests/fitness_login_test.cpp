// The demo club as a new user meets it: the settings file chooses the club's reception of
// this computer, the receptionist logs in and gets the fitness front window, opens the
// visit desk, reads the member's wristband, lets her in with a locker key and out again.
#include "tarvik/app/tests/program_fixture.h"
#include "tarvik/fitness/uFT_FRONT.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/read_editor.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

// Walks one visit from login to logout with a script of steps, each waiting for its own modal
// window, while runAs keeps the program running. The front and the visit desk store their pointers
// when they first appear, and later steps compare these with the active modal widget to know that
// the program has come back to them. Texts seen on the way are kept in locals and checked after
// the run, as are the visit's row and the hot key file. atTheDemoClub has to run before runAs,
// since it prepares the workstation and the settings the program starts with.
class FitnessLogin : public ProgramFixture {
protected:
    void atTheDemoClub()
    {
        // The 4 here and the code_appendix=4 written below belong together: with different numbers
        // the stored HARD_ID would not be the one of this computer.
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 9400"), {machineIdentifier(4)});
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        // Append keeps the settings already in the file.
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=4\n");
    }
};

TEST_F(FitnessLogin, TheReceptionistLetsTheMemberInWithALockerKeyAndOutAgain)
{
    atTheDemoClub();
    TfFT_FRONT* front = nullptr;
    TfFT_VISIT* desk = nullptr;
    QString visitCaption, keyText, salesCaption;
    UiScript script;
    script.onModal<TfFT_FRONT>([&](TfFT_FRONT* f) {
        front = f;
        visitCaption = f->bbVisit->text();
        EXPECT_TRUE(f->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fitness_front_demo.png")));
        // The click is queued so that this handler returns first. A direct click would open the
        // visit desk inside it and hold the step until the desk closes.
        QTimer::singleShot(0, f->bbVisit, &QPushButton::click);
    });
    script.onModal<TfFT_VISIT>([&](TfFT_VISIT* d) {
        desk = d;
        QTimer::singleShot(0, d->acFindUID, &QAction::trigger);
    });
    script.onModal<devices::TfCOM_READ_EDITOR>([&](devices::TfCOM_READ_EDITOR* r) {
        QTest::keyClicks(r, QStringLiteral("12345678"));
        QTest::keyClick(r, Qt::Key_Return);
    });
    script.then([&] {
        // Returning false leaves the step to be tried again, so it waits until the desk is on top
        // and the wristband has brought up client 9400. The null test comes first because desk is
        // read in the same condition.
        if (!desk || QApplication::activeModalWidget() != desk || desk->Client_ID() != 9400)
            return false;
        QTimer::singleShot(0, desk->btEnterExit, &QPushButton::click);
        return true;
    });
    script.then([&] {
        QWidget* w = QApplication::activeModalWidget();
        // The locker key dialog is recognised by its object name, then accepted directly with key
        // 5.
        if (!w || w->objectName() != QLatin1String("fAscLockKey"))
            return false;
        w->findChild<QLineEdit*>(QStringLiteral("edText"))->setText(QStringLiteral("5"));
        qobject_cast<QDialog*>(w)->accept();
        return true;
    });
    script.then([&] {
        // One button serves both ways. Its action turning to acExit shows that the entry is done,
        // so the next click lets her out.
        if (QApplication::activeModalWidget() != desk || desk->enterExitAction() != desk->acExit)
            return false;
        EXPECT_TRUE(desk->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fitness_visit_inside.png")));
        QTimer::singleShot(0, desk->btEnterExit, &QPushButton::click);
        return true;
    });
    script.then([&] {
        QWidget* box = QApplication::activeModalWidget();
        auto* label = box ? box->findChild<QLabel*>(QStringLiteral("Message")) : nullptr;
        if (!label)
            return false;
        // The text is taken before Enter closes the box.
        keyText = label->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    });
    script.then([&] {
        // The action is back to acEnter once she is out; only then is the desk closed.
        if (QApplication::activeModalWidget() != desk || desk->enterExitAction() != desk->acEnter)
            return false;
        salesCaption = desk->pcMain->tabText(1);
        desk->pcMain->setCurrentWidget(desk->tsSales);
        EXPECT_TRUE(desk->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/fitness_visit_sales_demo.png")));
        desk->reject();
        return true;
    });
    script.then([&] {
        if (!front || QApplication::activeModalWidget() != front)
            return false;
        front->reject();
        return true;
    });
    script.onModal<TPasswordDlg>([&](TPasswordDlg* d) { d->reject(); });
    runAs(QStringLiteral("reception"));
    EXPECT_TRUE(script.done());
    EXPECT_EQ(visitCaption, QStringLiteral("Відвідування")) << "the front speaks the receptionist's language";
    EXPECT_EQ(salesCaption, QStringLiteral("Продажі"));
    EXPECT_EQ(keyText, QStringLiteral("Заберіть ключ шафки № 5"));
    const QVariantList row = sql(QStringLiteral("select LOCK_KEY, DATE_TIME_IN, DATE_TIME_OUT, EMPLOYEE_IN_ID from "
                                                "JOR_FT_CLIENT_ENTER where CLIENT_ID = 9400"));
    // QList::value gives an empty QVariant past the end, so a missing visit row fails these checks
    // instead of crashing.
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("5"));
    EXPECT_FALSE(row.value(1).isNull());
    EXPECT_FALSE(row.value(2).isNull());
    EXPECT_EQ(row.value(3).toLongLong(), 3) << "the receptionist let her in";
    // The front wrote its hot keys into the working folder when it closed.
    QFile keys(QDir(m_db.dir()).filePath(QStringLiteral("fthk.ini")));
    ASSERT_TRUE(keys.open(QIODevice::ReadOnly));
    EXPECT_TRUE(keys.readAll().startsWith("[FRONT]\nClientCard=F2\n"));
}

} // namespace
