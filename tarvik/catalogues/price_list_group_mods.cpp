// The modifier list of the price group editor.
#include "tarvik/catalogues/editor_controls.h"
#include "tarvik/catalogues/price_list.h"

#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/core/session.h"

#include <QListWidget>

namespace tarvik {

using namespace catalogue_controls;

// Called from the editor's constructor. The check box is bound to the group's record and saved
// with it, whereas a tick in the list goes to the database at once through clbModifiersClick.
void TfDIC_PRICE_LIST_GRP_EDITOR::createModifiers()
{
    label(tsMod, "lModifiers", QStringLiteral("Modifiers"), 8, 8, 400);
    clbModifiers = new QListWidget(tsMod);
    clbModifiers->setObjectName(QStringLiteral("clbModifiers"));
    clbModifiers->setGeometry(8, 26, 404, 260);
    cbIS_MODIFIER_MUST_BE_SPEC =
        control<TUDBCheckBox>(tsMod, "cbIS_MODIFIER_MUST_BE_SPEC", "IS_MODIFIER_MUST_BE_SPEC", QRect(8, 294, 404, 22));
    cbIS_MODIFIER_MUST_BE_SPEC->setText(QStringLiteral("A modifier must be chosen"));
    cbIS_MODIFIER_MUST_BE_SPEC->SetValueChecked(QStringLiteral("1"));
    cbIS_MODIFIER_MUST_BE_SPEC->SetValueUnchecked(QStringLiteral("0"));
    connect(clbModifiers, &QListWidget::itemChanged, this, &TfDIC_PRICE_LIST_GRP_EDITOR::clbModifiersClick);
}

// Rebuilds the list from the database, with the modifiers already assigned to the group ticked.
// Without an active record the group passed is null.
void TfDIC_PRICE_LIST_GRP_EDITOR::loadModifiers()
{
    dataset::Query* q = DataSource();
    const QVariant group = q && q->isActive() ? q->value(QStringLiteral("ID")) : QVariant();
    TResults rows;
    SqlSelectRows(
        QStringLiteral(
            "select ID, NAME, IS_SELECTED from GET_GOODS_MODS(:USER_ID, :WS_ID, :GRP_ID) order by upper(NAME)"),
        {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
         QVariant::fromValue<qlonglong>(CurrentSession().WSID()), group},
        rows, WorkTransaction());
    // itemChanged is emitted for changes made by code too. Without this flag, setting the check
    // states below would call ASSIGN_MODIFIER for modifiers that were merely being loaded.
    m_loadingModifiers = true;
    clbModifiers->clear();
    aModifiers.clear();
    for (const TParams& r : rows) {
        auto* item = new QListWidgetItem(r.value(1).toString(), clbModifiers);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(r.value(2).toInt() != 0 ? Qt::Checked : Qt::Unchecked);
        // aModifiers runs parallel to the list: the ID at index 2 belongs to the third item.
        // Sorting or removing items in the list alone would assign the wrong modifier.
        aModifiers.append(r.value(0).toLongLong());
    }
    m_loadingModifiers = false;
}

// Stores one tick as soon as it changes. Changes made while loading, and rows without an ID in
// aModifiers, are passed over.
void TfDIC_PRICE_LIST_GRP_EDITOR::clbModifiersClick(QListWidgetItem* item)
{
    const int index = clbModifiers->row(item);
    if (m_loadingModifiers || index < 0 || index >= aModifiers.size())
        return;
    dataset::Query* q = DataSource();
    if (!q || !q->isActive())
        return;
    try {
        // The assignment names the group: a new group is stored (and edited on) first.
        if (q->state() == dataset::State::Insert) {
            q->post();
            q->edit();
        }
        // The group's ID is read after the post above, and the last argument is 1 to assign the
        // modifier and 0 to take it away. The call runs in the work transaction, so it sees a
        // group that is not yet committed.
        SqlExecProcedure(QStringLiteral("ASSIGN_MODIFIER"),
                         {QVariant::fromValue<qlonglong>(CurrentSession().UserID()),
                          QVariant::fromValue<qlonglong>(CurrentSession().WSID()), q->value(QStringLiteral("ID")),
                          QVariant::fromValue<qlonglong>(aModifiers.at(index)),
                          item->checkState() == Qt::Checked ? 1 : 0},
                         WorkTransaction());
    } catch (const std::exception& e) {
        if (TUDBDialogs* dlg = MainGridFrameSources().dlg)
            dlg->Error(dlg->GetMessage(QStringLiteral("cantupdatedata")), QString::fromUtf8(e.what()));
    }
}

} // namespace tarvik
