/*
 * Decides how the chessboard looks and where it stands: texts and gradients of the bars, zoom, day
 * or month view, the date shown and the colour labels. The zoom is kept as one pair of numbers for
 * each view, read from and written to INT_CONTROLS, and chbViewClick swaps the pairs when the view
 * changes. Texts are built from the cached row that stayRow returns. A new label goes through
 * DBStorageEventModified like any other change of a stay, and only then reaches the cache and the
 * grid.
 */
#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/statement.h"
#include "common/options/option_manager.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/UfrTree.h"
#include "tarvik/forms/filter_text.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_form_internal.h"
#include "tarvik/hotel/chessboard_guest_count.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_link.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <exception>

// The chessboard's look: bar texts and hints, painting, scales, views, navigation and labels.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;
using chessboard::message;
using chessboard::stayEditor;

// A bar without a cached row falls back to the caption it carries itself.
QString TfCHECKBOARD::SchedulerGetEventDisplayText(const TimeGridItem& item) const
{
    const QVariantMap* row = stayRow(item.id);
    return row ? ChessBarText(*row, m_showNum, m_showNotPayed, m_notPayed) : item.caption;
}

// Builds the hint line by line: the head, then the period with the payers, then debts if there are
// any, then the description unless it is blank. The debts are queried each time a hint is built,
// so they are not taken from the cached row.
QString TfCHECKBOARD::SchedulerGetEventHintText(const TimeGridItem& item) const
{
    const QVariantMap* row = stayRow(item.id);
    if (!row)
        return item.caption;
    const QString crlf = QStringLiteral("\r\n");
    QString hint = ChessBarHead(*row, m_showNum) + crlf + ChessDateText(item.start) + QStringLiteral(" - ") +
                   ChessDateText(item.stop) + ChessBarPayers(*row);
    const QVariant line = row->value(QStringLiteral("PARENT_ID"));
    if (isSet(line)) {
        // The debts come from the hotel's payment procedures, where the database has them.
        static const bool haveDebts =
            SqlExecValue(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME in "
                                        "('Z$HT_GET_NOT_PAYED_SUM', 'Z$JOR_CHECKS_S_HT')"))
                .toInt() == 2;
        if (haveDebts) {
            const QVariant stayDebt =
                SqlExecValue(QStringLiteral("select REST_SUM from Z$HT_GET_NOT_PAYED_SUM(:ID)"), {line});
            const QVariant billDebt =
                SqlExecValue(QStringLiteral("select sum(REST_SUM) from Z$JOR_CHECKS_S_HT(:ID, :CLIENT_ID)"),
                             {line, row->value(QStringLiteral("CLIENT_ID"))});
            // One debt is enough to show both sums: 0 for the stay and 150 for the bills still
            // gives the line. A null sum counts as 0.
            if (stayDebt.toDouble() != 0 || billDebt.toDouble() != 0)
                hint += crlf + FormatMessageArgs(message(QStringLiteral("ftnotpayinfo")),
                                                 {ChessMoneyText(stayDebt), ChessMoneyText(billDebt)});
        }
    }
    const QString descr = row->value(QStringLiteral("DESCR")).toString();
    if (!descr.trimmed().isEmpty())
        hint += crlf + descr;
    return hint;
}

// Returns false when it has drawn nothing, either because gradients are off or because the bar has
// no colour of its own.
bool TfCHECKBOARD::paintBar(QPainter& p, const QRect& r, const TimeGridItem& item)
{
    if (!m_gradient || !item.color.isValid())
        return false;
    // Only the last gradient is kept, so neighbouring bars of the same size and colour reuse it,
    // while a change of either builds it anew. Size and colour must both be compared, or a bar
    // would get the picture of another one.
    if (m_gradientCache.size() != r.size() || m_gradientColor != item.color) {
        m_gradientCache = QPixmap(r.size());
        QPainter g(&m_gradientCache);
        QLinearGradient grad(0, 0, 0, r.height());
        grad.setColorAt(0, TimeGridColorFromBgr(0xFFFFFF));
        grad.setColorAt(1, item.color);
        g.fillRect(QRect(QPoint(0, 0), r.size()), grad);
        m_gradientColor = item.color;
    }
    p.drawPixmap(r.topLeft(), m_gradientCache);
    return true;
}

