// Sessions at the demo hall's front, one after the other in the same program: the
// waiter leaves the order screen and the administrator logs in at the password dialog
// that comes next; the administrator closes the panel and logs in again. Each login
// leaves one window at a time and a panel whose lists read the database.
#include "tarvik/app/tests/program_fixture.h"
#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/front/password_dlg.h"
#include "tarvik/front/uFRONT.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tarvik;
using namespace tarvik::test;

namespace {

class FrontSessions : public ProgramFixture {
protected:
    static QStringList& warnings()
    {
        static QStringList list;
        return list;
    }
    static void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            warnings() << text;
    }
    // Visible password dialogs and message boxes, other than the window itself.
    static int otherDialogs(const QWidget* self)
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != self && w->isVisible() && (qobject_cast<TPasswordDlg*>(w) || qobject_cast<TMessageForm*>(w)))
                ++n;
        return n;
    }
};

TEST_F(FrontSessions, AWaiterLeavesTheAdministratorLogsInClosesThePanelAndLogsInAgain)
{
    // This computer with the code appendix 3 is the demo hall's front.
    sql(QStringLiteral("update SEC_WORKSTATIONS set HARD_ID = :H where ID = 2400"), {machineIdentifier(3)});
    {
        QFile f(QDir(m_db.dir()).filePath(QStringLiteral("tarvik.ini")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("[hardware]\ncode_appendix=3\n");
    }
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    bool orderScreen = false, askedAtTheEnd = false;
    int panels = 0, othersWithPanel = 0, rowsRead = 0;
    QStringList errors, captions;
    UiScript script;
    // A message in the way is kept among the errors and closed.
    const auto closedMessage = [&errors](QWidget* w) {
        auto* box = qobject_cast<TMessageForm*>(w);
        if (!box)
            return false;
        const auto* text = box->findChild<QLabel*>(QStringLiteral("Message"));
        errors << (text ? text->text() : QStringLiteral("?"));
        static_cast<QDialog*>(box)->reject();
        return true;
    };
    const auto login = [&](const char* user) {
        script.then([&, user] {
            QWidget* w = QApplication::activeModalWidget();
            if (closedMessage(w))
                return false;
            auto* d = qobject_cast<TPasswordDlg*>(w);
            if (!d || !d->isVisible())
                return false;
            d->edLogin->setText(QString::fromLatin1(user));
            d->edPassword->setText(QStringLiteral(TARVIK_TEST_DEMO_PASSWORD));
            d->OKBtn->click();
            return true;
        });
    };
    const auto atPanel = [&] {
        script.then([&] {
            QWidget* w = QApplication::activeModalWidget();
            if (closedMessage(w))
                return false;
            auto* panel = qobject_cast<TfFRONT_ADMIN*>(w);
            if (!panel || !panel->isVisible())
                return false;
            if (++panels == 1) {
                EXPECT_TRUE(panel->grab().save(QStringLiteral(TARVIK_SHOT_DIR "/front_admin_panel.png")));
                // The panel fits a 1366x768 screen.
                EXPECT_LE(panel->minimumSizeHint().height(), 768);
                EXPECT_LE(panel->minimumSizeHint().width(), 1366);
            }
            othersWithPanel += otherDialogs(panel);
            // The lists read the database of this login.
            panel->RefreshAll();
            rowsRead += panel->cheques().isActive() ? 1 : 0;
            auto* close = panel->findChild<QPushButton*>(QStringLiteral("btClose"));
            EXPECT_NE(close, nullptr);
            for (const char* name : {"btClose", "bbbtRefuse", "bbbtPay"})
                if (auto* b = panel->findChild<QPushButton*>(QString::fromLatin1(name)))
                    captions << b->text();
            if (close)
                QTimer::singleShot(0, close, &QPushButton::click);
            return true;
        });
    };
    script.onModal<TfFRONT>([&](TfFRONT* s) {
        orderScreen = true;
        auto* exit = s->findChild<QPushButton*>(QStringLiteral("btExit"));
        EXPECT_NE(exit, nullptr);
        if (exit)
            QTimer::singleShot(0, exit, &QPushButton::click);
        else
            s->acClose->trigger();
    });
    login("admin");
    atPanel();
    login("admin");
    atPanel();
    script.then([&] {
        auto* d = qobject_cast<TPasswordDlg*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return false;
        askedAtTheEnd = true;
        d->reject();
        return true;
    });
    run({QStringLiteral("-user=waiter"), QStringLiteral("-pass=" TARVIK_TEST_DEMO_PASSWORD)});
    qInstallMessageHandler(previous);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(orderScreen);
    EXPECT_EQ(panels, 2);
    EXPECT_EQ(othersWithPanel, 0) << "no login dialog or message stands over the panel";
    EXPECT_EQ(rowsRead, 2);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(askedAtTheEnd);
    // The panel speaks the front's language.
    EXPECT_EQ(captions.mid(0, 3), (QStringList{QStringLiteral("Закрити"), QStringLiteral("Відмова"), QStringLiteral("Оплата")}));
    for (const QString& w : warnings())
        EXPECT_FALSE(w.contains(QStringLiteral("Recursive"), Qt::CaseInsensitive)) << w.toStdString();
}

} // namespace
