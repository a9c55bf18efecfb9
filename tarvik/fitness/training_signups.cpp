// The training schedule's sign-ups of a client (in and out of a training, the sale at the
// desk, the sign-up slip) and the marking and pasting of trainings.
#include "tarvik/fitness/training_helpers.h"
#include "tarvik/fitness/training_schedule.h"

#include "common/fbsql/statement.h"
#include "common/fbsql/transaction.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/main_dialogs.h"
#include "tarvik/controls/message_helpers.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/print_services.h"
#include "tarvik/core/session.h"
#include "tarvik/fitness/fitness_functions.h"
#include "tarvik/fitness/fitness_windows.h"
#include "tarvik/fitness/training_editor.h"
#include "tarvik/fitness/uFT_VISIT.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QCloseEvent>
#include <QColorDialog>
#include <QCursor>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvik {

// Asks the database at each call rather than the loaded rows. acInOutTrainExecute chooses between
// withdrawing the client and signing him up by this answer.
int TfFT_CHESS::ClientTrainState()
{
    if (LastCurrEvent <= 0)
        return 0;
    // The inner 1 is a constant and "first 1" stops at one row, so several sign-ups of the client
    // still read as 1. No row gives an unset value, which becomes -1.
    const QVariant v = SqlExecValue(
        QStringLiteral("select first 1 1 from JOR_FT_SCHEDULER_DT where HD_ID = :EID and CLIENT_ID = :CID"),
        {id64(LastCurrEvent), FClient_id});
    return isSet(v) && v.toInt() == 1 ? 1 : -1;
}

// Does nothing unless the window that opened the schedule is the visit desk and still exists:
// m_owner is a QPointer, which turns null when its widget is destroyed.
void TfFT_CHESS::sellAtDesk(std::int64_t priceListId)
{
    auto* desk = qobject_cast<TfFT_VISIT*>(m_owner.data());
    if (!desk)
        return;
    desk->AddGoodInCheckForChess(priceListId);
    desk->FrontEditCall();
    desk->FrontPay();
}

