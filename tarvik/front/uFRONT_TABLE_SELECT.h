#pragma once
// The table choice of the front on the hall plan: the halls as buttons on the left, the
// chosen hall's picture with every table showing its name, sum, timer and state.
#include "tarvik/controls/table_button.h"
#include "tarvik/front/uFRONT_TEMPLATE.h"

#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QVariant>

#include <cstdint>

class QScrollArea;

namespace tarvik {

// Rounds to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double value);
// The per-cent scale at which a plan whose picture ends at right/bottom fills the tighter
// of the two directions of the available area; 100 for a plan without extent.
int HallPlanScale(int right, int bottom, int availableWidth, int availableHeight);
// A plan value at that scale.
int ScaledPlanValue(int value, int scale);
// A table font from the workstation's options (suffix "OCC" or "FREE"): name, size,
// colour (a stored colour number) and style bits (0 bold, 1 italic, 2 underline, 3 strike-out).
QFont TableFont(const QString& suffix, QColor* color = nullptr);

class THallButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    std::int64_t ID = 0;
};

class TTableImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::int64_t ID = 0;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

class TfFRONT_TABLE_SELECT : public TfFRONT_TEMPLATE {
    Q_OBJECT
public:
    explicit TfFRONT_TABLE_SELECT(QWidget* owner = nullptr);

    QScrollArea* p = nullptr;
    QWidget* hallsBox = nullptr;
    QWidget* pParent = nullptr;
    QLabel* iMAP = nullptr;
    QWidget* pBottom = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btCancel = nullptr;
    QPushButton* btClear = nullptr;
    // The chosen table.
    std::int64_t ID = 0;

    // Reads the halls of the user on this workstation and adds their buttons; false when
    // there is none.
    bool LoadHalls();
    void ShowHall(std::int64_t hallId);
    // The area the plan may fill: the screen less the halls column and the bottom panel.
    QSize AvailablePlanSize() const;
    // The timer text of a table row, empty without a timer.
    static QString TimerText(const QVariant& timerCnt, const QVariant& timerType);
    // The scale the shown hall uses.
    int planScale() const { return m_scale; }

private:
    void addTable(const QVariantMap& row);
    void chooseTable(std::int64_t tableId);
    int m_scale = 100;
};

// The front's table choice: the chosen table, 0 when cancelled or when there is no hall.
std::int64_t SelectTableOnMap(QWidget* owner = nullptr);
// Registers the choice in the front's windows.
void InstallTableSelectOnMap();

} // namespace tarvik
