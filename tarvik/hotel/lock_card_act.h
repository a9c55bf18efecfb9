#pragma once
// The door-lock card window: every kind of card the lock system's encoder writes (guest,
// meeting room, service, master, time, initialization, installation, audit), a card read
// back, the audit trail an audit card brought from a lock, and the lock numbers of rooms,
// floors and zones for those who may keep them. Every card written is logged.
#include "tarvik/forms/UfTemplateEx.h"

class QAction;
class QCheckBox;
class QDateTimeEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace tarvik {

namespace uLookup {
class TUButtonEdit;
}
namespace uGeoGrid {
class TfrGrid;
}

class TfOMNITEC_ACT : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfOMNITEC_ACT(QWidget* owner = nullptr);
    ~TfOMNITEC_ACT() override;

    void FormCreate() override;
    void FormShow() override;

    // Writes the card of the active page; the encoder's result (-1 on the read page), a
    // log row only after 0. Messages as the desk sees them.
    int CreateCard();
    void acCardCreateExecute();
    void btReadCardClick();
    void btReadAuditClick();

    QTabWidget* pcCards = nullptr;
    QWidget* tsGuest = nullptr;
    QWidget* tsMeeting = nullptr;
    QWidget* tsService = nullptr;
    QWidget* tsMaster = nullptr;
    QWidget* tsTime = nullptr;
    QWidget* tsInit = nullptr;
    QWidget* tsInstall = nullptr;
    QWidget* tsAudit = nullptr;
    QWidget* tsRead = nullptr;
    QWidget* tsOptions = nullptr;

    uLookup::TUButtonEdit* edGuestRoom = nullptr;
    uLookup::TUButtonEdit* edGuestClient = nullptr;
    QDateTimeEdit* dtGuestFrom = nullptr;
    QDateTimeEdit* dtGuestTo = nullptr;

    uLookup::TUButtonEdit* edMeetRoom = nullptr;
    QDateTimeEdit* dtMeetFrom = nullptr;
    QDateTimeEdit* dtMeetTo = nullptr;

    // The service and the master card pages alike: [0] service, [1] master.
    uLookup::TUButtonEdit* edEmployee[2] = {};
    uLookup::TUButtonEdit* edFloor[2] = {};
    uLookup::TUButtonEdit* edZone[2] = {};
    QSpinBox* edCode[2] = {};
    QDateTimeEdit* dtFrom[2] = {};
    QDateTimeEdit* dtTo[2] = {};

    QDateTimeEdit* dtNewTime = nullptr;

    uLookup::TUButtonEdit* edInitRoom = nullptr;
    QDateTimeEdit* dtInitTime = nullptr;
    QCheckBox* chbIsMeetRoom = nullptr;
    QRadioButton* rbMotor = nullptr;
    QRadioButton* rbSolenoid = nullptr;

    QPushButton* btReadAudit = nullptr;
    QPlainTextEdit* mAuditLog = nullptr;
    uGeoGrid::TfrGrid* frAudit = nullptr;

    QPushButton* btReadCard = nullptr;
    QPlainTextEdit* mCardInfo = nullptr;

    uGeoGrid::TfrGrid* frNums = nullptr;
    uGeoGrid::TfrGrid* frFloors = nullptr;
    uGeoGrid::TfrGrid* frZones = nullptr;

    QAction* acCardCreate = nullptr;
    QPushButton* btCardCreate = nullptr;
    QPushButton* btClose = nullptr;

private:
    QWidget* page(const char* name, const char* caption);
    void buildServicePage(int kind, QWidget* p);
    void setUpNumberGrid(uGeoGrid::TfrGrid* grid, const char* numberField, const char* idField);
    void editNumberInPlace(uGeoGrid::TfrGrid* grid, const QString& numberField);
    QString text(const char* key) const;
    // The card of the page was refused with a warning of its own.
    bool m_refused = false;
    // The lock whose audit trail the audit page shows.
    struct {
        int room = 0, floor = 0, zone = 0;
    } m_auditLock;
};

// Shows the window modally; only a session with an employee may write cards.
void ShowLockCardAct(QWidget* owner);

// Appends a line to the audit log of the open card window; nothing without one.
void AddAuditLogLine(const QString& line);

} // namespace tarvik
