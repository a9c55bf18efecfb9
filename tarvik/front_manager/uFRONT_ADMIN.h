#pragma once
// The front administrator's panel: the cheques of the front subdivision's current shift
// with their lines, filters over them, a badge counting the cheques that appeared since
// the list was last read, a badge of unseen online-order changes, and one button per
// manager function. It is the start screen of a workstation whose user is a front
// administrator; closing it with 1 leads to the back office.
#include "common/types/utypes.h"
#include "tarvik/controls/UDBGrid.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QList>
#include <QPushButton>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;
class QGridLayout;

namespace dataset {
class Query;
}
namespace fbsql {
class Transaction;
}
namespace tarvik::front_badges {
class TsSpeedButton;
}

namespace tarvik {

// The panel's cheque list: a front list with no behaviour of its own.
class TfrFRONT_CHECK_HD : public TUDBGrid {
    Q_OBJECT
public:
    using TUDBGrid::TUDBGrid;
};


class TfFRONT_ADMIN : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_ADMIN(QWidget* owner = nullptr);
    ~TfFRONT_ADMIN() override;

    void FormShow() override;

    // The busy guard: true ("busy") while an action runs. With recheck, a selected cheque
    // closed or deleted meanwhile is told ("checkdeleted") and the list refreshed; the
    // action then goes on with the cheque current after the refresh.
    bool Busy(bool recheck);

    // Reads the cheque list again (its badge cleared), or both lists.
    void OpenChecks();
    void RefreshAll();
    // The row of the cheque list made current, and with it the current cheque.
    void selectCheque(int row);
    int currentChequeRow() const;
    QVariant chequeValue(const char* field) const;
    QVariant lineValue(const char* field) const;
    std::int64_t currentCheque() const;
    int stateFilter() const;

    // One tick of the new-cheque poll and of the change counter.
    void tNewChecksTimer();
    void tZididuTimer();

    // Filters.
    void edTableChoose();
    void edTableClear();
    void edClientChoose();
    void edClientClear();
    void edEmployeeChoose();
    void edEmployeeClear();

    // Function buttons (their right is tested again when pressed).
    void btFrontClick();
    void dbgMasterDblClick();
    void GoToZididuCheck(const QVariant& employeeId, std::int64_t chequeId);
    void btShiftsClick();
    void btReportsClick();
    void btTimesheetClick();
    void btBackOfficeClick();
    void acEditReservExecute();
    void acHoldedChecksExecute();
    void acEditStartStopListExecute();
    void acShowZididuChangesExecute();

    // Actions on the selected cheque.
    void bbtPayClick();
    void bbtOrderClick();
    void bbtRefuseClick();
    void dbgDetailCellClick(int row, const QString& field);
    void bbtDivClick();
    void bbtClientClick();
    void bbtTableClick();
    void btReprintExecute();
    void acSetCheckDetailExcisesExecute();
    void btEmployeeExecute();
    // Hands the cheque over to the bill of a guest staying in the hotel.
    void acTransferToHotelExecute();

    bool fbusy = false;
    std::int64_t edTableTag = 0;
    std::int64_t edClientTag = 0;
    std::int64_t edEmployeeTag = 0;
    QList<std::int64_t> FCheckIds;

    TfrFRONT_CHECK_HD* frFRONT_CHECK_HD = nullptr;
    TUDBGrid* frFRONT_CHECK_DT = nullptr;
    QRadioButton* rgStateFilter[3] = {};
    QLineEdit* edTable = nullptr;
    QLineEdit* edClient = nullptr;
    QLineEdit* edEmployee = nullptr;
    QPushButton *btTableChoose = nullptr, *btTableClear = nullptr, *btClientChoose = nullptr,
                *btClientClear = nullptr, *btEmployeeChoose = nullptr, *btEmployeeClear = nullptr;
    QPushButton *btPageUp = nullptr, *btPageDown = nullptr, *btLinesUp = nullptr, *btLinesDown = nullptr;
    QLabel *lEmployee = nullptr, *lSubdivision = nullptr, *lClient = nullptr, *lTable = nullptr,
           *lPrintTime = nullptr, *lPreprintTime = nullptr, *lDocSum = nullptr, *lPaidSum = nullptr,
           *lOrderTime = nullptr, *lRefuseTime = nullptr, *lRefuseReason = nullptr, *lLineSubdivision = nullptr,
           *lPrintSubdivision = nullptr;
    front_badges::TsSpeedButton* btRefreshAll = nullptr;
    front_badges::TsSpeedButton* sbShowZididuChanges = nullptr;
    QTimer* tNewChecks = nullptr;
    QTimer* tZididu = nullptr;

    QAction *btFront = nullptr, *btOrder = nullptr, *btDiv = nullptr, *btTable = nullptr, *btRefuse = nullptr,
            *btClient = nullptr, *btReports = nullptr, *btCash = nullptr, *btPay = nullptr, *btShifts = nullptr,
            *btFP = nullptr, *btBackOffice = nullptr, *btTIMESHEET = nullptr, *btReprint = nullptr,
            *btEmployee = nullptr, *acTransferToHotel = nullptr, *acEditStartStopList = nullptr,
            *acEditReserv = nullptr, *acHoldedChecks = nullptr, *acShowZididuChanges = nullptr,
            *acSetCheckDetailExcises = nullptr, *btPayTerminals = nullptr, *acRefreshAll = nullptr;
    // The button that shows an action, by the action's name.
    QPushButton* buttonOf(const QAction* action) const;

    dataset::Query& cheques() { return *m_cheques; }
    dataset::Query& lines() { return *m_lines; }

protected:
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QAction* functionAction(const char* name, const QString& caption, const QKeySequence& key,
                            std::function<void()> run);
    void applyRights();
    void placeButtons();
    void chequeColumns();
    void lineColumns();
    void refreshLines();
    void afterChequeScroll();
    void showLabels();
    // Shows a modal front window in the idle chain: false when it closed itself by
    // idleness (the panel then closes as well).
    bool idleChain(TfFRONT_TEMPLATE& window, const std::function<void()>& show);
    // The order screen for the waiter (the session's own when none is given).
    void showOrderScreen(const QVariant& employeeId, std::int64_t fastCheque);
    QVariant chooseFrontEmployee(const QString& sql, const TParams& params, const QString& key);
    std::int64_t filterShift() const;
    void reprint();

    std::unique_ptr<fbsql::Transaction> m_tr;
    std::unique_ptr<dataset::Query> m_cheques;
    std::unique_ptr<dataset::Query> m_lines;
    QGridLayout* m_buttons = nullptr;
    QPushButton* m_close = nullptr;
    QList<QPair<QAction*, QPushButton*>> m_actionButtons;
    int m_newChecksInterval = 15000;
    bool m_useNewChecksTimer = false;
};

// The panel the login of a front administrator opens.
TfFRONT_ADMIN* FrontAdminPanel();
void FreeFrontAdminPanel();
void InstallFrontAdminScreen();

} // namespace tarvik
