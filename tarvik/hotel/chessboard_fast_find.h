#pragma once
// The reservation fast find of the room chessboard: stays found by guest, payer, number,
// highest status and telephone; the one chosen is where the board goes.
#include "tarvik/forms/UfEditor.h"

#include <QDateTime>
#include <QVariant>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tarvik {
namespace uGeoGrid {
class TfrGrid;
}

class TfCheckboardFastFind : public TfEditor {
    Q_OBJECT
public:
    explicit TfCheckboardFastFind(QWidget* owner = nullptr);
    ~TfCheckboardFastFind() override;

    void FormShow() override;
    void done(int r) override;

    // Shows the dialog; true with the stay, its room and its start when one was chosen.
    static bool GetReservID(std::int64_t& stay, std::int64_t& room, QDateTime& start, QWidget* owner = nullptr);

    // The counterparty's kind changed: the counterparty is emptied, its catalogue follows
    // the kind (3: any, no catalogue).
    void cbContrTypeChange();
    // The list read again with the conditions as they stand.
    void btFindClick();
    void setClient(const QVariant& id);
    void setContr(const QVariant& id);

    QLineEdit* edClient = nullptr;
    QToolButton* btClient = nullptr;
    QLineEdit* edNum = nullptr;
    QComboBox* cbContrType = nullptr;
    QLineEdit* edContrID = nullptr;
    QToolButton* btContr = nullptr;
    QComboBox* cbMaxStatus = nullptr;
    QLineEdit* edPhoneNum = nullptr;
    QPushButton* btFind = nullptr;
    uGeoGrid::TfrGrid* frReservations = nullptr;

    std::int64_t ID = -1;
    std::int64_t RoomID = 0;
    QDateTime DateTime;

private:
    // Takes the current row when it is a stay; false otherwise.
    bool takeRow();
    QVariant m_client;
    QVariant m_contr;
};

} // namespace tarvik
