#pragma once
// The editor of one reservation line: one guest's stay with its client, payer and agent,
// its accommodations in rooms, the conditions of the stay and the money state. It opens
// on the line row and in the write transaction of its caller (the reservation journal's
// line list, the room chessboard) and commits nothing itself.
#include "tarvik/forms/UfEditor.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUComboBoxEx;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;
class TfrData;
class HotelChequeLines;
class GuestServices;
class TravelLineServicesPage;
class HotelChequeCertificates;
class ReservationPayments;
class ReservationLinePrints;

namespace uGeoGrid {
class TfrGrid;
}

// Cleared when a reservation line editor is made, set by every hand change of its
// accommodations; the automatic payment reads it.
extern bool HotelManualChange;

class TfJOR_HT_RESERVATION_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESERVATION_DT_EDITOR(QWidget* owner = nullptr);
    // Opened from a list, the list's row is read again: what the editor posted and its
    // caller rolled back does not stay on screen.
    ~TfJOR_HT_RESERVATION_DT_EDITOR() override;

    // The line's client; writing 0 or Null sets the default client.
    std::int64_t client_id() const;
    void setClient_id(const QVariant& value);
    // The accommodations of the whole group are shown ("Group" in the view radio).
    bool IsGroupView() const;
    // Appended to the caption by the caller (the chessboard's " [number]").
    QString NumCaption;
    // The automatic payment the pay button runs; without one the button stays hidden.
    std::function<void()> AutoPay;

    void FormCreate() override;
    void FormShow() override;
    void done(int r) override;
    void BindMasterSource(QObject*) override {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    // Client (names typed, found, cleared, created).
    void SetClientID(const QVariant& value);
    void btSearchClick();
    void btClientClearClick();
    void btCarSearchClick();
    void btPhoneFindClick();
    // The client of a card entered at the workstation (with the front right to change the
    // client by card).
    void btCardSearchClick();
    // The earlier stays of a real client.
    void acShowClientHistoryExecute();
    // A new client from the typed data, committed at once in a transaction of its own
    // (none given), so that it stays when the line is cancelled.
    static std::int64_t CreateHotelClient(fbsql::Transaction* transaction, const QString& surname, const QString& name,
                                          const QVariant& birthday, const QString& docNum, const QString& docSeria,
                                          const QString& doc, const QString& addressId, const QString& secName);

    // Accommodations.
    bool RecalcAccommodation(bool withMessages);
    void acMoveExecute();

    // Field rules.
    bool RefreshPriceTypes();
    void RefreshSPDList();
    void ChangeSettlementType(int newValue, int previous);
    bool CheckGuestCount(bool withMessage);
    void NameChange();
    void FillAdvList();
    void FillLngList();

    // Payer, agent and money.
    void RefreshSaldo();
    void RefreshSums();
    void RecheckAndRefresh();
    void DefaultPayerToClient();
    bool PropagatePayerToOpenCheques();
    void ReloadEditedLine(bool commit);
    void UpdateAutoPayButton();
    bool IsNotPayerOfCheques(std::int64_t clientId);
    void FillSalesList();

    void LoadLineData();
    void LockClosedLine();
    // The ages of the additional children: the popup of one age edit per child, stored
    // when it hides, and the button's caption listing them.
    void btEditAddKidAgesClick();
    void RefreshKidAgesCaption();
    // The accommodation sum set by hand (a double click on the sum).
    void lSumDblClick();
    // The visit type is picked, unless the line has hotel cheques still to pay.
    void edVisitBtnClick();

    // The status machine: the write accessor of the line's status, the radio's click (a
    // change is logged, a new reservation told by SMS, a cancel and un-cancel saved at
    // once), its checks and what a check-in and check-out do beyond the status.
    int status() const { return FStatus; }
    void SetStatus(int value);
    void rbStatusClick(int item);
    bool CheckClientForStatus();
    bool CanLeaveGroupStatus(int oldStatus);
    void SetAvailableServices();
    void SendCheckoutMail();
    void EnableServicesAfterUncancel();
    // The room's other stays over the period; true when there are none or the operator
    // goes ahead.
    bool AccomConflictPasses(const QVariant& accId, const QVariant& roomId, const QDateTime& from,
                             const QDateTime& to);
    // The whole group's status at once (or, with refreshOnly, the group radio set up).
    void SetGroupStatus(int value, bool refreshOnly);
    QGroupBox* rgGroupStatus = nullptr;
    QRadioButton* rgGroupStatusItems[5] = {};

    // The guests' temporary card UIDs: written from the workstation's card reader or
    // cleared for a guest, added or deleted by card for the line's client.
    void UpdateGuestActions();
    // Guests picked from the client catalogue (several at once, up to the persons of the
    // line) and a guest taken off the line (not its client, nor a payer of its cheques).
    void AddGuests();
    void DeleteGuest();
    int PersonCount();
    void acWriteUIDExecute();
    void acClearUIDExecute();
    void AddTempUIDByCard();
    void DeleteTempUIDByCard();
    bool _can_write_com = false;
    QAction* acWriteUID = nullptr;
    QAction* acClearUID = nullptr;
    QPushButton* btTemUIDOperations = nullptr;
    // The door-lock cards of the stay and a new room card.
    QString CardLogFilter();
    void bbCreateUserCardClick();
    QWidget* tsCards = nullptr;
    uGeoGrid::TfrGrid* frCardLog = nullptr;
    QPushButton* bbCreateUserCard = nullptr;

    // Editor state.
    int FStatus = -1;
    std::int64_t FSaldo = 0;
    std::int64_t FPayerSaldo = 0;
    std::int64_t DEF_CLIENT_ID = 0;
    bool _is_chess = false;
    bool _is_full_control = false;
    bool _is_group = false;
    bool ChangeData = false;
    QString prev_org;
    QString tr_day, tr_hours;
    double discSum = 0;

    QTabWidget* pcReserv = nullptr;
    QWidget* tsGeneral = nullptr;
    QTabWidget* pcGeneral = nullptr;
    QWidget* tsClient = nullptr;
    QWidget* tsAdditional = nullptr;
    QWidget* tsTravelLine = nullptr;
    QWidget* tsAccom = nullptr;
    QWidget* tsGuest = nullptr;
    QWidget* tsServices = nullptr;
    QWidget* tsChecks = nullptr;
    QWidget* tsPay = nullptr;
    QWidget* tsGroups = nullptr;

    TUDBEdit* edSURNAME = nullptr;
    TUDBEdit* edNAME = nullptr;
    TUDBEdit* edSEC_NAME = nullptr;
    TUDBEdit* edCODE_NAME = nullptr;
    TUDBDateTimeEditor* edBIRTHDAY = nullptr;
    TUDBEdit* edCLIENT_DOC = nullptr;
    TUDBEdit* edCLIENT_DOC_SERIA = nullptr;
    TUDBEdit* edCLIENT_DOC_NUM = nullptr;
    TUDBEdit* edADDRESS = nullptr;
    QPushButton* btSearch = nullptr;
    QPushButton* btClientClear = nullptr;
    QPushButton* btCarSearch = nullptr;
    QPushButton* btPhoneFind = nullptr;
    QPushButton* btCardSearch = nullptr;
    QPushButton* btClientHistory = nullptr;
    QAction* acShowClientHistory = nullptr;
    TUDBComboBoxEx* edPayerType = nullptr;
    TUDBLookupCombo* edPayerID = nullptr;
    TUDBComboBoxEx* edAgentType = nullptr;
    TUDBLookupCombo* edAgentID = nullptr;
    TUDBLookupCombo* edVisit = nullptr;
    TUComboBoxEx* cbTYPE_SETL_ID = nullptr;
    TUComboBoxEx* cbTYPE_PRICE_ID = nullptr;
    TUComboBoxEx* cbSaleID_NTR = nullptr;
    TUDBEdit* edDESCR = nullptr;
    TUDBDateTimeEditor* edFACT_START = nullptr;
    TUDBDateTimeEditor* edFACT_STOP = nullptr;
    QGroupBox* rbStatus = nullptr;
    QRadioButton* rbStatusItems[5] = {};
    QCheckBox* cbEarly = nullptr;
    QCheckBox* cbLate = nullptr;
    QGroupBox* gbPersons = nullptr;
    QSpinBox* edCNT_ADULT = nullptr;
    QSpinBox* edCNT_KID = nullptr;
    QSpinBox* edCNT_ADD_ADULT = nullptr;
    QSpinBox* edCNT_ADD_KID = nullptr;
    QSpinBox* edCNT_KID_F = nullptr;
    QLabel* imgWarning = nullptr;
    QPushButton* btEditAddKidAges_NTR = nullptr;
    QFrame* pnKidAges = nullptr;
    QList<QSpinBox*> kidAgeEdits;
    QPushButton* btAutoPay = nullptr;
    QLabel* lSaldo_NTR = nullptr;
    QLabel* lPayerSaldoCaption = nullptr;
    QLabel* lPayerSaldo_NTR = nullptr;
    QLabel* lBaseSum_NTR = nullptr;
    QLabel* lSale_NTR = nullptr;
    QLabel* lSum_NTR = nullptr;
    QLabel* lAccomTT_NTR = nullptr;
    QLabel* lSumAll_NTR = nullptr;
    QLabel* lPayedSum_NTR = nullptr;
    QLabel* lNotPayedSum_NTR = nullptr;
    QLabel* lGroupSaldoCaption = nullptr;
    QLabel* lGroupSaldo_NTR = nullptr;
    QLabel* lCreatedEmployee_NTR = nullptr;

    QListWidget* clbAdv = nullptr;
    QListWidget* clbLng = nullptr;
    TUComboBoxEx* cbSPD_ID = nullptr;
    TUDBLookupCombo* edReservGuar = nullptr;
    TUDBLookupCombo* edClient_status = nullptr;

    uGeoGrid::TfrGrid* frPHONES = nullptr;
    uGeoGrid::TfrGrid* frCarNumber = nullptr;
    // The client's photos, and his own picture (DIC_CLIENT.PHOTO) as a thumbnail.
    uGeoGrid::TfrGrid* dbgPhotoMat = nullptr;
    QLabel* imgClientPhoto = nullptr;
    void RefreshClientPhoto();
    uGeoGrid::TfrGrid* frAccom = nullptr;
    uGeoGrid::TfrGrid* dbgGuests = nullptr;
    uGeoGrid::TfrGrid* frJOR_CHECKS = nullptr;
    uGeoGrid::TfrGrid* frJOR_HT_CHECKS = nullptr;
    uGeoGrid::TfrGrid* frHT_PAYS = nullptr;
    uGeoGrid::TfrGrid* frGroupClients = nullptr;
    // The outstanding services and cheque lines of the "Checks" page.
    HotelChequeLines* chequeLines = nullptr;
    // The cheques for pay and the payments of the "Pay" page.
    ReservationPayments* payments = nullptr;
    // The line's report chooser and guest card on the general page.
    ReservationLinePrints* linePrints = nullptr;
    // The guest's restaurant cheques and table reservations of the "Services" page.
    GuestServices* guestServices = nullptr;
    TravelLineServicesPage* travelLinePage = nullptr;
    // The completion certificates of the line's hotel cheques ("Checks" page).
    HotelChequeCertificates* certificates = nullptr;
    QGroupBox* rgAccomType = nullptr;
    QRadioButton* rgAccomTypeClient = nullptr;
    QRadioButton* rgAccomTypeGroup = nullptr;
    QLabel* lHeadInfo_NTR = nullptr;
    QAction* acMove = nullptr;

private:
    dataset::Query* line() const { return DataSource(); }
    fbsql::Transaction* work() const;
    bool editing() const;
    void ensureEditing();
    // The line's data, frames and handlers at the first show.
    void showLine();
    // The client's phones and car numbers, read again for the line's client.
    void refreshContacts();
    void saveKidAges();
    void buildClientPage();
    void buildAdditionalPage();
    void buildListPages();
    void setUpFrames();
    void attachChangeHandlers();
    void applyStatusView();
    void setUpStatusRadios();
    void setUpGuestActions();
    void buildCardsPage();
    void applyStatusRadio(int value);
    void groupTabShown();
    bool m_statusRadiosReady = false;
    bool m_inStatusClick = false;
    // The payer or agent picker points at the catalogue of its kind.
    void kindChanged(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField, bool byUser);
    void pickKindRecord(TUDBComboBoxEx* kind, TUDBLookupCombo* idEdit, const char* idField);
    void payerOrAgentChanged(bool payer);
    void countChanged(QSpinBox* edit, const char* field);
    // True when the client may be exchanged; shows "htcantchangeclient" (or the clear
    // key) when he may not.
    bool clientGuard(const char* refusedKey);
    void chooseAmong(const QVariantList& ids);
    void showMoney(QLabel* label, std::int64_t value, bool redWhenNegative, bool redWhenPositive = false);
    void checkListToggled(QListWidgetItem* item, bool adv);
    QString msg(const char* key) const;
    // The name fields typed since the last client choice.
    QSet<QString> m_typed;
    void clearTyped()
    {
        ChangeData = false;
        m_typed.clear();
    }
    bool m_shown = false;
    // A new line without rooms opens without the complaint of a missing price type.
    bool m_quietPriceTypes = false;
    bool m_handlersAttached = false;
    bool m_inRecheck = false;
    bool m_settingCounts = false;
    bool m_settingCombos = false;
    int m_previousSettlement = -1;
};

// Opens the editor modally on a line row and the write transaction it is edited in (the
// room chessboard's entry); what the caller reads after it closed.
struct ReservationLineEditorResult {
    int modalResult = 0;
    std::int64_t clientId = 0;
    bool groupView = false;
};
ReservationLineEditorResult ShowReservationLineEditor(QWidget* parent, dataset::Query* line, fbsql::Transaction* write,
                                                      const QString& numCaption);

} // namespace tarvik
