#include "tarvik/catalogues/goods_catalogues.h"

namespace tarvik {

TfDIC_GOODS::TfDIC_GOODS(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_GOODS"));
    setWindowTitle(QStringLiteral("Goods"));
    ensureCreated();
}

TfDIC_PRICE_LIST::TfDIC_PRICE_LIST(QWidget* owner) : TfDicEx(owner)
{
    setObjectName(QStringLiteral("fDIC_PRICE_LIST"));
    setWindowTitle(QStringLiteral("Price list"));
    ensureCreated();
}

TfDicEx* NewDicGoods() { return new TfDIC_GOODS(); }
TfDicEx* NewDicPriceList() { return new TfDIC_PRICE_LIST(); }

} // namespace tarvik
