/*
 * Opens the right picker for a button editor and turns its text into a search filter. Both editor
 * classes are wired by setUp, so a click runs ButtonEditLookup, which chooses a tree, address,
 * feature or record picker by the lookup kind. The functions at the end serve callers without such
 * an editor: they pick a record or node directly, or install the picker that the link grids call.
 */
#include "tarvik/forms/uLookupEdit.h"

#include "common/types/variant_values.h"
#include "common/util/text.h"
#include "tarvik/controls/more_controls.h"
#include "tarvik/core/form_services.h"
#include "tarvik/forms/touch_keyboard.h"

namespace tarvik::uLookup {

// Hooks to be filled from outside. While one is empty, ButtonEditLookup returns the editor's
// present value, so a click changes nothing.
std::function<QVariant(const QVariant&, QWidget*)> SelectAddress;
std::function<QVariant(const QVariant&, QWidget*, const QString&, const QString&)> SelectAdditionalFeature;

namespace {

template <class Edit>
void setUp(Edit* edit)
{
    edit->LookupKind = lkData;
    edit->db = MainGridFrameSources().DB;
    // The kind and the multi-select flag are read at the click, not here, so values set after
    // construction still count. SCREEN_TYPE, in contrast, is read once when the editor is made.
    edit->OnGetValue = [edit](QObject*) {
        return ButtonEditLookup(edit->LookupKind, edit, *edit, edit->CanMultiSelect);
    };
    if (WsOptionInt(QStringLiteral("SCREEN_TYPE")) == 1)
        edit->OnEditClick = [edit](QObject* sender) {
            if (qobject_cast<QWidget*>(sender))
                TfTouchKeyboard::ShowTouchKeyboard(edit);
        };
}

}  // namespace

TUButtonEdit::TUButtonEdit(QWidget* parent) : tarvik::TUButtonEdit(parent)
{
    setUp(this);
}

void TUButtonEdit::setfDIC(const TDicClass& cls)
{
    fDIC = cls;
    setEnabled(true);
}

TUDBButtonEdit::TUDBButtonEdit(QWidget* parent) : tarvik::TUDBButtonEdit(parent)
{
    setUp(this);
}

void TUDBButtonEdit::setfDIC(const TDicClass& cls)
{
    fDIC = cls;
    setEnabled(true);
}

void TUDBButtonEdit::setLookupKind(TLookupKind kind)
{
    LookupKind = kind;
    // The feature catalogue has a fixed table, text field and key, so they are set along with the
    // kind. Going back to another kind does not restore the earlier ones.
    if (kind == lkAddFeat) {
        setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
        setLookupField(QStringLiteral("VAL"));
        LookupKeyField = QStringLiteral("ID");
    }
}

// With alias "T.", field NAME and text abc this gives upper(T.NAME) like upper('abc%'), or '%abc%'
// with anyEntry. The alias must bring its own dot. The four parts are filled in by one arg call,
// so a typed "%1" is not taken for a placeholder.
QString TypedTextFilter(const QString& alias, const QString& field, const QString& text, bool anyEntry)
{
    return QStringLiteral("upper(%1%2) like upper('%3%4%')")
        .arg(alias, field, anyEntry ? QStringLiteral("%") : QString(), QuoteSQLText(text));
}

QVariant ButtonEditLookup(TLookupKind kind, tarvik::TUButtonEdit* edit, const LookupSetup& setup, bool multiSelect)
{
    const QVariant value = edit->Value();
    switch (kind) {
    case lkTree:
        if (!setup.fDIC)
            return {};
        return GetNodeEx(value, setup.fDIC);
    case lkAddress:
        return SelectAddress ? SelectAddress(value, edit) : value;
    case lkAddFeat:
        return SelectAdditionalFeature ? SelectAdditionalFeature(value, edit, setup.AF_MARK, setup.AF_SUB_MARK) : value;
    case lkData:
        break;
    }
    if (!setup.fDIC)
        return {};
    QString filter;
    const QString typed = edit->Text();
    // Text counts as a search only if the user has changed it; the text of an already chosen
    // record would otherwise narrow the list to itself.
    if (edit->Modified && !typed.isEmpty()) {
        filter = TypedTextFilter(edit->GetDefaultTableAliasFitler(), edit->LookupField(), typed, SearchAnyEntry());
        if (!setup.Filter_.isEmpty())
            filter += QStringLiteral(" and ") + setup.Filter_;
    } else {
        filter = setup.Filter_;
    }
    std::optional<TArVar> marked;
    const QVariant values = edit->Values();
    // An editor holding a list gets its marks passed in and the changed list written back, while
    // one with a single value takes the result itself.
    const bool asList = values.metaType().id() == QMetaType::QVariantList;
    if (asList)
        marked = values.toList();
    const QVariant result =
        GetRecordEx(value, setup.fDIC, asList ? &marked : nullptr, filter, false, nullptr, edit->parent(), multiSelect);
    if (asList)
        edit->setValues(marked ? QVariant(*marked) : QVariant());
    else
        edit->setValues(result);
    return result;
}

}  // namespace tarvik::uLookup

