/*
 * Runs the group mode of the chessboard, in which a reservation header and the stays under it
 * gather in one write transaction until the user accepts or cancels them. btGroupClick switches
 * the mode on and opens the header; btGroupOkClick commits, and btGroupCancelClick rolls back.
 * Both finish through endGroup, which clears the state they share. Deleting and moving a stay also
 * live here, and a deletion joins the group's transaction if there is one. The lock system is told
 * of new and changed stays only after a commit.
 */
#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/accommodation_editor.h"
#include "tarvik/hotel/chessboard_form_internal.h"
#include "tarvik/hotel/hotel_reservations.h"
#include "tarvik/hotel/lock_link.h"

#include <QDialog>
#include <QPushButton>

#include <exception>

// Group reservations built on the board, stays deleted from it and guests moved to
// another room from it.
namespace tarvik {

using chessboard::id;
using chessboard::isSet;

namespace {

// The reservation journal's stored SQL of its headers, by SQL type (2 insert, 3 modify,
// 5 one header).
QString headSql(int type)
{
    return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION' and "
                                       "QUERY_NAME = 'frMaster' and SQL_TYPE = :T"),
                        {type})
        .toString();
}

} // namespace

// Enters the group mode with FHD_ID as the reservation to extend, or with a new one if it is
// unset.
void TfCHECKBOARD::btGroupClick()
{
    btGroup->setEnabled(false);
    btGroupOk->setVisible(true);
    btGroupCancel->setVisible(true);
    // Set before the header is opened, because a cancelled editor ends the mode from inside that
    // call, and setting it afterwards would switch it on again.
    AccomState = taGroup;
    m_groupStays.clear();
    // A local copy is passed, since OpenGroupReservation clears or replaces its argument while
    // FHD_ID is set and reset separately.
    QVariant reservation = FHD_ID;
    OpenGroupReservation(reservation);
}

// Starts a group from the reservation of the clicked stay. FHD_ID and the colour must be set
// first, as btGroupClick reads FHD_ID at once; with an existing header no editor is opened. A
// GroupColor of 0 stands for a stay without a label.
void TfCHECKBOARD::acAddToGroupExecute()
{
    const QVariantMap* row = stayRow(LastCurrEvent);
    if (!row || AccomState != taNone)
        return;
    FHD_ID = row->value(QStringLiteral("HD_ID"));
    const QVariant colour = row->value(QStringLiteral("LABEL_COLOR"));
    GroupColor = isSet(colour) ? colour.toLongLong() : 0;
    btGroupClick();
}

// Opens the header of an existing reservation, or appends one and lets the user fill it in. On
// success FHD_ID holds its key. The header is posted but not committed, so it shares the fate of
// the group's stays.
bool TfCHECKBOARD::OpenGroupReservation(QVariant& resId)
{
    const QString folder = WsOption(QStringLiteral("DEF_PATH_RESERVATION")).toString().trimmed();
    if (folder.isEmpty()) {
        // The mode stays on until the desk ends it.
        ShowErrorMessage(QStringLiteral("resgrpnotassigned"));
        return false;
    }
    fbsql::Transaction* tr = tru();
    m_updHead = std::make_unique<dataset::UpdateSql>();
    m_updHead->setTransaction(tr);
    m_updHead->setAutoCommit(false);
    m_updHead->setInsertSql(headSql(2));
    m_updHead->setModifySql(headSql(3));
    m_updHead->setRefreshSql(headSql(5));
    m_qrHead = std::make_unique<dataset::Query>(*mainConnection());
    m_qrHead->setTransaction(tr);
    m_qrHead->setUpdateObject(m_updHead.get());
    m_qrHead->setSql(headSql(5));
    // Without a reservation -1 is bound, and a new header is appended below whatever the query
    // returns. The same happens when the given reservation is not found.
    m_qrHead->setParam(QStringLiteral("ID"), isSet(resId) ? resId : QVariant(QVariant::fromValue<qlonglong>(-1)));
    m_qrHead->open();
    if (isSet(resId) && !m_qrHead->isEmpty()) {
        FHD_ID = m_qrHead->value(QStringLiteral("ID"));
        return true;
    }
    resId = QVariant();
    m_qrHead->append();
    m_qrHead->setValue(QStringLiteral("ID"), id(GenID(QStringLiteral("GEN_JOR_HT_RESERVATION_ID"))));
    m_qrHead->setValue(QStringLiteral("GRP_ID"), id(folder.toLongLong()));
    // The number is drawn in the group's transaction, so rows that the procedure changes for it
    // are restored if the group is cancelled.
    m_qrHead->setValue(QStringLiteral("NUM"),
                       SqlExecValue(QStringLiteral("select NUMBER from GET_NUMBER(:USER_ID, :WS_ID, :JOR)"),
                                    {id(CurrentSession().UserID()), id(CurrentSession().WSID()),
                                     QStringLiteral("JOR_HT_RESERVATION")},
                                    tr));
    m_qrHead->setValue(QStringLiteral("DATE_TIME"), GetServerDateTime());
    // Each round shows a fresh editor over the same unsaved header, so entries already in the
    // query survive a missing payer or a failed post.
    for (;;) {
        TfJOR_HT_RESERVATION_EDITOR editor(this);
        editor.setWorkTransaction(tr);
        editor.setWorkQuery(m_qrHead.get());
        editor.setDataSource(m_qrHead.get());
        if (editor.exec() != QDialog::Accepted) {
            // Passes false to skip the question, because the user has just cancelled the editor.
            // The call rolls the transaction back and ends the mode.
            btGroupCancelClick(false);
            return false;
        }
        const dataset::State st = m_qrHead->state();
        if (st != dataset::State::Edit && st != dataset::State::Insert)
            break;
        // A group reservation needs its payer.
        if (editor.edPayerID->text().trimmed().isEmpty()) {
            ShowErrorMessage(QStringLiteral("notallparams"));
            continue;
        }
        try {
            m_qrHead->post();
            resId = m_qrHead->value(QStringLiteral("ID"));
            FHD_ID = resId;
            return true;
        } catch (const std::exception& e) {
            ShowErrorMessage(QStringLiteral("notallparams"), QString::fromUtf8(e.what()));
            resId = QVariant();
            // If the failed post has left the query browsing, it goes back to editing; otherwise
            // the state test above would leave the loop in the next round without a post.
            if (m_qrHead->state() == dataset::State::Browse)
                m_qrHead->edit();
        }
    }
    return isSet(resId);
}

