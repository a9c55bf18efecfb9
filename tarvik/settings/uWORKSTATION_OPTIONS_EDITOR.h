#pragma once
// The print settings of a workstation: the record editor of one row of its print
// settings grid (which document kind prints which report on which printer, for which
// subdivision, as text on a matrix printer or on a mobile receipt printer), and the
// dialog of the matrix printer's text export.
#include "tarvik/forms/UfEditor.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;

namespace tarvik {

class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBLookupCombo;

// The six switches of the text export (bits 0 to 5 of MTR_BIT_MASK) and its two scales.
class TfMatrixExportSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfMatrixExportSettings(QWidget* parent = nullptr);
    // Bit 0 page breaks, 1 OEM code page, 2 empty lines, 3 leading spaces, 4 borders,
    // 5 pseudographic borders.
    std::array<QCheckBox*, 6> switches{};
    QDoubleSpinBox* edScaleX = nullptr;
    QDoubleSpinBox* edScaleY = nullptr;
    void setMask(int mask);
    // The mask with the six bits as switched, every other bit of old kept.
    int mask(int old) const;
};

class TfWORKSTATION_OPTIONS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfWORKSTATION_OPTIONS_EDITOR(QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;
    void done(int r) override;

    // The document kinds in the list's order, with their codes.
    static QString DocumentKinds();

    TUDBComboBoxEx* cbREP_TYPE_ID = nullptr;
    TUDBLookupCombo* edREP_ID = nullptr;
    TUDBCheckBox* chbIS_USE_DEF_PRINTER = nullptr;
    QComboBox* cbPrinter = nullptr;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
    TUDBCheckBox* chbIS_MATRIX = nullptr;
    QLineEdit* edFileName = nullptr;
    QPushButton* btFileName = nullptr;
    QPushButton* btMatrixSettings = nullptr;
    TUDBComboBoxEx* cbSETTINGS_TYPE_ID = nullptr;
    TUDBComboBoxEx* cbMODEL_ID = nullptr;
    TUDBComboBoxEx* cbPORT_ID = nullptr;
    TUDBComboBoxEx* cbPAPER_ID = nullptr;
    TUDBComboBoxEx* cbCHARSET_ID = nullptr;
    TUDBEdit* edADDRESS = nullptr;

    void applySettingsType();
    void applyMatrix();
    void applyDefaultPrinter();
    void btMatrixSettingsClick();

private:
    QVariant fieldValue(const char* field) const;
    void writeField(const char* field, const QVariant& value);
    void clearCombo(TUDBComboBoxEx* box, const char* field);
    bool m_settingsTypeAttached = false;
};

}  // namespace tarvik
