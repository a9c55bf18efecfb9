/*
 * Builds two row editors whose controls are bound to fields by name, and fills the lookup lists of
 * the second from the database. The helper row() creates a caption and its control as a pair, and
 * fill() loads an ID and NAME query into a combo. The assignment editor loads its lists in
 * FormCreate(), remembers the stored tariff in FormShow(), and compares each later choice with it.
 */
#include "tarvik/settings/uCFG_BILLARD_EDITORS.h"

#include "common/types/variant_values.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>
#include <QTimer>

namespace tarvik {

namespace {

// The caption is 16 high and the control 24, so an offset of 4 centres one on the other. Control
// must offer SetDataField(); the caption's object name is the control's name with "l" in front.
template <class Control> Control* row(QWidget* parent, const char* name, const char* field, const char* caption, int y)
{
    auto* l = new QLabel(QString::fromUtf8(caption), parent);
    l->setObjectName(QStringLiteral("l") + QString::fromLatin1(name));
    l->setGeometry(8, y + 4, 150, 16);
    auto* c = new Control(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataField(QString::fromLatin1(field));
    c->setGeometry(164, y, 260, 24);
    l->setBuddy(c);
    return c;
}

// The query must return the ID first and the name second. The list is cleared beforehand, so
// filling it again does not double the entries.
void fill(TUDBComboBoxEx* c, const char* sql)
{
    c->Clear();
    TResults rows;
    SqlSelectRows(QString::fromLatin1(sql), {}, rows);
    for (const TParams& r : rows)
        c->AddValue(r.value(1).toString(), QVariant::fromValue<qlonglong>(r.value(0).toLongLong()));
}

} // namespace

TfCFG_BILLARD_DEVICES_EDITOR::TfCFG_BILLARD_DEVICES_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCFG_BILLARD_DEVICES_EDITOR"));
    setWindowTitle(QStringLiteral("Relay board"));
    resize(440, 140);
    cbDEVICE_TYPE = row<TUDBComboBoxEx>(this, "cbDEVICE_TYPE", "DEVICE_TYPE", "Board", 8);
    cbDEVICE_TYPE->addItems({QStringLiteral("Relay board, binary protocol->0"),
                             QStringLiteral("Relay board, text protocol->1"), QStringLiteral("No relay->2")});
    cbDEVICE_TYPE->Loaded();
    edCOM_PORT_NUM = row<TUDBEdit>(this, "edCOM_PORT_NUM", "COM_PORT_NUM", "COM port number", 38);
}

TfCFG_BILLARD_ASSIGN_EDITOR::TfCFG_BILLARD_ASSIGN_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fCFG_BILLARD_ASSIGN_EDITOR"));
    setWindowTitle(QStringLiteral("Table of the board"));
    resize(440, 170);
    edTABLE_ID = row<TUDBComboBoxEx>(this, "edTABLE_ID", "TABLE_ID", "Table", 8);
    edCHANEL_NO = row<TUDBEdit>(this, "edCHANEL_NO", "CHANEL_NO", "Channel", 38);
    edPRICE_LIST_ID = row<TUDBComboBoxEx>(this, "edPRICE_LIST_ID", "PRICE_LIST_ID", "Tariff", 68);
}

void TfCFG_BILLARD_ASSIGN_EDITOR::FormCreate()
{
    TfEditor::FormCreate();
    fill(edTABLE_ID, "select ID, NAME from DIC_TABLES order by NAME");
    // Sorting by 2, 1 means by name and then by ID, which keeps rows of the same goods in a fixed
    // order.
    fill(edPRICE_LIST_ID, "select PL.ID, (select G.NAME from DIC_GOODS G where PL.GOODS_ID = G.ID) as NAME "
                          "from DIC_PRICE_LIST PL order by 2, 1");
}

void TfCFG_BILLARD_ASSIGN_EDITOR::FormShow()
{
    TfEditor::FormShow();
    // Without a data source the value stays unset, and the change handler then keeps silent.
    OldPriceListID = DataSource() ? DataSource()->value(QStringLiteral("PRICE_LIST_ID")) : QVariant();
    edPRICE_LIST_ID->OnChange = [this] { edPRICE_LIST_IDChange(); };
    // After the base form has placed its own focus.
    QTimer::singleShot(0, edTABLE_ID, [this] { edTABLE_ID->setFocus(); });
}

// Compares with the tariff held when the form was shown, not with the previous choice. With 5
// stored, choosing 7 and then 8 informs twice, while going back to 5 says nothing. An unset value
// on either side, as in a row without a tariff, is no change.
void TfCFG_BILLARD_ASSIGN_EDITOR::edPRICE_LIST_IDChange()
{
    const QVariant chosen = edPRICE_LIST_ID->Value();
    if (!isSet(OldPriceListID) || !isSet(chosen) || chosen.toLongLong() == OldPriceListID.toLongLong())
        return;
    if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
        dlg->Information(dlg->GetMessage(QStringLiteral("alltbwbchange")));
}

} // namespace tarvik
