#pragma once
// The base of every restaurant-front window: borderless, its controls' layout per
// workstation, texts in the front language, grids in the front look with their layouts
// per workstation, keyboard shortcuts kept in "fhk.ini", a design mode, the translator for
// administrators, the idle auto-close, the call type and the lock of the current cheque.
#include "common/fbsql/transaction.h"
#include "common/money/money.h"
#include "tarvik/forms/base_form.h"
#include "tarvik/front/front_check.h"

#include <QPointer>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <exception>

class QAction;
class QMenu;
class QTimer;

namespace report {
class Report;
}

namespace tarvik {

class TUDBGrid;

// Shows a caught error (a database conflict, say) in the error window without letting
// anything escape: for clean-ups in destructors and the actions' own boundaries.
void ShowCaughtError(const std::exception& e) noexcept;

class TfFRONT_TEMPLATE : public TBaseForm {
    Q_OBJECT
    Q_PROPERTY(bool CheckBusy READ CheckBusy)
public:
    explicit TfFRONT_TEMPLATE(QWidget* owner = nullptr);
    ~TfFRONT_TEMPLATE() override;

    // The layout was edited in design mode: it is stored at the next close.
    bool FormEdited = false;
    QStringList BookmarksList;
    TCallType CallType = TCallType::ctFront;
    std::int64_t FrontLngID = 0;

    // True when another live workstation holds the current cheque; asks the database.
    bool CheckBusy() const;
    // True takes the current cheque for this workstation and answers false when another
    // one holds it (the caller then shows "checkiswsbusy"); false frees it, whoever held it,
    // and never throws: a failed release is shown and answers false.
    bool setCheckBusy(bool busy);

    void FormCreate() override;
    void FormShow() override;
    // Stores the control layout in debug runs or after design changes.
    virtual void FormClose();

    virtual void LoadGrids();
    virtual void LoadColumns(TUDBGrid* grid);
    virtual void SaveColumns(TUDBGrid* grid);
    // True when the grid's stored layout was applied.
    bool LoadGrid(TUDBGrid* grid);
    void SaveGrid(TUDBGrid* grid);
    // The name a grid's stored layout and column titles are kept under: its own, unless
    // the window shows several lists in one grid and names each.
    virtual QString gridStoreName(const TUDBGrid* grid) const;
    // Default widths of a grid frame's columns as fractions of the frame's width, while the
    // user has no stored layout of that grid here and the run is not a debug run.
    void SetGridDefColumnWidth(QWidget* frame, TUDBGrid* grid, const QList<double>& widths);
    // The front grid fonts and row height on a grid.
    void LoadFonts(TUDBGrid* grid);
    void LoadFrontFonts(TUDBGrid* grid) { LoadFonts(grid); }

    void SaveControls(QWidget* container);
    void SaveControlInterface(QWidget* control);

    // The idle timer: IDLE_TIMEOUT seconds from now (0 or missing: never).
    void RestartAutoClose();
    void StopAutoClose();
    // Enabled from a restart until it is stopped or has fired, also with a zero interval
    // (which never fires): a caller of a modal front window learns from this whether the
    // window closed itself by idleness.
    bool AutoCloseEnabled() const { return m_autoCloseEnabled; }
    QTimer* autoCloseTimer() const { return tAutoClose; }

    bool designMode() const { return m_design; }

    // --- cheques: creation and the operations several front windows share ---

    // A new open cheque for the subdivision of the front, with a table when the
    // workstation asks for one (TABLE_REQUIRED 1 needs one, 2 offers one); the customer
    // displays are cleared. The cheque is not made current. Never raises: false after its
    // messages (or silently without the right or when the table choice was cancelled).
    bool CreateCheque(std::int64_t& id);
    // The client chosen by card or from the list (see GetClient's steps); Null only when
    // the list of the front cash was cancelled.
    QVariant GetClient(std::int64_t currentClient, bool showModal, bool frontCash);
    // GetClient for the current cheque, through the outside loyalty service when KK_USE
    // is 2 or 3.
    std::int64_t GetClientEx();
    // Sets the client of the current cheque; raises "maxclientcheckscnt" when he has as
    // many open cheques in the subdivision as allowed.
    void SetClient(std::int64_t clientId);
    void ShowFrontClientInfo(bool modal, Money bonus, std::int64_t clientId);
    // A table chosen on the hall map or from the list; the filter "null" means none.
    QVariant GetTable(const QVariant& currentTable, const QString& filter);
    void SetTable(std::int64_t tableId);
    // The number of guests asked on the numeric pad and stored; the count afterwards.
    int ChangePersonsCnt(std::int64_t chequeId, fbsql::Transaction* tr = nullptr);
    void TransferCheque(std::int64_t chequeId, std::int64_t newEmployeeId);
    std::int64_t GetEmployeeID(const QVariant& current = {});
    // Marks a line refused for a chosen reason (mark 0 takes the refusal back).
    void SetNeedRefuse(std::int64_t lineId, int mark);
    // Without a transaction the description is stored at once in one of its own.
    void EditChequeDescr(std::int64_t chequeId, fbsql::Transaction* tr = nullptr);
    void EditChequeLineDescr(std::int64_t lineId, fbsql::Transaction* tr = nullptr);
    // A pre-printed or printed cheque may change only with the rights to do so.
    bool CanModifyCheque(std::int64_t chequeId);
    // The price list of the workstation; "pricelisterror" and 0 when none is set.
    std::int64_t GetPrice();
    // The price to charge by the discount rules (GET_SALE_PRICE); the list price given
    // when they give none or fail.
    Money SaleApply(std::int64_t subdivisionId, std::int64_t clientId, std::int64_t priceGroupId,
                    std::int64_t goodsId, Money listPrice, Money accumulatedSum, const QDateTime& docTime,
                    const QDateTime& rowTime);
    QString GetZididuChangesCount();
    void ShowZididuChanges(const QVariant& employeeId);
    // Card operations on the client of the current cheque: a temporary card, a permanent
    // card, taking a temporary card back, and dropping the client's temporary card.
    void miAssignClick();
    void miAssignAlwaysClick();
    void miUnassignClick();
    void miUnassignByClientClick();
    // The return of the current cheque: the fiscal return first when it has goods on a
    // fiscal device (a failure rolls everything back), then the return bill, then the
    // return document.
    void acReturnExecute();

