#pragma once
// The start window of a fitness workstation: large buttons to every fitness window, the
// front manager's windows and the back office; it owns the fitness hot keys.
#include "tarvik/forms/uTemplFrontEx.h"

class QLabel;
class QPushButton;

namespace tarvik {

class TfFT_FRONT : public TfTemplFrontEx {
    Q_OBJECT
public:
    explicit TfFT_FRONT(QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // Opens one fitness window by its form word ("client", "visit", "chess", "sched",
    // "pack", "rooms", "report", "times"); any other word opens nothing.
    void OpenFitnessWindow(const QString& word);

    QAction *acClient = nullptr, *acVisit = nullptr, *acChess = nullptr, *acSheduler = nullptr, *acPaket = nullptr,
            *acRooms = nullptr, *acReport = nullptr, *acTimeSheets = nullptr, *acShifts = nullptr,
            *acCasseOperaion = nullptr, *acFiscalPrinters = nullptr, *acPayTerminals = nullptr, *acBackOffice = nullptr,
            *acRegCheck = nullptr;
    QPushButton *bbClient = nullptr, *bbVisit = nullptr, *bbChess = nullptr, *bbShifts = nullptr, *bbReports = nullptr,
                *bbtFiscalPrinters = nullptr, *bbtPayTerminals = nullptr, *bbPaket = nullptr, *bbScheduler = nullptr,
                *bbRooms = nullptr, *bbTimeSheets = nullptr, *bbCasseOperation = nullptr, *bbRegCheck = nullptr,
                *bbBackOffice = nullptr, *bbClose = nullptr;
    QLabel* imFitness = nullptr;

private:
    void updateEnabled();
};

// Registers the fitness front as the fitness workstation's screen of the login timer.
void InstallFitnessScreen();

} // namespace tarvik
