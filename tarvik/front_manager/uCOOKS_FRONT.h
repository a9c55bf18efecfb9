#pragma once
// The kitchen screen: the cheque lines waiters sent to the kitchen, by the subdivisions
// the cook serves and by order, in five views (active, refused, prepared in a status,
// prepared and refused, closed); a poll of the database that sounds and counts the news,
// and the cook's line actions (status, Done all, weighed count, stop list).
#include "tarvik/controls/splitter_badges.h"
#include "tarvik/forms/uTemplFrontEx.h"

#include <QDateTime>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QButtonGroup;
class QLabel;
class QModelIndex;
class QStyleOptionViewItem;
class QTimer;

namespace fbsql {
class Transaction;
}

namespace tarvik {

namespace uGeoGrid {
class TfrGrid;
}

// Where the kitchen's sounds go: the program's own player unless a test records them.
class TCookSoundSink {
public:
    virtual ~TCookSoundSink() = default;
    // Plays the named sound without waiting; a failure is not the screen's concern.
    virtual void Play(const QString& name) = 0;
};
// The sink the screens use; nullptr restores the program's player.
void SetCookSoundSink(TCookSoundSink* sink);
TCookSoundSink& CookSoundSink();

// Statuses as id and name, in the order the database gives them.
class TSearchEntityList : public std::vector<std::pair<std::int64_t, QString>> {
public:
    QString NameOf(const QVariant& id) const;
    bool Contains(std::int64_t id) const;
    // The other entry's id of a list of two, when id is one of them.
    bool FindAnotherID(std::int64_t id, std::int64_t& other) const;
};

// A subdivision button of the kitchen screen.
class TIDSpeedButton : public kitchen_badges::TsSpeedButton {
    Q_OBJECT
public:
    TIDSpeedButton(QWidget* owner, const QString& caption, std::int64_t id, int top, int left, int width, int height);
    std::int64_t EntityID = 0;
};

// An order button: the cheque number and its waiter painted on its face.
class TOrderButton : public kitchen_badges::TsSpeedButton {
    Q_OBJECT
public:
    TOrderButton(QWidget* owner, const QVariant& checkId, const QVariant& orderId, int top, int left, int width,
                 int height);
    void ShowCheckCaption(const QString& number, const QString& waiter);
    QVariant CheckID;
    QVariant OrderID;
    QString Number, Waiter;
};

// One status of the status pop-up; the three line ids are -1 when it serves a filter.
class TStatusBitBtn : public QPushButton {
    Q_OBJECT
public:
    TStatusBitBtn(std::int64_t statusId, const QString& name, QWidget* parent, int height, int width, int top, int left,
                  std::int64_t checkDtId, std::int64_t orderId, std::int64_t orderDtId);
    std::int64_t Tag = 0;
    std::int64_t CheckDtId = -1;
    std::int64_t OrderID = -1;
    std::int64_t OrderDtId = -1;
};

class TfCOOKS_FRONT : public TfTemplFrontEx {
    Q_OBJECT
public:
    explicit TfCOOKS_FRONT(QWidget* owner = nullptr);
    ~TfCOOKS_FRONT() override;

    void FormCreate() override;
    void FormShow() override;

    void LoadSubdivisions();
    void LoadCookStatuses();
    void RefreshPanels(QObject* sender);
    void SetFilterButtonsCaption();
    void CheckOpenedShift();
    void LoadChecks(bool allDown);
    void CheckBtClick(TOrderButton* button);
    void SubdivClick(TIDSpeedButton* button);
    void RefreshGrid();
    void sbtRefreshClick();
    // The poll; sender nullptr when an own change runs it at once.
    void tmrCheckNewOrdersTimer(QObject* sender);
    void acBackOfficeExecute();
    void acEditTopStopListExecute();
    void ScrollPanelUp(QWidget* panel);
    void ScrollPanelDown(QWidget* panel);
    void RefreshSubdivsScrollButtons();
    void RefreshChecksScrollButtons();

