#pragma once
// The record editors of the PPD page of the global options window: a cash register the
// PPD server serves, with its serial numbers, defaults of the imported documents and
// payment codes, and the register department of a subdivision.
#include "tarvik/forms/UfEditor.h"

#include <QPair>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace tarvik {
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBLookupCombo;
namespace uGeoGrid {
class TfrGrid;
}
}  // namespace tarvik

namespace tarvik::ppd {

// The register models the PPD server knows, by their number.
QStringList PPDModelCaptions();
// The firmware captions of a model; empty for no model or one outside the list.
QStringList FillFirmwareList(int model);
// The prefixes of SERIAL_NUMBER (first) and SHOW_SERIAL (second) of a model and firmware.
QPair<QString, QString> GetSerialPrefixes(int model, int firmware);

// A register row of CFG_PPD_DEVICES. Choosing a firmware puts both serial prefixes in;
// the shown serial keeps its prefix while the factory number is typed after it, and
// SERIAL_NUMBER follows it. The payment codes refer to the register, so a new register
// is stored before the first action on them.
class TfPPD_DEVICES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfPPD_DEVICES_EDITOR(QWidget* owner = nullptr);
    ~TfPPD_DEVICES_EDITOR() override;

    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;

    // The row's values, shown without rebuilding the serials.
    void setRow(int model, int firmware, const QString& showSerial, const QString& serialNumber);
    int model() const;
    int firmware() const;

    TUDBEdit* edNAME = nullptr;
    QComboBox* edCASS_TYPE_ID_NTR = nullptr;
    QComboBox* edPO_NUM_NTR = nullptr;
    TUDBEdit* edFISCAL_NUMBER = nullptr;
    TUDBCheckBox* chbIS_ACTIVE = nullptr;
    TUDBComboBoxEx* edCONDITION = nullptr;
    QLineEdit* edSHOW_SERIAL = nullptr;
    QLineEdit* edSERIAL_NUMBER = nullptr;
    TUDBEdit* edPREFIX = nullptr;
    TUDBLookupCombo* edCASS_SUBDIVISION_ID = nullptr;
    TUDBLookupCombo* edPRICE_LIST_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_CHECK_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_CASH_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_BANK_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_CARD_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_BONUS_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_BILL_IN_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_REFUSE_REASON_ID = nullptr;
    TUDBLookupCombo* edDEF_UNDEF_GOODS_GRP_ID = nullptr;
    TUDBLookupCombo* edDEF_SHIFTS_GRP_ID = nullptr;
    uGeoGrid::TfrGrid* frPaymentTypes = nullptr;

    void AttachChangeHandlers();
    void DetachChangeHandlers();

private:
    void edCASS_TYPE_ID_NTRChange();
    void edPO_NUM_NTRChange();
    void edSHOW_SERIALChange();
    void frPaymentTypesGridOnBeforAction(bool& allow);
    // The register's field, put into edit first; nothing without a record.
    void writeField(const char* field, const QVariant& value);
    QVariant deviceId() const;
    bool m_attached = false;
};

// The subdivision's register department: captions "1" to "64" for the values 0 to 63.
class TfPPD_SUBDIV_DEP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfPPD_SUBDIV_DEP_EDITOR(QWidget* owner = nullptr);
    void FormCreate() override;
    void FillDepartments();
    // The stored value of the chosen entry; -1 when none is chosen.
    int departament() const;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
    TUDBComboBoxEx* edDEPARTAMENT = nullptr;
};

// Registers both editors by their form names for the global options window.
void RegisterPPDEditors();

} // namespace tarvik::ppd
