#pragma once
// The channel-manager page of the reservation line editor, shown for a line made of a
// booking of the channel manager: the services the booking brought (those of the line's
// room and those of the whole booking), their sums beside what the channel charges for the
// stay, and the booking's identifiers. Read only.
#include <QObject>

class QLabel;
class QLineEdit;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfJOR_HT_RESERVATION_DT_EDITOR;

namespace uGeoGrid {
class TfrGrid;
}

class TravelLineServicesPage : public QObject {
    Q_OBJECT
public:
    // Builds the page's controls on the editor's channel-manager sub-page.
    explicit TravelLineServicesPage(TfJOR_HT_RESERVATION_DT_EDITOR* editor);

    // Binds the services to the write transaction (at the editor's first show).
    void setUpFrames(fbsql::Transaction* work);
    // Shows the page only for a line of the channel manager, and then reads it.
    void show();
    // The sums and the booking's identifiers, read again.
    void refreshSums();

    uGeoGrid::TfrGrid* frTravelLineServices = nullptr;
    QLineEdit* edUNIQUEID = nullptr;
    QLineEdit* edUNIQUEID_EX = nullptr;
    QLineEdit* edCONTEXT_ID = nullptr;
    QLineEdit* edGUARANTEECODE = nullptr;
    QLineEdit* edBOOKINGCHANNEL = nullptr;
    QLabel* lTravellineServiceSum_NTR = nullptr;
    QLabel* lTravelLineGroupServiceSum_NTR = nullptr;
    QLabel* lTravelLiveLeavingSum_NTR = nullptr;
    QLabel* lTravelLineTotalSum_NTR = nullptr;

private:
    TfJOR_HT_RESERVATION_DT_EDITOR* m_editor;
    fbsql::Transaction* m_work = nullptr;
};

} // namespace tarvik
