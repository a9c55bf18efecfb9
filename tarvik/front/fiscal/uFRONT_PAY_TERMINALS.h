#pragma once
// The fronts' bank-terminal window: the terminal's X or Z report for a merchant of the
// workstation that the user picks.
#include "tarvik/front/uFRONT_TEMPLATE.h"

class QPushButton;

namespace tarvik::fiscal {

class TfFRONT_PAY_TERMINALS : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_PAY_TERMINALS(QWidget* owner = nullptr);

    // Creates the window, shows it modally and frees it.
    static void ShowPayTerminals(QWidget* owner = nullptr);

    void FormCreate() override;
    void acPrintXReportExecute();
    void acPrintZReportExecute();
    // A merchant of the workstation's terminal picked in the touch list; false when none.
    bool ChooseMerchant(QString& merchant);

    QAction *acPrintXReport = nullptr, *acPrintZReport = nullptr;
    QPushButton *btXReport = nullptr, *btZReport = nullptr, *btExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void report(bool z);
};

} // namespace tarvik::fiscal
