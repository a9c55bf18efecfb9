// What the cook does to the lines of the kitchen screen (a status, Done all, a weighed
// count, the stop list) and how the grid shows the status and stop cells.
#include "tarvik/front_manager/uCOOKS_FRONT.h"
#include "tarvik/front_manager/uCOOKS_FRONT_guard.h"

#include "common/dataset/query.h"
#include "common/logging/event_viewer.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

namespace tarvik {

namespace {

// On platforms where std::int64_t is long, QVariant has no constructor of its own for it; naming
// qlonglong gives ids one 64-bit type wherever they are bound or compared.
QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// An invalid QVariant and a null of some type both count as no value, while zero counts as one: a
// STOP of 0 passes, a null STOP does not.
bool given(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// The fallback is used when there is no dialogs object, when the text is empty, and when the
// lookup merely returns the key itself.
QString msg(const char* key, const char* fallback)
{
    TUDBDialogs* d = MainDialogs();
    const QString text = d ? d->GetMessage(QString::fromLatin1(key)) : QString();
    return text.isEmpty() || text == QString::fromLatin1(key) ? QString::fromUtf8(fallback) : text;
}

// Step numbers in the event viewer tell which branch a click took: 3 is a status, 4 a count, 5 the
// stop list, and 10 means the handler ran to its end.
void trace(const char* what, int step)
{
    SendToEventViewer(QStringLiteral("%1 step %2").arg(QLatin1String(what)).arg(step));
}

// The status and stop cells: a push-button face, a ticked check box or a picture.
class TCookCellDelegate : public QStyledItemDelegate {
public:
    // A view does not take ownership of a column delegate, so the parent passed here is what frees
    // it. The status flag picks which of the screen's two face functions paint() asks.
    TCookCellDelegate(TfCOOKS_FRONT* screen, bool status, QObject* parent)
        : QStyledItemDelegate(parent), m_screen(screen), m_status(status)
    {
    }
    // The face is asked from the screen at each paint and nothing is kept here, so a repaint is
    // enough to show changed row data. Rows without a face fall back to the standard cell
    // painting.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QString text;
        const auto face =
            m_status ? m_screen->StatusCellFace(index.row(), &text) : m_screen->StopCellFace(index.row(), &text);
        QStyle* style = option.widget ? option.widget->style() : QApplication::style();
        if (face == TfCOOKS_FRONT::TCellFace::None) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        // The save is paired with the restore at the end, so the black pen set for a button does
        // not leak into cells painted later. The early return above comes before it and needs no
        // restore.
        p->save();
        p->fillRect(option.rect, option.palette.base());
        if (face == TfCOOKS_FRONT::TCellFace::Button) {
            QStyleOptionButton b;
            b.rect = option.rect;
            b.state = QStyle::State_Enabled | QStyle::State_Raised;
            style->drawControl(QStyle::CE_PushButtonBevel, &b, p, option.widget);
            p->setPen(Qt::black);
            p->drawText(option.rect.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        } else if (face == TfCOOKS_FRONT::TCellFace::CheckBox) {
            QStyleOptionButton b;
            // The box is square, at most 20 pixels, and centred: in a cell 30 high it is 20 wide
            // and starts 10 pixels left of and above the centre.
            const int side = std::min(option.rect.height(), 20);
            b.rect = QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side));
            b.state = QStyle::State_Enabled | QStyle::State_On;
            style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, option.widget);
        } else {
            // 0: a refused line; 1: nothing more to do for this cook.
            const QIcon icon =
                style->standardIcon(face == TfCOOKS_FRONT::TCellFace::Refused ? QStyle::SP_DialogCancelButton
                                                                              : QStyle::SP_DialogApplyButton);
            // Two pixels are kept free for the cell's edges: a cell 18 high gets a 16 pixel icon,
            // one 40 high gets 20.
            const int side = std::min(option.rect.height() - 2, 20);
            icon.paint(p, QRect(option.rect.center() - QPoint(side / 2, side / 2), QSize(side, side)));
        }
        p->restore();
    }

private:
    TfCOOKS_FRONT* m_screen;
    bool m_status;
};

} // namespace