// Clears the state only; the caller must have committed or rolled back before. The query is
// released before the update object that it points to.
void TfCHECKBOARD::endGroup()
{
    AccomState = taNone;
    FHD_ID = QVariant();
    GroupColor = 0;
    m_groupStays.clear();
    m_groupChanged.clear();
    m_qrHead.reset();
    m_updHead.reset();
    btGroupOk->setVisible(false);
    btGroupCancel->setVisible(false);
    btGroup->setEnabled(true);
}

// Commits first, then leaves the mode, then informs the lock system, and reloads the board last.
void TfCHECKBOARD::btGroupOkClick()
{
    // Copied now, because endGroup empties both lists and they are needed after it.
    const QList<std::int64_t> stays = m_groupStays;
    const QList<std::int64_t> changed = m_groupChanged;
    try {
        if (m_tru && m_tru->isActive())
            m_tru->commit();
    } catch (const std::exception& e) {
        // What the database refuses is not stored; the group stays open to be mended or
        // cancelled.
        showDbMessage(QString::fromUtf8(e.what()));
        return;
    }
    endGroup();
    // Only now are the group's stays real: the lock system hears of them.
    if (THotelControlHelper* lock = HotelControlHelperInstance()) {
        for (const std::int64_t stay : stays) {
            TParams line;
            // New stays are read back from the database with the guest and the planned period. A
            // stay whose row is no longer there is skipped.
            if (SqlSelectRow(QStringLiteral("select ACC.ROOM_ID, C.NAME, C.SURNAME, C.SEC_NAME, DT.PLAN_START_DATE, "
                                            "DT.PLAN_STOP_DATE, DT.STATUS from JOR_HT_ACCOM ACC join "
                                            "JOR_HT_RESERVATION_DT DT on DT.ID = ACC.HD_ID left join DIC_CLIENT C on "
                                            "C.ID = DT.CLIENT_ID where ACC.ID = :ID"),
                             {id(stay)}, line) == 0)
                continue;
            // Each stay has its own try block, so one refusal by the lock system does not keep the
            // rest from being reported.
            try {
                lock->AccomodationClient(stay, line.value(0).toLongLong(), line.value(1).toString(),
                                         line.value(2).toString(), line.value(3).toString(), line.value(4).toDateTime(),
                                         line.value(5).toDateTime(), line.value(6).toInt());
            } catch (const std::exception& e) {
                ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
            }
        }
        // These stays existed before the group and were only stretched, so the lock system gets a
        // new period instead of a new guest. Both values come from the stored row, which holds the
        // last of several stretches.
        for (const std::int64_t stay : changed) {
            TParams period;
            if (SqlSelectRow(QStringLiteral("select ROOM_ID, DATE_START, DATE_STOP from JOR_HT_ACCOM where ID = :ID"),
                             {id(stay)}, period) == 0)
                continue;
            try {
                lock->ChangeDateAccom(stay, period.value(0).toLongLong(), period.value(1).toDateTime(),
                                      period.value(2).toDateTime());
            } catch (const std::exception& e) {
                ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
            }
        }
    }
    ReloadBoard();
}

