#pragma once
// The logged-in user's own password change ("fCHANGE_PASSWORD"). Both passwords go to
// the database as digests; the database checks the old one and stores the new one.
#include "tarvik/forms/UfTemplateEx.h"

class QLabel;
class QLineEdit;

namespace tarvik {

class TfCHANGE_PASSWORD : public TfTemplateEx {
    Q_OBJECT
public:
    explicit TfCHANGE_PASSWORD(QWidget* owner = nullptr);

    QLabel* lOldPwd = nullptr;
    QLineEdit* edOldPwd = nullptr;
    QLabel* lNewPwd1 = nullptr;
    QLineEdit* edNewPwd1 = nullptr;
    QLabel* lNewPwd2 = nullptr;
    QLineEdit* edNewPwd2 = nullptr;

    // Closes with OK only when the database answers 1 (changed).
    void btOkClick();
};

} // namespace tarvik