// The order of the tests decides the face: rows that are not cheque lines first, then refused
// lines, then paid ones in the closed view, and only then the cook's own statuses. The text is
// filled for a Button face alone, and callers may pass nullptr.
TfCOOKS_FRONT::TCellFace TfCOOKS_FRONT::StatusCellFace(int row, QString* text) const
{
    // A null ID converts to 0, so an empty row is caught by the same test as a zero id. A filled
    // EMPLOYEE_NAME_ID marks a heading row, which has no status of its own.
    if (rowValue(row, QStringLiteral("ID")).toLongLong() == 0 ||
        given(rowValue(row, QStringLiteral("EMPLOYEE_NAME_ID"))))
        return TCellFace::None;
    // This stands before the closed view test, so a refused line keeps its picture there too.
    if (given(rowValue(row, QStringLiteral("REFUSE_TIME_ID"))))
        return TCellFace::Refused;
    // The closed view shows paid cheques' lines as they ended. A paid cheque's line in the
    // other views still occupies the kitchen (it was paid before it was cooked): the cook
    // gives it its statuses like any other.
    if (rowValue(row, QStringLiteral("DOC_STATE_ID")).toInt() == 1 && showClosed() == 1)
        return TCellFace::None;
    const QVariant current = rowValue(row, QStringLiteral("CURRENT_STATUS_ID"));
    // The -1 is only a placeholder; the uses below check that the current status is given before
    // they rely on it.
    const std::int64_t cur = given(current) ? current.toLongLong() : -1;
    auto button = [text](const QString& caption) {
        if (text)
            *text = u' ' + caption;
        return TCellFace::Button;
    };
    if (FCookStatuses.empty())
        return TCellFace::NoMoreStatus;
    // With a single status the line is finished once it has it; until then the button offers that
    // status by name.
    if (FCookStatuses.size() == 1)
        return given(current) && cur == FCookStatuses.front().first ? TCellFace::NoMoreStatus
                                                                    : button(FCookStatuses.front().second);
    // With two statuses the button names the one a click will set: for statuses 3 and 5, a line in
    // 3 shows the name of 5. A line with no status, or with one outside the pair, gets the general
    // caption, and so does a longer list.
    std::int64_t other = 0;
    if (given(current) && FCookStatuses.FindAnotherID(cur, other))
        return button(FCookStatuses.NameOf(id(other)));
    return button(msg("changeStatus", "Change status"));
}

// STOP has three meanings here: null shows nothing, 0 shows a button that can put the item on the
// stop list, and any other value shows a ticked box, which frOrdersGridCellClick does not react
// to.
TfCOOKS_FRONT::TCellFace TfCOOKS_FRONT::StopCellFace(int row, QString* text) const
{
    if (rowValue(row, QStringLiteral("ID")).toLongLong() == 0 ||
        given(rowValue(row, QStringLiteral("EMPLOYEE_NAME_ID"))))
        return TCellFace::None;
    const QVariant stop = rowValue(row, QStringLiteral("STOP"));
    if (!given(stop))
        return TCellFace::None;
    if (stop.toInt() != 0)
        return TCellFace::CheckBox;
    if (text)
        *text = u' ' + msg("setstop", "Stop");
    return TCellFace::Button;
}

// This adjusts one cell's look before it is painted: heading rows get their own colours and text,
// refused lines are struck out.
void TfCOOKS_FRONT::drawCell(QStyleOptionViewItem& o, const QModelIndex& index)
{
    TUDBGrid* g = frOrders->GridDB();
    if (!g)
        return;
    // The status and stop columns paint themselves; the delegates follow the columns.
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        // Columns are found by field name and not by position, so moving a column does not send
        // the buttons to the wrong one.
        const QString f = g->fieldNameOfColumn(c).toUpper();
        const bool status = f == QLatin1String("STATUS"), stop = f == QLatin1String("STOP");
        // The check for an existing delegate matters because this runs for cell after cell;
        // without it each call would create new delegates that live as long as the grid.
        if ((status || stop) && !g->itemDelegateForColumn(c))
            g->setItemDelegateForColumn(c, new TCookCellDelegate(this, status, g));
    }
    const int row = index.row();
    if (rowValue(row, QStringLiteral("ID")).toLongLong() == 0)
        return;
    const QString field = g->fieldNameOfColumn(index.column()).toUpper();
    const QVariant header = rowValue(row, QStringLiteral("EMPLOYEE_NAME_ID"));
    // A heading row carries its text in the GOOD_NAME column only, as the employee's name followed
    // by the order time in brackets; its other cells are blanked.
    if (given(header)) {
        o.backgroundBrush = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        o.palette.setColor(QPalette::Text, Qt::white);
        o.text = field == QLatin1String("GOOD_NAME")
                     ? header.toString() + QStringLiteral(" (") +
                           rowValue(row, QStringLiteral("ORDER_SHOW_TIME_ID")).toString() + u')'
                     : QString();
        return;
    }
    // The status and stop cells are left out of the strike-out because they show a face and not
    // line text.
    if (field != QLatin1String("STATUS") && field != QLatin1String("STOP") &&
        given(rowValue(row, QStringLiteral("REFUSE_TIME_ID"))))
        o.font.setStrikeOut(true);
}

