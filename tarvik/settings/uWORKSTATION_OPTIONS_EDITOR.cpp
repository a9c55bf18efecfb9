/*
 * Edits one print-settings row of a workstation: document kind, report, printer, matrix output and
 * mobile printer. Most controls are bound to fields of the row's query, while the printer name and
 * the output file are plain controls that FormShow fills and done writes back. Changing the
 * settings type, the matrix box or the default-printer box enables the controls that apply, and in
 * some cases clears the others. A second small dialog edits the text-export switches and scales,
 * kept in the row as a bit mask and two numbers. On OK a report is required unless the
 * workstation's stored offline option is on.
 */
#include "tarvik/settings/uWORKSTATION_OPTIONS_EDITOR.h"

#include "common/sql/sql_helpers.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/session.h"
#include "tarvik/forms/uGeo.h"
#include "tarvik/forms/uGeoGrid.h"
#include "tarvik/settings/settings_lookups.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace tarvik {

namespace {


// The grid frame an editor was made by (its owner), if any.
uGeoGrid::TfrGrid* ownerFrame(const QObject* editor)
{
    // The search starts at the parent and goes up, so a null editor or one made outside a grid
    // frame gives null, which callers must check.
    for (QObject* p = editor ? editor->parent() : nullptr; p; p = p->parent())
        if (auto* f = qobject_cast<uGeoGrid::TfrGrid*>(p))
            return f;
    return nullptr;
}

QLabel* caption(QWidget* parent, const char* text, const QRect& r)
{
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(r);
    return l;
}

// Places a label and, 18 pixels below it, a control bound to the field. The label's name swaps the
// control's two-letter prefix for "l": edREP_ID gets lREP_ID. C must be a widget with a
// SetDataField method.
template <class C> C* bound(QWidget* parent, const char* name, const char* field, const char* text, int x, int y, int w)
{
    auto* l = caption(parent, text, QRect(x, y, w, 16));
    l->setObjectName(QStringLiteral("l") + QLatin1String(name).mid(2));
    auto* c = new C(parent);
    c->setObjectName(QLatin1String(name));
    c->SetDataField(QLatin1String(field));
    c->setGeometry(x, y + 18, w, 24);
    return c;
}

} // namespace

// ---- the text export's dialog ------------------------------------------------------------

TfMatrixExportSettings::TfMatrixExportSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fMatrixExportSettings"));
    setWindowTitle(QStringLiteral("Text export"));
    auto* form = new QFormLayout(this);
    // The position in this table is the bit number in the stored mask, so reordering the entries
    // would change the meaning of masks already saved.
    const char* names[6][2] = {{"chbPageBreaks", "Page breaks"},          {"chbOEMCodepage", "OEM code page"},
                               {"chbEmptyLines", "Empty lines"},          {"chbLeadSpaces", "Leading spaces"},
                               {"chbBorders", "Borders"},                 {"chbPseudographic", "Pseudographic borders"}};
    for (int i = 0; i < 6; ++i) {
        switches[std::size_t(i)] = new QCheckBox(QString::fromUtf8(names[i][1]), this);
        switches[std::size_t(i)]->setObjectName(QLatin1String(names[i][0]));
        form->addRow(switches[std::size_t(i)]);
    }
    // The decimals are set before the range because the spin box rounds its limits to the current
    // decimals; at the default two, the minimum 0.0001 would become 0.
    for (QDoubleSpinBox** box : {&edScaleX, &edScaleY}) {
        *box = new QDoubleSpinBox(this);
        (*box)->setDecimals(4);
        (*box)->setRange(0.0001, 100);
        (*box)->setSingleStep(0.1);
    }
    edScaleX->setObjectName(QStringLiteral("edScaleX"));
    edScaleY->setObjectName(QStringLiteral("edScaleY"));
    form->addRow(QStringLiteral("Width scale"), edScaleX);
    form->addRow(QStringLiteral("Height scale"), edScaleY);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

void TfMatrixExportSettings::setMask(int mask)
{
    for (int i = 0; i < 6; ++i)
        switches[std::size_t(i)]->setChecked((mask >> i) & 1);
}

int TfMatrixExportSettings::mask(int old) const
{
    // Replaces only the six low bits and keeps whatever higher bits the old mask had. With old =
    // 69 (64 + 4 + 1) and only boxes 1 and 4 ticked, 64 is kept and 2 + 16 added, giving 82.
    int m = old & ~0x3F;
    for (int i = 0; i < 6; ++i)
        if (switches[std::size_t(i)]->isChecked())
            m |= 1 << i;
    return m;
}

// ---- the print-settings editor -------------------------------------------------------------

