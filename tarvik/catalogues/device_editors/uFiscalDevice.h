#pragma once
// The editor of one fiscal device row: its name, its type and one page of settings per
// type, the type showing its page and a few connection choices showing or hiding fields
// inside a page. The back office's catalogue of fiscal devices opens it for its rows.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfTemplateEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QMap>
#include <QString>

class QLabel;
class QTabWidget;

namespace tarvik {
class TUDBComboBoxEx;
class TUDBEdit;
} // namespace tarvik

namespace tarvik::fiscal {

class TfFiscalDevice : public TfEditor {
    Q_OBJECT
public:
    explicit TfFiscalDevice(QWidget* owner = nullptr);

    TUDBEdit* edName = nullptr;
    TUDBComboBoxEx* edFiscalType = nullptr;
    QTabWidget* ts = nullptr;

    // The page of a name ("tsDatecs"), and a page's control of a column with its label
    // ("tsDatecs", "BR_ID"); nothing when the page has none.
    QWidget* page(const QString& name) const;
    QWidget* control(const QString& pageName, const QString& column) const;
    QLabel* label(const QString& pageName, const QString& column) const;
    // Whether the page's tab is shown.
    bool pageShown(const QString& name) const;

    void edFiscalTypeChange();
    void cbMariaConnectTypeChange();
    void cbUniversalDriver_USE_TCPChange();
    void edMiniFP54_USE_TCPChange();
    void edMiniFP81_USE_TCPChange();
    void cbKelvoFiscalService_FISCAL_SUBTYPEChange();
    void cbKelvoFiscalService_USE_TCPChange();

private:
    int comboValue(const QString& pageName, const QString& column) const;
    void show(const QString& pageName, const QString& column, bool on);
    QMap<QString, QWidget*> m_controls; // "page/COLUMN"
    QMap<QString, QLabel*> m_labels;
};

// The fiscal devices ("fCFG_FISCALS"): the list of device rows with the device editor.
class TfCFG_FISCALS : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfCFG_FISCALS(QWidget* owner = nullptr);
    void FormCreate() override;
    void FormShow() override;

    uGeoGrid::TfrGrid* frFiscals = nullptr;
};

// The catalogue under its table name in the main window's registry; the device, workstation
// device and merchant editors by name for the options windows.
void RegisterFiscalDeviceForms();

} // namespace tarvik::fiscal
