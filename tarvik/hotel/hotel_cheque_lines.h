#pragma once
// The "Checks" page's move of a reservation line's outstanding services into its current
// hotel cheque and back: the outstanding services and the cheque's lines beside the
// cheques, and the buttons ">", ">>", "<", "<<" between them. Everything is written in
// the line editor's write transaction; the caller commits.
#include <QObject>
#include <QVariant>

#include <cstdint>

class QAction;

class QPushButton;

namespace fbsql {
class Transaction;
}

namespace dataset {
class Query;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

namespace uGeoGrid {
class TfrGrid;
}

// Prints a document of the stay (a hotel cheque) with one print setting of the workstation
// (report, printer, subdivision, default printer): on the setting's printer, as a PDF
// file in the workstation's folder when this computer lacks the printer, and shown on the
// screen when the setting names no printer and there is no such folder.
void PrintHotelDocument(const QVariant& docId, fbsql::Transaction* tr, const QVariantList& setting, int repType);

class HotelChequeLines : public QObject {
    Q_OBJECT
public:
    // Builds the lists and buttons on the editor's "Checks" page.
    explicit HotelChequeLines(TfJOR_HT_RESERVATION_DT_EDITOR* editor);

    // Binds the lists to the write transaction and to the line (at the editor's first show).
    void setUpFrames(fbsql::Transaction* work);
    // Opens or re-reads the lists.
    void refresh();

    // ">": the current service into the current cheque; pressed by the operator the amount
    // is asked (with the right to divide a payment) and the hand change is noted.
    void MoveOne(bool byOperator);
    // ">>": every service of the first one's sign, whole.
    void MoveAll(bool byOperator);
    // "<": the current line back, unless it came from another cheque.
    void MoveBack();
    // "<<": every line not taken from another cheque back.
    void MoveAllBack();
    // ">" under the other unpaid items: the amount asked of the current restaurant cheque
    // closed to the room goes into the current hotel cheque.
    void AddOther();
    // ">>" under the other unpaid items: the amount asked (all of them proposed) is spread
    // over the items from the first, each taking at most its own sum.
    void AddAllOther();
    // "<" under the other unpaid items: the current line back when it came from another
    // cheque; a line of the stay's own services stays.
    void RemoveOther();
    // "<<" under the other unpaid items: every line from another cheque back.
    void RemoveAllOther();
    // The reservation (prepayment) cheque of the line, offered when the workstation asks
    // for one: the agreed percent of the stay, with the cheque's discount.
    void CreateReservationCheque();
    // Mails the current cheque, as the workstation's mail report, to its payer's address.
    void SendChequeOnMail();
    // Prints the current cheque with every report of the workstation's print settings of
    // that document type, after one question; a hotel cheque (4) or a reservation
    // confirmation (14) closes the cheque. The editor's transaction is then committed.
    void PrintHotelCheque(int repType);
    // The duration text of a value in days ("2 day 12 hours").
    QString FillCNT(double days) const;

    uGeoGrid::TfrGrid* frHT_OUTSTANDING_SERVICE = nullptr;
    uGeoGrid::TfrGrid* frJOR_HT_CHECKS_DT = nullptr;
    // The guest's restaurant cheques closed to the room and not billed yet.
    uGeoGrid::TfrGrid* frUNPAYS_OTHER_SERV = nullptr;
    QPushButton* btAddOther = nullptr;
    QPushButton* btAllAddOther = nullptr;
    QPushButton* btRemoveOther = nullptr;
    QPushButton* btAllRemoveOther = nullptr;
    QAction* acSendCheckOnMail = nullptr;
    // A new line in Preparation made a Reservation offers the reservation cheque.
    bool AutoCreateReservCheck = false;
    // The cheque handed to the mailed report.
    std::int64_t ReportCheckID = 0;
    QPushButton* btAdd = nullptr;
    QPushButton* btAddAll = nullptr;
    QPushButton* btRemove = nullptr;
    QPushButton* btRemoveAll = nullptr;
    QAction* acPrint = nullptr;
    // The order for payment (12), the reservation's invoice (13) and its confirmation (14),
    // printed as the cheque is.
    QAction* acPrintOrderPay = nullptr;
    QAction* acPrintInvoiceReserv = nullptr;
    QAction* acPrintReserv = nullptr;
    // The line's sale applied to the current cheque, and taken off again; each shown and
    // enabled by its hotel right when the page is shown.
    QAction* acDiscount = nullptr;
    QAction* acClearDiscount = nullptr;
    // The page shown: the discount actions follow the user's rights.
    void pageShown();
    // Asked first; only an open cheque's sums change.
    void ApplyDiscount();
    void ClearDiscount();

private:
    bool chequeOpen() const;
    void insertLine(const QVariant& accomId, std::int64_t sum, std::int64_t base, std::int64_t sale,
                    std::int64_t touristFee);
    void refreshAll();
    void updateChequeActions();
    void insertOther(const QVariant& itemId, std::int64_t amount);
    // The defaults of a new cheque of the line.
    void newChequeDefaults(dataset::Query& cheque);
    std::int64_t m_newChequeShift = 0;
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor;
    fbsql::Transaction* m_work = nullptr;
};

} // namespace tarvik
