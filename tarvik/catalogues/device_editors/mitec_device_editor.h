#pragma once
// The editor of one controller of the access-control service (turnstile entrance or exit,
// bill acceptor) in TOURNIQUET_MITEC_OPTIONS: address, location, turnstile number,
// subdivision, the bill acceptor's cheque printer and its payment timeout.
#include "tarvik/forms/UfEditor.h"

#include <cstdint>

class QComboBox;

namespace tarvik {
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBSpinEdit;
} // namespace tarvik

namespace tarvik::devices::readers {

class TfMitecDeviceEditor : public TfEditor {
    Q_OBJECT
public:
    // wsId: the workstation whose options are loaded; its printers are offered.
    explicit TfMitecDeviceEditor(std::int64_t wsId, QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;

    TUDBEdit* edDEVICE_ADDRESS = nullptr;
    TUDBComboBoxEx* cbDEVICE_LOCATION_ID = nullptr;
    TUDBSpinEdit* edTOURNIQUET_NUM = nullptr;
    TUDBComboBoxEx* edSUBDIV_ID = nullptr;
    QComboBox* cbPRINTER_NAME = nullptr;
    TUDBSpinEdit* edIDLE_PAYMENT = nullptr;

protected:
    void done(int r) override;

private:
    std::int64_t m_wsId;
};

// Registers the editor by its form name for the access-control service's options window;
// it offers the printers of the workstation the program runs on.
void RegisterMitecDeviceEditor();

} // namespace tarvik::devices::readers