// Toggles the client's sign-up. Withdrawing is a delete and a commit; signing up first passes the
// capacity question and then the payment rules, and a refusal at either returns before anything is
// inserted.
void TfFT_CHESS::acInOutTrainExecute()
{
    if (!FIsForClient || LastCurrEvent <= 0 || !isSet(FClient_id))
        return;
    // Reloads the grid on every exit below this point, including a thrown error. Exceptions are
    // swallowed because one leaving a destructor, above all during unwinding, would end the
    // program.
    struct Reload {
        TfFT_CHESS* f;
        ~Reload()
        {
            try {
                f->ReloadTrainings();
            } catch (...) {
            }
        }
    } reload{this};
    // Kept in a local so that all the statements below work on the same training, even if the
    // member changes while a dialog is open.
    const std::int64_t training = LastCurrEvent;
    const int state = ClientTrainState();
    fbsql::Transaction* tr = tru();
    if (state == 1) {
        SqlExecValue(QStringLiteral("delete from JOR_FT_SCHEDULER_DT where HD_ID = :EID and CLIENT_ID = :CLIENT_ID"),
                     {id64(training), FClient_id}, tr);
        tr->commit();
        return;
    }
    if (state != -1)
        return;
    const QVariant over = SqlExecValue(
        QStringLiteral("select (S.NOW_CLIENTS - S.MAX_CLIENTS) as RES from JOR_FT_SCHEDULER S where S.ID = :ID"),
        {id64(training)});
    // The difference is zero or more once the training is full: 10 of 10 gives 0 and asks, 9 of 10
    // gives -1 and passes. An unset difference, as when no limit is stored, skips the question.
    if (isSet(over) && over.toLongLong() > -1) {
        TUDBDialogs* d = MainDialogs();
        if (!d || !d->WarningConfirm(d->GetMessage(QStringLiteral("ftaddovermaxclient"))))
            return;
    }
    TParams row;
    SqlSelectRow(QStringLiteral("select PRICE_LIST_ID, GOODS_ID, DATE_TIME from JOR_FT_SCHEDULER where ID = :ID"),
                 {id64(training)}, row);
    const QVariant priceList = row.value(0);
    // Looked up only for a set price-list row, so wherever a price above zero is found below,
    // priceList also holds an id that can be sold.
    const QVariant price = isSet(priceList)
                               ? SqlExecValue(QStringLiteral("select PRICE from GET_OUT_PRICE_BY_ID(:ID)"), {priceList})
                               : QVariant();
    QVariant service = row.value(1);
    const bool prepaid =
        TFintnessFunctions::CheckAvailableService(service, row.value(2).toDate(), FClient_id.toLongLong());
    const bool fromDesk = qobject_cast<TfFT_VISIT*>(m_owner.data()) != nullptr;
    // Payment matters only for a training with a price above zero that the client has no service
    // left for; a free or prepaid one goes straight to the insert.
    if (isSet(price) && price.toDouble() > 0 && !prepaid) {
        const QVariant right = SqlExecValue(
            QStringLiteral("select OPTION_VALUE from GENERAL_PRIVILEGES_GET(:USER_ID, :WS_ID, :OPTION_NAME)"),
            {id64(CurrentSession().UserID()), id64(CurrentSession().WSID()),
             QStringLiteral("CAN_SET_FT_TRAIN_WITHOUT_PAY")});
        // With the right, the sale is only an offer at the desk, and the client is signed up even
        // if it is declined.
        if (isSet(right) && right.toInt() == 1) {
            if (fromDesk && ShowConfirmMessage(QStringLiteral("clientdonthavetronrestcreateit")))
                sellAtDesk(priceList.toLongLong());
        } else {
            // Without the right, the sign-up needs the visit desk and a yes to the sale. Opened
            // from another window, the method ends here without asking.
            if (!fromDesk || !ShowConfirmMessage(QStringLiteral("clientdonthavetronrest")))
                return;
            sellAtDesk(priceList.toLongLong());
        }
    }
    tr = tru();
    SqlExecValue(QStringLiteral("insert into JOR_FT_SCHEDULER_DT (HD_ID, CLIENT_ID, EMPLOYEE_ID) values (:HD_ID, "
                                ":CLIENT_ID, :EMPLOYEE_ID)"),
                 {id64(training), FClient_id, CurrentSession().EmployeeID()}, tr);
    tr->commit();
    // Printed after the commit, so the report can find the new sign-up from another transaction.
    printSignUp(training);
}

void TfFT_CHESS::printSignUp(std::int64_t training)
{
    // The workstation's sign-up slip, when it names one: on its printer, else in the preview.
    const QVariant report = WsOption(QStringLiteral("USR_CHESS_REP"));
    const DocumentPrinting& printing = documentPrinting();
    // The printing service is a replaceable function and may be empty, so it is tested before the
    // call. Without a report the sign-up simply goes unprinted.
    if (!isSet(report) || report.toString().trimmed().isEmpty() || !printing.printReportWithValues)
        return;
    const QVariant printer = WsOption(QStringLiteral("USR_CHESS_PRINTER"));
    printing.printReportWithValues({QStringLiteral("eid"), QStringLiteral("client_id")}, {id64(training), FClient_id},
                                   nullptr, isSet(printer) ? printer.toString().trimmed() : QString(),
                                   report.toLongLong());
}

// Compares the ids as numbers, so variants of different integer types still match. An unset id
// counts as unmarked.
bool TfFT_CHESS::IsMarked(const QVariant& id) const
{
    if (!isSet(id))
        return false;
    for (const QVariant& v : CopyBuffID)
        if (isSet(v) && v.toLongLong() == id.toLongLong())
            return true;
    return false;
}

