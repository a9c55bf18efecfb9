#pragma once
// The editor of one custom printer report of a workstation: which report the hotel
// prints at check-in or check-out, or the fitness desk on its schedules, there.
#include "tarvik/forms/UfEditor.h"

class QLabel;

namespace tarvik {

class TUDBComboBoxEx;

class TfWS_CUSTOM_REP_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfWS_CUSTOM_REP_EDITOR(QWidget* owner = nullptr);

    // Every report under its name in the language of the session's user.
    void FormCreate() override;

    TUDBComboBoxEx* edREP_ID = nullptr;
    TUDBComboBoxEx* cbREP_TYPE_ID = nullptr;
    QLabel* lREP_ID = nullptr;
    QLabel* lREP_TYPE_ID = nullptr;
};

} // namespace tarvik
