#pragma once
// The journal of SLA contracts sold to organisations: a service level until an end date
// for a sum, whose unpaid rest is paid from here by a cash or bank money document; and
// the catalogue of the service levels.
#include "tarvik/catalogues/reference_dictionaries.h"
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TUDBCalcEdit;
class TUDBDateTimeEditor;
class TUDBLookupCombo;

class TfDIC_SLA : public TfReferenceDic {
    Q_OBJECT
public:
    explicit TfDIC_SLA(QWidget* owner = nullptr);
};

class TfJOR_SLA : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJOR_SLA(QWidget* owner = nullptr);
    void FormCreate() override;
    QAction* acPayCash = nullptr;
    QAction* acPayBank = nullptr;
    // Pays the current contract's rest through the cash (acPayCash) or bank journal.
    void PayDoc(QAction* sender);
};

class TfJOR_SLA_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_SLA_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edORG_ID = nullptr;
    TUDBLookupCombo* edSLA_ID = nullptr;
    TUDBDateTimeEditor* edDATE_TO = nullptr;
    TUDBCalcEdit* edSUM_ = nullptr;
};

void RegisterSlaJournal();

} // namespace tarvik
