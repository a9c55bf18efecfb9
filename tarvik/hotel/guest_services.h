#pragma once
// The "Services" page of the reservation line editor: the staying guest's restaurant
// cheques and table reservations with the lines of the current cheque; a new cheque on
// the stay, the cheque continued in the order screen or paid in the payment window (as
// the cheque's waiter, when the desk may watch other waiters' cheques), handed to another
// employee, the front shifts, and a restaurant table booked for the stay.
#include <QObject>
#include <QVariant>

#include <cstdint>

class QPushButton;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

namespace uGeoGrid {
class TfrGrid;
}

class GuestServices : public QObject {
    Q_OBJECT
public:
    // Builds the buttons and the lines list on the editor's "Services" page.
    explicit GuestServices(TfJOR_HT_RESERVATION_DT_EDITOR* editor);

    // Binds the lists to the write transaction and the line (at the editor's first show).
    void setUpFrames(fbsql::Transaction* work);

    // A new restaurant cheque on the stay, refused outside the stay's dates.
    void NewCheque();
    // The current cheque in the order screen.
    void FrontEdit();
    // The current cheque in the front's payment window.
    void FrontPay();
    // The current cheque to another employee.
    void Transfer();
    // The front shifts window.
    void Shifts();
    // A restaurant table booked for the guest within the stay.
    void AddReservation();
    // The guest's time-slot bookings, in the stay's transaction.
    void AddTimeSlotService();

    uGeoGrid::TfrGrid* frJOR_CHECKS_DT = nullptr;
    QPushButton* bbtNew = nullptr;
    QPushButton* btFront = nullptr;
    QPushButton* btPayFront = nullptr;
    QPushButton* bbtTransfer = nullptr;
    QPushButton* btShifts = nullptr;
    QPushButton* btAddReserv = nullptr;
    QPushButton* bbtAddServise = nullptr;

private:
    uGeoGrid::TfrGrid* cheques() const;
    // The stay's first accommodation start and last end (both invalid without rooms).
    void stayRange(QVariant& from, QVariant& to) const;
    // The employee the front window runs as: the current one, or the cheque's own when the
    // desk may watch it; false when the desk may not.
    bool actingEmployee(QVariant& employee) const;
    void reopen(const QVariant& chequeId, const char* keyField = "ID");
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor;
    fbsql::Transaction* m_work = nullptr;
};

} // namespace tarvik
