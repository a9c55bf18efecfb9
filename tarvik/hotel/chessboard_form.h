#pragma once
// The room chessboard, the reception's main window: every room of the chosen folder against
// the days, each stay a bar with its text, hint, status images and colour; month and day
// views with their own scales kept per user and workstation; the filters of the rooms; and
// stays moved and stretched with the mouse after the hotel's checks, the door-lock system
// told of each change.
#include "tarvik/controls/time_grid.h"
#include "tarvik/core/scanners.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QDateTime>
#include <QHash>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace dataset {
class Query;
class UpdateSql;
}
namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfrTree;

// What the board is doing with stays: nothing special, building a group reservation, or
// one stay of the group opened in the full line editor.
enum TTypeAccom { taNone, taGroup, taGroupFullEdit };

class TfCHECKBOARD : public TfTemplateEx {
    Q_OBJECT
    Q_PROPERTY(int ResPerPage READ ResPerPage WRITE setResPerPage)
public:
    explicit TfCHECKBOARD(QWidget* owner = nullptr);
    ~TfCHECKBOARD() override;

    int ResPerPage() const;
    // Values of 0 and below are ignored.
    void setResPerPage(int value);

    void FormCreate() override;
    void FormShow() override;
    void LoadFormComponents() override;
    void SaveFormComponents() override;

    // Rooms and stays read again; the stays alone.
    void ReloadBoard();
    void ReloadEvents();
    QString BuildRoomsSelect() const;
    QString BuildRoomsFilter() const;
    QString BuildEventsFilter();

    QString SchedulerGetEventDisplayText(const TimeGridItem& item) const;
    QString SchedulerGetEventHintText(const TimeGridItem& item) const;

    // Scales: rooms per page (vertical) and day width (horizontal) of each view.
    void LoadScales();
    void SaveScales();
    void ApplyScales();
    void ApplyOptionScales();
    void StoreOptionScales();
    void chbViewClick();
    void acTodayExecute();
    void acGoToDateExecute();
    // The grid goes to four days before the date in the month view, to the date in the day view.
    void GoToDate(const QDate& date);

    // Drop and stretch checks: true when the change stands and was saved.
    bool SchedulerAfterDragEvent(TimeGridChange& change);
    bool SchedulerAfterSizingEvent(TimeGridChange& change);
    // Saves a changed stay after the conflict check; false when it is not saved.
    bool DBStorageEventModified(std::int64_t id, std::int64_t room, const QDateTime& start, const QDateTime& stop,
                                const QVariant& labelColor);
    // The label colours of the event menu: one item a colour of CFG_HT_LABELS, none, custom.
    void BuildLabelMenu();
    // Gives the stay under the mouse the colour (invalid: no label); saved after the checks.
    void SetLabel(const QVariant& bgr);
    // Opens the stay LastCurrEvent in the editor of its reservation line, in the write
    // transaction tru: OK (or retry, which opens it again) saves the line, tells the lock
    // system and commits; anything else rolls back, a stay made for the editor with it.
    void EditAccom() { EditAccom(AccomState, false); }
    // state taGroup opens the guest-count editor, the others the line editor; a new stay
    // of a group whose editor is cancelled is taken away at once.
    void EditAccom(TTypeAccom state, bool isNew);
    // A new stay (status 0) from the selected cells of a room, opened in the line editor at
    // once: Cancel there takes it away again. Only with the right to make preparations.
    void acAddExecute();
    // Cleaning marks (value 0 to be cleaned, 1 clean): kind 0 the room curr_res, kind 1 every
    // listed room, 2 those occupied now, 3 those whose cleaning interval has run out; a room
    // is written only when its mark changes. Returns the single-room action's new state.
    bool SetCleanMarks(int value, int kind);
    // The cleaning done, after the employee and the time are asked: all (every room of the
    // fund marked to be cleaned is logged and its materials written off, the listed rooms
    // marked clean) or the room curr_res alone.
    void RegisterCleaning(bool all);
    // The materials of the listed rooms written off now by the session's employee.
    void acWriteOffMatExecute();
    // The stay's report (the workstation's REP_SEND_EMAIL) mailed to its client or payer.
    void acSendEMail(bool toPayer);
    // The receive handler of the card readers: a frame is 14 bytes, the card's identifier its
    // characters 2 to 11; the stay of that card opens.
    void CardDataReceived(const QByteArray& bytes);
    // The stay of a card's identifier; -1 when there is none.
    std::int64_t FindAccomByCard(const QString& uid);
    // The notice of the rooms to be cleaned: their names, or their count beyond ten.
    void ShowUncleanedRooms();
    // Unconfirmed reservations whose time has passed: listed in a question whose Yes
    // annuls them (with the right to cancel reservations) and reloads the board.
    void AskAnnulReservations();
    // The notice of the unconfirmed reservations that fall due soon.
    void ShowReservationsToAnnul();
    // One notice per unseen board message, when the workstation shows them.
    void ShowBoardMessages();
    // A tick of the messages timer: stopped while the notices are made, started again.
    void tCheckboardMessagesTimer();
    // The same for the stay with that id; LastCurrEvent is kept.
    void EditAccomByID(std::int64_t id);

