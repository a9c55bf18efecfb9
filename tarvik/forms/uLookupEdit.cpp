#include "tarvik/forms/uLookupEdit.h"

#include "common/util/text.h"

namespace tarvik::uLookup {

std::function<QVariant(const QVariant&, QWidget*)> SelectAddress;
std::function<QVariant(const QVariant&, QWidget*, const QString&, const QString&)> SelectAdditionalFeature;

namespace {

bool searchAnyEntry()
{
    if (!MainGridFrameSources().userOptions)
        return false;
    const auto u = MainGridFrameSources().userOptions();
    if (!u)
        return false;
    const QVariant v = u->value(QStringLiteral("SEARCH_ANY_ENTRY"));
    return v.isValid() && !v.isNull() && v.toInt() == 1;
}

template <class Edit>
void setUp(Edit* edit)
{
    edit->LookupKind = lkData;
    edit->db = MainGridFrameSources().DB;
    edit->OnGetValue = [edit](QObject*) {
        return ButtonEditLookup(edit->LookupKind, edit, *edit, edit->CanMultiSelect);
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
    if (kind == lkAddFeat) {
        setLookupTable(QStringLiteral("DIC_ADDITIONAL_FEATURES"));
        setLookupField(QStringLiteral("VAL"));
        LookupKeyField = QStringLiteral("ID");
    }
}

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
    if (edit->Modified && !typed.isEmpty()) {
        filter = TypedTextFilter(edit->GetDefaultTableAliasFitler(), edit->LookupField(), typed, searchAnyEntry());
        if (!setup.Filter_.isEmpty())
            filter += QStringLiteral(" and ") + setup.Filter_;
    } else {
        filter = setup.Filter_;
    }
    std::optional<TArVar> marked;
    const QVariant values = edit->Values();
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
