#pragma once
#include "tarvik/forms/UfrGrid.h"

#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <optional>

namespace tarvik {

// What every grid frame binds to at creation: the main window's shared components. The
// main window sits above the forms, so it fills these when it connects and logs in;
// until then a frame gets no connection and no dialogs.
struct GridFrameSources {
    TUDBDialogs* dlg = nullptr;
    fbsql::Connection* DB = nullptr;
    const TImageList* mm24x24 = nullptr;
    std::int64_t UserLngID = 0;
    bool DebugMode = false;
    // The current row of the global options (opened when closed) and of the user
    // options (none while that query is closed).
    std::function<QVariantMap()> globalOptions;
    std::function<std::optional<QVariantMap>()> userOptions;
};
GridFrameSources& MainGridFrameSources();

namespace uGeoGrid {

// The grid frame as every window gets it: bound at creation to the session, the main
// connection, the dialog component, the images and the global and user options.
class TfrGrid : public UfrGrid::TfrGrid {
    Q_OBJECT
public:
    explicit TfrGrid(QWidget* owner);

    // Raised on every row change before the actions are updated.
    std::function<void(QObject* sender)> OnSetActionsEnable;
    bool CanFilter() const { return m_canFilter; }
    void setCanFilter(bool v);

protected:
    void UpdateGridActions(dataset::Query& dataSet) override;

private:
    bool m_canFilter = false;
};

}  // namespace uGeoGrid
}  // namespace tarvik
