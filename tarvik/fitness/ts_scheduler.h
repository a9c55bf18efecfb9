#pragma once
// The time-slot planner: a hall is chosen from a column of buttons, its places are the rows
// of a day planner over the hall's working hours, and each booking of a client for a time
// range on a place is a bar. Bookings are added, opened in the booking editor, moved,
// stretched, coloured and deleted here; each change is committed at once, or, inside a
// caller's transaction, left to the caller.
#include "tarvik/controls/time_grid.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QHash>
#include <QPushButton>
#include <QStringList>
#include <QTime>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;

namespace fbsql {
class Transaction;
}

namespace tarvik {

// A hall's button; it keeps the hall's id.
class TRoomBitBtn : public QPushButton {
    Q_OBJECT
public:
    TRoomBitBtn(std::int64_t roomId, const QString& caption, QWidget* parent);
    std::int64_t RoomID() const { return m_roomId; }

private:
    std::int64_t m_roomId;
};

class TfTS_SCHEDULER : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfTS_SCHEDULER(QWidget* owner = nullptr);
    ~TfTS_SCHEDULER() override;
    // The planner of the bookings matching the condition (over the bookings' columns, made
    // by the caller from stored ids, never from typed text).
    static TfTS_SCHEDULER* CreateWithFilter(QWidget* owner, const QString& filter);
    // Works inside the caller's transaction from now on: nothing is committed here, and new
    // bookings get the caller's client. The bookings are read again.
    void UseCallerTransaction(fbsql::Transaction* tr, std::int64_t clientId);

    void FormCreate() override;
    void FormShow() override;

    // A hall's button pressed: its places become the rows, its hours the day.
    void SelectRoom(std::int64_t roomId);
    void RefreshBookings();
    void RefreshAll();
    // A new booking on the selected cells of the row under the mouse, opened in the editor.
    void AddBooking();
    // Opens a booking in the editor; OK commits (unless inside a caller's transaction),
    // Cancel takes back what the editor did, a new booking with it.
    void EditBooking(bool isNew, std::int64_t id);
    void DeleteBooking();
    // The booking under the mouse gets the colour (invalid: none).
    void SetColor(const QVariant& bgr);
    void acTodayExecute();
    void acGoToDateExecute();
    // A drop or stretch: false leaves the booking where it was.
    bool SchedulerChange(TimeGridChange& change);

    // The row read for a booking, by column name.
    const QVariantMap* bookingRow(std::int64_t id) const;
    // The place row of a planner row (ID, NAME, COLOR, ROOM_ID, PLACE_ID, PRICE_LIST_ID).
    const QVariantMap* placeRow(std::int64_t resourceId) const;
    int bookingState(std::int64_t id) const;

    QScrollArea* sbRooms = nullptr;
    QWidget* pnlRooms = nullptr;
    TimeGrid* Scheduler = nullptr;
    QMenu* pmContent = nullptr;
    QMenu* pmEvent = nullptr;
    QMenu* miColor = nullptr;
    QAction* acAdd = nullptr;
    QAction* acEdit = nullptr;
    QAction* acDel = nullptr;
    QAction* acRefresh = nullptr;
    QAction* acToday = nullptr;
    QAction* acGoToDate = nullptr;
    QAction* acColor = nullptr;
    QAction* miColorNone = nullptr;

    std::int64_t LastCurrEvent = 0;
    std::int64_t LastCurrResource = 0;
    QList<TRoomBitBtn*> FBtnList;
    std::int64_t FBtnTag = 0;
    QString qrSelectText;
    QString qrFilter;
    std::int64_t DEF_CLIENT_ID = -1;
    bool IsCheckboard = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void loadRooms();
    fbsql::Transaction* tru();
    bool autoCommit() const { return !IsCheckboard && m_autoCommit; }
    void commitIfAuto();
    void rollbackIfAuto();
    void showDbError(const std::exception& e);
    void showDay(const QDate& day);
    static QVariantMap rowOf(const QStringList& columns, const QVariantList& values);

    std::unique_ptr<fbsql::Transaction> m_ownTru;
    fbsql::Transaction* m_callerTr = nullptr;
    bool m_autoCommit = true;
    struct Room {
        std::int64_t id = 0;
        QString name;
        QTime from, to;
    };
    QList<Room> m_rooms;
    QHash<std::int64_t, QVariantMap> m_places;
    QHash<std::int64_t, QVariantMap> m_bookings;
};

void RegisterTimeSlotForms();

} // namespace tarvik