QString TfWORKSTATION_OPTIONS_EDITOR::DocumentKinds()
{
    // The number after "->" is the value for REP_TYPE_ID; the order of the lines is only the order
    // shown. "invoice for payment" stands fifth but has the value 12.
    return QStringLiteral(
        "cheque (restaurant)->0\nprecheque (restaurant)->1\norder (restaurant)->2\nrefuse (restaurant)->3\n"
        "invoice for payment->12\nhotel cheque->4\nhotel invoice for reserv->13\nhotel reserv->14\n"
        "hotel client card->15\nclose shift subdiv->6\nreturn cheque (restaurant)->7\nfitnes check->8\n"
        "hotel email check->9\nsticker->10\nhotelorder->11\nhotelcleaning->16");
}

TfWORKSTATION_OPTIONS_EDITOR::TfWORKSTATION_OPTIONS_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fWORKSTATION_OPTIONS_EDITOR"));
    setWindowTitle(QStringLiteral("Print settings"));
    resize(560, 430);
    // Two columns of W pixels start at L and R. Wide controls span both: 2 * W + 16 = 544, from 8
    // to 552, where the right column also ends.
    constexpr int L = 8, R = 288, W = 264;
    cbREP_TYPE_ID = bound<TUDBComboBoxEx>(this, "cbREP_TYPE_ID", "REP_TYPE_ID", "Document", L, 8, W);
    cbREP_TYPE_ID->SetTextWithValues(DocumentKinds());
    edREP_ID = bound<TUDBLookupCombo>(this, "edREP_ID", "REP_ID", "Report", R, 8, W);
    edSUBDIVISION_ID = bound<TUDBLookupCombo>(this, "edSUBDIVISION_ID", "SUBDIVISION_ID", "Subdivision", L, 58, W);

    chbIS_USE_DEF_PRINTER = new TUDBCheckBox(this);
    chbIS_USE_DEF_PRINTER->setObjectName(QStringLiteral("chbIS_USE_DEF_PRINTER"));
    chbIS_USE_DEF_PRINTER->SetDataField(QStringLiteral("IS_USE_DEF_PRINTER"));
    chbIS_USE_DEF_PRINTER->setText(QStringLiteral("Default printer"));
    chbIS_USE_DEF_PRINTER->setGeometry(R, 76, W, 24);
    caption(this, "Printer", QRect(L, 108, W, 16))->setObjectName(QStringLiteral("lPrinter"));
    cbPrinter = new QComboBox(this);
    cbPrinter->setObjectName(QStringLiteral("cbPrinter"));
    cbPrinter->setEditable(true);
    cbPrinter->setGeometry(L, 126, 2 * W + 16, 24);

    chbIS_MATRIX = new TUDBCheckBox(this);
    chbIS_MATRIX->setObjectName(QStringLiteral("chbIS_MATRIX"));
    chbIS_MATRIX->SetDataField(QStringLiteral("IS_MATRIX"));
    chbIS_MATRIX->setText(QStringLiteral("Matrix printer"));
    chbIS_MATRIX->setGeometry(L, 160, W, 24);
    caption(this, "Matrix printer's output", QRect(L, 190, W, 16))->setObjectName(QStringLiteral("lFileName"));
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    edFileName->setMaxLength(255);
    edFileName->setGeometry(L, 208, 2 * W - 20, 24);
    btFileName = new QPushButton(QStringLiteral("..."), this);
    btFileName->setObjectName(QStringLiteral("btFileName"));
    btFileName->setGeometry(L + 2 * W - 16, 208, 32, 24);
    btMatrixSettings = new QPushButton(QStringLiteral("Matrix Settings..."), this);
    btMatrixSettings->setObjectName(QStringLiteral("btMatrixSettings"));
    btMatrixSettings->setGeometry(R, 160, W, 26);

    cbSETTINGS_TYPE_ID = bound<TUDBComboBoxEx>(this, "cbSETTINGS_TYPE_ID", "SETTINGS_TYPE_ID", "Mobile printer", L, 244, W);
    cbSETTINGS_TYPE_ID->SetTextWithValues(QStringLiteral("By model->0\nManually->1"));
    cbMODEL_ID = bound<TUDBComboBoxEx>(this, "cbMODEL_ID", "MODEL_ID", "Model", R, 244, W);
    cbMODEL_ID->SetTextWithValues(QStringLiteral("T1_MINI->T1_MINI\nGPRINTER_L80180II->GPRINTER_L80180II"));
    cbPORT_ID = bound<TUDBComboBoxEx>(this, "cbPORT_ID", "PORT_ID", "Port", L, 294, W);
    cbPORT_ID->SetTextWithValues(QStringLiteral("Wi-Fi->0\nBluetooth->1\nUSB->2"));
    cbPAPER_ID = bound<TUDBComboBoxEx>(this, "cbPAPER_ID", "PAPER_ID", "Paper", R, 294, W);
    cbPAPER_ID->SetTextWithValues(QStringLiteral("49 mm->0\n58 mm->1\n80 mm->2"));
    cbCHARSET_ID = bound<TUDBComboBoxEx>(this, "cbCHARSET_ID", "CHARSET_ID", "Code page", L, 344, W);
    cbCHARSET_ID->SetTextWithValues(QStringLiteral("CP866->CP866\nGB18030->GB18030"));
    edADDRESS = bound<uGeo::TUDBEdit>(this, "edADDRESS", "ADDRESS", "Address", R, 344, W);

    SetSettingsLookup(edREP_ID, QStringLiteral("REP_REPORTS"), QStringLiteral("NAME"));
    SetSettingsLookup(edSUBDIVISION_ID, QStringLiteral("DIC_SUBDIVISION"), QStringLiteral("NAME"));
    connect(chbIS_MATRIX, &QCheckBox::toggled, this, [this] { applyMatrix(); });
    connect(chbIS_USE_DEF_PRINTER, &QCheckBox::toggled, this, [this] { applyDefaultPrinter(); });
    connect(btMatrixSettings, &QPushButton::clicked, this, [this] { btMatrixSettingsClick(); });
    connect(btFileName, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getSaveFileName(this, QString(), edFileName->text());
        if (!f.isEmpty())
            edFileName->setText(f.left(255));
    });
    setActiveControl(cbREP_TYPE_ID);
    ensureCreated();
}

