#pragma once
#include <QDialog>
#include <QPair>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace tarvik::ppd {

// The register models the PPD server knows, by their number.
QStringList PPDModelCaptions();
// The firmware captions of a model; empty for no model or one outside the list.
QStringList FillFirmwareList(int model);
// The prefixes of SERIAL_NUMBER (first) and SHOW_SERIAL (second) of a model and firmware.
QPair<QString, QString> GetSerialPrefixes(int model, int firmware);

// The serial part of the device editor: model, firmware and the two serial numbers.
// Choosing a firmware puts both prefixes in; the shown serial keeps its prefix while the
// factory number is typed after it, and SERIAL_NUMBER follows it.
class TfPPD_DEVICES_EDITOR : public QDialog {
    Q_OBJECT
public:
    explicit TfPPD_DEVICES_EDITOR(QWidget* owner = nullptr);

    // The row's values, shown without rebuilding the serials.
    void setRow(int model, int firmware, const QString& showSerial, const QString& serialNumber);
    int model() const;
    int firmware() const;

    QComboBox* edCASS_TYPE_ID_NTR = nullptr;
    QComboBox* edPO_NUM_NTR = nullptr;
    QLineEdit* edSHOW_SERIAL = nullptr;
    QLineEdit* edSERIAL_NUMBER = nullptr;

    void AttachChangeHandlers();
    void DetachChangeHandlers();

private:
    void edCASS_TYPE_ID_NTRChange();
    void edPO_NUM_NTRChange();
    void edSHOW_SERIALChange();
    bool m_attached = false;
};

// The subdivision's register department: captions "1" to "64" for the values 0 to 63.
class TfPPD_SUBDIV_DEP_EDITOR : public QDialog {
    Q_OBJECT
public:
    explicit TfPPD_SUBDIV_DEP_EDITOR(QWidget* owner = nullptr);
    void FillDepartments();
    // The stored value of the chosen entry; -1 when none is chosen.
    int departament() const;
    QComboBox* edDEPARTAMENT = nullptr;
};

} // namespace tarvik::ppd
