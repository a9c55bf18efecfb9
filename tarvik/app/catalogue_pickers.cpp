#include "tarvik/app/catalogue_pickers.h"

#include "tarvik/core/form_registry.h"
#include "tarvik/forms/uLookupEdit.h"

namespace tarvik {

TDicClass RegisteredCatalogueClass(const QString& formName)
{
    const QString table = formName.mid(1).toUpper();
    if (table.isEmpty() || !TableFormRegistered(table))
        return {};
    const TTableFormClass cls = FindTableFormClass(table);
    return [cls]() -> TfDicEx* {
        QWidget* w = cls(nullptr);
        auto* dic = qobject_cast<TfDicEx*>(w);
        if (!dic)
            delete w;
        return dic;
    };
}

void InstallRegistryCataloguePickers()
{
    InstallCataloguePickers(&RegisteredCatalogueClass);
}

}  // namespace tarvik
