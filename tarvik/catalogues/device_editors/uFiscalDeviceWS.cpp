/*
 * Shows one combo bound to FISCAL_DEVICE_ID and fills it in FormCreate from CFG_FISCALS, so the
 * user picks a name and the ID is the value behind it.
 */
#include "tarvik/catalogues/device_editors/uFiscalDeviceWS.h"

#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"

#include <QLabel>

namespace tarvik::fiscal {

TfFiscalDeviceWS::TfFiscalDeviceWS(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fFiscalDeviceWS"));
    setWindowTitle(QStringLiteral("Fiscal device"));
    resize(400, 130);
    lFiscalDevice = new QLabel(QStringLiteral("Fiscal device"), this);
    lFiscalDevice->setObjectName(QStringLiteral("lFiscalDevice"));
    lFiscalDevice->setGeometry(8, 8, 380, 16);
    cbFiscalDevice = new TUDBComboBoxEx(this);
    cbFiscalDevice->setObjectName(QStringLiteral("cbFiscalDevice"));
    cbFiscalDevice->SetDataField(QStringLiteral("FISCAL_DEVICE_ID"));
    cbFiscalDevice->setGeometry(8, 26, 380, 24);
    lFiscalDevice->setBuddy(cbFiscalDevice);
}

void TfFiscalDeviceWS::FormCreate()
{
    TfEditor::FormCreate();
    // Emptied first, so a repeated call does not list the devices twice. The loop relies on the
    // column order of the query: 0 is ID, 1 is NAME.
    cbFiscalDevice->Clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from CFG_FISCALS"), {}, rows);
    for (const TParams& r : rows)
        cbFiscalDevice->AddValue(r.value(1).toString(), QVariant::fromValue<qlonglong>(r.value(0).toLongLong()));
}

} // namespace tarvik::fiscal
