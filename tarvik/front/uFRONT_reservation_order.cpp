// The order of a table reservation on the order screen: the screen works in the journal's
// transaction on the reservation's cheque and gives both back when it closes.
#include "tarvik/core/reservation_order.h"
#include "tarvik/core/session.h"
#include "tarvik/front/front_check.h"
#include "tarvik/front/front_routines.h"
#include "tarvik/front/uFRONT.h"

namespace tarvik {

namespace {

void enterReservationOrder(const ReservationOrder& order)
{
    TfFRONT* screen = OrderScreen();
    // Whatever happens while the screen is shown, it takes its own call type and
    // transaction back.
    // The workstation's own subdivision, employee and committing come back as well: the
    // reservation's are the journal's business only.
    struct GiveBack {
        TfFRONT* screen;
        fbsql::Transaction* own;
        bool noCommit;
        std::int64_t subdivision;
        QVariant employee;
        ~GiveBack()
        {
            screen->CallType = TCallType::ctFront;
            screen->WorkTransaction = own;
            screen->NoCommit = noCommit;
            FrontSubdivisionID() = subdivision;
            CurrentSession().setEmployeeID(employee);
        }
    } giveBack{screen, screen->WorkTransaction, screen->NoCommit, FrontSubdivisionID(),
               CurrentSession().cachedEmployeeID()};
    screen->WorkTransaction = order.transaction;
    screen->CallType = TCallType::ctReservation;
    TFrontCheck& check = EnsureFrontCheck();
    check.SetCurrID(order.checkId);
    check.RefreshCheckData();
    FrontSubdivisionID() = order.subdivisionId.toLongLong();
    CurrentSession().setEmployeeID(order.employeeId);
    // The journal commits the lines after the screen closed.
    screen->NoCommit = true;
    screen->exec();
}

} // namespace

void InstallReservationOrderEntry()
{
    setReservationOrderEntry(&enterReservationOrder);
}

} // namespace tarvik
