#include "tarvik/app/demo_catalogue.h"

#include "tarvik/core/fire_data.h"
#include "tarvik/forms/uGeoGrid.h"

#include <QSplitter>
#include <QVBoxLayout>

namespace tarvik {

TfDIC_DEMO::TfDIC_DEMO(std::int64_t lngId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fDIC_DEMO"));
    setProperty("TarvikForm", true);
    setAttribute(Qt::WA_DeleteOnClose);
    if (const TDataComponent* c = FireData().GetDataComponent(lngId, objectName(), objectName());
        c && c->Caption.isValid() && !c->Caption.isNull())
        setWindowTitle(c->Caption.toString());
    else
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
    frMaster->setNewName(frMaster->objectName());
    spMain->addWidget(frMaster);
    resize(640, 420);

    if (dataset::Query* q = frMaster->qr()) {
        // Every group, no filter.
        q->setParam(QStringLiteral("ID"), 0);
        q->setParam(QStringLiteral("FILTER_"), QString());
        frMaster->Open();
    }
}

}  // namespace tarvik
