#pragma once
// A run of the real program block on a temporary copy of the demo database, with the
// program's own windows driven by a UI script.
#include "tarvik/app/program.h"
#include "tarvik/app/tests/ui_script.h"
#include "tarvik/app/uMain.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/core/machine_id.h"
#include "test/support/temp_database.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvik::test {

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldDir = QDir::currentPath();
        // This computer is the demo workstation.
        sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 1"), {machineIdentifier(0)});
        writeIni(m_db.path());
    }
    void TearDown() override { QDir::setCurrent(m_oldDir); }

    // The settings file naming the database (a path, or host/port:path on the server).
    void writeIni(const QString& database)
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[connection]\ndb=" + database.toUtf8() + "\nlogin=TARVIK_LOGIN\npassword=" TARVIK_TEST_LOGIN_PASSWORD
                "\nrole=R_TARVIK_LOGIN\n");
    }

    QVariantList sql(const QString& text, const QVariantList& params = {}) { return m_db.firstRow(text, params); }

    // A workstation option of the demo workstation.
    void wsOption(const QString& name, const QString& value)
    {
        sql(QStringLiteral("update or insert into SEC_WS_OPTIONS (WS_ID, PARAM_NAME, PARAM_VALUE) values (1, :N, :V) "
                           "matching (WS_ID, PARAM_NAME)"),
            {name, value});
    }

    int run(const QStringList& args)
    {
        QDir::setCurrent(m_db.dir());
        return RunTarvik(QStringList{QStringLiteral("tarvik")} + args);
    }
    int runAs(const QString& user, const QStringList& more = {})
    {
        return run(QStringList{QStringLiteral("-DEBUG"), QStringLiteral("-user=") + user,
                               QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)} +
                   more);
    }

    // A UI script step: the main window's action, run once the step has returned (it opens
    // a modal window); false while the back office is not up or a modal window is open.
    static bool trigger(const char* action)
    {
        if (!fMain || !fMain->isVisible() || QApplication::activeModalWidget())
            return false;
        QAction* a = fMain->findChild<QAction*>(QString::fromLatin1(action));
        EXPECT_NE(a, nullptr) << action;
        if (a)
            QTimer::singleShot(0, a, &QAction::trigger);
        return true;
    }
    // Waits for the back office, runs the checks, then closes the main window.
    void atBackOffice(UiScript& script, std::function<void(TfMain*)> checks, bool close = true)
    {
        script.then([checks, close] {
            if (!fMain || !fMain->isVisible())
                return false;
            checks(fMain);
            if (close)
                QTimer::singleShot(0, fMain, [] { fMain->close(); });
            return true;
        });
    }
    // The next message dialog: its text is recorded and the button pressed.
    void answerMessage(UiScript& script, QStringList& texts, const char* button = "OK")
    {
        script.onModal<TMessageForm>([&texts, button](TMessageForm* f) {
            texts << f->findChild<QLabel*>(QStringLiteral("Message"))->text();
            QTest::mouseClick(f->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
        });
    }
    static QString msg(const char* key) { return fMain ? fMain->dlg->GetMessage(QString::fromLatin1(key)) : QString(); }

    TempDatabase m_db;
    QString m_oldDir;
};

// The catalogue window of the main window's work area with the given object name, if open.
inline TfDicEx* childNamed(TfMain* m, const QString& name)
{
    for (QMdiSubWindow* sub : m->mdi->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name)
            return qobject_cast<TfDicEx*>(sub->widget());
    return nullptr;
}

// Saves a picture of the widget as file in TARVIK_SCREENSHOT_DIR (none: the temporary
// directory), for a look at the window.
inline void shot(QWidget* w, const QString& file)
{
    QString dir = qEnvironmentVariable("TARVIK_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    w->grab().save(dir + QLatin1Char('/') + file);
}

}  // namespace tarvik::test
