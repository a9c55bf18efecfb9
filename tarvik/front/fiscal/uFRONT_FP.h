#pragma once
// The front's window of fiscal device services: service cash in and out, the X, Z and
// article reports, the full and short periodic reports, void, zero receipt, copy, the
// fiscal shift and the services of single device families, each on a device of the
// workstation that the user picks. After a cash in or out with USE_FRONT_CASH it also
// writes the front cash document. The callers check the right IS_FISCAL_OPERATOR.
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <cstdint>

class QDateEdit;
class QPushButton;

namespace tarvik::fiscal {

class TfFRONT_FP : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_FP(QWidget* owner = nullptr);

    // Creates the window, shows it modally and frees it.
    static void ShowFrontFP(QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;

    // One fiscal device of the workstation picked in the touch list (only the MINI-FP81
    // and MINI-FP54 with familyOnly); false when cancelled or there is none.
    bool ChooseFiscalDevice(bool familyOnly, std::int64_t& deviceId);
    // The front cash document of a service cash in (docType 0) or out (1) on the device.
    void WriteFrontCashDocument(int docType, std::int64_t deviceId, double sum);

    void acAvansExecute();
    void acIncassExecute();
    void acXRepExecute();
    void acZRepExecute();
    void acZeroExecute();
    void acCopyChequeExecute();
    void acZNullRepExecute();
    void acControlStripExecute();
    void acBlockingTimeExecute();
    void acOpenShiftExecute();
    void btArtReportClick();
    void btVoidChequeClick();
    void btPeriodicReportClick();
    void btShortPeriodicReportClick();
    void btPeriodicReportOKClick();
    void btPeriodicReportShortOKClick();

    QAction *acAvans = nullptr, *acIncass = nullptr, *acXRep = nullptr, *acZRep = nullptr, *acZero = nullptr,
            *acCopyCheque = nullptr, *acZNullRep = nullptr, *acControlStrip = nullptr, *acBlockingTime = nullptr,
            *acOpenShift = nullptr;
    QPushButton *btAvans = nullptr, *btIncass = nullptr, *btDayReport = nullptr, *btArtReport = nullptr,
                *btDayClrReport = nullptr, *btPeriodicReport = nullptr, *btShortPeriodicReport = nullptr,
                *btVoidCheque = nullptr, *btZeroCheck = nullptr, *sBitBtn1 = nullptr, *sBitBtn2 = nullptr,
                *sBitBtn3 = nullptr, *btBlockingTime = nullptr, *sBitBtn4 = nullptr, *btExit = nullptr,
                *btPeriodicReportOK = nullptr, *btPeriodicReportShortOK = nullptr;
    QWidget *pPeriodicReport = nullptr, *pPeriodicReportShort = nullptr;
    QDateEdit *dfPeriodicReport = nullptr, *dtPeriodicReport = nullptr, *dfPeriodicReportShort = nullptr,
              *dtPeriodicReportShort = nullptr;

private:
    // Picks the device and runs the service on it.
    template <class F> void onDevice(bool familyOnly, F&& service);
    // Whether the workstation has a device of these types.
    bool workstationHas(const QString& types) const;
    // The amount typed on the numeric pad; false when cancelled.
    bool askAmount(double& amount);
};

// Offers the window to the fronts (the order screen's button).
void InstallFrontFiscalWindow();

} // namespace tarvik::fiscal
