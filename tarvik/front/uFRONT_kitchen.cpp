// The order screen's news from the kitchen and from the online orders: the count of the
// waiter's prepared lines on btCookOrders and of the cheques with unseen online-order
// messages on sbShowZididuChanges, each with its timer, and the windows they open.
#include "tarvik/controls/splitter_badges.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_windows.h"
#include "tarvik/front/uFRONT.h"

#include <QAction>
#include <QLayout>
#include <QTimer>

namespace tarvik {

namespace {

// How often the two counts are asked while the screen is shown.
constexpr int kCookCheckMs = 10000, kZididuMs = 3000;

// The button belongs to owner, which deletes it. Without focus of its own, a click on it does not
// take the keyboard away from the widget that has it.
front_badges::TsSpeedButton* newsButton(QWidget* owner, const char* name, const QString& caption)
{
    auto* b = new front_badges::TsSpeedButton(owner);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setMinimumHeight(60);
    b->setMinimumWidth(90);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

// Makes the buttons, their actions and both timers but starts nothing. It must run before
// startKitchenTimers, which uses these pointers without a check.
void TfFRONT::buildKitchenButtons(QLayout* commands)
{
    acShowNewOrderStatuses = addFormAction(QStringLiteral("acShowNewOrderStatuses"));
    acShowNewOrderStatuses->setProperty("Category", QStringLiteral("Front"));
    acZididuShowChanges = addFormAction(QStringLiteral("acZididuShowChanges"));
    acZididuShowChanges->setProperty("Category", QStringLiteral("Front"));
    btCookOrders = newsButton(this, "btCookOrders", QStringLiteral("Kitchen"));
    sbShowZididuChanges = newsButton(this, "sbShowZididuChanges", QStringLiteral("Online"));
    commands->addWidget(btCookOrders);
    commands->addWidget(sbShowZididuChanges);
    connect(btCookOrders, &QToolButton::clicked, acShowNewOrderStatuses, &QAction::trigger);
    connect(sbShowZididuChanges, &QToolButton::clicked, acZididuShowChanges, &QAction::trigger);
    // The click only triggers the action, so the busy check sits here and holds for every way the
    // action is fired. An unset window function makes the press do nothing.
    connect(acShowNewOrderStatuses, &QAction::triggered, this, [this] {
        if (!CheckFormBusy() && frontWindows().showNewOrderStatuses)
            frontWindows().showNewOrderStatuses();
    });
    connect(acZididuShowChanges, &QAction::triggered, this, [this] {
        if (!CheckFormBusy())
            ShowZididuChanges(CurrentSession().EmployeeID());
    });
    tFrontCookCheck = new QTimer(this);
    tFrontCookCheck->setObjectName(QStringLiteral("tFrontCookCheck"));
    tFrontCookCheck->setInterval(kCookCheckMs);
    connect(tFrontCookCheck, &QTimer::timeout, this, [this] { tFrontCookCheckTimer(); });
    tZididu = new QTimer(this);
    tZididu->setObjectName(QStringLiteral("tZididu"));
    tZididu->setInterval(kZididuMs);
    connect(tZididu, &QTimer::timeout, this, [this] { tZididuTimer(); });
}

// Decides which of the two buttons are shown and asks both counts at once, so that the waiter does
// not wait a whole interval for the first figure.
void TfFRONT::startKitchenTimers()
{
    const bool prepared = WsOptionInt(QStringLiteral("SHOW_PREPARED")) != 0;
    // The option alone is not enough: without a window to open, the button stays hidden.
    btCookOrders->setVisible(prepared && static_cast<bool>(frontWindows().showNewOrderStatuses));
    const bool online = SqlExecValue(QStringLiteral("select ZIDIDU_IS_ACTIVE from CFG_GLOBAL_OPTIONS")).toInt() == 1;
    sbShowZididuChanges->setVisible(online && static_cast<bool>(frontWindows().showZididuChanges));
    // There is no start() for this timer here because the handler arms it itself on its way out.
    tFrontCookCheckTimer();
    // In Qt a child is visible only when its form is, so this method has to be called with the
    // screen already shown for the online timer to start.
    if (sbShowZididuChanges->isVisible()) {
        tZididuTimer();
        tZididu->start();
    }
}

// Works as a chain of single shots: stop, ask, start again. The 10 seconds therefore count from
// the end of one query to the next, and a slow query cannot pile up ticks.
void TfFRONT::tFrontCookCheckTimer()
{
    // This exit comes before stop(), so a timer that is already running goes on ticking and tries
    // again after the connection is back.
    if (!DatabaseConnected())
        return;
    tFrontCookCheck->stop();
    // The destructor arms the timer on every way out below, an exception from the query included.
    // On a hidden form it stays stopped, until startKitchenTimers or another call runs the handler
    // again.
    struct Restart {
        TfFRONT* f;
        ~Restart()
        {
            if (f->isVisible())
                f->tFrontCookCheck->start();
        }
    } restart{this};
    // Even with the option off the timer is armed again by restart, so the option is looked at
    // anew on the next tick.
    if (WsOptionInt(QStringLiteral("SHOW_PREPARED")) == 0)
        return;
    const int n =
        SqlExecValue(QStringLiteral("select count(DT_ID) from FRONT_GET_PREPARED_CHECKS_EX(:USER_ID, :SHIFT_ID, "
                                    ":EMPLOYEE_ID)"),
                     {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                      QVariant::fromValue<qlonglong>(GetLastOpenShiftID(0, FrontSubdivisionID())),
                      CurrentSession().EmployeeID()})
            .toInt();
    // A count of 7 is passed as "7"; 0 is passed as a null string instead of "0".
    btCookOrders->SetNotifyingStr(n > 0 ? QString::number(n) : QString());
}

// Unlike the kitchen timer, this one is not stopped here: on a hidden form or without a connection
// it keeps ticking and just skips the query.
void TfFRONT::tZididuTimer()
{
    if (isVisible() && DatabaseConnected())
        sbShowZididuChanges->SetNotifyingStr2(GetZididuChangesCount());
}

} // namespace tarvik
