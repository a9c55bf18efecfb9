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

// Changes of stays on the chessboard: drops, stretches, their saving and the stay's editor.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;
using chessboard::message;
using chessboard::stayEditor;

void TfCHECKBOARD::showDbMessage(const QString& text)
{
    if (!ShowRaisedDBError(text))
        ShowErrorMessage(text);
}

bool TfCHECKBOARD::SchedulerAfterDragEvent(TimeGridChange& change)
{
    const TimeGridItem* it = Scheduler->item(change.itemId);
    if (!it)
        return false;
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
    const std::int64_t newRoom = change.onResource ? change.newResourceId : 0;
    TParams row;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_CHANGE(:ID, :OLDDATE_START, :NEWDATE_START, "
                                ":OLDDATE_STOP, :NEWDATE_STOP, :OLD_ROOM, :NEW_ROOM)"),
                 {id(change.itemId), change.oldStart, change.newStart, change.oldStop, change.newStop, id(tmp_room),
                  id(newRoom)},
                 row);
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    try {
        SqlExecProcedure(QStringLiteral("HT_ACCOM_CHECK"),
                         {id(change.itemId), change.newStart, change.newStop, id(newRoom)});
    } catch (const std::exception& e) {
        ShowErrorMessage(QStringLiteral("httpnotexist"), QString::fromUtf8(e.what()));
        return false;
    }
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    const QVariantMap* stay = stayRow(change.itemId);
    return DBStorageEventModified(change.itemId, newRoom, change.newStart, change.newStop,
                                  stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant());
}

bool TfCHECKBOARD::SchedulerAfterSizingEvent(TimeGridChange& change)
{
    LastCurrEvent = change.itemId;
    tmp_room = change.oldResourceId;
    tmp_date_start = change.oldStart;
    tmp_date_stop = change.oldStop;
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
                 row);
    if (!row.value(0).toString().isEmpty()) {
        showDbMessage(row.value(0).toString());
        return false;
    }
    if (!ShowConfirmMessage(QStringLiteral("dragconfirm")))
        return false;
    const QVariantMap* stay = stayRow(change.itemId);
    if (!DBStorageEventModified(change.itemId, change.newResourceId, change.newStart, change.newStop,
                                stay ? stay->value(QStringLiteral("LABEL_COLOR")) : QVariant()))
        return false;
    // The lock system hears of the new period only once the desk has stored it.
    if (THotelControlHelper* lock = HotelControlHelperInstance()) {
        try {
            lock->ChangeDateAccom(change.itemId, change.newResourceId, change.newStart, change.newStop);
        } catch (const std::exception& e) {
            ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
        }
    }
    return true;
}

bool TfCHECKBOARD::DBStorageEventModified(std::int64_t stay, std::int64_t room, const QDateTime& start,
                                          const QDateTime& stop, const QVariant& labelColor)
{
    const QVariantMap* found = stayRow(stay);
    if (!found)
        return false;
    const QVariantMap row = *found;
    TParams conflict;
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CHK_CONFLICT(:ACC_ID, :ROOM_ID, :DATE_FROM, :DATE_TO, "
                                ":TYPE_ID)"),
                 {id(stay), id(room), start, stop, QVariant()}, conflict);
    const QString key = conflict.value(0).toString();
    if (!key.isEmpty()) {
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
             v("VISIT_ID")});
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
        return false;
    }
    QVariantList& stored = m_rows[stay];
    const std::pair<const char*, QVariant> changed[] = {
        {"ROOM_ID", id(room)}, {"TIME_START", start}, {"TIME_STOP", stop}};
    for (const auto& [name, value] : changed) {
        const int c = m_columns.indexOf(QLatin1String(name));
        if (c >= 0 && c < stored.size())
            stored[c] = value;
    }
    m_maps.remove(stay);
    return true;
}

