#pragma once
#include "tarvik/core/window_services.h"

#include <QDialog>

class QListWidget;

namespace tarvik {

// A plain list of the goods that share a barcode (GET_GOODS_BY_BARCODE), for a program
// without the catalogues; where they are linked in, their goods choice window is used.
class TfGoodsByBarcode : public QDialog {
    Q_OBJECT
public:
    TfGoodsByBarcode(QWidget* owner, const QString& barcode);

    QListWidget* lbGoods = nullptr;
    // The current row after OK.
    std::optional<TChosenGoods> chosen() const;
};

// The registered goods choice window, else the plain list above.
std::optional<TChosenGoods> ChooseGoodsByBarcode(QWidget* owner, const QString& barcode);

} // namespace tarvik
