#pragma once
// The waiter's order screen: the strip of the open cheques, the lines of the current
// cheque, the goods menu by price-list groups and the commands on the cheque. One
// instance for the whole program (OrderScreen()).
#include "common/money/money.h"
#include "tarvik/core/scanners.h"
#include "tarvik/front/order_screen_logic.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVariant>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QBoxLayout;
class QCheckBox;
class QLayout;
class QMenu;
class QTimer;
class QModelIndex;
class QStyleOptionViewItem;
class QWidget;

namespace dataset {
class Query;
}

namespace tarvik {

namespace front_badges {
class TsSpeedButton;
}
class TButtonFlow;
class TUDBGrid;
class TfFRONT_SECOND_MONITOR;

// A button of the cheque strip.
class TChequeButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t Tag = 0;
    QString CaptionText;
};

// A category of the goods menu.
class TCategBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t Tag = 0;
    std::int64_t ParentID = 0;
    std::int64_t subdivision_id = 0;
    bool GoodsExists = false;
};

// A goods of the goods menu with what adding it needs.
class TGoodsBtn : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t ID = 0;
    std::int64_t ParentID = 0;
    std::int64_t Goods_ID = 0;
    QString Goods_Name;
    Money origin_price;
    int IsSalesControl = 0;
    int IsDivisible = 0;
    QVariant subdivision_id;
    QVariant print_subdivision_id;
    QVariant BTableID;
    QVariant BRoundTo;
    QVariant GoodRoundTo;
    bool IsModelGood = false;
    bool IsCertificate = false;
    int TopStop = -1;
    // The goods picture and where it sits by the text: 1 above, 2 below, 3 left, 4 right
    // (0: no picture, the plain button).
    QImage Glyph;
    int GlyphPlace = 0;
    void setGlyph(const QImage& picture, int place);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Stops a timer for a scope and gives it back the state it had (also after an error).
class TTimerPause {
public:
    explicit TTimerPause(QTimer* timer);
    ~TTimerPause();
    TTimerPause(const TTimerPause&) = delete;
    TTimerPause& operator=(const TTimerPause&) = delete;

private:
    QPointer<QTimer> m_timer;
    bool m_wasActive = false;
};

class TSyncIndicator;

