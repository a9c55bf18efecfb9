/*
 * Ties a lookup edit to the table and field it displays, and gives its button a handler that opens
 * a catalogue and writes the picked key into the edit's data field. Both setters share that
 * handler and differ in whether a row or a group is picked and in where the catalogue name comes
 * from.
 */
#include "tarvik/settings/settings_lookups.h"

#include "common/dataset/query.h"
#include "common/types/variant_values.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/UfDicEx.h"

#include <memory>

namespace tarvik {

namespace {

void attach(TUDBLookupCombo* edit, const QString& catalogueTable, bool groups)
{
    // Data source and field are read at click time, so they may be bound after this call.
    edit->OnBtnClick = [edit, catalogueTable, groups](QObject*) {
        dataset::Query* q = edit->DataSource();
        if (!q || !q->isActive())
            return;
        std::unique_ptr<TfDicEx> dic = NewTableCatalogue(catalogueTable);
        if (!dic)
            return;
        const QVariant current = q->value(edit->DataField());
        const QVariant picked = groups ? GetNodeExOn(*dic, current)
                                       : GetRecordExOn(*dic, current, nullptr, QString(), false, nullptr, false);
        // A cancelled or unchanged pick returns before the query enters edit state.
        if (!isSet(picked) || picked == current)
            return;
        if (q->state() == dataset::State::Browse)
            q->edit();
        q->setValue(edit->DataField(), picked);
    };
}

}  // namespace

void SetSettingsLookup(TUDBLookupCombo* edit, const QString& table, const QString& field)
{
    edit->LookupTable = table;
    edit->LookupResultField = field;
    attach(edit, table, false);
}

void SetSettingsTreeLookup(TUDBLookupCombo* edit, const QString& table, const QString& field,
                           const QString& catalogueTable)
{
    edit->LookupTable = table;
    edit->LookupResultField = field;
    attach(edit, catalogueTable, true);
}

}  // namespace tarvik
