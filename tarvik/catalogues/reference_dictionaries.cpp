/*
 * Builds ten small catalogue windows on one class, TfReferenceDic, each described by a Setup with
 * its table, caption, editors and new-row values. The subclasses only hand a Setup to the base
 * constructor, and FormCreate applies it to the folder and row frames. Three of them bring a row
 * editor with extra columns, defined further down. Registration ties each table name to a factory
 * that goes through NewReferenceDic, so a form is built only when its factory is called.
 */
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/catalogues/editor_controls.h"

#include "common/sql/sql_helpers.h"
#include "tarvik/catalogues/goods_classifiers.h"
#include "tarvik/catalogues/price_type_rules.h"
#include "tarvik/controls/UDBDialogs.h"
#include "tarvik/controls/align.h"
#include "tarvik/controls/db_controls.h"
#include "tarvik/controls/value_combo.h"
#include "tarvik/core/form_registry.h"
#include "tarvik/core/main_sql.h"
#include "tarvik/forms/UfJorEx.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QLabel>

namespace tarvik {

namespace {

using namespace catalogue_controls;

// These three have the shape of an editor factory, so the Setups below can name them directly
// instead of repeating a lambda.
QDialog* grpEditor(QWidget* owner) { return new TfBASE_GRP_EDITOR(owner); }
QDialog* filterEditor(QWidget* owner) { return new TfBASE_FILTER_EDITOR(owner); }
QDialog* baseEditor(QWidget* owner) { return new TfBASE_EDITOR(owner); }


// Sets no stored values; each editor adds the pair 1 and 0 after the call.
TUDBCheckBox* checkBox(QWidget* parent, const char* name, const char* field, const QString& text, int y)
{
    auto* c = control<TUDBCheckBox>(parent, name, field, QRect(8, y, 390, 22));
    c->setText(text);
    return c;
}

// A QVariant holding the integer 0, which is not a null one: columns given it start at 0 instead
// of Null.
QVariant zero() { return 0; }

} // namespace

// The Setup is copied, because the subclasses pass a temporary. Its table and caption are copied
// as bare pointers, so they must be string literals or live as long as the form. The object name
// follows from the table: DIC_LNG gives fDIC_LNG.
TfReferenceDic::TfReferenceDic(const Setup& setup, QWidget* owner) : TfDicEx(owner), m_setup(setup)
{
    setObjectName(QStringLiteral("f") + QLatin1String(setup.table));
    setWindowTitle(QString::fromUtf8(setup.caption));
    setAttribute(Qt::WA_DeleteOnClose);
    // Stays last: m_setup, which FormCreate reads, is filled by now.
    ensureCreated();
}

// Lets the inherited set-up run first and then replaces only what the Setup names, so an empty
// factory leaves the inherited editor in force.
void TfReferenceDic::FormCreate()
{
    TfDicEx::FormCreate();
    if (m_setup.grpEditor)
        frTree->Editor = m_setup.grpEditor;
    if (m_setup.filterEditor)
        frTree->FilterEditor = m_setup.filterEditor;
    if (m_setup.rowEditor)
        frMaster->Editor = m_setup.rowEditor;
    // With nothing to add, the inherited AfterInsert stays in place unwrapped.
    if (m_setup.newRowValues.isEmpty())
        return;
    const TDataSetNotify inherited = frMaster->AfterInsert;
    // The handler takes its own copies of the list and of the earlier handler, so it does not
    // reach back into the form.
    const auto values = m_setup.newRowValues;
    frMaster->AfterInsert = [inherited, values](dataset::Query& q) {
        if (inherited)
            inherited(q);
        // Written after the inherited defaults and so overriding them; a column the query does not
        // have is skipped.
        for (const auto& [field, value] : values)
            if (q.hasField(field))
                q.setValue(field, value);
    };
}

// The empty third entry leaves the folder editor to the base class.
TfDIC_JOB_TITLE::TfDIC_JOB_TITLE(QWidget* owner)
    : TfReferenceDic({"DIC_JOB_TITLE", "Job titles", {}, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_LNG::TfDIC_LNG(QWidget* owner)
    : TfReferenceDic({"DIC_LNG", "Languages", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_CLIENT_STATUS::TfDIC_CLIENT_STATUS(QWidget* owner)
    : TfReferenceDic({"DIC_CLIENT_STATUS", "Client statuses", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_IO_ITEMS::TfDIC_IO_ITEMS(QWidget* owner)
    : TfReferenceDic({"DIC_IO_ITEMS", "Income and expense items", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

// A new reason starts with the write-off box ticked.
TfDIC_REFUSE_REASON::TfDIC_REFUSE_REASON(QWidget* owner)
    : TfReferenceDic({"DIC_REFUSE_REASON", "Refusal reasons", grpEditor, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_REFUSE_REASON_EDITOR(o); },
                      {{QStringLiteral("IS_WRITE_OFF"), 1}}},
                     owner)
{
}

// A new task type starts switched off, and its TYPE_ID of 0 is the first entry of the editor's
// list, beforeOpen.
TfDIC_TASK::TfDIC_TASK(QWidget* owner)
    : TfReferenceDic({"DIC_TASK", "Task types", {}, {}, [](QWidget* o) -> QDialog* { return new TfDIC_TASK_EDITOR(o); },
                      {{QStringLiteral("IS_ACTIVE"), zero()}, {QStringLiteral("TYPE_ID"), zero()}}},
                     owner)
{
}

// Both flags start at 0, the stored value of an unticked box in the editor, so a new status does
// not hold Null there.
TfDIC_COOK_STATUSES::TfDIC_COOK_STATUSES(QWidget* owner)
    : TfReferenceDic({"DIC_COOK_STATUSES", "Cook statuses", grpEditor, filterEditor,
                      [](QWidget* o) -> QDialog* { return new TfDIC_COOK_STATUS_EDITOR(o); },
                      {{QStringLiteral("IS_DISPLAY_STATUS_CHANGE"), zero()}, {QStringLiteral("IS_OCCUPIES_KITCHEN"), zero()}}},
                     owner)
{
}

TfDIC_MODIFIER::TfDIC_MODIFIER(QWidget* owner)
    : TfReferenceDic({"DIC_MODIFIER", "Modifiers", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_ADV_SOURCE::TfDIC_ADV_SOURCE(QWidget* owner)
    : TfReferenceDic({"DIC_ADV_SOURCE", "Advertising sources", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_DOCUMENTS::TfDIC_DOCUMENTS(QWidget* owner)
    : TfReferenceDic({"DIC_DOCUMENTS", "Documents", grpEditor, filterEditor, baseEditor, {}}, owner)
{
}

TfDIC_REFUSE_REASON_EDITOR::TfDIC_REFUSE_REASON_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_REFUSE_REASON_EDITOR"));
    setWindowTitle(QStringLiteral("Refusal reason"));
    resize(406, 120);
    cbIS_WRITE_OFF = checkBox(this, "cbIS_WRITE_OFF", "IS_WRITE_OFF", QStringLiteral("Write Off"), 60);
    cbIS_WRITE_OFF->SetValueChecked(QStringLiteral("1"));
    cbIS_WRITE_OFF->SetValueUnchecked(QStringLiteral("0"));
    InstallAligner(this);
}

// Adds to the combo without clearing it, so call it once for each new combo. The first, empty
// entry carries a null value and lets the user take back a choice. Sorting by ID after NAME keeps
// subdivisions of the same name in a steady order.
void FillSubdivisions(TUDBComboBoxEx* combo)
{
    combo->AddValue(QString(), QVariant());
    TResults rows;
    SqlSelectRows(QStringLiteral("select ID, NAME from DIC_SUBDIVISION order by NAME, ID"), {}, rows);
    // Column 0 is the ID and column 1 the name; AddValue wants the text first.
    for (const TParams& row : rows)
        combo->AddValue(row.value(1).toString(), row.value(0));
}

TfDIC_TASK_EDITOR::TfDIC_TASK_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_TASK_EDITOR"));
    setWindowTitle(QStringLiteral("Task type"));
    resize(406, 200);
    label(this, "lTYPE_ID", QStringLiteral("When"), 8, 58, 390);
    cbTYPE_ID = control<TUDBComboBoxEx>(this, "cbTYPE_ID", "TYPE_ID", QRect(8, 76, 390, 24));
    // The items are message keys, shown in the user's language.
    const TUDBDialogs* dlg = MainGridFrameSources().dlg;
    // The number is the value and the text is only shown, so rows keep their meaning when the
    // language changes. Without a dialog object the bare key is shown.
    for (const auto& [key, value] : {std::pair{"beforeOpen", 0}, std::pair{"beforeClose", 1}}) {
        const QString k = QLatin1String(key);
        cbTYPE_ID->AddValue(dlg ? dlg->GetMessage(k) : k, value);
    }
    cbIS_ACTIVE = checkBox(this, "cbIS_ACTIVE", "IS_ACTIVE", QStringLiteral("Active"), 106);
    cbIS_ACTIVE->SetValueChecked(QStringLiteral("1"));
    cbIS_ACTIVE->SetValueUnchecked(QStringLiteral("0"));
    label(this, "lSUBDIVISION_ID", QStringLiteral("Subdivision"), 8, 132, 390);
    cbSUBDIVISION_ID = control<TUDBComboBoxEx>(this, "cbSUBDIVISION_ID", "SUBDIVISION_ID", QRect(8, 150, 390, 24));
    FillSubdivisions(cbSUBDIVISION_ID);
    InstallAligner(this);
}

TfDIC_COOK_STATUS_EDITOR::TfDIC_COOK_STATUS_EDITOR(QWidget* owner) : TfBASE_EDITOR(owner)
{
    setObjectName(QStringLiteral("fDIC_COOK_STATUS_EDITOR"));
    setWindowTitle(QStringLiteral("Cook status"));
    resize(406, 146);
    cbIS_DISPLAY_STATUS_CHANGE = checkBox(this, "cbIS_DISPLAY_STATUS_CHANGE", "IS_DISPLAY_STATUS_CHANGE",
                                          QStringLiteral("Display status change"), 60);
    cbIS_OCCUPIES_KITCHEN = checkBox(this, "cbIS_OCCUPIES_KITCHEN", "IS_OCCUPIES_KITCHEN", QStringLiteral("Occupies the kitchen"), 86);
    // Both boxes share the pair 1 and 0, which fits the zeros given to a new cook status.
    for (TUDBCheckBox* c : {cbIS_DISPLAY_STATUS_CHANGE, cbIS_OCCUPIES_KITCHEN}) {
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
    }
    InstallAligner(this);
}

// Compares names exactly, including case, and returns null for a table it does not know. A further
// catalogue needs a branch here and its name in the list of RegisterReferenceDictionaries; with
// the name alone, its factory would return null.
TfReferenceDic* NewReferenceDic(const QString& table, QWidget* owner)
{
    if (table == QLatin1String("DIC_JOB_TITLE"))
        return new TfDIC_JOB_TITLE(owner);
    if (table == QLatin1String("DIC_LNG"))
        return new TfDIC_LNG(owner);
    if (table == QLatin1String("DIC_CLIENT_STATUS"))
        return new TfDIC_CLIENT_STATUS(owner);
    if (table == QLatin1String("DIC_IO_ITEMS"))
        return new TfDIC_IO_ITEMS(owner);
    if (table == QLatin1String("DIC_REFUSE_REASON"))
        return new TfDIC_REFUSE_REASON(owner);
    if (table == QLatin1String("DIC_TASK"))
        return new TfDIC_TASK(owner);
    if (table == QLatin1String("DIC_COOK_STATUSES"))
        return new TfDIC_COOK_STATUSES(owner);
    if (table == QLatin1String("DIC_MODIFIER"))
        return new TfDIC_MODIFIER(owner);
    if (table == QLatin1String("DIC_ADV_SOURCE"))
        return new TfDIC_ADV_SOURCE(owner);
    if (table == QLatin1String("DIC_DOCUMENTS"))
        return new TfDIC_DOCUMENTS(owner);
    return nullptr;
}

void RegisterReferenceDictionaries()
{
    for (const char* table : {"DIC_JOB_TITLE", "DIC_LNG", "DIC_CLIENT_STATUS", "DIC_IO_ITEMS", "DIC_REFUSE_REASON",
                              "DIC_TASK", "DIC_COOK_STATUSES", "DIC_MODIFIER", "DIC_ADV_SOURCE", "DIC_DOCUMENTS"}) {
        const QString name = QLatin1String(table);
        // The name is captured by value, because the factory may run after the loop variable is
        // gone.
        RegisterTableForm(name, [name](QWidget* o) { return NewReferenceDic(name, o); });
    }
    // The price type rules form is not a TfReferenceDic, so it gets a factory of its own and
    // bypasses NewReferenceDic.
    RegisterTableForm(QStringLiteral("DIC_PRICE_TYPE_RULES"), [](QWidget* o) { return new TfDIC_PRICE_TYPE_RULES(o); });
    RegisterGoodsClassifiers();
}

} // namespace tarvik
