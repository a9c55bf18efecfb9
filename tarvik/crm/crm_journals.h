#pragma once
// The jobs journal and the contacts journal: the jobs and contacts by folder and filter,
// each edited in the editor of its planner, with their filter dialogs.
#include "tarvik/forms/UfJorEx.h"

namespace tarvik {

class TUComboBoxEx;
class TUComboCheckListBox;

// The filter of the jobs: executors, completion, the "checked" mark and worked jobs.
class TfJOR_JOB_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_JOB_FILTER_EDITOR(QWidget* owner = nullptr);
    TUComboCheckListBox* tbEXECUTERS_LIST_NTR = nullptr;
    TUComboBoxEx* tbTASK_COMPLETE = nullptr;
    TUComboBoxEx* tbIS_CHECKED = nullptr;
    TUComboBoxEx* tbSHOW_BY_WORKED = nullptr;

    void FormCreate() override;
    // The executors give "[IDS = 5,7] " at the end of the text, the three choices their
    // bracketed markers in front of it (none while "show all" is chosen); the markers are
    // read by the journal's stored select.
    void GetFilterForForm(QObject* component, QString& resultString) override;
};

class TfJOR_JOB : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJOR_JOB(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterqrBeforeOpen(dataset::Query& q) override;
    void frMasterAfterInsert(dataset::Query& q) override;
    void frMasterAfterOpen(dataset::Query& q) override;
};

// The filter of the contacts: organisation, employee, period and priority.
class TfJOR_ORG_CHRONICS_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_ORG_CHRONICS_FILTER_EDITOR(QWidget* owner = nullptr);
    QWidget* edORG_ID = nullptr;
    QWidget* edEMPLOYEE_ID = nullptr;
    TUDateTimeEditor* dtFROM_DATE_TIME = nullptr;
    TUDateTimeEditor* dtTO_DATE_TIME = nullptr;
    TUComboBoxEx* cbPRIORITY_ID = nullptr;
    void FormCreate() override;
};

class TfJOR_ORG_CHRONICS : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJOR_ORG_CHRONICS(QWidget* owner = nullptr);
    void FormCreate() override;
    // A new contact: the session's employee, open, average priority, now.
    void frMasterAfterInsert(dataset::Query& q) override;
    void frMasterAfterOpen(dataset::Query& q) override;
};

void RegisterCrmJournals();

}  // namespace tarvik
