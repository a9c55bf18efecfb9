#include "tarvik/app/demo_catalogue.h"

#include "tarvik/app/demo_editors.h"

namespace tarvik {

TfDIC_DEMO::TfDIC_DEMO(std::int64_t, QWidget* parent) : TfDicEx(parent)
{
    setObjectName(QStringLiteral("fDIC_DEMO"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(objectName());
    resize(760, 440);
    // Translation, the frames' stored statements, fonts and the layout owner; the tree
    // opens now, the list when the form is shown.
    ensureCreated();
}

void TfDIC_DEMO::FormCreate()
{
    TfDicEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfDIC_DEMO_EDITOR(owner); };
}

TfJOR_DEMO::TfJOR_DEMO(std::int64_t, QWidget* parent) : TfJorDSDetailEx(parent)
{
    setObjectName(QStringLiteral("fJOR_DEMO"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(objectName());
    resize(820, 520);
    ensureCreated();
}

void TfJOR_DEMO::FormCreate()
{
    TfJorDSDetailEx::FormCreate();
    frMaster->Editor = [](QWidget* owner) -> QDialog* { return new TfJOR_DEMO_EDITOR(owner); };
    frDetail->Editor = [](QWidget* owner) -> QDialog* { return new TfJOR_DEMO_DT_EDITOR(owner); };
}

} // namespace tarvik
