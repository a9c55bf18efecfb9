#pragma once
// The cost cards catalogue: the cards of the goods the business makes, in folders, with
// their dated production and processing versions and each version's lines, and the
// editors of a card, of a version and of a preparation time.
#include "tarvik/forms/UfDicEx.h"
#include "tarvik/forms/UfEditor.h"

class QCheckBox;
class QTabWidget;

namespace tarvik {

class TUDBDateTimeEditor;
class TUDBLookupCombo;
class TUDBUnitComboBox;

class TfDIC_COST_CARDS : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_COST_CARDS(QWidget* owner = nullptr);

    QTabWidget* pcCalc = nullptr;
    uGeoGrid::TfrGrid* frDates = nullptr;
    uGeoGrid::TfrGrid* frDatesProcessing = nullptr;
    uGeoGrid::TfrGrid* frDet = nullptr;
    QCheckBox* chbShowInactive = nullptr;
    QCheckBox* chbShowInactiveProc = nullptr;
    QAction* acCalcCostPrice = nullptr;
    QAction* acCalcAllCostPrices = nullptr;
    QAction* acCopyCostCard = nullptr;
    QAction* acCopyDate = nullptr;
    QAction* acCopyDateProcessing = nullptr;

    void FormCreate() override;
    // The versions grid of the page shown (production or processing).
    uGeoGrid::TfrGrid* ActiveDates() const;
    void pcCalcChange();
    void acCalcCostPriceExecute();
    void acCalcAllCostPricesExecute();
    void acCopyCostCardExecute();
    // A new version of the page as a copy of the current one, with the date entered.
    void CopyDate(uGeoGrid::TfrGrid* dates);

protected:
    void ApplyMasterRights() override;
    void frMasterAfterScroll(dataset::Query& q) override;
    void frMasterAfterRefresh(dataset::Query& q) override;
    void frMasterGridOnBeforAction(QObject* sender, TEditAction action, bool& allow) override;

private:
    // Who may change versions and lines follows who may change cards.
    void ApplyLowerRights();
    // Opens the versions of the page shown and their lines once the cards are open.
    void openVersions();
    // A version that documents use is refused ("caclusedin").
    bool VersionChangeAllowed(const QVariant& versionId);
    void bindVersions(uGeoGrid::TfrGrid* dates, QCheckBox* showInactive);
    QVariant m_oldUnit;
    bool m_editing = false;
};

class TfDIC_COST_CARDS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_COST_CARDS_EDITOR(QWidget* owner = nullptr);
    QTabWidget* pcMain = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBUnitComboBox* edUNIT_ID = nullptr;
    uGeoGrid::TfrGrid* frPrepareTimes = nullptr;
    void FormCreate() override;
    void FormShow() override;
    // Leaving the page "General" of a card being inserted saves it and goes on editing it.
    void pcMainChange(int page);

private:
    int m_page = 0;
};

class TfDIC_COST_CARDS_DATE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_COST_CARDS_DATE_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edDATE_FROM = nullptr;
};

class TfCOST_CARD_PREPARE_TIMES_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfCOST_CARD_PREPARE_TIMES_EDITOR(QWidget* owner = nullptr);
};

void RegisterCostCardForms();

} // namespace tarvik
