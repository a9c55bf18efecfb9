#pragma once
// The editors of a cost card's lines: one ingredient (or, in processing, one output) with
// its gross and net quantities per unit of output and for the card's whole recipe, any of
// which the user may type while the others follow.
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {

class TUDBCalcEdit;
class TUDBLookupCombo;
class TUDBUnitComboBox;

class TfDIC_COST_CARDS_DT : public TfEditor {
    Q_OBJECT
public:
    explicit TfDIC_COST_CARDS_DT(QWidget* owner = nullptr);

    TUDBLookupCombo* edGOODS_ID = nullptr;
    TUDBUnitComboBox* edUNIT_ID = nullptr;
    TUDBCalcEdit* edGross = nullptr;
    TUDBCalcEdit* edNet = nullptr;
    TUDBCalcEdit* edRecipeGross = nullptr;
    TUDBCalcEdit* edRecipeNet = nullptr;
    QLabel* lGross = nullptr;
    QLabel* lNet = nullptr;
    QLabel* lRecipeGross = nullptr;
    QLabel* lRecipeNet = nullptr;
    // The card's row in the catalogue's card grid (its RECIPE_COUNT and UNIT_NAME).
    dataset::Query* Card = nullptr;
    // Gross and net were equal when the gross edit got the focus.
    bool FIsSameBruttoAndNetto = false;

    void FormCreate() override;
    void FormShow() override;
    // One typed quantity and the ones that follow it, with the edits' change handlers off
    // for the whole step (also when it fails: a card of 0 units cannot divide).
    void CountChange(QObject* sender);
    void edGrossEnter();
    void edGoodsValueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCounts();
    void disconnectCounts();
    double recipeCount() const;
    void setField(const char* name, double v);
    QList<QMetaObject::Connection> m_counts;
};

// The processing line: the same with the output's share of the cost ("Coef").
class TfDIC_COST_CARDS_DT_PROCESSING : public TfDIC_COST_CARDS_DT {
    Q_OBJECT
public:
    explicit TfDIC_COST_CARDS_DT_PROCESSING(QWidget* owner = nullptr);
    TUDBCalcEdit* edCOST_PERCENT = nullptr;
};

} // namespace tarvik
