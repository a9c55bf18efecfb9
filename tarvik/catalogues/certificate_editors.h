#pragma once
// The editors of one certificate and of one standard nominal, and the nominal defaults a
// certificate (and the bulk dialog) takes from a chosen nominal.
#include "tarvik/forms/UfEditor.h"

#include <optional>

class QPushButton;

namespace tarvik {

class TUComboBoxEx;
class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBEdit;
class TUDBLookupCombo;

// What a nominal gives a certificate.
struct NominalDefaults {
    QVariant nominal, writeOffType, validity, goods;
};
// The nominals as combo items: an empty first item (0), then text NOMINAL, value ID by
// NOMINAL; only the active ones when asked.
void FillNominalCombo(TUComboBoxEx* combo, bool activeOnly);
// The nominal of an item value; none for the empty item or a nominal gone.
std::optional<NominalDefaults> ReadNominal(const QVariant& nominalId);

class TfDIC_CERTIFICATES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CERTIFICATES_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edCREATE_DATE = nullptr;
    TUDBCalcEdit* edNOMINAL = nullptr;
    TUDBEdit* edBARCODE = nullptr;
    QPushButton* btMakeBarcode = nullptr;
    TUDBComboBoxEx* cbWRITE_OFF_TYPE_ID = nullptr;
    TUDBCalcEdit* edVALIDITY_PERIOD = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUComboBoxEx* cbSetDefParams_NTR = nullptr;
    // Another number and its barcode.
    void btMakeBarcodeClick();
    // A nominal chosen: its nominal, write-off type, validity and goods (also none).
    void cbSetDefParams_NTRChange();
};

class TfDIC_CERTIFICATE_NOMINALS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CERTIFICATE_NOMINALS_EDITOR(QWidget* owner = nullptr);
    TUDBCalcEdit* edNOMINAL = nullptr;
    TUDBComboBoxEx* cbWRITE_OFF_TYPE_ID = nullptr;
    TUDBCalcEdit* edDEFAULT_VALIDITY_PERIOD = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBCheckBox* cbIS_ACTIVE = nullptr;
};

// The write-off kinds as combo items: at once (0) or in several payments (1).
void FillWriteOffTypes(TUComboBoxEx* combo);

} // namespace tarvik
