#pragma once
// The editor of one menu mode ("fSEC_MENU_MODES_EDITOR"): its name, its icon and the
// reports attached to it, linked and unlinked in the modes window's write transaction, so
// that they are saved or dropped with the mode.
#include "tarvik/forms/UfEditor.h"

#include <cstdint>

namespace tarvik {

class TUDBImage;

namespace uGeo {
class TUDBEdit;
}
namespace UfrLinkGrid {
class TLinkDBGrid;
}

class TfSEC_MENU_MODES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSEC_MENU_MODES_EDITOR(QWidget* owner = nullptr);

    void FormCreate() override;
    void FormShow() override;

    uGeo::TUDBEdit* edNAME = nullptr;
    TUDBImage* imgIcon = nullptr;
    UfrLinkGrid::TLinkDBGrid* frUserRep = nullptr;

    // Links the reports chosen in the reports catalogue to the mode; unlinks the current one.
    void AddReports();
    void DeleteReport();

private:
    std::int64_t modeId() const;
    void link(std::int64_t reportId, bool linked);
};

} // namespace tarvik
