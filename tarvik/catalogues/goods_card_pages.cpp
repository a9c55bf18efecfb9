/*
 * Builds three small record editors and, for one of them, fills a unit list from the database.
 * Each constructor places controls at fixed coordinates and ties them to record fields by name, so
 * values travel through the editor's dataset and no code here copies them. In the replacement
 * editor, showing the form and changing the goods text both lead to FillUnits, which takes the
 * goods id from the dataset, not from the control's text.
 */
#include "tarvik/catalogues/goods_card_pages.h"
#include "tarvik/catalogues/editor_controls.h"

#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/main_sql.h"

#include <QComboBox>

namespace tarvik {

using namespace catalogue_controls;

TfDIC_GOODS_SEAS_COEF_EDITOR::TfDIC_GOODS_SEAS_COEF_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_SEAS_COEF_EDITOR"));
    setWindowTitle(QStringLiteral("Seasonal coefficient"));
    resize(360, 140);
    label(this, "lDAY_FROM", QStringLiteral("From day"), 8, 8, 100);
    edDAY_FROM = control<TUDBSpinEdit>(this, "edDAY_FROM", "DAY_FROM", QRect(8, 26, 100, 24));
    edDAY_FROM->setRange(1, 31);
    label(this, "lMONTH_FROM", QStringLiteral("Of month"), 120, 8, 100);
    edMONTH_FROM = control<TUDBSpinEdit>(this, "edMONTH_FROM", "MONTH_FROM", QRect(120, 26, 100, 24));
    edMONTH_FROM->setRange(1, 12);
    label(this, "lCOEF", QStringLiteral("Coefficient"), 232, 8, 120);
    edCOEF = control<TUDBCalcEdit>(this, "edCOEF", "COEF", QRect(232, 26, 120, 24));
    InstallAligner(this);
    setActiveControl(edDAY_FROM);
}

TfDIC_GOODS_REPL_DATE_EDITOR::TfDIC_GOODS_REPL_DATE_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_REPL_DATE_EDITOR"));
    setWindowTitle(QStringLiteral("Replacement date"));
    resize(300, 110);
    label(this, "lDATE_FROM", QStringLiteral("From"), 8, 8, 200);
    edDATE_FROM = control<TUDBDateTimeEditor>(this, "edDATE_FROM", "DATE_FROM", QRect(8, 26, 160, 24));
    edDATE_FROM->SetKind(TdtKind::dtDate);
    InstallAligner(this);
    setActiveControl(edDATE_FROM);
}

TfDIC_GOODS_REPLACEMENT::TfDIC_GOODS_REPLACEMENT(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS_REPLACEMENT"));
    setWindowTitle(QStringLiteral("Replacement"));
    resize(420, 160);
    label(this, "lREPLACEMENT_ID", QStringLiteral("Replacing goods"), 8, 8, 400);
    // Picking goods writes the id into REPLACEMENT_ID, first switching a browsed record to edit;
    // an empty or unchanged pick leaves the record alone.
    edREPLACEMENT_ID = lookup(
        this, "edREPLACEMENT_ID", "REPLACEMENT_ID", QStringLiteral("DIC_GOODS"), QStringLiteral("NAME"),
        [] { return NewDicGoods(); }, QRect(8, 26, 404, 24));
    label(this, "lCOEF", QStringLiteral("Coefficient"), 8, 56, 130);
    edCOEF = control<TUDBCalcEdit>(this, "edCOEF", "COEF", QRect(8, 74, 130, 24));
    label(this, "lPRIORITY", QStringLiteral("Priority"), 150, 56, 100);
    edPRIORITY = control<TUDBSpinEdit>(this, "edPRIORITY", "PRIORITY", QRect(150, 74, 100, 24));
    edPRIORITY->setRange(0, 9999);
    label(this, "lUnit", QStringLiteral("Unit"), 262, 56, 150);
    cbUnit = new QComboBox(this);
    cbUnit->setObjectName(QStringLiteral("cbUnit"));
    cbUnit->setGeometry(262, 74, 150, 24);
    SetAnchors(edREPLACEMENT_ID, akLeft | akTop | akRight);
    InstallAligner(this);
    // textChanged also fires when code sets the text, which textEdited would not, so a pick from
    // the catalogue refreshes the units as typing does.
    connect(edREPLACEMENT_ID, &QLineEdit::textChanged, this, &TfDIC_GOODS_REPLACEMENT::FillUnits);
    setActiveControl(edREPLACEMENT_ID);
}

void TfDIC_GOODS_REPLACEMENT::FormShow()
{
    TfEditor::FormShow();
    // Fills the list for a record whose goods text was already in place and sends no further
    // change signal.
    FillUnits();
}

void TfDIC_GOODS_REPLACEMENT::FillUnits()
{
    // Cleared before the checks below, so an early return leaves an empty list and not the units
    // of the previous goods.
    cbUnit->clear();
    dataset::Query* q = DataSource();
    // The text signal is connected in the constructor, so it can arrive while there is no open
    // dataset.
    if (!q || !q->isActive())
        return;
    const QVariant goods = q->value(QStringLiteral("REPLACEMENT_ID"));
    if (goods.isNull() || !goods.isValid())
        return;
    TResults rows;
    // K puts the base unit (0) ahead of the additional ones (1), which then follow by their row
    // ID: base "pc" with additional rows 12 "box" and 7 "pack" gives pc, pack, box. The id is
    // passed twice, once for each :ID.
    SqlSelectRows(
        QStringLiteral(
            "select U.NAME, 0 as K, 0 as ID from DIC_GOODS G join DIC_UNIT U on U.ID = G.UNIT_ID where G.ID = :ID "
            "union all select U.NAME, 1, GU.ID from DIC_GOODS_UNITS GU join DIC_UNIT U on U.ID = GU.UNIT_ID "
            "where GU.GOODS_ID = :ID order by 2, 3"),
        {goods, goods}, rows);
    // Only the name is used; K and ID serve the sorting.
    for (const TParams& r : rows)
        cbUnit->addItem(r.value(0).toString());
}

} // namespace tarvik
