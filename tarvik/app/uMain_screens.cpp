// The main window's timers: the login timer that chooses the workstation's screen, the
// workstation messages and the replication state.
#include "tarvik/app/uMain.h"

#include "tarvik/app/early_attachment.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/screen_windows.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_services.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <utility>

namespace tarvik {

namespace {

// Runs a registered screen modally; nothing (and "not run") for a screen nobody registered.
bool runScreen(TScreen screen, QWidget* owner, int& result)
{
    const ScreenWindow& w = screenWindow(screen);
    if (!w)
        return false;
    result = w(owner);
    return true;
}

// The session's employee, asked of the database (once: a user without one is told) only
// when none is known yet.
std::int64_t employeeId()
{
    QVariant e = CurrentSession().cachedEmployeeID();
    if (!e.isValid() || e.isNull() || e.toLongLong() <= 0)
        e = CurrentSession().EmployeeID();
    return e.isValid() && !e.isNull() ? e.toLongLong() : 0;
}

bool hasEmployee() { return employeeId() > 0; }

}  // namespace

void TfMain::tLoginTimer()
{
    tLogin->stop();
    const bool startsTheProgram = std::exchange(m_startAttachmentsLeft, false);
    if (startsTheProgram) {
        // When the event loop next runs: after the back office has read what it shows,
        // or while the chosen screen or the login dialog is open.
        QTimer::singleShot(0, this, [this] { releaseStartAttachments(); });
    }
    // What the start-up cache's load reported (an error window) comes before any screen,
    // dialog or message; the back office sets up its menus while the load ends.
    const auto loadReported = [startsTheProgram] {
        if (startsTheProgram)
            FireData().Finish();
    };
    if (CurrentUserID() == 0) {
        loadReported();
        if (!Login(QString(), QString(), 1)) {
            close();
            return;
        }
        // This run goes on with the new session itself. The start the login asks for
        // (for logins made elsewhere) would run the screens a second time, from inside
        // the screen this run opens.
        tLogin->stop();
    }
    bool started = false;
    try {
        if (CurrentWorkstationID() > 0) {
            const TopValue* v = WsOptions ? WsOptions->GetOption(QStringLiteral("IS_RESTAURANT_FRONT")) : nullptr;
            const int front = v ? v->AsInteger() : 0;
            // A front's screens find the front windows whole.
            if (front != 0) {
                loadReported();
                CreateFrontWindowsLeft();
            }
            switch (front) {
            case 1:
                if ((HasFrontRight(QStringLiteral("IS_FRONT_ADMIN")) || HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR"))) &&
                    employeeId() > 0)
                    started = StartFront() == 1;
                break;
            case 3:
                if (employeeId() > 0)
                    started = StartFitness();
                break;
            case 4:
                if (employeeId() > 0)
                    started = StartShop();
                break;
            case 5:
                if (employeeId() > 0)
                    started = StartCook();
                break;
            default:
                break;
            }
        }
        if (started) {
            Logout();
            if (parity_flag)
                tLogin->start();
            return;
        }
    } catch (const std::exception& e) {
        // A screen that failed counts as not started: the back office decides.
        AppException(e);
    }
    // A stop signal ended the screen: the program ends without the back office.
    if (m_stopRequested)
        return;
    if (!HasFrontRight(QStringLiteral("IS_BACK_ALLOW"))) {
        loadReported();
        // Said before the login comes back, so the user knows why.
        dlg->Error(dlg->GetMessage(QStringLiteral("nobackallow")));
        Logout();
        if (parity_flag)
            tLogin->start();
        return;
    }
    Tag = 1;
    // The menus of the user's mode are set while the window is still hidden: it shows
    // once, laid out for them.
    if (SetMM && CurrentMenuMode != 0)
        SetMenuMode(CurrentMenuMode);
    loadReported();
    m_menusFromStart = startsTheProgram;
    showMaximized();
    // The front windows' creation that the start left waits until the back office has
    // been painted: a timer, which comes after the events that paint it.
    QTimer::singleShot(std::chrono::milliseconds(1), this, [] { CreateFrontWindowsLeft(); });
}

void TfMain::releaseStartAttachments()
{
    // Their detach would compete with the start's reads on the working attachment.
    LetLeftAttachmentGo();
    FireData().setKeepConnection(false);
    FireData().ReleaseConnection([](fbsql::Connection& c) { DetachOnThread(c); });
}

int TfMain::StartFront()
{
    // What the screen changes the back office reads again when it shows.
    m_optionsFresh = false;
    if (isVisible())
        hide();
    int result = 0;
    int modal = 0;
    const bool admin = HasFrontRight(QStringLiteral("IS_FRONT_ADMIN"));
    if (CurrentWorkstationID() > 0 && HasFrontRight(QStringLiteral("IS_FRONT_OPERATOR")) && !admin &&
        runScreen(TScreen::Front, this, modal))
        result = 1;
    if (admin && runScreen(TScreen::FrontAdmin, this, modal))
        result = modal == QDialog::Accepted ? 0 : 1;
    return result;
}

bool TfMain::StartShop()
{
    m_optionsFresh = false;
    if (!hasEmployee())
        return false;
    hide();
    int modal = QDialog::Accepted;
    return runScreen(TScreen::Shop, this, modal) && modal != QDialog::Accepted;
}

bool TfMain::StartCook()
{
    m_optionsFresh = false;
    if (!hasEmployee())
        return false;
    hide();
    int modal = QDialog::Accepted;
    return runScreen(TScreen::Cook, this, modal) && modal != QDialog::Accepted;
}

bool TfMain::StartFitness()
{
    m_optionsFresh = false;
    hide();
    int modal = QDialog::Accepted;
    return runScreen(TScreen::Fitness, this, modal) && modal != QDialog::Accepted;
}

void TfMain::goToScreen(const std::function<bool()>& screen)
{
    // Back to the back office unless the screen asked for a logout.
    hide();
    if (!screen()) {
        if (!m_stopRequested)
            showMaximized();
        return;
    }
    Logout();
    tLogin->start();
}

void TfMain::acGoToRestExecute() { goToScreen([this] { return StartFront() == 1; }); }
void TfMain::acGoToShopExecute() { goToScreen([this] { return StartShop(); }); }
void TfMain::acGoToFitnessExecute() { goToScreen([this] { return StartFitness(); }); }

void TfMain::tMessagesTimer()
{
    tMessages->stop();
    struct Restart {
        QTimer* t;
        ~Restart() { t->start(); }
    } restart{tMessages};
    QList<QVariantList> messages;
    {
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
        fbsql::Statement st(DB, tr, QStringLiteral("select * from GET_JOR_MESSAGE(:WS_ID)"));
        st.bind(0, static_cast<qlonglong>(CurrentWorkstationID()));
        st.execute();
        const int id = st.columnIndex(QStringLiteral("ID"));
        const int value = st.columnIndex(QStringLiteral("MESSAGE_VALUE"));
        const int dt = st.columnIndex(QStringLiteral("MESSAGE_VALUE_DT"));
        while (st.fetch())
            messages.append({st.value(id), st.value(value), st.value(dt)});
    }
    for (const QVariantList& m : messages) {
        ShowTrayMessage(this, m.value(1).toString(), m.value(2).toString(), m.value(0).toLongLong(),
                        m.value(0).toString() + QStringLiteral("jormessages"), 3, 30000);
        fbsql::Transaction tr(DB, fbsql::TransactionSet::Write);
        fbsql::Statement st(DB, tr, QStringLiteral("execute procedure UPD_JOR_MESSAGE(:ID, :WS_ID)"));
        st.bindAll({m.value(0), static_cast<qlonglong>(CurrentWorkstationID())});
        st.execute();
        tr.commit();
    }
}

void TfMain::StartSyncInfo()
{
    // The global options row (the table's only one) is open at every show: no second
    // read of it.
    const QVariant central = globalOption("IS_CENTRAL_DB");
    if (central.isValid()) {
        if (!central.isNull() && central.toInt() > 0)
            tSyncInfoTimer();
        return;
    }
    fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
    fbsql::Statement st(DB, tr, QStringLiteral("select first 1 1 from GLOBAL_OPTIONS_GET where IS_CENTRAL_DB > 0"));
    st.execute();
    if (st.fetch())
        tSyncInfoTimer();
}

void TfMain::tSyncInfoTimer()
{
    tSyncInfo->stop();
    struct Restart {
        QTimer* t;
        ~Restart() { t->start(); }
    } restart{tSyncInfo};
    fbsql::Transaction tr(DB, fbsql::TransactionSet::Read);
    fbsql::Statement st(DB, tr, QStringLiteral("select first 1 1 from RPL_TABLES"));
    st.execute();
    const bool waiting = st.fetch();
    imgSyncOk->setVisible(!waiting);
    imgSyncFalse->setVisible(waiting);
}

}  // namespace tarvik
