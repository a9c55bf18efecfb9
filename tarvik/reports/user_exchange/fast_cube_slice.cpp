// The cube window's slice options: how the field list is ordered and where the fields the
// pivot uses stand in it. Both belong to the scheme, so they come back with it.
#include "tarvik/controls/value_combo.h"
#include "tarvik/reports/user_exchange/fast_cube.h"

#include <QAbstractItemModel>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>

namespace tarvik::reports {

void TfCUBE::createSliceOptions(QBoxLayout* side)
{
    cbFieldListOrder = new TUComboBoxEx(this);
    cbFieldListOrder->setObjectName(QStringLiteral("cbFieldListOrder"));
    const char* const orders[] = {"fcfloByDataSet", "fcfloByFieldName", "fcfloByFieldCaption", "fcfloCustom"};
    for (int i = 0; i < 4; ++i)
        cbFieldListOrder->AddValue(QString::fromLatin1(orders[i]), i);
    cbSplitFields = new TUComboBoxEx(this);
    cbSplitFields->setObjectName(QStringLiteral("cbSplitFields"));
    const char* const splits[] = {"fcssf_Default", "fcssf_Begin", "fcssf_End"};
    for (int i = 0; i < 3; ++i)
        cbSplitFields->AddValue(QString::fromLatin1(splits[i]), i);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Field list")));
    row->addWidget(cbFieldListOrder, 1);
    row->addWidget(cbSplitFields, 1);
    side->insertLayout(1, row);

    cbFieldListOrder->OnChange = [this] {
        const auto order = static_cast<CubeFieldOrder>(cbFieldListOrder->Value().toInt());
        if (order == m_scheme.fieldOrder)
            return;
        // Custom starts from the order on the screen.
        if (order == CubeFieldOrder::Custom && m_scheme.customOrder.isEmpty())
            for (int i = 0; i < lbFields->count(); ++i)
                m_scheme.customOrder << lbFields->item(i)->text();
        m_scheme.fieldOrder = order;
        showSliceOptions();
    };
    cbSplitFields->OnChange = [this] {
        const auto split = static_cast<CubeSplitFields>(cbSplitFields->Value().toInt());
        if (split == m_scheme.splitFields)
            return;
        m_scheme.splitFields = split;
        showSliceOptions();
    };
    // Fields dragged within the list give it the user's own order.
    lbFields->setDragDropMode(QAbstractItemView::InternalMove);
    connect(lbFields->model(), &QAbstractItemModel::rowsMoved, this, [this] {
        m_scheme.customOrder.clear();
        for (int i = 0; i < lbFields->count(); ++i)
            m_scheme.customOrder << lbFields->item(i)->text();
        m_scheme.fieldOrder = CubeFieldOrder::Custom;
        // Custom with the used fields split off would move them back at once.
        m_scheme.splitFields = CubeSplitFields::Default;
        showSliceOptions();
    });
}

void TfCUBE::showSliceOptions()
{
    const QSignalBlocker a(cbFieldListOrder);
    const QSignalBlocker b(cbSplitFields);
    const auto onChangeOrder = std::exchange(cbFieldListOrder->OnChange, nullptr);
    const auto onChangeSplit = std::exchange(cbSplitFields->OnChange, nullptr);
    cbFieldListOrder->SetValue(static_cast<int>(m_scheme.fieldOrder));
    cbSplitFields->SetValue(static_cast<int>(m_scheme.splitFields));
    cbFieldListOrder->OnChange = onChangeOrder;
    cbSplitFields->OnChange = onChangeSplit;

    const QString current = lbFields->currentItem() ? lbFields->currentItem()->text() : QString();
    const QSignalBlocker c(lbFields->model());
    lbFields->clear();
    lbFields->addItems(CubeFieldList(m_data, m_scheme));
    const QList<QListWidgetItem*> found = lbFields->findItems(current, Qt::MatchExactly);
    if (!current.isEmpty() && !found.isEmpty())
        lbFields->setCurrentItem(found.first());
}

} // namespace tarvik::reports
