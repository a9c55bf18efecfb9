#pragma once
// The payment window of the restaurant front: the unpaid rest of the current cheque is
// split over cash, card, bank transfer, bonus and gift certificates. Every amount becomes
// at once open pay documents in the database (the window keeps only a copy of the sums);
// the print press then checks, charges the card, prints, posts and closes the cheque.
#include "common/money/money.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QVariant>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;

namespace dataset {
class Query;
}

namespace tarvik {

enum TFrontPayType : int { ptAll = -1, ptCash = 0, ptCard = 1, ptBank = 2, ptBonus = 3, ptCertificate = 4 };

// The change window: the change to hand back, until OK.
class TfFRONT_CHANGE : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_CHANGE(QWidget* owner = nullptr);
    QLabel* lChange = nullptr;
    QLabel* lDBChange = nullptr;
    QPushButton* btOk = nullptr;
};

class TfFRONT_PAYMENT : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_PAYMENT(QWidget* owner = nullptr);
    ~TfFRONT_PAYMENT() override;

    bool fbusy = false;
    bool FFewResp = false;
    double CashSum = 0, CardSum = 0, BankSum = 0, BonusSum = 0;
    Money CertSum;
    QVariant CardNumVal;

    // Header and totals.
    QLabel *lDBNumC = nullptr, *lDBClient = nullptr, *lDBTable = nullptr, *lDBEmployee = nullptr;
    QLabel *lSumVal = nullptr, *lPayedSumVal = nullptr, *lNotPayedSumVal = nullptr, *lDBSumCheque = nullptr,
           *lDBSumSale = nullptr, *lDBPrepayment = nullptr, *lPrepayment = nullptr, *lDBAvalibleCredit = nullptr,
           *lDBSaldo = nullptr;
    // Pay types: their buttons, sums and clear buttons.
    QPushButton *bbtCash = nullptr, *bbtCard = nullptr, *Bank = nullptr, *bbtBonus = nullptr,
                *bbtCertificate = nullptr;
    QLabel *lDBCash = nullptr, *lDBCard = nullptr, *lDBBank = nullptr, *lDBBonus = nullptr,
           *lDBCertificate = nullptr;
    QPushButton *btCashClear = nullptr, *btCardClear = nullptr, *btBankClear = nullptr, *btBonusClear = nullptr,
                *btCertificateClear = nullptr;
    QCheckBox* chbISFiscal = nullptr;
    QCheckBox* cbRoundCheck = nullptr;
    QGroupBox* fpDevices = nullptr;
    QGroupBox* gbCenterRespSums = nullptr;
    QPushButton *bbtPrintCheck = nullptr, *bbtExit = nullptr;
    QAction *acPrintCheque = nullptr, *btChk = nullptr;

    // Cheque actions: their actions and the buttons that run them.
    QAction *btClient = nullptr, *acFindClientByNIP = nullptr, *acFindClientByPhone = nullptr, *btTable = nullptr,
            *btTransfer = nullptr, *btDescr = nullptr, *btPreCheck = nullptr, *acOrder = nullptr, *btRefuse = nullptr;
    QPushButton *bbtClient = nullptr, *sbFindClientByNIP = nullptr, *sBitBtn1 = nullptr, *bbtTable = nullptr,
                *bbtTransfer = nullptr, *bbtDescr = nullptr, *btChangePersCnt = nullptr, *bbtPreCheck = nullptr,
                *bbtOrder = nullptr, *bbtRefuse = nullptr;
    QMenu* pmPrecheck = nullptr;
    // The cheque's lines and the buttons that step through them.
    QWidget* frFRONT_CHECK_DT = nullptr;
    TUDBGrid* dbgCheck = nullptr;
    QPushButton *btHdBw = nullptr, *btHdFwd = nullptr, *btHdBwPg = nullptr, *btHdFwdPg = nullptr;

    void FormCreate() override;
    void FormShow() override;

    // Money of the current cheque in currency units.
    static double GetFrontPaySum(int payType, bool notReserved, fbsql::Transaction* tr, std::int64_t chequeId);
    double ChequeSum() const;
    double UnpaidRest() const;

    void AddPay(int payType, const QVariant& optId, double amount);
    void ClearPay(int payType, std::int64_t chequeId = -1);
    void RefreshPaySums(int payType);
    void ResetPay(bool addDefPay);
    bool AskAndAddPay(int payType, double suggestion);
    void ShowTotals();
    void RepayAfterChange();
    void ReloadPayments();
    void ShowPayLabels();

    void bbtCashClick() { payTypeClick(ptCash, QStringLiteral("CAN_CASH")); }
    void bbtCardClick() { payTypeClick(ptCard, QStringLiteral("CAN_CARD")); }
    void BankClick() { payTypeClick(ptBank, QStringLiteral("CAN_BANK")); }
    void bbtBonusClick();
    // Certificates pay the cheque; what they pay comes off the other parts.
    void btCertificateExecute();
    void clearClick(int payType);
    void chbISFiscalClick();
    void btChkExecute();
    void FpDeviceClick();
    void cbRoundCheckClick();
    void acCloseExecute();

    // --- the cheque itself, without going back to the order screen ---
    void bbtClientClick();
    void acFindClientByNIPExecute();
    void acFindClientByPhoneExecute();
    // The chosen client goes on the cheque; the labels and the payment follow.
    void ApplyClient(std::int64_t clientId);
    void bbtTableClick();
    void bbtTransferClick();
    void bbtDescrClick();
    void btChangePersCntClick();
    void bbtPreCheckClick();
    void acOrderExecute();
    void bbtRefuseClick();
    // A click on a cell of the lines grid: the refusal mark of an ordered line.
    void dbgCheckCellClick(int row, const QString& fieldName);
    void btHdBwClick();
    void btHdFwdClick();
    void btHdBwPgClick();
    void btHdFwdPgClick();
    // Re-reads the cheque's lines, keeping the current one.
    void RefreshLines();
    dataset::Query* lines() const { return m_lines.get(); }

    // The print press: checks, card, fiscal receipt, posting, closing, the rest after.
    void bbtPrintCheckClick();
    void SaveCashReceived(Money received);
    void ShowChange(Money received);
    TfFRONT_CHANGE* changeWindow() const { return m_change; }

    // The only place a paid restaurant cheque gets DOC_STATE 1; a closed one is left
    // alone. Raises the database error of its last attempt.
    static void CloseCheque(std::int64_t chequeId);
    static bool CheckLoyaltyBonusBalance(std::int64_t clientId, Money bonus);
    static bool SendChequeToLoyaltyService(const QString& num, const QString& waiter, std::int64_t chequeId,
                                           Money chequeSum, Money bonus, std::int64_t clientId);

private:
    void payTypeClick(int payType, const QString& right);
    void setFiscalSilently(bool on);
    double& localSum(int payType);
    QLabel* payLabel(int payType) const;
    std::int64_t chequeId() const;
    std::int64_t clientId() const;
    void buildChequeActions(QWidget* parent, QWidget* linesParent);
    void showChequeActions();
    void showClientLabels();
    void showPersonsCount(int count);
    void stepLines(int pages, int rows);
    TfFRONT_CHANGE* m_change = nullptr;
    std::unique_ptr<dataset::Query> m_lines;
};

// The front's one payment window (created by CreateFrontWindows).
TfFRONT_PAYMENT& FrontPayment();
bool FrontPaymentExists();
// Pays the current cheque in the window: takes the cheque lock, shows the window modally
// and frees the lock; false when another workstation holds the cheque.
bool ShowFrontPayment(QWidget* owner = nullptr);
// Pays the current cheque on the default pay type without showing the window (the
// workstation option FRONT_AUTO_PAY); true when it closed.
bool AutoPayCurrentCheque(bool fiscal);

}  // namespace tarvik
