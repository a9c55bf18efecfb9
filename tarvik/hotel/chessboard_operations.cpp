#include "tarvik/hotel/chessboard_form.h"

#include "common/dataset/query.h"
#include "common/dataset/update_sql.h"
#include "common/fbsql/statement.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/controls/tray_message.h"
#include "tarvik/controls/ui_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/hotel/chessboard_filters.h"
#include "tarvik/hotel/chessboard_form_internal.h"
#include "tarvik/hotel/chessboard_guest_count.h"
#include "tarvik/hotel/hotel_catalogues.h"
#include "tarvik/hotel/lock_link.h"
#include "tarvik/hotel/reservation_line_editor.h"

#include <QDebug>
#include <QDialog>
#include <QTimer>
#include <QRandomGenerator>

#include <exception>

// What the desk does with one stay of the board: opens it in the editor of its reservation
// line, and makes a new one from the selected cells.
namespace tarvik {

using chessboard::id;
using chessboard::message;
using chessboard::isSet;
using chessboard::stayEditor;

namespace {

// The retry result of an editor: the line is saved and the editor opens again.
constexpr int kRetry = 4;

// The reservation journal's stored SQL of its line list, by SQL type (1 select, 2 insert,
// 3 modify, 4 delete, 5 refresh).
QString lineSql(int type)
{
    return SqlExecValue(QStringLiteral("select SQL_TEXT from SYS_SQL where FORM_NAME = 'fJOR_HT_RESERVATION' and "
                                       "QUERY_NAME = 'frDetail' and SQL_TYPE = :T"),
                        {type})
        .toString();
}

// A time-of-day option of the workstation ("HH:mm:ss" as the options window writes it, or a
// date-time); midnight when it is not set.
QTime optionTime(const QString& name)
{
    const QVariant v = WsOption(name);
    if (v.typeId() == QMetaType::QTime)
        return v.toTime();
    QTime t = QTime::fromString(v.toString().trimmed(), Qt::ISODate);
    if (!t.isValid() && v.typeId() == QMetaType::QDateTime)
        t = v.toDateTime().time();
    if (!t.isValid())
        t = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate).time();
    return t.isValid() ? t : QTime(0, 0);
}

} // namespace

void TfCHECKBOARD::putStay(std::int64_t stay, fbsql::Transaction* tr)
{
    fbsql::Statement st(*mainConnection(), *tr, QStringLiteral("select * from Z$HT_CHESS_R(:id)"));
    st.bindAll({id(stay)});
    st.execute();
    if (!st.fetch())
        return;
    QStringList columns;
    for (int c = 0; c < st.columnCount(); ++c)
        columns << st.column(c).alias;
    if (m_columns.isEmpty())
        m_columns = columns;
    // The row is kept in the order of the board's own columns.
    QVariantList row;
    for (const QString& name : std::as_const(m_columns)) {
        const int c = static_cast<int>(columns.indexOf(name));
        row << (c >= 0 ? st.value(c) : QVariant());
    }
    m_rows.insert(stay, row);
    m_maps.remove(stay);
    const QVariantMap* r = stayRow(stay);
    TimeGridItem it;
    it.id = stay;
    it.resourceId = r->value(QStringLiteral("ROOM_ID")).toLongLong();
    it.start = r->value(QStringLiteral("TIME_START")).toDateTime();
    it.stop = r->value(QStringLiteral("TIME_STOP")).toDateTime();
    it.caption = r->value(QStringLiteral("CAPTION")).toString();
    it.status = r->value(QStringLiteral("STATUS")).toInt();
    it.images = ChessBarImages(r->value(QStringLiteral("STATUS")), r->value(QStringLiteral("IS_GROUP")));
    if (isSet(r->value(QStringLiteral("LABEL_COLOR"))))
        it.color = TimeGridColorFromBgr(r->value(QStringLiteral("LABEL_COLOR")).toLongLong());
    Scheduler->putItem(it);
}

