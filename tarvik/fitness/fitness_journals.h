#pragma once
// The back office's journals of the fitness desk: the fitness cheques (the pack sales)
// with their open and posted states, and the trainings with the clients signed up for
// the current one; their editors and filters.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

class QComboBox;

namespace tarvik {

class TUDBLookupCombo;

class TfJOR_FT_CHECKS : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJOR_FT_CHECKS(QWidget* owner = nullptr);
    void FormCreate() override;
    // A new cheque: the next number, open, the workstation's subdivision and its last open
    // shift, both sums 0.
    void frMasterAfterInsert(dataset::Query& q) override;
};

class TfJOR_FT_CHECKS_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_FT_CHECKS_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    // The pack chosen: its price variants fill the combo, the row's variant selected.
    void FillPackPrices();
    TUDBLookupCombo* edPACK_ID = nullptr;
    QComboBox* cbPACK_PRICE_ID = nullptr;

private:
    bool m_filling = false;
};

class TfJOR_FT_CHECKS_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_FT_CHECKS_FILTER_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_FT_SCHEDULER : public TfJorDetailEx {
    Q_OBJECT
public:
    explicit TfJOR_FT_SCHEDULER(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
};

class TfJOR_FT_SCHEDULER_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_FT_SCHEDULER_EDITOR(QWidget* owner = nullptr);
    void FormShow() override;
    // The hall's places fill the combo; the row keeps its place until one is chosen.
    void FillPlaces();
    TUDBLookupCombo* edROOM_ID = nullptr;
    QComboBox* cbPLACE_ID = nullptr;

private:
    bool m_filling = false;
};

void RegisterFitnessJournals();

} // namespace tarvik