// Missing, zero or negative options give way to 8 rooms per page and a column width of 50.
void TfCHECKBOARD::ApplyOptionScales()
{
    const QVariant perPage = WsOption(QStringLiteral("HT_RES_CNT"));
    const QVariant width = WsOption(QStringLiteral("HT_DAY_WIDTH"));
    Scheduler->setResourcesPerPage(isSet(perPage) && perPage.toInt() > 0 ? perPage.toInt() : 8);
    Scheduler->setColumnWidth(isSet(width) && width.toInt() > 0 ? width.toInt() : 50);
}

// The four position columns of INT_CONTROLS serve as plain storage here: TOP and LEFT hold the day
// view's rooms per page and column width, HEIGHT and WIDTH those of the month view. SaveScales
// must keep the same order.
void TfCHECKBOARD::LoadScales()
{
    TParams row;
    SqlSelectRow(QStringLiteral("select TOP, \"LEFT\", HEIGHT, WIDTH from INT_CONTROLS where USER_ID = :USER_ID and "
                                "WS_ID = :WS_ID and FORM_NAME = 'checkboard' and CONTROL_NAME = 'checkboardscales'"),
                 {id(CurrentSession().UserID()), id(CurrentSession().WSID())}, row);
    // A null column becomes -1, which ApplyScales passes over.
    auto scale = [&row](int i) { return isSet(row.value(i)) ? row.value(i).toInt() : -1; };
    FDayVerticalScale = scale(0);
    FDayHorizontalScale = scale(1);
    FMonthVerticalScale = scale(2);
    FMonthHorizontalScale = scale(3);
    ApplyScales();
}

void TfCHECKBOARD::SaveScales()
{
    if (!mainConnection())
        return;
    // The reverse of the mapping in LoadScales: -1 goes back as null, so a scale that was not set
    // stays unset.
    auto value = [](int v) { return v < 0 ? QVariant() : QVariant(v); };
    SqlExecValue(QStringLiteral("update or insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, TOP, "
                                "\"LEFT\", HEIGHT, WIDTH) values (:USER_ID, :WS_ID, 'checkboard', 'checkboardscales', "
                                ":TOP, :LEFT, :HEIGHT, :WIDTH) matching (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME)"),
                 {id(CurrentSession().UserID()), id(CurrentSession().WSID()), value(FDayVerticalScale),
                  value(FDayHorizontalScale), value(FMonthVerticalScale), value(FMonthHorizontalScale)});
}

// Goes by the check box and not by the grid's present view, since chbViewClick calls it before the
// grid has switched. A scale of zero or less leaves the grid's value as it is.
void TfCHECKBOARD::ApplyScales()
{
    const bool day = chbView->isChecked();
    const int vertical = day ? FDayVerticalScale : FMonthVerticalScale;
    const int horizontal = day ? FDayHorizontalScale : FMonthHorizontalScale;
    if (vertical > 0)
        Scheduler->setResourcesPerPage(vertical);
    if (horizontal > 0)
        Scheduler->setColumnWidth(horizontal);
}

// Stores what the grid shows now, whichever view that is.
void TfCHECKBOARD::StoreOptionScales()
{
    TOptionManager* options = MainGridFrameSources().wsOptions;
    if (!options)
        return;
    options->AddOption(QStringLiteral("HT_RES_CNT"), Scheduler->resourcesPerPage());
    options->AddOption(QStringLiteral("HT_DAY_WIDTH"), Scheduler->columnWidth());
}

