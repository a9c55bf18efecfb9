/*
 * Builds the form for one access-control device and registers it under its form name. Most
 * controls are bound to the row by field name, while the printer box is unbound: FormShow fills
 * its list and done() copies its text into the row. The subdivision list is loaded in FormCreate,
 * the printer list at each showing for the workstation given to the constructor.
 */
#include "tarvik/catalogues/device_editors/mitec_device_editor.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/record_editors.h"
#include "tarvik/core/session.h"

#include <QComboBox>
#include <QLabel>

namespace tarvik::devices::readers {

namespace {

// The label sits four pixels below y so that its text lines up with the 24-pixel control placed at
// the same y: for y = 38 the label starts at 42.
void label(QWidget* parent, const char* name, const char* text, int y)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(8, y + 4, 130, 18);
}

} // namespace

TfMitecDeviceEditor::TfMitecDeviceEditor(std::int64_t wsId, QWidget* owner) : TfEditor(owner), m_wsId(wsId)
{
    setObjectName(QStringLiteral("fMitecDeviceEditor"));
    setWindowTitle(QStringLiteral("Access-control device"));
    resize(420, 260);
    label(this, "lDEVICE_ADDRESS", "Device address", 8);
    edDEVICE_ADDRESS = new TUDBEdit(this);
    edDEVICE_ADDRESS->setObjectName(QStringLiteral("edDEVICE_ADDRESS"));
    edDEVICE_ADDRESS->SetDataField(QStringLiteral("DEVICE_ADDRESS"));
    edDEVICE_ADDRESS->setGeometry(144, 8, 268, 24);
    label(this, "lDEVICE_LOCATION_ID", "Device location", 38);
    cbDEVICE_LOCATION_ID = new TUDBComboBoxEx(this);
    cbDEVICE_LOCATION_ID->setObjectName(QStringLiteral("cbDEVICE_LOCATION_ID"));
    cbDEVICE_LOCATION_ID->SetDataField(QStringLiteral("DEVICE_LOCATION_ID"));
    // The first argument is the text shown, the second the number stored, so choosing "exit"
    // writes 1 to DEVICE_LOCATION_ID.
    cbDEVICE_LOCATION_ID->AddValue(QStringLiteral("enter"), 0);
    cbDEVICE_LOCATION_ID->AddValue(QStringLiteral("exit"), 1);
    cbDEVICE_LOCATION_ID->AddValue(QStringLiteral("billacceptor"), 2);
    cbDEVICE_LOCATION_ID->setGeometry(144, 38, 268, 24);
    label(this, "lTOURNIQUET_NUM", "Device num", 68);
    edTOURNIQUET_NUM = new TUDBSpinEdit(this);
    edTOURNIQUET_NUM->setObjectName(QStringLiteral("edTOURNIQUET_NUM"));
    edTOURNIQUET_NUM->SetDataField(QStringLiteral("TOURNIQUET_NUM"));
    edTOURNIQUET_NUM->setGeometry(144, 68, 120, 24);
    label(this, "lSUBDIV_ID", "Subdivision", 98);
    edSUBDIV_ID = new TUDBComboBoxEx(this);
    edSUBDIV_ID->setObjectName(QStringLiteral("edSUBDIV_ID"));
    edSUBDIV_ID->SetDataField(QStringLiteral("SUBDIV_ID"));
    edSUBDIV_ID->setGeometry(144, 98, 268, 24);
    label(this, "lPRINTER_NAME", "Printer name", 128);
    // A plain box: the printer is chosen or typed, and written on OK.
    cbPRINTER_NAME = new QComboBox(this);
    cbPRINTER_NAME->setObjectName(QStringLiteral("cbPRINTER_NAME"));
    cbPRINTER_NAME->setEditable(true);
    cbPRINTER_NAME->setGeometry(144, 128, 268, 24);
    label(this, "lIDLE_PAYMENT", "Pay timeout", 158);
    edIDLE_PAYMENT = new TUDBSpinEdit(this);
    edIDLE_PAYMENT->setObjectName(QStringLiteral("edIDLE_PAYMENT"));
    edIDLE_PAYMENT->SetDataField(QStringLiteral("IDLE_PAYMENT"));
    edIDLE_PAYMENT->setMaximum(3600000);
    edIDLE_PAYMENT->setGeometry(144, 158, 120, 24);
}

// Column 0 is the id to store and column 1 the name to show, which is the reverse of AddValue's
// argument order.
void TfMitecDeviceEditor::FormCreate()
{
    TfEditor::FormCreate();
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_SUBDIVISION order by NAME"), {}, rows);
    for (const TParams& r : rows)
        edSUBDIV_ID->AddValue(r.value(1).toString(), QVariant::fromValue<qlonglong>(r.value(0).toLongLong()));
}

// The list is cleared first, so showing the form again doesn't double the printers. Qt makes the
// first item added to an empty combo box current; without the final reset to -1 the first printer
// would look chosen and would be stored on OK.
void TfMitecDeviceEditor::FormShow()
{
    TfEditor::FormShow();
    cbPRINTER_NAME->setUpdatesEnabled(false);
    cbPRINTER_NAME->clear();
    TResults rows;
    SqlSelectRows(QStringLiteral("select * from HARDWARE_SNAPSHOT_GET(:WS_ID)"), {QVariant::fromValue<qlonglong>(m_wsId)},
                  rows);
    for (const TParams& r : rows)
        cbPRINTER_NAME->addItem(r.value(0).toString());
    // The box offers the choices only; what the operator leaves in it is stored on OK.
    cbPRINTER_NAME->setCurrentIndex(-1);
    cbPRINTER_NAME->setUpdatesEnabled(true);
}

// QDialog's accept and reject both end here, so the result code decides whether the printer is
// written. The value must be in the row before the base class finishes the dialog. A row still in
// Browse is switched to edit first, because the bound controls may not have changed anything;
// without an active data source there is nothing to write to.
void TfMitecDeviceEditor::done(int r)
{
    if (r == QDialog::Accepted && DataSource() && DataSource()->isActive()) {
        dataset::Query* q = DataSource();
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("PRINTER_NAME"), cbPRINTER_NAME->currentText());
    }
    TfEditor::done(r);
}

void RegisterMitecDeviceEditor()
{
    RegisterRecordEditor(QStringLiteral("fMitecDeviceEditor"), [](QWidget* owner) -> QDialog* {
        // The workstation id is read when the editor is made, not when it is registered, so
        // registration doesn't depend on the session's state.
        return new TfMitecDeviceEditor(CurrentSession().WSID(), owner);
    });
}

} // namespace tarvik::devices::readers
