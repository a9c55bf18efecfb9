/*
 * Lays out the data-bound fields of a scanning device as captioned rows, and keeps the COM port
 * fields usable only for a serial connection. The helper row builds and names the controls;
 * cbINTERFACEChange later finds the captions by those names. That method runs when the form is
 * shown and again when the connection changes.
 */
#include "tarvik/settings/uSCANNING_HARDWARE.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"

#include <QLabel>

namespace tarvik {

namespace {

// One row of the editor: its caption on the left, the control on the right.
template <class Control> Control* row(QWidget* parent, const char* name, const char* field, const char* caption, int y)
{
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    // The caption is named "l" plus the control's name, for example "lcbCOM_PORT_SPEED".
    // cbINTERFACEChange looks it up by this rule, so the two must stay in step.
    l->setObjectName(QStringLiteral("l") + QString::fromLatin1(name));
    // The 16-pixel caption starts 4 pixels lower to sit in the middle of the 24-pixel control.
    l->setGeometry(8, y + 4, 170, 16);
    auto* c = new Control(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataField(QString::fromLatin1(field));
    c->setGeometry(184, y, 240, 24);
    l->setBuddy(c);
    return c;
}

} // namespace

TfSCANNING_HARDWARE::TfSCANNING_HARDWARE(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSCANNING_HARDWARE"));
    setWindowTitle(QStringLiteral("Scanning hardware"));
    resize(440, 320);
    cbINTERFACE = row<TUDBComboBoxEx>(this, "cbINTERFACE", "INTERFACE", "Connection", 8);
    cbINTERFACE->addItems({QStringLiteral("Keyboard->0"), QStringLiteral("COM port->1")});
    cbINTERFACE->Loaded();
    cbHARDWARE_TYPE_ID = row<TUDBComboBoxEx>(this, "cbHARDWARE_TYPE_ID", "HARDWARE_TYPE_ID", "Device", 38);
    cbHARDWARE_TYPE_ID->addItems({QStringLiteral("Scanner or serial card reader->0"), QStringLiteral("Z-2 reader->1")});
    cbHARDWARE_TYPE_ID->Loaded();
    edSCAN_TYPE_ID = row<TUDBEdit>(this, "edSCAN_TYPE_ID", "SCAN_TYPE_ID", "Scanner type", 68);
    edCOM_PORT_NUM = row<TUDBEdit>(this, "edCOM_PORT_NUM", "COM_PORT_NUM", "COM port number", 98);
    cbCOM_PORT_SPEED = row<TUDBComboBoxEx>(this, "cbCOM_PORT_SPEED", "COM_PORT_SPEED", "Speed", 128);
    // The speed is stored as its index in the list of baud rates.
    const char* const rates[] = {"110",   "300",   "600",   "1200",  "2400",   "4800",   "9600",  "14400",
                                 "19200", "38400", "56000", "57600", "115200", "128000", "256000"};
    // The entry for 9600 becomes "9600->6". Inserting or reordering rates would shift the numbers
    // and change the speed of records already stored, and the bound 15 must match the length of
    // the array.
    for (int i = 0; i < 15; ++i)
        cbCOM_PORT_SPEED->addItem(QString::fromLatin1(rates[i]) + QStringLiteral("->") + QString::number(i));
    cbCOM_PORT_SPEED->Loaded();
    edSCAN_CODE_LENGTH = row<TUDBEdit>(this, "edSCAN_CODE_LENGTH", "SCAN_CODE_LENGTH", "Code length", 158);
    edSCAN_PREFIX = row<TUDBEdit>(this, "edSCAN_PREFIX", "SCAN_PREFIX", "Prefix", 188);
    edSCAN_POSTFIX = row<TUDBEdit>(this, "edSCAN_POSTFIX", "SCAN_POSTFIX", "Postfix", 218);
    // Set last, when the port and speed controls that the handler uses already exist.
    cbINTERFACE->OnChange = [this] { cbINTERFACEChange(); };
}

// Applies the rule to the connection shown at the start, without waiting for the user to change
// it.
void TfSCANNING_HARDWARE::FormShow()
{
    TfEditor::FormShow();
    cbINTERFACEChange();
}

void TfSCANNING_HARDWARE::cbINTERFACEChange()
{
    // Index 1 is "COM port" by its place in the list, so a new entry put before it would break
    // this test. With nothing selected the index is -1 and the fields are disabled.
    const bool serial = cbINTERFACE->currentIndex() == 1;
    // The casts give the list one element type, as the two controls are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(edCOM_PORT_NUM), static_cast<QWidget*>(cbCOM_PORT_SPEED)}) {
        w->setEnabled(serial);
        if (auto* l = findChild<QLabel*>(QStringLiteral("l") + w->objectName()))
            l->setEnabled(serial);
    }
}

} // namespace tarvik
