#include "tarvik/app/demo_catalogue.h"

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

TfJOR_DEMO::TfJOR_DEMO(std::int64_t, QWidget* parent) : TfJorDSDetailEx(parent)
{
    setObjectName(QStringLiteral("fJOR_DEMO"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(objectName());
    resize(820, 520);
    ensureCreated();
}

} // namespace tarvik
