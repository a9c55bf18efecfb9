// The panel's hand-over of the selected cheque to a hotel stay: the manager picks the
// occupied room of the guest, confirms, and the cheque leaves the front for the guest's
// bill, described by its number and the time of the hand-over.
#include "common/dataset/query.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/front_services.h"
#include "tarvik/front_manager/uFRONT_ADMIN.h"

#include <QDateTime>

namespace tarvik {

namespace {

QVariant id(std::int64_t v)
{
    return QVariant::fromValue<qlonglong>(v);
}

// The hand-over's description: the two texts around the cheque's number, then the time.
QString HotelHandOverDescription(const QString& before, const QString& num, const QString& after, const QDateTime& at)
{
    return before + num + after + at.toString(QStringLiteral("hh:mm, dd.MM.yyyy"));
}

} // namespace

void TfFRONT_ADMIN::acTransferToHotelExecute()
{
    if (cheques().rowCount() == 0 || !HasFrontRight(QStringLiteral("CAN_MOVE_CHECK_TO_HOTEL")))
        return;
    TUDBDialogs* d = MainDialogs();
    if (!d)
        return;
    const QVariant reservation = FrontUniversalSelect(
        QVariant(),
        QStringLiteral("select ROOM_NAME, CODE_NAME, DATE_TO, RESERVATION_ID from Z$F_GET_BUSY_ROOMS_FUND(:GRP_ID, "
                       ":USER_ID)"),
        {id(0), id(CurrentSession().UserID())}, QStringLiteral("RESERVATION_ID"), QStringLiteral("ROOMS_FUND"), false,
        QStringLiteral("select ID, NAME from DIC_ROOMS_FUND_GRP where ID <> 0"));
    if (!reservation.isValid() || reservation.isNull() || reservation.toLongLong() == 0) {
        d->Information(d->GetMessage(QStringLiteral("notactivereserv")));
        return;
    }
    // With one occupied room the list is not shown: the question names the room and the
    // guest, so the manager sees whose bill the cheque goes to.
    TParams stay;
    SqlSelectRow(QStringLiteral("select ROOM_NAME, CODE_NAME from Z$F_GET_BUSY_ROOMS_FUND(0, :USER_ID) where "
                                "RESERVATION_ID = :RESERVATION_ID"),
                 {id(CurrentSession().UserID()), id(reservation.toLongLong())}, stay);
    QString question = d->GetMessage(QStringLiteral("realymovechecktohotel"));
    if (stay.size() >= 2)
        question += QStringLiteral("\n") + stay.value(0).toString() + QStringLiteral(", ") + stay.value(1).toString();
    if (!d->Confirm(question))
        return;
    const std::int64_t cheque = currentCheque();
    const QDateTime now = GetServerDateTime();
    const QString descr =
        HotelHandOverDescription(d->GetMessage(QStringLiteral("movechecktohotel1")), EnsureFrontCheck().Num(),
                                 d->GetMessage(QStringLiteral("movechecktohotel2")), now);
    try {
        auto tr = CreateMainWriteTransaction();
        SqlExecValue(QStringLiteral("execute procedure F_MOVE_CHECK_TO_HOTEL(:CHECK_ID, :RESERVATION_ID, :DATE_TIME, "
                                    ":DESCR)"),
                     {id(cheque), id(reservation.toLongLong()), now, descr}, tr.get());
        tr->commit();
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        if (!ShowRaisedDBError(text, {}, &e))
            d->Error(text);
    }
    OpenChecks();
}

} // namespace tarvik
