/*
 * Carries a bar that was dragged or stretched on the room grid into the database, or refuses the
 * change. Both event handlers note the old room and period, let stored procedures judge the new
 * ones, ask the user when no group is being built, and then hand over to DBStorageEventModified.
 * That method looks for conflicts in the room, writes the stay and brings its cached row up to
 * date. While a group is being built, these statements run in its write transaction, so the
 * changes stay pending until the group ends.
 */
#include "tarvik/hotel/chessboard_form.h"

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

// Changes of stays on the chessboard: drops, stretches, their saving and the stay's editor.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;
using chessboard::message;

// Null outside a group; otherwise the checks and the writes of one change get the same transaction
// and so see each other's results.
fbsql::Transaction* TfCHECKBOARD::groupTransaction()
{
    // A group's stays are seen only in the write transaction that holds them.
    return AccomState == taNone ? nullptr : tru();
}

// The text may be a message key from a stored procedure or the text of an exception.
// ShowRaisedDBError gets the first try, and what it does not take is shown as it stands.
void TfCHECKBOARD::showDbMessage(const QString& text)
{
    if (!ShowRaisedDBError(text))
        ShowErrorMessage(text);
}

// False refuses the drop. The checks run from the database's own rules to the user's confirmation,
// so nobody is asked about a move that the procedures would turn down anyway.
bool TfCHECKBOARD::SchedulerAfterDragEvent(TimeGridChange& change)
{
    const TimeGridItem* it = Scheduler->item(change.itemId);
    if (!it)
        return false;
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
    // A drop outside the room rows carries room 0 into the checks and the saving, whatever
    // newResourceId holds.
    const std::int64_t newRoom = change.onResource ? change.newResourceId : 0;
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_CHANGE(:ID, :OLDDATE_START, :NEWDATE_START, "
                                ":OLDDATE_STOP, :NEWDATE_STOP, :OLD_ROOM, :NEW_ROOM)"),
                 {id(change.itemId), change.oldStart, change.newStart, change.oldStop, change.newStop, id(tmp_room),
                  id(newRoom)},
                 row, groupTransaction());
    // The procedure answers in its first column: an empty text allows the change, anything else is
    // the reason for refusing it.
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    // This second check answers by raising an exception, not by returning a text, so its refusal
    // is caught here.
    try {
        SqlExecProcedure(QStringLiteral("HT_ACCOM_CHECK"),
                         {id(change.itemId), change.newStart, change.newStop, id(newRoom)}, groupTransaction());
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("httpnotexist"), QString::fromUtf8(e.what()));
        return false;
    }
    // Within a group the drop stands without a question.
    if (AccomState == taNone && !ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    // A drag leaves the label alone, but the saving procedure takes the colour among its
    // parameters, so the present one is passed along. If the row is not found,
    // DBStorageEventModified refuses the change itself.
    const QVariantMap* stay = stayRow(change.itemId);
    return DBStorageEventModified(change.itemId, newRoom, change.newStart, change.newStop,
                                  stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant());
}

// Works like the drag handler, with two additions: the month view restores the hours first, and
// the lock system is told of the new period after the saving.
bool TfCHECKBOARD::SchedulerAfterSizingEvent(TimeGridChange& change)
{
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
    // Must come before the checks, which have to judge the period that will be stored. A stay from
    // 3 May 14:00 to 6 May 12:00 whose end is pulled to 8 May 00:00 becomes 3 May 14:00 to 8 May
    // 12:00. The result is written into change, so the caller sees the corrected times too.
    if (Scheduler->view() == TimeGridView::Month) {
        // Check-in and check-out hours never change by stretching.
        change.newStart = QDateTime(change.newStart.date(), tmp_date_start.time());
        change.newStop = QDateTime(change.newStop.date(), tmp_date_stop.time());
    }
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_CHANGE(:ID, :OLDDATE_START, :NEWDATE_START, "
                                ":OLDDATE_STOP, :NEWDATE_STOP, :OR, :NR)"),
                 {id(change.itemId), tmp_date_start, change.newStart, tmp_date_stop, change.newStop, id(tmp_room),
                  id(change.newResourceId)},
                 row, groupTransaction());
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    if (AccomState == taNone && !ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    const QVariantMap* stay = stayRow(change.itemId);
    if (!DBStorageEventModified(change.itemId, change.newResourceId, change.newStart, change.newStop,
                                stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant()))
        return false;
    // The lock system hears of the new period only once the desk has stored it; within a
    // group, when the group is stored.
    THotelControlHelper* lock = AccomState == taNone ? HotelControlHelperInstance() : nullptr;
    // Stays created within the group are left out, because btGroupOkClick reports them to the lock
    // system as new ones with their final period. The second test keeps a stay that is stretched
    // twice from being listed twice.
    if (AccomState != taNone && !m_groupStays.contains(change.itemId) && !m_groupChanged.contains(change.itemId))
        m_groupChanged << change.itemId;
    if (lock) {
        // The stay is already saved at this point, so a failure of the lock system is shown but
        // does not turn the result into a refusal.
        try {
            lock->ChangeDateAccom(change.itemId, change.newResourceId, change.newStart, change.newStop);
        } catch (const std::exception& e) {
            ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
        }
    }
    return true;
}

