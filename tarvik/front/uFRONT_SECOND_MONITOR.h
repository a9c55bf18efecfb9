#pragma once
// The customer display: a borderless window on a second monitor that faces the guest and
// mirrors the front's current cheque (organisation, number, client, waiter, table, time,
// how long it has been open, its lines in large type and its sums).
#include "tarvik/forms/UfTemplateEx.h"

class QLabel;

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

class TfFRONT_SECOND_MONITOR : public TfTemplateEx {
    Q_OBJECT
public:
    // Subscribes to the current cheque's changes (replacing any earlier listener) and
    // opens the lines.
    explicit TfFRONT_SECOND_MONITOR(QWidget* owner = nullptr);
    ~TfFRONT_SECOND_MONITOR() override;

    // True when the owner is the order screen.
    bool FIsFrontWnd = false;

    QLabel* lORG_NAME_NTR = nullptr;
    QLabel* lCheckNumber_NTR = nullptr;
    QLabel* lClientName_NTR = nullptr;
    QLabel* lEmployeeName_NTR = nullptr;
    QLabel* lTableName_NTR = nullptr;
    QLabel* lDateTime_NTR = nullptr;
    QLabel* lDateTimeExists_NTR = nullptr;
    QLabel* lCheckSumVal_NTR = nullptr;
    QLabel* lPaySumVal_NTR = nullptr;
    QLabel* lSaleSumVal_NTR = nullptr;
    uGeoGrid::TfrGrid* frCHECK_DT = nullptr;

    void FormCreate() override;
    void FormShow() override;
    void frCHECK_DTBeforeOpen();
    // Redraws everything from the current cheque.
    void RefreshCheck();
    // Stores the placement in SEC_MONITOR_WIDTH/HEIGHT/TOP/LEFT and writes the
    // workstation's options.
    void SaveWindowPosSize();
};

// The display for the order screen: made and shown when the workstation's option
// FRONT_CHECK_WIN_SEC_MON is 1 and a second screen exists (there, unless a placement was
// stored); null otherwise. The caller owns it, stores its placement and deletes it.
TfFRONT_SECOND_MONITOR* OpenCustomerDisplay(QWidget* orderScreen);
// The display the order screen opened (a child window of it); null when none is open.
TfFRONT_SECOND_MONITOR* CustomerDisplayOf(QWidget* orderScreen);

}  // namespace tarvik
