#pragma once
// The catalogue of the kinds of the rooms' cleaning: for which room category or room a
// kind holds, when it is due (periodically during a stay, at check-in, at check-out or by
// hand) and, below it, the goods one cleaning of the kind uses up.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

class QLabel;
class QSplitter;

namespace tarvik {

class TUDBCalcEdit;
class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBEdit;
class TUDBLookupCombo;
class TUDBUnitComboBox;

class TfDIC_CLEANING : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_CLEANING(QWidget* owner = nullptr);
    QSplitter* spDetail = nullptr;
    uGeoGrid::TfrGrid* frDetail = nullptr;

    void FormCreate() override;
    void UpdateActions(QObject* sender) override;
    void UpdateMasterRights(QObject* sender) override;
    void frMasterAfterScroll(dataset::Query& q) override;

private:
    void followMasterEdit();
};

// A kind of cleaning. A kind not due periodically has no interval.
class TfDIC_CLEANING_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CLEANING_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBEdit* edNAME = nullptr;
    TUDBLookupCombo* edCATEG_ID = nullptr;
    TUDBLookupCombo* edROOM_ID = nullptr;
    TUDBComboBoxEx* cbINTERVAL_TYPE_ID = nullptr;
    QLabel* lINTERVAL = nullptr;
    TUDBCalcEdit* edINTERVAL = nullptr;
    TUDBCheckBox* edIS_ACTIVE = nullptr;

private:
    void intervalTypeChanged(bool chosen);
};

// A goods a cleaning uses up: the count per cleaning or per person, in one of the goods'
// units.
class TfDIC_CLEANING_DT_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_CLEANING_DT_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBUnitComboBox* edUNIT_ID = nullptr;
    TUDBCalcEdit* edCNT = nullptr;
    TUDBComboBoxEx* cbWRITE_OFF_TYPE_ID = nullptr;

private:
    void goodsChanged();
};

void RegisterCleaningKinds();

} // namespace tarvik