// Toggles the mark of the training under the mouse: an id already in CopyBuffID is taken out,
// otherwise it is appended, so this method never enters one twice.
void TfFT_CHESS::acMarkToCopyExecute()
{
    if (LastCurrEvent <= 0)
        return;
    const QVariant id = id64(LastCurrEvent);
    bool removed = false;
    for (int i = 0; i < CopyBuffID.size(); ++i)
        if (isSet(CopyBuffID[i]) && CopyBuffID[i].toLongLong() == LastCurrEvent) {
            CopyBuffID.removeAt(i);
            removed = true;
            break;
        }
    if (!removed)
        CopyBuffID << id;
    // Repaint the images without reading the trainings again.
    Scheduler->beginUpdate();
    for (TimeGridItem it : Scheduler->items()) {
        // Image 1 is the mark. It is removed first and added back only for marked trainings, so
        // repeated passes never stack it and the item's other images stay.
        it.images.removeAll(1);
        if (IsMarked(id64(it.id)))
            it.images << 1;
        Scheduler->putItem(it);
    }
    Scheduler->endUpdate();
}

void TfFT_CHESS::acUnMarkAllExecute()
{
    CopyBuffID.clear();
    Scheduler->beginUpdate();
    for (TimeGridItem it : Scheduler->items()) {
        it.images.removeAll(1);
        Scheduler->putItem(it);
    }
    Scheduler->endUpdate();
}

// Remembers the selected training, not the one under the mouse. With nothing selected the earlier
// choice is dropped, and acPastEventExecute then does nothing.
void TfFT_CHESS::acCopyEventExecute()
{
    LastEventForCopy = LastSelectedEvent > 0 ? LastSelectedEvent : -1;
}

// Creates a new training at the last hit and lets the database procedure fill it from the
// remembered one. LastEventForCopy is kept, so the same training can be pasted again elsewhere.
void TfFT_CHESS::acPastEventExecute()
{
    if (LastEventForCopy <= 0 || LastCurrResource == 0)
        return;
    std::int64_t id = 0;
    // Asked to commit, because the procedure below is not given the schedule's transaction and
    // could not see an uncommitted training.
    createEventAtHit(true, id);
    if (id <= 0)
        return;
    SqlExecValue(QStringLiteral("execute procedure FT_COPY_SCHEDULER(:OLD_ID, :NEW_ID, :EMPLOYEE_ID)"),
                 {id64(LastEventForCopy), id64(id), CurrentSession().EmployeeID()});
    ReloadTrainings();
}

void RegisterTrainingSchedule()
{
    FitnessWindows& w = fitnessWindows();
    w.chess = [](QWidget* owner) {
        TfFT_CHESS f(owner);
        f.ensureCreated();
        f.exec();
    };
    // The order of arguments differs: the price row comes before the goods here, but
    // CreateForClient takes the goods first. A pack id of zero or less is passed on as null,
    // meaning no pack.
    w.chessForClient = [](QWidget* owner, std::int64_t priceRowId, std::int64_t goodsId, std::int64_t clientPackId,
                          std::int64_t clientId) {
        std::unique_ptr<TfFT_CHESS> f(TfFT_CHESS::CreateForClient(
            owner, QVariant::fromValue<qlonglong>(clientId),
            clientPackId > 0 ? QVariant::fromValue<qlonglong>(clientPackId) : QVariant(), goodsId, priceRowId));
        f->ensureCreated();
        f->exec();
    };
    // The client card's schedule: its client and selected pack. Whether a paid training no
    // pack pays may be signed up is read by the schedule itself, for the session's user,
    // as the card reads it.
    w.chessForCard = [](QWidget* owner, std::int64_t clientId, std::int64_t clientPackId, bool) {
        std::unique_ptr<TfFT_CHESS> f(TfFT_CHESS::CreateForClient(
            owner, QVariant::fromValue<qlonglong>(clientId),
            clientPackId > 0 ? QVariant::fromValue<qlonglong>(clientPackId) : QVariant(), -1, -1));
        f->ensureCreated();
        f->exec();
    };
}

} // namespace tarvik
