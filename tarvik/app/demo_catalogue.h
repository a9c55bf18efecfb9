#pragma once
#include "tarvik/forms/UfTemplateEx.h"

#include <cstdint>

class QSplitter;

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

// The demo catalogue "fDIC_DEMO": its goods list in a splitter, read through the stored
// SQL of the form, with the texts of the user's language and the layout of the base form.
class TfDIC_DEMO : public TfTemplateEx {
    Q_OBJECT
public:
    // The form translates itself in the user's language; the language argument is kept
    // for the callers that pass it.
    explicit TfDIC_DEMO(std::int64_t lngId, QWidget* parent = nullptr);

    uGeoGrid::TfrGrid* frMaster = nullptr;
    QSplitter* spMain = nullptr;
};

} // namespace tarvik