void TfCHECKBOARD::acAddExecute()
{
    if (!can_set_0)
        return;
    const TimeGridSelection sel = Scheduler->selection();
    if (!sel.isValid())
        return;
    const std::int64_t room = LastCurrResource != 0 ? LastCurrResource : sel.resourceId;
    QDateTime start = sel.start;
    QDateTime stop = sel.stop;
    if (Scheduler->view() == TimeGridView::Month) {
        // From the first day's check-in to the last day's check-out: one selected day is one
        // night, N days N - 1 nights.
        const QDate first = sel.start.date();
        const QDate afterLast = sel.stop.date();
        QDate lastDay = afterLast.addDays(-1);
        if (first.daysTo(afterLast) <= 1)
            lastDay = lastDay.addDays(1);
        start = QDateTime(first, optionTime(QStringLiteral("HT_CHECK_ACCOM")));
        stop = QDateTime(lastDay, optionTime(QStringLiteral("HT_CHECK_OUSTER")));
    }
    QVariant label;
    if (!labels.isEmpty()) {
        // The stays of a group share one colour, drawn once.
        if (!isSet(FHD_ID))
            label = QVariant::fromValue<qlonglong>(labels.at(QRandomGenerator::global()->bounded(labels.size())));
        else {
            if (GroupColor == 0)
                GroupColor = labels.at(QRandomGenerator::global()->bounded(labels.size()));
            label = QVariant::fromValue<qlonglong>(GroupColor);
        }
    }
    const QVariant employee = CurrentSession().EmployeeID();
    const bool inGroup = AccomState != taNone;
    fbsql::Transaction* tr = tru();
    std::int64_t stay = 0;
    try {
        // A stay of a group is taken back alone, the rest of the group kept.
        if (inGroup)
            SqlExecValue(QStringLiteral("savepoint CHESS_STAY"), {}, tr);
        stay = SqlExecValue(QStringLiteral("select gen_id(GEN_JOR_HT_ACCOM_ID, 1) from RDB$DATABASE"), {}, tr)
                   .toLongLong();
        SqlExecValue(
            QStringLiteral("execute procedure Z$HT_CHESS_I(:ID, :HD_ID, :PARENT_ID, :REC_TYPE, :TIME_START, "
                           ":TIME_STOP, :OPTIONS, :CAPTION, :RECURRENCE_INDEX, :ROOM_ID, :LABEL_COLOR, :STATUS, "
                           ":CLIENT_ID, :CLIENT_SURNAME, :CLIENT_NAME, :CLIENT_SEC_NAME, :CLIENT_BIRTHDAY, "
                           ":CLIENT_SEX, :CLIENT_DOC, :CLIENT_SERIA, :CLIENT_NUM_DOC, :VISIT_ID, :EMPLOYEE_ID)"),
            {id(stay), inGroup ? FHD_ID : QVariant(), QVariant(), 0, start, stop, 0, QVariant(), 0, id(room), label, 0, QVariant(),
             QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
             employee},
            tr);
        putStay(stay, tr);
    } catch (const std::exception& e) {
        if (tr->isActive()) {
            if (inGroup)
                SqlExecValue(QStringLiteral("rollback to savepoint CHESS_STAY"), {}, tr);
            else
                tr->rollback();
        }
        showDbMessage(QString::fromUtf8(e.what()));
        return;
    }
    LastCurrEvent = stay;
    EditAccom(AccomState, true);
}

fbsql::Transaction* TfCHECKBOARD::tru()
{
    if (!m_tru)
        m_tru = CreateMainWriteTransaction();
    if (!m_tru->isActive())
        m_tru->start();
    return m_tru.get();
}

