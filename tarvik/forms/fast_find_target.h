#pragma once
#include <QString>

class QWidget;

namespace tarvik {

namespace UfrGrid {
class TfrGrid;
}

// What the search keyboard and the fast-find box search in: a list frame or the front's
// selection window.
class TFastFindTarget {
public:
    virtual ~TFastFindTarget() = default;
    // 1: find while typing (locate), 0: filter on Enter.
    virtual int FastFindType() const = 0;
    virtual void ExecFastFilter(const QString& text, bool fromBegin) = 0;
    // The clear button: the list read again without the typed text.
    virtual void RefreshList() = 0;
};

// A list frame as a search target; it lives as long as the frame.
TFastFindTarget* GridFastFindTarget(UfrGrid::TfrGrid* grid);

} // namespace tarvik
