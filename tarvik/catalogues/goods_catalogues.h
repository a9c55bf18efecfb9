#pragma once
// The goods and price-list catalogues as far as they are built yet: their group trees and
// rows, which the group pickers of other windows open (the catalogues' own editors,
// pages and tools are not built yet).
#include "tarvik/forms/UfDicEx.h"

namespace tarvik {

class TfDIC_GOODS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_GOODS(QWidget* owner = nullptr);
};

class TfDIC_PRICE_LIST : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_LIST(QWidget* owner = nullptr);
};

// New, not yet shown forms (the catalogue classes of the pickers).
TfDicEx* NewDicGoods();
TfDicEx* NewDicPriceList();

} // namespace tarvik
