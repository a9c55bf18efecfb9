#pragma once
// The editor of one code scanner or card reader of a workstation: how it is connected,
// which device it is and how a code is cut out of what it sends.
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBComboBoxEx;
class TUDBEdit;

class TfSCANNING_HARDWARE : public TfEditor {
    Q_OBJECT
public:
    explicit TfSCANNING_HARDWARE(QWidget* owner = nullptr);

    void FormShow() override;
    // The port and its speed are asked for a serial device only.
    void cbINTERFACEChange();

    TUDBComboBoxEx* cbINTERFACE = nullptr;
    TUDBComboBoxEx* cbHARDWARE_TYPE_ID = nullptr;
    TUDBEdit* edSCAN_TYPE_ID = nullptr;
    TUDBEdit* edCOM_PORT_NUM = nullptr;
    TUDBComboBoxEx* cbCOM_PORT_SPEED = nullptr;
    TUDBEdit* edSCAN_CODE_LENGTH = nullptr;
    TUDBEdit* edSCAN_PREFIX = nullptr;
    TUDBEdit* edSCAN_POSTFIX = nullptr;
};

} // namespace tarvik
