#include "tarvik/app/demo_catalogue.h"

#include "tarvik/forms/uGeoGrid.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik {

TfDIC_DEMO::TfDIC_DEMO(std::int64_t, QWidget* parent) : TfTemplateEx(parent)
{
    setObjectName(QStringLiteral("fDIC_DEMO"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(objectName());

    spMain = new QSplitter(this);
    spMain->setObjectName(QStringLiteral("spMain"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(spMain);

    frMaster = new uGeoGrid::TfrGrid(spMain);
    frMaster->setObjectName(QStringLiteral("frMaster"));
    frMaster->setDicName(QStringLiteral("DIC_DEMO"));
    frMaster->setGenerator(QStringLiteral("GEN_DEMO_ID"));
    spMain->addWidget(frMaster);
    resize(640, 420);
    // Translation, the frame's stored statements, fonts and the layout owner.
    ensureCreated();

    if (dataset::Query* q = frMaster->qr()) {
        // Every group, no filter.
        q->setParam(QStringLiteral("ID"), 0);
        q->setParam(QStringLiteral("FILTER_"), QString());
        frMaster->Open();
    }
}

} // namespace tarvik
