#pragma once
// The "Pay" page of the reservation line editor: the line's hotel cheques with what each
// still needs, the pay documents of the line and its payers, and the pay and unpay of a
// cheque. Everything is written in the line editor's write transaction.
#include <QObject>

#include <cstdint>

class QAction;
class QComboBox;
class QDateEdit;
class QPushButton;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

namespace uGeoGrid {
class TfrGrid;
}

class ReservationPayments : public QObject {
    Q_OBJECT
public:
    explicit ReservationPayments(TfJOR_HT_RESERVATION_DT_EDITOR* editor);

    void setUpFrames(fbsql::Transaction* work);
    // Opens or re-reads both lists and sets the buttons.
    void refresh();

    // The selected pay document may pay the selected cheque.
    bool CanPayCheque() const;
    void UpdatePayButtons();
    // "Pay Cheque": asks the amount (and first whether a payer that differs may pay); a
    // card amount is charged on the bank terminal, and a declined charge leaves nothing.
    void Pay();
    // "Unpay Cheque": refused for a fiscally registered or a returned cheque.
    void UnPay();
    // The automatic payment of the current outstanding service: a cheque with one line,
    // closed when the workstation prints hotel cheques, a pay document and its payment,
    // then the cheque's print. The editor's transaction is committed and the line read
    // again on every way out once the operator confirmed; a step that fails undoes all
    // the steps before it, so no closed cheque stays unpaid and no document unspent.
    void AutoPay();
    // Registers the cheque on the workstation's hotel fiscal device: asked first when
    // confirm is set, refused without a device when checkDevice is set, and refused
    // ("nothtfpprint", with no device traffic) once the cheque is registered. IS_FISCAL
    // becomes 1 only after the receipt was printed; the editor's transaction is committed.
    void FiscalizeHotelCheque(bool confirm, bool checkDevice, std::int64_t chequeId);
    // The return of the selected paid cheque: the return receipt on the hotel device when
    // there is one (a failed receipt makes no return), then the return document; committed.
    void PrintReturn();
    // What the automatic payment would still take: the current service less the part of
    // the stay's due sum the line's cheques do not yet cover, with the cheque's discount.
    std::int64_t GetAutoPayRest();

    // The cash order item of the pay documents' pop-up menu, made again for the selected
    // document: only a cash document has one, printed with the report the workstation
    // names for its direction, or with one of them chosen in its sub-menu.
    void UpdatePayPrint();
    // The cash order of the selected pay document with that report, in the preview.
    void PrintPayOrder(std::int64_t reportId);

    uGeoGrid::TfrGrid* frJOR_HT_CHECKS_FOR_PAY = nullptr;
    // The pay documents' direction (all, incoming, outgoing) and days; a from-day after
    // the to-day moves the to-day with it, and the other way round.
    QComboBox* cbPAY_DOC_TYPE = nullptr;
    QDateEdit* dtPAY_FROM = nullptr;
    QDateEdit* dtPAY_TO = nullptr;
    QAction* miPayPrint = nullptr;
    QPushButton* btPay = nullptr;
    QPushButton* btUnPay = nullptr;
    QPushButton* btPrintFiscal = nullptr;
    QPushButton* btPrintReturn = nullptr;

private:
    // The steps of the automatic payment; the cheque it paid, or 0.
    std::int64_t autoPaySteps();
    void refreshAfterPay(const QVariant& cheque);
    // The pay documents' first range: from the reservation's day to the line's last day
    // of stay, or today when the stay has none or ends before.
    void setPayRange();
    void payFilterChanged();
    std::int64_t m_payPrintReport = 0;
    bool m_settingRange = false;
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor;
    fbsql::Transaction* m_work = nullptr;
    // The pay kind whose journal gave the new document its id.
    int m_newPayType = -1;
};

} // namespace tarvik