// With byUser false it goes ahead without asking, as when the header's editor is cancelled.
void TfCHECKBOARD::btGroupCancelClick(bool byUser)
{
    if (byUser && !ShowConfirmMessage(QStringLiteral("confirmgroupcancel")))
        return;
    const QList<std::int64_t> stays = m_groupStays;
    // The header query and its update object work in this transaction, so they are released before
    // it is rolled back.
    m_qrHead.reset();
    m_updHead.reset();
    if (m_tru && m_tru->isActive())
        m_tru->rollback();
    // The rollback has removed these stays from the database, so their bars and both cached forms
    // of their rows go as well.
    for (const std::int64_t stay : stays) {
        Scheduler->removeItem(stay);
        m_rows.remove(stay);
        m_maps.remove(stay);
    }
    endGroup();
    ReloadBoard();
}

// Puts the group's new stays on the board. They are not committed yet, so they must be read
// through the write transaction that holds them; without an active one there is nothing to show.
void TfCHECKBOARD::putGroupStays()
{
    if (AccomState == taNone || m_groupStays.isEmpty() || !m_tru || !m_tru->isActive())
        return;
    for (const std::int64_t stay : std::as_const(m_groupStays))
        putStay(stay, m_tru.get());
}

// Sets the menu by the status of the clicked stay. A stay with status 2 can be moved and deleted,
// one with status 5 only moved, one with status 3 or 4 neither. Adding to a group is offered only
// when no group is being built and IS_GROUP is above 1.
void TfCHECKBOARD::SchedulerEventPopupMenuPopup()
{
    const QVariantMap* row = stayRow(LastCurrEvent);
    const int status = row ? row->value(QStringLiteral("STATUS")).toInt() : 3;
    acAddToGroup->setVisible(row && AccomState == taNone && row->value(QStringLiteral("IS_GROUP")).toInt() > 1);
    miMove->setEnabled(row && status != 3 && status != 4);
    miDelete->setEnabled(row && status < 3);
}

