#pragma once
// The price type rules ("fDIC_PRICE_TYPE_RULES"): which price type a sale takes between two
// dates, optionally between two times of day, on the weekdays of a mask (bit 0 Monday to
// bit 6 Sunday), for a subdivision, a price group and/or a goods; and their editor.
#include "common/util/text.h"
#include "tarvik/forms/UfDicEx.h"

class QListWidget;
class QStyleOptionViewItem;
class QModelIndex;

namespace tarvik {

class TUDBCheckBox;
class TUDBComboBoxEx;
class TUDBDateTimeEditor;
class TUDBLookupCombo;
class TUDBTimeEditor;

class TfDIC_PRICE_TYPE_RULES : public TfDicEx {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_TYPE_RULES(QWidget* owner = nullptr);
    // The localised weekday names of the message "daysofweek", Monday first.
    DayNames DaysOfWeek;
    void FormCreate() override;
    // The days of a mask written with the weekday names ("Mon-Wed,Fri").
    QString FillDaysOfWeek(const QVariant& mask) const;
};

class TfDIC_PRICE_TYPE_RULES_EDITOR : public TfBASE_EDITOR {
    Q_OBJECT
public:
    explicit TfDIC_PRICE_TYPE_RULES_EDITOR(QWidget* owner = nullptr);
    TUDBCheckBox* cbIS_ACTIVE = nullptr;
    TUDBDateTimeEditor* edDATE_FROM = nullptr;
    TUDBDateTimeEditor* edDATE_TO = nullptr;
    TUDBCheckBox* cbIS_TIME_DISC = nullptr;
    TUDBTimeEditor* edTIME_FROM = nullptr;
    TUDBTimeEditor* edTIME_TO = nullptr;
    // Monday to Sunday; checking an item writes the mask of the checked days.
    QListWidget* clbDays = nullptr;
    TUDBLookupCombo* edTYPE_PRICE_ID = nullptr;
    TUDBComboBoxEx* cbSUBDIVISION_ID = nullptr;
    TUDBLookupCombo* edPRICE_GROUP_ID = nullptr;
    TUDBLookupCombo* edGOODS_ID = nullptr;
    void FormShow() override;
    // The time editors follow "Use Time Discount".
    void ApplyTimeDisc();

private:
    void daysClicked();
    bool m_unpacking = false;
};

// The mask's days as Monday..Sunday flags: for n from 6 down to 0 a remainder of at least
// 2^n sets day n (and is taken off); a mask above 127 sets all seven.
std::array<bool, 7> UnpackDaysOfWeek(int mask);

} // namespace tarvik
