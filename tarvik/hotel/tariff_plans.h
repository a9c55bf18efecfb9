#pragma once
// The hotel's tariff plans: the plans in their folders, the room categories of a plan and
// the prices of a category, with goods included, short-stay prices and surcharges.
#include "common/util/text.h"
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

class QComboBox;
class QGroupBox;
class QListWidget;
class QSplitter;
class QTabWidget;

namespace tarvik {

class TfDIC_TARIFF_PLAN : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN(QWidget* owner = nullptr);
    QSplitter* spDetail = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;
    uGeoGrid::TfrGrid* frDetail1 = nullptr;
    QAction* acMoveUp = nullptr;
    QAction* acMoveDown = nullptr;
    QAction* acTLLoadTariffs = nullptr;
    QAction* acTLSendTariffs = nullptr;
    DayNames DaysOfWeek;
    qlonglong FROM_DT_ID = 0;
    bool CanInsert = false;
    bool CanUpdate = false;
    bool CanDelete = false;

    void FormCreate() override;
    void UpdateActions(QObject* sender) override;
    void UpdateMasterRights(QObject* sender) override;

private:
    void readRights();
    void applyDetailAbilities();
    void copyPriceRow();
    void loadTariffs();
    void sendTariffs();
};

// A plan: its start, weekdays, price list, pack and the channel manager's rate plan.
class TfDIC_TARIFF_PLAN_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_EDITOR(QWidget* owner = nullptr);
    QListWidget* clbDays = nullptr;
    QComboBox* edTL_TARIF_ID_NTR = nullptr;
    void FormShow() override;

private:
    void listToDays();
    bool m_loading = false;
};

// A room category of a plan with the goods its price includes.
class TfDIC_TARIFF_PLAN_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_DT_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    uGeoGrid::TfrGrid* frAddGoods = nullptr;
    void FormShow() override;
};

// A price of a room category: of the room by guests or of a place by its kind and the
// guest's, with its short-stay prices and surcharges.
class TfDIC_TARIFF_PLAN_DT1_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_DT1_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    QComboBox* cbTypeSetl = nullptr;
    QComboBox* cbTypePlace = nullptr;
    QComboBox* cbTypeClient = nullptr;
    QGroupBox* gbRoom = nullptr;
    QGroupBox* gbPlace = nullptr;
    QWidget* edKidAgeFrom = nullptr;
    QWidget* edKidAgeTo = nullptr;
    uGeoGrid::TfrGrid* dbgShorttime = nullptr;
    uGeoGrid::TfrGrid* dbgSurcharge = nullptr;
    void FormShow() override;

private:
    void valuesToCombos();
    void showSettlement();
    bool m_loading = false;
};

class TfDIC_TARIFF_PLAN_GOODS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_GOODS_EDITOR(QWidget* owner = nullptr);
};

class TfDIC_TARIFF_PLAN_SHORT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_SHORT_EDITOR(QWidget* owner = nullptr);
};

class TfDIC_TARIFF_PLAN_SURCHARGE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_TARIFF_PLAN_SURCHARGE_EDITOR(QWidget* owner = nullptr);
};

void RegisterTariffPlanForms();

} // namespace tarvik