int TfCHECKBOARD::editStayOnce(std::int64_t stay, TTypeAccom state, bool isNew)
{
    fbsql::Transaction* tr = tru();
    // Within a group an edit that is cancelled is taken back alone; a new stay's own
    // savepoint was set before it was made.
    if (state != taNone && !isNew)
        SqlExecValue(QStringLiteral("savepoint CHESS_STAY"), {}, tr);
    dataset::Query qrDet(*mainConnection());
    dataset::UpdateSql updDet;
    qrDet.setTransaction(tr);
    updDet.setTransaction(tr);
    updDet.setAutoCommit(false);
    qrDet.setSql(lineSql(1));
    updDet.setInsertSql(lineSql(2));
    updDet.setModifySql(lineSql(3));
    updDet.setDeleteSql(lineSql(4));
    updDet.setRefreshSql(lineSql(5));
    qrDet.setUpdateObject(&updDet);
    // Every line of the stay's reservation is listed; the stay's own line is edited.
    qrDet.setParam(QStringLiteral("ID"),
                   SqlExecValue(QStringLiteral("select DT.HD_ID from JOR_HT_RESERVATION_DT DT, JOR_HT_ACCOM ACC "
                                               "where ACC.ID = :ID and ACC.HD_ID = DT.ID"),
                                {id(stay)}, tr));
    qrDet.open();
    if (qrDet.isEmpty())
        return QDialog::Rejected;
    // During a group only the group's own stays open.
    if (state != taNone && m_qrHead && m_qrHead->isActive() &&
        qrDet.value(QStringLiteral("HD_ID")).toLongLong() != m_qrHead->value(QStringLiteral("ID")).toLongLong())
        return QDialog::Rejected;
    if (qrDet.recordCount() > 1) {
        const QVariantMap* row = stayRow(stay);
        QVariant line = row ? row->value(QStringLiteral("PARENT_ID")) : QVariant();
        if (!isSet(line))
            line = SqlExecValue(QStringLiteral("select HD_ID from JOR_HT_ACCOM where ID = :ID"), {id(stay)}, tr);
        qrDet.locate(QStringLiteral("ID"), {line});
    }
    qrDet.edit();
    if (qrDet.value(QStringLiteral("TYPE_PRICE_ID")).toLongLong() == 0) {
        const QVariant price = WsOption(QStringLiteral("DEFAULT_TYPE_PRICE"));
        if (isSet(price) && !price.toString().isEmpty())
            qrDet.setValue(QStringLiteral("TYPE_PRICE_ID"), price);
    }
    qrDet.setValue(QStringLiteral("EMPLOYEE_ID"), CurrentSession().EmployeeID());
    if (!isSet(qrDet.value(QStringLiteral("SPD_HID")))) {
        const QVariantMap opts =
            MainGridFrameSources().globalOptions ? MainGridFrameSources().globalOptions() : QVariantMap();
        qrDet.setValue(QStringLiteral("SPD_HID"), opts.value(QStringLiteral("OUR_ORG")));
    }
    const QString numCaption =
        QStringLiteral(" [") + qrDet.value(QStringLiteral("NUM_HID")).toString() + QStringLiteral("]");
    int result = QDialog::Rejected;
    if (state == taGroup) {
        TfCNT_PLACE places(this);
        places.setWorkTransaction(tr);
        places.setWorkQuery(&qrDet);
        places.setDataSource(&qrDet);
        places.NumCaption = numCaption;
        result = places.exec();
    } else {
        if (!stayEditor()) {
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Warning(dlg->GetMessage(QStringLiteral("bla")));
            qrDet.cancel();
            if (state != taNone)
                SqlExecValue(QStringLiteral("rollback to savepoint CHESS_STAY"), {}, tr);
            return QDialog::Rejected;
        }
        result = stayEditor()(this, &qrDet, tr, numCaption);
    }
    if (result == QDialog::Accepted || result == kRetry) {
        if (qrDet.state() == dataset::State::Edit || qrDet.state() == dataset::State::Insert)
            qrDet.post();
        // The lock system hears of a group's stays once the group is stored.
        THotelControlHelper* lock = state == taNone ? HotelControlHelperInstance() : nullptr;
        if (state != taNone && isNew && !m_groupStays.contains(stay))
            m_groupStays << stay;
        if (lock) {
            TParams line;
            SqlSelectRow(QStringLiteral("select ACC.ROOM_ID, C.NAME, C.SURNAME, C.SEC_NAME, DT.PLAN_START_DATE, "
                                        "DT.PLAN_STOP_DATE, DT.STATUS from JOR_HT_ACCOM ACC join JOR_HT_RESERVATION_DT "
                                        "DT on DT.ID = ACC.HD_ID left join DIC_CLIENT C on C.ID = DT.CLIENT_ID "
                                        "where ACC.ID = :ID"),
                         {id(stay)}, line, tr);
            const int status = line.value(6).toInt();
            if (status <= 2)
                lock->AccomodationClient(stay, line.value(0).toLongLong(), line.value(1).toString(),
                                         line.value(2).toString(), line.value(3).toString(), line.value(4).toDateTime(),
                                         line.value(5).toDateTime(), status);
            else
                lock->OusterClient(stay, line.value(0).toLongLong());
        }
        if (state == taNone && tr->isActive())
            tr->commit();
        else if (state != taNone)
            putStay(stay, tr);
    } else {
        if (qrDet.state() != dataset::State::Browse)
            qrDet.cancel();
        // A cancelled editor takes a stay made for it back with it; within a group only
        // that stay or that edit.
        if (state != taNone) {
            SqlExecValue(QStringLiteral("rollback to savepoint CHESS_STAY"), {}, tr);
            if (isNew) {
                Scheduler->removeItem(stay);
                m_rows.remove(stay);
                m_maps.remove(stay);
            } else {
                putStay(stay, tr);
            }
        } else if (tr->isActive()) {
            tr->rollback();
        }
    }
    return result;
}

