/*
 * Connects a look-up edit's button to a catalogue and writes the pick into the dataset field the
 * edit is bound to. Both setters store a click handler that reads the field's value, has a row or
 * a node picked, and passes old and new value to one shared write step. The other two functions
 * only produce text: a control's caption and an error's message.
 */
#include "tarvik/tax_ppd/tax_lookups.h"

#include "common/dataset/query.h"
#include "common/fbexception/fbexception.h"
#include "common/fbsql/error.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/fire_data.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <memory>

namespace tarvik::tax {

namespace {

void writePicked(TUDBLookupCombo* edit, const QVariant& current, const QVariant& picked)
{
    dataset::Query* q = edit->DataSource();
    // An empty pick, or the value already stored, returns before edit() so the row isn't opened
    // for a change that isn't one.
    if (!q || !HasValue(picked) || picked == current)
        return;
    if (q->state() == dataset::State::Browse)
        q->edit();
    q->setValue(edit->DataField(), picked);
}

} // namespace

bool HasValue(const QVariant& v) { return v.isValid() && !v.isNull(); }

void SetLookup(TUDBLookupCombo* edit, const QString& table, const QString& field)
{
    edit->LookupTable = table;
    edit->LookupResultField = field;
    // The dataset is looked up at click time, so the edit may be bound to one after this call.
    edit->OnBtnClick = [edit, table](QObject*) {
        dataset::Query* q = edit->DataSource();
        if (!q || !q->isActive())
            return;
        std::unique_ptr<TfDicEx> dic = NewTableCatalogue(table);
        if (!dic)
            return;
        const QVariant current = q->value(edit->DataField());
        writePicked(edit, current, GetRecordExOn(*dic, current, nullptr, QString(), false, nullptr, false));
    };
}

void SetTreeLookup(TUDBLookupCombo* edit, const QString& table, const QString& field, const QString& catalogueTable)
{
    edit->LookupTable = table;
    edit->LookupResultField = field;
    edit->OnBtnClick = [edit, catalogueTable](QObject*) {
        dataset::Query* q = edit->DataSource();
        if (!q || !q->isActive())
            return;
        std::unique_ptr<TfDicEx> dic = NewTableCatalogue(catalogueTable);
        if (!dic)
            return;
        const QVariant current = q->value(edit->DataField());
        writePicked(edit, current, GetNodeExOn(*dic, current));
    };
}

QString TranslatedCaption(const QString& formName, const QString& controlName, const QString& fallback)
{
    const TDataComponent* c = FireData().GetDataComponent(InterfaceLanguage(), formName, controlName);
    // An empty stored caption counts as none.
    if (c && HasValue(c->Caption) && !c->Caption.toString().isEmpty())
        return c->Caption.toString();
    return fallback;
}

QString ErrorMessage(std::exception_ptr error)
{
    try {
        // Rethrowing brings back the exception's own type; the specific handlers must stand before
        // std::exception. The pointer must not be null.
        std::rethrow_exception(error);
    } catch (const UFBException& e) {
        return e.message();
    } catch (const fbsql::Error& e) {
        return e.text();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return {};
}

} // namespace tarvik::tax
