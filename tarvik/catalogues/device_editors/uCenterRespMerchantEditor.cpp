/*
 * Builds the form that ties a responsibility centre to its fiscal device and bank-terminal
 * merchant. Small helpers create the controls and bind them to the row by field name, and
 * FormCreate fills the three lists with id and name pairs. The bank-terminal box governs the
 * merchant field through one handler, which runs both on a change of the box and when the form is
 * shown.
 */
#include "tarvik/catalogues/device_editors/uCenterRespMerchantEditor.h"

#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"

#include <QLabel>

namespace tarvik::fiscal {

namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, int y)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(8, y, 200, 16);
    return l;
}

// The box is bound with "1" and "0" as its stored values, matching flag columns that hold numbers.
TUDBCheckBox* check(QWidget* parent, const char* name, const char* field, const QString& text, int y)
{
    auto* c = new TUDBCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setText(text);
    c->SetDataField(QString::fromLatin1(field));
    c->SetValueChecked(QStringLiteral("1"));
    c->SetValueUnchecked(QStringLiteral("0"));
    c->setGeometry(8, y, 380, 22);
    return c;
}

TUDBComboBoxEx* combo(QWidget* parent, const char* name, const char* field, int y)
{
    auto* c = new TUDBComboBoxEx(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataField(QString::fromLatin1(field));
    c->setGeometry(8, y, 380, 24);
    return c;
}

// The rows of "select ID, NAME ..." as the combo's items (value = id, text = name).
void fill(TUDBComboBoxEx* c, const char* sql)
{
    // Cleared first, so filling the same list again doesn't double its items. The query must
    // return the id first and the name second: a row (71, "FP 71") shows "FP 71" and stores 71.
    c->Clear();
    TResults rows;
    SqlSelectRows(QString::fromLatin1(sql), {}, rows);
    for (const TParams& r : rows)
        c->AddValue(r.value(1).toString(), QVariant::fromValue<qlonglong>(r.value(0).toLongLong()));
}

} // namespace

TfCenterRespMerchantEditor::TfCenterRespMerchantEditor(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCenterRespMerchantEditor"));
    setWindowTitle(QStringLiteral("Responsibility centre"));
    resize(400, 380);
    lCenterResp = label(this, "lCenterResp", QStringLiteral("Responsibility centre"), 8);
    edCENTER_RESP_ID = combo(this, "edCENTER_RESP_ID", "CENTER_RESP_ID", 26);
    lFpDevice = label(this, "lFpDevice", QStringLiteral("Fiscal device"), 56);
    cbFpDevice = combo(this, "cbFpDevice", "FP_DEVICE_ID", 74);
    cbIS_USE_BANK_TERMINAL =
        check(this, "cbIS_USE_BANK_TERMINAL", "IS_USE_BANK_TERMINAL", QStringLiteral("Card payments on the bank terminal"), 106);
    lMerchant = label(this, "lMerchant", QStringLiteral("Merchant"), 134);
    edMERCHANT = new TUDBEdit(this);
    edMERCHANT->setObjectName(QStringLiteral("edMERCHANT"));
    // The data source must offer the column under the name MERCHANT, although the table calls it
    // MERCHANT_ID; a select has to rename it.
    edMERCHANT->SetDataField(QStringLiteral("MERCHANT"));
    edMERCHANT->setGeometry(8, 152, 380, 24);
    cbIS_ACCOMMODATION = check(this, "cbIS_ACCOMMODATION", "IS_ACCOMMODATION", QStringLiteral("Hotel cheques"), 184);
    cbIS_FITNESS = check(this, "cbIS_FITNESS", "IS_FITNESS", QStringLiteral("Fitness cheques"), 210);
    lFP_SUBDIV_AUTOSHIFT_ID = label(this, "lFP_SUBDIV_AUTOSHIFT_ID", QStringLiteral("Subdivision of the shift"), 240);
    edFP_SUBDIV_AUTOSHIFT_ID = combo(this, "edFP_SUBDIV_AUTOSHIFT_ID", "FP_SUBDIV_AUTOSHIFT_ID", 258);
    cbIS_FP_HARD_AUTOSHIFT =
        check(this, "cbIS_FP_HARD_AUTOSHIFT", "IS_FP_HARD_AUTOSHIFT", QStringLiteral("The device's shift follows it"), 290);
    // Its caption is looked up under the fitness box's name, as stored.
    cbIS_FP_HARD_AUTOSHIFT->setProperty("CaptionKey", QStringLiteral("cbIS_FITNESS"));
    // toggled is used instead of clicked because it also fires when code changes the box, for
    // example when a row with the flag set is loaded.
    connect(cbIS_USE_BANK_TERMINAL, &QCheckBox::toggled, this, [this] { cbIS_USE_BANK_TERMINALClick(); });
}

// The combos show names for stored ids, so their lists have to be filled before a row can be
// displayed properly.
void TfCenterRespMerchantEditor::FormCreate()
{
    TfEditor::FormCreate();
    fill(cbFpDevice, "select ID, NAME from CFG_FISCALS");
    fill(edCENTER_RESP_ID, "select ID, NAME from DIC_ORG order by NAME");
    fill(edFP_SUBDIV_AUTOSHIFT_ID, "select ID, NAME from DIC_SUBDIVISION order by NAME");
}

void TfCenterRespMerchantEditor::FormShow()
{
    TfEditor::FormShow();
    // A box that was unticked from the start emits no toggled signal, so the merchant field would
    // stay enabled without this call.
    cbIS_USE_BANK_TERMINALClick();
}

// Only the enabled state changes; a merchant already in the field is not cleared when the box is
// unticked.
void TfCenterRespMerchantEditor::cbIS_USE_BANK_TERMINALClick()
{
    edMERCHANT->setEnabled(cbIS_USE_BANK_TERMINAL->isChecked());
}

} // namespace tarvik::fiscal