// The column's field name picks the action for the current row. A click on STOP acts only when the
// value is 0, the same case in which StopCellFace shows a button.
void TfCOOKS_FRONT::frOrdersGridCellClick(const QString& fieldName)
{
    guardedCookStep("frOrdersGridCellClick", [this, &fieldName] {
        trace("frOrdersGridCellClick", 1);
        const int row = currentRow();
        if (rowCount() == 0 || row < 0 || !given(rowValue(row, QStringLiteral("ID"))))
            return;
        trace("frOrdersGridCellClick", 2);
        const QString f = fieldName.trimmed().toUpper();
        if (f == QLatin1String("STATUS")) {
            trace("frOrdersGridCellClick", 3);
            OnStatusClick();
        } else if (f == QLatin1String("CNT")) {
            trace("frOrdersGridCellClick", 4);
            EditCnt();
        } else if (f == QLatin1String("STOP") && given(rowValue(row, QStringLiteral("STOP"))) &&
                   rowValue(row, QStringLiteral("STOP")).toInt() == 0) {
            trace("frOrdersGridCellClick", 5);
            SetStopList();
        }
        trace("frOrdersGridCellClick", 10);
    });
}

// The choices here must stay in step with StatusCellFace, since the caption painted there promises
// what this click does. One status is set directly, two are toggled, and anything else opens the
// pop-up.
void TfCOOKS_FRONT::OnStatusClick()
{
    const int row = currentRow();
    if (FCookStatuses.empty() || given(rowValue(row, QStringLiteral("REFUSE_TIME_ID"))))
        return;
    const QVariant dtValue = rowValue(row, QStringLiteral("DT_ID"));
    if (!given(dtValue))
        return;
    const std::int64_t dt = dtValue.toLongLong();
    const std::int64_t order = rowValue(row, QStringLiteral("ORDER_ID")).toLongLong();
    const std::int64_t orderDt = rowValue(row, QStringLiteral("ORDER_DT_ID")).toLongLong();
    const QVariant current = rowValue(row, QStringLiteral("CURRENT_STATUS_ID"));
    if (FCookStatuses.size() == 1) {
        // The line already has the only status there is, so nothing is written and the grid is not
        // reloaded.
        if (given(current) && current.toLongLong() == FCookStatuses.front().first)
            return;
        SetNewCookState(true, dt, FCookStatuses.front().first, order, orderDt);
        return;
    }
    std::int64_t other = 0;
    if (FCookStatuses.size() == 2 && given(current) && FCookStatuses.FindAnotherID(current.toLongLong(), other)) {
        SetNewCookState(true, dt, other, order, orderDt);
        return;
    }
    // The pop-up is set against the grid's right edge with a 7 pixel margin: a grid at x 10 and
    // 800 wide with a pop-up 200 wide gives 603.
    const QPoint grid = frOrders->mapTo(this, QPoint(0, 0));
    PreparePopapCookStates(
        current, grid.x() + frOrders->width() - fwpStatusFilter->width() - 7, false, orderDt, order, dt,
        [this](TStatusBitBtn* b) { PopapStateClick(b); }, grid.y() + 7);
}

// The line ids come from the button, not from the current row, so the status goes to the line the
// pop-up was opened for even if the selection has moved since.
void TfCOOKS_FRONT::PopapStateClick(TStatusBitBtn* b)
{
    fwpStatusFilter->hide();
    if (frOrders->GridDB())
        frOrders->GridDB()->setFocus();
    if (b)
        SetNewCookState(true, b->CheckDtId, b->Tag, b->OrderID, b->OrderDtId);
}