    // --- line actions (uCOOKS_FRONT_actions.cpp) ---
    void frOrdersGridCellClick(const QString& field);
    void OnStatusClick();
    void PopapStateClick(TStatusBitBtn* button);
    void PreparePopapCookStates(const QVariant& currentStatus, int x, bool withNonPositive, std::int64_t orderDtId,
                                std::int64_t orderId, std::int64_t checkDtId,
                                std::function<void(TStatusBitBtn*)> onClick, int y);
    void SetNewCookState(bool refresh, std::int64_t checkDtId, std::int64_t statusId, std::int64_t orderId,
                         std::int64_t orderDtId);
    // sender: the button itself or a status chosen in the pop-up.
    void sbtDoneAllClick(QObject* sender);
    void EditCnt();
    void SetStopList();
    // What the grid's status and stop cells show (for the painter and the tests).
    enum class TCellFace { None, Refused, NoMoreStatus, Button, CheckBox };
    TCellFace StatusCellFace(int row, QString* text = nullptr) const;
    TCellFace StopCellFace(int row, QString* text = nullptr) const;

    // The views and the news of each.
    kitchen_badges::TsSpeedButton* btnShowActive = nullptr;
    kitchen_badges::TsSpeedButton* btnShowRefused = nullptr;
    kitchen_badges::TsSpeedButton* btnShowPrepared = nullptr;
    kitchen_badges::TsSpeedButton* btnShowPreparedRefused = nullptr;
    kitchen_badges::TsSpeedButton* btnShowClosed = nullptr;
    QPushButton* sbtRefresh = nullptr;
    QPushButton* sbtDoneAll = nullptr;
    QPushButton* btEditStartStopList = nullptr;
    QPushButton* sbtBackOffice = nullptr;
    QPushButton* sbtClose = nullptr;
    QPushButton* sbtSubdivUp = nullptr;
    QPushButton* sbtSubdivDown = nullptr;
    QPushButton* sbtCheckUp = nullptr;
    QPushButton* sbtCheckDown = nullptr;
    QPushButton* sbtOrderUp = nullptr;
    QPushButton* sbtOrderDown = nullptr;
    QAction* acEditTopStopList = nullptr;
    QAction* acBackOffice = nullptr;
    QLabel* lEmployee = nullptr;
    QLabel* lCurrentEmplolyee_NTR = nullptr;
    QLabel* lCurrentTime_NTR = nullptr;
    QWidget* pSubdivs = nullptr;
    QWidget* pChecks = nullptr;
    QWidget* fwpStatusFilter = nullptr;
    uGeoGrid::TfrGrid* frOrders = nullptr;
    QTimer* tmrCheckNewOrders = nullptr;
    QTimer* tmrCurrentTime = nullptr;

    QVariant FSelectedStatus;
    TSearchEntityList FCookStatuses;
    TSearchEntityList FAllCookStatuses;
    QDateTime FRefreshDate;
    std::int64_t FRefreshHistoryId = -1;
    QSet<std::int64_t> FNewActiveDetails, FNewRefusedDetails, FNewPreparedDetails, FNewPreparedRefusedDetails,
        FNewClosedDetails;
    QSet<std::int64_t> FLastOrderDtID;
    bool FGroupByCheck = false;
    bool FAlwaysRefresh = false;

    QList<TIDSpeedButton*> subdivisionButtons() const;
    QList<TOrderButton*> orderButtons() const;
    QList<TStatusBitBtn*> statusChoices() const;
    // The value of a column in a grid row (the frame's buffer), Null when absent.
    QVariant rowValue(int row, const QString& field) const;
    int currentRow() const;
    int rowCount() const;

private:
    void buildControls();
    void setUpGrid();
    void drawCell(QStyleOptionViewItem& option, const QModelIndex& index);
    void reopenGrid(const QVariant& locateDtId);
    void updateBadges();
    void moveRow(int delta);
    bool viewDown(kitchen_badges::TsSpeedButton* b) const;
    int showRefused() const;
    int showClosed() const;
    void clearPanel(QWidget* panel);
    void scrollButtonsState(QWidget* panel, QPushButton* up, QPushButton* down);

    QButtonGroup* m_views = nullptr;
    std::unique_ptr<fbsql::Transaction> m_gridTr;
    QSet<std::int64_t> m_seenDtIds;
};

// Registers the kitchen screen as the kitchen workstation's screen of the login timer,
// unless one is registered already.
void InstallCookScreen();

} // namespace tarvik