class TfFRONT : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT(QWidget* owner = nullptr);
    ~TfFRONT() override;

    bool FastOpenCheck = false;
    bool NoCommit = false;
    bool ModalNumPad = false;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;
    void LoadGrids() override;

    // --- guards every cheque command runs first ---
    bool CheckFormBusy();
    void SetFormBusy(bool busy) { fbusy = busy; }
    bool CanChangeCheck();

    // --- the cheque strip ---
    void PaintChecks(std::int64_t activeId);
    // refreshDisplay false: the customer display is refreshed by the caller (after a commit).
    void RefreshCheckButton(std::int64_t chequeId, bool refreshDisplay = true);
    void SelectCheck(std::int64_t chequeId);
    void btCheckBwClick();
    void btCheckFwdClick();
    int chequeStep() const { return step; }
    QList<TChequeButton*> chequeButtons() const;

    // --- the goods menu ---
    void ShowCategory(std::int64_t groupId);
    bool MoveButtons(QWidget* panel, int dx, bool page, int dy);
    void btCategClick(TCategBtn* button);
    void btGoodsFwdClick();
    void btGoodsBwClick();
    void btGoodsFwdPgClick();
    void btGoodsBwPgClick();
    void bbtHomeClick();
    void btGoodsClick(TGoodsBtn* button);
    // The model menu's and the certificate menu's choices for FLastButtonClicked's goods.
    void popupModelClick(QAction* item);
    void popupCertificateClick(QAction* item);
    // Goods models, certificate nominals and pre-cheque printers.
    QMenu* pmModels = nullptr;
    // Cash operations; each item's hint is its operation code.
    QMenu* pmOpertions = nullptr;
    // The goods button whose model or certificate menu is open.
    QPointer<TGoodsBtn> FLastButtonClicked;
    QList<TGoodsBtn*> goodsButtons() const;
    QList<TCategBtn*> categoryButtons() const;
    int goodsStep() const { return g_step; }

    // --- cheque commands (uFRONT_commands.cpp) ---
    void btNewExecute();
    void btTableExecute();
    void bbtPreCheckClick();
    void btDelCheckClick();
    void btOrderExecute();
    void btPayExecute();
    void btDivExecute();
    void btServiceExecute();
    // The waiter's cheques of the current shift that have no line.
    int GetEmptyChecksCount();
    // The billiard event log (workstation option BILLARD_LOG_BUTTONS): the text alone, or
    // detailed with the session employee, the cheque, the current line, the table, price
    // group and price-list row ("null" for each missing one). An empty text, an empty line.
    // The line is the grid's current one unless the caller, having closed the lines, gives it.
    void WriteBillardLog(const QVariant& table, const QVariant& priceGroup, bool detailed, const QString& text,
                         const QVariant& priceListRow, const QVariant& cheque,
                         const std::optional<QVariant>& lineId = std::nullopt);

    // --- lines ---
    // The one road of a line into the current cheque; the new line id, -1 when nothing
    // was added before an id was taken.
    std::int64_t AddCheckLine(const QString& code, const QString& goodsName, const QVariant& countStep,
                              QVariant printSubdivision, QVariant subdivision, const QVariant& billiardRounding,
                              const QVariant& billiardFlag, int divisible, int salesControl, double count,
                              Money price, const QString& priceGroup, std::int64_t goodsId);
    struct TFoundGoods {
        std::int64_t goodsId = 0;
        double count = 1;
        Money price;
        QString priceGroup;
        QString goodsName;
        QString code;
    };
    // Goods by barcode (mode 0) or name (mode 1); false after the message when none.
    bool FindGoods(const QString& code, int mode, TFoundGoods& found);
    // FindGoods and, when found, the line added; false when nothing was found.
    bool FindAndAddGoods(const QString& code, int mode);
    void OnScannerData(TBComPort& port, const QByteArray& bytes);
    void acFindEnterExecute();
    // The find window: a code or a part of a name, the goods added when found.
    void btFindExecute();
    // The line named by a control barcode gets the current list price and the sale price
    // of the rules again.
    void RepriceByControlBarcode(const QString& lineIdText);
    void btDelExecute();
    void acSetCntExecute();
    // A new count for the current line as a touch on its count would store it: rounded to
    // the goods' step by the caller, refused when fractional for a goods sold whole, 0
    // deletes the line.
    void SetLineCount(double newCount);

    // --- the lines grid (uFRONT_lines.cpp) ---
    // A touch on a cell of the current line, by the cell's column (field name).
    void dbgCheckCellClick(const QString& fieldName);
    // Whether the delete tick shows in a row of the lines.
    bool LineShowsTick(int row) const;
    // The modifier choice of a line in the touch list.
    void ChooseModifiers(std::int64_t lineId, std::int64_t priceGroupId);
    void btDetailBwClick();
    void btDetailFwdClick();
    void btDetailBwPgClick();
    void btDetailFwdPgClick();
    void ShowGoodsOnDisplay(const QString& name, double count, Money price, std::int64_t priceGroupId);
    // Whether the goods is taken from the client's prepaid services (their count given).
    bool AskSaleType(double available);
    // A weight from a scanner-scale: the current weight goods' line takes it.
    void OnAutoWeight(double weight);
    // Polls the workstation's scales for the current weight goods' line.
    void tAutoWeightTimer();
    // The excise-stamp editor of the current line.
    void acSetCheckDetailExcisesExecute();
    // A title touch sorts the lines by its column, a second one the other way.
    void linesTitleClick(const QString& fieldName);
    QString linesOrder() const { return m_linesOrder; }
    // The lines grid's pop-up menu with the column settings (administrators keep it).
    QMenu* pmLines = nullptr;
    QAction* acColPref = nullptr;
    // The column settings of the lines; a confirmed change stores the titles and the layout.
    void acColPrefExecute();

    QString KeyBuff;
    // Empties KeyBuff 2 s after the last key (a scanner types a code at once).
    QTimer* tKeyBufferClear = nullptr;
    QTimer* tAutoWeight = nullptr;
    bool FAutoWeight = false;
    // The customer display while the screen is open on a workstation that has one.
    TfFRONT_SECOND_MONITOR* secondMonitor() const { return m_secondMonitor; }
    // The lines of the current cheque.
    dataset::Query* lines() const { return m_lines.get(); }
    fbsql::Transaction* workTransaction();
    // The work transaction when one is running, else none (none is started).
    fbsql::Transaction* runningWorkTransaction() const;

    QWidget* pChecks = nullptr;
    QWidget* pCategories = nullptr;
    QWidget* pGoods = nullptr;
    TUDBGrid* dbgCheck = nullptr;
    QLabel* lDBEmployee = nullptr;
    QLabel* lDBClient = nullptr;
    QLabel* lDBTable = nullptr;
    QLabel* lTime = nullptr;
    // The replication marks imgSyncOk / imgSyncFalse and their timer tSyncInfo.
    TSyncIndicator* syncInfo = nullptr;
    QLabel* lDateTimeCreateCheck = nullptr;
    QLabel* lDateTimeExistenceTime = nullptr;
    QAction* btNew = nullptr;
    QAction* btScan = nullptr;
    QAction* btPay = nullptr;
    QAction* btPreCheck = nullptr;
    QAction* btDel = nullptr;
    QAction* acFindEnter = nullptr;
    QAction* btFind = nullptr;
    QAction* btOrder = nullptr;
    QAction* btDiv = nullptr;
    QAction* btTable = nullptr;
    QAction* btClient = nullptr;
    QAction* btService = nullptr;
    QAction* btDelCheck = nullptr;
    QAction* acSetCnt = nullptr;
    QAction* acDescr = nullptr;
    QAction* acDescrDetail = nullptr;
    QAction* btChangePersCnt = nullptr;
    QAction* btTempUID = nullptr;
    QAction* acSetCheckExcises = nullptr;
    QAction* acSetCheckDetailExcises = nullptr;
    QPushButton* bbtHome = nullptr;

    // --- the kitchen's news (uFRONT_kitchen.cpp) ---
    // The waiter's lines the kitchen prepared, counted on the first badge of btCookOrders
    // (with SHOW_PREPARED); the prepared-orders view runs it after it closes.
    void tFrontCookCheckTimer();
    // The open cheques with unseen online-order messages, on sbShowZididuChanges.
    void tZididuTimer();
    QAction* acShowNewOrderStatuses = nullptr;
    QAction* acZididuShowChanges = nullptr;
    front_badges::TsSpeedButton* btCookOrders = nullptr;
    front_badges::TsSpeedButton* sbShowZididuChanges = nullptr;
    QTimer* tFrontCookCheck = nullptr;
    QTimer* tZididu = nullptr;

    // --- table time: lights, timers, count-downs (uFRONT_billiard.cpp) ---
    struct TBillardChannel {
        int deviceType = 2;  // 0 binary relay board, 1 text relay board, 2 no relay
        int port = -1;
        int channel = -1;
    };
    // Operations named in the event log: 0 start timer, 1 stop timer, 2 start count-down,
    // 3 stop count-down.
    TBillardChannel GetBillardChannel(const QVariant& priceListRow, const QVariant& table);
    // Switches the table's light; true on success. A relay error reaches the caller.
    bool SetChannelState(bool off, int operation, const QVariant& priceListRow, const QVariant& table);
    // Mode 0 by time, 1 by sum.
    void StartDownTimer(int mode);
    // One table's count-down (both given), else the sweep of every finished one.
    void StopDownTimer(const QVariant& priceListRow, const QVariant& table);
    void SetTimerButtons();
    // Bills the running tables of the current cheque again (the refresh timer's work).
    void RecalcBillardLines();
    // A touch on the count of a running table line: RECALC_BILLARD for it, the refresh paused.
    void billRunningTableNow();
    // The time the current line's count-down has left, as information.
    void ShowBillardLeftTime();
    void acStartTimerExecute();
    void acStopTimerExecute();
    void acStartCountDownExecute();
    void acStopCountDownExecute();
    void acStartPauseExecute();
    void acStopPauseExecute();
    void tDownTimerTimer();
    // --- the clock, the cheque's age and the refresh (uFRONT_billiard.cpp) ---
    void tTimeTimer();
    void ShowCheckTimes();
    void SetAutoRefresh(bool on);
    void tAutoCheckrefreshTimer();
    // Every timer's first test: the main connection is open.
    static bool DatabaseConnected();
    bool CAN_TIMER_ON_OFF = false;
    bool CAN_DOWN_TIMER = false;
    QAction *acStartTimer = nullptr, *acStopTimer = nullptr, *acStartCountDown = nullptr, *acStopCountDown = nullptr,
            *acStartPause = nullptr, *acStopPause = nullptr;
    QPushButton *btStartTimer = nullptr, *btStopTimer = nullptr, *btStartCountDown = nullptr,
                *btStopCountDown = nullptr, *btStartPause = nullptr, *btStopPause = nullptr;
    QMenu* pmCountDownModes = nullptr;
    QTimer* tDownTimer = nullptr;
    QTimer* tAutoCheckrefresh = nullptr;
    QTimer* tTime = nullptr;
    // --- packages and the cheques of a card (uFRONT_packages.cpp) ---
    // The package buttons of the current line (IS_PACKAGE, IS_PACKAGE_STARTED).
    void SetPackageButtons();
    void acStartAquaPackageExecute();
    void acStopAquaPackageExecute();
    void acShowPackageChecksExecute();
    void acAssignClientToPackageExecute();
    // The toggle bbtFindCheckByUID: down lists the cheques of a card read, up the usual ones.
    void btFindCheckByUIDExecute();
    // The card whose cheques the strip lists; empty for the usual list.
    QString cur_uid;
    QAction *acStartAquaPackage = nullptr, *acStopAquaPackage = nullptr, *acShowPackageChecks = nullptr,
            *acAssignClientToPackage = nullptr;
    QAction* miAssignClientToPackage = nullptr;
    QPushButton *btStartStopAquaPackage = nullptr, *btShowPackageChecks = nullptr, *bbtFindCheckByUID = nullptr;
    // --- the cheque's client: card or list, tax number, phone (uFRONT_clients.cpp) ---
    void btClientExecute();
    void acFindClientByNIPExecute();
    void acFindClientByPhoneExecute();
    // The common tail of the three choices: stores the client and shows him.
    void ApplyClient(std::int64_t client);
    QAction *acFindClientByNIP = nullptr, *acFindClientByPhone = nullptr;
    // --- service commands: a cheque by table, the return, deposits, cash (uFRONT_service.cpp) ---
    void acFindCheckExecute();
    void acReturnFrontExecute();
    void acTransferClientBalanceExecute();
    void acReturnByCheckExecute();
    void SetCashOperations();
    void acCreateCashExecute();
    void CashClick(QAction* item);
    // One cash document: direction 0 in, 1 out; kind 0 organisation, 1 employee, 2 client,
    // 3 subdivision. True when a document was written.
    bool CashOperation(int direction, int kind);
    // The income/expense item and responsibility centre the rights ask for; false when
    // cancelled.
    bool AskItemAndCentre(QVariant& item, QVariant& centre);
    QAction *acFindCheck = nullptr, *btCreateCash = nullptr, *acTransferClientBalance = nullptr,
            *acReturnByCheck = nullptr;
    QCheckBox* cbPrintCashToFp = nullptr;
    std::function<QAction*(QMenu*)> popupCashOperations;
    // Where the count-down mode menu pops up (the pointer; a test may place it).
    std::function<QAction*(QMenu*)> popupCountDownModes;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void buildKitchenButtons(QLayout* commands);
    void buildBilliardButtons(QBoxLayout* column);
    void buildServiceCommands(TButtonFlow* commands);
    void buildPackageButtons(QBoxLayout* column);
    void buildCardCommands(TButtonFlow* commands);
    // Starts (flag 0) or stops (1) the current line's package, or the cheque's when asked.
    void setPackEnter(int flag);
    // A touch on the count of a package line: its cheque's packages priced by the time
    // spent inside (CALC_PACK_PRICE), the lines reloaded on the same line.
    void pricePackagesNow();
    void startBilliardTimers();
    // The current line's table fields: table, price-list row (CODE), price group.
    bool billiardLine(QVariant& table, QVariant& priceListRow, QVariant& priceGroup) const;
    bool precheckGuard();
    // The table-busy test: the number of the cheque whose timer runs on the table.
    QString tableBusyCheque(const QVariant& table);
    void reopenLinesQuietly();
    void startKitchenTimers();
    void setUpLinesGrid();
    void fitLineColumns();
    // The width the article column wants for the lines, and for one of them.
    int linesArticleWidth() const;
    int articleWidthOf(int row) const;
    // Whether a line's count reads as time (a table's or a package's): the count column
    // is then as wide as a time.
    bool linesShowTime() const;
    bool lineShowsTime(int row) const;
    void drawLineCell(QStyleOptionViewItem& opt, const QModelIndex& index);
    // A line change the database refused: the message with its text, the changes dropped,
    // the strip painted again.
    void failLineChange(const QString& key, const std::exception& e);
    void scrollLinesPage(int direction);
    // Stores the current line with a new count and prices through the lines' update.
    void postCurrentLine(const QVariant& count, const QVariant& originPrice, const QVariant& price,
                         fbsql::Transaction* tr);
    // Connects the cheque commands to their handlers (uFRONT_commands.cpp).
    void connectChequeCommands();
    void commitWork();
    // True when the lines live in the caller's transaction, not committed by each step.
    bool callersTransaction() const;
    // The caller's transaction for a step that writes, or none when the step commits itself.
    fbsql::Transaction* callersWork() { return callersTransaction() ? workTransaction() : nullptr; }
    // CheckFormBusy, CanChangeCheck and the lock of another workstation ("checkiswsbusy")
    // in one look at the current cheque; false when the command stops. The look runs in
    // `tr` when given (a transaction of its own otherwise).
    bool commandAllowed(fbsql::Transaction* tr = nullptr);
    void createAutoWeightScales();
    // While the window is active a left press anywhere in the program restarts the idle
    // timer.
    void installMouseHook();
    void removeMouseHook();
    // The display text for a device of the given type (nothing without a device or a tax
    // group).
    void showOnDisplay(const QVariant& device, int fiscalGroup, int type, const QString& name, double count,
                       Money price);
    // What a weight of a scale may change: the current line of a weight goods, not ordered,
    // not the service goods, on a cheque that may be modified.
    bool weightLineReady();
    void storeWeight(double weight);
    // A line for FLastButtonClicked's goods with a price (and the model's goods id); -1
    // when that button is gone.
    std::int64_t addLastButtonLine(Money price, std::int64_t goodsId);
    // A line for a button's goods with a price.
    std::int64_t addButtonLine(const TGoodsBtn& b, Money price, std::int64_t goodsId);
    // With FORCE_PRICE_REFRESH a goods button reads its price again.
    void refreshButtonPrice(TGoodsBtn* button);
    // Paints the cheque strip's face on a bitmap the size of the button.
    QPixmap chequeFacePixmap(TChequeButton* button, const QString& first, const QString& table, const QString& descr,
                             double sum, const QColor& color, bool compact) const;
    void reloadLines(std::int64_t locateLineId);
    // Adds a line just written in tr to the shown lines of its cheque, read back in tr;
    // false when the shown lines cannot take it so (another cheque, an order of their own).
    // Adds the new line to the shown lines and paints the cheque's face in the strip, both
    // read by one statement; false (nothing changed) when the lines must be reloaded and
    // the face refreshed on their own.
    bool appendLine(std::int64_t lineId, fbsql::Transaction* tr);
    // A line just stored in tr and what follows it: the customer display, the scales' price,
    // the modifier choice, the excises, the line shown, the commit.
    struct TAddedLine {
        std::int64_t cheque = 0;
        std::int64_t lineId = 0;
        QVariant device;
        int fiscalGroup = 0;
        int fiscalType = 0;
        bool weighed = false;
        bool modifierMust = false;
        bool tables = false; // the cheque has a table line (a count-down of it may end)
        Money origin;
        QString goodsName;
        double count = 1;
        Money price;
        std::int64_t priceGroup = 0;
    };
    std::int64_t finishAddedLine(const TAddedLine& added, fbsql::Transaction* tr);
    // A line the database refused to store: its reason shown, the own transaction rolled
    // back and the lines read again.
    void abandonLineWrite(const std::exception& e);
    // A press that asks nothing (no stop-list question, model, certificate, table, count,
    // client's prepaid rest, fresh price) stores its line in one call of the database in
    // pressTr: true when the press is done (the line added, or refused with the message the
    // guards show); false, nothing stored or said, when it takes the usual path.
    bool pressPlainGoods(const TGoodsBtn& button, fbsql::Transaction* pressTr);
    TChequeButton* AddCheckButton(dataset::Query& row, int left, int width);
    // The face of a cheque button; compact: the text lines of a refreshed button.
    void paintChequeFace(TChequeButton* button, dataset::Query& row, bool compact);
    // What a cheque's face shows, from the strip's row of the cheque.
    struct ChequeFace {
        QString num, table, descr;
        int preprintCount = 0, notPrepared = 0;
        double sum = 0;
    };
    void paintChequeFace(TChequeButton* button, const ChequeFace& face, bool compact);
    void applyCommandVisibility();
    void refreshShownCheque();
    bool priceListRoot(std::int64_t& root);

    int step = 0;
    int g_step = 0;
    int g_cols = 4;
    int g_btn_per_page = 3;
    std::int64_t category = 0;
    std::int64_t price_group_id = 0;
    std::int64_t subdivision_id = 0;
    bool fbusy = false;
    bool force_get_price = false;
    bool m_readingWeight = false;
    double client_accum_sum = 0;
    TScannerList BComList;
    TScannerBuffer sUID;
    std::unique_ptr<fbsql::Transaction> m_ownTr;
    std::unique_ptr<dataset::Query> m_lines;
    std::int64_t m_linesCheque = 0;  // whose lines m_lines holds
    TfFRONT_SECOND_MONITOR* m_secondMonitor = nullptr;
    // The lines query's own order ("FIELD" or "FIELD desc"), empty: as the procedure gives.
    QString m_linesOrder;
    QString fiName;
    bool ColMoved = false;
    // The lines show the workstation's stored layout: it is not fitted to the width.
    bool m_linesLayoutStored = false;
    bool m_mouseHook = false;
    bool m_inTimerButtons = false;
    // A new line is being appended to the shown lines: its becoming current sweeps no
    // count-down (the press sweeps after the append, when its cheque has a table line).
    bool m_sweepHeld = false;
};

// A timer of the cheque runs / a count-down of it is paused: the cheque cannot be paid.
bool ChequeHasRunningTimers(std::int64_t chequeId);
bool ChequeHasPausedTimers(std::int64_t chequeId);

// The program's one order screen, made at the first call; created (FormCreate) by then.
TfFRONT* OrderScreen();
// The order screen when it was made, created by then, else nullptr (nothing is made).
TfFRONT* ExistingOrderScreen();
// Makes the order screen at the start, leaving its creation (its layout, texts,
// scanners and scales) to its first use or CreateOrderScreenLeft.
void MakeOrderScreen();
// Creates the order screen made by MakeOrderScreen, when it has not been created yet.
void CreateOrderScreenLeft();
// Frees it (program end and tests).
void FreeOrderScreen();
// Registers the order screen as the front workstation's screen of the login timer, unless
// one is registered already.
void InstallOrderScreen();
// Registers the order entry of the table reservations' journal (reservation_order.h).
void InstallReservationOrderEntry();

}  // namespace tarvik