// The pop-up is rebuilt for each use: the old buttons are deleted, and each new one carries the
// line ids its handler will need. The current status is left out, and so are ids of zero or below
// unless withNonPositive is set.
void TfCOOKS_FRONT::PreparePopapCookStates(const QVariant& currentStatus, int x, bool withNonPositive,
                                           std::int64_t orderDtId, std::int64_t orderId, std::int64_t checkDtId,
                                           std::function<void(TStatusBitBtn*)> onClick, int y)
{
    for (QObject* o : fwpStatusFilter->children())
        if (auto* w = qobject_cast<QWidget*>(o))
            delete w;
    // A checkDtId of -1 means the choice is not tied to one line, and then the full list of
    // statuses is offered.
    const TSearchEntityList& list = checkDtId == -1 ? FAllCookStatuses : FCookStatuses;
    int n = 0;
    for (const auto& [statusId, name] : list) {
        if (given(currentStatus) && currentStatus.toLongLong() == statusId)
            continue;
        if (!withNonPositive && statusId <= 0)
            continue;
        // n counts only the buttons actually made, so skipped statuses leave no gap. Tops run 3,
        // 53, 103, and three buttons give a pop-up 157 high.
        auto* b = new TStatusBitBtn(statusId, name, fwpStatusFilter, 50, fwpStatusFilter->width() - 14, n * 50 + 3, 7,
                                    checkDtId, orderId, orderDtId);
        connect(b, &QPushButton::clicked, this, [onClick, b] {
            // The choice is answered after its own click is over: the handler frees it.
            QTimer::singleShot(0, b, [onClick, b] { onClick(b); });
        });
        ++n;
    }
    fwpStatusFilter->setFixedHeight(n * 50 + 7);
    // x and y arrive in this screen's coordinates and are turned into desktop ones for the pop-up.
    fwpStatusFilter->move(mapToGlobal(QPoint(x, y)));
    fwpStatusFilter->show();
}

// With refresh false this only writes, and the caller looks after the timer, the poll and the
// reload, as sbtDoneAllClick does for a whole batch. With refresh true it does all of that itself
// for one line.
void TfCOOKS_FRONT::SetNewCookState(bool refresh, std::int64_t checkDtId, std::int64_t statusId, std::int64_t orderId,
                                    std::int64_t orderDtId)
{
    // The time written is the server's, so lines changed at different workstations are stamped by
    // one clock.
    auto write = [&] {
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_SET_STATE(:DT_ID, :STATUS_ID, :EMPLOYEE_ID, "
                                    ":DATE_TIME, :ORDER_ID)"),
                     {id(checkDtId), id(statusId), CurrentSession().EmployeeID(), GetServerDateTime(), id(orderId)});
    };
    if (!refresh) {
        write();
        return;
    }
    tmrCheckNewOrders->stop();
    // The destructor runs on every way out, so the poll cannot stay stopped after an early exit.
    // It also clears the marks, after the poll at the end has used them. The timer restarts only
    // when it has an interval and the screen is visible.
    struct Restart {
        TfCOOKS_FRONT* f;
        ~Restart()
        {
            f->FLastOrderDtID.clear();
            if (f->tmrCheckNewOrders->interval() > 0 && f->isVisible())
                f->tmrCheckNewOrders->start();
        }
    } restart{this};
    guardedCookStep("SetNewCookState", [&] {
        // The grid is closed before the write and reopened after the order buttons are reloaded,
        // so it reads the new status; the line's id puts the cursor back on the same line.
        frOrders->Close();
        write();
        LoadChecks(false);
        reopenGrid(id(checkDtId));
    });
    // The poll that follows an own change passes it without a sound or a badge.
    FLastOrderDtID.insert(orderDtId);
    tmrCheckNewOrdersTimer(nullptr);
}

