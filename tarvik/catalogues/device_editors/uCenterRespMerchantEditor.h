#pragma once
// The editor of one row of CFG_WS_CENTER_RESP_MERCHANTS: which fiscal device and which
// merchant of the bank terminal serve a responsibility centre at a workstation.
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
} // namespace tarvik

namespace tarvik::fiscal {

class TfCenterRespMerchantEditor : public TfEditor {
    Q_OBJECT
public:
    explicit TfCenterRespMerchantEditor(QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;
    // The merchant is typed only for a centre that pays through the terminal.
    void cbIS_USE_BANK_TERMINALClick();

    TUDBComboBoxEx* edCENTER_RESP_ID = nullptr;
    TUDBComboBoxEx* cbFpDevice = nullptr;
    TUDBCheckBox* cbIS_USE_BANK_TERMINAL = nullptr;
    TUDBEdit* edMERCHANT = nullptr;
    TUDBCheckBox* cbIS_ACCOMMODATION = nullptr;
    TUDBCheckBox* cbIS_FITNESS = nullptr;
    TUDBComboBoxEx* edFP_SUBDIV_AUTOSHIFT_ID = nullptr;
    TUDBCheckBox* cbIS_FP_HARD_AUTOSHIFT = nullptr;
    QLabel *lCenterResp = nullptr, *lMerchant = nullptr, *lFpDevice = nullptr, *lFP_SUBDIV_AUTOSHIFT_ID = nullptr;
};

} // namespace tarvik::fiscal