void TfCHECKBOARD::chbViewClick()
{
    // The check box has already changed, but the grid still has the old view, so its numbers
    // belong to that one. They must be saved before ApplyScales overwrites them with those of the
    // new view.
    if (Scheduler->view() == TimeGridView::Day) {
        FDayVerticalScale = Scheduler->resourcesPerPage();
        FDayHorizontalScale = Scheduler->columnWidth();
    } else {
        FMonthVerticalScale = Scheduler->resourcesPerPage();
        FMonthHorizontalScale = Scheduler->columnWidth();
    }
    ApplyScales();
    if (!chbView->isChecked()) {
        Scheduler->setView(TimeGridView::Month);
        // Brings the month view back to the date that the navigator showed when the day view was
        // entered.
        if (chk_day_view_date.isValid())
            Scheduler->goToDate(chk_day_view_date);
    } else {
        chk_day_view_date = DataNavigator->date();
        const TimeGridSelection s = Scheduler->selection();
        // The day view opens on the first day of the selection, or on the navigator's date if
        // nothing is selected.
        Scheduler->goToDate(s.isValid() ? s.start.date() : chk_day_view_date);
        Scheduler->setView(TimeGridView::Day);
    }
}

void TfCHECKBOARD::GoToDate(const QDate& date)
{
    if (!date.isValid())
        return;
    // Outside the day view the grid is sent four days back, so the date has some days before it:
    // for 10 May it gets 6 May. The navigator gets the date itself in both cases.
    Scheduler->goToDate(Scheduler->view() == TimeGridView::Day ? date : date.addDays(-4));
    DataNavigator->setDate(date);
}

void TfCHECKBOARD::acTodayExecute()
{
    GoToDate(QDate::currentDate());
}

void TfCHECKBOARD::acGoToDateExecute()
{
    QDialog ask(this);
    ask.setObjectName(QStringLiteral("fAskDate"));
    ask.setWindowTitle(message(QStringLiteral("chessgoto")));
    ask.resize(168, 92);
    auto* layout = new QVBoxLayout(&ask);
    auto* edit = new QDateEdit(QDate::currentDate(), &ask);
    edit->setObjectName(QStringLiteral("edDate"));
    edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &ask);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &ask, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &ask, &QDialog::reject);
    if (ask.exec() == QDialog::Accepted) {
        Scheduler->goToDate(edit->date().addDays(-4));
        DataNavigator->setDate(edit->date());
    }
}

// Ctrl changes the rooms per page, Shift the column width, one step per call whatever the size of
// delta. True means the turn was used, even if a limit kept the number as it was.
bool TfCHECKBOARD::wheel(Qt::KeyboardModifiers mods, int delta)
{
    if (delta == 0)
        return false;
    if (mods & Qt::ControlModifier) {
        const int rooms = static_cast<int>(Scheduler->resources().size());
        const int next = Scheduler->resourcesPerPage() + (delta > 0 ? 1 : -1);
        // The upper limit holds only for growing. With 8 rooms, going from 8 to 9 is refused, but
        // a page set to 12 can still go down to 11.
        if (next >= 1 && (delta < 0 || next <= rooms))
            Scheduler->setResourcesPerPage(next);
        return true;
    }
    if (mods & Qt::ShiftModifier) {
        // The direction is the reverse of that for rooms: a positive delta narrows the columns,
        // down to a width of 1.
        const int next = Scheduler->columnWidth() + (delta > 0 ? -1 : 1);
        if (next >= 1)
            Scheduler->setColumnWidth(next);
        return true;
    }
    return false;
}

void TfCHECKBOARD::LoadFormComponents()
{
    if (CurrentSession().UserID() > 0 && CurrentSession().WSID() > 0 && !SaveType.isEmpty()) {
        TParams row;
        // SaveType is a column name, which cannot be bound as a parameter, so it is joined into
        // the text, while its value SaveID is bound. The size is applied only if a row was found
        // with both numbers set.
        if (SqlSelectRow(QStringLiteral("select HEIGHT, WIDTH from INT_CONTROLS where ") + SaveType +
                             QStringLiteral(" = :uid and FORM_NAME = :FNAME and CONTROL_NAME = :CNAME"),
                         {id(SaveID), QStringLiteral("fCHECKBOARD"), QStringLiteral("DataNavigator")}, row) > 0 &&
            isSet(row.value(0)) && isSet(row.value(1)))
            DataNavigator->setLayoutSize(row.value(0).toInt(), row.value(1).toInt());
    }
    TfTemplateEx::LoadFormComponents();
}

