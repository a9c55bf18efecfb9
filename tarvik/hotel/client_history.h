#pragma once
// The earlier stays of a client, as the reservation line editor shows them: every room he
// held as the line's client or as one of its guests, the latest first.
#include "tarvik/forms/UfEditor.h"

#include <cstdint>

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

class TfJOR_HT_RESERV_CLIENT_HISTORY : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_HT_RESERV_CLIENT_HISTORY(QWidget* owner = nullptr);
    ~TfJOR_HT_RESERV_CLIENT_HISTORY() override;

    // Shows the stays of the client modally, centred on the main window, and frees it.
    static void ShowClientHistory(std::int64_t clientId);

    void FormCreate() override;

    uGeoGrid::TfrGrid* frClientHistory = nullptr;
    std::int64_t FClientID = 0;
};

} // namespace tarvik