void TfCHECKBOARD::EditAccom(TTypeAccom state, bool isNew)
{
    const std::int64_t stay = LastCurrEvent;
    if (stay == 0 || !stayRow(stay))
        return;
    // The card readers rest while the stay is open.
    CloseScanners(BComList);
    int result = QDialog::Rejected;
    do {
        try {
            result = editStayOnce(stay, state, isNew);
        } catch (const std::exception& e) {
            // Nothing half-saved stays in the write transaction after a failure; the
            // desk is told why. Within a group only this stay's work is taken back.
            if (m_tru && m_tru->isActive()) {
                if (state == taNone)
                    m_tru->rollback();
                else
                    try {
                        SqlExecValue(QStringLiteral("rollback to savepoint CHESS_STAY"), {}, m_tru.get());
                        if (isNew)
                            Scheduler->removeItem(stay);
                    } catch (const std::exception&) {
                        m_tru->rollback();
                    }
            }
            showDbMessage(QString::fromUtf8(e.what()));
            result = QDialog::Rejected;
        }
        if (state == taNone)
            ReloadBoard();
        isNew = false;
    } while (result == kRetry && stayRow(stay));
    OpenScanners(BComList, [](TBComPort&) {});
}

void TfCHECKBOARD::EditAccomByID(std::int64_t stay)
{
    const std::int64_t last = LastCurrEvent;
    // A stay found outside the loaded period is put on the board first.
    if (!stayRow(stay)) {
        auto tr = CreateMainReadTransaction();
        tr->start();
        putStay(stay, tr.get());
    }
    LastCurrEvent = stay;
    EditAccom();
    LastCurrEvent = last;
}

bool TfCHECKBOARD::SetCleanMarks(int value, int kind)
{
    const QString write = QStringLiteral("update DIC_ROOMS_FUND set IS_CLEAN = :ASET where ID = :ID");
    try {
        if (kind == 0) {
            if (curr_res != 0) {
                SqlExecValue(write, {value, id(curr_res)});
                acSetClean->setChecked(value == 0);
            }
        } else if (kind >= 1 && kind <= 3) {
            const QDateTime now = SqlExecValue(QStringLiteral("select current_timestamp from RDB$DATABASE")).toDateTime();
            for (const TimeGridResource& room : Scheduler->resources()) {
                bool due = true;
                if (kind == 2) {
                    due = SqlExecValue(QStringLiteral("select first 1 1 from JOR_HT_ACCOM ACC inner join "
                                                      "JOR_HT_RESERVATION_DT RDT on ACC.HD_ID = RDT.ID where "
                                                      "ACC.ROOM_ID = :ID and ACC.DATE_START <= :CURT1 and "
                                                      "ACC.DATE_STOP >= :CURT2 and RDT.STATUS = 2"),
                                       {id(room.id), now, now})
                              .toInt() == 1;
                } else if (kind == 3) {
                    // A room never cleaned is due.
                    const QVariant left = SqlExecValue(
                        QStringLiteral("select first 1 (cast(RC.CLEAN_INTERVAL + LC.DATE_END as date) - current_date) "
                                       "as RESULT  from DIC_ROOMS_FUND RF inner join DIC_ROOM_CAT RC on RF.CATEG_ID = "
                                       "RC.ID  inner join LOG_ROOM_CLEAN LC on LC.ROOM_ID = RF.ID where RF.ID = :ID "
                                       "order by LC.DATE_END desc"),
                        {id(room.id)});
                    due = !isSet(left) || left.toLongLong() < 0;
                }
                // The header's image is the room's mark as read.
                if ((value == 1 || due) && room.imageIndex != value)
                    SqlExecValue(write, {value, id(room.id)});
            }
        }
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
    }
    ReloadBoard();
    return acSetClean->isChecked();
}

void TfCHECKBOARD::openCardReaders()
{
    // A reader that is missing or fails does not keep the board from opening.
    try {
        BComList = CreateScanners(QVariant(1), false,
                                  [this](TBComPort&, const QByteArray& bytes) { CardDataReceived(bytes); });
        OpenScanners(BComList, [](TBComPort&) {});
    } catch (const std::exception&) {
        BComList.clear();
    }
}

void TfCHECKBOARD::CardDataReceived(const QByteArray& bytes)
{
    for (const char c : bytes) {
        sUID.append(c);
        if (--AllBytes > 0)
            continue;
        QString uid = QString::fromLatin1(sUID.mid(1, 10));
        sUID.clear();
        AllBytes = 14;
        // Blanks and control characters are cut from both ends.
        while (!uid.isEmpty() && uid.front().unicode() <= 0x20)
            uid.remove(0, 1);
        while (!uid.isEmpty() && uid.back().unicode() <= 0x20)
            uid.chop(1);
        const std::int64_t stay = FindAccomByCard(uid);
        if (stay > 0)
            EditAccomByID(stay);
    }
}

std::int64_t TfCHECKBOARD::FindAccomByCard(const QString& uid)
{
    return FindAccomByCode(uid, 2);
}