    // Group reservations: "Group" starts one on a new reservation header (asked in its
    // editor), acAddToGroup on the reservation of the stay under the mouse. Until OK every
    // new stay joins that reservation and nothing is committed; Cancel takes them all away.
    void btGroupClick();
    void btGroupOkClick();
    // byUser asks first; called by the board it asks nothing.
    void btGroupCancelClick(bool byUser = true);
    void acAddToGroupExecute();
    // Opens the header of the reservation resId, or a new one when it is empty; false
    // when there is none to build on (resId is then empty).
    bool OpenGroupReservation(QVariant& resId);
    // "Delete": the stay under the mouse after the hotel's checks and the desk's answer.
    void miDeleteClick();
    // The checks before a stay is deleted; true when it may go.
    bool SchedulerBeforeDeleting(std::int64_t stay);
    // "Move": the guest of the stay under the mouse goes on in another room from a moment.
    void miMoveClick();
    // The event menu's entries for the stay under the mouse.
    void SchedulerEventPopupMenuPopup();

    // The room filter emptied: memos, ticks and organisation.
    void ClearRoomFilter();
    // The user's stay filters as saved, set without running the boxes' handlers; and
    // written back after each change.
    void LoadViewFilter();
    void SaveViewFilter();
    // The quick search: by the guest's name (0), car number (1) or card (2); the stay's
    // id, -1 when there is none.
    std::int64_t FindAccomByCode(const QString& text, int searchType);
    void acSearch_clientExecute();
    // The board goes to a stay chosen in the reservation fast find: its room's row is
    // selected from its start for ten days, the grid four days before the start.
    void acGoToFilterExecute();
    // The condition a room-fund folder's stored parameters add to the rooms filter.
    void frTreeGetGrpFilter(dataset::Query& param, QString& result, bool& allowOwn);
    // The editor a stay's reservation line opens in; returns the dialog result (1 OK, 4 retry).
    // Set where the program wires its windows; without one a stay opens nothing.
    using StayEditor = std::function<int(TfCHECKBOARD* board, dataset::Query* line, fbsql::Transaction* tr,
                                         const QString& numCaption)>;
    static void SetStayEditor(StayEditor editor);

    const QVariantMap* stayRow(std::int64_t id) const;

    TfrTree* frTree = nullptr;
    QPlainTextEdit* mFloorFilter_NTR = nullptr;
    QListWidget* clbCateg_NTR = nullptr;
    QListWidget* clbRoomFeat_NTR = nullptr;
    QPlainTextEdit* mRooms_NTR = nullptr;
    QPushButton* btApplyFilter = nullptr;
    QRadioButton* rbByName = nullptr;
    QRadioButton* rbByCateg = nullptr;
    QCheckBox* cbNotShowOusert = nullptr;
    QCheckBox* cbNotShowCanceled = nullptr;
    QCheckBox* cbNotShowPayed = nullptr;
    QCheckBox* cbNotShowNotPayed = nullptr;
    QCheckBox* chbView = nullptr;
    QComboBox* cbSearchType = nullptr;
    QLineEdit* edSearch = nullptr;
    QPushButton* bbSearch = nullptr;
    QAction* acSearch_client = nullptr;
    // The organisation whose reservations (as payer or agent) are shown; empty: all.
    QComboBox* edORG_ID = nullptr;
    QPushButton* bbClearFilter = nullptr;
    QCheckBox* chbFreeFilter = nullptr;
    QLineEdit* edDateFromFilter = nullptr;
    QLineEdit* edDateToFilter = nullptr;
    TimeGrid* Scheduler = nullptr;
    TimeGridNavigator* DataNavigator = nullptr;
    QMenu* pmContent = nullptr;
    QMenu* pmEvent = nullptr;
    QAction* acToday = nullptr;
    QAction* acGoToDate = nullptr;
    QAction* acGoToFilter = nullptr;
    QAction* acRefresh = nullptr;
    QAction* miEdit = nullptr;
    QAction* acAdd = nullptr;
    QAction* acAddToGroup = nullptr;
    QAction* miMove = nullptr;
    QAction* miDelete = nullptr;
    QPushButton* btGroup = nullptr;
    QPushButton* btGroupOk = nullptr;
    QPushButton* btGroupCancel = nullptr;
    TTypeAccom AccomState = taNone;
    // The reservation of the group being built; null outside group mode.
    QVariant FHD_ID;
    std::int64_t GroupColor = 0;
    QMenu* pmResHeader = nullptr;
    // Polls the board messages every two minutes while the channel manager is in use and
    // the workstation shows its messages.
    QTimer* tCheckboardMessages = nullptr;
    QAction* acSetClean = nullptr;
    QAction* acSetAllRoomClean = nullptr;
    QAction* acSetAllNotEmptyRoomClean = nullptr;
    QAction* acSetAllNeedClean = nullptr;
    QAction* acCancelAllClean = nullptr;
    QAction* acCleaning = nullptr;
    QAction* acFactClean = nullptr;
    QAction* acAllFactClean = nullptr;
    QAction* acWriteOffMat = nullptr;
    QMenu* miSendEMail = nullptr;
    QAction* acSendEMailToClient = nullptr;
    QAction* acSendEMailToPayer = nullptr;
    // The reservation line the e-mail report is made for.
    std::int64_t ReportRequestID = 0;
    QPushButton* btCleaning = nullptr;
    // The room of the single-room cleaning actions: the room whose header was right-clicked.
    std::int64_t curr_res = 0;
    // The workstation's card readers (scanners of scan type 1), the bytes still missing of
    // the frame being read and the frame so far.
    TScannerList BComList;
    int AllBytes = 14;
    QByteArray sUID;
    QMenu* miLabel = nullptr;
    QAction* miLNone = nullptr;
    QAction* miLCustom = nullptr;