    // --- front documents through the workstation's print settings ---

    // Prints document type docType (0 cheque, 1 pre-cheque, 2 kitchen order, 3 refusal,
    // 6 shift closing, 7 return) for the id with every print setting of the type, or the
    // one given; reads in the work transaction (a read of its own when none). The lines of
    // a printed kitchen order count as ordered afterwards.
    void PrintCheck(std::int64_t docId, int docType, bool withPreview, fbsql::Transaction* workTr,
                    std::int64_t printId = -1);
    // The kitchen order of the cheque: the new lines get the default cook state, the
    // order prints, and the lines whose order printed nowhere lose that state again, so
    // that the kitchen knows only of what it got.
    void OrderToKitchen(std::int64_t chequeId, fbsql::Transaction* tr);
    // The pre-cheque of the current cheque with the rights to print it; the caller counts it.
    bool PrintPreCheck(fbsql::Transaction* tr, std::int64_t printId = -1);
    // With SELECT_PRECHECK_PRINT and several pre-cheque printers: the choice in the menu
    // at the pointer (true); false: the caller prints with all of them.
    bool GetPrecheckPrintID(QMenu* menu);
    void PrecheckMenuClick(std::int64_t settingId);
    // A call-centre cheque or pre-cheque (printType 0) needs a shipping agent unless the
    // workstation lets it go without one.
    bool CheckIsExpeditor(int printType);
    // A call-centre cheque is booked as the debt of its shipping agent or its waiter
    // (CACE_DEBT 0 or 1); false when that one is missing.
    bool MakeChequeDebt(std::int64_t chequeId);
    void SendChequeByEMail(report::Report& rep, const QString& reportName, std::int64_t chequeId);
    bool ReportGetValue(const QString& name, QVariant& value);
    bool ReportUserFunction(const QString& name, const QVariantList& args, QVariant& result);

    // The window's transaction: the call centre prints its pre-cheques in it.
    fbsql::Transaction* WorkTransaction = nullptr;

    QAction* acReturn = nullptr;
    QAction* acUID_TEMPOperations = nullptr;
    QMenu* pmUID_TEMPOperations = nullptr;

    QAction* acDesign = nullptr;
    QAction* acTranslate = nullptr;
    QAction* acClose = nullptr;

    // The form name that keys what is stored about the window.
    QString frontFormName() const { return storedName(); }

protected:
    void acCloseExecute();
    void acDesignExecute();
    void acTranslateExecute();
    void tAutoCloseTimer();
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createChequeActions();
    // A new client for the card operations, made current on the cheque; 0 when cancelled.
    std::int64_t newClientForCard();
    QTimer* tAutoClose = nullptr;
    bool m_design = false;
    QPoint m_dragStart;
    QRect m_dragGeometry;
    bool m_autoCloseEnabled = false;
};

// The document and the print subdivision of the setting being printed (report hooks).
std::int64_t PrintedDocumentID();
std::int64_t PrintedSubdivisionID();

// The screen size taken at each front window's creation (the pad and shop screen use it).
QSize FrontScreenSize();

// Front windows that the idle timeout of any front window closes as well; the order
// screen and the administrator panel set themselves here when they are created.
struct FrontIdleTargets {
    QPointer<QWidget> orderScreen;
    QPointer<QWidget> adminPanel;
};
FrontIdleTargets& FrontIdleCloseTargets();

// The front look of a grid: no editing, no indicator, Tahoma 16 px, flat, row height 30
// or FRONT_GRID_ROW_HEIGHT, multi-line titles, fonts from FRONT_GRID_FONT_NAME/SIZE/STYLE
// (never struck out); its popup menu only for administrators or in debug runs.
void SetFrontGridStyle(TUDBGrid* grid);

}  // namespace tarvik