// With several statuses this runs twice: first for the button, which only opens the pop-up, then
// for the chosen status, which does the writing. With one status the first call writes directly.
void TfCOOKS_FRONT::sbtDoneAllClick(QObject* sender)
{
    guardedCookStep("sbtDoneAllClick", [this, sender] {
        CheckOpenedShift();
        if (rowCount() == 0)
            return;
        TUDBDialogs* d = MainDialogs();
        if (qobject_cast<TStatusBitBtn*>(sender))
            fwpStatusFilter->hide();
        if (d && !d->Confirm(d->GetMessage(QStringLiteral("setdoneall"))))
            return;
        if (sender == sbtDoneAll && FCookStatuses.size() > 1) {
            const QPoint at = sbtDoneAll->mapTo(this, QPoint(sbtDoneAll->width() / 2, sbtDoneAll->height()));
            // The three -1 ids mark a choice for the whole grid, and the empty current status
            // keeps any status from being left out as already set.
            PreparePopapCookStates(
                QVariant(), at.x(), false, -1, -1, -1, [this](TStatusBitBtn* s) { sbtDoneAllClick(s); }, at.y());
            return;
        }
        QVariant target;
        if (auto* choice = qobject_cast<TStatusBitBtn*>(sender)) {
            target = id(choice->Tag);
            if (frOrders->GridDB())
                frOrders->GridDB()->setFocus();
        } else if (FCookStatuses.size() == 1) {
            target = id(FCookStatuses.front().first);
        }
        // No target means there was neither a choice nor a single status to fall back on, so
        // nothing is changed.
        if (!given(target))
            return;
        int changed = 0;
        tmrCheckNewOrders->stop();
        struct Restart {
            TfCOOKS_FRONT* f;
            ~Restart()
            {
                f->frOrders->setEnabled(true);
                if (f->tmrCheckNewOrders->interval() > 0 && f->isVisible())
                    f->tmrCheckNewOrders->start();
            }
        } restart{this};
        frOrders->setEnabled(false);
        // Rows without a DT_ID and lines already in the target status are skipped. Of five rows
        // with one heading and two lines already done, two are written and changed ends at 2.
        for (int r = 0; r < rowCount(); ++r) {
            const QVariant dt = rowValue(r, QStringLiteral("DT_ID"));
            if (!given(dt))
                continue;
            const QVariant current = rowValue(r, QStringLiteral("CURRENT_STATUS_ID"));
            if (given(current) && current.toLongLong() == target.toLongLong())
                continue;
            const std::int64_t orderDt = rowValue(r, QStringLiteral("ORDER_DT_ID")).toLongLong();
            // Writing without a refresh keeps the grid's rows in place, so the row numbers of this
            // loop stay valid.
            SetNewCookState(false, dt.toLongLong(), target.toLongLong(),
                            rowValue(r, QStringLiteral("ORDER_ID")).toLongLong(), orderDt);
            FLastOrderDtID.insert(orderDt);
            ++changed;
        }
        if (changed > 0) {
            // The poll must run while the marks of the changed lines are still set, or the cook's
            // own changes would count as news. They are cleared right after, so later changes to
            // the same lines are noticed again.
            tmrCheckNewOrdersTimer(nullptr);
            FLastOrderDtID.clear();
            RefreshPanels(nullptr);
        }
    });
}

// The number pad opens only after the cheque's hold, both rights, the weighed goods check and the
// paid state have let the line through; a failed check ends the action silently.
void TfCOOKS_FRONT::EditCnt()
{
    guardedCookStep("EditCnt", [this] {
        const int row = currentRow();
        const QVariant cheque = rowValue(row, QStringLiteral("ID"));
        // A cheque another workstation holds now is left alone.
        const QVariant busy = SqlExecValue(
            QStringLiteral("select C.IS_BUSY_HID from JOR_CHECKS C where C.ID = :ID and  exists(select 1 from "
                           "MON$ATTACHMENTS M where M.MON$ATTACHMENT_ID = C.IS_BUSY_HID)"),
            {cheque});
        // A hold by this program's own connection does not stop the edit.
        const QVariant own = SqlExecValue(QStringLiteral("select current_connection from RDB$DATABASE"));
        if (given(busy) && busy.toLongLong() != own.toLongLong() && busy.toLongLong() != 0)
            return;
        if (!HasFrontRight(QStringLiteral("CAN_CHANGE_COUNT")) ||
            !HasFrontRight(QStringLiteral("CAN_MODIFY_AFTER_PREPRINT")))
            return;
        const QVariant weight = SqlExecValue(QStringLiteral("select IS_WEIGHT from FRONT_COOK_IS_WEIGHT_GOOD(:ID)"),
                                             {rowValue(row, QStringLiteral("GOOD_ID"))});
        // A null answer converts to 0, so goods the procedure gives no result for are treated as
        // not weighed.
        if (weight.toInt() != 1)
            return;
        // A closed cheque's line keeps its weight: the database refuses it too.
        if (rowValue(row, QStringLiteral("DOC_STATE_ID")).toInt() == 1)
            return;
        const QVariant dt = rowValue(row, QStringLiteral("DT_ID"));
        const double before = rowValue(row, QStringLiteral("CNT")).toDouble();
        double value = before;
        if (!ShowFrontNumPad(value, false, true, QString(), 3))
            return;
        // A change below half a thousandth counts as none: 1.250 to 1.2504 writes nothing, 1.250
        // to 1.251 is saved.
        if (std::abs(value - before) < 0.0005)
            return;
        SqlExecValue(QStringLiteral("execute procedure FRONT_COOK_EDIT_CNT(:DT_ID, :CNT)"), {dt, value});
        RefreshGrid();
    });
}

// The stop is set on the line's price list entry, not on the cheque line, so it is not limited to
// this order. The refresh then reads STOP again for the grid.
void TfCOOKS_FRONT::SetStopList()
{
    guardedCookStep("SetStopList", [this] {
        SqlExecValue(QStringLiteral("execute procedure Z$FRONT_TOP_STOP_U(:ID, 1)"),
                     {rowValue(currentRow(), QStringLiteral("PRICE_LIST_ID"))});
        RefreshGrid();
    });
}

} // namespace tarvik
