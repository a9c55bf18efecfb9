/*
 * Two dialogs edit the goods named by a discount condition: the base one holds a kind and a value,
 * the derived one adds a count and an amount. GOODS_ID in the row carries either a goods id (kind
 * 0) or a folder id (kind 1), so the kind decides which table the lookup reads and which picker
 * its button opens. Both are read from the bound row, not from the controls. The derived dialog
 * also compares the row with the condition's stored steps before it lets itself be accepted.
 */
#include "tarvik/catalogues/sales_count_editors.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/catalogues/goods_catalogues.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/forms/uGeoGrid.h"

namespace tarvik {

namespace {

using namespace catalogue_controls;

// Both an invalid variant and a typed null count as not set; an id of 0 counts as set.
bool isSet(const QVariant& v) { return v.isValid() && !v.isNull(); }

} // namespace

TfSALES_DT_COUNT_EDITOR::TfSALES_DT_COUNT_EDITOR(QWidget* owner) : TfEditor(owner)
{
    setObjectName(QStringLiteral("fSALES_DT_COUNT_EDITOR"));
    setWindowTitle(QStringLiteral("Goods"));
    label(this, "lGOODS_TYPE_ID", QStringLiteral("Kind"), 8, 8, 404);
    cbGOODS_TYPE_ID = control<TUDBComboBoxEx>(this, "cbGOODS_TYPE_ID", "GOODS_TYPE_ID", QRect(8, 26, 200, 24));
    cbGOODS_TYPE_ID->AddValue(FormMessage(QStringLiteral("goods id")), 0);
    cbGOODS_TYPE_ID->AddValue(FormMessage(QStringLiteral("goods grp id")), 1);
    label(this, "lVal", QStringLiteral("Goods"), 8, 56, 404);
    edVal = control<TUDBLookupCombo>(this, "edVal", "GOODS_ID", QRect(8, 74, 404, 24));
    edVal->OnBtnClick = [this](QObject*) {
        dataset::Query* q = DataSource();
        if (!q)
            return;
        const QVariant current = q->value(QStringLiteral("GOODS_ID"));
        // Kind 1 picks a node of the goods tree, any other kind a record from it; both results go
        // to the same field.
        const QVariant picked = goodsType() == 1 ? GetNodeEx(current, [] { return NewDicGoods(); })
                                                 : GetRecordEx(current, [] { return NewDicGoods(); }, nullptr, QString(), false,
                                                               nullptr, edVal, false);
        // A cancelled pick or the same value returns before edit(), so the row isn't put into edit
        // state for nothing.
        if (!isSet(picked) || picked == current)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("GOODS_ID"), picked);
    };
    SetLookupType(0);
    resize(420, 150);
    InstallAligner(this);
    setActiveControl(edVal);
}

int TfSALES_DT_COUNT_EDITOR::goodsType() const
{
    // Without an open row the kind is 0, so the dialog falls back to goods.
    dataset::Query* q = DataSource();
    return q && q->isActive() ? q->value(QStringLiteral("GOODS_TYPE_ID")).toInt() : 0;
}

void TfSALES_DT_COUNT_EDITOR::SetLookupType(int type)
{
    // The link is detached while the lookup changes its table, so the value stays.
    dataset::Query* q = edVal->DataSource();
    edVal->SetDataSource(nullptr);
    edVal->LookupTable = type == 1 ? QStringLiteral("DIC_GOODS_GRP") : QStringLiteral("DIC_GOODS");
    edVal->LookupResultField = QStringLiteral("NAME");
    edVal->SetDataSource(q);
}

void TfSALES_DT_COUNT_EDITOR::FormShow()
{
    TfEditor::FormShow();
    SetLookupType(goodsType());
    // Set after the lookup has been matched to the row, so a value the combo reports before this
    // point can't clear the goods.
    cbGOODS_TYPE_ID->OnChange = [this] { cbGOODS_TYPE_IDChange(); };
}

void TfSALES_DT_COUNT_EDITOR::cbGOODS_TYPE_IDChange()
{
    // The combo reports its value again when the row is written: only a new kind counts.
    const int type = goodsType();
    if (type == m_type)
        return;
    m_type = type;
    SetLookupType(type);
    dataset::Query* q = DataSource();
    // An id of one table means nothing in the other, so the value is emptied, not carried over.
    if (q && q->isActive() && isSet(q->value(QStringLiteral("GOODS_ID")))) {
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(QStringLiteral("GOODS_ID"), QVariant());
    }
}

TfDIC_SALES_CNT_UPD_EDITOR::TfDIC_SALES_CNT_UPD_EDITOR(QWidget* owner) : TfSALES_DT_COUNT_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_SALES_CNT_UPD_EDITOR"));
    setWindowTitle(QStringLiteral("Count step"));
    label(this, "lCNT", QStringLiteral("Count"), 8, 104, 200);
    edCNT = control<TUDBCalcEdit>(this, "edCNT", "CNT", QRect(8, 122, 200, 24));
    label(this, "lSUM", QStringLiteral("Amount"), 216, 104, 196);
    edSUM = control<TUDBCalcEdit>(this, "edSUM", "SALE_SUM", QRect(216, 122, 196, 24));
    resize(420, 200);
}

// The stored steps are compared column by column with the kind, goods and folder in the row. With
// kind 0 and goods 15 the parameters are 0, 15, null: a stored step 0, 15, null matches, while 0,
// 20, null is found and the result is true. A condition without stored steps gives false.
bool TfDIC_SALES_CNT_UPD_EDITOR::OtherGoodsThanTheSteps()
{
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return false;
    q->updateRecord();
    const int type = q->value(QStringLiteral("GOODS_TYPE_ID")).toInt();
    const QVariant goods = q->value(QStringLiteral("GOODS_ID"));
    // The column that the kind doesn't use is compared with null; "is distinct from" treats two
    // nulls as equal, where "<>" would give unknown.
    const QVariant none = QVariant(QMetaType(QMetaType::LongLong));
    // Reading in the transaction the row is written in lets the check see steps that aren't
    // committed yet.
    fbsql::Transaction* tr = q->updateObject() ? q->updateObject()->transaction() : nullptr;
    const QVariant found = DBExecValue(
        q->connection(),
        QStringLiteral("select first 1 1 from DIC_SALES_CNT_UPD where SALE_DT_ID = :ID and ((GOODS_TYPE is distinct from "
                       ":GOODS_TYPE) or (GOODS_ID is distinct from :GOODS_ID) or (GOODS_GRP_ID is distinct from :GOODS_GRP_ID))"),
        {q->value(QStringLiteral("SALE_DT_ID")), type, type == 0 ? goods : none, type == 1 ? goods : none}, tr);
    return isSet(found) && found.toInt() == 1;
}

void TfDIC_SALES_CNT_UPD_EDITOR::done(int r)
{
    // Cancelling skips the check. On a mismatch the base done() isn't called, so the dialog stays
    // open with its input, even when there is no dialog service to show the warning.
    if (r == QDialog::Accepted && OtherGoodsThanTheSteps()) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Warning(dlg->GetMessage(QStringLiteral("salewrongparams")));
        return;
    }
    TfSALES_DT_COUNT_EDITOR::done(r);
}

} // namespace tarvik
