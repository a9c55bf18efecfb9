#pragma once
// The shop cashier's screen: one open cheque per cashier, goods by barcode, name, weight
// barcode, serial scanner or scale, one held cheque, the pay type and the free return.
// The cheque's lines are written in the screen's own work transaction and committed
// after each step; the open and the held cheque are recorded per employee so that a
// restart brings them back.
#include "common/money/money.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/uTemplFrontEx.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TSyncIndicator;
class TUEdit;
class TfShopNotModalInfo;
class TfSHOP_TYPICAL_NUM_PAD;
namespace uGeoGrid {
class TfrGrid;
}

// Goods found by a search: what a new line is made of.
struct TShopFoundGoods {
    std::int64_t goodsId = 0;
    QString goodsName;
    double count = 1;
    double price = 0;
    std::int64_t priceListGroupId = 0;
    std::int64_t priceListId = 0;
};

// A weight label: the goods code and the count the label carries. The upper-cased mask
// is laid over the text position by position, over the shorter of the two: "C" positions
// give the code, "W" positions the weight in grams (1000 grams when they are no number).
// Nothing when the expression is empty or does not match.
struct TShopWeightLabel {
    QString code;
    double count = 1;
};
std::optional<TShopWeightLabel> ParseShopWeightBarcode(const QString& text, const QString& expression,
                                                       const QString& mask);

class TfSHOP_FRONT : public TfTemplFrontEx {
    Q_OBJECT
public:
    enum TPayType { ptCash = 0, ptCard = 1, ptCredit = 2, ptCombo = 3 };

    explicit TfSHOP_FRONT(QWidget* owner = nullptr);
    ~TfSHOP_FRONT() override;

    // State of the window.
    bool IsBusy = false;
    bool IsTouchScreen = false;
    bool _locked = false;
    int _old_pay_type = 0;
    QString sUID;
    TScannerList BComList;
    QString acHoldCapt, acReturnCapt;
    bool AutoWeight = false;
    bool ASC_IF_NO_PRIVELEGES = false, CAN_DEL_POS_IN_CHECK = false, CAN_DEL_CHECK = false,
         CAN_EDIT_CNT_IN_CHECK = false, CAN_RETURN_CHECK = false, CAN_LANCH_MAJ_CAS = false,
         CAN_CHANGE_PAY_TYPE = false, CAN_HOLD_CHECK = false;
    std::int64_t Employee_ID = 0;
    QVariant Employee_Name, Employee_JOB;
    std::int64_t Subdivision_id = 0;
    std::int64_t price_group_id = -1;
    std::int64_t DEF_CLIENT_ID = -1;
    std::int64_t DEF_PATH_CHECKS = 0;
    int DEF_PAY_TYPE = 0;
    std::int64_t FClient_ID = -1;
    std::int64_t FCurrentCheck_ID = -1;
    QString FCurrentCheck_NUM;
    QDateTime FCurrentCheck_DATE;
    Money FCurrentCheck_SUM;
    Money FCurrentCheckNotRound_SUM;
    std::int64_t FHolder_Ckeck_ID = -1;
    TfSHOP_TYPICAL_NUM_PAD* FRestShow = nullptr;
    TfShopNotModalInfo* FInfo = nullptr;
    QStringList ClientUIDPostfix;
    // The editor the touch pad serves: the barcode editor once it had the focus.
    QWidget* CalcControl = nullptr;
    bool FFirstShow = true;
    bool FUseCurrencyRate = false;
    Money FCurrencyRate = Money::fromDouble(1);

    std::int64_t Client_ID() const { return FClient_ID > 0 ? FClient_ID : DEF_CLIENT_ID; }
    void setClient_ID(std::int64_t id) { FClient_ID = id; }
    std::int64_t Shifts_ID() const;
    fbsql::Transaction* work() const { return m_work.get(); }

