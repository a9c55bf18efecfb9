#pragma once
// The editor of one time-slot booking: its client, hall, place, service and times, the
// booking's sales cheque with its sums, the payments taken for it and its closing. The
// database prices the booking when it is posted, so the editor posts as soon as something
// that changes the price is edited and shows the cheque that results.
#include "common/dataset/update_sql.h"
#include "tarvik/forms/UfEditor.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboBox;
class TUDBCalcEdit;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBLookupCombo;
class TUDBMemo;
class TUDBRadioGroup;

namespace uGeoGrid {
class TfrGrid;
}

// The status of a booking (JOR_TS_SCHEDULER.STATUS).
enum TTsBookingStatus { tbsPreparation = 0, tbsReservation = 1, tbsClosedEvent = 2 };

class TfTS_SCHEDULER_EDITOR : public TfEditor {
    Q_OBJECT
public:
    // As the row editor of the bookings journal: the frame's query and transaction.
    explicit TfTS_SCHEDULER_EDITOR(QWidget* owner = nullptr);
    // For the planner: the booking with that id, read and written in the given transaction.
    static TfTS_SCHEDULER_EDITOR* CreateWithID(QWidget* owner, fbsql::Transaction* tr, std::int64_t id);
    ~TfTS_SCHEDULER_EDITOR() override;

    std::int64_t WorkID() const { return FWorkID; }
    std::int64_t Client_ID() const { return FClient_ID; }
    // A different client becomes the booking's, and its open cheque's.
    void setClient_ID(std::int64_t id);
    TTsBookingStatus State() const { return FState; }
    // 2 closes the booking (after the questions); the others are only shown.
    void setState(TTsBookingStatus state);

    void FormCreate() override;
    void FormShow() override;

    // Posts the booking when it is being edited, so the database prices it, and shows its
    // cheque again.
    void PostAndRecalc();
    void SaveClientNames();
    void SearchClient();
    void btCardSearchClick();
    void btClearClick();
    // The cheque's rest paid at once by the workstation's default pay type.
    void AutoPayBookingCheque();
    // A chosen amount of a chosen pay type, asked in the payment dialog.
    void PayCheque();
    bool CanAutoPay() const;
    bool CanPayCheque() const;
    // What the cheque grid shows now (0 without a row).
    double DocSum() const;
    double PaidSum() const;
    double RestSum() const;

    // The booking's query: the planner's own or the journal frame's.
    dataset::Query* WorkQuery() const { return m_work; }

    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBDateTimeEditor* edTIME_STOP = nullptr;
    TUDBLookupCombo* edROOM_ID = nullptr;
    TUDBComboBoxEx* cbPLACE_ID = nullptr;
    TUDBComboBoxEx* cbPRICE_LIST_ID = nullptr;
    TUDBRadioGroup* rgSTATUS = nullptr;
    TUDBMemo* mDESCR = nullptr;
    QLineEdit* edSURNAME = nullptr;
    QLineEdit* edNAME = nullptr;
    QLineEdit* edSECNAME = nullptr;
    QPushButton* btSearch = nullptr;
    QPushButton* btCardSearch = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btAutoPay = nullptr;
    QPushButton* btPay = nullptr;
    QPushButton* btPrint = nullptr;
    QLabel* lSums_NTR = nullptr;
    uGeoGrid::TfrGrid* frJOR_CHECKS = nullptr;

    std::int64_t FCheck_ID = 0;
    std::int64_t FReserv_ID = 0;
    bool _is_chess = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    // Reads the booking into the controls once its query is known.
    void initBooking();
    void openWork(fbsql::Transaction* tr, std::int64_t id);
    void roomChanged(bool keepSelection);
    void readIds();
    void openCheques();
    void chequesChanged(bool scrolled);
    void showState(TTsBookingStatus state);
    fbsql::Transaction* workTransaction() const;
    bool editing() const;
    double chequeValue(const char* field) const;
    void startTimeChanged(bool start);

    std::unique_ptr<dataset::Query> m_own;
    dataset::UpdateSql m_upd;
    dataset::Query* m_work = nullptr;
    fbsql::Transaction* m_tr = nullptr;
    std::int64_t FWorkID = 0;
    std::int64_t FClient_ID = 0;
    TTsBookingStatus FState = tbsPreparation;
    bool m_settingState = false;
    bool m_filling = false;
    bool m_initialised = false;
    bool m_reading = false;
};

// The payment dialog of a booking cheque: a sum and a pay type.
class TfTS_VAR_PAY : public TfEditor {
    Q_OBJECT
public:
    explicit TfTS_VAR_PAY(QWidget* owner = nullptr);
    TUDBCalcEdit* edSum = nullptr;
    TUComboBox* cbPayType = nullptr;
};

} // namespace tarvik