void TfCHECKBOARD::SaveFormComponents()
{
    TfTemplateEx::SaveFormComponents();
    saveNavigatorSize();
}

// HEIGHT holds the navigator's rows and WIDTH its columns, as counts and not pixels.
// LoadFormComponents hands them to setLayoutSize in the same order.
void TfCHECKBOARD::saveNavigatorSize()
{
    if (mainConnection() && CurrentSession().UserID() > 0 && CurrentSession().WSID() > 0)
        SqlExecValue(
            QStringLiteral("update or insert into INT_CONTROLS (USER_ID, WS_ID, FORM_NAME, CONTROL_NAME, HEIGHT, "
                           "WIDTH) values ( :UID, :WID, :FORM_NAME, :CONTROL_NAME, :HEIGHT, :WIDTH) matching "
                           "(USER_ID, WS_ID, FORM_NAME, CONTROL_NAME)"),
            {SaveID_User, SaveID_WS, QStringLiteral("fCHECKBOARD"), QStringLiteral("DataNavigator"),
             DataNavigator->rowCount(), DataNavigator->columnCount()});
}

// A menu title that is already set is kept. The colour items are built even when the option hides
// the menu.
void TfCHECKBOARD::BuildLabelMenu()
{
    miLabel->menuAction()->setText(miLabel->menuAction()->text().isEmpty() ? message(QStringLiteral("chesslabel"))
                                                                           : miLabel->menuAction()->text());
    miLabel->menuAction()->setVisible(WsOptionInt(QStringLiteral("HT_RANDOM_COLORS")) == 1);
    if (labels.isEmpty())
        return;
    for (std::int64_t colour : labels) {
        QPixmap square(24, 24);
        // The inner block ends the painter before the pixmap is copied into the icon.
        square.fill(Qt::transparent);
        {
            QPainter p(&square);
            p.setPen(Qt::black);
            p.setBrush(TimeGridColorFromBgr(colour));
            p.drawRect(0, 0, 15, 15);
        }
        auto* item = new QAction(QIcon(square), QString(), miLabel);
        item->setData(QVariant::fromValue<qlonglong>(colour));
        item->setObjectName(QStringLiteral("miLabel%1").arg(colour));
        connect(item, &QAction::triggered, this, [this, colour] { SetLabel(QVariant::fromValue<qlonglong>(colour)); });
        // Each goes in after the first separator, so the colours stand in the reverse order of the list.
        const QList<QAction*> actions = miLabel->actions();
        // The place is looked up anew for each colour, and the new item goes before whatever
        // stands third. With colours A and B, A is put there first and B then goes before A. If
        // the menu has fewer than three entries, value(2) is null and the item is added at the
        // end.
        miLabel->insertAction(actions.value(2), item);
    }
}

// Saves the stay with its room and period unchanged, so the conflict check and its questions apply
// here as well. An unset colour removes the label.
void TfCHECKBOARD::SetLabel(const QVariant& bgr)
{
    const TimeGridItem* it = Scheduler->item(LastCurrEvent);
    if (!it)
        return;
    TimeGridItem changed = *it;
    if (!DBStorageEventModified(changed.id, changed.resourceId, changed.start, changed.stop, bgr))
        return;
    changed.color = isSet(bgr) ? TimeGridColorFromBgr(bgr.toLongLong()) : QColor();
    // DBStorageEventModified has refreshed only room and times in the cache, so the colour is
    // entered here and the by-name copy dropped once more.
    const int c = m_columns.indexOf(QStringLiteral("LABEL_COLOR"));
    if (c >= 0)
        m_rows[changed.id][c] = bgr;
    m_maps.remove(changed.id);
    Scheduler->putItem(changed);
}

} // namespace tarvik
