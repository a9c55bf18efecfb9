#pragma once
// The senior cashier's window: a sold cheque found by its number, the return of its goods,
// a reprint, the supplier requests and the gates to the front's shifts, cash, fiscal and
// report windows. Everything up to a completed return happens in the window's own work
// transaction on a working copy of the cheque, so an abandoned return leaves nothing.
// The restaurant front opens it for returns only (CreateReturnByCheck with ctFrontRet).
#include "common/money/money.h"
#include "tarvik/forms/uTemplFrontEx.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TUEdit;
namespace uGeoGrid {
class TfrGrid;
}

enum class TReturnCallType : std::uint8_t { ctFrontRet = 0, ctShopRet = 1 };

class TfSHOP_MAJOR_CASHIER : public TfTemplFrontEx {
    Q_OBJECT
public:
    // What the window ends with, for the shop screen that opened it.
    static constexpr int mrOk = 1, mrCancel = 2, mrClose = 11;

    explicit TfSHOP_MAJOR_CASHIER(QWidget* owner = nullptr);
    ~TfSHOP_MAJOR_CASHIER() override;

    // The whole return by a sold cheque in a window of its own, shown modally and freed;
    // the restaurant front passes ctFrontRet and gets no shift, cash, report, fiscal,
    // cashier, back-office or reprint actions.
    static void CreateReturnByCheck(TReturnCallType ReturnCallType);

    TReturnCallType FReturnCallType = TReturnCallType::ctShopRet;
    bool IsTouchScreen = false;
    bool CAN_RETURN_CHECK = false;
    bool ASC_IF_NO_PRIVELEGES = false;
    std::int64_t Employee_id = -1;

    // The sold cheque found by number (-1: none) and the return being prepared.
    std::int64_t FCurrentCheck_ID = -1;
    QString FCurrentCheck_NUM;
    QDateTime FCurrentCheck_DATE;
    Money FCurrentCheck_SUM;
    std::int64_t FCurrentCheck_EMPL_ID = -1;
    QDateTime FCurrentCheck_PRINT_TIME;
    Money FCurrentCheck_BonusSum;
    QVariant FReturnCheckID;
    Money FCurrentCheckRerurn_SUM;

    fbsql::Transaction* work() const { return m_work.get(); }
    std::int64_t returnCheckId() const { return FReturnCheckID.isNull() ? -1 : FReturnCheckID.toLongLong(); }

    // Controls.
    TUEdit* edSearch = nullptr;
    QCheckBox *chbIsFiscal = nullptr, *cbRound = nullptr;
    QLabel *lEmployeeName_NTR = nullptr, *lTIME_NTR = nullptr, *lNUM_CHECK_NTR = nullptr, *lDATE_CHECK_NTR = nullptr,
           *lSUM_NTR = nullptr, *lPrint_time_NTR = nullptr, *lCHECK_EMPL_NTR = nullptr, *lSubdiv_NTR = nullptr,
           *lUserLabel3_NTR = nullptr, *lUserLabel4_NTR = nullptr, *lRetSummVal_NTR = nullptr;
    QPushButton* bbBackOffice = nullptr;
    uGeoGrid::TfrGrid* frCHECKS_DT = nullptr;
    QTimer* tFrontTime = nullptr;

    QAction *acFindCheck = nullptr, *acReturn = nullptr, *acEditRerturn = nullptr, *acDeleteRecordReturn = nullptr,
            *acEditDetailExcises = nullptr, *acReprint = nullptr, *acShifts = nullptr, *acCash = nullptr,
            *acFPinters = nullptr, *acReports = nullptr, *acPayTerminals = nullptr, *acCalc = nullptr,
            *acEditSupplReq = nullptr, *acBack = nullptr, *acCashier = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
    void LoadFonts() override;
    void acCloseExecute() override;

    // The sold cheque.
    void ClearCurrentCheck();
    void FindCheck();
    void ShowCheckInfo();
    void acReprintExecute();
    // Another user proves himself; his shop right key is read while the session acts as
    // him. The result says whether he did; callers need it and hasRight both.
    bool AskRightOfOtherUser(const QString& key, bool& hasRight);
    void acEditSupplReqExecute();

    // The return.
    void CreateReturnCheck();
    void EditReturnCount();
    void DeleteReturnLine();
    void EditLineExcises();
    void cbRoundClick();
    void RefreshReturnSum();
    void acReturnExecute();
    bool GetReturnPays(Money& cash, Money& card, Money& bank);
    bool MakeReturn(Money cash, Money card, Money bank);
    bool TerminalReturn(Money card);
    bool FiscalReturn(Money card);
    bool NeedPrintReturnDoc();
    // The work transaction rolled back (the working copy and the marks go), no return.
    void DropReturnCheck();

    // Seams for the devices and the print the return calls.
    std::function<bool(std::int64_t soldCheque, std::int64_t returnCheque, Money card)> terminalReturn;
    std::function<bool(std::uint8_t payType, std::int64_t returnCheque)> fiscalReturn;
    std::function<bool(std::int64_t returnCheque)> printReturnDocument;

protected:
    // In touch mode a press into the search field brings the number pad under it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void refreshLines();
    // After a called window: the current cheque is forgotten and the lines re-read.
    void afterCalledWindow();
    // The returnable count of the current line, -1 when there is no line or a value is
    // missing.
    double availableOnCurrentLine() const;
    void postReturnCount(double count);
    void cleanUpStoppedReturn();
    std::unique_ptr<fbsql::Transaction> m_work;
};

} // namespace tarvik