    QDateTime DateFrom;
    QDateTime DateTo;
    std::int64_t LastCurrEvent = 0;
    std::int64_t LastCurrResource = 0;
    std::int64_t tmp_room = 0;
    QDateTime tmp_date_start;
    QDateTime tmp_date_stop;
    int FDayVerticalScale = -1;
    int FDayHorizontalScale = -1;
    int FMonthVerticalScale = -1;
    int FMonthHorizontalScale = -1;
    QDate chk_day_view_date;
    QList<std::int64_t> labels;
    // The hotel right to make stays of status 0, read at creation.
    bool can_set_0 = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    // The cleanings done, the materials' write-off and the stay's e-mail in the menus.
    void buildDeskActions();
    void loadCheckList(QListWidget* list, const QString& sql);
    std::int64_t folderId() const;
    bool paintBar(QPainter& p, const QRect& r, const TimeGridItem& item);
    bool wheel(Qt::KeyboardModifiers mods, int delta);
    void widenIfNeeded();
    void showDbMessage(const QString& text);
    void saveNavigatorSize();
    int editStayOnce(std::int64_t stay, TTypeAccom state, bool isNew);
    // The group's stays, put on the grid again from the write transaction after the
    // committed stays are read.
    void putGroupStays();
    void endGroup();
    QList<std::int64_t> m_groupStays;
    // Stored stays stretched while a group is built.
    QList<std::int64_t> m_groupChanged;
    std::unique_ptr<dataset::Query> m_qrHead;
    std::unique_ptr<dataset::UpdateSql> m_updHead;
    void openCardReaders();
    // The stay as the refresh statement reads it in the transaction, put on the grid.
    void putStay(std::int64_t stay, fbsql::Transaction* tr);
    // The write transaction of stay edits, started when asked for.
    fbsql::Transaction* tru();
    // tru while a group is built, else none (each statement commits on its own).
    fbsql::Transaction* groupTransaction();
    std::unique_ptr<fbsql::Transaction> m_tru;

    // The stays' rows as read, and their columns; a row becomes a map by name when asked.
    QHash<std::int64_t, QVariantList> m_rows;
    QStringList m_columns;
    mutable QHash<std::int64_t, QVariantMap> m_maps;
    bool m_roomsOpen = false;
    bool m_showNum = false;
    bool m_showNotPayed = false;
    bool m_gradient = true;
    bool m_reloading = false;
    // Set while the filters are put as saved or emptied: their handlers do nothing.
    bool m_settingFilters = false;
    void stayFilterChanged(bool roomsToo);
    QString m_notPayed;
    // The last gradient painted, drawn again only when its size or colours change.
    QPixmap m_gradientCache;
    QColor m_gradientColor;
};

void RegisterChessboardForms();
// The reservation line editor as the editor of the board's stays.
void RegisterChessboardStayEditor();

} // namespace tarvik