void TfWORKSTATION_OPTIONS_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    // Until FormShow has applied the stored type, and again once done begins to close, changes of
    // the box are ignored, as applySettingsType would clear fields of the row.
    cbSETTINGS_TYPE_ID->OnChange = [this] {
        if (m_settingsTypeAttached)
            applySettingsType();
    };
}

void TfWORKSTATION_OPTIONS_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // The printers the edited workstation reported, read in the grid's transaction.
    cbPrinter->clear();
    uGeoGrid::TfrGrid* owner = ownerFrame(this);
    const QVariant ws = fieldValue("WS_ID");
    // Without a frame, a database or a workstation id the list stays empty, but the box is
    // editable, so a name can still be typed.
    if (owner && owner->DataBase() && isSet(ws)) {
        TResults rows;
        DBSelectRows(*owner->DataBase(), QStringLiteral("select NAME from HARDWARE_SNAPSHOT_GET(:WS_ID)"), {ws}, rows,
                     owner->tru());
        for (const auto& r : rows)
            cbPrinter->addItem(r.value(0).toString());
    }
    // Must come after the items are added: the first item put into an empty combo box becomes
    // current and would replace this text.
    cbPrinter->setEditText(fieldValue("PRINTER_NAME").toString());
    edFileName->setText(fieldValue("FILE_NAME").toString());
    applySettingsType();
    m_settingsTypeAttached = true;
    // Called directly because toggled is raised only by a change of state. applyDefaultPrinter has
    // to follow the setting of the printer's text, since it empties it when the default printer is
    // chosen.
    applyMatrix();
    applyDefaultPrinter();
}

// Gives an invalid QVariant when there is no open query, so callers test with isSet before they
// convert.
QVariant TfWORKSTATION_OPTIONS_EDITOR::fieldValue(const char* field) const
{
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QLatin1String(field)) : QVariant();
}

void TfWORKSTATION_OPTIONS_EDITOR::writeField(const char* field, const QVariant& value)
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    // A row that is only being browsed is put into edit first; a row already being edited or
    // inserted is written directly. Without an open query the write is dropped.
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(QLatin1String(field), value);
}

void TfWORKSTATION_OPTIONS_EDITOR::clearCombo(TUDBComboBoxEx* box, const char* field)
{
    // Clears both the field and the box, so the row does not keep a value the window no longer
    // shows.
    writeField(field, QVariant());
    box->setCurrentIndex(-1);
}

