#pragma once
#include <QWidget>

#include <cstdint>

class QSplitter;

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

// The demo catalogue "fDIC_DEMO": its goods list in a splitter, read through the stored
// SQL of the form, with the texts of the user's language.
class TfDIC_DEMO : public QWidget {
    Q_OBJECT
public:
    explicit TfDIC_DEMO(std::int64_t lngId, QWidget* parent = nullptr);

    uGeoGrid::TfrGrid* frMaster = nullptr;
    QSplitter* spMain = nullptr;
};

}  // namespace tarvik