    // Controls.
    TUEdit* edBarcode = nullptr;
    QButtonGroup* rgFindKind = nullptr;
    QWidget* rgFindKindBox = nullptr;
    QButtonGroup* rgPAY_TYPE = nullptr;
    QWidget* rgPAY_TYPEBox = nullptr;
    QPushButton *sbFindByBarcode = nullptr, *sbFindByName = nullptr, *btFindUployal = nullptr;
    QPushButton *sbPayTypeCash = nullptr, *sbPayTypeCard = nullptr, *btCredit = nullptr, *sbPayTypeCombo = nullptr;
    QPushButton *btHOLD = nullptr, *bbBackOffice = nullptr, *btPrecheck = nullptr, *btPrintSticker = nullptr;
    QCheckBox *chbISFiscal = nullptr, *cbRoundCheck = nullptr;
    QWidget *fpDevices = nullptr, *gbCnterRespSums = nullptr;
    QLabel *lNUM_CHECK_NTR = nullptr, *lDATE_CHECK_NTR = nullptr, *lCLIENT_NTR = nullptr, *lSUM_NTR = nullptr,
           *lDiscount = nullptr, *lDISCOUNT_NTR = nullptr, *lSummaInCurrency_NTR = nullptr, *lPayedSum_NTR = nullptr;
    // The replication marks imgSyncOk / imgSyncFalse and their timer tSyncInfo.
    TSyncIndicator* syncInfo = nullptr;
    QLabel *lEmployeeName_NTR = nullptr, *lTIME_NTR = nullptr, *lUserLabel1_NTR = nullptr, *lUserLabel2_NTR = nullptr,
           *lCheckPositionCountValue_NTR = nullptr;
    uGeoGrid::TfrGrid* frSHOP = nullptr;
    QTimer *tFrontTime = nullptr, *tAutoWeghting = nullptr;

    QAction *acFindGoods = nullptr, *acChangeFindKind = nullptr, *acFindUployalClient = nullptr, *acEditPos = nullptr,
            *acEditPrice = nullptr, *acDelPos = nullptr, *acHOLD = nullptr, *acDELETE = nullptr,
            *acChangeTypePay = nullptr, *acReturn = nullptr, *acPrecheck = nullptr, *acPAY = nullptr,
            *acChangeF = nullptr, *acBackOffice = nullptr, *acMajorCashier = nullptr,
            *acSetCheckDetailExcises = nullptr, *acPrintSticker = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void FormHide() override;
    void FormClose() override;
    void acCloseExecute() override;

    // Cheque state.
    std::int64_t GetShopLastCheck(int kind, std::int64_t employee);
    void SetShopLastCheck(int kind, bool commit, std::int64_t chequeId, std::int64_t employee);
    bool CreateCheque();
    std::int64_t EnsureCheque();
    void ResetCurrentCheque();
    void RefreshChequeInfo();
    void UpdateActionStates();
    void ShowPositionCount();
    void ReloadCheque();
    void CloseInfoWindows();
    void recomputeSums();
    // Rounds the cheque (or takes its rounding off) and shows the rounding box.
    void roundCheque(bool apply);
    void roundIfCashByDefault();
    int payType() const;
    void setPayType(int index);

    // Goods search and entry.
    int findKind() const;
    void buildFindKinds();
    void edBarcodeEnter();
    void acFindGoodsExecute();
    void FindAndAddGoods();
    bool GetGoodsByBarcode(const QString& text, TShopFoundGoods& goods, bool& cancelled);
    bool AddGoods(TShopFoundGoods goods);
    double GetAvailableGoodsCount(const QVariant& subdivision1, const QVariant& subdivision2,
                                  const QVariant& excludedLine, std::int64_t goodsId);
    void ScannerDataReceived(TBComPort& port, const QByteArray& bytes);
    // The client of a loyalty-service pass or card code typed into the barcode editor.
    void acFindUployalClientExecute();
    // The client information window of the cheque's client, when the workstation shows it
    // (FRONT_SHOW_CLIENT_INFO = 1); nothing for the anonymous client.
    void ShowClientInfoIfAsked(Money bonus);
    // A text that begins with one of the workstation's client code prefixes.
    bool IsClientCodeText(const QString& text) const;
    // Every change of the barcode editor: a client code is shown masked.
    void edBarcodeChange();
    // A touch on the barcode editor: the number pad for codes, the keyboard for names.
    void edBarcodeClick();
    // What a found goods leaves behind on the screen: sums, commit, the lines on the first
    // row, the default rounding.
    void afterGoodsAdded();