namespace tarvik {

// Off unless the user's option is exactly 1; without user options a search matches from the start
// of the text.
bool SearchAnyEntry()
{
    if (!MainGridFrameSources().userOptions)
        return false;
    const auto u = MainGridFrameSources().userOptions();
    if (!u)
        return false;
    const QVariant v = u->value(QStringLiteral("SEARCH_ANY_ENTRY"));
    return isSet(v) && v.toInt() == 1;
}

// Takes over the form and deletes it on return, even when formClass is given and the form is not
// used. The class goes first, and with neither the result is empty.
QVariant DicGetRecord(const QVariant& startValue, TfDicEx* form, QWidget* control, const TDicClass& formClass)
{
    std::unique_ptr<TfDicEx> owned(form);
    QString filter;
    if (auto* combo = qobject_cast<TUDBLookupCombo*>(control); combo && !combo->Flag() && !combo->text().isEmpty())
        filter = uLookup::TypedTextFilter(QString(), combo->LookupResultField, combo->text(), SearchAnyEntry());
    std::optional<TArVar> marked = TArVar{};
    if (formClass)
        return GetRecordEx(startValue, formClass, &marked, filter, false, nullptr, nullptr, true);
    if (!owned)
        return {};
    return GetRecordExOn(*owned, startValue, &marked, filter, false, nullptr, true);
}

// Unlike DicGetRecord this does not take over the form. If it is no TfDicEx, result keeps its
// former value.
void DicGetNode(const QVariant& startNode, QWidget* form, QVariant& result)
{
    if (auto* dic = qobject_cast<TfDicEx*>(form))
        result = GetNodeExOn(*dic, startNode);
}

// Supplies the service that TLinkDBGrid calls when adding links. A group pick yields at most one
// node. For records the marked rows take precedence over the single id, and an unknown catalogue
// or a cancelled pick gives an empty list, which the grid takes as nothing to add.
void InstallCataloguePickers(std::function<TDicClass(const QString& formName)> catalogueClass)
{
    formServices().pickRecords = [catalogueClass = std::move(catalogueClass)](QWidget*, const QString& formName,
                                                                              bool groups, bool multiSelect) {
        const TDicClass cls = catalogueClass ? catalogueClass(formName) : TDicClass{};
        if (!cls)
            return QVariantList{};
        if (groups) {
            const QVariant node = GetNodeEx(QVariant(), cls);
            return isSet(node) ? QVariantList{node} : QVariantList{};
        }
        std::optional<TArVar> marked;
        const QVariant id = GetRecordEx(QVariant(), cls, &marked, QString(), false, nullptr, nullptr, multiSelect);
        if (marked && !marked->isEmpty())
            return *marked;
        return isSet(id) ? QVariantList{id} : QVariantList{};
    };
}

}  // namespace tarvik