// Saves room, period and colour of one stay and returns false if it is unknown, refused or not
// stored. Callers change the grid or tell the lock system only after true.
bool TfCHECKBOARD::DBStorageEventModified(std::int64_t stay, std::int64_t room, const QDateTime& start,
                                          const QDateTime& stop, const QVariant& labelColor)
{
    const QVariantMap* found = stayRow(stay);
    if (!found)
        return false;
    // Taken as a copy, so the values used for the saving do not hang on the cache while message
    // boxes are open.
    const QVariantMap row = *found;
    TParams conflict;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CHK_CONFLICT(:ACC_ID, :ROOM_ID, :DATE_FROM, :DATE_TO, "
                                ":TYPE_ID)"),
                 {id(stay), id(room), start, stop, QVariant()}, conflict, groupTransaction());
    const QString key = conflict.value(0).toString();
    if (!key.isEmpty()) {
        // Column 0 holds the message key, column 2 marks a taken room and column 1 a mere warning.
        // The taken room is tested first, so if both flags are 1 the right CAN_SETTLE_WHEN_BUSY is
        // still required. Without a dialog object there is no way to ask, and the change is
        // refused.
        if (conflict.value(2).toInt() == 1) {
            if (!HasHotelRight(QStringLiteral("CAN_SETTLE_WHEN_BUSY"))) {
                ShowErrorMessage(QStringLiteral("roombusyerror"));
                return false;
            }
            // The desk may settle into a taken room after a question in the error style.
            TUDBDialogs* dlg = MainGridFrameSources().dlg;
            if (!dlg || dlg->MsgDlg(dlg->GetMessage(key), QString(), mtError, {mbYes, mbNo}) != mrYes)
                return false;
        } else if (conflict.value(1).toInt() == 1) {
            TUDBDialogs* dlg = MainGridFrameSources().dlg;
            if (!dlg || !dlg->WarningConfirm(message(key)))
                return false;
        }
    }
    // The update procedure takes the whole row, so the columns that do not change are sent back
    // with their cached values.
    auto v = [&row](const char* name) { return row.value(QLatin1String(name)); };
    try {
        SqlExecValue(
            QStringLiteral("execute procedure Z$HT_CHESS_U(:ID, :HD_ID, :PARENT_ID, :REC_TYPE, :TIME_START, "
                           ":TIME_STOP, :OPTIONS, :CAPTION, :RECURRENCE_INDEX, :ROOM_ID, :LABEL_COLOR, :STATUS, "
                           ":CLIENT_ID, :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_SEC_NAME, :CLIENT_BIRTHDAY, "
                           ":CLIENT_SEX, :CLIENT_DOC, :CLIENT_SERIA, :CLIENT_NUM_DOC, :VISIT_ID)"),
            {id(stay),
             v("HD_ID"),
             v("PARENT_ID"),
             v("REC_TYPE"),
             start,
             stop,
             v("OPTIONS"),
             v("CAPTION"),
             v("RECURRENCE_INDEX"),
             id(room),
             labelColor,
             v("STATUS"),
             v("CLIENT_ID"),
             v("CLIENT_SURNAME"),
             v("CLIENT_NAME"),
             v("CLIENT_SEC_NAME"),
             v("CLIENT_BIRTHDAY"),
             v("CLIENT_SEX"),
             v("CLIENT_DOC"),
             v("CLIENT_SERIA"),
             v("CLIENT_NUM_DOC"),
             v("VISIT_ID")},
            // Within a group the change waits in the write transaction with the group.
            groupTransaction());
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
        return false;
    }
    // Room and period are patched by column position, and columns that the loaded list lacks are
    // skipped. The colour is not patched here; SetLabel does that for itself.
    QVariantList& stored = m_rows[stay];
    const std::pair<const char*, QVariant> changed[] = {
        {"ROOM_ID", id(room)}, {"TIME_START", start}, {"TIME_STOP", stop}};
    for (const auto& [name, value] : changed) {
        const int c = m_columns.indexOf(QLatin1String(name));
        if (c >= 0 && c < stored.size())
            stored[c] = value;
    }
    // The by-name copy of the row still has the old room and times, so it must go whenever m_rows
    // changes.
    m_maps.remove(stay);
    return true;
}

} // namespace tarvik
