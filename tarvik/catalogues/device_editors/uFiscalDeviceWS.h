#pragma once
// The editor of one fiscal device of a workstation that prints on several: which of the
// installation's fiscal devices the row links to the workstation.
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {
class TUDBComboBoxEx;
} // namespace tarvik

namespace tarvik::fiscal {

class TfFiscalDeviceWS : public TfEditor {
    Q_OBJECT
public:
    explicit TfFiscalDeviceWS(QWidget* owner = nullptr);

    // Every fiscal device by name.
    void FormCreate() override;

    TUDBComboBoxEx* cbFiscalDevice = nullptr;
    QLabel* lFiscalDevice = nullptr;
};

} // namespace tarvik::fiscal
