#pragma once
#include "tarvik/forms/UfrLinkGrid.h"

#include <QVariant>

#include <functional>

namespace tarvik::uGeoGrid {

enum TGridKind { gkData, gkTree };
using TAfterShowEditor = std::function<void(TEditAction action, QVariant& value, bool& allow)>;

// The link-table grid as the forms use it: adding links by picking rows of the list
// catalogue and deleting links, in the frame's update transaction.
class TLinkDBGrid : public UfrLinkGrid::TLinkDBGrid {
    Q_OBJECT
public:
    explicit TLinkDBGrid(QWidget* owner);

    TGridKind Kind = gkData;
    // The catalogue form the rows are picked from.
    QString fDIC;
    TAfterShowEditor OnAfterShowEditor;

    bool ExecuteGridAction(TEditAction action) override;
};

} // namespace tarvik::uGeoGrid