// Checks, asks and deletes in the database; true means the stay is gone there, while bars and
// caches are left to the caller. The reads use the group's transaction, so they also see stays and
// changes not yet committed.
bool TfCHECKBOARD::SchedulerBeforeDeleting(std::int64_t stay)
{
    fbsql::Transaction* tr = groupTransaction();
    const QVariantMap* row = stayRow(stay);
    if (!row)
        return false;
    // A line that has hotel cheques and is past preparation, or a stay on a posted cheque.
    const bool billed =
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_HT_RESERVATION_DT DT, JOR_HT_CHECKS HC, JOR_HT_ACCOM AC "
                                    "where DT.ID = HC.HD_ID and AC.HD_ID = DT.ID and AC.ID = :ID and DT.STATUS > 0"),
                     {id(stay)}, tr)
                .toInt() == 1 ||
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_HT_CHECKS_DT DT, JOR_HT_CHECKS CH where DT.ACCOM_ID = "
                                    ":ID and CH.ID = DT.HD_ID and CH.DOC_STATE > 0"),
                     {id(stay)}, tr)
                .toInt() == 1;
    if (billed) {
        showDbMessage(QStringLiteral("cantdelres"));
        return false;
    }
    TParams check;
    // As with the checks for moving, an empty first column allows the deletion and any other text
    // is the reason against it.
    SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_DEL_P(null, :ID)"), {id(stay)}, check, tr);
    if (!check.value(0).toString().trimmed().isEmpty()) {
        showDbMessage(check.value(0).toString().trimmed());
        return false;
    }
    if (row->value(QStringLiteral("STATUS")).toInt() >= 3)
        return false;
    const QVariant line = row->value(QStringLiteral("PARENT_ID"));
    const bool certified =
        SqlExecValue(QStringLiteral("select first 1 1 from JOR_HT_CHECKS CH inner join JOR_COMPL_CERT CC on CH.ID = "
                                    "cc.HT_CHECK_ID where ch.HD_ID = :ID"),
                     {line}, tr)
            .toInt() == 1;
    // A line with a certificate gets its own question, because agreeing to it removes the
    // certificate's data as well as the stay.
    if (!ShowConfirmMessage(certified ? QStringLiteral("delcomplconfirm") : QStringLiteral("delconfirm")))
        return false;
    fbsql::Transaction* write = tru();
    try {
        if (certified)
            SqlExecValue(QStringLiteral("execute procedure DEL_COMPL_FROM_HT_RES(:ID)"), {line}, write);
        SqlExecValue(QStringLiteral("execute procedure Z$HT_CHESS_D(:ID)"), {id(stay)}, write);
        // Outside a group the deletion is final at once. Within one the transaction stays open, on
        // success and on failure, since a commit or rollback here would also settle everything
        // else in the group.
        if (AccomState == taNone)
            write->commit();
    } catch (const std::exception& e) {
        if (AccomState == taNone && write->isActive())
            write->rollback();
        showDbMessage(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// Deletes the clicked stay and then clears it from the board's own state.
void TfCHECKBOARD::miDeleteClick()
{
    const std::int64_t stay = LastCurrEvent;
    const QVariantMap* row = stayRow(stay);
    if (!row)
        return;
    // Read before the deletion, as the row is dropped from the caches further down.
    const bool split = isSet(row->value(QStringLiteral("ACCOM_PARENT_ID")));
    if (!SchedulerBeforeDeleting(stay))
        return;
    // A stay made within the group must leave this list too, so that btGroupOkClick does not try
    // to report it.
    m_groupStays.removeAll(stay);
    Scheduler->removeItem(stay);
    m_rows.remove(stay);
    m_maps.remove(stay);
    if (LastCurrEvent == stay)
        LastCurrEvent = 0;
    // The stay it was split from has its time back.
    if (split)
        ReloadBoard();
}

// Splits a stay at the chosen moment: the old part ends there, and a new stay in the other room
// runs from there to the old end. The board is reloaded in every case once the dialog has been
// shown.
void TfCHECKBOARD::miMoveClick()
{
    const std::int64_t stay = LastCurrEvent;
    const QVariantMap* found = stayRow(stay);
    if (!found)
        return;
    // Copied because the guest's data and the old period are still needed after the commit.
    const QVariantMap row = *found;
    const int status = row.value(QStringLiteral("STATUS")).toInt();
    if (status == 3 || status == 4)
        return;
    TfJOR_HT_RESETL_EDITOR dialog(this);
    dialog.deStart->SetValue(GetServerDateTime());
    if (dialog.exec() != QDialog::Accepted) {
        ReloadEvents();
        return;
    }
    const QDateTime when = dialog.moveDate();
    const QVariant room = dialog.roomId();
    fbsql::Transaction* tr = tru();
    try {
        // The key of the new stay is drawn ahead of the check, because the check and the move both
        // take it.
        const std::int64_t next = GenID(QStringLiteral("GEN_JOR_HT_ACCOM_ID"));
        TParams check;
        SqlSelectRow(QStringLiteral("select * from JOR_HT_ACCOM_CAN_MOVE(:ID, :PARENT_ID, :DATE_MOVE)"),
                     {id(next), id(stay), when}, check, tr);
        const QString key = check.value(0).toString().trimmed();
        if (!key.isEmpty()) {
            showDbMessage(key);
        } else {
            SqlExecValue(QStringLiteral("execute procedure Z$JOR_HT_ACCOM_M(:ID, :PARENT_ID, :ROOM_ID, :DATE_MOVE)"),
                         {id(next), id(stay), room, when}, tr);
            // A move is stored at once, also while a group is built.
            tr->commit();
            // Told after the commit, so the locks follow only a stored move, and a failure here
            // does not undo it. For a stay from 1 to 10 May moved on 4 May, the old stay is
            // reported as 1 to 4 May and the new one as 4 to 10 May.
            if (THotelControlHelper* lock = HotelControlHelperInstance()) {
                try {
                    lock->ChangeDateAccom(stay, row.value(QStringLiteral("ROOM_ID")).toLongLong(),
                                          row.value(QStringLiteral("TIME_START")).toDateTime(), when);
                    lock->AccomodationClient(next, room.toLongLong(), row.value(QStringLiteral("CLIENT_NAME")).toString(),
                                             row.value(QStringLiteral("CLIENT_SURNAME")).toString(),
                                             row.value(QStringLiteral("CLIENT_SEC_NAME")).toString(), when,
                                             row.value(QStringLiteral("TIME_STOP")).toDateTime(), status);
                } catch (const std::exception& e) {
                    ShowErrorMessage(QStringLiteral("nonumforhotelcontrol"), QString::fromUtf8(e.what()));
                }
            }
        }
    } catch (const std::exception& e) {
        // While a group is being built a failed move is only shown, and the transaction with the
        // group's other work is not rolled back.
        if (AccomState == taNone && tr->isActive())
            tr->rollback();
        showDbMessage(QString::fromUtf8(e.what()));
    }
    ReloadEvents();
}

} // namespace tarvik