void TfCHECKBOARD::EditAccom(std::int64_t stay)
{
    if (stay == 0 || !stayRow(stay))
        return;
    auto tr = CreateMainWriteTransaction();
    tr->start();
    int result = QDialog::Rejected;
    TParams line;
    try {
        if (stayEditor()) {
            result = stayEditor()(this, tr.get(), stay);
        } else {
            dataset::Query q(*mainConnection());
            q.setTransaction(tr.get());
            dataset::UpdateSql upd;
            upd.setTransaction(tr.get());
            upd.setModifySql(QStringLiteral(
                "update JOR_HT_RESERVATION_DT set CNT_ADULT = :CNT_ADULT, CNT_KID = :CNT_KID, CNT_ADD_ADULT = "
                ":CNT_ADD_ADULT, CNT_ADD_KID = :CNT_ADD_KID, CNT_KID_F = :CNT_KID_F, TYPE_SETL_ID = :TYPE_SETL_ID, "
                "IS_APPLY_EARLY_SURCHARGE = :IS_APPLY_EARLY_SURCHARGE, IS_APPLY_LATE_SURCHARGE = "
                ":IS_APPLY_LATE_SURCHARGE where ID = :OLD_ID"));
            q.setUpdateObject(&upd);
            q.setSql(QStringLiteral(
                "select DT.ID, DT.HD_ID, DT.STATUS, DT.CNT_ADULT, DT.CNT_KID, DT.CNT_ADD_ADULT, DT.CNT_ADD_KID, "
                "DT.CNT_KID_F, DT.TYPE_SETL_ID, DT.IS_APPLY_EARLY_SURCHARGE, DT.IS_APPLY_LATE_SURCHARGE, "
                "DT.PLAN_START_DATE, DT.PLAN_STOP_DATE, R.CATEG_ID, RES.NUM as NUM_HID from JOR_HT_ACCOM ACC "
                "join JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID join JOR_HT_RESERVATION RES on RES.ID = DT.HD_ID "
                "join DIC_ROOMS_FUND R on R.ID = ACC.ROOM_ID where ACC.ID = :ID"));
            q.setParam(QStringLiteral("ID"), id(stay));
            q.open();
            if (q.isEmpty()) {
                tr->rollback();
                return;
            }
            q.edit();
            TfCNT_PLACE editor(this);
            editor.setWorkTransaction(tr.get());
            editor.setWorkQuery(&q);
            editor.setDataSource(&q);
            editor.ensureCreated();
            editor.NumCaption =
                QStringLiteral(" [") + q.value(QStringLiteral("NUM_HID")).toString() + QStringLiteral("]");
            result = editor.exec();
            if (result == QDialog::Accepted &&
                (q.state() == dataset::State::Edit || q.state() == dataset::State::Insert))
                q.post();
            else if (q.state() != dataset::State::Browse)
                q.cancel();
        }
        if (result == QDialog::Accepted) {
            SqlSelectRow(
                QStringLiteral("select ACC.ROOM_ID, C.NAME, C.SURNAME, C.SEC_NAME, DT.PLAN_START_DATE, "
                               "DT.PLAN_STOP_DATE, DT.STATUS from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT DT "
                               "on DT.ID = ACC.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID "
                               "where ACC.ID = :ID"),
                {id(stay)}, line, tr.get());
            tr->commit();
        } else {
            tr->rollback();
        }
    } catch (...) {
        if (tr->isActive())
            tr->rollback();
        throw;
    }
    if (result == QDialog::Accepted) {
        if (THotelControlHelper* lock = HotelControlHelperInstance()) {
            const int status = line.value(6).toInt();
            if (status <= 2)
                lock->AccomodationClient(stay, line.value(0).toLongLong(), line.value(1).toString(),
                                         line.value(2).toString(), line.value(3).toString(), line.value(4).toDateTime(),
                                         line.value(5).toDateTime(), status);
            else
                lock->OusterClient(stay, line.value(0).toLongLong());
        }
    }
    ReloadBoard();
}

} // namespace tarvik
