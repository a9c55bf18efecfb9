#pragma once
// Two small office journals: the employees' timesheet (one row per stay at work, from
// entering to leaving) and the tasks given to employees of a subdivision on a date.
#include "tarvik/forms/UfEditor.h"
#include "tarvik/forms/UfJorEx.h"

#include <QDate>

namespace tarvik {

class TUDBDateTimeEditor;
class TUDBLookupCombo;
class TUDBMemo;

class TfJOR_TIMESHEET : public TfJorEx {
    Q_OBJECT
public:
    explicit TfJOR_TIMESHEET(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
    // A stay shows when it began on or before the to-date and ended on or after the
    // from-date or has not ended; the range is the one stored for the user.
    QString GetJorDate() override;
    // Stores the editors' dates as FROM_EXIT_TIME and TO_ENTER_TIME.
    void SetJorDate() override;
};

// The condition of a timesheet range: the dates enter the text only as dates.
QString TimesheetRangeCondition(const QDate& from, const QDate& to);

class TfJOR_TIMESHEET_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_TIMESHEET_EDITOR(QWidget* owner = nullptr);
    TUDBDateTimeEditor* edENTER_TIME = nullptr;
    TUDBDateTimeEditor* edEXIT_TIME = nullptr;
    TUDBLookupCombo* edEMPLOYEE_ID = nullptr;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
    TUDBMemo* edDESCR = nullptr;
};

class TfJOR_TIMESHEET_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_TIMESHEET_FILTER_EDITOR(QWidget* owner = nullptr);
};

class TfJOR_TASK : public TfJorDSEx {
    Q_OBJECT
public:
    explicit TfJOR_TASK(QWidget* owner = nullptr);
    void FormCreate() override;
    void frMasterAfterInsert(dataset::Query& q) override;
};

class TfJOR_TASK_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfJOR_TASK_EDITOR(QWidget* owner = nullptr);
    TUDBLookupCombo* edTASK_ID = nullptr;
    TUDBLookupCombo* edEMPLOYEE_ID = nullptr;
    TUDBDateTimeEditor* edDATE_TIME = nullptr;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
};

class TfJOR_TASK_FILTER_EDITOR : public TfBASE_FILTER_EDITOR {
    Q_OBJECT
public:
    explicit TfJOR_TASK_FILTER_EDITOR(QWidget* owner = nullptr);
};

void RegisterOfficeJournals();

} // namespace tarvik
