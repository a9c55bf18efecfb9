#pragma once
// The record editor of one payment code of a cash register: the code the register
// prints (PAY_NUM) and the money journal it books to (PAY_TYPE: 0 cash, 1 bank, 2 card,
// 3 bonus).
#include "tarvik/forms/UfEditor.h"

namespace tarvik {

class TUDBComboBoxEx;
class TUDBEdit;

class TfPAYMENTS_TYPE_EDITOR : public TfEditor {
    Q_OBJECT
public:
    explicit TfPAYMENTS_TYPE_EDITOR(QWidget* owner = nullptr);
    void FormCreate() override;

    TUDBEdit* edPAY_NUM = nullptr;
    TUDBComboBoxEx* edPAY_TYPE = nullptr;
};

}  // namespace tarvik
