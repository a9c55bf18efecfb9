#pragma once
// The club's schedule of group trainings: a day view per hall whose rows are the hall's
// places. Trainings are planned, moved, coloured and edited here; in client mode one
// client is signed up for trainings (sold the training at the visit desk when he holds
// no pack for it) or withdrawn; trainings are copied one by one or repeated onto later
// days through the copy dialog.
#include "tarvik/controls/time_grid.h"
#include "tarvik/forms/UfTemplateEx.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <vector>

class QCalendarWidget;
class QDateEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTabWidget;

namespace fbsql {
class Transaction;
}

namespace tarvik {

class TfFT_CHESS : public TfTemplateEx {
    Q_OBJECT
public:
    // Plain mode: trainings are planned.
    explicit TfFT_CHESS(QWidget* owner = nullptr);
    // Client mode: the client is signed up or withdrawn; the pack limits the halls; new
    // trainings take the goods and price-list row given (-1: none).
    static TfFT_CHESS* CreateForClient(QWidget* owner, const QVariant& clientId, const QVariant& packId,
                                       std::int64_t defGoodsId, std::int64_t defPriceListId);
    ~TfFT_CHESS() override;

    void setClient_id(const QVariant& id) { FClient_id = id; }
    QVariant Client_id() const { return FClient_id; }

    void FormCreate() override;
    void FormShow() override;

    // The hall of the button with that id becomes current.
    void SelectHall(std::int64_t hallId);
    void ReloadResources();
    void ReloadTrainings();

    // Where the mouse is now (in the grid's coordinates): the training and the row under it.
    void HitTest(const QPoint& gridPos);
    void acAddExecute();
    void acEditExecute();
    void acDelExecute();
    void acInOutTrainExecute();
    void acCopyEventExecute();
    void acPastEventExecute();
    void acMarkToCopyExecute();
    void acUnMarkAllExecute();
    // Repeats the marked trainings (true) or those of the current hall on the selected days.
    void CopyEvents(bool marked);
    // The colour of the training under the mouse: a colour, or none (invalid).
    void SetColor(const QColor& color);
    void GoToDate(const QDate& date);
    // 0 without a training, 1 when the client is signed up for it, -1 otherwise.
    int ClientTrainState();
    bool IsMarked(const QVariant& id) const;

    // The days chosen in the date navigator (a Shift click extends them).
    QDate FirstSelectedDay() const { return m_dayFrom; }
    QDate LastSelectedDay() const { return m_dayTo; }
    void SelectDays(const QDate& from, const QDate& to);

    QString EventText(const TimeGridItem& item) const;
    const QVariantMap* TrainingRow(std::int64_t id) const;

    bool FIsForClient = false;
    QVariant FClient_id;
    QVariant FPack_id;
    std::int64_t FDefGoodsId = -1;
    std::int64_t FDefPriceListId = -1;
    std::vector<QPushButton*> FBtnList;
    std::int64_t FBtnTag = 0;
    std::int64_t LastCurrEvent = 0;
    std::int64_t LastCurrResource = 0;
    std::int64_t LastSelectedEvent = 0;
    std::int64_t LastEventForCopy = -1;
    QList<QVariant> CopyBuffID;
    // The five texts of the window's dynamic captions.
    QString sInTrain, sOutTrain, sMark, sUnMark, sNewEvent;

    QScrollArea* sbHalls = nullptr;
    QWidget* pnlHalls = nullptr;
    TimeGrid* Scheduler = nullptr;
    TimeGridNavigator* DateNavigator = nullptr;
    QMenu* pmBackground = nullptr;
    QMenu* pmEvent = nullptr;
    QMenu* miColor = nullptr;
    QAction *acAdd = nullptr, *acEdit = nullptr, *acDel = nullptr, *acRefresh = nullptr, *acToday = nullptr,
            *acGoToDate = nullptr, *acInOutTrain = nullptr, *acCopyEvent = nullptr, *acPastEvent = nullptr,
            *acMarkToCopy = nullptr, *acUnMarkAll = nullptr, *acCopyMarked = nullptr, *acCopyAllVisible = nullptr,
            *acColor = nullptr, *acColorNone = nullptr, *acClose = nullptr, *sepInOut = nullptr;

    // The write transaction of the schedule's changes.
    fbsql::Transaction* tru();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void loadTexts();
    void fitColumns();
    void openHalls();
    void createEventAtHit(bool commit, std::int64_t& newId);
    bool veto(TimeGridChange& change);
    void writeTraining(std::int64_t id, const TimeGridChange& change);
    void popupEvent(const QPoint& at);
    void popupBackground(const QPoint& at);
    void sellAtDesk(std::int64_t priceListId);
    void printSignUp(std::int64_t training);

    std::unique_ptr<fbsql::Transaction> m_tru;
    QList<QVariantMap> m_halls;
    QHash<std::int64_t, QVariantMap> m_rows;
    QVector<TimeGridResource> m_resources;
    QHash<std::int64_t, QVariantMap> m_resourceRows;
    QPointer<QWidget> m_owner;
    QDate m_dayFrom;
    QDate m_dayTo;
    QDate m_anchor;
    bool m_resourcesOpen = false;
    // What the last hit test found under the mouse: the cell's time; it came from a menu.
    QDateTime m_hitTime;
    int m_workMinutes = 14 * 60;
    bool m_hitFromMenu = false;
};

// The dialog of a repeated copy: to a date on chosen weekdays, on chosen days, or a
// number of times at a step of days.
class TfFT_CHESS_COPY_EDITOR : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfFT_CHESS_COPY_EDITOR(QWidget* owner = nullptr);
    enum Mode { ToDate, OnDays, ByCount };
    void FormCreate() override;
    // Offers only the copy by count.
    void OnlyByCount();
    Mode mode() const;

    QTabWidget* pcMain = nullptr;
    QWidget *tsCopyToDate = nullptr, *tsCopyOnDays = nullptr, *tsCopyOnCount = nullptr;
    QDateEdit* edDateTo = nullptr;
    QListWidget* clbCopyDays = nullptr;
    QCalendarWidget* dnDaysCopy = nullptr;
    QListWidget* lbDaysCopy = nullptr;
    QSpinBox* edCopyCnt = nullptr;
    QSpinBox* edRangeValue = nullptr;
    QPushButton *btOk = nullptr, *btCancel = nullptr;
    // The days chosen on the navigator page, in the order they were chosen.
    QList<QDate> DaysCopy;
};

// The days one source training is copied onto, in order: (start, stop) of each copy.
struct TrainingCopy {
    QDateTime start;
    QDateTime stop;
};
QList<TrainingCopy> TrainingCopies(TfFT_CHESS_COPY_EDITOR::Mode mode, const QDateTime& start, const QDateTime& stop,
                                   const QDate& lastSelected, const QDate& endDate, const QList<int>& weekdays,
                                   const QList<QDate>& days, int count, int step);

// Puts the schedule into the fitness windows (the front window's and the visit desk's).
void RegisterTrainingSchedule();

} // namespace tarvik
