#pragma once
// The rows of the loyalty service A exchange queue, whose client pass the user may correct.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/uGeoGrid.h"

class QAction;

namespace tarvik {
class TUDBEdit;
}

namespace tarvik::integrations {

class TfUployal_log_editor : public TfEditor {
    Q_OBJECT
public:
    explicit TfUployal_log_editor(QWidget* owner = nullptr);
    TUDBEdit* edLAST_PASS = nullptr;
};

class TfUployalLog : public TfEditor {
    Q_OBJECT
public:
    explicit TfUployalLog(QWidget* owner = nullptr);
    void FormCreate() override;
    void FormShow() override;

    uGeoGrid::TfrGrid* frUployalLog = nullptr;
    QAction* acEdit = nullptr;
    QAction* acClose = nullptr;
};

// The main window's service menu entry: the window, modal, freed afterwards.
void ShowUployalLog(QWidget* owner);

} // namespace tarvik::integrations
