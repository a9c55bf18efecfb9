#pragma once
// Two small record editors of the workstation options window: a row of the self-service
// schedule (time window, days of the week, day of the month, client group, price list)
// and a department of the mobile POS station with the subdivision it stands for.
#include "tarvik/forms/UfEditor.h"

#include <array>

class QListWidget;

namespace tarvik {

class TUDBEdit;
class TUDBLookupCombo;
class TUDBSpinEdit;
class TUDBTimeEditor;

// The days of a DAY_OF_WEEK mask, Monday (bit 0) first: checked[i] for bit i. Taken from
// Sunday down, so a mask above 127 checks every day.
std::array<bool, 7> DecodeDaysMask(int mask);
int EncodeDaysMask(const std::array<bool, 7>& checked);

class TfSELF_SERVICE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfSELF_SERVICE_EDITOR(QWidget* owner = nullptr);
    void FormCreate() override;
    void FormShow() override;

    TUDBTimeEditor* edTIME_FROM = nullptr;
    TUDBTimeEditor* edTIME_TO = nullptr;
    QListWidget* clbDAY_OF_WEEK = nullptr;
    TUDBSpinEdit* edDAY_OF_MONTH = nullptr;
    TUDBLookupCombo* edCLIENT_GRP_ID = nullptr;
    TUDBLookupCombo* edPRICE_LIST_ID = nullptr;

private:
    void clbDAY_OF_WEEKClickCheck();
    bool m_showing = false;
};

class TfWS_MPOS_DEP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfWS_MPOS_DEP_EDITOR(QWidget* owner = nullptr);
    void FormCreate() override;

    TUDBEdit* edDEPARTMENT = nullptr;
    TUDBLookupCombo* edSUBDIVISION_ID = nullptr;
};

}  // namespace tarvik
