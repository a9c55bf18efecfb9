// The kitchen screen's poll of the news (new, refused and closed lines, with badges and
// sounds) and the scrolling of its two button panels.
#include "tarvik/front_manager/uCOOKS_FRONT.h"
#include "tarvik/front_manager/uCOOKS_FRONT_guard.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QPushButton>
#include <QTimer>

namespace tarvik {

namespace {

// std::int64_t is long on some platforms, for which QVariant has no exact constructor; the
// qlonglong wrapping binds the same way on all of them.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The buttons of a scrolled panel, in their order.
QList<QWidget*> panelButtons(QWidget* panel)
{
    // children() also returns layouts and other objects that are no widgets, so these are filtered
    // out. The order is the panel's child order, and calling raise() or lower() on a button would
    // change which one counts as first or last.
    QList<QWidget*> buttons;
    for (QObject* o : panel->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            buttons << w;
    return buttons;
}

} // namespace

// An empty set gives an empty text, not "0". A line of the selected status is in two sets, so it
// counts on two buttons at once.
void TfCOOKS_FRONT::updateBadges()
{
    auto badge = [](kitchen_badges::TsSpeedButton* b, const QSet<std::int64_t>& list) {
        b->SetNotifyingStr(list.isEmpty() ? QString() : QString::number(list.size()));
    };
    badge(btnShowActive, FNewActiveDetails);
    badge(btnShowRefused, FNewRefusedDetails);
    badge(btnShowPrepared, FNewPreparedDetails);
    badge(btnShowPreparedRefused, FNewPreparedRefusedDetails);
    badge(btnShowClosed, FNewClosedDetails);
}

// Reads the rows after the marks FRefreshDate and FRefreshHistoryId and sorts their lines into the
// FNew sets. A call without a sender skips the lines listed in FLastOrderDtID; a call with one
// takes them too.
void TfCOOKS_FRONT::tmrCheckNewOrdersTimer(QObject* sender)
{
    tmrCheckNewOrders->stop();
    // The destructor restarts the timer on every way out, and only after the whole poll, so ticks
    // do not overlap. A zero interval or a hidden window leaves it stopped.
    struct Restart {
        TfCOOKS_FRONT* f;
        ~Restart()
        {
            if (f->tmrCheckNewOrders->interval() > 0 && f->isVisible())
                f->tmrCheckNewOrders->start();
        }
    } restart{this};
    // These flags live outside the guarded step: if reading fails halfway, the rows already sorted
    // still get their sound and badge.
    bool news = false, active = false, refused = false;
    guardedCookStep("tmrCheckNewOrdersTimer", [&] {
        fbsql::Connection* db = mainConnection();
        fbsql::Transaction tr(*db, fbsql::TransactionSet::Read);
        fbsql::Statement st(*db, tr,
                            QStringLiteral("select * from FRONT_COOK_GET_NEW_ORDERS(:USER_ID, :WS_ID, :DATE, :ID)"));
        st.bind(0, id(CurrentSession().UserID()));
        st.bind(1, id(CurrentSession().WSID()));
        st.bind(2, FRefreshDate);
        st.bind(3, id(FRefreshHistoryId));
        st.execute();
        const int cId = st.columnIndex(QStringLiteral("ID")), cAt = st.columnIndex(QStringLiteral("DATE_TIME")),
                  cDt = st.columnIndex(QStringLiteral("DT_ID")),
                  cOrderDt = st.columnIndex(QStringLiteral("ORDER_DT_ID")),
                  cStatus = st.columnIndex(QStringLiteral("STATUS_ID")),
                  cClosed = st.columnIndex(QStringLiteral("IS_CLOSED")),
                  cRefused = st.columnIndex(QStringLiteral("IS_REFUSED"));
        // The marks move for every row read, before any row is skipped, so a skipped row does not
        // hold them back.
        const QVariant selected = FSelectedStatus;
        while (st.fetch()) {
            const qint64 rowId = st.value(cId).toLongLong();
            if (rowId > FRefreshHistoryId)
                FRefreshHistoryId = rowId;
            const QDateTime at = st.value(cAt).toDateTime();
            if (at > FRefreshDate)
                FRefreshDate = at;
            const QVariant dtValue = st.value(cDt);
            // A row without a line only carries the marks past other kitchens' rows.
            if (dtValue.isNull())
                continue;
            if (!sender && FLastOrderDtID.contains(st.value(cOrderDt).toLongLong()))
                continue;
            const std::int64_t dt = dtValue.toLongLong();
            const QVariant status = st.value(cStatus);
            // Null matches only null. Converted alone, a null status would read as 0 and match a
            // selected status 0.
            const bool sameStatus =
                (status.isNull() && selected.isNull()) ||
                (!status.isNull() && !selected.isNull() && status.toLongLong() == selected.toLongLong());
            const bool isClosed = st.value(cClosed).toInt() == 1, isRefused = st.value(cRefused).toInt() == 1;
            // True only when the line was not yet in the set, so a line reported again neither
            // plays a sound nor counts as news.
            auto add = [&news](QSet<std::int64_t>& list, std::int64_t v) {
                if (list.contains(v))
                    return false;
                list.insert(v);
                news = true;
                return true;
            };
            // Closed wins over refused: a row with both marks goes to the closed set alone and
            // plays nothing.
            if (!isClosed && !isRefused) {
                active |= add(FNewActiveDetails, dt);
                if (sameStatus)
                    add(FNewPreparedDetails, dt);
            } else if (!isClosed) {
                refused |= add(FNewRefusedDetails, dt);
                if (sameStatus)
                    add(FNewPreparedRefusedDetails, dt);
            } else {
                add(FNewClosedDetails, dt);
            }
        }
    });
    // One sound for the whole poll: five new active lines play COOK_ORDER once.
    if (active)
        CookSoundSink().Play(QStringLiteral("COOK_ORDER"));
    if (refused)
        CookSoundSink().Play(QStringLiteral("COOK_REFUSE"));
    if (!FAlwaysRefresh) {
        updateBadges();
    } else if (news) {
        LoadChecks(true);
        RefreshGrid();
        sbtDoneAll->setEnabled(true);
    }
}

// bottom() is the last pixel inside, hence the + 1. With a limit of 300 and the last button at y
// 280, 50 high, its end is 330 and the step 30 brings it exactly to the limit. If that button
// starts below the limit, the step is one button height.
void TfCOOKS_FRONT::ScrollPanelDown(QWidget* panel)
{
    const QList<QWidget*> buttons = panelButtons(panel);
    if (buttons.isEmpty())
        return;
    QWidget* first = buttons.first();
    QWidget* last = buttons.last();
    const int limit = panel->height() - 3;
    if (last->geometry().bottom() + 1 <= limit)
        return;
    const int step = last->y() < limit ? last->geometry().bottom() + 1 - limit : first->height();
    for (QWidget* w : buttons)
        w->move(w->x(), w->y() - step);
}

// The mirror case: a first button at y -20, 50 high, still shows, so the step is 23 and it lands
// at y 3. When it is wholly hidden, the panel moves by one button height.
void TfCOOKS_FRONT::ScrollPanelUp(QWidget* panel)
{
    const QList<QWidget*> buttons = panelButtons(panel);
    if (buttons.isEmpty())
        return;
    QWidget* first = buttons.first();
    if (first->y() >= 3)
        return;
    const int step = first->geometry().bottom() + 1 > 3 ? 3 - first->y() : first->height();
    for (QWidget* w : buttons)
        w->move(w->x(), w->y() + step);
}

// Uses the same limits as the two scroll methods, so an enabled button has something to move. Both
// are disabled for an empty panel.
void TfCOOKS_FRONT::scrollButtonsState(QWidget* panel, QPushButton* up, QPushButton* down)
{
    const QList<QWidget*> buttons = panelButtons(panel);
    up->setEnabled(!buttons.isEmpty() && buttons.first()->y() < 3);
    down->setEnabled(!buttons.isEmpty() && buttons.last()->geometry().bottom() + 1 > panel->height() - 3);
}

void TfCOOKS_FRONT::RefreshSubdivsScrollButtons()
{
    scrollButtonsState(pSubdivs, sbtSubdivUp, sbtSubdivDown);
}
void TfCOOKS_FRONT::RefreshChecksScrollButtons()
{
    scrollButtonsState(pChecks, sbtCheckUp, sbtCheckDown);
}

} // namespace tarvik