// Type 0 leaves the model usable and clears port, code page and paper; type 1 does the reverse. An
// unset type becomes -1, which disables and clears all four. As FormShow calls this too, merely
// opening a row can put it into edit and set the unused fields to null.
void TfWORKSTATION_OPTIONS_EDITOR::applySettingsType()
{
    const QVariant v = fieldValue("SETTINGS_TYPE_ID");
    const int type = isSet(v) ? v.toInt() : -1;
    const bool byModel = type == 0, manual = type == 1;
    cbMODEL_ID->setEnabled(byModel);
    for (TUDBComboBoxEx* box : {cbPORT_ID, cbCHARSET_ID, cbPAPER_ID})
        box->setEnabled(manual);
    if (!byModel)
        clearCombo(cbMODEL_ID, "MODEL_ID");
    if (!manual) {
        clearCombo(cbPORT_ID, "PORT_ID");
        clearCombo(cbCHARSET_ID, "CHARSET_ID");
        clearCombo(cbPAPER_ID, "PAPER_ID");
    }
}

void TfWORKSTATION_OPTIONS_EDITOR::applyMatrix()
{
    // Only enables or disables: the file name and the mask and scale fields keep their values, and
    // done writes the file name even with the matrix box clear.
    const bool on = chbIS_MATRIX->isChecked();
    edFileName->setEnabled(on);
    btFileName->setEnabled(on);
    btMatrixSettings->setEnabled(on);
}

void TfWORKSTATION_OPTIONS_EDITOR::applyDefaultPrinter()
{
    if (chbIS_USE_DEF_PRINTER->isChecked()) {
        // The empty text makes done store a null PRINTER_NAME. Clearing the tick enables the box
        // again but does not bring the former name back.
        cbPrinter->setEditText(QString());
        cbPrinter->setEnabled(false);
    } else {
        cbPrinter->setEnabled(true);
    }
}

void TfWORKSTATION_OPTIONS_EDITOR::btMatrixSettingsClick()
{
    TfMatrixExportSettings dlg(this);
    const QVariant mask = fieldValue("MTR_BIT_MASK");
    const QVariant sx = fieldValue("MTR_SCALE_X"), sy = fieldValue("MTR_SCALE_Y");
    // Unset fields open as no switches ticked and both scales at 1. Cancel leaves the row
    // untouched.
    dlg.setMask(isSet(mask) ? mask.toInt() : 0);
    dlg.edScaleX->setValue(isSet(sx) ? sx.toDouble() : 1.0);
    dlg.edScaleY->setValue(isSet(sy) ? sy.toDouble() : 1.0);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Rounds to the four decimals the boxes offer: 1.23456 becomes 12345.6, then 12346, then
    // 1.2346.
    const auto round4 = [](double d) { return std::round(d * 10000.0) / 10000.0; };
    // The row's previous mask is passed in so that bits without a switch in the dialog survive.
    writeField("MTR_BIT_MASK", dlg.mask(isSet(mask) ? mask.toInt() : 0));
    writeField("MTR_SCALE_X", round4(dlg.edScaleX->value()));
    writeField("MTR_SCALE_Y", round4(dlg.edScaleY->value()));
}

void TfWORKSTATION_OPTIONS_EDITOR::done(int r)
{
    if (r == QDialog::Accepted) {
        // Unless the workstation's mobile devices print offline (the stored option, not
        // a change still unsaved in the options window) a row must name its report.
        uGeoGrid::TfrGrid* owner = ownerFrame(this);
        fbsql::Connection* db = owner ? owner->DataBase() : nullptr;
        const QVariant offline =
            db ? DBExecValue(*db,
                             QStringLiteral("select PARAM_VALUE from SEC_WS_OPTIONS where PARAM_NAME = "
                                            "'ANDROID_OFFLINE' and WS_ID = :WS_ID"),
                             {fieldValue("WS_ID")}, owner->tru())
               : QVariant();
        // Only a stored "1", blanks around it ignored, counts as on. A missing option or no
        // database counts as off, and the report is then required.
        const bool offlineOn = isSet(offline) && offline.toString().trimmed() == QLatin1String("1");
        if (!offlineOn && !isSet(fieldValue("REP_ID"))) {
            if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
                dlg->Warning(dlg->GetMessage(QStringLiteral("inputrepid")));
            // Leaves before the base call, so the window stays open. The settings-type handler is
            // still attached at this point and keeps working while the user corrects the row.
            return;
        }
    }
    m_settingsTypeAttached = false;
    if (r == QDialog::Accepted) {
        // These two controls are not bound, so their text is put into the row here, before the
        // base class finishes the dialog. Empty text is stored as null; on Cancel neither field is
        // written.
        writeField("PRINTER_NAME", cbPrinter->currentText().isEmpty() ? QVariant() : QVariant(cbPrinter->currentText()));
        writeField("FILE_NAME", edFileName->text().isEmpty() ? QVariant() : QVariant(edFileName->text()));
    }
    TfEditor::done(r);
}

}  // namespace tarvik
