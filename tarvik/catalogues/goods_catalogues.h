#pragma once
// The goods catalogue ("fDIC_GOODS"): goods groups and their goods, a barcode scan mode
// that jumps to the scanned goods, moving goods between groups with their price-list rows,
// the goods' incoming price, and in picker mode models in place of the goods that have
// them. The units and price-type catalogues its cards pick from are here too.
#include "tarvik/forms/UfDicEx.h"

#include <QVariant>

class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace tarvik {

class TfDIC_GOODS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_GOODS(QWidget* owner = nullptr);

    QAction* acScanMode = nullptr;
    QAction* acScanExecute = nullptr;
    QAction* acSetIncomingPrice = nullptr;
    // The additional parameters of every goods of the selected group.
    QAction* acSetGroupGoodsParams = nullptr;
    TUPanel* pScanner = nullptr;
    QLabel* lScanner = nullptr;
    bool FScanMode = false;
    QString FBuffer;

    void FormCreate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frMasterAfterScroll(dataset::Query& q) override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;
    // Switches the scan mode on or off (nothing when it already is so).
    void SetScanMode(bool on);
    // Looks the scanned buffer up and shows that goods alone.
    void acScanExecuteExecute();
    void acSetIncomingPriceExecute();
    // Moves the dragged (or marked) goods onto the group under the point.
    void GoodsDragDrop(QObject* source, const QPoint& pos);
    // The stock pop-up of the current goods: its name and its stock in each subdivision
    // (a click in the ACC_GOODS column).
    QFrame* ppGoodsLeaves = nullptr;
    QScrollArea* sbGoodsLeaves = nullptr;
    void ShowGoodsLeaves();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Defined with the stock pop-up.
    void createGoodsLeaves();
    QString m_baseSelect;
};

// The incoming price of one goods (DIC_GOODS_PRICES), typed in a small dialog.
class TfGoodsNewIncomingPrice : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfGoodsNewIncomingPrice(QWidget* owner = nullptr);
    QLineEdit* edNewIncomingPrice = nullptr;
    // True when the user stored a new price (false at once for a Null id).
    static bool GetNewIncomingPrice(const QVariant& goodsId);
};

// The units catalogue ("fDIC_UNIT").
class TfDIC_UNIT : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_UNIT(QWidget* owner = nullptr);
};

// The price types catalogue ("fDIC_TYPE_PRICE").
class TfDIC_TYPE_PRICE : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_TYPE_PRICE(QWidget* owner = nullptr);
};

// New, not yet shown forms (the catalogue classes of the pickers).
TfDicEx* NewDicGoods();
TfDicEx* NewDicPriceList();
TfDicEx* NewDicUnit();
TfDicEx* NewDicTypePrice();

// Registers the catalogue windows with the form registry and the goods choice with the
// main window's goods lookups.
void RegisterCatalogueForms();

} // namespace tarvik