    // Lines.
    void acEditPosExecute();
    void EditLineCount();
    void acDelPosExecute();
    // Ctrl+F4: the excise stamps of the current line.
    void acSetCheckDetailExcisesExecute();
    // The label sticker of the current line (document type 10).
    void acPrintStickerExecute();
    void tAutoWeghtingTimer();
    void AutoWeightValue(double weight);
    void AutoWeightBarcode(const QString& code);
    // The cashier's right, or another user's when the cashier may ask (ASC_IF_NO_PRIVELEGES).
    bool allowed(bool right, const QString& key);
    bool CheckRightWithOverride(const QString& key, bool& granted);
    bool lineBeingEdited() const;

    // The cheque as a whole.
    void acHOLDExecute();
    void HoldOrRestoreCheque();
    void acDELETEExecute();
    void DeleteOpenCheque();
    void acChangeTypePayExecute(std::optional<int> clicked);
    void acReturnExecute();
    // The pre-cheque of the open cheque (document type 1), counted in PREPRINT_CNT.
    void acPrecheckExecute();
    // The hand price of the current line (also a touch on its price).
    void acEditPriceExecute();
    bool MakeFreeReturn();
    bool FiscalReturnIfNeeded();

    // Ctrl+Q: the senior-cashier window, for the cashier with the right or under the user
    // who authorised it.
    void acMajorCashierExecute();

    // Payment of the open cheque.
    void acPAYExecute();
    // Ctrl+F1: the fiscal box inverted (all devices on when it comes on), then the payment.
    void acChangeFExecute();
    void chbISFiscalClick();
    void FpDeviceClick();
    // True when the cheque was closed.
    bool PayShopCheque();
    void CreatePayDocuments(const QString& cardNum, Money bonus, Money bank, Money card, Money cash);
    // The client's bonus balance and the largest part of sum the bonuses may pay.
    void GetClientBonus(Money sum, Money& largest, Money& balance);
    void MoveLinesToPriceGroupSubdivision();
    void ResetPayTypeButtons();

    // Automatic weighing off for the duration of a step, back to AutoWeight after it (or
    // to the state given).
    void weighingOff();
    void weighingBack(std::optional<bool> state = std::nullopt);
    // The end of every step: the work transaction rolled back when still open, the lines
    // re-read when they were closed, weighing back, the barcode editor focused in touch.
    void finishStep(std::optional<bool> weighing = std::nullopt);
    // A step that failed: the database's own message, or the error text.
    static void showStepError(const std::exception& e);

    // Seams for the devices and prints the screen calls.
    std::function<double()> readActiveScales;
    std::function<bool(std::int64_t chequeId)> printReturnDocument;
    std::function<bool(std::int64_t chequeId)> printPreCheque;
    std::function<bool(std::int64_t chequeId)> fiscalReturnCheck;
    std::function<bool(std::int64_t chequeId)> printNonFiscalCheque;
    std::function<bool(std::int64_t lineId)> printSticker;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    // The screen's actions, their keys and categories; the keys of the "SHOP" ones come
    // from the workstation's shortcut file "shk" at creation and go back to it at the end.
    void createActions();
    void loadShortcutFile();
    void saveShortcutFile();
    void updateHoldCaption();
    void openLines();
    std::unique_ptr<fbsql::Transaction> m_work;
    bool m_inPayTypeClick = false;
};

// Registers the shop screen with the main window: a shop workstation runs it after login.
void InstallShopScreen();

} // namespace tarvik