void TfCHECKBOARD::ShowUncleanedRooms()
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select NAME from DIC_ROOMS_FUND where IS_CLEAN = 0 order by NAME, ID"), {}, rows);
    if (rows.isEmpty())
        return;
    QString text;
    if (rows.size() > 10) {
        QString plural;
        PluralMessage(rows.size(), QStringLiteral("rooms1"), QStringLiteral("rooms234"), plural,
                      QStringLiteral("rooms"));
        text = QString::number(rows.size()) + QLatin1Char(' ') + plural;
    } else {
        QStringList names;
        for (const QVariantList& r : std::as_const(rows))
            names << r.value(0).toString();
        // LF CR, in this order.
        text = names.join(QStringLiteral("\n\r"));
    }
    ShowTrayMessage(this, FormMessage(QStringLiteral("unclearedrooms")), text, -1, QStringLiteral("Checkboard"), 2,
                    30000);
}

namespace {

// "Reservation NUM, client NAME" CR LF for each row of the annulment list.
QString annulmentLines(const TResults& rows)
{
    QString lines;
    for (const QVariantList& r : rows)
        lines += message(QStringLiteral("reserv")) + QLatin1Char(' ') + r.value(2).toString() + QStringLiteral(", ") +
                 message(QStringLiteral("client")) + QLatin1Char(' ') + r.value(3).toString() + QStringLiteral("\r\n");
    return lines;
}

} // namespace

void TfCHECKBOARD::AskAnnulReservations()
{
    try {
        // Without the right to cancel reservations the question could only end in a refusal.
        if (!HasHotelRight(QStringLiteral("CAN_SET_STATE_4")))
            return;
        TResults rows;
        SqlSelectRows(QStringLiteral("select * from HT_GET_RESERV_FOR_AUTO_DEL(0)"), {}, rows);
        if (rows.isEmpty())
            return;
        TUDBDialogs* dlg = MainGridFrameSources().dlg;
        if (!dlg || !dlg->Confirm(message(QStringLiteral("annulcancelresevrs")), annulmentLines(rows)))
            return;
        // The stays the lock system holds as booked, read before they are annulled.
        TResults stays;
        SqlSelectRows(QStringLiteral("select A.ID, A.ROOM_ID from HT_GET_RESERV_FOR_AUTO_DEL(0) R "
                                     "join JOR_HT_ACCOM A on A.HD_ID = R.ID"),
                      {}, stays);
        SqlExecValue(QStringLiteral("execute procedure HT_AUTO_ANULL_RESERVS"));
        if (THotelControlHelper* lock = HotelControlHelperInstance())
            for (const QVariantList& s : std::as_const(stays))
                lock->OusterClient(s.value(0).toLongLong(), s.value(1).toLongLong());
        ReloadBoard();
    } catch (const std::exception& e) {
        showDbMessage(QString::fromUtf8(e.what()));
    }
}

void TfCHECKBOARD::ShowReservationsToAnnul()
{
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from HT_GET_RESERV_FOR_AUTO_DEL"), {}, rows);
    if (rows.isEmpty())
        return;
    ShowTrayMessage(this, message(QStringLiteral("woulddelreserv")), annulmentLines(rows), -1,
                    QStringLiteral("CanceledRooms"), 2, 30000);
}

void TfCHECKBOARD::ShowBoardMessages()
{
    if (WsOption(QStringLiteral("TL_SHOW_MESSAGES")).toInt() == 0)
        return;
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, MSG_CAPTION, MSG_VALUE from JOR_CHECKBOARD_MESSAGES where ALREDY_SEEN = 0 "
                                 "order by DATE_TIME, ID"),
                  {}, rows);
    int n = 0;
    for (const QVariantList& r : std::as_const(rows))
        ShowTrayMessage(this, r.value(1).toString(), r.value(2).toString(), r.value(0).toLongLong(),
                        QStringLiteral("CheckboardMessages") + QString::number(++n), 2, 30000);
}

void TfCHECKBOARD::tCheckboardMessagesTimer()
{
    tCheckboardMessages->stop();
    try {
        ShowBoardMessages();
    } catch (const std::exception& e) {
        qWarning().noquote() << "board messages:" << e.what();
    }
    tCheckboardMessages->start();
}

void RegisterChessboardStayEditor()
{
    TfCHECKBOARD::SetStayEditor([](TfCHECKBOARD* board, dataset::Query* line, fbsql::Transaction* tr,
                                   const QString& numCaption) {
        return ShowReservationLineEditor(board, line, tr, numCaption).modalResult;
    });
}

} // namespace tarvik
