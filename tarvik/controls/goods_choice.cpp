/*
 * Lets the user pick one of the goods sharing a barcode. ChooseGoodsByBarcode is the entry point:
 * it hands over to a registered window if there is one, and otherwise runs the list dialog
 * modally. The dialog loads its rows while it is constructed and keeps the identifiers in item
 * roles, from which chosen() builds the answer.
 */
#include "tarvik/controls/goods_choice.h"

#include "tarvik/core/main_sql.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvik {

namespace {
enum Role { GoodsIdRole = Qt::UserRole, GrpIdRole, GrpNameRole };
}

TfGoodsByBarcode::TfGoodsByBarcode(QWidget* owner, const QString& barcode) : QDialog(owner)
{
    setObjectName(QStringLiteral("fGET_GOODS"));
    setWindowTitle(barcode);
    auto* layout = new QVBoxLayout(this);
    lbGoods = new QListWidget(this);
    lbGoods->setObjectName(QStringLiteral("lbGoods"));
    layout->addWidget(lbGoods);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(lbGoods, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    TResults rows;
    // The column order matters: rows are read by position below, with 0 to 2 going into the roles
    // and 3, the name, being the visible text.
    SqlSelectRows(QStringLiteral("select ID, GRP_ID, GRP_NAME, NAME from GET_GOODS_BY_BARCODE(:BARCODE)"), {barcode},
                  rows);
    for (const QVariantList& row : rows) {
        auto* item = new QListWidgetItem(row.value(3).toString(), lbGoods);
        item->setData(GoodsIdRole, row.value(0));
        item->setData(GrpIdRole, row.value(1));
        item->setData(GrpNameRole, row.value(2));
    }
    // Preselecting the first row lets OK work at once; with no rows nothing is current, and
    // chosen() yields nullopt even after OK.
    if (lbGoods->count() > 0)
        lbGoods->setCurrentRow(0);
}

std::optional<TChosenGoods> TfGoodsByBarcode::chosen() const
{
    const QListWidgetItem* item = lbGoods->currentItem();
    if (!item)
        return std::nullopt;
    return TChosenGoods{item->data(GoodsIdRole).toLongLong(), item->data(GrpIdRole),
                        item->data(GrpNameRole).toString()};
}

std::optional<TChosenGoods> ChooseGoodsByBarcode(QWidget* owner, const QString& barcode)
{
    // The registered window's answer is returned unchanged, an empty one included; the plain list
    // does not open after it.
    if (const GoodsChoiceWindow& window = goodsChoiceWindow())
        return window(owner, barcode);
    TfGoodsByBarcode form(owner, barcode);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.chosen();
}

} // namespace tarvik
